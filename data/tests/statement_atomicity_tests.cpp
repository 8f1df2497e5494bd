// A statement that fails inside an explicit transaction undoes itself alone: the
// transaction takes the next statements and commits what they and the statements
// before the failure did, on both engines alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/testing/TestDatabase.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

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

// Statements sent without waiting for their answers (PostgreSQL's pipeline inside a
// transaction; at once on SQLite) end as the same statements run one by one would.
class SentStatementTest : public StatementAtomicityTest {
protected:
    // Sends the insert of each id through one statement; `answered` gets each id whose
    // statement was answered.
    void send(DBStatement& s, std::initializer_list<int> ids) {
        for (int id : ids) {
            s.BindAll({corvalt::Value(int32_t(id)), corvalt::Value(QStringLiteral("s%1").arg(id))});
            s.Send([this, id] { answered.push_back(id); });
        }
    }
    std::vector<int> answered;
};

TEST_F(SentStatementTest, TheUnitsReleaseAnswersForWhatWasSentInIt) {
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    conn->BeginTrans();
    insert(1);
    {
        stravon::DBSavepoint unit(*conn);
        send(s, {2, 3});
        // A statement that waits sees what was sent before it.
        EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM atom_rows")), "3");
        // More than one pipeline holds before it is read.
        for (int id = 10; id < 250; ++id) send(s, {id});
        unit.Release();
    }
    conn->CommitTrans();
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*), MIN(Id), MAX(Id) FROM atom_rows")), "243,1,249");
    ASSERT_EQ(answered.size(), 242u);
    EXPECT_EQ(answered[0], 2);
    EXPECT_EQ(answered[1], 3);
    EXPECT_EQ(answered.back(), 249);
    EXPECT_TRUE(std::is_sorted(answered.begin() + 2, answered.end()));
}

TEST_F(SentStatementTest, AFailureRaisesByTheNextWaitAndWhatCameAfterItNeverRan) {
    // Row 1 is committed before; each case sends 2, the duplicate 1 and 3, then waits.
    enum class After { GoOn, RollBack };  // what the caller does with the transaction
    const struct {
        const char* name;
        bool inUnit;
        std::function<void()> wait;
        After after;
        const char* idsAfter;  // once the caller inserted 5 and committed
    } cases[] = {
        // The unit is undone with its failure.
        {"the release of the unit", true, [] {}, After::GoOn, "1;5"},
        // The failed statement alone is undone; the statement that waited did not run.
        {"a query", false, [this] { table(QStringLiteral("SELECT Id FROM atom_rows")); }, After::GoOn, "1;2;5"},
        {"a text statement", false, [this] { insert(7); }, After::GoOn, "1;2;5"},
        {"the wait for what was sent", false, [this] { conn->WaitForSent(); }, After::GoOn, "1;2;5"},
        // Nothing of the transaction is committed.
        {"the commit", false, [this] { conn->CommitTrans(); }, After::RollBack, "1;5"},
    };
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM atom_rows"));
        insert(1);
        answered.clear();
        conn->BeginTrans();
        const corvalt::Error e = errorOf([&] {
            std::optional<stravon::DBSavepoint> unit;
            if (c.inUnit) unit.emplace(*conn);
            send(s, {2, 1, 3});
            c.wait();
            if (unit) unit->Release();
        });
        EXPECT_NE(e.number(), 0);
        EXPECT_EQ(conn->Error()->SQLState(), QStringLiteral("23505"));
        EXPECT_EQ(answered, (std::vector<int>{2, 1}));
        if (c.after == After::RollBack && conn->InTransaction()) conn->RollbackTrans();
        if (!conn->InTransaction()) conn->BeginTrans();
        insert(5);
        conn->CommitTrans();
        EXPECT_EQ(ids(), c.idsAfter);
    }
}

TEST_F(SentStatementTest, AUnitRolledBackTakesItsSentStatementsWithIt) {
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    conn->BeginTrans();
    insert(1);
    {
        stravon::DBSavepoint unit(*conn);
        send(s, {2, 3});
        unit.Rollback();
    }
    send(s, {4});
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;4");
    EXPECT_EQ(answered, (std::vector<int>{2, 3, 4}));
}

TEST_F(SentStatementTest, AUnitReleasedWithoutWaitingIsAnsweredBeforeTheNextCommand) {
    // Row 1 is committed before. The unit sends 2 and 3 (or 2, the duplicate 1 and 3)
    // and is released without waiting; then the caller goes on as a case says, inserts
    // 8 in a unit of its own and commits. A failure is heard once: raised at once where
    // the engine answers at once, else given to the unit's callback with its unit undone
    // whole; a rollback of the transaction drops it unheard.
    const bool deferred = stravon::testing::onPostgres();
    DBStatement bound(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    DBStatement boundQuery(conn, QStringLiteral("SELECT COUNT(*) FROM atom_rows WHERE Id > ?"));
    const struct {
        const char* name;
        std::function<void()> next;
        bool rollsBack;
        bool seven = false;  // the next command stored row 7
    } nexts[] = {
        {"a query", [this] { table(QStringLiteral("SELECT Id FROM atom_rows")); }, false},
        {"a new unit and its statement", [this] {
             stravon::DBSavepoint unit(*conn);
             insert(7);
             unit.Release();
         }, false, true},
        // A bound statement is answered in the same wait as the unit before it, and runs
        // again once a failed unit is undone.
        {"a new unit and its bound statement", [&] {
             stravon::DBSavepoint unit(*conn);
             bound.Execute({corvalt::Value(int32_t(7)), corvalt::Value(QStringLiteral("b7"))});
             unit.Release();
         }, false, true},
        {"a bound query", [&] {
             auto rs = boundQuery.Query({corvalt::Value(int32_t(0))});
             ASSERT_TRUE(rs && !rs->Eof());
         }, false},
        {"a bound statement that fails", [&] {
             const corvalt::Error e = errorOf(
                 [&] { bound.Execute({corvalt::Value(int32_t(1)), corvalt::Value(QStringLiteral("again"))}); });
             EXPECT_EQ(conn->Error()->SQLState(), QStringLiteral("23505")) << e.description().toStdString();
         }, false},
        {"the wait for what was sent", [this] { conn->WaitForSent(); }, false},
        {"the commit", [this] {
             conn->CommitTrans();
             conn->BeginTrans();
         }, false},
        {"a rollback", [this] {
             conn->RollbackTrans();
             conn->BeginTrans();
         }, true},
    };
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    for (const bool failing : {false, true}) {
        for (const auto& c : nexts) {
            SCOPED_TRACE(std::string(c.name) + (failing ? ", failing" : ""));
            exec(QStringLiteral("DELETE FROM atom_rows"));
            insert(1);
            answered.clear();
            std::vector<QString> heard;
            conn->BeginTrans();
            {
                std::optional<stravon::DBSavepoint> unit(std::in_place, *conn);
                try {
                    send(s, failing ? std::initializer_list<int>{2, 1, 3} : std::initializer_list<int>{2, 3});
                    unit->ReleaseDeferred(
                        [&](const corvalt::Error& e) { heard.push_back(conn->Error()->SQLState() + e.description()); });
                } catch (const corvalt::Error&) {
                    heard.push_back(conn->Error()->SQLState());
                    if (unit->IsOpen()) unit->Rollback();
                }
            }
            c.next();
            {
                stravon::DBSavepoint unit(*conn);
                insert(8);
                unit.Release();
            }
            conn->CommitTrans();
            const bool dropped = c.rollsBack;
            const bool seven = c.seven;
            std::string expected = dropped || failing ? "1" : "1;2;3";
            if (seven) expected += ";7";
            expected += ";8";
            EXPECT_EQ(ids(), expected);
            const size_t heardCount = failing && !(deferred && dropped) ? 1 : 0;
            ASSERT_EQ(heard.size(), heardCount);
            if (heardCount) {
                EXPECT_TRUE(heard[0].startsWith(QStringLiteral("23505"))) << heard[0].toStdString();
            }
            if (!dropped || !deferred) {
                EXPECT_EQ(answered, (failing ? std::vector<int>{2, 1} : std::vector<int>{2, 3}));
            }
        }
    }
}

TEST_F(SentStatementTest, TextStatementsAreSentAsTheBoundOnes) {
    auto insertText = [](int id) { return QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (%1, 't')").arg(id); };
    insert(1);
    conn->BeginTrans();
    // A text of several statements runs at once.
    conn->Send(insertText(6) + QStringLiteral("; ") + insertText(7));
    const corvalt::Error e = errorOf([&] {
        stravon::DBSavepoint unit(*conn);
        for (int id : {2, 1, 3}) conn->Send(insertText(id));
        unit.Release();
    });
    EXPECT_EQ(conn->Error()->SQLState(), QStringLiteral("23505")) << e.description().toStdString();
    EXPECT_TRUE(conn->InTransaction());
    conn->Send(insertText(4));
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;4;6;7");
}

// Statements run bare inside a unit (DBBareStatements): what succeeds is kept as guarded
// statements keep it; a failure fails the whole transaction on PostgreSQL, Failed()
// tells, and rolling the unit back makes the transaction whole again. SQLite has
// nothing to skip: a failure there undoes its statement alone, as ever.
class BareStatementTest : public SentStatementTest {};

TEST_F(BareStatementTest, AFailureBareIsToldAndTheUnitsRollbackMakesTheTransactionWhole) {
    const bool bareHere = stravon::testing::onPostgres();
    const struct {
        const char* name;
        std::function<void()> fail;
    } cases[] = {
        {"text statement", [this] { insert(1); }},
        {"bound statement",
         [this] {
             DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
             s.Execute({corvalt::Value(int32_t(1)), corvalt::Value(QStringLiteral("again"))});
         }},
        {"sent statement, answered at the next",
         [this] {
             DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
             send(s, {1});
             exec(QStringLiteral("SELECT COUNT(*) FROM atom_rows"));
         }},
        // A statement sent bare goes with the next sync, and after its failure the server
        // passes over what was sent behind it; what follows reads its answer first,
        // whatever it is.
        {"sent statements, answered at a bound statement after another sent",
         [this] {
             DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
             send(s, {1, 5});
             DBStatement count(conn, QStringLiteral("SELECT COUNT(*) FROM atom_rows WHERE Id > ?"));
             count.Query({corvalt::Value(int32_t(0))});
         }},
        {"sent statement, answered by the wait", [this] {
             DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
             send(s, {1});
             conn->WaitForSent();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM atom_rows"));
        conn->BeginTrans();
        insert(1);
        {
            stravon::DBSavepoint unit(*conn);
            stravon::DBBareStatements bare(*conn);
            EXPECT_EQ(bare.Active(), bareHere);
            insert(2);
            EXPECT_FALSE(bare.Failed());
            EXPECT_NE(errorOf([&] { c.fail(); }).number(), 0);
            EXPECT_EQ(bare.Failed(), bareHere);
            // Bare, the failed transaction refuses what follows; guarded, it takes it.
            const int next = errorOf([&] { insert(4); }).number();
            if (bareHere)
                EXPECT_NE(next, 0);
            else
                EXPECT_EQ(next, 0);
            EXPECT_EQ(bare.Failed(), bareHere);
            if (bareHere) unit.Rollback();
        }
        insert(3);
        conn->CommitTrans();
        EXPECT_EQ(ids(), bareHere ? "1;3" : "1;2;3;4");
    }
}

TEST_F(BareStatementTest, StatementsRunBareKeepTheirRowsAndTheGuardsComeBackAfterTheScope) {
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    conn->BeginTrans();
    insert(1);
    {
        stravon::DBSavepoint unit(*conn);
        stravon::DBBareStatements bare(*conn);
        insert(2);
        s.Execute({corvalt::Value(int32_t(3)), corvalt::Value(QStringLiteral("b"))});
        send(s, {4, 5});
        EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM atom_rows")), "5");
        EXPECT_FALSE(bare.Failed());
        unit.Release();
    }
    EXPECT_EQ(answered, (std::vector<int>{4, 5}));
    // Guarded again: a failure undoes its statement alone.
    EXPECT_NE(errorOf([&] { insert(1); }).number(), 0);
    insert(6);
    conn->CommitTrans();
    EXPECT_EQ(ids(), "1;2;3;4;5;6");
}

TEST_F(BareStatementTest, AUnitReleasedWithoutWaitingWhoseBareStoreFailedIsUndoneWhole) {
    DBStatement s(conn, QStringLiteral("INSERT INTO atom_rows (Id, Label) VALUES (?, ?)"));
    conn->BeginTrans();
    insert(1);
    std::vector<QString> heard;
    std::vector<int> heardNumbers;
    // SQLite answers the duplicate at once: its unit goes with the failure raised.
    const int raised = errorOf([&] {
                           stravon::DBSavepoint unit(*conn);
                           stravon::DBBareStatements bare(*conn);
                           send(s, {2, 1, 3});
                           unit.ReleaseDeferred([&heard, &heardNumbers](const corvalt::Error& e) {
                               heard.push_back(e.description());
                               heardNumbers.push_back(e.number());
                           });
                       }).number();
    EXPECT_EQ(raised != 0, !stravon::testing::onPostgres());
    // The next unit, bare as well, begins while the failed one is answered.
    {
        stravon::DBSavepoint unit(*conn);
        stravon::DBBareStatements bare(*conn);
        insert(7);
        EXPECT_FALSE(bare.Failed());
        unit.Release();
    }
    conn->CommitTrans();
    EXPECT_EQ(heard.size(), stravon::testing::onPostgres() ? 1u : 0u);
    // What is heard is the duplicate's own failure (SQL state 23505, read in base 36:
    // -(2*36^4 + 3*36^3 + 5*36^2 + 0*36 + 5) = -3505685), not the refusal of what was
    // sent behind it in the failed transaction.
    if (!heardNumbers.empty()) {
        EXPECT_EQ(heardNumbers.front(), -3505685);
    }
    EXPECT_EQ(ids(), "1;7");
}

TEST_F(BareStatementTest, OutsideATransactionNothingRunsBare) {
    stravon::DBBareStatements bare(*conn);
    EXPECT_FALSE(bare.Active());
    insert(1);
    EXPECT_NE(errorOf([&] { insert(1); }).number(), 0);
    EXPECT_FALSE(bare.Failed());
    insert(2);
    EXPECT_EQ(ids(), "1;2");
}

}  // namespace

}  // namespace stravon
