// The extended statement's layout of two rows per person: the four-row header, the
// person's two rows and a level's two total rows, from one table of columns 13 to 27.
#include <QFont>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed2.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// The first twelve columns are drawn one by one (number, name, function) and the other fifteen
// come from kColumns, so 12 + 15 = 27. The loops below use 15 and the offset 13 as literals;
// adding or removing a column means changing them together with this constant.
constexpr int kCols = 27;

// A column of 13 to 27: width, the captions of header rows 1-2 and 3-4, the person's
// fields of the block's first and second row (null for none) with the ones written
// whatever they are, the level's fields.
struct Column {
    int width;
    // Null where the caption spans more than this column; the header writer then sets it apart, as
    // for 19 and 20 under "Indemnizatii" and 22 and 23 under "Contributie".
    const char* top;
    const char* bottom;
    const char* person1;
    const char* person2;
    bool always1, always2;
    // Null where the level has no total, as for the day counts, whose cells are then not written.
    const char* level1;
    const char* level2;
};

// The position in the table is the grid column less 13: entry 9, with "Somaj" over "CASind", is
// column 22. Reordering the entries moves the data but not the column numbers written out in the
// three writers.
const Column kColumns[] = {
    {50, "Salar incadrare", "%Sp. vechime", "SalBaza", nullptr, true, false, "SalBaza", nullptr},
    {40, "Zile lucrate", "Zile CFS", "Zile_EfL", "Zile_CFS", false, false, nullptr, nullptr},
    {40, "Zile C.O.", "Zile C.M.", "Zile_CO", "Zile_CM", false, false, nullptr, nullptr},
    {40, "Zile inv.", "Zile nemot.", "Zile_Invo", "Zile_Nemot", false, false, nullptr, nullptr},
    {40, "Zile intr", "Zile s.t.", "Zile_Intr", "Zile_ST", false, false, nullptr, nullptr},
    {50, "Salar realizat", "Sp. vechime", "SalReal", nullptr, true, false, "SalReal", nullptr},
    {50, nullptr, "C.M. soc.", "LeiSoTeh", "LB_Uni", false, false, "LeiSoTeh", "LB_Uni"},
    {50, nullptr, "C.M. bass.", "LeiConc", "LB_CAS", false, false, "LeiConc", "LB_CAS"},
    {50, "Venit brut", "Alte drepturi", "CastigBrut", "AlteDrept", false, false, "CastigBrut", "AlteDrept"},
    {50, nullptr, "CAS", "Somaj", "CASind", false, false, "Somaj", "CASind"},
    {50, nullptr, "CASS", nullptr, "Sanat", false, false, nullptr, "Sanat"},
    {50, "Chelt. prof.", "Venit net", "CheltProfEf", "VenitNet", false, false, nullptr, nullptr},
    {50, "Ded pers", "Ded supli", "DedPersBz", "DedSupli", false, false, "DedPersBz", "DedSupli"},
    {50, "Venit baza", "Impozit", "VenitBC", "Impozit", false, false, "VenitBC", "Impozit"},
    {50, "Retineti si avanas", "Rest plata", "RetSiAva", "RestDePlat", false, true, "RetSiAva", "RestDePlat"},
};

Grid* grid() { return lists::ListWindow(frmLs).Grid(lists::ctl::xSgr_Lst1); }

// Keeps an error from leaving the writer: it goes to the log and to RedFailures, and the cells not
// yet written at that moment stay as they are.
void failed(const char* writer, const corvalt::Error& e) {
    const QString name = QLatin1String(writer);
    Host().logError(extins::run::detailOf(e), QStringLiteral("frm_CfgLst1::") + name);
    RedFailures() << name + QStringLiteral(": ") + extins::run::detailOf(e);
}

Value field(const RedRs& rs, const char* name) { return rs->Fields()->Item(Value(QLatin1String(name)))->Value(); }

// A person's value: always written, or only when not 0 and not empty.
QString personValue(const Value& v, bool always) {
    // A missing value gives an empty text even for an always-written field; `always` only lets a
    // zero through. So a SalBaza of 0 shows "0" and a Zile_CO of 0 shows nothing. The zero test
    // comes before the formatting, so 0.4 passes it and is shown as "0".
    if (v.isNull() || v.isEmpty()) return QString();
    if (!always && v.toDouble() == 0) return QString();
    return corvalt::Format(v, QStringLiteral("######0"));
}

void caption(Grid* g, int r1, int c1, int r2, int c2, const char* text) {
    g->SetCellValue(r1, c1, QLatin1String(text));
    // A single cell, such as row 2 of column 19, gets its text without a covering range.
    if (r2 > r1 || c2 > c1) g->SetCoveredCellsRowCol(r1, c1, r2, c2);
}

}  // namespace

void CapLsStPlOstrane(int16_t rowHeight) {
    try {
        Grid* g = grid();
        const QFont font = modLsUtils::GetListFont(frmLs);
        g->SetTextFont(3, 0, 0, font);
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        // Columns and rows are appended after the existing ones, while everything below addresses
        // them from 1, so the layout fits a grid that comes in with nothing beyond row 0 and
        // column 0.
        g->InsertCols(g->GetColCount() + 1, kCols);
        g->InsertRows(g->GetRowCount() + 1, 4);
        for (int r = 1; r <= 4; ++r) {
            g->SetRowHeight(r, rowHeight);
            g->SetTextFont(2, r, 1, font);
        }
        g->SetFrozenRows(4, 4);
        g->SetBordersWidth(1, 1, 1, kCols, 2, 2);
        g->SetBordersWidth(1, 1, 3, kCols, 4, 1);
        g->SetBordersWidth(1, 1, 3, kCols, 1, 1);
        g->SetBordersWidth(1, kCols, 4, kCols, 3, 1);

        caption(g, 1, 1, 2, 4, "Nivel");
        caption(g, 3, 1, 4, 4, "Nr. crt");
        const int widths[4] = {5, 5, 5, 15};
        for (int c = 1; c <= 4; ++c) g->SetColWidth(c, widths[c - 1]);
        caption(g, 1, 5, 2, 8, "Nume si prenume");
        caption(g, 3, 5, 4, 8, "CNP");
        caption(g, 1, 9, 4, 12, "Functia");
        for (int c = 5; c <= 12; ++c) g->SetColWidth(c, 40);
        for (int i = 0; i < 15; ++i) {
            const Column& k = kColumns[i];
            const int c = 13 + i;
            if (k.top) caption(g, 1, c, 2, c, k.top);
            caption(g, 3, c, 4, c, k.bottom);
            g->SetColWidth(c, k.width);
        }
        // The captions of their own ranges.
        caption(g, 1, 19, 1, 20, "Indemnizatii");
        caption(g, 2, 19, 2, 19, "Somaj teh.");
        caption(g, 2, 20, 2, 20, "C. odihna");
        // The second line of this caption spans 22 and 23 as well, since a person's first row
        // holds one merged Somaj amount there; rows 3 and 4 part them into CAS and CASS.
        caption(g, 1, 22, 1, 23, "Contributie");
        caption(g, 2, 22, 2, 23, "Somaj");

        g->SetCellAlignment(1, 0, 1, 1, 0);
        g->SetCellAlignment(1, 0, 3, 1, 0);
        g->SetCellAlignment(1, 0, 1, 5, 0);
        g->SetCellAlignment(1, 0, 1, 9, 0);
        for (int c = 13; c <= kCols; ++c) g->SetCellAlignment(1, 0, 1, c, 2);
    } catch (const corvalt::Error& e) {
        failed("CapLsStPlOstrane", e);
    }
}

// Fills `row` and `row + 1`, which must both exist, from the current record; it does not move the
// record set.
void PersLsStPlOstrane(int32_t row, int16_t rowHeight, const RedRs& rs) {
    try {
        Grid* g = grid();
        g->SetRowHeight(row, rowHeight);
        g->SetCoveredCellsRowCol(row, 3, row, 4);
        g->SetCoveredCellsRowCol(row, 5, row, 8);
        g->SetCellValue(row, 5, extins::run::text(field(rs, "Nume")));
        g->SetCoveredCellsRowCol(row + 1, 5, row + 1, 8);
        g->SetCellValue(row + 1, 5, extins::run::text(field(rs, "CNP")));
        g->SetCoveredCellsRowCol(row, 9, row + 1, 12);
        g->SetCellValue(row, 9, extins::run::text(field(rs, "Den_Func")));
        for (int i = 0; i < 15; ++i) {
            const Column& k = kColumns[i];
            const int c = 13 + i;
            if (k.person1) {
                // Column 23 has no first-row field, so the merge hides nothing; the second row
                // keeps both cells, for CASind and Sanat.
                if (c == 22) g->SetCoveredCellsRowCol(row, 22, row, 23);
                g->SetCellValue(row, c, personValue(field(rs, k.person1), k.always1));
            }
            if (k.person2) g->SetCellValue(row + 1, c, personValue(field(rs, k.person2), k.always2));
        }
    } catch (const corvalt::Error& e) {
        failed("PersLsStPlOstrane", e);
    }
}

void NivLsStPlOstrane(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t level) {
    // The column being written, captured by reference in `trace`; the first trace, before any
    // column, logs the suffix 0.
    int c = 0;
    try {
        Grid* g = grid();
        // The totals are not summed here: each is read from a property of the field named after
        // the level, so level 2 reads "Level2" of SalReal.
        const Value property(QStringLiteral("Level") + QString::number(level));
        g->SetRowHeight(row, rowHeight);
        g->SetRowHeight(row + 1, rowHeight);
        auto trace = [&c] { Host().logError(QStringLiteral("NivLsStPlOstrane") + QString::number(c), QString()); };
        trace();
        auto total = [&](const char* name) {
            const Value v = rs->Fields()->Item(Value(QLatin1String(name)))->Properties()->Item(property)->Value();
            // A missing total is written as "0", where a person's missing value leaves the cell
            // empty.
            return v.isNull() || v.isEmpty() ? QStringLiteral("0") : corvalt::Format(v, QStringLiteral("#########0"));
        };
        for (int i = 0; i < 15; ++i) {
            const Column& k = kColumns[i];
            c = 13 + i;
            if (k.level1) g->SetCellValue(row, c, total(k.level1));
            if (k.level2) g->SetCellValue(row + 1, c, total(k.level2));
            switch (c) {
                case 13: case 19: case 25: case 26: case 27:
                    g->SetCellAlignment(0, 0, row + 1, c, 2);
                    break;
                case 18: case 21: case 22:
                    g->SetCellAlignment(0, 0, row, c, 2);
                    break;
                default:
                    // Moves to the next column and so skips the trace too: the log gets 0, then
                    // 13, 18, 19, 21, 22, 25, 26 and 27.
                    continue;
            }
            trace();
        }
    } catch (const corvalt::Error& e) {
        failed("NivLsStPlOstrane", e);
    }
}

}  // namespace corvalt::lists::modLsStPl
