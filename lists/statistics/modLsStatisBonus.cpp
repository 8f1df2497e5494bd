/*
 * Prints a bonus list: a person's monthly bases over 1 to 12 months are added up and turned into a
 * bonus by percentage, average or fixed sum. LsStatisPremPer checks the month count and starts the
 * run; the query step fills two temporary tables, persons and monthly bases, and joins them. The
 * run walks the sorted rows once and writes totals where a group changes, so the sort order and
 * the ticked levels must agree. After the preview the same recordset may go to a take-over dialog.
 * Settings come from the list window's controls.
 */
#include "lists/statistics/modLsStatisBonus.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/statistics/modLsStatis.h"
#include "paysums/frmC_PrelPrem.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Currency;
using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

const QString kProduct = QStringLiteral("Corvalt");
const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");
const QString kDrawn = QStringLiteral("Date aduse, se genereaza lista...");
const QString kFailed = QStringLiteral("Eroare la obtinerea recordsetului::GetRcsStatisPremPer");

// The leading number of a text, blanks skipped; 0 without one.
double leadingValue(const QString& text) {
    // The pattern is anchored at the start, so "12 luni" gives 12, "3,5" gives 3 and "luni 12"
    // gives 0.
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

bool ticked(const WindowControls& w, const QString& name) {
    return w.Value(name).toDouble() > 0;
}

// Levels by index, as Run reads them: 0 person rows, 1 work place totals, 2 commission totals, 3
// the grand total. GetOrderPremPer reads the first three and must see the same ticks.
bool levelOn(const WindowControls& w, int i) {
    return ticked(w, WindowControls::ElementName(QStringLiteral("x_Niv"), i));
}

// Qualifies the DROP statements with the temporary schema, so that a permanent table of the same
// name is not the one dropped.
QString tempSchema() {
    return stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL ? QStringLiteral("pg_temp.")
                                                                                        : QStringLiteral("temp.");
}

// A whole-number base as the server's cast to DECIMAL(15,0) gives it: rounded half
// away from zero on every engine (SQLite does not round on a cast, and PostgreSQL
// rounds a double by halves to even, so the value is made a decimal first).
QString wholeOf(const QString& expr) {
    return QStringLiteral("CAST(ROUND(CAST(") + expr + QStringLiteral(" AS DECIMAL(18,4)),0) AS DECIMAL(15,0))");
}

// Days valued at the employee's hours per day and hourly rate, as a whole number.
QString daysValue(const char* days) {
    // The text relies on the aliases Ps and Ex, so the statement using it must have both in its
    // FROM. For example, 3 days at 8 hours and a rate of 12.55 make 301.2, hence 301.
    return wholeOf(QStringLiteral("Ex.") + QLatin1String(days) + QStringLiteral("*Ps.Ore_Zi*Ps.TarifOrar"));
}

struct Month {
    int year;
    int month;
};

// January steps back into the year before: month 1 of 2024 gives month 12 of 2023.
Month previous(Month m) {
    return m.month == 1 ? Month{m.year - 1, 12} : Month{m.year, m.month - 1};
}

// Opens the WHERE clause and joins Ps to Ex on unit, year, month and person. It must directly
// follow a FROM that has both aliases, and callers append further conditions that begin with AND.
QString monthWhere(const Month& m) {
    return QStringLiteral(" WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") +
           QString::number(m.year) + QStringLiteral(" AND Ps.Luna=") + QString::number(m.month) +
           QStringLiteral(" AND Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul") +
           QStringLiteral(" AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca");
}

// The personal numeric code of the person of the month row: the month's own person
// row for an archived month, else (or without one) the unit's person row.
QString cnpOf(bool archived) {
    // A scalar sub-select instead of a join: a person without a pPerson row stays in the list with
    // a null code.
    const QString current = QStringLiteral("(SELECT Pn.CNP FROM pPerson Pn WHERE Pn.Cod_Unit=Ps.Cod_Unit AND "
                                           "Pn.Marca=Ps.Marca)");
    if (!archived) return current;
    return QStringLiteral("COALESCE((SELECT Pa.CNP FROM pArhPerson Pa WHERE Pa.Cod_Unit=Ps.Cod_Unit AND "
                          "Pa.Anul=Ps.Anul AND Pa.Luna=Ps.Luna AND Pa.Marca=Ps.Marca),") +
           current + QLatin1Char(')');
}

// A statement of the work tables, written to the execution trace before it runs.
std::shared_ptr<stravon::DBRecordset> run(const QString& sql) {
    modApp::WriteExecLog(sql);
    // The count of affected rows is required by the call and not used; the returned recordset
    // matters just for the final SELECT.
    int32_t affected = 0;
    return DBConn->Execute(sql, affected, 0);
}

Value field(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value();
}

// A null or empty field becomes 0, so rows without a work place form one group together with code
// 0.
int64_t code(stravon::DBRecordset& rs, const char* name) {
    const Value v = field(rs, name);
    return v.isNull() || v.isEmpty() ? 0 : int64_t(std::llround(v.toDouble()));
}

// ---- the list

class BonusList {
public:
    // Five leading columns, the months, the total and the bonus: 3 months give 10 columns, with
    // months in 6 to 8, the total in 9 and the bonus in 10.
    BonusList(int subType, int months) : subType_(subType), d_(months), n_(months + 7) {}

    void Run();

private:
    struct Sums {
        std::vector<Currency> cells;
    };

    void prepare();
    void walk(stravon::DBRecordset& rs);
    void handOver(const std::shared_ptr<stravon::DBRecordset>& rs);

    // A new row at the end of the grid; `paged` rows are checked against the page.
    int newRow(bool paged);
    void counted() { --rowsLeft_; }
    void sectionEnd(bool closes);
    void span(int r, int c1, int c2);
    void amount(int r, int c, const Currency& v);
    void totalCells(int r, int level);
    void reset(int level);

    void commissionHeader(bool opening, int64_t code, bool sameWorkPlace, bool bothChanged);
    void workPlaceHeader(bool opening, int64_t code);
    void workPlaceTotal(bool closing, bool alsoOwnLine);
    void commissionTotal();
    void grandTotal();

    Currency bonus(const Currency& sum) const;

    int subType_;
    int d_;
    int n_;
    // Months are numbered as year * 12 + month, which makes the distance between two months a
    // plain subtraction across a year's end.
    int first_ = 0;  // number of the first month of the run
    bool p_ = false, w_ = false, c_ = false, t_ = false;
    bool breakWorkPlace_ = false, breakCommission_ = false;
    corvalt::print::TabulorGrid* g_ = nullptr;
    QFont font_;
    int rowHeight_ = 0;
    int rowsPerPage_ = 0;
    // Rows still free on the current page. newRow tests it, while the counting down is left to the
    // callers, through counted() or sectionEnd().
    int rowsLeft_ = 0;
    int pageFirst_ = 3;
    bool breakPending_ = false;
    // Starts with row 3, the first below the two caption rows. Afterwards it gets the first row of
    // the page on which a section closes, and at the end that of the last page.
    std::vector<int32_t> pages_{3};
    int row_ = 2;
    int running_ = 0;
    int64_t g_cosf_ = 0;
    int64_t h_locm_ = 0;
    // Running sums: index 0 for the work place, 1 for the commission, 2 for the whole list. A
    // level has d_ month cells, then the total at d_ and the bonus at d_ + 1.
    std::vector<Currency> sums_[3];
    double percent_ = 0;
    Currency fixed_;
    double step_ = 1;
};

int BonusList::newRow(bool paged) {
    g_->InsertRows(g_->GetRowCount() + 1, 1);
    row_ = g_->GetRowCount();
    g_->SetRowHeight(row_, rowHeight_);
    // A break left by a closed section comes first and ignores `paged`; sectionEnd has already
    // refilled rowsLeft_, so it is not set again here. Otherwise a break is set when the page is
    // used up.
    if (breakPending_) {
        g_->SetPageBreak(2, row_, true);
        pageFirst_ = row_;
        breakPending_ = false;
    } else if (paged && rowsLeft_ <= 0) {
        g_->SetPageBreak(2, row_, true);
        rowsLeft_ = rowsPerPage_ - 3;
        pageFirst_ = row_;
    }
    return row_;
}

// After a total: the signature section closes when the window asks for it, else
// the row counts on the page.
void BonusList::sectionEnd(bool closes) {
    if (!closes) {
        counted();
        return;
    }
    // The page of the closed section is recorded before pageFirst_ moves on. The break itself has
    // to wait for the next newRow, because the row it belongs to does not exist yet and may never
    // come.
    pages_.push_back(pageFirst_);
    breakPending_ = true;
    rowsLeft_ = rowsPerPage_ - 3;
    pageFirst_ = row_ + 1;
}

void BonusList::span(int r, int c1, int c2) {
    if (c2 > c1) g_->SetCoveredCellsRowCol(r, c1, r, c2);
}

void BonusList::amount(int r, int c, const Currency& v) {
    g_->SetCellValue(r, c, AmountText(v.toDouble()));
}

// Fills columns 6 to d_ + 7: the months, the total and the bonus. It has to run before reset()
// clears the level.
void BonusList::totalCells(int r, int level) {
    for (int k = 0; k < d_ + 2; ++k) amount(r, 6 + k, sums_[level][size_t(k)]);
}

// Also gives the vector its size, so each level needs one reset before the walk adds to it.
void BonusList::reset(int level) {
    sums_[level].assign(size_t(d_ + 2), Currency());
}

// The new code comes in as a parameter, while the totals print the stored one. The flags choose
// the separating line: above the header when the work place stays the same, on the header's own
// row when both codes changed. An opening header gets neither.
void BonusList::commissionHeader(bool opening, int64_t cosf, bool sameWorkPlace, bool bothChanged) {
    const int r = newRow(!opening);
    g_->SetCellValue(r, 1, QStringLiteral("COMISIA DE PLATA : ") + GroupCode(cosf));
    span(r, 1, n_);
    if (!opening && sameWorkPlace) g_->SetBordersWidth(r - 1, 1, r - 1, n_, 4, 1);
    if (!opening && bothChanged) g_->SetBordersWidth(r, 1, r, n_, 2, 1);
    g_->SetBordersWidth(r, 1, r, n_, 4, 1);
    counted();
}

void BonusList::workPlaceHeader(bool opening, int64_t locm) {
    const int r = newRow(!opening);
    g_->SetCellValue(r, 2, QStringLiteral("LOC DE MUNCA : ") + GroupCode(locm) + QStringLiteral(" - "));
    span(r, 2, n_);
    g_->SetBordersWidth(r, 2, r, n_, 4, 1);
    counted();
}

void BonusList::workPlaceTotal(bool closing, bool alsoOwnLine) {
    // newRow moves row_, so the last row of the group is kept first for the line drawn on it.
    const int above = row_;
    const int r = newRow(true);
    QString text = QStringLiteral("TOTAL LOC DE MUNCA : ") + GroupCode(h_locm_);
    if (closing) text += QStringLiteral(" - ");
    // Prints h_locm_, so the caller must write this total before it stores the new work place
    // code.
    g_->SetCellValue(r, 2, text);
    span(r, 2, 5);
    totalCells(r, 0);
    if (p_) {
        g_->SetBordersWidth(above, 2, above, n_, 4, 1);
        if (alsoOwnLine) g_->SetBordersWidth(r, 2, r, n_, 4, 1);
    }
    // The sums are cleared after printing and before the next person is added, else the following
    // work place would start with this one's amounts.
    reset(0);
    sectionEnd(breakWorkPlace_);
}

void BonusList::commissionTotal() {
    const int above = row_;
    const int r = newRow(true);
    g_->SetCellValue(r, 1, QStringLiteral("TOTAL COMISIA DE PLATA : ") + GroupCode(g_cosf_));
    span(r, 1, 5);
    totalCells(r, 1);
    // Without person rows or work place totals, the row above belongs to another commission's
    // total or the captions, and no separating line is drawn there.
    if (p_ || w_) g_->SetBordersWidth(above, 1, above, n_, 4, 1);
    reset(1);
    sectionEnd(breakCommission_);
}

// This is the last row of the list, so it neither counts on the page nor closes a section. Nothing
// is added after it, and the sums need no reset.
void BonusList::grandTotal() {
    const int r = newRow(true);
    g_->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
    span(r, 1, 5);
    totalCells(r, 2);
    if (p_ || w_ || c_) g_->SetBordersWidth(r, 1, r, n_, 2, 1);
}

// With a sum of 12000, a rate of 10 percent gives 1200, and the average over 3 months gives 4000.
// The divisor is the month count of the run, even for a person with fewer months. The fixed amount
// ignores the sum and is returned as entered.
Currency BonusList::bonus(const Currency& sum) const {
    const Value stepValue(Currency::fromDouble(step_));
    switch (subType_) {
    case 0:
        return Currency::fromDouble(modGenerals::Rot(Value(sum.toDouble() * percent_ / 100.0), 0, stepValue));
    case 1:
        return Currency::fromDouble(modGenerals::Rot(Value(sum.toDouble() / d_), 0, stepValue));
    default:
        return fixed_;
    }
}

void BonusList::prepare() {
    QWidget* window = Window();
    g_ = ListGrid();
    font_ = modLsUtils::GetListFont(window);
    const WindowControls w(window);
    double spacing = modGenerals::Val(w.Value(QStringLiteral("DBcb_Spat")).toText());
    // Missing, zero or negative spacing falls back to single spacing, so that the row height is
    // not computed from zero.
    if (spacing <= 0) spacing = 1;
    rowHeight_ = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(window, 0, 0, QStringLiteral("X")), spacing);
    g_->SetTextFont(3, 0, 0, font_);
    g_->SetLandscape(modLsUtils::IsLandscape(window));
    // Row height and orientation are set before the rows per page are calculated, since both are
    // inputs to how many rows fit.
    rowsPerPage_ = modLsUtils::GetRowsPerPageRH(window, g_, rowHeight_);
    rowsLeft_ = rowsPerPage_ - 3;
    modLsUtils::SetPageMargins(g_);
    modLsUtils::SetListHeader(g_, font_);
    modLsUtils::SetListFooter(g_, font_);
    CapLsStatisPremPer(rowHeight_);
    modLsUtils::EnableGridCommands(g_, false);
    modLsUtils::SetPageMargins(g_);
    modLsUtils::SetListHeader(g_, font_);
    // Read back after the captions have added their columns, because the borders and spans run to
    // the grid's real last column.
    n_ = g_->GetColCount();
    // Qt reports a point size of -1 for a font sized in pixels; then 8.25 is used, which rounds to
    // 8.
    const int size = int(std::lround(font_.pointSizeF() > 0 ? font_.pointSizeF() : 8.25));
    g_->SetHeaderText(6, 2, QStringLiteral("Lista calcul premii periodice"), size, true);
    g_->SetHeaderText(7, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")),
                      size, true);
    g_->SetPCenter(false, true);
}

// Needs a recordset standing on a row, sorted by the ticked groups, then by person and month. The
// first row supplies the group codes and the opening headers.
void BonusList::walk(stravon::DBRecordset& rs) {
    g_cosf_ = code(rs, "CoSF");
    h_locm_ = code(rs, "Cod_LocM");
    if (c_ && (p_ || w_)) commissionHeader(true, g_cosf_, false, false);
    if (p_ && w_) workPlaceHeader(true, h_locm_);
    while (!rs.Eof()) {
        const int64_t cosf = code(rs, "CoSF");
        const int64_t locm = code(rs, "Cod_LocM");
        // Three cases follow: a new work place, a new commission, or both. In each, the totals are
        // written before the stored codes change, because they print the stored codes, and the
        // inner total comes before the outer one.
        if (cosf != g_cosf_ || locm != h_locm_) {
            if (cosf == g_cosf_) {
                if (w_) workPlaceTotal(false, true);
                h_locm_ = locm;
                if (p_ && w_) workPlaceHeader(false, locm);
            } else if (locm == h_locm_) {
                // Without commission totals, a work place spans commissions, so its total is held
                // back and its sums run on. With them, the same work place starts again under the
                // next commission.
                if (w_ && c_) workPlaceTotal(false, false);
                if (c_) commissionTotal();
                g_cosf_ = cosf;
                if (c_ && (p_ || w_)) commissionHeader(false, cosf, true, false);
                if (c_ && p_ && w_) workPlaceHeader(false, locm);
            } else {
                if (w_) workPlaceTotal(false, false);
                if (c_) commissionTotal();
                g_cosf_ = cosf;
                h_locm_ = locm;
                if (c_ && (p_ || w_)) commissionHeader(false, cosf, false, true);
                if (p_ && w_) workPlaceHeader(false, locm);
            }
            g_cosf_ = cosf;
            h_locm_ = locm;
        }
        // Numbers persons through the whole list and does not restart at a new group.
        ++running_;
        Currency sum;
        int r = 0;
        if (p_) {
            r = newRow(true);
            g_->SetCellValue(r, 2, QString::number(running_));
            span(r, 2, 3);
            modXSgrFunc::SetCellFormat(g_, Value(0), Value(0), Value(r), Value(2), Value(2));
            g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
            g_->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Marca")));
        }
        // The inner loop consumes a person's months in one go. It works because the sort keeps
        // equal Marca values together and the persons table holds one row per Marca, so the group
        // cannot change inside the loop.
        const int64_t marca = code(rs, "Marca");
        while (!rs.Eof() && code(rs, "Marca") == marca) {
            // The index of the month in the run: with first_ = 24288 (December 2023), February
            // 2024 is 24290 and gives k = 2, column 8.
            const int k = int(code(rs, "Anul") * 12 + code(rs, "Luna")) - first_;
            const Value base = field(rs, "BzCalc");
            const Currency v = base.isNull() || base.isEmpty() ? Currency() : Currency::fromDouble(base.toDouble());
            sum += v;
            // The check keeps k inside the month cells of the sums; without it a stray month would
            // write over the total or past the vector. A month without a row leaves its cell
            // blank.
            if (k >= 0 && k < d_) {
                for (auto& level : sums_) level[size_t(k)] += v;
                if (p_) amount(r, 6 + k, v);
            }
            rs.MoveNext();
        }
        // The bonus is computed per person from the full sum, and the group totals add these
        // results. Computing it from a group's sum instead could differ from the printed rows by
        // the rounding.
        const Currency b = bonus(sum);
        if (p_) {
            amount(r, n_ - 1, sum);
            amount(r, n_, b);
            counted();
        }
        for (auto& level : sums_) {
            level[size_t(d_)] += sum;
            level[size_t(d_ + 1)] += b;
        }
    }
    // No later row triggers a change for the last group, so its totals are written here, again
    // from the inside out.
    if (w_) workPlaceTotal(true, false);
    if (c_) commissionTotal();
    if (t_) grandTotal();
}

void BonusList::handOver(const std::shared_ptr<stravon::DBRecordset>& rs) {
    const int16_t answer = wfCommon::MsgBoxEx(
        QStringLiteral("Doriti preluarea premiilor calculate pe unul dintre\ncampurile de premii ?"), QString(),
        4 + 32 + 256, kProduct);
    // Any answer but 6 counts as a refusal, is confirmed with a message and leaves the calculated
    // bonuses untransferred.
    if (answer != 6) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea premiilor calculate ..."), QString(), 64,
                           kProduct);
        return;
    }
    const WindowControls w(Window());
    while (!rs->Eof()) rs->MoveNext();
    const Value sub = w.ID(QStringLiteral("DBcb_TipLista(1)"));
    // The sub-type now chosen in the window wins; the one the list was started with serves when
    // nothing is selected.
    const int16_t kind = sub.isNull() || sub.isEmpty() ? int16_t(subType_) : int16_t(sub.toDouble());
    // Owned here and deleted after the modal dialog has ended. When Init returns false, the dialog
    // is not shown.
    auto* takeOver = new corvalt::paysums::frmC_PrelPrem();
    // The bonuses taken over are rounded to the list's own step, so that they equal
    // the printed ones.
    if (takeOver->Init(rs, kind, int16_t(d_), w.Text(QStringLiteral("TxFm_ProcPrem")), Currency::fromDouble(step_),
                       fixed_, w.Text(QStringLiteral("TxFm_ProcNet"))))
        takeOver->ShowModal(Window());
    delete takeOver;
}

void BonusList::Run() {
    const WindowControls w(Window());
    // The query turns the busy state on and leaves it on, also when it fails, so both early
    // returns have to turn it off.
    const std::shared_ptr<stravon::DBRecordset> rs = GetRcsStatisPremPer();
    if (!rs) {
        wfZorvexInterface::SetBusy(false);
        return;
    }
    if (rs->Eof()) {
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    p_ = levelOn(w, 0);
    w_ = levelOn(w, 1);
    c_ = levelOn(w, 2);
    t_ = levelOn(w, 3);
    breakWorkPlace_ = ticked(w, WindowControls::ElementName(QStringLiteral("x_SaltSemn"), 0));
    breakCommission_ = ticked(w, WindowControls::ElementName(QStringLiteral("x_SaltSemn"), 1));
    percent_ = modGenerals::ValRegional(w.Text(QStringLiteral("TxFm_ProcPrem")));
    fixed_ = Currency::fromDouble(modGenerals::ValRegional(w.Text(QStringLiteral("TxFm_SumaFixa"))));
    step_ = BonusRoundingStep();
    const int working = GCf_A_s * 12 + GCf_L_s;
    const int last = ticked(w, QStringLiteral("DBck_InclusLC")) ? working : working - 1;
    // With March 2024 as working month (24291) not included, the last month is 24290, and 3 months
    // begin at 24288, December 2023. This must match the months that the query loop collects.
    first_ = last - d_ + 1;
    // Gives the three sum levels their size before the walk indexes them.
    for (int i = 0; i < 3; ++i) reset(i);
    wfZorvexInterface::SetTextLCD(kDrawn);
    wfZorvexInterface::SetBusy(true);
    prepare();
    walk(*rs);
    g_->SetBordersWidth(row_, 1, row_, n_, 4, 2);
    // A page closed by the last total has no row after it.
    if (pageFirst_ <= g_->GetRowCount()) pages_.push_back(pageFirst_);
    // Published before the preview and cleared after it, so that the page rows of this list do not
    // carry over to another one.
    LsPageRows = pages_;
    modXSgrFunc::SetCellFormat(g_, Value(3), Value(1), Value(0), Value(0), Value(4));
    wfZorvexInterface::SetBusy(false);
    g_->PrintPreview(1, QString());
    // Offered when person rows were printed and the working data, not the archive, are open. It
    // comes before the grid is cleared and reuses the recordset that the walk has read through.
    if (p_ && !InArh) handOver(rs);
    modLsUtils::ClearListGrid(g_);
    LsPageRows.reset();
}

}  // namespace

int BonusMonthCount() {
    const double v = leadingValue(WindowControls(Window()).Text(QStringLiteral("DBtx_LuniCum")));
    // Fractions are cut off: "12.9" counts as 12, while "0.5" becomes 0 and is refused by
    // LsStatisPremPer.
    return int(std::trunc(v));
}

double BonusRoundingStep() {
    // On the year * 12 + month scale, 24080 is August 2006. The fine step applies to working
    // months before it and just when GCf_InRon is set; otherwise amounts go to whole units.
    return GCf_A_s * 12 + GCf_L_s < 24080 && GCf_InRon != 0 ? 0.0001 : 1.0;
}

// Both tables are dropped and made again, so that rows of an earlier run on this connection cannot
// mix in. Marca as primary key allows one row per person, and a second insert of the same person
// would fail.
void CreateTmpPremPer() {
    const QString t = tempSchema();
    run(QStringLiteral("DROP TABLE IF EXISTS ") + t + QStringLiteral("TmpPrsPremPer"));
    run(QStringLiteral("CREATE TEMP TABLE TmpPrsPremPer (Cod_Unit DECIMAL(18,0) NOT NULL, "
                                   "Marca INTEGER NOT NULL PRIMARY KEY, Nume_Pren VARCHAR(60) NOT NULL, "
                                   "CoSF INTEGER NOT NULL, Cod_LocM INTEGER NULL, TipAnga INTEGER NOT NULL, "
                                   "TipContr INTEGER NOT NULL, Cod_Func INTEGER NULL, CNP VARCHAR(13) NULL)"));
    run(QStringLiteral("DROP TABLE IF EXISTS ") + t + QStringLiteral("TmpPremPer"));
    run(QStringLiteral("CREATE TEMP TABLE TmpPremPer (Cod_Unit DECIMAL(18,0) NOT NULL, "
                                   "Marca INTEGER NOT NULL, Anul INTEGER NOT NULL, Luna INTEGER NOT NULL, "
                                   "BzCalc DECIMAL(18,4) NOT NULL)"));
}

// Returns one select expression over the aliases Ps and Ex for the base chosen in the window; no
// choice counts as 0. The alias BzClc need not match the column BzCalc, because the insert assigns
// by position.
QString GetBzClcPremPer() {
    const Value id = WindowControls(Window()).ID(QStringLiteral("DBcb_BzCalc"));
    const int choice = id.isNull() || id.isEmpty() ? 0 : int(id.toDouble());
    const QString as = QStringLiteral(" AS BzClc");
    // Begins with a minus so that it can be appended to a gross expression; cases 6 and 10 use it
    // inside wholeOf, so rounding happens after the subtraction.
    const QString premii = QStringLiteral("-Ex.PremBrut1-Ex.PremBrut2-Ex.PremAn-Ex.PremVac-Ex.PremCon");
    switch (choice) {
    case 0:
        return wholeOf(QStringLiteral("Ps.Brut")) + as;
    case 1:
        return wholeOf(QStringLiteral("Ps.SalEfLuc")) + as;
    case 2:
        // In cases 2 to 4 the day values are rounded one by one before they are added, and
        // SalEfLuc goes in unrounded.
        return QStringLiteral("Ps.SalEfLuc+") + daysValue("ZConc") + as;
    case 3:
        return QStringLiteral("Ps.SalEfLuc+") + daysValue("ZConc") + QLatin1Char('+') + daysValue("ZEvFam") + as;
    case 4:
        return QStringLiteral("Ps.SalEfLuc+") + daysValue("ZConc") + QLatin1Char('+') + daysValue("ZEvFam") +
               QLatin1Char('+') + daysValue("ZOblig") + as;
    case 5:
        return wholeOf(QStringLiteral("Ps.Brut-Ps.Lb_Uni")) + as;
    case 6:
        return wholeOf(QStringLiteral("Ps.Brut") + premii) + as;
    case 7:
        return wholeOf(QStringLiteral("Ps.CastigBrut")) + as;
    case 8:
        return wholeOf(QStringLiteral("Ps.SalEfLuc+Ps.LeiSpPerm+Ex.LeiConc")) + as;
    case 9:
        return wholeOf(QStringLiteral("Ps.SalEfLuc+Ps.LeiSpPerm+Ex.LeiConc+Ps.Diferente")) + as;
    case 10:
        return wholeOf(QStringLiteral("Ps.Brut-Ps.Lb_Uni") + premii) + as;
    case 11:
        return wholeOf(QStringLiteral("Ps.SalEfLuc+Ps.LeiSpPerm+Ps.LeiSpNepe")) + as;
    default:
        return QString();
    }
}

QString GetWherePremPer() {
    // The window's shared filters, on the person table; the sub-section filter is not
    // offered with this list (its row is hidden and cleared).
    QString s = GetExtraWhere();
    // The final query knows just Tp and Ts, so the aliases of the shared filters are rewritten by
    // plain text match, including the blanks. A filter on a Ps column works here if TmpPrsPremPer
    // has that column.
    s.replace(QStringLiteral(" AND Ex.CoSF="), QStringLiteral(" AND Tp.CoSF="));
    s.replace(QStringLiteral(" AND Ps."), QStringLiteral(" AND Tp."));
    // Matches up to the next blank, which removes the condition with its value and leaves its
    // neighbours whole.
    static const QRegularExpression subSection(QStringLiteral(" AND Ex\\.Cod_SSEc=\\S*"));
    s.remove(subSection);
    return s;
}

QString GetOrderPremPer() {
    const WindowControls w(Window());
    const bool p = levelOn(w, 0);
    const bool wp = levelOn(w, 1);
    const bool c = levelOn(w, 2);
    // Without person rows the order inside a group does not show, so Marca alone is enough. With
    // them the default is option 0, and the highest ticked option wins.
    int option = 2;
    if (p) {
        option = 0;
        for (int i = 0; i <= 3; ++i)
            if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), i)).toBool()) option = i;
    }
    // The four orders end in Tp.Marca, which keeps persons of the same name or function apart and
    // their months together, as the walk requires.
    static const char* const kPersons[4] = {"Tp.Cod_Func,Tp.Nume_Pren,Tp.Marca", "Tp.Nume_Pren,Tp.Marca", "Tp.Marca",
                                            // Persons of one code (or none) keep their months together.
                                            "Tp.CNP,Tp.Marca"};
    // Commission comes before work place, the same nesting as in the walk. With both ticked and
    // option 1 the order is Tp.CoSF, Tp.Cod_LocM, Tp.Nume_Pren, Tp.Marca; the caller appends year
    // and month.
    QString prefix;
    if (c) prefix += QStringLiteral("Tp.CoSF,");
    if (wp) prefix += QStringLiteral("Tp.Cod_LocM,");
    return QStringLiteral(" ORDER BY ") + prefix + QLatin1String(kPersons[option]);
}

std::shared_ptr<stravon::DBRecordset> GetRcsStatisPremPer() {
    wfZorvexInterface::SetBusy(true);
    const WindowControls w(Window());
    try {
        const QString base = GetBzClcPremPer();
        CreateTmpPremPer();
        const int d = BonusMonthCount();
        Month m{GCf_A_s, GCf_L_s};
        // The newest month of the run: the working month when it is included, else the one before.
        if (!ticked(w, QStringLiteral("DBck_InclusLC"))) m = previous(m);
        const QString access = AccessWhere();
        const QString vacant = GCf_Vacant.toText();
        const QString people = QStringLiteral("INSERT INTO TmpPrsPremPer (Cod_Unit,Marca,Nume_Pren,CoSF,Cod_LocM,"
                                              "TipAnga,TipContr,Cod_Func,CNP)") +
                               // A month row without a name or a code does not stop the list.
                               QStringLiteral(" SELECT Ps.Cod_Unit,Ps.Marca,COALESCE(Ps.Nume_Pren,''),"
                                              "COALESCE(Ex.CoSF,0),Ps.Cod_LocM,COALESCE(Ps.TipAnga,0),"
                                              "COALESCE(Ps.TipContr,0),Ps.Cod_Func,");
        const QString bases = QStringLiteral("INSERT INTO TmpPremPer (Cod_Unit,Marca,Anul,Luna,BzCalc)") +
                              QStringLiteral(" SELECT Ps.Cod_Unit,Ps.Marca,Ps.Anul,Ps.Luna,") + base;
        // Goes from the newest month backwards, so that a person's name, work place and commission
        // come from the latest month that supplies a row for them.
        for (int i = 0; i < std::max(d, 1); ++i) {
            // The current tables serve just the first pass, when it is the working month and the
            // archive is not open. Earlier months are read from the archive tables.
            const bool working = i == 0 && !InArh && m.year == GCf_A_s && m.month == GCf_L_s;
            const QString a = working ? QString() : QStringLiteral("Arh");
            QString person = people + cnpOf(!working);
            // The first pass fills an empty table and also requires a CfgLuna row for the month.
            // Later passes add persons not yet present, which protects the primary key and keeps
            // the newer details.
            if (i == 0) {
                person += QStringLiteral(" FROM p%1Corvalt Ps, p%1Extensii Ex, p%1CfgLuna CfL").arg(a) + monthWhere(m) +
                          QStringLiteral(" AND Ps.Cod_Unit=CfL.Cod_Unit AND Ps.Anul=CfL.Anul AND Ps.Luna=CfL.Luna");
            } else {
                person += QStringLiteral(" FROM pArhCorvalt Ps, pArhExtensii Ex") + monthWhere(m) +
                          QStringLiteral(" AND NOT EXISTS (SELECT * FROM TmpPrsPremPer tPs WHERE Ps.Marca = tPs.Marca)");
            }
            person += QStringLiteral(" AND Ps.Marca<=") + vacant + QStringLiteral(" AND Ps.InAct=0 ") + access;
            run(person);
            // Bases are stored for the month without the limits on Marca and InAct; those of
            // people who never reached the persons table fall out in the final join.
            run(bases + QStringLiteral(" FROM p%1Corvalt Ps, p%1Extensii Ex").arg(a) + monthWhere(m) +
                            access);
            m = previous(m);
        }
        QString sql = QStringLiteral("SELECT Tp.Cod_Unit,Tp.Marca,Tp.Nume_Pren,Tp.CoSF,Tp.Cod_LocM,Tp.TipAnga,"
                                     "Tp.TipContr,Tp.Cod_Func") +
                      QStringLiteral(",Ts.Anul,Ts.Luna,Ts.BzCalc") +
                      QStringLiteral(" FROM TmpPrsPremPer Tp,TmpPremPer Ts") + QStringLiteral(" WHERE Tp.Cod_Unit=") +
                      QString::number(CCod_Unit) + QStringLiteral(" AND Tp.Cod_Unit=Ts.Cod_Unit AND Tp.Marca=Ts.Marca") +
                      QLatin1Char(' ') + GetWherePremPer() + GetOrderPremPer() + QStringLiteral(",Ts.Anul,Ts.Luna");
        return run(sql);
    } catch (const corvalt::Error& e) {
        // The error ends in the log, and the null result tells Run to stop; an empty recordset
        // means instead that no rows met the conditions.
        Host().logError(kFailed + QStringLiteral(" ") + e.numberAndDescription(), QStringLiteral("GetRcsStatisPremPer"));
        return nullptr;
    }
}

// Expects the run's month count to be validated already and builds the grid's d + 7 columns and
// two caption rows. The data rows are added below these by newRow.
void CapLsStatisPremPer(int rowHeight) {
    corvalt::print::TabulorGrid* g = ListGrid();
    QWidget* window = Window();
    const WindowControls w(window);
    const int d = BonusMonthCount();
    const int n = d + 7;
    // Column widths are given in multiples of the width of an "X" in the list font, so they follow
    // the chosen font.
    const double cw = modLsUtils::GetTextWidth(window, 0, 0, QStringLiteral("X"));
    g->SetTextFont(3, 0, 0, modLsUtils::GetListFont(window));
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, n);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetRowHeight(1, rowHeight);
    g->SetRowHeight(2, rowHeight);
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, n, 2, 2);
    // Every caption spans both rows: the line goes under both.
    g->SetBordersWidth(1, 1, 2, n, 4, 2);
    const auto width = [&](int col, double units) { modXSgrFunc::SetColWidth(g, Value(col), cw, units); };
    const auto right = [&](int col, int fromRow) {
        modXSgrFunc::SetCellFormat(g, Value(1), Value(0), Value(fromRow), Value(col), Value(2));
    };
    const auto caption = [&](int col, const QString& text) {
        g->SetCellValue(1, col, text);
        g->SetCoveredCellsRowCol(1, col, 2, col);
        width(col, 12);
        right(col, 1);
    };
    g->SetCellValue(1, 1, QStringLiteral("Nivel"));
    g->SetCoveredCellsRowCol(1, 1, 2, 5);
    width(1, 0.5);
    width(2, 0.5);
    width(3, 5.5);
    right(3, 0);
    width(4, 25);
    width(5, 6);
    right(5, 0);
    // Shifts the names by one month when the working month is left out. For March and 3 months, 11
    // gives December, January, February, and 12 gives January, February, March. These have to
    // agree with first_ in Run, which places the amounts.
    const int shift = ticked(w, QStringLiteral("DBck_InclusLC")) ? 12 : 11;
    for (int j = 0; j < d; ++j) {
        const int month = ((GCf_L_s - d + j + shift) % 12 + 12) % 12 + 1;
        caption(6 + j, modGenerals::GetMonthName(int16_t(month), false, 0, 10));
    }
    caption(d + 6, QStringLiteral("Total"));
    caption(d + 7, QStringLiteral("Premiu calculat"));
    g->RecalcLayout();
}

void LsStatisPremPer(int subType) {
    // Sub-types outside 0 to 2 are ignored silently, before any message or query.
    if (subType < 0 || subType > 2) return;
    const int d = BonusMonthCount();
    // A count below 1 is refused like an empty one: the run needs 1 to 12 months.
    if (d <= 0) {
        wfCommon::MsgBoxEx(QStringLiteral("Stabiliti numarul de luni pe care se face cumularea ..."),
                           QStringLiteral("nu se poate genera lista"), 48, kProduct);
        return;
    }
    // The upper limit keeps the run within one year, so no month name appears twice in the
    // captions.
    if (d >= 13) {
        wfCommon::MsgBoxEx(QStringLiteral("Numarul de luni pe care se face cumularea prea mare (1-12)..."),
                           QStringLiteral("nu se poate genera lista"), 48, kProduct);
        return;
    }
    BonusList(subType, d).Run();
}

namespace {
// The three variants share type 253 and differ by the sub-type, which the handler passes on and
// bonus() later uses to choose the calculation.
const Registration kPercent(253, 0, [](int s) { LsStatisPremPer(s); });
const Registration kAverage(253, 1, [](int s) { LsStatisPremPer(s); });
const Registration kFixed(253, 2, [](int s) { LsStatisPremPer(s); });
}  // namespace

}  // namespace corvalt::lists::modLsStatis
