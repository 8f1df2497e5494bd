// Units of work (DBSavepoint) on the engine of the test run: nesting inside the
// caller's transaction, opening one where none is open, a failed statement undone
// with its unit only, and an exception that leaves the database as it was.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/DBSavepoint.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using rstest::DbTest;
using stravon::DBSavepoint;

class SavepointTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE unit_rows (Id INTEGER NOT NULL PRIMARY KEY, Label VARCHAR(20))"));
    }
    void insert(int id) { exec(QStringLiteral("INSERT INTO unit_rows (Id, Label) VALUES (%1, 'r%1')").arg(id)); }
    std::string ids() { return table(QStringLiteral("SELECT Id FROM unit_rows ORDER BY Id")); }
};

TEST_F(SavepointTest, AFailedStatementInANestedUnitUndoesOnlyThatUnit) {
    {
        DBSavepoint outer(*conn);
        EXPECT_TRUE(outer.OwnsTransaction());
        insert(1);
        try {
            DBSavepoint inner(*conn);
            EXPECT_FALSE(inner.OwnsTransaction());
            insert(2);
            insert(1);  // duplicate key
            ADD_FAILURE() << "the duplicate key was accepted";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(conn->Error()->SQLState(), QStringLiteral("23505")) << e.description().toStdString();
        }
        // The transaction takes statements again, on PostgreSQL too.
        insert(3);
        outer.Release();
    }
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(ids(), "1;3");
}

TEST_F(SavepointTest, AnExceptionThroughTwoNestedUnitsLeavesTheDatabaseAsBefore) {
    insert(10);
    try {
        DBSavepoint outer(*conn);
        insert(1);
        DBSavepoint inner(*conn);
        insert(2);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(ids(), "10");
}

TEST_F(SavepointTest, AUnitInsideTheCallersTransactionIsKeptOrUndoneWithIt) {
    const struct {
        const char* name;
        bool commit;
        const char* expected;
    } cases[] = {{"caller commits", true, "1;2"}, {"caller rolls back", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM unit_rows"));
        conn->BeginTrans();
        insert(1);
        {
            DBSavepoint unit(*conn);
            insert(2);
        }  // released at the end of its scope
        EXPECT_TRUE(conn->InTransaction());
        if (c.commit)
            conn->CommitTrans();
        else
            conn->RollbackTrans();
        EXPECT_EQ(ids(), c.expected);
    }
}

TEST_F(SavepointTest, AnExplicitRollbackUndoesTheUnitAndTheCallerGoesOn) {
    conn->BeginTrans();
    insert(1);
    DBSavepoint unit(*conn);
    insert(2);
    unit.Rollback();
    EXPECT_FALSE(unit.IsOpen());
    insert(3);
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;3");
}

TEST_F(SavepointTest, AnOwnTransactionEndsWithItsUnit) {
    {
        DBSavepoint unit(*conn);
        EXPECT_TRUE(conn->InTransaction());
        insert(1);
    }
    EXPECT_FALSE(conn->InTransaction());
    {
        DBSavepoint unit(*conn);
        insert(2);
        unit.Rollback();
        EXPECT_FALSE(conn->InTransaction());
    }
    EXPECT_EQ(ids(), "1");
}

// A failure caught inside the unit undid that statement alone: the unit is released
// with the rest of its work, on both engines.
TEST_F(SavepointTest, ReleasingAfterAFailureCaughtInsideTheUnit) {
    conn->BeginTrans();
    insert(1);
    DBSavepoint unit(*conn);
    insert(2);
    EXPECT_NE(errorOf([&] { insert(1); }).number(), 0);
    const corvalt::Error released = errorOf([&] { unit.Release(); });
    EXPECT_EQ(released.number(), 0) << released.description().toStdString();
    insert(3);
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;2;3");
}

TEST_F(SavepointTest, WrongStatesRaise4002) {
    DBSavepoint unit(*conn);
    unit.Release();
    EXPECT_EQ(errorOf([&] { unit.Release(); }).number(), 4002);
    EXPECT_EQ(errorOf([&] { unit.Rollback(); }).number(), 4002);
    conn->CloseConnection();
    EXPECT_EQ(errorOf([&] { DBSavepoint closed(*conn); }).number(), 4002);
}

}  // namespace

}  // namespace stravon
