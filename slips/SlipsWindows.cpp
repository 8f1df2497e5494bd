#include "slips/SlipsWindows.h"

#include "shell/modApp.h"
#include "slips/frmPPFlut.h"

void RegisterSlipsWindows() {
    modApp::RegisterWindow(QStringLiteral("frmPPFlut"), [] { return new slips::frmPPFlut(); });
}
