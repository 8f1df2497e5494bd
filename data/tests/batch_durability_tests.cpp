// The batch durability scope: commits stop waiting for the disk inside it and the
// setting in force before comes back after it, on the engine of the test run; inside a transaction it changes
// nothing; what was committed inside it is there afterwards.
#include <gtest/gtest.h>

#include "data/DBBatchDurability.h"
#include "data/DBSavepoint.h"
#include "data/testing/TestDatabase.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using rstest::DbTest;
using stravon::DBBatchDurability;

class BatchDurabilityTest : public DbTest {
protected:
    // "1" (SQLite NORMAL) or "off" (PostgreSQL) while relaxed.
    QString setting() {
        return QString::fromStdString(table(stravon::testing::onPostgres() ? QStringLiteral("SHOW synchronous_commit")
                                                                           : QStringLiteral("PRAGMA synchronous")));
    }
    QString relaxed() const { return stravon::testing::onPostgres() ? QStringLiteral("off") : QStringLiteral("1"); }
};

TEST_F(BatchDurabilityTest, CommitsWaitAgainWhenTheScopeEnds) {
    exec(QStringLiteral("CREATE TABLE batch_rows (Id INTEGER NOT NULL PRIMARY KEY)"));
    const QString before = setting();
    {
        DBBatchDurability batch(*conn);
        EXPECT_TRUE(batch.Relaxed());
        EXPECT_EQ(setting(), relaxed());
        for (int id = 1; id <= 3; ++id) {
            stravon::DBSavepoint unit(*conn);
            exec(QStringLiteral("INSERT INTO batch_rows (Id) VALUES (%1)").arg(id));
            unit.Release();
        }
    }
    EXPECT_EQ(setting(), before);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM batch_rows")), "3");
}

TEST_F(BatchDurabilityTest, InsideATransactionNothingChanges) {
    const QString before = setting();
    conn->BeginTrans();
    {
        DBBatchDurability batch(*conn);
        EXPECT_FALSE(batch.Relaxed());
        EXPECT_EQ(setting(), before);
    }
    EXPECT_TRUE(conn->InTransaction());
    conn->RollbackTrans();
}

}  // namespace

}  // namespace stravon
