// The PostgreSQL engine of the provider path (libpq).
#pragma once

#include "data/provider/Engine.h"

namespace stravon::engine {

// Connects with the libpq conninfo `conninfo`; `user` and `password`, when not empty,
// take the place of the conninfo's own. `connectTimeoutSeconds` above 0 becomes libpq's
// connect_timeout (0: the conninfo's, else 30 seconds). The session runs with UTF8 client
// encoding, ISO dates and standard-conforming strings. Throws EngineError.
std::unique_ptr<Engine> openPostgresEngine(const QString& conninfo, const QString& user,
                                           const QString& password, int connectTimeoutSeconds);

}  // namespace stravon::engine
