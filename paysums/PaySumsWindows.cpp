#include "paysums/PaySumsWindows.h"

#include "paysums/frmC_AlteSum.h"
#include "paysums/frmC_Avans.h"
#include "paysums/frmC_PrelPrem.h"
#include "paysums/frmC_RealSF.h"
#include "shell/modApp.h"

namespace corvalt::paysums {

void RegisterPaySumsWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_AlteSum"), [] { return new frmC_AlteSum(); });
    modApp::RegisterWindow(QStringLiteral("frmC_Avans"), [] { return new frmC_Avans(); });
    modApp::RegisterWindow(QStringLiteral("frmC_RealSF"), [] { return new frmC_RealSF(); });
    // Opened by the periodic-bonus list with its recordset, never by a menu action.
    modApp::RegisterWindow(QStringLiteral("frmC_PrelPrem"), [] { return new frmC_PrelPrem(); });
}

}  // namespace corvalt::paysums
