// Pagination: the rows-per-page probe the list helpers run (200 numbered rows,
// then the page query), column pages, and the page event's first rows.
#include "platform/print/PageLayout.h"
#include "platform/print/PageSetup.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/Sheet.h"
#include "platform/print/tests/Support.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

const QFont kListFont = test::font("Arial Narrow", 8.25);

// The standard list header and footer, as the list helpers write them.
void writeListHeader(TabulorGrid& g, bool withTexts) {
    const QVariant f = QVariant::fromValue(kListFont);
    for (int row = 1; row <= 4; ++row) {
        run(g, {{49, {row, 1, withTexts ? QStringLiteral("Unitatea linia %1").arg(row) : QString(), 8, 0}},
                {117, {0, row, 1, f}},
                {49, {row, 2, "", 8, 0}}});
    }
    run(g, {{49, {1, 3, withTexts ? "Data: 01/03/2024 10:00" : "", 8, 0}},
            {49, {2, 3, withTexts ? "Pagina: $P/$N" : "", 8, 0}}});
    for (int row = 1; row <= 4; ++row) call(g, 117, {0, row, 3, f});
    for (int col = 1; col <= 3; ++col) run(g, {{49, {5, col, "", 8, 0}}, {117, {0, 5, col, f}}});
}

void writeListFooter(TabulorGrid& g, bool withTexts) {
    const QVariant f = QVariant::fromValue(kListFont);
    const char* roles[] = {"Director", "Contabil sef", "Intocmit"};
    for (int col = 1; col <= 3; ++col) {
        run(g, {{50, {1, col, withTexts ? roles[col - 1] : "", 8, 0}}, {117, {1, 1, col, f}}});
        run(g, {{50, {2, col, withTexts ? "Nume Prenume" : "", 8, 0}}, {117, {1, 2, col, f}}});
        run(g, {{50, {3, col, "", 8, 0}}, {117, {1, 3, col, f}}});
    }
}

struct ProbeCase {
    const char* name;
    bool landscape = false;
    int rowHeight = 19;
    bool withHeaderFooter = true;
    bool headerTexts = true;
    int hiddenRows = 0;  // rows 1..n hidden after the probe rows are written
    int frozenRows = 0;
    int manualBreak = 0;  // a page break before this row
    bool showRow0 = false;
    bool hugeMargins = false;
    int expected = 0;               // rows per page as the helpers compute it
    std::vector<int> startsPrefix;  // first rows of the first pages
};

// Runs the probe and answers the helpers' result and the page starts.
int probe(TabulorGrid& g, const ProbeCase& p, std::vector<int>* starts) {
    call(g, 79, {p.landscape ? -1 : 0});
    if (!p.showRow0) call(g, 63, {0, 0, -1});
    call(g, 116, {3, 0, 0, QVariant::fromValue(kListFont)});
    call(g, 2, {g.GetColCount() + 1, 1});
    call(g, 1, {g.GetRowCount() + 1, 200});
    for (int r = 1; r <= 200; ++r)
        run(g, {{14, {r, 1, QStringLiteral(" %1dq").arg(r)}}, {8, {r, p.rowHeight}}});
    if (p.hiddenRows > 0) call(g, 63, {1, p.hiddenRows, -1});
    if (p.frozenRows > 0) call(g, 35, {p.frozenRows, p.frozenRows});
    if (p.manualBreak > 0) call(g, 120, {2, p.manualBreak, 1});
    if (p.withHeaderFooter) {
        run(g, {{141, {0}}, {74, {75, 82, 40, 170}}, {141, {-1}}, {118, {30, 90}}, {74, {10, 143, 10, 107}}});
        writeListHeader(g, p.headerTexts);
        writeListFooter(g, p.headerTexts);
    } else {
        run(g, {{141, {0}}, {141, {-1}}});
    }
    if (p.hugeMargins) call(g, 74, {10, 600, 10, 600});
    QVariantList args{QVariant(), QVariant()};
    const bool ok = g.invoke(142, args).toBool();
    const QVariantList rows = args[0].toList();
    if (starts)
        for (const QVariant& v : rows) starts->push_back(v.toInt());
    if (!ok || rows.size() < 2) return 50;
    return rows[1].toInt() - 1;
}

class ProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTest, RowsPerPage) {
    const ProbeCase& p = GetParam();
    TabulorGrid g;
    std::vector<int> starts;
    EXPECT_EQ(probe(g, p, &starts), p.expected);
    ASSERT_GE(starts.size(), p.startsPrefix.size());
    EXPECT_EQ(std::vector<int>(starts.begin(), starts.begin() + p.startsPrefix.size()), p.startsPrefix);
}

// A4 is 793.7 x 1122.5 px. With the standard margins (top 143, bottom 107) the
// body is 872.5 px high; the engine's own default margins are 38 px all round.
INSTANTIATE_TEST_SUITE_P(
    Pages, ProbeTest,
    ::testing::Values(
        ProbeCase{.name = "portrait_19", .expected = 45, .startsPrefix = {1, 46, 91}},
        ProbeCase{.name = "no_header_footer_default_margins",
                  .withHeaderFooter = false,
                  .expected = 55,
                  .startsPrefix = {}},
        ProbeCase{.name = "landscape_19", .landscape = true, .expected = 28, .startsPrefix = {1, 29}},
        ProbeCase{.name = "row_height_12", .rowHeight = 12, .expected = 72, .startsPrefix = {}},
        ProbeCase{.name = "row_height_16", .rowHeight = 16, .expected = 54, .startsPrefix = {}},
        ProbeCase{.name = "all_on_one_page", .rowHeight = 4, .expected = 50, .startsPrefix = {1}},
        ProbeCase{.name = "header_texts_do_not_move_the_body",
                  .headerTexts = false,
                  .expected = 45,
                  .startsPrefix = {}},
        ProbeCase{
            .name = "hidden_rows_take_no_space", .hiddenRows = 10, .expected = 55, .startsPrefix = {11, 56}},
        ProbeCase{.name = "frozen_rows_repeat", .frozenRows = 2, .expected = 45, .startsPrefix = {3, 46, 89}},
        ProbeCase{.name = "manual_break", .manualBreak = 30, .expected = 29, .startsPrefix = {1, 30, 75}},
        ProbeCase{.name = "heading_row_shown", .showRow0 = true, .expected = 44, .startsPrefix = {1, 45}},
        ProbeCase{.name = "no_room_answers_false",
                  .withHeaderFooter = false,
                  .hugeMargins = true,
                  .expected = 50,
                  .startsPrefix = {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pages, WideColumnsMakeColumnPages) {
    TabulorGrid g;
    run(g,
        {{2, {1, 3}}, {1, {1, 100}}, {9, {1, 300}}, {9, {2, 300}}, {9, {3, 300}}, {74, {10, 143, 10, 107}}});
    std::vector<int> rows, cols;
    ASSERT_TRUE(g.GetPageBreaks(rows, cols));
    EXPECT_EQ(cols, (std::vector<int>{1, 3}));
    const PageLayout L = g.layout();
    EXPECT_EQ(L.pageCount(), static_cast<int>(rows.size()) * 2);
    // Every row page of the first column band, then the next band, same first rows.
    EXPECT_EQ(L.firstCol(0), 1);
    EXPECT_EQ(L.firstCol(static_cast<int>(rows.size())), 3);
    EXPECT_EQ(L.firstRow(static_cast<int>(rows.size())), L.firstRow(0));
}

TEST(Pages, BreakSetBeforeItsRowIsAppended) {
    // Builders append a row at a time and set the break for the next row first;
    // a break after the last row adds no page.
    TabulorGrid g;
    call(g, 2, {1, 1});
    for (int row = 1; row <= 20; ++row) {
        call(g, 1, {row, 1});
        call(g, 14, {row, 1, QString::number(row)});
        if (row == 10 || row == 20) call(g, 120, {2, row + 1, 1});
    }
    std::vector<int> rows, cols;
    ASSERT_TRUE(g.GetPageBreaks(rows, cols));
    EXPECT_EQ(rows, (std::vector<int>{1, 11}));
    call(g, 1, {21, 1});  // a row appended later still finds its break
    call(g, 14, {21, 1, QStringLiteral("21")});  // a row that prints: blank rows at the end start no page
    g.GetPageBreaks(rows, cols);
    EXPECT_EQ(rows, (std::vector<int>{1, 11, 21}));
}

// Blank rows after the last row that prints start no page: a builder that leaves
// room under its signatures, or sets a break before a row it then leaves empty,
// prints one page when the rest fits on one. A row prints when it holds a text, a
// rule or a background, or a span from a row above runs through it with a text.
// A4 is 11.69 in = 1122.24 px at 96 dpi; margins of 61.12 px leave a body of 1000 px:
// ten rows of 100 px to a page (the heading row and column hidden, as in a list).
// Rows 1 to 9 hold a text, rows 10 to 14 what the case gives.
struct TailCase {
    const char* name;
    std::function<void(Sheet&)> tail;
    std::size_t pages;
};

class BlankTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(BlankTailTest, PagesOfTheRowsThatPrint) {
    Sheet sheet;
    sheet.setColCount(3);
    sheet.insertRows(1, 14);
    sheet.setDefaultRowHeight(100);
    sheet.row(0).hidden = true;
    sheet.col(0).hidden = true;
    for (int r = 1; r <= 9; ++r) sheet.setPlainText(r, 1, QString::number(r));
    GetParam().tail(sheet);
    PageSetup setup;
    setup.paper = QStringLiteral("A4");
    setup.marginTop = setup.marginBottom = 61.12;
    EXPECT_EQ(paginate(sheet, setup).rowPages.size(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BlankTailTest,
    ::testing::Values(
        // rows 1..9 on the first page, rows 10..14 print nothing
        TailCase{"blank_tail", [](Sheet&) {}, 1},
        // a break before row 10, and row 10 onwards empty
        TailCase{"break_before_blank", [](Sheet& s) { s.setPageBreak(10, true); }, 1},
        // a text in row 14: rows 1..10 on page 1, 11..14 on page 2
        TailCase{"text_at_the_end", [](Sheet& s) { s.setPlainText(14, 2, QStringLiteral("Semnatura")); }, 2},
        // a blank (spaces) text is no text
        TailCase{"spaces", [](Sheet& s) { s.setPlainText(14, 2, QStringLiteral("   ")); }, 1},
        // a rule under row 12: rows 11..12 on page 2
        TailCase{"rule",
                 [](Sheet& s) { s.applyStyle({12, 1, 12, 3}, [](CellStyle& st) { st.border[SideBottom].width = 1; }); },
                 2},
        // a background on row 11
        TailCase{"background",
                 [](Sheet& s) {
                     s.applyStyle({11, 2, 11, 2}, [](CellStyle& st) {
                         st.hasBack = true;
                         st.back = 0xffdddddd;
                     });
                 },
                 2},
        // row 9's text merged over rows 9 to 12 runs through rows 10..12
        TailCase{"span_from_above", [](Sheet& s) { s.merge(9, 1, 12, 1); }, 2},
        // nothing prints at all: the rows keep their pages (14 rows, ten to a page)
        TailCase{"all_blank",
                 [](Sheet& s) {
                     for (int r = 1; r <= 9; ++r) s.setPlainText(r, 1, QString());
                 },
                 2}),
    [](const ::testing::TestParamInfo<TailCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ page event

struct EventCase {
    const char* name;
    int rows, frozen;
    std::vector<int> breaks;
    std::vector<int> hidden;
    std::vector<int> firstRows;
};

class PageEventTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(PageEventTest, FirstRowsReported) {
    const EventCase& p = GetParam();
    TabulorGrid g;
    run(g, {{63, {0, 0, -1}}, {2, {1, 2}}, {1, {1, p.rows}}, {8, {-1, 19}}, {74, {10, 143, 10, 107}}});
    if (p.frozen) call(g, 35, {p.frozen, p.frozen});
    for (int b : p.breaks) call(g, 120, {2, b, 1});
    for (int h : p.hidden) call(g, 63, {h, h, -1});
    std::vector<int> firstRows, pages;
    int count = 0;
    QObject::connect(&g, &TabulorGrid::pagePrinting, [&](int page, int firstRow, int n) {
        pages.push_back(page);
        firstRows.push_back(firstRow);
        count = n;
    });
    std::vector<int> starts, cols;
    g.GetPageBreaks(starts, cols);
    EXPECT_TRUE(firstRows.empty()) << "the page query raises no page event";
    const QString pdf = QDir::temp().filePath(QStringLiteral("corvalt-print-event-%1.pdf").arg(p.name));
    ASSERT_TRUE(g.WritePdf(pdf));
    QFile::remove(pdf);
    EXPECT_EQ(firstRows, p.firstRows);
    EXPECT_EQ(count, static_cast<int>(p.firstRows.size()));
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], static_cast<int>(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageEventTest,
                         ::testing::Values(EventCase{"plain", 100, 0, {}, {}, {1, 46, 91}},
                                           EventCase{"frozen_heading", 100, 2, {}, {}, {3, 46, 89}},
                                           EventCase{"group_break", 50, 2, {30}, {}, {3, 30}},
                                           EventCase{"one_page_first_row_after_heading", 40, 2, {}, {}, {3}},
                                           EventCase{"hidden_first_rows", 40, 2, {}, {3, 4, 5}, {6}},
                                           EventCase{"break_on_hidden_row", 50, 0, {20}, {20}, {1, 21}}),
                         [](const auto& info) { return std::string(info.param.name); });

int darkPixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(Pages, FooterWrittenInThePageEventAppliesToThatPage) {
    TabulorGrid g;
    run(g, {{63, {0, 0, -1}},
            {2, {1, 1}},
            {1, {1, 50}},
            {8, {-1, 19}},
            {74, {10, 143, 10, 107}},
            {118, {30, 90}},
            {120, {2, 30, 1}}});
    QObject::connect(&g, &TabulorGrid::pagePrinting, [&](int, int firstRow, int) {
        g.SetFooterText(1, 1, firstRow == 30 ? QStringLiteral("SEMNATURA") : QString(), 8, true);
    });
    PreviewDialog preview(&g);
    ASSERT_EQ(preview.pageCount(), 2);
    const QImage first = preview.renderPage(0), second = preview.renderPage(1);
    const QRect footerBand(0, first.height() - 107, first.width(), 107);
    EXPECT_EQ(darkPixels(first, footerBand), 0);
    EXPECT_GT(darkPixels(second, footerBand), 0);
    // Rendering page 1 again raises the event again and clears the footer.
    EXPECT_EQ(darkPixels(preview.renderPage(0), footerBand), 0);
}

}  // namespace
}  // namespace corvalt::print
