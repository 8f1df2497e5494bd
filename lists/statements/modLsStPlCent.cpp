// The payroll summary's driver and the rows it writes itself: contract and base
// salaries, bonuses, the other gross elements, sick leave and gross, the benefits
// with a deductible part, exempt sums, contributions, net income, deductions,
// vouchers, tax, special prizes, advances, deductions and debts, aids and the rest
// to pay; then the blocks, the closing line, the signatures and the preview.
#include "lists/statements/modLsStPlCent.h"

#include <QFont>

#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/FilterText.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/CentRows.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/statements/modLsStPl.h"
#include "pay/MonthChecks.h"
#include "pay/modBzClcUnit.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace modBzClcUnit = pay::modBzClcUnit;

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using Rs = std::shared_ptr<stravon::DBRecordset>;
using cent::RowDef;
using cent::Show;
using cent::Strict;

namespace {

const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru conditiile date...");

// The English caption of a RowDef is an optional: same carries no value at all, empty carries a
// text that is present but blank, so a row helper can tell the two apart.
const std::optional<QString> same;
const std::optional<QString> empty = QString();

// A parameter the clerk never typed (its row as the unit's creation left it) reads as
// 0, as the parameter windows store an empty box.
double num(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// Percentages in captions get two decimals and a point, whatever the locale: 10 gives "10.00", and
// a null or empty setting gives "0.00".
QString rate(const Value& v) { return QString::number(num(v), 'f', 2); }

// Lives for one summary: built, run once through go(), then dropped. The sections write through
// the shared cursor c_, so the order of their calls is the order on paper. Some leave values for
// later ones: tail_ and unitTail_ come from setUp(), cuSomaj_ from health().
class CentRun : private cent::CentRows {
public:
    // Takes the list window from frmLs, which is set for the length of one dispatcher call, so a
    // run has to be built inside that call. language_ keeps the number as given because several
    // block builders take it, while the base class receives a yes or no.
    explicit CentRun(int16_t language) : CentRows(language != 0), language_(language), w_(frmLs) {}
    void go();

private:
    // ---- sections ----
    bool prepare();
    void setUp();
    void salaries();
    void bonuses();
    void grossElements();
    void sickAndGross();
    void deductibleBenefits();
    void exemptAndUnemployment();
    // Has to run before pension() and netDeductionsVouchersTax(): it sets cuSomaj_, which decides
    // in both whether the technical unemployment rows are written.
    void health();
    void pension();
    void technicalRows(const QString& fund, const QString& prefix, const Currency& paidByUnit, const char* own,
                       const char* difference);
    void netDeductionsVouchersTax();
    void advances();
    void deductionsAndDebts();
    void aidsAndRest();
    void blocks();
    void declarations();
    void closing();
    // The error handler of the strict part: logged, the error box, no preview.
    void stop(const corvalt::Error& e) {
        // The busy state is taken off before the box opens, so the clerk does not answer it with
        // the program still marked busy.
        wfZorvexInterface::SetBusy(false);
        Host().logError(cent::ErrorDetail(e), cent::kCentContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + cent::kCentContext, cent::ErrorDetail(e), 0, QString(), 0);
    }
    void block(const char* name, const std::function<void()>& f) { guarded(QLatin1String(name), f); }

    QString monthLabel() const { return QString::number(GCf_L_s) + QLatin1Char('/') + QString::number(GCf_A_s); }
    // Reads the values prepare() worked out. For a list of January 2022 it gives "12/2021"; months
    // below 10 get no leading zero.
    QString previousLabel() const { return QString::number(prevMonth_) + QLatin1Char('/') + QString::number(prevYear_); }
    // Months are numbered year * 12 + month. 2018 * 12 is 24216, so January 2018, number 24217, is
    // the first month that passes.
    bool from2018() const { return pi_ > 24216; }
    bool from2019() const { return pi_ > 24228; }
    // The step falls inside a year here: 2022 * 12 + 7 = 24271 is July 2022, so the test holds
    // from August 2022.
    bool from2022() const { return pi_ > 24271; }

    const int16_t language_;
    const lists::ListWindow w_;
    // Stands between the leading p and the rest of a table name: "Arh" turns pExtensii into
    // pArhExtensii, an empty text leaves pExtensii.
    QString infix_;
    int32_t pi_ = 0;
    int prevYear_ = 0;
    int prevMonth_ = 0;
    // Compared with exactly 1 wherever it is used; health() replaces this starting value with the
    // answer of the database probe.
    int32_t cuSomaj_ = 1;
    // Borrowed from the list window and null until setUp() has run; no section may be called
    // before that.
    Grid* g_ = nullptr;
    int32_t colCount_ = 0;
    // Grid rows on which a page's body begins. setUp() puts in the first one and closing() adds
    // the cursor's last before the list is handed to LsPageRows.
    std::vector<int32_t> pageStarts_;
    QString tail_;
    QString unitTail_;  // the tail for the unit totals of the payroll run
    Currency x_;  // health paid by the employer on behalf of employees, 2018
    Currency y_;  // health paid by the employer on the difference to the minimum wage, 2022
};

// Opens the two recordsets the sections read, p_ with the pay sums and e_ with the extension sums.
// False ends the run before the grid is touched, whether a statement failed or gave no rows; the
// clerk has been told by then, so go() simply returns.
bool CentRun::prepare() {
    // January has its previous month in the year before: for 1/2022 these two lines give 2021 and
    // 12, for 5/2022 they give 2022 and 4.
    prevYear_ = GCf_L_s == 1 ? GCf_A_s - 1 : GCf_A_s;
    prevMonth_ = GCf_L_s == 1 ? 12 : GCf_L_s - 1;
    infix_ = InArh ? QStringLiteral("Arh") : QString();
    // March 2022 becomes 2022 * 12 + 3 = 24267. One rising number lets a law step be tested with a
    // single comparison, also across the end of a year.
    pi_ = int32_t(GCf_A_s) * 12 + GCf_L_s;
    // The existence of the database object is itself the switch; nothing is read from it here. The
    // flag is handed on to GetSumSalBzLucrat and to the rows of the non-permanent bonuses.
    cuZero_ = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_CentralizatorSiZero")) ? 1 : 0;

    QString sql = GetSqlSumeCentPs();
    // Leaves out persons whose DataUnit falls after the list's month. Year and month are compared
    // as one number: for March 2022 the limit is 202203, so December 2021 (202112) stays and April
    // 2022 (202204) goes. A person without the date stays, which needs the explicit null test
    // because a comparison with null is not true in SQL.
    if (w_.Ticked(lists::ctl::ck_FaraPersNoi))
        sql += QStringLiteral(" and ( PN.DataUnit is null or (%1*100+%2)<= (100*%3 + %4) )")
                   .arg(stravon::Dialect::YearOf(*DBConn, QStringLiteral("PN.DataUnit")),
                        stravon::Dialect::MonthOf(*DBConn, QStringLiteral("pn.dataunit")))
                   .arg(GCf_A_s)
                   .arg(GCf_L_s);
    // Keeps the rows with something left to pay, either in the pay row or on the card in the
    // extension row. The test is "different from zero", so a negative rest is kept as well.
    if (w_.Ticked(lists::ctl::ck_CuRestPlata)) sql += QStringLiteral(" and (ps.restplata<>0 or ex.restplcard<>0)");
    // The grouping text comes last: the optional conditions above begin with "and" and must still
    // continue the WHERE part.
    sql += CentSumsGroupBy();
    modApp::WriteExecLog(sql);

    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    // Runs one statement and tells apart three outcomes: failure shows the given message in a box,
    // an empty result shows a status text, and rows leave the recordset in rs on its first record.
    // The caller goes on in the last case alone.
    auto open = [this](const QString& text, const QString& message, Rs& rs) {
        try {
            rs = DBConn->Execute(text);
        } catch (const corvalt::Error& e) {
            Host().logError(cent::ErrorDetail(e), cent::kCentContext);
            // An exception is turned into an empty pointer, so it takes the same message path
            // below as an Execute that returns nothing.
            rs.reset();
        }
        if (!rs) {
            wfZorvexInterface::SetTextLCD(QString());
            wfCommon::MsgBoxEx(message, QString(), 0, QString(), 0);
            return false;
        }
        // No rows is an ordinary answer to narrow filters, so it is reported in the status text
        // without a box the clerk must close.
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return false;
        }
        return true;
    };
    if (!open(sql, QStringLiteral("Eroare la generarea recordset-ului Corvalt !"), p_)) return false;
    QString ex;
    try {
        ex = GetSqlSumeCentEx();
    } catch (const corvalt::Error& e) {
        Host().logError(cent::ErrorDetail(e), cent::kCentContext);
    }
    // Both recordsets are required, since later rows mix fields of the two, such as
    // P("sCastigBrut") - E("sSumeScutImp"). A summary with pay sums but no extension sums is
    // therefore not started.
    if (!open(ex, QStringLiteral("Eroare la generarea recordset-ului Extensii !"), e_)) return false;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    return true;
}

// Prepares the grid, the cursor c_ and the condition texts. It needs infix_ from prepare() and
// must come before the first section, because the row helpers take position, row height, font and
// the space left on the page from c_.
void CentRun::setUp() {
    QWidget* window = w_.window();
    g_ = w_.Grid(lists::ctl::xSgr_Lst1);
    g_->SetLandscape(modLsUtils::IsLandscape(window));
    QFont bold = modLsUtils::GetListFont(window);
    bold.setBold(true);
    const double h = modLsUtils::GetTextHeight(window, 0, 0, QStringLiteral("X"));
    const int16_t rowHeight = modLsUtils::CalcRowHeight(h, modGenerals::Val(w_.Value(lists::ctl::DBcb_Spat)));
    const double top = Value(modGenerals::Val(w_.Text(lists::ctl::dbtx_margS))).toInt32();
    const double bottom = Value(modGenerals::Val(w_.Text(lists::ctl::dbtx_margJ))).toInt32();
    g_->SetMargins(0, top, 0, bottom);
    g_->SetHeaderFooterMargins(0, 0);
    // Asked after the orientation and margins have been set on the same grid, as the room for rows
    // depends on both.
    const int16_t rowsPerPage = modLsUtils::GetRowsPerPageNoHF(window, g_, rowHeight);
    modLsUtils::SetListHeader(g_, bold);
    modLsUtils::ClearListFooter(g_, bold);

    // Two header rows stand above the body, so the first page's body begins on row 3. This value,
    // headerRows, pageStart and the starting c_.row below describe the same layout and have to be
    // changed together.
    pageStarts_ = {3};
    c_.grid = g_;
    c_.rowsPerPage = rowsPerPage;
    c_.headerRows = 2;
    c_.rowsNeeded = 1;
    // With 50 rows to a page, 48 are left after the two header rows, and 47 once the first body
    // row has been added at the end of this method.
    c_.rowsLeft = int16_t(rowsPerPage - 2);
    c_.pageStart = 3;
    c_.rowHeight = rowHeight;
    c_.bold = bold;

    const QString filter = GetFiltTxt();
    tail_ = GetExtraWhere();
    // The unit totals of modBzClcUnit take the clerk's conditions in a form of their own. It is
    // derived once from tail_, so health(), pension() and declarations() work over the same choice
    // of persons.
    unitTail_ = UnitTotalsTail(tail_, infix_);
    guarded(QStringLiteral("CapLsStPlCent"), [this] { CapLsStPlCent(language_); });
    const int size = Value(c_.bold.pointSizeF()).toInt16();
    g_->SetHeaderText(4, 2, ro_en(QStringLiteral("CENTRALIZATOR PRIVIND PLATA SALARIILOR"),
                                  QStringLiteral("SUMMARY OF SALARY PAYMENTS")),
                      size, true);
    QString month = ro_en(QStringLiteral("luna : "), QStringLiteral("month : ")) +
                    modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    // The filter text joins the month line when it holds more than blanks; otherwise the line
    // would end in a dangling dash.
    if (!filter.trimmed().isEmpty()) month += QStringLiteral(" - ") + filter;
    g_->SetHeaderText(5, 2, month, size, true);
    g_->SetHeaderText(6, 2, QStringLiteral(" "), size, true);

    // Read after the heading has been built, and kept for PutCent_Angajator, which runs much later
    // from blocks().
    colCount_ = g_->GetColCount();
    c_.row = 3;
    c_.textCol = 2;
    // Inserting at one past the last row appends, so GetRowCount() on the next line already names
    // the new row. The new row uses up page space, hence the decrement that follows.
    g_->InsertRows(g_->GetRowCount() + 1, 1);
    g_->SetRowHeight(g_->GetRowCount(), rowHeight);
    --c_.rowsLeft;
}

// Section 1: contract salaries, components, base salaries, wages worked; then the
// prorated base salaries.
void CentRun::salaries() {
    // The value 99 selects a layout of its own. The same test recurs in grossElements(),
    // advances() and deductionsAndDebts(), so a change to this condition has to be made in all
    // four places.
    const bool itemised = num(GCf_ModCReal) == 99;
    if (itemised) {
        row(QStringLiteral("Salarii de incadrare (sume nete)"), [this] { return P("sSalNeg"); }, Show::Always, true);
        row(QStringLiteral("Salarii de incadrare (sume brute)"), [this] { return P("sSalBaza"); }, Show::Always, true);
    } else {
        row(ro_en(QStringLiteral("Salarii de incadrare (sume brute)"), QStringLiteral("Salaries (gross amounts)")),
            [this] { return P("sSalBaza"); }, Show::Always, true);
    }
    const QString tail = tail_;
    Currency sum1;
    Currency sum2;
    const bool modK4 = num(GCf_ModKSpor) == 4;
    // Builds the statement that sums one SalBz column over the active pay rows of the month, under
    // the clerk's filters in tail. In the archive the person table is also joined on year and
    // month; without that, a person with rows for several months would match once per row and be
    // added several times.
    auto slot = [&](int i, const char* result) {
        return QStringLiteral("SELECT SUM(Ex.SalBz") + QString::number(i) + QStringLiteral(") AS ") +
               QLatin1String(result) + QStringLiteral(" FROM p") + infix_ + QStringLiteral("Extensii Ex INNER JOIN p") +
               infix_ +
               QStringLiteral("Corvalt Ps ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND "
                              "Ex.Marca = Ps.Marca LEFT JOIN p") +
               infix_ + QStringLiteral("Person pn ON pn.Cod_Unit = Ps.Cod_Unit AND pn.Marca = Ps.Marca") +
               (InArh ? QStringLiteral(" AND pn.Anul = Ps.Anul AND pn.Luna = Ps.Luna") : QString()) +
               QStringLiteral(" WHERE Ex.Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Ex.Anul = ") +
               QString::number(GCf_A_s) + QStringLiteral(" AND Ex.Luna = ") + QString::number(GCf_L_s) +
               QStringLiteral(" AND Ex.Marca <= ") + QString::number(int32_t(num(GCf_Vacant))) +
               QStringLiteral(" AND Ps.InAct = 0") + tail;
    };
    auto sumOf = [](const QString& sql, const QString& name) { return OneAmount(sql, name); };
    // Slots 0 to 29 correspond to the columns SalBz0 to SalBz29. A slot whose GCf_SBz(0, i) is not
    // positive is passed over, so it costs no query; the others run one statement apiece and take
    // their caption from GCf_SBz(1, i).
    for (int i = 0; i < 30; ++i) {
        if (GCf_SBz(0, i).toDouble() <= 0) continue;
        const QString t = QStringLiteral("   -   ") + GCf_SBz(1, i).toText();
        row(t, [&] { return sumOf(slot(i, "sSalBz"), QStringLiteral("sSalBz")); }, Show::Always);
    }
    // Splits the slot amounts between two base salaries by GCf_SBz(5, i). With sSalar 1000, a slot
    // of 100 whose flag is positive and a slot of 40 whose flag is 0, the rows below show 1100 and
    // 40.
    if (modK4) {
        for (int i = 0; i < 30; ++i) {
            if (GCf_SBz(0, i).toDouble() <= 0) continue;
            const bool inBonus = GCf_SBz(5, i).toDouble() > 0;
            const char* result = inBonus ? "sSalBz1" : "sSalBz2";
            // The slots are summed again here because the rows above put their amounts straight
            // into the grid and kept none of them.
            const Currency v = value(QStringLiteral("Salariu de baza ") + QLatin1String(inBonus ? "1" : "2"),
                                     [&] { return sumOf(slot(i, result), QLatin1String(result)); });
            (inBonus ? sum1 : sum2) += v;
        }
        row(QStringLiteral("Salariu de baza 1"), [&] { return P("sSalar") + sum1; }, Show::Always);
        row(QStringLiteral("Salariu de baza 2 (suma compens.)"), [&] { return sum2; }, Show::Always);
    }
    row(ro_en(QStringLiteral("Salarii de baza (sume brute)"), QStringLiteral("Basic salaries (gross amounts)")),
        [this] { return P("sSalBaza"); }, Show::Always, true);
    row(ro_en(QStringLiteral("Salarii efectiv lucrate"), QStringLiteral("Wages actually worked")),
        [this] { return P("sSalEfLuc"); }, Show::Always, true);
    guarded(QStringLiteral("GetSumSalBzLucrat"),
            [this] { GetSumSalBzLucrat(language_, infix_, c_, int16_t(cuZero_)); });
}

void CentRun::bonuses() {
    row(ro_en(QStringLiteral("Sporuri permanente, din care:"), QStringLiteral("Permanent allowances, of which:")),
        [this] { return P("sLeiSpPerm"); }, Show::Always, true);
    // The total has been written just above; these rows break it down. The third argument picks
    // the permanent bonuses here and the non-permanent ones further down.
    guarded(QStringLiteral("Sporuri permanente"), [this] { CentBonusRows(c_, infix_, true, false); });
    row(ro_en(QStringLiteral("Sporuri nepermanente, din care:"),
              QStringLiteral("Non-permanent bonuses, showing separately:")),
        [this] { return P("sLeiSpNepe"); }, Show::Always, true);
    // Here the zero switch read by prepare() is passed on, while the permanent bonuses above are
    // given a fixed false.
    guarded(QStringLiteral("Sporuri nepermanente"), [this] { CentBonusRows(c_, infix_, false, cuZero_ == 1); });
}

void CentRun::grossElements() {
    const QString notInCas = QStringLiteral("(neincluse in baza CAS)");
    // This decides about the remark in two captions, the incentives and the other funds. The
    // amounts printed are the same either way.
    const bool casAltFond0 = GCf_CASAltFond == 0;
    const bool comExam = num(GCf_CASComExam) != 0;
    // A row is a caption, its English text, an expression, the condition for printing it and,
    // optionally, bold. In the expression the prefix names the recordset, P. for the pay sums and
    // E. for the extension sums, and fields may be added, as in E.sPremBrut1+E.sPremBrut2. The
    // list is built before the first row is written, and its order is the order on paper.
    rows({
        {QStringLiteral("Sume din lucrul in acord"), QStringLiteral("Amounts from piecework"), "E.sLeiAcord", Show::NotZero},
        {QStringLiteral("Sume din lucrul in regie"), QStringLiteral("Amounts from directing work"), "E.sLeiRegie",
         Show::OrZero},
        {QStringLiteral("Realizari in acord"), QStringLiteral("Achievements in agreement"), "E.sRealBN", Show::NotZero},
        {QStringLiteral("Realizat"), QStringLiteral("Achievements"), "E.sRealiz", Show::NotZero},
        {QStringLiteral("Realizat efectiv"), QStringLiteral("Actually achievements"), "E.sLeiReal", Show::OrZero, true},
        {QStringLiteral("Sume pentru ore suplimentare"), QStringLiteral("Overtime amounts"), "E.sLeiSupli", Show::OrZero},
        {QStringLiteral("Sume pentru timp lucrat in zile libere"), QStringLiteral("Amounts for time worked on days off"),
         "E.sLeiZLib", Show::NotZero},
        {GCf_NumeCampPlataCuOra3, same, "E.sLeiCuOra", Show::NotZero},
        {QStringLiteral("Spor pentru timp lucrat noaptea"), QStringLiteral("Extra time worked at night"),
         "E.sLeiNoapte", Show::OrZero},
        {QStringLiteral("Sume pentru garzi"), QStringLiteral("Amounts for guards"), "E.sLeiGarda", Show::NotZero},
        {QStringLiteral("Concedii de odihna"), QStringLiteral("Amounts for annual leave"), "E.sLeiConc", Show::OrZero},
        {QStringLiteral("Compensare concedii de odihna"), QStringLiteral("Amounts for annual leave compensation"),
         "E.sLeiCompConc", Show::OrZero},
        {QStringLiteral("Concedii de studii platite"), QStringLiteral("Amounts for paid study holidays"), "P.sLeiStudii",
         Show::NotZero},
        {QStringLiteral("Adaosuri"), QStringLiteral("Amounts additions"), "E.sAdaos", Show::NotZero},
        {QStringLiteral("Diminuari"), QStringLiteral("Amounts decreases"), "E.sDimin", Show::NotZero},
        {QStringLiteral("Penalizari"), QStringLiteral("Penalty amounts"), "E.sPenal", Show::OrZero},
        {QStringLiteral("Sume pentru evenimente familiale"), QStringLiteral("Amounts for family events"), "E.sLeiEvFam",
         Show::OrZero},
        {QStringLiteral("Sume pentru obligatii cetatenesti"), QStringLiteral("Amounts for citizenship obligations"),
         "E.sLeiOblig", Show::OrZero},
        {QStringLiteral("Sume pentru intreruperi/libere platite"),
         QStringLiteral("Amounts for interruptions not attributable to employees"), "E.sLeiIntre", Show::NotZero},
        {QStringLiteral("Somaj tehnic"), QStringLiteral("Technical unemployment"), "E.sLeiSoTeh", Show::OrZero},
        {QStringLiteral("Lei pentru zile ingrijire bolnav"), QStringLiteral("Amounts for sick care days"), "E.sLeiIB",
         Show::OrZero},
        {QStringLiteral("Lei pentru ore reduse cf art13. OUG96/2003"),
         QStringLiteral("Amounts for reduced hours according to art13. OUG96/2003"), "E.sLeiOreReduse", Show::OrZero},
        {QStringLiteral("Premii"), QStringLiteral("Prize amounts"), "E.sPremBrut1+E.sPremBrut2", Show::OrZero},
        {QStringLiteral("Premii nete acordate"), QStringLiteral("Net prizes awarded"), "E.sPremNet", Show::NotZero},
        {QStringLiteral("Diferenta pana la premiu brut"), QStringLiteral("Difference to gross prize"), "E.sDifPrem",
         Show::NotZero},
        {QStringLiteral("Premiu procentual"), QStringLiteral("Percentage prize"), "E.sPremProc", Show::NotZero},
        comExam ? RowDef{QStringLiteral("Sume pt. comisii examinare (in brut, incluse in baza CAS)"),
                         QStringLiteral("Amounts for examination committees (gross, included in CAS base)"),
                         "E.sComExam", Show::NotZero}
                : RowDef{QStringLiteral("Sume pt. comisii examinare (in brut, dar neincluse in baza CAS)"),
                         QStringLiteral("Amounts for examination committees (gross, but not included in the CAS base)"),
                         "E.sComExam", Show::NotZero},
        {QStringLiteral("Stimulente ") + (casAltFond0 ? notInCas : QString()), empty, "E.sStimulente", Show::NotZero},
        {QStringLiteral("Din alte fonduri ") + (casAltFond0 ? notInCas : QString()), empty, "E.sAlteFond",
         Show::NotZero},
        {QStringLiteral("Alte sume impozabile"), empty, "E.sAlteImpo", Show::NotZero},
        {QStringLiteral("Dobanda impozabile"), empty, "P.dobanda1", Show::NotZero},
        {QStringLiteral("Inflatie impozabile"), empty, "P.dobanda2", Show::NotZero},
        {QStringLiteral("Sume pentru delegatii"), QStringLiteral("Amounts for delegations"), "E.sLeiDeleg",
         Show::NotZero},
        {QStringLiteral("Sume pentru parintii care si-au luat concediu conform L19/2020"),
         QStringLiteral("Amounts for parents who have taken leave according to L19/2020"), "E.sLei75", Show::OrZero},
        {QStringLiteral("Sume primite in plus de parinti conform L19/2020"), same, "E.sLei75Plus", Show::NotZero},
        {QStringLiteral("Sume pentru ") + GCf_NumeCampTM3, empty, "E.sLeiTM", Show::NotZero},
        {QStringLiteral("Alte drepturi"), QStringLiteral("Other rights"), "P.sAlteDrept", Show::OrZero},
        {QStringLiteral("Ajutor nastere/Bonus de insertie din fonduri proprii"),
         QStringLiteral("Birth Aid/Insertion Bonus from own funds"), "E.sAjutNastereFP", Show::OrZero},
        {QStringLiteral("Ajutor deces din fonduri proprii"), QStringLiteral("Death benefit from own funds"),
         "E.sAjutDecesFP", Show::OrZero},
        {QStringLiteral("Premii spec.(cadou)"), QStringLiteral("Special prizes (gift)"), "E.sPremCadou", Show::NotZero},
        {QStringLiteral("Diferente in forma bruta"), QStringLiteral("Differences in gross amounts"), "P.sDiferente",
         Show::OrZero},
        {QStringLiteral("Prime de vacanta") +
             (num(GCf_PremVacImpSep) > 0 ? QStringLiteral(" impozitate separat") : QString()),
         empty, "E.sPremVac", Show::NotZero},
        {QStringLiteral("Impozit pentru prime de vacanta"), empty, "E.sImpPremVac", Show::NotZero},
        {QStringLiteral("Prime de concediu brute"), empty, "E.sPremCon", Show::NotZero},
        {QStringLiteral("Premii anuale") +
             (num(GCf_PremAnImpSep) > 0 ? QStringLiteral(" impozitate separat") : QString()),
         empty, "E.sPremAn", Show::NotZero},
        {QStringLiteral("Impozit pentru premii anuale"), empty, "E.sImpPremAn", Show::NotZero},
        num(GCf_ModCReal) == 99
            ? RowDef{QStringLiteral("Avantaje impozabile (voucher vacanta, asigurare medicala, diurna)"), same,
                     "E.sBenef", Show::OrZero}
            : RowDef{QStringLiteral("Avantaje/Beneficii"), QStringLiteral("Advantages/Benefits"), "E.sBenef",
                     Show::OrZero},
    });
}

void CentRun::sickAndGross() {
    // The L118 reduction turns two figures of this section, the gross and the gross earnings, into
    // pairs showing the amount before and after it.
    const bool l118 = GCf_DimBrutL118 >= 1;
    row({QStringLiteral("Foi de boala platite de angajator"), QStringLiteral("Sickness sheets paid by the employer"),
         "P.sLB_Uni", Show::OrZero});
    row({QStringLiteral("Diferente la foi de boala platite de unitate"), empty, "E.sLDCMFS", Show::NotZero});
    if (!l118) {
        row({QStringLiteral("Brut"), QStringLiteral("Gross amount"), "P.sBrut", Show::OrZero, true});
    } else {
        // The stored gross is already reduced, so the amount before reduction is rebuilt by adding
        // the cut back. With sBrut 750 and sValBrutDimL118 250 the two rows show 1000 and 750.
        row({QStringLiteral("Brut"), empty, "P.sBrut+P.sValBrutDimL118", Show::NotZero, true});
        row({QStringLiteral("Brut dim. cf. L118/2010 (25%)"), empty, "P.sBrut", Show::NotZero, true});
    }
    // The tick on ck_OreNemotivate takes away this one row; the sick leave block and the
    // differences after it are still written.
    if (!w_.Ticked(lists::ctl::ck_OreNemotivate))
        row({QStringLiteral("Foi de boala platite de asigurari"), QStringLiteral("Sickness sheets paid insurance"),
             "P.sLB_CAS", Show::OrZero});
    block("PutCent_FB", [this] { PutCent_FB(p_, c_, infix_, language_); });
    row({QStringLiteral("Diferente la foi de boala platite de asigurari"), empty, "E.sLDCMCAS", Show::NotZero});
    if (!l118) {
        row({QStringLiteral("Castig brut"), QStringLiteral("Gross earnings"), "P.sCastigBrut", Show::OrZero});
    } else {
        // Same reading as for the gross: the stored earnings are the reduced figure, and the cut
        // is added back for the first row.
        row({QStringLiteral("Castig brut"), empty, "P.sCastigBrut+P.sValCastigBrutDimL118", Show::NotZero});
        row({QStringLiteral("Castig brut dim. cf. L118/2010 (25%)"), empty, "P.sCastigBrut", Show::NotZero});
    }
}

// Prints one line per benefit with two amounts, the whole value and its deductible part, driven by
// the table below. A further benefit needs an entry there and its two fields in the pay recordset.
void CentRun::deductibleBenefits() {
    struct Pair {
        const char* ro;
        const char* en;
        const char* first;
        const char* second;
    };
    // The third and fourth entries are field names in p_, the total first and the deductible part
    // second. Swapping them would put the amounts in the wrong columns and let the wrong one
    // decide whether the line is printed.
    static const Pair pairs[] = {
        {"Lei pentru mobilitate total/deductibil", "Amounts for mobility totally/deductible", "LeiMobilitate",
         "LeiMobilitateDedLC"},
        {"Lei pentru hrana total/deductibil", "Amounts for food totally/deductible", "LeiHrana", "LeiHranaDedLC"},
        {"Lei pentru chirie total/deductibil", "Amounts for rent totally/deductible", "LeiChirie", "LeiChirieDedLC"},
        {"Lei pentru turism total/deductibil", "Amounts for tourism totally/deductible", "LeiTurism", "LeiTurismDedLC"},
        {"Pensie privata platita de angajator total/deductibil",
         "Private pension paid by the employer totally/deductible", "LeiPensieLC", "LeiPensieDedLC"},
        {"Asigurare de sanatate privata platita de angajator total/deductibil",
         "Private health insurance paid by the employer totally/deductible", "LeiSanatateLC", "LeiSanatateDedLC"},
        {"Lei pentru telemunca total/deductibil", "Amounts for teleworking totally/deductible", "LeiTeleMunca",
         "LeiTeleMuncaDedLC"},
        {"Lei pentru sport total/deductibil", "Amounts for sport totally/deductible", "LeiSportLC", "LeiSportDedLC"},
        {"Lei pentru educatie total/deductibil", "Amounts for education totally/deductible", "LeiEDUUnitateLC",
         "LeiEDUUnitateDED"},
        {"Lei pentru diurna total/deductibil", "Amounts per diem totally/deductible", "Diurna_total",
         "DiurnaDed_total"},
    };
    // The condition looks at the total alone: the deductible part has no say in whether the line
    // appears.
    for (const Pair& d : pairs)
        two(ro_en(QLatin1String(d.ro), QLatin1String(d.en)), [this, &d] { return P(d.first); },
            [this, &d] { return P(d.second); }, [this](const Currency& a, const Currency&) { return shows(Show::OrZero, a); });
}

void CentRun::exemptAndUnemployment() {
    // An empty answer means the field could not be read. The rows are then still written, with 0
    // as the exempt sum, so that the gap is visible on the list instead of the line silently
    // disappearing.
    const auto exempt = read(QStringLiteral("sSumeScutImp"), [this] { return E("sSumeScutImp"); });
    if (!exempt || shows(Show::OrZero, *exempt)) {
        QString t = QStringLiteral("Sume scutite de impozit (foi boala");
        // The caption names the kinds of income counted as exempt, so it grows with two settings;
        // the amount itself is read ready-made from the extension sums.
        if (num(GCf_SoTehScAjat) == 1) t += QStringLiteral(", somaj tehnic");
        if (num(GCf_CuPremCadou) == 1) t += QStringLiteral(", prem.spec(cadou)");
        t += QStringLiteral(", ajutor nast,deces (FP))");
        row(ro_en(t, QStringLiteral("Amounts exempt from tax")), [&] { return exempt.value_or(Currency()); },
            Show::Always);
        // Earnings without the exempt part: 5000 of gross earnings with 300 exempt gives 4700. The
        // row stands inside the condition because without exempt sums it would repeat the gross
        // earnings.
        row(ro_en(QStringLiteral("Castiguri salariale"), QStringLiteral("Earnings")),
            [this] { return P("sCastigBrut") - E("sSumeScutImp"); }, Show::Always);
    }
    row({QStringLiteral("Contributia individuala a angajatilor la fondul de somaj"),
         QStringLiteral("Individual contribution of employees to the unemployment fund"), "P.sCiSom", Show::NotZero});
    row({QStringLiteral("Diferente la con. indiv. a angajatilor la fondul de somaj"),
         QStringLiteral("Differences at individual contribution of employees to the unemployment fund"), "E.sDifCiSom",
         Show::NotZero});
}

// Writes the health contribution under one of three regimes, chosen by month and settings, then
// the differences and the technical unemployment rows. Besides printing, it leaves the
// employer-paid parts in x_ and y_ and the probe's answer in cuSomaj_.
void CentRun::health() {
    const QString r = rate(GCf_Ca_AsS);
    const bool ord16 = from2022() && GCf_Ord16Din2022 == 1;
    // Runs one of the unit total functions, which share a signature, with the month's parameters
    // and the unit tail. The text names the figure should the calculation fail.
    auto unitTotal = [this](const QString& what,
                            Currency (*f)(const MonthParams&, const QString&, const QString&)) {
        return value(what, [&] { return f(MonthParams::Current(), infix_, unitTail_); });
    };
    // The later regime is tested first. A month of 2019 or after also passes from2018(), so with
    // the two tests exchanged it could be caught by the older branch whenever GCf_OUG3 is 1.
    if (from2019() && GCf_OUG114 == 1) {
        x_ = unitTotal(QStringLiteral("Get_CAsSU_Oug3din2018"), modBzClcUnit::Get_CAsSU_Oug3din2018);
        y_ = unitTotal(QStringLiteral("Get_CAsSU_Ord16din2022"), modBzClcUnit::Get_CAsSU_Ord16din2022);
        const Currency& y = y_;
        const Currency z =
            unitTotal(QStringLiteral("Get_CAsSU_Ord16din2022_2023"), modBzClcUnit::Get_CAsSU_Ord16din2022_2023);
        // In this regime the individual contribution is the sum of the part due and the exempt
        // part, which are stored apart; the exempt share gets a row of its own further down.
        const auto own = read(QStringLiteral("sCiAsS"), [this] { return P("sCiAsS") + P("sCiAsS_ded"); });
        if (!own || shows(Show::OrZero, x_ + *own)) {
            const QString pc = QStringLiteral("%)");
            // The amount due leaves the exempt part out. With sCiAsS 900, sCiAsS_ded 100, x_ 50
            // and y 20, this row shows 970, the individual contribution 1000, and the exempt row
            // 100.
            row(ro_en(QStringLiteral("Contributia datorata de angajati la fondul AsS (") + r + pc,
                      QStringLiteral("Contribution due by employees to the AsS fund (") + r + pc),
                [&] { return x_ + P("sCiAsS") + y; }, Show::Always);
            row(ro_en(QStringLiteral("Contributia individuala a angajatilor la fondul AsS (") + r + pc,
                      QStringLiteral("Individual contribution of employees to the AsS fund (") + r + pc),
                [&] { return own.value_or(Currency()); }, Show::Always);
            row(ro_en(QStringLiteral("          din care scutita - constructii/agricultura (") + r + pc,
                      QStringLiteral("          of which exempt - construction/agriculture (") + r + pc),
                [this] { return P("sCiAsS_ded"); }, Show::NotZero);
            row(ro_en(QStringLiteral("Contributia AsS angajator platita in numele angajatilor OUG 3/2018 (") + r + pc,
                      QStringLiteral("AsS employer contribution paid on behalf of employees OUG3/2018 (") + r + pc),
                [&] { return x_; }, Show::Always);
            // Gates the two ORD 16 rows and nothing else; y has already been counted in the amount
            // due above.
            if (ord16) {
                row(ro_en(QStringLiteral("Contributia AsS angajator platita in numele angajatilor ORD 16/2022 (") + r +
                              pc,
                          QStringLiteral("AsS employer contribution paid on behalf of employees ORD16/2022 (") + r + pc),
                    [&] { return y; }, Show::Always);
                // z, the part paid for benefits, is shown for information: it enters neither the
                // amount due nor the sum handed to technicalRows().
                row(ro_en(QStringLiteral("Contributia AsS angajator platita in numele angajatilor pentru beneficii (") +
                              r + pc,
                          QStringLiteral("Employer AsS contribution paid on behalf of employees for benefits(") + r + pc),
                    [&] { return z; }, Show::NotZero);
            }
        }
    } else if (from2018() && GCf_OUG3 == 1) {
        x_ = unitTotal(QStringLiteral("Get_CAsSU_Oug3din2018"), modBzClcUnit::Get_CAsSU_Oug3din2018);
        y_ = unitTotal(QStringLiteral("Get_CAsSU_Ord16din2022"), modBzClcUnit::Get_CAsSU_Ord16din2022);
        const Currency& y = y_;
        // No exempt part is kept apart under this regime, so the individual contribution is the
        // single stored field.
        const auto own = read(QStringLiteral("sCiAsS"), [this] { return P("sCiAsS"); });
        // The test is on the sum, so the block appears when either the employer's part or the
        // employees' part exists, and also when the latter could not be read.
        if (!own || x_ + *own != Currency()) {
            row(ro_en(QStringLiteral("Contributia datorata de angajati la fondul AsS"),
                      QStringLiteral("Contribution owed by employees to the AsS fund")),
                [&] { return x_ + own.value_or(Currency()); }, Show::Always);
            row(ro_en(QStringLiteral("Contributia individuala a angajatilor la fondul AsS"),
                      QStringLiteral("Individual contribution of employees to the AsS fund")),
                [&] { return own.value_or(Currency()); }, Show::Always);
            row(ro_en(QStringLiteral("Contributia AsS angajator platita in numele angajatilor OUG 3/2018 (") + r +
                          QStringLiteral("%)"),
                      QStringLiteral("AsS employer contribution paid on behalf of employees OUG3/2018 (") + r +
                          QStringLiteral("%)")),
                [&] { return x_; }, Show::Always);
            if (ord16)
                row(ro_en(QStringLiteral("Contributia AsS angajator platita in numele angajatilor ORD 16/2022 (") + r +
                              QStringLiteral("%)"),
                          QStringLiteral("AsS employer contribution paid on behalf of employees ORD 16/2022 (") + r +
                              QStringLiteral("%)")),
                    [&] { return y; }, Show::Always);
        }
    } else {
        // Outside the two regimes the employer pays nothing on the employees' behalf. Zeros here
        // make x_ + y_ add nothing in technicalRows().
        x_ = Currency();
        y_ = Currency();
        row({QStringLiteral("Contributia individuala a angajatilor la fondul AsS"),
             QStringLiteral("Individual contribution of employees to the AsS fund"), "P.sCiAsS", Show::NotZero});
    }
    row({QStringLiteral("Diferente la con. indiv. a angajatilor la fondul AsS"),
         QStringLiteral("Differences at individual contribution of employees at the AsS fund"), "E.sDifCiAsS",
         Show::NotZero});

    // Technical unemployment: the probe asks the database whether the rows are wanted.
    cuSomaj_ = value(QStringLiteral("Corvalt_CuSomajTehnic_Covid"), [] {
                   const QString fn = QStringLiteral("Corvalt_CuSomajTehnic_Covid");
                   // A database without this function counts as a yes, so the technical
                   // unemployment rows are on by default; where the function exists, its answer
                   // for the unit and month decides.
                   if (!stravon::Dialect::ObjectExists(*DBConn, fn)) return Currency::fromInt(1);
                   const Value v = stravon::CallFunction(
                       DBConn, fn, {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s))});
                   // The helper value() works in Currency, so the whole number travels as an
                   // amount and is brought back by dividing the raw value by the scale: an answer
                   // of 1 becomes Scale raw units and then 1 again. A null answer becomes 0 and
                   // turns the rows off.
                   return Currency::fromInt(v.isNull() || v.isEmpty() ? 0 : v.toInt32());
               }).raw() /
               Currency::Scale;
    // What is left to pay counts what the employer pays on the employees' behalf, as the
    // amount due above does.
    if (cuSomaj_ == 1) technicalRows(QStringLiteral("AsS"), QStringLiteral("sCASS"), x_ + y_, "sCiAsS", "sDifCiAsS");
    row({QStringLiteral("Diferenta baza calcul la fondul CAS pt. angajati"), empty, "E.sDifBCCiCAS", Show::NotZero});
}

// The contribution of one fund on technical unemployment, this month and the
// previous one, and what is left to pay of it.
void CentRun::technicalRows(const QString& fund, const QString& prefix, const Currency& paidByUnit, const char* own,
                            const char* difference) {
    const QString t = QStringLiteral("Contributia individuala la fondul ") + fund +
                      QStringLiteral(" calculata pe somaj tehnic pentru ");
    // The prefix completes the field names: "sCASS" gives sCASS_LeiSoteh_c for the current month
    // and sCASS_LeiSoteh_a for the previous one.
    const QString curName = prefix + QStringLiteral("_LeiSoteh_c");
    const QString prevName = prefix + QStringLiteral("_LeiSoteh_a");
    const auto cur = read(t, [&] { return money(field(p_, curName)); });
    const auto prev = read(t, [&] { return money(field(p_, prevName)); });
    // A month's row is left out when its amount was read and is zero; an amount that could not be
    // read still gets its row, showing 0.
    if (!cur || *cur != Currency()) row(t + monthLabel(), [&] { return cur.value_or(Currency()); }, Show::Always);
    if (!prev || *prev != Currency()) row(t + previousLabel(), [&] { return prev.value_or(Currency()); }, Show::Always);
    // The remainder is worth printing as soon as one of the two months has an amount, or could not
    // be read; with both at zero it would only repeat the ordinary contribution.
    if (!cur || !prev || *cur != Currency() || *prev != Currency())
        row(QStringLiteral("Contributia individuala a angajatilor la fondul ") + fund + QStringLiteral(" de plata"),
            [&] {
                // The current month's contribution on technical unemployment is taken out of what
                // is to be paid and the previous month's is brought in. With 50 paid by the unit,
                // 900 of own contribution, no difference, 30 from last month and 80 from this one,
                // the result is 50 + 900 + 30 - 80 = 900.
                return paidByUnit + P(own) + E(difference) + money(field(p_, prevName)) - money(field(p_, curName));
            },
            Show::Always);
}

// Follows the same three regimes as health(), but keeps the employer-paid parts in the local v and
// v2. They start at zero and stay so outside the two regimes, which the closing call of
// technicalRows() relies on.
void CentRun::pension() {
    const QString r = rate(GCf_C_CASin);
    const QString pc = QStringLiteral("%)");
    const bool ord16 = from2022() && GCf_Ord16Din2022 == 1;
    Currency v;
    Currency v2;
    auto unitTotal = [this](const QString& what,
                            Currency (*f)(const MonthParams&, const QString&, const QString&)) {
        return value(what, [&] { return f(MonthParams::Current(), infix_, unitTail_); });
    };
    if (from2019() && GCf_OUG114 == 1) {
        // The last argument separates two groups of persons: the result for 0 goes into the
        // general rows, the result for 1 into the construction and agriculture row, which has a
        // rate of its own.
        const Currency c0 = value(QStringLiteral("Get_CASU"), [this] {
            return modBzClcUnit::Get_CASU(MonthParams::Current(), infix_, unitTail_, 0);
        });
        const Currency c1 = value(QStringLiteral("Get_CASU"), [this] {
            return modBzClcUnit::Get_CASU(MonthParams::Current(), infix_, unitTail_, 1);
        });
        v = unitTotal(QStringLiteral("Get_CASU_Oug3din2018"), modBzClcUnit::Get_CASU_Oug3din2018);
        v2 = unitTotal(QStringLiteral("Get_CASU_Ord16din2022"), modBzClcUnit::Get_CASU_Ord16din2022);
        const Currency u =
            unitTotal(QStringLiteral("Get_CASU_Ord16din2022_2023"), modBzClcUnit::Get_CASU_Ord16din2022_2023);
        // The amount due joins the individual part and both employer-paid parts: 2500, 100 and 40
        // give 2640. The three general rows of this regime are printed even when they are zero.
        row(ro_en(QStringLiteral("Contributia datorata de angajati la fondul CAS (") + r + pc,
                  QStringLiteral("Contribution due by employees to the CAS fund (") + r + pc),
            [&] { return c0 + v + v2; }, Show::Always);
        row(ro_en(QStringLiteral("Contributia individuala a angajatilor la fondul CAS (") + r + pc,
                  QStringLiteral("Individual contribution of employees to the CAS fund (") + r + pc),
            [&] { return c0; }, Show::Always);
        row(ro_en(QStringLiteral("Contributie CAS angajator platita in numele angajatului OUG 3/2018 (") + r + pc,
                  QStringLiteral("CAS employer contribution paid on behalf of the employees OUG3/2018 (") + r + pc),
            [&] { return v; }, Show::Always);
        // As with health insurance, the order's own part v2 is already in the amount due, while u,
        // the part for benefits, is shown without being added.
        if (ord16) {
            row(ro_en(QStringLiteral("Contributie CAS angajator platita in numele angajatului ORD 16/2022 (") + r + pc,
                      QStringLiteral("CAS employer contribution paid on behalf of employees ORD16/20222 (") + r + pc),
                [&] { return v2; }, Show::Always);
            row(ro_en(QStringLiteral("Contributie CAS angajator platita in numele angajatului pentru beneficii (") + r +
                          pc,
                      QStringLiteral("CAS employer contribution paid on behalf of the employees for benefits (") + r +
                          pc),
                [&] { return u; }, Show::NotZero);
        }
        // Shown beside the general rows and not added to them; its caption takes the rate for
        // constructions, so it must not reuse r.
        row(QStringLiteral("Contributia datorata de angajati la fondul CAS - constructii/agricultura (") +
                rate(GCf_C_CASinConstructii) + pc,
            [&] { return c1; }, Show::NotZero);
    } else if (from2018() && GCf_OUG3 == 1) {
        v = unitTotal(QStringLiteral("Get_CASU_Oug3din2018"), modBzClcUnit::Get_CASU_Oug3din2018);
        v2 = unitTotal(QStringLiteral("Get_CASU_Ord16din2022"), modBzClcUnit::Get_CASU_Ord16din2022);
        // In this regime the individual contribution comes straight from the pay sums and not from
        // Get_CASU.
        const auto own = read(QStringLiteral("sCiCAS"), [this] { return P("sCiCAS"); });
        if (!own || *own + v != Currency()) {
            row(ro_en(QStringLiteral("Contributia datorata de angajati la fondul CAS"),
                      QStringLiteral("Contribution due by employees to the CAS fund")),
                [&] { return v + own.value_or(Currency()) + v2; }, Show::Always);
            row(ro_en(QStringLiteral("Contributia individuala a angajatilor la fondul CAS"),
                      QStringLiteral("Individual contribution of employees to the CAS fund")),
                [&] { return own.value_or(Currency()); }, Show::Always);
            row(ro_en(QStringLiteral("Contributie CAS angajator platita in numele angajatului OUG 3/2018 (") + r + pc,
                      QStringLiteral("CAS employer contribution paid on behalf of the employee OUG 3/2018 (") + r + pc),
                [&] { return v; }, Show::Always);
            if (ord16)
                row(ro_en(QStringLiteral("Contributie CAS angajator platita in numele angajatului ORD 16/2022 (") + r +
                              pc,
                          QStringLiteral("Employer CAS contribution paid on behalf of employee ORD 16/2022 (") + r + pc),
                    [&] { return v2; }, Show::Always);
        }
    } else {
        row({QStringLiteral("Contributia individuala a angajatilor la fondul CAS"),
             QStringLiteral("Individual contribution of employees to the CAS fund"), "P.sCiCAS", Show::NotZero});
    }
    row({QStringLiteral("Diferente la con. indiv. a angajatilor la fondul CAS"), same, "E.sDifCiCAS", Show::NotZero});
    // Relies on cuSomaj_ as health() left it, so this section cannot be moved ahead of that one.
    if (cuSomaj_ == 1) technicalRows(QStringLiteral("CAS"), QStringLiteral("sCAS"), v + v2, "sCiCAS", "sDifCiCAS");
}

void CentRun::netDeductionsVouchersTax() {
    row(ro_en(QStringLiteral("Contributii obligatorii neacoperite din castiguri salariale"),
              QStringLiteral("Compulsory contributions not covered by earnings")),
        [this] {
            // Compares the stored net income with the one that follows from the earnings less
            // contributions and professional expenses. With earnings of 1000, nothing exempt,
            // contributions of 1100 and a net income of 0, the result is 0 - (1000 - 1100) = 100,
            // the part the earnings did not cover. When the two agree it is 0.
            return P("sVenitNet") - (P("sCastigBrut") - E("sSumeScutImp") - P("sCiSom") - E("sDifCiSom") - P("sCiAsS") -
                                     E("sDifCiAsS") - P("sCiCAS") - E("sDifCiCAS") - P("sCheltProfEf"));
        },
        Show::OrZero);
    row({QStringLiteral("Venit net"), QStringLiteral("Net income"), "P.sVenitNet", Show::Always});

    // Ignores both amounts, so the personal and the trade union deductions keep their lines even
    // at 0 / 0.
    auto always = [](const Currency&, const Currency&) { return true; };
    two(ro_en(QStringLiteral("Deduceri personale cuvenite / efective"),
              QStringLiteral("Personal deductions totally / effective")),
        [this] { return eval(QStringLiteral("P.sDedPersBz+P.sDedPersSupli")); },
        [this] { return eval(QStringLiteral("P.sDedPersBzEf+P.sDedPersSupliEf")); }, always);
    two(ro_en(QStringLiteral("Deduceri sindicale cuvenite / efective"),
              QStringLiteral("Trade union membership fee deductions totally / effective")),
        [this] { return P("sDedSupli"); }, [this] { return P("sDedSupliEf"); }, always);
    // The total includes sAlteDedSP, which has no counterpart in the effective sum, while
    // sAlteDeduceriEf enters both. The total alone decides whether the line is shown.
    two(ro_en(QStringLiteral("Alte deduceri total / efective"), QStringLiteral("Other deductions totally / effective")),
        [this] { return eval(QStringLiteral("E.sAlteDed+E.sAlteDedSP+E.sPrimaSanDedLC+P.sAlteDeduceriEf")); },
        [this] { return eval(QStringLiteral("E.sAlteDedEf+E.sPrimaSanDedLCEf+P.sAlteDeduceriEf")); },
        [this](const Currency& a, const Currency&) { return shows(Show::OrZero, a); });

    // A monthly food allowance above zero changes the caption and not the source: both captions
    // stand over the same field, sValTichMasa.
    const bool meal = GCf_IndemnLunaraHrana > Currency();
    row(meal ? QStringLiteral("Indemnizatie de hrana")
             : ro_en(QStringLiteral("Valoare Tichete Masa"), QStringLiteral("Value of Meal vouchers")),
        [this] { return P("sValTichMasa"); }, Show::OrZero);
    // The unit may give its own name for these vouchers; a null or empty setting falls back to the
    // built-in caption in the list's language.
    const QString gift = GCf_denlistetichetcadou.isNull() || GCf_denlistetichetcadou.isEmpty()
                             ? QString()
                             : GCf_denlistetichetcadou.toText();
    row(!gift.isEmpty() ? gift
                        : ro_en(QStringLiteral("Val. Tichete Cadou/ Vouchere de vacanta"),
                                QStringLiteral("Value of Gift vouchers / Holiday vouchers")),
        [this] { return E("sValTichCadou"); }, Show::OrZero);

    // The last of these rows is derived from the three before it: 650 of tax with a difference of
    // 10 and 60 exempt gives 600 withheld.
    rows({
        {QStringLiteral("Venit baza de calcul"), QStringLiteral("Income tax calculation base"), "P.sVenitBC",
         Show::Always},
        {QStringLiteral("Diferente baza de calcul impozit"), QStringLiteral("Tax calculation base difference"),
         "E.sDifBCImpozit", Show::OrZero},
        {QStringLiteral("Impozit luna curenta"), QStringLiteral("Current month tax"), "P.sImpozitLC", Show::Always},
        {QStringLiteral("Diferente de impozit"), QStringLiteral("Tax differences"), "E.sDifImp", Show::OrZero},
        {QStringLiteral("Impozit scutit"), QStringLiteral("Exempt tax"), "P.sImpozitScutit", Show::OrZero},
        {QStringLiteral("Impozit calculat si retinut"), QStringLiteral("Tax calculated and withheld"),
         "P.sImpozitLC+E.sDifImp-P.sImpozitScutit", Show::Always},
    });
    if (cuSomaj_ == 1) {
        const QString calc = QStringLiteral("Impozit calculat pe somaj tehnic pentru ");
        const QString free = QStringLiteral("Impozit scutit pe somaj tehnic pentru ");
        row(calc + monthLabel(), [this] { return P("simp_LeiSoteh_c"); }, Show::NotZero);
        row(free + monthLabel(), [this] { return P("simp_LeiSoteh_c_scutit"); }, Show::NotZero);
        row(calc + previousLabel(), [this] { return P("simp_LeiSoteh_a"); }, Show::NotZero);
        row(free + previousLabel(), [this] { return P("simp_LeiSoteh_a_scutit"); }, Show::NotZero);
        // The amounts are read again without writing a row, because the decision below needs to
        // know whether each was read, which the rows above do not report back.
        const auto cur = read(calc, [this] { return P("simp_LeiSoteh_c"); });
        const auto prev = read(calc, [this] { return P("simp_LeiSoteh_a"); });
        if (!cur || !prev || *cur != Currency() || *prev != Currency())
            row(QStringLiteral("Impozit de plata"),
                [this] {
                    // Starts from the tax withheld, adds the previous month's technical
                    // unemployment tax net of its exempt part and takes off the current month's in
                    // the same way. With 600 withheld, 40 less 10 from last month and 100 less 20
                    // from this one, 600 + 30 - 80 = 550 is to be paid.
                    return (P("sImpozitLC") + E("sDifImp") - P("sImpozitScutit")) +
                           (P("simp_LeiSoteh_a") - P("simp_LeiSoteh_a_scutit")) -
                           (P("simp_LeiSoteh_c") - P("simp_LeiSoteh_c_scutit"));
                },
                Show::Always);
    }
}

void CentRun::advances() {
    // The second figure counts persons and is not money. The line is kept when either figure calls
    // for it, so a count without an amount is still seen.
    two(ro_en(QStringLiteral("Premii speciale acordate / nr. pers."), QStringLiteral("Tax-free prizes / number of persons")),
        [this] { return E("sPremSpec"); }, [this] { return E("sPremSpecNI"); },
        [this](const Currency& a, const Currency& b) { return shows(Show::OrZero, a) || shows(Show::OrZero, b); });
    // The general layout adds up the six fields of prizes paid in advance in one row and returns.
    // In the other layout below, the first five of them are separate items with captions of their
    // own.
    if (num(GCf_ModCReal) != 99) {
        rows({
            {QStringLiteral("Avansuri chenzinale"), QStringLiteral("Amounts in advance"), "E.sAvans", Show::OrZero},
            {QStringLiteral("Avansuri concediu"), QStringLiteral("Advance amounts for holidays"), "E.sAvaCon",
             Show::NotZero},
            {QStringLiteral("Premii acordate in avans"), QStringLiteral("Prizes awarded in advance"),
             "E.sPremAva1+E.sPremAva2+E.sPremAva3+E.sPremAva4+E.sPremAva5+E.sPremAva6", Show::OrZero},
            {QStringLiteral("Prime de concediu acordate in avans"), QStringLiteral("Holiday bonuses granted in advance"),
             "E.sPremConNet", Show::NotZero},
            {QStringLiteral("Avansuri prime de vacanta"), QStringLiteral("Holiday premium advances"), "E.sPremVacAva",
             Show::NotZero},
            {QStringLiteral("Avansuri premii anuale"), QStringLiteral("Annual prize advances"), "E.sPremAnAva",
             Show::NotZero},
            {QStringLiteral("Stimulente acordate in avans"), QStringLiteral("Upfront incentives"), "E.sStimAva",
             Show::NotZero},
            {QStringLiteral("Alte avansuri in cursul lunii"), QStringLiteral("Other advances during the month"),
             "E.sAlteAvans", Show::OrZero},
            {QStringLiteral("Avantaje/Beneficii acordate in avans"),
             QStringLiteral("Advantages/Benefits granted in advance"), "E.sBenef", Show::OrZero},
        });
        return;
    }
    // Sets off the itemised advances with a bold heading between rules; the matching rule that
    // ends the group is drawn at the bottom of this method.
    guarded(QStringLiteral("Sume / Bonusuri / Beneficii"), [this] {
        c_.heading(QStringLiteral("Sume / Bonusuri / Beneficii  primite in avans, din care"));
        c_.closingLine(c_.textCol, 1);
        c_.boldRow();
    });
    rows({
        {QStringLiteral("   Avansuri prin casierie"), same, "E.sAvans", Show::Always},
        {QStringLiteral("   B ocazional"), same, "E.sAvaCon", Show::NotZero},
        {QStringLiteral("   Pranz tesa"), same, "E.sPremAva1", Show::NotZero},
        {QStringLiteral("   Beneficiu"), same, "E.sPremAva2", Show::NotZero},
        {QStringLiteral("   VOUCHER"), same, "E.sPremAva3", Show::NotZero},
        {QStringLiteral("   Fidelitate/Sf AN"), same, "E.sPremAva4", Show::NotZero},
        {QStringLiteral("   Avantaje impozabile (voucher vacanta, asigurare medicala, diurna)"), same, "E.sPremAva5",
         Show::NotZero},
    });
    // Goes through benefit numbers 1 to 30 and prints those marked as paid in advance. Three calls
    // take the same number: the first answers whether it counts, the second gives its name, the
    // third its amount.
    for (int16_t j = 1; j <= 30; ++j) {
        const QString what = QStringLiteral("Get_BeneficiuInAvans ") + QString::number(j);
        bool inAdvance = false;
        QString name;
        // Both results are set outside the guarded step and start from "no" and a blank name. If
        // the first call fails, the benefit is skipped; if the name fails, the amount is still
        // printed under a blank caption.
        guarded(what, [&] {
            inAdvance = modBzClcUnit::Get_BeneficiuInAvans_1(MonthParams::Current(), j, tail_) == 1;
            if (inAdvance) name = modBzClcUnit::Get_BeneficiuInAvans_2(MonthParams::Current(), j, tail_);
        });
        if (!inAdvance) continue;
        row(
            QStringLiteral("   ") + name,
            [&] { return modBzClcUnit::Get_BeneficiuInAvans_3(MonthParams::Current(), j, tail_); },
            Show::NotZero);
    }
    row({QStringLiteral("   Alte avansuri in cursul lunii"), same, "E.sAlteAvans", Show::OrZero});
    guarded(QStringLiteral("Avansuri"), [this] { c_.closingLine(c_.textCol, 1); });
}

void CentRun::deductionsAndDebts() {
    // If the total cannot be read, the block is written all the same, counting the total as 0.
    const auto deductions = read(QStringLiteral("sRetineri"), [this] { return P("sRetineri"); });
    if (!deductions || shows(Show::OrZero, *deductions)) {
        // The dependants' insurance, a whole number of any size.
        const int64_t dep = value(QStringLiteral("Asigurare dependenti"), [] {
                                const QString sql = CentDependantsSql();
                                modApp::WriteExecLog(sql);
                                // Rounded half to even to a whole number, so 12.50 becomes 12 and
                                // 13.50 becomes 14. The rounded figure is used both for the
                                // subtraction and for its own row, which keeps the two consistent.
                                return OneAmount(sql, QStringLiteral("RetVal"));
                            }).roundHalfEven(0).raw() /
                            Currency::Scale;
        const Currency depAmount = Currency::fromInt(dep);
        const auto cotSind = read(QStringLiteral("CotSind"), [this] { return P("CotSind"); });
        const Currency total = deductions.value_or(Currency());
        // With a union fee the line shows two figures, and the dependants' insurance is taken out
        // of the first because it gets a separate row. For deductions of 500, insurance of 120 and
        // a fee of 30, it reads 380 / 30, followed by a row of 120.
        if (cotSind && *cotSind != Currency()) {
            const QString t = ro_en(QStringLiteral("Alte datorii si retineri / Cotizatie sindicat"),
                                    QStringLiteral("Other debts and deductions / Trade union membership fee"));
            guarded(t, [&] { c_.putTwo(t, total - depAmount, *cotSind); });
        } else {
            // Without a fee, or when it could not be read, the whole total stands in the second
            // column and the first is left blank. The insurance is not subtracted here: its row
            // below is a part of this total, as "din care" says.
            const QString t = ro_en(QStringLiteral("RETINERI, din care"), QStringLiteral("DETENTIONS, of which"));
            guarded(t, [&] { c_.putTwo(t, std::nullopt, total); });
        }
        if (dep != 0) row(QStringLiteral("Asigurare dependenti"), [&] { return depAmount; }, Show::Always);
    }
    // The other layouts end here, with strict_ as it was; the debts that follow belong to the 99
    // layout.
    if (num(GCf_ModCReal) != 99) return;
    guarded(QStringLiteral("Datorii"), [this] {
        // Points the cursor at the last row of the grid, so that bold type and the rule fall on
        // the line just written.
        c_.row = g_->GetRowCount();
        c_.boldRow();
        c_.closingLine(c_.textCol, 1);
    });
    // From here on a failure ends the summary.
    strict_ = true;
    // This query runs without a guard of its own. An error in it or in the loop leaves the method,
    // is caught in go() and ends the run with the error box.
    const QString sql = GetRcsCentDatorii();
    auto rs = DBConn->Execute(sql);
    while (rs && !rs->Eof()) {
        const Currency paid = money(field(rs, QStringLiteral("Rata_Plat")));
        // A debt with a zero Rata_Plat gets no row. MoveNext stands outside this test, so the loop
        // still steps over it and comes to an end.
        if (paid != Currency()) {
            const Value name = field(rs, QStringLiteral("Den_Dato"));
            // An unnamed debt is printed with a blank caption, since dropping it would hide an
            // amount from the list.
            c_.put(name.isNull() || name.isEmpty() ? QString() : name.toText(), paid);
        }
        rs->MoveNext();
    }
    c_.closingLine(c_.textCol, 1);
}

void CentRun::aidsAndRest() {
    rows({
        {QStringLiteral("Ajutoare asim. prest. sociale (fd. unitate)"), same, "E.sNeimpo", Show::NotZero},
        {QStringLiteral("Ajutoare de deces (BASS)"), same, "P.sAjutDeces", Show::NotZero},
        {QStringLiteral("Cheltuieli profesionale decontate"), QStringLiteral("Reimbursed professional expenses"),
         "P.sCheltuieliProf", Show::OrZero},
        {QStringLiteral("Regularizari de impozit"), same, "P.sRegulImpo", Show::NotZero},
        {QStringLiteral("Diferente la rest de plata LUNA CURENTA"),
         QStringLiteral("Differences in the balance of payment CURRENT MONTH"), "P.sDifRestPl2", Show::OrZero},
    });
    const QString cardText =
        ro_en(QStringLiteral("Rest de plata pe card LUNA CURENTA"), QStringLiteral("Balance of payment on card CURRENT MONTH"));
    // Stays zero when the extension field supplies the card amount or cannot be read. The balance
    // below subtracts it, so it may hold a value only when the card part is included in the pay
    // row's rest.
    Currency card;
    const auto onCard = read(cardText, [this] { return E("sRestPlCard"); });
    if (!onCard || *onCard != Currency()) {
        row(cardText, [&] { return onCard.value_or(Currency()); }, Show::Always);
    } else {
        // The extension field is zero, so the card part is looked for with a separate query; if
        // that also gives zero, no card row is printed.
        card = value(cardText, [] { return OneAmount(GetRestPlCard(), QStringLiteral("RPCard")); });
        if (card != Currency()) row(cardText, [&] { return card; }, Show::Always);
    }
    // Decides whether the month's balance gets a row. That balance takes off the card part found
    // by the query and last month's differences: with a rest of 3000, 1200 on card and differences
    // of 100 it is 1700. Had the 1200 come from the extension field, card would be 0 and the row
    // would show 2900.
    const auto dif2 = read(QStringLiteral("sDifRestPl2"), [this] { return P("sDifRestPl2"); });
    if (!dif2 || shows(Show::OrZero, *dif2))
        row(ro_en(QStringLiteral("Rest de plata LUNA CURENTA"), QStringLiteral("Payment balance CURRENT MONTH")),
            [&] { return P("sRestPlata") - card - P("sDifRestPl"); }, Show::Always);
    row({QStringLiteral("Diferente nete LUNA ANTERIOARA"), QStringLiteral("Net differences PREVIOUS MONTH"),
         "P.sDifRestPl", Show::OrZero});
    // The whole rest to pay of the month, in cash and by card, as the pay rows and the
    // statements' "Rest de plata" hold it: the card part is in the extension field when
    // the unit keeps it apart, else inside the pay row's rest.
    row(ro_en(QStringLiteral("Total rest de plata LUNA CURENTA"), QStringLiteral("Total outstanding payment CURRENT MONTH")),
        [&] { return P("sRestPlata") + E("sRestPlCard"); }, Show::Always);
}

// Adds the parts written by other modules, which receive the cursor and continue below the last
// row. They run one by one under their own names, so a failure can be traced to its block.
void CentRun::blocks() {
    block("PutCent_Angajator", [this] { PutCent_Angajator(language_, infix_, c_, pi_, colCount_); });
    if (GCf_DimBrutL118 > 0) block("PutCent_AngajatorBuget", [this] { PutCent_AngajatorBuget(c_); });
    // The solidarity fund block belongs to the settings above 0 and below 3; at 3 or more it is
    // left out.
    if (GCf_CuFdSolidaritate > 0 && GCf_CuFdSolidaritate < 3)
        block("PutCent_FondSolidaritate", [this] {
            c_.check();
            PutCent_FondSolidaritate(c_, infix_, language_);
        });
    block("PutCent_NrMedL346", [this] { PutCent_NrMedL346(c_, infix_, language_); });
    // The declaration figures are added when the list is not narrowed by filters or by limited
    // access.
    if (CentWithDeclarations()) declarations();
}

void CentRun::declarations() {
    // 2011 * 12 is 24132, so from January 2011 the single D112 block takes the place of the
    // separate blocks below, which serve earlier months.
    if (pi_ > 24132) {
        block("PutCent_D112", [this] {
            // Moves the cursor to the end of the grid, so that the D112 block starts below
            // everything already written.
            c_.row = g_->GetRowCount();
            PutCent_D112(c_, language_);
        });
        return;
    }
    block("PutCent_DeclCAS", [this] { PutCent_DeclCAS(c_); });
    block("PutCent_DeclSomaj", [this] { PutCent_DeclSomaj(c_); });
    guarded(QStringLiteral("DATE PENTRU CASA DE ASIGURARI DE SANATATE"), [this] {
        c_.closingLine(c_.textCol, 1);
        c_.heading(QStringLiteral("DATE PENTRU CASA DE ASIGURARI DE SANATATE"));
        c_.closingLine(c_.textCol, 1);
    });
    // Calculated once and used for two rows, the base itself and the employer's contribution, so
    // the percentage is applied to the very figure printed above it.
    const Currency base = value(QStringLiteral("Get_FSBrutAsS"), [this] {
        return modBzClcUnit::Get_FSBrutAsS(MonthParams::Current(), infix_, unitTail_, -1, 0);
    });
    row(QStringLiteral("Baza de calcul a contr. angajatorului la AsS"), [&] { return base; }, Show::Always);
    row(
        QStringLiteral("Contributia angajatorului la AsS ") + rate(GCf_Cu_AsS) + QStringLiteral("%"),
        [&] {
            // The rate is a percentage, hence the division: a base of 10000 at 5.2 gives 520
            // before Rot rounds it. The product is taken in double and turned into Currency after
            // the rounding.
            return Currency::fromDouble(modGenerals::Rot(
                Value(base.toDouble() * MonthRate(GCf_Cu_AsS).toDouble() / 100.0), 0, Value(int32_t(1))));
        },
        Show::Always);
    // A zero rate for the month means the contribution is not due, and its block is left out; the
    // ITM block below follows the same rule.
    if (MonthRate(GCf_pFUSan).toDouble() != 0)
        block("PutCent_FNUASS", [this] {
            c_.check();
            PutCent_FNUASS(c_, infix_);
        });
    if (MonthRate(GCf_Cu_ITM).toDouble() != 0)
        block("PutCent_ITM", [this] {
            c_.check();
            PutCent_ITM(c_, infix_);
        });
}

void CentRun::closing() {
    c_.closingLine(1, 2);
    // The vector then holds row 3 and the page start the cursor reached last. It is published in
    // LsPageRows after the last body row, when that position is final, and before the signatures
    // are added.
    pageStarts_.push_back(c_.pageStart);
    LsPageRows = pageStarts_;
    guarded(QStringLiteral("PutCent_Semnaturi"), [this] { PutCent_Semnaturi(c_); });
}

// Runs the whole summary: data, grid, sections, messages, preview. The order of the sections
// matters twice, as the order on paper and because later ones use what earlier ones left in the
// members.
void CentRun::go() {
    // The list of failed rows outlives a run, so it is emptied first; otherwise the warning below
    // could name rows of an earlier summary.
    cent::CentFailureList().clear();
    // The busy state is switched on after this check, so the early return has nothing to undo.
    if (!prepare()) return;
    wfZorvexInterface::SetBusy(true);
    setUp();
    try {
        salaries();
        bonuses();
        grossElements();
        sickAndGross();
        deductibleBenefits();
        exemptAndUnemployment();
        health();
        pension();
        netDeductionsVouchersTax();
        advances();
        deductionsAndDebts();
        aidsAndRest();
        blocks();
        closing();
    } catch (const Strict& s) {
        // Strict carries the original error inside it, so the handler is given that one.
        stop(s.error);
        return;
    } catch (const corvalt::Error& e) {
        // Errors raised outside the guarded steps arrive here unwrapped, for instance from the
        // debt query.
        stop(e);
        return;
    }
    // Ends the busy state before the warnings and the preview, which need the clerk's attention.
    wfZorvexInterface::SetBusy(false);
    g_->RecalcLayout();
    // A row whose statement failed shows 0: the clerk is told before the preview.
    if (!cent::CentFailureList().isEmpty())
        wfCommon::MsgBoxEx(QStringLiteral("Centralizatorul este incomplet: randurile ale caror date nu au putut fi "
                                          "citite arata 0."),
                           cent::CentFailureList().join(QLatin1Char('\r')), 48, QString(), 0);
    // A month computed before a law step changed its values: the summary shows the
    // figures of that computation, and the clerk is told so before the preview.
    pay::myModSF::TellLawRedo(GCf_A_s, GCf_L_s,
                              QStringLiteral("centralizatorul arata sumele acelui calcul; recalculati salariile "
                                             "lunii pentru sumele dupa legea noua."),
                              QString(), cent::kCentContext);
    g_->PrintPreview(1, QString());
    // The grid belongs to the window and not to this run, so its rows are cleared once the preview
    // call has returned.
    modLsUtils::ClearListGrid(g_);
}

}  // namespace

// Reads the window through frmLs, so it must be called while the dispatcher has a list in hand.
bool CentWithDeclarations() {
    const lists::ListWindow w(frmLs);
    double filters = 0;
    // Adds up five filter boxes, this one and the four of ck_Filt. A sum other than zero means the
    // list covers a chosen part of the staff, and declaration totals would not stand for the unit.
    filters += w.controls().Value(QLatin1String(lists::ctl::ck_FiltActi.name)).toDouble();
    for (int i = 0; i < 4; ++i) filters += w.controls().Value(lists::ElementOf(lists::ctl::ck_Filt, i)).toDouble();
    if (filters != 0) return false;
    // At 0 there is no access limit and the blocks are printed; above 0 they also need AccesLM; a
    // negative value leaves them out.
    return GCf_AccLimLM == 0 || (GCf_AccLimLM > 0 && AccesLM);
}

// Returns the captions gathered by the latest run; they stay available after it and are emptied
// when the next one starts.
QStringList CentFailures() { return cent::CentFailureList(); }

// The run object is a temporary that lasts for this one call, so no cursor or recordset pointer
// held by it is carried into the next summary.
void LsStPlCent(int16_t language) { CentRun(language).go(); }

}  // namespace corvalt::lists::modLsStPl
