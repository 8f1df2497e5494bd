// Row marking: the members, the exact count, the bulk operations over a
// partly loaded recordset, colours, and reloading rows.
#include "controls/grid/tests/GridFixture.h"

namespace lattora::gridtest {
namespace {

// Checks row marking on a grid bound to ten records. SetUp binds the recordset and then counts
// MarkedChanged, while the tests compare the grid's own MarkedCount() with markedRows(), which
// asks about the rows one by one. MarkRow works without MultiSelect and raises no event; setMarked
// and the bulk operations need MultiSelect. ManyMarksTest builds a larger recordset of its own,
// because there the grid has to start partly loaded.
class MarksTest : public GridTest {
protected:
    void SetUp() override {
        makeGrid(7200, 2640);
        conn = openDatabase();
        createMany(conn, 10);
        rs = openMany(conn);
        grid->setDBDataSource(rs);
        QObject::connect(grid, &DBGrid::MarkedChanged, [this] { ++changes; });
        settle();
    }
    int markedRows() const {
        int n = 0;
        // Rows count from 0 and only loaded rows are asked, so this finds a count that has drifted
        // from the marks themselves.
        for (int r = 0; r < grid->RowsCount(); ++r) n += grid->IsMarkedRow(r) ? 1 : 0;
        return n;
    }
    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<stravon::DBRecordset> rs;
    int changes = 0;
};

TEST_F(MarksTest, WithoutMultiSelectOnlyMarkRowMarks) {
    // MultiSelect has not been turned on, so these three calls neither mark nor raise an event.
    grid->MarkAll();
    grid->InvertMark();
    grid->setMarked(true);
    EXPECT_EQ(grid->MarkedCount(), 0);
    EXPECT_EQ(markedRows(), 0);
    EXPECT_EQ(changes, 0);
    grid->MarkRow(5, true);
    EXPECT_TRUE(grid->IsMarkedRow(5));
    EXPECT_EQ(grid->MarkedCount(), 1);
    EXPECT_EQ(changes, 0) << "MarkRow raises no event";
}

TEST_F(MarksTest, TheCountFollowsRealChangesOnly) {
    grid->MarkRow(5, true);
    grid->MarkRow(5, true);
    EXPECT_EQ(grid->MarkedCount(), 1) << "a row marked twice counts once";
    grid->MarkRow(4, false);
    EXPECT_EQ(grid->MarkedCount(), 1) << "unmarking an unmarked row changes nothing";
    grid->MarkRow(5, false);
    EXPECT_EQ(grid->MarkedCount(), 0);
}

TEST_F(MarksTest, MarkedLetRaisesOneEventPerChange) {
    grid->setMultiSelect(true);
    grid->setMarked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid->MarkedCount(), 1);
    // The row is already marked, so the second call is no change and the event count stays at 1.
    grid->setMarked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid->MarkedCount(), 1);
}

TEST_F(MarksTest, InvertCountsTheRowsMarkedAfterwards) {
    grid->setMultiSelect(true);
    for (int r : {1, 4, 7}) grid->MarkRow(r, true);
    // Three of ten rows are marked, so inverting leaves 10 - 3 = 7. MarkRow is silent, so the
    // single event comes from InvertMark.
    grid->InvertMark();
    EXPECT_EQ(grid->MarkedCount(), 7);
    EXPECT_EQ(markedRows(), 7);
    EXPECT_FALSE(grid->IsMarkedRow(4));
    EXPECT_EQ(changes, 1);
}

TEST_F(MarksTest, MarkColoursUnlessTheCurrentRowIsHighlighted) {
    grid->setMultiSelect(true);
    grid->MarkAll();
    // Sheet row 0 is the header, so sheet row 4 shows data row 3.
    EXPECT_EQ(colours(4, 2), std::make_pair(grid->BackColorMark(), grid->ForeColorMark()));
    grid->UnMarkAll();
    EXPECT_EQ(colours(4, 2), std::make_pair(grid->BackColor(), grid->ForeColor()));
    grid->setHighLightCurrentRow(true);
    grid->MarkAll();
    EXPECT_EQ(grid->MarkedCount(), 10);
    EXPECT_EQ(colours(4, 2), std::make_pair(grid->BackColor(), grid->ForeColor())) << "no colour changes";
    EXPECT_TRUE(fx()->Enabled());
    EXPECT_TRUE(fx()->hasFocus()) << "marking gives the grid the focus";
}

TEST_F(MarksTest, TurningMultiSelectOffAtRunTimeUnmarksEverything) {
    grid->setMultiSelect(true);
    grid->MarkAll();
    // MarkAll has raised an event of its own; the reset leaves only the one from turning
    // MultiSelect off.
    changes = 0;
    grid->setMultiSelect(false);
    EXPECT_EQ(grid->MarkedCount(), 0);
    EXPECT_EQ(markedRows(), 0);
    EXPECT_EQ(changes, 1);
    // With user mode off the same sequence keeps its ten marks, although MarkAll itself still
    // works.
    grid->setAmbientUserMode(false);
    grid->setMultiSelect(true);
    grid->MarkAll();
    grid->setMultiSelect(false);
    EXPECT_EQ(grid->MarkedCount(), 10) << "in the designer only the switch changes";
}

TEST_F(MarksTest, ReloadingRowsClearsMarksWithTheirCount) {
    grid->MarkRow(2, true);
    grid->MarkRow(3, true);
    grid->Refresh();
    EXPECT_EQ(markedRows(), 0);
    EXPECT_EQ(grid->MarkedCount(), 0);
    grid->MarkRow(2, true);
    // Taking the recordset away must reset the count as well, not just a reload of the same one.
    grid->setDBDataSource(nullptr);
    EXPECT_EQ(grid->MarkedCount(), 0);
}

TEST_F(MarksTest, MarkAllOnAnEmptyRecordsetMarksNothing) {
    grid->setMultiSelect(true);
    // The condition matches no record, so the bulk operations meet zero rows and row 0 must answer
    // False.
    grid->setDBDataSource(conn->Execute(QStringLiteral("SELECT Marca FROM pMulti WHERE Marca < 0")));
    grid->MarkAll();
    EXPECT_EQ(grid->MarkedCount(), 0);
    EXPECT_FALSE(grid->IsMarkedRow(0));
    grid->InvertMark();
    EXPECT_EQ(grid->MarkedCount(), 0);
}

TEST_F(MarksTest, MarkAllLeavesDeletedRecordsUnmarked) {
    grid->setMultiSelect(true);
    rs->setCacheUpdate(true);
    rs->Move(3);
    rs->Delete();
    grid->MarkAll();
    EXPECT_EQ(grid->MarkedCount(), 9);
    EXPECT_FALSE(grid->IsMarkedRow(3));
}

class ManyMarksTest : public GridTest {};

TEST_F(ManyMarksTest, MarkAllLoadsEveryRecordFirstAndKeepsThePlace) {
    auto conn = openDatabase();
    createMany(conn, 1000);
    auto rs = openMany(conn);
    grid->setDBDataSource(rs);
    grid->setMultiSelect(true);
    rs->Move(5);
    fx()->setTopRow(3);
    // Without this the test would prove nothing: MarkAll has to find records that are not loaded
    // yet.
    ASSERT_LT(grid->RowsCount(), 1000);
    grid->MarkAll();
    EXPECT_EQ(grid->RowsCount(), 1000);
    EXPECT_EQ(grid->MarkedCount(), 1000);
    EXPECT_TRUE(grid->IsMarkedRow(999));
    // Loading the remaining records must disturb neither the recordset's position nor the first
    // visible row.
    EXPECT_EQ(rs->RecNo(), 5);
    EXPECT_EQ(fx()->TopRow(), 3);
    EXPECT_TRUE(grid->Redraw());
}

}  // namespace
}  // namespace lattora::gridtest
