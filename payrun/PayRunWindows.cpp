/*
 * Registers a factory that makes a new frmC_ProgBar per call, then the pay sheet's recalculation.
 */
#include "payrun/PayRunWindows.h"

#include "payrun/frmC_ProgBar.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

void RegisterPayRunWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_ProgBar"), [] { return new frmC_ProgBar(); });
    RegisterFisaSalRecalculation();
}

}  // namespace corvalt::payrun
