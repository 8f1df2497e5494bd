// Both engines keep the same data: a new database has on SQLite and on PostgreSQL the
// same tables, and each column the same kind of type with the same width, so that
// neither drops what the other keeps. The comparison needs both engines at once: it
// runs where CORVALT_TEST_PG names the shared PostgreSQL server of the test run.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using namespace corvalt::schema;

namespace {

// Reads a whole result into memory as text, row by row. The recordset is used without a check, so
// the statement must be a query that returns one, though it may have no rows.
std::vector<std::vector<QString>> rows(stravon::DBConnection& conn, const QString& sql) {
    std::vector<std::vector<QString>> out;
    auto rs = conn.Execute(sql);
    const int width = static_cast<int>(rs->Fields()->Count());
    for (; !rs->Eof(); rs->MoveNext()) {
        std::vector<QString> row;
        for (int i = 0; i < width; ++i) row.push_back(rs->Fields()->Item(i)->Value().toText());
        out.push_back(std::move(row));
    }
    rs->CloseRecordset();
    return out;
}

// A new database with the whole schema on the engine named, whatever the run's.
std::shared_ptr<stravon::DBConnection> newDatabaseOn(const char* engine) {
    // The engine is chosen through an environment variable, which belongs to the whole process, so
    // its value is kept here and put back on both ways out. Otherwise a failure in opening or
    // preparing the database would leave later tests on the wrong engine.
    const QByteArray before = qgetenv("CORVALT_TEST_ENGINE");
    qputenv("CORVALT_TEST_ENGINE", engine);
    std::shared_ptr<stravon::DBConnection> conn;
    try {
        conn = corvalt::fixture::OpenBlankDatabase();
        PrepareDatabase(*conn);
    } catch (...) {
        qputenv("CORVALT_TEST_ENGINE", before);
        throw;
    }
    qputenv("CORVALT_TEST_ENGINE", before);
    return conn;
}

// The kind of a column's type and its width: "integer 4", "numeric 18,4", "text 30".
QString sqliteKind(const QString& declared) {
    // Splits a declared type into its name, its length or precision, and its scale: "numeric(18,
    // 4)" gives NUMERIC, 18 and 4, and so "numeric 18,4". The name group also takes the spaces
    // before the bracket, hence the trimming.
    static const QRegularExpression sized(QStringLiteral("^\\s*([A-Z ]+)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = sized.match(declared.toUpper());
    const QString name = m.captured(1).trimmed();
    // A precision without a scale means scale 0, as PostgreSQL reports it: NUMERIC(9) becomes
    // "numeric 9,0" on both sides.
    const QString p = m.captured(2), s = m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3);
    // SQLite does not hold a column to the width of its declared type, so the width compared here
    // is the one the declared name stands for.
    if (name == QLatin1String("INTEGER") || name == QLatin1String("INT")) return QStringLiteral("integer 4");
    if (name == QLatin1String("SMALLINT")) return QStringLiteral("integer 2");
    if (name == QLatin1String("BIGINT")) return QStringLiteral("integer 8");
    if (name == QLatin1String("NUMERIC") || name == QLatin1String("DECIMAL"))
        return p.isEmpty() ? QStringLiteral("numeric") : QStringLiteral("numeric %1,%2").arg(p, s);
    if (name == QLatin1String("DOUBLE PRECISION") || name == QLatin1String("DOUBLE") || name == QLatin1String("FLOAT"))
        return QStringLiteral("double");
    if (name == QLatin1String("REAL")) return QStringLiteral("real");
    if (name == QLatin1String("VARCHAR") || name == QLatin1String("CHARACTER VARYING"))
        return QStringLiteral("text %1").arg(p);
    if (name == QLatin1String("CHAR") || name == QLatin1String("CHARACTER")) return QStringLiteral("char %1").arg(p);
    if (name == QLatin1String("TEXT")) return QStringLiteral("text");
    if (name == QLatin1String("DATE")) return QStringLiteral("date");
    if (name == QLatin1String("TIMESTAMP") || name == QLatin1String("DATETIME")) return QStringLiteral("timestamp");
    if (name == QLatin1String("BOOLEAN")) return QStringLiteral("boolean");
    // An unrecognised type keeps its own spelling behind a question mark, so it cannot pass for a
    // known kind and appears in the list of differences.
    return QStringLiteral("? ") + declared;
}

// Must give exactly the same wording as sqliteKind, because the kinds are compared as plain
// strings. The type is tested first because PostgreSQL also reports a precision for integer
// columns, which plays no part here.
QString postgresKind(const QString& type, const QString& length, const QString& precision, const QString& scale) {
    if (type == QLatin1String("integer")) return QStringLiteral("integer 4");
    if (type == QLatin1String("smallint")) return QStringLiteral("integer 2");
    if (type == QLatin1String("bigint")) return QStringLiteral("integer 8");
    if (type == QLatin1String("numeric"))
        return precision.isEmpty() ? QStringLiteral("numeric") : QStringLiteral("numeric %1,%2").arg(precision, scale);
    if (type == QLatin1String("double precision")) return QStringLiteral("double");
    if (type == QLatin1String("real")) return QStringLiteral("real");
    // A character varying without a length has no limit in PostgreSQL, so it counts as the same
    // kind as text.
    if (type == QLatin1String("character varying"))
        return length.isEmpty() ? QStringLiteral("text") : QStringLiteral("text %1").arg(length);
    if (type == QLatin1String("character")) return QStringLiteral("char %1").arg(length);
    if (type == QLatin1String("text")) return QStringLiteral("text");
    if (type == QLatin1String("date")) return QStringLiteral("date");
    // The catalogue spells the type out, as in "timestamp without time zone", so only its
    // beginning is compared.
    if (type.startsWith(QLatin1String("timestamp"))) return QStringLiteral("timestamp");
    if (type == QLatin1String("boolean")) return QStringLiteral("boolean");
    return QStringLiteral("? ") + type;
}

// table (folded) -> column (folded) -> kind
using Kinds = std::map<QString, std::map<QString, QString>>;

// Lists the tables first and then asks for the columns of each one. The underscore in the name
// filter is escaped because LIKE would otherwise take it for any character; the filter leaves out
// the engine's internal tables.
Kinds sqliteKinds(stravon::DBConnection& conn) {
    Kinds out;
    for (const auto& t : rows(conn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                                   "LIKE 'sqlite\\_%' ESCAPE '\\'")))
        for (const auto& c :
             rows(conn, QStringLiteral("SELECT name, type FROM pragma_table_info(%1)").arg(SqlText(t[0]))))
            out[t[0].toLower()][c[0].toLower()] = sqliteKind(c[1]);
    return out;
}

// One query covers all the tables of the current schema, without the views. Missing lengths and
// precisions become empty texts, which is what postgresKind tests for. Names are lowered on both
// engines because PostgreSQL folds unquoted names while SQLite keeps them as written.
Kinds postgresKinds(stravon::DBConnection& conn) {
    Kinds out;
    for (const auto& c : rows(conn, QStringLiteral(
                                        "SELECT c.table_name, c.column_name, c.data_type, "
                                        "COALESCE(CAST(c.character_maximum_length AS TEXT), ''), "
                                        "COALESCE(CAST(c.numeric_precision AS TEXT), ''), "
                                        "COALESCE(CAST(c.numeric_scale AS TEXT), '') "
                                        "FROM information_schema.columns c JOIN information_schema.tables t ON "
                                        "t.table_schema = c.table_schema AND t.table_name = c.table_name "
                                        "WHERE c.table_schema = current_schema() AND t.table_type = 'BASE TABLE'")))
        out[c[0].toLower()][c[1].toLower()] = postgresKind(c[2], c[3], c[4], c[5]);
    return out;
}

}  // namespace

TEST(EnginesTest, EveryColumnHasTheSameKindAndWidthOnBothEngines) {
    if (qEnvironmentVariableIsEmpty("CORVALT_TEST_PG"))
        GTEST_SKIP() << "CORVALT_TEST_PG names no PostgreSQL server: the engines are not compared";
    // The temporary connection lives until the end of the whole statement, so it is still open
    // while the catalogue is read.
    const Kinds lite = sqliteKinds(*newDatabaseOn("sqlite"));
    const Kinds pg = postgresKinds(*newDatabaseOn("postgres"));
    // Differences are gathered instead of failing at the first one, so a single run shows them
    // all.
    QStringList differences;
    for (const auto& [table, columns] : lite) {
        const auto other = pg.find(table);
        // A table missing on the other engine is reported once, without a line for each of its
        // columns.
        if (other == pg.end()) {
            differences << table + QStringLiteral(": only on SQLite");
            continue;
        }
        for (const auto& [column, kind] : columns) {
            const auto there = other->second.find(column);
            if (there == other->second.end())
                differences << QStringLiteral("%1.%2: only on SQLite").arg(table, column);
            else if (there->second != kind)
                differences << QStringLiteral("%1.%2: %3 on SQLite, %4 on PostgreSQL").arg(table, column, kind, there->second);
        }
        // The loop above sees only the columns SQLite has; this one goes the other way, and the
        // last loop does the same for whole tables.
        for (const auto& [column, kind] : other->second)
            if (!columns.count(column)) differences << QStringLiteral("%1.%2: only on PostgreSQL").arg(table, column);
    }
    for (const auto& [table, columns] : pg)
        if (!lite.count(table)) differences << table + QStringLiteral(": only on PostgreSQL");
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
}

}  // namespace corvalt::schema
