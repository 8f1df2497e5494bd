// Rows: loading a screen at a time, the texts and pictures of cells, row
// numbers, hidden rows of deleted records, and the layout on resize.
#include "controls/grid/tests/GridFixture.h"

#include "controls/grid/GridPictures.h"

namespace lattora::gridtest {
namespace {

class ManyRowsTest : public GridTest {
protected:
    void SetUp() override {
        // 2640 twips high: a screen of 10 rows at binding, 11 for the scroll loading.
        makeGrid(7200, 2640);
        conn = openDatabase();
        createMany(conn, 1000);
        rs = openMany(conn);
    }
    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<stravon::DBRecordset> rs;
};

TEST_F(ManyRowsTest, RowsLoadAScreenAtATimeAsTheViewNearsTheEnd) {
    grid->setDBDataSource(rs);
    settle();
    EXPECT_EQ(grid->RowsCount(), 21) << "the placeholder row and two screens";
    EXPECT_EQ(grid->iRstSupport()->BulkSize(), 10);
    fx()->setTopRow(1);
    EXPECT_EQ(grid->RowsCount(), 21);
    fx()->setTopRow(2);
    EXPECT_EQ(grid->RowsCount(), 32);
    EXPECT_EQ(text(32, 2), QStringLiteral("N32"));
    EXPECT_FALSE(grid->iRstSupport()->IsFetchAll()) << "the recordset is not read to its end";
}

TEST_F(ManyRowsTest, KeysLoadRowsAndTheRecordsetFollows) {
    grid->setDBDataSource(rs);
    settle();
    for (int i = 0; i < 30; ++i) gridKey(Qt::Key_PageDown);
    EXPECT_GT(rs->RecNo(), 200);
    EXPECT_EQ(fx()->Row(), rs->RecNo() + 1);
    EXPECT_GT(grid->RowsCount(), rs->RecNo() + 1);
    EXPECT_LT(grid->RowsCount(), rs->RecNo() + 40) << "only about a screen beyond the current row";
    EXPECT_TRUE(fx()->RowIsVisible(fx()->Row()));
}

TEST_F(ManyRowsTest, AMoveBeyondTheLoadedRowsLoadsUpToItAndAScreenMore) {
    grid->setDBDataSource(rs);
    rs->Move(500);
    EXPECT_EQ(fx()->Row(), 501);
    // Up to the record, a screen more, and as many again as were loaded before.
    EXPECT_GE(grid->RowsCount(), 501 + 9);
    EXPECT_LE(grid->RowsCount(), 501 + 10 + 21);
    EXPECT_FALSE(grid->iRstSupport()->IsFetchAll());
    EXPECT_TRUE(fx()->RowIsVisible(501));
    EXPECT_EQ(text(501, 2), QStringLiteral("N501"));
}

TEST_F(ManyRowsTest, WhenEverythingIsLoadedScrollingLoadsNothing) {
    rs = conn->Execute(QStringLiteral("SELECT Marca, Nume FROM pMulti WHERE Marca <= 25 ORDER BY Marca"));
    grid->setDBDataSource(rs);
    fx()->setTopRow(100);
    EXPECT_EQ(grid->RowsCount(), 25);
    const int top = fx()->TopRow();
    fx()->setTopRow(top - 5);
    fx()->setTopRow(top);
    EXPECT_EQ(grid->RowsCount(), 25);
}

class CellsTest : public StaffGridTest {};

TEST_F(CellsTest, CellsShowTextsFormatsPicturesAndChoiceTexts) {
    rs->Fields()->Item("Salariu")->setFormatString(QStringLiteral("#,##0.00"));
    bind();
    EXPECT_EQ(text(1, 2), QStringLiteral("Abel"));
    EXPECT_EQ(text(1, 3), QStringLiteral("15/01/2020")) << "dd/mm/yyyy with the date separator";
    EXPECT_EQ(text(1, 4), QStringLiteral("1,500.50"));
    EXPECT_EQ(text(2, 4), QStringLiteral("120.00"));
    EXPECT_EQ(text(3, 3), QString()) << "Null is an empty cell";
    EXPECT_EQ(text(3, 4), QString());
    EXPECT_EQ(text(1, 5), QString()) << "a Boolean cell has no text";
    EXPECT_EQ(picture(1, 5), lattora::GetResPicture(103).toImage());
    EXPECT_EQ(picture(2, 5), lattora::GetResPicture(102).toImage());
    EXPECT_EQ(picture(3, 5), lattora::GetResPicture(102).toImage()) << "Null shows the empty box";
    EXPECT_EQ(text(1, 6), QStringLiteral("M"));
    EXPECT_EQ(text(2, 6), QStringLiteral("F"));
    EXPECT_EQ(text(3, 6), QString()) << "a code not in the list";
    EXPECT_EQ(picture(1, 0), lattora::GetResPicture(101).toImage()) << "the current row's selector";
    EXPECT_TRUE(picture(2, 0).isNull());
}

TEST_F(CellsTest, AValueItsFormatRejectsShowsAsPlainText) {
    rs->Fields()->Item("Nume")->setFormatString(QStringLiteral("0.00"));
    bind();
    EXPECT_EQ(text(1, 2), QStringLiteral("Abel"));
}

TEST_F(CellsTest, RowNumbersCountShownRowsAndSkipDeletedRecords) {
    rs->setCacheUpdate(true);
    grid->setShowRowNumber(true);
    bind();
    EXPECT_EQ(fx()->ColWidth(0), 560);
    EXPECT_EQ(text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(text(3, 0), QStringLiteral("3"));
    rs->Move(1);
    rs->Delete();
    EXPECT_EQ(fx()->RowHeight(2), 0) << "the deleted record's row is hidden";
    EXPECT_EQ(text(3, 0), QStringLiteral("2"));
    grid->setShowRowNumber(false);
    EXPECT_EQ(text(1, 0), QString());
    EXPECT_EQ(text(3, 0), QString());
}

TEST_F(CellsTest, ResizeStretchesTheAutoSizeColumnOnly) {
    bind();
    grid->setAutoSizeColumn(-1);
    std::vector<int> before;
    for (const auto& c : *grid->Columns()) before.push_back(c->Width());
    grid->setSizeTwips(9000, 3000);
    settle();
    std::vector<int> after;
    for (const auto& c : *grid->Columns()) after.push_back(c->Width());
    EXPECT_EQ(after, before);
    grid->setAutoSizeColumn(1);
    settle();
    int total = 0;
    for (int c = 0; c < fx()->Cols(); ++c) total += fx()->colWidthShown(c);
    EXPECT_NE(grid->Columns()->Item(1)->Width(), before[1]);
    EXPECT_NEAR(total, 9000, 400) << "the stretched column fills the width";
}

// A resize of the grid as its container gives it: the new size, then the stretch
// (setting AutoSizeColumn lays the grid out at once).
void resizeGrid(DBGrid* grid, int widthTwips) {
    grid->setSizeTwips(widthTwips, 3000);
    grid->setAutoSizeColumn(grid->AutoSizeColumn());
    corvalt::widgets::testing::settle();
}

// The stretched column fills the spare width but never goes below the width its fit to
// its texts gave it (the grid scrolls instead), nor below a width the user dragged it
// to; in Ready the user may drag the header's borders.
TEST_F(CellsTest, TheStretchKeepsTheFitAndTheUsersWidth) {
    bind();
    EXPECT_EQ(fx()->AllowUserResizing(), 1) << "a bound grid in Ready lets the user size its columns";
    grid->setAutoSizeColumn(1);
    grid->SetAutofitWidthColumn(1);
    const int fit = grid->Columns()->Item(1)->Width();
    resizeGrid(grid, fit);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), fit) << "narrowed, the grid keeps the fitted width";
    int others = 0;
    for (int c = 0; c < fx()->Cols(); ++c)
        if (c != grid->Columns()->Item(1)->FlexCol()) others += fx()->colWidthShown(c);
    resizeGrid(grid, fit + others + 3000);
    const int wide = grid->Columns()->Item(1)->Width();
    EXPECT_GT(wide, fit) << "widened, the column takes the spare width";
    // The user drags its right border in the header 30 px to the left (450 twips).
    const int col = grid->Columns()->Item(1)->FlexCol();
    const int border = int(std::lround((fx()->ColPos(col) + fx()->colWidthShown(col)) / 15.0));
    QWidget* vp = fx()->viewport();
    const QPoint start(border - 1, 5), end(border - 31, 5);
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), vp->mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, end);
    settle();
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), wide - 450);
    resizeGrid(grid, fit);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), wide - 450) << "the user's width stays through a resize";
    // Bound again, the columns start from their fields' widths and no floor is kept: a
    // grid narrower than the other columns leaves the stretched one as it was (the
    // spare width is negative), and a wider one gives it the spare width, less than the fit.
    bind();
    const int unbound = grid->Columns()->Item(1)->Width();
    resizeGrid(grid, fit);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), unbound);
    resizeGrid(grid, others + fit / 2);
    EXPECT_LT(grid->Columns()->Item(1)->Width(), fit);
    EXPECT_GT(grid->Columns()->Item(1)->Width(), 0);
}

TEST_F(CellsTest, RefreshRewritesRowsFromTheRecordset) {
    bind();
    fx()->setTextMatrix(2, 2, QStringLiteral("scribble"));
    grid->Refresh();
    EXPECT_EQ(text(2, 2), QStringLiteral("Abraham"));
    EXPECT_EQ(grid->RowsCount(), 3);
}

}  // namespace
}  // namespace lattora::gridtest
