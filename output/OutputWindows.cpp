/*
 * Ties each output window's name to a factory that makes a new window per call, then registers the
 * output functions.
 */
#include "output/OutputWindows.h"

#include "output/frmC_ImpSAPTervald.h"
#include "output/frmC_Real.h"
#include "output/frmC_RealDelmiro.h"
#include "output/frmC_RealQuervana.h"
#include "shell/modApp.h"

namespace corvalt::output {
// Declared here without a header, so a definition with another signature or namespace shows up
// only when linking.
void RegisterOutputFunctions();
}

namespace corvalt::output {

void RegisterOutputWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_Real"), [] { return new output::frmC_Real(); });
    modApp::RegisterWindow(QStringLiteral("frmC_RealQuervana"), [] { return new output::frmC_RealQuervana(); });
    modApp::RegisterWindow(QStringLiteral("frmC_RealDelmiro"), [] { return new output::frmC_RealDelmiro(); });
    modApp::RegisterWindow(QStringLiteral("frmC_ImpSAPTervald"), [] { return new output::frmC_ImpSAPTervald(); });
    output::RegisterOutputFunctions();
}

}  // namespace corvalt::output
