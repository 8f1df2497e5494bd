// Helpers shared by the SQLite and PostgreSQL engines: error numbering, the fast
// readers of numeric and ISO date texts, and a small scanner of SQL text.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/value/Value.h"

namespace stravon::engine::detail {

// -(100000 + extended result code).
int sqliteErrorNumber(int extendedCode);
// The SQLSTATE as a negated base-36 number; a malformed state counts as "XX000".
int postgresErrorNumber(const char* sqlState);

// Reads a decimal text ("-1234.56789", "+.5", "12e3" is refused) into Currency's raw
// value, rounding half to even at the fourth decimal. False on a malformed text or when
// the value is beyond Currency's range.
bool parseCurrency(const char* text, size_t length, int64_t& raw);

// Reads "yyyy-mm-dd", "yyyy-mm-dd hh:mm[:ss[.ffffff]]" or with "T" between date and time,
// and ignores a trailing time zone ("+02", "-05:30", "Z"). Fractions of a second are cut.
bool parseIsoDateTime(const char* text, size_t length, corvalt::Date& out);
// Reads "hh:mm[:ss[.ffffff]]" (a trailing time zone ignored) as a fraction of day 0.
bool parseIsoTime(const char* text, size_t length, corvalt::Date& out);

// Calls `visit` for every identifier or keyword of an SQL text, skipping string literals
// ('...', E'...', $tag$...$tag$), comments and numbers. `quoted` tells a "quoted",
// [bracketed] or `backticked` identifier (given without its quotes).
void scanIdentifiers(QStringView sql, const std::function<void(QStringView word, bool quoted)>& visit);
// True when one of the statements of the text begins with CREATE, ALTER or DROP.
bool changesSchema(QStringView sql);

// The statements of a text: where each one stands (from just after the separator
// before it to its own separator or the end; empty ones not counted) and whether one
// of them must run outside a statement's savepoint: a transaction or savepoint command
// (BEGIN, START, COMMIT, END, ROLLBACK, ABORT, SAVEPOINT, RELEASE, PREPARE TRANSACTION,
// SET TRANSACTION and the like) or a COPY.
struct StatementsInfo {
    struct Range {
        qsizetype from;
        qsizetype to;
    };
    std::vector<Range> statements;
    bool controlsTransaction = false;
};
StatementsInfo describeStatements(QStringView sql);

// Splits "schema.name" (each part possibly "quoted" or [bracketed]) into its parts;
// `schema` is empty when the name is not qualified.
void splitQualifiedName(const QString& qualified, QString& schema, QString& name);

}  // namespace stravon::engine::detail
