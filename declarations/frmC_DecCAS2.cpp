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

const QString kTitle = QStringLiteral("Corvalt");

enum class Kind { Text, Number, Date, Label };
// How a box is filled from the row and copied back into it.
// EmployerCode: the number the code column keeps of the code typed (EmployerCodeNumber).
enum class Fill { Plain, BlankWhenEmpty, ZeroWhenEmpty, NumericValue, EmployerCode };

struct Control {
    const char* name;
    const char* caption;  // the row's label (lb_ + the box's suffix), or the label's text
    const char* letter;   // the letter label's text; "*" set at opening by the row's rank
    int tab;              // 0, 1, 2
    Kind kind;
    const char* column;   // empty: none
    bool editable = false;
    bool number = false;  // right-aligned
    Fill fill = Fill::Plain;
};

// The window's controls in screen order, tab by tab.
const Control kControls[] = {
    {"DBtx_DenAtor", "Angajator :", "A.", 0, Kind::Text, "Den", true, false, Fill::BlankWhenEmpty},
    {"DBtx_CFAtor", "C.U.I. sau Cod Fiscal :", "B.", 0, Kind::Text, "CF", true, true, Fill::EmployerCode},
    {"DBtx_CNPAtor", "CNP (angajator persoana fizica) :", "", 0, Kind::Text, "CNPA", true, true, Fill::EmployerCode},
    {"DBtx_RC(0)", "Nr. inreg. la Registrul Comertului :", "C.", 0, Kind::Text, "Rj", true, false,
     Fill::BlankWhenEmpty},
    {"DBtx_RC(1)", "/", "", 0, Kind::Text, "Rn", true, true, Fill::ZeroWhenEmpty},
    {"DBtx_RC(2)", "/", "", 0, Kind::Text, "Ra", true, true, Fill::ZeroWhenEmpty},
    {"TxFm_NrM", "Numar mediu de asigurati :", "D.", 0, Kind::Number, "NrM", true},
    {"DBtx_FS(0)", "Total fond salarii brute realizate :", "E.", 0, Kind::Text, "FS", false, true},
    {"lb_DinCare(0)", "din care :", "", 0, Kind::Label, ""},
    {"DBtx_FS(1)", "- in cond. normale :", "F.", 0, Kind::Text, "FSN", false, true},
    {"DBtx_FS(2)", "- in cond. deosebite :", "G.", 0, Kind::Text, "FSD", false, true},
    {"DBtx_FS(3)", "- in cond. speciale :", "H.", 0, Kind::Text, "FSS", false, true},
    {"DBtx_TBASS(0)", "Tot. BC a contr. BASS af. conc. si indemn. :", "*", 0, Kind::Text, "TBASS", false, true},
    {"lb_DinCare(1)", "din care :", "", 0, Kind::Label, ""},
    {"DBtx_TBASS(1)", "- in cond. normale :", "*", 0, Kind::Text, "TBASS_N", true, true},
    {"DBtx_TBASS(2)", "- in cond. deosebite :", "*", 0, Kind::Text, "TBASS_D", true, true},
    {"DBtx_TBASS(3)", "- in cond. speciale :", "*", 0, Kind::Text, "TBASS_S", true, true},
    {"DBtx_CASS", "Total contributii individuale de asigurari sociale de virat :", "*", 0, Kind::Text, "CASS", false,
     true},
    {"DBtx_CASAn", "Total contributie CAS datorata de angajator :", "*", 0, Kind::Text, "CASAn", false, true},
    {"DBtx_CASAn_CM", "Tot. CAS datorat de angajator pt. conc. si indemn. cf. OUG 158 modif. si compl. :", "*", 0,
     Kind::Text, "CASAn_CM", false, true},
    {"DBtx_AjutDeces", "Ajutoare de deces de suportat din Bug. Asig. Soc. de Stat :", "*", 0, Kind::Text, "AjutDeces",
     false, true},
    {"DBtx_CASVir", "Total CAS angajator de virat (Legea 19 modificata si completata) :", "*", 0, Kind::Text, "CASVir",
     false, true},
    {"DBtx_CAAmBp", "Contr. de asig. pt. acc. m-ca si boli prof. dator. de angajator (L346/2002 m. si c.) :", "*", 0,
     Kind::Text, "CAAMBP", false, true},
    {"DBtx_PFAAMBP", "Total cuantum prestatii de asigurari soc. suportate din FAAMBP (L.346/2002 modif. si compl.) :",
     "*", 0, Kind::Text, "PFAAMBP", false, true},
    {"DBtx_CASS145", "Contributia la asig. de sanatate conform Legii 150/2000 :", "", 0, Kind::Text, "CASS145", false,
     true},
    {"DBtx_CASS145A",
     "Contributia la asig. de sanatate conform Legii 95/2006 art. 260 alin. (3) pt. acc. m-ca si b. prof. :", "*", 0,
     Kind::Text, "CASS145A", false, true},
    {"DBtx_Contr_CM", "Contributia pt. conc. si indemn. cf. art. 6(7) / OUG 158 modif. si complet., sup. din FAAMBP :",
     "*", 0, Kind::Text, "Contr_CM", false, true},
    {"DBtx_FAMBPV", "Contributia de asig. pt. accid. munca si boli prof. de virat (L.346/2002 modif. si complet.) :",
     "*", 0, Kind::Text, "FAMBPV", false, true},

    {"DBtx_A_Loca", "Adresa - Localitatea :", "W.", 1, Kind::Text, "A_Loca", true},
    {"DBtx_A_Str", "Strada :", "", 1, Kind::Text, "A_Str", true, false, Fill::BlankWhenEmpty},
    {"DBtx_A_Nr", "Numar :", "", 1, Kind::Text, "A_Nr", true, false, Fill::BlankWhenEmpty},
    {"DBtx_A_Bl", "Bloc :", "", 1, Kind::Text, "A_Bl", true, false, Fill::BlankWhenEmpty},
    {"DBtx_A_Sc", "Scara :", "", 1, Kind::Text, "A_Sc", true, false, Fill::BlankWhenEmpty},
    {"DBtx_A_Et", "Etaj :", "", 1, Kind::Text, "A_Et", true, false, Fill::BlankWhenEmpty},
    {"DBtx_A_Ap", "Apartament :", "", 1, Kind::Text, "A_Ap", true, false, Fill::BlankWhenEmpty},
    {"DBtx_Telefon", "Telefon :", "", 1, Kind::Text, "Telefon", true},
    {"DBtx_A_Sect", "Sector :", "", 1, Kind::Text, "A_Sect", true, true, Fill::NumericValue},
    {"DBtx_E_mail", "e-mail :", "", 1, Kind::Text, "E_mail", true, false, Fill::BlankWhenEmpty},

    {"DBtx_NrF", "Nr. file in Anexa 1.1 :", "", 2, Kind::Text, "NrF", true, true},
    {"DBtx_CodJud", "Codul judetului :", "", 2, Kind::Text, "A_Jud", true},
    {"DBtx_CodCAEN", "Codul CAEN :", "", 2, Kind::Text, "CodCaen", true},
    {"TxDt_DataLich", "Data lichidarii drepturilor salariale (zz/ll/aaaa) :", "", 2, Kind::Date, "", true},
    {"lb_Conturi", "Conturi bancare :", "", 2, Kind::Label, ""},
    {"DBtx_B(0)", "Banca :", "", 2, Kind::Text, "B1", true, false, Fill::BlankWhenEmpty},
    {"DBtx_F(0)", "Filiala :", "", 2, Kind::Text, "F1", true, false, Fill::BlankWhenEmpty},
    {"DBtx_C(0)", "Cont :", "", 2, Kind::Text, "C1", true, false, Fill::BlankWhenEmpty},
    {"DBtx_B(1)", "Banca :", "", 2, Kind::Text, "B2", true, false, Fill::BlankWhenEmpty},
    {"DBtx_F(1)", "Filiala :", "", 2, Kind::Text, "F2", true, false, Fill::BlankWhenEmpty},
    {"DBtx_C(1)", "Cont :", "", 2, Kind::Text, "C2", true, false, Fill::BlankWhenEmpty},
    {"DBtx_B(2)", "Banca :", "", 2, Kind::Text, "B3", true, false, Fill::BlankWhenEmpty},
    {"DBtx_F(2)", "Filiala :", "", 2, Kind::Text, "F3", true, false, Fill::BlankWhenEmpty},
    {"DBtx_C(2)", "Cont :", "", 2, Kind::Text, "C3", true, false, Fill::BlankWhenEmpty},
    {"DBtx_B(3)", "Banca :", "", 2, Kind::Text, "B4", true, false, Fill::BlankWhenEmpty},
    {"DBtx_F(3)", "Filiala :", "", 2, Kind::Text, "F4", true, false, Fill::BlankWhenEmpty},
    {"DBtx_C(3)", "Cont :", "", 2, Kind::Text, "C4", true, false, Fill::BlankWhenEmpty},
    {"lb_Pers", "Persoana autorizata :", "", 2, Kind::Label, ""},
    {"DBtx_SNume", "Nume :", "", 2, Kind::Text, "SNume", true, false, Fill::BlankWhenEmpty},
    {"DBtx_SPrenume", "Prenume :", "", 2, Kind::Text, "SPrenume", true, false, Fill::BlankWhenEmpty},
    {"DBtx_SFunc", "Functia :", "", 2, Kind::Text, "SFunc", true, false, Fill::BlankWhenEmpty},
};

// "DBtx_FS(1)" -> "FS(1)": the suffix that names its labels.
QString suffixOf(const QString& name) {
    return name.section(QLatin1Char('_'), 1);
}

bool empty(const Value& v) {
    return v.isNull() || v.isEmpty();
}

QString valueText(const Value& v) {
    if (empty(v)) return QString();
    if (v.isNumeric()) {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    return v.toText();
}

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column) {
    return rs->Fields()->Item(Value(column))->Value();
}

// A box's text into a column of the record copy. A number column takes the text's
// number (an empty text Null); a text that is no number is refused, naming the column,
// before anything is written.
void setField(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column, const Value& v) {
    const auto& f = rs->Fields()->Item(Value(column));
    if (!f->IsNumericType() || !v.isString()) {
        f->setValue(v);
        return;
    }
    const QString t = v.toText().trimmed();
    if (t.isEmpty()) {
        f->setValue(Value::null());
        return;
    }
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d{1,18}([.,]\\d{1,8})?$"));
    if (!number.match(t).hasMatch())
        throw corvalt::Error(13, QStringLiteral("Ofrm_DecCAS2::RefreshRcs"),
                             QStringLiteral("Valoare nenumerica pentru ") + column + QStringLiteral(": ") + t);
    f->setValue(Value(QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()));
}

QString cut(const Value& v, int width) {
    return empty(v) ? QString() : v.toText().trimmed().left(width);
}

// The transmission data the month's row lacks, from the unit's own: its county, its
// bank account as the first account, the authorised person (the unit's first
// signatory: the surname to the first blank, the rest, and the signatory's title),
// and the CAEN code the clerk typed in the unemployment declaration's employer row of
// the month. What the clerk typed in the row stays.
void transmissionFromUnit(const std::shared_ptr<stravon::DBRecordset>& unit) {
    const QString where =
        QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    const modDecSom::Signatory signatory = modDecSom::UnitSignatory(50);
    QString caen;
    auto typed = DBConn->Execute(QStringLiteral("SELECT MAX(TRIM(CAEN)) AS C FROM ") +
                                 DBUtils::MonthTable(QStringLiteral("XA2")) + modDecSom::PeriodCondition() +
                                 QStringLiteral(" AND COALESCE(TRIM(CAEN),'')<>''"));
    if (typed && !typed->Eof()) caen = cut(typed->Fields()->Item(0)->Value(), 4);
    using modDecSom::UnitText;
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

frmC_DecCAS2::frmC_DecCAS2(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DecCAS2"));
    setWindowTitle(QStringLiteral("Declaratia CAS - Angajator"));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_DecCAS2::~frmC_DecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::Form_Terminate"));
}

QString frmC_DecCAS2::text(const QString& name) const {
    QWidget* w = controls_.value(name);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) return t->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) return n->Text();
    if (auto* d = qobject_cast<zenthor::TextDate*>(w)) return d->GetCDateYMD();
    return QString();
}

void frmC_DecCAS2::setText(const QString& name, const QString& t) {
    QWidget* w = controls_.value(name);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setText(t);
    if (auto* d = qobject_cast<zenthor::TextDate*>(w)) d->setCDateYMD(t);
}

void frmC_DecCAS2::buildControls() {
    auto* body = new QVBoxLayout(this);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setMaximumHeight(0);
    body->addWidget(ck_ForFocus);
    lb_Caption = new QLabel(this);
    lb_Caption->setObjectName(QStringLiteral("lb_Caption"));
    body->addWidget(lb_Caption);
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    for (const char* t : {"Date principale", "Adresa", "Date referitoare la transmitere"}) tabDecl->addTab(QLatin1String(t));
    body->addWidget(tabDecl);
    // The three panels in one place under the tab strip, as high as the tallest: the
    // strip stays where it is whichever tab is shown.
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("stkDecl"));
    body->addWidget(stack_, 1);
    const char* panelNames[] = {"pctDecl", "pctAdr", "pctTran"};
    QGridLayout* grids[3];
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

    for (const Control& c : kControls) {
        QWidget* parent = panels_[c.tab];
        QGridLayout* grid = grids[c.tab];
        const QString name = QLatin1String(c.name);
        if (c.kind == Kind::Label) {
            auto* l = new QLabel(QString::fromLatin1(c.caption), parent);
            l->setObjectName(name);
            controls_.insert(name, l);
            grid->addWidget(l, rows[c.tab]++, 1, 1, 3);
            continue;
        }
        QWidget* w = nullptr;
        if (c.kind == Kind::Number) {
            auto* n = new zenthor::TextNrFormat(parent);
            n->setDecimalPlaces(2);
            n->setMaxLength(8);
            n->setAllowNegative(false);
            n->setAlignment(1);
            w = n;
        } else if (c.kind == Kind::Date) {
            auto* d = new zenthor::TextDate(parent);
            d->setMark(QStringLiteral("/"));
            w = d;
        } else {
            auto* b = new fernholt::DBTextBox(parent);
            if (c.number) b->setAlignment(1);
            if (QWidget* editor = b->getTextBox()) editor->installEventFilter(this);
            w = b;
        }
        w->setObjectName(name);
        w->setEnabled(false);
        // Room for an amount, a register number part or a name as the clerk types them.
        const bool registerPart = name.startsWith(QLatin1String("DBtx_RC("));
        w->setMinimumWidth(registerPart ? 60 : (c.number || c.kind != Kind::Text) ? 120 : 260);
        controls_.insert(name, w);
        const QString suffix = suffixOf(name);
        // The register number's three boxes share one row.
        const bool sameRow = name == QLatin1String("DBtx_RC(1)") || name == QLatin1String("DBtx_RC(2)");
        if (sameRow) {
            grid->addWidget(w, rows[c.tab] - 1, name == QLatin1String("DBtx_RC(1)") ? 3 : 4);
            continue;
        }
        auto* letter = new QLabel(QString::fromLatin1(c.letter == QLatin1String("*") ? "" : c.letter), parent);
        letter->setObjectName(QStringLiteral("lb_Lit_") + suffix);
        auto* label = new QLabel(QString::fromLatin1(c.caption), parent);
        label->setObjectName(QStringLiteral("lb_") + suffix);
        controls_.insert(letter->objectName(), letter);
        controls_.insert(label->objectName(), label);
        grid->addWidget(letter, rows[c.tab], 0);
        grid->addWidget(label, rows[c.tab], 1);
        grid->addWidget(w, rows[c.tab]++, 2);
    }
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int i) { tabClicked(i); });
}

void frmC_DecCAS2::layoutForMonth() {
    // Rows I to V lettered by rank; the health contribution of the old law hidden.
    char letter = 'I';
    for (const Control& c : kControls)
        if (QLatin1String(c.letter) == QLatin1String("*"))
            if (auto* l = qobject_cast<QLabel*>(controls_.value(QStringLiteral("lb_Lit_") + suffixOf(QLatin1String(c.name)))))
                l->setText(QString(QLatin1Char(letter++)) + QLatin1Char('.'));
    for (const QString& n : {QStringLiteral("lb_Lit_CASS145"), QStringLiteral("lb_CASS145"), QStringLiteral("DBtx_CASS145")})
        controls_.value(n)->setVisible(false);
    if (GCf_A_s * 12 + GCf_L_s >= 24097)
        qobject_cast<QLabel*>(controls_.value(QStringLiteral("lb_FS(0)")))->setText(QStringLiteral("Total venituri brute realizate :"));
}

void frmC_DecCAS2::showRecord() {
    for (const Control& c : kControls) {
        if (!*c.column) continue;
        const Value v = field(record_, QLatin1String(c.column));
        const QString column = QLatin1String(c.column);
        QString t = valueText(v);
        const bool identity = column == QLatin1String("Den") || column == QLatin1String("Rj");
        // A blank for an empty name or register letter (null or not), and for a text of
        // zero length; 0 for the identification's numbers.
        if (t.isEmpty() && c.fill == Fill::BlankWhenEmpty && (identity || !empty(v))) t = QStringLiteral(" ");
        if (t.isEmpty() && (c.fill == Fill::ZeroWhenEmpty || c.fill == Fill::EmployerCode)) t = QStringLiteral("0");
        if (column == QLatin1String("CNPA")) t = EmployerCnpText(t);
        setText(QLatin1String(c.name), t);
    }
    const Value d = field(record_, QStringLiteral("DCZZ")), m = field(record_, QStringLiteral("DCLL")),
                y = field(record_, QStringLiteral("DCAA"));
    if (!empty(d) && !empty(m) && !empty(y) && y.toDouble() > 0)
        setText(QStringLiteral("TxDt_DataLich"), QStringLiteral("%1-%2-%3")
                                                      .arg(int(y.toDouble()), 4, 10, QLatin1Char('0'))
                                                      .arg(int(m.toDouble()), 2, 10, QLatin1Char('0'))
                                                      .arg(int(d.toDouble()), 2, 10, QLatin1Char('0')));
}

bool frmC_DecCAS2::Init() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::Load"));
    try {
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        buildControls();
        paint(-1);
        lb_Caption->setText(QStringLiteral("Date pentru Declaratia CAS a ANGAJATORULUI : ") + QString::number(GCf_L_s) +
                            QLatin1Char('.') + QString::number(GCf_A_s));
        if (!modDeclaratii::RstDateUnit) modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        const auto& unit = modDeclaratii::RstDateUnit;
        if (unit && !unit->Eof())
            setWindowTitle(QStringLiteral("Declaratia CAS - Angajator - ") + valueText(field(unit, QStringLiteral("DenUnit"))));
        Actions()->DisableEvents = true;
        setActionSet(false);
        Actions()->DisableEvents = false;
        record_ = modDecCAS::GetRcsCAS2();
        if (record_ && !record_->Eof()) shown_ = shell::ImageOf(*record_);
        if (!record_ || record_->Eof()) {
            record_.reset();
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrare corespunzatoare declaratiei in A12 ..."), QString(),
                               48, kTitle);
            return false;
        }
        if (unit && !unit->Eof()) {
            try {
                transmissionFromUnit(unit);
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
            setText(QStringLiteral("DBtx_DenAtor"), valueText(field(unit, QStringLiteral("DenUnit"))));
            setText(QStringLiteral("DBtx_CNPAtor"), EmployerCnpText(valueText(field(unit, QStringLiteral("CNPA")))));
            // The fiscal code as the number column keeps it, without its "RO" prefix.
            setText(QStringLiteral("DBtx_CFAtor"),
                    modDeclaratii::FiscalCodeDigits(valueText(field(unit, QStringLiteral("CodFiscal")))));
            setText(QStringLiteral("DBtx_RC(0)"), valueText(field(unit, QStringLiteral("Rj"))));
            setText(QStringLiteral("DBtx_RC(1)"), valueText(field(unit, QStringLiteral("Rn"))));
            setText(QStringLiteral("DBtx_RC(2)"), valueText(field(unit, QStringLiteral("Ra"))));
        }
        for (const char* box : {"DBtx_CFAtor", "DBtx_CNPAtor"}) EmployerCodeShown(controls_.value(QLatin1String(box)));
        tabDecl->setCurrentIndex(0);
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

void frmC_DecCAS2::paint(int colourIndex) {
    const QColor colour = modGenerals::RowQColor(colourIndex);
    QList<QWidget*> painted = {this, panels_[0], panels_[1], panels_[2]};
    for (const Control& c : kControls)
        if (c.kind != Kind::Label) painted << controls_.value(QLatin1String(c.name));
    for (QWidget* w : painted) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::Base, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void frmC_DecCAS2::tabClicked(int index) {
    if (index < 0 || index > 2) return;
    stack_->setCurrentIndex(index);
    // An edit goes on over the tab chosen: its boxes open too, and the save keeps it.
    if (mode_ == 2) setEditable(true);
}

void frmC_DecCAS2::setEditable(bool edit) {
    const int tab = tabDecl->currentIndex();
    if (edit)
        editedTabs_.insert(tab);
    else
        editedTabs_.clear();
    for (const Control& c : kControls)
        if (c.editable && (!edit || c.tab == tab)) controls_.value(QLatin1String(c.name))->setEnabled(edit);
}

void frmC_DecCAS2::ModDecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::ModDecCAS2"));
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    setEditable(true);
    ck_ForFocus->setEnabled(false);
    mode_ = 2;
    paint(2);
    setActionSet(true);
}

void frmC_DecCAS2::RenDecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::RenDecCAS2"));
    setEditable(false);
    mode_ = 0;
    paint(0);
    setActionSet(false);
}

void frmC_DecCAS2::ValidateBaseSplit() {
    auto number = [this](const char* box) { return modGenerals::Val(text(QLatin1String(box))); };
    const double n = number("DBtx_TBASS(1)"), d = number("DBtx_TBASS(2)"), s = number("DBtx_TBASS(3)");
    setText(QStringLiteral("DBtx_TBASS(0)"), valueText(Value(n + d + s)));
    const double r1 = OthersUtils::GetProcCASAngajator(1).toDouble();
    const double r2 = OthersUtils::GetProcCASAngajator(2).toDouble();
    const double r3 = OthersUtils::GetProcCASAngajator(3).toDouble();
    const Value cm = modGenerals::RoundHalfUp(Value(n * r3 / 100 + d * r2 / 100 + s * r1 / 100), 0);
    setText(QStringLiteral("DBtx_CASAn_CM"), valueText(cm));
}

void frmC_DecCAS2::ValDecCAS2() {
    Host().logDebug(QStringLiteral("frm_DecCAS2::ValDecCAS2"));
    // The box that has the focus is validated first.
    QWidget* focus = focusWidget();
    for (int i = 0; i < 4; ++i)
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_TBASS(%1)").arg(i))))
            if (focus && (focus == b || b->isAncestorOf(focus))) ValidateBaseSplit();
    // The tabs the edit went over, in their order.
    const std::set<int> tabs = editedTabs_;
    // The declaration cannot go out without the unit's activity code: the transmission
    // tab is not saved without it, as the export would refuse it later.
    if (tabs.count(2) && text(QStringLiteral("DBtx_CodCAEN")).trimmed().isEmpty()) {
        tabDecl->setCurrentIndex(2);
        wfCommon::MsgBoxEx(QStringLiteral("Codul CAEN este obligatoriu de introdus ..."), QString(), 64, windowTitle());
        if (QWidget* caen = controls_.value(QStringLiteral("DBtx_CodCAEN"))) caen->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The employer's code typed over on the first tab, checked as the unit's window does.
    if (tabs.count(0) && !employerCodeTaken()) return;
    // The unit's accounts are saved as the check reads them.
    const auto accountSaved = [this, &tabs](const char* box, const char* caption) {
        return !tabs.count(2) || corvalt::shell::AccountSaved(controls_.value(QLatin1String(box)), QLatin1String(caption));
    };
    if (!accountSaved("DBtx_C(0)", "Cont 1")) return;
    if (!accountSaved("DBtx_C(1)", "Cont 2")) return;
    if (!accountSaved("DBtx_C(2)", "Cont 3")) return;
    if (!accountSaved("DBtx_C(3)", "Cont 4")) return;
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati... se salveaza datele!"));
    std::unique_ptr<stravon::DBSavepoint> transaction;
    // The employer row as the window showed it, watched: another program's change since
    // is asked about, and saved anyway only the clerk's columns are written.
    std::vector<shell::WatchedRow> rows{modDecCAS::EmployerRow()};
    rows.front().read = shown_;
    shell::SaveStart start = shell::SaveStart::AsRead;
    bool open = false;
    try {
        // The edited tabs' boxes into the record copy.
        try {
            for (const Control& c : kControls) {
                if (!tabs.count(c.tab) || !*c.column) continue;
                const QString column = QLatin1String(c.column);
                QString t = text(QLatin1String(c.name));
                Value v(t);
                if (c.fill == Fill::BlankWhenEmpty && t.isEmpty()) v = Value(QStringLiteral(" "));
                if (c.fill == Fill::ZeroWhenEmpty && t.isEmpty()) v = Value(QStringLiteral("0"));
                if (c.fill == Fill::NumericValue) v = Value(modGenerals::Val(t));
                if (c.fill == Fill::EmployerCode) v = Value(EmployerCodeNumber(t, column == QLatin1String("CNPA")));
                setField(record_, column, v);
            }
            if (tabs.count(2)) {
                const QString d = text(QStringLiteral("TxDt_DataLich"));
                setField(record_, QStringLiteral("DCZZ"), Value(d.right(2).trimmed()));
                setField(record_, QStringLiteral("DCLL"), Value(d.mid(5, 2).trimmed()));
                setField(record_, QStringLiteral("DCAA"), Value(d.left(4).trimmed()));
            }
        } catch (const corvalt::Error& e) {
            throw corvalt::Error(e.number(), QStringLiteral("Ofrm_DecCAS2::RefreshRcs"), e.description());
        }
        start = shell::BeginWatchedSave(rows, [this] {
            modDeclaratii::HideWaitMsg();
            return wfCommon::MsgBoxEx(modDecCAS::EmployerChangedSinceShownText(), QString(), shell::kSaveAnywayButtons,
                                      kTitle) == corvalt::host::IDYES;
        });
        if (start == shell::SaveStart::Declined) {
            modDeclaratii::HideWaitMsg();
            return;
        }
        open = true;
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        bool ok = true;
        for (const int tab : tabs) {
            if (!ok) break;
            if (tab == 0)
                ok = modDecCAS::UpdDecCAS2_Main(record_) && modDecCAS::DecCAS1_From_2(record_) &&
                     modDecCAS::UpdDecCAS2_Values(record_);
            else if (tab == 1)
                ok = modDecCAS::UpdDecCAS2_Adr(record_);
            else
                ok = modDecCAS::UpdDecCAS2_Banks(record_) && modDecCAS::UpdDecCAS2_Tran(record_);
        }
        if (!ok) {
            transaction->Rollback();
            transaction.reset();
            open = false;
            DBConn->RollbackTrans();
            modDeclaratii::HideWaitMsg();
            return;
        }
        transaction->Release();
        transaction.reset();
        shell::EndWatchedSave(rows, start);
        shell::CommitWatchedSave(rows);
        open = false;
        shown_ = rows.front().read;
        // Over another program's change: shown again as the row is stored.
        if (start == shell::SaveStart::Changed) {
            refreshRecord();
            showRecord();
        }
        for (const char* box : {"DBtx_CFAtor", "DBtx_CNPAtor"}) EmployerCodeShown(controls_.value(QLatin1String(box)));
        RenDecCAS2();
    } catch (const corvalt::Error& e) {
        modDeclaratii::RollbackAfterFailure(transaction.get());
        if (open) {
            try {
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
        frmC_DetFBCAS window;
        if (window.Init()) {
            window.ShowModal(this);
        } else {
            wfZorvexInterface::SetBusy(false);
            wfCommon::MsgBoxEx(QStringLiteral("Nu se poate initializa macheta distributiilor pe Foile de Boala ..."),
                               QString(), 64, kTitle);
        }
    }
    // A later save of the first tab carries the figures saved there.
    refreshRecord();
}

bool frmC_DecCAS2::employerCodeTaken() {
    const bool person = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    QWidget* box = controls_.value(person ? QStringLiteral("DBtx_CNPAtor") : QStringLiteral("DBtx_CFAtor"));
    if (EmployerCodeTaken(box, person, windowTitle())) return true;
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
        modDeclaratii::HideWaitMsg();
        window.ShowModal(this);
    }
}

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
            frmC_LsDeclCAS list(this);
            if (list.Init(0)) list.ShowModal(this);
        }
    } else {
        wfForm::Actions_OnExecute(action);
        if (name == QLatin1String("actCancel")) return;
    }
    if (isVisible()) activateWindow();
}

bool frmC_DecCAS2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc abandons an edit, then closes the window.
        if (mode_ == 2) RenDecCAS2();
        close();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 4; ++i) {
            auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_TBASS(%1)").arg(i)));
            if (b && watched == b->getTextBox()) ValidateBaseSplit();
        }
    }
    return wfForm::eventFilter(watched, event);
}

bool frmC_DecCAS2::QueryUnload() {
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...Se inchide macheta Declaratiei CAS a angajatorului!"));
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    return true;
}

}  // namespace corvalt::declarations
