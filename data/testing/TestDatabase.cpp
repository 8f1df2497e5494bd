#include "data/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace stravon::testing {

namespace {

QString serverConninfo() {
    return QString::fromLocal8Bit(qgetenv("CORVALT_TEST_PG"));
}

// The server's conninfo with another database name, written as keyword='value' pairs.
QByteArray conninfoFor(const QByteArray& database) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(serverConninfo().toUtf8().constData(), &error);
    if (!options) {
        const std::string message = error ? error : "invalid conninfo";
        PQfreemem(error);
        throw std::runtime_error("CORVALT_TEST_PG: " + message);
    }
    QByteArray out;
    auto add = [&](const char* keyword, const QByteArray& value) {
        QByteArray quoted = value;
        quoted.replace('\\', "\\\\").replace('\'', "\\'");
        if (!out.isEmpty()) out += ' ';
        out += keyword;
        out += "='" + quoted + "'";
    };
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val && *o->val && std::strcmp(o->keyword, "dbname") != 0) add(o->keyword, o->val);
    add("dbname", database);
    PQconninfoFree(options);
    return out;
}

// Runs one statement on the server's maintenance database. A server that is starting
// up or recovering from a crash of one of its processes refuses connections for a
// while: the test waits for it (up to a minute) rather than failing in its set-up.
void runOnServer(const QByteArray& sql) {
    const QByteArray info = serverConninfo().toUtf8();
    PGconn* conn = PQconnectdb(info.constData());
    for (int tries = 0; tries < 120 && PQstatus(conn) != CONNECTION_OK && PQping(info.constData()) == PQPING_REJECT;
         ++tries) {
        PQfinish(conn);
        usleep(500 * 1000);
        conn = PQconnectdb(info.constData());
    }
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("test database server (CORVALT_TEST_PG): " + message);
    }
    PGresult* r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string message = ok ? std::string() : PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(conn);
    if (!ok) throw std::runtime_error(sql.toStdString() + ": " + message);
}

// The databases this process created on the server. One created while a test runs is
// dropped when that test has ended (its fixture and connections are gone by then), so a
// suite of a thousand tests holds a handful at a time, not a thousand, on a server that
// all suites share. The others (templates, a suite's shared database) are dropped by the
// test environment's TearDown, after the last test and before the process ends: a static
// destructor would run after libpq's TLS and crypto library has torn itself down (a
// server that asks for a password uses it), and crash. A program without GoogleTest's
// run (a benchmark) drops them from an exit handler registered after the first
// database was created, so that it runs before the crypto library's own.
struct CreatedDatabases {
    std::mutex mutex;
    std::vector<QByteArray> names;
    std::vector<QByteArray> ofTheTest;
    bool inTest = false;
    bool exitHandlerRegistered = false;
};

CreatedDatabases& createdDatabases() {
    static CreatedDatabases* databases = new CreatedDatabases;  // outlives every exit handler
    return *databases;
}

void dropDatabases(const std::vector<QByteArray>& names) {
    for (const QByteArray& name : names) {
        try {
            runOnServer("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (const std::exception&) {
            // Best effort: a left-over database is named after its process.
        }
    }
}

void dropCreatedDatabases() {
    CreatedDatabases& created = createdDatabases();
    std::vector<QByteArray> names;
    {
        std::lock_guard lock(created.mutex);
        names.swap(created.names);
        names.insert(names.end(), created.ofTheTest.begin(), created.ofTheTest.end());
        created.ofTheTest.clear();
    }
    dropDatabases(names);
}

enum class Keep { WhileTheTestRuns, UntilTheEnd };

void remember(const QByteArray& name, Keep keep) {
    CreatedDatabases& created = createdDatabases();
    std::lock_guard lock(created.mutex);
    (keep == Keep::WhileTheTestRuns && created.inTest ? created.ofTheTest : created.names).push_back(name);
    if (!created.exitHandlerRegistered) {
        created.exitHandlerRegistered = true;
        std::atexit(dropCreatedDatabases);
    }
}

class DropDatabasesEnvironment : public ::testing::Environment {
public:
    void TearDown() override { dropCreatedDatabases(); }
};

class DropTestDatabasesListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        CreatedDatabases& created = createdDatabases();
        std::lock_guard lock(created.mutex);
        created.inTest = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        CreatedDatabases& created = createdDatabases();
        std::vector<QByteArray> names;
        {
            std::lock_guard lock(created.mutex);
            created.inTest = false;
            names.swap(created.ofTheTest);
        }
        dropDatabases(names);
    }
};

// Registered before main runs the tests; GoogleTest owns both.
const bool environmentRegistered = [] {
    ::testing::AddGlobalTestEnvironment(new DropDatabasesEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropTestDatabasesListener);
    return true;
}();

QString newPostgresDatabase(Keep keep) {
    static std::atomic<int> counter{0};
    const QByteArray name =
        "corvalt_test_" + QByteArray::number(qint64(getpid())) + '_' + QByteArray::number(++counter);
    runOnServer("CREATE DATABASE " + name);
    remember(name, keep);
    return QStringLiteral("Provider=PostgreSQL;Data Source=") + QString::fromUtf8(conninfoFor(name));
}

QTemporaryDir& sqliteFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvalt-test-XXXXXX"));
    if (!folder.isValid()) throw std::runtime_error("cannot create a temporary folder for test databases");
    return folder;
}

QString newSqliteFile() {
    static std::atomic<int> counter{0};
    return sqliteFolder().filePath(QStringLiteral("db-%1.sqlite").arg(++counter));
}

QString newSqliteDatabase() {
    return QStringLiteral("Provider=SQLite;Data Source=") + newSqliteFile();
}

const QString kDataSource = QStringLiteral("Data Source=");

QString dataSourceOf(const QString& cs) {
    return cs.mid(cs.indexOf(kDataSource) + kDataSource.size());
}

// The database name of a PostgreSQL test connection string (dbname='...').
QByteArray databaseOf(const QString& cs) {
    const QString info = dataSourceOf(cs);
    const qsizetype at = info.lastIndexOf(QStringLiteral("dbname='"));
    const qsizetype from = at + 8;
    return info.mid(from, info.indexOf(QLatin1Char('\''), from) - from).toUtf8();
}

}  // namespace

QString testConnectionStringFromTemplate(const QString& key,
                                         const std::function<void(const QString&)>& build) {
    static std::mutex mutex;
    static QHash<QString, QString> templates;  // key -> the template's connection string
    std::lock_guard lock(mutex);
    auto it = templates.find(key);
    if (it == templates.end()) {
        const QString cs = onPostgres() ? newPostgresDatabase(Keep::UntilTheEnd) : newSqliteDatabase();
        build(cs);
        it = templates.insert(key, cs);
    }
    if (!onPostgres()) {
        const QString from = dataSourceOf(*it);
        const QString to = newSqliteFile();
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy the template test database");
        // A write-ahead log left by the template's last connection belongs to the copy too.
        if (QFile::exists(from + QStringLiteral("-wal")) &&
            !QFile::copy(from + QStringLiteral("-wal"), to + QStringLiteral("-wal")))
            throw std::runtime_error("cannot copy the template test database's log");
        return QStringLiteral("Provider=SQLite;Data Source=") + to;
    }
    static std::atomic<int> counter{0};
    const QByteArray name =
        "corvalt_test_" + QByteArray::number(qint64(getpid())) + "_t" + QByteArray::number(++counter);
    runOnServer("CREATE DATABASE " + name + " TEMPLATE " + databaseOf(*it));
    remember(name, Keep::WhileTheTestRuns);
    return QStringLiteral("Provider=PostgreSQL;Data Source=") + QString::fromUtf8(conninfoFor(name));
}

bool onPostgres() {
    const QString engine = QString::fromLocal8Bit(qgetenv("CORVALT_TEST_ENGINE")).trimmed();
    return engine.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0 ||
           engine.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

QString testConnectionString() {
    return onPostgres() ? newPostgresDatabase(Keep::WhileTheTestRuns) : newSqliteDatabase();
}

QString serverPasswordOr(const QString& madeUp) {
    if (!onPostgres()) return madeUp;
    const QByteArray info = serverConninfo().toUtf8();
    PGconn* conn = PQconnectdb(info.constData());
    QString password;
    if (PQstatus(conn) == CONNECTION_OK && PQconnectionUsedPassword(conn)) {
        if (const char* used = PQpass(conn)) password = QString::fromUtf8(used);
    }
    PQfinish(conn);
    return password.isEmpty() ? madeUp : password;
}

std::unique_ptr<stravon::engine::Engine> openTestEngine() {
    const QString cs = testConnectionString();
    const QString prefix = QStringLiteral("Data Source=");
    const qsizetype at = cs.indexOf(prefix);
    const QString provider = onPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    return stravon::engine::openEngine(provider, cs.mid(at + prefix.size()), QString(), QString(), 0);
}

}  // namespace stravon::testing
