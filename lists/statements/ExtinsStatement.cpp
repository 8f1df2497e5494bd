/*
 * Draws the extended pay statement into the list grid, with four or five rows per person, and
 * opens it in the print preview. A run fills the switches and month counts, opens the recordset,
 * writes the header, then walks the sorted records, closing and opening groups as the commission
 * or work place changes. The header, person and level writers take the cells below their first row
 * from one column plan, which is cached while the run lasts. Writers catch their own errors and
 * put them in a shared list, so drawing goes on and the driver reports them before the preview.
 * The row cursor, page counters and group sums depend on the order of calls inside the run.
 */
#include "lists/statements/ExtinsStatement.h"

#include <QFont>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsPlan.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/FilterText.h"
#include "lists/LevelSums.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlCentExt.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace extins::run {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using Rs = std::shared_ptr<stravon::DBRecordset>;
using extins::Member;

// The list lives as long as the program. A run empties it at its start, so what it holds after a
// run belongs to that run until the next one begins.
QStringList& failures() {
    static QStringList list;
    return list;
}

// Error 13 with the description "Type mismatch" becomes "[13]Type mismatch".
QString detailOf(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
}

// The entry is the writer's name, a colon and the detail. The closing message cuts the first entry
// at its first colon to name the writer, so a writer's name must not hold a colon itself.
void writerFailed(const QString& writer, const corvalt::Error& e) {
    Host().logError(detailOf(e), QStringLiteral("frm_CfgLst1::") + writer);
    failures() << writer + QStringLiteral(": ") + detailOf(e);
}

Grid* listGrid() { return lists::ListWindow(frmLs).Grid(lists::ctl::xSgr_Lst1); }

// Text and alignment go to the first column of the span. With last equal to col nothing is
// covered, and with align -1 the cell keeps the alignment the grid already gives it.
void cell(Grid* g, int row, int col, int last, const QString& t, int align) {
    g->SetCellValue(row, col, t);
    if (align >= 0) g->SetCellAlignment(0, 0, row, col, align);
    if (last > col) g->SetCoveredCellsRowCol(row, col, row, last);
}

void PrepareHeader(Grid* g, const QFont& font, int count, int rows, int16_t rowHeight) {
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    // Columns and rows are appended after what the grid has, while the lines below address them
    // from 1. The two agree only on an empty grid, which the run leaves behind by clearing the
    // list after the preview.
    g->InsertCols(g->GetColCount() + 1, count);
    g->InsertRows(g->GetRowCount() + 1, rows);
    for (int r = 1; r <= rows; ++r) g->SetRowHeight(r, rowHeight);
    for (int r = 1; r <= rows; ++r) g->SetTextFont(2, r, 1, font);
    g->SetBordersWidth(1, 1, 1, count, 2, 2);
    g->SetBordersWidth(rows, 1, rows, count, 4, 1);
    g->SetFrozenRows(rows, rows);
}

// Ten decimals are written first and the zeros then cut from the end: 2.5 goes from "2.5000000000"
// to " 2.5", and 8 loses its point as well and gives " 8".
QString str(double v) {
    QString s = QString::number(v, 'f', 10);
    while (s.contains(QLatin1Char('.')) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    // A tiny negative such as -0.00000000001 rounds to "-0.0000000000" and is cut down to "-0". It
    // is turned into a plain zero here, so that it gets the leading blank like other zeros.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.startsWith(QLatin1Char('-')) ? s : QLatin1Char(' ') + s;
}

// The archive flag chooses the table: "Extensii" is read from pArhExtensii when InArh is set, else
// from pExtensii.
QString monthTable(const char* name) {
    return (InArh ? QStringLiteral("pArh") : QStringLiteral("p")) + QLatin1String(name);
}

// The alias comes with its dot ("Ex.") or empty for a query on a single table. It stands in front
// of all three columns, since a join of two month tables would otherwise make them ambiguous.
QString unitMonth(const QString& alias) {
    return QStringLiteral("%1Cod_Unit = %2 AND %1Anul = %3 AND %1Luna = %4")
        .arg(alias)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s);
}

// The column must be the alias that the SELECT gives its result. A query that yields no recordset
// counts as 0, so the caller sees it as "no such rows".
int32_t countOf(const QString& sql, const QString& column) {
    auto rs = DBConn->Execute(sql);
    return rs ? rs->GetFldAsLong(column) : 0;
}

// The month's class and grade counts, over the whole unit.
int32_t classCount(const char* column) {
    // The column name is pasted into the SQL, so it has to be a fixed name from the code. Null and
    // blank-only values do not count. The result is called NrClasa for grades too, since it is
    // just the alias read back.
    return countOf(QStringLiteral("SELECT count(*) NrClasa FROM ") + monthTable("Extensii") + QStringLiteral(" WHERE ") +
                       unitMonth(QString()) + QStringLiteral(" and length(trim(coalesce(") + QLatin1String(column) +
                       QStringLiteral(", ''))) <> 0 "),
                   QStringLiteral("NrClasa"));
}

// Last column of the hand-written first row, in the header and in the person block alike. A cell
// added to that row further right needs a higher number here, or the grid will have no column for
// it.
int rowOneLast() { return SuntBrenlow ? 26 : 24; }

// While a statement is drawn its configuration and switches stand still: the person
// and level blocks share one plan per sub-type and class counts for the run.
bool inRun = false;

// Holds every argument the two plan builders take. If a builder gets a new argument, it belongs
// here too, or a cached plan built for another value would be handed out.
struct PlanKey {
    bool five, isBz, isBzEf, oreRealizari;
    long nrClasa, nrGradatie;
    bool operator==(const PlanKey&) const = default;
};
// There is one entry. A request with another key replaces it, and references handed out earlier
// then point to a plan that no longer exists.
std::optional<std::pair<PlanKey, extins::Plan>> cachedPlan;

// The reference stays good until a call with a different key, a call outside a run, or the end of
// the run. Writers therefore ask for the plan again in each block and do not keep it.
const extins::Plan& planFor(bool five, bool isBz, bool isBzEf, long nrClasa, long nrGradatie) {
    // The tick matters to the five-row layout alone. For four rows the key holds false, so the
    // state of the box cannot cause a rebuild there.
    const bool oreRealizari = five && frmLs && lists::ListWindow(frmLs).Ticked(lists::ctl::ck_OreRealizari);
    const PlanKey key{five, isBz, isBzEf, oreRealizari, nrClasa, nrGradatie};
    // Outside a run the configuration may change between two calls, so the plan is built anew each
    // time and the stored one is not trusted.
    if (!inRun || !cachedPlan || !(cachedPlan->first == key))
        cachedPlan.emplace(key, five ? extins::BuildPlan5R(isBz, isBzEf, oreRealizari, nrClasa, nrGradatie)
                                     : extins::BuildPlan4R(isBz, isBzEf, nrClasa, nrGradatie));
    return cachedPlan->second;
}

}  // namespace extins::run

// Gives a copy, so the caller can keep it while a later run empties the shared list.
QStringList ExtinsWriterFailures() { return extins::run::failures(); }

// Builds a plan just to learn how far right its slots reach. Slots ending at column 19 still give
// 24 columns without the ledger, because row 1 needs them; slots ending at column 31 give 31.
int32_t GetColsLsStPlExtins4R(int16_t ISBz) {
    using namespace extins::run;
    const extins::Plan plan = extins::BuildPlan4R(ISBz != 0, false, 0, 0);
    const int minimum = SuntBrenlow ? 22 : 20;
    // Row 1 reaches column 24 (26 with the client's ledger): the grid drops what
    // lies beyond its last column, so the count covers it too.
    return std::max({plan.lastSlotCol, minimum, rowOneLast()});
}

// Row 1 is written cell by cell here, while the captions below it come from the plan. An error is
// recorded and not passed on, so the run continues with an incomplete header.
void CapLsStPlExtins4R(int16_t rowHeight, int16_t ISBz, int16_t ISBzEf) {
    using namespace extins::run;
    try {
        Grid* g = listGrid();
        QWidget* w = frmLs;
        const QFont font = modLsUtils::GetListFont(w);
        const int count = GetColsLsStPlExtins4R(ISBz);
        // Column widths below are given in characters and handed on together with the measured
        // width of an "X", so they follow the text size of the list window.
        const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
        auto width = [g, unit](int col, double chars) {
            modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, chars);
        };
        PrepareHeader(g, font, count, 4, rowHeight);

        cell(g, 1, 1, 3, QStringLiteral("Nivel"), 1);
        // The caption was first spread over columns 1 to 3 of row 1. This wider span takes in row
        // 2 as well, so it has to come after the cell is written.
        g->SetCoveredCellsRowCol(1, 1, 2, 3);
        cell(g, 3, 1, 3, QStringLiteral("Nr. crt"), 2);
        for (int c = 1; c <= 3; ++c) width(c, 1);
        cell(g, 1, 4, 4, QStringLiteral("Marca"), 2);
        width(4, 4.5);
        cell(g, 1, 5, 10, QStringLiteral("Nume si prenume"), -1);
        width(5, 6);
        for (int c = 6; c <= 8; ++c) width(c, 3);
        width(9, 5);
        width(10, 1);
        width(11, 5);
        cell(g, 1, 12, 14, QStringLiteral("Cod nr. personal"), -1);
        width(12, 5);
        width(13, 1);
        width(14, 5);
        cell(g, 1, 15, 17, QStringLiteral("Functia"), -1);
        width(15, 5);
        width(16, 5);
        width(17, 4);
        cell(g, 1, 18, 18, QStringLiteral("Retea"), -1);
        width(18, 4);
        cell(g, 1, 19, 19, QStringLiteral("Ore/zi"), -1);
        width(19, 4);
        cell(g, 1, 20, 21, QStringLiteral("Salar"), -1);
        width(20, 4);
        width(21, 2);
        cell(g, 1, 22, 23, QStringLiteral("SalarBaza"), -1);
        width(22, 4);
        width(23, 1);
        cell(g, 1, 24, 24, QStringLiteral("Norma"), -1);
        width(24, 4);
        if (SuntBrenlow) {
            cell(g, 1, 25, 26, QStringLiteral("Ledger SAP"), -1);
            width(25, 4);
            width(26, 4);
        }
        // When slots run past the first row's cells, the columns from 24 to the last get a width
        // of four characters. Without the ledger, a count of 31 sets columns 24 to 31.
        if (count > (SuntBrenlow ? 27 : 24))
            for (int c = 24; c <= count; ++c) width(c, 4);

        // The counts are queried here because the run fills its own copies only after the header
        // is drawn. The plan is built directly and does not touch the cache.
        const extins::Plan plan = extins::BuildPlan4R(ISBz != 0, ISBzEf != 0, classCount("Clasa"), classCount("gradatia"));
        for (const Member& m : plan.members)
            if (m.caption) cell(g, m.row, m.col, m.last, m.caption(), m.captionAlign);
        // ISBz moves the column by two, as the listed salary components take up two columns in
        // front of it.
        if (Value(GCf_CuAcoReg).toDouble() > 0) width(ISBz != 0 ? 11 : 9, 5);
    } catch (const corvalt::Error& e) {
        writerFailed(QStringLiteral("CapLsStPlExtins4R"), e);
    }
}

// Fills a block of four rows that the caller has already inserted, with `row` as its first. The
// first row is laid out here; the other three come from the plan, at the same columns as their
// captions.
void PersLsStPlExtins4R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs, int16_t ISBz, int16_t ISBzEf, int32_t NrClasa,
                        int32_t NrGradatie) {
    using namespace extins::run;
    try {
        Grid* g = listGrid();
        for (int r = 0; r < 4; ++r) g->SetRowHeight(row + r, rowHeight);
        auto value = [&rs](const QString& name) { return rs->Fields()->Item(Value(name))->Value(); };
        const QString amount = extins::kAmount;

        // The running number is already in column 3, put there by the caller. Here it is just
        // aligned and given the column beside it.
        g->SetCellAlignment(0, 0, row, 3, 2);
        g->SetCoveredCellsRowCol(row, 3, row, 4);
        cell(g, row, 5, 5, text(value(QStringLiteral("Marca"))), 2);
        cell(g, row, 6, 11, text(value(QStringLiteral("Nume_Pren"))), -1);
        cell(g, row, 12, 14, text(value(QStringLiteral("CNP"))), 1);
        cell(g, row, 15, 17, text(value(QStringLiteral("Den_Func"))), -1);
        // One configuration has the network's name in the record. Otherwise the record holds a
        // code, and the name is looked up in the configuration's table.
        cell(g, row, 18, 18,
             SuntBrenlow ? text(value(QStringLiteral("Retea_text")))
                         : OthersUtils::GetDenFromAry(GCf_ReteaMat, value(QStringLiteral("Retea")).toInt32()),
             -1);
        // Both numbers carry the leading blank that str gives, so eight hours out of eight read "
        // 8/ 8".
        cell(g, row, 19, 19,
             str(value(QStringLiteral("Ore_zi")).toDouble()) + QLatin1Char('/') +
                 str(value(QStringLiteral("Ore_normat")).toDouble()),
             1);
        cell(g, row, 20, 21, shown(value(QStringLiteral("Salar")), amount, false), 2);
        cell(g, row, 22, 23, shown(value(QStringLiteral("SalBaza")), amount, false), 2);
        cell(g, row, 24, 24, shown(value(QStringLiteral("Norma")), QStringLiteral("#0.00"), false), 2);
        if (SuntBrenlow) cell(g, row, 25, 26, text(value(QStringLiteral("ledger"))), 2);

        const extins::Plan& plan = planFor(false, ISBz != 0, ISBzEf != 0, NrClasa, NrGradatie);
        for (const Member& m : plan.members) {
            if (!m.person) continue;
            // A member with its own text function bypasses the field sum, as a computed percentage
            // does. Otherwise one Null among the fields makes the whole sum Null, and the cell is
            // written empty instead of showing a partial amount.
            const QString t = m.personText ? m.personText(*rs) : shown(sumOf(m.expr, value), m.personPic, m.whole);
            // Plan rows are counted from 1 within the block. With the block starting at grid row
            // 20, a member of plan row 2 lands in row 21.
            cell(g, row + m.row - 1, m.col, m.last, t, m.personAlign);
        }
    } catch (const corvalt::Error& e) {
        writerFailed(QStringLiteral("PersLsStPlExtins4R"), e);
    }
}

// The counterpart of the person block for a total: same plan columns, but the numbers come from
// sums kept beside the fields. The caller has inserted the rows and writes the caption and the
// person count itself.
void NivLsStPlExtins4R(int32_t row, int16_t rowHeight, const std::shared_ptr<stravon::DBRecordset>& rs, int16_t level, int16_t ISBz, int16_t ISBzEf) {
    using namespace extins::run;
    try {
        Grid* g = listGrid();
        // Each field carries its sums as properties named after the level, so level 2 reads
        // "Level2". The trim matters because a blank before the digit would make a different
        // property name.
        const Value property(QStringLiteral("Level") + modGenerals::TrimStr(Value(level)).toText());
        for (int r = 0; r < 4; ++r) g->SetRowHeight(row + r, rowHeight);
        auto sum = [&rs, &property](const QString& name) {
            return rs->Fields()->Item(Value(name))->Properties()->Item(property)->Value();
        };
        cell(g, row, 20, 21, shown(sum(QStringLiteral("Salar")), extins::kAmount, false), 2);
        cell(g, row, 22, 23, shown(sum(QStringLiteral("SalBaza")), extins::kAmount, false), 2);
        const extins::Plan& plan = planFor(false, ISBz != 0, ISBzEf != 0, 0, 0);
        for (const Member& m : plan.members) {
            // Members without fields have nothing to add up, so a value worked out by a text
            // function gets no total here.
            if (!m.level || m.expr.empty()) continue;
            // Sums are aligned the same way throughout, whatever alignment the plan gives the
            // person's value in that column.
            cell(g, row + m.row - 1, m.col, m.last, shown(sumOf(m.expr, sum), m.levelPic, m.whole), 2);
        }
    } catch (const corvalt::Error& e) {
        writerFailed(QStringLiteral("NivLsStPlExtins4R"), e);
    }
}

namespace extins::run {

// One run of the statement with four or five rows per person: the page counters
// and the current group.
class RunExt {
public:
    RunExt(bool five, int16_t isBz, int16_t isBzEf)
        : five_(five), step(five ? 5 : 4), hdrRows(step), isBz_(isBz), isBzEf_(isBzEf), w_(frmLs) {}

    void go();

private:
    const bool five_;
    const int16_t step;
    // Takes its value from step, so it must stay declared after it: members are initialised in the
    // order of declaration. The header thus has as many rows as a person's block.
    const int16_t hdrRows;

    void switches();
    void switches5R();
    void copies();
    // Edge 4 is the lower one, so this draws a rule under row r. To get a rule above a block,
    // callers pass the row before it.
    void border(int r, int c1, int c2, int width) { g_->SetBordersWidth(r, c1, r, c2, 4, width); }
    void merge(int r, int c1, int c2) { g_->SetCoveredCellsRowCol(r, c1, r, c2); }
    // Called before a block's rows are inserted, with the number of rows it will take, while row_
    // still stands on the last row written.
    void needed(int16_t need) {
        modLsUtils::PageBreakIfNeeded(g_, rowsPerPage_, hdrRows, need, pageStart_, rowsLeft_, row_);
    }
    void ifFull() { modLsUtils::PageBreakIfFull(g_, rowsPerPage_, hdrRows, pageStart_, rowsLeft_, row_); }
    // Unlike the other two page helpers, this one is handed the list of page starts, which the
    // preview later gets. It is used where the clerk asked for a break after a total.
    void record() {
        modLsUtils::PageBreakAndRecord(g_, pageStarts_, rowsPerPage_, hdrRows, pageStart_, rowsLeft_, row_);
    }
    void newRow() {
        ++row_;
        g_->InsertRows(row_, 1);
        g_->SetRowHeight(row_, rowHeight_);
    }
    // Reads the current record, which at a group change is already the first of the new group. The
    // totals of the old group use the saved names instead.
    void commissionCaption() {
        newRow();
        merge(row_, 1, lastCol_);
        g_->SetCellValue(row_, 1,
                         QStringLiteral("COMISIA DE PLATA : ") + text(field("CoSF")) + QStringLiteral(" - ") +
                             text(field("Den_CoPl")));
    }
    void placeCaption() {
        newRow();
        merge(row_, 2, lastCol_);
        g_->SetCellValue(row_, 2,
                         QStringLiteral("LOC DE MUNCA : ") + text(field("Cod_LocM")) + QStringLiteral(" - ") +
                             text(field("Den_LocM")));
        border(row_, 2, lastCol_, 1);
    }
    void total(int16_t level, bool aligned);
    void person();
    Value field(const char* name) const { return rs_->Fields()->Item(Value(QLatin1String(name)))->Value(); }
    // Index 0 lists the persons, 1 the work-place totals, 2 the commission totals and 3 the
    // general total.
    bool on(int i) const { return w_.On(lists::ctl::x_Niv, i); }
    // Indexed one below the level it follows: 0 breaks the page after a work-place total, 1 after
    // a commission total.
    bool breakAfter(int i) const { return w_.On(lists::ctl::x_SaltSemn, i); }
    void signatures();

    int16_t isBz_;
    int16_t isBzEf_;
    lists::ListWindow w_;
    Grid* g_ = nullptr;
    Rs rs_;
    int16_t rowHeight_ = 0;
    int16_t rowsPerPage_ = 0;
    int16_t rowsLeft_ = 0;
    int32_t pageStart_ = 0;
    std::vector<int32_t> pageStarts_;
    // Last row written, not the next free one. New rows go in at row_ + 1, and each block writer
    // has to leave it on the last row of its block.
    int32_t row_ = 0;
    int32_t lastCol_ = 0;
    // Index 0 is not used, so that a level can serve as the index directly.
    int32_t counters_[4] = {0, 0, 0, 0};  // by level: work place, commission, whole list
    // The number printed beside a person. It restarts only where a page break chosen by the clerk
    // follows a total; without such breaks it runs on through the groups.
    int32_t personNo_ = 0;
    // This and the three fields below keep the group being listed, because its total is written
    // when the recordset already stands on the next group's first record.
    Value coSF_;
    QString denCoPl_;
    Value codLocM_;
    QString denLocM_;
    // While true, the next person gets no rule above, because the end of the previous group or the
    // header has already drawn one.
    bool firstFlag_ = true;
    int32_t nrClasa_ = 0;
    int32_t nrGradatie_ = 0;
};

int16_t copyOf(const lists::ListWindow& w, const lists::Check& c) {
    return int16_t(w.controls().Value(QLatin1String(c.name)).toInt32());
}

// Copies the window's ticks into the program-wide switches, which code outside this class can read
// without knowing the window.
void RunExt::copies() {
    using namespace lists::ctl;
    SelAjutDeces = copyOf(w_, ck_AjutDeces);
    if (five_) modApp::WriteExecLog(QStringLiteral("GCF_CUZileDelegatii 1"));
    SelCuZileDelegatii = copyOf(w_, ck_CuZileDelegatii);
    if (five_) modApp::WriteExecLog(QStringLiteral("GCF_CUZileDelegatii 2"));
    SelCuOreInZileLibere = copyOf(w_, ck_CuOreInZileLibere);
    SelCuZileEvFam = copyOf(w_, ck_CuZileEvFam);
    SelCuZileOblig = copyOf(w_, ck_CuZileOblig);
    SelCuOreSpor = copyOf(w_, ck_CuOreSpor);
    SelCuRealizatNet = copyOf(w_, ck_CuRealizatNet);
    SelPeste8000 = copyOf(w_, ck_CeiCuRealizatNetPeste8000);
    SelSub8000 = copyOf(w_, ck_CeiCuRealizatNetSub8000);
}

// Gives everything from FROM on, so a caller puts its SELECT in front and may add conditions that
// begin with " and ". Both tables are joined on unit, year, month and person number. Numbers above
// GCf_Vacant are left out, and an unset limit counts as 0.
QString switchBase() {
    return QStringLiteral(" FROM ") + monthTable("Extensii") + QStringLiteral(" Ex, ") + monthTable("Corvalt") +
           QStringLiteral(" Ps  WHERE ") + unitMonth(QStringLiteral("Ex.")) +
           QStringLiteral(" and Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna "
                          "AND Ex.Marca = Ps.Marca AND Ex.Marca <= ") +
           modGenerals::TrimStr(GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? Value(0) : GCf_Vacant).toText();
}

int32_t advantages() {
    return countOf(QStringLiteral("SELECT count(*) NrAvantaje FROM ") + monthTable("Extensii") +
                       QStringLiteral(" WHERE Benef>0 and ") + unitMonth(QString()),
                   QStringLiteral("NrAvantaje"));
}

int32_t incentiveRows() {
    return countOf(QStringLiteral("SELECT count(*) NrStimulente FROM ") + monthTable("Extensii") +
                       QStringLiteral(" WHERE Stimulente<>0 and ") + unitMonth(QString()),
                   QStringLiteral("NrStimulente"));
}

int32_t exemptCount() {
    return countOf(QStringLiteral("SELECT count(*) NrImpScutit FROM ") + monthTable("Corvalt") +
                       QStringLiteral(" WHERE impozitscutit>0 and ") + unitMonth(QString()),
                   QStringLiteral("NrImpScutit"));
}

// The five-row statement's switches, right after the busy flag: the window's copies
// and the counts its writers read (the exempt count comes later).
void RunExt::switches5R() {
    const QString base = switchBase();
    auto count = [&base](const char* select, const char* condition, const char* column) {
        return countOf(QLatin1String(select) + base + QLatin1String(condition), QLatin1String(column));
    };
    const char* fp = "SELECT SUM(Ex.AjutNastereFP+Ex.stimulent) AS sAjutNastereFP, SUM(Ex.AjutDecesFP) AS sAjutDecesFP  ";
    // The addition is done before the comparison, so the switch is on when the two sums together
    // are not zero. Each column is fetched by its own run of the same query.
    CuAjutFP = count(fp, "", "sAjutNastereFP") + count(fp, "", "sAjutDecesFP") != 0;
    NrDifBCImpozit = count("SELECT  count(*) nrDifBCImpozit ", " and ex.DifBCImpozit<>0 ", "nrDifBCImpozit");
    NrDifBCImpozitFDed = count("SELECT  count(*) nrDifBCImpozit ", " and ex.DifBCImpozit_FDed<>0 ", "nrDifBCImpozit");
    const QString prof = QStringLiteral("SELECT  count(*) nr ") + base + QStringLiteral(" and ex.cheltuieliprof<>0 ");
    modApp::WriteExecLog(prof);
    NrCheltuieliProf = countOf(prof, QStringLiteral("nr"));
    NrAvantaje = advantages();
    NrStimulente = incentiveRows();
    copies();
}

// The four-row counterpart, run before the recordset is opened. It counts more kinds of rows and
// takes in the exempt count straight away.
void RunExt::switches() {
    const QString base = switchBase();
    auto count = [&base](const char* select, const char* condition, const char* column) {
        return countOf(QLatin1String(select) + base + QLatin1String(condition), QLatin1String(column));
    };
    const char* fp = "SELECT SUM(Ex.AjutNastereFP+Ex.stimulent) AS sAjutNastereFP, SUM(Ex.AjutDecesFP) AS sAjutDecesFP  ";
    CuAjutFP = count(fp, "", "sAjutNastereFP") + count(fp, "", "sAjutDecesFP") != 0;
    NrZileSuspMan = count("SELECT  count(*) sZileSupsMan ", " and ps.ZSuspMan<>0 ", "sZileSupsMan");
    NrPremBrut12 = count("SELECT  count(*) sPremBrut12 ", " and (ex.prembrut1<>0 or ex.prembrut2<>0)", "sPremBrut12");
    NrAlteDrept = count("SELECT  count(*) sAlteDrept ", " and ps.altedrept<>0", "sAlteDrept");
    NrStimulente = incentiveRows();
    NrZileConcFS = count("SELECT  count(*) sZileSupsMan ", " and ps.ZCFS_FV<>0 ", "sZileSupsMan");
    NrOreNemot = count("SELECT  count(*) nrOreNemot ", " and ps.orenemot<>0 ", "nrOreNemot");
    NrDifBCImpozit = count("SELECT  count(*) nrDifBCImpozit ", " and ex.DifBCImpozit<>0 ", "nrDifBCImpozit");
    NrDifBCImpozitFDed = count("SELECT  count(*) nrDifBCImpozit ", " and ex.DifBCImpozit_FDed<>0 ", "nrDifBCImpozit");
    const QString prof = QStringLiteral("SELECT  count(*) nr ") + base + QStringLiteral(" and ex.cheltuieliprof<>0 ");
    modApp::WriteExecLog(prof);
    NrCheltuieliProf = countOf(prof, QStringLiteral("nr"));
    using namespace lists::ctl;
    // These three counts stay only if their box is ticked. Later code can then test one number:
    // zero means either that no row has such days or hours, or that they were not asked for.
    if (!w_.Ticked(ck_ZileSuspMan)) NrZileSuspMan = 0;
    if (!w_.Ticked(ck_ZileConcFS)) NrZileConcFS = 0;
    if (!w_.Ticked(ck_OreNemotivate)) NrOreNemot = 0;

    copies();

    NrAvantaje = advantages();
    NrImpScutit = exemptCount();
}

// A total block of the level: caption, person count, the level writer's sums.
void RunExt::total(int16_t level, bool aligned) {
    // The page check comes before the insertion and asks for the whole block, using the cursor as
    // the previous block left it.
    needed(step);
    ++row_;
    g_->InsertRows(row_, step);
    // Work-place totals start one column further in than the commission and general totals, like
    // the work-place caption.
    const int col = level == 1 ? 2 : 1;
    merge(row_, col, 17);
    QString caption;
    if (level == 1)
        caption = QStringLiteral("TOTAL LOC DE MUNCA : ") + text(codLocM_) + QStringLiteral(" - ") + denLocM_;
    else if (level == 2)
        caption = QStringLiteral("TOTAL COMISIA DE PLATA : ") + text(coSF_) + QStringLiteral(" - ") + denCoPl_;
    else
        caption = QStringLiteral("T O T A L    G E N E R A L : ");
    g_->SetCellValue(row_, col, caption);
    if (aligned) g_->SetCellAlignment(0, 0, row_, col, 0);
    // The person count goes in the second row of the block, left of the level writer's sums, so
    // the two do not overwrite each other.
    g_->SetCellValue(row_ + 1, 2, QString::number(counters_[level]));
    merge(row_ + 1, 2, 4);
    g_->SetCellAlignment(0, 0, row_ + 1, 2, 2);
    g_->SetCellValue(row_ + 1, 5, QStringLiteral("pers."));
    g_->SetCellAlignment(0, 0, row_ + 1, 5, 0);
    if (five_)
        NivLsStPlExtins5R(row_, rowHeight_, rs_, level, isBz_, isBzEf_);
    else
        NivLsStPlExtins4R(row_, rowHeight_, rs_, level, isBz_, isBzEf_);
    // Moves from the first row of the block to its last: a four-row block at rows 10 to 13 leaves
    // row_ at 13. That is why row_ - step, here 9, is the row just above the block wherever a rule
    // is drawn after it.
    row_ += step - 1;
}

void RunExt::person() {
    needed(step);
    ++row_;
    g_->InsertRows(row_, step);
    // Written before the block writer runs, since that one aligns and widens this cell but does
    // not fill it.
    g_->SetCellValue(row_, 3, QString::number(personNo_));
    if (five_)
        PersLsStPlExtins5R(row_, rowHeight_, rs_, isBz_, isBzEf_, nrClasa_, nrGradatie_);
    else
        PersLsStPlExtins4R(row_, rowHeight_, rs_, isBz_, isBzEf_, nrClasa_, nrGradatie_);
    row_ += step - 1;
    // The rule between two persons is drawn when the lower one is written, under the row above it.
    // The first person of a group just clears the flag.
    if (firstFlag_)
        firstFlag_ = false;
    else
        border(row_ - step, 3, lastCol_, 1);
    ifFull();
}

void RunExt::signatures() {
    auto rs = DBConn->Execute(
        QStringLiteral(" SELECT NumeSemn1, Semn1, NumeSemn2, Semn2, NumeSemn3, Semn3, NumeSemn4, Semn4, NumeSemn5, "
                       "Semn5 FROM cfgCorvalt WHERE CodNod = ") +
        QString::number(CCod_Unit));
    // Without a configuration row for the unit the statement ends with no signatures, and this is
    // not treated as an error.
    if (!rs || rs->Eof()) return;
    // Six places for five signatures, so that the index matches the number in the column names
    // Semn1 to Semn5.
    QString roles[6];
    QString names[6];
    int k = 0;
    for (int i = 1; i <= 5; ++i) {
        // A Null role or name is written as the empty text.
        roles[i] = text(rs->Fields()->Item(Value(QStringLiteral("Semn") + QString::number(i)))->Value());
        names[i] = text(rs->Fields()->Item(Value(QStringLiteral("NumeSemn") + QString::number(i)))->Value());
        if (!roles[i].isEmpty()) ++k;
    }
    // No role filled in: no signature block.
    if (k == 0) return;
    // The first inserted row is an empty spacer with a height of its own. The roles go in the row
    // after it and the names in the one below that.
    row_ = g_->GetRowCount() + 1;
    g_->InsertRows(row_, 1);
    g_->SetRowHeight(row_, 30);
    row_ = g_->GetRowCount() + 1;
    g_->InsertRows(row_, 1);
    // The five-row block leaves the last five columns out and gives its first cell
    // two more columns; it aligns nothing and traces nothing.
    const int c = g_->GetColCount() - (five_ ? 5 : 0);
    // The width is shared among the roles filled in, with the remainder left to the fifth cell.
    // With 32 usable columns and five roles w is 6, and in the four-row layout the cells are 1-6,
    // 7-12, 13-18, 19-24 and 25-32.
    const int w = c / k;
    if (!five_) {
        modApp::WriteExecLog(QStringLiteral("tCol=") + QString::number(c));
        modApp::WriteExecLog(QStringLiteral("   cate =") + QString::number(w));
    }
    auto line = [&](const QString* texts) {
        for (int i = 1; i <= 5; ++i) {
            int first = (i - 1) * w + 1;
            int last = i == 5 ? c : i * w;
            if (five_) {
                // The two extra columns of the first cell push the others right: with w = 6 and 30
                // usable columns the cells are 1-8, 9-14, 15-20, 21-26 and 27-30.
                first = i == 1 ? 1 : (i - 1) * w + 3;
                last = i == 5 ? c : i * w + 2;
            }
            // A cell that would end before it starts (fewer roles than cells in
            // the five-row block) covers nothing: the grid would otherwise take
            // the columns between as a span and undo the cell before it.
            if (last >= first) merge(row_, first, last);
            g_->SetCellValue(row_, first, texts[i]);
            if (!five_) g_->SetCellAlignment(0, 0, row_, first, 1);
        }
    };
    line(roles);
    ++row_;
    g_->InsertRows(row_, 1);
    line(names);
}

// The steps depend on each other: switches before the recordset and the header, the header before
// the page counters, and the saved group before the loop. Leaving early is possible only before
// the busy flag is set, so there is nothing to undo.
void RunExt::go() {
    using namespace lists::ctl;
    failures().clear();
    if (five_) {
        // Two of these ticks go into the recordset call just below, so they are copied ahead of
        // the rest, which the five-row layout takes over after the busy flag.
        SelPeste8000 = copyOf(w_, ck_CeiCuRealizatNetPeste8000);
        SelSub8000 = copyOf(w_, ck_CeiCuRealizatNetSub8000);
        SelCuRealizatNet = copyOf(w_, ck_CuRealizatNet);
    } else {
        switches();
    }
    rs_ = GetRcsLsStPlExtins(step, isBz_, isBzEf_, SelPeste8000 == 1, SelSub8000 == 1);
    if (!rs_) return;
    if (rs_->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    wfZorvexInterface::SetBusy(true);
    if (five_) switches5R();
    // Prepares the sums for three levels: work place, commission and whole list. It has to run
    // before the first record is added.
    InitLevelSums(rs_, 3);
    QWidget* window = w_.window();
    const QFont font = modLsUtils::GetListFont(window);
    g_ = w_.Grid(xSgr_Lst1);

    const bool landscape = modLsUtils::IsLandscape(window);
    g_->SetLandscape(landscape);
    const double h = modLsUtils::GetTextHeight(window, 0, 0, QStringLiteral("X"));
    rowHeight_ = modLsUtils::CalcRowHeight(h, modGenerals::Val(w_.Value(DBcb_Spat)));
    const bool subSection = w_.Code(DBcb_SubSectia) != -1;
    // With a section chosen, the sixth header text is filled in further down, and the top margin
    // grows by 15 for that case.
    const double top = Value(modGenerals::Val(w_.Text(dbtx_margS))).toInt32() + (subSection ? 15 : 0);
    const double bottom = Value(modGenerals::Val(w_.Text(dbtx_margJ))).toInt32();
    g_->SetMargins(landscape || five_ ? 0 : 40, top, 0, bottom);
    g_->SetHeaderFooterMargins(0, 0);
    rowsPerPage_ = modLsUtils::GetRowsPerPageNoHF(window, g_, rowHeight_);
    // Must be set before the header is written, since the plan is built there and reads the
    // switches in force.
    if (five_) NrImpScutit = exemptCount();

    if (five_)
        CapLsStPlExtins5R(rowHeight_, isBz_, isBzEf_);
    else
        CapLsStPlExtins4R(rowHeight_, isBz_, isBzEf_);
    modLsUtils::SetListHeader(g_, font);
    modLsUtils::ClearListFooter(g_, font);

    // The header takes its rows from the first page too. With 60 rows per page and a four-row
    // header, 56 are left and the page's own rows begin at row 5.
    rowsLeft_ = rowsPerPage_ - hdrRows;
    pageStart_ = hdrRows + 1;
    pageStarts_ = {hdrRows + 1};
    if (!five_) {
        nrClasa_ = classCount("Clasa");
        nrGradatie_ = classCount("gradatia");
    }
    const QString filter = GetFiltTxt();

    // Drawing is held back while thousands of cells may be set, and is switched on again after the
    // layout has been recalculated at the end.
    g_->SetRepaint(false);
    g_->SetAutoRefresh(false);
    g_->SetBatchDraw(true);
    const int size = Value(font.pointSizeF()).toInt16();
    QString month = QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    if (!filter.trimmed().isEmpty()) month += QStringLiteral(" - ") + filter;
    g_->SetHeaderText(4, 2,
                      five_ ? QStringLiteral("State de plata extinse (5 randuri)")
                            : QStringLiteral("State de plata extinse"),
                      size, true);
    g_->SetHeaderText(5, 2, month, size, true);
    g_->SetHeaderText(3, 3, QString(), size, true);
    g_->SetHeaderText(4, 3, QString(), size, true);
    const bool bank = w_.Ticked(ck_FiltBanca) && w_.Code(DBcb_Banca) != -1;
    const QString bankText = five_ ? QStringLiteral(" Pentru banca: ") : QStringLiteral("       Pentru banca: ");
    g_->SetHeaderText(5, 3, bank ? bankText + w_.Value(DBcb_Banca) : QString(), size, true);
    const QString sectionText = five_ ? QStringLiteral("- Sectia: ") : QStringLiteral(" - Sectia: ");
    g_->SetHeaderText(6, 2,
                      subSection ? sectionText + w_.Value(DBcb_SubSectia).trimmed() + QStringLiteral(" - ") : QString(),
                      size, true);

    lastCol_ = g_->GetColCount();
    row_ = hdrRows;

    // The first group's captions are written here, as the loop writes them only on a change. The
    // commission gets one only if persons or work places are listed beneath it.
    if (on(2) && (on(1) || on(0))) {
        commissionCaption();
        border(row_, 1, lastCol_, 1);
        --rowsLeft_;
    }
    if (on(0) && on(1)) {
        placeCaption();
        --rowsLeft_;
    }
    // Start the saved group with the first record, so that the loop does not see a change there
    // and print an empty total.
    coSF_ = field("CoSF");
    denCoPl_ = text(field("Den_CoPl"));
    codLocM_ = field("Cod_LocM");
    denLocM_ = text(field("Den_LocM"));
    if (five_) {
        nrClasa_ = classCount("Clasa");
        nrGradatie_ = classCount("gradatia");
    }

    // For each record the loop closes the groups that ended, opens the new captions, adds the
    // record to the sums and then lists it. Closing must come first, or the record would be
    // counted in the previous group's total.
    while (!rs_->Eof()) {
        const Value coSF = field("CoSF");
        const Value locM = field("Cod_LocM");
        const bool otherCommission = GroupChanges(coSF, coSF_);
        const bool otherPlace = GroupChanges(locM, codLocM_);
        if (!otherCommission && otherPlace) {  // case A
            if (on(1)) {
                total(1, false);
                border(row_ - step, 2, lastCol_, 1);
                border(row_, 2, five_ ? lastCol_ : lastCol_ - 2, 1);
                // The rule under the total already separates the groups, so the first person that
                // follows draws none.
                firstFlag_ = true;
                if (breakAfter(0)) {
                    record();
                    personNo_ = 0;
                }
                ifFull();
                // Count and sums are cleared together once the total is printed, so that the next
                // work place starts from zero while the higher levels keep adding.
                counters_[1] = 0;
                ResetLevelSums(rs_, 1);
            }
            if (on(0) && on(1)) {
                border(row_, 2, lastCol_, 1);
                needed(1);
                placeCaption();
                ifFull();
            }
        } else if (otherCommission) {
            // The commission changed but the work-place code did not: the same place appears under
            // two commissions.
            const bool caseB = !otherPlace;
            // If commission totals are not listed, a place that continues under the next
            // commission gets no total here. Its count and sums are not cleared either, so they
            // run on until the place itself changes.
            if (caseB ? on(1) && on(2) : on(1)) {
                total(1, true);
                if (caseB) {
                    if (on(0)) {
                        border(row_ - step, 2, lastCol_, 1);
                        firstFlag_ = false;
                    }
                } else {
                    border(row_ - step, 2, lastCol_, 1);
                    firstFlag_ = false;
                }
                if (breakAfter(0)) {
                    record();
                    personNo_ = 0;
                }
                ifFull();
                counters_[1] = 0;
                ResetLevelSums(rs_, 1);
            }
            // The commission total follows the work-place total, from the inner group to the outer
            // one. Both still use the saved codes and names.
            if (on(2)) {
                total(2, true);
                if (!caseB || on(1) || on(0)) {
                    border(row_ - step, 1, lastCol_, 1);
                    firstFlag_ = false;
                }
                if (!(five_ && caseB)) border(row_, 1, lastCol_, 1);
                if (breakAfter(1)) {
                    record();
                    personNo_ = 0;
                }
                ifFull();
                counters_[2] = 0;
                ResetLevelSums(rs_, 2);
            }
            if (on(2) && (on(1) || on(0))) {
                needed(1);
                commissionCaption();
                border(row_ - 1, 1, lastCol_, 1);
                border(row_, 1, lastCol_, 1);
                ifFull();
            }
            if (caseB ? on(2) && on(1) && on(0) : on(0) && on(1)) {
                needed(1);
                placeCaption();
                if (caseB) border(row_ - 1, 1, lastCol_, 1);
                ifFull();
            }
            // Saved only now, after the totals that needed the old commission have been written.
            coSF_ = coSF;
            denCoPl_ = text(field("Den_CoPl"));
        }
        // Stands outside the branches because the place can change with or without the commission.
        if (otherPlace) {
            codLocM_ = locM;
            denLocM_ = text(field("Den_LocM"));
        }

        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + text(field("Marca")));
        ++personNo_;
        // All three levels count every record, even when persons or some totals are not listed. A
        // statement of totals alone thus shows the same numbers as a full one.
        for (int l = 1; l <= 3; ++l) ++counters_[l];
        for (int16_t l = 1; l <= 3; ++l) AddLevelSums(rs_, l);
        if (on(0)) person();
        rs_->MoveNext();
    }

    // The loop ends past the last record. Going back to it gives the level writers a current
    // record while they read the sums through its fields.
    rs_->MoveLast();
    // The last groups have no following record to close them, so their totals are written here,
    // again from the inner level outwards. Nothing is reset, as no record comes after.
    if (on(1)) {
        total(1, true);
        if (breakAfter(0)) {
            record();
            personNo_ = 0;
        }
        ifFull();
        if (on(1) || on(0)) border(row_ - step, 2, lastCol_, 1);
    }
    if (on(2)) {
        total(2, false);
        border(row_ - step, 1, lastCol_, 1);
        if (breakAfter(1)) {
            record();
            personNo_ = 0;
        }
        ifFull();
    }
    if (on(3)) {
        total(3, false);
        if (on(2) || on(1) || on(0)) border(row_ - step, 1, lastCol_, 1);
        if (five_) {
            // The page of the general total is recorded for the footer's
            // signatures without a page break after it.
            if (w_.Ticked(ck_SemnInFooter)) pageStarts_.push_back(pageStart_);
        } else {
            if (w_.Ticked(ck_SemnInFooter)) record();
            ifFull();
        }
    }
    border(row_, 1, lastCol_, 2);
    g_->SetCellAlignment(3, 1, 0, 0, 4);

    // The summary blocks of the unit and of each commission.
    if (!five_) PuneCentralizatoareExt4R();

    // Signatures are printed either as a block after the last row or in the page footer, not both.
    if (!w_.Ticked(ck_SemnInFooter)) signatures();

    wfZorvexInterface::SetBusy(false);
    g_->RecalcLayout();
    g_->SetPCenter(false, true);
    g_->SetBatchDraw(false);
    g_->SetAutoRefresh(true);
    g_->SetRepaint(true);

    // A writer that failed left the statement incomplete: the clerk is told so,
    // naming the writer, before the preview.
    if (!failures().isEmpty())
        wfCommon::MsgBoxEx(QStringLiteral("Lista este incompleta - eroare in frm_CfgLst1::") +
                               failures().first().section(QLatin1Char(':'), 0, 0),
                           failures().join(QLatin1Char('\r')), 48, QString(), 0);

    // The page starts are handed over just for the preview and withdrawn after it, so that another
    // list does not pick up this one's pages.
    LsPageRows = pageStarts_;
    g_->PrintPreview(1, QString());
    LsPageRows.reset();
    // Leaves the grid empty for the next statement, whose header writer appends its rows and
    // columns to what it finds.
    modLsUtils::ClearListGrid(g_);
}

}  // namespace extins::run

namespace {

void runStatement(bool five, int16_t ISBz, int16_t ISBzEf) {
    using namespace extins::run;
    // Marks the span in which plans may be reused. The cache is emptied at both ends, and the
    // destructor also runs when an error leaves the block, so no plan outlives the switches it was
    // built for.
    struct InRun {
        InRun() {
            cachedPlan.reset();
            inRun = true;
        }
        ~InRun() {
            inRun = false;
            cachedPlan.reset();
        }
    };
    try {
        const InRun run;
        // Errors of the block writers do not arrive here, as they are caught where they occur.
        // What reaches the handler below comes from the run itself, such as a failing query.
        RunExt(five, ISBz, ISBzEf).go();
    } catch (const corvalt::Error& e) {
        const QString name = five ? QStringLiteral("frm_CfgLst1::LsStPlExtins5R") : QStringLiteral("frm_CfgLst1::LsStPlExtins4R");
        Host().logError(detailOf(e), name);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + name, detailOf(e), 16, QString(), 0);
    }
}

}  // namespace

// The two entry points differ in the number of rows per person alone. Neither reads its third
// argument.
void LsStPlExtins4R(int16_t ISBz, int16_t ISBzEf, int16_t) { runStatement(false, ISBz, ISBzEf); }

void LsStPlExtins5R(int16_t ISBz, int16_t ISBzEf, int16_t) { runStatement(true, ISBz, ISBzEf); }

}  // namespace corvalt::lists::modLsStPl
