// The grid's keys: events raised first, copies to the clipboard, Enter and
// Shift+Enter between columns, Insert marking, and cell entry moving the
// recordset.
#include "controls/grid/tests/GridFixture.h"

namespace lattora::gridtest {
namespace {

// Keys are sent to the grid and judged by three traces: the events raised, the active cell and
// record, and the clipboard. Event handlers come first and get the key code by reference, so they
// can change what the grid does next. Keys that change the row reach the recordset through cell
// entry, and when the recordset refuses the move, the active row returns to the current record.
// Record positions count from 0 and grid rows from 1.
class KeysTest : public StaffGridTest {};

TEST_F(KeysTest, WithoutARecordsetTheKeyEventsAreRaisedAndNothingElse) {
    QStringList seen;
    // The modifier keys themselves (16 to 18) are left out of the record.
    QObject::connect(grid, &DBGrid::KeyDown, [&](int16_t& k, int16_t&) {
        if (k < 16 || k > 18) seen << QStringLiteral("down %1").arg(k);
    });
    QObject::connect(grid, &DBGrid::KeyPress, [&](int16_t& a) { seen << QStringLiteral("press %1").arg(a); });
    QObject::connect(grid, &DBGrid::KeyUp, [&](int16_t& k, int16_t&) {
        if (k < 16 || k > 18) seen << QStringLiteral("up %1").arg(k);
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    gridKey(Qt::Key_C, Qt::ControlModifier);
    gridKey(Qt::Key_A);
    // Down and up carry the code of the key, press carries the character: Ctrl+C gives 67 but
    // character 3, and a plain A gives 65 but 97, the small letter.
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("down 67"), QStringLiteral("press 3"), QStringLiteral("up 67"),
                           QStringLiteral("down 65"), QStringLiteral("press 97"), QStringLiteral("up 65")}));
    // Without a recordset Ctrl+C copies nothing and leaves the clipboard as it was.
    EXPECT_EQ(clipboard(), QStringLiteral("before"));
    EXPECT_FALSE(grid->searchBox()->isVisible());
}

TEST_F(KeysTest, AKeyDownHandlerThatClearsTheKeySwitchesTheGridsReactionOff) {
    bind();
    QObject::connect(grid, &DBGrid::KeyDown, [](int16_t& k, int16_t&) {
        // Code 40 is the Down key. Setting it to 0 through the reference leaves the grid nothing
        // to act on, so the record stays at 0.
        if (k == 40) k = 0;
    });
    gridKey(Qt::Key_Down);
    EXPECT_EQ(rs->RecNo(), 0);
}

TEST_F(KeysTest, CopiesPutTheExactTextsOnTheClipboard) {
    grid->setMultiSelect(true);
    bind();
    fx()->MoveActiveCell(2, 2);
    settle();
    // A tab follows each cell, the last one included. The Boolean cell contributes an empty text,
    // hence the two tabs after 1500.5.
    const QString row1 = QStringLiteral("1\tAbel\t15/01/2020\t1500.5\t\tM\t");
    const QString row2 = QStringLiteral("2\tAbraham\t03/11/2019\t120\t\tF\t");
    const QString row3 = QStringLiteral("3\tBob\t\t\t\t\t");
    struct Case {
        Qt::KeyboardModifiers mods;
        QString expected;
    };
    // Ctrl copies the cell, Shift widens that to the row and Alt to all rows. Copies over all rows
    // end each line with a line break; the single row has none.
    const Case cases[] = {
        {Qt::ControlModifier, QStringLiteral("Abraham")},
        {Qt::ControlModifier | Qt::ShiftModifier, row2},
        {Qt::ControlModifier | Qt::AltModifier, QStringLiteral("Abel\r\nAbraham\r\nBob\r\n")},
        {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
         row1 + QStringLiteral("\r\n") + row2 + QStringLiteral("\r\n") + row3 + QStringLiteral("\r\n")},
    };
    for (const Case& c : cases) {
        // Cleared each time, so a copy that did nothing cannot pass on the text of the case
        // before.
        QGuiApplication::clipboard()->clear();
        gridKey(Qt::Key_C, c.mods);
        EXPECT_EQ(clipboard(), c.expected) << int(c.mods);
    }
    // Marked in reverse order, last record first, to show that the copy follows the grid and not
    // the order of marking.
    grid->MarkRow(2, true);
    grid->MarkRow(0, true);
    gridKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard(), row1 + QStringLiteral("\r\n") + row3 + QStringLiteral("\r\n"))
        << "the marked rows in grid order";
}

TEST_F(KeysTest, CopiesOfSeveralRowsLeaveDeletedRecordsOut) {
    // With cached updates a deleted record keeps its hidden row in the grid, so copying over
    // several rows has to skip it.
    rs->setCacheUpdate(true);
    bind();
    rs->Move(1);
    rs->Delete();
    fx()->setCol(2);
    gridKey(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("Abel\r\nBob\r\n"));
    gridKey(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(clipboard().contains(QStringLiteral("Abraham")));
}

TEST_F(KeysTest, EnterAndShiftEnterWalkTheColumnsOfTheSameRow) {
    bind();
    fx()->MoveActiveCell(2, 6);
    settle();
    gridKey(Qt::Key_Return);
    EXPECT_EQ(fx()->Col(), 1) << "Enter on the last column goes to the first";
    EXPECT_EQ(fx()->Row(), 2);
    gridKey(Qt::Key_Return);
    EXPECT_EQ(fx()->Col(), 2);
    fx()->MoveActiveCell(2, 1);
    gridKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(fx()->Col(), 6) << "Shift+Enter on the first column goes to the last";
    EXPECT_EQ(fx()->Row(), 2);
    // Ctrl+1 jumps back to the first column.
    gridKey(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(fx()->Col(), 1);
}

TEST_F(KeysTest, ArrowsMoveTheRecordsetThroughCellEntry) {
    bind();
    gridKey(Qt::Key_Down);
    gridKey(Qt::Key_Down);
    EXPECT_EQ(rs->RecNo(), 2);
    gridKey(Qt::Key_Up);
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(fx()->FocusRect(), 1);
}

TEST_F(KeysTest, InsertMarksOnlyWithMultiSelectInTheReadyState) {
    bind();
    int16_t codeAfter = -1;
    // Qt calls directly connected slots in the order of connection, so this one, added last, sees
    // the key code as the earlier ones left it.
    QObject::connect(
        fx(), &corvalt::flexgrid::FlexGrid::KeyDown, grid, [&](int16_t& k, int16_t&) { codeAfter = k; },
        Qt::DirectConnection);
    gridKey(Qt::Key_Insert);
    EXPECT_EQ(grid->MarkedCount(), 0);
    EXPECT_EQ(codeAfter, 45) << "the key is left as it was";

    grid->setMultiSelect(true);
    int changes = 0;
    QObject::connect(grid, &DBGrid::MarkedChanged, [&] { ++changes; });
    gridKey(Qt::Key_Insert);
    EXPECT_TRUE(grid->IsMarkedRow(0));
    EXPECT_EQ(rs->RecNo(), 1) << "Insert moves on, so repeated Inserts mark consecutive records";
    gridKey(Qt::Key_Insert);
    EXPECT_EQ(grid->MarkedCount(), 2);
    EXPECT_EQ(changes, 2);
    // Ctrl+Shift+Insert inverts the marks: records 0 and 1 were marked, so only record 2 is now.
    // Shift+Insert then clears them all, and Ctrl+Insert marks all three.
    gridKey(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid->MarkedCount(), 1);
    EXPECT_TRUE(grid->IsMarkedRow(2));
    gridKey(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid->MarkedCount(), 0);
    gridKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(grid->MarkedCount(), 3);

    rs->Edit();
    gridKey(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid->MarkedCount(), 3) << "no marking while a record is edited";
}

TEST_F(KeysTest, AMoveTheRecordsetRefusesIsReportedThroughOnError) {
    bind();
    rs->Events().BeforeMove = [](bool& Cancel) { Cancel = true; };
    gridKey(Qt::Key_Down);
    EXPECT_EQ(fx()->Row(), 1) << "the active row goes back to the current record";
    // Must go before the test moves the recordset itself, as the handler refuses every move.
    rs->Events().BeforeMove = nullptr;
    rs->setCacheUpdate(true);
    rs->Move(1);
    rs->Delete();
    int errors = 0;
    QObject::connect(grid, &DBGrid::OnError, [&](int32_t n, const QString&, const QString&, bool& show) {
        ++errors;
        EXPECT_EQ(n, 4007);
        // The handler decides whether the message appears; with show set, it reaches the user with
        // the error number in front.
        show = true;
    });
    fx()->MoveActiveCell(2, 2);  // the deleted record's hidden row, as a click would
    settle();
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("[4007]")));
}

}  // namespace
}  // namespace lattora::gridtest
