#include "output/OutputWindows.h"

#include "output/frmC_Real.h"
#include "shell/modApp.h"

namespace output {
void RegisterOutputFunctions();
}

void RegisterOutputWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_Real"), [] { return new output::frmC_Real(); });
    output::RegisterOutputFunctions();
}
