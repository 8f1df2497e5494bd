// The mouse: clicks on Boolean cells of the edited row, double clicks on data
// cells, the record selector, the corner and the headers, the right-button
// aid and the designer's menu, and scrolling while a record is edited.
#include "controls/grid/tests/GridFixture.h"

namespace lattora::gridtest {
namespace {

// Sends real mouse events to the viewport of the inner sheet and checks the grid's signals, its
// menus and the state of the recordset. Sheet row 0 holds the headers and column 0 the record
// selector, so a click on sheet row r concerns record r - 1. The tests call bind() themselves,
// because some need an unbound grid, the designer mode or another recordset first. What a click
// does depends on MultiSelect, DirectEdit, the user mode and whether a record is being edited.
class MouseTest : public StaffGridTest {
protected:
    // A point in the header cell of grid column c, or the corner for c 0.
    QPoint header(int c) { return cellCenter(0, c); }
};

TEST_F(MouseTest, WithoutARecordsetAClickRaisesNoEvent) {
    int clicks = 0;
    QObject::connect(grid, &DBGrid::Click, [&] { ++clicks; });
    // The grid has no recordset yet, so this click must not come out as Click; after bind() an
    // ordinary one does.
    QTest::mouseClick(fx()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    settle();
    EXPECT_EQ(clicks, 0);
    bind();
    click(2, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rs->RecNo(), 1) << "the click moved the recordset";
}

TEST_F(MouseTest, AClickOnABooleanCellOfTheEditedRowFlipsIt) {
    bind();
    int clicks = 0;
    QObject::connect(grid, &DBGrid::Click, [&] { ++clicks; });
    rs->Move(2);  // Activ is Null
    rs->Edit();
    // Sheet row 3 is record 2, the one being edited, and column 5 shows Activ.
    click(3, 5);
    EXPECT_EQ(rs->Fields()->Item("Activ")->Value(), Value(true)) << "Null becomes True";
    click(3, 5);
    EXPECT_EQ(rs->Fields()->Item("Activ")->Value(), Value(false));
    rs->Fields()->Item("Activ")->setReadOnly(true);
    click(3, 5);
    EXPECT_EQ(rs->Fields()->Item("Activ")->Value(), Value(false)) << "a read-only field stays";
    // Click is raised for all three clicks, even the one that the read-only field ignored.
    EXPECT_EQ(clicks, 3);
}

TEST_F(MouseTest, DoubleClicksOnTheRecordSelectorMarkOrRaiseDblClick) {
    bind();
    int doubles = 0, changes = 0;
    QObject::connect(grid, &DBGrid::DblClick, [&] { ++doubles; });
    QObject::connect(grid, &DBGrid::MarkedChanged, [&] { ++changes; });
    doubleClickAt(cellCenter(2, 0));
    EXPECT_EQ(doubles, 1) << "without MultiSelect the selector raises DblClick";
    grid->setMultiSelect(true);
    // With MultiSelect on, the selector toggles the mark instead of raising DblClick, so doubles
    // stays at 1 while changes becomes 1. A data cell still raises DblClick, which makes 2.
    doubleClickAt(cellCenter(2, 0));
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(grid->Marked());
    doubleClickAt(cellCenter(2, 3));
    EXPECT_EQ(doubles, 2);
}

TEST_F(MouseTest, TheCornerOpensTheMarkMenuOnlyWithMultiSelect) {
    bind();
    doubleClickAt(QPoint(3, 3));
    EXPECT_FALSE(grid->markRowsMenu()->isVisible());
    grid->setMultiSelect(true);
    // The same point in the corner, now with MultiSelect on; before that the menu stayed hidden.
    doubleClickAt(QPoint(3, 3));
    EXPECT_TRUE(grid->markRowsMenu()->isVisible());
    grid->markRowsMenu()->actions().at(0)->trigger();
    grid->markRowsMenu()->hide();
    EXPECT_EQ(grid->MarkedCount(), 3);
    // Calls the menu's handler directly; index 3 leaves none of the three rows marked.
    grid->mnuMarkRows_Click(3);
    EXPECT_EQ(grid->MarkedCount(), 0);
}

TEST_F(MouseTest, HeaderDoubleClicksNameTheColumnAndTheKeysHeld) {
    bind();
    std::vector<std::pair<int, int>> seen;
    QObject::connect(grid, &DBGrid::HeaderDBLClick,
                     [&](int16_t idx, int16_t shift) { seen.emplace_back(idx, shift); });
    doubleClickAt(header(3), Qt::ControlModifier);
    ASSERT_EQ(seen.size(), 1u);
    // Sheet column 3 is reported as 2, because the selector column is not counted; the second 2 is
    // the Ctrl key.
    EXPECT_EQ(seen[0], std::make_pair(2, 2));
    // Right of the last column: the last column.
    grid->setAutoSizeColumn(-1);
    grid->setSizeTwips(20000, 2640);
    window.resize(1400, 300);
    settle();
    int right = 0;
    for (int c = 0; c < fx()->Cols(); ++c) right += fx()->colWidthShown(c);
    // The widths are summed in twips, and 15 twips make a pixel here, so the point lies 20 pixels
    // past the last column.
    doubleClickAt(QPoint(right / 15 + 20, 5));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, 5);
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    rs->Edit();
    doubleClickAt(header(2));
    EXPECT_EQ(seen.size(), 2u) << "no header action while a record is edited";
}

TEST_F(MouseTest, ADoubleClickWithDirectEditStartsTheEdit) {
    bind();
    int doubles = 0;
    QObject::connect(grid, &DBGrid::DblClick, [&] { ++doubles; });
    // Without DirectEdit the double click only raises DblClick. With it the event still comes,
    // hence 2 in all, and the record then goes into the Edit state.
    doubleClickAt(cellCenter(2, 2));
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    grid->setDirectEdit(true);
    doubleClickAt(cellCenter(2, 2));
    EXPECT_EQ(doubles, 2);
    EXPECT_EQ(rs->State(), stravon::dbRecStateEdit);
    EXPECT_EQ(rs->RecNo(), 1);
}

TEST_F(MouseTest, ShiftRightClickInTheCornerCopiesTheStatement) {
    bind();
    int downs = 0, ups = 0;
    QObject::connect(grid, &DBGrid::MouseDown, [&](int16_t&, int16_t&, float&, float&) { ++downs; });
    QObject::connect(grid, &DBGrid::MouseUp, [&](int16_t&, int16_t&, float&, float&) { ++ups; });
    QTest::mouseClick(fx()->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(3, 3));
    settle();
    EXPECT_EQ(clipboard(), rs->SQLStatement());
    EXPECT_EQ(ui.beeps, 2);
    // A known text on the clipboard shows that the right click without Shift copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::mouseClick(fx()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    settle();
    EXPECT_EQ(clipboard(), QStringLiteral("kept"));
    EXPECT_FALSE(grid->structureMenu()->isVisible()) << "no menu at run time";
    // MouseDown and MouseUp come for both clicks, including the one that copied the statement.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(MouseTest, InTheDesignerTheRightButtonShowsTheStructureMenu) {
    grid->setAmbientUserMode(false);
    grid->mnuAppendColumn_Click();
    QTest::mouseClick(fx()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(40, 8));
    settle();
    QMenu* menu = grid->structureMenu();
    EXPECT_TRUE(menu->isVisible());
    const auto actions = menu->actions();
    // An assertion that stops the test, since the entries are read by index up to 5 below.
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Delete "));
    EXPECT_FALSE(actions[0]->isEnabled()) << "one data column left";
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Append "));
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_FALSE(actions[5]->isEnabled());
    menu->hide();
    grid->mnuAppendColumn_Click();
    QTest::mouseClick(fx()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(40, 8));
    settle();
    // The list is read again from the menu, not from the copy taken after the first click. With
    // two columns, Delete is enabled.
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    menu->hide();
}

TEST_F(MouseTest, ScrollingTheEditedRowOutOfViewBringsItBack) {
    // Sixty records give the view room to scroll; rs is replaced before bind() so that the grid
    // gets the longer recordset.
    createMany(conn, 60);
    rs = openMany(conn);
    bind();
    rs->Move(2);
    rs->Edit();
    // The edited record 2 is on sheet row 3, which a top row of 30 would hide, so the grid has to
    // scroll back.
    fx()->setTopRow(30);
    EXPECT_TRUE(fx()->RowIsVisible(3));
    rs->Cancel();
    const int loaded = grid->RowsCount();
    // Eight steps of 5 rows move the view 40 rows on, which is past row 30 even from the top. The
    // number of loaded rows was taken beforehand to show that scrolling loads more.
    for (int i = 0; i < 8; ++i) fx()->setTopRow(fx()->TopRow() + 5);
    EXPECT_GE(fx()->TopRow(), 30) << "in the Ready state the grid scrolls freely";
    EXPECT_GT(grid->RowsCount(), loaded) << "and loads rows as the view reaches the end";
}

}  // namespace
}  // namespace lattora::gridtest
