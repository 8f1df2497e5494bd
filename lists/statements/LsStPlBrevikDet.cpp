// The detailed reduced statement: the gross sheet and the net sheet, two rows per
// person in a compact fixed font, work-place totals and the general total; the net
// sheet is drawn afresh once the gross sheet's preview closes.
#include <QFont>

#include <algorithm>
#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/LevelSums.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed2.h"
#include "lists/statements/LsStPlRedPages.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/Fonts.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

// The whole hours printed so far on the gross sheet: entry 0 for the current work place, entry 1
// for the general total. person() adds to both, heading() zeroes entry 0 and level() prints them.
std::vector<int32_t> LsHoursWorked;

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// Both sheets have this many columns; the widths, the header borders and the inserted columns all
// depend on it.
constexpr int kCols = 26;
constexpr int16_t kRowHeight = 15;

// A caption group of the header: its first column, the captions of rows 1, 2 and 3
// with the last column each covers (a null caption: none; an empty one: the cover
// alone).
struct Head {
    // Columns count from 1. For example {13, "Concediu", 14, "Suma", 14, "#Zile", 14} stacks three
    // captions, each over columns 13 and 14, while a null third caption leaves row 3 empty there.
    int col;
    const char* t1;
    int last1;
    const char* t2;
    int last2;
    const char* t3;
    int last3;
};

// A value of a block: its row (0 or 1), its columns, what the person block writes and
// what the level block writes (null: nothing). "=0" writes a zero text; the names
// beginning with "=" otherwise are the computed values.
struct Item {
    // Row 0 is the upper and row 1 the lower of the two rows a block takes; the columns are those
    // of the grid, from 1.
    int row;
    int col;
    int last;
    const char* person;
    const char* level;
};

// Everything that sets one sheet apart from the other. header(), person() and level() draw both
// from this table, so moving a column means changing its width, its caption group and its items
// together.
struct Sheet {
    const char* name;  // the writers' names end with it
    double widths[kCols];
    std::vector<Head> heads;
    std::vector<Item> items;
    bool hours;          // the gross sheet's hours in column 7 of the second row
    bool levelAligns1;   // the level block aligns column 1 as the person block does
};

// The table is built at the first call and shared afterwards. Columns 7 and 8 of the lower row
// have no item here because person() and level() write the hours there themselves.
const Sheet& gross() {
    static const Sheet s{
        "",
        {2.4, 5, 5, 5, 3, 2.5, 5, 2.5, 3, 2.3, 2.3, 2.3, 4, 2.5, 4, 2.5, 4, 2.5, 4, 2.4, 3, 2.5, 2.2, 2.2, 2.5, 2.5},
        {{1, "Nr.", 1, "crt.", 1, nullptr, 0},
         {2, "Numele si ", 4, "prenumele", 4, "Marca", 4},
         {5, "Salar", 6, "negociat", 6, "CFS", 5},
         {7, "Salar", 8, "real.", 8, "Ore#", 7},
         {9, "Vechime", 10, "#Somaj", 10, "Tehnic", 10},
         {11, "Sporuri", 12, "Gradatii", 12, nullptr, 0},
         {13, "Concediu", 14, "Suma", 14, "#Zile", 14},
         {15, "....Boala....", 17, "Fd.propr.", 16, "#Zile", 16},
         {17, "", 19, "BFNUASS", 18, "#Zile", 18},
         {19, "Sporuri", 20, "#Boala", 20, "FAAMBP", 20},
         {21, "Alte sume", 22, "#Drept in", 22, "natura", 22},
         {23, "Premii", 24, "#Premii", 24, nullptr, 0},
         {25, "Venit", 26, "Brut", 26, nullptr, 0}},
        {{0, 5, 6, "SalBaza", "=SalBaza"},
         {0, 7, 8, "SalReal", "SalReal"},
         {0, 9, 10, "=0", "=0"},
         {0, 11, 12, "=0", "=0"},
         {0, 13, 14, "SpCoAlte", "SpCoAlte"},
         {0, 15, 16, "LB_Uni", "LB_Uni"},
         {0, 17, 18, "=LB_CAS-LBA", "=LB_CAS-LBA"},
         {0, 19, 20, "=0", "=0"},
         {0, 21, 22, "AlteDrept", "AlteDrept"},
         {0, 23, 24, "=0", "=0"},
         {0, 25, 26, "CastigBrut", "CastigBrut"},
         {1, 5, 5, "ZCFS_CV", "ZCFS_CV"},
         {1, 9, 10, "LeiSoTeh", "LeiSoTeh"},
         {1, 11, 12, "=0", "=0"},
         {1, 13, 13, "ZConc", "ZConc"},
         {1, 15, 15, "ZB_Uni", "ZB_Uni"},
         {1, 17, 17, "=ZB_CAS-ZBFAAMBP", "=ZB_CAS-ZBFAAMBP"},
         {1, 19, 20, "LBA", "LBA"},
         {1, 21, 22, "=0", "=0"},
         {1, 23, 24, "=0", "=0"}},
        true,
        false};
    return s;
}

// The lower row's columns 13 and 14 stay blank for a person but get a zero in the totals. The tax
// is "=ImpozitLC" for a person and the plain field name for a level, as levelText() does not know
// the computed name.
const Sheet& net() {
    static const Sheet s{
        "Net",
        {2.4, 5, 5, 5, 5, 5, 5, 2.5, 3, 2.5, 2.5, 2.5, 2.5, 2.5, 4, 2.5, 4, 2.5, 2.5, 2.5, 4, 2.5, 3, 2.5, 2.5, 2.5},
        {{1, "Nr.", 1, "crt.", 1, nullptr, 0},
         {2, "Numele si ", 4, "prenumele", 4, "Marca", 4},
         {5, "Venit", 6, "brut", 6, nullptr, 0},
         {7, "CASI/", 8, "Ajutor", 8, "somaj", 7},
         {9, "CASS", 10, "Chelt.", 10, "prof.", 10},
         {11, "Venit", 12, "net", 12, nullptr, 0},
         {13, "Ded.pers.", 14, "Alte ded.", 14, nullptr, 0},
         {15, "Venit", 16, "baza", 16, "calcul", 16},
         {17, "Impozit", 18, "calculat", 18, "+retinut", 18},
         {19, "Salar", 20, "net", 20, nullptr, 0},
         {21, "Avans/", 22, "Avans", 22, "premii", 22},
         {23, "Avans", 24, "prime/", 24, "Retineri", 24},
         {25, "Rest de", 26, "plata", 26, nullptr, 0}},
        {{0, 5, 6, "CastigBrut", "CastigBrut"},
         {0, 7, 8, "CASind", "CASind"},
         {0, 9, 10, "Sanat", "Sanat"},
         {0, 11, 12, "VenitNet", "VenitNet"},
         {0, 13, 14, "DedPersBz", "DedPersBz"},
         {0, 15, 16, "VenitBC", "VenitBC"},
         {0, 17, 18, "=ImpozitLC", "ImpozitLC"},
         {0, 19, 20, "SalarNet", "SalarNet"},
         {0, 21, 22, "Avans", "Avans"},
         {0, 23, 24, "=0", "=0"},
         {0, 25, 26, "RestDePlat", "RestDePlat"},
         {1, 7, 8, "CiSom", "CiSom"},
         {1, 9, 10, "=0", "=0"},
         {1, 13, 14, nullptr, "=0"},
         {1, 17, 18, "=0", "=0"},
         {1, 21, 22, "=0", "=0"},
         {1, 23, 24, "Retineri", "Retineri"}},
        false,
        true};
    return s;
}

// The writers get no grid from their caller, so each looks it up again in the list window.
Grid* grid() { return lists::ListWindow(frmLs).Grid(lists::ctl::xSgr_Lst1); }

// Logs a writer's error and keeps it for the preview. The writers catch their own errors and come
// here, so a failed block leaves gaps in its rows while the statement goes on.
void failed(const QString& writer, const corvalt::Error& e) {
    Host().logError(extins::run::detailOf(e), QStringLiteral("frm_CfgLst1::") + writer);
    RedFailures() << writer + QStringLiteral(": ") + extins::run::detailOf(e);
}

// A written value: its text over its columns, right-aligned (or by `align`; -1 none).
void put(Grid* g, int row, int col, int last, const QString& text, int align = 2) {
    g->SetCellValue(row, col, text);
    // A value of one column needs no cover; one given columns 5 to 6 is written in 5 and spread
    // over both.
    if (last > col) g->SetCoveredCellsRowCol(row, col, row, last);
    if (align >= 0) g->SetCellAlignment(0, 0, row, col, align);
}

// Captions go to rows 1 to 3 and columns 1 to 26 by fixed number, although the rows and columns
// are added after those present, so the grid must come in empty.
void header(const Sheet& s, int16_t rowHeight) {
    try {
        Grid* g = grid();
        QWidget* w = frmLs;
        const QFont list = modLsUtils::GetListFont(w);
        const QFont font = corvalt::print::makeFont(QStringLiteral("Courier New"), 7, list.bold(), list.italic());
        const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
        g->SetTextFont(3, 0, 0, font);
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        g->InsertCols(g->GetColCount() + 1, kCols);
        g->InsertRows(g->GetRowCount() + 1, 3);
        for (int r = 1; r <= 3; ++r) {
            g->SetRowHeight(r, rowHeight);
            g->SetTextFont(2, r, 1, font);
        }
        g->SetFrozenRows(3, 3);
        g->SetBordersWidth(1, 1, 1, kCols, 2, 2);
        g->SetBordersWidth(3, 1, 3, kCols, 4, 1);
        for (const Head& h : s.heads) {
            // The two-line caption of rows 1 and 2, centred; "Nr." right.
            for (const auto& [row, text, last] : {std::tuple{1, h.t1, h.last1}, std::tuple{2, h.t2, h.last2}}) {
                // A null caption skips the row altogether, while an empty one still gets its
                // cover, as with the group at column 17.
                if (!text) continue;
                if (*text) g->SetCellValue(row, h.col, QLatin1String(text));
                if (last > h.col) g->SetCoveredCellsRowCol(row, h.col, row, last);
                if (*text) g->SetCellAlignment(0, 0, row, h.col, row == 1 && h.col == 1 ? 2 : 1);
            }
        }
        // Grid columns start at 1 and the width table at 0, hence c - 1. The widths are scaled by
        // the width of an "X" in the list window.
        for (int c = 1; c <= kCols; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), unit, s.widths[c - 1]);
        for (const Head& h : s.heads) {
            if (!h.t3) continue;
            g->SetCellValue(3, h.col, QLatin1String(h.t3));
            if (h.last3 > h.col) g->SetCoveredCellsRowCol(3, h.col, 3, h.last3);
            // "Marca" in column 2 is centred like the captions above it; the others in row 3 are
            // right-aligned.
            g->SetCellAlignment(0, 0, 3, h.col, h.col == 2 ? 1 : 2);
        }
    } catch (const corvalt::Error& e) {
        failed(QStringLiteral("CapLsStPlRedus_det1") + QLatin1String(s.name), e);
    }
}

// A level total as its text; a Null total counts 0.
Value levelTotal(const RedRs& rs, const QString& name, const Value& property) {
    const Value v = rs->Fields()->Item(Value(name))->Properties()->Item(property)->Value();
    return v.isNull() || v.isEmpty() ? Value(0.0) : v;
}

// Turns an item's source into text for one person. A name it does not list as computed is taken as
// a field name, so a new "=" name needs a branch here before a table uses it.
QString personText(const RedRs& rs, const char* name) {
    const QString f = QLatin1String(name);
    if (f == QLatin1String("=0")) return QStringLiteral("0");
    // LBA has a cell of its own in the lower row, so it is taken out of LB_CAS here: with 500 and
    // 120 this cell shows 380 and the other 120. The days are split the same way with ZB_CAS and
    // ZBFAAMBP.
    if (f == QLatin1String("=LB_CAS-LBA"))
        return Value(rs->GetFldAsDouble(QStringLiteral("LB_CAS")) - rs->GetFldAsDouble(QStringLiteral("LBA"))).toText();
    if (f == QLatin1String("=ZB_CAS-ZBFAAMBP"))
        return QString::number(rs->GetFldAsLong(QStringLiteral("ZB_CAS")) - rs->GetFldAsLong(QStringLiteral("ZBFAAMBP")));
    if (f == QLatin1String("=ImpozitLC")) return Value(rs->GetFldAsDouble(QStringLiteral("ImpozitLC"))).toText();
    return rs->GetFldAsString(f);
}

// The counterpart of personText() for totals, with its own set of computed names: "=SalBaza" is
// known here and not there, "=ImpozitLC" there and not here.
QString levelText(const RedRs& rs, const char* name, const Value& property) {
    const QString f = QLatin1String(name);
    auto total = [&](const char* n) { return levelTotal(rs, QLatin1String(n), property); };
    if (f == QLatin1String("=0")) return QStringLiteral("0");
    if (f == QLatin1String("=SalBaza")) return corvalt::Format(total("SalBaza"), QStringLiteral("######"));
    // The difference of the two totals equals the sum of the differences printed for the persons,
    // so no separate running total is needed.
    if (f == QLatin1String("=LB_CAS-LBA")) return Value(total("LB_CAS").toDouble() - total("LBA").toDouble()).toText();
    if (f == QLatin1String("=ZB_CAS-ZBFAAMBP"))
        return QString::number(total("ZB_CAS").toInt32() - total("ZBFAAMBP").toInt32());
    return total(name).toText();
}

// Writes the items of one of the two rows. The blocks call it once per row because the hours cells
// are written between the two calls.
void items(Grid* g, const Sheet& s, int32_t row, int which, bool level, const std::function<QString(const char*)>& text) {
    for (const Item& i : s.items) {
        const char* source = level ? i.level : i.person;
        if (i.row != which || !source) continue;
        put(g, row + i.row, i.col, i.last, text(source));
    }
}

// Rows `row` and `row` + 1 must already be inserted. Column 1 is merely aligned here; its running
// number is written by Detailed::go().
void person(const Sheet& s, int32_t row, int16_t rowHeight, const RedRs& rs) {
    try {
        Grid* g = grid();
        g->SetRowHeight(row, rowHeight);
        g->SetRowHeight(row + 1, rowHeight);
        g->SetCellAlignment(0, 0, row, 1, 2);
        put(g, row, 2, 4, rs->GetFldAsString(QStringLiteral("Nume")), -1);
        auto text = [&rs](const char* f) { return personText(rs, f); };
        items(g, s, row, 0, false, text);
        put(g, row + 1, 2, 4, rs->GetFldAsString(QStringLiteral("Marca")), 1);
        if (s.hours) {
            // Days of zEvFam, zDeleg and zOblig count as full days on top of the hours worked:
            // with Ore_Zi 8, two such days and OreEfLuc 152, the result is 168.
            const double hours =
                rs->GetFldAsDouble(QStringLiteral("Ore_Zi")) *
                    (rs->GetFldAsDouble(QStringLiteral("zEvFam")) + rs->GetFldAsDouble(QStringLiteral("zDeleg")) +
                     rs->GetFldAsDouble(QStringLiteral("zOblig"))) +
                rs->GetFldAsDouble(QStringLiteral("OreEfLuc"));
            const int32_t whole = DetWholeHours(60 * hours);
            // The truncated hours are added, so the totals agree with the printed column: two
            // persons with 167.75 hours print 167 each and total 334.
            for (int32_t& h : LsHoursWorked) h += whole;
            put(g, row + 1, 7, 7, corvalt::Format(Value(whole), QStringLiteral("##0")) + QLatin1Char('+'));
            put(g, row + 1, 8, 8, QStringLiteral("0"));
        }
        items(g, s, row, 1, false, text);
    } catch (const corvalt::Error& e) {
        failed(QStringLiteral("PersLsStPlRedus_det1") + QLatin1String(s.name), e);
    }
}

// Draws a total over `row` and `row` + 1, which must exist. `n` is 1 for a work place and 3 for
// the general total, and it selects both the "Level" property and the hours entry.
void level(const Sheet& s, int32_t row, int16_t rowHeight, const RedRs& rs, int16_t n) {
    try {
        Grid* g = grid();
        const Value property(QStringLiteral("Level") + QString::number(n));
        g->SetRowHeight(row, rowHeight);
        g->SetRowHeight(row + 1, rowHeight);
        if (s.levelAligns1) g->SetCellAlignment(0, 0, row, 1, 2);
        auto text = [&](const char* f) { return levelText(rs, f, property); };
        items(g, s, row, 0, true, text);
        if (s.hours) {
            // The size test covers a call made before go() has sized the vector; the hours then
            // read 0.
            const int32_t hours = LsHoursWorked.size() < 2 ? 0 : LsHoursWorked[n == 1 ? 0 : 1];
            put(g, row + 1, 7, 8, QString::number(hours) + QStringLiteral("+  0"));
        }
        items(g, s, row, 1, true, text);
    } catch (const corvalt::Error& e) {
        failed(QStringLiteral("NivLsStPlRedus_det1") + QLatin1String(s.name), e);
    }
}

// ---- The statement ----

struct Pieces {
    // What Detailed needs to draw one sheet: the name for logs and messages, whether progress
    // marks are logged, and the three writers.
    const char* name;
    bool traced;
    std::function<void(int16_t)> header;
    std::function<void(int32_t, int16_t, const RedRs&)> person;
    std::function<void(int32_t, int16_t, const RedRs&, int16_t)> level;
};

// Draws one sheet in a single pass over the records: on a change of work place or commission it
// closes the group, then it adds the record to the sums and writes its two rows. `row_` is the
// last row in use, so a new block starts at row_ + 1. An object serves one run, as its counters
// and position are set at construction.
class Detailed {
public:
    explicit Detailed(const Pieces& p) : p_(p), w_(frmLs) {}
    // False when the record set is empty (or could not be read).
    bool go();

private:
    Value field(const char* name) const { return rs_->Fields()->Item(Value(QLatin1String(name)))->Value(); }
    // The level switches: 0 shows the persons, 1 the work-place totals, 2 makes a change of
    // commission close the work place's block, 3 shows the general total.
    bool on(int i) const { return w_.On(lists::ctl::x_Niv, i); }
    // The marks are logged as go() and groupChange() advance, so the last one in the log tells how
    // far a run came.
    void trace(const char* mark) const {
        if (p_.traced) modApp::WriteExecLog(QLatin1String(p_.name) + QLatin1Char(' ') + QLatin1String(mark));
    }
    // Called before a block's rows are inserted, with their number; the block's first row is taken
    // from `row_` only afterwards. ifFull() follows once `row_` stands on the block's last row.
    void needed(int16_t n) { pages_.needed(n, row_); }
    void ifFull() { pages_.ifFull(row_); }
    void record() { pages_.record(row_); }
    // The line lies under `row`, so a line above a block that starts at r is drawn with r - 1.
    void line(int32_t row, int col) { g_->SetBordersWidth(row, col, row, lastCol_, 4, 1); }
    QString placeHeading() const {
        return QStringLiteral("LOC DE MUNCA : ") + extins::run::text(field("Cod_LocM")) + QStringLiteral(" - ") +
               extins::run::text(field("Den_LocM"));
    }
    // The heading of the record's work place on a new row; its hours start again.
    void heading() {
        // Without this the next work place's total would include the hours of the previous one.
        // The general hours in entry 1 run on.
        if (LsHoursWorked.size() >= 2) LsHoursWorked[0] = 0;
        ++row_;
        g_->InsertRows(row_, 1);
        g_->SetRowHeight(row_, kRowHeight);
        g_->SetCoveredCellsRowCol(row_, 2, row_, lastCol_);
        g_->SetCellValue(row_, 2, placeHeading());
    }
    // A heading inside the loop, underlined, with a line above from `aboveFrom` (0: none).
    void newHeading(int aboveFrom) {
        // Room is asked for here and not in heading(), because go() also calls heading() for the
        // first work place and counts that row itself.
        needed(1);
        heading();
        // heading() has already moved `row_` to the new row, so row_ - 1 is the last row of the
        // block above.
        if (aboveFrom > 0) line(row_ - 1, aboveFrom);
        line(row_, 2);
        ifFull();
    }
    // The work-place total: no caption, no count; returns its first row.
    int32_t placeTotal() {
        needed(2);
        const int32_t r = row_ + 1;
        g_->InsertRows(r, 2);
        g_->SetCoveredCellsRowCol(r, 2, r, 4);
        // Inside the loop the record set already stands on the next group's first record. The
        // total is still right because the level writers read the accumulated sums, and the new
        // record has not been added yet.
        p_.level(r, kRowHeight, rs_, 1);
        row_ = r + 1;
        return r;
    }
    // What follows a work-place total inside the loop.
    void afterPlaceTotal() {
        // With this switch on, the numbering of the persons starts again at 1 in the next work
        // place.
        if (w_.On(lists::ctl::x_SaltSemn, 0)) {
            record();
            counter_ = 0;
        }
        ifFull();
        counts_[1] = 0;
        // Must come after the total is drawn and before the next record is added, otherwise the
        // next work place would carry these sums too.
        ResetLevelSums(rs_, 1);
    }
    void groupChange(bool commission, bool place);

    // Held by reference, so the Pieces must outlive this object; runSheet() keeps its argument
    // alive for the whole run.
    const Pieces& p_;
    const lists::ListWindow w_;
    Grid* g_ = nullptr;
    RedRs rs_;
    RedPages pages_;
    // The header takes rows 1 to 3, so the first block starts at row 4.
    int32_t row_ = 3;
    int32_t lastCol_ = 0;
    int32_t counter_ = 0;
    // Indexed by level from 1 to 3; entry 3 is the number of persons printed with the general
    // total.
    int32_t counts_[4] = {0, 0, 0, 0};
};

// Closes the group that ended and opens the next, in three cases: another work place, another
// commission in the same work place, or both. With level 2 off, a change of commission alone draws
// nothing and leaves the sums running, so one total covers the work place across its commissions.
void Detailed::groupChange(bool commission, bool place) {
    const bool l0 = on(0), l1 = on(1), l2 = on(2);
    trace("4");
    if (place && !commission) {
        if (l1) {
            const int32_t r = placeTotal();
            line(r - 1, 2);
            line(r + 1, 2);
            afterPlaceTotal();
        }
        if (l0 && l1) {
            line(row_, 1);
            newHeading(0);
        }
        return;
    }
    if (commission && !place) {
        // The commission has no block of its own: the work place's block closes and
        // its heading comes again.
        if (l1 && l2) {
            const int32_t r = placeTotal();
            g_->SetCellAlignment(0, 0, r, 2, 0);
            if (l0) line(r - 1, 2);
            afterPlaceTotal();
        }
        if (l0 && l1 && l2) newHeading(1);
        return;
    }
    if (l1) {
        const int32_t r = placeTotal();
        line(r - 1, 2);
        afterPlaceTotal();
    }
    if (l0 && l1) newHeading(0);
}

bool Detailed::go() {
    using namespace lists::ctl;
    trace("0");
    rs_ = GetRcsLsStPlRedus();
    // A missing record set ends the run silently, an empty one with a message. Both return before
    // the busy state is set, so there is nothing to undo.
    if (!rs_) return false;
    if (rs_->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return false;
    }
    wfZorvexInterface::SetBusy(true);
    trace("1");
    InitLevelSums(rs_, 3);
    LsHoursWorked.resize(2);
    // The vector outlives a run and resize() keeps existing entries, so the hours of an earlier
    // sheet have to be zeroed explicitly.
    LsHoursWorked[0] = LsHoursWorked[1] = 0;
    QWidget* window = w_.window();
    const QFont list = modLsUtils::GetListFont(window);
    const QFont font = corvalt::print::makeFont(QStringLiteral("Courier New"), 9, list.bold(), list.italic());
    g_ = w_.Grid(xSgr_Lst1);
    g_->SetLandscape(false);
    const int16_t rowsPerPage = int16_t(modLsUtils::GetRowsPerPageRH(window, g_, kRowHeight) - 1);
    trace("2");
    // The header writer inserts the columns, so it must run before `lastCol_` is read from the
    // grid below; the lines and covers use that column as their right end.
    p_.header(kRowHeight);
    modLsUtils::SetPageMargins(g_);
    modLsUtils::SetListHeader(g_, font);
    modLsUtils::ClearListFooter(g_, font);
    g_->SetRepaint(false);
    g_->SetAutoRefresh(false);
    g_->SetBatchDraw(true);
    g_->SetMargins(5, 140, 5, 20);
    trace("2.0.1");
    // The pages count two header rows and start at row 3, under a header of three.
    pages_.begin(g_, rowsPerPage, 2);

    const int size = Value(font.pointSizeF()).toInt16();
    g_->SetHeaderText(4, 2, QStringLiteral("Stat de plata"), size, true);
    g_->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), size,
                      true);
    const bool section = w_.Code(DBcb_SubSectia) != -1;
    // The text is written even without a section, as an empty one, so the header position is set
    // in both cases.
    g_->SetHeaderText(8, 2,
                      section ? QStringLiteral(" - Sectia: ") + w_.Value(DBcb_SubSectia).trimmed() + QStringLiteral(" - ")
                              : QString(),
                      size, true);
    trace("2.4");

    lastCol_ = g_->GetColCount();
    row_ = 3;
    // The first work place gets its heading here, since the loop reacts to changes only. This row
    // bypasses needed() and ifFull(), so it is taken off the page's remaining rows by hand.
    if (on(0) && on(1)) {
        heading();
        line(row_, 2);
        --pages_.left;
    }
    // Both keys start from the first record, so the first pass of the loop sees no change of
    // group.
    int16_t commission = int16_t(field("CoSF").toInt32());
    int32_t place = field("Cod_LocM").toInt32();
    trace("3");

    while (!rs_->Eof()) {
        const int16_t c = int16_t(field("CoSF").toInt32());
        const int32_t p = field("Cod_LocM").toInt32();
        // Groups are found by comparing neighbouring records, so the record set must come ordered
        // by work place and commission; a work place that came back later would get a second
        // block.
        if (c != commission || p != place) {
            groupChange(c != commission, p != place);
            commission = c;
            place = p;
        }
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + extins::run::text(field("Marca")));
        trace("5");
        ++counter_;
        for (int l = 1; l <= 3; ++l) ++counts_[l];
        // The sums of all three levels grow even when persons are not shown, so a list of totals
        // alone still has its amounts.
        for (int16_t l = 1; l <= 3; ++l) AddLevelSums(rs_, l);
        if (on(0)) {
            // Two rows per person are asked for together, before they are inserted.
            needed(2);
            const int32_t r = row_ + 1;
            g_->InsertRows(r, 2);
            g_->SetCellValue(r, 1, QString::number(counter_));
            p_.person(r, kRowHeight, rs_);
            row_ = r + 1;
            ifFull();
        }
        rs_->MoveNext();
    }
    trace("6");

    // The loop ends past the last record; the closing blocks are drawn with the set back on a
    // record.
    rs_->MoveLast();
    // No change of group follows the last work place, so its total is drawn here. The resets of
    // afterPlaceTotal() are left out because no person comes after it.
    if (on(1)) {
        const int32_t r = placeTotal();
        if (w_.On(x_SaltSemn, 0)) record();
        ifFull();
        line(r - 1, 2);
    }
    if (on(3)) {
        needed(2);
        const int32_t r = row_ + 1;
        g_->InsertRows(r, 2);
        g_->SetCoveredCellsRowCol(r, 1, r, 4);
        g_->SetCellValue(r, 1, QStringLiteral("TOTAL    GENERAL : "));
        // The person count goes under the caption in the block's second row: with 12 persons it
        // reads "12" and "pers.".
        g_->SetCellValue(r + 1, 2, QString::number(counts_[3]));
        g_->SetCellAlignment(0, 0, r + 1, 2, 2);
        g_->SetCellValue(r + 1, 3, QStringLiteral("pers."));
        g_->SetCellAlignment(0, 0, r + 1, 3, 0);
        p_.level(r, kRowHeight, rs_, 3);
        row_ = r + 1;
        if (on(0) || on(1) || on(2)) line(r - 1, 1);
        record();
        ifFull();
    }
    g_->SetBordersWidth(row_, 1, row_, lastCol_, 4, 2);
    g_->SetCellAlignment(3, 1, 0, 0, 4);
    trace("7");

    RedPreview(g_, RedFailures(), QStringLiteral("Lista este incompleta - eroare in frm_CfgLst1::"), pages_.list);
    // True even if some writers failed: their errors go to the preview, and the net sheet still
    // follows the gross one.
    return true;
}

// One sheet, its errors logged and shown under its own name; true when it was shown.
bool runSheet(const Pieces& p) {
    // The failure list is shared by the sheets, so it is emptied first; otherwise the net sheet's
    // preview would be given the gross sheet's errors.
    RedFailures().clear();
    try {
        return Detailed(p).go();
    } catch (const corvalt::Error& e) {
        // Errors from the writers do not reach this point; one that does stopped the run midway,
        // perhaps with the busy state set, so it is switched off before the message box opens.
        wfZorvexInterface::SetBusy(false);
        const QString context = QStringLiteral("frm_CfgLst1::") + QLatin1String(p.name);
        Host().logError(extins::run::detailOf(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, extins::run::detailOf(e), 0,
                           QString(), 0);
        return false;
    }
}

// Drops the page rows and empties the grid, whether the sheet was shown or not.
void done() {
    LsPageRows.reset();
    modLsUtils::ClearListGrid(grid());
}

}  // namespace

// Converts to whole minutes first, then the integer division drops the part of an hour: 10065
// minutes (167.75 hours) give 167.
int32_t DetWholeHours(double minutes) { return Value(minutes).toInt32() / 60; }

// This and the five functions below tie the shared writers to one sheet, in the signatures that
// Pieces expects.
void CapLsStPlRedus_det1(int16_t rowHeight) { header(gross(), rowHeight); }
void PersLsStPlRedus_det1(int32_t row, int16_t rowHeight, const RedRs& rs) { person(gross(), row, rowHeight, rs); }
void NivLsStPlRedus_det1(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t n) {
    level(gross(), row, rowHeight, rs, n);
}
void CapLsStPlRedus_det1Net(int16_t rowHeight) { header(net(), rowHeight); }
void PersLsStPlRedus_det1Net(int32_t row, int16_t rowHeight, const RedRs& rs) { person(net(), row, rowHeight, rs); }
void NivLsStPlRedus_det1Net(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t n) {
    level(net(), row, rowHeight, rs, n);
}

void LsStPlBrevik_det2() {
    // No progress marks for the net sheet. The temporary Pieces lives until runSheet() returns,
    // which covers the reference kept by Detailed.
    runSheet({"LsStPlBrevik_det2", false, CapLsStPlRedus_det1Net, PersLsStPlRedus_det1Net, NivLsStPlRedus_det1Net});
    done();
}

void LsStPlBrevik_det1() {
    // An empty or failing gross sheet ends the statement: no net sheet.
    if (runSheet({"LsStPlBrevik_det1", true, CapLsStPlRedus_det1, PersLsStPlRedus_det1, NivLsStPlRedus_det1}))
        LsStPlBrevik_det2();
    // Needed when the net sheet was not run; after a net sheet the same cleanup has already been
    // done once.
    done();
}

}  // namespace corvalt::lists::modLsStPl
