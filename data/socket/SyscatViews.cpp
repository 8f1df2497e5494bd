#include "data/socket/SyscatViews.h"

#include <QStringList>

#include <vector>

#include "data/provider/Engine.h"
#include "data/provider/PostgresEngine.h"
#include "data/socket/Db2Dialect.h"

namespace stravon::socket {

namespace {

// Serialises the creation between clients that open the same database at once.
constexpr const char* kCreationLock = "SELECT pg_advisory_xact_lock(2063512170)";

QString name(const char* expression) {
    return QStringLiteral("CAST(") + Db2NameExpression(QLatin1String(expression)) +
           QStringLiteral(" AS VARCHAR(128))");
}

// Schemas of the server itself, left out of every view.
QString userSchemas(const char* alias) {
    return QStringLiteral("%1.nspname NOT LIKE 'pg\\_%' AND %1.nspname <> 'information_schema'")
        .arg(QLatin1String(alias));
}

QStringList viewDefinitions() {
    const QString tables =
        QStringLiteral(
            "CREATE OR REPLACE VIEW syscat.tables AS SELECT %1 AS tabschema, %2 AS tabname, "
            "CAST(CASE c.relkind WHEN 'v' THEN 'V' WHEN 'm' THEN 'S' ELSE 'T' END AS CHAR(1)) "
            "AS type FROM pg_catalog.pg_class c "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "WHERE c.relkind IN ('r', 'p', 'v', 'm') AND ")
            .arg(name("n.nspname"), name("c.relname")) +
        userSchemas("n");

    const QString keyColumn =
        QStringLiteral("CASE WHEN (x.indoption[k.ord - 1] & 1) = 1 THEN '-' ELSE '+' END || ") +
        Db2NameExpression(QStringLiteral("a.attname"));
    const QString indexes =
        QStringLiteral(
            "CREATE OR REPLACE VIEW syscat.indexes AS SELECT %1 AS indschema, %2 AS indname, "
            "%3 AS tabschema, %4 AS tabname, "
            "CAST((SELECT string_agg(%5, '' ORDER BY k.ord) "
            "FROM unnest(x.indkey) WITH ORDINALITY AS k(attnum, ord) "
            "JOIN pg_catalog.pg_attribute a ON a.attrelid = x.indrelid AND a.attnum = k.attnum "
            "WHERE k.ord <= x.indnkeyatts) AS VARCHAR(640)) AS colnames, "
            "CAST(CASE WHEN x.indisprimary THEN 'P' WHEN x.indisunique THEN 'U' ELSE 'D' END AS CHAR(1)) "
            "AS uniquerule, CAST(x.indnkeyatts AS SMALLINT) AS colcount "
            "FROM pg_catalog.pg_index x "
            "JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = i.relnamespace "
            "JOIN pg_catalog.pg_class t ON t.oid = x.indrelid "
            "JOIN pg_catalog.pg_namespace tn ON tn.oid = t.relnamespace WHERE ")
            .arg(name("n.nspname"), name("i.relname"), name("tn.nspname"), name("t.relname"), keyColumn) +
        userSchemas("tn");

    // A literal default loses the cast PostgreSQL adds ("'x'::character varying" is 'x',
    // "'-1'::integer" is -1); any other expression is shown as the server writes it.
    const QString defaultText = QStringLiteral(
        "regexp_replace(regexp_replace(e.expr, "
        "'^''(-?[0-9]+(\\.[0-9]+)?)''::(integer|bigint|smallint|numeric|real|double precision)$', '\\1'), "
        "'^(''(?:[^'']|'''')*'')::[a-z][a-z0-9_ ]*(\\([0-9]+(,[0-9]+)?\\))?$', '\\1')");
    const QString columns =
        QStringLiteral(
            "CREATE OR REPLACE VIEW syscat.columns AS SELECT %1 AS tabschema, %2 AS tabname, "
            "%3 AS colname, CAST(a.attnum - 1 AS SMALLINT) AS colno, "
            "CAST(CASE WHEN e.ident THEN NULL ELSE %4 END AS VARCHAR(254)) AS \"default\", "
            "CAST(CASE WHEN a.attidentity = 'a' OR a.attgenerated = 's' THEN 'A' WHEN e.ident THEN 'D' "
            "ELSE ' ' END AS CHAR(1)) AS generated, "
            "CAST(CASE WHEN e.ident THEN 'Y' ELSE 'N' END AS CHAR(1)) AS identity "
            "FROM pg_catalog.pg_attribute a "
            "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "CROSS JOIN LATERAL (SELECT %5 AS expr, "
            "a.attidentity IN ('a', 'd') OR "
            "coalesce(%5 LIKE 'nextval(%', false) AS ident) e "
            "WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'v', 'm') AND ")
            .arg(name("n.nspname"), name("c.relname"), name("a.attname"), defaultText,
                 QLatin1String(engine::kPgColumnDefaultSql)) +
        userSchemas("n");

    return {tables, indexes, columns};
}

bool viewsPresent(engine::Engine& engine) {
    auto cursor =
        engine.execute(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_views WHERE schemaname = 'syscat' "
                                      "AND viewname IN ('tables', 'indexes', 'columns')"));
    std::vector<corvalt::Value> row;
    const bool present = cursor && cursor->fetch(1, row) == 1 && row.at(0).toInt32() == 3;
    if (cursor) cursor->close();
    return present;
}

void run(engine::Engine& engine, const QString& sql) {
    if (auto cursor = engine.execute(sql)) cursor->close();
}

}  // namespace

void EnsureSyscatViews(engine::Engine& engine) {
    if (viewsPresent(engine)) return;
    engine.beginTransaction();
    try {
        run(engine, QLatin1String(kCreationLock));
        run(engine, QStringLiteral("CREATE SCHEMA IF NOT EXISTS syscat"));
        for (const QString& view : viewDefinitions()) run(engine, view);
        run(engine, QStringLiteral("GRANT USAGE ON SCHEMA syscat TO PUBLIC"));
        run(engine, QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA syscat TO PUBLIC"));
        engine.commit();
    } catch (...) {
        try {
            engine.rollback();
        } catch (...) {
        }
        throw;
    }
}

}  // namespace stravon::socket
