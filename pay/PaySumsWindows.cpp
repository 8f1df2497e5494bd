/*
 * Ties a window's name to a function that makes a new frmC_AlteSum at each call.
 */
#include "pay/PaySumsWindows.h"

#include "pay/frmC_AlteSum.h"
#include "shell/modApp.h"

void RegisterPaySumsWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_AlteSum"), [] { return new frmC_AlteSum(); });
}
