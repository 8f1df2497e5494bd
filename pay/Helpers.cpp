// The general helpers of the element functions.
#include <cmath>

#include "pay/Failure.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"

namespace myModSF {

using namespace detail;

double kTarifPeOra(double aSalarBaza, float aOreCalcul, int16_t showMsg) {
    CallScope scope("kTarifPeOra");
    if (!(aOreCalcul > 0)) {
        const QString sentence = QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv ...");
        if (showMsg == -1) Host().messageBox(sentence + kCr2 + QStringLiteral("Eroare tarif orar"), kTitle, kStopIcon);
        scope.fail(kDataErrorNumber, sentence);
        return 0;
    }
    const double rate = aSalarBaza / double(aOreCalcul);
    if (!std::isfinite(rate)) {
        const corvalt::Error e(6, QStringLiteral("myModSF::kTarifPeOra"), QStringLiteral("Overflow"));
        Host().logError(QStringLiteral("[Eroare - %1]").arg(e.number()) + e.description(),
                        QStringLiteral(" - SalarBaza=") + Num(aSalarBaza) + QStringLiteral("OreCalcul=") +
                            QString::number(double(aOreCalcul), 'g', 7));
        Host().messageBox(QStringLiteral("Depasire la calculul tarifarului orar sau eroare netratata ...") + kCr2 +
                              QStringLiteral("Eroare tarif orar"),
                          kTitle, kStopIcon);
        scope.fail(e);
        return 0;
    }
    return rate;
}

}  // namespace myModSF
