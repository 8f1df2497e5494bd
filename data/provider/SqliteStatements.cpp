// The SQLite engine's prepared statements: run with their values by their engine,
// finalized when they go or when the engine closes first.
#include "data/provider/SqliteEngineImpl.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

#include "platform/value/Decimal.h"

namespace stravon::engine::sqlite {


// ---- Prepared statements ----------------------------------------------------------

SqlitePrepared::~SqlitePrepared() {
    release();
}

void SqlitePrepared::release() {
    if (engine_) {
        engine_->detachCursorsOn(stmt_);
        engine_->unregisterPrepared(this);
        engine_ = nullptr;
    }
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

std::unique_ptr<ResultCursor> SqlitePrepared::execute(const std::vector<Value>& values, long* rowsAffected) {
    if (!engine_)
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                          QStringLiteral("The SQLite session of the prepared statement is closed."),
                          QStringLiteral("08003"));
    return engine_->runPrepared(stmt_, schemaChanging_, values, rowsAffected);
}

std::unique_ptr<ResultCursor> SqlitePrepared::executeForward(const std::vector<Value>& values, int chunkRows) {
    if (!engine_ || sqlite3_column_count(stmt_) == 0 || !sqlite3_stmt_readonly(stmt_)) return execute(values, nullptr);
    return engine_->runForward(stmt_, values, chunkRows);
}







}  // namespace stravon::engine::sqlite
