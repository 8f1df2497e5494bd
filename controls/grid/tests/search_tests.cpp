// Speed search: typing finds the first record beginning with the typed text,
// Backspace and Esc, Ctrl+Enter for the next match, matches beyond the loaded
// rows, and when the search box closes.
#include "controls/grid/tests/GridFixture.h"

namespace lattora::gridtest {
namespace {

// Tests start from the bound staff grid with the active cell in Nume, because the search looks in
// the column of the active cell. A test of another column sets Col after this.
class SearchTest : public StaffGridTest {
protected:
    void SetUp() override {
        StaffGridTest::SetUp();
        bind();
        fx()->setCol(2);  // Nume
    }
    QLineEdit* box() const { return grid->searchBox(); }
};

TEST_F(SearchTest, TypingFindsTheFirstRecordBeginningWithTheText) {
    typeInGrid(QStringLiteral("ab"));
    EXPECT_EQ(rs->RecNo(), 0);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), QStringLiteral("Ab")) << "the box shows the cell's own letters";
    typeInGrid(QStringLiteral("r"));
    // RecNo counts records from 0 and Row counts grid rows from 1, so Abraham is record 1 in row
    // 2.
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(fx()->Row(), 2);
    EXPECT_EQ(box()->text(), QStringLiteral("Abr"));
    EXPECT_EQ(ui.beeps, 0);
    // "Abrx" begins no name, so the letter is refused: one beep, while the text and the current
    // record stay at the last match.
    typeInGrid(QStringLiteral("x"));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(box()->text(), QStringLiteral("Abr"));
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(fx()->ForeColor(), grid->ForeColor()) << "the grey of the search is gone";
}

TEST_F(SearchTest, BackspaceShortensAndOnTheLastLetterGoesBackToTheTop) {
    typeInGrid(QStringLiteral("abr"));
    gridKey(Qt::Key_Backspace);
    EXPECT_EQ(box()->text(), QStringLiteral("Ab"));
    EXPECT_EQ(rs->RecNo(), 0);
    // "Ab" becomes "A" here, and the next Backspace takes the last letter, which closes the box
    // and puts the first row back on top.
    gridKey(Qt::Key_Backspace);
    gridKey(Qt::Key_Backspace);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(fx()->Row(), 1);
    EXPECT_EQ(fx()->TopRow(), 1);
}

TEST_F(SearchTest, CtrlEnterFindsTheNextMatchThenTheRowsAbove) {
    typeInGrid(QStringLiteral("a"));
    EXPECT_EQ(rs->RecNo(), 0);
    gridKey(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_TRUE(box()->isVisible());
    // Only records 0 and 1 begin with A, so the second Ctrl+Enter finds nothing below and comes
    // round to record 0 without a beep.
    gridKey(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(rs->RecNo(), 0) << "after the last match the loaded rows above are looked through";
    EXPECT_EQ(ui.beeps, 0);
    gridKey(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    typeInGrid(QStringLiteral("b"));
    EXPECT_EQ(rs->RecNo(), 2);
    gridKey(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(ui.beeps, 1) << "no other record begins with B";
}

TEST_F(SearchTest, NumericColumnsMatchTheValueReadAsText) {
    fx()->setCol(4);  // Salariu: 1500.5, 120, Null
    // The 1 alone already fits 1500.5 in record 0; only with the 2 does the search have to go on
    // to 120 in record 1.
    typeInGrid(QStringLiteral("12"));
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(box()->text(), QStringLiteral("12"));
}

TEST_F(SearchTest, NothingHappensWhereTheSearchDoesNotWork) {
    struct Case {
        const char* what;
        std::function<void()> setup;
    };
    // Item(1) is Nume, shown in grid column 2: the items count from 0, and grid column 0 is taken
    // by the row selectors.
    const Case cases[] = {
        {"SpeedSearch off", [&] { grid->setSpeedSearch(false); }},
        {"column not searchable", [&] { grid->Columns()->Item(1)->setIsSearchable(false); }},
    };
    // Each pass switches both settings on again, so that a case fails or holds by its own setting
    // alone. A working search for "b" would have gone to record 2.
    for (const Case& c : cases) {
        c.setup();
        typeInGrid(QStringLiteral("b"));
        EXPECT_EQ(rs->RecNo(), 0) << c.what;
        EXPECT_FALSE(box()->isVisible()) << c.what;
        EXPECT_EQ(ui.beeps, 0) << c.what;
        grid->setSpeedSearch(true);
        grid->Columns()->Item(1)->setIsSearchable(true);
    }
    rs = conn->Execute(QStringLiteral("SELECT Marca, Nume FROM pPers WHERE Marca = 3"));
    bind();
    fx()->setCol(2);
    // No name here begins with x, so a search that did start would beep; the count of 0 shows that
    // none was tried.
    typeInGrid(QStringLiteral("x"));
    EXPECT_EQ(ui.beeps, 0) << "a grid of a single row does not search";
}

TEST_F(SearchTest, MovingTheActiveCellOrScrollingClosesTheBox) {
    typeInGrid(QStringLiteral("bo"));
    ASSERT_TRUE(box()->isVisible());
    click(1, 2);
    EXPECT_FALSE(box()->isVisible());
    typeInGrid(QStringLiteral("ab"));
    ASSERT_TRUE(box()->isVisible());
    // The signal alone must close the box, without any row having moved.
    emit fx()->Scroll();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(grid->State(), lattora::gridStateReady);
    typeInGrid(QStringLiteral("ab"));
    ASSERT_TRUE(box()->isVisible());
    window.after->setFocus();
    settle();
    EXPECT_FALSE(box()->isVisible()) << "the grid losing the focus closes it";
}

TEST_F(SearchTest, EscWithTheBoxClosedCancelsAnEditTheGridDoesNotShow) {
    rs->Edit();
    ASSERT_EQ(grid->State(), lattora::gridStateEdit);
    typeInGrid(QStringLiteral("b"));
    EXPECT_EQ(rs->RecNo(), 0) << "no search while the grid edits";
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("Zed")));
    // Binding again puts the grid in Ready while the recordset still edits.
    grid->setDBDataSource(rs);
    fx()->setCol(2);
    ASSERT_EQ(grid->State(), lattora::gridStateReady);
    // With no search box to close, Esc goes to the recordset's pending edit: the state returns to
    // Ready and "Zed" gives way to the stored "Abel".
    gridKey(Qt::Key_Escape);
    EXPECT_EQ(rs->State(), stravon::dbRecStateReady);
    EXPECT_EQ(rs->Fields()->Item("Nume")->Value(), Value(QStringLiteral("Abel")));
}

TEST_F(SearchTest, SearchStillWorksWhenTheFirstRecordIsDeleted) {
    rs->setCacheUpdate(true);
    rs->MoveFirst();
    rs->Delete();
    fx()->setCol(2);
    // Abel is deleted but keeps its place as record 0 in the cached recordset, so the match is
    // Abraham, still at RecNo 1.
    typeInGrid(QStringLiteral("ab"));
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(box()->text(), QStringLiteral("Ab"));
}

class ManySearchTest : public GridTest {
protected:
    void SetUp() override {
        makeGrid(7200, 2640);
        conn = openDatabase();
        createMany(conn, 1000);
        rs = openMany(conn);
        grid->setDBDataSource(rs);
        fx()->setCol(2);
        settle();
    }
    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<stravon::DBRecordset> rs;
};

TEST_F(ManySearchTest, AMatchBeyondTheLoadedRowsLoadsThemAndScrollsToIt) {
    // Guards the test itself: row 777 must not be loaded yet, or the search would have nothing to
    // load.
    ASSERT_LT(grid->RowsCount(), 100);
    // The keys match N1, N7, N77 and then N777, so the last one jumps from record 76 to record
    // 776, far below the loaded rows.
    typeInGrid(QStringLiteral("n777"));
    EXPECT_EQ(rs->RecNo(), 776);
    EXPECT_GE(grid->RowsCount(), 777);
    EXPECT_EQ(fx()->Row(), 777);
    EXPECT_TRUE(fx()->RowIsVisible(777));
    EXPECT_TRUE(grid->searchBox()->isVisible()) << "the search's own scroll keeps the box";
    EXPECT_EQ(grid->searchBox()->text(), QStringLiteral("N777"));
}

}  // namespace
}  // namespace lattora::gridtest
