// Tests of the cell grid: the row-height index against a plain reference, the
// shape and cell members with their errors, the scrolled view, and the grid's
// own reaction to real keys and mouse clicks in an offscreen window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <random>
#include <vector>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/Error.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/value/testing/RaisedNumber.h"

using corvalt::flexgrid::FlexGrid;
using corvalt::flexgrid::HeightIndex;

namespace {

// Applies the same random changes to the index and to a plain vector, then compares all sums after
// each change. The fixed seed makes every run take the same steps.
TEST(HeightIndexTest, MatchesPlainSumsThroughAppendsChangesAndTruncation) {
    HeightIndex index;
    std::vector<int64_t> plain;
    std::mt19937 rng(7);
    // An ASSERT that fails in here leaves only the lambda, so later rounds still run.
    auto check = [&] {
        ASSERT_EQ(index.size(), int32_t(plain.size()));
        int64_t sum = 0;
        // Runs one past the last row, so that the sum of all rows is compared too.
        for (size_t i = 0; i <= plain.size(); ++i) {
            ASSERT_EQ(index.prefix(int32_t(i)), sum) << "prefix " << i;
            if (i < plain.size()) sum += plain[i];
        }
        // lowerBound: the smallest n with prefix(n) >= target.
        for (int64_t target : {int64_t(1), sum / 3, sum / 2, sum, sum + 1}) {
            // Stays at the row count when no prefix reaches the target, as for sum + 1.
            int32_t expected = int32_t(plain.size());
            int64_t s = 0;
            for (size_t n = 0; n <= plain.size(); ++n) {
                if (s >= target) {
                    expected = int32_t(n);
                    break;
                }
                if (n < plain.size()) s += plain[n];
            }
            ASSERT_EQ(index.lowerBound(target), expected) << "target " << target;
        }
    };
    for (int round = 0; round < 40; ++round) {
        const int op = int(rng() % 3);
        if (op == 0) {
            // n may be 0, which must leave the index unchanged.
            const int n = int(rng() % 50);
            const int64_t h = int64_t(rng() % 3) * 120;  // 0 (hidden), 120 or 240
            index.append(n, h);
            plain.insert(plain.end(), size_t(n), h);
        } else if (op == 1 && !plain.empty()) {
            // A change in the middle must reach every later sum that covers the row, which check
            // then reads back.
            const size_t i = rng() % plain.size();
            const int64_t h = int64_t(rng() % 400);
            index.set(int32_t(i), h);
            plain[i] = h;
        } else if (!plain.empty()) {
            // n is below the current size, so at least one row goes, and sometimes all of them.
            // Later appends then build on a shortened tree.
            const size_t n = rng() % plain.size();
            index.truncate(int32_t(n));
            plain.resize(n);
        }
        check();
    }
}

// Gives each test a fresh grid of 31 rows and 4 columns, row 0 and column 0 being fixed, along
// with a log of cell events and a count of scrolls.
class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = window.add(new FlexGrid);
        grid->setObjectName(QStringLiteral("hFX"));
        // 300 x 176 pixels: 4500 x 2640 twips.
        grid->resize(300, 176);
        grid->setRows(31);
        grid->setCols(4);
        // Starts at 1, so the header row and column get no text here.
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 1; c < grid->Cols(); ++c)
                grid->setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        // Row and Col are read while the signal is being raised, so the log also proves that
        // LeaveCell comes before the position changes and EnterCell after. Connecting only now
        // keeps the shape calls above out of the log.
        QObject::connect(grid, &FlexGrid::LeaveCell, [this] {
            events << QStringLiteral("leave %1,%2").arg(grid->Row()).arg(grid->Col());
        });
        QObject::connect(grid, &FlexGrid::EnterCell, [this] {
            events << QStringLiteral("enter %1,%2").arg(grid->Row()).arg(grid->Col());
        });
        QObject::connect(grid, &FlexGrid::Scroll, [this] { ++scrolls; });
        window.showActive();
        grid->setFocus();
        corvalt::widgets::testing::settle();
    }
    // Clicks the middle of a cell, which must be in view. A failed ASSERT returns from this helper
    // only, and the calling test goes on.
    void clickCell(int r, int c, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QRect rect = grid->cellRect(r, c);
        ASSERT_FALSE(rect.isEmpty()) << "cell " << r << "," << c << " not in view";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, rect.center());
    }
    corvalt::widgets::testing::TestWindow window;
    FlexGrid* grid = nullptr;
    QStringList events;
    int scrolls = 0;
};

// Resting the mouse on a cell shows its whole text only where the cell does not show it
// whole: a text wider than its column, or a column that runs past the grid's edge. A
// text that fits and an empty cell show none.
TEST_F(FlexGridTest, ACutTextShowsWholeAsATooltip) {
    const QString longText = QStringLiteral("un text mult mai lung decat coloana lui, taiat la margine");
    grid->setTextMatrix(1, 1, longText);
    grid->setTextMatrix(2, 1, QString());
    // Far wider than the 4500 twips of the grid, so the text fits its column but is cut by the
    // grid's edge.
    grid->setColWidth(3, 20000);
    grid->setTextMatrix(1, 3, QStringLiteral("r1c3 ") + QString(60, QLatin1Char('x')));
    corvalt::widgets::testing::settle();
    auto tipAt = [&](int r, int c, int dx) -> QString {
        QToolTip::hideText();
        // Waits for the previous tip to go, or it could be taken for the answer of this case. The
        // text returned on a timeout matches no expected tip.
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(stays)");
        const QRect rect = grid->cellRect(r, c);
        // Aims near the left edge, because the middle of the 20000-twip column lies outside the
        // view.
        const QPoint at(rect.left() + dx, rect.center().y());
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        // The grid answers the event at once: shows the tip or hides any.
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    struct Case {
        const char* what;
        int row, col;
        QString tip;
    };
    // An empty tip means that no tooltip may be visible.
    const Case cases[] = {
        {"cut by its column", 1, 1, longText},
        {"fits its column", 1, 2, QString()},
        {"empty", 2, 1, QString()},
        {"cut by the grid's edge", 1, 3, grid->TextMatrix(1, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(tipAt(c.row, c.col, 4), c.tip) << c.what;
}

TEST_F(FlexGridTest, ShapeChangesKeepCellsAndReportBadAddresses) {
    grid->setTextMatrix(30, 3, QStringLiteral("last"));
    grid->setRows(40);
    EXPECT_EQ(grid->TextMatrix(30, 3), QStringLiteral("last"));
    EXPECT_EQ(grid->TextMatrix(35, 3), QString());
    // Row 39 is the last of 40, so cutting the grid to 10 rows removes the active row and must
    // move it to row 9.
    grid->setRow(39);
    grid->setRows(10);
    EXPECT_EQ(grid->Row(), 9) << "the active row stays inside the grid";
    grid->setCols(2);
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("r5c1"));
    // With two columns left, only 0 and 1 are valid, so column 2 is the first bad address.
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->TextMatrix(5, 2); }), 381);
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->setRow(10); }), 30009);
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->setCol(-1); }), 30010);
    // More fixed rows than the 10 rows present raises the same number as a bad row.
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->setFixedRows(11); }), 30009);
    // Two fixed rows out of three still leave one data row, which is accepted.
    grid->setRows(3);
    grid->setFixedRows(2);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->FixedRows(), 2);
}

TEST_F(FlexGridTest, CellFormatsBelongToTheActiveCell) {
    grid->setRow(2);
    grid->setCol(1);
    // The Cell members act on the active cell, here 2,1, so the row and column must be set first.
    grid->setCellBackColor(0xFF);
    grid->setCellFontUnderline(true);
    grid->setCellAlignment(4);
    grid->setCol(2);
    // Column 2 was never formatted, so it must read the grid's own colour rather than the one just
    // set next to it.
    EXPECT_EQ(grid->CellBackColor(), grid->BackColor());
    EXPECT_FALSE(grid->CellFontUnderline());
    grid->setColAlignment(2, 7);
    EXPECT_EQ(grid->CellAlignment(), 7) << "a cell without its own alignment takes the column's";
    // Returning to the first cell shows that its formats stayed with it, and that the alignment of
    // column 2 did not spread.
    grid->setCol(1);
    EXPECT_EQ(grid->CellBackColor(), 0xFFu);
    EXPECT_TRUE(grid->CellFontUnderline());
    EXPECT_EQ(grid->CellAlignment(), 4);
    // Clear must drop formats as well as texts, while the active cell stays at 2,1.
    grid->Clear();
    EXPECT_EQ(grid->CellBackColor(), grid->BackColor());
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());
    grid->setRow(0);
    EXPECT_EQ(grid->CellType(), 1);
    grid->setRow(1);
    EXPECT_EQ(grid->CellType(), 0);
}

TEST_F(FlexGridTest, PositionsFollowHeightsHiddenRowsAndTheView) {
    grid->setRowHeight(2, 0);
    grid->setRowHeight(3, 480);
    // Worked through: the header takes 0 to 240, row 1 takes 240 to 480, row 2 takes nothing, and
    // row 3 takes 480 to 960, where row 4 begins.
    EXPECT_EQ(grid->RowPos(1), 240);
    EXPECT_EQ(grid->RowPos(3), 480) << "the hidden row takes no room";
    EXPECT_EQ(grid->RowPos(4), 960);
    EXPECT_FALSE(grid->RowIsVisible(2));
    grid->setColWidth(0, 200);
    EXPECT_EQ(grid->ColPos(1), 200);
    EXPECT_EQ(grid->ColPos(2), 200 + FlexGrid::DefaultColWidth);
    // A column whose width was never set reads -1, though the positions count it at
    // DefaultColWidth.
    EXPECT_EQ(grid->ColWidth(1), -1);

    grid->setTopRow(4);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(grid->RowPos(4), 240) << "the top row sits under the header";
    // Row 3 is now above the first data row, while row 0 is fixed and stays in view.
    EXPECT_FALSE(grid->RowIsVisible(3));
    EXPECT_TRUE(grid->RowIsVisible(0));
    grid->setTopRow(4);
    EXPECT_EQ(scrolls, 1) << "no scroll without a change";
}

TEST_F(FlexGridTest, TopRowStopsWhereTheLastRowFillsTheView) {
    grid->setTopRow(1000);
    const int top = grid->TopRow();
    // The grid is 2640 twips high, so at most ten rows of 240 fit under the header and the stop is
    // well before row 30.
    EXPECT_LT(top, 30);
    EXPECT_TRUE(grid->RowIsVisible(30));
    // Stepping back first makes the next call a real move, which must end at the same stop instead
    // of one row further.
    grid->setTopRow(top - 1);
    grid->setTopRow(top + 1);
    EXPECT_EQ(grid->TopRow(), top);
    EXPECT_TRUE(grid->IsVScroll());
}

TEST_F(FlexGridTest, KeysMoveTheActiveCellAndRaiseLeaveThenEnter) {
    grid->setRowHeight(3, 0);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int row, col;
    };
    // The order matters: each key starts from the cell where the previous case ended.
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, 2, 1},  // from 1,1
        {Qt::Key_Down, Qt::NoModifier, 4, 1},  // skips the hidden row 3
        {Qt::Key_Up, Qt::NoModifier, 2, 1},         {Qt::Key_Right, Qt::NoModifier, 2, 2},
        {Qt::Key_End, Qt::NoModifier, 2, 3},        {Qt::Key_Home, Qt::NoModifier, 2, 1},
        {Qt::Key_Down, Qt::ControlModifier, 30, 1}, {Qt::Key_Up, Qt::ControlModifier, 1, 1},
    };
    for (const Case& c : cases) {
        events.clear();
        // Taken before the key is sent, since LeaveCell must name the old cell.
        const int fromRow = grid->Row(), fromCol = grid->Col();
        QTest::keyClick(grid, c.key, c.mods);
        EXPECT_EQ(grid->Row(), c.row) << "key " << c.key;
        EXPECT_EQ(grid->Col(), c.col) << "key " << c.key;
        EXPECT_EQ(events, QStringList({QStringLiteral("leave %1,%2").arg(fromRow).arg(fromCol),
                                       QStringLiteral("enter %1,%2").arg(c.row).arg(c.col)}));
    }
    // The last case ended at 1,1, and Up may not enter the fixed row 0.
    events.clear();
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_TRUE(events.isEmpty()) << "no move, no events, at the first row";
}

TEST_F(FlexGridTest, KeyDownHandlerCanSwitchTheMoveOffAndCharactersArePressed) {
    QList<int> pressed;
    // The handler gets the key by reference, so setting it to 0 cancels the move.
    QObject::connect(grid, &FlexGrid::KeyDown, [](int16_t& KeyCode, int16_t&) {
        if (KeyCode == 40) KeyCode = 0;
    });
    QObject::connect(grid, &FlexGrid::KeyPress, [&](int16_t& KeyAscii) { pressed << KeyAscii; });
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
    QTest::keyClicks(grid, QStringLiteral("ab"));
    QTest::keyClick(grid, Qt::Key_Backspace);
    // Backspace arrives as character 8, and the cancelled Down adds nothing to the list.
    EXPECT_EQ(pressed, QList<int>({'a', 'b', 8}));
}

TEST_F(FlexGridTest, PageDownMovesAPageAndTheViewFollows) {
    const int top = grid->TopRow();
    QTest::keyClick(grid, Qt::Key_PageDown);
    // The bounds are loose, so the test does not depend on the exact number of rows in a page.
    EXPECT_GT(grid->Row(), 5);
    EXPECT_GT(grid->TopRow(), top);
    EXPECT_TRUE(grid->RowIsVisible(grid->Row()));
    EXPECT_GE(scrolls, 1);
}

TEST_F(FlexGridTest, ClicksMoveToDataCellsOnlyAndRaiseClickOrDblClick) {
    int clicks = 0, doubles = 0;
    float downX = -1, downY = -1;
    int16_t downButton = 0;
    QObject::connect(grid, &FlexGrid::Click, [&] { ++clicks; });
    QObject::connect(grid, &FlexGrid::DblClick, [&] { ++doubles; });
    QObject::connect(grid, &FlexGrid::MouseDown, [&](int16_t& b, int16_t&, float& x, float& y) {
        downButton = b;
        downX = x;
        downY = y;
    });
    clickCell(3, 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downButton, 1);
    // The click lands in the middle of the cell, so its twips must lie beyond the cell's left and
    // top edges.
    EXPECT_GT(downX, float(grid->ColPos(2)));
    EXPECT_GT(downY, float(grid->RowPos(3)));
    clickCell(0, 1);
    EXPECT_EQ(grid->Row(), 3) << "a header click does not move the active cell";
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->cellRect(4, 1).center());
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(grid->Row(), 4);
}

TEST_F(FlexGridTest, SourcedCellsAreComputedWhenReadUntilCodeSetsThem) {
    // Column 1 takes its text from the source, column 2 its picture; column 3 keeps its own.
    QPixmap mark(4, 4);
    mark.fill(Qt::red);
    // Collects the rows whose content was really computed, which is how the painting check below
    // can tell.
    QList<int> asked;
    grid->setCellSource([&](int32_t r, int32_t c, FlexGrid::SourcedContent* content) {
        const auto part = c == 1   ? FlexGrid::sourceText
                          : c == 2 ? FlexGrid::sourcePicture
                                   : FlexGrid::sourceNone;
        // A null content only asks which parts the source provides, so nothing is computed or
        // recorded.
        if (content && part != FlexGrid::sourceNone) {
            asked << r;
            // Column 2 gets a text here too, but it returns sourcePicture alone, so the grid must
            // ignore that text.
            content->text = QStringLiteral("s%1").arg(r);
            if (c == 2) {
                content->picture = mark;
                content->pictureAlignment = 4;
            }
        }
        return part;
    });
    grid->setRowSourced(5);
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("s5"));
    EXPECT_EQ(grid->TextMatrix(5, 2), QStringLiteral("r5c2")) << "the picture column keeps its text";
    EXPECT_EQ(grid->TextMatrix(5, 3), QStringLiteral("r5c3"));
    EXPECT_EQ(grid->TextMatrix(6, 1), QStringLiteral("r6c1")) << "a row not marked keeps its texts";
    grid->setRow(5);
    grid->setCol(2);
    EXPECT_FALSE(grid->CellPicture().isNull());
    EXPECT_EQ(grid->CellPictureAlignment(), 4);

    // Code that sets a part takes it over; the other parts stay computed.
    grid->setCellPictureAlignment(7);
    EXPECT_EQ(grid->CellPictureAlignment(), 7);
    EXPECT_FALSE(grid->CellPicture().isNull())
        << "the computed picture was kept when the cell was taken over";
    grid->setTextMatrix(5, 1, QStringLiteral("typed"));
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("typed"));

    // Marking the row again drops what was set in the provided parts only.
    grid->setRowSourced(5);
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("s5"));
    // The 7 set by code gives way to the computed 4 again.
    EXPECT_EQ(grid->CellPictureAlignment(), 4);
    EXPECT_EQ(grid->TextMatrix(5, 3), QStringLiteral("r5c3"));

    // Painting asks only for the rows in view, however many are marked.
    grid->setRows(100001);
    for (int32_t r = 1; r < grid->Rows(); ++r) grid->setRowSourced(r);
    // Forgets what was asked so far, so that only scrolling and painting are measured.
    asked.clear();
    grid->setTopRow(90000);
    grid->repaint();
    ASSERT_FALSE(asked.isEmpty());
    // About eleven rows of 240 fit in 2640 twips, so 20 leaves some slack; row 0 is allowed as the
    // header.
    for (int r : asked) EXPECT_TRUE(r == 0 || (r >= 90000 && r < 90020)) << "row " << r << " was computed";

    grid->Clear();
    EXPECT_EQ(grid->TextMatrix(90000, 1), QString()) << "Clear empties sourced cells too";
}

TEST_F(FlexGridTest, HundredThousandRowsScrollWithoutWalkingThem) {
    grid->setRows(100001);
    grid->setRowHeight(50000, 0);
    // The cost of scrolling is measured by grid_bench, not here.
    for (int i = 0; i < 200; ++i) {
        grid->setTopRow(grid->TopRow() + 400);
        grid->Refresh();
    }
    EXPECT_EQ(grid->TopRow(), 80001);  // 200 steps of 400 from the first scrollable row
    grid->setTopRow(200000);
    EXPECT_TRUE(grid->RowIsVisible(100000));
    // Both rows are above the view, yet their distance holds: 240 for row 49999 plus 0 for the
    // hidden row 50000.
    EXPECT_EQ(grid->RowPos(50001) - grid->RowPos(49999), 240);
}

}  // namespace

int main(int argc, char** argv) {
    return corvalt::widgets::testing::runWidgetTests(argc, argv);
}
