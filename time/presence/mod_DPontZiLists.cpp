/*
 * Draws the daily presence lists into the window's hidden grid and previews them. SelLsPontZi sets
 * the list window, from which form() and grid() are served, and starts the list that matches the
 * selected name. That list passes its record set and a drawing body to build, which prepares a
 * Frame, runs the body and closes with the preview. Inside a body the order is fixed: captions
 * create the columns, titles measures them and starts the row count, then newRow adds rows. The
 * caption routines take no argument and reach the Frame through gFrame.
 */
#include "time/presence/mod_DPontZiLists.h"

#include <QFont>
#include <QListWidget>
#include <QWidget>

#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time {

using corvalt::Value;
using corvalt::print::TabulorGrid;

}  // namespace corvalt::time

namespace corvalt::time::mod_DPontZi {

using namespace sources;

namespace {

// ---- drawing

struct Frame {
    TabulorGrid* g = nullptr;
    QFont font;
    // Width of one "X", the unit in which column widths are given.
    double charWidth = 0;
    int rowHeight = 0;
    int rowsPerPage = 0;
    // Counted rows that still fit on the current page.
    int budget = 0;
    int row = 2;  // the last written row
    // Starts at 3 because grid rows 1 and 2 hold the captions.
    int pageStart = 3;
    int cols = 0;
    std::vector<int32_t> pages;
};

// Points to the Frame on build's stack, so it is valid only while a list is being built and is set
// back to null afterwards.
Frame* gFrame = nullptr;

void status(const QString& t) {
    Host().statusText(t);
}

// Steps 2 to 6 of every list: orientation, rows per page, row height, margins,
// page header and footer, the page-start list.
void openFrame(Frame& f) {
    // Ended by closeFrame, or by the catch in build when drawing fails.
    wfZorvexInterface::SetBusy(true);
    f.g = grid();
    // Set before the grid is handed to GetRowsPerPage, so that the count can follow the
    // orientation to be printed.
    f.g->SetLandscape(modLsUtils::IsLandscape(form()));
    f.rowsPerPage = modLsUtils::GetRowsPerPage(form(), f.g, 2);
    f.font = modLsUtils::GetListFont(form());
    f.charWidth = modLsUtils::GetTextWidth(form(), 0, 0, QStringLiteral("X"));
    // Stays 1 only for a window without DBcb_Spat; otherwise the combo's text decides.
    double spacing = 1;
    if (form()->findChild<QWidget*>(QStringLiteral("DBcb_Spat")))
        spacing = WindowControls(form()).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
    f.rowHeight = modLsUtils::CalcRowHeight(
        double(Value(modLsUtils::GetTextHeight(form(), 0, 0, QStringLiteral("X"))).toInt16()), spacing);
    modLsUtils::SetPageMargins(f.g);
    modLsUtils::SetListHeader(f.g, f.font);
    modLsUtils::ClearListFooter(f.g, f.font);
    f.pages = {3};
    LsPageRows = f.pages;
}

// Step 7, the common part of the caption routines: the font, the columns, two
// caption rows, the fixed rows and columns, the top line.
void openCaptions(Frame& f, int columns) {
    f.g->SetTextFont(3, 0, 0, f.font);
    f.g->HideCols(0, 0, !NoHost);
    f.g->HideRows(0, 0, true);
    // Columns and rows are appended at the end, while the captions address them as 1 to columns
    // and 1 to 2. The grid must therefore come in empty, apart from row and column 0.
    f.g->InsertCols(f.g->GetColCount() + 1, columns);
    f.g->InsertRows(f.g->GetRowCount() + 1, 2);
    f.g->SetFrozenRows(2, 2);
    f.g->SetBordersWidth(1, 1, 1, columns, 2, 2);
    for (int r = 1; r <= 2; ++r) f.g->SetRowHeight(r, f.rowHeight);
}

// Takes the width in characters: 30 asks for the room of thirty "X" in the list font.
void width(Frame& f, int col, double characters) {
    modXSgrFunc::SetColWidth(f.g, Value(int32_t(col)), f.charWidth, characters);
}

// A caption over rows r1..r2 and columns c1..c2, with the lines under, to the
// right and, in the first column, to the left.
void caption(Frame& f, int r1, int c1, int r2, int c2, const QString& text) {
    // A single cell needs no merging. A merged block shows the text of its top left cell, which is
    // where the value, font and alignment go.
    if (r1 != r2 || c1 != c2) f.g->SetCoveredCellsRowCol(r1, c1, r2, c2);
    f.g->SetCellValue(r1, c1, text);
    f.g->SetTextFont(0, r1, c1, f.font);
    f.g->SetCellAlignment(0, 0, r1, c1, 1);
    // The fifth argument picks the side: 4 is under, 3 right, 1 left, and 2 is the top line drawn
    // by openCaptions. A left line is needed in column 1 alone, as further columns use their
    // neighbour's right line.
    f.g->SetBordersWidth(r1, c1, r2, c2, 4, 1);
    f.g->SetBordersWidth(r1, c1, r2, c2, 3, 1);
    if (c1 == 1) f.g->SetBordersWidth(r1, c1, r2, c2, 1, 1);
}

// Steps 8 and 9: the title lines and the start of the body.
void titles(Frame& f, const QString& title, const QString& subtitle) {
    const int size = Value(f.font.pointSizeF()).toInt16();
    f.g->SetHeaderText(6, 2, QString(), size, true);
    f.g->SetHeaderText(7, 2, title, size, true);
    f.g->SetHeaderText(8, 2, subtitle, size, true);
    for (int line = 6; line <= 8; ++line) f.g->SetHeaderFooterFont(0, line, 2, f.font);
    // Must follow the caption routine, because the number of columns is read from the grid. Row
    // lines and the closing line run up to this column.
    f.cols = f.g->GetColCount();
    f.g->HideCols(0, 0, true);
    // Three rows of the page are held back: with 50 rows per page, 47 body rows fit before a
    // break.
    f.budget = f.rowsPerPage - 3;
    f.row = 2;
    f.pageStart = 3;
}

QString dateSubtitle() {
    return QStringLiteral("in data : ") + dmy(theDate());
}

// A new row at the end of the grid; a row of the page budget breaks the page
// before it when the page is full.
int newRow(Frame& f, bool counts = true) {
    // With a budget of 47 the first page takes grid rows 3 to 49. The next counted row finds the
    // budget at 0, breaks the page before row 50, makes 50 the page start and fills the budget
    // again before using one row of it.
    if (counts) {
        if (f.budget <= 0) {
            f.g->SetPageBreak(2, f.row + 1, true);
            f.pageStart = f.row + 1;
            f.budget = f.rowsPerPage - 3;
        }
        --f.budget;
    }
    // The grid and f.row grow together, so f.row stays the number of the last grid row. A row
    // inserted elsewhere would send later cells to the wrong row.
    f.g->InsertRows(f.g->GetRowCount() + 1, 1);
    ++f.row;
    f.g->SetRowHeight(f.row, f.rowHeight);
    return f.row;
}

// With align left at -1 the cell keeps the alignment it has.
void put(Frame& f, int row, int col, const QString& text, int align = -1) {
    f.g->SetCellValue(row, col, text);
    if (align >= 0) f.g->SetCellAlignment(0, 0, row, col, align);
}
void span(Frame& f, int row, int c1, int c2, const QString& text, int align = -1) {
    f.g->SetCoveredCellsRowCol(row, c1, row, c2);
    put(f, row, c1, text, align);
}

constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;

// Steps 11 and 12: the closing line, the preview, the grid emptied after it.
void closeFrame(Frame& f) {
    // f.row is still the last row written, so the line ends up under the list.
    f.g->SetBordersWidth(f.row, 1, f.row, f.cols, 4, 2);
    f.pages.push_back(f.pageStart);
    wfZorvexInterface::SetBusy(false);
    f.g->SetCellAlignment(3, 1, 0, 0, 4);
    f.g->RecalcLayout();
    f.g->SetPCenter(false, true);
    // Published for the preview and withdrawn once it returns, so no page list of a finished
    // report stays behind.
    LsPageRows = f.pages;
    f.g->PrintPreview(1);
    // Emptied so that the next list can append its columns and rows from 1 again. This happens as
    // soon as PrintPreview returns, so the preview must be done with the grid by then.
    modLsUtils::ClearListGrid(f.g);
    LsPageRows.reset();
}

// The frame of a builder: the record set first (nothing drawn when there is
// none or it is empty), then the drawing, whose failures are the builder's.
template <class Body>
void build(const char* name, const std::shared_ptr<stravon::DBRecordset>& rs, Body body) {
    // Both early exits come before openFrame, so there is no busy sign to take back. A null record
    // set ends quietly here, an empty one leaves a text in the status bar.
    if (!rs) return;
    if (rs->Eof()) {
        status(kEmpty);
        return;
    }
    Frame f;
    // Set before the body runs, since the caption routines look for the Frame here.
    gFrame = &f;
    try {
        openFrame(f);
        body(f, rs);
        closeFrame(f);
    } catch (const corvalt::Error& e) {
        // closeFrame may not have been reached, so the busy sign and the page list are put back
        // here.
        wfZorvexInterface::SetBusy(false);
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("mod_DPontZi::") + QLatin1String(name));
        Host().messageBox(QStringLiteral("Eroare la generarea listei"), kTitle, kStop);
        LsPageRows.reset();
    }
    gFrame = nullptr;
}

Frame& frame() {
    // A caption routine called outside build gets an error instead of following a null pointer.
    if (!gFrame) throw corvalt::Error(91, QStringLiteral("mod_DPontZi"), QStringLiteral("Nicio lista in lucru"));
    return *gFrame;
}

// The summaries' rows: the work place on its first shift row, the counts of
// the pair.
template <class Values>
void summaryRows(Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs, const SummaryCounts& counts, int firstCount,
                 Values values, std::vector<int64_t>& totals, int64_t& nrScrTotal) {
    // Counts work places, not rows, so a place with three shifts takes one number. A new place is
    // noticed by comparing with the row before, which needs the record set to keep the rows of a
    // place together.
    int nr = 0;
    bool first = true;
    int32_t locM = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t l = number(rs, "Cod_LocM");
        const int row = newRow(f);
        // The flag is needed because locM starts at 0: a first work place with code 0 would
        // otherwise pass for one already printed.
        if (first || l != locM) {
            first = false;
            locM = l;
            status(QStringLiteral("Loc Munca : ") + field(rs, "Den_LocM"));
            f.g->SetBordersWidth(row, 1, row, f.cols, 2, 1);
            put(f, row, 1, QString::number(++nr), kRight);
            put(f, row, 2, QString::number(l), kRight);
            put(f, row, 3, field(rs, "Den_LocM"));
        }
        const int32_t sch = number(rs, "Sch");
        put(f, row, 4, QString::number(sch), kRight);
        // The record set supplies the pairs of work place and shift; their numbers come from
        // counts under the same pair.
        const PairCounts c = counts.value({l, sch});
        nrScrTotal += c.nrScr;
        put(f, row, 5, QString::number(c.nrScr), kRight);
        // Called after newRow, so a callback may write into the current row through f.row, as
        // LsPrezZilCentPLP does for its Total column.
        const std::vector<int64_t> v = values(c);
        for (size_t i = 0; i < v.size(); ++i) {
            // Added by position, so totals needs at least as many elements as values returns.
            totals[i] += v[i];
            put(f, row, firstCount + int(i), QString::number(v[i]), kRight);
        }
    }
}

// The count columns of a pair: the codes, Prez, NePon.
std::vector<int64_t> countColumns(const PairCounts& c) {
    // The order must match the headings of summaryCaptions: the codes, then "Prez.", then
    // "Nepon.".
    std::vector<int64_t> v(c.codes.begin(), c.codes.end());
    v.push_back(c.prez);
    v.push_back(c.nePon);
    return v;
}

void summaryTotals(Frame& f, int firstCount, const std::vector<int64_t>& totals, int64_t nrScrTotal, bool grand) {
    f.g->SetBordersWidth(f.row, 1, f.row, f.cols, 4, 1);
    // Not counted against the page, so no break can separate the totals from the last row above
    // them.
    const int row = newRow(f, false);
    put(f, row, 3, QStringLiteral("TOTAL"));
    put(f, row, 5, QString::number(nrScrTotal), kRight);
    int64_t all = 0;
    for (size_t i = 0; i < totals.size(); ++i) {
        all += totals[i];
        put(f, row, firstCount + int(i), QString::number(totals[i]), kRight);
    }
    // Column 6 is "Total" only in the list by place of recording. In the other summary it is the
    // first count column, and writing here would replace its sum.
    if (grand) put(f, row, 6, QString::number(all), kRight);
}

}  // namespace

const QStringList& ListNames() {
    static const QStringList names{QStringLiteral("Pontaj zilnic detaliat"), QStringLiteral("Prezenta zilnica (detaliat)"),
                                   QStringLiteral("Prezenta zilnica (centralizat pe locul de pontare)"),
                                   QStringLiteral("Prezenta zilnica (centralizat pe locul de apartenenta)"),
                                   QStringLiteral("Nepontati in data (detaliat)")};
    return names;
}

void SelLsPontZi(QWidget* f) {
    SetListWindow(f);
    // Without a window, a list or a selected item the name stays empty, matches no list and ends
    // in the message below.
    auto* lst = f ? f->findChild<QListWidget*>(QStringLiteral("Lst")) : nullptr;
    const QString name = lst && lst->currentItem() ? lst->currentItem()->text() : QString();
    const QStringList& n = ListNames();
    if (name == n[0])
        LsPontZiDet();
    else if (name == n[1])
        LsPrezZilDet();
    else if (name == n[2])
        LsPrezZilCentPLP();
    else if (name == n[3])
        LsPrezZilCentPLA();
    else if (name == n[4])
        LsNePonZi();
    else
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat ..."), QString(), kInformation, kTitle);
    // Released after the list is done, so that form() and grid() do not go on referring to this
    // window.
    SetListWindow(nullptr);
}

// ---- captions

void CapLsPontZiDet() {
    Frame& f = frame();
    openCaptions(f, 10);
    // The two caption rows describe two kinds of body row: the upper one the employee's line with
    // name and Marca, the lower one the daily lines with "Ord." and work place. Headings used by
    // both or standing alone cover both rows.
    caption(f, 1, 1, 2, 2, QStringLiteral("Nr. Crt."));
    caption(f, 1, 3, 1, 4, QStringLiteral("Nume si prenume"));
    caption(f, 1, 5, 1, 5, QStringLiteral("Marca"));
    const char* right[] = {"Sch.", "Ech.", "Data", "Pontat", "Operator"};
    for (int i = 0; i < 5; ++i) caption(f, 1, 6 + i, 2, 6 + i, QLatin1String(right[i]));
    caption(f, 2, 3, 2, 3, QStringLiteral("Ord."));
    caption(f, 2, 4, 2, 5, QStringLiteral("Loc de munca"));
    const double widths[] = {3, 3, 4.5, 30, 6, 5, 5, 11, 7, 15};
    for (int c = 0; c < 10; ++c) width(f, c + 1, widths[c]);
    f.g->SetCellAlignment(1, 0, 0, 8, kCentre);
    f.g->SetCellAlignment(1, 0, 0, 9, kLeft);
}

void CapLsPrezZilDet() {
    Frame& f = frame();
    openCaptions(f, 9);
    const std::pair<const char*, double> cols[] = {{"Nr. Crt.", 5}, {"Marca", 6.5},
                                                   {"Nume si prenume", 31}, {"Cod LM", 5.5},
                                                   {"Denumire Loc de Munca", 35}, {"Sch.", 5},
                                                   {"Ech.", 5}, {"Pontat", 6},
                                                   {"Operator", 25}};
    // The loop takes its nine columns from the table, and openCaptions was given the same number;
    // a new column changes all three places.
    for (int c = 0; c < 9; ++c) {
        caption(f, 1, c + 1, 2, c + 1, QLatin1String(cols[c].first));
        width(f, c + 1, cols[c].second);
    }
}

namespace {

// Without "Total" the count columns start at 6, with it at 7. The lists pass that start as
// firstCount, so both have to change together.
void summaryCaptions(bool withTotal) {
    Frame& f = frame();
    QStringList names{QStringLiteral("Nr. Crt."), QStringLiteral("Cod LM"), QStringLiteral("Denumire Loc de Munca"),
                      QStringLiteral("Sch."), QStringLiteral("NrScr")};
    if (withTotal) names << QStringLiteral("Total");
    names << SummaryCodes() << QStringLiteral("Prez.") << QStringLiteral("Nepon.");
    openCaptions(f, int(names.size()));
    const double lead[] = {4, 6.5, 30, 5};
    for (int c = 0; c < names.size(); ++c) {
        caption(f, 1, c + 1, 2, c + 1, names[c]);
        // The first four columns have widths of their own, the number columns share 5.5.
        width(f, c + 1, c < 4 ? lead[c] : 5.5);
    }
    // Found by name because "Total" shifts it by one place; the + 1 turns the list index into a
    // grid column.
    const int ef = int(names.indexOf(QStringLiteral("EF"))) + 1;
    f.g->SetCellAlignment(1, 0, 0, ef, kCentre);
    f.g->SetCellAlignment(1, 0, 0, ef + 1, kLeft);
}

}  // namespace

void CapLsPrezZilDetPLP() {
    summaryCaptions(true);
}

void CapLsPrezZilDetPLA() {
    summaryCaptions(false);
}

void CapLsNePonZi() {
    Frame& f = frame();
    openCaptions(f, 7);
    // The upper caption row belongs to the work place lines of the body, the lower one to the
    // people listed under them.
    caption(f, 1, 1, 1, 1, QStringLiteral("Cod LM"));
    caption(f, 1, 2, 1, 7, QStringLiteral("Loc de munca"));
    caption(f, 2, 1, 2, 2, QStringLiteral("Nr. crt."));
    caption(f, 2, 3, 2, 4, QStringLiteral("Nume si prenume"));
    caption(f, 2, 5, 2, 5, QStringLiteral("Marca"));
    caption(f, 2, 6, 2, 6, QStringLiteral("Sch."));
    caption(f, 2, 7, 2, 7, QStringLiteral("Ech."));
    width(f, 1, 7);
    width(f, 2, 3.5);
    width(f, 3, 40);
    width(f, 5, 6.5);
    width(f, 6, 5);
    width(f, 7, 5);
}

// ---- the lists

void LsPontZiDet() {
    build("LsPontZiDet", GetRcsPontZiDet(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        CapLsPontZiDet();
        titles(f, QStringLiteral("LISTA DE PONTAJ ZILNIC DETALIAT"),
               QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                   QStringLiteral(", intre :") + dmy(firstDate()) + QStringLiteral(" si ") + dmy(theDate()));
        // nr numbers the employees through the whole list, ord the daily rows of one employee.
        // Three rows for one Marca and two for the next print as 1 with 1, 2, 3 and then 2 with 1,
        // 2: seven grid rows, headings included.
        int nr = 0, ord = 0;
        bool first = true;
        int32_t marca = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t m = number(rs, "Marca");
            // Compares with the previous row only, so the rows of an employee must follow one
            // another; otherwise the heading would be printed again under a new number.
            if (first || m != marca) {
                first = false;
                marca = m;
                ord = 0;
                status(QStringLiteral("Marca : ") + QString::number(m));
                const int row = newRow(f);
                span(f, row, 1, 2, QString::number(++nr), kRight);
                span(f, row, 3, 4, field(rs, "Nume_Pren"));
                put(f, row, 5, QString::number(m), kRight);
                f.g->SetCoveredCellsRowCol(row, 6, row, 10);
                f.g->SetBordersWidth(row, 1, row, 10, 2, 1);
                f.g->SetBordersWidth(row, 1, row, 10, 4, 1);
            }
            // A second row for the same record: the heading above had its own, and both use up the
            // page budget.
            const int row = newRow(f);
            put(f, row, 3, QString::number(++ord), kRight);
            span(f, row, 4, 5, field(rs, "Den_LocM"));
            put(f, row, 6, field(rs, "Sch"), kRight);
            put(f, row, 7, field(rs, "Ech"), kRight);
            put(f, row, 8, dateField(rs, "Data"), kCentre);
            put(f, row, 9, field(rs, "Pontat"), kLeft);
            put(f, row, 10, field(rs, "Oper"), kLeft);
        }
    });
}

void LsPrezZilDet() {
    build("LsPrezZilDet", GetRcsPrezZilDet(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        CapLsPrezZilDet();
        titles(f, QStringLiteral("LISTA DETALIATA DE PREZENTA ZILNICA"), dateSubtitle());
        int nr = 0;
        bool first = true;
        int32_t marca = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t m = number(rs, "Marca");
            const int row = newRow(f);
            // Number, Marca and name appear on the employee's first row, under a dividing line;
            // further rows leave them blank.
            if (first || m != marca) {
                first = false;
                marca = m;
                status(QStringLiteral("Marca : ") + QString::number(m));
                f.g->SetBordersWidth(row, 1, row, f.cols, 2, 1);
                put(f, row, 1, QString::number(++nr), kRight);
                put(f, row, 2, QString::number(m), kRight);
                put(f, row, 3, field(rs, "Nume_Pren"));
            }
            put(f, row, 4, field(rs, "Cod_LocM"), kRight);
            // The names in the loop fill columns 5 to 9 in the order of the captions, so they have
            // to be moved together.
            int c = 5;
            for (const char* n : {"Den_LocM", "Sch", "Ech", "Pontat", "Oper"}) put(f, row, c++, field(rs, n), kLeft);
        }
    });
}

void LsPrezZilCentPLP() {
    build("LsPrezZilCentPLP", GetRcsPrezZilPLP(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const SummaryCounts counts = CountsByPlaceOfRecording();
        CapLsPrezZilDetPLP();
        titles(f, QStringLiteral("LISTA CENTRALIZATA DE PREZENTA ZILNICA PE LOCUL DE PONTARE"), dateSubtitle());
        // One sum for each value that countColumns returns; the lengths must agree because
        // summaryRows adds by index.
        std::vector<int64_t> totals(12, 0);
        int64_t nrScr = 0;
        summaryRows(
            f, rs, counts, 7,
            [&f](const PairCounts& c) {
                // Besides passing on the counts, this writes their sum into column 6. Codes adding
                // up to 3, with 20 under "Prez." and 2 under "Nepon.", give 25; NrScr is not part
                // of it.
                const std::vector<int64_t> v = countColumns(c);
                int64_t sum = 0;
                for (int64_t x : v) sum += x;
                put(f, f.row, 6, QString::number(sum), kRight);
                return v;
            },
            totals, nrScr);
        summaryTotals(f, 7, totals, nrScr, true);
    });
}

void LsPrezZilCentPLA() {
    build("LsPrezZilCentPLA", GetRcsPrezZilPLA(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const SummaryCounts counts = CountsByHomeWorkPlace();
        CapLsPrezZilDetPLA();
        titles(f, QStringLiteral("LISTA CENTRALIZATA DE PREZENTA ZILNICA PE LOCUL DE APARTENENTA"), dateSubtitle());
        std::vector<int64_t> totals(12, 0);
        int64_t nrScr = 0;
        // There is no "Total" column here, so the counts start at 6, countColumns is passed as it
        // is and the totals row gets no grand total.
        summaryRows(f, rs, counts, 6, countColumns, totals, nrScr);
        summaryTotals(f, 6, totals, nrScr, false);
    });
}

void LsNePonZi() {
    build("LsNePonZi", GetRcsNePonPonZi(), [](Frame& f, const std::shared_ptr<stravon::DBRecordset>& rs) {
        CapLsNePonZi();
        titles(f, QStringLiteral("LISTA NEPONTATILOR PE LOC DE APARTENENTA"), dateSubtitle());
        // Never set back, so people are numbered through the whole list and not within their work
        // place.
        int nr = 0;
        bool first = true;
        int32_t locM = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t l = number(rs, "Cod_LocM");
            if (first || l != locM) {
                first = false;
                locM = l;
                status(QStringLiteral("LocM : ") + field(rs, "Den_LocM"));
                // The heading row of a work place, with code and name between two lines; it takes
                // a row of the page like the people below it.
                const int row = newRow(f);
                put(f, row, 1, QString::number(l), kRight);
                span(f, row, 2, 7, field(rs, "Den_LocM"));
                f.g->SetBordersWidth(row, 1, row, 7, 2, 1);
                f.g->SetBordersWidth(row, 1, row, 7, 4, 1);
            }
            const int row = newRow(f);
            span(f, row, 1, 2, QString::number(++nr), kRight);
            span(f, row, 3, 4, field(rs, "NuPre"));
            put(f, row, 5, field(rs, "Marca"), kRight);
            put(f, row, 6, field(rs, "Sch"), kRight);
            put(f, row, 7, field(rs, "Ech"), kRight);
        }
    });
}

}  // namespace corvalt::time::mod_DPontZi
