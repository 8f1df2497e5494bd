/*
 * Builds the panel of an employee's particular salary data and keeps it in step with the host
 * window, the month's tables and the loaded record set. RefreshValues reads the extension row into
 * the boxes, the rules run on leaving a box tidy its text, and xReCalc passes the resulting salary
 * on to the host. ValDaSal writes the boxes to the database and RefreshRcs copies them into the
 * record set that RefreshValues kept. The box texts are the only store of what was edited, so each
 * step parses and formats them again. initControl has to run before the rest, since rounding and
 * the currency boxes depend on the context it fills.
 */
#include "plugins/rules/tervald/ParticDaSal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/tervald/TervaldModule.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/Globals.h"

namespace corvalt::plugins::tervald {

using corvalt::Value;
using corvalt::plugins::IDaSalHost;
using corvalt::plugins::PluginError;

namespace dasalpanel {

constexpr OleColor kPanelColor = 0xC0FFFF;
// Measured in twips, like the positions given to Place, and converted to pixels where they are
// applied.
constexpr int kWidth = 5715, kHeight = 2685;
const QString kDaSalLoad = QStringLiteral("xParticDasal::RefreshValues");
const QString kDaSalSave = QStringLiteral("xParticDasal::ValDaSal");

// The text of a code column as stored; Null shows empty.
QString storedCode(const Value& v) {
    // Used for the code columns only; the numeric columns go through NullToZero and show 0.
    return v.isNull() ? QString() : v.toText();
}

// A code as the record keeps it: a single blank for an empty text.
Value blankIfEmpty(const QString& text) {
    // RefreshRcs uses this for the two SAP codes and the ledger, while CentCost goes into the
    // record as it stands in its box.
    return Value(text.isEmpty() ? QStringLiteral(" ") : text);
}

}  // namespace dasalpanel

using namespace dasalpanel;

// The widgets are children of the frame or the panel, so Qt deletes them with it and the members
// only point at them.
ParticDaSal::ParticDaSal(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context)
    : RuleControl(parent, std::move(context)) {
    setFixedSize(PixelsX(kWidth), PixelsY(kHeight));
    fr_ParticDaSal = new QGroupBox(QStringLiteral(" &Particularitati"), this);
    fr_ParticDaSal->setObjectName(QStringLiteral("fr_ParticDaSal"));
    Place(fr_ParticDaSal, 0, 0, 5640, 2610);
    QFont bold = fr_ParticDaSal->font();
    bold.setBold(true);
    fr_ParticDaSal->setFont(bold);
    {
        QPalette p = fr_ParticDaSal->palette();
        p.setColor(QPalette::Window, corvalt::widgets::toQColor(kPanelColor));
        p.setColor(QPalette::WindowText, corvalt::widgets::toQColor(0xFF0000));
        fr_ParticDaSal->setPalette(p);
        fr_ParticDaSal->setAutoFillBackground(true);
    }
    auto label = [this](const char* name, const char* caption, int l, int t, int w, int h) {
        auto* lb = new QLabel(QString::fromLatin1(caption), fr_ParticDaSal);
        lb->setObjectName(QLatin1String(name));
        Place(lb, l, t, w, h);
    };
    // One box of the panel: its caption, length, number mode and the characters it refuses.
    auto box = [this](const char* name, const char* caption, int maxLength, bool number, const char* refused,
                      int l, int t, int w, int h, int editorWidth) {
        auto* b = new fernholt::DBTextBox(fr_ParticDaSal);
        b->setObjectName(QLatin1String(name));
        if (caption) b->setCaption(QString::fromLatin1(caption));
        b->setMaxLength(int16_t(maxLength));
        b->setNumberOnly(number);
        if (number) b->setAlignment(1);
        // A width of 0 leaves the editor as the box sizes it.
        if (editorWidth > 0) b->setWidthEditor(float(editorWidth));
        RefuseKeys(b, QLatin1String(refused));
        Place(b, l, t, w, h);
        return b;
    };
    label("lb_Comisia", "Comisia de plata :", 90, 270, 1605, 240);
    DBtx_Comisia = box("DBtx_Comisia", nullptr, 3, true, "-.", 1755, 270, 390, 255, 0);
    label("lb_Sch", "Schimb :", 2205, 270, 765, 240);
    DBtx_Sch = box("DBtx_Sch", nullptr, 1, true, "-.", 3015, 270, 165, 255, 0);
    label("lb_Ech", "Ech. :", 3240, 270, 480, 240);
    DBtx_Ech = box("DBtx_Ech", nullptr, 3, true, "-.", 3780, 270, 390, 255, 0);
    label("lb_Deleg", "Delegat :", 4275, 270, 810, 240);
    DBck_Deleg = new fernholt::DBCheckBox(fr_ParticDaSal);
    DBck_Deleg->setObjectName(QStringLiteral("DBck_Deleg"));
    Place(DBck_Deleg, 5175, 270, 330, 240);
    DBtx_CCost = box("DBtx_CCost", "Centrul de cost asociat :", 4, false, "-.", 120, 600, 2805, 255, 0);
    DBtx_CCost->setAlignment(1);
    DBtx_MarcaSAP = box("DBtx_MarcaSAP", "MarcaSAP :", 20, false, "-.", 3195, 600, 2325, 255, 0);
    DBtx_CCostSAP = box("DBtx_CCostSAP", "Centrul de cost SAP :", 20, false, "-.", 120, 960, 3405, 255, 0);
    DBtx_AsocCont = box("DBtx_AsocCont", "Asociere cont :", 1, true, "-.", 3960, 960, 1560, 255, 180);
    DBtx_Ledger = box("DBtx_Ledger", "Ledger SAP:", 20, false, "-.", 120, 1320, 1845, 255, 0);
    // The refused characters follow the use of each box. SalVal refuses only the minus, since it
    // keeps two decimals. DifCurs refuses only the point, since it is a whole amount that may be
    // negative. SalNeg is computed and disabled, so it refuses none.
    DBtx_SalVal = box("DBtx_SalVal", "Salar in valuta :", 7, true, "-", 120, 1920, 2265, 255, 0);
    DBtx_DifCurs = box("DBtx_DifCurs", "Diferenta curs :", 8, true, ".", 3120, 2160, 2580, 255, 1050);
    DBtx_SalNeg = box("DBtx_SalNeg", "Salar negociat :", 9, true, "", 120, 2280, 2580, 255, 1050);
    DBtx_SalNeg->setEnabled(false);

    // Wraps a member rule into a callback for addField. It is used for the rules that query the
    // database or call the host, so that their errors end in the log and a message box.
    auto guarded = [this](void (ParticDaSal::*rule)()) {
        return [this, rule] {
            try {
                (this->*rule)();
            } catch (const corvalt::Error& e) {
                // A rule run from a focus change has no caller to raise to.
                Host().logError(QStringLiteral("ParticDaSal - ") + e.numberAndDescription(), QString());
                Host().messageBox(e.numberAndDescription(), QString(), 0);
            }
        };
    };
    addField(DBtx_Comisia, true, [this] { wholeNumber(DBtx_Comisia); });
    addField(DBtx_Sch, true, [this] { wholeNumber(DBtx_Sch); });
    addField(DBtx_Ech, true, [this] { wholeNumber(DBtx_Ech); });
    addField(DBck_Deleg, true);
    addField(DBtx_CCost, true, guarded(&ParticDaSal::lookUpCostCentre));
    addField(DBtx_CCostSAP, true);
    addField(DBtx_MarcaSAP, true);
    addField(DBtx_Ledger, true);
    addField(DBtx_AsocCont, true, [this] { wholeNumber(DBtx_AsocCont); });
    addField(DBtx_SalVal, true, guarded(&ParticDaSal::salValLeft));
    addField(DBtx_SalNeg, false);
    addField(DBtx_DifCurs, true, guarded(&ParticDaSal::difCursLeft));
    for (QWidget* w : {static_cast<QWidget*>(DBtx_Comisia), static_cast<QWidget*>(DBtx_Sch),
                       static_cast<QWidget*>(DBtx_Ech), static_cast<QWidget*>(DBtx_CCost),
                       static_cast<QWidget*>(DBtx_CCostSAP), static_cast<QWidget*>(DBtx_MarcaSAP),
                       static_cast<QWidget*>(DBtx_Ledger), static_cast<QWidget*>(DBtx_AsocCont),
                       static_cast<QWidget*>(DBtx_SalVal), static_cast<QWidget*>(DBtx_SalNeg),
                       static_cast<QWidget*>(DBtx_DifCurs)})
        static_cast<fernholt::DBTextBox*>(w)->setBackColor(kPanelColor);
    DBck_Deleg->setBackColor(kPanelColor);
    // The panel starts with the same contents as for an employee without an extension row.
    clearFields();
    // The panel is disabled until its host enables it.
    QWidget::setEnabled(false);
    // The signal comes for every focus move in the application, so controlLeft itself has to sort
    // out the moves that concern this panel.
    connect(qApp, &QApplication::focusChanged, this, &ParticDaSal::controlLeft);
}

ParticDaSal::~ParticDaSal() {
    // Done before anything is torn down. Destroying the child boxes can move the focus, and Qt
    // would cut the connection by itself only after this class's part of the object is gone.
    disconnect(qApp, &QApplication::focusChanged, this, &ParticDaSal::controlLeft);
}

bool ParticDaSal::inRON() const {
    return context().InRON != 0;
}

// CuSalVal must be known before PrepareControls, which decides by it whether the currency boxes
// are shown.
void ParticDaSal::initControl() {
    auto& ctx = context();
    ctx.InRON = GetRON(ctx);
    ctx.CuSalVal = GetCuSalVal(ctx);
    ctx.GCf_CursRef = ctx.hostCurrency(QStringLiteral("GCf_CursRef"));
    ctx.GCf_CursSch = ctx.hostCurrency(QStringLiteral("GCf_CursSch"));
}

void ParticDaSal::PrepareControls() {
    if (context().CuSalVal != 0) return;
    for (QWidget* w : {DBtx_SalVal, DBtx_SalNeg, DBtx_DifCurs}) w->hide();
    // Down to the ledger's box and 100 twips below it.
    const int height = 1320 + 255 + 100;
    setFixedSize(PixelsX(kWidth), PixelsY(height));
    Place(fr_ParticDaSal, 0, 0, 5640, height);
}

// The argument is not looked at: the host's box is disabled whether the panel is being switched on
// or off.
void ParticDaSal::enabledChanged(bool v) {
    // With salaries in currency the host's salary comes from the recomputation alone.
    if (context().CuSalVal > 0) hostWindow<IDaSalHost>().DBtx_Salar().setEnabled(false);
}

// The same texts the rules would leave for a zero, with SalVal in its two-decimal form.
void ParticDaSal::clearFields() {
    for (auto* b : {DBtx_Comisia, DBtx_Sch, DBtx_Ech, DBtx_AsocCont, DBtx_SalNeg, DBtx_DifCurs})
        b->setText(QStringLiteral("0"));
    DBck_Deleg->setValue(0);
    for (auto* b : {DBtx_CCost, DBtx_CCostSAP, DBtx_MarcaSAP, DBtx_Ledger}) b->setText(QString());
    DBtx_SalVal->setText(QStringLiteral("0.00"));
}

// The two roundings differ only at an exact half: 850.50 at a rate of 5 is 4252.5, which gives
// 4253 in RON and 4252 otherwise.
double ParticDaSal::negotiated(double salVal) const {
    const double v = salVal * context().GCf_CursRef.toDouble();
    return inRON() ? RoundHalfUp(v) : RoundHalfEven(v);
}

void ParticDaSal::RefreshValues(int16_t& aHow) {
    auto& ctx = context();
    // No query is made and the record set of an earlier load is left in place; only the boxes are
    // emptied.
    if (aHow <= 0) {
        if (ctx.pWrkSpace) ctx.pWrkSpace->logDebug(QStringLiteral("xParticDasal::RefreshValues 1 "), QString());
        clearFields();
        return;
    }
    auto& host = hostWindow<IDaSalHost>();
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        // Only a number from the host's text enters the statement. The conversion stands inside
        // the try, so an error raised there is reported like a failed read.
        const int32_t marca = Marca(host.DBtx_Marca().Text());
        const QString sql =
            QStringLiteral("SELECT CoSF, Sch, Ech, Deleg, CentCost, AsocCont, SalVal, CursSal, CentCostSAP, MarcaSAP, "
                           "Ledger FROM ") +
            ctx.tableName(QStringLiteral("Extensii")) + MonthWhere(ctx) + QStringLiteral(" AND Marca=") +
            QString::number(marca);
        traceSql(kDaSalLoad, sql);
        if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
        rs = ctx.dbConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        // Returns before clearFields, so after a failed read the boxes keep what they showed.
        reportLoadFailure(kDaSalLoad, e, QStringLiteral("Eroare la obtinerea recordsetului in ParticDaSal..."));
        return;
    }
    // Kept even when it has no row; RefreshRcs makes its own test for that.
    setRcsAx(rs);
    // An employee without his extension row shows the cleared panel.
    clearFields();
    if (!rs || rs->Eof()) return;
    auto field = [&rs](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
    auto number = [&field](const char* name) { return NullToZero(field(name)).toDouble(); };
    DBtx_Comisia->setText(NumText(number("CoSF")));
    DBtx_Sch->setText(NumText(number("Sch")));
    DBtx_Ech->setText(NumText(number("Ech")));
    // Whatever is not zero shows as ticked, and ValDaSal then stores it as 1.
    DBck_Deleg->setValue(number("Deleg") != 0 ? 1 : 0);
    DBtx_CCost->setText(storedCode(field("CentCost")));
    DBtx_CCostSAP->setText(storedCode(field("CentCostSAP")));
    DBtx_MarcaSAP->setText(storedCode(field("MarcaSAP")));
    DBtx_Ledger->setText(storedCode(field("Ledger")));
    DBtx_AsocCont->setText(NumText(number("AsocCont")));
    // Without salaries in currency the stored SalVal and CursSal are not shown, and a later
    // ValDaSal writes the zeros of these boxes.
    if (ctx.CuSalVal <= 0) {
        for (auto* b : {DBtx_SalVal, DBtx_SalNeg, DBtx_DifCurs}) b->setText(QStringLiteral("0"));
        return;
    }
    DBtx_SalVal->setText(QString::number(number("SalVal"), 'f', 2));
    // The salary is taken from the two decimals shown and not from the column, so loading gives
    // the same result as leaving the box later. A stored 850.504 counts as 850.50 in both.
    const double s = Val(DBtx_SalVal->Text());
    DBtx_SalNeg->setText(AmountText(negotiated(s), inRON()));
    const double dif = number("CursSal");
    // In RON the difference is shown whole; otherwise it appears as stored.
    DBtx_DifCurs->setText(inRON() ? AmountText(RoundHalfUp(dif), true) : NumText(dif));
}

void ParticDaSal::wholeNumber(fernholt::DBTextBox* box) {
    // The text is parsed and written back, so the box shows the number that will be used and not
    // what was typed around it.
    box->setText(NumText(Val(box->Text())));
}

void ParticDaSal::lookUpCostCentre() {
    auto& ctx = context();
    // The search uses the trimmed code against the trimmed column, so the padding below affects
    // only the box and what is saved from it.
    const QString c = DBtx_CCost->Text().trimmed();
    // Pads on the left to four characters: 12 becomes two blanks and 12. A longer text would give
    // a negative count, which max turns into 0, so it stays as it is.
    DBtx_CCost->setText(QString(std::max<qsizetype>(0, 4 - c.size()), QLatin1Char(' ')) + c);
    if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
    // The cost centres of the month shown: the archive's holds one set per closed month.
    const QString sql = QStringLiteral("SELECT CentCostSAP, Ledger FROM ") + ctx.tableName(QStringLiteral("TervaldCCost")) +
                        MonthWhere(ctx) + QStringLiteral(" AND TRIM(CentCost)=") + SqlText(c, QStringLiteral("DBtx_CCost"));
    auto rs = ctx.dbConn->Execute(sql);
    int rows = 0;
    Value sap, ledger;
    // Two rows are enough to know that the code is ambiguous, so the loop stops there. The values
    // kept are those of the last row read and count only when it was the single one.
    for (; rs && !rs->Eof() && rows < 2; rs->MoveNext(), ++rows) {
        sap = rs->Fields()->Item(0)->Value();
        ledger = rs->Fields()->Item(1)->Value();
    }
    if (rows == 0) {
        Host().messageBox(QStringLiteral("Nu exista CentCostSAP atasat centrului de cost precizat: ") + DBtx_CCost->Text(),
                          QString(), 0);
        // Only the SAP cost centre is emptied here and the ledger keeps its text, whereas several
        // matches empty both.
        DBtx_CCostSAP->setText(QString());
    } else if (rows == 1) {
        // A Null in the lookup table becomes a single blank, the form blankIfEmpty also gives to
        // an empty code.
        DBtx_CCostSAP->setText(sap.isNull() ? QStringLiteral(" ") : sap.toText());
        DBtx_Ledger->setText(ledger.isNull() ? QStringLiteral(" ") : ledger.toText());
    } else {
        Host().messageBox(
            QStringLiteral("Exista mai multe CentreCostSAP atasate centrului de cost precizat: ") + DBtx_CCost->Text(),
            QString(), 0);
        DBtx_CCostSAP->setText(QString());
        DBtx_Ledger->setText(QString());
    }
}

void ParticDaSal::salValLeft() {
    // The text is brought to two decimals first, 850.5 to 850.50, because xReCalc reads the salary
    // back from the box.
    DBtx_SalVal->setText(QString::number(Val(DBtx_SalVal->Text()), 'f', 2));
    xReCalc();
}

void ParticDaSal::difCursLeft() {
    // Rounded to a whole amount before the sum is made, so 12.5 adds 13 to the host's salary.
    DBtx_DifCurs->setText(AmountText(RoundHalfUp(Val(DBtx_DifCurs->Text())), inRON()));
    xReCalc();
}

// Runs the rules once more when the focus leaves the panel as a whole, which covers boxes that
// were filled but never left one by one.
void ParticDaSal::controlLeft(QWidget* old, QWidget* now) {
    // The rules can open a message box, and that moves the focus and calls this slot again. The
    // flag stops the nested call; being static, it holds for all panels at once.
    static bool running = false;
    if (running || !old || !isAncestorOf(old)) return;
    // Only a move to another control of the same window leaves the panel: a box
    // shown meanwhile takes the focus without that.
    if (!now || isAncestorOf(now) || now->window() != window()) return;
    running = true;
    try {
        // The order counts: an error in the cost centre lookup skips salValLeft, and with it the
        // recomputation of the host's salary.
        wholeNumber(DBtx_Comisia);
        wholeNumber(DBtx_Sch);
        wholeNumber(DBtx_Ech);
        lookUpCostCentre();
        salValLeft();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("ParticDaSal - ") + e.numberAndDescription(), QString());
        Host().messageBox(e.numberAndDescription(), QString(), 0);
    }
    // The catch falls through to here, so the flag is cleared after a failed rule too. Left set,
    // it would keep every later focus change from running the rules.
    running = false;
}

void ParticDaSal::xReCalc() {
    auto& host = hostWindow<IDaSalHost>();
    if (context().CuSalVal < 1) {
        // The host's salary box is left alone in this case, as the salary does not come from a
        // currency amount.
        for (auto* b : {DBtx_SalVal, DBtx_SalNeg, DBtx_DifCurs}) b->setText(QStringLiteral("0"));
    } else {
        DBtx_SalNeg->setText(AmountText(negotiated(Val(DBtx_SalVal->Text())), inRON()));
        // A negotiated salary of 4253 and a difference of -3 give 4250. SalNeg is read back from
        // its box, so the total matches the amount shown.
        host.DBtx_Salar().setText(NumText(Val(DBtx_SalNeg->Text()) + Val(DBtx_DifCurs->Text())));
    }
    // The host's own calculations run in both cases, and only after its salary box has the new
    // text.
    host.CalcSalBz();
    host.CalcSpor();
}

void ParticDaSal::ValDaSal() {
    // Comes before any box is read, since a rule still waiting to run may change the texts saved
    // below.
    FinishPendingValidation();
    auto& ctx = context();
    try {
        auto& host = hostWindow<IDaSalHost>();
        // One condition for both updates, so they address the same unit, month and employee.
        const QString where = MonthWhere(ctx) + QStringLiteral(" AND Marca=") +
                              QString::number(Marca(host.DBtx_Marca().Text()));
        auto num = [](fernholt::DBTextBox* b) { return SqlNumber(b->Text(), b->objectName()); };
        auto txt = [](fernholt::DBTextBox* b) { return SqlText(b->Text(), b->objectName()); };
        // The month table the host writes too: the archive's while an archived month is shown.
        const QString extensii =
            QStringLiteral("UPDATE ") + ctx.tableName(QStringLiteral("Extensii")) + QStringLiteral(" SET CoSF=") +
            num(DBtx_Comisia) + QStringLiteral(", Sch=") + num(DBtx_Sch) + QStringLiteral(", Ech=") + num(DBtx_Ech) +
            QStringLiteral(", Deleg=") + QString::number(DBck_Deleg->Value() == 1 ? 1 : 0) +
            QStringLiteral(", CentCost=") + txt(DBtx_CCost) + QStringLiteral(", CentCostSAP=") + txt(DBtx_CCostSAP) +
            QStringLiteral(", MarcaSAP=") + txt(DBtx_MarcaSAP) + QStringLiteral(", Ledger=") + txt(DBtx_Ledger) +
            QStringLiteral(", AsocCont=") + num(DBtx_AsocCont) + QStringLiteral(", SalVal=") + num(DBtx_SalVal) +
            QStringLiteral(", CursSal=") + num(DBtx_DifCurs) + where;
        // Both statements are complete before the first is sent, so an error while composing the
        // second leaves the database untouched.
        const QString corvalt = QStringLiteral("UPDATE ") + ctx.tableName(QStringLiteral("Corvalt")) +
                                QStringLiteral(" SET SalNeg=") + num(DBtx_SalNeg) + where;
        if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
        traceSql(kDaSalSave, extensii);
        ctx.dbConn->Execute(extensii);
        traceSql(kDaSalSave, corvalt);
        // No transaction is opened here: when this update fails the first has already been
        // executed, and what becomes of it is left to the caller, who learns of the failure by the
        // error raised below.
        ctx.dbConn->Execute(corvalt);
    } catch (const corvalt::Error& e) {
        reportSaveFailure(kDaSalSave, e, QStringLiteral("Eroare ValDaSal:UPDATE ParticDaSal..."));
        // The caller gets the fixed number 1 and this text whatever the cause; the original error
        // is passed to the report just before.
        throw PluginError(1, kSource, QStringLiteral("Eroare actualizare BD - Tervald.OCX::ParticDaSal::ValDaSal"));
    }
}

void ParticDaSal::RefreshRcs() {
    auto rs = rcsAx();
    // Nothing is copied when no row was loaded, as there is no current record to write to.
    if (!rs || rs->Eof()) return;
    try {
        // The columns set here are the eleven that RefreshValues selects. A new one has to be
        // added to that SELECT as well, or its field will be missing from this record set.
        auto set = [&rs](const char* name, const Value& v) { rs->Fields()->Item(QLatin1String(name))->setValue(v); };
        set("CoSF", Value(Val(DBtx_Comisia->Text())));
        set("Sch", Value(Val(DBtx_Sch->Text())));
        set("Ech", Value(Val(DBtx_Ech->Text())));
        set("Deleg", Value(int16_t(DBck_Deleg->Value())));
        set("CentCost", Value(DBtx_CCost->Text()));
        set("CentCostSAP", blankIfEmpty(DBtx_CCostSAP->Text()));
        set("MarcaSAP", blankIfEmpty(DBtx_MarcaSAP->Text()));
        set("Ledger", blankIfEmpty(DBtx_Ledger->Text()));
        set("AsocCont", Value(Val(DBtx_AsocCont->Text())));
        set("SalVal", Value(Val(DBtx_SalVal->Text())));
        set("CursSal", Value(Val(DBtx_DifCurs->Text())));
    } catch (const corvalt::Error& e) {
        // The failure is logged and shown but not raised, so the caller goes on; columns set
        // before the error keep their new values.
        auto& ctx = context();
        if (ctx.pWrkSpace) ctx.pWrkSpace->logError(QStringLiteral("ParticDaSal::RefreshRcs"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare - ParticDaSal::RefreshRcs - ") + e.numberAndDescription(), QString(), 16);
    }
}

}  // namespace corvalt::plugins::tervald
