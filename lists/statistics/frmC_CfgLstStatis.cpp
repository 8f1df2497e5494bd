/*
 * Builds and runs the settings window of the statistics lists. The constructor turns the control
 * tables into widgets, and Init later fills them once with the data of the current unit and month.
 * From then on the list type steers the window: a change of the first combo restores a common
 * state, applyType looks the type up in kTypeViews and shows or hides rows, and the sub-type combo
 * refines the result. Print passes the window itself to modLsStatis::SelLsStatis. Controls are
 * found by object name, so the names in the tables, in the row lists and in the child calls must
 * agree.
 */
#include "lists/statistics/frmC_CfgLstStatis.h"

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
#include "controls/text/TextNrFormat.h"
#include "lists/FilterFrame.h"
#include "lists/statistics/modLsStatis.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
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

const QString kCaption = QStringLiteral("Configurare liste statistice");

// The first text is the key of a frame: the control tables refer to it through group, and
// buildControls uses it to place the frame in the window. A renamed key has to change in all these
// places.
const ListFrameDef kFrames[] = {
    {"fr_TipLista", " &Selectie tip lista "},
    {"fr_Filt", " &Conditii de filtrare "},
    {"fr_Ord", " &Ordonare dupa "},
    {"fr_Niv", " &Nivel de detaliere "},
    {"fr_SaltSemn", " Salt la pagina &noua si semnaturi dupa "},
    {"fr_Font", " Configurare fonturi, spatiere verticala "},
};

// The controls by frame, row and column ("" for the window itself), with what a
// text or number box takes.
using Kind = shell::ControlKind;
// The list choice and its options, before the filters; a number box's decimals
// follow its place.
const shell::LineRow kTypeControls[] = {
    {{{.name = "DBcb_TipLista(0)", .caption = "Tip lista :", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 0}},
    {{{.name = "DBcb_TipLista(1)", .caption = "/ :", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 1}},
    {{{.name = "lb_LunAn", .kind = Kind::Label, .group = "fr_TipLista"}, 0, 3}},
    {{{.name = "DBCheckPePerioada", .caption = "Pe perioada:", .kind = Kind::Check, .group = "fr_TipLista"}, 1, 0}},
    {{{.name = "m_DeLa", .kind = Kind::Month, .group = "fr_TipLista"}, 1, 1}},
    {{{.name = "m_PanaLa", .kind = Kind::Month, .group = "fr_TipLista"}, 1, 2}},
    {{{.name = "DBtx_LuniCum", .caption = "Cumulare pe luni :", .kind = Kind::Text, .group = "fr_TipLista",
       .length = 2, .number = true},
      2, 0}},
    {{{.name = "DBck_InclusLC", .caption = "Inclusiv luna crt.", .kind = Kind::Check, .group = "fr_TipLista"}, 2, 1}},
    {{{.name = "DBcb_BzCalc", .caption = "Baza de calcul :", .kind = Kind::Combo, .group = "fr_TipLista"}, 3, 0}},
    {{{.name = "lb_ProcPrem", .caption = "% prem. :", .kind = Kind::Label, .group = "fr_TipLista"}, 4, 0}},
    {{{.name = "TxFm_ProcPrem", .kind = Kind::Number, .group = "fr_TipLista", .length = 9}, 4, 1}, 5},
    {{{.name = "lb_SumaFixa", .caption = "Suma prem:", .kind = Kind::Label, .group = "fr_TipLista"}, 5, 0}},
    {{{.name = "TxFm_SumaFixa", .kind = Kind::Number, .group = "fr_TipLista", .length = 9}, 5, 1}},
    {{{.name = "lb_ProcNet", .caption = "% calc. net din brut acordat:", .kind = Kind::Label, .group = "fr_TipLista"},
      6, 0}},
    {{{.name = "TxFm_ProcNet", .kind = Kind::Number, .group = "fr_TipLista", .length = 6}, 6, 1}, 2},
};

// The filters: a commission, a work place or one employee by its code (F7 picks it;
// a commission or a work place may be "0"), an employee type and a sub-section that
// must be chosen, the contract type, the function. Beside the employee's row stands
// the range of employees that the period lists take instead.
// clang-format off
const FilterRowDef kFilters[] = {
    {.label = "lb_Filt(0)", .caption = "Comisia de plata :", .tick = "ck_Filt(0)", .input = FilterInput::Text,
     .box = "DBtx_CoSF", .check = FilterCheck::Code, .picker = "RezCoPl", .refused = ".-", .maxLength = 4,
     .digitsOnly = true},
    {.label = "lb_Filt(1)", .caption = "Locul de munca :", .tick = "ck_Filt(1)", .input = FilterInput::Text,
     .box = "DBtx_LocM", .check = FilterCheck::Code, .picker = "RezLocM", .refused = ".-", .maxLength = 5,
     .digitsOnly = true},
    {.label = "lb_Filt(2)", .caption = "Tip de angajat :", .tick = "ck_Filt(2)", .input = FilterInput::Combo,
     .box = "DBcb_TipAnga", .check = FilterCheck::Chosen},
    {.label = "lb_Filt(3)", .caption = "Tip de contract :", .tick = "ck_Filt(3)", .input = FilterInput::Combo,
     .box = "DBcb_TipContr"},
    {.label = "lb_Filt(4)", .caption = "Sub sectii :", .tick = "ck_Filt(4)", .input = FilterInput::Combo,
     .box = "DBcb_SSect", .check = FilterCheck::Chosen},
    {.label = "lb_xMarca", .caption = "Marca :", .tick = "ck_xMarca", .input = FilterInput::Text,
     .box = "DBtx_xMarca", .check = FilterCheck::Positive, .picker = "RezAnga", .refused = ".-", .maxLength = 5,
     .digitsOnly = true},
    {.label = "lb_FiltFunctia", .caption = "Functia:", .tick = "ck_FiltFunctia", .input = FilterInput::Combo,
     .box = "DBcb_Functia", .highlighted = false},
};
// clang-format on
constexpr int kRowOneEmployee = 5;
// The inputs, the filters' and the others', as wide as each other.
constexpr ListLook kLook{.comboDigits = 24, .textDigits = 10};

// The range of employees, on the row of the one employee.
const shell::LineRow kRangeControls[] = {
    {{{.name = "DBtx_Marca(0)", .kind = Kind::Text, .group = "fr_Filt", .length = 5, .number = true}, 5, 3}},
    {{{.name = "lb_Marca", .caption = "-", .kind = Kind::Label, .group = "fr_Filt"}, 5, 4}},
    {{{.name = "DBtx_Marca(1)", .kind = Kind::Text, .group = "fr_Filt", .length = 5, .number = true}, 5, 5}},
};

// The controls after the filters.
const shell::LineRow kControls[] = {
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
    {{{.name = "DBcb_Font", .caption = "Tip :", .kind = Kind::Combo, .group = "fr_Font"}, 1, 0}},
    {{{.name = "DBcb_DimFont", .caption = "Marime :", .kind = Kind::Combo, .group = "fr_Font"}, 1, 1}},
    {{{.name = "DBcb_Spat", .caption = "Spatiere :", .kind = Kind::Combo, .group = "fr_Font"}, 1, 2}},
    {{{.name = "Label1", .caption = "Mergine grid Sus:", .kind = Kind::Label, .group = "fr_Font"}, 2, 0}},
    {{{.name = "dbtx_margS", .kind = Kind::Text, .group = "fr_Font", .length = 4}, 2, 1}},
    {{{.name = "Label2", .caption = "Jos:", .kind = Kind::Label, .group = "fr_Font"}, 2, 2}},
    {{{.name = "dbtx_margJ", .kind = Kind::Text, .group = "fr_Font", .length = 4}, 2, 3}},
    {{{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button}, 0, 0}},
};

// The name lists below group the controls that appear and vanish together. Each one ends with
// nullptr, because showRow walks the list until it meets it; without that end it would read past
// the array.
const char* const kWorkPlaceRow[] = {"lb_Filt(1)", "ck_Filt(1)", "DBtx_LocM", nullptr};
const char* const kTipAngaRow[] = {"lb_Filt(2)", "ck_Filt(2)", "DBcb_TipAnga", nullptr};
const char* const kTipContrRow[] = {"lb_Filt(3)", "ck_Filt(3)", "DBcb_TipContr", nullptr};
const char* const kSSectRow[] = {"lb_Filt(4)", "ck_Filt(4)", "DBcb_SSect", nullptr};
const char* const kFunctiaRow[] = {"lb_FiltFunctia", "ck_FiltFunctia", "DBcb_Functia", nullptr};
// The label lb_xMarca is left out on purpose, since the single field and the range share it. When
// applyType swaps one for the other the label stays, and only its caption changes between "Marca
// :" and "Intre marcile :".
const char* const kOneEmployee[] = {"ck_xMarca", "DBtx_xMarca", nullptr};
const char* const kRange[] = {"DBtx_Marca(0)", "lb_Marca", "DBtx_Marca(1)", nullptr};
const char* const kProcPremRow[] = {"lb_ProcPrem", "TxFm_ProcPrem", nullptr};
const char* const kSumaFixaRow[] = {"lb_SumaFixa", "TxFm_SumaFixa", nullptr};
const char* const kProcNetRow[] = {"lb_ProcNet", "TxFm_ProcNet", nullptr};

// What a list type shows, by the rows of the window's type table.
enum class View { Standard, LeaveBase, Bonus, PayHistory, Summary };
// One row of the type table. The type is the code offered in DBcb_TipLista(0), subTypes holds the
// "code-text" items for DBcb_TipLista(1), subSection shows the row of DBcb_SSect, and landscape
// selects opt_Pag(1) instead of opt_Pag(0).
struct TypeView {
    int type;
    const char* subTypes;  // null: the sub-types stay as they are
    bool subTypeShown;
    View view;
    bool subSection;
    bool landscape;
};
// A type that InitControls offers needs a row here, or applyType stops with a message. Types
// without variants still carry one item with code 0, so the hidden second combo has an item that
// fits the ID 0 set at the end of applyType. Type 11 has null and keeps the items of the type
// chosen before it.
const TypeView kTypeViews[] = {
    {0, "0-Neimplementat", false, View::Standard, true, true},
    {1, "0-Neimplementat", false, View::Standard, true, true},
    {12, "0-Neimplementat", false, View::Standard, true, true},
    {13, "0-Neimplementat", false, View::Standard, true, true},
    {14, "0-Neimplementat", false, View::Standard, true, true},
    {15, "0-Neimplementat", false, View::Standard, true, true},
    {2, "0-Zile ult. 12 luni;1-Detaliat", true, View::Standard, false, true},
    {5, "0-Neimplementat", false, View::Standard, false, false},
    {6, "0-Neimplementat", false, View::Standard, false, false},
    {7, "0-Neimplementat", false, View::Standard, false, false},
    {8, "0-Neimplementat", false, View::Standard, false, false},
    {9, "0-Neimplementat", false, View::Standard, false, false},
    {10, "0-Neimplementat", false, View::Standard, false, false},
    {11, nullptr, false, View::LeaveBase, false, false},
    {253, "0-Procentuale;1-Periodice;2-Suma fixa", true, View::Bonus, false, false},
    {254, "0-neimplementat", false, View::PayHistory, true, true},
    {255, "0-neimplementat", false, View::PayHistory, true, true},
    {256, "0-neimplementat", false, View::Summary, true, true},
};

// Gives the object name of one member of a numbered group, which has to match the spelling in the
// control tables: "x_Niv" with 2 stands for "x_Niv(2)".
QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// Reads a combo's ID as a number and answers -1 for null, empty or non-numeric values. So "253"
// gives 253, while a combo with no selection gives -1. The list and sub-type codes used here start
// at 0, which lets callers test for "nothing chosen" with a plain comparison below zero.
int codeOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return -1;
    bool ok = false;
    const int code = v.toText().trimmed().toInt(&ok);
    return ok ? code : -1;
}

}  // namespace

// Only the widgets exist after construction. Lists, captions and starting values come with Init,
// which relies on the controls and signal connections made here.
frmC_CfgLstStatis::frmC_CfgLstStatis(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kStatisWindowName));
    setWindowTitle(kCaption);
    buildControls();
}

frmC_CfgLstStatis::~frmC_CfgLstStatis() {
    Host().logDebug(QStringLiteral("frm_CfgLstStatis:Form_Terminate"), QString());
}

// Filter rows 0 to 5 are built first, then the employee range on row 5, and then the filters from
// row 6 on. The sequence matters beyond the layout, because Qt by default moves the focus in the
// order in which widgets were created.
void frmC_CfgLstStatis::buildControls() {
    auto* body = new QVBoxLayout(this);
    ListTable table = buildTable(kFrames, kTypeControls, kLook);
    filters_ = new FilterFrame(this, kFilters, kLook);
    filters_->build(table, "fr_Filt", 0, kRowOneEmployee + 1);
    AddListControls(this, table, kRangeControls, kLook);
    filters_->build(table, "fr_Filt", kRowOneEmployee + 1);
    // The range boxes are not part of kFilters, so the filter frame has to be told about them
    // separately. They use the same picker as the single employee field.
    for (const char* box : {"DBtx_Marca(0)", "DBtx_Marca(1)"}) filters_->addPickerBox(box, "RezAnga");
    filters_->onPickerOffer([this](const QString& caption, bool visible) { offerPicker(caption, visible); });
    AddListControls(this, table, kControls, kLook);
    const auto& frames = table.frames;
    const auto& grids = table.grids;
    body->addWidget(frames.value(QStringLiteral("fr_TipLista")));
    body->addWidget(frames.value(QStringLiteral("fr_Filt")));
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(frames.value(QStringLiteral("fr_Ord")));
    orderRow->addWidget(frames.value(QStringLiteral("fr_Niv")));
    orderRow->addWidget(frames.value(QStringLiteral("fr_SaltSemn")));
    body->addLayout(orderRow);
    body->addWidget(frames.value(QStringLiteral("fr_Font")));
    // The grid under the empty key holds the controls that name no group, which here is the print
    // button. Being added last, it stands below the frames.
    body->addLayout(grids.value(QString()));

    // The period's months read month/year here.
    for (const char* m : {"m_DeLa", "m_PanaLa"}) child<QDateEdit>(QLatin1String(m))->setDisplayFormat(QStringLiteral("MM/yyyy"));
    const QFontMetrics fm(font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    tipLista_[0] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(1)"));
    // The minimum width counts the caption as well as the text, so both are added up. With digits
    // 7 pixels wide and a caption of 50 pixels the combo gets at least 50 + 7 * 44 = 358 pixels.
    tipLista_[0]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("Tip lista :")) + digit * 44);
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    // The month stands at the right edge of its frame.
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Column 3 is the one of lb_LunAn. It takes the spare width of the frame; without the stretch,
    // the right alignment of the label would have no room to work in.
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(3, 1);

    // The measuring surface of the lists' texts is not shown.
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setVisible(false);

    // The index is captured by value and tells the handler which combo changed: 0 for the list
    // type, 1 for the sub-type. The connection exists before the combos get their items, so the
    // first selection made in InitControls already goes through the handler.
    for (int i = 0; i < 2; ++i)
        connect(tipLista_[i], &fernholt::DBComboBox::Change, this, [this, i] { DBcb_TipLista_Change(i); });
    // The range's fields take no "." and no "-", as the code fields.
    for (const char* n : {"DBtx_Marca(0)", "DBtx_Marca(1)"})
        cc::RefuseChars(child<fernholt::DBTextBox>(QLatin1String(n)), QStringLiteral(".-"));
    child<fernholt::DBTextBox>(QStringLiteral("DBtx_LuniCum"))->setSelectOnEntry(true);
    for (const char* n : {"DBtx_CoSF", "DBtx_LocM", "DBtx_Marca(0)", "DBtx_Marca(1)"})
        child<fernholt::DBTextBox>(QLatin1String(n))->setSelectOnEntry(true);
    // The one-employee field keeps its text on entry.
    child<fernholt::DBTextBox>(QStringLiteral("DBtx_xMarca"))->setSelectOnEntry(false);
    connect(child<QPushButton>(QStringLiteral("Bt_Print")), &QPushButton::clicked, this, [this] { Print(); });
}

// Loads once: a second call returns true at once. If a step throws, the busy state is lifted,
// loaded_ stays false and the exception goes on to the caller, so a later call starts the load
// again. The flag also holds back focus handling in eventFilter until the controls are filled.
bool frmC_CfgLstStatis::Init() {
    if (loaded_) return true;
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de liste statistice..."));
    try {
        FormLoad();
        InitControls();
    } catch (...) {
        wfZorvexInterface::SetBusy(false);
        throw;
    }
    loaded_ = true;
    wfZorvexInterface::SetBusy(false);
    completeLoad(QStringLiteral("Incarcarea machetei de configurare liste statistice finalizata..."));
    return true;
}

void frmC_CfgLstStatis::FormLoad() {
    OthersUtils::TraceIn(QStringLiteral("frm_CfgLstStatis::FormLoad"));
    // F7 is shown while a code box offers its picker.
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), false},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actStatis_Tip"), 124, QStringLiteral("&Tiparire")}};
    // Actions_OnExecute compares against these names. An action added here needs a branch there,
    // otherwise executing it does no more than activate the window.
    setActionBar(bar);
    OthersUtils::TraceOut(QStringLiteral("frm_CfgLstStatis::FormLoad"));
}

// Fills a combo with the codes and names of the current unit and month, sorted by name. The table
// name is put together from "p", "Arh" when InArh is set, and the given table: "Functii" becomes
// pFunctii or pArhFunctii. Table and column names enter the SQL text unquoted, so callers must
// pass fixed names, as InitControls does.
void frmC_CfgLstStatis::fillFromMonth(const char* combo, const char* table, const char* code, const char* name) {
    const QString sql = QStringLiteral("select %1,%2 from p").arg(QLatin1String(code), QLatin1String(name)) +
                        (InArh ? QStringLiteral("Arh") : QString()) + QLatin1String(table) +
                        QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                        QStringLiteral(" and Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" and Luna = ") +
                        QString::number(GCf_L_s) + QStringLiteral(" ORDER BY ") + QLatin1String(name);
    // The statement is escaped because it becomes the content of an XML element, where a bare "<"
    // or "&" would break the definition. The call of arg binds only to the last literal, so a
    // percent sign inside the statement is not taken for a placeholder. The code field is marked
    // invisible and the name visible.
    const QString definition =
        QStringLiteral("<DBRecordset><SQLStatement>") + sql.toHtmlEscaped() +
        QStringLiteral("</SQLStatement><Fields><Field Name='%1'><DataType>3</DataType><Size>10</Size>"
                       "<Precision>255</Precision><AllowNull>False</AllowNull><Visible>False</Visible><MapTo>1</MapTo>"
                       "</Field><Field Name='%2'><DataType>200</DataType><Size>30</Size><Precision>255</Precision>"
                       "<AllowNull>False</AllowNull><Visible>True</Visible><MapTo>2</MapTo></Field></Fields>"
                       "</DBRecordset>")
            .arg(QLatin1String(code), QLatin1String(name));
    auto* c = child<fernholt::DBComboBox>(QLatin1String(combo));
    c->setDBSource(DBPersistEx::DBRstCreate(definition, DBConn));
    c->setID(Value(int32_t(-1)));
}

void frmC_CfgLstStatis::InitControls() {
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);

    QString types;
    // Edition 252 gets the short list with the types 1 and 2; otherwise the long list applies, and
    // the types 253 to 256 join it only with access to idSiFisaSal at level 4. The value is tested
    // for null and empty before it is converted to a number.
    if (!GCf_ModCReal.isNull() && !GCf_ModCReal.isEmpty() && GCf_ModCReal.toInt32() == 252) {
        types = QStringLiteral("1-Concedii odihna efectuate;2-Foi de boala");
    } else {
        types = QStringLiteral("0-Concedii odihna planificate;1-Concedii odihna efectuate") +
                QStringLiteral(";2-Foi de boala;5-Sexe;6-Varste;7-Tip contract;8-Retea;9-Schimbare transe vechime;") +
                QStringLiteral("10-Expirare perioada determinata");
        if (wfZorvexInterface::HasAccess(QStringLiteral("idSiFisaSal"), 4))
            types += QStringLiteral(";253-Calcul premii;254-Fisa de salarizare;255-Fisa de salarizare (cen.)") +
                     QStringLiteral(";256-Centralizator pe 12 luni");
    }
    // Type 11 depends on this setting alone, whatever the edition. Edition 252 with the value 6
    // therefore offers 1, 2, 11, 12, 13, 14 and 15, as the last four are appended in both cases.
    if (!GCf_ParticConc.isNull() && !GCf_ParticConc.isEmpty() && GCf_ParticConc.toInt32() == 6)
        types += QStringLiteral(";11-Baza si media zilnica pt. calculul concediului");
    types += QStringLiteral(";12-Indemnizatii concedii;13-Evenimente familiale;14-Obligatii platite") +
             QStringLiteral(";15-Concedii, EvFam, Obligatii platite");
    typeList_ = types;
    tipLista_[0]->setListItems(types);
    // Code 0 is absent from the list of edition 252: nothing is selected there.
    tipLista_[0]->setID(Value(int32_t(0)));
    // With nothing selected the handler is run by hand. It reads the type as -1, puts the common
    // starting state in place and returns before applyType, so the optional rows are hidden here
    // too.
    if (tipLista_[0]->ID().isNull()) DBcb_TipLista_Change(0);

    auto* base = child<fernholt::DBComboBox>(QStringLiteral("DBcb_BzCalc"));
    base->setListItems(QStringLiteral("0-Brut;1-Salar efectiv lucrat") +
                       QStringLiteral(";2-SalEfLucrat+SalEfLucrat(Concediu)") +
                       QStringLiteral(";3-SalEfLuc+SalEfLuc(Conc)+SalEfLuc(EvFam)") +
                       QStringLiteral(";4-SalEfLuc+SalEfLuc(Conc+EvFam+Oblig)") + QStringLiteral(";5-Brut-BoalaUnitate") +
                       QStringLiteral(";6-Brut-Premii") + QStringLiteral(";7-Castig brut") +
                       QStringLiteral(";8-SalEfLuc+LeiSporPerm+LeiConc") +
                       QStringLiteral(";9-SalEfLuc+LeiSporPerm+LeiConc+DifBrut") +
                       QStringLiteral(";10-Brut-BoalaUnitate-Premii") + QStringLiteral(";11-SalEfLuc+LeiSporuri"));
    base->setID(Value(int32_t(0)));

    fillFromMonth("DBcb_SSect", "sSectii", "Cod_SSec", "Den_SSec");
    fillFromMonth("DBcb_Functia", "Functii", "Cod_Func", "den_func");

    fillEmployeeTypes(QStringLiteral("DBcb_TipAnga"));
    fillContractTypes(QStringLiteral("DBcb_TipContr"));

    // The "(A)" follows the same InArh flag that makes fillFromMonth read the archive tables, so
    // the user can see which set of data the lists come from.
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
    setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());

    for (int i = 0; i < 4; ++i) child<fernholt::DBCheckBox>(element("x_Niv", i))->setValue(1);
    child<fernholt::DBTextBox>(QStringLiteral("dbtx_margS"))->setText(QStringLiteral("60"));
    child<fernholt::DBTextBox>(QStringLiteral("dbtx_margJ"))->setText(QStringLiteral("30"));
    child<fernholt::DBTextBox>(QStringLiteral("DBtx_LuniCum"))->setText(QStringLiteral("1"));
    // The zeros carry as many decimals as the boxes are given in kTypeControls, five and two. The
    // net percentage stays at 0.00 until type 253 is chosen, which sets it to 100.00.
    child<zenthor::TextNrFormat>(QStringLiteral("TxFm_ProcPrem"))->setText(QStringLiteral("0.00000"));
    child<zenthor::TextNrFormat>(QStringLiteral("TxFm_ProcNet"))->setText(QStringLiteral("0.00"));

    // The design: every filter switch off with its input closed and empty; the
    // employee range open.
    filters_->resetAll();
    CommonObjPropHnd::CenterForm(this);
}

void frmC_CfgLstStatis::showControl(const char* name, bool on) {
    child<QWidget>(QLatin1String(name))->setVisible(on);
}

void frmC_CfgLstStatis::showRow(const char* const* names, bool on) {
    for (const char* const* n = names; *n; ++n) showControl(*n, on);
}

// Serves both combos. A new list type (index 0) resets the window and goes on to applyType, which
// in turn selects sub-type 0 in the second combo; a change there arrives here with index 1 and
// adjusts the state that applyType has set.
void frmC_CfgLstStatis::DBcb_TipLista_Change(int index) {
    const int type = codeOf(tipLista_[0]->ID());
    // The net percentage and the fixed sum are closed first and reopened only for the bonus type,
    // so nothing of a former choice stays visible. Types other than 2 and 253 need no more than
    // this.
    if (index == 1) {
        showRow(kProcNetRow, false);
        showRow(kSumaFixaRow, false);
        const int sub = codeOf(tipLista_[1]->ID());
        if (sub < 0) return;
        if (type == 2) {
            // The detailed form of type 2 swaps the detail levels and page breaks for the number
            // of months to cumulate. It also hides ordering by function, so the selection has to
            // move to x_Ord(1); otherwise the hidden button would remain the checked one. Sub-type
            // 0 turns all of this back.
            const bool detailed = sub == 1;
            if (sub == 0 || sub == 1) {
                showControl("DBtx_LuniCum", detailed);
                showControl("DBck_InclusLC", detailed);
                showControl("fr_Niv", !detailed);
                showControl("fr_SaltSemn", !detailed);
                showControl("x_Ord(0)", !detailed);
                child<QRadioButton>(element("x_Ord", detailed ? 1 : 0))->setChecked(true);
            }
        } else if (type == 253) {
            // Sub-type 0 shows the bonus percentage, 2 shows the fixed sum, and 1 shows neither.
            // The net percentage belongs to all three and returns to 100.00 at each change, so a
            // value typed before is lost.
            showRow(kProcNetRow, true);
            child<zenthor::TextNrFormat>(QStringLiteral("TxFm_ProcNet"))->setText(QStringLiteral("100.00"));
            showRow(kProcPremRow, sub == 0);
            showRow(kSumaFixaRow, sub == 2);
        }
        return;
    }
    // Every type starts from the same state.
    showRow(kProcNetRow, false);
    showRow(kSumaFixaRow, false);
    for (const char* n : {"m_DeLa", "m_PanaLa"}) {
        auto* d = child<QDateEdit>(QLatin1String(n));
        d->setVisible(false);
        // Both ends of the period fall back to the first day of the current month. Year 2023 and
        // month 4 give 1 April 2023, which the boxes show as 04/2023.
        d->setDate(QDate(GCf_A_s, GCf_L_s, 1));
    }
    showControl("DBCheckPePerioada", false);
    // The levels are ticked again at each change of type, so ticks removed for one list do not
    // carry over to the next.
    for (int i = 0; i < 4; ++i) child<fernholt::DBCheckBox>(element("x_Niv", i))->setValue(1);
    showRow(kSSectRow, false);
    showRow(kFunctiaRow, false);
    child<QLabel>(QStringLiteral("lb_xMarca"))->setText(QStringLiteral("Marca :"));
    if (type < 0) return;
    applyType(type);
}

// Shows what the row of the type asks for and hides the rest. An unknown type ends in a message,
// with the window left in the common state set by the caller. The steps go from visibility to
// clearing to the sub-type, and each relies on the one before.
void frmC_CfgLstStatis::applyType(int type) {
    const TypeView* view = nullptr;
    for (const TypeView& v : kTypeViews)
        if (v.type == type) view = &v;
    if (!view) {
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in DBcb_TipListaChange..."), QString(), 64,
                           QStringLiteral("Corvalt"));
        return;
    }
    // The period kinds take a range of employees instead of a single one and drop the order and
    // level frames. Type 254 shows both months and the function filter; type 256 shows only the
    // end month and also loses the work place, employee type and contract type rows.
    const bool period = view->view == View::PayHistory || view->view == View::Summary;
    // The standard rows, and what each kind of list shows besides.
    showControl("DBtx_LuniCum", view->view == View::Bonus || period);
    showControl("DBck_InclusLC", view->view == View::Bonus || period);
    showControl("DBcb_BzCalc", view->view == View::Bonus);
    showRow(kProcPremRow, view->view == View::Bonus);
    if (view->view == View::Bonus) {
        showRow(kProcNetRow, true);
        child<zenthor::TextNrFormat>(QStringLiteral("TxFm_ProcNet"))->setText(QStringLiteral("100.00"));
    }
    const bool filterRows = view->view != View::Summary;
    showRow(kWorkPlaceRow, filterRows);
    showRow(kTipAngaRow, filterRows);
    showRow(kTipContrRow, filterRows);
    showRow(kOneEmployee, !period);
    showRow(kRange, period);
    showControl("fr_Ord", !period);
    showControl("fr_Niv", !period);
    showControl("fr_SaltSemn", true);
    // This tick has two meanings: a break after each work place in most lists, after each person
    // in the period lists. Code that reads it has to look at the list type as well. The second
    // tick is hidden for the period lists.
    auto* breakFirst = child<fernholt::DBCheckBox>(element("x_SaltSemn", 0));
    breakFirst->setCaption(period ? QStringLiteral("Fiecare persoana") : QStringLiteral("Fiecare loc de munca"));
    showControl("x_SaltSemn(1)", !period);
    if (period) {
        child<QLabel>(QStringLiteral("lb_xMarca"))->setText(QStringLiteral("Intre marcile :"));
        showControl("m_DeLa", view->view == View::PayHistory);
        showControl("m_PanaLa", true);
        showControl("DBCheckPePerioada", true);
        showRow(kFunctiaRow, view->view == View::PayHistory);
    }
    if (view->view == View::LeaveBase) {
        showControl("lb_xMarca", true);
        // This kind starts with the person level alone; the work place, commission and grand total
        // levels are unticked after the caller has ticked all four.
        for (int i = 1; i < 4; ++i) child<fernholt::DBCheckBox>(element("x_Niv", i))->setValue(0);
    }
    showRow(kSSectRow, view->subSection);
    child<QRadioButton>(element("opt_Pag", view->landscape ? 1 : 0))->setChecked(true);
    // Has to follow the last change of visibility, since it judges rows by whether they are
    // hidden. If the sub-section filter was on under type 0 and the user moves to type 5, the row
    // vanishes just above and is cleared here; otherwise it would go on filtering unseen.
    clearHiddenFilters();
    Actions()->show();
    // The new items go in before ID 0 is set, so that the code is looked up in the list of this
    // type. The selection comes last because the sub-type handler changes rows that were set
    // above.
    if (view->subTypes) tipLista_[1]->setListItems(QLatin1String(view->subTypes));
    tipLista_[1]->setVisible(view->subTypeShown);
    tipLista_[1]->setID(Value(int32_t(0)));
}

void frmC_CfgLstStatis::clearHiddenFilters() {
    filters_->resetHidden();
    // The range lies outside kFilters, so resetHidden does not cover it and its boxes are emptied
    // here. Testing the first box is enough, as kRange switches both together. isHidden reports an
    // explicit hide, so the test also works while the window itself is not yet on screen, where
    // isVisible would be false for each control.
    if (child<QWidget>(QStringLiteral("DBtx_Marca(0)"))->isHidden())
        for (int i = 0; i < 2; ++i) child<fernholt::DBTextBox>(element("DBtx_Marca", i))->setText(QString());
}

// Reached from the button and from the action bar. The output window lives for one run: it is made
// if there is none, then closed and deleted, and the global pointer is set to null so that the
// next run starts with a new one.
void frmC_CfgLstStatis::Print() {
    // The focused input is checked first, as leaving it would.
    filters_->checkFocused();
    if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
    modLsStatis::SelLsStatis(this);
    // The pointer is read again after the list has run rather than kept from before, and tested
    // for null, since the output window may no longer exist by then.
    if (frmC_Tabulor* out = frm_Tabulor.data()) {
        out->close();
        delete out;
    }
    frm_Tabulor = nullptr;
}

void frmC_CfgLstStatis::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

void frmC_CfgLstStatis::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Leaving goes to the base class and returns at once, so the activation at the end of this
    // method does not call the window back. The other actions do end with it, which brings the
    // window to the front again after help, a picker or a print.
    if (name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (name == QLatin1String("actHelp"))
        wfZorvexInterface::ShowHelp(HelpTopic());
    else if (name == QLatin1String("actRezumat"))
        filters_->pick(action->Caption());
    else if (name == QLatin1String("actStatis_Tip"))
        Print();
    corvalt::host::bxActivateWindow(this);
}

bool frmC_CfgLstStatis::eventFilter(QObject* watched, QEvent* event) {
    // Focus events caused by building and filling the window are kept from the filters, which
    // would otherwise check fields that are not ready. Afterwards the filters see the event first,
    // but the base class alone decides whether it is consumed.
    if (loaded_) filters_->focusEvent(watched, event);
    return ListFormBase::eventFilter(watched, event);
}

}  // namespace corvalt::lists
