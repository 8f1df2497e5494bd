#include "declarations/DeclarationWindows.h"

#include "declarations/frmC_DecCAS2.h"
#include "declarations/frmC_DecSom2.h"
#include "declarations/frmC_DecCas1ST.h"
#include "declarations/frmC_DeclCAS1.h"
#include "declarations/frmC_ZileLucrLuna.h"
#include "declarations/modDecCASST.h"
#include "declarations/modDecITM.h"
#include "declarations/modDecSom.h"
#include "declarations/modDeclAsS.h"
#include "declarations/frmC_DeclAsS1.h"
#include "declarations/frmC_DeclAsS2.h"
#include "declarations/frmC_DeclCM2.h"
#include "declarations/frmC_DeclAsS3.h"
#include "declarations/frmC_ExDeclAsS.h"
#include "declarations/frmC_LsDeclAsS.h"
#include "controls/grid/DBGrid.h"
#include <QPointer>
#include "platform/value/Error.h"
#include "shell/MonthParams.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfMainForm.h"
#include "declarations/frmC_DecCas2ST.h"

namespace corvalt::declarations {

namespace {

// A declaration opened takes the month's parameters and the unit's row as stored now:
// those another program saved since this one loaded them.
modApp::ActionOpener asStored(modApp::ActionOpener open) {
    return [open](const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                  int32_t aDefaAccess) {
        if (ReloadStoredConfigurationOrSay(QStringLiteral("Corvalt"))) open(aCod, aId, aPath, aTipAccess, aDefaAccess);
    };
}

}  // namespace

void RegisterDeclarationWindows() {
    modApp::RegisterOpener(QStringLiteral("idDeclITM"), asStored(modDecITM::RunDeclITM));
    modApp::RegisterOpener(QStringLiteral("idDeclSom"), asStored(modDecSom::RunDeclSom));
    // The employer chapter over the insured-persons window; a load that fails is told
    // by the window and reported by its caller.
    modDecSom::ShowEmployerWindow = [](QWidget* owner) {
        declarations::frmC_DecSom2 window;
        if (!window.FormLoad())
            throw corvalt::Error(5, QStringLiteral("frmC_DecSom2"), QStringLiteral("Macheta angajatorului nu s-a incarcat"));
        window.ShowModal(owner);
    };
    modApp::RegisterOpener(QStringLiteral("idDeclAss"), asStored(modDeclAsS::RunDeclAss));
    modApp::RegisterOpener(QStringLiteral("idDeclCAS"), asStored(modDecCAS::RunDeclCAS));
    // The employer annex over the insured annex; a window that does not load has told why.
    declarations::frmC_DeclCAS1::ShowEmployerAnnex = [](QWidget* owner) {
        declarations::frmC_DecCAS2 window;
        if (!window.Init()) return;
        window.ShowModal(owner);
    };
    // The working days of the months, from the insured annex; the caller tells a dialog
    // that could not be prepared.
    declarations::frmC_DeclCAS1::ShowWorkingDays = [](QWidget*) {
        declarations::frmC_ZileLucrLuna dialog;
        if (!dialog.Init()) throw corvalt::Error(5, QStringLiteral("frmC_ZileLucrLuna"), QStringLiteral("Init"));
        dialog.FormLoad();
        dialog.ShowModal(fMain.data());
    };
    modApp::RegisterOpener(QStringLiteral("idCasSoTeh"), asStored(modDecCAS::RunCasSoTeh));
    // The certificates (F2) and the co-insured persons (F3) of the insured-persons
    // window's current row, each modal and dropped when it closes.
    declarations::frmC_DeclAsS1::OpenCertificates = [](declarations::frmC_DeclAsS1* owner) {
        QPointer<declarations::frmC_DeclCM2> window = new declarations::frmC_DeclCM2(owner->grid()->DBDataSource());
        if (window->Init() && window->Form_Load()) window->ShowModal(owner);
        delete window.data();
    };
    declarations::frmC_DeclAsS1::OpenCoInsured = [](declarations::frmC_DeclAsS1* owner) {
        QPointer<declarations::frmC_DeclAsS2> window = new declarations::frmC_DeclAsS2(owner->grid()->DBDataSource());
        if (window->Init() && window->Form_Load()) window->ShowModal(owner);
        delete window.data();
    };
    // The employer annex's lists and export, for the fund it shows (255: all funds).
    declarations::frmC_DeclAsS3::OpenLists = [](int32_t fund, QWidget* owner) {
        declarations::OpenLsDeclAsS(int16_t(fund), owner);
    };
    declarations::frmC_DeclAsS3::OpenExport = [](int32_t fund, QWidget* owner) {
        declarations::OpenExDeclAsS(int16_t(fund), owner);
    };
    // The technical-unemployment employer row, when its insured window closes; a load
    // that fails has told why.
    declarations::frmC_DecCas1ST::ShowEmployerST = [](QWidget* owner) {
        declarations::frmC_DecCas2ST window;
        if (window.Init() && window.FormLoad()) window.ShowModal(owner);
    };
}

}  // namespace corvalt::declarations
