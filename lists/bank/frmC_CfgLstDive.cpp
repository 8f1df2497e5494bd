/*
 * Builds, fills and runs the window that sets up the miscellaneous lists. Tables of frames,
 * controls and filters describe its layout; the constructor turns them into widgets and connects
 * their signals, and Init then adds the actions and the data of the unit and month held in shared
 * globals. Init does its work once, which loaded_ records. A change of list type adapts the
 * subtype combo, the payer account and the order options. Printing hands the whole form to
 * SelLsDive, so the control names serve as the interface to the list builders.
 */
#include "lists/bank/frmC_CfgLstDive.h"

#include <QFileDialog>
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
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/FilterFrame.h"
#include "lists/bank/BankCodes.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"


namespace corvalt::lists {

using corvalt::Value;
namespace cc = setup::controls;
namespace diveList = modLsDive::diveList;

}  // namespace corvalt::lists

namespace corvalt::lists {

namespace {

using Kind = shell::ControlKind;

const QString kDiveCaption = QStringLiteral("Configurare liste diverse");

// The names are keys: the control tables refer to them as their group and buildControls looks the
// finished frames up by them, so a rename has to be made in each of those places.
const ListFrameDef kDiveFrames[] = {
    {"fr_TipLista", " &Selectie tip lista "},
    {"fr_Filt", " &Conditii de filtrare (*pt. valori multiple, separati prin ,) "},
    {"fr_Niv", " &Nivel de detaliere "},
    {"fr_Ord", " &Ordonare dupa "},
    {"fr_SaltSemn", " Salt la pagina &noua si semnaturi dupa "},
    {"fr_Font", " Configurare fonturi, spatiere verticala "},
};

// The controls by frame, row and column ("" for the window itself); a combo's
// caption is shown beside its box.
// The list choice, before the filters.
const shell::LineRow kDiveTypeControls[] = {
    {{{.name = "DBcb_TipLista(0)", .caption = "Tip lista :", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 0}},
    {{{.name = "DBcb_TipLista(1)", .caption = "Subtip :", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 1}},
    {{{.name = "lb_LunAn", .kind = Kind::Label, .group = "fr_TipLista"}, 0, 2}},
};

// The filters: commissions and work places as lists in or out of which the persons
// are (a code or "0" first, F7 picks one), an employee and a contract type that must
// be chosen, the hire-date interval, the sub-section.
// clang-format off
const FilterRowDef kDiveFilters[] = {
    {.label = "lb_Filt(0)", .caption = "*Comisia de plata :", .tick = "ck_Filt(0)", .input = FilterInput::Text,
     .box = "DBtx_CoSF", .check = FilterCheck::Code, .picker = "RezCoPl", .second = "cb_Op(0)", .refused = "-.",
     .maxLength = 40},
    {.label = "lb_Filt(1)", .caption = "*Locul de munca :", .tick = "ck_Filt(1)", .input = FilterInput::Text,
     .box = "DBtx_LocM", .check = FilterCheck::Code, .picker = "RezLocM", .second = "cb_OpLM(0)", .refused = "-.",
     .maxLength = 40},
    {.label = "lb_Filt(2)", .caption = "Tip de angajat :", .tick = "ck_Filt(2)", .input = FilterInput::Combo,
     .box = "DBcb_TipAnga", .check = FilterCheck::Chosen},
    {.label = "lb_Filt(3)", .caption = "Data angajarii :", .tick = "ck_Filt(3)", .input = FilterInput::Dates,
     .box = "txDt_interv_DA", .second = "lb_int(1)", .secondCaption = "--"},
    {.label = "lb_Filt(4)", .caption = "Tip contract :", .tick = "ck_Filt(4)", .input = FilterInput::Combo,
     .box = "DBcb_TipContr", .check = FilterCheck::Chosen},
    {.label = "lb_FiltSubSectia", .caption = "SubSectia:", .tick = "ck_FiltSubSectia", .input = FilterInput::Combo,
     .box = "DBcb_SubSectia"},
};
// clang-format on
// The inputs, the filters' and the others', as wide as each other.
constexpr FilterLook kDiveLook{.comboDigits = 18, .textDigits = 16};

// The controls after the filters.
const shell::LineRow kDiveControls[] = {
    {{{.name = "x_Niv(0)", .caption = "Persoana", .kind = Kind::Check, .group = "fr_Niv"}, 0, 0}},
    {{{.name = "x_Niv(1)", .caption = "Loc de munca", .kind = Kind::Check, .group = "fr_Niv"}, 1, 0}},
    {{{.name = "x_Niv(2)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_Niv"}, 2, 0}},
    {{{.name = "x_Niv(3)", .caption = "Total general", .kind = Kind::Check, .group = "fr_Niv"}, 3, 0}},
    {{{.name = "x_Ord(0)", .caption = "Functii", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0}},
    {{{.name = "x_Ord(1)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0}},
    {{{.name = "x_Ord(2)", .caption = "Marci", .kind = Kind::Option, .group = "fr_Ord"}, 2, 0}},
    {{{.name = "x_Ord(3)", .caption = "CNP", .kind = Kind::Option, .group = "fr_Ord"}, 3, 0}},
    {{{.name = "x_SaltSemn(0)", .caption = "Fiecare loc de munca", .kind = Kind::Check, .group = "fr_SaltSemn"}, 0, 0}},
    {{{.name = "x_SaltSemn(1)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_SaltSemn"}, 1, 0}},
    {{{.name = "DBcb_Font", .caption = "Tip :", .kind = Kind::Combo, .group = "fr_Font"}, 0, 0}},
    {{{.name = "DBcb_DimFont", .caption = "Marime :", .kind = Kind::Combo, .group = "fr_Font"}, 0, 1}},
    {{{.name = "DBcb_Spat", .caption = "Spatiere :", .kind = Kind::Combo, .group = "fr_Font"}, 0, 2}},
    {{{.name = "lb_Pag", .caption = "Pozitionare in pagina :", .kind = Kind::Label, .group = "fr_Font"}, 1, 0}},
    {{{.name = "opt_Pag(0)", .caption = "Portret", .kind = Kind::Option, .group = "fr_Font"}, 1, 1}},
    {{{.name = "opt_Pag(1)", .caption = "Peisaj", .kind = Kind::Option, .group = "fr_Font"}, 1, 2}},
    {{{.name = "DBcb_Banca", .caption = "Banca din care se face plata:", .kind = Kind::Combo}, 0, 0}},
    {{{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button}, 0, 1}},
};

// Each entry is a code, a hyphen and a caption, and semicolons separate the entries, so a caption
// must not contain one. The entries follow the order of display, not of the codes: 35 stands
// between 3 and 4. The codes are what codeOf returns and what the diveList constants are compared
// with.
const char* const kListTypes =
    "0-Bonuri de masa;100-Tichete Cadou;1-Export Bancpost;2-Export B.C.R;3-Export Raiff vechi;"
    "35-Export Raiffeissen;4-Lista MIND;5-Lista Finans;6-Lista Ing;7-Lista Tiriac;8-Export B.R.D.;"
    "9-Lista RBS Romania;10-Lista Unicredit;11-Export Transilvania;12-Lista Alpha;13-Lista Leumi;"
    "14-Lista Romexterra;15-Lista Garanti;16-Millennium;17-SanPaolo;18-CEC Bank;19-Banca Romaneasca;20-OTP;"
    "21-Patria bank;22-Lista Libra Bank;23-Lista First Bank;30-CentralizatorBanci;31-Export ING;"
    "32-Export B.R.D. nou;33-Export B.R.D. txt;36-Export B.R.D. csv;37-Export BRD VISA txt;"
    "38-Export BRD+BRD VISA txt;34-Export BRomaneasca;255-Lista AltaBanca;256-Lista Fara B. si Neg.;"
    "258-Export in format Excel;259-Export Ordine de plata BRD;260-Lista Fara B. Poz.";

// Reads a combo's ID as a list code. No choice gives -1, which matches no entry of kListTypes, so
// callers can compare the result without testing for null first. Text goes through Val, other
// values are converted directly.
int32_t codeOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return -1;
    if (v.isString()) return int32_t(modGenerals::Val(v.toText()));
    return v.toInt32();
}

// The definition of a record set of the month's code table: its code (mapped 1,
// not shown) and its name (mapped 2), for a combo's items.
QString codeTableDefinition(const QString& sql, const char* codeField, const char* nameField) {
    // Writes one field of the definition. The size depends on the type alone: type 3 gets 10, any
    // other 30. So ("Cod_SSec", 3, false, 1) becomes a field of size 10 with Visible False and
    // MapTo 1.
    auto field = [](const char* name, int type, bool visible, int mapTo) {
        return QStringLiteral("<Field Name='%1'><DataType>%2</DataType><Size>%3</Size><Precision>255</Precision>"
                              "<AllowNull>False</AllowNull><Visible>%4</Visible><MapTo>%5</MapTo></Field>")
            .arg(QLatin1String(name))
            .arg(type)
            .arg(type == 3 ? 10 : 30)
            .arg(visible ? QStringLiteral("True") : QStringLiteral("False"))
            .arg(mapTo);
    };
    // The statement goes into the markup as it is, without escaping, so it must contain no "<" or
    // "&". The query of fillSubSections keeps to this by comparing with "=" only.
    return QStringLiteral("<DBRecordset><SQLStatement>") + sql + QStringLiteral("</SQLStatement><Fields>") +
           field(codeField, 3, false, 1) + field(nameField, 200, true, 2) + QStringLiteral("</Fields></DBRecordset>");
}

}  // namespace

// Only creates and connects the widgets; the combos stay unfilled until Init, which needs the
// controls to exist.
frmC_CfgLstDive::frmC_CfgLstDive(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(modLsDive::kDiveWindowName));
    designCaption_ = kDiveCaption;
    setWindowTitle(designCaption_);
    buildControls();
}

frmC_CfgLstDive::~frmC_CfgLstDive() {
    Host().logDebug(QStringLiteral("Ofrm_CfgLstDive:Form_Terminate"), QString());
}

QString frmC_CfgLstDive::ListTypeItems() {
    QString items = QLatin1String(kListTypes);
    if (NoHost) items += QStringLiteral(";257-Test BonM Generic");
    return items;
}

QString frmC_CfgLstDive::MealVoucherItems() {
    return QStringLiteral("1-Generic;2-La ore lucrate;3-Restransa;4-La ore lucrate (pe card)");
}

// The list choice, the filters and the remaining controls are added to one shared table in that
// order. Keep the order when adding controls, since Qt's default Tab order follows the creation of
// the widgets.
void frmC_CfgLstDive::buildControls() {
    auto* body = new QVBoxLayout(this);
    ListTable table = buildTable(kDiveFrames, kDiveTypeControls, kDiveLook);
    filters_ = new FilterFrame(this, kDiveFilters, kDiveLook);
    filters_->build(table, "fr_Filt");
    // The filter frame reports when a code box with a picker is entered or left. The caption
    // matters beyond display: Actions_OnExecute passes the action's caption back to pick, which
    // finds the picker by it.
    filters_->onPickerOffer([this](const QString& caption, bool visible) { offerPicker(caption, visible); });
    AddListControls(this, table, kDiveControls, kDiveLook);
    const auto& frames = table.frames;
    const auto& grids = table.grids;
    // The empty key is the grid of the controls that name no group: the payer account and the
    // Print button.
    QGridLayout* bottom = grids.value(QString());
    // The list choice and the filters, the levels, order and page breaks side by
    // side, the font and page, then the payer account and Print.
    body->addWidget(frames.value(QStringLiteral("fr_TipLista")));
    body->addWidget(frames.value(QStringLiteral("fr_Filt")));
    auto* options = new QHBoxLayout;
    for (const char* f : {"fr_Niv", "fr_Ord", "fr_SaltSemn"}) options->addWidget(frames.value(QLatin1String(f)), 0, Qt::AlignTop);
    body->addLayout(options);
    body->addWidget(frames.value(QStringLiteral("fr_Font")));
    body->addLayout(bottom);
    // Column 0 holds the payer account and takes the spare width, so Print in column 1 does not
    // stretch with the window.
    bottom->setColumnStretch(0, 1);

    const QFontMetrics fm(font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    tipLista_[0] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(0)"));
    tipLista_[1] = child<fernholt::DBComboBox>(QStringLiteral("DBcb_TipLista(1)"));
    // The caption is drawn inside the control beside the box, so its width is added to the room
    // for 30 digits. With digits 8 pixels wide and a caption of 60, the minimum is 240 + 60 + 8 =
    // 308 pixels.
    for (fernholt::DBComboBox* t : tipLista_) t->setMinimumWidth(digit * 30 + fm.horizontalAdvance(t->Caption()) + 8);
    banca_ = child<fernholt::DBComboBox>(QStringLiteral("DBcb_Banca"));
    banca_->setMinimumWidth(digit * 40 + fm.horizontalAdvance(banca_->Caption()) + 8);
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // Palette and font can only be read from the label, so each is copied, changed and set
        // back.
        QPalette p = lb_LunAn->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        lb_LunAn->setPalette(p);
        QFont bold = lb_LunAn->font();
        bold.setBold(true);
        lb_LunAn->setFont(bold);
    }
    // The month label's column takes the spare width; with its right alignment the text ends at
    // the frame's right edge.
    grids.value(QStringLiteral("fr_TipLista"))->setColumnStretch(2, 1);
    Bt_Print = child<QPushButton>(QStringLiteral("Bt_Print"));

    // The measuring surface of the list helpers is not shown.
    auto* img = new QLabel(this);
    img->setObjectName(QLatin1String(modLsDive::ctl::img.name));
    img->setVisible(false);
    // The writers' save dialog: Qt's own, in save mode.
    ComDlgExp_ = new QFileDialog(this);
    ComDlgExp_->setObjectName(QStringLiteral("ComDlgExp"));
    ComDlgExp_->setOption(QFileDialog::DontUseNativeDialog, true);
    ComDlgExp_->setAcceptMode(QFileDialog::AcceptSave);
    ComDlgExp_->setVisible(false);

    // Connected before Init runs, so that the handler is already in place when InitCfgLstDive
    // makes the first selection. The index is captured by value because the loop variable is gone
    // when the signal arrives.
    for (int i = 0; i < 2; ++i)
        connect(tipLista_[i], &fernholt::DBComboBox::Change, this, [this, i] { DBcb_TipLista_Change(i); });
    // Same path as the actDivePrint action: after printing, this window is brought forward again.
    connect(Bt_Print, &QPushButton::clicked, this, [this] {
        Print();
        corvalt::host::bxActivateWindow(this);
    });
}

// A second call returns at once, so choices already made in the window are not reset. The result
// is true in both cases.
bool frmC_CfgLstDive::Init() {
    if (loaded_) return true;
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de liste diverse..."));
    // The action bar comes before the data: InitCfgLstDive selects a list type, and the handler
    // for that change ends by showing the bar.
    InitActionsDive();
    InitCfgLstDive();
    // Set only after the controls are filled, because eventFilter passes focus events to the
    // filters from this point on. It precedes completeLoad, so focus changes made while the load
    // is completed are already handled.
    loaded_ = true;
    wfZorvexInterface::SetBusy(false);
    completeLoad(QStringLiteral("Incarcarea machetei de configurare liste diverse finalizata..."));
    return true;
}

void frmC_CfgLstDive::InitActionsDive() {
    // F7 is shown while a code box offers its picker.
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), false},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actDivePrint"), 124, QStringLiteral("&Tiparire")}};
    setActionBar(bar);
}

// Puts the window in its starting state. It reads the unit, the month and the archive flag from
// the globals at this moment; later changes to them do not reach the combos or the title.
void frmC_CfgLstDive::InitCfgLstDive() {
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);
    tipLista_[1]->setVisible(false);
    tipLista_[0]->setListItems(ListTypeItems());
    tipLista_[0]->setID(Value(int32_t(0)));

    // Both operators start at 0, "=", which keeps the persons of the listed codes; 1, "<>", keeps
    // those outside the list.
    for (const char* op : {"cb_Op(0)", "cb_OpLM(0)"}) {
        auto* c = child<fernholt::DBComboBox>(QLatin1String(op));
        c->setListItems(QStringLiteral("0-=;1-<>"));
        c->setID(Value(int32_t(0)));
    }
    fillEmployeeTypes(QStringLiteral("DBcb_TipAnga"));
    fillContractTypes(QStringLiteral("DBcb_TipContr"));

    fillPayerAccounts();
    banca_->setVisible(false);
    cc::SetEnabled(banca_, false);

    // The label carries "(A)" when the month is read from the archive, the same flag by which
    // fillSubSections picks its table.
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
    fillSubSections();
    // Built from the stored caption, not from the current title, so the unit's name cannot be
    // appended twice.
    setWindowTitle(designCaption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    // All four detail levels start ticked. The bound has to agree with the number of x_Niv rows in
    // kDiveControls, as the boxes are found by name, from "x_Niv(0)" to "x_Niv(3)".
    for (int i = 0; i < 4; ++i) child<fernholt::DBCheckBox>(ElementOf(modLsDive::ctl::x_Niv, i))->setValue(1);
    child<QRadioButton>(QStringLiteral("x_Ord(0)"))->setChecked(true);
    // "CNP" is never offered on this window.
    child<QRadioButton>(QStringLiteral("x_Ord(3)"))->setEnabled(false);
    child<QRadioButton>(QStringLiteral("opt_Pag(0)"))->setChecked(true);
    // Every filter off, its fields closed and empty.
    filters_->resetAll();
    CommonObjPropHnd::CenterForm(this);
}

// Offers the accounts in the unit's settings for the current year and month. A settings row gives
// up to two entries, one from Banca with ContBancar and one from BancaOP with ContBancarOP.
void frmC_CfgLstDive::fillPayerAccounts() {
    banca_->Clear();
    // Without a connection the combo simply stays empty.
    if (!DBConn) return;
    const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=") + QString::number(CCod_Unit) +
                                    QStringLiteral(" AND AnDeLucru=") + QString::number(GCf_A_s) +
                                    QStringLiteral(" AND LunaDeLucru=") + QString::number(GCf_L_s));
    int n = 0;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const std::pair<const char*, const char*> accounts[] = {{"Banca", "ContBancar"}, {"BancaOP", "ContBancarOP"}};
        for (const auto& [bank, account] : accounts) {
            const QString name = rs->GetFldAsString(QLatin1String(bank));
            // An account without a bank name is left out and uses up no number, so the IDs run
            // from 0 without gaps. A bank "X" with account "12" is shown as "X(12)".
            if (name.isEmpty()) continue;
            banca_->AddItem(Value(int32_t(n++)),
                            name + QLatin1Char('(') + rs->GetFldAsString(QLatin1String(account)) + QLatin1Char(')'));
        }
    }
    if (n > 0) banca_->setID(Value(int32_t(1)));
}

// Loads the sub-sections of the unit, year and month, sorted by name, from the archive table when
// the archive is in use. The combo shows the name while its ID is the hidden code.
void frmC_CfgLstDive::fillSubSections() {
    const QString sql = QStringLiteral("select Cod_SSec, Den_SSec from ") + (InArh ? QStringLiteral("pArhSSectii") : QStringLiteral("pSSectii")) +
                        QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" and Anul = ") +
                        QString::number(GCf_A_s) + QStringLiteral(" and Luna = ") + QString::number(GCf_L_s) +
                        QStringLiteral(" ORDER BY Den_SSec");
    auto* sections = child<fernholt::DBComboBox>(QStringLiteral("DBcb_SubSectia"));
    sections->setDBSource(DBPersistEx::DBRstCreate(codeTableDefinition(sql, "Cod_SSec", "Den_SSec"), DBConn));
    // Starts with no sub-section chosen, -1 standing for none as it does in codeOf.
    sections->setID(Value(int32_t(-1)));
}

void frmC_CfgLstDive::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    tipLista_[0]->setFocus();
}

// ---- list types and amount kinds ----

void frmC_CfgLstDive::DBcb_TipLista_Change(int index) {
    // Whichever combo changed, the payer account is first hidden, disabled and cleared; only the
    // branch for the BRD CSV file below brings it back.
    banca_->setVisible(false);
    cc::SetEnabled(banca_, false);
    banca_->setID(Value(int32_t(-1)));
    if (index == 0) {
        const QString amounts = modLsDive::AmountKindItems();
        const Value id = tipLista_[0]->ID();
        // With no list type chosen there is nothing to adapt, and the subtype combo keeps its
        // present state.
        if (id.isNull() || id.isEmpty()) return;
        const int type = codeOf(id);
        if (type == diveList::MealVouchers) {
            // The second combo has two meanings: voucher kinds for meal vouchers, amount kinds for
            // the bank lists. Code 1 is therefore "Generic" in one case and an amount kind in the
            // other, and must be read together with the list type. Both lists start at 1.
            if (GCf_CuTicMasa > 0) {
                tipLista_[1]->setListItems(MealVoucherItems());
                tipLista_[1]->setID(Value(int32_t(1)));
                tipLista_[1]->setVisible(true);
            } else {
                tipLista_[1]->setVisible(false);
            }
        } else if (type == diveList::GiftVouchers) {
            // Gift vouchers have no subtype. The combo is only hidden here and its items and ID
            // are not cleared, so a reader has to look at the list type before using them.
            tipLista_[1]->setVisible(false);
        } else {
            tipLista_[1]->setListItems(amounts);
            tipLista_[1]->setID(Value(int32_t(1)));
            tipLista_[1]->setVisible(true);
        }
        for (const char* f : {"fr_Niv", "fr_SaltSemn"}) child<QGroupBox>(QLatin1String(f))->setVisible(true);
        // Done after the subtype has been set, because a change of the second combo runs this
        // method too and hides the account at its start.
        if (type == diveList::BrdCsvExport) {
            banca_->setVisible(true);
            cc::SetEnabled(banca_, true);
            banca_->setID(Value(int32_t(1)));
        }
        Actions()->show();
        return;
    }
    // From here on the second combo has changed. An empty subtype decides nothing about the order
    // options.
    const Value sub = tipLista_[1]->ID();
    if (sub.isNull() || sub.isEmpty()) return;
    const int type = codeOf(tipLista_[0]->ID());
    const int code = codeOf(sub);
    auto* byFunction = child<QRadioButton>(QStringLiteral("x_Ord(0)"));
    // Ordering by function is opened for codes 0 and 1 of these two list types and closed for code
    // 2 of the old Raiffeisen export. Other pairs leave the option as it stands.
    if ((type == diveList::MealVouchers || type == diveList::RaiffeisenOldExport) && (code == 0 || code == 1)) {
        byFunction->setEnabled(true);
    } else if (type == diveList::RaiffeisenOldExport && code == 2) {
        // The choice moves to ordering by name before the option is disabled; a disabled radio
        // button stays checked, and the builders would still read it as the chosen order.
        if (byFunction->isChecked()) child<QRadioButton>(QStringLiteral("x_Ord(1)"))->setChecked(true);
        byFunction->setEnabled(false);
    }
}

// ---- print ----

void frmC_CfgLstDive::Print() {
    // The field being edited is checked first, so that an unusable filter is cleared
    // on the window before the list is built.
    filters_->checkFocused();
    const int type = codeOf(tipLista_[0]->ID());
    const bool byBank = type == diveList::ExcelByBanks || type == diveList::BrdPaymentOrders;
    // Tested before anything is created: without a picker, a list that depends on chosen banks
    // ends with a message in the status line and no output window is left behind.
    if (byBank && !modLsDive::InstalledBankPicker()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Lista nu este disponibila: selectia bancilor lipseste ..."));
        return;
    }
    // The output window is a shared global; one that already exists is used again, otherwise a new
    // one is made here, before the dispatcher draws into it.
    if (!frm_Tabulor) {
        frm_Tabulor = new frmC_Tabulor();
        Host().logDebug(QStringLiteral("frm_Tabulor = New frmC_Tabulor"));
    }
    // The picker runs before the dispatcher, so the banks are already chosen when the list is
    // built.
    if (byBank) modLsDive::InstalledBankPicker()(this);
    // The dispatcher unloads the list output window whichever way the list ends.
    modLsDive::SelLsDive(this);
}

// ---- actions, focus ----

void frmC_CfgLstDive::Actions_OnExecute(wfAction* action) {
    // Cancel goes to the base class and returns at once, so this window is not activated again
    // after being told to close. The other actions all reach the activation at the end.
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (name == QLatin1String("actRezumat"))
        filters_->pick(action->Caption());
    else if (name == QLatin1String("actDivePrint"))
        Print();
    else if (name == QLatin1String("actHelp"))
        wfForm::Actions_OnExecute(action);
    // A picker, the output window or the help may have taken the front, so the clerk is brought
    // back to this form.
    corvalt::host::bxActivateWindow(this);
}

// The filters only observe the event; the answer is the base class's, so their work never blocks
// an event. Events that arrive while the window is being built or filled are not passed to them.
bool frmC_CfgLstDive::eventFilter(QObject* watched, QEvent* event) {
    if (loaded_) filters_->focusEvent(watched, event);
    return ListFormBase::eventFilter(watched, event);
}

}  // namespace corvalt::lists
