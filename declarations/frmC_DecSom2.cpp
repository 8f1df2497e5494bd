/*
 * Shows the employer's row of the month's unemployment declaration on four pages, lets one page at
 * a time be edited and writes it back. The boxes come from the kControls table and, for the
 * subsidy pairs, from a loop; the month in period_ decides which exist, and they are found by name
 * through control(). FormLoad reads the row, recomputes the totals and saves them straight away.
 * From then on StartModify opens the page in view, and either ValSomAtor checks, recomputes and
 * saves it or GridF10 restores it from record_. mode_ is 0 while browsing and 2 while editing.
 */
#include "declarations/frmC_DecSom2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/frmC_DeclValidari.h"
#include "declarations/frmC_ExDecSom.h"
#include "declarations/frmC_LsDeclSom.h"
#include "declarations/modDecSom.h"
#include "declarations/modDecSomAtor.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "shell/AccountBox.h"
#include "shell/BoxTexts.h"
#include "shell/ControlRows.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;
using modDecSomAtor::PageValue;

namespace {

const QString kName = QStringLiteral("frmC_DecSom2");

using Kind = shell::ControlKind;
using shell::EditRule;

// How a box's text is read and shown beyond its row. Number: an amount, shown as its
// plain decimal. Digits: a code typed in digits alone and kept as typed (a telephone,
// a fax). FiscalCode: the employer's fiscal code, typed as in the unit's window (the
// "RO" of a VAT payer, blanks, dashes) and kept as the number of its digits.
enum class Typed { Plain, Number, Digits, FiscalCode };

// One control of a page: its row (its page 0 to 3, its column, length, digits only,
// capitals, alignment; a box the clerk never types in a display row), how its text is
// read, its place on the page (grid row, column and span) and its first period (0:
// always).
struct Control : shell::ControlRow {
    Typed typed = Typed::Plain;
    // Off the subsidy page a logical column stands for two grid columns, the caption's and the
    // control's: col 1 puts the caption in grid column 2 and the box in 3, and span 3 gives the
    // box 3 * 2 - 1 = 5 columns. On the subsidy page the numbers are grid positions as they stand.
    int row = 0, col = 0, span = 1;
    // Compared with period_, a month count of year * 12 + month: 24111 is 2009 * 12 + 3, March
    // 2009. A control whose first period lies later is not built at all.
    int32_t from = 0;
};

// clang-format off
const Control kControls[] = {
    // Page 1, "Date principale"
    {{.name = "DBtx_CF", .caption = "Cod fiscal / C.U.I. :", .kind = Kind::Text, .column = "CF", .length = 14, .upper = true, .right = true}, Typed::FiscalCode, 0, 0, 1},
    {{.name = "DBtx_CAEN", .caption = "Cod CAEN : ", .kind = Kind::Text, .column = "CAEN", .length = 4}, Typed::Plain, 0, 1, 1},
    {{.name = "DBtx_CNPA", .caption = "CNP angajator :", .kind = Kind::Text, .column = "CNPA", .length = 13, .number = true, .right = true}, Typed::Number, 0, 2, 1},
    {{.name = "DBtx_Den", .caption = "Denumire / Nume si prenume angajator :", .kind = Kind::Text, .column = "Den", .length = 30, .upper = true}, Typed::Plain, 1, 0, 3},
    {{.name = "lb_TFSR", .caption = "Total FS brute realizate :", .kind = Kind::Label, .edit = EditRule::Never}, Typed::Plain, 2, 0, 1},
    {{.name = "DBtx_BrutClc", .caption = "Calculat :", .kind = Kind::Text, .column = "Brut", .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 2, 1, 1},
    {{.name = "DBtx_FS", .caption = "Acceptat :", .kind = Kind::Text, .column = "FS", .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 2, 2, 1},
    {{.name = "DBtx_FS1", .caption = "FS1 :", .kind = Kind::Text, .column = "FS1", .number = true, .right = true}, Typed::Number, 3, 1, 1},
    {{.name = "DBtx_CAD1", .caption = "CAD1 :", .kind = Kind::Text, .column = "CAD1", .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 3, 2, 1},
    {{.name = "DBtx_FS2", .caption = "FS2 :", .kind = Kind::Text, .column = "FS2", .number = true, .right = true}, Typed::Number, 4, 1, 1},
    {{.name = "DBtx_CAD2", .caption = "CAD2 :", .kind = Kind::Text, .column = "CAD2", .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 4, 2, 1},
    {{.name = "DBtx_TCID", .caption = "TCID :", .kind = Kind::Text, .column = "TCID", .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 5, 1, 1},
    {{.name = "DBtx_TCAD", .caption = "TCAD :", .kind = Kind::Text, .column = "TCAD", .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 5, 2, 1},
    {{.name = "DBtx_SSRR", .caption = "Subv., sc. si red. rec. :", .kind = Kind::Text, .column = "SSRR", .length = 10, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 6, 2, 1},
    {{.name = "DBtx_Nr(0)", .caption = "CAP1 - nr. inreg. :", .kind = Kind::Text, .column = "NI", .length = 6, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 7, 0, 1},
    {{.name = "DBtx_Nr(1)", .caption = "/ Nr. angaj. :", .kind = Kind::Text, .column = "NA", .length = 6, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 7, 1, 1},
    {{.name = "DBtx_Nr(2)", .caption = "/ nr. inreg. cu TA = 2 :", .kind = Kind::Text, .column = "NTA", .length = 6, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 7, 2, 1},
    {{.name = "DBtx_RP", .caption = "Rest de plata :", .kind = Kind::Text, .column = "RP", .length = 10, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 8, 1, 1},
    {{.name = "DBtx_RI", .caption = "/ de incasat :", .kind = Kind::Text, .column = "RI", .length = 10, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 8, 2, 1},
    {{.name = "DBtx_NrTASCA", .caption = "Nr. inreg. cu TASCA = 2:", .kind = Kind::Text, .column = "NTASCA", .length = 6, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 9, 0, 1},
    {{.name = "DBTx_SCA", .caption = "Scutire contributie angajator (OUG 13/2010)", .kind = Kind::Text, .column = "SCA", .length = 6, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 9, 1, 2},
    {{.name = "DBTx_TCIDACC", .caption = "Suma TCID pt. venituri din Drepturi de Autor si Contracte incheiate in baza Codului Civil", .kind = Kind::Text, .column = "TCIDACC", .length = 6, .number = true, .right = true, .edit = EditRule::Never}, Typed::Number, 10, 0, 3},
    // Page 2, "Red., ded., subv., scut.": the heading, then a label and two boxes a row
    {{.name = "lb_SSRRHead", .caption = "Deduceri / Reduceri / FondSalarii brute (dupa caz)", .kind = Kind::Label, .page = 1, .edit = EditRule::Never}, Typed::Plain, 0, 0, 1},
    {{.name = "lb_SSRRRec", .caption = "Recuperate", .kind = Kind::Label, .page = 1, .edit = EditRule::Never}, Typed::Plain, 0, 1, 1},
    {{.name = "lb_SSRRRes", .caption = "De restuit", .kind = Kind::Label, .page = 1, .edit = EditRule::Never}, Typed::Plain, 0, 2, 1},
    // Page 3, "Transmitere"
    {{.name = "Label1", .caption = "Persoana autorizata :", .kind = Kind::Label, .page = 2, .edit = EditRule::Never}, Typed::Plain, 0, 0, 1},
    {{.name = "DBtx_Functia", .caption = "Functia :", .kind = Kind::Text, .column = "FuncA", .page = 2, .length = 15, .upper = true}, Typed::Plain, 1, 0, 1},
    {{.name = "DBtx_Nume", .caption = "Nume :", .kind = Kind::Text, .column = "NumeA", .page = 2, .length = 15, .upper = true}, Typed::Plain, 2, 0, 1},
    {{.name = "DBtx_Prenume", .caption = "Prenume :", .kind = Kind::Text, .column = "PrenA", .page = 2, .length = 15, .upper = true}, Typed::Plain, 3, 0, 1},
    {{.name = "DBtx_Banca", .caption = "Banca : ", .kind = Kind::Text, .column = "Banca", .page = 2, .length = 30, .upper = true}, Typed::Plain, 4, 0, 2},
    {{.name = "DBtx_IBAN", .caption = "IBAN : ", .kind = Kind::Text, .column = "IBAN", .page = 2, .length = 24, .upper = true}, Typed::Plain, 5, 0, 2},
    {{.name = "DBcb_Rectif", .caption = "Decl. rectificativa :", .kind = Kind::Combo, .column = "Rec", .page = 2}, Typed::Plain, 6, 0, 1},
    {{.name = "DBtx_CFAnt", .caption = "CF Ant:", .kind = Kind::Text, .column = "CFAnt", .page = 2, .length = 10, .number = true, .right = true}, Typed::Number, 7, 0, 1},
    {{.name = "DBtx_CNPAnt", .caption = "CNP Ant:", .kind = Kind::Text, .column = "CNPAnt", .page = 2, .length = 13, .number = true, .right = true}, Typed::Number, 7, 1, 1},
    // Page 4, "Adresa"
    {{.name = "DBtx_Loc", .caption = "Localitate :", .kind = Kind::Text, .column = "Loc", .page = 3, .length = 30, .upper = true}, Typed::Plain, 0, 0, 3},
    {{.name = "DBtx_Str", .caption = "Strada :", .kind = Kind::Text, .column = "Str", .page = 3, .length = 30, .upper = true}, Typed::Plain, 1, 0, 3},
    {{.name = "DBtx_NrA", .caption = "Numar :", .kind = Kind::Text, .column = "NrA", .page = 3, .length = 10, .upper = true}, Typed::Plain, 2, 0, 1},
    {{.name = "DBtx_Bl", .caption = "Bloc :", .kind = Kind::Text, .column = "Bl", .page = 3, .length = 10, .upper = true}, Typed::Plain, 2, 1, 1},
    {{.name = "DBtx_Sc", .caption = "Scara :", .kind = Kind::Text, .column = "Sc", .page = 3, .length = 4, .upper = true}, Typed::Plain, 3, 0, 1},
    {{.name = "DBtx_Et", .caption = "Etaj :", .kind = Kind::Text, .column = "Et", .page = 3, .length = 2, .upper = true}, Typed::Plain, 3, 1, 1},
    {{.name = "DBtx_Ap", .caption = "Ap. :", .kind = Kind::Text, .column = "Ap", .page = 3, .length = 4, .upper = true}, Typed::Plain, 3, 2, 1},
    {{.name = "DBtx_Sect", .caption = "Sector :", .kind = Kind::Text, .column = "Sect", .page = 3, .length = 1, .number = true, .right = true}, Typed::Number, 4, 0, 1},
    {{.name = "DBtx_Jud", .caption = "Judet :", .kind = Kind::Text, .column = "Jud", .page = 3, .length = 15, .upper = true}, Typed::Plain, 4, 1, 2},
    {{.name = "DBtx_Tel", .caption = "Telefon :", .kind = Kind::Text, .column = "Tel", .page = 3, .length = 9, .number = true}, Typed::Digits, 5, 0, 1},
    {{.name = "DBtx_Fax", .caption = "Fax :", .kind = Kind::Text, .column = "Fax", .page = 3, .length = 9, .number = true}, Typed::Digits, 5, 1, 1},
    {{.name = "DBtx_eMail", .caption = "e-mail :", .kind = Kind::Text, .column = "Mail", .page = 3, .length = 30}, Typed::Plain, 6, 0, 3},
    {{.name = "DBtx_CPost", .caption = "Cod postal :", .kind = Kind::Text, .column = "CPost", .page = 3, .length = 6, .upper = true}, Typed::Plain, 7, 0, 1},
    {{.name = "DBcb_Tara", .caption = "Tara de rezidenta a angajatorului / contribuabilului nerezident :", .kind = Kind::Combo, .column = "Tara", .page = 3}, Typed::Plain, 8, 0, 3, 24111},
};

// The rows of page 2, in the order of the subsidy pairs.
const char* const kSubsidyLabels[] = {
    " Subventii conform art. 80 - Legea 76 / 2002 :",
    " Scutiri conform art. 80 - Legea 76 / 2002 :",
    " Subventii conform art. 85 - Legea 76 / 2002 :",
    " Scutiri conform art. 85 alin. (1) - Legea 76 / 2002 :",
    " Subventii conform art. 7 alin. (3) - OUG 58 / 2001 :",
    " Subventii conform L. 116 / 2002 si NM-HG 1149 / 2002 :",
    " Reduceri conform art. 93 si 94 - Legea 76 / 2002 :",
    " Subventii conform art. 17 alin. 1 a) - Legea 279 / 2005 :",
    " Subventii conform art. 17 alin. 1 b) - Legea 279 / 2005 :",
    " Subventii conform art. 1 din Legea 72 / 2007 :",
};

// Each entry is a two-character code, a dash and the name. The first code is two blanks, the value
// refreshPages and the save use when no country is set, so the entry has to keep both of them.
const char* const kCountries =
    "  --nedefinit;BE-Belgia;CZ-Republica Ceha;DK-Danemarca;DE-Germania;EE-Estonia;GR-Grecia;ES-Spania;FR-Franta;"
    "IE-Irlanda;IT-Italia;CY-Cipru;LV-Letonia;LT-Lituania;LU-Luxemburg;HU-Ungaria;MT-Malta;NL-Olanda;AT-Austria;"
    "PL-Polonia;PT-Portugalia;SI-Slovenia;SK-Slovacia;FI-Finlanda;SE-Suedia;UK-Marea Britanie;IS-Islanda;"
    "LI-Liechtenstein;NO-Norvegia;CH-Elvetia;RO-Romania;BG-Bulgaria";
// clang-format on

const char* const kPages[] = {"Date principale", "Red., ded., subv., scut.", "Transmitere", "Adresa"};
// Same order as kPages: tab index, page index and Control::page are one number throughout, so a
// page moved in one place has to move in all.
const char* const kPageNames[] = {"pct_Ator", "pct_SSRR", "pct_Trans", "pct_Adr"};

// Index 0 is the recouped amount and 1 the refunded one, as RkSomAtor reads them and refreshPages
// fills them from the Rec and Res columns. row must be a valid index of kPairs.
QString subsidyBox(int row, int index) {
    return QStringLiteral("DBtx_%1(%2)").arg(QLatin1String(modDecSomAtor::kPairs[size_t(row)])).arg(index);
}

// A column of the record as a page shows a number: its plain decimal, 0 for none.
QString numberText(const Value& v) {
    // A null or empty column becomes "0". Text goes through LeftAmountText, the same clean-up a
    // typed amount gets when its box is left; other values go through the decimal type.
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    if (v.isString()) return modDecSomAtor::LeftAmountText(v.toText());
    return modDecSomAtor::PlainText(corvalt::Dec::fromValue(v, "frmC_DecSom2"));
}

QString plainText(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

}  // namespace

frmC_DecSom2::frmC_DecSom2(QWidget* parent) : wfForm(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Declaratia de Somaj - Angajator"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Needed before buildControls, which picks the controls, the subsidy rows and some length
    // limits by the month.
    period_ = modDecSom::Period();
    buildControls();
}

frmC_DecSom2::~frmC_DecSom2() {
    Host().logDebug(QStringLiteral("frmC_DeclSom2~~~ Terminate()"));
}

// Builds the tab bar and four pages, of which showPage later shows one. The order matters: the
// controls must be in controls_ before the lists are filled and the signals connected by name, and
// the tab signal is connected last, so showPage does not run on a half-built window. Every box
// starts disabled and is opened by setEditMode.
void frmC_DecSom2::buildControls() {
    auto* outer = new QVBoxLayout(this);
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    for (const char* caption : kPages) tabDecl->addTab(QLatin1String(caption));
    outer->addWidget(tabDecl);
    QList<QGridLayout*> grids;
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget(this);
        page->setObjectName(QLatin1String(kPageNames[p]));
        page->setAutoFillBackground(true);
        grids << new QGridLayout(page);
        pages_ << page;
        outer->addWidget(page, 1);
    }
    // Each caption in a label of its own before its control, so that the grid gives
    // every row its height; the subsidy page keeps its three columns.
    auto place = [&](QWidget* w, const Control& c) {
        w->setObjectName(QLatin1String(c.name));
        controls_.insert(QLatin1String(c.name), w);
        if (c.page == 1) {
            grids[c.page]->addWidget(w, c.row, c.col, 1, c.span);
        } else if (c.kind == Kind::Label) {
            // A heading has no caption of its own and fills both grid columns of its place: col 0
            // with span 1 covers grid columns 0 and 1.
            grids[c.page]->addWidget(w, c.row, c.col * 2, 1, c.span * 2);
        } else {
            auto* caption = new QLabel(QLatin1String(c.caption), pages_[c.page]);
            caption->setObjectName(QLatin1String(c.name) + QStringLiteral("_Caption"));
            caption->setBuddy(w);
            caption->setWordWrap(qstrlen(c.caption) > 40);
            // Room for the characters the box takes (at least a ten-digit amount).
            const int chars = std::max(10, std::min(c.length > 0 ? c.length : 10, 30));
            // A box of length 14 gets 14 + 2 = 16 digit widths. Length 1 is raised to 10 and gets
            // 12, as does a box with no length, and 30 is the ceiling, giving 32.
            w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 2));
            grids[c.page]->addWidget(caption, c.row, c.col * 2);
            grids[c.page]->addWidget(w, c.row, c.col * 2 + 1, 1, c.span * 2 - 1);
        }
    };
    shell::ControlRowBuilder builder(this);
    for (const Control& c : kControls) {
        // A control left out here is missing from controls_, so control() returns null for it;
        // text() and setText() tolerate that, and other users have to test.
        if (c.from > 0 && period_ < c.from) continue;
        QWidget* w = builder.control(c, pages_[c.page]);
        if (auto* box = qobject_cast<fernholt::DBTextBox*>(w)) {
            // From March 2009 ten digits of telephone and fax, fifty characters of e-mail.
            if (period_ >= 24111 && (c.column == QLatin1String("Tel") || c.column == QLatin1String("Fax")))
                box->setMaxLength(10);
            if (period_ >= 24111 && c.column == QLatin1String("Mail")) box->setMaxLength(50);
        }
        if (c.kind != Kind::Label) w->setEnabled(false);
        place(w, c);
    }
    // Page 2: row 10 from June 2007.
    const int rows = period_ >= 24090 ? 10 : 9;
    // Grid row 0 holds the headings, so pair r goes to row r + 1 and its two boxes to columns 1
    // and 2. The limit 24090 is 2007 * 12 + 6; from that month r reaches 9 and the last pair sits
    // in grid row 10.
    for (int r = 0; r < rows; ++r) {
        auto* label = new QLabel(QLatin1String(kSubsidyLabels[r]), pages_[1]);
        label->setObjectName(QStringLiteral("lb_SSRR(%1)").arg(r));
        grids[1]->addWidget(label, r + 1, 0);
        for (int i = 0; i < 2; ++i) {
            auto* box = new fernholt::DBTextBox(pages_[1]);
            box->setObjectName(subsidyBox(r, i));
            box->setEnabled(false);
            box->setNumberOnly(true);
            box->setAlignment(1);
            box->setMaxLength(10);
            box->setFormatString(QStringLiteral("#########0"));
            controls_.insert(box->objectName(), box);
            grids[1]->addWidget(box, r + 1, i + 1);
        }
    }
    for (QGridLayout* g : grids) g->setRowStretch(g->rowCount(), 1);
    if (auto* tara = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Tara")))) {
        tara->setListItems(QLatin1String(kCountries));
        tara->setID(Value(QStringLiteral("  ")));
    }
    // Position and code are the same number here: refreshPages turns the stored code into a list
    // index and the save writes the index back. Reordering the entries would change what the
    // stored codes mean.
    auto* rectif = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Rectif")));
    rectif->AddItem(Value(int32_t(0)), QString());
    rectif->AddItem(Value(int32_t(1)), QStringLiteral("M-Rectificativa"));
    rectif->AddItem(Value(int32_t(2)), QStringLiteral("C-Rectificativa"));
    connect(rectif, &fernholt::DBComboBox::Change, this, [this] { rectifChanged(); });

    // The amount boxes: "." and "-" do nothing, and leaving one recomputes the totals.
    QStringList amounts = {QStringLiteral("DBtx_FS1"), QStringLiteral("DBtx_FS2")};
    for (int r = 0; r < 9; ++r)
        for (int i = 0; i < 2; ++i) amounts << subsidyBox(r, i);
    for (const QString& name : amounts) {
        auto* box = qobject_cast<fernholt::DBTextBox*>(control(name));
        if (!box) continue;
        connect(box, &fernholt::DBTextBox::KeyPress, this, [](int16_t& key) {
            if (!modDecSomAtor::AmountKeyPasses(QChar(key))) key = 0;
        });
        // The name is stored on the editor inside the box, because that is the object eventFilter
        // watches for the loss of focus; amountLeft then learns from this property which box to
        // clean.
        if (QWidget* editor = box->getTextBox()) {
            editor->setProperty("amountBox", name);
            editor->installEventFilter(this);
        }
    }

    // Out of sight but enabled, so that their access keys still press them.
    Bt_LstDec = new QPushButton(QStringLiteral("&LstDec"), this);
    Bt_ExpDec = new QPushButton(QStringLiteral("&ExpDec"), this);
    Bt_VerDec = new QPushButton(QStringLiteral("&VerDec"), this);
    for (QPushButton* b : {Bt_LstDec, Bt_ExpDec, Bt_VerDec}) b->setObjectName(QStringLiteral("Bt_") + b->text().mid(1));
    if (NoHost) {
        // Without the host's function keys the buttons stay in sight, at the top right.
        auto* row = new QHBoxLayout();
        row->addStretch(1);
        for (QPushButton* b : {Bt_LstDec, Bt_ExpDec, Bt_VerDec}) row->addWidget(b);
        outer->insertLayout(0, row);
    } else {
        for (QPushButton* b : {Bt_LstDec, Bt_ExpDec, Bt_VerDec}) {
            // No height, so nothing of it shows; its access key still presses it.
            b->setMaximumHeight(0);
            b->setFocusPolicy(Qt::NoFocus);
            b->setGeometry(0, 0, b->sizeHint().width(), 0);
        }
    }
    connect(Bt_LstDec, &QPushButton::clicked, this, [this] { ListareDecSom(); });
    connect(Bt_ExpDec, &QPushButton::clicked, this, [this] { ExportDecSom(); });
    connect(Bt_VerDec, &QPushButton::clicked, this, [this] { MainM3(); });
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int index) { showPage(index); });
}

// Gives an empty text both for a name not built in this month and for a control that is not a text
// box, so an empty result does not prove that the box is empty.
QString frmC_DecSom2::text(const QString& box) const {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(control(box))) return b->Text();
    return QString();
}

void frmC_DecSom2::setText(const QString& box, const QString& value) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(control(box))) b->setText(value);
}

int frmC_DecSom2::page() const {
    return tabDecl->currentIndex();
}

void frmC_DecSom2::showPage(int index) {
    Host().logDebug(kName + QStringLiteral("::tabDecl_Click()"));
    for (int p = 0; p < pages_.size(); ++p) pages_[p]->setVisible(p == index);
}

// Replaces the action list for browsing or editing. Number 121 leaves the window in one set and
// cancels the edit in the other, so the old set is cleared first, and events stay disabled until
// the new one is whole.
void frmC_DecSom2::publish(bool edit) {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    if (edit) {
        acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
        acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
        acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, true);
        acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        acts->Append(QStringLiteral("actList"), 124, QStringLiteral("&Listarea Declaratiilor"), false, true, true);
        acts->Append(QStringLiteral("actExp"), 125, QStringLiteral("&Exportul Declaratiilor"), false, true, true);
    }
    acts->DisableEvents = false;
    acts->show();
}

// Returns false when the row is missing or empty, when RkValues fails or when filling the pages
// throws. The row is read twice: the first time to be sure it can be had, the second time, after
// RkValues, to show its present values.
bool frmC_DecSom2::FormLoad() {
    Host().logDebug(kName + QStringLiteral("::FormLoad()"));
    wfZorvexInterface::SetTextLCD(QString());
    publish(false);
    if (modDeclaratii::RstDateUnit && !modDeclaratii::RstDateUnit->IsEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" - ") +
                       modDeclaratii::RstDateUnit->GetFldAsString(QStringLiteral("DenUnit")));
    record_ = modDecSomAtor::GetRcsA2();
    if (!record_ || !modDecSomAtor::RkValues()) return false;
    record_ = modDecSomAtor::GetRcsA2();
    if (!record_ || record_->IsEmpty()) return false;
    // Notes the employer's row as it stands when shown, for SavePages, which is handed shown_ at
    // each save. ask returns true only when the user answers yes to saving anyway.
    shown_.rows = {modDecSomAtor::EmployerRow()};
    shell::ReadWatched(shown_.rows);
    shown_.ask = [] {
        return wfCommon::MsgBoxEx(modDecSomAtor::EmployerChangedText(), QString(), shell::kSaveAnywayButtons, kTitle) ==
               corvalt::host::IDYES;
    };
    try {
        record_->MoveFirst();
        refreshPages();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la incarcarea machetei ..."), kName, QStringLiteral("LoadForm()"),
                               -1, 16);
        return false;
    }
    // Setting index 0 sends no signal when the first tab is already current, so showPage is called
    // by hand; without it all four pages would stay in view.
    tabDecl->setCurrentIndex(0);
    showPage(0);
    setModeColors(0);
    // The first save: the recomputed totals of page 1, the subsidies and the employer
    // codes of the insured rows, written whatever the check finds.
    RkSomAtor(true);
    // Has to follow RkSomAtor, because it writes the texts of the boxes that call has just filled.
    // Neither result is tested, so a refused total does not keep the window from opening.
    saveVisiblePage(true);
    FinishLoad();
    modDeclaratii::HideWaitMsg();
    return true;
}

// Fills every page from the current row of record_, which must be there: the callers test it or
// have just read it. Used for the load, the cancel and a save that met a changed row. What was
// typed and not saved is overwritten.
void frmC_DecSom2::refreshPages() {
    auto value = [this](const char* column) { return record_->Fields()->Item(Value(QLatin1String(column)))->Value(); };
    auto has = [this](const char* column) {
        for (const auto& f : *record_->Fields())
            if (f->Name().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (const Control& c : kControls) {
        if (!*c.column || c.kind == Kind::Label || c.kind == Kind::Combo || !control(QLatin1String(c.name))) continue;
        const QString column = QLatin1String(c.column);
        // 24127 is 2010 * 12 + 7, so these two show 0 before July 2010, and also later when the
        // row has no such column.
        if (column == QLatin1String("NTASCA") || column == QLatin1String("SCA")) {
            setText(QLatin1String(c.name), period_ >= 24127 && has(c.column) ? numberText(value(c.column)) : QStringLiteral("0"));
            continue;
        }
        // The same rule from 24129, which is 2010 * 12 + 9, September 2010.
        if (column == QLatin1String("TCIDACC")) {
            setText(QLatin1String(c.name), period_ >= 24129 && has(c.column) ? numberText(value(c.column)) : QStringLiteral("0"));
            continue;
        }
        if (column == QLatin1String("CFAnt") || column == QLatin1String("CNPAnt")) continue;
        if (column == QLatin1String("CNPA"))
            setText(QLatin1String(c.name), EmployerCnpText(numberText(value(c.column))));
        else
            setText(QLatin1String(c.name), c.typed == Typed::Number || c.typed == Typed::FiscalCode
                                               ? numberText(value(c.column))
                                               : plainText(value(c.column)));
    }
    const int rows = period_ >= 24090 ? 10 : 9;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < 2; ++i)
            setText(subsidyBox(r, i), numberText(value((QLatin1String(modDecSomAtor::kPairs[size_t(r)]) +
                                                        QLatin1String(i == 0 ? "Rec" : "Res"))
                                                           .toLatin1()
                                                           .constData())));
    auto* rectif = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Rectif")));
    const Value rec = value("Rec");
    const int code = rec.isNull() || rec.isEmpty() ? 0 : int(rec.toDouble());
    // A code outside the list leaves no rectification chosen.
    rectif->setListIndex(int16_t(code >= 0 && code <= 2 ? code : -1));
    // Only with entry 2 are the two earlier codes taken from the row; otherwise both boxes hold 0,
    // and a later edit of this page starts from that.
    const bool c = rectif->ListIndex() == 2;
    setText(QStringLiteral("DBtx_CFAnt"), c ? numberText(value("CFAnt")) : QStringLiteral("0"));
    setText(QStringLiteral("DBtx_CNPAnt"), c ? numberText(value("CNPAnt")) : QStringLiteral("0"));
    if (auto* tara = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Tara")))) {
        const QString t = plainText(value("Tara"));
        tara->setID(Value(t.isEmpty() ? QStringLiteral("  ") : t));
    }
    rectifChanged();
    for (const char* box : {"DBtx_CF", "DBtx_CNPA"}) EmployerCodeShown(control(QLatin1String(box)));
}

// Shows the two earlier-code boxes and their captions only for entry 2 of the list, and opens them
// only when mode_ is 2 as well. It reads mode_, so whoever changes the mode has to call it again
// afterwards.
void frmC_DecSom2::rectifChanged() {
    auto* rectif = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Rectif")));
    const bool shown = rectif && rectif->ListIndex() == 2;
    for (const char* n : {"DBtx_CFAnt", "DBtx_CNPAnt"}) {
        QWidget* w = control(QLatin1String(n));
        w->setVisible(shown);
        if (auto* caption = findChild<QLabel*>(QLatin1String(n) + QStringLiteral("_Caption"))) caption->setVisible(shown);
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(shown && mode_ == 2);
    }
}

// Opens or locks the page in view and nothing else, leaving display-only boxes alone. The tab bar
// is locked during an edit, since saveVisiblePage writes by the current page and changes on
// another one would be missed.
void frmC_DecSom2::setEditMode(bool edit) {
    tabDecl->setEnabled(!edit);
    const int p = page();
    for (const Control& c : kControls) {
        if (c.page != p || c.edit == EditRule::Never) continue;
        QWidget* w = control(QLatin1String(c.name));
        if (!w) continue;
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(edit);
        if (auto* b = qobject_cast<fernholt::DBComboBox*>(w)) b->setEnabled(edit);
    }
    if (p == 1) {
        const int rows = period_ >= 24090 ? 10 : 9;
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < 2; ++i)
                if (auto* b = qobject_cast<fernholt::DBTextBox*>(control(subsidyBox(r, i)))) b->setEnabled(edit);
    }
    // The loop above treats the two earlier-code boxes like the rest; this call closes them again
    // unless entry 2 is chosen.
    if (p == 2) rectifChanged();
}

void frmC_DecSom2::setModeColors(int mode) {
    modDeclaratii::SetBkColor(this, mode);
}

void frmC_DecSom2::StartModify() {
    // Set before setEditMode, because rectifChanged, called from there, opens its boxes only when
    // mode_ is already 2.
    mode_ = 2;
    setEditMode(true);
    if (page() == 2) rectifChanged();
    setModeColors(2);
    publish(true);
}

// Collects the amounts from the boxes, has modDecSomAtor compute the totals and writes these into
// the display boxes, so the screen is both source and target. The totals are shown even when they
// are refused. With save false it answers true whatever comes out; with save true it returns
// false, after a message, when SSRR is larger than TCAD.
bool frmC_DecSom2::RkSomAtor(bool save) {
    modDecSomAtor::PageAmounts a;
    a.fs1 = text(QStringLiteral("DBtx_FS1"));
    a.fs2 = text(QStringLiteral("DBtx_FS2"));
    a.sca = text(QStringLiteral("DBTx_SCA"));
    const int rows = period_ >= 24090 ? 10 : 9;
    for (int r = 0; r < rows; ++r) {
        a.recouped[size_t(r)] = text(subsidyBox(r, 0));
        a.refunded[size_t(r)] = text(subsidyBox(r, 1));
    }
    const auto r = modDecSomAtor::RkSomAtor(a);
    using modDecSomAtor::PlainText;
    setText(QStringLiteral("DBtx_FS"), PlainText(r.fs));
    setText(QStringLiteral("DBtx_CAD1"), PlainText(r.cad1));
    setText(QStringLiteral("DBtx_CAD2"), PlainText(r.cad2));
    setText(QStringLiteral("DBtx_TCAD"), PlainText(r.tcad));
    setText(QStringLiteral("DBtx_SSRR"), PlainText(r.ssrr));
    setText(QStringLiteral("DBtx_RP"), PlainText(r.rp));
    setText(QStringLiteral("DBtx_RI"), PlainText(r.ri));
    // The message waits for a save: while amounts are still being typed, one box after the other,
    // the totals may be out of balance for a moment.
    if (save && r.refused) {
        wfCommon::MsgBoxEx(QStringLiteral("SSRR nu are voie sa depaseasca TCAD ..."), QString(), 48, kTitle, 0);
        return false;
    }
    return true;
}

// Gathers the box texts into statements for XA1, the insured rows, and XA2, the employer's row,
// and hands them to SavePages together. On opening it writes the codes, the main page and the
// subsidies whatever page is in view; afterwards it writes the page in view and then the codes in
// the insured rows. Returns false when the account is refused or SavePages fails, and then record_
// stays as it was.
bool frmC_DecSom2::saveVisiblePage(bool opening) {
    using V = PageValue;
    auto box = [this](const char* n) { return text(QLatin1String(n)); };
    // For amounts that may still hold what was typed: leaving the box cleans them, but a save can
    // come before the focus has moved.
    auto lead = [this](const char* n) { return modDecSomAtor::LeftAmountText(text(QLatin1String(n))); };
    // The employer's codes as the number columns keep them: "RO 1854-7290" is 18547290.
    const QString cf = EmployerCodeNumber(box("DBtx_CF"), false), cnpa = EmployerCodeNumber(box("DBtx_CNPA"), true);
    const modDecSomAtor::PageStatement insured{"XA1", {{"CF", cf, V::Number}, {"CNPA", cnpa, V::Number}}};
    const modDecSomAtor::PageStatement main{
        "XA2",
        {{"CF", cf, V::Number},                    {"CNPA", cnpa, V::Number},
         {"Den", box("DBtx_Den"), V::Text},        {"FS", box("DBtx_FS"), V::Number},
         {"TCAD", box("DBtx_TCAD"), V::Number},    {"TCID", box("DBtx_TCID"), V::Number},
         {"SSRR", box("DBtx_SSRR"), V::Number},    {"NI", box("DBtx_Nr(0)"), V::Number},
         {"NA", box("DBtx_Nr(1)"), V::Number},     {"CAEN", box("DBtx_CAEN"), V::Text},
         {"FS1", lead("DBtx_FS1"), V::Number},     {"FS2", lead("DBtx_FS2"), V::Number},
         {"CAD1", lead("DBtx_CAD1"), V::Number},   {"CAD2", lead("DBtx_CAD2"), V::Number},
         {"NTA", lead("DBtx_Nr(2)"), V::Number},   {"RP", lead("DBtx_RP"), V::Number},
         {"RI", lead("DBtx_RI"), V::Number},       {"RPI", QStringLiteral("0"), V::Number}}};
    modDecSomAtor::PageStatement subsidies{"XA2", {}};
    static const char* const kColumns[10][2] = {
        {"Sub80Rec", "Sub80Res"},     {"Sc80144Rec", "Sc80144Res"}, {"Sub85Rec", "Sub85Res"},
        {"Sc85144Rec", "Sc85144Res"}, {"Sub58Rec", "Sub58Res"},     {"Sub116Rec", "Sub116Res"},
        {"Red9394Rec", "Red9394Res"}, {"Sub17ARec", "Sub17ARes"},   {"Sub17BRec", "Sub17BRes"},
        {"Sub172Rec", "Sub172Res"}};
    // All ten pairs are written in each month. Before June 2007 the tenth has no boxes and text()
    // would give an empty string for a number column, so "0" is written instead.
    for (int r = 0; r < 10; ++r)
        for (int i = 0; i < 2; ++i)
            subsidies.values.push_back(
                {kColumns[r][i], r == 9 && period_ < 24090 ? QStringLiteral("0") : text(subsidyBox(r, i)), V::Number});
    std::vector<modDecSomAtor::PageStatement> statements;
    if (opening) {
        statements = {insured, main, subsidies};
    } else {
        auto* rectif = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Rectif")));
        switch (page()) {
            case 0:
                statements = {main};
                break;
            case 1:
                // The subsidies feed the totals that RkSomAtor has put on the first page, so that
                // page is saved with them; writing the pairs alone would leave the row's totals
                // behind.
                statements = {subsidies, main};
                break;
            case 2: {
                // The account is checked before any statement is made, so a refusal writes nothing
                // and the page stays open.
                if (!corvalt::shell::AccountSaved(control(QStringLiteral("DBtx_IBAN")), QStringLiteral("IBAN"))) return false;
                auto zero = [&](const char* n) {
                    const QString t = box(n);
                    return t.trimmed().isEmpty() ? QStringLiteral("0") : t;
                };
                // Sup, NrD and DataD have no box here and are set to 0, 0 and null at each save of
                // this page. A list with nothing chosen has index -1, which max turns into 0.
                statements = {{"XA2",
                               {{"FuncA", box("DBtx_Functia").trimmed(), V::Text},
                                {"NumeA", box("DBtx_Nume"), V::Text},
                                {"PrenA", box("DBtx_Prenume").trimmed(), V::Text},
                                {"Banca", box("DBtx_Banca").trimmed(), V::Text},
                                {"IBAN", box("DBtx_IBAN").trimmed(), V::Text},
                                {"Sup", QStringLiteral("0"), V::Number},
                                {"NrD", QStringLiteral("0"), V::Number},
                                {"DataD", QString(), V::Null},
                                {"Rec", QString::number(std::max<int>(0, rectif->ListIndex())), V::Number},
                                {"CFAnt", zero("DBtx_CFAnt"), V::Number},
                                {"CNPAnt", zero("DBtx_CNPAnt"), V::Number}}}};
                break;
            }
            default: {
                modDecSomAtor::PageStatement address{
                    "XA2",
                    {{"Loc", box("DBtx_Loc"), V::Text},   {"Str", box("DBtx_Str"), V::Text},
                     {"NrA", box("DBtx_NrA"), V::Text},   {"Bl", box("DBtx_Bl"), V::Text},
                     {"Sc", box("DBtx_Sc"), V::Text},     {"Et", box("DBtx_Et"), V::Text},
                     {"Ap", box("DBtx_Ap"), V::Text},     {"Sect", box("DBtx_Sect"), V::Number},
                     {"Jud", box("DBtx_Jud"), V::Text},   {"Tel", box("DBtx_Tel").trimmed(), V::Text},
                     {"Fax", box("DBtx_Fax").trimmed(), V::Text}, {"Mail", box("DBtx_eMail"), V::Text},
                     {"CPost", box("DBtx_CPost").trimmed(), V::Text}}};
                // Before March 2009 the list does not exist and the column is left untouched. A
                // list without a code writes the two blanks of the undefined entry.
                if (auto* tara = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_Tara"))))
                    address.values.push_back({"Tara", tara->ID().isNull() ? QStringLiteral("  ") : tara->ID().toText(), V::Text});
                statements = {address};
                break;
            }
        }
        // Whichever page was saved, the insured rows get the employer's codes again, so that XA1
        // and XA2 agree on them.
        statements.push_back(insured);
    }
    if (!modDecSomAtor::SavePages(statements, &shown_)) return false;
    // The record follows what was written; over another program's change the pages are
    // shown again from it.
    if (auto fresh = modDecSomAtor::GetRcsA2(); fresh && !fresh->IsEmpty()) {
        // A fresh read that finds no row keeps the old record_. When the row had changed under the
        // window, the boxes are refilled too; otherwise they already show what was written.
        record_ = fresh;
        record_->MoveFirst();
        if (shown_.start == shell::SaveStart::Changed) refreshPages();
    }
    return true;
}

// A GCf_PersFiz that is a number other than 0 means that the CNP box is judged, otherwise the CF
// box. EmployerCodeTaken does the judging. On a refusal from another page the first page is
// brought up and the cursor put into the box, so the user sees which code is meant.
bool frmC_DecSom2::employerCodeTaken() {
    const bool person = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    QWidget* box = control(person ? QStringLiteral("DBtx_CNPA") : QStringLiteral("DBtx_CF"));
    if (EmployerCodeTaken(box, person, kTitle)) return true;
    if (page() != 0) {
        tabDecl->setCurrentIndex(0);
        showPage(0);
        if (auto* text = qobject_cast<fernholt::DBTextBox*>(box))
            if (QWidget* editor = text->getTextBox()) editor->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

// Ends an edit: code, totals and save each may stop it, and then the window stays in edit mode.
// Only after a successful save are the boxes locked and the colours and browsing actions restored.
// Returns whether the page was saved.
bool frmC_DecSom2::ValSomAtor() {
    // The employer's code typed over on the first page, checked as the unit's window does.
    if (page() == 0 && !employerCodeTaken()) return false;
    // Recomputed once more, because the action can come while an amount box still has the focus
    // and its leaving has not yet refreshed the totals.
    if (!RkSomAtor(true)) return false;
    if (!saveVisiblePage(false)) return false;
    for (const char* box : {"DBtx_CF", "DBtx_CNPA"}) EmployerCodeShown(control(QLatin1String(box)));
    setEditMode(false);
    mode_ = 0;
    setModeColors(0);
    publish(false);
    // Needed once mode_ is 0: on the third page setEditMode called it while mode_ was still 2,
    // which left the two earlier-code boxes open under entry 2.
    rectifChanged();
    return true;
}

// Cancels the edit by filling the boxes from record_, which holds the row as last read. With no
// record the texts are left, but the window still returns to browsing.
void frmC_DecSom2::GridF10() {
    Host().logDebug(QStringLiteral("Ofrm_DecSom2::GridF10()"));
    if (record_ && !record_->IsEmpty()) refreshPages();
    setEditMode(false);
    mode_ = 0;
    setModeColors(0);
    publish(false);
    rectifChanged();
}

void frmC_DecSom2::MainM3() {
    Host().logDebug(kName + QStringLiteral("::MainM3()"));
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...Se incarca macheta pt. verificarea datelor de consistenta!"));
    modDeclaratii::DeclValidSet = 0;
    {
        // The block ends the life of the checks window before the actions are published again. The
        // wait text is hidden before the modal display, and once more after the block for the case
        // that Init fails.
        frmC_DeclValidari checks;
        if (checks.Init()) {
            modDeclaratii::HideWaitMsg();
            checks.ShowModal(this);
        }
    }
    modDeclaratii::HideWaitMsg();
    // The set of the mode the window is in, so that the editable page and the actions agree.
    publish(mode_ == 2);
}

void frmC_DecSom2::ExportDecSom() {
    // The code the declaration carries, a code saved before it was checked too.
    if (!employerCodeTaken()) return;
    modDeclaratii::ShowWaitMsg(
        QStringLiteral("Asteptati...se incarca macheta pt. generarea declaratiilor (electronic/lista)"));
    Host().logDebug(objectName() + QStringLiteral("::ExportDecSom"));
    frmC_ExDecSom exportWindow;
    // A window that fails to load has told why; the wait text stays, as with the checks.
    if (!exportWindow.Init(1)) return;
    modDeclaratii::HideWaitMsg();
    exportWindow.ShowModal(this);
}

void frmC_DecSom2::ListareDecSom() {
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...se incarca macheta pt. generarea declaratiilor Somaj"));
    Host().logDebug(objectName() + QStringLiteral("::ListareDecSom"));
    frmC_LsDeclSom listWindow;
    if (!listWindow.Init()) return;
    modDeclaratii::HideWaitMsg();
    listWindow.ShowModal(this);
}

void frmC_DecSom2::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Returns before activateWindow, which would call a window that has just been closed to the
    // front.
    if (name == QLatin1String("actCancel")) {
        close();
        return;
    }
    if (name == QLatin1String("actMod"))
        StartModify();
    else if (name == QLatin1String("actValid"))
        ValSomAtor();
    else if (name == QLatin1String("actRenunt"))
        GridF10();
    else if (name == QLatin1String("actExp"))
        ExportDecSom();
    else if (name == QLatin1String("actList"))
        ListareDecSom();
    activateWindow();
}

// The text is cleaned and put back first, so the totals are computed from the same figure the box
// shows. No refusal message comes from here, as save is false.
void frmC_DecSom2::amountLeft(const QString& name) {
    setText(name, modDecSomAtor::LeftAmountText(text(name)));
    RkSomAtor(false);
}

bool frmC_DecSom2::eventFilter(QObject* watched, QEvent* event) {
    // Esc while modifying: first the cancel of the page, then the window closes.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && mode_ == 2) {
        // Keys from another window, such as a modal one opened from here, are left alone; only
        // this window's own widgets cancel and close.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            // The cancel comes before the close, since an accepted close drops record_, from which
            // GridF10 restores the boxes.
            GridF10();
            close();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        const QString name = watched->property("amountBox").toString();
        if (!name.isEmpty()) amountLeft(name);
    }
    return wfForm::eventFilter(watched, event);
}

// wfForm may refuse the close, and then the record has to stay. After an accepted one record_ is
// null while the object can live on, so code that may still run has to test it, as GridF10 does.
void frmC_DecSom2::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    Host().logDebug(QStringLiteral("-> ") + kName + QStringLiteral("::UnloadForm()"));
    record_.reset();
    Host().logDebug(QStringLiteral("<- ") + kName + QStringLiteral("::UnloadForm()"));
}

}  // namespace corvalt::declarations
