#include "declarations/DeclarationWindows.h"

#include "declarations/modDecITM.h"
#include "shell/modApp.h"

void RegisterDeclarationWindows() {
    modApp::RegisterOpener(QStringLiteral("idDeclITM"), modDecITM::RunDeclITM);
}
