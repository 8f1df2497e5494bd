// A unit of work released without waiting for its answers (releaseSavepointDeferred)
// that fails, and the statements sent after it before the next wait: none of them is
// lost without a word, on the engine the test run chooses (CORVALT_TEST_ENGINE).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"

namespace stravon {

namespace {

using corvalt::Value;
using stravon::engine::Engine;
using stravon::engine::EngineError;
using stravon::engine::PreparedStatement;
using stravon::testing::onPostgres;

class DeferredUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPostgres()) GTEST_SKIP() << "SQLite answers each statement as it is sent";
        db = stravon::testing::openTestEngine();
        db->execute(QStringLiteral("CREATE TABLE T (X INTEGER PRIMARY KEY)"));
        insert = db->prepare(QStringLiteral("INSERT INTO T VALUES (?)"));
    }
    void TearDown() override {
        insert.reset();
        if (db) db->close();
    }

    // Sends the row `x`, its answer noted in `answered` when it comes.
    void sendRow(int x) {
        db->send(QStringLiteral("INSERT INTO T VALUES (%1)").arg(x), [this, x] { answered.push_back(x); });
    }
    void sendBound(int x) {
        insert->send({Value(int32_t(x))}, [this, x] { answered.push_back(x); });
    }
    // The unit `name`, released without waiting; its failure noted in `heard`.
    void releaseDeferred(const QString& name) {
        db->releaseSavepointDeferred(name, [this](const EngineError& e) { heard.push_back(e.sqlState()); });
    }
    QString xs() {
        auto cursor = db->execute(QStringLiteral("SELECT X FROM T ORDER BY X"));
        std::vector<Value> flat;
        cursor->fetch(-1, flat);
        QString out;
        for (const Value& v : flat) out += (out.isEmpty() ? QString() : QStringLiteral(";")) + v.toText();
        return out;
    }

    std::unique_ptr<Engine> db;
    std::unique_ptr<PreparedStatement> insert;
    std::vector<int> answered;
    std::vector<QString> heard;
};

// Row 1 is committed first. The unit "u" sends 2, then 1 (the key taken: 23505), then
// 3, and is released without waiting. Before anything waits, the caller sends 5 and 6
// as a case says; then it waits as the other case says and commits.
//   The unit is undone whole: 2 goes, 3 never ran; 5 and 6 run after the undo.
//   Rows: 1;5;6. Heard once, 23505, by the unit's callback; nothing raised.
//   Answers, in the order sent: 2, 1 (the failed one hears its answer), 5, 6.
// A statement sent behind the failed unit and then passed over would leave 1 alone,
// without 5's and 6's answers, and the commit would still say it kept everything.
TEST_F(DeferredUnitTest, StatementsSentAfterAUnitThatFailedRunOnceItIsUndone) {
    const struct {
        const char* what;
        std::function<void()> send;
    } afters[] = {
        {"text statements", [this] {
             sendRow(5);
             sendRow(6);
         }},
        {"bound statements", [this] {
             sendBound(5);
             sendBound(6);
         }},
        {"a new unit released without waiting", [this] {
             db->savepoint(QStringLiteral("v"));
             sendRow(5);
             sendBound(6);
             releaseDeferred(QStringLiteral("v"));
         }},
        {"a new unit whose statements run bare", [this] {
             db->setStatementGuards(false);
             db->savepoint(QStringLiteral("v"));
             sendRow(5);
             sendBound(6);
             db->releaseSavepoint(QStringLiteral("v"));
             db->setStatementGuards(true);
         }},
        {"the savepoint of a new unit first, its statements after", [this] {
             db->savepoint(QStringLiteral("v"));
             db->savepoint(QStringLiteral("w"));
             sendRow(5);
             db->releaseSavepoint(QStringLiteral("w"));
             sendBound(6);
             db->releaseSavepoint(QStringLiteral("v"));
         }},
    };
    const struct {
        const char* what;
        bool waitFirst;  // waitForSent before the commit
    } waits[] = {{"the wait for what was sent", true}, {"the commit alone", false}};
    for (const auto& after : afters) {
        for (const auto& wait : waits) {
            SCOPED_TRACE(std::string(after.what) + ", " + wait.what);
            db->execute(QStringLiteral("DELETE FROM T"));
            db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
            answered.clear();
            heard.clear();
            db->beginTransaction();
            db->savepoint(QStringLiteral("u"));
            sendRow(2);
            sendBound(1);
            sendRow(3);
            releaseDeferred(QStringLiteral("u"));
            after.send();
            if (wait.waitFirst) {
                EXPECT_NO_THROW(db->waitForSent());
            }
            EXPECT_NO_THROW(db->commit());
            EXPECT_EQ(xs(), QStringLiteral("1;5;6"));
            EXPECT_EQ(heard, std::vector<QString>{QStringLiteral("23505")});
            EXPECT_EQ(answered, (std::vector<int>{2, 1, 5, 6}));
            if (db->inTransaction()) db->rollback();
        }
    }
}

}  // namespace

}  // namespace stravon
