// The SQLite engine: the database file's session and its set-up, with the Unicode-aware
// NOCASE collation and upper()/lower() functions, its transaction and savepoint
// commands, its locks, and its statements run from their text or prepared, with their
// values. Its parts are its own: the catalogue reads (SqliteCatalogue), the columns of
// a statement's result (SqliteColumns), the forward readings (SqliteForwardReader).
#include "data/provider/SqliteEngineImpl.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "data/SqlFunctions.h"
#include "platform/value/Decimal.h"

namespace stravon::engine {

namespace {

// ---- Unicode-aware NOCASE collation and upper()/lower() ----------------------------

bool isAscii(const unsigned char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] & 0x80) return false;
    return true;
}

int noCaseCompare(void*, int n1, const void* v1, int n2, const void* v2) {
    const auto* a = static_cast<const unsigned char*>(v1);
    const auto* b = static_cast<const unsigned char*>(v2);
    if (isAscii(a, n1) && isAscii(b, n2)) {
        // The same order the Unicode comparison gives for plain ASCII, without converting.
        const int n = std::min(n1, n2);
        for (int i = 0; i < n; ++i) {
            const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
            const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
            if (ca != cb) return ca - cb;
        }
        return n1 - n2;
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a), n1);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b), n2);
    return sa.compare(sb, Qt::CaseInsensitive);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv, bool upper) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* p = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    if (!p) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    QByteArray out;
    if (isAscii(p, n)) {
        out = QByteArray(reinterpret_cast<const char*>(p), n);
        out = upper ? out.toUpper() : out.toLower();
    } else {
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(p), n);
        out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    }
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    caseFunction(ctx, argc, argv, true);
}
void lowerFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    caseFunction(ctx, argc, argv, false);
}

}  // namespace

// The shortest wait for a lock another connection holds.
constexpr int kMinBusyWaitSeconds = 60;

// The library's own count of the memory it holds is kept behind one lock for the whole
// process, taken on every allocation; nothing here reads it.
void configureLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_initialize();
    });
}

std::unique_ptr<Engine> openSqliteEngine(const QString& file, int busyTimeoutSeconds) {
    if (file.trimmed().isEmpty())
        throw EngineError(detail::sqliteErrorNumber(SQLITE_CANTOPEN), sqlite::source(),
                          QStringLiteral("No database file given (the Data Source is empty)."),
                          QStringLiteral("08001"));
    configureLibrary();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw sqlite::makeError(code, message + QStringLiteral(": ") + file);
    }
    auto engine = std::make_unique<sqlite::SqliteEngine>(db);
    sqlite3_extended_result_codes(db, 1);
    // A lock held by another program of the installation is waited for: the clerks of one
    // installation share the file, and the schema of a new database takes a while to create.
    engine->setBusyWait(std::max(busyTimeoutSeconds, kMinBusyWaitSeconds) * 1000);
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, &noCaseCompare, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &upperFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &lowerFunction, nullptr, nullptr, nullptr);
    RegisterSqlFunctions(db);
    // The first read of the file: a file that is not a database fails here. Two programs
    // opening one new file switch it to WAL together; the engine answers one of them
    // "busy" at once rather than wait (each holds the lock the other needs), so that one
    // tries again until the other has switched it or the busy wait is over.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::seconds(std::max(busyTimeoutSeconds, kMinBusyWaitSeconds));
    for (;;) {
        try {
            engine->runSimple("PRAGMA journal_mode=WAL");
            break;
        } catch (const EngineError&) {
            if ((sqlite3_extended_errcode(db) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > giveUp)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    engine->runSimple("PRAGMA foreign_keys=ON");
    // A savepoint's journal, and the engine's temporary tables and sorts, stay in memory
    // rather than in files of their own: the payroll run opens a savepoint per employee,
    // and each one spilt to a file costs writes and reads of its own.
    engine->runSimple("PRAGMA temp_store=MEMORY");
    // The pages the session keeps in memory: up to 64 MiB rather than the engine's 2 MiB,
    // so that a month of a large unit (its wide month tables, read whole by the payroll
    // run and then written back employee by employee) stays in memory between its read
    // and its writes, and a long transaction's changed pages are not spilt to the log
    // before it commits. The memory is taken only as pages are read.
    engine->runSimple("PRAGMA cache_size=-65536");
    return engine;
}

namespace {

std::function<void(int)>& longWaitNotice() {
    static std::function<void(int)> notice;
    return notice;
}

}  // namespace

void setLongWaitNotice(std::function<void(int waitedMs)> notice) {
    longWaitNotice() = std::move(notice);
}

namespace {

std::function<bool(int)>& waitGiveUp() {
    thread_local std::function<bool(int)> giveUp;
    return giveUp;
}

}  // namespace

void setWaitGiveUp(std::function<bool(int waitedMs)> giveUp) {
    waitGiveUp() = std::move(giveUp);
}

bool hasWaitGiveUp() {
    return bool(waitGiveUp());
}

}  // namespace stravon::engine

// ---- The session's locks and the hand-over of the write lock -----------------------
//
// SQLite lets one program write at a time and a program that waits for the write
// lock tries again now and then: a writer that commits and begins again at once (the
// payroll run, group after group) would keep it from ever getting in. A program that
// waits therefore shares byte 0 of the file "<database>-lock" for as long as it
// waits, and the writer that yields (yieldToWaitingWriters) lets its next transaction
// wait until it can lock that byte alone: until every program that waited has got
// the write lock. The named locks are bytes of the same file, at (space << 32) + key:
// the system drops a program's locks when it ends, however it ends. The locks belong
// to the file's open description (F_OFD_SETLK): two sessions of one program exclude
// each other as two programs do.

namespace stravon::engine::sqlite {

namespace {

constexpr int64_t kTurnByte = 0;
// The longest a writer yields: a program that waits and never gets through (one
// waiting for a third program's long transaction) does not stop it for longer.
constexpr int kYieldMs = 5000;

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t byteOf(int32_t space, int32_t key) {
    return (int64_t(space) << 32) | int64_t(uint32_t(key));
}

void tell(int waitedMs) {
    // The engine's wait is inside the library's call: nothing may leave it.
    try {
        if (const auto& notice = longWaitNotice()) notice(waitedMs);
    } catch (...) {
    }
}

// When, in the thread's wait, the caller is asked next whether it gives the wait up.
int64_t& nextGiveUpAsk() {
    thread_local int64_t at = kGiveUpAskedEveryMs;
    return at;
}

// Whether the thread's caller gives the wait up now; what it throws counts as no.
bool givenUp(int waitedMs) {
    try {
        if (const auto& giveUp = waitGiveUp()) return giveUp(waitedMs);
    } catch (...) {
    }
    return false;
}

}  // namespace

void SqliteEngine::setBusyWait(int busyMs) {
    busyMs_ = busyMs;
    sqlite3_busy_handler(db_, &SqliteEngine::busyWait, this);
}

int SqliteEngine::busyWait(void* self, int count) {
    auto* e = static_cast<SqliteEngine*>(self);
    const int64_t now = steadyMs();
    if (count == 0 && e->waitSince_) e->finishWait();
    if (!e->waitSince_) {
        e->waitSince_ = std::max<int64_t>(now, 1);
        e->told_ = false;
        nextGiveUpAsk() = kGiveUpAskedEveryMs;
    }
    try {
        if (!e->announced_ && e->openLockFile()) e->announced_ = e->lockByte(kTurnByte, F_RDLCK);
    } catch (...) {
    }
    const int64_t waited = now - e->waitSince_;
    if (waited >= e->busyMs_) {
        e->finishWait();
        return 0;
    }
    // The caller that knows why the lock is held (the month's closing holds it for as
    // long as its clerk takes) may end the wait at once rather than at its end.
    if (waited >= nextGiveUpAsk()) {
        nextGiveUpAsk() = waited + kGiveUpAskedEveryMs;
        if (givenUp(int(waited))) {
            e->finishWait();
            return 0;
        }
    }
    if (!e->told_ && waited >= kLongWaitMs) {
        e->told_ = true;
        tell(int(waited));
    }
    // Short steps: the writer that yields waits for this program to get through.
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 50 ? 1 : 5));
    return 1;
}

void SqliteEngine::finishWait() {
    waitSince_ = 0;
    if (announced_) {
        lockByte(kTurnByte, F_UNLCK);
        announced_ = false;
    }
    if (told_) {
        told_ = false;
        tell(0);
    }
}

bool SqliteEngine::openLockFile() {
    if (lockFd_ >= 0) return true;
    if (!db_) return false;
    const char* file = sqlite3_db_filename(db_, "main");
    // A database in memory or a temporary one: no other program shares it.
    if (!file || !*file) return false;
    const QByteArray path = QByteArray(file) + "-lock";
    lockFd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFd_ < 0)
        throw makeError(SQLITE_CANTOPEN, QString::fromUtf8(std::strerror(errno)) + QStringLiteral(": ") +
                                             QString::fromUtf8(path));
    return true;
}

void SqliteEngine::closeLockFile() {
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // the system lets go of every lock taken through it
    lockFd_ = -1;
    announced_ = false;
    waitSince_ = 0;
    heldLocks_.clear();
}

bool SqliteEngine::lockByte(int64_t at, short type) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = off_t(at);
    l.l_len = 1;
    return ::fcntl(lockFd_, F_OFD_SETLK, &l) == 0;
}

bool SqliteEngine::tryHoldLock(int32_t space, int32_t key) {
    requireOpen();
    const std::pair<int32_t, int32_t> name{space, key};
    auto held = heldLocks_.find(name);
    if (held != heldLocks_.end()) {
        ++held->second;
        return true;
    }
    if (openLockFile() && !lockByte(byteOf(space, key), F_WRLCK)) return false;
    heldLocks_[name] = 1;
    return true;
}

void SqliteEngine::letGoLock(int32_t space, int32_t key) {
    const auto held = heldLocks_.find({space, key});
    if (held == heldLocks_.end()) return;
    if (--held->second > 0) return;
    heldLocks_.erase(held);
    if (lockFd_ >= 0) lockByte(byteOf(space, key), F_UNLCK);
}

void SqliteEngine::yieldToWaitingWriters() {
    endWait();
    if (!db_ || !openLockFile()) return;
    const int64_t until = steadyMs() + kYieldMs;
    while (!lockByte(kTurnByte, F_WRLCK)) {
        if (steadyMs() >= until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    lockByte(kTurnByte, F_UNLCK);
}

}  // namespace stravon::engine::sqlite

// ---- Transactions and savepoints ---------------------------------------------------
//
// The commands run from statements compiled once for the session: a savepoint takes
// the server name of its depth in the nesting, so that its three commands are the
// same for every savepoint begun there. The engine keeps the callers' names by depth
// (savepoints_); a release or rollback to one of them ends the ones begun after it,
// as the server does. A name the engine did not begin (a savepoint begun as a
// statement's text) goes to the server as it is, which answers as it always has.

namespace stravon::engine::sqlite {

void SqliteEngine::beginTransaction() {
    // IMMEDIATE takes the write lock at once (waiting for it under the busy timeout),
    // so that a transaction never fails later on upgrading a read lock.
    beginWith(beginCommand_, "BEGIN IMMEDIATE");
}

void SqliteEngine::beginReadTransaction() {
    // DEFERRED takes no lock until the first statement: a read then takes the WAL
    // snapshot the transaction reads to its end, while other programs go on writing.
    beginWith(beginReadCommand_, "BEGIN DEFERRED");
}

void SqliteEngine::beginWith(sqlite3_stmt*& slot, const char* verb) {
    prepareForWork();
    if (inTransaction())
        throw EngineError(sqliteErrorNumber(SQLITE_ERROR), source(),
                          QStringLiteral("cannot start a transaction within a transaction"),
                          QStringLiteral("25001"));
    // What a transaction ended by a failure left.
    savepoints_.clear();
    runCommand(slot, verb);
}

void SqliteEngine::commit() {
    prepareForWork();
    requireTransaction("cannot commit - no transaction is active");
    endTransaction(commitCommand_, "COMMIT");
}

void SqliteEngine::rollback() {
    prepareForWork();
    requireTransaction("cannot rollback - no transaction is active");
    endTransaction(rollbackCommand_, "ROLLBACK");
}

void SqliteEngine::endTransaction(sqlite3_stmt*& slot, const char* sql) {
    try {
        runCommand(slot, sql);
    } catch (const EngineError&) {
        // A commit that failed may have left the transaction open, its savepoints with it.
        if (!inTransaction()) savepoints_.clear();
        throw;
    }
    savepoints_.clear();
}

namespace {

QByteArray serverSavepoint(size_t depth) {
    return QByteArrayLiteral("corvalt_l") + QByteArray::number(qulonglong(depth));
}

}  // namespace

void SqliteEngine::savepoint(const QString& name) {
    prepareForWork();
    requireTransaction("cannot open a savepoint - no transaction is active");
    const size_t depth = savepoints_.size();
    runCommand(commandsAt(depth).begin, "SAVEPOINT", qsizetype(depth), name);
    savepoints_.push_back(name);
}

void SqliteEngine::releaseSavepoint(const QString& name) {
    prepareForWork();
    requireTransaction("cannot release a savepoint - no transaction is active");
    const qsizetype depth = savepointDepth(name);
    if (depth < 0) {
        runSimple((QStringLiteral("RELEASE SAVEPOINT ") + quoteIdentifier(name)).toUtf8().constData());
        return;
    }
    runCommand(commandsAt(size_t(depth)).release, "RELEASE SAVEPOINT", depth, name);
    savepoints_.resize(size_t(depth));
}

void SqliteEngine::rollbackToSavepoint(const QString& name) {
    prepareForWork();
    requireTransaction("cannot roll back to a savepoint - no transaction is active");
    ++ddlGeneration_;  // what the savepoint undid may have been a schema change
    const qsizetype depth = savepointDepth(name);
    if (depth < 0) {
        const QString q = quoteIdentifier(name);
        runSimple((QStringLiteral("ROLLBACK TO SAVEPOINT ") + q + QStringLiteral("; RELEASE SAVEPOINT ") + q)
                      .toUtf8()
                      .constData());
        return;
    }
    // Undone and ended: the rollback keeps the savepoint open on the server, the
    // release ends it.
    DepthCommands& commands = commandsAt(size_t(depth));
    runCommand(commands.rollbackTo, "ROLLBACK TO SAVEPOINT", depth, name);
    savepoints_.resize(size_t(depth) + 1);
    runCommand(commands.release, "RELEASE SAVEPOINT", depth, name);
    savepoints_.resize(size_t(depth));
}

qsizetype SqliteEngine::savepointDepth(const QString& name) const {
    for (qsizetype d = qsizetype(savepoints_.size()) - 1; d >= 0; --d)
        if (savepoints_[size_t(d)] == name) return d;
    return -1;
}

SqliteEngine::DepthCommands& SqliteEngine::commandsAt(size_t depth) {
    if (depthCommands_.size() <= depth) depthCommands_.resize(depth + 1);
    return depthCommands_[depth];
}

void SqliteEngine::runCommand(sqlite3_stmt*& slot, const char* verb, qsizetype depth, const QString& callerName) {
    if (!slot) {
        const QByteArray sql = depth < 0 ? QByteArray(verb) : verb + (' ' + serverSavepoint(size_t(depth)));
        const int rc = sqlite3_prepare_v3(db_, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &slot,
                                          nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(slot);
            slot = nullptr;
            throw error(rc);
        }
    }
    const int rc = sqlite3_step(slot);
    endWait();
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(slot);
        return;
    }
    const EngineError failure = error(rc);
    sqlite3_reset(slot);
    if (depth < 0) throw failure;
    QString description = failure.description();
    description.replace(QString::fromLatin1(serverSavepoint(size_t(depth))), callerName);
    throw EngineError(failure.number(), failure.source(), description, failure.sqlState());
}

void SqliteEngine::finalizeCommands() {
    for (DepthCommands& c : depthCommands_)
        for (sqlite3_stmt* s : {c.begin, c.release, c.rollbackTo}) sqlite3_finalize(s);
    depthCommands_.clear();
    for (sqlite3_stmt** s : {&beginCommand_, &beginReadCommand_, &commitCommand_, &rollbackCommand_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    savepoints_.clear();
}


// ---- Statements run from their text, and prepared ones with their values ----------

namespace {

// True when the one statement `sql` (as SQLite prepared it) begins with CREATE, ALTER or
// DROP, after blanks and comments: what tells the tables read before to be read again.
// Only its first word is read; a CREATE TABLE of the schema runs to tens of thousands
// of characters.
bool startsSchemaChange(const char* sql) {
    if (!sql) return false;
    const char* p = sql;
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p && !(p[0] == '*' && p[1] == '/')) ++p;
            if (*p) p += 2;
        } else {
            break;
        }
    }
    const char* word = p;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' ||
           *p == '$' || static_cast<unsigned char>(*p) >= 0x80)
        ++p;
    const int length = int(p - word);
    for (const char* keyword : {"CREATE", "ALTER", "DROP"})
        if (int(std::strlen(keyword)) == length && sqlite3_strnicmp(word, keyword, length) == 0) return true;
    return false;
}

}  // namespace

namespace {

// A double (a single) binds as the number of its literal text without writing the text:
// its first 15 (7) digits as the text rounds them, a whole number where the text has
// neither a point nor an exponent, else the double nearest to the digits, which is what
// reading the text gives. False where the digits are not found so (the text decides).
bool bindLiteralNumber(sqlite3_stmt* stmt, int position, const Value& value, int& rc) {
    const bool single = value.type() == Value::Type::Single;
    const double d = single ? double(value.toSingle()) : value.toDouble();
    if (!std::isfinite(d)) return false;
    if (d == 0) {
        rc = sqlite3_bind_int64(stmt, position, 0);
        return true;
    }
    const int significant = single ? 7 : 15;
    corvalt::Dec digits;
    if (corvalt::Dec::shortDouble(d, significant, digits)) {
        // The double is the one nearest to its digits (most amounts and rates): the double
        // itself, or the whole number of at most `significant` digits it holds; no need
        // to count its digits.
        rc = digits.scale() > 0 ? sqlite3_bind_double(stmt, position, d)
                                : sqlite3_bind_int64(stmt, position, int64_t(digits.mantissa()));
        return true;
    }
    if (!corvalt::Dec::roundedDouble(d, significant, corvalt::Dec::Ties::ToEven, digits)) return false;
    int count = 0;
    for (corvalt::Dec::int128 m = digits.mantissa(); m != 0; m /= 10) ++count;
    // The place of the first digit: the text has an exponent from `significant` on and below -4.
    const int exponent = count - 1 - digits.scale();
    if (exponent >= significant || exponent < -4 || digits.scale() > 0)
        rc = sqlite3_bind_double(stmt, position, digits.toDouble());
    else
        rc = sqlite3_bind_int64(stmt, position, int64_t(digits.mantissa()));
    return true;
}

}  // namespace

void SqliteEngine::bindValues(sqlite3_stmt* stmt, const std::vector<Value>& values) {
    const int count = sqlite3_bind_parameter_count(stmt);
    if (int(values.size()) != count)
        throw EngineError(sqliteErrorNumber(SQLITE_RANGE), source(),
                          QStringLiteral("The statement takes %1 values, %2 were given.").arg(count).arg(values.size()),
                          QStringLiteral("07001"));
    for (int i = 0; i < count; ++i) {
        const Value& value = values[size_t(i)];
        // Whole numbers and amounts bind as the number their literal text stands for,
        // without writing the text: an amount with a fraction is the double nearest
        // to its decimal value, which is what reading its text back gives.
        if (value.type() == Value::Type::Integer || value.type() == Value::Type::Long) {
            const int rc = sqlite3_bind_int64(stmt, i + 1, value.toInt32());
            if (rc != SQLITE_OK) throw error(rc);
            continue;
        }
        if (value.type() == Value::Type::Currency) {
            constexpr int64_t kExact = int64_t(1) << 53;
            const int64_t raw = value.toCurrency().raw();
            if (raw % corvalt::Currency::Scale == 0 || (raw > -kExact && raw < kExact)) {
                const int rc =
                    raw % corvalt::Currency::Scale == 0
                        ? sqlite3_bind_int64(stmt, i + 1, raw / corvalt::Currency::Scale)
                        : sqlite3_bind_double(stmt, i + 1, double(raw) / double(corvalt::Currency::Scale));
                if (rc != SQLITE_OK) throw error(rc);
                continue;
            }
        }
        if (value.type() == Value::Type::Double || value.type() == Value::Type::Single) {
            int rc = SQLITE_OK;
            if (bindLiteralNumber(stmt, i + 1, value, rc)) {
                if (rc != SQLITE_OK) throw error(rc);
                continue;
            }
        }
        const BoundValue b = describeBound(value);
        int rc = SQLITE_OK;
        switch (b.kind) {
            case BoundValue::Kind::Null:
                rc = sqlite3_bind_null(stmt, i + 1);
                break;
            case BoundValue::Kind::Integer: {
                bool ok = false;
                const qlonglong v = b.text.toLongLong(&ok);
                rc = ok ? sqlite3_bind_int64(stmt, i + 1, v) : sqlite3_bind_double(stmt, i + 1, b.text.toDouble());
                break;
            }
            case BoundValue::Kind::Number:
                // The value the literal text stands for, as the text statement would store it.
                rc = sqlite3_bind_double(stmt, i + 1, b.text.toDouble());
                break;
            case BoundValue::Kind::Text: {
                const QByteArray utf8 = b.text.toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK) throw error(rc);
    }
}

std::unique_ptr<ResultCursor> SqliteEngine::runPrepared(sqlite3_stmt* stmt, bool schemaChanging,
                                                        const std::vector<Value>& values, long* rowsAffected) {
    prepareForWork();  // a cursor still reading this statement reads ahead and resets it
    sqlite3_reset(stmt);
    bindValues(stmt, values);
    struct DdlMark {
        bool changed;
        uint64_t& generation;
        ~DdlMark() {
            if (changed) ++generation;
        }
    } ddlMark{schemaChanging, ddlGeneration_};
    int rc = sqlite3_step(stmt);
    endWait();
    if (sqlite3_column_count(stmt) == 0) {
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            const EngineError e = error(rc);
            sqlite3_reset(stmt);
            throw e;
        }
        if (rowsAffected) *rowsAffected = sqlite3_changes(db_);
        sqlite3_reset(stmt);
        return std::make_unique<SqliteCursor>(this, nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{},
                                              false);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const EngineError e = error(rc);
        sqlite3_reset(stmt);
        throw e;
    }
    if (rowsAffected) *rowsAffected = -1;
    return openCursor(stmt, rc == SQLITE_ROW, false);
}

std::unique_ptr<ResultCursor> SqliteEngine::execute(const QString& sql, long* rowsAffected) {
    prepareForWork();
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* const end = tail + utf8.size();
    std::unique_ptr<ResultCursor> result;
    long changes = 0;
    bool schemaChanged = false;
    struct DdlMark {  // counts a schema change also when a later statement fails
        bool& changed;
        uint64_t& generation;
        ~DdlMark() {
            if (changed) ++generation;
        }
    } ddlMark{schemaChanged, ddlGeneration_};

    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &stmt, &next);
        if (rc != SQLITE_OK) throw error(rc);
        tail = next;
        if (!stmt) continue;  // blanks or a comment
        result.reset();       // only the last statement answers
        if (!schemaChanged && !sqlite3_stmt_readonly(stmt) && startsSchemaChange(sqlite3_sql(stmt)))
            schemaChanged = true;
        const int width = sqlite3_column_count(stmt);
        if (width == 0) {
            do rc = sqlite3_step(stmt);
            while (rc == SQLITE_ROW);
            endWait();
            if (rc != SQLITE_DONE) {
                const EngineError e = error(rc);
                sqlite3_finalize(stmt);
                throw e;
            }
            changes = sqlite3_changes(db_);
            sqlite3_finalize(stmt);
            continue;
        }
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            const EngineError e = error(rc);
            sqlite3_finalize(stmt);
            throw e;
        }
        auto cursor = openCursor(stmt, rc == SQLITE_ROW, true);
        changes = -1;
        result = std::move(cursor);
    }
    if (!result)
        result = std::make_unique<SqliteCursor>(this, nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{},
                                                false);
    if (rowsAffected) *rowsAffected = changes;
    return result;
}

std::unique_ptr<PreparedStatement> SqliteEngine::prepare(const QString& sql) {
    prepareForWork();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) throw error(rc);
    if (!stmt)
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                          QStringLiteral("There is no statement to prepare."), QStringLiteral("42601"));
    auto finalizeAndThrow = [&](const QString& message) {
        sqlite3_finalize(stmt);
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(), message, QStringLiteral("42601"));
    };
    const QString rest = QString::fromUtf8(tail, int(utf8.constData() + utf8.size() - tail)).trimmed();
    if (!rest.isEmpty() && rest != QLatin1String(";"))
        finalizeAndThrow(QStringLiteral("A prepared statement holds one statement only."));
    const int markers = int(placeholderPositions(sql).size());
    if (markers != sqlite3_bind_parameter_count(stmt))
        finalizeAndThrow(QStringLiteral("A prepared statement marks its values with \"?\" only."));
    const bool schemaChanging = !sqlite3_stmt_readonly(stmt) && detail::changesSchema(sql);
    auto prepared = std::make_unique<SqlitePrepared>(this, stmt, schemaChanging);
    prepared_.push_back(prepared.get());
    return prepared;
}

std::unique_ptr<ResultCursor> SqliteEngine::openCursor(sqlite3_stmt* stmt, bool haveRow, bool ownsStatement) {
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    columns_.describe(stmt, haveRow, !ownsStatement, columns, kinds);
    auto cursor = std::make_unique<SqliteCursor>(this, stmt, std::move(columns), std::move(kinds), haveRow,
                                                 ownsStatement);
    if (haveRow) {
        cursors_.push_back(cursor.get());
        // A statement that writes (INSERT ... RETURNING) runs to its end at once.
        if (!sqlite3_stmt_readonly(stmt)) cursor->detach();
    }
    return cursor;
}

}  // namespace stravon::engine::sqlite
