/*
 * Connects the configuration windows and the currency conversion routine to the registries through
 * which the rest of the program reaches them by name.
 */
#include "setup/SetupWindows.h"

#include "setup/TrecRON.h"
#include "setup/frmC_CfgPG.h"
#include "setup/frmC_CfgPL.h"
#include "setup/frmC_CfgSBz.h"
#include "setup/frmC_CfgSp.h"
#include "setup/frmC_InitUnit.h"
#include "setup/frmC_Transe.h"
#include "shell/modApp.h"

namespace corvalt::setup {

// Each window is registered as a function that creates it, so none is built here; every call of
// that function makes a new window.
void RegisterSetupWindows() {
    setup::RegisterTrecRON();
    modApp::RegisterWindow(QStringLiteral("frmC_InitUnit"), [] { return new setup::frmC_InitUnit(); });
    modApp::RegisterWindow(QStringLiteral("frmC_Transe"), [] { return new setup::frmC_Transe(); });
    modApp::RegisterWindow(QStringLiteral("frmC_CfgPG"), [] { return new setup::frmC_CfgPG(); });
    modApp::RegisterWindow(QStringLiteral("frmC_CfgPL"), [] { return new setup::frmC_CfgPL(); });
    modApp::RegisterWindow(QStringLiteral("frmC_CfgSp"), [] { return new setup::frmC_CfgSp(); });
    modApp::RegisterWindow(QStringLiteral("frmC_CfgSBz"), [] { return new setup::frmC_CfgSBz(); });
}

}  // namespace corvalt::setup
