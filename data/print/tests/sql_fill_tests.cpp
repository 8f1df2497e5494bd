// Filling the grid over a connection of the data access library, on the
// engine the test run chooses (SQLite, or PostgreSQL for the "db" pass).
#include "data/print/StravonSource.h"
#include "platform/print/tests/Support.h"

#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;

// Gives each test a grid filled from a three-row table. The rows are inserted in the order 12, 7,
// 31, so a result sorted by Marca differs from insertion order.
class SqlFill : public ::testing::Test {
protected:
    void SetUp() override {
        main = stravon::DBConnection::create();
        main->OpenConnection(stravon::testing::testConnectionString());
        main->Execute(
            "CREATE TABLE pPersFill (Marca INTEGER PRIMARY KEY, Nume VARCHAR(40), "
            "Salar NUMERIC(18,4), Activ INTEGER)");
        main->Execute("INSERT INTO pPersFill VALUES (12, 'Ionescu Ana', 4500.5, 1)");
        // The NULL name checks that a missing value reads as empty text.
        main->Execute("INSERT INTO pPersFill VALUES (7, NULL, 3000, 0)");
        main->Execute("INSERT INTO pPersFill VALUES (31, 'Pop Ion', 0.25, 1)");
        g.SetConnection(gridSourceFor(main));
    }

    std::shared_ptr<stravon::DBConnection> main;
    TabulorGrid g;
};

// The ORDER BY travels inside the condition argument, behind 1=1. Row 0 holds the headings, so key
// 7 is expected in row 1.
TEST_F(SqlFill, DerivedTableWithOrderedCondition) {
    ASSERT_TRUE(call(g, 98,
                     {"_NO_CUSTOM_HEADER_;*", " (SELECT Marca, Nume, Salar FROM pPersFill) t ",
                      " 1=1 ORDER BY Marca"})
                    .toBool())
        << g.lastError().toStdString();
    ASSERT_EQ(g.GetRowCount(), 3);
    ASSERT_EQ(g.GetColCount(), 3);
    // Compared in lower case because PostgreSQL folds unquoted names.
    EXPECT_EQ(g.GetCellValue(0, 1).toLower(), "marca");
    const struct {
        int row, col;
        QString text;
    } cells[] = {{1, 1, "7"}, {1, 2, ""}, {2, 1, "12"}, {2, 2, "Ionescu Ana"}, {3, 2, "Pop Ion"}};
    for (const auto& c : cells) EXPECT_EQ(g.GetCellValue(c.row, c.col), c.text) << c.row << "," << c.col;
    // Compared as numbers, so the number of decimals in the cell text does not matter.
    EXPECT_EQ(g.GetCellValue(2, 3).toDouble(), 4500.5);
    EXPECT_EQ(g.GetCellValue(3, 3).toDouble(), 0.25);
    // The lookup ignores case: NUME finds the column the statement spells Nume.
    EXPECT_EQ(call(g, 154, {"NUME"}).toInt(), 2);
}

// In "Marca,,60" the heading is left empty and the width is 60. Activ = 1 drops key 7, and of the
// two names left Ionescu sorts before Pop.
TEST_F(SqlFill, FieldListAndSourceWithItsOwnWhere) {
    g.FillFromSql("Marca,,60;Nume,Nume si prenume", " pPersFill WHERE Activ = 1 ORDER BY Nume", "");
    ASSERT_EQ(g.GetRowCount(), 2) << g.lastError().toStdString();
    EXPECT_EQ(g.GetCellValue(0, 2), "Nume si prenume");
    EXPECT_EQ(g.GetCellValue(1, 2), "Ionescu Ana");
    EXPECT_EQ(g.GetColWidth(1), 60);
}

TEST_F(SqlFill, RejectedStatementShowsAnEmptyGrid) {
    // This fill must succeed first: the zero counts below then show that the failed statement
    // cleared old contents.
    g.FillFromSql("*", "pPersFill", "");
    ASSERT_EQ(g.GetRowCount(), 3);
    EXPECT_NO_THROW(g.FillFromSql("_NO_CUSTOM_HEADER_;*", " pNuExista ", ""));
    EXPECT_EQ(g.GetRowCount(), 0);
    EXPECT_EQ(g.GetColCount(), 0);
    EXPECT_FALSE(g.lastError().isEmpty());
}

}  // namespace
}  // namespace corvalt::print
