/*
 * Opens a code-table window for a menu action. Each public opener fixes a short name and passes
 * the menu record on to RunCodeTable, which checks the right, builds the window through
 * NewCodeTableWindow, initialises it, registers it and shows it. A window that declines Init is
 * deleted before the menu or the instance registry hears of it.
 */
#include "codes/mod_Stru.h"

#include "codes/CodeTables.h"
#include "codes/frmC_NActi.h"
#include "codes/frmC_NBenD.h"
#include "codes/frmC_NCAsS.h"
#include "codes/frmC_NCoSF.h"
#include "codes/frmC_NCodD.h"
#include "codes/frmC_NFCon.h"
#include "codes/frmC_NFunc.h"
#include "codes/frmC_NLocF.h"
#include "codes/frmC_NLocM.h"
#include "codes/frmC_NMese.h"
#include "codes/frmC_NSSec.h"
#include "codes/frmC_NSpec.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::Value;

}  // namespace corvalt::codes

namespace corvalt::codes::mod_Stru {

// The match is exact and case-sensitive: "LocM" gives a frmC_NLocM, while "locm" falls through to
// null. The window is created without a parent, so the caller must delete it if it is not going to
// be used.
wfForm* NewCodeTableWindow(const QString& s) {
    using namespace codes;
    if (s == QLatin1String("LocM")) return new frmC_NLocM();
    if (s == QLatin1String("Func")) return new frmC_NFunc();
    if (s == QLatin1String("BenD")) return new frmC_NBenD();
    if (s == QLatin1String("CodD")) return new frmC_NCodD();
    if (s == QLatin1String("CoSF")) return new frmC_NCoSF();
    if (s == QLatin1String("FCon")) return new frmC_NFCon();
    if (s == QLatin1String("LocF")) return new frmC_NLocF();
    if (s == QLatin1String("Acti")) return new frmC_NActi();
    if (s == QLatin1String("CAsS")) return new frmC_NCAsS();
    if (s == QLatin1String("Spec")) return new frmC_NSpec();
    if (s == QLatin1String("Mese")) return new frmC_NMese();
    if (s == QLatin1String("SSec")) return new frmC_NSSec();
    return nullptr;
}

wfForm* RunCodeTable(const QString& shortName, const Value& aCod, const QString& aId, const QString& aPath,
                     int32_t aTipAccess, int32_t aDefaAccess) {
    const codes::CodeTable& table = codes::CodeTableOf(shortName);
    // The windows' own mask, whatever access type the request carries.
    if (!wfZorvexInterface::HasAccess(aId, kAccessMask)) {
        // A refusal ends here, before any window is built, and the reason appears only in the
        // status line.
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu aveti acces la acest meniu..."));
        return nullptr;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta ") + table.loadingText +
                                  QStringLiteral(" ..."));
    wfForm* w = NewCodeTableWindow(shortName);
    if (!w) return nullptr;
    // Init runs ahead of the menu record, the item state and the registration, so on failure there
    // is nothing to undo but the window itself.
    if (!w->Init()) {
        delete w;
        return nullptr;
    }
    w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
    wfZorvexInterface::SetItemState(aCod, 1);
    Host().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId);
    // The key is the table's window class, not the short name, so a lookup by "LocM" would not
    // match this entry.
    modApp::RegisterInstance(table.windowClass(), w);
    w->ShowModeless(fMain.data());
    return w;
}

// Short must be a string literal, because QStringLiteral needs one, and must be a name
// NewCodeTableWindow knows. The window RunCodeTable returns is dropped, so a menu action does not
// learn whether it opened.
#define CODES_OPENER(Name, Short)                                                              \
    void Name(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess, \
              int32_t aDefaAccess) {                                                           \
        RunCodeTable(QStringLiteral(Short), aCod, aId, aPath, aTipAccess, aDefaAccess);        \
    }

CODES_OPENER(RunLocMunca, "LocM")
CODES_OPENER(RunFunctii, "Func")
CODES_OPENER(RunBenDat, "BenD")
CODES_OPENER(RunCodDat, "CodD")
CODES_OPENER(RunComisiiPlata, "CoSF")
CODES_OPENER(RunFuncCond, "FCon")
CODES_OPENER(RunLocFunc, "LocF")
CODES_OPENER(RunActivit, "Acti")
CODES_OPENER(RunCaseAsS, "CAsS")
CODES_OPENER(RunSpecialitati, "Spec")
CODES_OPENER(RunMeserii, "Mese")
CODES_OPENER(RunSubSectii, "SSec")

#undef CODES_OPENER

}  // namespace corvalt::codes::mod_Stru
