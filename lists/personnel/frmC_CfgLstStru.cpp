/*
 * Builds the structure-list window from two tables, loads its choices and hands printing to
 * modLsStruc. The constructor makes the controls and connects them; Init then fills the action
 * bars and the combos, and choosing the default type there reaches DBcb_TipLista_Change, which
 * swaps the standard bar for the list bar. Printing starts either from the bar action or from the
 * zero-height button, and both call SelLsStruc. That function gets no arguments, so the control
 * names used here are the link between the window and the lists.
 */
#include "lists/personnel/frmC_CfgLstStru.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "lists/personnel/modLsStruc.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"


namespace corvalt::lists {

using corvalt::Value;
namespace cc = setup::controls;

}  // namespace corvalt::lists

namespace corvalt::lists {

namespace {

const QString kStrucCaption = QStringLiteral(" Configurare liste de structuri");
// Entries are code-name pairs parted by semicolons. The codes do not follow the display order: the
// first entry has code 2, which is also the default InitLsStruc sets.
const QString kStrucTypes =
    QStringLiteral("2-Locuri de munca;3-Functii;0-Tipuri de datorii;1-Benef. de datorii;4-Meserii;5-Specializari");

using Kind = shell::ControlKind;

// The frames are stacked in the window in this order. Each name must match the group of the
// controls in kStrucControls that belong to it.
const ListFrameDef kStrucFrames[] = {
    {"fr_TipLista", " &Selectie tip lista "},
    {"fr_Ord", " &Ordonare dupa "},
    {"fr_Font", " Configurare fonturi "},
};

// The controls of the window, by frame, row and column.
const shell::LineRow kStrucControls[] = {
    {{{.name = "DBcb_TipLista(0)", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 0}},
    {{{.name = "DBcb_TipLista(1)", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 1}},
    {{{.name = "lb_LunAn", .kind = Kind::Label, .group = "fr_TipLista"}, 0, 2}},
    {{{.name = "x_Ord(0)", .caption = "Cod", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0}},
    {{{.name = "x_Ord(1)", .caption = "Denumire", .kind = Kind::Option, .group = "fr_Ord"}, 0, 1}},
    {{{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 0, 0}},
    {{{.name = "DBcb_DimFont", .kind = Kind::Combo, .group = "fr_Font"}, 0, 1}},
};

// Finds a control by type and object name and throws if there is none, so a name that differs from
// the table stops the construction instead of leaving a null pointer for later use.
template <class T>
T* strucChild(const QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c)
        throw corvalt::Error(WindowControls::kNoControl, QLatin1String(kStrucWindowName),
                             QStringLiteral("Control not found: ") + name);
    return c;
}

}  // namespace

frmC_CfgLstStru::frmC_CfgLstStru(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kStrucWindowName));
    setWindowTitle(kStrucCaption);
    buildControls();
}

frmC_CfgLstStru::~frmC_CfgLstStru() {
    Host().logDebug(QStringLiteral("frm_CfgLstStru::Form_Terminate"));
}

// The table comes first because strucChild can find only controls that already exist as children
// of this window.
void frmC_CfgLstStru::buildControls() {
    auto* body = new QVBoxLayout(this);
    const ListTable table = buildTable(kStrucFrames, kStrucControls);
    for (const ListFrameDef& f : kStrucFrames) body->addWidget(table.frames.value(QLatin1String(f.name)));
    const auto& grids = table.grids;
    tipLista_[0] = strucChild<fernholt::DBComboBox>(this, QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = strucChild<fernholt::DBComboBox>(this, QStringLiteral("DBcb_TipLista(1)"));
    lb_LunAn = strucChild<QLabel>(this, QStringLiteral("lb_LunAn"));
    // The period sits at the right edge of its frame.
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Column 2 holds the period label; giving it the spare width keeps the two combos at the left.
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(2, 1);

    // The print button holds no room: only its access key and its click are used.
    Bt_Print = new QPushButton(QStringLiteral("&Tiparire"), this);
    Bt_Print->setObjectName(QStringLiteral("Bt_Print"));
    // Zero height is used instead of hiding the button, because Qt does not trigger the shortcut
    // of a hidden widget.
    Bt_Print->setFixedHeight(0);
    Bt_Print->setFocusPolicy(Qt::NoFocus);
    body->addWidget(Bt_Print);

    // The grid and the measuring surface are the lists' and are not shown.
    xSgr_Lst1 = NewListSurfaces(this).grid;

    // Only the type combo is connected, and before Init runs, so the default type set while
    // loading is handled as a choice. Setting the sub-type from the handler cannot call it again.
    connect(tipLista_[0], &fernholt::DBComboBox::Change, this, [this] { DBcb_TipLista_Change(0); });
    connect(Bt_Print, &QPushButton::clicked, this, [] { modLsStruc::SelLsStruc(); });
    connect(xSgr_Lst1, &corvalt::print::TabulorGrid::pagePrinting, this,
            [this](int, int firstRow, int) { xSgr_Lst1_PagePrinting(firstRow); });
}

// A second call does nothing. The flag is set after both steps, so a load that throws is not taken
// as done.
bool frmC_CfgLstStru::Init() {
    if (loaded_) return true;
    // The bars must be filled before InitLsStruc: choosing the default type there puts barStruc_
    // in force, and the reverse order would end on the standard bar.
    InitActionsLsStruc();
    InitLsStruc();
    loaded_ = true;
    completeLoad(QStringLiteral("Incarcarea machetei finalizata"));
    return true;
}

void frmC_CfgLstStru::InitActionsLsStruc() {
    barMain_ = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                {QStringLiteral("actSave"), 120, QStringLiteral("Salvare")},
                {QStringLiteral("actCancel"), 121, QStringLiteral("Renunt")}};
    barStruc_ = {{QStringLiteral("actStruc_F1"), 112, QStringLiteral("Ajutor")},
                 {QStringLiteral("actStruc_F10"), 121, QStringLiteral("Iesire")},
                 {QStringLiteral("actStruc_Tip"), 124, QStringLiteral("&Tiparire")}};
    putInForce(false);
}

// Keeps the flag behind ListBarInForce in step with the bar handed to the base class; changing the
// bar elsewhere would part the two.
void frmC_CfgLstStru::putInForce(bool listBar) {
    listBarInForce_ = listBar;
    setActionBar(listBar ? barStruc_ : barMain_);
}

void frmC_CfgLstStru::InitLsStruc() {
    modLsUtils::InitFontCombos(this);
    tipLista_[0]->setListItems(kStrucTypes);
    tipLista_[0]->setID(Value(int32_t(2)));
    // Neither order chosen orders by code: the window starts on it.
    strucChild<QRadioButton>(this, QStringLiteral("x_Ord(0)"))->setChecked(true);
    // The period shown is that of GCf_L_s and GCf_A_s, with "(A) " added while InArh is set.
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(kStrucCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    xSgr_Lst1->SetWorkSpace(nullptr);
    xSgr_Lst1->SetLandscape(false);
    CommonObjPropHnd::CenterForm(this);
}

void frmC_CfgLstStru::DBcb_TipLista_Change(int index) {
    if (index != 0) return;
    const Value id = tipLista_[0]->ID();
    // A combo without a choice leaves the bar in force as it is.
    if (id.isNull()) return;
    // No structure list has sub-types.
    tipLista_[1]->setVisible(false);
    tipLista_[1]->setID(Value(int32_t(0)));
    putInForce(true);
}

void frmC_CfgLstStru::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

void frmC_CfgLstStru::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actStruc_F10")) {
        // Returns at once, so the window is not activated again after closing.
        closeFromBar();
        return;
    }
    if (name == QLatin1String("actStruc_Tip")) {
        modLsStruc::SelLsStruc();
    } else if (name == QLatin1String("actStruc_F1") || name == QLatin1String("actSave")) {
        // No effect.
    } else {
        // Names not handled here go to the base class, without the activation below. The help and
        // save names are caught above, so the base class does not see them.
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_CfgLstStru::xSgr_Lst1_PagePrinting(int firstRow) {
    pageFooter(xSgr_Lst1, firstRow);
}

}  // namespace corvalt::lists
