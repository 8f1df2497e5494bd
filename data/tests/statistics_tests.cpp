// The statistics gathered again after a bulk operation, on the engine of the test
// run: the planner's counts take in rows the transaction itself just wrote, a key
// column is gathered without the others when asked, and tables the database lacks
// or names given twice change nothing.
#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/DBStatistics.h"
#include "data/ExecutionSeam.h"
#include "data/testing/TestDatabase.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using rstest::DbTest;

class StatisticsTest : public DbTest {
protected:
    // A month table of `rows` rows in the open transaction, its key indexed.
    void monthRows(int rows) {
        exec(QStringLiteral("CREATE TABLE stat_month (Cod_Unit INTEGER NOT NULL, Anul INTEGER NOT NULL, "
                            "Luna INTEGER NOT NULL, Marca INTEGER NOT NULL, Salar NUMERIC(18,4), "
                            "PRIMARY KEY (Cod_Unit, Anul, Luna, Marca))"));
        exec(QStringLiteral("CREATE INDEX stat_month_marca ON stat_month (Marca)"));
        for (int m = 1; m <= rows; ++m)
            exec(QStringLiteral("INSERT INTO stat_month VALUES (1, 2024, 5, %1, %2)").arg(m).arg(3000 + m));
        stravon::CatalogueSnapshot::Of(*conn)->Refresh();
    }
    // The rows the planner believes the table has; -1 when it has no figure.
    long long plannedRows() {
        if (stravon::testing::onPostgres())
            return std::stoll(table(QStringLiteral("SELECT CAST(reltuples AS BIGINT) FROM pg_class "
                                                   "WHERE relname = 'stat_month'")));
        if (table(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")) == "0") return -1;
        const std::string stat = table(QStringLiteral("SELECT COALESCE(MAX(stat), '-1') FROM sqlite_stat1 "
                                                      "WHERE tbl = 'stat_month'"));
        return std::stoll(stat.substr(0, stat.find(' ')));
    }
};

TEST_F(StatisticsTest, TheTransactionsOwnRowsAreCountedOnce) {
    conn->BeginTrans();
    monthRows(300);
    EXPECT_NE(plannedRows(), 300);
    stravon::seam::Reset();
    EXPECT_EQ(stravon::RefreshStatistics(*conn, {QStringLiteral("stat_month"), QStringLiteral("STAT_MONTH"),
                                                 QStringLiteral("stat_missing")},
                                         false),
              QString());
    EXPECT_EQ(plannedRows(), 300);
    EXPECT_EQ(stravon::seam::Read().analyses, 1);
    conn->RollbackTrans();
}

TEST_F(StatisticsTest, OnlyMissingTablesRunNothing) {
    stravon::seam::Reset();
    EXPECT_EQ(stravon::RefreshStatistics(*conn, {QStringLiteral("stat_missing")}, true), QString());
    EXPECT_EQ(stravon::RefreshStatistics(*conn, {}, false), QString());
    EXPECT_EQ(stravon::seam::Read().analyses, 0);
}

// On the server the keys alone are gathered when asked; SQLite's statistics are its
// indexes', whatever is asked.
TEST_F(StatisticsTest, TheKeysAloneWhenAsked) {
    conn->BeginTrans();
    monthRows(50);
    EXPECT_EQ(stravon::RefreshStatistics(*conn, {QStringLiteral("stat_month")}, true), QString());
    EXPECT_EQ(plannedRows(), 50);
    if (stravon::testing::onPostgres()) {
        EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM pg_stats WHERE tablename = 'stat_month' "
                                       "AND attname IN ('cod_unit', 'anul', 'luna', 'marca')")),
                  "4");
        EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM pg_stats WHERE tablename = 'stat_month' "
                                       "AND attname = 'salar'")),
                  "0");
    }
    conn->RollbackTrans();
}

// A table another session holds is passed over when asked, not waited for; else the
// statement waits (here until the lock's timeout, which fails it and says so).
TEST_F(StatisticsTest, ATableAnotherSessionHoldsIsPassedOverWhenAsked) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "SQLite's ANALYZE takes the session's own write lock";
    monthRows(20);
    auto other = stravon::DBConnection::create();
    other->OpenConnection(conn->ConnectionString());
    other->BeginTrans();
    other->Execute(QStringLiteral("LOCK TABLE stat_month IN SHARE UPDATE EXCLUSIVE MODE"));
    exec(QStringLiteral("SET lock_timeout TO '200ms'"));
    EXPECT_EQ(stravon::RefreshStatistics(*conn, {QStringLiteral("stat_month")}, true, true), QString());
    EXPECT_NE(plannedRows(), 20);
    EXPECT_NE(stravon::RefreshStatistics(*conn, {QStringLiteral("stat_month")}, true), QString());
    other->RollbackTrans();
    EXPECT_EQ(stravon::RefreshStatistics(*conn, {QStringLiteral("stat_month")}, true, true), QString());
    EXPECT_EQ(plannedRows(), 20);
    exec(QStringLiteral("RESET lock_timeout"));
}

}  // namespace

}  // namespace stravon
