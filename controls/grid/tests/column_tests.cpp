// The Column: code lists of Choice fields by field type, width and
// visibility, alignment; the Columns collection's add and remove; and the
// column structure menu of the designer.
#include "controls/grid/tests/GridFixture.h"

#include <cmath>

namespace lattora::gridtest {
namespace {

using lattora::Column;

// Most tests here build a one-row table, bind a recordset over it to the grid and check the result
// twice: on the Column object, and on the underlying grid that fx() returns. Column indexes count
// from 0, while with the record selector shown the underlying grid has that selector in column 0
// and the data from column 1 on, with the headers in row 0. The structure menu tests bind no
// recordset; they call the menu's methods directly and read or set the answers to its confirmation
// through the questions member.
class ColumnTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        conn = openDatabase();
        conn->Execute(
            QStringLiteral("CREATE TABLE pCodes (Id INTEGER PRIMARY KEY, Cod INTEGER, Txt VARCHAR(10), "
                           "Dt DATE, Dbl DOUBLE PRECISION)"));
        conn->Execute(QStringLiteral(
            "INSERT INTO pCodes (Id, Cod, Txt, Dt, Dbl) VALUES (1, 1, '1', '2020-01-15', 1.5)"));
    }
    // The column of `field` once the field is a Choice field with `styleData`.
    std::shared_ptr<Column> choiceColumn(const char* field, const QString& styleData) {
        // Opens a new recordset on each call and sets the style before the grid is bound, so the
        // columns are made from fields that already carry it.
        rs = conn->Execute(QStringLiteral("SELECT Id, Cod, Txt, Dt, Dbl FROM pCodes"));
        rs->Fields()->Item(field)->setStyle(stravon::DBFieldStyleChoice);
        rs->Fields()->Item(field)->setStyleData(styleData);
        grid->setDBDataSource(rs);
        return grid->GetColumnForField(QString::fromLatin1(field));
    }
    std::shared_ptr<stravon::DBConnection> conn;
    // The recordset bound last, by choiceColumn or by the test itself.
    std::shared_ptr<stravon::DBRecordset> rs;
};

TEST_F(ColumnTest, ChoiceTextMatchesCodesOfTheFieldsType) {
    QString many;
    // Both %1 places take the same number, giving 1-T1;2-T2; and so on up to 101-T101.
    for (int i = 1; i <= 101; ++i) many += QStringLiteral("%1-T%1;").arg(i);
    // Drops the last semicolon, so that the list has exactly 101 entries and no empty one at the
    // end.
    many.chop(1);
    struct Case {
        const char* field;
        // Entries of code, hyphen and text, separated by semicolons. Date codes are written month
        // first, as 01/15/2020 for 15 January 2020.
        QString styleData;
        Value value;
        QString expected;
    };
    // Codes are compared in the field's own type: for the INTEGER field 1.0 finds code 1, but for
    // the text field the number 1 does not find '1'. An entry is cut at its first hyphen, so 1-A-B
    // gives A-B, and one without a hyphen is passed over. An empty code matches null. The list
    // stops being split at the 100th entry, which keeps the rest as its text: T100;101-T101.
    // Without a match the text is empty.
    const Case cases[] = {
        {"Cod", QStringLiteral("0-Nu;1-Da"), Value(int32_t(1)), QStringLiteral("Da")},
        {"Cod", QStringLiteral("0-Nu;1-Da"), Value(int32_t(2)), QString()},
        {"Cod", QStringLiteral("0-Nu;1-Da"), Value::null(), QString()},
        {"Cod", QStringLiteral("0-Nu;1-Da"), Value(1.0), QStringLiteral("Da")},
        {"Cod", QStringLiteral("-Nimic;1-Unu"), Value::null(), QStringLiteral("Nimic")},
        {"Cod", QStringLiteral("1-A-B;2-C"), Value(int32_t(1)), QStringLiteral("A-B")},
        {"Cod", QStringLiteral("fara;3-Trei"), Value(int32_t(3)), QStringLiteral("Trei")},
        {"Cod", QStringLiteral("x-Ceva;4-Patru"), Value::null(),
         QStringLiteral("Ceva")},  // a code that does not convert
        {"Cod", many, Value(int32_t(100)), QStringLiteral("T100;101-T101")},
        {"Txt", QStringLiteral("1-Unu;A-Litera"), Value(QStringLiteral("1")), QStringLiteral("Unu")},
        {"Txt", QStringLiteral("1-Unu;A-Litera"), Value(int32_t(1)), QString()},
        {"Dt", QStringLiteral("01/15/2020-Ziua"), Value(corvalt::Date::fromYmd(2020, 1, 15)),
         QStringLiteral("Ziua")},
        {"Dbl", QStringLiteral("1.5-Jumatate;2-Doi"), Value(1.5), QStringLiteral("Jumatate")},
        {"Dbl", QStringLiteral("1.5-Jumatate;2-Doi"), Value(int32_t(2)), QStringLiteral("Doi")},
    };
    for (const Case& c : cases) {
        const auto column = choiceColumn(c.field, c.styleData);
        ASSERT_TRUE(column);
        // The message shows only the first 20 characters of the list, since one case has 101
        // entries.
        EXPECT_EQ(column->ChoiceText(c.value), c.expected)
            << c.field << " " << c.styleData.left(20).toStdString();
    }
}

TEST_F(ColumnTest, ChoiceCellsOfEveryNumericTypeShowTheirText) {
    choiceColumn("Dbl", QStringLiteral("1.5-Jumatate;2-Doi"));
    // Dbl is the fifth field of the SELECT and so stands in grid column 5; Cod, the second, is
    // read from column 2 below.
    EXPECT_EQ(text(1, 5), QStringLiteral("Jumatate"));
    choiceColumn("Cod", QStringLiteral("1-Unu"));
    EXPECT_EQ(text(1, 2), QStringLiteral("Unu"));
}

TEST_F(ColumnTest, SearchableOnlyForTextAndNumbers) {
    // Cod is made a Choice field, so the first check also covers a number shown through a code
    // list.
    choiceColumn("Cod", QStringLiteral("1-Unu"));
    EXPECT_TRUE(grid->GetColumnForField(QStringLiteral("Cod"))->IsSearchable());
    EXPECT_TRUE(grid->GetColumnForField(QStringLiteral("Txt"))->IsSearchable());
    EXPECT_TRUE(grid->GetColumnForField(QStringLiteral("Dbl"))->IsSearchable());
    EXPECT_FALSE(grid->GetColumnForField(QStringLiteral("Dt"))->IsSearchable());
}

TEST_F(ColumnTest, HiddenColumnComesBackWithItsLastPositiveWidth) {
    choiceColumn("Cod", QStringLiteral("1-Unu"));
    const auto c = grid->Columns()->Item(1);
    c->setWidth(1234);
    c->setVisible(false);
    EXPECT_FALSE(c->Visible());
    EXPECT_EQ(c->Width(), 0);
    c->setVisible(true);
    EXPECT_EQ(c->Width(), 1234);
    c->setWidth(0);
    // Width 0 and hidden are one state, reached from either side: hiding reads back as width 0,
    // and setting width 0 hides.
    EXPECT_FALSE(c->Visible());
    c->setVisible(true);
    EXPECT_EQ(c->Width(), 1234) << "width 0 does not forget the last width";

    grid->mnuAppendColumn_Click();
    // The new column is the last one, so its index is the count less one; the cast is there
    // because the subtraction yields an int.
    const auto appended = grid->Columns()->Item(int16_t(grid->Columns()->Count() - 1));
    EXPECT_EQ(appended->Width(), -1);
    EXPECT_TRUE(appended->Visible()) << "a column of the default width is shown";
    // Only a positive width is remembered. The default of -1 is not, so hiding and showing this
    // column finds nothing to restore and leaves it at 0.
    appended->setVisible(false);
    appended->setVisible(true);
    EXPECT_FALSE(appended->Visible()) << "never given a width, it comes back at 0";
}

TEST_F(ColumnTest, AlignmentLetSetsDataAndHeaderAndKeepsTheActiveRow) {
    choiceColumn("Cod", QStringLiteral("1-Unu"));
    // Puts the active cell on a data row, so that the check below can tell whether setting the
    // alignment, which also reaches the header row, moved it.
    fx()->setRow(1);
    const auto c = grid->Columns()->Item(2);
    c->setAlignment(4);
    EXPECT_EQ(fx()->Row(), 1);
    // The active column is not put back: it ends on the column that was aligned.
    EXPECT_EQ(fx()->Col(), c->FlexCol());
    EXPECT_EQ(c->Alignment(), 4);
    // CellAlignment reads the active cell. The column is still that of c, so row 0 selects its
    // header.
    fx()->setRow(0);
    EXPECT_EQ(fx()->CellAlignment(), 4);
}

TEST_F(ColumnTest, RemovingAColumnRenumbersAndKeepsItsNeighboursLook) {
    rs = conn->Execute(QStringLiteral("SELECT Cod, Txt, Dt FROM pCodes"));
    grid->setDBDataSource(rs);
    auto third = grid->Columns()->Item(2);
    // The look is given to the column behind the one to be removed, because that one has to move a
    // place to the left and take its look along.
    third->setWidth(2222);
    third->setAlignment(4);
    third->setCaption(QStringLiteral("Data"));
    const int cols = fx()->Cols();
    grid->Columns()->Remove(1);
    ASSERT_EQ(grid->Columns()->Count(), 2);
    EXPECT_EQ(grid->Columns()->Item(0)->DataField(), QStringLiteral("Cod"));
    // Compares pointers: the column keeps its object and only its index changes, from 2 to 1, so
    // references held by callers stay good.
    EXPECT_EQ(grid->Columns()->Item(1).get(), third.get());
    EXPECT_EQ(third->Index(), 1);
    EXPECT_EQ(third->Width(), 2222);
    EXPECT_EQ(third->Alignment(), 4);
    EXPECT_EQ(third->Caption(), QStringLiteral("Data"));
    EXPECT_EQ(fx()->Cols(), cols - 1);
    // Two columns are left, with indexes 0 and 1, so 2 is out of range and raises error 9.
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->Columns()->Item(2); }), 9);
}

TEST_F(ColumnTest, ACustomEditorOfNoneTakesTheEditorAwayUntilRestored) {
    rs = conn->Execute(QStringLiteral("SELECT Cod FROM pCodes"));
    grid->setDBDataSource(rs);
    auto* own = new QLineEdit(grid);
    const auto c = grid->Columns()->Item(0);
    c->setEditControl(own);
    ASSERT_TRUE(c->EditControl());
    EXPECT_TRUE(c->HasCustomEditor());
    // The tag holds the index of the column as text.
    EXPECT_EQ(c->EditControl()->Tag(), QStringLiteral("0"));
    EXPECT_FALSE(own->isVisible());
    // A null control means that the column shall have no editor; it does not bring the default one
    // back, which is the work of RestoreDefaultEditor.
    c->setEditControl(nullptr);
    EXPECT_EQ(c->EditControl(), nullptr);
    c->RestoreDefaultEditor();
    EXPECT_FALSE(c->HasCustomEditor());
    EXPECT_EQ(c->EditControl(), nullptr) << "no default editor was loaded";
}

TEST_F(ColumnTest, AutofitMeasuresEveryRowHeaderIncluded) {
    // Gives Txt a value wider than both its caption and the value in the first row, so measuring
    // the first row alone would fail.
    conn->Execute(QStringLiteral("INSERT INTO pCodes (Id, Cod, Txt) VALUES (2, 2, 'long text')"));
    rs = conn->Execute(QStringLiteral("SELECT Id, Txt FROM pCodes ORDER BY Id"));
    grid->setDBDataSource(rs);
    grid->SetAutofitWidthColumn();
    // The sum is rounded, not the text width alone, and nearbyint rounds halves to even by
    // default: 2.5 becomes 2, where std::round gives 3.
    EXPECT_EQ(grid->Columns()->Item(1)->Width(),
              int(std::nearbyint(fx()->TextWidth(QStringLiteral("long text")) + 85)));
    EXPECT_EQ(grid->Columns()->Item(0)->Width(),
              int(std::nearbyint(fx()->TextWidth(QStringLiteral("Id")) + 85)))
        << "the caption is wider than the numbers";
    // With two columns bound, index 7 raises the same error 9 as a bad index into Columns.
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->SetAutofitWidthColumn(7); }), 9);
}

// The designer's column structure menu.
class StructureMenuTest : public GridTest {};

TEST_F(StructureMenuTest, AppendAfterClearTakesTheFreeColumnAndCountsIt) {
    for (bool selector : {true, false}) {
        grid->setRecordSelector(selector);
        grid->mnuClearStru_Click();
        // The questions pile up over both rounds, so the second round expects two.
        ASSERT_EQ(questions.asked.size(), size_t(selector ? 1 : 2));
        EXPECT_EQ(questions.asked.back().text,
                  QStringLiteral("Confirmati initializarea coloanelor din grid ?"));
        EXPECT_EQ(questions.asked.back().title, QStringLiteral("DBGrid"));
        const int cols = fx()->Cols();
        grid->mnuAppendColumn_Click();
        EXPECT_EQ(fx()->Cols(), cols) << "the free grid column is taken";
        // The caption takes the number of the grid's last column before the append: 1 behind a
        // record selector, 0 without one.
        EXPECT_EQ(grid->Columns()->Item(0)->Caption(),
                  selector ? QStringLiteral("Col1") : QStringLiteral("Col0"));
        grid->mnuAppendColumn_Click();
        EXPECT_EQ(fx()->Cols(), cols + 1) << "a second column widens the grid";
    }
}

TEST_F(StructureMenuTest, InsertThenAppendUsesTheInsertedColumn) {
    grid->mnuAppendColumn_Click();
    grid->mnuInsertColumn_Click();
    // The first append takes the free column and leaves two, the selector included. The insert
    // makes three, and the next append fills the inserted column instead of adding a fourth.
    EXPECT_EQ(fx()->Cols(), 3);
    grid->mnuAppendColumn_Click();
    EXPECT_EQ(fx()->Cols(), 3);
    EXPECT_EQ(grid->Columns()->Item(1)->Caption(), QStringLiteral("Col2"));
    EXPECT_EQ(grid->Columns()->Item(1)->DataField(), QString());
    EXPECT_EQ(grid->GetColumnForField(QString())->Index(), 0) << "an empty name finds an unbound column";
}

TEST_F(StructureMenuTest, DeleteRemovesTheActiveColumnAndCancelKeepsTheStructure) {
    for (int i = 0; i < 3; ++i) grid->mnuAppendColumn_Click();
    // Grid column 1 is the column with index 0, so the first of the three is deleted.
    fx()->setCol(1);
    grid->mnuDeleteColumn_Click();
    ASSERT_EQ(grid->Columns()->Count(), 2);
    // Captions count the grid's last column before each append: Col1, Col1, Col2.
    EXPECT_EQ(grid->Columns()->Item(0)->Caption(), QStringLiteral("Col1"));
    EXPECT_EQ(grid->Columns()->Item(1)->Caption(), QStringLiteral("Col2"));
    EXPECT_EQ(grid->Columns()->Item(1)->Index(), 1);
    EXPECT_EQ(fx()->Cols(), 3);
    // Declines the confirmation, after which clearing must change nothing.
    questions.answer = false;
    grid->mnuClearStru_Click();
    EXPECT_EQ(grid->Columns()->Count(), 2);
}

}  // namespace
}  // namespace lattora::gridtest
