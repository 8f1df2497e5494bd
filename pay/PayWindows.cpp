#include "pay/PayWindows.h"

#include "pay/frmC_CalcBNNB.h"
#include "pay/frmC_CompIndx.h"
#include "pay/frmC_DatoAnga.h"
#include "shell/modApp.h"

namespace corvalt::pay {

void RegisterPayWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_CompIndx"), [] { return new frmC_CompIndx(); });
    modApp::RegisterWindow(QStringLiteral("frmC_DatoAnga"), [] { return new frmC_DatoAnga(); });
    // Opened from the other utilities, never by a menu action.
    modApp::RegisterWindow(QStringLiteral("frmC_CalcBNNB"), [] { return new frmC_CalcBNNB(); });
}

}  // namespace corvalt::pay
