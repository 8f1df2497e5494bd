/*
 * Prints the staff list as a grid of blocks of equal height, one to a person or a total. Run
 * fetches the month's rows, measures the page, plans the columns, writes the captions and hands
 * over to walk, which goes once through the sorted recordset and writes totals when a code
 * changes. Layout places each amount, and the caption, person and total writers all follow it, so
 * their columns agree. P_ and F_ track the current page's first row and the rows left on it; rows
 * added without updating them would shift page breaks and signatures.
 */
#include "plugins/lists/core/StaffStatement.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "plugins/lists/core/LevelSums.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/core/ListPartBase.h"
#include "plugins/lists/core/StatementValues.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::listcore {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::ComponentTable;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using corvalt::plugins::listcore::ListEdition;
using Recordset = std::shared_ptr<stravon::DBRecordset>;

constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;

using namespace rows;

// A fixed caption of the caption block.
struct Caption {
    // Rows and columns count from 1. colAlign goes to the whole column and so reaches the body
    // rows, cellAlign only to the caption's own cell; widths pairs columns with widths in letters
    // and may name columns other than the caption's.
    int row, col;
    const char* text;
    int mergeTo;    // 0: none
    int colAlign;   // -1: none
    int cellAlign;  // -1: none
    std::vector<std::pair<int, double>> widths;
};

// The staff lists' two-row captions: the professional grade captions in columns
// 9 and 10 in place of the hospital's grade, class and step.
const std::vector<Caption>& staffTwoRowCaptions() {
    // PersLsStatFunctii writes TrProf and Grad to these columns under the same edition flag, so
    // this table and that branch have to change together.
    static const std::vector<Caption> two = {
        {1, 1, "Nivel", 4, kCentre, -1, {{1, 1}, {2, 1}, {3, 1}, {4, 4.5}}},
        {2, 1, "Nr. crt", 4, kRight, kRight, {}},
        {1, 5, "CodF", 0, kRight, -1, {{5, 6}}},
        {1, 6, "Functia", 9, kLeft, -1, {{7, 3}, {8, 3}, {9, 6}, {10, 6}, {11, 6}}},
        {1, 10, "Retea", 0, kLeft, -1, {{10, 6}}},
        {1, 11, "Ore/zi", 0, kRight, -1, {{11, 6}}},
        {2, 5, "Grupa", 0, -1, -1, {{5, 6}}},
        {2, 6, "TipAngaj.", 0, kCentre, -1, {}},
        {2, 7, "TC", 0, kCentre, -1, {}},
        {2, 9, "TrProf", 0, -1, -1, {{9, 6}}},
        {2, 10, "Grd/Ctg", 0, -1, -1, {{10, 6}}},
        {2, 11, "Norma", 0, -1, -1, {{11, 6}}},
        {1, 12, "Salar", 13, -1, -1, {{12, 6}, {13, 6}}},
    };
    return two;
}

// The fixed columns end at 11 in the two-row set and at 9 in the other, with Salar in the two
// columns after them. ColCount, Layout and the writers hold the same numbers, so a caption moved
// here must move there. Any k other than 2 takes the second set; a fourth row has no fixed
// caption.
const std::vector<Caption>& captions(int k) {
    static const std::vector<Caption> two = {
        {1, 1, "Nivel", 4, kCentre, -1, {{1, 1}, {2, 1}, {3, 1}, {4, 4.5}}},
        {2, 1, "Nr. crt", 4, kRight, kRight, {}},
        {1, 5, "CodF", 0, kRight, -1, {{5, 6}}},
        {1, 6, "Functia", 9, kLeft, -1, {{7, 3}, {8, 3}, {9, 6}, {10, 6}, {11, 6}}},
        {1, 10, "Retea", 0, kLeft, -1, {{10, 6}}},
        {1, 11, "Ore/zi", 0, kRight, -1, {{11, 6}}},
        {2, 5, "Grupa", 0, -1, -1, {{5, 6}}},
        {2, 6, "TipAngaj.", 0, kCentre, -1, {}},
        {2, 7, "TC", 0, kCentre, -1, {}},
        {2, 8, "GradProf", 0, kLeft, -1, {{8, 6}}},
        {2, 9, "Clasa", 0, kLeft, -1, {{9, 6}}},
        {2, 10, "Gradatia", 0, kLeft, -1, {{10, 6}}},
        {2, 11, "Norma", 0, -1, -1, {{11, 6}}},
        {1, 12, "Salar", 13, -1, -1, {{12, 6}, {13, 6}}},
    };
    static const std::vector<Caption> more = {
        {1, 1, "Nivel", 4, kCentre, -1, {{1, 1}, {2, 1}, {3, 1}, {4, 4.5}}},
        {2, 1, "Nr. crt", 4, kRight, kRight, {}},
        {1, 5, "CodF", 0, kRight, -1, {{5, 6}}},
        {1, 6, "Functia", 9, kLeft, -1, {{7, 3}, {8, 3}, {9, 6}, {10, 6}, {11, 6}}},
        {2, 5, "Grupa", 0, -1, -1, {{5, 6}}},
        {2, 6, "TipAngaj.", 0, kCentre, -1, {}},
        {2, 7, "TC", 0, kCentre, -1, {}},
        {2, 9, "Ore/zi", 0, kRight, -1, {{9, 6}}},
        {3, 5, "Retea", 0, kLeft, -1, {{5, 6}}},
        {3, 6, "TrProf", 0, -1, -1, {}},
        {3, 7, "Grd/Ctg", 8, -1, -1, {}},
        {3, 9, "Norma", 0, -1, -1, {{9, 6}}},
        {1, 10, "Salar", 11, -1, -1, {{10, 6}, {11, 6}}},
    };
    return k == 2 ? two : more;
}

}  // namespace

StaffStatement::StaffStatement(ListPartBase& part, int k) : part_(part), k_(k) {}

QString StaffStatement::Context(const char* routine) const {
    return QStringLiteral("frm_CfgLst1::") + QLatin1String(routine) + QString::number(k_) + QStringLiteral("rd");
}

// The order matters: Layout places the items as they come and counts on the last, TotDrept, being
// two columns wide. SalBaza and TotDrept are added whatever slots are in use, so the result is
// never empty.
std::vector<AmountItem> StaffStatement::Items() {
    const ListContext& ctx = Library();
    std::vector<AmountItem> items;
    // The slots 0 to 9 in use of one table: its amount field, and the percentage
    // field of a slot given as a percentage.
    auto addSlots = [&](ComponentTable table, const char* amount, const char* percent) {
        for (int i = 0; i <= 9; ++i) {
            if (!ctx.ComponentInUse(table, i)) continue;
            // A percentage slot takes three columns, one for the percentage and two merged for the
            // amount; a plain one takes two.
            const bool pct = ctx.ComponentIsPercent(table, i);
            items.push_back({QLatin1String(amount) + QString::number(i),
                             pct ? QLatin1String(percent) + QString::number(i) : QString(),
                             ctx.ComponentName(table, i), pct ? 3 : 2});
        }
    };
    addSlots(ComponentTable::BaseSalary, "SalBz", "pr_SalBz");
    items.push_back({QStringLiteral("SalBaza"), QString(), QStringLiteral("SalarBaza"), 2});
    addSlots(ComponentTable::Increment, "Sum_Sp", "Pr_Sp");
    items.push_back({QStringLiteral("TotDrept"), QString(), QStringLiteral("TotDrepturi"), 2});
    return items;
}

// Divides the item widths over k rows to get a target t, then moves the edge to suit the items.
// With k = 2, two plain base slots and three percentage increments, a is 2 + 4 + 2 + 9 = 17, s is
// 12 and t is 23; c runs through 16, 18 and 20 to 23, which meets t exactly, so one more item
// width is added and the result is 26.
int StaffStatement::ColCount(int k) {
    const int f0 = k == 2 ? 11 : 9;
    const int s0 = k == 2 ? 14 : 12;
    const std::vector<AmountItem> items = Items();
    int a = 2;  // Salar
    for (const AmountItem& it : items)
        if (it.field != QLatin1String("TotDrept")) a += it.width;
    // nearbyint rounds halves to the even number in the default mode: 25 / 2 gives 12, 27 / 2
    // gives 14.
    const int s = int(std::nearbyint(double(a + 7) / double(k)));
    // The least width, for lists with few components: with no slot in use and k = 3, a is 4, s is
    // 4 and the result is 9 + 6 = 15.
    if (s <= 5) return f0 + 6;
    const int t = f0 + s;
    int c = s0;
    for (const AmountItem& it : items) {
        const int next = c + it.width;
        if (next >= t) return t + (next > t ? next - t : it.width);
        c = next;
    }
    return t;
}

// The first row starts at s0, after Salar; further rows start at wc, Salar's own column, which is
// free there. Rows count from 0 within the block, columns from 1 in the grid. In the example of
// ColCount, with L = 26, five items fill columns 14 to 25, the third increment wraps to row 1 at
// column 12 and TotDrept follows at 15.
BlockLayout StaffStatement::Layout(int k, bool nameBelowAmounts) {
    BlockLayout out;
    out.L = ColCount(k);
    const int s0 = k == 2 ? 14 : 12;
    const int wc = k == 2 ? 12 : 10;
    int c = s0;
    int r = 0;
    for (const AmountItem& it : Items()) {
        if (c + it.width - 1 > out.L) {
            ++r;
            c = wc;
        }
        out.itemRow.push_back(r);
        out.itemCol.push_back(c);
        c += it.width;
    }
    // The name takes columns L - 4 to L - 1 and the number column L. If TotDrept's second column
    // reaches L - 4, they go one row lower; in the example 16 is short of 22, so they share row 1.
    const int t = out.itemCol.back();
    out.captionNameRow = t + 1 >= out.L - 4 ? r + 1 : r;
    // Person blocks use nameRow and the captions captionNameRow, so with this edition flag a name
    // can stand a row below its caption.
    out.nameRow = k > 2 && nameBelowAmounts ? r + 1 : out.captionNameRow;
    // A block has its k rows, and one more where the name and number (or an
    // amount) would fall below them: nothing is written over another cell.
    out.rows = std::max({k, out.nameRow + 1, out.captionNameRow + 1, r + 1});
    return out;
}

// Adds the same increment slots that Items lists, so the total agrees with the printed columns.
// The base salary slots are not added to SalBaza.
Value StaffStatement::CalcTotDrept(const Recordset& rs) {
    corvalt::Currency total = field(rs, QStringLiteral("SalBaza")).toCurrency();
    const ListContext& ctx = Library();
    for (int i = 0; i <= 9; ++i)
        if (ctx.ComponentInUse(ComponentTable::Increment, i))
            total = total + field(rs, QStringLiteral("Sum_Sp%1").arg(i)).toCurrency();
    return Value(total);
}

// Null means the query failed and queryFailed has been told; no matching rows still gives a
// recordset. The joins are inner ones, so an employee without a function or work place row for the
// same unit and month is left out.
Recordset StaffStatement::RcsStatFunctii() {
    const ListContext& ctx = Library();
    ctx.setStatus(QStringLiteral("Asteptati... Se aduc datele"));
    ctx.SetBusy(true);
    const QString unit = ctx.Unit();
    // The user's work-place and VIP restrictions, as the host composes them.
    QString access;
    if (ctx.pHostVar) access = text(ctx.pHostVar->GetValue(QStringLiteral("GCf_FiltruAccesPs")));
    // TotDrept starts as a copy of SalBaza only to give the recordset a field of that name; walk
    // puts the computed total into it row by row. The access text is appended as it comes, so it
    // must be empty or open with its own AND.
    const QString sql =
        QStringLiteral("SELECT Pn.Marca as Marca,Pn.CNP,Ps.*,Ps.SalBaza as TotDrept,Ex.*,Fu.Den_Func,Lm.Den_LocM FROM ") +
        ctx.Table(QStringLiteral("Corvalt")) + QStringLiteral(" Ps,") + ctx.Table(QStringLiteral("Extensii")) +
        QStringLiteral(" Ex,pPerson Pn,") + ctx.Table(QStringLiteral("Functii")) + QStringLiteral(" Fu,") +
        ctx.Table(QStringLiteral("LocMunca")) + QStringLiteral(" Lm WHERE Pn.Cod_Unit=") + unit +
        QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND "
                       "Ex.Marca=Pn.Marca AND Ps.Anul=") +
        QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(ctx.GCf_L_s) +
        QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND "
                       "Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit "
                       "AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna") +
        access + (part_.Edition().dropDelegated ? QStringLiteral(" AND Ex.Deleg=0") : QString()) +
        QLatin1Char(' ') + part_.GetExtraWhere() + QLatin1Char(' ') + part_.GetOrderBy();
    try {
        if (!ctx.DBConn) throw corvalt::Error(91, part_.Edition().source, QStringLiteral("Fara conexiune"));
        Recordset rs = ctx.DBConn->Execute(sql);
        ctx.SetBusy(false);
        ctx.setStatus(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        queryFailed(QStringLiteral("RcsStatFunctii"), e);
        return nullptr;
    }
}

QString StaffStatement::amount(const Value& v) const {
    return corvalt::Format(v, amountFormat_);
}

void StaffStatement::Run() {
    ListContext& ctx = Library();
    const QString context = Context("LsStatFunctii");
    try {
        font_ = part_.GetLstFont();
        ctx.ListFont = font_;
        ctx.SetBusy(true);
        // Slot 0 belongs to the first page and gets its row number once the height of the captions
        // is known; walk appends the others.
        signatures_.assign(1, 0);
        Recordset rs = RcsStatFunctii();
        if (!rs) {
            ctx.SetBusy(false);
            return;
        }
        if (rs->IsEmpty() || rs->Eof()) {
            ctx.SetBusy(false);
            ctx.setStatus(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        ctx.setStatus(QStringLiteral("Asteptati... Se genereaza lista."));
        grid_ = corvalt::plugins::listcore::frmC_Tabulor::Create()->xSgr_Lst1();
        grid_->SetWorkSpace(nullptr);
        modLsUtils::EnableGridCommands(grid_, false);
        grid_->SetLandscape(part_.IsLandscape());
        grid_->SetOption(6, 1, QString());
        // The hidden grid is not redrawn while the list is built.
        grid_->SetRepaint(false);
        corvalt::plugins::listcore::InitLevelSums(rs, 3);
        h_ = modLsUtils::CalcRowHeight(part_.GetLetterHeight(false, false, QStringLiteral("X")), part_.Spacing());
        // The measurement leaves the grid cleared, so captions and header are written only after
        // it. It takes the margins used for printing, as R_ would otherwise not match the printed
        // page.
        R_ = corvalt::plugins::listcore::GetRowsPerPage(grid_, font_, h_, part_.Edition().pageMargins);
        amountFormat_ = ctx.AmountFormat();
        items_ = Items();
        layout_ = Layout(k_, part_.Edition().nameBelowAmounts);

        CapLsStatFunctii();
        corvalt::plugins::listcore::SetPageMargins(grid_, part_.Edition().pageMargins);
        corvalt::plugins::listcore::SetListHeader(grid_, font_);
        modLsUtils::ClearListFooter(grid_, font_);
        const int rows = layout_.rows;
        // A page is named by the number of its first body row; the first one starts right below
        // the captions.
        P_ = rows + 1;
        signatures_[0] = rows + 1;
        const int size = corvalt::plugins::listcore::FontSize(font_);
        grid_->SetHeaderText(2, 2, QStringLiteral("Stat de functii"), size, true);
        grid_->SetHeaderText(3, 2,
                             QStringLiteral("luna : ") +
                                 corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")),
                             size, true);
        L_ = grid_->GetColCount();
        row_ = rows;
        walk(rs);

        grid_->SetBordersWidth(row_, 1, row_, L_, 4, 2);
        grid_->SetCellAlignment(3, 1, 0, 0, 4);
        ctx.SetBusy(false);
        grid_->SetRepaint(true);
        corvalt::plugins::listcore::PreviewAndClear(grid_, signatures_);
        grid_ = nullptr;
    } catch (const corvalt::Error& e) {
        grid_ = nullptr;
        listFailed(context, e);
    }
}

// ---------------------------------------------------------------- grid helpers

int32_t StaffStatement::addRows(int n) {
    // Appends at the end and moves row_ to the last new row: with 10 rows and n = 2 it returns 11
    // and row_ becomes 12. Callers work out their first row as row_ + 1 beforehand, so rows must
    // not be added by another route.
    const int32_t first = grid_->GetRowCount() + 1;
    grid_->InsertRows(first, n);
    corvalt::plugins::listcore::SetRowHeights(grid_, first, n, h_);
    row_ = first + n - 1;
    return first;
}

void StaffStatement::ruleUnder(int32_t row, int fromCol, int width) {
    if (row < 1 || fromCol < 1) return;
    grid_->SetBordersWidth(row, fromCol, row, L_, 4, width);
}

void StaffStatement::merge(int32_t row, int c1, int c2) {
    grid_->SetCoveredCellsRowCol(row, c1, row, c2);
}

void StaffStatement::cell(int32_t row, int col, const QString& t) {
    grid_->SetCellValue(row, col, t);
}

void StaffStatement::align(int32_t row, int col, int code) {
    grid_->SetCellAlignment(0, 0, row, col, code);
}

// ---------------------------------------------------------------- page accounting

bool StaffStatement::blockBefore(int32_t first) {
    // A block that no longer fits is moved whole to a new page. With R_ = 50 and three-row blocks,
    // 47 rows are free below the captions, 15 blocks leave 2, and the next block gets a forced
    // break in front. The captions take their rows on each page, hence R_ - rows.
    const int rows = layout_.rows;
    if (F_ >= rows) return false;
    grid_->SetPageBreak(2, first, true);
    P_ = first;
    F_ = R_ - rows;
    return true;
}

void StaffStatement::blockAfter(int32_t first) {
    // A block that fits exactly ends the page without a forced break, and the counters move on at
    // once to the page that starts below it. With R_ = 50 and two-row blocks alone, the 24th on a
    // page does this.
    const int rows = layout_.rows;
    if (F_ == rows) {
        P_ = first + rows;
        F_ = R_ - rows;
    } else {
        F_ -= rows;
    }
}

void StaffStatement::lineBefore(int32_t row) {
    // blockAfter and lineAfter open the next page as soon as one is full, so this acts only where
    // a page started without a free row.
    if (F_ < 1) {
        P_ = row;
        F_ = R_ - layout_.rows;
    }
}

void StaffStatement::lineAfter(int32_t row) {
    if (F_ == 1) {
        P_ = row + 1;
        F_ = R_ - layout_.rows;
    } else {
        F_ -= 1;
    }
}

// ---------------------------------------------------------------- lines

void StaffStatement::commissionHeader(const Value& c, int ruleAboveFrom, int ruleUnderFrom) {
    // The row number is worked out before the row exists, since lineBefore may start a page there.
    // A rule above is drawn as the lower border of the previous row; 0 for either rule argument
    // leaves that rule out.
    const int32_t row = row_ + 1;
    lineBefore(row);
    addRows(1);
    if (ruleAboveFrom) ruleUnder(row - 1, ruleAboveFrom);
    cell(row, 1, QStringLiteral("COMISIA DE PLATA : ") + code(c));
    merge(row, 1, L_);
    align(row, 1, kLeft);
    if (ruleUnderFrom) ruleUnder(row, ruleUnderFrom);
    lineAfter(row);
}

void StaffStatement::placeHeader(const Value& c, const QString& name, int ruleAboveFrom, int ruleUnderFrom) {
    const int32_t row = row_ + 1;
    lineBefore(row);
    addRows(1);
    if (ruleAboveFrom) ruleUnder(row - 1, ruleAboveFrom);
    cell(row, 2, QStringLiteral("LOC DE MUNCA : ") + code(c) + QStringLiteral(" - ") + name);
    merge(row, 2, L_);
    if (ruleUnderFrom) ruleUnder(row, ruleUnderFrom);
    lineAfter(row);
}

// Prints the sums of the level as collected so far, so the caller resets the level only
// afterwards. The result tells whether the block was pushed to a new page.
bool StaffStatement::totalBlock(const Recordset& rs, int level, int labelCol, int mergeTo, const QString& label,
                                int ruleAboveFrom, int ruleUnderFrom) {
    const int32_t first = row_ + 1;
    const bool broke = blockBefore(first);
    addRows(layout_.rows);
    if (ruleAboveFrom) ruleUnder(first - 1, ruleAboveFrom);
    cell(first, labelCol, label);
    merge(first, labelCol, mergeTo);
    align(first, labelCol, kLeft);
    NivLsStatFunctii(first, rs, level);
    if (ruleUnderFrom) ruleUnder(first + layout_.rows - 1, ruleUnderFrom);
    blockAfter(first);
    return broke;
}

void StaffStatement::personBlock(const Recordset& rs, bool ruleAbove) {
    const int32_t first = row_ + 1;
    blockBefore(first);
    addRows(layout_.rows);
    if (ruleAbove) ruleUnder(first - 1, 3);
    cell(first, 3, QString::number(running_));
    PersLsStatFunctii(first, rs);
    blockAfter(first);
}

// Relies on GetOrderBy having sorted the rows by the ticked levels: a group ends when its code
// differs from the kept one, and unsorted rows would give several totals for one group.
void StaffStatement::walk(const Recordset& rs) {
    const bool per = part_.x_Niv[0]->isChecked();
    const bool wp = part_.x_Niv[1]->isChecked();
    const bool com = part_.x_Niv[2]->isChecked();
    const bool tot = part_.x_Niv[3]->isChecked();
    const ListContext& ctx = Library();
    const QString cosf = QStringLiteral("CoSF");
    const QString locm = QStringLiteral("Cod_LocM");
    const QString denLocm = QStringLiteral("Den_LocM");

    rs->MoveFirst();
    int opening = 0;
    // A header is written only if something stands under it: persons or place totals for a
    // commission, persons for a place. These first headers bypass lineBefore and lineAfter and are
    // counted in `opening`: with R_ = 50, two-row blocks and both headers, F_ starts at 46.
    if (com && (per || wp)) {
        const int32_t row = addRows(1);
        cell(row, 1, QStringLiteral("COMISIA DE PLATA : ") + code(field(rs, cosf)));
        merge(row, 1, L_);
        align(row, 1, kLeft);
        ruleUnder(row, 1);
        ++opening;
    }
    if (wp && per) {
        const int32_t row = addRows(1);
        cell(row, 2, QStringLiteral("LOC DE MUNCA : ") + code(field(rs, locm)) + QStringLiteral(" - ") +
                         text(field(rs, denLocm)));
        merge(row, 2, L_);
        ruleUnder(row, 2);
        ++opening;
    }
    F_ = R_ - layout_.rows - opening;

    // When a change of code shows, the recordset already stands on the next group's first row, so
    // the codes and name of the group being closed are kept here. The label lambdas read them at
    // the moment of the call; replace them only after the totals are written.
    Value keptCom = field(rs, cosf);
    Value keptWp = field(rs, locm);
    QString keptName = text(field(rs, denLocm));
    auto wpLabel = [&] {
        return QStringLiteral("TOTAL LOC DE MUNCA : ") + code(keptWp) + QStringLiteral(" - ") + keptName;
    };
    auto comLabel = [&] { return QStringLiteral("TOTAL COMISIA DE PLATA : ") + code(keptCom); };

    bool firstPerson = true;
    bool afterPlaceTotal = false;
    running_ = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const Value c = field(rs, cosf);
        const Value w = field(rs, locm);
        const bool sameCom = codeNumber(c) == codeNumber(keptCom);
        const bool sameWp = codeNumber(w) == codeNumber(keptWp);
        if (!sameCom || !sameWp) {
            const QString name = text(field(rs, denLocm));
            if (sameCom) {
                if (wp) {
                    // A place total that moved to a new page gives that page signatures. The total
                    // draws its own rule underneath, so the next person needs none above.
                    if (totalBlock(rs, 1, 2, 9, wpLabel(), 2, 2)) signatures_.push_back(P_);
                    corvalt::plugins::listcore::ResetLevelSums(rs, 1);
                    afterPlaceTotal = true;
                }
                if (wp && per) placeHeader(w, name, 2, 2);
                keptWp = w;
                keptName = name;
            } else if (sameWp) {
                // The same place goes on under another commission. With the commission level
                // shown, its sums are closed inside the commission that ends; without it they run
                // on across the change.
                if (wp && com) {
                    totalBlock(rs, 1, 2, 9, wpLabel(), per ? 2 : 0, 0);
                    corvalt::plugins::listcore::ResetLevelSums(rs, 1);
                }
                if (com) {
                    totalBlock(rs, 2, 1, 9, comLabel(), per || wp ? 1 : 0, 0);
                    corvalt::plugins::listcore::ResetLevelSums(rs, 2);
                }
                if (com && (per || wp)) commissionHeader(c, 1, 1);
                if (per && wp && com) placeHeader(w, name, 1, 2);
                keptCom = c;
            } else {
                // Both codes changed: totals go from the inner level to the outer, the new headers
                // from the outer to the inner.
                if (wp) {
                    totalBlock(rs, 1, 2, 9, wpLabel(), 2, 0);
                    corvalt::plugins::listcore::ResetLevelSums(rs, 1);
                }
                if (com) {
                    totalBlock(rs, 2, 1, 9, comLabel(), 1, 1);
                    corvalt::plugins::listcore::ResetLevelSums(rs, 2);
                }
                if (com && (per || wp)) commissionHeader(c, 1, 1);
                if (wp && per) placeHeader(w, name, 0, 2);
                keptCom = c;
                keptWp = w;
                keptName = name;
            }
        }
        ctx.setStatus(QStringLiteral("Marca : ") + text(field(rs, QStringLiteral("Marca"))));
        ++running_;
        // Has to come before AddLevelSums, as TotDrept holds only SalBaza until here. Each row
        // goes into all three levels, shown or not; level 3 is not reset and so ends as the grand
        // total.
        rs->Fields()->Item(Value(QStringLiteral("TotDrept")))->setValue(CalcTotDrept(rs));
        for (int level = 1; level <= 3; ++level) corvalt::plugins::listcore::AddLevelSums(rs, level);
        if (per) {
            personBlock(rs, !firstPerson && !afterPlaceTotal);
            firstPerson = false;
            afterPlaceTotal = false;
        }
    }

    // The last group has no following row to close it, so its totals are written here, with the
    // recordset back on a real row.
    rs->MoveLast();
    if (wp) totalBlock(rs, 1, 2, 8, wpLabel(), 2, 0);
    if (com) totalBlock(rs, 2, 1, 8, comLabel(), 1, 0);
    if (tot) {
        const int32_t first = row_ + 1;
        blockBefore(first);
        addRows(layout_.rows);
        if (per || wp || com) ruleUnder(first - 1, 1);
        cell(first, 1, QStringLiteral("T O T A L    G E N E R A L : "));
        merge(first, 1, 8);
        align(first, 1, kLeft);
        NivLsStatFunctii(first, rs, 3);
        signatures_.push_back(P_);
        // F_ still counts the total block itself, as blockAfter is not called for it. A break goes
        // behind the block only if rows are left below; a block that fills the page needs none.
        if (F_ - layout_.rows > 0) grid_->SetPageBreak(2, first + layout_.rows, true);
    }
}

// ---------------------------------------------------------------- blocks

void StaffStatement::CapLsStatFunctii() {
    writer(Context("CapLsStatFunctii"), [&] {
        const int L = layout_.L;
        const int rows = layout_.rows;
        L_ = L;
        grid_->SetTextFont(3, 0, 0, font_);
        grid_->HideCols(0, 0, true);
        grid_->HideRows(0, 0, true);
        grid_->InsertCols(grid_->GetColCount() + 1, L);
        addRows(rows);
        grid_->SetBordersWidth(1, 1, 1, L, 2, 2);
        grid_->SetBordersWidth(rows, 1, rows, L, 4, 1);
        for (int r = 1; r <= rows; ++r) grid_->SetTextFont(2, r, 0, font_);
        grid_->SetFrozenRows(rows, rows);

        // Widths are given in letters of this width and SetColWidth adds one: 6 letters of 8
        // pixels make 56 pixels.
        const double w = part_.GetLetterWidth(false, false, QStringLiteral("X"));
        const bool staffTwoRow = k_ == 2 && part_.Edition().staffTwoRowBlock;
        for (const Caption& c : staffTwoRow ? staffTwoRowCaptions() : captions(k_)) {
            cell(c.row, c.col, QLatin1String(c.text));
            if (c.mergeTo) merge(c.row, c.col, c.mergeTo);
            if (c.cellAlign >= 0) align(c.row, c.col, c.cellAlign);
            if (c.colAlign >= 0) grid_->SetCellAlignment(1, 0, 0, c.col, c.colAlign);
            for (const auto& [col, width] : c.widths) corvalt::plugins::listcore::SetColWidth(grid_, col, w, width);
        }
        for (size_t i = 0; i < items_.size(); ++i) {
            const AmountItem& it = items_[i];
            const int r = 1 + layout_.itemRow[i];
            const int c = layout_.itemCol[i];
            // A percentage item has "%" in its first column and its name over the next two; a
            // plain item has its name over both its columns.
            int nameCol = c;
            if (!it.percent.isEmpty()) {
                cell(r, c, QStringLiteral("%"));
                nameCol = c + 1;
            }
            cell(r, nameCol, it.caption.trimmed());
            merge(r, nameCol, nameCol + 1);
            for (int col = c; col < c + it.width; ++col) corvalt::plugins::listcore::SetColWidth(grid_, col, w, 6);
        }
        const int nameRow = 1 + layout_.captionNameRow;
        cell(nameRow, L - 4, QStringLiteral("Nume si prenume"));
        merge(nameRow, L - 4, L - 1);
        cell(nameRow, L, QStringLiteral("Marca"));
        // This aligns whole columns, including those that hold the employee's name;
        // PersLsStatFunctii sets the name back to the left in its own cell.
        for (int col = SalarCol(); col <= L; ++col) grid_->SetCellAlignment(1, 0, 0, col, kRight);
    });
}

// The rows must already exist, r being the block's first. The branch for more than two rows writes
// as far as r + 2, which Layout allows for by giving a block at least k rows.
void StaffStatement::PersLsStatFunctii(int32_t r, const Recordset& rs) {
    writer(Context("PersLsStatFunctii"), [&] {
        const ListContext& ctx = Library();
        const int L = grid_->GetColCount();
        auto put = [&](int row, int col, const QString& t, int mergeTo = 0, int alignment = -1) {
            cell(row, col, t);
            if (mergeTo) merge(row, col, mergeTo);
            if (alignment >= 0) align(row, col, alignment);
        };
        const ListEdition& edition = part_.Edition();
        auto typeName = [&](const corvalt::Value& table, const char* column) {
            const Value code = field(rs, QLatin1String(column));
            return (edition.typesByCode ? corvalt::plugins::listcore::GetCodeName(table, code)
                                        : corvalt::plugins::listcore::GetTypeName(table, code))
                .toUpper();
        };
        const bool basicHours = k_ == 2 ? edition.staffTwoRowBlock : edition.nameBelowAmounts;
        auto hours = [&] {
            if (basicHours)
                return basicStr(field(rs, QStringLiteral("Ore_zi"))) + QStringLiteral("/") +
                       basicStr(field(rs, QStringLiteral("Ore_normat")));
            return text(field(rs, QStringLiteral("Ore_zi"))) + QStringLiteral("/") +
                   text(field(rs, QStringLiteral("Ore_normat")));
        };
        const QString norma = corvalt::Format(field(rs, QStringLiteral("Norma")), QStringLiteral("#0.00"));
        merge(r, 3, 4);
        align(r, 3, kRight);
        if (k_ == 2) {
            put(r, 5, code(field(rs, QStringLiteral("Cod_Func"))));
            put(r, 6, text(field(rs, QStringLiteral("Den_Func"))), 9, kLeft);
            put(r, 10, corvalt::plugins::listcore::GetCodeName(ctx.GCf_ReteaMat, field(rs, QStringLiteral("Retea"))), 0, kLeft);
            put(r, 11, hours(), 0, kRight);
            put(r + 1, 5, text(field(rs, QStringLiteral("Grupa"))), 0, kCentre);
            put(r + 1, 6, typeName(ctx.GCf_TipAngaMat, "TipAnga"), 0, kCentre);
            put(r + 1, 7, typeName(ctx.GCf_TipContrMat, "TipContr"));
            if (edition.staffTwoRowBlock) {
                put(r + 1, 9, text(field(rs, QStringLiteral("TrProf"))), 0, kLeft);
                put(r + 1, 10, text(field(rs, QStringLiteral("Grad"))), 0, kRight);
            } else {
                put(r + 1, 8, text(field(rs, QStringLiteral("Grad"))), 0, kRight);
                put(r + 1, 9, text(field(rs, QStringLiteral("Clasa"))), 0, kRight);
                put(r + 1, 10, text(field(rs, QStringLiteral("Gradatia"))), 0, kRight);
            }
            put(r + 1, 11, norma, 0, kRight);
        } else {
            put(r, 5, code(field(rs, QStringLiteral("Cod_Func"))), 0, kRight);
            put(r, 6, text(field(rs, QStringLiteral("Den_Func"))), 9, kLeft);
            put(r + 1, 5, text(field(rs, QStringLiteral("Grupa"))), 0, kCentre);
            put(r + 1, 6, typeName(ctx.GCf_TipAngaMat, "TipAnga"), 0, kCentre);
            put(r + 1, 7, typeName(ctx.GCf_TipContrMat, "TipContr"));
            put(r + 1, 9, hours(), 0, kRight);
            put(r + 2, 5, corvalt::plugins::listcore::GetCodeName(ctx.GCf_ReteaMat, field(rs, QStringLiteral("Retea"))), 0,
                kLeft);
            put(r + 2, 6, text(field(rs, QStringLiteral("TrProf"))), 0, kLeft);
            put(r + 2, 7, text(field(rs, QStringLiteral("Grad"))), 8, kRight);
            put(r + 2, 9, norma, 0, kRight);
        }
        put(r, SalarCol(), amount(field(rs, QStringLiteral("Salar"))), SalarCol() + 1);
        // itemRow counts from 0, so it is added to r as it stands. A percentage moves its amount
        // one column to the right, in line with the captions.
        for (size_t i = 0; i < items_.size(); ++i) {
            const AmountItem& it = items_[i];
            const int row = r + layout_.itemRow[i];
            int c = layout_.itemCol[i];
            if (!it.percent.isEmpty()) {
                cell(row, c, corvalt::Format(field(rs, it.percent), QStringLiteral("##0")));
                ++c;
            }
            put(row, c, amount(field(rs, it.field)), c + 1);
        }
        const int nameRow = r + layout_.nameRow;
        put(nameRow, L - 4, text(field(rs, QStringLiteral("Nume_Pren"))), L - 1, kLeft);
        put(nameRow, L, text(field(rs, QStringLiteral("Marca"))));
    });
}

void StaffStatement::NivLsStatFunctii(int32_t r, const Recordset& rs, int level) {
    writer(Context("NivLsStatFunctii"), [&] {
        auto sum = [&](const QString& name) { return Value(corvalt::plugins::listcore::LevelSum(rs, name, level)); };
        // The same cell in which PersLsStatFunctii puts a person's norm: second row, column 11, or
        // third row, column 9.
        const int normRow = k_ == 2 ? r + 1 : r + 2;
        const int normCol = k_ == 2 ? 11 : 9;
        cell(normRow, normCol, corvalt::Format(sum(QStringLiteral("Norma")), QStringLiteral("###0.00")));
        align(normRow, normCol, kRight);
        cell(r, SalarCol(), amount(sum(QStringLiteral("Salar"))));
        merge(r, SalarCol(), SalarCol() + 1);
        for (size_t i = 0; i < items_.size(); ++i) {
            const AmountItem& it = items_[i];
            const int row = r + layout_.itemRow[i];
            // Percentages are not summed: their column stays empty and the sum goes one column
            // further, under the persons' amounts.
            const int c = layout_.itemCol[i] + (it.percent.isEmpty() ? 0 : 1);
            cell(row, c, amount(sum(it.field)));
            merge(row, c, c + 1);
        }
    });
}

}  // namespace corvalt::plugins::listcore
