// The standard slip's layout: the widening rules of the measuring groups, the
// measuring statement, and the side-by-side pagination on slip lines made by hand
// (a table of Marca runs) with a page of chX 100 cells and chY 20 rows.
#include <gtest/gtest.h>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "shell/wfZorvexInterface.h"
#include "slips/FlutLayout.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

using slips::FlutLayout;
using Rule = FlutLayout::Rule;

namespace {

struct Widths {
    int16_t c1, c2, c3, c4, c5;
    bool operator==(const Widths& o) const {
        return c1 == o.c1 && c2 == o.c2 && c3 == o.c3 && c4 == o.c4 && c5 == o.c5;
    }
};
// googletest prints a failed comparison through this operator, found in the type's own namespace;
// without it the report would show raw bytes instead of 10,2,3,6,14.
std::ostream& operator<<(std::ostream& os, const Widths& w) {
    return os << w.c1 << ',' << w.c2 << ',' << w.c3 << ',' << w.c4 << ',' << w.c5;
}

struct WidenCase {
    const char* what;
    Rule rule;
    Widths before;
    std::vector<int16_t> texts;
    Widths after;
};

TEST(SlipLayout, EachGroupWidensItsColumns) {
    // A text with a column to itself widens it only when longer than it, and then to its length
    // plus one: 13 over 0 gives 14, while 14 in 14 changes nothing. A text spanning several
    // columns puts just the shortfall in the last of them: 15 over c1 + c2 = 12 gives c2 = 15 - 10
    // = 5, with no spare cell. Where the spanned columns are all 0, the text goes to c1 with its
    // spare cell: 8 gives c1 = 9.
    const WidenCase cases[] = {
        {"five texts wider: each column one cell wider than its text", Rule::Five, {0, 0, 0, 0, 0}, {13, 4, 8, 1, 8},
         {14, 5, 9, 2, 9}},
        {"five texts of equal width leave the columns", Rule::Five, {14, 5, 9, 2, 9}, {14, 5, 9, 2, 9},
         {14, 5, 9, 2, 9}},
        {"four texts: first text wider than c1 + c2 widens c2", Rule::Four, {10, 2, 5, 5, 5}, {15, 4, 4, 4},
         {10, 5, 5, 5, 5}},
        {"four texts with no columns yet", Rule::Four, {0, 0, 0, 0, 0}, {8, 3, 4, 6}, {9, 0, 4, 5, 7}},
        {"three texts: first text spans c1 to c3", Rule::Three, {10, 2, 3, 6, 6}, {20, 5, 7}, {10, 2, 8, 6, 8}},
        {"three texts with no columns yet", Rule::Three, {0, 0, 0, 0, 0}, {6, 2, 3}, {7, 0, 0, 3, 4}},
        {"two texts: the second spans c4 and c5, widening c5", Rule::Two, {10, 2, 3, 6, 6}, {12, 20},
         {10, 2, 3, 6, 14}},
        {"two texts that fit change nothing", Rule::Two, {10, 2, 3, 6, 6}, {15, 12}, {10, 2, 3, 6, 6}},
        {"one text wider than the slip widens c5 by the difference", Rule::One, {10, 2, 3, 6, 6}, {40},
         {10, 2, 3, 6, 19}},
        {"one text as wide as the slip", Rule::One, {10, 2, 3, 6, 6}, {27}, {10, 2, 3, 6, 6}},
    };
    for (const WidenCase& c : cases) {
        slips::Fluturasi f;
        f.c1 = c.before.c1;
        f.c2 = c.before.c2;
        f.c3 = c.before.c3;
        f.c4 = c.before.c4;
        f.c5 = c.before.c5;
        f.Widen(c.rule, c.texts);
        EXPECT_EQ((Widths{f.c1, f.c2, f.c3, f.c4, f.c5}), c.after) << c.what;
    }
}

class SlipWidths : public slipstest::SlipsTest {};

TEST_F(SlipWidths, TheStandardSlipLogsEachWideningOfTheFiveColumns) {
    openSlipConnection();
    slips::Fluturasi f;
    // The zeros widen nothing, so c2 to c5 stay at 0 and the last check, c5 above 0, can only be
    // met by the measuring in GetCoordonates.
    f.Widen(Rule::Five, {13, 0, 0, 0, 0});
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral(" C1 din 0 devine 14")));
    f.mPP().setLFont(QFont(slipstest::kFont, 10));
    f.GetCoordonates(nullptr);
    EXPECT_TRUE(host.logged(HostServices::LogDebug,
                            QStringLiteral("********** END Calcul Coordonate Linia 41 **********")));
    // The widest text of the fixture's month measured: a slip is at least as wide as
    // "Contributie sanatate (CASS)" (27 characters, 28 cells) and its rate, base and amount.
    EXPECT_GE(f.c1, 28);
    EXPECT_GT(f.c5, 0);
}

TEST(SlipLayout, MeasuringStatementJoinsTheViewsOfAGroup) {
    // The number beside a view narrows it to one line type: 41 adds AND TipLinie=41, 0 adds no
    // condition. The where text goes in as it is, with its own blanks, hence the doubled ones in
    // the expected text.
    const FlutLayout::MeasureGroup g{Rule::Four,
                                     {{QStringLiteral("V_Fluturari_L0090"), 41}, {QStringLiteral("V_Fluturari_L0129"), 0}}};
    EXPECT_EQ(FlutLayout::MeasureStatement(g, QStringLiteral(" Cod_Unit = 1 ")),
              QStringLiteral("SELECT DISTINCT C1, C2, C3, C4, C5 FROM V_Fluturari_L0090 WHERE  Cod_Unit = 1  AND "
                             "TipLinie=41 UNION ALL \r\nSELECT DISTINCT C1, C2, C3, C4, C5 FROM V_Fluturari_L0129 "
                             "WHERE  Cod_Unit = 1  "));
}

struct Placed {
    int32_t marca, lines, page, col, row;
    bool operator==(const Placed& o) const {
        return marca == o.marca && lines == o.lines && page == o.page && col == o.col && row == o.row;
    }
};
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << '{' << p.marca << ' ' << p.lines << " p" << p.page << " c" << p.col << " r" << p.row << '}';
}

// lines() fills the shared recordset slips::RstFlutLines and page() sets the page size and the gap
// between bands. Both must be called before DoPaginationCol, which works from them.
class SlipPagination : public slipstest::SlipsTest {
protected:
    // Slip lines with the given runs of Marca, one line type 11 row per line.
    void lines(const std::vector<std::pair<int, int>>& runs) {
        openSlipConnection();
        slips::DBConnFlut->Execute(
            QStringLiteral("CREATE TEMP TABLE tLines (TipLinie INTEGER, Cod_Unit INTEGER, Marca INTEGER, n INTEGER, "
                           "a1 INTEGER, a2 INTEGER, a3 INTEGER, a4 INTEGER, a5 INTEGER, a6 INTEGER, a7 INTEGER, "
                           "a8 INTEGER, C1 VARCHAR(20), C2 VARCHAR(20), C3 VARCHAR(20), C4 VARCHAR(20), C5 VARCHAR(20))"));
        // The count goes on from run to run and is the sort key of the query below, so an employee
        // given twice keeps two separate runs. It is also the digit in the first text, since arg
        // fills both %2 places.
        int n = 0;
        for (const auto& [marca, count] : runs)
            for (int i = 0; i < count; ++i)
                slips::DBConnFlut->Execute(
                    QStringLiteral("INSERT INTO tLines VALUES (11, 1, %1, %2, 0,0,0,0,0,0,0,0, 'L%2', '', '', '', '')")
                        .arg(marca)
                        .arg(++n));
        slips::RstFlutLines = slips::DBConnFlut->Execute(QStringLiteral("SELECT * FROM tLines ORDER BY n"));
    }
    void page(slips::Fluturasi& f, int columns, int chX = 100, int chY = 20) {
        f.NrColPerPage = int16_t(columns);
        f.LiniiGoale = 4;
        f.mPP().chX = int16_t(chX);
        f.mPP().chY = int16_t(chY);
    }
    static std::vector<Placed> placed(const FlutLayout& f) {
        std::vector<Placed> out;
        for (const slips::SlipPlacement& p : f.Placements()) out.push_back({p.Marca, p.NrLinii, p.NrPagina, p.NrCol, p.Rand});
        return out;
    }
};

struct PaginationCase {
    const char* what;
    int columns;
    std::vector<std::pair<int, int>> runs;  // Marca, lines
    std::vector<Placed> expected;           // without the end marker
    int pages;
};

TEST_F(SlipPagination, SlipsStandInBandsAndABandThatDoesNotFitMovesWhole) {
    // A band is as tall as its tallest slip and the next one begins 4 rows below it. In the first
    // case that is row 10 + 4 = 14: employee 3 would end at 19 of 20 rows, but employee 4 at 22,
    // so both go to row 0 of page 2. In the second, the tallest slip has 3 rows and the next band
    // stands at row 7.
    const PaginationCase cases[] = {
        {"a band that does not fit moves with the slip already in it", 2, {{1, 10}, {2, 10}, {3, 5}, {4, 8}},
         {{1, 10, 1, 1, 0}, {2, 10, 1, 2, 0}, {3, 5, 2, 1, 0}, {4, 8, 2, 2, 0}}, 2},
        {"bands below each other while they fit", 2, {{1, 3}, {2, 2}, {3, 3}},
         {{1, 3, 1, 1, 0}, {2, 2, 1, 2, 0}, {3, 3, 1, 1, 7}}, 1},
        {"a slip taller than a page starts its page and runs past it", 2, {{1, 25}, {2, 3}, {3, 2}},
         {{1, 25, 1, 1, 0}, {2, 3, 1, 2, 0}, {3, 2, 2, 1, 0}}, 2},
        {"a tall slip lower on a page starts the next one", 3, {{1, 5}, {2, 5}, {3, 5}, {4, 30}},
         {{1, 5, 1, 1, 0}, {2, 5, 1, 2, 0}, {3, 5, 1, 3, 0}, {4, 30, 2, 1, 0}}, 2},
        {"an order that separates an employee's lines makes two slips", 2, {{1, 2}, {2, 2}, {1, 3}},
         {{1, 2, 1, 1, 0}, {2, 2, 1, 2, 0}, {1, 3, 1, 1, 6}}, 1},
    };
    for (const PaginationCase& c : cases) {
        SCOPED_TRACE(c.what);
        slips::Fluturasi f;
        lines(c.runs);
        page(f, c.columns);
        f.DoPaginationCol();
        std::vector<Placed> expected = c.expected;
        // DoPaginationCol closes its list with an entry of -1 in each field.
        expected.push_back({-1, -1, -1, -1, -1});
        EXPECT_EQ(placed(f), expected);
        EXPECT_EQ(f.GetPageNumbers(), c.pages);
        // tLines is a temporary table of this connection, so the connection is given up before the
        // next case creates the table again.
        slips::DBConnFlut.reset();
    }
}

TEST_F(SlipPagination, AnEmptySetIsOnePageWithNothingDrawn) {
    slips::Fluturasi f;
    lines({});
    page(f, 2);
    f.DoPaginationCol();
    // Without lines the list still holds one slip, employee 0 with 0 lines at the top of page 1,
    // ahead of the end marker. The page count is therefore 1 and not 0, and page 1 can be drawn,
    // leaving the box white.
    EXPECT_EQ(placed(f), (std::vector<Placed>{{0, 0, 1, 1, 0}, {-1, -1, -1, -1, -1}}));
    EXPECT_EQ(f.GetPageNumbers(), 1);
    slips::PreviewBox box;
    box.ResizeTo(QSize(100, 100));
    f.TiparesteOPaginaCol(1, slips::SlipTarget::Box(&box));
    EXPECT_EQ(box.Image().pixel(0, 0), qRgb(255, 255, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(box.Image().pixel(x, y), qRgb(255, 255, 255));
}

struct MarginCase {
    int columns;
    int slipWidth;  // all in c1
    int expected;
};

TEST_F(SlipPagination, MarginIsRoundedHalvesToEvenAndMayBeNegative) {
    // (chX - columns x S) / (columns + 1) with chX 100.
    const MarginCase cases[] = {
        {3, 10, 18},   // 70 / 4 = 17.5
        {3, 14, 14},   // 58 / 4 = 14.5
        {3, 12, 16},   // 64 / 4 = 16
        {3, 38, -4},   // -14 / 4 = -3.5
        {2, 60, -7},   // -20 / 3 = -6.67
    };
    for (const MarginCase& c : cases) {
        slips::Fluturasi f;
        lines({{1, 2}});
        page(f, c.columns);
        f.c1 = int16_t(c.slipWidth);
        f.DoPaginationCol();
        EXPECT_EQ(f.Margine, c.expected) << c.columns << " x " << c.slipWidth;
        // The second slip stands after two margins and one slip: margin 18 and width 10 give 46.
        // With margin -4 and width 38 it begins at 30 while the first ends at 34, so the slips
        // overlap.
        EXPECT_EQ(f.ColumnOffset(2), 2 * c.expected + c.slipWidth);
        slips::DBConnFlut.reset();
    }
}

TEST_F(SlipPagination, APageIsDrawnFromItsOwnFirstSlip) {
    // Three pages of one band each; page 3 holds employee 5 and 6 alone.
    slips::Fluturasi f;
    // A second band would begin at 12 + 4 = 16 and end at 28, past the 20 rows, so a page takes
    // one band. Page 3 then begins with the fifth slip, index 4, after 4 x 12 = 48 rows.
    lines({{1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}});
    page(f, 2);
    // chX and chY are set after the recalculation, so that the pages rest on 100 by 20 whatever
    // the font gives.
    f.mPP().RecalculateCharacters();
    f.mPP().chX = 100;
    f.mPP().chY = 20;
    f.c1 = 10;
    f.DoPaginationCol();
    ASSERT_EQ(f.GetPageNumbers(), 3);
    EXPECT_EQ(f.Placements()[4].FirstRow, 48);
    slips::PreviewBox box;
    box.ResizeTo(QSize(300, 400));
    f.TiparesteOPaginaCol(3, slips::SlipTarget::Box(&box));
    // Drawing stopped at the end of the lines: the recordset walked only page 3's rows.
    EXPECT_TRUE(slips::RstFlutLines->Eof());
}

TEST_F(SlipPagination, NoInstanceNumberShowsItsMessageAndRunsNothing) {
    openSlipConnection();
    // GetFlutLines stops here before it runs a query, so an empty recordset is put in place for
    // the checks and the pagination below to read.
    slips::RstFlutLines = stravon::DBRecordset::create();
    slips::InstanceNumberSource = [] { return int32_t(0); };
    slips::Fluturasi f;
    f.GetFlutLines();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Nu se poate crea tabela temporara ...|Va rugam sa mai incercati odata.")});
    EXPECT_FALSE(trace().contains(QStringLiteral("GetFlutLines")));
    EXPECT_TRUE(slips::RstFlutLines->IsEmpty());
    page(f, 2);
    f.DoPaginationCol();
    EXPECT_EQ(f.GetPageNumbers(), 1);
}

TEST_F(SlipPagination, SlipLinesAreAskedForAndTraced) {
    openSlipConnection();
    slips::Fluturasi f;
    f.ExtraWhere = QStringLiteral(" AND Marca <= 9000");
    f.orderBy = QStringLiteral(" ORDER BY Cod_LocM, Marca, Cod_Func, Nume_Pren, nrOrdine ");
    f.GetFlutLines();
    EXPECT_EQ(slips::DBConnFlut->CommandTimeout(), 600);
    const QString t = trace();
    // The instance number 77 ends the table's name. Two blanks stand before ORDER BY: one is added
    // after the filter, and orderBy begins with its own.
    const QString query = QStringLiteral(
        "SELECT * FROM TGetFlutLines77 CORV WHERE Cod_Unit=1 AND Marca <= 9000  ORDER BY Cod_LocM, Marca, Cod_Func, "
        "Nume_Pren, nrOrdine ");
    const int call = t.indexOf(QStringLiteral("\nsp_GetFlutLines 1,2024,5,77,0\n"));
    const int after = t.indexOf(QStringLiteral("\ndupa executarea comenzii sp_GetFlutLines\n"));
    const int select = t.indexOf(QStringLiteral("\n") + query + QStringLiteral("\n"));
    const int done = t.indexOf(QStringLiteral("\ndupa executarea select\n"));
    // indexOf gives -1 for a text that is not found. Only the call is checked against 0: each
    // later position must exceed the one before it, so a missing line fails there too.
    EXPECT_GE(call, 0) << t.toStdString();
    EXPECT_GT(after, call);
    EXPECT_GT(select, after);
    EXPECT_GT(done, select);
    ASSERT_FALSE(slips::RstFlutLines->IsEmpty());
    // The slips follow the order: employee 1's lines first, by nrOrdine.
    EXPECT_EQ(slips::RstFlutLines->Fields()->Item(2)->Value().toInt32(), 1);
    EXPECT_EQ(slips::RstFlutLines->Fields()->Item(12)->Value().toText(), QStringLiteral("SC Exemplu Productie SRL"));
}

}  // namespace

}  // namespace corvalt::slips
