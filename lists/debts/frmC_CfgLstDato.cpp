/*
 * Builds the window in which a debt list is configured, fills its choices and starts the printing.
 * The constructor creates the controls from tables; `Init` then sets up the actions and loads the
 * data once, after which `loaded_` lets focus events through to the filter frame. Choosing a list
 * type relabels and shows or hides controls according to `kDatoTypeViews`. Printing goes to
 * `modLsDato::SelLsDato`, and the statements read the choices back by control name, so the names
 * in the tables are a contract with that code. The hidden grid reports each printed page back here
 * for its footer.
 */
#include "lists/debts/frmC_CfgLstDato.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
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
#include "lists/debts/modLsDato.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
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

const QString kDatoCaption = QStringLiteral(" Configurare liste datorii/retineri");
// The number before each dash corresponds to `type` in `kDatoTypeViews`. A new list needs an entry
// in both places; with one only here, choosing it ends in the "Neimplementat" message.
const QString kDatoTypes = QStringLiteral(
    "0-Pe angajati;1-Pe beneficiari;2-Pe tipuri;3-Restantieri;4-Pe benef. (redus);5-Pe tipuri (redus);"
    "6-Pe tipuri (redus, fara planificat/restanta);7-Istoric;8-Redus cu CNP si document");

using Kind = shell::ControlKind;

// The filters: the code boxes are checked when left ("0" keeps the commission, the
// work place and the activity, never the employee) and offer their picker on F7.
// clang-format off
const FilterRowDef kDatoFilters[] = {
    {.label = "lb_Filt(0)", .caption = "Comisia de plata :", .tick = "ck_Filt(0)", .input = FilterInput::Code,
     .box = "DBtx_CoSF", .check = FilterCheck::Code, .picker = "RezCoPl"},
    {.label = "lb_Filt(1)", .caption = "Locul de munca :", .tick = "ck_Filt(1)", .input = FilterInput::Code,
     .box = "DBtx_LocM", .check = FilterCheck::Code, .picker = "RezLocM"},
    {.label = "lb_Filt(2)", .caption = "Numai marca :", .tick = "ck_Filt(2)", .input = FilterInput::Code,
     .box = "DBtx_Marca", .check = FilterCheck::Positive, .picker = "RezAnga"},
    {.label = "lb_Filt(3)", .caption = "Tip de contract :", .tick = "ck_Filt(3)", .input = FilterInput::Combo,
     .box = "DBcb_TipContr"},
    {.label = "lb_FiltActi", .caption = "Activitatea :", .tick = "ck_FiltActi", .input = FilterInput::Code,
     .box = "DBtx_Acti", .check = FilterCheck::Code, .picker = "RezActi", .refused = "-."},
    {.label = "lb_FiltSubSectia", .caption = "SubSectia:", .tick = "ck_FiltSubSectia", .input = FilterInput::Combo,
     .box = "DBcb_SubSectia"},
    {.label = "Label2", .caption = "Tip datorie:", .tick = "ck_FiltTipDat", .input = FilterInput::Combo,
     .box = "DBcb_TipDat"},
    {.label = "Label3", .caption = "Beneficiar datorie:", .tick = "ck_FiltBenDat", .input = FilterInput::Combo,
     .box = "DBcb_BenDat", .highlighted = false},
};
// clang-format on

// The controls after the filters, by frame, row and column ("" for the window itself).
const shell::LineRow kDatoControls[] = {
    {{{.name = "m_DeLa", .kind = Kind::Month, .group = "fr_Filt"}, 8, 1}},
    {{{.name = "m_PanaLa", .kind = Kind::Month, .group = "fr_Filt"}, 8, 2}},
    {{{.name = "x_Ord(0)", .caption = "Functii", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0}},
    {{{.name = "x_Ord(1)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0}},
    {{{.name = "x_Ord(2)", .caption = "Marci", .kind = Kind::Option, .group = "fr_Ord"}, 2, 0}},
    {{{.name = "x_Niv(0)", .caption = "Datorie", .kind = Kind::Check, .group = "fr_Niv"}, 0, 0}},
    {{{.name = "x_Niv(1)", .caption = "Persoana", .kind = Kind::Check, .group = "fr_Niv"}, 1, 0}},
    {{{.name = "x_Niv(2)", .caption = "Total", .kind = Kind::Check, .group = "fr_Niv"}, 2, 0}},
    {{{.name = "x_Niv(3)", .caption = "Loc de munca", .kind = Kind::Check, .group = "fr_Niv"}, 3, 0}},
    {{{.name = "x_SaltSemn(0)", .caption = "Fiecare persoana", .kind = Kind::Check, .group = "fr_SaltSemn"}, 0, 0}},
    {{{.name = "x_SaltSemn(1)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_SaltSemn"}, 1, 0}},
    {{{.name = "lb_Pag", .caption = "Pozitionare in pagina :", .kind = Kind::Label, .group = "fr_Font"}, 0, 0}},
    {{{.name = "opt_Pag(0)", .caption = "Portret", .kind = Kind::Option, .group = "fr_Font"}, 0, 1}},
    {{{.name = "opt_Pag(1)", .caption = "Peisaj", .kind = Kind::Option, .group = "fr_Font"}, 0, 2}},
    {{{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 1, 0}},
    {{{.name = "DBcb_DimFont", .kind = Kind::Combo, .group = "fr_Font"}, 1, 1}},
    {{{.name = "DBcb_Spat", .kind = Kind::Combo, .group = "fr_Font"}, 1, 2}},
    {{{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button}, 0, 0}},
    {{{.name = "bt_ShowGrid", .caption = "Afisare", .kind = Kind::Button}, 0, 1}},
};

// What each list type shows: the captions of x_Niv(1) and x_SaltSemn(0), whether
// "Loc de munca" is offered and whether the month range is.
struct DatoTypeView {
    // Compared with the ID of the chosen list type.
    int type;
    const char* level;
    const char* pageBreak;
    // When false, x_Niv(3) is hidden, disabled and held at 0, so the statements cannot sort by
    // work place.
    bool workPlace;
    // Governs both month pickers together; of the types below only the history, 7, uses them.
    bool months;
};
// Looked up by `type`, not by position, so the order of the rows is free. Each type should appear
// once, because the search runs to the end and a later duplicate would win.
const DatoTypeView kDatoTypeViews[] = {
    {0, "Persoana", "Fiecare persoana", true, false},
    {1, "Beneficiar", "Fiecare beneficiar", true, false},
    {2, "Tip", "Fiecare tip de retinere", false, false},
    {3, "Tip", "Fiecare tip de retinere", false, false},
    {4, "Beneficiar", "Fiecare beneficiar", false, false},
    {5, "Tip", "Fiecare tip de retinere", false, false},
    {6, "Tip", "Fiecare tip de retinere", false, false},
    {7, "Tip", "Istoric retiner/datorii", false, true},
    {8, "Tip", "Fiecare tip de retinere", false, false},
};

// The statement becomes XML text, so it is escaped: a "<" in a condition would otherwise open a
// tag and break the definition. `code` and `name` are inserted as they are and have to be plain
// column names, the same ones the statement selects. The code field is marked not visible, the
// name field carries no such mark.
QString recordsetDefinition(const QString& sql, const char* code, const char* name) {
    return QStringLiteral("<DBRecordset><SQLStatement>") + sql.toHtmlEscaped() +
           QStringLiteral("</SQLStatement><Fields><Field Name='") + QLatin1String(code) +
           QStringLiteral("'><DataType>3</DataType><Size>10</Size><Precision>255</Precision>"
                          "<AllowNull>False</AllowNull><Visible>0</Visible><MapTo>1</MapTo></Field><Field Name='") +
           QLatin1String(name) +
           QStringLiteral("'><DataType>200</DataType><Size>30</Size><Precision>255</Precision>"
                          "<AllowNull>False</AllowNull><MapTo>2</MapTo></Field></Fields></DBRecordset>");
}

}  // namespace

// The debt lists find this window by its object name when none has been handed to them, so the
// name is set before anything else. Only controls are made here; their contents wait for `Init`.
frmC_CfgLstDato::frmC_CfgLstDato(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kDatoWindowName));
    setWindowTitle(kDatoCaption);
    buildControls();
}

frmC_CfgLstDato::~frmC_CfgLstDato() {
    Host().logDebug(QStringLiteral("frm_CfgLstDato::Form_Terminate"), QString());
}

// Everything is registered in one `table` of frames and grids, and only afterwards are the
// finished frames placed in the window by name. Controls have to be built before any `child`
// lookup, since those pointers are used without a test.
void frmC_CfgLstDato::buildControls() {
    auto* body = new QVBoxLayout(this);
    ListTable table = buildTable(kListFrames, kListChoiceControls);
    // The filter rows and the month pickers of `kDatoControls` share the frame fr_Filt, with the
    // pickers on row 8 after the eight filter entries. When a filter is added, check that row too.
    filters_ = new FilterFrame(this, kDatoFilters);
    filters_->build(table, "fr_Filt");
    AddListControls(this, table, kDatoControls);
    // The filter frame says when a code box has a picker to offer, and the call is passed on so
    // the F7 action can follow it.
    filters_->onPickerOffer([this](const QString& caption, bool visible) { offerPicker(caption, visible); });
    const auto& frames = table.frames;
    const auto& grids = table.grids;
    // The empty key stands for the window itself, where the two buttons without a group were
    // placed.
    QGridLayout* buttons = grids.value(QString());
    const QFontMetrics fm(font());
    body->addWidget(frames.value(QStringLiteral("fr_TipLista")));
    body->addWidget(frames.value(QStringLiteral("fr_Filt")));
    // Order, levels and page breaks stand side by side; the other frames fill the whole width.
    auto* middle = new QHBoxLayout;
    middle->addWidget(frames.value(QStringLiteral("fr_Ord")));
    middle->addWidget(frames.value(QStringLiteral("fr_Niv")));
    middle->addWidget(frames.value(QStringLiteral("fr_SaltSemn")));
    body->addLayout(middle);
    body->addWidget(frames.value(QStringLiteral("fr_Font")));
    body->addLayout(buttons);

    tipLista_[0] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(1)"));
    // The width is measured in digits of the window's font, so the list names keep their room when
    // the font changes.
    tipLista_[0]->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('0')) * 34);
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(2, 1);

    // The two buttons hold no room: only their access keys and clicks are used.
    for (const char* b : {"Bt_Print", "bt_ShowGrid"}) {
        auto* button = child<QPushButton>(QLatin1String(b));
        // The height is 0 instead of the button being hidden, because Qt does not fire the access
        // key of a hidden widget: Alt+T from "&Tiparire" still has to work.
        button->setFixedHeight(0);
        button->setFocusPolicy(Qt::NoFocus);
    }

    // The grid and the measuring surface are the lists' and are not shown.
    xSgr_Lst1 = NewListSurfaces(this).grid;

    // Connected before `FormInit` chooses the first type, so a change signalled by that choice is
    // not missed.
    connect(tipLista_[0], &fernholt::DBComboBox::Change, this, [this] { DBcb_TipLista_Change(0); });
    connect(child<QPushButton>(QStringLiteral("Bt_Print")), &QPushButton::clicked, this,
            [] { modLsDato::SelLsDato(); });
    // "Afisare" has no action.
    connect(xSgr_Lst1, &corvalt::print::TabulorGrid::pagePrinting, this,
            [this](int, int firstRow, int) { xSgr_Lst1_PagePrinting(firstRow); });
}

// A second call returns at once and leaves the user's choices as they are. `loaded_` is set only
// after `FormInit`, so focus events raised while the controls are being filled do not reach the
// filter checks.
bool frmC_CfgLstDato::Init() {
    if (loaded_) return true;
    InitActions();
    FormInit();
    loaded_ = true;
    completeLoad(QStringLiteral("Incarcarea machetei de configurare liste datorii finalizata..."));
    return true;
}

// The action names are the ones `Actions_OnExecute` compares; a name changed only here would make
// its action do nothing. The picker action starts switched off, as no code box has the focus yet.
void frmC_CfgLstDato::InitActions() {
    xSgr_Lst1->SetWorkSpace(nullptr);
    // F7 is shown while a code box offers its picker.
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), false},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actLsDato"), 124, QStringLiteral("&Tiparire")}};
    setActionBar(bar);
}

// Lists are filled first and choices made after them, since an ID can only be selected from items
// already present. The filters are reset near the end, once the contract type and code combos have
// their contents.
void frmC_CfgLstDato::FormInit() {
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);
    tipLista_[0]->setListItems(kDatoTypes);
    tipLista_[0]->setID(Value(int32_t(0)));
    fillContractTypes(QStringLiteral("DBcb_TipContr"));
    // Shows the working month, with "(A)" behind it when the archive is open.
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    fillCodeCombos();
    // Day 1 exists in every month, so the date is valid for any working month. Both pickers get
    // it, which makes the history start as a range of one month.
    const QDate month(int(GCf_A_s), int(GCf_L_s), 1);
    for (const char* m : {"m_DeLa", "m_PanaLa"}) child<QDateEdit>(QLatin1String(m))->setDate(month);
    // The window's design: every filter off with its input closed, portrait, by name.
    filters_->resetAll();
    child<QRadioButton>(QStringLiteral("opt_Pag(0)"))->setChecked(true);
    // Replaces the plain caption set in the constructor, now that the unit's name is wanted beside
    // it.
    setWindowTitle(kDatoCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    CommonObjPropHnd::CenterForm(this);
}

// Debt types, beneficiaries and subsections are kept per unit and month, so the three combos offer
// only the codes of the working month. The history can reach other months, but its combos still
// list this month's codes.
void frmC_CfgLstDato::fillCodeCombos() {
    const QString where = QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                          QStringLiteral(" and Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" and Luna = ") +
                          QString::number(GCf_L_s);
    // Goes between "p" and the table name: "CodDat" is read from pCodDat normally and from
    // pArhCodDat in the archive.
    const QString arh = InArh ? QStringLiteral("Arh") : QString();
    struct CodeCombo {
        const char* combo;
        const char* table;
        const char* code;
        const char* name;
        const char* order;
    };
    // `code` and `name` serve twice, as the selected columns and as the field names of the record
    // set definition, so each pair is written once here.
    static const CodeCombo combos[] = {
        {"DBcb_SubSectia", "SSectii", "Cod_SSec", "Den_SSec", "Den_SSec"},
        {"DBcb_TipDat", "CodDat", "Cod_dato", "Den_dato", "Den_Dato"},
        {"DBcb_BenDat", "BenDat", "Cod_bene", "Den_bene", "den_bene"},
    };
    for (const CodeCombo& c : combos) {
        const QString sql = QStringLiteral("select ") + QLatin1String(c.code) + QStringLiteral(", ") +
                            QLatin1String(c.name) + QStringLiteral(" from p") + arh + QLatin1String(c.table) + where +
                            QStringLiteral(" ORDER BY ") + QLatin1String(c.order);
        auto* combo = child<fernholt::DBComboBox>(QLatin1String(c.combo));
        // The source is attached before the ID is set, so the starting ID applies to the newly
        // loaded list.
        combo->setDBSource(DBPersistEx::DBRstCreate(recordsetDefinition(sql, c.code, c.name), DBConn));
        combo->setID(Value(int32_t(-1)));
    }
}

// Only the first combo drives the window. Everything that depends on the type is switched off
// first and then switched on as the type's row says, so an empty choice, which returns early,
// leaves the month pickers and the work place level hidden.
void frmC_CfgLstDato::DBcb_TipLista_Change(int index) {
    if (index != 0) return;
    for (const char* m : {"m_DeLa", "m_PanaLa"}) child<QWidget>(QLatin1String(m))->setVisible(false);
    auto* workPlace = child<fernholt::DBCheckBox>(QStringLiteral("x_Niv(3)"));
    // The tick has to be cleared as well as hidden, because the orders read x_Niv(3) whether it
    // can be seen or not. Going from type 1 to type 4 with it ticked would otherwise still sort
    // the reduced list by work place. It is also cleared between types 0 and 1, which both offer
    // it.
    workPlace->setValue(0);
    workPlace->setVisible(false);
    cc::SetEnabled(workPlace, false);
    const Value id = tipLista_[0]->ID();
    if (id.isNull() || id.isEmpty()) return;
    // A text that is not a number converts to 0 and is treated as type 0.
    const int type = id.toText().trimmed().toInt();
    const DatoTypeView* view = nullptr;
    for (const DatoTypeView& v : kDatoTypeViews)
        if (v.type == type) view = &v;
    if (!view) {
        // After the message the captions stay those of the previous type, while the month pickers
        // and the work place level remain off.
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in DBcb_TipLista::Change..."), QString(), 0, QString(), 0);
    } else {
        child<fernholt::DBCheckBox>(QStringLiteral("x_Niv(1)"))->setCaption(QLatin1String(view->level));
        child<fernholt::DBCheckBox>(QStringLiteral("x_SaltSemn(0)"))->setCaption(QLatin1String(view->pageBreak));
        // The level is offered again but left unticked; the user has to ask for it anew.
        if (view->workPlace) {
            workPlace->setVisible(true);
            cc::SetEnabled(workPlace, true);
        }
        for (const char* m : {"m_DeLa", "m_PanaLa"}) child<QWidget>(QLatin1String(m))->setVisible(view->months);
    }
    // The second combo has no list variants and gets a single placeholder entry for whatever type
    // was chosen.
    tipLista_[1]->setListItems(QStringLiteral("0-Neimplementat"));
    tipLista_[1]->setID(Value(int32_t(0)));
}

// The focus is set last, after the host has been told and the action bar shown, so the user starts
// on the list type.
void frmC_CfgLstDato::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

// Help and cancel go to the base form. A name that matches none of the four is ignored, so a new
// action needs a branch here besides its entry in `InitActions`.
void frmC_CfgLstDato::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actLsDato")) {
        modLsDato::SelLsDato();
        // Brings the window back to the front once `SelLsDato` has returned, so that another list
        // can be configured straight away.
        corvalt::host::bxActivateWindow(this);
    } else if (name == QLatin1String("actRezumat")) {
        filters_->pick(action->Caption());
    } else if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
    }
}

// Answers true in every case: nothing is saved or asked about when the window closes.
bool frmC_CfgLstDato::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_CfgLstDato::Form_Unload"), QString());
    return true;
}

// Events can arrive while the constructor is still making controls, before `filters_` exists; the
// `loaded_` test keeps them away from it. The filter frame only looks on, and whether the event is
// consumed is left to the base form.
bool frmC_CfgLstDato::eventFilter(QObject* watched, QEvent* event) {
    if (loaded_) filters_->focusEvent(watched, event);
    return wfForm::eventFilter(watched, event);
}

// Runs for each page as the grid prints it; the page is identified by its first row.
void frmC_CfgLstDato::xSgr_Lst1_PagePrinting(int firstRow) {
    pageFooter(xSgr_Lst1, firstRow);
}

}  // namespace corvalt::lists
