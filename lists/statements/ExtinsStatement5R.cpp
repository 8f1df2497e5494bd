// The three writers of the five-row extended statement: the column header, the
// person block and the level block, on the five-row plan (ExtinsPlan5R.cpp).
#include <QFont>

#include <algorithm>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsPlan.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/statements/ExtinsStatement.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists::modLsStPl {

namespace extins::run {
namespace {

// Answers false while no list window exists, so the writers can ask for a switch without checking
// frmLs first.
bool ticked(const lists::Check& box) { return frmLs && lists::ListWindow(frmLs).Ticked(box); }

// Mode 4 drops the "Salar" column and puts two base sums in columns 18 to 21, which moves "Norma"
// and "Functia" four columns to the right. The header, the person block and the level block each
// ask this again, so the setting must not change while a statement is being written.
bool fourBases() { return Value(GCf_ModKSpor).toDouble() == 4; }

// Row 1: the norm's column N, the function's first column F.
int normCol() { return fourBases() ? 22 : 18; }
// With SuntBrenlow the two ledger columns stand between, so N = 18 gives F = 21; without it one
// column lies between and F = 20.
int functionCol() { return normCol() + (SuntBrenlow ? 3 : 2); }

// Reads a Null or empty setting as 0, so an unset entry of GCf_SBz counts as switched off.
double num(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// A Null salary or component counts as nothing in the base sums.
corvalt::Currency money(const Value& v) { return v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency(); }

// The two base sums of the "included in the base salary" mode: Salar and the
// components that enter the bonus base, then the others, through `read` (a
// person's field or a level sum).
template <class Read>
std::pair<corvalt::Currency, corvalt::Currency> baseSums(Read read) {
    // Salar always opens the first sum, so the second holds components only. With Salar 3000,
    // SalBz0 200 marked for the bonus base and SalBz1 100 not marked, the result is 3200 and 100.
    corvalt::Currency first = money(read(QStringLiteral("Salar")));
    corvalt::Currency second;
    // Entry 0 of GCf_SBz tells whether component i is in use, entry 5 which sum it joins. `read`
    // is called only for components in use, so the record set needs SalBz fields for those alone.
    for (int i = 0; i < 30; ++i) {
        if (num(GCf_SBz(0, i)) <= 0) continue;
        const corvalt::Currency c = money(read(QStringLiteral("SalBz") + QString::number(i)));
        if (num(GCf_SBz(5, i)) > 0)
            first = first + c;
        else
            second = second + c;
    }
    return {first, second};
}

}  // namespace
}  // namespace extins::run

// Gives the highest column that any part of the layout needs. Without the four bases and
// SuntBrenlow, "Functia" starts at 20 and the count is at least 30; with both it starts at 25 and
// the count is at least 35.
int32_t GetColsLsStPlExtins5R(int16_t ISBz) {
    using namespace extins::run;
    const bool oreRealizari = ticked(lists::ctl::ck_OreRealizari);
    // ISBzEf is taken as off and both class counts as 0, so the result depends only on ISBz, the
    // tick and the global settings.
    const extins::Plan plan = extins::BuildPlan5R(ISBz != 0, false, oreRealizari, 0, 0);
    const int minimum = 21 + (SuntBrenlow ? 2 : 0) + (oreRealizari ? 2 : 0);
    // Row 1 reaches the last column of "Functia": the grid drops what lies beyond
    // its last column, so the count covers it too.
    return std::max({plan.lastSlotCol, minimum, functionCol() + 10});
}

// Writes row 1 by hand, because its columns follow the global settings, and takes the remaining
// captions from the plan. The two writers below repeat the row 1 positions, so a column moved here
// must be moved there as well.
void CapLsStPlExtins5R(int16_t rowHeight, int16_t ISBz, int16_t ISBzEf) {
    using namespace extins::run;
    try {
        Grid* g = listGrid();
        QWidget* w = frmLs;
        const int count = GetColsLsStPlExtins5R(ISBz);
        const QFont font = modLsUtils::GetListFont(w);
        // Widths are given in characters, measured by an X in the list font, so the columns follow
        // the font chosen for the list.
        const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
        auto width = [g, unit](int col, double chars) {
            modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, chars);
        };
        PrepareHeader(g, font, count, 5, rowHeight);

        // Row 1, each caption with the widths of its columns.
        cell(g, 1, 1, 4, QStringLiteral("Nivel"), 1);
        // "Nivel" spans rows 1 and 2; "Nr. crt" takes the same four columns from row 3 on.
        g->SetCoveredCellsRowCol(1, 1, 2, 4);
        for (int c = 1; c <= 4; ++c) width(c, 1);
        cell(g, 1, 5, 9, QStringLiteral("Nume si prenume"), -1);
        for (const auto& [c, n] : {std::pair{5, 6}, {6, 3}, {7, 3}, {8, 5}, {9, 5}, {10, 1}}) width(c, n);
        cell(g, 1, 10, 10, QStringLiteral("Marca"), -1);
        width(10, 5);
        cell(g, 1, 11, 12, QStringLiteral("CNP"), -1);
        width(11, 5);
        width(12, 5);
        width(13, 4);
        cell(g, 1, 13, 13, QStringLiteral("Retea"), -1);
        width(13, 5);
        cell(g, 1, 14, 14, QStringLiteral("Ore/zi"), -1);
        width(14, 5);
        // With four bases Salar has no column of its own, since it is already part of the first
        // base sum; columns 14 and 15 are narrowed instead.
        if (!fourBases()) {
            cell(g, 1, 15, 15, QStringLiteral("Salar"), -1);
            width(15, 4);
            width(16, 4);
        } else {
            width(14, 2);
            width(15, 3);
        }
        cell(g, 1, 16, 17, QStringLiteral("SalarBaza"), -1);
        width(16, 4);
        width(17, 4);
        // Columns 18 to 21 belong to the base sums only in this mode; otherwise "Norma" itself
        // stands in column 18.
        if (fourBases()) {
            cell(g, 1, 18, 19, QStringLiteral("Salar Baza1"), -1);
            cell(g, 1, 20, 21, QStringLiteral("Salar Baza2"), -1);
            for (const auto& [c, n] : {std::pair{18, 4}, {19, 4}, {20, 4}, {21, 1}}) width(c, n);
        }
        const int N = normCol();
        const int F = functionCol();
        cell(g, 1, N, N, QStringLiteral("Norma"), -1);
        width(N, 4);
        if (SuntBrenlow) {
            cell(g, 1, N + 1, N + 2, QStringLiteral("Ledger SAP"), -1);
            width(N + 1, 4);
            width(N + 2, 4);
        }
        cell(g, 1, F, F + 10, QStringLiteral("Functia"), 0);
        // Without SuntBrenlow the run starts at "Norma" and widens it from 4 to 5; with it the run
        // starts at "Functia" and "Norma" keeps 4. The two loops then reach every column up to the
        // count.
        const int W = SuntBrenlow ? F : N;
        width(W, 5);
        for (int c = W + 1; c <= W + 10; ++c) width(c, 4);
        for (int c = W + 10; c <= count; ++c) width(c, 4);

        // Rows 2 to 5.
        cell(g, 3, 1, 4, QStringLiteral("Nr. crt"), 2);
        const extins::Plan plan = extins::BuildPlan5R(ISBz != 0, ISBzEf != 0, ticked(lists::ctl::ck_OreRealizari),
                                                      classCount("Clasa"), classCount("gradatia"));
        // Plan rows count from 1 within the block, and the header starts at grid row 1, so m.row
        // is used without an offset. Members without a caption function are passed over.
        for (const extins::Member& m : plan.members)
            if (m.caption) cell(g, m.row, m.col, m.last, m.caption(), m.captionAlign);
        width(7, 4);
    } catch (const corvalt::Error& e) {
        writerFailed(QStringLiteral("CapLsStPlExtins5R"), e);
    }
}

// Fills the five grid rows from `row` with the current record of rs. ISBz and ISBzEf must be those
// given to the header, because they shape the plan and so decide under which caption a value
// lands.
void PersLsStPlExtins5R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs, int16_t ISBz,
                        int16_t ISBzEf, int32_t NrClasa, int32_t NrGradatie) {
    using namespace extins::run;
    try {
        Grid* g = listGrid();
        for (int r = 0; r < 5; ++r) g->SetRowHeight(row + r, rowHeight);
        auto value = [&rs](const QString& name) { return rs->Fields()->Item(Value(name))->Value(); };
        const QString amount = extins::kAmount;

        // Columns 3 and 4 only get their alignment and span here; no text is written into them.
        g->SetCellAlignment(0, 0, row, 3, 2);
        g->SetCoveredCellsRowCol(row, 3, row, 4);
        cell(g, row, 5, 9, text(value(QStringLiteral("Nume_Pren"))), -1);
        cell(g, row, 10, 10, text(value(QStringLiteral("Marca"))), 2);
        // "Ascunde CNP": the cell keeps its span and alignment, without the code.
        cell(g, row, 11, 12, ticked(lists::ctl::ck_OreNemotivate) ? QString() : text(value(QStringLiteral("CNP"))), 1);
        // The network name comes ready from the record with SuntBrenlow; otherwise the record
        // holds a number that is looked up in GCf_ReteaMat.
        cell(g, row, 13, 13,
             SuntBrenlow ? text(value(QStringLiteral("Retea_text")))
                         : OthersUtils::GetDenFromAry(GCf_ReteaMat, value(QStringLiteral("Retea")).toInt32()),
             -1);
        cell(g, row, 14, 14,
             str(value(QStringLiteral("Ore_zi")).toDouble()) + QLatin1Char('/') +
                 str(value(QStringLiteral("Ore_normat")).toDouble()),
             1);
        if (!fourBases()) cell(g, row, 15, 15, shown(value(QStringLiteral("Salar")), amount, false), 2);
        cell(g, row, 16, 17, shown(value(QStringLiteral("SalBaza")), amount, false), 2);
        if (fourBases()) {
            // `value` reads the person's own fields, so these are the sums for one person; the
            // level block passes its totals through the same function.
            const auto [first, second] = baseSums(value);
            cell(g, row, 18, 19, shown(Value(first), amount, false), 2);
            cell(g, row, 20, 21, shown(Value(second), amount, false), 2);
        }
        const int N = normCol();
        const int F = functionCol();
        cell(g, row, N, N, shown(value(QStringLiteral("Norma")), QStringLiteral("#0.00"), false), 2);
        if (SuntBrenlow) cell(g, row, N + 1, N + 2, text(value(QStringLiteral("ledger"))), 2);
        cell(g, row, F, F + 10, text(value(QStringLiteral("Den_Func"))), 0);

        const extins::Plan& plan = planFor(true, ISBz != 0, ISBzEf != 0, NrClasa, NrGradatie);
        for (const extins::Member& m : plan.members) {
            if (!m.person) continue;
            // A member with its own text function builds the cell from the record itself; the
            // others add up the fields of their expression and format the result with personPic.
            const QString t = m.personText ? m.personText(*rs) : shown(sumOf(m.expr, value), m.personPic, m.whole);
            // m.row starts at 1, so a block at grid row 6 puts a member of plan row 3 into grid
            // row 8.
            cell(g, row + m.row - 1, m.col, m.last, t, m.personAlign);
        }
    } catch (const corvalt::Error& e) {
        writerFailed(QStringLiteral("PersLsStPlExtins5R"), e);
    }
}

// Works like the person block, but reads group totals in place of field values and writes neither
// a caption nor any person data.
void NivLsStPlExtins5R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs, int16_t level,
                       int16_t ISBz, int16_t ISBzEf) {
    using namespace extins::run;
    try {
        Grid* g = listGrid();
        // Each field carries its totals as properties named after the level, so level 2 reads
        // "Level2". The number is trimmed because a blank inside the name would miss the property.
        const Value property(QStringLiteral("Level") + modGenerals::TrimStr(Value(level)).toText());
        for (int r = 0; r < 5; ++r) g->SetRowHeight(row + r, rowHeight);
        // Takes a field name and returns a value just as the person block's reader does, which
        // lets baseSums and sumOf serve both.
        auto sum = [&rs, &property](const QString& name) {
            return rs->Fields()->Item(Value(name))->Properties()->Item(property)->Value();
        };
        const QString amount = extins::kAmount;
        // The salary totals stand right of the level's caption.
        if (!fourBases()) cell(g, row, 21, 21, shown(sum(QStringLiteral("Salar")), amount, false), 2);
        // The salary totals stand six columns to the right of the person's amounts: 15 becomes 21,
        // 16 becomes 22, and the base sums move from 18 and 20 to 24 and 26.
        cell(g, row, 22, 23, shown(sum(QStringLiteral("SalBaza")), amount, false), 2);
        if (fourBases()) {
            const auto [first, second] = baseSums(sum);
            cell(g, row, 24, 25, shown(Value(first), amount, false), 2);
            cell(g, row, 26, 27, shown(Value(second), amount, false), 2);
        }
        const extins::Plan& plan = planFor(true, ISBz != 0, ISBzEf != 0, 0, 0);
        for (const extins::Member& m : plan.members) {
            if (!m.level) continue;
            // A blank member still gets its alignment, but no total is written for it.
            if (m.levelBlank) {
                g->SetCellAlignment(0, 0, row + m.row - 1, m.col, 2);
                continue;
            }
            // A member may total something other than what it shows per person, so levelExpr goes
            // before expr. If the chosen expression is empty, the cell is left untouched.
            const extins::Expr& e = m.levelExpr ? *m.levelExpr : m.expr;
            if (e.empty()) continue;
            cell(g, row + m.row - 1, m.col, m.last, shown(sumOf(e, sum), m.levelPic, m.whole), 2);
        }
    } catch (const corvalt::Error& e) {
        writerFailed(QStringLiteral("NivLsStPlExtins5R"), e);
    }
}

}  // namespace corvalt::lists::modLsStPl
