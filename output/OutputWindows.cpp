#include "output/OutputWindows.h"

#include "output/frmC_Real.h"
#include "shell/modApp.h"

void RegisterOutputWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_Real"), [] { return new output::frmC_Real(); });
}
