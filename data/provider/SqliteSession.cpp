// The SQLite engine: the database file's session and its set-up, with the Unicode-aware
// NOCASE collation and upper()/lower() functions.
#include "data/provider/SqliteEngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/SqlFunctions.h"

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

std::unique_ptr<Engine> openSqliteEngine(const QString& file, int busyTimeoutSeconds) {
    if (file.trimmed().isEmpty())
        throw EngineError(detail::sqliteErrorNumber(SQLITE_CANTOPEN), sqlite::source(),
                          QStringLiteral("No database file given (the Data Source is empty)."),
                          QStringLiteral("08001"));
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
    sqlite3_busy_timeout(db, std::max(busyTimeoutSeconds, kMinBusyWaitSeconds) * 1000);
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
    return engine;
}

}  // namespace stravon::engine
