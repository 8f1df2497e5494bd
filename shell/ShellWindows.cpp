#include "shell/ShellWindows.h"

#include "shell/frmC_AlteUtil.h"
#include "shell/modApp.h"

void RegisterShellWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_AlteUtil"), [] { return new frmC_AlteUtil(); });
}
