#include "staff/StaffWindows.h"

#include "shell/modApp.h"
#include "staff/frmC_DaPers.h"

void RegisterStaffWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_DaPers"), [] { return new staff::frmC_DaPers(); });
}
