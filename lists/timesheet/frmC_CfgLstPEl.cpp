/*
 * Builds a settings window out of constant tables and turns the clerk's choices into a print
 * request for the electronic-timekeeping lists. Init sets up the action bar and the starting
 * values once; after that a change of list type refills the sub-type combo, and a change of
 * sub-type adjusts the filters and the order captions. The filters and the action bar meet in the
 * caption of actRezSel: the focused code box sets it and RezSel reads it to choose the picker.
 * Printing first settles the focused input, then hands the window itself to modLsPEl.
 */
#include "lists/timesheet/frmC_CfgLstPEl.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "codes/frmC_Rez.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "lists/FilterFrame.h"
#include "lists/timesheet/modLsPEl.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"


namespace corvalt::lists {

using corvalt::Value;
namespace cc = setup::controls;

}  // namespace corvalt::lists

namespace corvalt::lists {

namespace {

const QString kPElCaption = QStringLiteral(" Configurare liste pontaj electronic");
// The number before each dash is the code that codeOf reads back, so it has to agree with the type
// column of kPElTypes_ below.
const QString kPElTypes = QStringLiteral("0-Carduri;1-Miscari;2-Pontaj");
const QString kNotImplemented = QStringLiteral("0-Neimplementat");

using Kind = shell::ControlKind;

// The order of the rows is also the order on screen: buildControls stacks the frames from top to
// bottom as they stand here.
const ListFrameDef kPElFrames[] = {
    {"fr_TipLista", " &Selectie tip lista "},
    {"fr_Filt", " &Conditii de filtrare "},
    {"fr_Ord", " &Ordonare dupa "},
    {"fr_Font", " Configurare "},
};

// The filters: an employee, a work place or a function by its code above 0 (F7 picks
// the work place and the function), the tracked persons or the others.
// clang-format off
const FilterRowDef kPElFilters[] = {
    {.label = "lb_Filt(0)", .caption = "Marca :", .tick = "ck_Filt(0)", .input = FilterInput::Text,
     .box = "DBtx_Marca", .check = FilterCheck::Positive, .maxLength = 9},
    {.label = "lb_Filt(1)", .caption = "Locul de munca :", .tick = "ck_Filt(1)", .input = FilterInput::Text,
     .box = "DBtx_LocM", .check = FilterCheck::Positive, .picker = "RezLocM", .maxLength = 9},
    {.label = "lb_Filt(2)", .caption = "Functia :", .tick = "ck_Filt(2)", .input = FilterInput::Text,
     .box = "DBtx_Func", .check = FilterCheck::Positive, .picker = "RezFunc", .maxLength = 9},
    {.label = "lb_Filt(3)", .caption = "Urmarire :", .tick = "ck_Filt(3)", .input = FilterInput::Combo,
     .box = "DBcb_Tracked"},
};
// clang-format on

// The controls after the filters, by frame, row and column ("" for the window itself).
const shell::LineRow kPElControls[] = {
    {{{.name = "x_Ord(0)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0}},
    {{{.name = "x_Ord(1)", .caption = "Marca", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0}},
    {{{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 0, 0}},
    {{{.name = "DBcb_DimFont", .kind = Kind::Combo, .group = "fr_Font"}, 0, 1}},
    {{{.name = "DBcb_Spat", .kind = Kind::Combo, .group = "fr_Font"}, 0, 2}},
    {{{.name = "lb_Filt(4)", .caption = "Pagina noua / persoana :", .kind = Kind::Label, .group = "fr_Font"}, 1, 0}},
    {{{.name = "Ck_Salt", .kind = Kind::Check, .group = "fr_Font"}, 1, 1}},
    {{{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button}, 0, 0}},
};

// What a list type offers: its sub-types, whether the sub-type box and the new
// page per person are shown.
struct PElType {
    // Matched against the leading number of the chosen type, not against the row's position in the
    // table.
    int type;
    const char* subTypes;
    bool subTypeShown;
    // The starting state for the type. For type 1 the sub-type's change sets it again, because
    // sub-type 3 has no new page per person.
    bool newPageShown;
};
// Choosing "1-Miscari" gives code 1, which finds the second row: four sub-types, with the sub-type
// box and the new-page box both shown. Type 2 hides both and keeps a single placeholder sub-type,
// so the combo still has a code 0 to select.
const PElType kPElTypes_[] = {
    {0, "0-Alocate;1-Personal fara", true, false},
    {1, "0-Imperecheate;1-Neimperecheate;2-Neprocesate;3-Nealocate", true, true},
    {2, "0-Neimplementat", false, false},
};

QString pelElement(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// Reduces a combo's ID to its number. A null or empty ID gives -1, which matches no list type and
// no sub-type, so the comparisons with it simply fail.
int codeOf(const Value& id) {
    if (id.isNull() || id.isEmpty()) return -1;
    return int(modLsPEl::LeadingNumber(id.toText()));
}

}  // namespace

// Only creates the controls; values that depend on the month and the unit wait for Init. The plain
// caption is kept in designCaption_ so that InitLsPEl can append the unit's name to it.
frmC_CfgLstPEl::frmC_CfgLstPEl(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kPElWindowName));
    designCaption_ = kPElCaption;
    setWindowTitle(designCaption_);
    buildControls();
}

frmC_CfgLstPEl::~frmC_CfgLstPEl() {
    Host().logDebug(QStringLiteral("frm_CfgLstPEl::Form_Terminate"), QString());
}

// The order matters: the table of frames and grids comes first, then the filters and the remaining
// controls are put into its grids, and only then can the controls be fetched by name with child.
void frmC_CfgLstPEl::buildControls() {
    auto* body = new QVBoxLayout(this);
    ListTable table = buildTable(kPElFrames, kListChoiceControls);
    filters_ = new FilterFrame(this, kPElFilters);
    filters_->build(table, "fr_Filt");
    AddListControls(this, table, kPElControls);
    // The caption offered here is the picker name from kPElFilters, for example RezLocM. It
    // becomes the caption of actRezSel, and RezSel later uses it as its key.
    filters_->onPickerOffer(
        [this](const QString& caption, bool visible) { offerPicker(caption, visible, {}, QStringLiteral("actRezSel")); });
    for (const ListFrameDef& f : kPElFrames) body->addWidget(table.frames.value(QLatin1String(f.name)));
    // The grid under the empty name holds the controls without a group, here Bt_Print, so the
    // print button ends up below the frames.
    body->addLayout(table.grids.value(QString()));
    const auto& grids = table.grids;
    tipLista_[0] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(1)"));
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    // The month sits at the right edge of its frame.
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(2, 1);

    // The measuring surface of the lists' text is not shown.
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setVisible(false);

    // Connected before Init fills the combos, so a Change raised by the first type already reaches
    // the handler and sets up the sub-types.
    for (int i = 0; i < 2; ++i)
        connect(tipLista_[i], &fernholt::DBComboBox::Change, this, [this, i] { DBcb_TipLista_Change(i); });
    connect(child<QPushButton>(QStringLiteral("Bt_Print")), &QPushButton::clicked, this, [this] { Print(); });
}

// Runs its work once; a second call returns true without touching what the clerk has chosen.
// loaded_ is set before completeLoad so that focus events raised from there on are handled by
// eventFilter, which passes over the filters until then.
bool frmC_CfgLstPEl::Init() {
    if (loaded_) return true;
    SetActionsLsPEl();
    InitLsPEl();
    loaded_ = true;
    completeLoad();
    return true;
}

void frmC_CfgLstPEl::SetActionsLsPEl() {
    // F7 is shown while a code box offers its picker.
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actRezSel"), 118, QStringLiteral("Rezumat"), false},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actListe"), 124, QStringLiteral("&Tiparire")}};
    setActionBar(bar);
}

// The filters are reset before the type is set, so that the change handler started by the type
// works on filters in their starting state.
void frmC_CfgLstPEl::InitLsPEl() {
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);
    // The window's design: every filter off, its input closed and empty; by name.
    filters_->resetAll();
    child<QRadioButton>(QStringLiteral("x_Ord(0)"))->setChecked(true);
    tipLista_[0]->setListItems(kPElTypes);
    tipLista_[0]->setID(Value(int32_t(0)));
    auto* tracked = child<fernholt::DBComboBox>(QStringLiteral("DBcb_Tracked"));
    tracked->setListItems(QStringLiteral("0-Neurmariti;1-Urmariti"));
    // No item has the code -1, so the combo starts without a choice between followed and not
    // followed.
    tracked->setID(Value(int32_t(-1)));
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
    // Built from the stored design caption and not from the current title, so the unit's name is
    // appended just once.
    setWindowTitle(designCaption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    CommonObjPropHnd::CenterForm(this);
}

// Handles both combos. Index 0 looks up the type, shows or hides what goes with it, refills the
// sub-types and then goes on into the index 1 part; index 1 alone is the clerk choosing another
// sub-type.
void frmC_CfgLstPEl::DBcb_TipLista_Change(int index) {
    if (index == 0) {
        const Value id = tipLista_[0]->ID();
        // While no type is chosen the sub-types and filters stay as they were.
        if (id.isNull() || id.isEmpty()) return;
        const int type = codeOf(id);
        QString items = kNotImplemented;
        bool known = false;
        for (const PElType& t : kPElTypes_) {
            if (t.type != type) continue;
            known = true;
            items = QLatin1String(t.subTypes);
            tipLista_[1]->setVisible(t.subTypeShown);
            child<QWidget>(QStringLiteral("Ck_Salt"))->setVisible(t.newPageShown);
            child<QWidget>(QStringLiteral("lb_Filt(4)"))->setVisible(t.newPageShown);
        }
        // For an unknown type the clerk is told, and the sub-type combo still gets the placeholder
        // item, so the items of the previous type do not remain in it.
        if (!known) wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in DBcb_TipListaChange..."), QString(), 0, QString(), 0);
        // The sub-type's change runs once, for the new items' first sub-type.
        {
            const QSignalBlocker quiet(tipLista_[1]);
            tipLista_[1]->setListItems(items);
            tipLista_[1]->setID(Value(int32_t(0)));
        }
        // The signals were blocked while the items changed, so the sub-type's part has to be
        // called by hand; the blocker's scope has ended by now.
        DBcb_TipLista_Change(1);
        return;
    }
    const Value id = tipLista_[1]->ID();
    if (id.isNull() || id.isEmpty()) return;
    // Only type 1 varies by sub-type: 0 to 2 show the new-page box and its label, 3 hides them.
    // For the other types the state taken from kPElTypes_ stands.
    if (codeOf(tipLista_[0]->ID()) == 1) {
        const bool shown = codeOf(id) != 3;
        child<QWidget>(QStringLiteral("Ck_Salt"))->setVisible(shown);
        child<QWidget>(QStringLiteral("lb_Filt(4)"))->setVisible(shown);
    }
    // Called for every list type with a sub-type chosen, so that leaving type 1 with sub-type 3
    // brings the filters and the usual order captions back.
    SetFiltLsPEl();
}

// Type 1 with sub-type 3 lists movements that belong to no card holder, so filters on persons make
// no sense there and the two order buttons take other meanings.
void frmC_CfgLstPEl::SetFiltLsPEl() {
    const bool unallocated = codeOf(tipLista_[0]->ID()) == 1 && codeOf(tipLista_[1]->ID()) == 3;
    // The bound is the number of rows in kPElFilters; the switch is found by its index and the
    // input by the name in the row. A new filter row needs the bound raised.
    for (int k = 0; k < 4; ++k) {
        child<QWidget>(pelElement("ck_Filt", k))->setVisible(!unallocated);
        child<QWidget>(QLatin1String(kPElFilters[k].box))->setVisible(!unallocated);
    }
    // The same two buttons serve both cases, and both captions are written each time, so the
    // switch works in either direction.
    child<QRadioButton>(QStringLiteral("x_Ord(0)"))->setText(unallocated ? QStringLiteral("Card acces") : QStringLiteral("Nume"));
    child<QRadioButton>(QStringLiteral("x_Ord(1)"))->setText(unallocated ? QStringLiteral("Data, ora") : QStringLiteral("Marca"));
}

// Finds the picker by the caption that the focused code box gave to actRezSel, runs it modally and
// writes the chosen code back into that box.
void frmC_CfgLstPEl::RezSel() {
    const QString caption = Actions()->Item(QStringLiteral("actRezSel"))->Caption();
    struct Picker {
        // Has to equal the picker name of the filter row in kPElFilters, letter for letter, as it
        // is the lookup key.
        const char* caption;
        const char* call;
        const char* title;
        const char* table;
        int16_t strucType;
        const char* key;
        const char* box;
    };
    static const Picker pickers[] = {
        {"RezLocM", "Apel RezLocM", "Locuri de munca", "pLocMunca", 2, "cod_LocM", "DBtx_LocM"},
        {"RezFunc", "Apel RezFunc", "Functii", "pFunctii", 3, "cod_Func", "DBtx_Func"},
    };
    for (const Picker& p : pickers) {
        if (caption != QLatin1String(p.caption)) continue;
        auto* box = child<fernholt::DBTextBox>(QLatin1String(p.box));
        Host().logDebug(QLatin1String(p.call));
        auto picker = std::make_unique<codes::frmC_Rez>();
        Host().logDebug(QStringLiteral("Alocat fRezSel"));
        // The picker reads the archive twin of the table in an archived month.
        if (picker->RezInit(QLatin1String(p.title), QLatin1String(p.table), p.strucType, QLatin1String(p.key),
                            box->Text())) {
            Host().logDebug(QStringLiteral("RezInit - Ok"));
            picker->ShowModal(this);
            Host().logDebug(QStringLiteral("fRezSel - Closed - Ok"));
            // A null or empty code means that nothing was picked, and the box keeps the code it
            // had.
            if (!picker->RetCod.isNull() && !picker->RetCod.isEmpty()) box->setText(picker->RetCod.toText());
        } else {
            Host().logDebug(QStringLiteral("fRezSel - BeforeUnload"));
            picker->close();
            Host().logDebug(QStringLiteral("fRezSel - AfterUnload"));
        }
        // The picker is destroyed before this window is activated, so the activation is the last
        // step and the focus returns here.
        picker.reset();
        corvalt::host::bxActivateWindow(this);
        return;
    }
    // Reached only when the caption matches no row of the table, for example after a picker was
    // added to the filters but not here.
    wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in frmC_CfgLstPEl::RezSel"), QString(), 0, QString(), 0);
}

void frmC_CfgLstPEl::Print() {
    // The Tab stroke: the focused input is left, and its check runs, before the list reads it.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == this) focusNextChild();
    // Lets the events queued by the focus change run before the list reads the controls.
    QApplication::processEvents();
    modLsPEl::SelLsPEl(this);
}

void frmC_CfgLstPEl::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

// The list and the picker are handled here; other actions, such as actHelp and actCancel, go to
// the base form. After printing, this window is activated again because the output window was in
// front of it.
void frmC_CfgLstPEl::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actListe")) {
        Print();
        corvalt::host::bxActivateWindow(this);
    } else if (name == QLatin1String("actRezSel")) {
        RezSel();
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

// Watches focus changes to drive the filters and the highlight. The event is passed on to the base
// class in every case, so nothing is swallowed here.
bool frmC_CfgLstPEl::eventFilter(QObject* watched, QEvent* event) {
    bool within = false;
    QWidget* w = loaded_ ? ownFocusEvent(watched, event, &within) : nullptr;
    if (w) {
        filters_->focusEvent(watched, event);
        // The new page per person shows the focus as the filter switches do.
        auto* newPage = findChild<fernholt::DBCheckBox*>(QStringLiteral("Ck_Salt"));
        // The check box hands its focus to an inner widget, so the widget of the event is compared
        // with the focus proxy and not with the box itself.
        if (newPage && newPage->focusProxy() == w) paintFocus(w, event->type() == QEvent::FocusIn);
    }
    return ListFormBase::eventFilter(watched, event);
}

}  // namespace corvalt::lists
