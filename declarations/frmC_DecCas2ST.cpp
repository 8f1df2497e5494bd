/*
 * Shows the month's employer row of technical unemployment on three tabs, after refreshing it from
 * the insured rows. The constructor lays out the boxes from the control table and reads no data;
 * FormLoad then writes the average number and the income totals to XA12ST, copies the employer's
 * identification to XA11ST and fills the boxes, so opening the window changes both tables. The
 * methods share record_ (the row on screen), controls_ (widgets by name) and mode_, which is -1
 * while loading, 0 while browsing and 2 while editing. ModCasST starts an edit, and both ValCasST
 * and RenCasST leave it through RenCasST, which redraws from record_.
 */
#include "declarations/frmC_DecCas2ST.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_ExDecCAS.h"
#include "declarations/frmC_LsDeclCAS.h"
#include "declarations/modDecCASFunctions.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/ControlRows.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

using Kind = shell::ControlKind;

// A control of the window: its row (its tab the row's page; the column empty when the
// window fills it itself or leaves it empty) and the letter of its line.
struct Control : shell::ControlRow {
    // An empty letter uses up no rank, so the hidden DBtx_CASS145 row leaves no gap in the
    // lettering.
    const char* letter = "";  // "*": lettered at opening by rank, from I.
};

// The rows of the ordinary employer window, tab by tab; all read-only, the number of
// sheets editable while modifying; the bank accounts stay empty.
// clang-format off
const Control kControls[] = {
    {{.name = "DBtx_DenAtor", .caption = "Angajator :", .column = "Den"}, "A."},
    {{.name = "DBtx_CFAtor", .caption = "C.U.I. sau Cod Fiscal :", .column = "CF"}, "B."},
    {{.name = "DBtx_CNPAtor", .caption = "CNP (angajator persoana fizica) :", .column = "CNPA"}},
    {{.name = "DBtx_RC(0)", .caption = "Nr. inreg. la Registrul Comertului :", .column = "Rj"}, "C."},
    {{.name = "DBtx_RC(1)", .caption = "/", .column = "Rn"}},
    {{.name = "DBtx_RC(2)", .caption = "/", .column = "Ra"}},
    {{.name = "TxFm_NrM", .caption = "Numar mediu de asigurati :", .column = "NrM"}, "D."},
    {{.name = "DBtx_FS(0)", .caption = "Total fond salarii brute realizate :"}, "E."},
    {{.name = "lb_DinCare(0)", .caption = "din care :", .kind = Kind::Label}},
    {{.name = "DBtx_FS(1)", .caption = "- in cond. normale :"}, "F."},
    {{.name = "DBtx_FS(2)", .caption = "- in cond. deosebite :"}, "G."},
    {{.name = "DBtx_FS(3)", .caption = "- in cond. speciale :"}, "H."},
    {{.name = "DBtx_TBASS(0)", .caption = "Tot. BC a contr. BASS af. conc. si indemn. :", .column = "TBASS"}, "*"},
    {{.name = "lb_DinCare(1)", .caption = "din care :", .kind = Kind::Label}},
    {{.name = "DBtx_TBASS(1)", .caption = "- in cond. normale :", .column = "TBASS_N"}, "*"},
    {{.name = "DBtx_TBASS(2)", .caption = "- in cond. deosebite :", .column = "TBASS_D"}, "*"},
    {{.name = "DBtx_TBASS(3)", .caption = "- in cond. speciale :", .column = "TBASS_S"}, "*"},
    {{.name = "DBtx_CASS", .caption = "Total contributii individuale de asigurari sociale de virat :", .column = "CASS"}, "*"},
    {{.name = "DBtx_CASAn", .caption = "Total contributie CAS datorata de angajator :", .column = "CASAn"}, "*"},
    {{.name = "DBtx_CASAn_CM", .caption = "Tot. CAS datorat de angajator pt. conc. si indemn. cf. OUG 158 modif. si compl. :", .column = "CASAn_CM"}, "*"},
    {{.name = "DBtx_AjutDeces", .caption = "Ajutoare de deces de suportat din Bug. Asig. Soc. de Stat :", .column = "AjutDeces"}, "*"},
    {{.name = "DBtx_CASVir", .caption = "Total CAS angajator de virat (Legea 19 modificata si completata) :", .column = "CASVir"}, "*"},
    {{.name = "DBtx_CAAmBp", .caption = "Contr. de asig. pt. acc. m-ca si boli prof. dator. de angajator (L346/2002 m. si c.) :", .column = "CAAMBP"}, "*"},
    {{.name = "DBtx_PFAAMBP", .caption = "Total cuantum prestatii de asigurari soc. suportate din FAAMBP (L.346/2002 modif. si compl.) :", .column = "PFAAMBP"}, "*"},
    {{.name = "DBtx_CASS145", .caption = "Contributia la asig. de sanatate conform Legii 150/2000 :", .column = "CASS145"}},
    {{.name = "DBtx_CASS145A", .caption = "Contributia la asig. de sanatate conform Legii 95/2006 art. 260 alin. (3) pt. acc. m-ca si b. prof. :", .column = "CASS145A"}, "*"},
    {{.name = "DBtx_Contr_CM", .caption = "Contributia pt. conc. si indemn. cf. art. 6(7) / OUG 158 modif. si complet., sup. din FAAMBP :", .column = "Contr_CM"}, "*"},
    {{.name = "DBtx_FAMBPV", .caption = "Contributia de asig. pt. accid. munca si boli prof. de virat (L.346/2002 modif. si complet.) :", .column = "FAMBPV"}, "*"},

    {{.name = "DBtx_A_Loca", .caption = "Adresa - Localitatea :", .column = "A_Loca", .page = 1}, "W."},
    {{.name = "DBtx_A_Str", .caption = "Strada :", .column = "A_Str", .page = 1}},
    {{.name = "DBtx_A_Nr", .caption = "Numar :", .column = "A_Nr", .page = 1}},
    {{.name = "DBtx_A_Bl", .caption = "Bloc :", .column = "A_Bl", .page = 1}},
    {{.name = "DBtx_A_Sc", .caption = "Scara :", .column = "A_Sc", .page = 1}},
    {{.name = "DBtx_A_Et", .caption = "Etaj :", .column = "A_Et", .page = 1}},
    {{.name = "DBtx_A_Ap", .caption = "Apartament :", .column = "A_Ap", .page = 1}},
    {{.name = "DBtx_Telefon", .caption = "Telefon :", .column = "Telefon", .page = 1}},
    {{.name = "DBtx_A_Sect", .caption = "Sector :", .column = "A_Sect", .page = 1}},
    {{.name = "DBtx_E_mail", .caption = "e-mail :", .column = "E_mail", .page = 1}},

    {{.name = "DBtx_NrF", .caption = "Nr. file in Anexa 1.1 :", .column = "NrF", .page = 2}},
    {{.name = "DBtx_CodJud", .caption = "Codul judetului :", .column = "A_Jud", .page = 2}},
    {{.name = "DBtx_CodCAEN", .caption = "Codul CAEN :", .column = "CodCaen", .page = 2}},
    {{.name = "TxDt_DataLich", .caption = "Data lichidarii drepturilor salariale (zz/ll/aaaa) :", .page = 2}},
    {{.name = "lb_Conturi", .caption = "Conturi bancare :", .kind = Kind::Label, .page = 2}},
    {{.name = "DBtx_B(0)", .caption = "Banca :", .page = 2}},
    {{.name = "DBtx_F(0)", .caption = "Filiala :", .page = 2}},
    {{.name = "DBtx_C(0)", .caption = "Cont :", .page = 2}},
    {{.name = "DBtx_B(1)", .caption = "Banca :", .page = 2}},
    {{.name = "DBtx_F(1)", .caption = "Filiala :", .page = 2}},
    {{.name = "DBtx_C(1)", .caption = "Cont :", .page = 2}},
    {{.name = "DBtx_B(2)", .caption = "Banca :", .page = 2}},
    {{.name = "DBtx_F(2)", .caption = "Filiala :", .page = 2}},
    {{.name = "DBtx_C(2)", .caption = "Cont :", .page = 2}},
    {{.name = "DBtx_B(3)", .caption = "Banca :", .page = 2}},
    {{.name = "DBtx_F(3)", .caption = "Filiala :", .page = 2}},
    {{.name = "DBtx_C(3)", .caption = "Cont :", .page = 2}},
    {{.name = "lb_Pers", .caption = "Persoana autorizata :", .kind = Kind::Label, .page = 2}},
    {{.name = "DBtx_SNume", .caption = "Nume :", .column = "SNume", .page = 2}},
    {{.name = "DBtx_SPrenume", .caption = "Prenume :", .column = "SPrenume", .page = 2}},
    {{.name = "DBtx_SFunc", .caption = "Functia :", .column = "SFunc", .page = 2}},
};
// clang-format on

QString month() {
    // The filter shared by the statements on both tables, built anew from the globals at every
    // call, for example " WHERE Cod_Unit=3 AND AN=2009 AND LN=5". The leading space matters, as
    // callers append it straight after a table name or a SET list.
    return QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

// A SUM over no rows comes back as SQL NULL, so callers test with this before they treat a value
// as a number.
bool empty(const Value& v) {
    return v.isNull() || v.isEmpty();
}

// Text for a box. A null gives an empty string, not "0"; a caller that wants a zero on screen has
// to put it there itself, as the income totals do.
QString valueText(const Value& v) {
    if (empty(v)) return QString();
    if (v.isNumeric()) {
        const double d = v.toDouble();
        // Whole numbers lose their decimals and others get two: 12.0 gives "12", 12.5 gives
        // "12.50".
        if (d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    return v.toText().trimmed();
}

// Reads from the row the recordset stands on, so callers check for an empty set and, for record_,
// call MoveFirst before coming here.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    return rs->Fields()->Item(Value(QLatin1String(column)))->Value();
}

// A number as SQL text, a null or an empty sum as 0.
QString sqlNumber(const Value& v) {
    // QString::number ignores the user's locale, so the decimal sign is a point and the text fits
    // into SQL: 1234.5 gives "1234.50". With a decimal comma the SET list would fall apart.
    return empty(v) ? QStringLiteral("0") : QString::number(v.toDouble(), 'f', 2);
}

}  // namespace

frmC_DecCas2ST::frmC_DecCas2ST(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DecCas2ST"));
    buildControls();
}

frmC_DecCas2ST::~frmC_DecCas2ST() = default;

// An unknown name, or one that belongs to a label, gives an empty string, because qobject_cast
// passes a null through and rejects other types.
QString frmC_DecCas2ST::text(const QString& name) const {
    auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(name));
    return b ? b->Text() : QString();
}

// A name that is no text box is ignored without a message, so a mistyped name shows up as a box
// that stays blank.
void frmC_DecCas2ST::setText(const QString& name, const QString& t) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(name))) b->setText(t);
}

// Builds the three panels from kControls. The order of the table is the order on screen, since a
// row goes to the next free grid line of its page.
void frmC_DecCas2ST::buildControls() {
    auto* body = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    body->addWidget(lb_LunAn);
    // The tab order is tied to the page numbers in kControls, to panelNames and to the stack:
    // index 0, 1 or 2 means the same panel in all of them.
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    for (const char* t : {"Date principale", "Adresa", "Date referitoare la transmitere"})
        tabDecl->addTab(QLatin1String(t));
    body->addWidget(tabDecl);
    // The panels in one place under the tab strip, which stays where it is.
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("stkDecl"));
    body->addWidget(stack_, 1);
    QGridLayout* grids[3];
    // The next free grid line of each page, counted separately so that every panel starts at its
    // own top.
    int rows[3] = {0, 0, 0};
    const char* panelNames[3] = {"pctDecl", "pctAdr", "pctTran"};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QWidget(stack_);
        panels_[i]->setObjectName(QLatin1String(panelNames[i]));
        grids[i] = new QGridLayout(panels_[i]);
        grids[i]->setAlignment(Qt::AlignTop);
        stack_->addWidget(panels_[i]);
    }
    char letter = 'I';
    shell::ControlRowBuilder builder(this, shell::CaptionName::Suffix);
    builder.build(
        kControls, [&](const Control& c) { return panels_[c.page]; },
        [&](const Control& c, QWidget* w) {
            const QString name = QLatin1String(c.name);
            // Registered before the branches below, so labels and the parts of the register number
            // can be found by name too.
            controls_.insert(name, w);
            if (c.kind == Kind::Label) {
                grids[c.page]->addWidget(w, rows[c.page]++, 1, 1, 3);
                return;
            }
            // Every box starts disabled; ModCasST enables DBtx_NrF and RenCasST disables it again.
            w->setEnabled(false);
            // The cast holds as long as every row that is not a Label is built as a DBTextBox;
            // another kind of control would need its own branch before this point. The filter sits
            // on the inner editor because that is the object eventFilter compares with.
            if (QWidget* editor = static_cast<fernholt::DBTextBox*>(w)->getTextBox()) editor->installEventFilter(this);
            // The register number's three parts share one row.
            if (name == QLatin1String("DBtx_RC(1)") || name == QLatin1String("DBtx_RC(2)")) {
                grids[c.page]->addWidget(w, rows[c.page] - 1, name == QLatin1String("DBtx_RC(1)") ? 3 : 4);
                return;
            }
            // What follows the first underscore names the companion labels: "DBtx_CASAn_CM" gives
            // "CASAn_CM" and so "lb_Lit_CASAn_CM". Later lookups such as "lb_FS(0)" and
            // "lb_CASS145" rest on this scheme.
            const QString suffix = name.mid(name.indexOf(QLatin1Char('_')) + 1);
            // The counter moves on in the "*" case alone; a written or empty letter is taken as it
            // stands, and an empty one still gets its blank label.
            auto* lettered = new QLabel(QLatin1String(c.letter) == QLatin1String("*")
                                            ? QString(QLatin1Char(letter++)) + QLatin1Char('.')
                                            : QString::fromLatin1(c.letter),
                                        panels_[c.page]);
            lettered->setObjectName(QStringLiteral("lb_Lit_") + suffix);
            QLabel* label = builder.caption(c, panels_[c.page]);
            controls_.insert(lettered->objectName(), lettered);
            controls_.insert(label->objectName(), label);
            grids[c.page]->addWidget(lettered, rows[c.page], 0);
            grids[c.page]->addWidget(label, rows[c.page], 1);
            grids[c.page]->addWidget(w, rows[c.page]++, 2);
        });
    // The health contribution of the old law is not shown.
    for (const QString& n : {QStringLiteral("lb_Lit_CASS145"), QStringLiteral("lb_CASS145"), QStringLiteral("DBtx_CASS145")})
        controls_.value(n)->setVisible(false);
    // Connected after the tabs were added, so the currentChanged that QTabBar sends for its first
    // tab does not arrive here.
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int i) { tabClicked(i); });
}

void frmC_DecCas2ST::tabClicked(int index) {
    // QTabBar reports -1 when it has no current tab; the range test keeps such an index from the
    // stack.
    if (index >= 0 && index < 3) stack_->setCurrentIndex(index);
}

// Replaces the whole action set. The editing set has no exit, list or export, so those actions
// come back once the edit is validated or given up.
void frmC_DecCas2ST::setActionSet(bool edit) {
    // Without the clearing, the new set would be added to the previous one.
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (edit) {
        Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
        Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        Actions()->Append(QStringLiteral("actModDec"), 117, QStringLiteral("Modific"), false, true, true);
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        Actions()->Append(QStringLiteral("actLstDec"), 124, QStringLiteral("&Listarea Declaratiilor"), false, true, true);
        Actions()->Append(QStringLiteral("actExpDec"), 125, QStringLiteral("&Exportul Declaratiilor"), false, true, true);
    }
    // The bar shows the set of the state the window is in now.
    Actions()->show();
}

// Reads the row with all its columns, as showRecord looks them up by the names in kControls. It is
// called after an update so that record_ carries the stored values; a failure is left to the
// caller.
std::shared_ptr<stravon::DBRecordset> frmC_DecCas2ST::GetRcsCAS2ST() {
    return DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("XA12ST")) + month());
}

// The order of the steps counts: the average is stored first, the row is read back, its
// identification goes to the insured rows, and the income sums are shown and stored last. Returns
// false once a failure has been logged and told, with mode_ still at -1.
bool frmC_DecCas2ST::FormLoad() {
    Host().logDebug(QStringLiteral("Ofrm_DecCas2ST::Form_Load"));
    mode_ = -1;
    const QString employer = DBUtils::MonthTable(QStringLiteral("XA12ST"));
    const QString insured = DBUtils::MonthTable(QStringLiteral("XA11ST"));
    try {
        setActionSet(false);
        // The average number of insured, in hundredths rounded half up; without a norm 0.
        Value nrm(0.0);
        // Guards the division below. With 150 insured days and a norm of 21 days, 150 / 21 =
        // 7.1428... is stored as 7.14.
        if (GCf_ZiNorm > 0) {
            auto days = DBConn->Execute(QStringLiteral("SELECT COALESCE(SUM(") + modDecCASFunctions::InsuredDaysSql() + QStringLiteral("),0) AS Z FROM ") +
                                        insured + month());
            const double z = days && !days->IsEmpty() ? field(days, "Z").toDouble() : 0.0;
            nrm = modGenerals::RoundHalfUp(Value(z / GCf_ZiNorm), 2);
        } else {
            // This is a notice and does not stop the load; the window opens with an average of 0.
            wfCommon::MsgBoxEx(QStringLiteral("Completati Nr. zile lucratoare in luna ..."), QString(), 64, kTitle);
        }
        // The income columns are set to 0 here and get their sums at the end of the load. An
        // UPDATE that matches no row raises no error, so a missing employer row comes to light at
        // the read that follows.
        DBConn->Execute(QStringLiteral("UPDATE ") + employer + QStringLiteral(" SET NrM=") + sqlNumber(nrm) +
                        QStringLiteral(",FS=0,FSN=0,FSD=0,FSS=0") + month());
        record_ = GetRcsCAS2ST();
        if (!record_ || record_->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("frmC_DecCas2ST"),
                                 QStringLiteral("Nu exista inregistrare pentru angajator..."));
        record_->MoveFirst();
        // The employer's identification into every insured row of the month.
        DBConn->Execute(QStringLiteral("UPDATE ") + insured + QStringLiteral(" SET CF=") + sqlNumber(field(record_, "CF")) +
                        QStringLiteral(",RJ='") + valueText(field(record_, "Rj")).replace(QLatin1Char('\''), QStringLiteral("''")) +
                        QStringLiteral("',RN=") + sqlNumber(field(record_, "Rn")) + QStringLiteral(",RA=") +
                        sqlNumber(field(record_, "Ra")) + month());
        // Year times 12 plus month puts the months on one scale: January 2008 is 2008 * 12 + 1 =
        // 24097, while December 2007 gives 24096 and keeps the caption from the table.
        if (GCf_A_s * 12 + GCf_L_s >= 24097)
            qobject_cast<QLabel*>(controls_.value(QStringLiteral("lb_FS(0)")))->setText(QStringLiteral("Total venituri brute realizate :"));
        showRecord();
        // The income totals, each from its own sum, stored as the boxes show them.
        const char* totals[4] = {"TV", "TVN", "TVD", "TVS"};
        // The three lists run in step: totals[i] is summed from the insured rows, shown in
        // DBtx_FS(i) and stored in columns[i]. A change of order in one must be made in the
        // others.
        QStringList stored;
        const char* columns[4] = {"FS", "FSN", "FSD", "FSS"};
        for (int i = 0; i < 4; ++i) {
            auto sum = DBConn->Execute(QStringLiteral("SELECT sum(%1) AS T FROM ").arg(QLatin1String(totals[i])) + insured + month());
            const Value t = sum && !sum->IsEmpty() ? field(sum, "T") : Value();
            // With no insured rows the sum is null: the box shows "0" and the column gets 0.00. A
            // sum of 1234.5 is shown and stored as 1234.50.
            setText(QStringLiteral("DBtx_FS(%1)").arg(i), empty(t) ? QStringLiteral("0") : valueText(t));
            stored << QLatin1String(columns[i]) + QStringLiteral(" = ") + sqlNumber(t);
        }
        // One statement stores the four sums together. record_ need not be read again for them,
        // because the DBtx_FS rows name no column and showRecord leaves those boxes alone.
        DBConn->Execute(QStringLiteral("UPDATE ") + employer + QStringLiteral(" SET ") + stored.join(QStringLiteral(", ")) + month());
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' ') +
                          (InArh ? QStringLiteral("(A) ") : QString()));
        setWindowTitle(QStringLiteral(" Declaratia CAS somaj tehnic - Angajator - ") + GCf_DenUnit.toText());
        tabDecl->setCurrentIndex(0);
        // Called directly because setCurrentIndex sends no signal when tab 0 is already the
        // current one.
        tabClicked(0);
        mode_ = 0;
        wfZorvexInterface::SetTextLCD(QStringLiteral("Macheta declaratiei CAS somaj tehnic angajator incarcata"));
        // Opened by the insured window, it has no menu item of its own.
        wfZorvexInterface::SetItemState(Value(QString()), 1);
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                        QStringLiteral("frmC_DecCas2ST::Form_Load"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei declaratiei CAS somaj tehnic angajator ..."),
                           e.numberAndDescription(), 16, kTitle);
        return false;
    }
}

// Fills the boxes that name a column from the current row of record_, which must not be empty.
// Rows without a column keep their text, apart from the settlement date and the register number,
// which are handled separately below.
void frmC_DecCas2ST::showRecord() {
    for (const Control& c : kControls)
        if (*c.column && c.kind != Kind::Label) setText(QLatin1String(c.name), valueText(field(record_, c.column)));
    // The date is kept as three numbers. The year decides whether there is one: an empty year
    // blanks the box, while 2009, 5 and 7 give "2009-05-07", padded with zeros.
    const Value d = field(record_, "DCZZ"), m = field(record_, "DCLL"), y = field(record_, "DCAA");
    setText(QStringLiteral("TxDt_DataLich"),
            empty(y) ? QString()
                     : QStringLiteral("%1-%2-%3")
                           .arg(int(y.toDouble()), 4, 10, QLatin1Char('0'))
                           .arg(int(m.toDouble()), 2, 10, QLatin1Char('0'))
                           .arg(int(d.toDouble()), 2, 10, QLatin1Char('0')));
    // The trade register as the unit window holds it ("J40"): the row keeps the form
    // the file takes.
    if (!modDeclaratii::RstDateUnit) modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    // These values replace the ones the loop above took from record_. When the unit's recordset
    // has no current row, the values from record_ stay on screen.
    if (const auto& unit = modDeclaratii::RstDateUnit; unit && !unit->Eof()) {
        setText(QStringLiteral("DBtx_RC(0)"), valueText(field(unit, "Rj")));
        setText(QStringLiteral("DBtx_RC(1)"), valueText(field(unit, "Rn")));
        setText(QStringLiteral("DBtx_RC(2)"), valueText(field(unit, "Ra")));
    }
}

void frmC_DecCas2ST::ModCasST() {
    // Only the number of sheets, on its own tab.
    if (tabDecl->currentIndex() != 2) {
        wfCommon::MsgBoxEx(QStringLiteral("In acest tab nu puteti modifica..."), QString(), 64, kTitle);
        return;
    }
    // Mode 2 tells eventFilter that Escape has an edit to give up.
    mode_ = 2;
    setActionSet(true);
    // Enabled before the focus is set, because Qt gives no keyboard focus to a disabled widget.
    controls_.value(QStringLiteral("DBtx_NrF"))->setEnabled(true);
    controls_.value(QStringLiteral("DBtx_NrF"))->setFocus();
}

bool frmC_DecCas2ST::ValCasST() {
    // The typed text is turned into a whole number before it reaches the SQL, so the statement
    // gets plain digits with at most a sign; the cast drops a fraction, 3.7 becoming 3.
    const QString sheets = QString::number(qint64(modGenerals::Val(text(QStringLiteral("DBtx_NrF")))));
    try {
        DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("XA12ST")) + QStringLiteral(" SET NrF=") +
                        sheets + month());
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la salvarea declaratiei CAS somaj tehnic angajator ..."),
                           e.numberAndDescription(), 16, kTitle);
        // The window stays in editing mode with the box enabled and the typed text in place, so
        // the user can validate again or give up.
        return false;
    }
    // Shows the number as stored. If the read below finds no row, RenCasST skips its redraw and
    // this text is what stays in the box.
    setText(QStringLiteral("DBtx_NrF"), sheets);
    record_ = GetRcsCAS2ST();
    if (record_ && !record_->IsEmpty()) record_->MoveFirst();
    // Here this does not undo the change: record_ has just been read again, so the redraw shows
    // the new number and the rest restores browsing.
    RenCasST();
    return true;
}

// Ends an edit by redrawing from record_, which overwrites whatever was typed. It writes nothing
// to the database.
void frmC_DecCas2ST::RenCasST() {
    if (record_ && !record_->IsEmpty()) showRecord();
    controls_.value(QStringLiteral("DBtx_NrF"))->setEnabled(false);
    mode_ = 0;
    setActionSet(false);
}

void frmC_DecCas2ST::ShowFrmLsDecCAS() {
    frmC_LsDeclCAS list(this);
    if (list.Init(1)) list.ShowModal(this);
}

void frmC_DecCas2ST::ShowFrmExDecCAS() {
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...se incarca macheta pt. generarea declaratiilor (electronic/lista)"));
    frmC_ExDecCAS window;
    const bool ready = window.Init(1);
    // Hidden before the result is tested, so the message goes away when Init fails as well and
    // does not stay up beside the modal window.
    modDeclaratii::HideWaitMsg();
    if (ready) window.ShowModal(this);
}

// Dispatches on the names given in setActionSet, so a renamed action must be changed in both
// places. actHelp and actCancel have no branch here and go to wfForm.
void frmC_DecCas2ST::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actModDec"))
        ModCasST();
    else if (name == QLatin1String("actValid"))
        ValCasST();
    else if (name == QLatin1String("actRenunt"))
        RenCasST();
    else if (name == QLatin1String("actLstDec"))
        ShowFrmLsDecCAS();
    else if (name == QLatin1String("actExpDec"))
        ShowFrmExDecCAS();
    else
        wfForm::Actions_OnExecute(action);
}

// Sees the keys of the editors it was installed on in buildControls. Returning true keeps a
// handled key from the editor.
bool frmC_DecCas2ST::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* sheets = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_NrF")));
        // Enter in the number of sheets keeps its number only.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && sheets && watched == sheets->getTextBox()) {
            // Tidies the text with the same conversion as ValCasST, but saves nothing; storing is
            // left to actValid.
            sheets->setText(QString::number(qint64(modGenerals::Val(sheets->Text()))));
            return true;
        }
        if (key == Qt::Key_Escape) {
            // The edit is given up first, so close() starts from browsing mode and the typed
            // number is dropped.
            if (mode_ == 2) RenCasST();
            close();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::declarations
