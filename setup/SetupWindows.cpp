#include "setup/SetupWindows.h"

#include "schema/StepsSetup.h"
#include "setup/TrecRON.h"
#include "setup/frmC_InitUnit.h"
#include "setup/frmC_Transe.h"
#include "shell/modApp.h"

void RegisterSetupWindows() {
    corvalt::schema::RegisterUnitIdentificationSpellings();
    setup::RegisterTrecRON();
    modApp::RegisterWindow(QStringLiteral("frmC_InitUnit"), [] { return new setup::frmC_InitUnit(); });
    modApp::RegisterWindow(QStringLiteral("frmC_Transe"), [] { return new setup::frmC_Transe(); });
}
