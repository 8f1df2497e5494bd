// Cell operations of the grid: merges, borders, alignment codes, structure
// changes and what they carry along, reads and writes.
#include "platform/print/CellPainter.h"
#include "platform/print/Fonts.h"
#include "platform/print/tests/Support.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace corvalt::print {
namespace {

using test::call;

// The caller owns the grid and wraps it in a unique_ptr. Rows and columns count from 1; row 0 is
// the caption row, which the tests write to as well and which GetRowCount() leaves out.
TabulorGrid* makeGrid(int rows, int cols) {
    auto* g = new TabulorGrid;
    g->InsertCols(1, cols);
    g->InsertRows(1, rows);
    return g;
}

// ------------------------------------------------------------------ merges

struct MergeCase {
    // `expected` is compared with the sheet's whole span list, so a case also fails when a span is
    // left over or the spans stand in another order.
    const char* name;
    std::vector<Span> calls;  // corners as passed
    std::vector<Span> expected;
};

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

// The cases are worked out for these 4 rows and 10 columns; another grid size would change where
// their spans are clipped.
TEST_P(MergeTest, SpansAfterCalls) {
    std::unique_ptr<TabulorGrid> g(makeGrid(4, 10));
    for (const Span& s : GetParam().calls) call(*g, 36, {s.r1, s.c1, s.r2, s.c2});
    EXPECT_EQ(g->sheet().spans(), GetParam().expected);
}

// Corners are sorted, then cut to the grid: {1, 8, 2, 15} ends at column 10, and {4, 10, 6, 12}
// shrinks to cell (4, 10) alone, which is no span. A later span that shares a cell with an earlier
// one, here (2, 2), replaces it whole, while spans that merely touch both stay.
INSTANTIATE_TEST_SUITE_P(
    Cells, MergeTest,
    ::testing::Values(MergeCase{"caption", {{1, 7, 1, 10}}, {{1, 7, 1, 10}}},
                      MergeCase{"reversed", {{3, 4, 1, 2}}, {{1, 2, 3, 4}}},
                      MergeCase{"past_last_column", {{1, 8, 2, 15}}, {{1, 8, 2, 10}}},
                      MergeCase{"past_last_row", {{3, 1, 9, 2}}, {{3, 1, 4, 2}}},
                      MergeCase{"one_cell", {{2, 2, 2, 2}}, {}},
                      MergeCase{"clipped_to_one_cell", {{4, 10, 6, 12}}, {}},
                      MergeCase{"overlap_replaces", {{1, 1, 2, 2}, {2, 2, 3, 3}}, {{2, 2, 3, 3}}},
                      MergeCase{
                          "neighbours_kept", {{1, 1, 1, 2}, {2, 1, 2, 2}}, {{1, 1, 1, 2}, {2, 1, 2, 2}}},
                      MergeCase{"outside_grid", {{6, 1, 8, 3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is written to cell (1, 7) and found from each covered column by way of the span's first
// corner. Column 6 marks the left limit of the merge.
TEST(Cells, MergedCaptionShowsFirstCellOverTheRange) {
    std::unique_ptr<TabulorGrid> g(makeGrid(2, 10));
    call(*g, 36, {1, 7, 1, 10});
    call(*g, 14, {1, 7, "Sporuri"});
    for (int c = 7; c <= 10; ++c) {
        const Span* s = g->sheet().spanAt(1, c);
        ASSERT_NE(s, nullptr) << c;
        EXPECT_EQ(g->sheet().cell(s->r1, s->c1).text, "Sporuri");
    }
    EXPECT_EQ(g->sheet().spanAt(1, 6), nullptr);
}

// ------------------------------------------------------------------ borders

struct BorderCase {
    // A width of -1 means no line, and 0 is a line of its own. Just `before[0]` is read: {-1}
    // skips the first call, and {1} puts width 1 on all four sides of the whole grid before the
    // call under test.
    const char* name;
    int c1, c2, side, width;
    std::array<int, 4> before;    // widths set on all sides first (-1: none)
    std::array<int, 4> expected;  // left, top, right, bottom of cell (1, 2)
};

class BorderTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderTest, SidesAndWidths) {
    const auto& p = GetParam();
    std::unique_ptr<TabulorGrid> g(makeGrid(3, 4));
    if (p.before[0] >= 0) call(*g, 80, {1, 1, 3, 4, 0, p.before[0]});
    // Arguments are the two corners, the side and the width. Side codes 1 to 4 stand for left,
    // top, right and bottom, which are the indexes 0 to 3 of `border`.
    call(*g, 80, {1, p.c1, 3, p.c2, p.side, p.width});
    // Cell (2, 2) lies in the middle row of the range, so its top and bottom are not the range's
    // edges. A side is therefore set on each cell of the range and not just along its outline:
    // bottom_thick gives this cell a bottom of 2 although the range ends at row 3.
    const CellStyle& s = g->sheet().style(2, 2);
    EXPECT_EQ(
        (std::array<int, 4>{s.border[0].width, s.border[1].width, s.border[2].width, s.border[3].width}),
        p.expected);
}

// Stored widths stay within -1 to 2: 5 becomes 2, and -2 becomes -1, which takes the line away
// from that side and leaves the other three. Side 0 and a side above 4 both mean all sides.
// Columns given as 4 to 1 still cover column 2, and columns 3 to 4 leave it alone.
INSTANTIATE_TEST_SUITE_P(
    Cells, BorderTest,
    ::testing::Values(BorderCase{"left_thin", 1, 4, 1, 1, {-1}, {1, -1, -1, -1}},
                      BorderCase{"top_thin", 1, 4, 2, 1, {-1}, {-1, 1, -1, -1}},
                      BorderCase{"right_thick", 1, 4, 3, 2, {-1}, {-1, -1, 2, -1}},
                      BorderCase{"bottom_thick", 1, 4, 4, 2, {-1}, {-1, -1, -1, 2}},
                      BorderCase{"side_zero_is_all", 1, 4, 0, 1, {-1}, {1, 1, 1, 1}},
                      BorderCase{"side_above_four_is_all", 1, 4, 7, 1, {-1}, {1, 1, 1, 1}},
                      BorderCase{"width_zero_hairline", 1, 4, 2, 0, {-1}, {-1, 0, -1, -1}},
                      BorderCase{"negative_removes", 1, 4, 3, -2, {1}, {1, 1, -1, 1}},
                      BorderCase{"wide_is_thick", 1, 4, 1, 5, {-1}, {2, -1, -1, -1}},
                      BorderCase{"reversed_columns", 4, 1, 0, 1, {-1}, {1, 1, 1, 1}},
                      BorderCase{"outside_range_untouched", 3, 4, 0, 1, {-1}, {-1, -1, -1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cells, BorderColourKeepsWidth) {
    std::unique_ptr<TabulorGrid> g(makeGrid(2, 2));
    call(*g, 80, {1, 1, 2, 2, 0, 1});
    // The colour is one number with a byte for each channel, 128 + 32768 + 8388608 = 8421504 for
    // mid grey. It is set for side 4, the bottom, so the top must stay black and the width of 1
    // from the call before must survive.
    call(*g, 81, {1, 1, 2, 2, 4, 128 + 256 * 128 + 65536 * 128});
    const CellStyle& s = g->sheet().style(1, 1);
    EXPECT_EQ(s.border[SideBottom].width, 1);
    EXPECT_EQ(QColor::fromRgba(s.border[SideBottom].colour), QColor(128, 128, 128));
    EXPECT_EQ(QColor::fromRgba(s.border[SideTop].colour), QColor(0, 0, 0));
}

// ------------------------------------------------------------------ alignment

struct AlignCase {
    // `axis` is 0 for horizontal and 1 for vertical. Both results are checked in each case, so a
    // code that disturbs the other axis is noticed.
    const char* name;
    int axis, code;
    HAlign h;
    VAlign v;
};

class AlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTest, CodesAreDrawingFlags) {
    const auto& p = GetParam();
    std::unique_ptr<TabulorGrid> g(makeGrid(1, 1));
    // The arguments are scope, axis, row, column and code; scope 0 is a single cell.
    call(*g, 20, {0, p.axis, 1, 1, p.code});
    EXPECT_EQ(g->sheet().style(1, 1).h, p.h);
    EXPECT_EQ(g->sheet().style(1, 1).v, p.v);
}

// An untouched cell is left and bottom aligned, which is what the axis that is not set must still
// show. Code 4 centres vertically even when it is given for the horizontal axis, and an unknown
// code such as 5 on that axis changes nothing.
INSTANTIATE_TEST_SUITE_P(Cells, AlignTest,
                         ::testing::Values(AlignCase{"h_left", 0, 0, HAlign::Left, VAlign::Bottom},
                                           AlignCase{"h_centre", 0, 1, HAlign::Centre, VAlign::Bottom},
                                           AlignCase{"h_right", 0, 2, HAlign::Right, VAlign::Bottom},
                                           AlignCase{"h_axis_code4_is_vcentre", 0, 4, HAlign::Left,
                                                     VAlign::Centre},
                                           AlignCase{"v_top", 1, 0, HAlign::Left, VAlign::Top},
                                           AlignCase{"v_centre", 1, 4, HAlign::Left, VAlign::Centre},
                                           AlignCase{"v_bottom", 1, 8, HAlign::Left, VAlign::Bottom},
                                           AlignCase{"v_three_centres", 1, 3, HAlign::Left, VAlign::Centre},
                                           AlignCase{"unknown_ignored", 0, 5, HAlign::Left, VAlign::Bottom}),
                         [](const auto& info) { return std::string(info.param.name); });

// Scope 1 sets a column, 2 a row and 3 the whole grid. Where a column and a row setting meet, the
// later call wins: (3, 2) is first set right with its column and then centred with its row. The
// grid-wide call concerns the vertical axis alone, so the horizontal settings outlive it.
TEST(Cells, AlignmentScopes) {
    std::unique_ptr<TabulorGrid> g(makeGrid(3, 3));
    call(*g, 20, {1, 0, 1, 2, 2});  // column 2 right, row argument ignored
    call(*g, 20, {2, 0, 3, 0, 1});  // row 3 centred
    call(*g, 20, {3, 1, 0, 0, 4});  // every cell vertically centred
    // `s` is read again after a row has been added, so it has to refer to the grid's own sheet; a
    // copy would not have row 4.
    const Sheet& s = g->sheet();
    EXPECT_EQ(s.style(1, 2).h, HAlign::Right);
    EXPECT_EQ(s.style(2, 2).h, HAlign::Right);
    EXPECT_EQ(s.style(1, 1).h, HAlign::Left);
    EXPECT_EQ(s.style(3, 1).h, HAlign::Centre);
    EXPECT_EQ(s.style(3, 2).h, HAlign::Centre);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.style(r, c).v, VAlign::Centre);
    // Rows added later take the grid-wide and the column settings.
    call(*g, 1, {4, 1});
    EXPECT_EQ(s.style(4, 1).v, VAlign::Centre);
    EXPECT_EQ(s.style(4, 2).h, HAlign::Right);
}

// ------------------------------------------------------------------ structure

struct InsertCase {
    // `ok` is the member's own answer. A refused insert must also leave the row count as it was.
    int row, count;
    bool ok;
};

// With 3 rows, row 4 is one past the last and appends, while row 1 inserts before everything. Rows
// 0 and 6 are refused, and so is a count of 0. Each case starts from a new grid, so the expected
// count is always 3 or 3 plus the count.
TEST(Structure, InsertRowsAnswers) {
    const InsertCase cases[] = {{4, 1, true}, {1, 2, true}, {0, 1, false}, {6, 1, false}, {4, 0, false}};
    for (const auto& c : cases) {
        std::unique_ptr<TabulorGrid> g(makeGrid(3, 2));
        EXPECT_EQ(call(*g, 1, {c.row, c.count}).toBool(), c.ok) << c.row << "," << c.count;
        EXPECT_EQ(g->GetRowCount(), c.ok ? 3 + c.count : 3);
    }
}

TEST(Structure, AWidthForColumnMinusOneIsEveryColumns) {
    std::unique_ptr<TabulorGrid> g(makeGrid(2, 3));
    // Column -1 does more than loop over the present columns: the width also becomes the one that
    // new columns start with, as column 5 shows below.
    call(*g, 9, {-1, 10});
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g->GetColWidth(c), 10) << c;
    // The columns added afterwards take it too; a row height of -1 does the same for rows.
    g->InsertCols(4, 2);
    EXPECT_EQ(g->GetColWidth(5), 10);
    call(*g, 8, {-1, 25});
    EXPECT_EQ(g->GetRowHeight(2), 25);
    call(*g, 9, {-1, -5});
    EXPECT_EQ(g->GetColWidth(1), 10) << "a negative width is refused";
}

// Writing is not symmetrical: row 5 in a grid of 2 rows makes rows 3 to 5, but column 4 in a grid
// of 3 columns is dropped and adds no column. A write to row 0 is a caption and leaves the row
// count at 5.
TEST(Structure, WritesBelowTheLastRowExtendAndRightOfTheLastColumnAreIgnored) {
    std::unique_ptr<TabulorGrid> g(makeGrid(2, 3));
    call(*g, 14, {5, 2, "x"});
    EXPECT_EQ(g->GetRowCount(), 5);
    EXPECT_EQ(g->GetCellValue(5, 2), "x");
    call(*g, 14, {1, 4, "lost"});
    EXPECT_EQ(g->GetColCount(), 3);
    call(*g, 14, {0, 2, "Caption"});
    EXPECT_EQ(g->GetCellValue(0, 2), "Caption");
    EXPECT_EQ(g->GetRowCount(), 5);
}

// What belongs to a column moves with it: the text goes from column 1 to 2, the width of 120 from
// 2 to 3, and the span from columns 2-3 to 3-4. The new column 1 is empty.
TEST(Structure, InsertingAColumnBeforeColumnOneShiftsEverything) {
    std::unique_ptr<TabulorGrid> g(makeGrid(2, 3));
    call(*g, 14, {1, 1, "a"});
    call(*g, 9, {2, 120});
    call(*g, 36, {1, 2, 2, 3});
    call(*g, 2, {1, 1});
    EXPECT_EQ(g->GetColCount(), 4);
    EXPECT_EQ(g->GetCellValue(1, 2), "a");
    EXPECT_EQ(g->GetCellValue(1, 1), "");
    EXPECT_EQ(g->GetColWidth(3), 120);
    EXPECT_EQ(g->sheet().spans(), (std::vector<Span>{{1, 3, 2, 4}}));
}

// The break and the height of 40 start on row 4 and the span on rows 5 to 6. Two rows inserted
// before row 2 move them to 6 and 7-8; removing rows 1 to 3 brings them to 3 and 4-5. Deleting row
// 5 then cuts the span to row 4, where it lives on because it still covers two columns.
TEST(Structure, RowsMoveWithTheirBreaksHeightsAndSpans) {
    std::unique_ptr<TabulorGrid> g(makeGrid(6, 2));
    call(*g, 120, {2, 4, 1});
    call(*g, 8, {4, 40});
    call(*g, 36, {5, 1, 6, 2});
    call(*g, 1, {2, 2});  // two rows before row 2
    EXPECT_TRUE(g->sheet().row(6).pageBreak);
    EXPECT_FALSE(g->sheet().row(4).pageBreak);
    EXPECT_EQ(g->GetRowHeight(6), 40);
    EXPECT_EQ(g->sheet().spans(), (std::vector<Span>{{7, 1, 8, 2}}));
    call(*g, 73, {1, 3});  // remove rows 1..3
    EXPECT_TRUE(g->sheet().row(3).pageBreak);
    EXPECT_EQ(g->sheet().spans(), (std::vector<Span>{{4, 1, 5, 2}}));
    call(*g, 3, {5});  // a span loses its deleted row
    EXPECT_EQ(g->sheet().spans(), (std::vector<Span>{{4, 1, 4, 2}}));
}

// Mode 3 empties rows, columns, spans and frozen rows, but the margins, the header texts and the
// grid-wide font stay.
TEST(Structure, ClearKeepsPageSetUpAndDefaults) {
    std::unique_ptr<TabulorGrid> g(makeGrid(5, 3));
    call(*g, 116, {3, 0, 0, QVariant::fromValue(test::font("Arial Narrow", 8.25))});
    call(*g, 74, {10, 143, 10, 107});
    // The position is passed counting from 1 and stored counting from 0, so 2 and 3 are found at
    // header[1][2].
    call(*g, 49, {2, 3, "Pagina: $P/$N", 8, 0});
    call(*g, 36, {1, 1, 2, 2});
    call(*g, 120, {2, 3, 1});
    call(*g, 35, {2, 2});
    call(*g, 17, {3});
    EXPECT_EQ(g->GetRowCount(), 0);
    EXPECT_EQ(g->GetColCount(), 0);
    EXPECT_TRUE(g->sheet().spans().empty());
    EXPECT_EQ(g->sheet().frozenRows(), 0);
    EXPECT_EQ(g->pageSetup().marginTop, 143);
    EXPECT_EQ(g->pageSetup().header[1][2].text, "Pagina: $P/$N");
    // No cell is left after the clear. One column and one row are added so that cell (1, 1) exists
    // and can show that the font set for the whole grid still reaches new cells.
    call(*g, 2, {1, 1});
    call(*g, 1, {1, 1});
    EXPECT_EQ(g->sheet().style(1, 1).family, "Arial Narrow");
    EXPECT_FALSE(g->sheet().row(1).pageBreak);
}

// Unlike mode 3 above, mode 2 removes the rows and keeps the columns, with the texts of caption
// row 0.
TEST(Structure, ClearModeTwoKeepsColumnsAndCaptions) {
    std::unique_ptr<TabulorGrid> g(makeGrid(5, 2));
    call(*g, 14, {0, 1, "Marca"});
    call(*g, 17, {2});
    EXPECT_EQ(g->GetRowCount(), 0);
    EXPECT_EQ(g->GetColCount(), 2);
    EXPECT_EQ(g->GetCellValue(0, 1), "Marca");
}

TEST(Structure, CopyBlockCopiesTextsAndStylesNotSpansAndAddsRows) {
    std::unique_ptr<TabulorGrid> g(makeGrid(4, 3));
    call(*g, 14, {1, 1, "@@"});
    call(*g, 14, {2, 3, "B"});
    call(*g, 116, {0, 1, 1, QVariant::fromValue(test::font("Arial", 8, true))});
    call(*g, 36, {1, 1, 1, 2});
    // Copies rows 1-2 and columns 1-3 to the place whose first cell is (4, 1). The copy needs rows
    // 4 and 5, so one row is added to the four. The bold font of (1, 1) arrives at (4, 1), but the
    // merge of (1, 1) and (1, 2) is not repeated.
    call(*g, 166, {1, 1, 2, 3, 4, 1});
    EXPECT_EQ(g->GetRowCount(), 5);
    EXPECT_EQ(g->GetCellValue(4, 1), "@@");
    EXPECT_EQ(g->GetCellValue(5, 3), "B");
    EXPECT_TRUE(g->sheet().style(4, 1).bold);
    EXPECT_EQ(g->sheet().spans().size(), 1u);
}

// Zero means different things for the two sizes: a row height of 0 falls back to the default
// height, whereas a column width of 0 hides the column until it gets a width again.
TEST(Structure, SizesAndHiding) {
    std::unique_ptr<TabulorGrid> g(makeGrid(3, 3));
    call(*g, 8, {2, 0});
    EXPECT_EQ(g->GetRowHeight(2), g->sheet().defaultRowHeight());  // 0 keeps the default height
    call(*g, 8, {-1, 25});
    EXPECT_EQ(g->GetRowHeight(1), 25);
    call(*g, 1, {4, 1});
    EXPECT_EQ(g->GetRowHeight(4), 25);
    call(*g, 9, {2, 0});
    EXPECT_FALSE(g->sheet().colShown(2));
    call(*g, 9, {2, 585});
    EXPECT_TRUE(g->sheet().colShown(2));
    EXPECT_EQ(call(*g, 57, {2}).toInt(), 585);
    // Members 62 and 63 take a first and a last index and hide that range, of columns and of rows.
    // Index 0 is allowed, so the caption row and column 0 can be hidden too.
    call(*g, 62, {0, 0, -1});
    call(*g, 63, {0, 1, -1});
    EXPECT_FALSE(g->sheet().colShown(0));
    EXPECT_FALSE(g->sheet().rowShown(0));
    EXPECT_FALSE(g->sheet().rowShown(1));
    EXPECT_TRUE(g->sheet().rowShown(2));
}

// ------------------------------------------------------------------ reads and kinds

TEST(Cells, TickBoxesListsAndFieldNames) {
    std::unique_ptr<TabulorGrid> g(makeGrid(2, 3));
    call(*g, 11, {1, 1, 1, KindTickBox});
    call(*g, 11, {1, 1, 2, KindList});
    // The list has one entry per line, each a code, a tab and the text to show. The cell holds the
    // code, and displayText() looks its text up.
    call(*g, 18, {1, 1, 2, "1\tActiv\r\n2\tSuspendat\r\n"});
    call(*g, 14, {1, 2, "2"});
    EXPECT_EQ(g->GetCellValue(1, 1), "0");                 // an unticked box reads "0"
    EXPECT_EQ(g->GetCellValue(1, 2), "2");                 // a list cell reads its code...
    EXPECT_EQ(g->sheet().displayText(1, 2), "Suspendat");  // ...and shows its text
    // Here the kind is set for column 3 as a whole instead of for one cell, so the empty cell (2,
    // 3) reads as an unticked box, and so will rows added later.
    call(*g, 107, {3, 11, 0, 0});
    EXPECT_EQ(g->GetCellValue(2, 3), "0");
    call(*g, 1, {3, 1});
    EXPECT_EQ(g->sheet().style(3, 1).kind, KindTickBox);  // the column's kind reaches new rows
}

// ------------------------------------------------------------------ drawing

// A one-line cell is set from its font's own advances where that gives what the
// shaper gives, and by the shaper otherwise (ligatures, marks, tabs, underline):
// either way the text lands exactly where measuring it and drawing it puts it.
struct OneLineCase {
    // `text` is UTF-8 and is decoded with fromUtf8(), so the escapes in the cases rely on narrow
    // string literals being compiled as UTF-8.
    const char* name;
    const char* family;
    bool bold, underline;
    const char* text;
    int hCode;  // 0 left, 1 centre, 2 right
};

// GoogleTest finds this function by the type's namespace and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const OneLineCase& c, std::ostream* os) {
    *os << c.name;
}

class OneLineTest : public ::testing::TestWithParam<OneLineCase> {};

// Both images of a comparison come from here, so that size, format and resolution agree. The
// resolution is given in dots per metre: 96 dpi would be 96 / 0.0254 = 3779.5, rounded to 3780.
// The fill is needed because a new QImage has undefined pixels.
QImage blankPage() {
    QImage img(260, 40, QImage::Format_ARGB32_Premultiplied);
    const int dpm = qRound(kUnitDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

// The cell is painted once by CellPainter and once by hand from the font's metrics, and the two
// images are compared.
TEST_P(OneLineTest, LandsWhereMeasuringAndDrawingPutIt) {
    const auto& c = GetParam();
    std::unique_ptr<TabulorGrid> g(makeGrid(1, 1));
    QFont f = test::font(c.family, 9, c.bold);
    f.setUnderline(c.underline);
    g->SetTextFont(0, 1, 1, f);
    g->SetCellAlignment(0, 0, 1, 1, c.hCode);
    g->SetCellValue(1, 1, QString::fromUtf8(c.text));
    const QRectF rect(10, 10, 240, 19);

    QImage drawn = blankPage();
    {
        // The braces end the painter before the image is compared.
        QPainter p(&drawn);
        CellPainter(g->sheet()).paintCell(p, rect, 1, 1, false);
    }

    QImage expected = blankPage();
    {
        const CellStyle& st = g->sheet().style(1, 1);
        const QString text = g->sheet().displayText(1, 1);
        // The text is measured with the font on measureDevice(), but drawn below with the font
        // that fontForDevice() gives for the image.
        const QFontMetricsF fm(styleFont(st), measureDevice());
        const QRectF inner =
            rect.adjusted(CellPainter::kPadX, CellPainter::kPadY, -CellPainter::kPadX, -CellPainter::kPadY);
        const double w = fm.horizontalAdvance(text);
        // The positions below hold for a text that fits on one line; a wider one would give a
        // negative remainder and start outside the padding.
        ASSERT_LE(w, inner.width()) << "the case must fit its cell";
        // With an inner width of 200 and a text 80 wide, say, a left text starts at 0 from the
        // inner edge, a centred one at 60 and a right one at 120.
        double x = inner.left();
        if (st.h == HAlign::Centre) x = inner.left() + (inner.width() - w) / 2;
        if (st.h == HAlign::Right) x = inner.right() - w;
        QPainter p(&expected);
        p.setFont(fontForDevice(styleFont(st), &expected));
        p.setPen(QColor::fromRgba(st.fore));
        // drawText() with a point takes the baseline. Lifting it by the descent from the inner
        // bottom sets the line at the foot of the cell, which is the vertical alignment the cell
        // has by default.
        p.drawText(QPointF(x, inner.bottom() - fm.descent()), text);
    }
    // Equality of QImage is pixel by pixel, so a shift by a fraction of a pixel that changes the
    // smoothing at a letter's edge is enough to fail.
    EXPECT_TRUE(drawn == expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, OneLineTest,
    ::testing::Values(OneLineCase{"digits_left", "Arial Narrow", false, false, "Angajat 12345", 0},
                      OneLineCase{"romanian_right", "Arial", false, false, "Tipărire fișă ŞŢ Ș ț", 2},
                      OneLineCase{"kerned_pairs_centre", "Times New Roman", false, false, "AVATAR To Ty", 1},
                      OneLineCase{"amount_bold_right", "Arial", true, false, "1.234.567,89", 2},
                      OneLineCase{"ligatures", "DejaVu Sans", false, false, "office effect fi", 0},
                      OneLineCase{"combining_mark", "Times New Roman", true, false, "a\u0301b", 2},
                      OneLineCase{"tab", "Arial", false, false, "a\tb", 0},
                      OneLineCase{"underlined", "Arial", false, true, "Total general", 2},
                      OneLineCase{"dashes_quotes", "Courier New", false, false,
                                  "\u201eA\u201d \u2013 5 \u20ac", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A long text in a merged cell wraps at its words; where its lines would stand
// higher than the cell (a job name in a one-row cell of the statement), the text is
// made smaller until it stands whole inside, never cut through at the cell's edges.
// Arial 9 pt at 96 dpi is 12 px high: "FUNCȚIONAR ADMINISTRATIV" is about 150 px
// wide, so in a cell 110 px wide it takes two lines, about 28 px. A cell 19 px high
// (15 px inside) holds no two such lines: the text is shrunk and its ink stays off
// the cell's top and bottom edges. A cell 40 px high holds both lines at 9 pt: the
// ink is higher than one line's 12 px. The text is centred on the cell's height, as
// the statement's cells are.
struct WrapCase {
    // `height` is the full height of the cell, padding included.
    const char* name;
    double height;
    bool twoLinesAtFullSize;
};

class WrapFitTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapFitTest, TheTextStandsWholeInsideItsCell) {
    const WrapCase& c = GetParam();
    std::unique_ptr<TabulorGrid> g(makeGrid(1, 3));
    g->SetTextFont(0, 1, 1, test::font("Arial", 9));
    g->SetCoveredCellsRowCol(1, 1, 1, 3);
    // Code 4 centres vertically although the axis given is 0, as AlignTest shows.
    g->SetCellAlignment(0, 0, 1, 1, 4);  // centred on the row's height, as the statement's cells
    g->SetCellValue(1, 1, QStringLiteral("FUNCȚIONAR ADMINISTRATIV"));
    // The image is larger than the cell on every side: even the cell 40 px high ends at y = 45 of
    // 60.
    const QRectF rect(10, 5, 110, c.height);
    QImage img(140, 60, QImage::Format_ARGB32_Premultiplied);
    const int dpm = qRound(kUnitDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        CellPainter(g->sheet()).paintCell(p, rect, 1, 1, true);
    }
    // These start values lie outside the image, so the first dark pixel replaces both, and
    // `bottom` stays -1 if there is none.
    int top = img.height(), bottom = -1;
    // A pixel counts as ink when its grey is below 160, so the faint smoothing around the letters
    // does not move the limits.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Has to come before the limits are checked: on an empty image `top` is 60 and `bottom` is -1,
    // and both checks would pass.
    ASSERT_GE(bottom, 0) << "nothing drawn";
    const QRectF inner = rect.adjusted(CellPainter::kPadX, CellPainter::kPadY, -CellPainter::kPadX, -CellPainter::kPadY);
    // A line cut at the cell's edge leaves its ink on the clipping edge itself.
    EXPECT_GT(top, int(std::floor(inner.top()))) << c.name;
    // For the cell 19 px high the inside runs from y = 7 to 22, that is pixel rows 7 to 21. Ink
    // must start at row 8 or later and end at row 20 or earlier, so both edge rows are free.
    EXPECT_LT(bottom, int(std::ceil(inner.bottom())) - 1) << c.name;
    if (c.twoLinesAtFullSize) {
        // One line is about 12 px high, so more than that between the first and the last ink row
        // means that two lines were drawn.
        EXPECT_GT(bottom - top, 12) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Drawing, WrapFitTest,
                         ::testing::Values(WrapCase{"one_row_cell", 19, false}, WrapCase{"two_rows_high", 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ fitting rows

// A row fitted to its texts is as high as the tallest of them wrapped in its column,
// whether the text is laid out or found to fit on one line: near the column's edge,
// with a character the font lacks, with breaks and tabs. Each text is a row of the
// one column.
struct FitRowCase {
    // With `ownWidth` the width follows the font actually found on the machine, so the cases at
    // the edge stay at the edge whichever font that is.
    const char* name;
    const char* family;
    bool bold;
    std::vector<const char*> texts;
    int width;         // the column's width, or with `ownWidth`
    bool ownWidth;     // the first text's width and `width` more (or less)
};

class FitRowTest : public ::testing::TestWithParam<FitRowCase> {};

TEST_P(FitRowTest, HeightOfTheWrappedText) {
    const FitRowCase& c = GetParam();
    const int n = int(c.texts.size());
    std::unique_ptr<TabulorGrid> g(makeGrid(n, 1));
    QFont font(QLatin1String(c.family));
    font.setPointSizeF(8);
    font.setBold(c.bold);
    // Scope 3 sets the font for the whole grid, so the style of cell (1, 1), read below, stands
    // for all the rows.
    g->SetTextFont(3, 0, 0, font);
    for (int r = 1; r <= n; ++r) g->SetCellValue(r, 1, QString::fromUtf8(c.texts[r - 1]));
    const QFont measured = styleFont(g->sheet().style(1, 1));
    int width = c.width;
    // Rounding up makes offset 0 just fit and -1 just too narrow. With an advance of 80.3 and a
    // padding of 2 on each side, the sum 84.3 gives 85 and leaves 81 inside; with -1 it leaves 80,
    // less than the text needs.
    if (c.ownWidth)
        width += int(std::ceil(QFontMetricsF(measured, measureDevice()).horizontalAdvance(g->sheet().cell(1, 1).text) +
                               2 * CellPainter::kPadX));
    // The width must be set before the rows are fitted, because it decides where the texts wrap.
    g->SetColWidth(1, width);
    g->AutoFitRows(1, 1, n, 1);
    for (int r = 1; r <= n; ++r) {
        // The expected height is computed by laying the text out in the width left inside the
        // padding. To it come the padding above and below and 1 more, rounded up: a text 12.4 high
        // with a padding of 2 gives 17.4, so 18.
        const double h = textHeight(measured, g->sheet().cell(r, 1).text, width - 2 * CellPainter::kPadX, true);
        EXPECT_EQ(g->sheet().rowHeight(r), int(std::ceil(h + 2 * CellPainter::kPadY + 1))) << c.name << " row " << r;
    }
}

// Cases with several texts put plain and special ones in neighbouring rows, so each row must get
// its own height: "Unu" one line, "Unu\nDoi" two. The blanks cases check that spaces at the end,
// or nothing but spaces, are measured as the layout measures them.
INSTANTIATE_TEST_SUITE_P(
    Fitting, FitRowTest,
    ::testing::Values(
        FitRowCase{"labels_mono", "Lucida Console", false, {"Salariu de baza", "Impozit", "CAS"}, 300, false},
        FitRowCase{"romanian", "Arial", false, {"Tipărire fișă ŞŢ Ș ț"}, 400, false},
        FitRowCase{"bold_amount", "Arial", true, {"1.234.567,89"}, 200, false},
        FitRowCase{"at_the_edge", "Arial", false, {"Retineri diverse"}, 0, true},
        FitRowCase{"a_pixel_to_spare", "Arial", false, {"Retineri diverse"}, 1, true},
        FitRowCase{"three_pixels_to_spare", "Arial", false, {"Retineri diverse"}, 3, true},
        FitRowCase{"a_pixel_short", "Arial", false, {"Retineri diverse"}, -1, true},
        FitRowCase{"mono_at_the_edge", "Lucida Console", false, {"Retineri diverse"}, 0, true},
        FitRowCase{"mono_a_pixel_short", "Lucida Console", true, {"Retineri diverse"}, -1, true},
        FitRowCase{"two_pixels_short", "Arial", false, {"Retineri diverse"}, -2, true},
        FitRowCase{"wider_than_the_column", "Times New Roman", false, {"Contributia asiguratorie pentru munca"}, 60,
                   false},
        FitRowCase{"a_word_longer_than_the_column", "Arial", false, {"Indemnizatie"}, 20, false},
        FitRowCase{"line_break", "Arial", false, {"Unu", "Unu\nDoi"}, 300, false},
        FitRowCase{"tab", "Arial", false, {"a", "a\tb"}, 300, false},
        FitRowCase{"trailing_blanks", "Courier New", false, {"Total      "}, -3, true},
        FitRowCase{"blanks_only", "Arial", false, {"   "}, 300, false},
        // OpenSymbol has digits and no letters: the letters come from another family.
        FitRowCase{"letters_the_font_lacks", "OpenSymbol", false, {"12", "12 A", "A"}, 300, false},
        FitRowCase{"another_script", "Arial", false, {"Net", "Net \u4e2d\u6587"}, 300, false},
        FitRowCase{"combining_mark", "Times New Roman", false, {"ab", "a\u0301b"}, 300, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvalt::print
