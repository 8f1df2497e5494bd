#include "pay/run/PayRunWindows.h"

#include "pay/run/frmC_ProgBar.h"
#include "shell/modApp.h"

void RegisterPayRunWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_ProgBar"), [] { return new frmC_ProgBar(); });
}
