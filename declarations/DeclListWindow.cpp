/*
 * Builds a list window in two stages: construction only names it, and Init creates the controls,
 * registers the actions and fills the list with what the derived class returns from printouts().
 * The print action and the hidden button both end in the derived class's print(). While pages go
 * out, the grid's page event empties the footer texts unless keepFooter_ is set. When Init returns
 * false, the user has already been shown the error.
 */
#include "declarations/DeclListWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/ListWindowFrames.h"
#include "declarations/PageTexts.h"
#include "declarations/WindowShades.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "shell/UnitSettingValues.h"

namespace corvalt::declarations {

using corvalt::Value;


// Creates no controls: printouts() is pure virtual and cannot be reached from a base constructor,
// so filling the window waits for Init. The object name set here is also what the destructor logs.
DeclListWindow::DeclListWindow(const QString& name, const QString& caption, QWidget* parent)
    : wfForm(parent), caption_(caption) {
    setObjectName(name);
    setWindowTitle(caption);
    // Shown modally and unloaded by its opener.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

DeclListWindow::~DeclListWindow() {
    Host().logDebug(objectName() + QStringLiteral("::Form_Terminate"));
}

Value DeclarationHostValue(const QString& VarName) {
    return corvalt::UnitSettingValue(VarName, corvalt::NormDaysAs::Long);
}

Value DeclListWindow::GetValue(const QString& VarName) {
    return DeclarationHostValue(VarName);
}

// Runs once, early in Init, because the rest of Init and the page event use the pointers set here.
// The object names matter as much as the pointers, since the printing routines look the controls
// up by name.
void DeclListWindow::buildControls() {
    auto* body = new QVBoxLayout(this);
    fernholt::BuildListChoiceFrame(this, fr_Sele, lb_LunAn, Lst);
    body->addWidget(fr_Sele);

    fernholt::BuildListFontFrame(this, fr_Font, lb_Pag, opt_Pag, DBcb_Font, DBcb_DimFont, DBcb_Spat);
    body->addWidget(fr_Font);

    // Out of sight: the hidden button of the print action, the grid and the measuring picture.
    bt_Tiparire = new QPushButton(QStringLiteral("&Tiparire"), this);
    bt_Tiparire->setObjectName(QStringLiteral("bt_Tiparire"));
    // Zero height rather than setVisible(false): Qt ignores the mnemonic of a hidden button, so
    // the one in the caption keeps working this way.
    bt_Tiparire->setMaximumHeight(0);
    bt_Tiparire->setFocusPolicy(Qt::NoFocus);
    connect(bt_Tiparire, &QPushButton::clicked, this, [this] { print(); });
    body->addWidget(bt_Tiparire);
    xSgr_Lst1 = new corvalt::print::TabulorGrid(this);
    xSgr_Lst1->setObjectName(QStringLiteral("xSgr_Lst1"));
    xSgr_Lst1->setVisible(false);
    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setVisible(false);
    // No footer text on any page, but the one a printout keeps.
    connect(xSgr_Lst1, &corvalt::print::TabulorGrid::pagePrinting, this, [this](int, int, int) {
        // The flag is read anew at each page, so a change through KeepPageFooter counts from the
        // next page event on.
        if (!keepFooter_) modDeclAsS::ClearPageTexts(xSgr_Lst1, modLsUtils::GetListFont(this));
    });
}

bool DeclListWindow::Init() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de listare ..."));
    try {
        buildControls();
        Actions()->DisableEvents = true;
        Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        Actions()->Append(QStringLiteral("actListe"), 124, QStringLiteral("&Tiparire"), false, true, true);
        Actions()->DisableEvents = false;
        TellHostActive();
        wfZorvexInterface::SetItemState(aCod(), 1);
        lb_LunAn->setText((InArh ? QStringLiteral("(A) ") : QString()) + QStringLiteral(" ") +
                          modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QStringLiteral(" "));
        setWindowTitle(caption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
        PaintBackground({this, fr_Sele});
        modLsUtils::InitFontCombos(this);
        modLsUtils::InitSpacingCombo(this);
        xSgr_Lst1->SetWorkSpace(nullptr);
        xSgr_Lst1->SetLandscape(false);
        xSgr_Lst1->SetPCenter(false, true);
        modLsUtils::EnableGridCommands(xSgr_Lst1, false);
        CommonObjPropHnd::CenterForm(this);
        // The object is fully constructed by now, so the virtual call reaches the derived class.
        // If it offers nothing, row 0 does not exist and no row becomes current.
        Lst->addItems(printouts());
        Lst->setCurrentRow(0);
        FinishLoad(QStringLiteral("Incarcarea machetei de listare finalizata..."));
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare la incarcarea machetei de listare ..."));
        // Cleared before the message box, which waits for the user, so that the shell does not
        // stay busy behind it.
        wfZorvexInterface::SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei de Listare ..."), e.numberAndDescription(),
                           16, QStringLiteral("Corvalt"), 0);
        return false;
    }
    wfZorvexInterface::SetBusy(false);
    return true;
}

// Printing is handled here in full and does not reach the base class; other actions go to the base
// class first.
void DeclListWindow::Actions_OnExecute(wfAction* action) {
    if (action->Name() == QLatin1String("actListe")) {
        print();
        if (isVisible()) activateWindow();
        return;
    }
    wfForm::Actions_OnExecute(action);
    // The action may have closed the window, and actCancel is the way out of it, so the window
    // comes to the front again only after other actions and while it is still visible.
    if (action->Name() != QLatin1String("actCancel") && isVisible()) activateWindow();
}

}  // namespace corvalt::declarations
