// The DB2 dialect that the callers of the socket client write, turned into the
// PostgreSQL text the engine underneath runs.
#pragma once

#include <QString>

namespace stravon::socket {

// Rewrites the DB2 special registers (CURRENT DATE, CURRENT TIME, CURRENT TIMESTAMP,
// CURRENT TIMEZONE, CURRENT SCHEMA, CURRENT SERVER, CURRENT PATH, CURRENT NODE,
// CURRENT EXPLAIN SNAPSHOT, CURRENT USER and USER, IDENTITY_VAL_LOCAL()) into their
// PostgreSQL forms, and in a query (SELECT or WITH) the column name DEFAULT, which
// PostgreSQL reserves, into "default". String literals, quoted identifiers, comments
// and dollar-quoted bodies are copied unchanged, and so is a word written after a "."
// (a qualified column name). USER is rewritten only in statements that read or change
// rows, so that CREATE USER and the like pass.
//
// Names are given back as DB2 gives them: an unquoted name in upper case. The
// registers that yield a name (CURRENT SCHEMA, CURRENT SERVER, USER) therefore give
// a lower-case PostgreSQL name upper-cased, as the SYSCAT views do.
QString TranslateDb2Sql(const QString& sql);

// The SQL expression of a PostgreSQL name (an expression of type name or text) in the
// DB2 spelling: upper-cased when it is all lower case (an unquoted name), else as is.
QString Db2NameExpression(const QString& expression);

}  // namespace stravon::socket
