// List page helpers, grid cell helpers and the list output window: rows per page
// measured on the probe, page breaks, header and footer, and the footer chosen
// per page by the page event.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "controls/bound/DBComboBox.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace {

// A list configuration window as the builders hand it over.
struct ListWindow {
    // Builds the named controls that the list helpers look for, as those receive nothing but the
    // form. The spacing combo and the img label can be left out to try a window without them. The
    // combos are filled at the end, once they exist.
    explicit ListWindow(bool withSpacing = false, bool withImg = true) : form(new QWidget) {
        auto* l = new QVBoxLayout(form.get());
        font = new fernholt::DBComboBox(form.get());
        font->setObjectName(QStringLiteral("DBcb_Font"));
        size = new fernholt::DBComboBox(form.get());
        size->setObjectName(QStringLiteral("DBcb_DimFont"));
        l->addWidget(font);
        l->addWidget(size);
        if (withSpacing) {
            spacing = new fernholt::DBComboBox(form.get());
            spacing->setObjectName(QStringLiteral("DBcb_Spat"));
            l->addWidget(spacing);
        }
        if (withImg) {
            auto* img = new QLabel(form.get());
            // The text measures depend on this label: without it GetTextWidth and GetTextHeight
            // give 0.
            img->setObjectName(QStringLiteral("img"));
        }
        // Button 0 is portrait and button 1 landscape. They share a parent, so Qt unchecks one
        // when the other is checked.
        for (int i = 0; i < 2; ++i) {
            auto* b = new QRadioButton(form.get());
            b->setObjectName(QStringLiteral("opt_Pag(%1)").arg(i));
            opt[i] = b;
        }
        opt[0]->setChecked(true);
        modLsUtils::InitFontCombos(form.get());
        modLsUtils::InitSpacingCombo(form.get());
    }
    // Owns the controls below; the plain pointers are valid only as long as the form.
    std::unique_ptr<QWidget> form;
    fernholt::DBComboBox* font = nullptr;
    fernholt::DBComboBox* size = nullptr;
    fernholt::DBComboBox* spacing = nullptr;
    QRadioButton* opt[2] = {};
};

// Fills the five shared signature slots, roles in row 0 and names in row 1. QStringList::value
// gives an empty text past the end of a list, so short lists are allowed and two empty lists blank
// all the slots.
void setSignatures(const QStringList& roles, const QStringList& names) {
    for (int i = 0; i < 5; ++i) {
        GCf_Semn[0][size_t(i)] = Value(roles.value(i));
        GCf_Semn[1][size_t(i)] = Value(names.value(i));
    }
}

// Rows and columns count from 1 here, as in SetFooterText, and from 0 in the page setup: cell (5,
// 2) is footer[4][1].
QString footerText(const TabulorGrid& g, int row, int col) {
    return g.pageSetup().footer[size_t(row - 1)][size_t(col - 1)].text;
}

}  // namespace

// ---------------------------------------------------------------- rows per page

// A4 at 96 dpi is 1122.5 units high and 793.7 wide. Without header and footer the
// grid keeps its margins of 38 (1046.5 of body, 717.7 landscape); with them the
// list margins 143 and 107 leave 872.5 portrait and 543.7 landscape.
struct RowsCase {
    const char* name;
    bool withHeaderFooter;
    bool landscape;
    int rowHeight;
    std::function<void(TabulorGrid&)> before;  // what the grid holds before the probe
    // The last row of page one, which is the row that starts page two minus one.
    int expected;
};

// GoogleTest finds this by the argument's type and prints the case name in place of the raw bytes
// of the struct.
void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

class RowsPerPage : public HostTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RowsPerPage, SecondPageStartMinusOne) {
    const RowsCase& c = GetParam();
    ListWindow w;
    TabulorGrid grid;
    // The orientation decides the height of the body, so it is set before the probe measures.
    grid.SetLandscape(c.landscape);
    // Cases that need no preparation leave the function empty, and calling an empty std::function
    // throws.
    if (c.before) c.before(grid);
    const int16_t rows = c.withHeaderFooter
                             ? modLsUtils::GetRowsPerPageRH(w.form.get(), &grid, c.rowHeight)
                             : modLsUtils::GetRowsPerPageNoHF(w.form.get(), &grid, c.rowHeight);
    EXPECT_EQ(rows, c.expected);
    // The probe leaves nothing behind.
    EXPECT_EQ(grid.GetRowCount(), 0);
    // Rows and frozen rows that "before" put on the grid must be gone too. Measuring therefore
    // empties the grid, and a builder has to measure before it fills in its list.
    EXPECT_EQ(grid.sheet().frozenRows(), 0);
    EXPECT_FALSE(grid.sheet().row(0).hidden);
}

// The expected count is the body height divided by the row height, rounded down: 872.5 / 20 gives
// 43, 1046.5 / 20 gives 52, 543.7 / 20 gives 27, 717.7 / 20 gives 35 and 872.5 / 35 gives 24. Rows
// so low that the probe never reaches a second page give the fixed answer 50. Frozen rows count
// among the 43 rows of page one.
INSTANTIATE_TEST_SUITE_P(Probe, RowsPerPage,
                         ::testing::Values(RowsCase{"PortraitWithHeaderFooter", true, false, 20, {}, 43},
                                           RowsCase{"PortraitNoHeaderFooter", false, false, 20, {}, 52},
                                           RowsCase{"LandscapeWithHeaderFooter", true, true, 20, {}, 27},
                                           RowsCase{"LandscapeNoHeaderFooter", false, true, 20, {}, 35},
                                           RowsCase{"TallerRows", true, false, 35, {}, 24},
                                           RowsCase{"AllOnOnePageGives50", true, false, 2, {}, 50},
                                           RowsCase{"AllOnOnePageNoHFGives50", false, false, 4, {}, 50},
                                           RowsCase{"ManualBreakAt43", true, false, 10,
                                                    [](TabulorGrid& g) {
                                                        g.InsertRows(1, 50);
                                                        // The break makes row 43 the first of page two, so
                                                        // the answer is 42 although 87 rows of height 10
                                                        // would fit.
                                                        g.SetPageBreak(2, 43, true);
                                                    },
                                                    42},
                                           RowsCase{"HiddenRowsTakeNoRoom", true, false, 20,
                                                    [](TabulorGrid& g) {
                                                        g.InsertRows(1, 10);
                                                        // Rows 2 to 4 are hidden, and these three add to the
                                                        // 43 that fit: 46.
                                                        g.HideRows(2, 4, true);
                                                    },
                                                    46},
                                           RowsCase{"FrozenRowsRepeatOnPageTwo", true, false, 20,
                                                    [](TabulorGrid& g) { g.SetFrozenRows(3, 0); }, 43}),
                         [](const auto& info) { return std::string(info.param.name); });

// GetRowsPerPage works out the row height from the window's font and spacing. The expected values
// take the same route by hand, through CalcRowHeight and GetRowsPerPageRH. The last argument, 99
// in one call and 0 in the other, does not enter the expected result.
TEST_F(HostTest, RowsPerPageFromTheWindowFontAndSpacing) {
    ListWindow plain(false);
    ListWindow spaced(true);
    spaced.spacing->setID(Value(int32_t(3)));  // 1.6
    TabulorGrid grid;
    const double h = modLsUtils::GetTextHeight(plain.form.get(), 0, 0, QStringLiteral("X"));
    // A height of 0 would make both row heights 0 and the comparison of the two windows
    // meaningless.
    ASSERT_GT(h, 0);
    const int16_t expectedPlain =
        modLsUtils::GetRowsPerPageRH(plain.form.get(), &grid, modLsUtils::CalcRowHeight(int(h), 1.0));
    const int16_t expectedSpaced =
        modLsUtils::GetRowsPerPageRH(spaced.form.get(), &grid, modLsUtils::CalcRowHeight(int(h), 1.6));
    // A window without DBcb_Spat gets spacing 1.
    EXPECT_EQ(modLsUtils::GetRowsPerPage(plain.form.get(), &grid, 99), expectedPlain);
    EXPECT_EQ(modLsUtils::GetRowsPerPage(spaced.form.get(), &grid, 0), expectedSpaced);
    EXPECT_GT(expectedPlain, expectedSpaced);
}

TEST_F(HostTest, UnreadableFontCombo) {
    ListWindow w;
    // Deleting a child takes it out of its parent's list, so the form does not delete it a second
    // time.
    delete w.font;
    TabulorGrid grid;
    EXPECT_THROW(modLsUtils::GetListFont(w.form.get()), corvalt::Error);
    EXPECT_THROW(modLsUtils::GetRowsPerPage(w.form.get(), &grid, 0), corvalt::Error);
    // The other two fall back to the standard font.
    EXPECT_EQ(modLsUtils::GetRowsPerPageRH(w.form.get(), &grid, 20), 43);
    TabulorGrid fresh;  // the list margins stay on a grid that was measured with them
    EXPECT_EQ(modLsUtils::GetRowsPerPageNoHF(w.form.get(), &fresh, 20), 52);
}

TEST(ListWindowChoices, FontOrientationAndMeasures) {
    ListWindow w;
    const QFont f = modLsUtils::GetListFont(w.form.get());
    EXPECT_EQ(f.family(), QStringLiteral("Arial Narrow"));
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25);
    w.font->setID(Value(int32_t(1)));
    w.size->setID(Value(int32_t(4)));
    EXPECT_EQ(modLsUtils::GetListFont(w.form.get()).family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(modLsUtils::GetListFont(w.form.get()).pointSizeF(), 9.75);

    EXPECT_FALSE(modLsUtils::IsLandscape(w.form.get()));
    w.opt[1]->setChecked(true);
    EXPECT_TRUE(modLsUtils::IsLandscape(w.form.get()));

    ListWindow noImg(false, false);
    EXPECT_EQ(modLsUtils::GetTextWidth(noImg.form.get(), 0, 0, QStringLiteral("X")), 0);
    EXPECT_EQ(modLsUtils::GetTextHeight(noImg.form.get(), 0, 0, QStringLiteral("X")), 0);
    // One character only: the first of the text.
    EXPECT_EQ(modLsUtils::GetTextWidth(w.form.get(), 0, 0, QStringLiteral("WWWW")),
              modLsUtils::GetTextWidth(w.form.get(), 0, 0, QStringLiteral("W")));
}

// The height is computed in two steps, each rounded to a whole number: first a third of the text
// height is added, then the sum is multiplied by the spacing. Halves go to the even neighbour, so
// 10.5 becomes 10 where rounding halves up would give 11.
TEST(ListRowHeight, RoundsEachStepHalfToEven) {
    struct {
        double textHeight, spacing;
        int16_t expected;
    } cases[] = {
        {12, 1.2, 19},  // 12 + 4 = 16, 19.2
        {9, 1.0, 12},   // 9 + 3
        {5, 1.5, 10},   // 5 + 2 = 7, 10.5 goes down to even
        {10, 1.5, 20},  // 10 + 3 = 13, 19.5 goes up to even
        {14, 1.0, 19},  // 14 + 4.67 -> 5
        {0, 1.6, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modLsUtils::CalcRowHeight(c.textHeight, c.spacing), c.expected)
            << c.textHeight << " x " << c.spacing;
}

// ---------------------------------------------------------------- page breaks

TEST(ListPageBreaks, CountersAndBreaks) {
    // IfNeeded breaks when the rows needed exceed the rows left, and takes the needed rows off the
    // count in either case: 5 left and 5 needed leaves 0 with no break. IfFull breaks once no row
    // is left. AndRecord closes a group: it notes the page the group ended on and starts counting
    // a new page.
    enum Kind { IfNeeded, IfFull, AndRecord };
    struct {
        const char* name;
        Kind kind;
        int16_t rowsLeft, needed;
        bool breaks;
        int32_t pageStart;
        // After a break the count is the page's rows less the reserved ones, 40 - 2 = 38, and less
        // the needed rows where there are any: 38 - 5 = 33.
        int16_t rowsLeftAfter;
    } cases[] = {
        // rowsPerPage 40, reserved 2, current row 10, page started at 1.
        {"needed more than left", IfNeeded, 3, 5, true, 11, 40 - 2 - 5},
        {"needed exactly left", IfNeeded, 5, 5, false, 1, 0},
        {"page full", IfFull, 0, 0, true, 11, 38},
        {"page not full", IfFull, 1, 0, false, 1, 1},
        {"group end on a full page", AndRecord, 0, 0, true, 11, 38},
        {"group end with room", AndRecord, 7, 0, true, 11, 38},
        {"group end after a run-over", AndRecord, -1, 0, false, 11, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabulorGrid grid;
        // Row 11 has to exist, as that is where a break after the current row 10 is set.
        grid.InsertRows(1, 20);
        int32_t pageStart = 1;
        int16_t rowsLeft = c.rowsLeft;
        std::vector<int32_t> pages{1};
        switch (c.kind) {
            case IfNeeded:
                modLsUtils::PageBreakIfNeeded(&grid, 40, 2, c.needed, pageStart, rowsLeft, 10);
                break;
            case IfFull:
                modLsUtils::PageBreakIfFull(&grid, 40, 2, pageStart, rowsLeft, 10);
                break;
            case AndRecord:
                modLsUtils::PageBreakAndRecord(&grid, pages, 40, 2, pageStart, rowsLeft, 10);
                // The added entry is the start of the page the group ended on, 1, taken before
                // pageStart moves to 11. After a run-over, with -1 rows left, the entry is added
                // and the counters start again, but no break is set.
                EXPECT_EQ(pages, (std::vector<int32_t>{1, 1}));
                break;
        }
        // The break belongs to the first row of the new page, the one after the current row.
        EXPECT_EQ(grid.sheet().row(11).pageBreak, c.breaks);
        EXPECT_FALSE(grid.sheet().row(10).pageBreak);
        EXPECT_EQ(pageStart, c.pageStart);
        EXPECT_EQ(rowsLeft, c.rowsLeftAfter);
    }
}

// Every kind of state a former list can leave on the grid is set first, including the hidden row 0
// and column 0, so that the clear has something to undo.
TEST(ListGrid, ClearListGridRemovesRowsBreaksFrozenAndHidden) {
    TabulorGrid grid;
    grid.InsertCols(1, 3);
    grid.InsertRows(1, 30);
    grid.SetPageBreak(2, 12, true);
    grid.SetFrozenRows(2, 0);
    grid.HideRows(0, 0, true);
    grid.HideCols(0, 0, true);
    modLsUtils::ClearListGrid(&grid);
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.sheet().frozenRows(), 0);
    EXPECT_FALSE(grid.sheet().row(0).hidden);
    EXPECT_FALSE(grid.sheet().col(0).hidden);
    // A break set before the clear does not come back with new rows.
    grid.InsertRows(1, 30);
    EXPECT_FALSE(grid.sheet().row(12).pageBreak);
}

// The commands are switched off first, so the second half shows that the call really turns them on
// again.
TEST(ListGrid, EnableGridCommands) {
    TabulorGrid grid;
    modLsUtils::EnableGridCommands(&grid, false);
    for (int item : {3, 4, 5}) EXPECT_FALSE(grid.commandEnabled(item)) << item;
    modLsUtils::EnableGridCommands(&grid, true);
    for (int item : {3, 4, 5}) EXPECT_TRUE(grid.commandEnabled(item)) << item;
}

// ---------------------------------------------------------------- header and footer

TEST(ListHeaderFooter, StandardHeader) {
    for (int i = 0; i < 4; ++i) GCf_AntetLinia[size_t(i)] = Value(QStringLiteral("Antet %1").arg(i + 1));
    // The fourth line is overwritten with null to show that a null line gives an empty header
    // text.
    GCf_AntetLinia[3] = Value::null();
    TabulorGrid grid;
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    modLsUtils::SetListHeader(&grid, font);
    const auto& h = grid.pageSetup().header;
    EXPECT_EQ(h[0][0].text, QStringLiteral("Antet 1"));
    EXPECT_EQ(h[2][0].text, QStringLiteral("Antet 3"));
    EXPECT_EQ(h[3][0].text, QString());
    // The text holds the current date and time, so its shape is checked, not its value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Data: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"))
                    .match(h[0][2].text)
                    .hasMatch())
        << h[0][2].text.toStdString();
    // The marks stay in the stored text and become numbers on the printed page, such as "Pagina:
    // 1/5".
    EXPECT_EQ(h[1][2].text, QStringLiteral("Pagina: $P/$N"));
    EXPECT_EQ(h[0][0].family, QStringLiteral("Courier New"));
    EXPECT_EQ(h[4][1].family, QStringLiteral("Courier New"));
    // The header lines are shared by the whole program, so they are emptied for the tests that
    // follow.
    GCf_AntetLinia = {};
}

// Footer rows 1 and 2 hold the first three roles and names, and row 3 stays empty. Rows 4 and 5
// hold the fourth and fifth signature, and are written only if one of those has a role or name
// that is more than blanks. One filled text is enough for both rows to be written.
TEST(ListHeaderFooter, SignatureRowsFourAndFive) {
    struct {
        const char* name;
        QStringList roles, names;
        bool lowerRows;
    } cases[] = {
        {"three signatures", {"Director", "Contabil", "Intocmit"}, {"Ion", "Ana", "Vasile"}, false},
        {"blank fourth and fifth", {"Director", "", "", " ", ""}, {"Ion", "", "", "", "  "}, false},
        {"only the fifth name", {"Director"}, {"Ion", "", "", "", "Maria"}, true},
        {"only the fourth role", {"Director", "", "", "Sef"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setSignatures(c.roles, c.names);
        TabulorGrid grid;
        // Old text in column 1 tells a row that was left alone from one written with an empty
        // text.
        for (int row = 1; row <= 5; ++row) grid.SetFooterText(row, 1, QStringLiteral("old"), 8, false);
        QFont font(QStringLiteral("Arial Narrow"));
        font.setPointSizeF(9.75);
        modLsUtils::SetListFooter(&grid, font);
        EXPECT_EQ(footerText(grid, 1, 1), c.roles.value(0));
        EXPECT_EQ(footerText(grid, 2, 1), c.names.value(0));
        EXPECT_EQ(footerText(grid, 3, 1), QString());
        // With only the fifth name given, the fourth role is empty, yet "old" must still be
        // replaced by that empty text.
        EXPECT_EQ(footerText(grid, 4, 1), c.lowerRows ? c.roles.value(3) : QStringLiteral("old"));
        // Column 2 of row 5 is the fifth name. It never held "old", so it is empty when the lower
        // rows are left alone.
        EXPECT_EQ(footerText(grid, 5, 2), c.lowerRows ? c.names.value(4) : QString());
        EXPECT_EQ(grid.pageSetup().footer[0][0].family, QStringLiteral("Arial Narrow"));
    }
    setSignatures({}, {});
}

TEST(ListHeaderFooter, ClearListFooterEmptiesEveryCell) {
    // All five signatures are filled so that SetListFooter writes rows 4 and 5 too, and the clear
    // has to reach those as well.
    setSignatures({"Director", "Contabil", "Intocmit", "Sef", "Casier"},
                  {"Ion", "Ana", "Vasile", "Dan", "Maria"});
    TabulorGrid grid;
    const QFont font;
    modLsUtils::SetListFooter(&grid, font);
    modLsUtils::ClearListFooter(&grid, font);
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(footerText(grid, row, col), QString()) << row << "," << col;
    // Emptied cells still count as lines: the footer keeps five in use and does not shrink to
    // none.
    EXPECT_EQ(grid.pageSetup().footerLinesInUse, 5);
    EXPECT_EQ(grid.pageSetup().headerLinesInUse, 6);
    setSignatures({}, {});
}

TEST(ListHeaderFooter, PageMargins) {
    TabulorGrid grid;
    modLsUtils::SetPageMargins(&grid);
    const auto& s = grid.pageSetup();
    EXPECT_EQ(s.headerDistance, 30);
    EXPECT_EQ(s.footerDistance, 90);
    EXPECT_EQ(s.marginLeft, 10);
    EXPECT_EQ(s.marginTop, 143);
    EXPECT_EQ(s.marginRight, 10);
    EXPECT_EQ(s.marginBottom, 107);
}

// Both lookups answer an unknown number, negative ones included, with an "undefined" text and do
// not throw. Number 4 is where they part: no debt kind, but a valid kind of document.
TEST(ListNames, DebtKindsAndIdentityDocuments) {
    struct {
        int kind;
        const char *debtLong, *debtShort, *docLong, *docShort;
    } cases[] = {
        {0, "Cotiz. simpla", "CS", "Carte de id.", "CI"}, {1, "Cotiz. fond", "CF", "Buletin de id.", "BI"},
        {2, "Imprumut", "Imp", "Pasaport", "Ps"},         {3, "Dobanda", "Dob", "Foaie de id.", "FI"},
        {4, "Nedefinit", "???", "Alt document", "AD"},    {7, "Nedefinit", "???", "Nedefinit", "??"},
        {9, "Nedefinit", "???", "Nedefinit", "??"},       {-1, "Nedefinit", "???", "Nedefinit", "??"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modLsUtils::GetTipDato_Den(c.kind, true), QLatin1String(c.debtLong)) << c.kind;
        EXPECT_EQ(modLsUtils::GetTipDato_Den(c.kind, false), QLatin1String(c.debtShort)) << c.kind;
        EXPECT_EQ(modLsUtils::GetAITip_Den(c.kind, true), QLatin1String(c.docLong)) << c.kind;
        EXPECT_EQ(modLsUtils::GetAITip_Den(c.kind, false), QLatin1String(c.docShort)) << c.kind;
    }
}

// ---------------------------------------------------------------- cell helpers

TEST(GridCells, ColumnWidthFromCharacters) {
    struct {
        double charWidth, characters;
        int expected;
    } cases[] = {
        {90, 5.5, 585},
        {7, 10, 77},
        {5, 0.5, 8},  // 7.5 goes up to even
        {4.5, 0, 4},  // 4.5 goes down to even
    };
    for (const auto& c : cases) {
        TabulorGrid grid;
        grid.InsertCols(1, 3);
        modXSgrFunc::SetColWidth(&grid, Value(int32_t(2)), c.charWidth, c.characters);
        EXPECT_EQ(grid.GetColWidth(2), c.expected) << c.charWidth << " x " << c.characters;
    }
}

TEST(GridCells, MergedCaptionAndTextConversions) {
    TabulorGrid grid;
    grid.InsertCols(1, 12);
    grid.InsertRows(1, 3);
    modXSgrFunc::MergeCells(&grid, Value(int32_t(1)), Value(int32_t(7)), Value(int32_t(1)),
                            Value(int32_t(10)));
    modXSgrFunc::SetCellText(&grid, Value(int32_t(1)), Value(int32_t(7)), Value(QStringLiteral("Retineri")));
    // A cell in the middle of the merged range has to lead to the whole span. The arguments run
    // row, column, row, column, so the span is row 1 from column 7 to 10, and column 11 lies
    // outside it.
    const auto* span = grid.sheet().spanAt(1, 9);
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(*span, (corvalt::print::Span{1, 7, 1, 10}));
    EXPECT_EQ(grid.GetCellValue(1, 7), QStringLiteral("Retineri"));
    EXPECT_EQ(grid.sheet().spanAt(1, 11), nullptr);
    // Rows and columns given as texts or doubles; numbers written as text.
    modXSgrFunc::SetCellText(&grid, Value(QStringLiteral("2")), Value(2.5), Value(1234.5));
    // The column given as 2.5 ends up as column 2, and the text "2" as row 2.
    EXPECT_EQ(grid.GetCellValue(2, 2), Value(1234.5).toString());
    // A row given as a text that is no number is refused with an error.
    EXPECT_THROW(modXSgrFunc::SetCellText(&grid, Value(QStringLiteral("x")), Value(int32_t(1)), Value("a")),
                 corvalt::Error);
}

// ---------------------------------------------------------------- the list output window

// A grid of three pages under a frozen two-row heading: pages start at 3, 26 and 48.
class ListWindowTest : public HostTest {
protected:
    // The window is also put in the shared frm_Tabulor. With 70 rows and breaks at 26 and 48, the
    // pages hold rows 3 to 25, 26 to 47 and 48 to 70.
    void SetUp() override {
        HostTest::SetUp();
        setSignatures({"Director"}, {"Ion Pop"});
        w = new frmC_Tabulor;
        frm_Tabulor = w;
        TabulorGrid* g = w->xSgr_Lst1();
        g->InsertCols(1, 2);
        g->InsertRows(1, 70);
        g->SetFrozenRows(2, 0);
        g->SetPageBreak(2, 26, true);
        g->SetPageBreak(2, 48, true);
    }
    // The shared page list and signatures are reset before the base TearDown. Deleting through the
    // QPointer does nothing if the window is already gone.
    void TearDown() override {
        delete w.data();
        LsPageRows.reset();
        setSignatures({}, {});
        HostTest::TearDown();
    }
    // The footer's first cell as each page is drawn.
    std::vector<QString> footerPerPage() {
        // The page event rewrites one and the same footer before each page. The text is therefore
        // read right after each event; at the end only the last page's text would be left.
        TabulorGrid* g = w->xSgr_Lst1();
        const auto layout = g->layout();
        std::vector<QString> out;
        for (int p = 0; p < layout.pageCount(); ++p) {
            g->firePageEvent(layout, p);
            out.push_back(footerText(*g, 1, 1));
        }
        return out;
    }
    // Becomes null by itself when the window is deleted.
    QPointer<frmC_Tabulor> w;
};

// The first entry is the start of the list, and each further one is the first row of a page on
// which a group ends. With {3, 48} the page starting at row 48 gets the footer and the one
// starting at 3 does not; {3, 3} is a list whose only group ends on its first page. A lone first
// entry puts the footer on all pages, while an entry that starts no page, such as 30, has no
// effect.
TEST_F(ListWindowTest, PagesThatGetTheSignatureFooter) {
    const QString F = QStringLiteral("Director"), _;
    struct {
        const char* name;
        // Optional, because a list that was never set and one set but empty are different states;
        // both give no footer.
        std::optional<std::vector<int32_t>> pages;
        std::vector<QString> expected;
    } cases[] = {
        {"group ends on the last page", std::vector<int32_t>{3, 48}, {_, _, F}},
        {"one-page list", std::vector<int32_t>{3, 3}, {F, _, _}},
        {"single entry: every page", std::vector<int32_t>{3}, {F, F, F}},
        {"two groups", std::vector<int32_t>{3, 26, 48}, {_, F, F}},
        {"entry matching no page", std::vector<int32_t>{3, 30}, {_, _, _}},
        {"empty list", std::vector<int32_t>{}, {_, _, _}},
        {"reset by the builder", std::nullopt, {_, _, _}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LsPageRows = c.pages;
        EXPECT_EQ(footerPerPage(), c.expected);
    }
}

// With the flag set, the page event keeps its hands off the footer, whether a page list is present
// or not, so the builder's own text stays on all three pages.
TEST_F(ListWindowTest, NuFaceNimicLeavesTheBuildersFooter) {
    TabulorGrid* g = w->xSgr_Lst1();
    g->SetFooterText(1, 1, QStringLiteral("Builder"), 8, false);
    w->m_NuFaceNimic = true;
    for (const auto& pages : {std::optional<std::vector<int32_t>>{std::vector<int32_t>{3, 48}},
                              std::optional<std::vector<int32_t>>{}}) {
        LsPageRows = pages;
        EXPECT_EQ(footerPerPage(), (std::vector<QString>(3, QStringLiteral("Builder"))));
    }
}

// Option 6 depends on GCf_ModCReal at load: 252 gives 0, while 0 and null give 1. After that the
// window is followed from load through close to its deletion by the messages it logs.
TEST_F(HostTest, ListWindowLoadAndUnload) {
    struct {
        Value modCReal;
        int option6;
    } cases[] = {{Value(int16_t(252)), 0}, {Value(int16_t(0)), 1}, {Value::null(), 1}};
    for (const auto& c : cases) {
        // Set before the window is created, as loading reads it.
        GCf_ModCReal = c.modCReal;
        // Empties the log, so a message from the previous case's window cannot satisfy this one's
        // checks.
        host.clear();
        auto* w = new frmC_Tabulor;
        frm_Tabulor = w;
        EXPECT_EQ(w->xSgr_Lst1()->optionValue(6), c.option6);
        EXPECT_FALSE(w->m_NuFaceNimic);
        EXPECT_FALSE(w->xSgr_Lst1()->pageSetup().landscape);
        EXPECT_TRUE(w->xSgr_Lst1()->pageSetup().centreHorizontally);
        EXPECT_EQ(w->Actions()->Count(), 0);
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Form load. frmC_Tabulor")));
        EXPECT_FALSE(host.logged(HostServices::LogWarn, QStringLiteral("Form load."))) << "a window's load is no warning";
        EXPECT_EQ(w->Label1()->text(),
                  QStringLiteral("... daca ati comutat pe alta macheta, Click aici ..."));
        w->show();
        w->close();
        // The shared pointer is cleared by the close itself, before the deferred delete below is
        // run.
        EXPECT_TRUE(frm_Tabulor.isNull());
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Form Unload:frmC_Tabulor")));
        // No event loop runs in the test, so pending deferred deletes are carried out by hand. The
        // Terminate message is expected after that point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Ofrm_Tabulor::Terminate")));
    }
    GCf_ModCReal = Value();
}

// ---------------------------------------------------------------- a whole list to PDF

namespace {

// Reads the text of one page by giving it as both first and last page; the final "-" sends the
// text to standard output. If the tool fails or gives nothing, the result is empty and the
// caller's checks for expected text fail.
QString pdfPageText(const QString& pdf, int page) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Three departments under a frozen two-row heading, laid out with the page
// helpers, printed through the list output window: every page has the header,
// its "page/pages" and the heading; the signature footer is on the page where
// each department ends, and on no other.
TEST_F(HostTest, ListOfSeveralPagesToPdf) {
    // Both tools are needed, one to read the pages and one to draw them. A machine without them
    // skips the test instead of failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler tools not installed";
    GCf_AntetLinia = {Value("SC EXEMPLU SRL"), Value("CUI RO123456"), Value("Str. Lunga nr. 1"),
                      Value("Bucuresti")};
    setSignatures({"Director", "Contabil sef", "Intocmit"}, {"Ion Popescu", "Ana Ionescu", "Vasile Marin"});

    ListWindow form;
    frm_Tabulor = new frmC_Tabulor;
    TabulorGrid* grid = frm_Tabulor->xSgr_Lst1();
    const QFont font = modLsUtils::GetListFont(form.form.get());
    frm_Tabulor->setFont(font);  // the page event writes the footer in the window's font
    // The orientation is passed as -1 for true and 0 for false, through the numbered call and not
    // the typed method.
    QVariantList landscape{modLsUtils::IsLandscape(form.form.get()) ? -1 : 0};
    grid->invoke(int(corvalt::print::Member::SetLandscape), landscape);
    modLsUtils::EnableGridCommands(grid, false);
    const int16_t rowHeight =
        modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(form.form.get(), 0, 0, QStringLiteral("X")), 1.4);
    // Measured before any row or heading is put on the grid, because the probe leaves the grid
    // empty.
    const int16_t rowsPerPage = modLsUtils::GetRowsPerPageRH(form.form.get(), grid, rowHeight);
    // Leaves at least 9 body rows after the two heading rows are taken off.
    ASSERT_GT(rowsPerPage, 10);
    modLsUtils::SetPageMargins(grid);
    modLsUtils::SetListHeader(grid, font);
    modLsUtils::SetListFooter(grid, font);

    // Heading: number and name over both rows, one caption over the last two columns.
    grid->InsertCols(1, 4);
    grid->InsertRows(1, 2);
    grid->SetTextFont(3, 0, 0, font);
    // Row 0 and column 0 are hidden, so the printed list begins with row 1 and column 1.
    grid->HideRows(0, 0, true);
    grid->HideCols(0, 0, true);
    const double charWidth = modLsUtils::GetTextWidth(form.form.get(), 0, 0, QStringLiteral("X"));
    // In characters, not grid units; SetColWidth adds one more character to each.
    const int widths[] = {5, 30, 20, 12};
    for (int c = 1; c <= 4; ++c) modXSgrFunc::SetColWidth(grid, Value(int32_t(c)), charWidth, widths[c - 1]);
    modXSgrFunc::MergeCells(grid, Value(int32_t(1)), Value(int32_t(1)), Value(int32_t(2)), Value(int32_t(1)));
    modXSgrFunc::MergeCells(grid, Value(int32_t(1)), Value(int32_t(2)), Value(int32_t(2)), Value(int32_t(2)));
    modXSgrFunc::MergeCells(grid, Value(int32_t(1)), Value(int32_t(3)), Value(int32_t(1)), Value(int32_t(4)));
    modXSgrFunc::SetCellText(grid, Value(int32_t(1)), Value(int32_t(1)), Value("Nr."));
    modXSgrFunc::SetCellText(grid, Value(int32_t(1)), Value(int32_t(2)), Value("Nume si prenume"));
    modXSgrFunc::SetCellText(grid, Value(int32_t(1)), Value(int32_t(3)), Value("RETINERI LUNA"));
    modXSgrFunc::SetCellText(grid, Value(int32_t(2)), Value(int32_t(3)), Value("Tip"));
    modXSgrFunc::SetCellText(grid, Value(int32_t(2)), Value(int32_t(4)), Value("Suma"));
    grid->SetRowHeight(1, rowHeight);
    grid->SetRowHeight(2, rowHeight);
    // Frozen rows are repeated on each page, which is why the captions are looked for on every
    // page of the PDF.
    grid->SetFrozenRows(2, 0);

    const int16_t reserved = 0;  // the frozen heading is measured apart from the rows per page
    // The two heading rows take room on each page. If 43 rows fit, 41 are left for the body.
    const int16_t bodyRows = rowsPerPage - 2;
    // With 41 body rows the groups have 46, 7 and 82 rows. The first runs 5 rows over onto page
    // two, the second has page three to itself, and the third fills pages four and five exactly,
    // so a run-over, a short page and a full last page are all met.
    const int groups[] = {bodyRows + 5, 7, 2 * bodyRows};
    // Starts with row 3, the first below the heading, and gets one entry per department. With 41
    // body rows it ends as {3, 44, 49, 97}.
    std::vector<int32_t> pages{3};
    // Kept apart from the recorded pages, so that the expected footers do not rest on the helper
    // being tested.
    std::vector<int32_t> groupLastRows;
    // The loop raises the row before using it, so it starts on the last heading row.
    int32_t row = 2, pageStart = 3;
    int16_t rowsLeft = bodyRows;
    int n = 0;
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < groups[g]; ++i) {
            ++row;
            grid->InsertRows(row, 1);
            grid->SetRowHeight(row, rowHeight);
            modXSgrFunc::SetCellText(grid, Value(int32_t(row)), Value(int32_t(1)), Value(int32_t(++n)));
            modXSgrFunc::SetCellText(grid, Value(int32_t(row)), Value(int32_t(2)),
                                     Value(QStringLiteral("Angajat %1 din sectia %2").arg(n).arg(g + 1)));
            modXSgrFunc::SetCellText(grid, Value(int32_t(row)), Value(int32_t(3)),
                                     Value(modLsUtils::GetTipDato_Den(i % 5, true)));
            modXSgrFunc::SetCellText(grid, Value(int32_t(row)), Value(int32_t(4)),
                                     Value(QStringLiteral("%1.00").arg(n * 10)));
            --rowsLeft;
            // The last row of a group is left to PageBreakAndRecord. On a full page
            // PageBreakIfFull would already have moved pageStart on, and the entry would name the
            // page after the one where the group ends.
            if (i + 1 < groups[g])
                modLsUtils::PageBreakIfFull(grid, bodyRows, reserved, pageStart, rowsLeft, row);
        }
        groupLastRows.push_back(row);
        modLsUtils::PageBreakAndRecord(grid, pages, bodyRows, reserved, pageStart, rowsLeft, row);
    }

    // Which printed page holds the last row of each department.
    const auto layout = grid->layout();
    ASSERT_TRUE(layout.ok);
    const int pageCount = layout.pageCount();
    ASSERT_GE(pageCount, 4);
    std::set<int> footerPages;
    // The expected footer pages come from the finished layout: a page counts if it holds the last
    // row of a department. Numbers are raised by one to match those of the PDF.
    for (int p = 0; p < pageCount; ++p)
        for (int r : layout.rowPages[size_t(p)])
            if (std::find(groupLastRows.begin(), groupLastRows.end(), r) != groupLastRows.end())
                footerPages.insert(p + 1);
    // Two departments ending on one page would count once, so three entries prove that each ends
    // on a page of its own.
    ASSERT_EQ(footerPages.size(), 3u);

    // Needed while the PDF is written, because the page event reads it for each page. It is reset
    // straight afterwards, so that later lists do not inherit it.
    LsPageRows = pages;
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(grid->WritePdf(pdf));
    LsPageRows.reset();

    for (int p = 1; p <= pageCount; ++p) {
        SCOPED_TRACE(p);
        const QString text = pdfPageText(pdf, p);
        EXPECT_TRUE(text.contains(QStringLiteral("SC EXEMPLU SRL")));
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina: %1/%2").arg(p).arg(pageCount)));
        EXPECT_TRUE(text.contains(QStringLiteral("Data: ")));
        EXPECT_TRUE(text.contains(QStringLiteral("RETINERI LUNA")));
        EXPECT_TRUE(text.contains(QStringLiteral("Nume si prenume")));
        // Compared both ways: the name must be on the pages where a department ends and missing
        // from the others.
        EXPECT_EQ(text.contains(QStringLiteral("Ion Popescu")), footerPages.count(p) == 1);
        EXPECT_EQ(text.contains(QStringLiteral("Contabil sef")), footerPages.count(p) == 1);
    }

    // The pictures: every page, kept with the sources when asked for.
    const bool keep = qEnvironmentVariableIntValue("CORVALT_LISTS_ARTEFACTS") == 1;
    const QString outDir =
        keep ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/artefacts") : tmp.path();
    QDir().mkpath(outDir);
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                           pdf, outDir + QStringLiteral("/lists_several_pages")});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    EXPECT_EQ(ppm.exitCode(), 0);
    // pdftoppm pads page numbers to the width of the last one, so the name ends in -1 as long as
    // the list has fewer than ten pages.
    EXPECT_TRUE(QFileInfo::exists(outDir + QStringLiteral("/lists_several_pages-1.png")));

    modLsUtils::ClearListGrid(grid);
    // The window is deleted by hand, as it was never closed, and the shared header lines and
    // signatures are emptied for the next test.
    delete frm_Tabulor.data();
    GCf_AntetLinia = {};
    setSignatures({}, {});
}

}  // namespace corvalt::shell
