// DBConnection on the provider path, on the engine the test run chooses.
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

struct LogEntry {
    QString message;
    int level;
    QString context;
};

// Keeps the log calls in order, so tests can check how many lines were written as well as their
// text, level and context.
class RecordingLog : public ILogConsumer {
public:
    void writeToLog(QString& logMsg, int& LogLevel, QString& Context) override {
        entries.push_back({logMsg, LogLevel, Context});
    }
    // Looks for the text anywhere inside a message, case-sensitively; levels and contexts are not
    // searched.
    bool anyContains(const QString& text) const {
        for (const auto& e : entries) {
            if (e.message.contains(text)) return true;
        }
        return false;
    }
    std::vector<LogEntry> entries;
};

// An engine session that records what the connection asks of it and fails on demand.
class FakeEngine : public engine::Engine {
public:
    QString engineName() const override { return name; }
    bool isOpen() const override { return open; }
    // Counted as well as performed, so a test can tell that a borrowed session was never closed by
    // its borrower.
    void close() override {
        open = false;
        ++closes;
    }
    std::unique_ptr<engine::ResultCursor> execute(const QString& sql, long* rowsAffected) override {
        // Thrown before anything is recorded, so a failed statement appears neither in executed
        // nor in rowsAffected. A copy is thrown and failure stays set, so the next call fails the
        // same way.
        if (failure) throw *failure;
        executed.push_back(sql);
        // A fixed count whatever the SQL says, which lets a test recognise the engine's number in
        // the caller's variable. The pointer may be null when the caller wants no count.
        if (rowsAffected) *rowsAffected = 3;
        return nullptr;
    }
    void beginTransaction() override {
        if (failure) throw *failure;
    }
    void commit() override {}
    void rollback() override {}
    // Stays false even after beginTransaction, so tests that depend on the transaction state need
    // a real engine.
    bool inTransaction() const override { return false; }
    void savepoint(const QString&) override {}
    void releaseSavepoint(const QString&) override {}
    void rollbackToSavepoint(const QString&) override {}
    std::unique_ptr<engine::PreparedStatement> prepare(const QString&) override { return nullptr; }
    // Keeps each value passed on, so a test sees both whether and when the connection forwarded a
    // timeout.
    void setCommandTimeout(int seconds) override { timeouts.push_back(seconds); }
    std::vector<engine::TableColumn> tableColumns(const QString&) override { return {}; }
    bool objectExists(const QString&) override { return false; }

    QString name = QStringLiteral("SQLite");
    bool open = true;
    int closes = 0;
    std::vector<QString> executed;
    std::vector<int> timeouts;
    // Null means that calls succeed. Once set, execute and beginTransaction raise it; the other
    // methods ignore it.
    std::unique_ptr<engine::EngineError> failure;
};

// Restores the library-wide message locale after each test.
class ConnectionTest : public ::testing::Test {
protected:
    // Tests change the locale directly and through IdLocale in a connection string. Without saving
    // it here and putting it back, the message texts would depend on the order in which tests run.
    void SetUp() override { savedLocale_ = MessageLocale(); }
    void TearDown() override { setMessageLocale(savedLocale_); }

    // The extra text is appended as it stands, so it has to bring its own leading ";". A failing
    // open raises out of here and fails the calling test.
    std::shared_ptr<DBConnection> openConnection(const QString& extra = QString()) {
        auto c = DBConnection::create();
        c->OpenConnection(stravon::testing::testConnectionString() + extra);
        return c;
    }
    // 9 is binary 1001 and 5 is 0101: the lowest bit is common to both engines and the higher one
    // tells them apart.
    static int32_t expectedProviderType() { return stravon::testing::onPostgres() ? 9 : 5; }

private:
    int16_t savedLocale_ = 0;
};

// Runs `call` and returns the error it raises; fails the test when it raises none.
corvalt::Error raised(const std::function<void()>& call) {
    try {
        call();
    } catch (const corvalt::Error& e) {
        // Returned by value, so of a more derived error only the corvalt::Error part reaches the
        // caller.
        return e;
    }
    // ADD_FAILURE is used because FAIL returns without a value and cannot stand in a function that
    // returns one. The error with number 0 below lets the caller run on to its own checks.
    ADD_FAILURE() << "no error raised";
    return corvalt::Error(0, QString(), QString());
}

}  // namespace

// Keys match in any case and blanks around a value are dropped. Only ";" ends a value, so a data
// source with its own "=" signs comes back whole. In "Extended Provider Info=1;Provider=A" the
// first "Provider" is inside the longer key, and the next "=" leads to "1".
TEST(ConnectionParameter, ReadsKeysByTheLooseRule) {
    struct Case {
        const char* text;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"Provider=SQLite;Data Source=/tmp/a.db", DBConnection::KeyProvider, "SQLite"},
        {"Provider=SQLite;Data Source=/tmp/a.db", DBConnection::KeyDataSource, "/tmp/a.db"},
        {"provider = PostgreSQL ;data source= host=h port=1 dbname=x ", DBConnection::KeyProvider,
         "PostgreSQL"},
        {"provider = PostgreSQL ;data source= host=h port=1 dbname=x ", DBConnection::KeyDataSource,
         "host=h port=1 dbname=x"},
        {"Provider=SQLite;User ID=ana;Password=p w", DBConnection::KeyUserID, "ana"},
        {"Provider=SQLite;User ID=ana;Password=p w", DBConnection::KeyPassword, "p w"},
        {"ServerAddress=10.0.0.1;ServerPort=5000", DBConnection::KeyServerAddress, "10.0.0.1"},
        {"ServerAddress=10.0.0.1;ServerPort=5000", DBConnection::KeyServerPort, "5000"},
        {"Provider=SQLite;IDLOCALE=1", DBConnection::KeyIdLocale, "1"},
        // the first occurrence counts, wherever it is, even inside another key's value
        {"Data Source=x;Provider=A;Provider=B", DBConnection::KeyProvider, "A"},
        {"Extended Provider Info=1;Provider=A", DBConnection::KeyProvider, "1"},
        // the value runs up to the next ";" from the "=" after the key
        {"Provider=SQLite;Data Source=x", DBConnection::KeyProvider, "SQLite"},
        {"Provider=", DBConnection::KeyProvider, ""},
        {"Data Source=x", DBConnection::KeyProvider, ""},
        {"", DBConnection::KeyIdLocale, ""},
    };
    // Never opened: the text to read is passed in, so no session is needed.
    auto c = DBConnection::create();
    for (const auto& tc : cases) {
        EXPECT_EQ(c->GetConnectionParameter(QString::fromUtf8(tc.text), tc.index),
                  QString::fromUtf8(tc.expected))
            << tc.text << " #" << tc.index;
    }
}

// An index outside the keys is not an error for the caller: it gives an empty string and leaves
// one warning of level 2 for each call. The message starts with the connection's name and "]".
TEST(ConnectionParameter, BadIndexLogsAWarningAndGivesEmpty) {
    auto c = DBConnection::create();
    auto log = std::make_shared<RecordingLog>();
    c->setName(QStringLiteral("cn"));
    c->setLogConsumer(log);
    for (int index : {-1, 7})
        EXPECT_EQ(c->GetConnectionParameter(QStringLiteral("Provider=x"), index), QString());
    // ASSERT rather than EXPECT, because the lines below index into the entries and must not run
    // on an empty list.
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[0].message, QStringLiteral("cn]Invadid IdxParam."));
    EXPECT_EQ(log->entries[0].level, 2);
    EXPECT_EQ(log->entries[0].context, QStringLiteral("DBConnection::GetConnectionParameter"));
}

// Only the value is cut; the key, the blanks around it and the separators stay. In the quoted case
// the blank and the escaped quote belong to the value, which ends at the next bare quote, so the
// blanks on either side of it remain as two. A URI can hold a password both before the "@" and as
// a query parameter, and both are emptied.
TEST(ConnectionPassword, IsStrippedFromEveryForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Provider=SQLite;Data Source=/x.db;Password=secret", "Provider=SQLite;Data Source=/x.db;Password="},
        {"Password = secret ;Provider=SQLite", "Password =  ;Provider=SQLite"},
        {"Provider=SQLite;Jet OLEDB:Database Password=secret;X=1",
         "Provider=SQLite;Jet OLEDB:Database Password=;X=1"},
        {"Provider=SQLite;Pwd=secret", "Provider=SQLite;Pwd="},
        {"Provider=PostgreSQL;Data Source=host=h password=secret dbname=d",
         "Provider=PostgreSQL;Data Source=host=h password= dbname=d"},
        {"Provider=PostgreSQL;Data Source=password = 'se cr\\'et' host=h",
         "Provider=PostgreSQL;Data Source=password =  host=h"},
        {"Provider=PostgreSQL;Data Source=postgresql://ana:secret@h/db?PASSWORD=again&x=1",
         "Provider=PostgreSQL;Data Source=postgresql://ana:@h/db?PASSWORD=&x=1"},
        // a password value that also occurs elsewhere is cut only where it is the password
        {"Provider=SQLite;Data Source=/a/SQLite.db;Password=SQLite",
         "Provider=SQLite;Data Source=/a/SQLite.db;Password="},
        {"Provider=SQLite;Data Source=/x.db", "Provider=SQLite;Data Source=/x.db"},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(StripPassword(QString::fromUtf8(tc.in)), QString::fromUtf8(tc.out)) << tc.in;
}

TEST_F(ConnectionTest, OpensOnTheProviderPathWithTheEngineBit) {
    auto c = openConnection();
    EXPECT_EQ(c->State(), 1);
    EXPECT_EQ(c->ProviderType(), expectedProviderType());
    EXPECT_TRUE(c->ProviderType() & ADOProvider);
    // ASSERT, because a missing engine means that the open did not work and the remaining checks
    // would say nothing useful.
    ASSERT_NE(c->engine(), nullptr);
    EXPECT_TRUE(c->ConnectionString().startsWith(QLatin1String("Provider=")));
    EXPECT_EQ(c->GetCurrentTimeStamp(), QString());
    EXPECT_TRUE(c->SpecialRegisters().isEmpty());
    // Closing lets go of the engine as well as changing the state, so a pointer taken from
    // engine() must not be kept across it.
    c->CloseConnection();
    EXPECT_EQ(c->State(), 0);
    EXPECT_EQ(c->engine(), nullptr);
}

// An empty string argument makes OpenConnection fall back on the ConnectionString property. Both
// properties are set before the open, since their setters are refused on an open connection.
TEST_F(ConnectionTest, OpensFromThePropertyWhenNoStringIsGiven) {
    auto c = DBConnection::create();
    const QString cs = stravon::testing::testConnectionString();
    c->setConnectionString(cs);
    c->setConnectionTimeout(600);
    c->OpenConnection(QString(), QString(), QString(), -1);
    EXPECT_EQ(c->State(), 1);
    EXPECT_EQ(c->ConnectionString(), cs);
    EXPECT_EQ(c->ConnectionTimeout(), 600);
}

// The raised error and LastError must agree, and the failed attempt must leave nothing behind that
// blocks the next one: the same object then opens with a valid string.
TEST_F(ConnectionTest, FailedOpenLeavesTheConnectionClosedAndReopenable) {
    auto c = DBConnection::create();
    const auto e = raised([&] { c->OpenConnection(QStringLiteral("Provider=NoSuchEngine;Data Source=x")); });
    EXPECT_EQ(c->State(), 0);
    EXPECT_EQ(c->LastError()->Number(), e.number());
    EXPECT_EQ(c->LastError()->Description(), e.description());
    c->OpenConnection(stravon::testing::testConnectionString());
    EXPECT_EQ(c->State(), 1);
}

TEST_F(ConnectionTest, WrongStateRaises4002WithTheRoutineAsSource) {
    // Locale 0 selects the Romanian text compared below.
    setMessageLocale(0);
    auto closed = DBConnection::create();
    auto open = openConnection();
    struct Case {
        const char* source;
        std::function<void()> call;
    };
    // Execute and the transaction calls need an open connection; opening again and changing the
    // settings need a closed one. Both kinds of misuse raise the same number, so the source is
    // what names the refused routine.
    const Case cases[] = {
        {"DBConnection::Execute", [&] { closed->Execute(QStringLiteral("SELECT 1")); }},
        {"DBConnection::BeginTrans", [&] { closed->BeginTrans(); }},
        {"DBConnection::RollbackTrans", [&] { closed->RollbackTrans(); }},
        {"DBConnection::CommitTrans", [&] { closed->CommitTrans(); }},
        {"DBConnection::OpenConnection", [&] { open->OpenConnection(); }},
        {"DBConnection::set_ConnectionString", [&] { open->setConnectionString(QStringLiteral("x")); }},
        {"DBConnection::set_ConnectionString", [&] { open->setConnectionTimeout(5); }},
        {"DBConnection::set_Mode", [&] { open->setMode(3); }},
    };
    for (const auto& tc : cases) {
        const auto e = raised(tc.call);
        EXPECT_EQ(e.number(), 4002) << tc.source;
        EXPECT_EQ(e.source(), QString::fromUtf8(tc.source));
        EXPECT_EQ(e.description(), QStringLiteral("Operatie invalida in starea actuala.")) << tc.source;
    }
    // Setters that were refused changed nothing.
    EXPECT_EQ(open->ConnectionTimeout(), 0);
    EXPECT_EQ(open->Mode(), 0);
}

// Locale 2 has no text of its own: the error is still raised, only with an empty description.
// Callers should therefore go by the number.
TEST_F(ConnectionTest, StateErrorTextFollowsTheLocale) {
    const struct {
        int16_t locale;
        const char* text;
    } cases[] = {
        {0, "Operatie invalida in starea actuala."}, {1, "Invalid operation in actual state."}, {2, ""}};
    auto c = DBConnection::create();
    for (const auto& tc : cases) {
        setMessageLocale(tc.locale);
        EXPECT_EQ(raised([&] { c->Execute(QStringLiteral("SELECT 1")); }).description(),
                  QString::fromUtf8(tc.text))
            << tc.locale;
    }
}

// The value is trimmed before it is read, so " 0 " sets 0, while "abc" is no number and leaves the
// locale at 1. Without the key, opening a connection changes nothing.
TEST_F(ConnectionTest, IdLocaleSetsTheLibraryLocaleOnlyWhenPresentAndNumeric) {
    const struct {
        int16_t before;
        const char* extra;
        int16_t after;
    } cases[] = {
        {0, "", 0}, {1, "", 1}, {0, ";IdLocale=1", 1}, {1, ";IdLocale= 0 ", 0}, {1, ";IdLocale=abc", 1},
    };
    for (const auto& tc : cases) {
        // Set anew for each case, because the connection opened in the case before may have
        // changed the shared locale.
        setMessageLocale(tc.before);
        auto c = openConnection(QString::fromUtf8(tc.extra));
        EXPECT_EQ(MessageLocale(), tc.after) << tc.extra;
    }
}

TEST_F(ConnectionTest, ExecuteWithoutColumnsReturnsNullAndKeepsRecordsAffectedForOptions0) {
    auto c = openConnection();
    EXPECT_EQ(c->Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(20))")),
              nullptr);
    c->Execute(QStringLiteral("INSERT INTO t (id, name) VALUES (1, 'a')"));
    c->Execute(QStringLiteral("INSERT INTO t (id, name) VALUES (2, 'b')"));

    // A value that no statement here could give, so an untouched variable is easy to recognise.
    int32_t affected = 77;
    EXPECT_EQ(c->Execute(QStringLiteral("UPDATE t SET name = 'c'"), affected, 0), nullptr);
    EXPECT_EQ(affected, 77);

    // With options 1 the count is filled in: the table holds two rows and the UPDATE has no
    // condition, hence 2.
    EXPECT_EQ(c->Execute(QStringLiteral("UPDATE t SET name = 'd'"), affected, 1), nullptr);
    EXPECT_EQ(affected, 2);

    auto rs = c->Execute(QStringLiteral("SELECT name FROM t WHERE id = 2"));
    ASSERT_NE(rs, nullptr);
    // Fields are counted from 0, unlike DBParameters, whose positions start at 1.
    EXPECT_EQ(rs->Fields()->Item(Value(int32_t(0)))->Value().toText(), QStringLiteral("d"));
}

// Columns, not rows, decide what Execute returns: a SELECT that finds nothing still gives a
// recordset, at Eof and with its two fields. Null is left for statements without columns.
TEST_F(ConnectionTest, RowlessSelectReturnsAnEmptyRecordset) {
    auto c = openConnection();
    // The recordset made by Execute takes this value over as its own BulkSize.
    c->setDefaultBulkSize(7);
    c->Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(20))"));
    auto rs = c->Execute(QStringLiteral("SELECT id, name FROM t WHERE id > 5"));
    ASSERT_NE(rs, nullptr);
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Count(), 2);
    EXPECT_EQ(rs->BulkSize(), 7);
    EXPECT_EQ(rs->ActiveConnection(), c);
    EXPECT_EQ(rs->SQLStatement(), QStringLiteral("SELECT id, name FROM t WHERE id > 5"));
}

// The two inserts use different ids so that the surviving row shows which transaction took effect:
// 1 was rolled back, 2 was committed.
TEST_F(ConnectionTest, TransactionsCommitAndRollBack) {
    auto c = openConnection();
    c->Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    c->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    c->RollbackTrans();
    c->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
    c->CommitTrans();
    auto rs = c->Execute(QStringLiteral("SELECT id FROM t"));
    // Goes to the last row before reading RecCount, so the check does not depend on how many rows
    // have been fetched so far.
    rs->MoveLast();
    EXPECT_EQ(rs->RecCount(), 1);
    EXPECT_EQ(rs->Fields()->Item(Value(int32_t(0)))->Value().toInt32(), 2);
}

// The expected number and state are taken from a bare engine instead of being written down, so the
// same test holds on both engines.
TEST_F(ConnectionTest, ProviderErrorsPassThroughUnchangedIntoLastError) {
    setMessageLocale(0);
    auto c = openConnection();
    c->Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    c->Execute(QStringLiteral("INSERT INTO t (id) VALUES (1)"));

    // What the bare engine raises for the same duplicate key.
    auto bare = stravon::testing::openTestEngine();
    bare->execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    bare->execute(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    QString engineState;
    int engineNumber = 0;
    try {
        bare->execute(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
        // FAIL leaves the test here, since without the engine's own number and state there is
        // nothing to compare with.
        FAIL() << "the engine accepted a duplicate key";
    } catch (const engine::EngineError& e) {
        engineState = e.sqlState();
        engineNumber = e.number();
    }

    const auto e = raised([&] { c->Execute(QStringLiteral("INSERT INTO t (id) VALUES (1)")); });
    EXPECT_EQ(e.number(), engineNumber);
    EXPECT_NE(e.number(), 4110);
    // The connection puts "[0] " before descriptions of its own, such as "[0] Unknown provider
    // type."; an engine's error must arrive without it.
    EXPECT_FALSE(e.description().startsWith(QLatin1String("[0] ")));
    const auto last = c->LastError();
    EXPECT_EQ(last->Number(), e.number());
    EXPECT_EQ(last->Source(), e.source());
    EXPECT_EQ(last->Description(), e.description());
    EXPECT_EQ(last->SQLState(), engineState);
    if (stravon::testing::onPostgres()) {
        // 23505 is PostgreSQL's state for a unique violation.
        EXPECT_EQ(last->SQLState(), QStringLiteral("23505"));
    }

    // A failed statement inside a transaction leaves the connection usable after rollback.
    c->BeginTrans();
    // The returned error is ignored; what matters is that one was raised. PostgreSQL refuses
    // further statements in a transaction after an error, so the rollback has to reach the server
    // before the SELECT below can work.
    raised([&] { c->Execute(QStringLiteral("SELECT * FROM no_such_table")); });
    c->RollbackTrans();
    EXPECT_NE(c->Execute(QStringLiteral("SELECT id FROM t")), nullptr);
}

TEST_F(ConnectionTest, WritesOpenAndCloseLinesWithoutThePassword) {
    auto log = std::make_shared<RecordingLog>();
    auto c = DBConnection::create();
    c->setName(QStringLiteral("Main"));
    c->setLogConsumer(log);
    // The password the server takes, or a made-up one where it asks for none.
    const QString password = stravon::testing::serverPasswordOr(QStringLiteral("s3cr3t"));
    // The password goes last, so the stripped line in the log must end right after its "=".
    const QString cs = stravon::testing::testConnectionString() + QStringLiteral(";Password=") + password;
    c->OpenConnection(cs);
    c->CloseConnection();
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[0].message, QStringLiteral("Main]Open succesful") + StripPassword(cs));
    EXPECT_TRUE(log->entries[0].message.endsWith(QLatin1String(";Password=")));
    EXPECT_EQ(log->entries[0].level, 0);
    EXPECT_EQ(log->entries[0].context, QStringLiteral("DBConnection::OpenConnection"));
    EXPECT_EQ(log->entries[1].message, QStringLiteral("Main]Close succesful."));
    EXPECT_EQ(log->entries[1].context, QStringLiteral("DBConnection::CloseConnection"));
    // Searches both lines for the value itself, wherever it might stand, and not just after the
    // key.
    EXPECT_FALSE(log->anyContains(password));
}

TEST_F(ConnectionTest, CommandTimeoutReachesTheOpenSessionAtOnce) {
    auto fake = std::make_shared<FakeEngine>();
    auto c = DBConnection::create();
    c->setCommandTimeout(30);  // nothing open yet: only stored
    // The handle travels as std::any, whose content can be read back only as the exact type
    // stored. The pointer is therefore converted to the Engine base first; a shared_ptr to
    // FakeEngine would not be recognised.
    c->AttachDBHandle(std::shared_ptr<engine::Engine>(fake));
    // Attaching does not pass the stored 30 on to the session; only a call made while the
    // connection is open does, as the 180 below shows.
    EXPECT_TRUE(fake->timeouts.empty());
    c->setCommandTimeout(180);
    EXPECT_EQ(c->CommandTimeout(), 180);
    EXPECT_EQ(fake->timeouts, std::vector<int>{180});

    // and on a real engine it is accepted while open
    auto real = openConnection();
    real->setCommandTimeout(180);
    EXPECT_EQ(real->CommandTimeout(), 180);
    EXPECT_NE(real->Execute(QStringLiteral("SELECT 1 AS one")), nullptr);
}

// The server compiles no statement to machine code for the program's sessions: the
// time it took ran to seconds before the first row of a statement that runs in
// milliseconds.
TEST_F(ConnectionTest, ServerSessionsRunWithoutStatementCompilation) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "a setting of the server";
    auto c = openConnection();
    // Asks the session itself, so the answer is the value in force after the connection has been
    // opened.
    auto rs = c->Execute(QStringLiteral("SELECT current_setting('jit') AS jit"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toText(), QStringLiteral("off"));
}

// Execute and BeginTrans go through different engine calls, and both must hand on the number,
// source, description and state as the engine gave them.
TEST_F(ConnectionTest, EngineErrorKeepsItsOwnNumberSourceAndState) {
    auto fake = std::make_shared<FakeEngine>();
    fake->failure = std::make_unique<engine::EngineError>(
        -2147217873, QStringLiteral("engine.src"), QStringLiteral("duplicate key"), QStringLiteral("23505"));
    auto c = DBConnection::create();
    c->AttachDBHandle(std::shared_ptr<engine::Engine>(fake));
    for (const auto& call : std::vector<std::function<void()>>{[&] { c->Execute(QStringLiteral("INSERT")); },
                                                               [&] { c->BeginTrans(); }}) {
        // Cleared before each call, otherwise the second round could pass on what the first one
        // left in LastError.
        c->LastError()->Clear();
        const auto e = raised(call);
        EXPECT_EQ(e.number(), -2147217873);
        EXPECT_EQ(e.source(), QStringLiteral("engine.src"));
        EXPECT_EQ(e.description(), QStringLiteral("duplicate key"));
        EXPECT_EQ(c->LastError()->Number(), -2147217873);
        EXPECT_EQ(c->LastError()->SQLState(), QStringLiteral("23505"));
        EXPECT_EQ(c->LastError()->Source(), QStringLiteral("engine.src"));
    }
}

// Options 0 leaves the caller's variable at -5; options -1 fills in the 3 that FakeEngine reports
// for every statement.
TEST_F(ConnectionTest, ExecuteWithOptionsFillsRecordsAffected) {
    auto fake = std::make_shared<FakeEngine>();
    auto c = DBConnection::create();
    c->AttachDBHandle(std::shared_ptr<engine::Engine>(fake));
    int32_t affected = -5;
    c->Execute(QStringLiteral("DELETE FROM x"), affected, 0);
    EXPECT_EQ(affected, -5);
    c->Execute(QStringLiteral("DELETE FROM x"), affected, -1);
    EXPECT_EQ(affected, 3);
}

TEST_F(ConnectionTest, AttachedConnectionSharesTheSessionAndNeverClosesIt) {
    auto lender = openConnection();
    lender->Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    auto log = std::make_shared<RecordingLog>();
    {
        // Lives only inside this block, so its destructor has run before the checks below.
        auto borrower = DBConnection::create();
        borrower->setName(QStringLiteral("b"));
        borrower->setLogConsumer(log);
        borrower->AttachDBHandle(lender);
        EXPECT_TRUE(borrower->IsAttchDBHandle());
        EXPECT_EQ(borrower->State(), 1);
        EXPECT_EQ(borrower->ProviderType(), lender->ProviderType());
        EXPECT_EQ(borrower->engine(), lender->engine());
        // Attaching gives the borrower the session but no connection string; code that needs the
        // string must set it separately.
        EXPECT_TRUE(borrower->ConnectionString().isEmpty());
        borrower->Execute(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    }
    // Exactly one entry, from the attach: the borrower's destruction wrote no close line.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].message, QStringLiteral("b]ok. Type=DBConnection[ADOProvider]"));
    EXPECT_EQ(log->entries[0].context, QStringLiteral("DBConnection::AttachDBHandle"));

    // The lender is still open and reads the row that the borrower inserted, because both worked
    // on one session.
    EXPECT_EQ(lender->State(), 1);
    auto rs = lender->Execute(QStringLiteral("SELECT id FROM t"));
    ASSERT_NE(rs, nullptr);
    EXPECT_FALSE(rs->Eof());
}

// After the detach the borrower is closed and its handle is an empty std::any, while the lender
// goes on working. The borrower has no name here, so its log line begins with "]".
TEST_F(ConnectionTest, DetachDropsTheSessionWithoutClosingIt) {
    auto lender = openConnection();
    auto log = std::make_shared<RecordingLog>();
    auto borrower = DBConnection::create();
    borrower->setLogConsumer(log);
    borrower->AttachDBHandle(lender);
    borrower->DetachDBHandle();
    EXPECT_FALSE(borrower->IsAttchDBHandle());
    EXPECT_EQ(borrower->State(), 0);
    EXPECT_FALSE(borrower->GetDBHandle().has_value());
    EXPECT_EQ(log->entries.back().message, QStringLiteral("]ok."));
    EXPECT_EQ(log->entries.back().context, QStringLiteral("DBConnection::DetachDBHandle"));
    EXPECT_EQ(lender->State(), 1);
    EXPECT_NE(lender->Execute(QStringLiteral("SELECT 1 AS one")), nullptr);
}

TEST_F(ConnectionTest, AttachesABareEngineSession) {
    // The test keeps its own share of the session, so it can still ask it after the connection is
    // gone.
    auto session = std::shared_ptr<engine::Engine>(stravon::testing::openTestEngine());
    {
        auto c = DBConnection::create();
        c->AttachDBHandle(session);
        EXPECT_EQ(c->ProviderType(), expectedProviderType());
        EXPECT_EQ(c->State(), 1);
        EXPECT_NE(c->Execute(QStringLiteral("SELECT 1 AS one")), nullptr);
    }
    EXPECT_TRUE(session->isOpen());
}

// A second attach needs no detach before it. The first session is released with no call to close,
// since it still belongs to whoever lent it.
TEST_F(ConnectionTest, ReattachingLetsGoOfTheFirstLenderWithoutClosingIt) {
    auto first = std::make_shared<FakeEngine>();
    auto second = std::make_shared<FakeEngine>();
    auto c = DBConnection::create();
    c->AttachDBHandle(std::shared_ptr<engine::Engine>(first));
    c->AttachDBHandle(std::shared_ptr<engine::Engine>(second));
    EXPECT_EQ(first->closes, 0);
    EXPECT_EQ(c->engine(), second.get());
}

// A handle is accepted only if it leads to a session. A null pointer inside a std::any is refused
// like an empty one, and so is a connection that was never opened, as it has nothing to lend.
// After the refusal the type and state are still 0.
TEST_F(ConnectionTest, AttachingAnythingElseRaisesUnknownProviderType) {
    struct Case {
        const char* what;
        std::any handle;
    };
    const Case cases[] = {
        {"empty", std::any()},
        {"an integer", std::any(42)},
        {"a null connection", std::any(std::shared_ptr<DBConnection>())},
        {"a never opened connection", std::any(DBConnection::create())},
        {"a raw engine pointer", std::any(static_cast<engine::Engine*>(nullptr))},
    };
    for (const auto& tc : cases) {
        auto c = DBConnection::create();
        const auto e = raised([&] { c->AttachDBHandle(tc.handle); });
        EXPECT_EQ(e.number(), -1) << tc.what;
        EXPECT_EQ(e.source(), QStringLiteral("DBConnection::AttachDBHandle")) << tc.what;
        EXPECT_EQ(e.description(), QStringLiteral("[0] Unknown provider type.")) << tc.what;
        EXPECT_EQ(c->ProviderType(), 0) << tc.what;
        EXPECT_EQ(c->State(), 0) << tc.what;
        EXPECT_FALSE(c->IsAttchDBHandle()) << tc.what;
    }
}

// The provider is recognised as "wxprovider.1" as well as "WXProvider". An empty data source
// raises 4021, with the connection string in the description but its password value removed.
TEST_F(ConnectionTest, SocketProviderChecksTheDataSource) {
    setMessageLocale(1);
    auto c = DBConnection::create();
    const QString cs = QStringLiteral("Provider=wxprovider.1;Data Source=;User ID=u;Password=hidden");
    const auto e = raised([&] { c->OpenConnection(cs); });
    EXPECT_EQ(e.number(), 4021);
    EXPECT_EQ(e.source(), QStringLiteral("DBConnection::OpenConnection"));
    EXPECT_EQ(e.description(), QStringLiteral("[0] Invalid connection string [datasource].\r\n"
                                              "Provider=wxprovider.1;Data Source=;User ID=u;Password="));
    // The provider type stays set after the failed open, so State, not ProviderType, tells whether
    // a connection is open.
    EXPECT_EQ(c->ProviderType(), WXProvider);
    EXPECT_EQ(c->State(), 0);

    // A data source on a server nobody listens on: the client's own failure, and still closed.
    const auto refused = raised([&] {
        c->OpenConnection(
            QStringLiteral("Provider=WXProvider;Data Source=DB;ServerAddress=127.0.0.1;ServerPort=1"));
    });
    // Anything but 4021 shows that the data source check was passed and that the failure came
    // later, when connecting.
    EXPECT_NE(refused.number(), 4021);
    EXPECT_EQ(c->State(), 0);
}

// Names ignore case: "UNIT" finds "Unit", replaces its number with a text and returns the same
// object, so the count stays 1.
TEST_F(ConnectionTest, AddPropertyAssignsAnExistingNameOrAddsIt) {
    auto c = DBConnection::create();
    auto p = c->AddProperty(QStringLiteral("Unit"), Value(int32_t(1)));
    EXPECT_EQ(c->AddProperty(QStringLiteral("UNIT"), Value(QStringLiteral("x"))), p);
    EXPECT_EQ(c->Properties()->Count(), 1);
    EXPECT_EQ(p->Value().toText(), QStringLiteral("x"));
    EXPECT_EQ(p->Attributes(), 0);
}

TEST(ConnectionVersion, IsMajorMinorRevision) {
    EXPECT_EQ(DBConnection::create()->Version(), QStringLiteral("%1.%2.%3")
                                                     .arg(StravonVersionMajor)
                                                     .arg(StravonVersionMinor)
                                                     .arg(StravonVersionRevision));
}

}  // namespace stravon

namespace stravon {
namespace {

// A second connection opened like the first: on a server that asks the account for
// its password, with the password the first was opened with beside its connection
// string (which holds none), also through a connection that borrowed the first's
// session; a closed connection keeps no password to open another with.
TEST(OpenLike, TakesTheAccountAndPasswordTheFirstOpenedWith) {
    const testing::PasswordAccount signIn;
    // Without an account that signs in by password there is nothing to prove, and the skip message
    // carries the reason.
    if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
    const std::shared_ptr<DBConnection> first = testing::openSignedIn(testing::testConnectionString(), signIn);
    first->Execute(QStringLiteral("CREATE TABLE pProba (Cod INTEGER)"));
    first->Execute(QStringLiteral("INSERT INTO pProba (Cod) VALUES (7)"));
    // A precondition of the test: if the string held the password, the second connection could
    // take it from there and the checks below would prove nothing.
    ASSERT_FALSE(first->ConnectionString().contains(signIn.password));

    const auto borrowed = DBConnection::create();
    // Set by hand, because attaching does not fill it in, and before the attach, because the
    // setter is refused once the connection counts as open.
    borrowed->setConnectionString(first->ConnectionString());
    borrowed->AttachDBHandle(first);
    for (const auto& [name, like] : {std::pair{"the first", first}, std::pair{"one that borrowed its session", borrowed}}) {
        SCOPED_TRACE(name);
        const auto second = DBConnection::create();
        second->OpenLike(*like);
        EXPECT_EQ(second->State(), 1);
        EXPECT_EQ(second->ConnectionString(), first->ConnectionString());
        // Reading the 7 shows that the second connection reached the same database, not merely
        // that it opened.
        auto rs = second->Execute(QStringLiteral("SELECT Cod FROM pProba"));
        ASSERT_TRUE(rs && !rs->Eof());
        EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), 7);
        second->CloseConnection();
    }

    // The borrower lets go first, so nothing else is attached to the session when its owner closes
    // it.
    borrowed->DetachDBHandle();
    first->CloseConnection();
    const auto late = DBConnection::create();
    // The first connection still exists but is closed. OpenLike must raise instead of opening, and
    // the new connection stays closed.
    EXPECT_THROW(late->OpenLike(*first), corvalt::Error) << "the password went with the closed connection";
    EXPECT_EQ(late->State(), 0);
}

}  // namespace
}  // namespace stravon
