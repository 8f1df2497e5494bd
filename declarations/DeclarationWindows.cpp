#include "declarations/DeclarationWindows.h"

#include "declarations/frmC_DecSom2.h"
#include "declarations/modDecITM.h"
#include "declarations/modDecSom.h"
#include "declarations/modDeclAsS.h"
#include "platform/value/Error.h"
#include "shell/modApp.h"

void RegisterDeclarationWindows() {
    modApp::RegisterOpener(QStringLiteral("idDeclITM"), modDecITM::RunDeclITM);
    modApp::RegisterOpener(QStringLiteral("idDeclSom"), modDecSom::RunDeclSom);
    // The employer chapter over the insured-persons window; a load that fails is told
    // by the window and reported by its caller.
    modDecSom::ShowEmployerWindow = [](QWidget* owner) {
        declarations::frmC_DecSom2 window;
        if (!window.FormLoad())
            throw corvalt::Error(5, QStringLiteral("frmC_DecSom2"), QStringLiteral("Macheta angajatorului nu s-a incarcat"));
        window.ShowModal(owner);
    };
    modApp::RegisterOpener(QStringLiteral("idDeclAss"), modDeclAsS::RunDeclAss);
}
