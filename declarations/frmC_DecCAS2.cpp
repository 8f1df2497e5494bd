/*
 * Shows and edits the employer's row of the month's CAS declaration on three tabs, whose boxes
 * come from one table, kControls. Init reads the row into record_, completes it from the unit's
 * data and fills the boxes. ModDecCAS2 opens the boxes of the current tab, ValDecCAS2 copies the
 * edited tabs back into record_ and writes them in one transaction, and RenDecCAS2 returns to
 * browsing. These steps share mode_ (2 during an edit), editedTabs_ and shown_, the image of the
 * row against which a save looks for another program's change.
 */
#include "declarations/frmC_DecCAS2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/RoutineRegistry.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/frmC_DetFBCAS.h"
#include "declarations/frmC_ExDecCAS.h"
#include "declarations/frmC_LsDeclCAS.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecCASFunctions.h"
#include "declarations/modDecSom.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "shell/AccountBox.h"
#include "shell/BoxTexts.h"
#include "shell/ControlRows.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

using Kind = shell::ControlKind;
using shell::EditRule;
// How a box is filled from the row and copied back into it.
// EmployerCode: the number the code column keeps of the code typed (EmployerCodeNumber).
enum class Fill { Plain, BlankWhenEmpty, ZeroWhenEmpty, NumericValue, EmployerCode };

// A control of the window: its row (its tab the row's page; a box the clerk never
// types in is a display row; an amount right-aligned), the letter of its line and how
// the box is filled.
struct Control : shell::ControlRow {
    const char* letter = "";  // the letter label's text; "*" set at opening by the row's rank
    // A Plain row goes both ways as text. When its box is empty, setField stores Null in a number
    // column and an empty text in a text column.
    Fill fill = Fill::Plain;
};

// The window's controls in screen order, tab by tab.
// clang-format off
const Control kControls[] = {
    {{.name = "DBtx_DenAtor", .caption = "Angajator :", .kind = Kind::Text, .column = "Den"}, "A.", Fill::BlankWhenEmpty},
    {{.name = "DBtx_CFAtor", .caption = "C.U.I. sau Cod Fiscal :", .kind = Kind::Text, .column = "CF", .right = true}, "B.", Fill::EmployerCode},
    {{.name = "DBtx_CNPAtor", .caption = "CNP (angajator persoana fizica) :", .kind = Kind::Text, .column = "CNPA", .right = true}, "", Fill::EmployerCode},
    {{.name = "DBtx_RC(0)", .caption = "Nr. inreg. la Registrul Comertului :", .kind = Kind::Text, .column = "Rj"}, "C.", Fill::BlankWhenEmpty},
    {{.name = "DBtx_RC(1)", .caption = "/", .kind = Kind::Text, .column = "Rn", .right = true}, "", Fill::ZeroWhenEmpty},
    {{.name = "DBtx_RC(2)", .caption = "/", .kind = Kind::Text, .column = "Ra", .right = true}, "", Fill::ZeroWhenEmpty},
    {{.name = "TxFm_NrM", .caption = "Numar mediu de asigurati :", .kind = Kind::Number, .column = "NrM"}, "D."},
    {{.name = "DBtx_FS(0)", .caption = "Total fond salarii brute realizate :", .kind = Kind::Text, .column = "FS", .right = true, .edit = EditRule::Never}, "E."},
    {{.name = "lb_DinCare(0)", .caption = "din care :", .kind = Kind::Label, .edit = EditRule::Never}},
    {{.name = "DBtx_FS(1)", .caption = "- in cond. normale :", .kind = Kind::Text, .column = "FSN", .right = true, .edit = EditRule::Never}, "F."},
    {{.name = "DBtx_FS(2)", .caption = "- in cond. deosebite :", .kind = Kind::Text, .column = "FSD", .right = true, .edit = EditRule::Never}, "G."},
    {{.name = "DBtx_FS(3)", .caption = "- in cond. speciale :", .kind = Kind::Text, .column = "FSS", .right = true, .edit = EditRule::Never}, "H."},
    {{.name = "DBtx_TBASS(0)", .caption = "Tot. BC a contr. BASS af. conc. si indemn. :", .kind = Kind::Text, .column = "TBASS", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "lb_DinCare(1)", .caption = "din care :", .kind = Kind::Label, .edit = EditRule::Never}},
    {{.name = "DBtx_TBASS(1)", .caption = "- in cond. normale :", .kind = Kind::Text, .column = "TBASS_N", .right = true}, "*"},
    {{.name = "DBtx_TBASS(2)", .caption = "- in cond. deosebite :", .kind = Kind::Text, .column = "TBASS_D", .right = true}, "*"},
    {{.name = "DBtx_TBASS(3)", .caption = "- in cond. speciale :", .kind = Kind::Text, .column = "TBASS_S", .right = true}, "*"},
    {{.name = "DBtx_CASS", .caption = "Total contributii individuale de asigurari sociale de virat :", .kind = Kind::Text, .column = "CASS", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_CASAn", .caption = "Total contributie CAS datorata de angajator :", .kind = Kind::Text, .column = "CASAn", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_CASAn_CM", .caption = "Tot. CAS datorat de angajator pt. conc. si indemn. cf. OUG 158 modif. si compl. :", .kind = Kind::Text, .column = "CASAn_CM", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_AjutDeces", .caption = "Ajutoare de deces de suportat din Bug. Asig. Soc. de Stat :", .kind = Kind::Text, .column = "AjutDeces", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_CASVir", .caption = "Total CAS angajator de virat (Legea 19 modificata si completata) :", .kind = Kind::Text, .column = "CASVir", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_CAAmBp", .caption = "Contr. de asig. pt. acc. m-ca si boli prof. dator. de angajator (L346/2002 m. si c.) :", .kind = Kind::Text, .column = "CAAMBP", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_PFAAMBP", .caption = "Total cuantum prestatii de asigurari soc. suportate din FAAMBP (L.346/2002 modif. si compl.) :", .kind = Kind::Text, .column = "PFAAMBP", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_CASS145", .caption = "Contributia la asig. de sanatate conform Legii 150/2000 :", .kind = Kind::Text, .column = "CASS145", .right = true, .edit = EditRule::Never}},
    {{.name = "DBtx_CASS145A", .caption = "Contributia la asig. de sanatate conform Legii 95/2006 art. 260 alin. (3) pt. acc. m-ca si b. prof. :", .kind = Kind::Text, .column = "CASS145A", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_Contr_CM", .caption = "Contributia pt. conc. si indemn. cf. art. 6(7) / OUG 158 modif. si complet., sup. din FAAMBP :", .kind = Kind::Text, .column = "Contr_CM", .right = true, .edit = EditRule::Never}, "*"},
    {{.name = "DBtx_FAMBPV", .caption = "Contributia de asig. pt. accid. munca si boli prof. de virat (L.346/2002 modif. si complet.) :", .kind = Kind::Text, .column = "FAMBPV", .right = true, .edit = EditRule::Never}, "*"},

    {{.name = "DBtx_A_Loca", .caption = "Adresa - Localitatea :", .kind = Kind::Text, .column = "A_Loca", .page = 1}, "W."},
    {{.name = "DBtx_A_Str", .caption = "Strada :", .kind = Kind::Text, .column = "A_Str", .page = 1}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_A_Nr", .caption = "Numar :", .kind = Kind::Text, .column = "A_Nr", .page = 1}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_A_Bl", .caption = "Bloc :", .kind = Kind::Text, .column = "A_Bl", .page = 1}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_A_Sc", .caption = "Scara :", .kind = Kind::Text, .column = "A_Sc", .page = 1}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_A_Et", .caption = "Etaj :", .kind = Kind::Text, .column = "A_Et", .page = 1}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_A_Ap", .caption = "Apartament :", .kind = Kind::Text, .column = "A_Ap", .page = 1}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_Telefon", .caption = "Telefon :", .kind = Kind::Text, .column = "Telefon", .page = 1}},
    {{.name = "DBtx_A_Sect", .caption = "Sector :", .kind = Kind::Text, .column = "A_Sect", .page = 1, .right = true}, "", Fill::NumericValue},
    {{.name = "DBtx_E_mail", .caption = "e-mail :", .kind = Kind::Text, .column = "E_mail", .page = 1}, "", Fill::BlankWhenEmpty},

    {{.name = "DBtx_NrF", .caption = "Nr. file in Anexa 1.1 :", .kind = Kind::Text, .column = "NrF", .page = 2, .right = true}},
    {{.name = "DBtx_CodJud", .caption = "Codul judetului :", .kind = Kind::Text, .column = "A_Jud", .page = 2}},
    {{.name = "DBtx_CodCAEN", .caption = "Codul CAEN :", .kind = Kind::Text, .column = "CodCaen", .page = 2}},
    {{.name = "TxDt_DataLich", .caption = "Data lichidarii drepturilor salariale (zz/ll/aaaa) :", .kind = Kind::Date, .page = 2}},
    {{.name = "lb_Conturi", .caption = "Conturi bancare :", .kind = Kind::Label, .page = 2, .edit = EditRule::Never}},
    {{.name = "DBtx_B(0)", .caption = "Banca :", .kind = Kind::Text, .column = "B1", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_F(0)", .caption = "Filiala :", .kind = Kind::Text, .column = "F1", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_C(0)", .caption = "Cont :", .kind = Kind::Text, .column = "C1", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_B(1)", .caption = "Banca :", .kind = Kind::Text, .column = "B2", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_F(1)", .caption = "Filiala :", .kind = Kind::Text, .column = "F2", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_C(1)", .caption = "Cont :", .kind = Kind::Text, .column = "C2", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_B(2)", .caption = "Banca :", .kind = Kind::Text, .column = "B3", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_F(2)", .caption = "Filiala :", .kind = Kind::Text, .column = "F3", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_C(2)", .caption = "Cont :", .kind = Kind::Text, .column = "C3", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_B(3)", .caption = "Banca :", .kind = Kind::Text, .column = "B4", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_F(3)", .caption = "Filiala :", .kind = Kind::Text, .column = "F4", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_C(3)", .caption = "Cont :", .kind = Kind::Text, .column = "C4", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "lb_Pers", .caption = "Persoana autorizata :", .kind = Kind::Label, .page = 2, .edit = EditRule::Never}},
    {{.name = "DBtx_SNume", .caption = "Nume :", .kind = Kind::Text, .column = "SNume", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_SPrenume", .caption = "Prenume :", .kind = Kind::Text, .column = "SPrenume", .page = 2}, "", Fill::BlankWhenEmpty},
    {{.name = "DBtx_SFunc", .caption = "Functia :", .kind = Kind::Text, .column = "SFunc", .page = 2}, "", Fill::BlankWhenEmpty},
};
// clang-format on

// "DBtx_FS(1)" -> "FS(1)": the suffix that names its labels.
QString suffixOf(const QString& name) {
    // Everything after the first underscore is kept, later underscores included: "DBtx_CASAn_CM"
    // gives "CASAn_CM".
    return name.section(QLatin1Char('_'), 1);
}

bool empty(const Value& v) {
    return v.isNull() || v.isEmpty();
}

// Whole numbers lose their decimals and others get two: 1500.0 gives "1500", 1234.5 gives
// "1234.50". The 1e15 limit keeps the cast to a 64-bit integer in range. The decimal mark is a
// point whatever the locale, and setField reads it back.
QString valueText(const Value& v) {
    if (empty(v)) return QString();
    if (v.isNumeric()) {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    return v.toText();
}

// The recordset must exist and stand on a row, so callers test the pointer and Eof first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column) {
    return rs->Fields()->Item(Value(column))->Value();
}

// A box's text into a column of the record copy. A number column takes the text's
// number (an empty text Null); a text that is no number is refused, naming the column,
// before anything is written.
void setField(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column, const Value& v) {
    const auto& f = rs->Fields()->Item(Value(column));
    // Only a text going into a number column needs parsing. A text column, or a value that is
    // already a number, is stored as given.
    if (!f->IsNumericType() || !v.isString()) {
        f->setValue(v);
        return;
    }
    const QString t = v.toText().trimmed();
    if (t.isEmpty()) {
        f->setValue(Value::null());
        return;
    }
    // An optional sign, 1 to 18 digits and at most 8 decimals after a comma or a point. "12,50"
    // passes; "1.234,50" is refused, because thousands marks are not accepted.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d{1,18}([.,]\\d{1,8})?$"));
    if (!number.match(t).hasMatch())
        throw corvalt::Error(13, QStringLiteral("Ofrm_DecCAS2::RefreshRcs"),
                             QStringLiteral("Valoare nenumerica pentru ") + column + QStringLiteral(": ") + t);
    f->setValue(Value(QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()));
}

// Trimmed before it is cut, so that leading blanks do not use up the width.
QString cut(const Value& v, int width) {
    return empty(v) ? QString() : v.toText().trimmed().left(width);
}

// The transmission data the month's row lacks, from the unit's own: its county, its
// bank account as the first account, the authorised person (the unit's first
// signatory: the surname to the first blank, the rest, and the signatory's title),
// and the CAEN code the clerk typed in the unemployment declaration's employer row of
// the month. What the clerk typed in the row stays.
void transmissionFromUnit(const std::shared_ptr<stravon::DBRecordset>& unit) {
    // Limits the filling to the one row of this unit, year and month. The values go straight into
    // the table and not into record_, so the caller has to read the row again afterwards.
    const QString where =
        QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    const modDecSom::Signatory signatory = modDecSom::UnitSignatory(50);
    QString caen;
    // MAX returns one row even when no CAEN is found; its Null then becomes an empty text through
    // cut.
    auto typed = DBConn->Execute(QStringLiteral("SELECT MAX(TRIM(CAEN)) AS C FROM ") +
                                 DBUtils::MonthTable(QStringLiteral("XA2")) + modDecSom::PeriodCondition() +
                                 QStringLiteral(" AND COALESCE(TRIM(CAEN),'')<>''"));
    if (typed && !typed->Eof()) caen = cut(typed->Fields()->Item(0)->Value(), 4);
    using modDecSom::UnitText;
    // Columns that belong together travel in one group: bank, branch and account, or surname,
    // first name and title. The texts of the county and the bank group are cut to fixed widths
    // before they are passed.
    modDecSom::FillWhereEmpty(DBUtils::MonthTable(QStringLiteral("XA12")), where,
                              {{{QStringLiteral("A_Jud"), Value(modDecSom::UnitCountyNumber(unit).left(3))}},
                               {{QStringLiteral("B1"), Value(UnitText(unit, "Banca").left(16))},
                                {QStringLiteral("F1"), Value(UnitText(unit, "Filiala").left(16))},
                                {QStringLiteral("C1"), Value(UnitText(unit, "ContBancar").left(35))}},
                               {{QStringLiteral("SNume"), Value(signatory.surname)},
                                {QStringLiteral("SPrenume"), Value(signatory.firstName)},
                                {QStringLiteral("SFunc"), Value(signatory.title)}},
                               {{QStringLiteral("CodCaen"), Value(caen)}}});
}

}  // namespace

// Creates no boxes. Init does that through buildControls, and until then controls_, panels_ and
// stack_ must not be used.
frmC_DecCAS2::frmC_DecCAS2(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DecCAS2"));
    setWindowTitle(QStringLiteral("Declaratia CAS - Angajator"));
    // Closing the window does not delete it, so its lifetime stays with whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_DecCAS2::~frmC_DecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::Form_Terminate"));
}

// Reads any kind of box by its name in kControls. A date comes back as year, month and day at
// fixed places, which the save and the export cut out by position. An unknown name or a plain
// label gives an empty text.
QString frmC_DecCAS2::text(const QString& name) const {
    QWidget* w = controls_.value(name);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) return t->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) return n->Text();
    if (auto* d = qobject_cast<zenthor::TextDate*>(w)) return d->GetCDateYMD();
    return QString();
}

// The counterpart of text(): the casts let through only the kind the box really is, and an unknown
// name changes nothing. A date is expected in the order year, month, day.
void frmC_DecCAS2::setText(const QString& name, const QString& t) {
    QWidget* w = controls_.value(name);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setText(t);
    if (auto* d = qobject_cast<zenthor::TextDate*>(w)) d->setCDateYMD(t);
}

// Must run once, before paint, layoutForMonth or showRecord, since they look up the widgets
// registered here by name.
void frmC_DecCAS2::buildControls() {
    auto* body = new QVBoxLayout(this);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // With no height it stays unseen yet can still hold the focus, which ModDecCAS2 uses to steer
    // the caret.
    ck_ForFocus->setMaximumHeight(0);
    body->addWidget(ck_ForFocus);
    lb_Caption = new QLabel(this);
    lb_Caption->setObjectName(QStringLiteral("lb_Caption"));
    body->addWidget(lb_Caption);
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    // The order of the tabs has to match panelNames and the page numbers in kControls, because one
    // index serves for all three.
    for (const char* t : {"Date principale", "Adresa", "Date referitoare la transmitere"}) tabDecl->addTab(QLatin1String(t));
    body->addWidget(tabDecl);
    // The three panels in one place under the tab strip, as high as the tallest: the
    // strip stays where it is whichever tab is shown.
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("stkDecl"));
    body->addWidget(stack_, 1);
    const char* panelNames[] = {"pctDecl", "pctAdr", "pctTran"};
    QGridLayout* grids[3];
    // The next free grid row of each panel. The first panel has already used one for the
    // declaration's type when the boxes are placed.
    int rows[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto* p = new QFrame(stack_);
        p->setObjectName(QLatin1String(panelNames[i]));
        p->setAutoFillBackground(true);
        panels_[i] = p;
        grids[i] = new QGridLayout(p);
        grids[i]->setAlignment(Qt::AlignTop);
        controls_.insert(p->objectName(), p);
        stack_->addWidget(p);
    }
    lb_TipDecl = new QLabel(panels_[0]);
    lb_TipDecl->setObjectName(QStringLiteral("lb_TipDecl"));
    lb_TipDecl->setAlignment(Qt::AlignRight);
    grids[0]->addWidget(lb_TipDecl, rows[0]++, 0, 1, 4);

    shell::ControlRowBuilder builder(this, shell::CaptionName::Suffix);
    builder.build(
        kControls, [&](const Control& c) { return panels_[c.page]; },
        [&](const Control& c, QWidget* w) {
            QWidget* parent = panels_[c.page];
            QGridLayout* grid = grids[c.page];
            const QString name = QLatin1String(c.name);
            controls_.insert(name, w);
            // A section heading takes columns 1 to 3 of its own row and needs no letter, caption
            // or enabling.
            if (c.kind == Kind::Label) {
                grid->addWidget(w, rows[c.page]++, 1, 1, 3);
                return;
            }
            if (c.kind == Kind::Number) {
                auto* n = static_cast<zenthor::TextNrFormat*>(w);
                n->setDecimalPlaces(2);
                n->setMaxLength(8);
                n->setAllowNegative(false);
                n->setAlignment(1);
            } else if (c.kind == Kind::Date) {
                static_cast<zenthor::TextDate*>(w)->setMark(QStringLiteral("/"));
            } else if (QWidget* editor = static_cast<fernholt::DBTextBox*>(w)->getTextBox()) {
                // The inner editor receives the keys and the focus changes, not the bound box
                // around it, so the filter goes there. eventFilter depends on this for Esc and for
                // the recalculation of the base.
                editor->installEventFilter(this);
            }
            // Boxes start closed; setEditable opens those the clerk may change.
            w->setEnabled(false);
            // Room for an amount, a register number part or a name as the clerk types them.
            const bool registerPart = name.startsWith(QLatin1String("DBtx_RC("));
            w->setMinimumWidth(registerPart ? 60 : (c.right || c.kind != Kind::Text) ? 120 : 260);
            const QString suffix = suffixOf(name);
            // The register number's three boxes share one row.
            const bool sameRow = name == QLatin1String("DBtx_RC(1)") || name == QLatin1String("DBtx_RC(2)");
            // The first register box has already moved the row counter on, so the other two step
            // back one row into columns 3 and 4. They must come directly after it in kControls.
            // Returning here leaves them without a letter or caption label.
            if (sameRow) {
                grid->addWidget(w, rows[c.page] - 1, name == QLatin1String("DBtx_RC(1)") ? 3 : 4);
                return;
            }
            // A "*" is only a placeholder, so the label stays blank until layoutForMonth gives it
            // a letter.
            auto* letter = new QLabel(QString::fromLatin1(c.letter == QLatin1String("*") ? "" : c.letter), parent);
            letter->setObjectName(QStringLiteral("lb_Lit_") + suffix);
            QLabel* label = builder.caption(c, parent);
            controls_.insert(letter->objectName(), letter);
            // layoutForMonth finds captions such as "lb_FS(0)" under these names, so a changed
            // suffix in kControls must be followed there.
            controls_.insert(label->objectName(), label);
            grid->addWidget(letter, rows[c.page], 0);
            grid->addWidget(label, rows[c.page], 1);
            grid->addWidget(w, rows[c.page]++, 2);
        });
    // Connected last: QTabBar reports a change of tab as soon as its first tab is added, and at
    // that point the panels tabClicked needs do not exist yet.
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int i) { tabClicked(i); });
}

void frmC_DecCAS2::layoutForMonth() {
    // Rows I to V lettered by rank; the health contribution of the old law hidden.
    char letter = 'I';
    // The letter moves on only at rows marked "*". There are fourteen, from "DBtx_TBASS(0)" with
    // "I." to "DBtx_FAMBPV" with "V.". Adding or removing a marked row shifts the letters after
    // it.
    for (const Control& c : kControls)
        if (QLatin1String(c.letter) == QLatin1String("*"))
            if (auto* l = qobject_cast<QLabel*>(controls_.value(QStringLiteral("lb_Lit_") + suffixOf(QLatin1String(c.name)))))
                l->setText(QString(QLatin1Char(letter++)) + QLatin1Char('.'));
    // Only hidden, not removed: the row stays in kControls, so its value is still shown into the
    // box and copied back at a save.
    for (const QString& n : {QStringLiteral("lb_Lit_CASS145"), QStringLiteral("lb_CASS145"), QStringLiteral("DBtx_CASS145")})
        controls_.value(n)->setVisible(false);
    // Months are counted as year times 12 plus month. 2008 * 12 + 1 = 24097, so January 2008 is
    // the first with the new caption; December 2007 gives 24096 and keeps the old one.
    if (GCf_A_s * 12 + GCf_L_s >= 24097)
        qobject_cast<QLabel*>(controls_.value(QStringLiteral("lb_FS(0)")))->setText(QStringLiteral("Total venituri brute realizate :"));
}

void frmC_DecCAS2::showRecord() {
    for (const Control& c : kControls) {
        // Headings and the payment date name no column. The date is put together from its three
        // columns after the loop.
        if (!*c.column) continue;
        const Value v = field(record_, QLatin1String(c.column));
        const QString column = QLatin1String(c.column);
        QString t = valueText(v);
        const bool identity = column == QLatin1String("Den") || column == QLatin1String("Rj");
        // A blank for an empty name or register letter (null or not), and for a text of
        // zero length; 0 for the identification's numbers.
        if (t.isEmpty() && c.fill == Fill::BlankWhenEmpty && (identity || !empty(v))) t = QStringLiteral(" ");
        if (t.isEmpty() && (c.fill == Fill::ZeroWhenEmpty || c.fill == Fill::EmployerCode)) t = QStringLiteral("0");
        // Comes after the zero has been filled in. EmployerCnpText leaves "0" alone and pads only
        // a shortened CNP.
        if (column == QLatin1String("CNPA")) t = EmployerCnpText(t);
        setText(QLatin1String(c.name), t);
    }
    const Value d = field(record_, QStringLiteral("DCZZ")), m = field(record_, QStringLiteral("DCLL")),
                y = field(record_, QStringLiteral("DCAA"));
    // The date is left unset unless day, month and year are all there and the year is above 0. The
    // parts are padded to fixed widths, so 5, 3 and 2008 give "2008-03-05".
    if (!empty(d) && !empty(m) && !empty(y) && y.toDouble() > 0)
        setText(QStringLiteral("TxDt_DataLich"), QStringLiteral("%1-%2-%3")
                                                      .arg(int(y.toDouble()), 4, 10, QLatin1Char('0'))
                                                      .arg(int(m.toDouble()), 2, 10, QLatin1Char('0'))
                                                      .arg(int(d.toDouble()), 2, 10, QLatin1Char('0')));
}

// Returns true only when the window is filled and ready to show. A month without a row, or an
// error, is reported to the clerk here and gives false, so the caller need not explain the failure
// again.
bool frmC_DecCAS2::Init() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::Load"));
    try {
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        buildControls();
        paint(-1);
        lb_Caption->setText(QStringLiteral("Date pentru Declaratia CAS a ANGAJATORULUI : ") + QString::number(GCf_L_s) +
                            QLatin1Char('.') + QString::number(GCf_A_s));
        // The unit's data is held in the module and read only when nobody has read it before. It
        // may still be null or without a row, hence the tests before each use.
        if (!modDeclaratii::RstDateUnit) modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        const auto& unit = modDeclaratii::RstDateUnit;
        if (unit && !unit->Eof())
            setWindowTitle(QStringLiteral("Declaratia CAS - Angajator - ") + valueText(field(unit, QStringLiteral("DenUnit"))));
        // The action events are held off while the first set is put in place, because the record
        // is not read yet.
        Actions()->DisableEvents = true;
        setActionSet(false);
        Actions()->DisableEvents = false;
        record_ = modDecCAS::GetRcsCAS2();
        // The image is taken together with the record, so that the save compares the table with
        // exactly what was read.
        if (record_ && !record_->Eof()) shown_ = shell::ImageOf(*record_);
        if (!record_ || record_->Eof()) {
            // Drops the recordset that has no row, so record_ is not left pointing at it.
            record_.reset();
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrare corespunzatoare declaratiei in A12 ..."), QString(),
                               48, kTitle);
            return false;
        }
        if (unit && !unit->Eof()) {
            // Has its own handler, so that a failure to complete the row ends in a log entry and
            // not in a window that refuses to open.
            try {
                transmissionFromUnit(unit);
                // The filling above wrote to the table, so record_ and shown_ are read again.
                // Otherwise the boxes would lack the new values, and the next save would take the
                // window's own filling for another program's change.
                refreshRecord();
            } catch (const corvalt::Error& e) {
                // The window opens on the row as it is; the clerk types what is missing.
                Host().logWarn(QStringLiteral("Datele unitatii nu s-au putut prelua in declaratie: ") +
                               e.numberAndDescription());
            }
        }
        layoutForMonth();
        showRecord();
        QString type = QStringLiteral("INITIALA");
        try {
            // A result above 0 marks a correcting declaration. An empty result or 0 keeps the
            // initial type.
            const Value tipd = stravon::CallFunction(
                DBConn, QLatin1String(modDecCASFunctions::kGetTipD),
                {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)), Value(int16_t(InArh ? 1 : 0))});
            if (!empty(tipd) && tipd.toDouble() > 0) type = QStringLiteral("RECTIFICATIVA");
        } catch (const corvalt::Error&) {
            // A failed query leaves the declaration initial.
        }
        lb_TipDecl->setText(QStringLiteral("Tipul declaratiei : ") + type);
        // The unit's current identification, not the one stored in the row.
        if (unit && !unit->Eof()) {
            // These values go into the boxes only. record_ and the table keep the stored
            // identification until the first tab is edited and saved.
            setText(QStringLiteral("DBtx_DenAtor"), valueText(field(unit, QStringLiteral("DenUnit"))));
            setText(QStringLiteral("DBtx_CNPAtor"), EmployerCnpText(valueText(field(unit, QStringLiteral("CNPA")))));
            // The fiscal code as the number column keeps it, without its "RO" prefix.
            setText(QStringLiteral("DBtx_CFAtor"),
                    modDeclaratii::FiscalCodeDigits(valueText(field(unit, QStringLiteral("CodFiscal")))));
            setText(QStringLiteral("DBtx_RC(0)"), valueText(field(unit, QStringLiteral("Rj"))));
            setText(QStringLiteral("DBtx_RC(1)"), valueText(field(unit, QStringLiteral("Rn"))));
            setText(QStringLiteral("DBtx_RC(2)"), valueText(field(unit, QStringLiteral("Ra"))));
        }
        // Has to follow the last change to the two boxes. Remembered earlier, the unit's current
        // code would look typed over and bring up a question the clerk did not cause.
        for (const char* box : {"DBtx_CFAtor", "DBtx_CNPAtor"}) EmployerCodeShown(controls_.value(QLatin1String(box)));
        tabDecl->setCurrentIndex(0);
        // Called directly because setCurrentIndex sends no signal when the first tab is already
        // the current one.
        tabClicked(0);
        paint(0);
        CommonObjPropHnd::CenterForm(this);
        modDeclaratii::HideWaitMsg();
        TellHostActive();
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_DecCAS2::Load ..."), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei declaratiei CAS a angajatorului..."),
                           e.numberAndDescription(), 16, kTitle);
        return false;
    }
}

// Replaces the whole set each time. During an edit only help, saving and giving up are offered, so
// the export, the lists and the sick-leave window cannot be started from these actions over
// unsaved boxes.
void frmC_DecCAS2::setActionSet(bool edit) {
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (edit) {
        Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
        Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        Actions()->Append(QStringLiteral("actModDec"), 117, QStringLiteral("Modific"), false, true, true);
        Actions()->Append(QStringLiteral("actDetFBCAS"), 115, QStringLiteral("DetaliiFB"), false, true, true);
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        Actions()->Append(QStringLiteral("actLstDec"), 124, QStringLiteral("&Listarea Declaratiilor"), false, true, true);
        Actions()->Append(QStringLiteral("actExpDec"), 125, QStringLiteral("&Exportul Declaratiilor"), false, true, true);
    }
    // The bar shows the set of the state the window is in now (nothing while it loads).
    Actions()->show();
}

// Colour index -1 is used while loading, 0 while browsing and 2 during an edit. The index goes to
// RowQColor, as in PaintBackground.
void frmC_DecCAS2::paint(int colourIndex) {
    const QColor colour = modGenerals::RowQColor(colourIndex);
    QList<QWidget*> painted = {this, panels_[0], panels_[1], panels_[2]};
    for (const Control& c : kControls)
        if (c.kind != Kind::Label) painted << controls_.value(QLatin1String(c.name));
    for (QWidget* w : painted) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        // Text editors paint themselves with Base and frames with Window, so both take the colour.
        p.setColor(QPalette::Base, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void frmC_DecCAS2::tabClicked(int index) {
    // QTabBar reports -1 when no tab is current, and there are just three panels to choose from.
    if (index < 0 || index > 2) return;
    stack_->setCurrentIndex(index);
    // An edit goes on over the tab chosen: its boxes open too, and the save keeps it.
    if (mode_ == 2) setEditable(true);
}

// Opening adds the current tab to editedTabs_, closing empties the set. An edit begun on tab 0 and
// carried on over tab 2 leaves 0 and 2 there, and the save writes those two and not tab 1.
void frmC_DecCAS2::setEditable(bool edit) {
    const int tab = tabDecl->currentIndex();
    if (edit)
        editedTabs_.insert(tab);
    else
        editedTabs_.clear();
    // Opening touches the current tab only, while closing disables the boxes of all three, since
    // any of them may have been opened during the edit. Rows marked Never stay closed in both
    // cases.
    for (const Control& c : kControls)
        if (c.edit != EditRule::Never && (!edit || c.page == tab)) controls_.value(QLatin1String(c.name))->setEnabled(edit);
}

void frmC_DecCAS2::ModDecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::ModDecCAS2"));
    // The focus is parked on the unseen tick box. When that is disabled again, Qt passes the focus
    // to the next widget that can take it, so the boxes must be enabled before the tick box is
    // disabled.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    setEditable(true);
    ck_ForFocus->setEnabled(false);
    mode_ = 2;
    paint(2);
    setActionSet(true);
}

// The way back to browsing shared by the cancel action, Esc and a successful save. It closes the
// boxes, forgets the edited tabs and brings back the browsing colours and actions.
void frmC_DecCAS2::RenDecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::RenDecCAS2"));
    setEditable(false);
    mode_ = 0;
    paint(0);
    setActionSet(false);
}

// Recomputes two boxes the clerk cannot type in from the three parts of the base. Parts of 1000,
// 500 and 0 give a total of 1500. It runs when a base box loses the focus and again at the start
// of a save.
void frmC_DecCAS2::ValidateBaseSplit() {
    auto number = [this](const char* box) { return modGenerals::Val(text(QLatin1String(box))); };
    const double n = number("DBtx_TBASS(1)"), d = number("DBtx_TBASS(2)"), s = number("DBtx_TBASS(3)");
    setText(QStringLiteral("DBtx_TBASS(0)"), valueText(Value(n + d + s)));
    const double r1 = OthersUtils::GetProcCASAngajator(1).toDouble();
    const double r2 = OthersUtils::GetProcCASAngajator(2).toDouble();
    const double r3 = OthersUtils::GetProcCASAngajator(3).toDouble();
    // The rates are percentages, hence the division by 100. Rounding is applied once to the sum,
    // not to each part, so the parts do not add up their rounding differences.
    const Value cm = modGenerals::RoundHalfUp(Value(n * r3 / 100 + d * r2 / 100 + s * r1 / 100), 0);
    setText(QStringLiteral("DBtx_CASAn_CM"), valueText(cm));
}

// Checks first, then copies, then writes. A check that fails returns with the edit still open and
// nothing written, so the clerk can correct the box and save again.
void frmC_DecCAS2::ValDecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::ValDecCAS2"));
    // The box that has the focus is validated first.
    QWidget* focus = focusWidget();
    // A save started from the keyboard can leave the focus in a base box. No focus-out has then
    // come, and the totals would still be those of the earlier figures.
    for (int i = 0; i < 4; ++i)
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_TBASS(%1)").arg(i))))
            if (focus && (focus == b || b->isAncestorOf(focus))) ValidateBaseSplit();
    // The tabs the edit went over, in their order.
    const std::set<int> tabs = editedTabs_;
    // The declaration cannot go out without the unit's activity code: the transmission
    // tab is not saved without it, as the export would refuse it later.
    if (tabs.count(2) && text(QStringLiteral("DBtx_CodCAEN")).trimmed().isEmpty()) {
        // The tab is brought forward before the box is given the focus, since a box on a hidden
        // page cannot show the caret.
        tabDecl->setCurrentIndex(2);
        wfCommon::MsgBoxEx(QStringLiteral("Codul CAEN este obligatoriu de introdus ..."), QString(), 64, windowTitle());
        if (QWidget* caen = controls_.value(QStringLiteral("DBtx_CodCAEN"))) caen->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The employer's code typed over on the first tab, checked as the unit's window does.
    if (tabs.count(0) && !employerCodeTaken()) return;
    // The unit's accounts are saved as the check reads them.
    const auto accountSaved = [this, &tabs](const char* box, const char* caption) {
        // When the third tab was not edited its accounts are not about to be saved, so they pass
        // without a look.
        return !tabs.count(2) || corvalt::shell::AccountSaved(controls_.value(QLatin1String(box)), QLatin1String(caption));
    };
    if (!accountSaved("DBtx_C(0)", "Cont 1")) return;
    if (!accountSaved("DBtx_C(1)", "Cont 2")) return;
    if (!accountSaved("DBtx_C(2)", "Cont 3")) return;
    if (!accountSaved("DBtx_C(3)", "Cont 4")) return;
    // Shown only after the checks, which may open message boxes of their own. From here on each
    // way out has to hide it again.
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati... se salveaza datele!"));
    // Declared outside the try block so that the handler can still reach the savepoint and undo it
    // before the outer transaction.
    std::unique_ptr<stravon::DBSavepoint> transaction;
    // The employer row as the window showed it, watched: another program's change since
    // is asked about, and saved anyway only the clerk's columns are written.
    std::vector<shell::WatchedRow> rows{modDecCAS::EmployerRow()};
    // The comparison starts from the row as the window read it, not from record_, which is about
    // to take the clerk's changes.
    rows.front().read = shown_;
    shell::SaveStart start = shell::SaveStart::AsRead;
    // Tells the handler whether a transaction of this save is still open and has to be rolled
    // back.
    bool open = false;
    try {
        // The edited tabs' boxes into the record copy.
        try {
            // Copied before the transaction begins, so a text refused by setField stops the save
            // without touching the database. Closed boxes of an edited tab are copied too, which
            // is how the recomputed totals reach the row.
            for (const Control& c : kControls) {
                if (!tabs.count(c.page) || !*c.column) continue;
                const QString column = QLatin1String(c.column);
                QString t = text(QLatin1String(c.name));
                Value v(t);
                if (c.fill == Fill::BlankWhenEmpty && t.isEmpty()) v = Value(QStringLiteral(" "));
                if (c.fill == Fill::ZeroWhenEmpty && t.isEmpty()) v = Value(QStringLiteral("0"));
                // Already a number when it reaches setField, so it skips the pattern check there.
                // The other fills hand over text.
                if (c.fill == Fill::NumericValue) v = Value(modGenerals::Val(t));
                if (c.fill == Fill::EmployerCode) v = Value(EmployerCodeNumber(t, column == QLatin1String("CNPA")));
                setField(record_, column, v);
            }
            if (tabs.count(2)) {
                const QString d = text(QStringLiteral("TxDt_DataLich"));
                // Cut by position from year-month-day: "2008-03-05" gives day 05, month 03 and
                // year 2008. Blank parts trim to an empty text, which setField stores as Null in a
                // number column.
                setField(record_, QStringLiteral("DCZZ"), Value(d.right(2).trimmed()));
                setField(record_, QStringLiteral("DCLL"), Value(d.mid(5, 2).trimmed()));
                setField(record_, QStringLiteral("DCAA"), Value(d.left(4).trimmed()));
            }
        } catch (const corvalt::Error& e) {
            // The number and description are kept; only the source is replaced, so that the report
            // names the copying step.
            throw corvalt::Error(e.number(), QStringLiteral("Ofrm_DecCAS2::RefreshRcs"), e.description());
        }
        start = shell::BeginWatchedSave(rows, [this] {
            // The wait message goes away before the question is put to the clerk.
            modDeclaratii::HideWaitMsg();
            return wfCommon::MsgBoxEx(modDecCAS::EmployerChangedSinceShownText(), QString(), shell::kSaveAnywayButtons,
                                      kTitle) == corvalt::host::IDYES;
        });
        // The clerk chose not to save over the other change. The edit stays open with the typed
        // values in the boxes.
        if (start == shell::SaveStart::Declined) {
            modDeclaratii::HideWaitMsg();
            return;
        }
        open = true;
        // A savepoint within the transaction, so that the writes of the tabs can be undone as one
        // block.
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        bool ok = true;
        // The set is ordered, so the first tab is written before the others. A step that reports
        // false stops the remaining ones.
        for (const int tab : tabs) {
            if (!ok) break;
            // The three steps for the main figures are chained, so each runs only if the one
            // before succeeded. DecCAS1_From_2 stands between the two updates of the employer row,
            // and that order has to be kept.
            if (tab == 0)
                ok = modDecCAS::UpdDecCAS2_Main(record_) && modDecCAS::DecCAS1_From_2(record_) &&
                     modDecCAS::UpdDecCAS2_Values(record_);
            else if (tab == 1)
                ok = modDecCAS::UpdDecCAS2_Adr(record_);
            else
                ok = modDecCAS::UpdDecCAS2_Banks(record_) && modDecCAS::UpdDecCAS2_Tran(record_);
        }
        // Undone from the inside out: the savepoint, then the transaction. The flag is cleared
        // before RollbackTrans, so the handler does not roll back a second time if that call
        // throws.
        if (!ok) {
            transaction->Rollback();
            transaction.reset();
            open = false;
            DBConn->RollbackTrans();
            modDeclaratii::HideWaitMsg();
            return;
        }
        // The savepoint is released before the watched save is ended and committed, because it
        // lies inside that transaction.
        transaction->Release();
        transaction.reset();
        shell::EndWatchedSave(rows, start);
        shell::CommitWatchedSave(rows);
        open = false;
        // The image left in rows after the commit becomes the basis of the next save's comparison.
        shown_ = rows.front().read;
        // Over another program's change: shown again as the row is stored.
        if (start == shell::SaveStart::Changed) {
            refreshRecord();
            showRecord();
        }
        // The saved codes now count as shown, so a fiscal code the clerk chose to keep is not
        // asked about again until it is changed.
        for (const char* box : {"DBtx_CFAtor", "DBtx_CNPAtor"}) EmployerCodeShown(controls_.value(QLatin1String(box)));
        RenDecCAS2();
    } catch (const corvalt::Error& e) {
        // May receive a null pointer, when the failure came before the savepoint was made or after
        // it was released.
        modDeclaratii::RollbackAfterFailure(transaction.get());
        if (open) {
            try {
                // A failure of the rollback itself is dropped, so that the clerk is told of the
                // error that stopped the save.
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        modDeclaratii::HideWaitMsg();
        modDeclaratii::ShowErr(e, QStringLiteral("Datele nu s-au salvat ... ::") + e.numberAndDescription(), objectName(),
                               QStringLiteral("ValDecCAS2"), -1, 16);
        return;
    }
    modDeclaratii::HideWaitMsg();
}

// record_ and shown_ are replaced together, so the image always belongs to the record. When the
// read finds no row, both keep their earlier values.
void frmC_DecCAS2::refreshRecord() {
    if (auto r = modDecCAS::GetRcsCAS2(); r && !r->Eof()) {
        record_ = r;
        shown_ = shell::ImageOf(*record_);
    }
}

void frmC_DecCAS2::DetFBCAS() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::DetFBCAS"));
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta cu Distributia Foilor de Boala pe unitate"));
    wfZorvexInterface::SetBusy(true);
    {
        // The inner block destroys the window before the row is read again below, so that reading
        // comes after its work is finished.
        frmC_DetFBCAS window;
        if (window.Init()) {
            window.ShowModal(this);
        } else {
            // Init did not bring the window up, so the busy state set above is ended here before
            // the message.
            wfZorvexInterface::SetBusy(false);
            wfCommon::MsgBoxEx(QStringLiteral("Nu se poate initializa macheta distributiilor pe Foile de Boala ..."),
                               QString(), 64, kTitle);
        }
    }
    // A later save of the first tab carries the figures saved there.
    refreshRecord();
}

// Wraps EmployerCodeTaken for this window: it picks the CNP box for an employer who is a person
// and the fiscal code box otherwise. The save uses it when the first tab was edited, and the
// export uses it each time.
bool frmC_DecCAS2::employerCodeTaken() {
    const bool person = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    QWidget* box = controls_.value(person ? QStringLiteral("DBtx_CNPAtor") : QStringLiteral("DBtx_CFAtor"));
    if (EmployerCodeTaken(box, person, windowTitle())) return true;
    // The box lies on the first tab, which may be hidden when the export is started from another
    // one. The tab is shown first and the focus is then set again.
    tabDecl->setCurrentIndex(0);
    tabClicked(0);
    if (auto* text = qobject_cast<fernholt::DBTextBox*>(box))
        if (QWidget* editor = text->getTextBox()) editor->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmC_DecCAS2::ExpDecCAS() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::ExpDecCAS"));
    // The code the declaration carries, a code saved before it was checked too.
    if (!employerCodeTaken()) return;
    const QString date = text(QStringLiteral("TxDt_DataLich"));
    // Three forms of a missing date: an empty text, the bare separators of an unfilled date, and a
    // date whose parts all read as 0, such as "0000-00-00".
    const bool noDate = date.trimmed().isEmpty() || date.trimmed() == QLatin1String("-  -") ||
                        (modGenerals::Val(date.left(4)) == 0 && modGenerals::Val(date.mid(5, 2)) == 0 &&
                         modGenerals::Val(date.right(2)) == 0);
    if (noDate) {
        wfCommon::MsgBoxEx(QStringLiteral("Data acordarii drepturilor salariale este obligatoriu de introdus ..."),
                           QString(), 64, windowTitle());
        return;
    }
    if (text(QStringLiteral("DBtx_CodCAEN")).trimmed().isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Codul CAEN este obligatoriu de introdus ..."), QString(), 64, windowTitle());
        return;
    }
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...se incarca macheta pt. generarea declaratiilor (electronic/lista)"));
    frmC_ExDecCAS window;
    if (window.Init(0)) {
        // Hidden before ShowModal, which does not return until the export window is closed.
        modDeclaratii::HideWaitMsg();
        window.ShowModal(this);
    }
}

// Chooses by the names given in setActionSet, so a renamed action has to be changed in both
// places. Names not handled here, help and exit among them, go to the base class.
void frmC_DecCAS2::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actModDec")) {
        ModDecCAS2();
    } else if (name == QLatin1String("actValid")) {
        ValDecCAS2();
    } else if (name == QLatin1String("actRenunt")) {
        RenDecCAS2();
    } else if (name == QLatin1String("actDetFBCAS")) {
        DetFBCAS();
    } else if (name == QLatin1String("actExpDec")) {
        ExpDecCAS();
    } else if (name == QLatin1String("actLstDec")) {
        // The printed forms of the regular declaration, from January 2007.
        if (int32_t(GCf_A_s) * 12 + GCf_L_s >= 24085) {
            // The same month count as in layoutForMonth: 2007 * 12 + 1 = 24085. December 2006
            // gives 24084, and the action opens nothing.
            frmC_LsDeclCAS list(this);
            if (list.Init(0)) list.ShowModal(this);
        }
    } else {
        wfForm::Actions_OnExecute(action);
        // The exit action has asked the window to close, so it must not be brought to the front
        // again below.
        if (name == QLatin1String("actCancel")) return;
    }
    // After the windows and message boxes an action may have opened, the focus comes back to this
    // window if it is still shown.
    if (isVisible()) activateWindow();
}

// Sees the events of the text editors on which buildControls installed it; number and date boxes
// are not among them.
bool frmC_DecCAS2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc abandons an edit, then closes the window.
        if (mode_ == 2) RenDecCAS2();
        close();
        // The key counts as handled, so the editor does not act on it after the window has been
        // closed.
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 4; ++i) {
            auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_TBASS(%1)").arg(i)));
            // The watched object is the inner editor, so it is compared with getTextBox and not
            // with the bound box. The event then goes on to the base class, as the editor still
            // has to process its loss of focus.
            if (b && watched == b->getTextBox()) ValidateBaseSplit();
        }
    }
    return wfForm::eventFilter(watched, event);
}

// Nothing here holds the closing back: the status text and the busy state are cleared and the
// answer is true.
bool frmC_DecCAS2::QueryUnload() {
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...Se inchide macheta Declaratiei CAS a angajatorului!"));
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    return true;
}

}  // namespace corvalt::declarations
