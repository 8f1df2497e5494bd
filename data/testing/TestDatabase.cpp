#include "data/testing/TestDatabase.h"

#include "data/DBConnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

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

// The process's connection to the server's maintenance database, kept for all the
// statements of runOnServer: each test copies a database and drops it, and a new
// connection for each costs the server a process start and a sign-in. One process at
// a time uses it (a child forked by a test opens its own); dropCreatedDatabases closes
// it after the last test.
struct Maintenance {
    std::mutex mutex;
    PGconn* conn = nullptr;
    pid_t owner = 0;
};

Maintenance& maintenance() {
    static Maintenance* kept = new Maintenance;  // outlives every exit handler
    return *kept;
}

// A connection to the maintenance database. A server that is starting up or
// recovering from a crash of one of its processes refuses connections for a while:
// the test waits for it (up to a minute) rather than failing in its set-up.
PGconn* connectToServer() {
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
    return conn;
}

void closeMaintenance() {
    Maintenance& m = maintenance();
    std::lock_guard lock(m.mutex);
    if (m.conn && m.owner == getpid()) PQfinish(m.conn);
    m.conn = nullptr;
}

// The server's own template of a new empty database, the one CREATE DATABASE copies
// when it names none: named, it is copied file by file too, in less than half the time.
const QByteArray kEmptyTemplate = "template1";

// Runs one statement on the server's maintenance database, on the kept connection
// (opened again when the server closed it), and gives the first value of its first row
// (empty for a statement that returns none). `copyOf` (a template's name) makes the
// statement a copy of that database: from PostgreSQL 15 on, one that copies its files,
// which costs the server a checkpoint (shared by the copies made at the same moment)
// where the default strategy would write the whole template through the write-ahead
// log, some 35 MB a copy of the program's schema.
QByteArray runOnServer(const QByteArray& sql, const QByteArray& copyOf = QByteArray()) {
    Maintenance& m = maintenance();
    std::lock_guard lock(m.mutex);
    if (m.conn && (m.owner != getpid() || PQstatus(m.conn) != CONNECTION_OK)) {
        if (m.owner == getpid()) PQfinish(m.conn);  // a forked child leaves its parent's alone
        m.conn = nullptr;
    }
    for (int attempt = 0;; ++attempt) {
        if (!m.conn) {
            m.conn = connectToServer();
            m.owner = getpid();
        }
        QByteArray statement = sql;
        if (!copyOf.isEmpty()) {
            statement += " TEMPLATE " + copyOf;
            if (PQserverVersion(m.conn) >= 150000) statement += " STRATEGY FILE_COPY";
        }
        PGresult* r = PQexec(m.conn, statement.constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        const std::string message = ok ? std::string() : PQresultErrorMessage(r);
        const QByteArray first = ok && PQntuples(r) > 0 && PQnfields(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        if (ok) return first;
        // A connection the server ended (a restart, an idle timeout) is opened again
        // once; a statement the server refused is the caller's error.
        if (PQstatus(m.conn) == CONNECTION_OK || attempt > 0)
            throw std::runtime_error(statement.toStdString() + ": " + message);
        PQfinish(m.conn);
        m.conn = nullptr;
    }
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

// Ends the sessions still on the database `name` and waits until they have gone. DROP
// DATABASE ... WITH (FORCE) and a copy of a template end or wait for them too, but look
// again only every tenth of a second, and the session of a connection closed a moment
// before (a test's, a template builder's) is most often still leaving then: each test's
// drop would wait that long for it. Past some five seconds the statement's own wait
// takes over.
void endSessionsOn(const QByteArray& name) {
    for (int tries = 0; tries < 5000; ++tries) {
        if (runOnServer("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = '" + name +
                        "'") == "0")
            return;
        if (tries >= 10) usleep(1000);
    }
}

// The catalogue of the template `database`, just built, rewritten without the rows its
// build left dead (a view the schema makes again leaves its old rules, columns and
// dependencies behind): each test's copy of the template is made file by file, in less
// time the smaller the files, and reads its catalogue faster. The rows that stay keep
// their order. Its session ended and gone before the first copy. A failure only leaves
// the catalogue as it was.
void compactTemplate(const QByteArray& database) {
    PGconn* conn = PQconnectdb(conninfoFor(database).constData());
    if (PQstatus(conn) == CONNECTION_OK) {
        PGresult* r = PQexec(conn,
                             "SELECT string_agg(oid::regclass::text, ', ') FROM pg_class WHERE relnamespace = "
                             "'pg_catalog'::regnamespace AND relkind = 'r' AND NOT relisshared");
        const QByteArray tables = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0)
                                      ? QByteArray(PQgetvalue(r, 0, 0))
                                      : QByteArray();
        PQclear(r);
        if (!tables.isEmpty()) PQclear(PQexec(conn, ("VACUUM FULL " + tables).constData()));
    }
    PQfinish(conn);
    endSessionsOn(database);
}

void dropDatabases(const std::vector<QByteArray>& names) {
    for (const QByteArray& name : names) {
        try {
            endSessionsOn(name);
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
    closeMaintenance();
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
    runOnServer("CREATE DATABASE " + name, kEmptyTemplate);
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

namespace {

// The folder where the processes of one test pass share their templates
// (CORVALT_TEST_TEMPLATES, made by the test runner for the pass and removed after
// it): empty when each process builds its own.
QString sharedTemplateFolder() {
    return QString::fromLocal8Bit(qgetenv("CORVALT_TEST_TEMPLATES"));
}

// A name made of the key's letters and digits and a hash of the whole key and the
// folder, so that the pass's template databases on a server shared by several passes
// never meet.
QByteArray sharedTemplateName(const QString& folder, const QString& key) {
    QByteArray readable;
    for (const QChar c : key)
        if (readable.size() < 24 && c.isLetterOrNumber() && c.unicode() < 128) readable += char(c.toLower().unicode());
    const QByteArray hash =
        QCryptographicHash::hash((folder + QLatin1Char('\n') + key).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return readable + '_' + hash;
}

// An exclusive lock on a file of the folder, held while the object lives: one process
// builds a template while the others wait for it. The kernel lets it go when a process
// dies, so a crashed builder leaves no lock behind (and no finished template: the next
// one builds it again).
class FolderLock {
public:
    explicit FolderLock(const QString& path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) throw std::runtime_error("cannot open the test template lock " + path.toStdString());
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                ::close(fd_);
                throw std::runtime_error("cannot lock the test template lock " + path.toStdString());
            }
    }
    ~FolderLock() {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// A copy of the database `from` (a template: no connection is open on it) under a new
// name: SQLite, a file of the process's folder; PostgreSQL, CREATE DATABASE ... TEMPLATE.
QString sqliteCopy(const QString& from, const QString& to) {
    if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy the template test database");
    // A write-ahead log left by the template's last connection belongs to the copy too.
    if (QFile::exists(from + QStringLiteral("-wal")) &&
        !QFile::copy(from + QStringLiteral("-wal"), to + QStringLiteral("-wal")))
        throw std::runtime_error("cannot copy the template test database's log");
    return QStringLiteral("Provider=SQLite;Data Source=") + to;
}

QString copyOf(const QString& templateCs, Keep keep) {
    if (!onPostgres()) return sqliteCopy(dataSourceOf(templateCs), newSqliteFile());
    static std::atomic<int> counter{0};
    const QByteArray name =
        "corvalt_test_" + QByteArray::number(qint64(getpid())) + "_t" + QByteArray::number(++counter);
    runOnServer("CREATE DATABASE " + name, databaseOf(templateCs));
    remember(name, keep);
    return QStringLiteral("Provider=PostgreSQL;Data Source=") + QString::fromUtf8(conninfoFor(name));
}

// The connection string of the pass's shared template `key`, built by the first
// process that asks for it, on a copy of `base` (a template's connection string) or
// on a new database. SQLite: a file of the folder; PostgreSQL: a database named from
// the folder and the key, whose name the folder records (the runner drops those
// databases after the pass). A template is published (the file renamed into place, the
// record written) only when its build has succeeded.
QString sharedTemplate(const QString& folder, const QString& key, const QString& base,
                       const std::function<void(const QString&)>& build) {
    const QByteArray name = sharedTemplateName(folder, key);
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name);
    FolderLock lock(path + QStringLiteral(".lock"));
    if (!onPostgres()) {
        const QString file = path + QStringLiteral(".sqlite");
        if (!QFile::exists(file)) {
            const QString building = path + QStringLiteral(".building-") + QString::number(getpid());
            for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QFile::remove(building + suffix);
            build(base.isEmpty() ? QStringLiteral("Provider=SQLite;Data Source=") + building
                                 : sqliteCopy(dataSourceOf(base), building));
            if (QFile::exists(building + QStringLiteral("-wal")) &&
                !QFile::rename(building + QStringLiteral("-wal"), file + QStringLiteral("-wal")))
                throw std::runtime_error("cannot publish the shared test template's log");
            QFile::remove(building + QStringLiteral("-shm"));
            if (!QFile::rename(building, file)) throw std::runtime_error("cannot publish the shared test template");
        }
        return QStringLiteral("Provider=SQLite;Data Source=") + file;
    }
    const QByteArray database = "corvalt_tpl_" + name;
    QFile record(path + QStringLiteral(".pg"));
    if (!record.exists()) {
        runOnServer("DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
        runOnServer("CREATE DATABASE " + database, base.isEmpty() ? kEmptyTemplate : databaseOf(base));
        build(QStringLiteral("Provider=PostgreSQL;Data Source=") + QString::fromUtf8(conninfoFor(database)));
        compactTemplate(database);
        if (!record.open(QIODevice::WriteOnly) || record.write(database + '\n') != database.size() + 1 ||
            !record.flush())
            throw std::runtime_error("cannot record the shared test template " + database.toStdString());
        record.close();
    }
    return QStringLiteral("Provider=PostgreSQL;Data Source=") + QString::fromUtf8(conninfoFor(database));
}

// The connection string of the template `key` itself, built on first use.
QString templateOf(const QString& key, const QString& baseKey, const std::function<void(const QString&)>& build) {
    static std::recursive_mutex mutex;
    static QHash<QString, QString> templates;  // key and engine -> the template's connection string
    std::lock_guard lock(mutex);
    const QString engineKey = key + (onPostgres() ? QStringLiteral("@postgres") : QStringLiteral("@sqlite"));
    auto it = templates.find(engineKey);
    if (it != templates.end()) return *it;
    if (!build) throw std::logic_error("test template " + key.toStdString() + " is used before it is made");
    const QString base = baseKey.isEmpty() ? QString() : templateOf(baseKey, QString(), nullptr);
    const QString folder = sharedTemplateFolder();
    QString cs;
    if (!folder.isEmpty()) {
        cs = sharedTemplate(folder, key, base, build);
    } else {
        cs = base.isEmpty() ? (onPostgres() ? newPostgresDatabase(Keep::UntilTheEnd) : newSqliteDatabase())
                            : copyOf(base, Keep::UntilTheEnd);
        build(cs);
        if (onPostgres()) compactTemplate(databaseOf(cs));
    }
    return *templates.insert(engineKey, cs);
}

}  // namespace

void ensureTestTemplate(const QString& key, const std::function<void(const QString&)>& build,
                        const QString& baseKey) {
    templateOf(key, baseKey, build);
}

QString testConnectionStringFromTemplate(const QString& key,
                                         const std::function<void(const QString&)>& build,
                                         const QString& baseKey) {
    return copyOf(templateOf(key, baseKey, build), Keep::WhileTheTestRuns);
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

namespace {

// The server's conninfo for `user` on its maintenance database, with `password` or,
// when it is empty, with none at all: no password file either.
QByteArray conninfoAs(const QString& user, const QString& password) {
    QByteArray info = conninfoFor("postgres");
    auto add = [&info](const char* keyword, const QString& value) {
        info += QByteArray(" ") + keyword + "='" + value.toUtf8() + "'";
    };
    add("user", user);
    if (password.isEmpty())
        add("passfile", QDir::temp().filePath(QStringLiteral("corvalt-no-password-file")));
    else
        add("password", password);
    return info;
}

bool connects(const QByteArray& info) {
    PGconn* conn = PQconnectdb(info.constData());
    const bool ok = PQstatus(conn) == CONNECTION_OK;
    PQfinish(conn);
    return ok;
}

}  // namespace

QString withAccount(QString connectionString, const QString& user) {
    static const QRegularExpression password(QStringLiteral("\\s*password='[^']*'"));
    static const QRegularExpression named(QStringLiteral("user='[^']*'"));
    connectionString.remove(password);
    const QString own = QStringLiteral("user='") + user + QLatin1Char('\'');
    if (connectionString.contains(named))
        connectionString.replace(named, own);
    else
        connectionString += QLatin1Char(' ') + own;
    return connectionString;
}

std::shared_ptr<stravon::DBConnection> openSignedIn(const QString& connectionString, const PasswordAccount& account) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(withAccount(connectionString, account.account), account.account, account.password);
    return conn;
}

PasswordAccount::PasswordAccount() {
    if (!onPostgres()) {
        why = QStringLiteral("a password is asked by a PostgreSQL server only");
        return;
    }
    static std::atomic<int> made{0};
    const QString name = QStringLiteral("%1_%2_%3").arg(QLatin1String(kPasswordGroup)).arg(getpid()).arg(++made);
    QString secret;
    for (int i = 0; i < 3; ++i) secret += QString::number(QRandomGenerator::system()->generate64(), 36);
    // The group may be made by several test processes at once: the one that loses the
    // race finds it there.
    runOnServer(QByteArray("DO $$ BEGIN CREATE ROLE ") + kPasswordGroup +
                " NOLOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
    runOnServer("CREATE ROLE " + name.toUtf8() + " LOGIN SUPERUSER IN ROLE " + kPasswordGroup + " PASSWORD '" +
                secret.toUtf8() + "'");
    account = name;
    password = secret;
    if (connects(conninfoAs(account, QString())))
        why = QStringLiteral("the test server lets %1 in without a password: it has no rule for the group %2 "
                             "(tools/test-server.sh writes it)")
                  .arg(account, QLatin1String(kPasswordGroup));
    else if (!connects(conninfoAs(account, password)))
        why = QStringLiteral("the test server refuses %1 with its password").arg(account);
    if (!why.isEmpty()) {
        runOnServer("DROP ROLE IF EXISTS " + account.toUtf8());
        account.clear();
        password.clear();
    }
}

PasswordAccount::~PasswordAccount() {
    if (account.isEmpty()) return;
    try {
        // A role that still owns something in a test database stays until that goes
        // with its server.
        runOnServer("DROP ROLE IF EXISTS " + account.toUtf8());
    } catch (const std::exception&) {
    }
}

std::unique_ptr<stravon::engine::Engine> openTestEngine() {
    const QString cs = testConnectionString();
    const QString prefix = QStringLiteral("Data Source=");
    const qsizetype at = cs.indexOf(prefix);
    const QString provider = onPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    return stravon::engine::openEngine(provider, cs.mid(at + prefix.size()), QString(), QString(), 0);
}

}  // namespace stravon::testing
