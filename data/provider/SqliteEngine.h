// The SQLite engine of the provider path (libsqlite3).
#pragma once

#include "data/provider/Engine.h"

namespace stravon::engine {

// Opens (and creates when missing) the database file `file`: WAL journal, foreign keys
// on, a busy timeout of `busyTimeoutSeconds` (0: 5 seconds), the Unicode-aware NOCASE
// collation and upper()/lower() functions. Throws EngineError.
std::unique_ptr<Engine> openSqliteEngine(const QString& file, int busyTimeoutSeconds);

}  // namespace stravon::engine
