/*
 * Builds the settings window for the ordinary timesheet lists and keeps its choices consistent
 * while the clerk edits them. Two action sets are kept side by side: the main one is in force
 * until a type change is handled, the list one from then on, so both must be filled before the
 * type combo gets its first value. A type change clears the incomplete-timesheet boxes, refills
 * the sub-types and then runs the sub-type's own change. Printing goes through modLsPont, and the
 * hidden grid calls back for the footer as pages are printed.
 */
#include "lists/timesheet/frmC_CfgLstPontaj.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "lists/FilterFrame.h"
#include "lists/timesheet/modLsPEl.h"
#include "lists/timesheet/modLsPontaj.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "setup/CfgControls.h"
#include "shell/Globals.h"
#include "shell/Session.h"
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

using Kind = shell::ControlKind;

const QString kPontCaption = QStringLiteral(" Configurare liste de pontaj");
// The number before each dash is the code on which subTypesOf and DBcb_TipLista_Change branch; the
// text after it is for display.
const QString kPontTypes = QStringLiteral("0-Pontaje;1-Concedii;2-Foi de boala;3-Ore suplim.;4-Divers");

// The filters: the code boxes take a code or "0" and offer their picker on F7; an
// employee type must be chosen, a contract type is not checked.
// clang-format off
const FilterRowDef kPontFilters[] = {
    {.label = "lb_FiltActi", .caption = "Activitatea :", .tick = "ck_FiltActi", .input = FilterInput::Text,
     .box = "DBtx_Acti", .check = FilterCheck::Code, .picker = "RezActi", .refused = ".-"},
    {.label = "lbSubsectii(1)", .caption = "Subsectie:", .tick = "ck_Subsectie", .input = FilterInput::Text,
     .box = "DBtx_SubSectii", .check = FilterCheck::Code, .picker = "RezSubSect", .refused = ".-"},
    {.label = "lb_Filt(0)", .caption = "Comisia de plata :", .tick = "ck_Filt(0)", .input = FilterInput::Text,
     .box = "DBtx_CoSF", .check = FilterCheck::Code, .picker = "RezCoPl", .refused = ".-"},
    {.label = "lb_Filt(1)", .caption = "Locul de munca :", .tick = "ck_Filt(1)", .input = FilterInput::Text,
     .box = "DBtx_LocM", .check = FilterCheck::Code, .picker = "RezLocM", .refused = ".-"},
    {.label = "lb_Filt(2)", .caption = "Tip de angajat :", .tick = "ck_Filt(2)", .input = FilterInput::Combo,
     .box = "DBcb_TipAnga", .check = FilterCheck::Chosen},
    {.label = "lb_Filt(3)", .caption = "Tip de contract :", .tick = "ck_Filt(3)", .input = FilterInput::Combo,
     .box = "DBcb_TipContr"},
};
// clang-format on

// The controls after the filters, by frame and by row and column in it.
const shell::LineRow kPontControls[] = {
    // Boxes 0 and 3 on one row, 1 and 2 on the next.
    {{{.name = "lbPontajIncompl(0)", .caption = "Fara ore lucrate", .kind = Kind::Label, .group = "fr_Filt"}, 6, 0}},
    {{{.name = "ck_PontajIncomplet(0)", .kind = Kind::Check, .group = "fr_Filt"}, 6, 1}},
    {{{.name = "lbPontajIncompl(3)", .caption = "Doar cei cu pontaj", .kind = Kind::Label, .group = "fr_Filt"}, 6, 3}},
    {{{.name = "ck_PontajIncomplet(3)", .kind = Kind::Check, .group = "fr_Filt"}, 6, 4}},
    {{{.name = "lbPontajIncompl(1)", .caption = "Pontaj incomplet", .kind = Kind::Label, .group = "fr_Filt"}, 7, 0}},
    {{{.name = "ck_PontajIncomplet(1)", .kind = Kind::Check, .group = "fr_Filt"}, 7, 1}},
    {{{.name = "lbPontajIncompl(2)", .caption = "Pontaj depasit", .kind = Kind::Label, .group = "fr_Filt"}, 7, 3}},
    {{{.name = "ck_PontajIncomplet(2)", .kind = Kind::Check, .group = "fr_Filt"}, 7, 4}},
    {{{.name = "x_Ord(0)", .caption = "Functii", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0}},
    {{{.name = "x_Ord(1)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0}},
    {{{.name = "x_Ord(2)", .caption = "Marci", .kind = Kind::Option, .group = "fr_Ord"}, 2, 0}},
    {{{.name = "x_Ord(3)", .caption = "CNP", .kind = Kind::Option, .group = "fr_Ord"}, 3, 0}},
    {{{.name = "x_Niv(0)", .caption = "Persoana", .kind = Kind::Check, .group = "fr_Niv"}, 0, 0}},
    {{{.name = "x_Niv(1)", .caption = "Loc de munca", .kind = Kind::Check, .group = "fr_Niv"}, 1, 0}},
    {{{.name = "x_Niv(2)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_Niv"}, 2, 0}},
    {{{.name = "x_Niv(3)", .caption = "Total general", .kind = Kind::Check, .group = "fr_Niv"}, 3, 0}},
    {{{.name = "x_SaltSemn(0)", .caption = "Fiecare loc de munca", .kind = Kind::Check, .group = "fr_SaltSemn"}, 0, 0}},
    {{{.name = "x_SaltSemn(1)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_SaltSemn"}, 1, 0}},
    {{{.name = "lb_Pag", .caption = "Pozitionare in pagina :", .kind = Kind::Label, .group = "fr_Font"}, 0, 0}},
    {{{.name = "opt_Pag(0)", .caption = "Portret", .kind = Kind::Option, .group = "fr_Font"}, 0, 1}},
    {{{.name = "opt_Pag(1)", .caption = "Peisaj", .kind = Kind::Option, .group = "fr_Font"}, 0, 2}},
    {{{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 1, 0}},
    {{{.name = "DBcb_DimFont", .kind = Kind::Combo, .group = "fr_Font"}, 1, 1}},
    {{{.name = "DBcb_Spat", .kind = Kind::Combo, .group = "fr_Font"}, 1, 2}},
};

// Forms the name of one element of a control array, for use with child. The array name and the
// index must lead to a name from the tables above, such as ck_PontajIncomplet(2).
QString pontElement(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// A null or empty ID gives -1, which falls to the default branch of subTypesOf and meets none of
// the conditions on type or sub-type.
int codeOf(const Value& id) {
    if (id.isNull() || id.isEmpty()) return -1;
    return int(modLsPEl::LeadingNumber(id.toText()));
}

// The sub-types of a list type; shown or not.
QString subTypesOf(int type, bool* shown) {
    *shown = type == 0 || type == 1 || type == 4;
    // The codes in these strings are identifiers and not positions: 100 stands between 3 and 4 in
    // the leave list. Items can be moved or left out, but a code must keep its meaning.
    switch (type) {
        case 0:
            return QStringLiteral("0-Tabel;1-Format liniar ");
        case 1: {
            QString items = QStringLiteral(
                "0-Odihna;1-Fara sal. cu vech.;2-Studii;3-Fara sal. fara vech.;100-Calcul corectie");
            // The compensated leave is offered only if the setting holds a number above 0. Null,
            // empty and non-numeric values are ruled out before the conversion to double, so they
            // count as switched off.
            const Value comp = GCf_CuCompConc;
            if (!comp.isNull() && !comp.isEmpty() && comp.isNumeric() && comp.toDouble() > 0)
                items += QStringLiteral(";4-Compensate");
            // Added last and with its own code, so it stays 5 whether or not item 4 is present.
            return items + QStringLiteral(";5-Ingrijire copil");
        }
        case 4:
            return QStringLiteral(
                "0-Even. familiale;1-Obligatii cetaten.;2-Delegatii;3-Intreruperi/Libere;4-Somaj tehnic;5-Ore reduse;"
                "6-Ore greva");
        default:
            // Types 2 and 3 have no sub-types, but one blank item with code 0 is still supplied.
            // The combo can then be set to 0 while hidden, and the sub-type's change goes past its
            // empty check.
            return QStringLiteral("0- ");
    }
}

}  // namespace

// Creates the controls and keeps the plain caption; the action sets, the combo items and the
// unit's name follow in Init.
frmC_CfgLstPon::frmC_CfgLstPon(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kPontWindowName));
    designCaption_ = kPontCaption;
    setWindowTitle(designCaption_);
    buildControls();
}

frmC_CfgLstPon::~frmC_CfgLstPon() {
    Host().logDebug(QStringLiteral("frm_CfgLstPon::Form_Terminate"));
}

// The filters and the other controls are placed into the grids of the table first; the frames are
// then laid out, and the controls needed later are fetched by name once they exist.
void frmC_CfgLstPon::buildControls() {
    auto* body = new QVBoxLayout(this);
    ListTable table = buildTable(kListFrames, kListChoiceControls);
    filters_ = new FilterFrame(this, kPontFilters);
    filters_->build(table, "fr_Filt");
    // The incomplete-timesheet boxes have the fixed grid rows 6 and 7 in fr_Filt, after the six
    // filter definitions. A further filter row means that these numbers have to be looked at
    // again.
    AddListControls(this, table, kPontControls);
    // The picker's action is on the list set, which keeps it while the other is in force.
    filters_->onPickerOffer([this](const QString& caption, bool visible) { offerPicker(caption, visible, pont_); });
    const auto& frames = table.frames;
    const auto& grids = table.grids;
    // The order and the detail levels side by side, the page breaks and the font below.
    body->addWidget(frames.value(QStringLiteral("fr_TipLista")));
    body->addWidget(frames.value(QStringLiteral("fr_Filt")));
    // The frames in this inner layout share one line; the other frames are added to the outer
    // layout and take the full width.
    auto* side = new QHBoxLayout;
    side->addWidget(frames.value(QStringLiteral("fr_Ord")));
    side->addWidget(frames.value(QStringLiteral("fr_Niv")));
    body->addLayout(side);
    body->addWidget(frames.value(QStringLiteral("fr_SaltSemn")));
    body->addWidget(frames.value(QStringLiteral("fr_Font")));

    tipLista_[0] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(1)"));
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(2, 1);

    // The print button holds no room: its access key and its click are used.
    auto* print = new QPushButton(QStringLiteral("&Tiparire"), this);
    print->setObjectName(QStringLiteral("Bt_Print"));
    // Qt does not trigger the access key of a hidden button, so the button stays visible and is
    // given no height instead.
    print->setFixedHeight(0);
    // Keeps the Tab key from stopping on a button that cannot be seen, and leaves the focus in its
    // input when the access key is used.
    print->setFocusPolicy(Qt::NoFocus);
    body->addWidget(print);

    // The grid and the measuring surface are the lists' and are not shown.
    xSgr_Lst1 = NewListSurfaces(this).grid;

    // Connected before Init sets the first type, so a Change raised by that also reaches the
    // handler.
    for (int i = 0; i < 2; ++i)
        connect(tipLista_[i], &fernholt::DBComboBox::Change, this, [this, i] { DBcb_TipLista_Change(i); });
    // The index is captured by value, so the one handler knows which of the four boxes was
    // clicked.
    for (int k = 0; k < 4; ++k)
        connect(child<fernholt::DBCheckBox>(pontElement("ck_PontajIncomplet", k)), &fernholt::DBCheckBox::Click, this,
                [this, k] { PontajIncomplet_Click(k); });
    // SelLsPont takes no argument, so nothing of this window is passed to it; the same call serves
    // the action actPont_Tip.
    connect(print, &QPushButton::clicked, this, [] { modLsPont::SelLsPont(); });
    // Of the three values the grid sends, only the second, the first row of the page, is needed
    // for the footer.
    connect(xSgr_Lst1, &corvalt::print::TabulorGrid::pagePrinting, this,
            [this](int, int firstRow, int) { xSgr_Lst1_PagePrinting(firstRow); });
}

// The action sets must be filled before InitLsPont, because choosing the first list type there can
// put the list set in force. loaded_ stops a second call from resetting the clerk's choices and
// opens the filters to focus events.
bool frmC_CfgLstPon::Init() {
    if (loaded_) return true;
    InitActionsLsPont();
    InitLsPont();
    loaded_ = true;
    completeLoad();
    return true;
}

// Fills both sets but puts the main one in force; the switch to the list set comes with the first
// handled change of the list type.
void frmC_CfgLstPon::InitActionsLsPont() {
    main_ = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
             {QStringLiteral("actSave"), 120, QStringLiteral("Salvare")},
             {QStringLiteral("actCancel"), 121, QStringLiteral("Renunt")}};
    SetActionsPont();
    putInForce(false);
}

// actRezumat starts hidden and is shown while a code box with a picker has the focus. The offer is
// written to this stored set, so it survives a change of sets.
void frmC_CfgLstPon::SetActionsPont() {
    pont_ = {{QStringLiteral("actPont_F1"), 112, QStringLiteral("Ajutor")},
             {QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), false},
             {QStringLiteral("actPont_F10"), 121, QStringLiteral("Iesire")},
             {QStringLiteral("actPont_Tip"), 124, QStringLiteral("&Tiparire")}};
}

// Keeps the flag and the visible bar in step. A change of sets should go through here, or listSet_
// would no longer tell which one is shown.
void frmC_CfgLstPon::putInForce(bool listSet) {
    listSet_ = listSet;
    setActionBar(listSet ? pont_ : main_);
}

// Brings the window to its starting state. The filters are reset before the type is set and before
// their combos are filled, so the reset cannot undo what those steps establish.
void frmC_CfgLstPon::InitLsPont() {
    ArrangeFiltLsPont();
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);
    // The design: every filter off, its input closed and empty.
    filters_->resetAll();
    tipLista_[0]->setListItems(kPontTypes);
    // The first type, code 0, starts the change handler when the combo raises Change; that fills
    // the sub-types and puts the list actions on the bar.
    tipLista_[0]->setID(Value(int32_t(0)));
    fillEmployeeTypes(QStringLiteral("DBcb_TipAnga"));
    fillContractTypes(QStringLiteral("DBcb_TipContr"));
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    // The title is put together from the stored design caption, so a name appended earlier cannot
    // pile up in it.
    setWindowTitle(designCaption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    // The four detail levels, from the person to the grand total, start switched on.
    for (int i = 0; i < 4; ++i) child<fernholt::DBCheckBox>(pontElement("x_Niv", i))->setValue(1);
    // With no order chosen the lists order as for "Functii": the window starts on it.
    child<QRadioButton>(QStringLiteral("x_Ord(0)"))->setChecked(true);
    child<QRadioButton>(QStringLiteral("opt_Pag(0)"))->setChecked(true);
    xSgr_Lst1->SetWorkSpace(nullptr);
    // Matches the portrait button checked two lines above, so the grid and the window begin with
    // the same orientation.
    xSgr_Lst1->SetLandscape(false);
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de configurare liste pontaj finalizata..."));
}

// Label, switch and input are hidden together by name, since they are separate widgets in the grid
// and one left visible would keep the row open.
void frmC_CfgLstPon::ArrangeFiltLsPont() {
    // Without activities the activity row goes and the rows below close up.
    const bool activities = GCf_CuActi != 0;
    for (const char* n : {"lb_FiltActi", "ck_FiltActi", "DBtx_Acti"}) child<QWidget>(QLatin1String(n))->setVisible(activities);
}

// Index 0 prepares everything that depends on the list type and then goes on as index 1; index 1
// deals with the sub-type alone. Type 1, for example, hides the four incomplete-timesheet boxes,
// fills in the leave kinds and selects code 0, "0-Odihna".
void frmC_CfgLstPon::DBcb_TipLista_Change(int index) {
    if (index == 0) {
        const Value id = tipLista_[0]->ID();
        // With no type chosen nothing is rebuilt, and the action set in force stays.
        if (id.isNull() || id.isEmpty()) return;
        const int type = codeOf(id);
        for (int k = 0; k < 4; ++k) {
            auto* box = child<fernholt::DBCheckBox>(pontElement("ck_PontajIncomplet", k));
            // Cleared for every type, so a tick made for type 0 does not stay behind in a box that
            // is hidden for the next type. A Click raised by this does nothing, since the handler
            // acts only on the value 1.
            box->setValue(0);
            box->setVisible(type == 0);
            child<QWidget>(pontElement("lbPontajIncompl", k))->setVisible(type == 0);
        }
        bool shown = false;
        const QString items = subTypesOf(type, &shown);
        tipLista_[1]->setVisible(shown);
        child<QWidget>(QStringLiteral("fr_SaltSemn"))->setVisible(true);
        // From the first chosen type on, the list actions replace the main ones; choosing further
        // types puts the same set in force again.
        putInForce(true);
        {
            // Between the new items and the new code the combo may hold an ID that belongs to
            // neither list, so its signals are held back until both are set.
            const QSignalBlocker quiet(tipLista_[1]);
            tipLista_[1]->setListItems(items);
            tipLista_[1]->setID(Value(int32_t(0)));
        }
        // Stands in for the Change that was blocked above, so that the part for the sub-type runs
        // exactly once with the new code.
        DBcb_TipLista_Change(1);
        return;
    }
    const Value id = tipLista_[1]->ID();
    if (id.isNull() || id.isEmpty()) return;
    const int type = codeOf(tipLista_[0]->ID());
    const int sub = codeOf(id);
    if ((type == 0 && (sub == 0 || sub == 1)) || (type == 3 && sub == 0))
        child<QWidget>(QStringLiteral("x_Ord(0)"))->setEnabled(true);
}

// Boxes 1 to 3 exclude one another, while box 0 is independent. If 1 is ticked and the clerk ticks
// 2, boxes 1 and 3 are set to 0 and box 0 keeps its value.
void frmC_CfgLstPon::PontajIncomplet_Click(int k) {
    if (k == 0) return;  // "Fara ore lucrate" goes with any of the others
    // Removing a tick needs no follow-up. This also ends the chain when clearing another box
    // raises its Click: its value is then 0 and the handler returns here.
    if (child<fernholt::DBCheckBox>(pontElement("ck_PontajIncomplet", k))->Value() != 1) return;
    for (int other = 1; other <= 3; ++other)
        if (other != k) child<fernholt::DBCheckBox>(pontElement("ck_PontajIncomplet", other))->setValue(0);
}

void frmC_CfgLstPon::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

// Routes the actions of both sets. Those of the main set that are not named here, actHelp and
// actCancel, go to the base form.
void frmC_CfgLstPon::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actPont_F10")) {
        // Closing is the last thing done for this action; the return keeps the code below from
        // working on a window that is being closed.
        closeFromBar();
        return;
    }
    if (name == QLatin1String("actPont_Tip")) {
        modLsPont::SelLsPont();
        // The list has been shown in front by now, so this window is brought back for the next
        // choice.
        corvalt::host::bxActivateWindow(this);
    } else if (name == QLatin1String("actRezumat")) {
        // The caption carries the picker name offered by the focused filter, such as RezCoPl, and
        // the filter frame finds the matching row from it.
        filters_->pick(action->Caption());
    } else if (name == QLatin1String("actPont_F1") || name == QLatin1String("actSave")) {
        // No effect.
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

// Before loading ends, focus changes come from setting up the window and not from the clerk, so
// the filters do not see them. The base class receives the event either way.
bool frmC_CfgLstPon::eventFilter(QObject* watched, QEvent* event) {
    if (loaded_) filters_->focusEvent(watched, event);
    return ListFormBase::eventFilter(watched, event);
}

// Runs while the grid prints, once for each pagePrinting signal, and leaves the footer's content
// to the shared pageFooter, which works from the page's first row.
void frmC_CfgLstPon::xSgr_Lst1_PagePrinting(int firstRow) {
    pageFooter(xSgr_Lst1, firstRow);
}

}  // namespace corvalt::lists
