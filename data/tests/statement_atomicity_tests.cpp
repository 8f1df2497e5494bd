// A statement that fails inside an explicit transaction undoes itself alone: the
// transaction takes the next statements and commits what they and the statements
// before the failure did, on both engines alike.
#include <gtest/gtest.h>

#include <functional>

#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/tests/recordset_fixture.h"

namespace {

using rstest::DbTest;
using stravon::DBStatement;

class StatementAtomicityTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE atom_rows (Id INTEGER NOT NULL PRIMARY KEY, Label VARCHAR(20))"));
    }
    void insert(int id) { exec(QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (%1, 'r%1')").arg(id)); }
    std::string ids() { return table(QStringLiteral("SELECT Id FROM atom_rows ORDER BY Id")); }
};

TEST_F(StatementAtomicityTest, ACaughtFailureUndoesThatStatementAloneAndTheCommitKeepsTheRest) {
    const struct {
        const char* name;
        std::function<void()> fail;
        const char* label = "r1";  // of row 1 at the end
    } cases[] = {
        {"duplicate key", [this] { insert(1); }},
        {"missing table", [this] { exec(QStringLiteral("SELECT * FROM no_such_rows")); }},
        {"syntax error", [this] { exec(QStringLiteral("INSERT INTO atom_rows VALUES (")); }},
        {"several rows, the last a duplicate",
         [this] {
             exec(QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (5, 'r5'), (6, 'r6'), (1, 'r1')"));
         }},
        {"second of two statements in one text",
         [this] {
             exec(QStringLiteral("UPDATE atom_rows SET Label = 'changed'; INSERT INTO atom_rows (Id) VALUES (1)"));
         },
         "changed"},  // the first statement of the text ran and stays
        {"bound statement, duplicate key",
         [this] {
             DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
             s.Execute({corvalt::Value(int32_t(1)), corvalt::Value(QStringLiteral("again"))});
         }},
        {"bound statement the engine refuses",
         [this] { DBStatement s(conn, QStringLiteral("SELECT Nope FROM atom_rows WHERE Id = ?")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM atom_rows"));
        conn->BeginTrans();
        insert(1);
        EXPECT_NE(errorOf([&] { c.fail(); }).number(), 0);
        EXPECT_TRUE(conn->InTransaction());
        insert(3);
        conn->CommitTrans();
        EXPECT_EQ(ids(), "1;3");
        EXPECT_EQ(table(QStringLiteral("SELECT Label FROM atom_rows WHERE Id = 1")), c.label);
    }
}

TEST_F(StatementAtomicityTest, BoundStatementsKeepWorkingAfterAFailedRunInTheTransaction) {
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    conn->BeginTrans();
    s.Execute({corvalt::Value(int32_t(1)), corvalt::Value(QStringLiteral("a"))});
    EXPECT_NE(errorOf([&] { s.Execute({corvalt::Value(int32_t(1)), corvalt::Value(QStringLiteral("b"))}); }).number(), 0);
    s.Execute({corvalt::Value(int32_t(2)), corvalt::Value(QStringLiteral("c"))});
    auto rs = DBStatement(conn, QStringLiteral("SELECT Label FROM atom_rows WHERE Id = ?")).Query({corvalt::Value(int32_t(2))});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Label")), QStringLiteral("c"));
    rs.reset();
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;2");
}

// Outside a transaction every statement is its own; the guard changes nothing there.
TEST_F(StatementAtomicityTest, OutsideATransactionAFailureLeavesTheOtherStatementsCommitted) {
    insert(1);
    EXPECT_NE(errorOf([&] { insert(1); }).number(), 0);
    insert(2);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(ids(), "1;2");
}

// Savepoints the program itself sets inside the transaction are not disturbed by the
// statements' own.
TEST_F(StatementAtomicityTest, TheProgramsSavepointsWorkAroundTheStatementsOwn) {
    conn->BeginTrans();
    insert(1);
    {
        stravon::DBSavepoint unit(*conn);
        insert(2);
        EXPECT_NE(errorOf([&] { insert(2); }).number(), 0);
        insert(4);
        unit.Rollback();
    }
    insert(3);
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;3");
}

}  // namespace
