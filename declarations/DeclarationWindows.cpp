#include "declarations/DeclarationWindows.h"

#include "declarations/modDecITM.h"
#include "declarations/modDeclAsS.h"
#include "shell/modApp.h"

void RegisterDeclarationWindows() {
    modApp::RegisterOpener(QStringLiteral("idDeclITM"), modDecITM::RunDeclITM);
    modApp::RegisterOpener(QStringLiteral("idDeclAss"), modDeclAsS::RunDeclAss);
}
