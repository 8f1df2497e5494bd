// Scalar functions callable inside the program's SQL text, defined once for both
// engines: on SQLite the C++ body is registered with every connection that opens
// after the definition is known; on PostgreSQL the definition carries an SQL or
// PL/pgSQL body that CreateSqlFunctions creates in the database (the schema's
// preparation calls it). Each function is also a function of the routine registry,
// so that CallFunction computes it in C++ and the catalogue probes list it on both
// engines.
//
// A function whose second body would be long has no place here: its value is
// computed in C++ before the statement and written into it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/value/Value.h"

struct sqlite3;

namespace stravon {

class DBConnection;

struct SqlFunction {
    struct Argument {
        QString name;  // the PostgreSQL body refers to the argument by this name
        QString type;  // its PostgreSQL type: "NUMERIC", "INTEGER", "VARCHAR", ...
    };

    QString name;  // as the statements write it; compared without regard to case
    int arity = 0;
    // The same arguments always give the same result and nothing else is read or
    // changed: SQLITE_DETERMINISTIC on SQLite, IMMUTABLE on PostgreSQL (VOLATILE otherwise).
    bool deterministic = true;
    // A Null argument gives Null without the body being called (STRICT on PostgreSQL).
    bool nullOnNullInput = true;
    // The C++ body. Its arguments arrive as the engine holds them (whole numbers as
    // Long, other numbers as Double or Currency, texts as String); a raised error fails
    // the statement with the error's description. On SQLite a Currency result becomes a
    // double (as SQLite keeps NUMERIC values), a date its ISO text, a Boolean 1 or 0.
    std::function<corvalt::Value(const std::vector<corvalt::Value>& args)> body;

    // The PostgreSQL definition: arguments (as many as the arity), result type,
    // language ("sql" or "plpgsql") and the body's text. The server picks the function
    // by the types of the arguments a statement passes: a NUMERIC argument takes
    // integers and NUMERIC values, a double precision value must be cast. A short "sql"
    // body may be inlined by the server into the statement, with the volatility of its
    // own expression.
    std::vector<Argument> postgresArguments;
    QString postgresReturns;
    QString postgresLanguage = QStringLiteral("plpgsql");
    QString postgresBody;
};

// Adds a function, or replaces the one of the same name. Connections opened before
// the call do not know a new function on SQLite; the program defines its functions
// before it opens its database. Raises 5 when the definition is incomplete or its
// PostgreSQL arguments do not match the arity.
void RegisterSqlFunction(SqlFunction function);

// The names of the functions defined, sorted.
QStringList SqlFunctionNames();

// The program's own SQL functions, built in:
//   F_Rot(value, mode, step): `value` rounded to a multiple of `step` by a rounding mode,
//   as the program's own rounding does: 0 half up (a half goes up, towards plus
//   infinity), 1 and 3 up whenever a remainder is left, 2 down (towards minus
//   infinity). The arithmetic is decimal: a double argument counts with its 15
//   significant digits. A Null argument gives Null, a zero step fails as a division by
//   zero and any other mode fails with "Mod de rotunjire eronat (<>0,1,2,3)".
//   F_FaraDiacritice(text): the text in lower case with the Romanian letters written
//   without their diacritics (Dialect::WithoutDiacritics), what a search compares
//   (Dialect::SearchLike). A Null gives Null.

// Registers every defined function with an SQLite session (the engine calls it when
// it opens one).
void RegisterSqlFunctions(sqlite3* db);

// Creates on a PostgreSQL database the functions it lacks, and recreates those whose
// definition changed; a function already up to date is left untouched, so that a user
// without the right to create functions can still open an up-to-date database. Does
// nothing on SQLite. Raises 4002 on a closed connection; engine errors pass through.
void CreateSqlFunctions(DBConnection& conn);

}  // namespace stravon
