/*
 * Sorts a month's gaps into informations, which are only logged, and warnings, which are joined
 * into one question; the result tells the caller whether to go on computing.
 */
#include "pay/MonthGapsBox.h"

#include <QStringList>

#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::pay {

namespace myModSF {

bool ComputeDespiteGaps(const std::vector<MonthGap>& gaps) {
    QStringList lines;
    bool contradicts = false;
    for (const MonthGap& g : gaps) {
        // An information goes to the run's log and asks nothing.
        if (g.note) {
            Host().logInfo(g.text);
            continue;
        }
        lines << g.text;
        // One contradiction is enough to change the wording of the whole question; a note never
        // gets here, even with its own flag set.
        contradicts = contradicts || g.contradiction;
    }
    // Tests the lines kept, not `gaps`: two notes and no warning leave it empty.
    if (lines.isEmpty()) return true;
    const QString month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    const QString question =
        contradicts ? QStringLiteral("Luna ") + month +
                          QStringLiteral(" are valori care lipsesc sau care contrazic legea lunii ori alte valori. Se "
                                         "calculeaza totusi ?")
                    : QStringLiteral("Lunii ") + month + QStringLiteral(" ii lipsesc date de calcul. Se calculeaza totusi ?");
    // Yes, No with No the default, the question icon.
    const int16_t answer = wfCommon::MsgBoxEx(question, lines.join(QLatin1Char('\n')), 4 + 32 + 256,
                                              QStringLiteral("Corvalt - Atentionari"));
    // 6 is Yes; any other answer counts as a refusal.
    if (answer == 6) return true;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Nu s-a calculat: luna are atentionari ..."));
    return false;
}

}  // namespace myModSF

}  // namespace corvalt::pay
