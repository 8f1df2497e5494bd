/*
 * Registers a factory under the window's name; the window is built when that factory runs.
 */
#include "shell/ShellWindows.h"

#include "shell/frmC_AlteUtil.h"
#include "shell/modApp.h"

namespace corvalt::shell {

void RegisterShellWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_AlteUtil"), [] { return new frmC_AlteUtil(); });
}

}  // namespace corvalt::shell
