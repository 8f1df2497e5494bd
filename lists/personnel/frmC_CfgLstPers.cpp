/*
 * Builds the window in which a personnel list is chosen and set up, and starts the list from its
 * button or its action. The constructor creates the controls from tables and connects them; Init
 * then fills them once and must come after it, since controls are found by name. Choosing a list
 * type reshapes the window from a table of views: sub-types, sort orders, status filter and page
 * option. The hidden grid belongs to this window, the list routines draw on it, and its page
 * signal comes back here for the footer.
 */
#include "lists/personnel/frmC_CfgLstPers.h"

#include <QApplication>
#include <QCloseEvent>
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
#include "lists/personnel/modLsPers.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/DBPersistEx.h"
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

const QString kPersCaption = QStringLiteral(" Configurare liste de personal");
// The number before the dash is the list type: it is looked up in kPersTypeViews, and the list
// routines use the same numbers. A new entry here needs a view there, or choosing it leaves the
// sub-type combo as the previous type set it.
const QString kPersTypes = QStringLiteral(
    "0-Nume-CNP;1-Date de nastere;2-Acte identitate;3-Adrese;4-In unitate (perioada);5-Meserii-spec.;6-Studii;"
    "7-Carti munca;8-Banci;9-Pe perioada (tip contract);10-Persoane intretinere; 11-Loc munca - Functia");

using Kind = shell::ControlKind;

// The filters: in pay or not, three date ranges, the employee and contract types,
// the function, the work places in or out of a list (the operator before the codes).
// clang-format off
const FilterRowDef kPersFilters[] = {
    {.label = "lb_FiltTipPers", .caption = "Tip personal :", .tick = "ck_FiltTipPers", .input = FilterInput::Status,
     .box = "DBcb_FiltTipPers"},
    {.label = "lb_Filt(0)", .caption = "Data nasterii :", .tick = "ck_Filt(0)", .input = FilterInput::Dates,
     .box = "txDt_interv_DN", .second = "lb_IntervDN", .secondCaption = "-"},
    {.label = "lb_Filt(1)", .caption = "Data angajarii :", .tick = "ck_Filt(1)", .input = FilterInput::Dates,
     .box = "txDt_interv_DA", .second = "lb_IntervDA", .secondCaption = "-"},
    {.label = "lb_Filt(2)", .caption = "Data plecarii :", .tick = "ck_Filt(2)", .input = FilterInput::Dates,
     .box = "txDt_interv_DP", .second = "lb_IntervDP", .secondCaption = "-"},
    {.label = "lb_Filt(3)", .caption = "Tip de angajat :", .tick = "ck_Filt(3)", .input = FilterInput::Combo,
     .box = "DBcb_TipAnga"},
    {.label = "lb_Filt(4)", .caption = "Tip de contract :", .tick = "ck_Filt(4)", .input = FilterInput::Combo,
     .box = "DBcb_TipContr"},
    {.label = "lb_Filt(5)", .caption = "Functia:", .tick = "ck_Filt(5)", .input = FilterInput::Combo,
     .box = "DBcb_Functia"},
    {.label = "lb_Filt(6)", .caption = "Locul de munca :", .tick = "ck_Filt(6)", .input = FilterInput::Text,
     .box = "DBtx_LocM", .second = "cb_OpLM", .boxCol = 4, .secondCol = 2},
};
// clang-format on

// The controls after the filters, by frame, row and column ("" for the window itself).
const shell::LineRow kPersControls[] = {
    {{{.name = "x_Ord(0)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0}},
    {{{.name = "x_Ord(1)", .caption = "Marci", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0}},
    {{{.name = "x_Ord(2)", .caption = "Cod numeric personal", .kind = Kind::Option, .group = "fr_Ord"}, 2, 0}},
    {{{.name = "x_Ord(3)", .caption = "Cod loc munca", .kind = Kind::Option, .group = "fr_Ord"}, 3, 0}},
    {{{.name = "x_Ord(4)", .caption = "Data angajarii", .kind = Kind::Option, .group = "fr_Ord"}, 4, 0}},
    {{{.name = "x_Ord(5)", .caption = "Data plecarii", .kind = Kind::Option, .group = "fr_Ord"}, 5, 0}},
    {{{.name = "x_Ord(6)", .caption = "Banca, nume", .kind = Kind::Option, .group = "fr_Ord"}, 6, 0}},
    {{{.name = "x_SaltSemn(0)", .caption = "Fiecare loc de munca", .kind = Kind::Check, .group = "fr_SaltSemn"}, 0, 0}},
    {{{.name = "x_SaltSemn(1)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_SaltSemn"}, 1, 0}},
    {{{.name = "lb_Pag", .caption = "Pozitionare in pagina :", .kind = Kind::Label, .group = "fr_Font"}, 0, 0}},
    {{{.name = "opt_Pag(0)", .caption = "Portret", .kind = Kind::Option, .group = "fr_Font"}, 0, 1}},
    {{{.name = "opt_Pag(1)", .caption = "Peisaj", .kind = Kind::Option, .group = "fr_Font"}, 0, 2}},
    {{{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 1, 0}},
    {{{.name = "DBcb_DimFont", .kind = Kind::Combo, .group = "fr_Font"}, 1, 1}},
    {{{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button}, 0, 0}},
    {{{.name = "bt_ShowGrid", .caption = "&Afisare", .kind = Kind::Button}, 0, 1}},
};

// What a list type offers on the window.
struct PersTypeView {
    // Must match a number in kPersTypes; a type is looked up by this value, not by its place in
    // the table.
    int type;
    // Items of the second combo. Types without sub-types still get one entry with number 0, so
    // that selecting 0 works for them too while the combo is hidden.
    const char* subTypes;
    bool subTypeShown;
    // Governs the label, tick and combo of "Tip personal" together; types 10 and 11 go without
    // them.
    bool statusShown;
    // Orders 0 to 2 are not hidden by a change of type, so 2 means no extra order. Type 8 has 6
    // and so also offers "Banca, nume".
    int lastOrder;  // x_Ord(0) to x_Ord(lastOrder) are shown
    // Shows x_SaltSemn(0), the work place tick; x_SaltSemn(1) stays hidden for the types in this
    // table. Hiding does not clear the tick, but the register lists look at it for type 11 only.
    bool pageOption;
};
const PersTypeView kPersTypeViews[] = {
    {0, "0-Neimplementat", false, true, 2, false},
    {1, "0-Neimplementat", false, true, 2, false},
    {2, "0-Neimplementat", false, true, 2, false},
    {3, "0-Neimplementat", false, true, 2, false},
    {4, "0-Fara col. vechimi;1-Cu col.vechimi;2-Cu vechime>0", true, true, 5, false},
    {5, "0-Fara competente;1-Cu competente", true, true, 2, false},
    {6, "0-Ultimele;1-Efectuate", true, true, 2, false},
    {7, "0-Neimplementat", false, true, 2, false},
    {8, "0-Banci-conturi;1-Fara banca;2-Fara cont", true, true, 6, false},
    {9, "0-Nedeterminata;1-Determinata", true, true, 2, false},
    {10, "0-In intretinere;1-Coasigurate;2-Toate", true, false, 3, true},
    {11, "0-Neimplementat", false, false, 3, true},
};

QString persElement(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

}  // namespace

// The caption is kept in designCaption_ because InitLsPers builds the final title from it. Since
// it starts from the stored text, a title set again would not grow.
frmC_CfgLstPers::frmC_CfgLstPers(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kPersWindowName));
    designCaption_ = kPersCaption;
    setWindowTitle(designCaption_);
    buildControls();
}

frmC_CfgLstPers::~frmC_CfgLstPers() {
    Host().logDebug(QStringLiteral("frm_CfgLstPers::Form_Terminate"), QString());
}

// The frames and grids are collected in one table: first the shared list controls, then the filter
// rows, then this window's own controls. Only after that can the frames be placed in the layout
// and the controls looked up by name.
void frmC_CfgLstPers::buildControls() {
    auto* body = new QVBoxLayout(this);
    ListTable table = buildTable(kListFrames, kListChoiceControls);
    filters_ = new FilterFrame(this, kPersFilters);
    filters_->build(table, "fr_Filt");
    AddListControls(this, table, kPersControls);
    const auto& frames = table.frames;
    const auto& grids = table.grids;
    // The grid under the empty name holds the controls that belong to no frame, here the two
    // buttons.
    QGridLayout* buttons = grids.value(QString());
    // The order options of the four list groups stand in one column; the page-break
    // and detail frames beside them.
    body->addWidget(frames.value(QStringLiteral("fr_TipLista")));
    body->addWidget(frames.value(QStringLiteral("fr_Filt")));
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(frames.value(QStringLiteral("fr_Ord")));
    auto* side = new QVBoxLayout;
    side->addWidget(frames.value(QStringLiteral("fr_Niv")));
    side->addWidget(frames.value(QStringLiteral("fr_SaltSemn")));
    side->addStretch(1);
    orderRow->addLayout(side);
    body->addLayout(orderRow);
    body->addWidget(frames.value(QStringLiteral("fr_Font")));
    body->addLayout(buttons);

    // Index 0 is the list type, index 1 its sub-type. Only the first is connected to
    // DBcb_TipLista_Change, as the second changes nothing else on the window.
    tipLista_[0] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(1)"));
    tipLista_[0]->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 30);
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(2, 1);

    // The grid and the measuring surface are the lists' and are not shown.
    xSgr_Lst1 = NewListSurfaces(this).grid;

    connect(tipLista_[0], &fernholt::DBComboBox::Change, this, [this] { DBcb_TipLista_Change(0); });
    // The lambda captures nothing, but the window is given as context, so Qt drops the connection
    // when the window is destroyed.
    connect(child<QPushButton>(QStringLiteral("Bt_Print")), &QPushButton::clicked, this,
            [] { modLsPers::SelLsPers(); });
    // "&Afisare" has no action.
    connect(xSgr_Lst1, &corvalt::print::TabulorGrid::pagePrinting, this,
            [this](int, int firstRow, int) { xSgr_Lst1_PagePrinting(firstRow); });
}

// Runs its work once; later calls return true at once and leave the user's choices as they are.
// The flag is set only after InitLsPers, so if filling the window throws, the next call starts
// again.
bool frmC_CfgLstPers::Init() {
    if (loaded_) return true;
    SetActionsLsPers();
    InitLsPers();
    loaded_ = true;
    completeLoad(QStringLiteral("Incarcarea machetei finalizata..."));
    return true;
}

void frmC_CfgLstPers::SetActionsLsPers() {
    xSgr_Lst1->SetWorkSpace(nullptr);
    // The names are the link to Actions_OnExecute, which compares them as text. An action renamed
    // only here would still be in the bar but do nothing.
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actLsPers"), 124, QStringLiteral("&Tiparire")}};
    setActionBar(bar);
}

void frmC_CfgLstPers::InitLsPers() {
    modLsUtils::InitFontCombos(this);
    tipLista_[0]->setListItems(kPersTypes);
    tipLista_[0]->setID(Value(int32_t(0)));
    auto* status = child<fernholt::DBComboBox>(QStringLiteral("DBcb_FiltTipPers"));
    status->setListItems(QStringLiteral("0-In plata;1-Iesiti din plata"));
    // No item has the number -1, so the filter starts without a choice, unlike the list type and
    // the operator, which start at 0.
    status->setID(Value(int32_t(-1)));
    fillEmployeeTypes(QStringLiteral("DBcb_TipAnga"));
    fillContractTypes(QStringLiteral("DBcb_TipContr"));
    fillFunctions();
    auto* op = child<fernholt::DBComboBox>(QStringLiteral("cb_OpLM"));
    // Operator for the work place filter, placed before the codes: 0 takes the places listed, 1
    // those not listed. It starts at "=".
    op->setListItems(QStringLiteral("0-=;1-<>"));
    op->setID(Value(int32_t(0)));
    // Month and year the lists refer to, joined by a dot, with "(A)" added when the archive is in
    // use.
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(designCaption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    // The window's design: every filter off, its inputs closed and empty; portrait.
    filters_->resetAll();
    child<QRadioButton>(QStringLiteral("opt_Pag(0)"))->setChecked(true);
    CommonObjPropHnd::CenterForm(this);
}

// Offers the functions of the current unit for the set month and year only. The table name is put
// together from "p", an optional "Arh" and "Functii", so the archive setting switches between
// pFunctii and pArhFunctii.
void frmC_CfgLstPers::fillFunctions() {
    const QString arh = InArh ? QStringLiteral("Arh") : QString();
    const QString sql = QStringLiteral("select Cod_Func,den_func  from p") + arh + QStringLiteral("Functii WHERE Cod_Unit = ") +
                        QString::number(CCod_Unit) + QStringLiteral(" and Anul = ") + QString::number(GCf_A_s) +
                        QStringLiteral(" and Luna = ") + QString::number(GCf_L_s) + QStringLiteral(" ORDER BY den_func");
    // The field names must match those in the select. Cod_Func is marked as not visible and
    // den_func as visible, so the user picks by name while the code goes along as the first mapped
    // field.
    const QString definition =
        QStringLiteral("<DBRecordset><SQLStatement>") + sql +
        QStringLiteral("</SQLStatement><Fields>"
                       "<Field Name='Cod_Func'><DataType>3</DataType><Size>10</Size><Precision>255</Precision>"
                       "<AllowNull>False</AllowNull><Visible>False</Visible><MapTo>1</MapTo></Field>"
                       "<Field Name='den_func'><DataType>200</DataType><Size>30</Size><Precision>255</Precision>"
                       "<AllowNull>False</AllowNull><Visible>True</Visible><MapTo>2</MapTo></Field>"
                       "</Fields></DBRecordset>");
    auto* functions = child<fernholt::DBComboBox>(QStringLiteral("DBcb_Functia"));
    functions->setDBSource(DBPersistEx::DBRstCreate(definition, DBConn));
    functions->setID(Value(int32_t(-1)));
}

// Goes back to the smallest view first and then opens what the type allows, so nothing shown for
// the previous type is left over. With no type selected, or one without a view, it stays at that
// reduced state.
void frmC_CfgLstPers::DBcb_TipLista_Change(int index) {
    if (index != 0) return;
    for (int i = 3; i <= 6; ++i) child<QRadioButton>(persElement("x_Ord", i))->setVisible(false);
    child<QRadioButton>(persElement("x_Ord", 3))->setChecked(false);
    // Option buttons of one frame exclude each other, so checking the first also releases orders 4
    // to 6, which may just have been hidden. As a result, a change of type always brings the order
    // back to "Nume".
    child<QRadioButton>(persElement("x_Ord", 0))->setChecked(true);
    for (int i = 0; i <= 1; ++i) child<fernholt::DBCheckBox>(persElement("x_SaltSemn", i))->setVisible(false);
    const Value id = tipLista_[0]->ID();
    if (id.isNull() || id.isEmpty()) return;
    const int type = id.toText().trimmed().toInt();
    for (const PersTypeView& v : kPersTypeViews) {
        if (v.type != type) continue;
        tipLista_[1]->setListItems(QLatin1String(v.subTypes));
        tipLista_[1]->setVisible(v.subTypeShown);
        for (const char* n : {"lb_FiltTipPers", "ck_FiltTipPers", "DBcb_FiltTipPers"})
            child<QWidget>(QLatin1String(n))->setVisible(v.statusShown);
        // Starts at 3, so a lastOrder of 2 runs no pass, while type 4 with 5 shows "Cod loc
        // munca", "Data angajarii" and "Data plecarii".
        for (int i = 3; i <= v.lastOrder; ++i) child<QRadioButton>(persElement("x_Ord", i))->setVisible(true);
        child<fernholt::DBCheckBox>(persElement("x_SaltSemn", 0))->setVisible(v.pageOption);
        // Comes after the new items are set, so the 0 refers to this type's list and not to the
        // previous one. The sub-type chosen before is not kept.
        tipLista_[1]->setID(Value(int32_t(0)));
    }
}

void frmC_CfgLstPers::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

// The list action does the same as the print button but brings this window to the front again
// afterwards. Help and cancel go to the base class, and other names are ignored.
void frmC_CfgLstPers::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actLsPers")) {
        modLsPers::SelLsPers();
        corvalt::host::bxActivateWindow(this);
    } else if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
    }
}

// Returns true without asking, so closing is not refused here.
bool frmC_CfgLstPers::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_CfgLstPers::Form_Unload"), QString());
    return true;
}

// The null test covers events that arrive before buildControls has created the filters. They only
// get to see the event; whether it is consumed is decided by the base class.
bool frmC_CfgLstPers::eventFilter(QObject* watched, QEvent* event) {
    if (filters_) filters_->focusEvent(watched, event);
    return wfForm::eventFilter(watched, event);
}

// Receives the first grid row of the page being printed, the same kind of value as the page starts
// that the work place list leaves in LsPageRows during its preview.
void frmC_CfgLstPers::xSgr_Lst1_PagePrinting(int firstRow) {
    pageFooter(xSgr_Lst1, firstRow);
}

}  // namespace corvalt::lists
