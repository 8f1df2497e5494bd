/*
 * Writes SQL fragments and runs catalogue probes in the form the connection's engine understands.
 * Kind reads the provider flags and isPostgres makes a two-way choice of them, so where the
 * wording differs, a connection of unknown kind gets the SQLite one. The text builders paste the
 * given expressions in without running anything; the probes need an open engine and raise 4002
 * without one. Engine errors are raised again as database errors, except in OutsideErpTable, which
 * answers an empty text. ServerNow looks at an override shared by the whole process before it asks
 * the server.
 */
#include "data/Dialect.h"

#include "data/ExecutionSeam.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <mutex>
#include <optional>
#include <vector>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"

namespace stravon::Dialect {

namespace {

// Gives a reference, so callers need no null test; source names the calling function in the error.
engine::Engine& openEngine(DBConnection& conn, const char* source) {
    engine::Engine* eng = conn.engine();
    if (eng == nullptr) RaiseDBError(4002, QString::fromLatin1(source));
    return *eng;
}

// The literal brings its own apostrophes, with inner ones doubled, so the templates here place %1
// without quotes around it.
QString quoted(const QString& text) {
    return SqlLiteral(corvalt::Value(text));
}

bool isPostgres(const DBConnection& conn) {
    return Kind(conn) == EngineKind::PostgreSQL;
}

}  // namespace

// The type is a set of flags. Without the ADOProvider bit the engine bits are not looked at, and
// PostgreSQL wins should both be set.
EngineKind Kind(const DBConnection& conn) {
    const int32_t type = conn.ProviderType();
    if ((type & ADOProvider) == 0) return EngineKind::Unknown;
    if (type & ProviderPostgreSQL) return EngineKind::PostgreSQL;
    if (type & ProviderSQLite) return EngineKind::SQLite;
    return EngineKind::Unknown;
}

bool ObjectExists(DBConnection& conn, const QString& name) {
    engine::Engine& eng = openEngine(conn, "Dialect::ObjectExists");
    // A registered routine exists without asking the database, and no probe is counted. The engine
    // was already required above, so a closed connection raises even for a registered name.
    if (RoutineRegistry::instance().Contains(name)) return true;
    try {
        seam::CountProbe();
        return eng.objectExists(name);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(conn, e);
    }
}

// A name in the registry is Scalar before the server is asked. Away from PostgreSQL the registry
// is the only source, so a name it does not have is None there.
RoutineKind FunctionKind(DBConnection& conn, const QString& name) {
    engine::Engine& eng = openEngine(conn, "Dialect::FunctionKind");
    if (RoutineRegistry::instance().HasFunction(name)) return RoutineKind::Scalar;
    if (!isPostgres(conn) || name.trimmed().isEmpty()) return RoutineKind::None;
    try {
        seam::CountProbe();
        std::vector<corvalt::Value> row;
        // A set-returning function first: one name may stand for both kinds.
        auto cursor = eng.execute(
            QStringLiteral("SELECT p.proretset FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                           " WHERE lower(p.proname) = lower(%1) AND p.prokind = 'f'"
                           " AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
                           " AND pg_function_is_visible(p.oid) ORDER BY p.proretset DESC LIMIT 1")
                .arg(quoted(name)));
        // Descending order puts true before false, so when overloads of both kinds exist, the one
        // row fetched has proretset true and the answer is Table. No row leaves None.
        RoutineKind kind = RoutineKind::None;
        if (cursor->fetch(1, row) == 1) kind = row[0].toBool() ? RoutineKind::Table : RoutineKind::Scalar;
        cursor->close();
        return kind;
    } catch (const engine::EngineError& e) {
        RaiseProviderError(conn, e);
    }
}

// Reads the table's columns at each call and compares without case, so cod_unit finds Cod_Unit.
// For several columns of one table, ColumnNames needs a single probe.
bool ColumnExists(DBConnection& conn, const QString& table, const QString& column) {
    engine::Engine& eng = openEngine(conn, "Dialect::ColumnExists");
    try {
        seam::CountProbe();
        for (const engine::TableColumn& c : eng.tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) return true;
        return false;
    } catch (const engine::EngineError& e) {
        RaiseProviderError(conn, e);
    }
}

QStringList ColumnNames(DBConnection& conn, const QString& table) {
    engine::Engine& eng = openEngine(conn, "Dialect::ColumnNames");
    try {
        seam::CountProbe();
        QStringList names;
        for (const engine::TableColumn& c : eng.tableColumns(table)) names << c.name;
        return names;
    } catch (const engine::EngineError& e) {
        RaiseProviderError(conn, e);
    }
}

// The found flag tells a missing column from one without a numeric format: a text column gives
// found with precision and scale both Null.
NumericFormat ColumnNumericFormat(DBConnection& conn, const QString& table, const QString& column) {
    engine::Engine& eng = openEngine(conn, "Dialect::ColumnNumericFormat");
    NumericFormat format;
    format.precision = corvalt::Value::null();
    format.scale = corvalt::Value::null();
    try {
        std::vector<corvalt::Value> row;
        if (isPostgres(conn)) {
            auto cursor = eng.execute(
                QStringLiteral("SELECT numeric_precision, numeric_scale FROM information_schema.columns"
                               " WHERE table_schema = current_schema() AND lower(table_name) = lower(%1)"
                               " AND lower(column_name) = lower(%2)")
                    .arg(quoted(table), quoted(column)));
            if (cursor->fetch(1, row) == 1) {
                format.found = true;
                // Null is kept as it is, so a column without a precision is not mistaken for one
                // with precision 0.
                format.precision = row[0].isNull() ? row[0] : corvalt::Value(row[0].toInt32());
                format.scale = row[1].isNull() ? row[1] : corvalt::Value(row[1].toInt32());
            }
            cursor->close();
            return format;
        }
        // SQLite keeps the declared type text: "NUMERIC(5,2)", "INTEGER", "VARCHAR(30)".
        auto cursor = eng.execute(QStringLiteral("SELECT type FROM pragma_table_info(%1)"
                                                 " WHERE name = %2 COLLATE NOCASE")
                                      .arg(quoted(table), quoted(column)));
        if (cursor->fetch(1, row) == 1) {
            format.found = true;
            const QString type = row[0].toText().trimmed().toUpper();
            static const QRegularExpression numeric(
                QStringLiteral("^(NUMERIC|DECIMAL)\\s*(\\(\\s*(\\d+)\\s*(,\\s*(\\d+)\\s*)?\\))?$"));
            const QRegularExpressionMatch m = numeric.match(type);
            // Captures 3 and 5 are the digits: NUMERIC(5,2) gives 5 and 2, NUMERIC(7) gives 7 and
            // 0, and a bare DECIMAL gives the defaults 18 and 0.
            if (m.hasMatch()) {
                format.precision =
                    corvalt::Value(int32_t(m.captured(3).isEmpty() ? 18 : m.captured(3).toInt()));
                format.scale = corvalt::Value(int32_t(m.captured(5).isEmpty() ? 0 : m.captured(5).toInt()));
            } else if (type.contains(QLatin1String("INT"))) {
                // Counted in bits, the way PostgreSQL's information_schema reports whole numbers:
                // 16 for SMALLINT, 32 for INTEGER.
                format.precision = corvalt::Value(int32_t(type.startsWith(QLatin1String("SMALL")) ? 16 : 32));
                format.scale = corvalt::Value(int32_t(0));
            }
        }
        cursor->close();
        return format;
    } catch (const engine::EngineError& e) {
        RaiseProviderError(conn, e);
    }
}

// Both functions answer for the current session, so the key must be read on the connection that
// inserted. On PostgreSQL lastval() follows the last sequence used, which a trigger may change,
// and raises an error if the session has used none.
QString LastInsertKeyExpr(const DBConnection& conn) {
    return isPostgres(conn) ? QStringLiteral("lastval()") : QStringLiteral("last_insert_rowid()");
}

// The alias gives the column the same name on both engines.
QString LastInsertKeySql(const DBConnection& conn) {
    return QStringLiteral("SELECT ") + LastInsertKeyExpr(conn) + QStringLiteral(" AS identity");
}

// Builds one "?" per type, each cast to an array: for int and text it gives
// unnest(?::int[],?::text[]), a row for each array position. An empty answer tells the caller that
// the engine has no such form.
QString ArrayRows(const DBConnection& conn, const QStringList& types) {
    if (!isPostgres(conn)) return QString();
    QString rows = QStringLiteral("unnest(");
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (i) rows += QLatin1Char(',');
        rows += QStringLiteral("?::") + types[i] + QStringLiteral("[]");
    }
    return rows + QLatin1Char(')');
}

// The text to bind to one marker of ArrayRows: 1, 2.5 and Null give {1,2.5,NULL}, and no values
// give {}. Elements keep their order, which is what lines up the columns of one row across several
// arrays.
QString ArrayText(const std::vector<corvalt::Value>& values) {
    QString text;
    // Most of a month's numbers take a few characters: one allocation, mostly.
    text.reserve(qsizetype(values.size()) * 8 + 2);
    text += QLatin1Char('{');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += QLatin1Char(',');
        AppendSqlLiteral(text, values[i]);
    }
    text += QLatin1Char('}');
    return text;
}

// Any time of day is cut off first, so the literal compares as a whole day.
QString DateLiteral(const DBConnection& conn, const corvalt::Date& date) {
    const QString text = quoted(date.datePart().toIso());
    return isPostgres(conn) ? QStringLiteral("DATE ") + text : text;
}

// The number of days may be negative. SQLite takes it as a modifier text, so -5 becomes '-5 days',
// and its date() gives back a text.
QString AddDays(const DBConnection& conn, const QString& dateExpr, const QString& daysExpr) {
    if (isPostgres(conn))
        return QStringLiteral("(CAST(%1 AS DATE) + CAST(%2 AS INTEGER))").arg(dateExpr, daysExpr);
    return QStringLiteral("date(%1, CAST(%2 AS INTEGER) || ' days')").arg(dateExpr, daysExpr);
}

// SQLite's form pastes dateExpr three times and monthsExpr twice, PostgreSQL's each once. A "?"
// inside either argument therefore makes a different number of markers on the two engines.
QString AddMonths(const DBConnection& conn, const QString& dateExpr, const QString& monthsExpr) {
    if (isPostgres(conn))
        return QStringLiteral("CAST(CAST(%1 AS DATE) + CAST(%2 AS INTEGER) * INTERVAL '1 month' AS DATE)")
            .arg(dateExpr, monthsExpr);
    // SQLite lets a day past the month's end run into the next month; keep it in the
    // target month by taking the smaller of the same day and the month's last day.
    const QString months = QStringLiteral("CAST(%1 AS INTEGER) || ' months'").arg(monthsExpr);
    // For 2024-01-31 plus 1 month, the first date is 2024-02-01 plus 30 days, 2024-03-02, and the
    // second is the month's end, 2024-02-29; min takes the second. Comparing texts works because
    // yyyy-mm-dd sorts by date. The '%d' survives arg(), which replaces only a % followed by
    // digits.
    return QStringLiteral(
               "min(date(%1, 'start of month', %2, (CAST(strftime('%d', %1) AS INTEGER) - 1) || ' days'),"
               " date(%1, 'start of month', %2, '+1 month', '-1 day'))")
        .arg(dateExpr, months);
}

// The later date comes first in the subtraction: from 2024-02-28 to 2024-03-01 gives 2, and the
// reverse gives -2. On SQLite the inner date() drops the time, so the difference is a whole number
// before the cast.
QString DaysBetween(const DBConnection& conn, const QString& fromExpr, const QString& toExpr) {
    if (isPostgres(conn))
        return QStringLiteral("(CAST(%2 AS DATE) - CAST(%1 AS DATE))").arg(fromExpr, toExpr);
    return QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)").arg(fromExpr, toExpr);
}

QString YearOf(const DBConnection& conn, const QString& dateExpr) {
    if (isPostgres(conn))
        return QStringLiteral("CAST(EXTRACT(YEAR FROM CAST(%1 AS DATE)) AS INTEGER)").arg(dateExpr);
    return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(dateExpr);
}

// strftime gives '03' for March; the cast makes it the number 3, as on PostgreSQL.
QString MonthOf(const DBConnection& conn, const QString& dateExpr) {
    if (isPostgres(conn))
        return QStringLiteral("CAST(EXTRACT(MONTH FROM CAST(%1 AS DATE)) AS INTEGER)").arg(dateExpr);
    return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(dateExpr);
}

QString DayOf(const DBConnection& conn, const QString& dateExpr) {
    if (isPostgres(conn))
        return QStringLiteral("CAST(EXTRACT(DAY FROM CAST(%1 AS DATE)) AS INTEGER)").arg(dateExpr);
    return QStringLiteral("CAST(strftime('%d', %1) AS INTEGER)").arg(dateExpr);
}

// Cuts towards zero on either side: 2.7 gives 2 and -2.7 gives -2.
QString TruncateToZero(const DBConnection& conn, const QString& expr) {
    // A PostgreSQL cast to an integer rounds; TRUNC cuts. SQLite's cast cuts.
    if (isPostgres(conn)) return QStringLiteral("TRUNC(%1)").arg(expr);
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
}

// Counts calendar months and ignores the days: 2023-11 to 2024-02 is 1 * 12 + 2 - 11 = 3, and
// January 31 to February 1 is already 1. Each expression is pasted twice. The four parts go in by
// a single arg() call, so their own text is not searched for place marks.
QString MonthsBetween(const DBConnection& conn, const QString& fromExpr, const QString& toExpr) {
    return QStringLiteral("((%1 - %2) * 12 + %3 - %4)")
        .arg(YearOf(conn, toExpr), YearOf(conn, fromExpr), MonthOf(conn, toExpr), MonthOf(conn, fromExpr));
}

// The column holds two characters per month, so month 1 starts at 1, month 3 at 5 and month 12 at
// 23. A blank or Null part counts as 0.
QString LeaveMonthDays(const DBConnection& conn, const QString& column, int month) {
    // PostgreSQL refuses to cast blanks to a number: they become "0" first.
    const QString part = QStringLiteral("SUBSTR(%1,%2,2)").arg(column).arg(2 * month - 1);
    const QString digits = QStringLiteral("COALESCE(NULLIF(TRIM(%1),''),'0')").arg(part);
    (void)conn;
    return QStringLiteral("CAST(%1 AS BIGINT)").arg(digits);
}

// The parentheses make COLLATE apply to the whole expression; without them, in a || b it would
// bind to b alone. The explicit collation replaces the column's own.
QString LikeNoCase(const DBConnection& conn, const QString& expr, const QString& pattern) {
    if (isPostgres(conn))
        return QStringLiteral("(%1) COLLATE \"default\" ILIKE (%2) COLLATE \"default\"").arg(expr, pattern);
    // The engine's lower() knows every letter, the built-in LIKE only the ASCII ones.
    return QStringLiteral("lower(%1) LIKE lower(%2)").arg(expr, pattern);
}

QString SearchLike(const DBConnection& conn, const QString& expr, const QString& pattern) {
    // Both sides are in lower case already: PostgreSQL compares them byte by byte, the
    // case-insensitive collation of a column being one LIKE cannot take.
    if (isPostgres(conn))
        return QStringLiteral("F_FaraDiacritice(%1) COLLATE \"C\" LIKE F_FaraDiacritice(%2)").arg(expr, pattern);
    return QStringLiteral("F_FaraDiacritice(%1) LIKE F_FaraDiacritice(%2)").arg(expr, pattern);
}

namespace {

// The mutex guards now, since tests may set it while another thread reads it; an empty optional
// means the real clock.
struct ServerNowOverride {
    std::mutex mutex;
    std::optional<corvalt::Date> now;
};

ServerNowOverride& serverNowOverride() {
    static ServerNowOverride o;
    return o;
}

}  // namespace

namespace detail {

// Set only by the test support (data/testing/ServerClock.h); no setting reaches it.
void overrideServerNow(const std::optional<corvalt::Date>& now) {
    ServerNowOverride& o = serverNowOverride();
    std::lock_guard lock(o.mutex);
    o.now = now;
}

// Returns a copy made under the lock, so the caller needs no lock of its own.
std::optional<corvalt::Date> overriddenServerNow() {
    ServerNowOverride& o = serverNowOverride();
    std::lock_guard lock(o.mutex);
    return o.now;
}

}  // namespace detail

corvalt::Date ServerNow(DBConnection& conn) {
    static const QString source = QStringLiteral("Dialect::ServerNow");
    // Comes before the override, so a closed connection raises even when a test has fixed the
    // clock.
    if (conn.State() != 1) RaiseDBError(4002, source);
    {
        // The block releases the lock before the server is asked, so a slow query does not hold up
        // other threads.
        ServerNowOverride& o = serverNowOverride();
        std::lock_guard lock(o.mutex);
        if (o.now) return *o.now;
    }
    QString text;
    if (Kind(conn) == EngineKind::Unknown) {
        text = conn.GetCurrentTimeStamp();  // the socket path's server
    } else {
        engine::Engine& eng = openEngine(conn, "Dialect::ServerNow");
        // Both forms give local time as text down to the second. PostgreSQL's LOCALTIMESTAMP is
        // the start of the current transaction, so repeated calls inside one give the same moment.
        const QString sql = isPostgres(conn)
                                ? QStringLiteral("SELECT to_char(LOCALTIMESTAMP, 'YYYY-MM-DD HH24:MI:SS')")
                                : QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')");
        try {
            auto cursor = eng.execute(sql);
            std::vector<corvalt::Value> row;
            if (cursor->fetch(1, row) == 1) text = row.front().toText();
            cursor->close();
        } catch (const engine::EngineError& e) {
            RaiseProviderError(conn, e);
        }
    }
    corvalt::Date now;
    // Also catches a query that gave no row, which leaves text empty.
    if (!corvalt::Date::fromIso(text, now))
        RaiseDBError(4002, source, QStringLiteral("The server gave no date: \"%1\"").arg(text));
    return now;
}

namespace {

// A name between double quotes, each double quote doubled.
QString quotedName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The first column of the first row, or an empty text.
QString firstText(engine::Engine& eng, const QString& sql) {
    std::vector<corvalt::Value> row;
    auto cursor = eng.execute(sql);
    // An empty text stands for no row as well as for an empty value; the callers treat both as not
    // found.
    const QString text = cursor->fetch(1, row) == 1 && !row.empty() ? row[0].toText() : QString();
    cursor->close();
    return text;
}

}  // namespace

// Gives the table's full name, quoted and in the spelling of the catalogue, ready to be placed in
// SQL, or an empty text when it cannot be found. The location is a schema name on PostgreSQL and a
// file path on SQLite.
QString OutsideErpTable(DBConnection& conn, const QString& location, const QString& table) {
    engine::Engine& eng = openEngine(conn, "Dialect::OutsideErpTable");
    const QString where = location.trimmed();
    if (where.isEmpty() || table.trimmed().isEmpty()) return QString();
    try {
        if (isPostgres(conn)) {
            std::vector<corvalt::Value> row;
            // Names match without case, but an exact spelling sorts first: with both Stock and
            // stock present, asking for stock gives stock.
            auto cursor = eng.execute(QStringLiteral("SELECT table_schema, table_name FROM information_schema.tables"
                                                     " WHERE lower(table_schema) = lower(%1) AND lower(table_name) ="
                                                     " lower(%2) ORDER BY table_schema = %1 DESC, table_name = %2 DESC")
                                          .arg(quoted(where), quoted(table)));
            const bool found = cursor->fetch(1, row) == 1;
            cursor->close();
            if (!found) return QString();
            return quotedName(row[0].toText()) + QLatin1Char('.') + quotedName(row[1].toText());
        }
        // SQLite: a file of its own, attached once; ATTACH would create a missing file.
        if (firstText(eng, QStringLiteral("SELECT name FROM pragma_database_list WHERE name = 'ERP' COLLATE NOCASE"))
                .isEmpty()) {
            if (!QFileInfo(where).isFile()) return QString();
            // Runs only when no database named ERP is attached yet, as a second ATTACH under a
            // name in use would fail. The attachment stays on the connection for later calls.
            eng.execute(QStringLiteral("ATTACH DATABASE %1 AS ERP").arg(quoted(where)))->close();
        }
        const QString name = firstText(eng, QStringLiteral("SELECT name FROM ERP.sqlite_master WHERE type IN ('table', "
                                                           "'view') AND name = %1 COLLATE NOCASE")
                                                 .arg(quoted(table)));
        return name.isEmpty() ? QString() : QStringLiteral("ERP.") + quotedName(name);
    } catch (const engine::EngineError&) {
        // An engine error gives the same answer as a missing table, so callers have a single case
        // to handle.
        return QString();
    }
}

}  // namespace stravon::Dialect
