// The SQLite engine's own declarations, shared by its parts: the engine, its session,
// its statements and their runs (SqliteEngineImpl.cpp), its errors (SqliteErrors.cpp), the
// prepared statements (SqliteStatements.cpp), the results, their columns, their cursors
// and the forward readings (SqliteResults.cpp) and the catalogue reads
// (SqliteCatalogue.h / .cpp).
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/provider/EngineSupport.h"
#include "data/provider/SqliteCatalogue.h"
#include "data/provider/SqliteEngine.h"

namespace stravon::engine::sqlite {

using corvalt::Value;
using detail::sqliteErrorNumber;

// The engine's name, the source of its errors.
const QString& source();


// The error of an SQLite result code, with the PostgreSQL SQL state of the same condition.
EngineError makeError(int extendedCode, const QString& message);


class SqliteEngine;

// A prepared statement of the engine; the engine finalizes it when it closes first.
class SqlitePrepared final : public PreparedStatement {
public:
    SqlitePrepared(SqliteEngine* engine, sqlite3_stmt* stmt, bool schemaChanging)
        : engine_(engine), stmt_(stmt), schemaChanging_(schemaChanging) {}
    ~SqlitePrepared() override;
    int parameterCount() const override { return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0; }
    std::unique_ptr<ResultCursor> execute(const std::vector<Value>& values, long* rowsAffected) override;
    std::unique_ptr<ResultCursor> executeForward(const std::vector<Value>& values, int chunkRows) override;
    // Finalizes the statement and lets go of the engine.
    void release();
    sqlite3_stmt* statement() const { return stmt_; }

private:
    SqliteEngine* engine_;
    sqlite3_stmt* stmt_;
    bool schemaChanging_;
};

// Reads one statement's rows. The statement steps lazily, one row ahead, so that atEnd
// is known after every fetch and the statement is finalized as soon as its last row is
// read. When the session needs to run something else, detach() reads the remaining rows
// into memory and finalizes the statement.
class SqliteCursor final : public ResultCursor {
public:
    // A cursor on a prepared statement (`ownsStatement` false) resets it when done
    // instead of finalizing it.
    SqliteCursor(SqliteEngine* engine, sqlite3_stmt* stmt, std::vector<ColumnInfo> columns,
                 std::vector<Kind> kinds, bool haveRow, bool ownsStatement = true);
    ~SqliteCursor() override;

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return !haveRow_ && bufferPos_ >= buffer_.size() && !pendingError_; }
    int fetch(int n, std::vector<Value>& out) override {
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override;
    void close() override;

    // Reads every remaining row into memory and lets go of the statement and the engine.
    void detach();
    sqlite3_stmt* statement() const { return stmt_; }

private:
    void appendRow(RowSink& sink);
    void step();
    void finalize();

    SqliteEngine* engine_;
    sqlite3_stmt* stmt_;
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    bool haveRow_;                             // the statement stands on a row not yet delivered
    bool ownsStatement_;
    std::vector<Value> buffer_;                // rows read ahead by detach(), row-major
    size_t bufferPos_ = 0;                     // next value of buffer_ to deliver
    std::optional<EngineError> pendingError_;  // a failure met while reading ahead
};

class SqliteForwardCursor;

// The columns of a statement's result and how their values are read (SqliteResults.cpp):
// those of a prepared statement are worked out at its first run and kept while it is not
// prepared again and the session's schema stays as it was. Owned by its engine.
class SqliteColumns {
public:
    explicit SqliteColumns(SqliteEngine& engine) : engine_(engine) {}
    SqliteColumns(const SqliteColumns&) = delete;
    SqliteColumns& operator=(const SqliteColumns&) = delete;
    // Those of `stmt`, whose first step gave `haveRow`; kept when `kept` (a prepared one).
    void describe(sqlite3_stmt* stmt, bool haveRow, bool kept, std::vector<ColumnInfo>& columns,
                  std::vector<Kind>& kinds);
    // A prepared statement lets go: what was kept of it goes.
    void forget(sqlite3_stmt* stmt) { described_.remove(stmt); }
    void clear() { described_.clear(); }

private:
    // Worked out from the statement and the catalogue; `fromStorage` gets the columns
    // whose kind comes from the first row's values.
    void describeAnew(sqlite3_stmt* stmt, bool haveRow, std::vector<ColumnInfo>& columns,
                      std::vector<Kind>& kinds, std::vector<int>& fromStorage);

    SqliteEngine& engine_;
    struct Described {
        uint64_t ddlGeneration;
        int reprepares;  // SQLite prepares a statement again after a change of the schema
        std::vector<ColumnInfo> columns;
        std::vector<Kind> kinds;
        std::vector<int> fromStorage;
    };
    QHash<sqlite3_stmt*, Described> described_;
};

// The forward readings of the session (SqliteResults.cpp): a statement read to its end
// at once into memory, or past the memory's limit into a temporary table; the cursors
// open on them, let go when the session closes. Owned by its engine.
class SqliteForwardReader {
public:
    explicit SqliteForwardReader(SqliteEngine& engine) : engine_(engine) {}
    SqliteForwardReader(const SqliteForwardReader&) = delete;
    SqliteForwardReader& operator=(const SqliteForwardReader&) = delete;
    // PreparedStatement::executeForward of a statement that only reads.
    std::unique_ptr<ResultCursor> run(sqlite3_stmt* stmt, const std::vector<Value>& values, int chunkRows);
    void unregister(SqliteForwardCursor* c);
    // The session closes: the open cursors let go of it.
    void releaseAll();

private:
    std::unique_ptr<ResultCursor> runThroughTable(sqlite3_stmt* stmt, const std::vector<Value>& values,
                                                  int chunkRows);

    SqliteEngine& engine_;
    std::vector<SqliteForwardCursor*> open_;
    uint64_t counter_ = 0;  // names the temporary tables
};

class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(sqlite3* db) : db_(db) {}
    ~SqliteEngine() override { close(); }

    QString engineName() const override { return source(); }
    bool isOpen() const override { return db_ != nullptr; }

    void close() override {
        if (!db_) return;
        detachCursors();
        const std::vector<SqlitePrepared*> prepared = prepared_;
        for (SqlitePrepared* p : prepared) p->release();
        prepared_.clear();
        columns_.clear();
        forwards_.releaseAll();
        finalizeCommands();
        closeLockFile();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        catalogue_.clear();
    }

    std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected) override;

    // The transaction and savepoint commands run from statements compiled once for the
    // session (SqliteEngineImpl.cpp).
    void beginTransaction() override;
    void beginReadTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return db_ && !sqlite3_get_autocommit(db_); }

    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;

    std::unique_ptr<PreparedStatement> prepare(const QString& sql) override;
    // Runs a prepared statement with its values (SqlitePrepared::execute).
    std::unique_ptr<ResultCursor> runPrepared(sqlite3_stmt* stmt, bool schemaChanging,
                                              const std::vector<Value>& values, long* rowsAffected);
    // Binds one value per parameter, as a text statement would carry them.
    void bindValues(sqlite3_stmt* stmt, const std::vector<Value>& values);
    // Runs a prepared statement for a forward reading (PreparedStatement::executeForward).
    std::unique_ptr<ResultCursor> runForward(sqlite3_stmt* stmt, const std::vector<Value>& values, int chunkRows) {
        return forwards_.run(stmt, values, chunkRows);
    }
    // For the forward cursors: what runs before their reads, and their end.
    void readyForWork() { prepareForWork(); }
    sqlite3* handle() const { return db_; }
    void unregisterForward(SqliteForwardCursor* c) { forwards_.unregister(c); }
    // For the prepared statements: their cursors read ahead before they let go.
    void unregisterPrepared(SqlitePrepared* p) {
        prepared_.erase(std::remove(prepared_.begin(), prepared_.end(), p), prepared_.end());
        columns_.forget(p->statement());
    }
    void detachCursorsOn(sqlite3_stmt* stmt) {
        const std::vector<SqliteCursor*> open = cursors_;
        for (SqliteCursor* c : open)
            if (c->statement() == stmt) c->detach();
    }

    void setCommandTimeout(int seconds) override {
        timeoutSeconds_ = std::max(seconds, 0);
        if (!db_) return;
        if (timeoutSeconds_ > 0)
            sqlite3_progress_handler(db_, 1000, &SqliteEngine::progress, this);
        else
            sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    }

    std::vector<TableColumn> tableColumns(const QString& table) override {
        requireOpen();
        return catalogue_.tableColumns(table);
    }
    bool objectExists(const QString& name) override {
        requireOpen();
        return catalogue_.objectExists(name);
    }

    // The session's locks and the hand-over of the write lock, on the file
    // "<database>-lock" (SqliteEngineImpl.cpp): its byte 0 is shared by the programs that
    // wait for the write lock, a named lock is a byte of its own.
    bool tryHoldLock(int32_t space, int32_t key) override;
    void letGoLock(int32_t space, int32_t key) override;
    void yieldToWaitingWriters() override;
    // The busy wait for the write lock another program holds: a few milliseconds at a
    // time until `busyMs`, the program that waits known to those that yield to it.
    void setBusyWait(int busyMs);
    // The statement that waited got through or gave up: the others no longer yield to it.
    void endWait() {
        if (waitSince_) finishWait();
    }

    void runSimple(const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        sqlite3_free(message);
        if (rc != SQLITE_OK) throw error(rc);
    }

    // For the cursors.
    void unregisterCursor(SqliteCursor* c) {
        cursors_.erase(std::remove(cursors_.begin(), cursors_.end(), c), cursors_.end());
    }
    void armDeadline() {
        armed_ = timeoutSeconds_ > 0;
        if (armed_) deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds_);
    }
    EngineError error(int rc) const {
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        if ((code & 0xff) == SQLITE_INTERRUPT && timeoutSeconds_ > 0)
            message = QStringLiteral("interrupted: the statement ran longer than the command timeout of %1 s")
                          .arg(timeoutSeconds_);
        return makeError(code, message);
    }

private:
    friend class SqliteColumns;
    friend class SqliteForwardReader;

    static int progress(void* self) {
        auto* e = static_cast<SqliteEngine*>(self);
        return e->armed_ && std::chrono::steady_clock::now() > e->deadline_ ? 1 : 0;
    }

    void requireOpen() const {
        if (!db_)
            throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                              QStringLiteral("The SQLite session is closed."), QStringLiteral("08003"));
    }
    void requireTransaction(const char* message) const {
        if (!inTransaction())
            throw EngineError(sqliteErrorNumber(SQLITE_ERROR), source(), QString::fromUtf8(message),
                              QStringLiteral("25P01"));
    }
    // Before anything runs on the session, open cursors read their remaining rows.
    void prepareForWork() {
        requireOpen();
        endWait();
        detachCursors();
        armDeadline();
    }

    // The savepoint commands of one depth of the nesting: the savepoint begun there is
    // "corvalt_l<depth>" on the server, whatever its caller named it.
    struct DepthCommands {
        sqlite3_stmt* begin = nullptr;
        sqlite3_stmt* release = nullptr;
        sqlite3_stmt* rollbackTo = nullptr;
    };
    DepthCommands& commandsAt(size_t depth);
    // Runs the command `slot` holds, compiled at its first run from `verb`, followed by
    // the server name of the savepoint at `depth` (none when negative), and resets it so
    // that it holds no lock between runs. A failure speaks of the savepoint by its
    // caller's name.
    void runCommand(sqlite3_stmt*& slot, const char* verb, qsizetype depth = -1, const QString& callerName = {});
    // Begins the session's transaction by the command `verb` compiled in `slot`.
    void beginWith(sqlite3_stmt*& slot, const char* verb);
    // Commits or rolls back (`sql`) from the command `slot` holds; the savepoints end
    // with the transaction.
    void endTransaction(sqlite3_stmt*& slot, const char* sql);
    // Finalizes the commands before the session closes.
    void finalizeCommands();
    // Where the innermost savepoint of that name stands in savepoints_, or -1.
    qsizetype savepointDepth(const QString& name) const;

    void detachCursors() {
        // detach() unregisters, so work on a copy.
        const std::vector<SqliteCursor*> open = cursors_;
        for (SqliteCursor* c : open) c->detach();
        cursors_.clear();
    }

    // A cursor on a stepped statement whose first step gave `haveRow`.
    std::unique_ptr<ResultCursor> openCursor(sqlite3_stmt* stmt, bool haveRow, bool ownsStatement);

    static int busyWait(void* self, int count);
    void finishWait();
    // The lock file, opened at its first use; false where the database has no file.
    bool openLockFile();
    void closeLockFile();
    // A system lock (F_RDLCK, F_WRLCK or F_UNLCK) on one byte of the lock file, not
    // waited for: false when another program's lock is in the way.
    bool lockByte(int64_t at, short type);

    sqlite3* db_;
    int busyMs_ = 0;
    int64_t waitSince_ = 0;  // the steady clock's ms when the busy wait began, 0 when none
    bool told_ = false;      // the long wait was told
    bool announced_ = false; // byte 0 shared while waiting
    int lockFd_ = -1;
    std::map<std::pair<int32_t, int32_t>, int> heldLocks_;  // the named locks, with their counts
    std::vector<SqliteCursor*> cursors_;
    std::vector<SqlitePrepared*> prepared_;
    int timeoutSeconds_ = 0;
    bool armed_ = false;
    std::chrono::steady_clock::time_point deadline_;
    uint64_t ddlGeneration_ = 0;
    // Its parts, on its session.
    SqliteCatalogue catalogue_{db_, ddlGeneration_, [this](int rc) { return error(rc); }};
    SqliteColumns columns_{*this};
    SqliteForwardReader forwards_{*this};
    // The savepoints begun through the engine in the open transaction, by their callers'
    // names, innermost last: the one at position d is "corvalt_l<d>" on the server.
    std::vector<QString> savepoints_;
    std::vector<DepthCommands> depthCommands_;
    sqlite3_stmt* beginCommand_ = nullptr;
    sqlite3_stmt* beginReadCommand_ = nullptr;
    sqlite3_stmt* commitCommand_ = nullptr;
    sqlite3_stmt* rollbackCommand_ = nullptr;
};

}  // namespace stravon::engine::sqlite
