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

// A column's default as text, in a catalogue query over pg_attribute `a` and
// pg_attrdef `d`. A default never refers to a column, so it is written the same
// without its table; given the table, the server first names every column of it for
// the deparse, for each default again: on a table of several hundred columns, seconds
// for the columns of one table. A generated column's expression does refer to
// columns and is given its table.
inline constexpr char kPgColumnDefaultSql[] =
    "pg_catalog.pg_get_expr(d.adbin, CASE WHEN a.attgenerated = '' THEN 0 ELSE d.adrelid END)";

}  // namespace stravon::engine
