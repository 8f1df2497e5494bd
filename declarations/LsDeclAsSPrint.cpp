/*
 * Maps the text of the selected list entry to one printout call. LsDeclForm holds the window only
 * while the chosen printout runs and is cleared on both ways out, so the pointer does not outlast
 * the call on a normal return.
 */
#include "declarations/LsDeclAsSPrint.h"

#include <QListWidget>
#include <QWidget>

#include "declarations/AsSListWindow.h"
#include "declarations/mod_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsSCM.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace modDeclAsS {

// Entries are matched by their whole text, the trailing blank of "Cerere restituire " included, so
// a caption changed in the list must change here too. With no selection the text is empty, matches
// nothing and ends in the message.
void SelLsDeclAsS(AsSListWindow* window, int16_t aCod_CAsS) {
    LsDeclForm = window;
    const QListWidgetItem* item = window->entries()->currentItem();
    const QString entry = item ? item->text() : QString();
    if (entry == QLatin1String("Anexa a - asigurati"))
        LsAx3a(aCod_CAsS);
    else if (entry == QLatin1String("Anexa b - coasigurati"))
        LsAx3b(aCod_CAsS);
    else if (entry == QLatin1String("Anexa c - angajator (detaliat)"))
        LsAx3c(255);
    else if (entry == QLatin1String("Anexa c - angajator (detaliu)"))
        LsAx3c(aCod_CAsS);
    else if (entry == QLatin1String("Anexa c - angajator (total)"))
        LsAx3cTot(aCod_CAsS);
    else if (entry == QLatin1String("Anexa 1 la contract"))
        LsAx1Contr(aCod_CAsS);
    else if (entry == QLatin1String("Anexa 2 la contract"))
        LsAx2Contr(aCod_CAsS);
    else if (entry == QLatin1String("Anexa d/i - intrari"))
        LsAx3d(aCod_CAsS, 1, AnnexDFilter(true));
    else if (entry == QLatin1String("Anexa d/e - iesiri"))
        LsAx3d(aCod_CAsS, 0, AnnexDFilter(false));
    else if (entry == QLatin1String("Anexa CMA1 - angajator") || entry == QLatin1String("Anexa CMA2 - angajati") ||
             entry == QLatin1String("Cerere restituire ")) {
        if (entry == QLatin1String("Anexa CMA1 - angajator"))
            LsAxCMA1(QString());
        else if (entry == QLatin1String("Anexa CMA2 - angajati"))
            LsAxCMA2(QString());
        else
            LsCerereRestituire(QString());
        // These printouts close the lists window once they return.
        LsDeclForm = nullptr;
        // Cleared before the close, so that nothing run by the closing finds the window through
        // LsDeclForm.
        window->form()->close();
        return;
    } else
        // An entry of no printout.
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat ..."), QString(), 64, QStringLiteral("Corvalt"), 0);
    LsDeclForm = nullptr;
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
