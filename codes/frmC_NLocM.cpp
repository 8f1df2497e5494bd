/*
 * Extends the LocM code table with boxes that depend on the program's edition, and with a browse
 * action that opens the access window for the shown work place. The constructor settles which
 * boxes are active. After each check afterCheck refreshes accessAllowed_, which the action's
 * visibility, its enabling and ShowAccesLM all rely on.
 */
#include "codes/frmC_NLocM.h"

#include <QPointer>

#include "controls/bound/DBTextBox.h"
#include "platform/host/HostUtilities.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfActions.h"

#if __has_include("codes/frmC_RezAccLM.h")
#include "codes/frmC_RezAccLM.h"
#define CODES_HAVE_ACCESS_WINDOW 1
#endif

namespace corvalt::codes {

namespace {

int edition() {
    // An unset edition counts as 0, which leaves all the edition's boxes inactive.
    return GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() ? 0 : GCf_ModCReal.toInt32();
}

}  // namespace

frmC_NLocM::frmC_NLocM(QWidget* parent) : CodeTableForm(CodeTableOf(QStringLiteral("LocM")), parent) {
    // The fiscal code and the outside code take any character; the statements quote them.
    addBox(QStringLiteral("DBtx_Loc"), QStringLiteral("Cod fiscal:"), QStringLiteral("Localizare"), 50, false,
           false);
    auto* beds = addBox(QStringLiteral("DBtx_NrPat"), QStringLiteral("Nr. de paturi :"),
                        QStringLiteral("Nr_Paturi"), 5, false, false, true);
    beds->setText(QStringLiteral("0"));
    auto* cc = addBox(QStringLiteral("DBtx_CentCost"), QStringLiteral("Centru de cost :"),
                      QStringLiteral("CentruCost"), 4, false, true, false, false);
    auto* cc1 = addBox(QStringLiteral("DBtx_CentCost1"), QStringLiteral("Centru de cost 1 :"),
                       QStringLiteral("CentruCost1"), 5, false, true, false, false);
    auto* sap = addBox(QStringLiteral("DBtx_CentCostSAP"), QStringLiteral("Cod SAP:"),
                       QStringLiteral("CodSAP"), 50, false, false, false, false);
    // Only the edition's boxes are shown, read and written.
    const int e = edition();
    // Edition 21 activates the beds box and 252 the two cost centres and the SAP code; in other
    // editions all four are hidden. The fiscal code box keeps its own setting.
    for (Box& b : boxes()) {
        if (b.box == beds) b.active = e == 21;
        if (b.box == cc || b.box == cc1 || b.box == sap) b.active = e == 252;
        b.box->setVisible(b.active);
    }
}

void frmC_NLocM::appendBrowseExtras(wfActions* acts) {
    acts->Append(QStringLiteral("actAccesLM"), 114, QStringLiteral("AccesLM"), false, true,
                 accessAllowed_ && mode() == Shown);
}

void frmC_NLocM::afterCheck(bool found) {
    // Offered for a shown work place when the unit restricts work places and the user may grant them.
    accessAllowed_ = found && GCf_AccLimLM > 0 && AccesLM;
    setBrowseVisible("actAccesLM", accessAllowed_);
}

void frmC_NLocM::OnAction(wfAction* action) {
    if (action->Name() == QLatin1String("actAccesLM")) {
        ShowAccesLM();
        return;
    }
    CodeTableForm::OnAction(action);
}

void frmC_NLocM::ShowAccesLM() {
    // Tested again here because the method can be reached without the action's enabled state.
    if (!accessAllowed_ || mode() != Shown) return;
    int32_t code = 0;
    if (!codeValue(code)) return;
#ifdef CODES_HAVE_ACCESS_WINDOW
    // The guarded pointer turns null if the window is destroyed while it is shown, which the tests
    // below depend on.
    QPointer<frmC_RezAccLM> w = new frmC_RezAccLM();
    if (w->RezInit(this, code)) w->ShowModal(this);
    // A window that does not delete itself is freed at once. One that would do so on closing, but
    // is not visible, for example after a failed RezInit, is freed by the event loop.
    if (w && !w->testAttribute(Qt::WA_DeleteOnClose))
        delete w.data();
    else if (w && !w->isVisible())
        w->deleteLater();
#endif
    bxActivateWindow(this);
}

}  // namespace corvalt::codes
