/*
 * Gives the dispatcher a factory for each pay slip window; a window is built only when its factory
 * runs.
 */
#include "slips/SlipsWindows.h"

#include "shell/modApp.h"
#include "slips/frmC_Flut.h"
#include "slips/frmPPFlut.h"

namespace corvalt::slips {

void RegisterSlipsWindows() {
    modApp::RegisterWindow(QStringLiteral("frmPPFlut"), [] { return new slips::frmPPFlut(); });
    modApp::RegisterWindow(QStringLiteral("frmC_Flut"), [] { return new slips::frmC_Flut(); });
}

}  // namespace corvalt::slips
