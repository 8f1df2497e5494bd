#include "declarations/DeclarationWindows.h"

#include "declarations/modDecITM.h"
#include "declarations/modDecSom.h"
#include "shell/modApp.h"

void RegisterDeclarationWindows() {
    modApp::RegisterOpener(QStringLiteral("idDeclITM"), modDecITM::RunDeclITM);
    modApp::RegisterOpener(QStringLiteral("idDeclSom"), modDecSom::RunDeclSom);
}
