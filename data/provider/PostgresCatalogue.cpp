// The PostgreSQL engine's catalogue reads: the tables behind a result's columns, a
// table's columns, whether an object exists.
#include "data/provider/PostgresEngineImpl.h"

#include <QHash>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <cstdlib>

namespace stravon::engine::postgres {

namespace {

// A default as the catalogue prints it, with the cast PostgreSQL adds to a literal taken
// off ("'x'::character varying" gives 'x', "'-1'::integer" gives -1), so that both engines
// report the same text for the same declaration.
QString normalizeDefault(const QString& expression) {
    static const QRegularExpression literalCast(
        QStringLiteral("^'((?:[^']|'')*)'::([a-z][a-z0-9_ ]*)(\\(\\d+(,\\d+)?\\))?$"));
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    const QRegularExpressionMatch m = literalCast.match(expression);
    if (!m.hasMatch()) return expression;
    const QString inner = m.captured(1);
    const QString type = m.captured(2);
    const bool numericType = type == QLatin1String("integer") || type == QLatin1String("bigint") ||
                             type == QLatin1String("smallint") || type == QLatin1String("numeric") ||
                             type == QLatin1String("real") || type == QLatin1String("double precision");
    if (numericType && number.match(inner).hasMatch()) return inner;
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

bool isAutoIncrement(char identity, const QString& defaultText) {
    return identity == 'a' || identity == 'd' || defaultText.startsWith(QLatin1String("nextval("));
}

QString spellFromRegistry(const QString& serverName) {
    if (serverName.toLower() != serverName) return serverName;
    const QString registered = registeredSpelling(serverName);
    return registered.isEmpty() ? serverName : registered;
}

}  // namespace

void PostgresCatalogue::loadTables(const std::vector<Oid>& oids) {
    QByteArray list = "{";
    for (size_t i = 0; i < oids.size(); ++i) {
        if (i) list += ',';
        list += QByteArray::number(oids[i]);
    }
    list += '}';
    static const QByteArray sql =
        QByteArray("SELECT a.attrelid, c.relname, a.attnum, a.attname, a.attnotnull, ") + kPgColumnDefaultSql +
        ", a.attidentity "
        "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE a.attrelid = ANY($1::oid[]) AND a.attnum > 0 AND NOT a.attisdropped";
    const Result r = engine_.runParams(sql.constData(), {list});
    QHash<Oid, std::shared_ptr<TableMeta>> loaded;
    for (Oid oid : oids) loaded.insert(oid, std::make_shared<TableMeta>());
    const int rows = PQntuples(r.get());
    for (int row = 0; row < rows; ++row) {
        const Oid oid = Oid(std::strtoul(PQgetvalue(r.get(), row, 0), nullptr, 10));
        const auto meta = loaded.value(oid);
        if (!meta) continue;
        meta->name = QString::fromUtf8(PQgetvalue(r.get(), row, 1));
        ColumnMeta c;
        c.name = QString::fromUtf8(PQgetvalue(r.get(), row, 3));
        c.notNull = PQgetvalue(r.get(), row, 4)[0] == 't';
        const QString rawDefault = QString::fromUtf8(PQgetvalue(r.get(), row, 5));
        c.autoIncrement = isAutoIncrement(PQgetvalue(r.get(), row, 6)[0], rawDefault);
        c.defaultText = normalizeDefault(rawDefault);
        meta->columns.insert(std::atoi(PQgetvalue(r.get(), row, 2)), std::move(c));
    }
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) tables_.insert(it.key(), it.value());
}

std::vector<TableColumn> PostgresCatalogue::tableColumns(const QString& table) {
    engine_.enter();
    QString schema, name;
    detail::splitQualifiedName(table, schema, name);
    if (name.isEmpty()) return {};
    static const QByteArray sql =
        QByteArray("WITH rel AS ("
        "  SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        "  WHERE lower(c.relname) = lower($1) AND c.relkind IN ('r', 'v', 'm', 'f', 'p')"
        "    AND CASE WHEN $2 = '' THEN pg_table_is_visible(c.oid) ELSE lower(n.nspname) = lower($2) END"
        "  ORDER BY c.relname = $1 DESC, c.relname = lower($1) DESC LIMIT 1) "
        "SELECT a.attname, a.atttypid, a.atttypmod, a.attnotnull, ") + kPgColumnDefaultSql +
        ", a.attidentity, a.attgenerated,"
        "  COALESCE((SELECT k.ord FROM pg_index i, unnest(i.indkey::int2[]) WITH ORDINALITY k(attnum, ord)"
        "            WHERE i.indrelid = a.attrelid AND i.indisprimary AND k.attnum = a.attnum), 0) "
        "FROM rel JOIN pg_attribute a ON a.attrelid = rel.oid AND a.attnum > 0 AND NOT a.attisdropped "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "ORDER BY a.attnum";
    const Result r = engine_.runParams(sql.constData(), {name.toUtf8(), schema.toUtf8()});
    std::vector<TableColumn> columns;
    const int rows = PQntuples(r.get());
    columns.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        TableColumn c;
        c.name = spellFromRegistry(QString::fromUtf8(PQgetvalue(r.get(), row, 0)));
        c.adoType = mapType(Oid(std::strtoul(PQgetvalue(r.get(), row, 1), nullptr, 10)),
                            std::atoi(PQgetvalue(r.get(), row, 2)))
                        .adoType;
        c.nullable = PQgetvalue(r.get(), row, 3)[0] != 't';
        const QString rawDefault = QString::fromUtf8(PQgetvalue(r.get(), row, 4));
        c.autoIncrement = isAutoIncrement(PQgetvalue(r.get(), row, 5)[0], rawDefault);
        c.defaultText = normalizeDefault(rawDefault);
        c.generated = PQgetvalue(r.get(), row, 6)[0] == 's';
        c.pkOrdinal = std::atoi(PQgetvalue(r.get(), row, 7));
        columns.push_back(std::move(c));
    }
    return columns;
}

bool PostgresCatalogue::objectExists(const QString& qualified) {
    engine_.enter();
    QString schema, name;
    detail::splitQualifiedName(qualified, schema, name);
    if (name.isEmpty()) return false;
    const Result r = engine_.runParams(
        "SELECT EXISTS ("
        "  SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        "  WHERE lower(c.relname) = lower($1) AND c.relkind IN ('r', 'v', 'm', 'f', 'p')"
        "    AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
        "    AND CASE WHEN $2 = '' THEN pg_table_is_visible(c.oid) ELSE lower(n.nspname) = lower($2) END"
        ") OR EXISTS ("
        "  SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
        "  WHERE lower(p.proname) = lower($1) AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
        "    AND CASE WHEN $2 = '' THEN pg_function_is_visible(p.oid) ELSE lower(n.nspname) = lower($2) END)",
        {name.toUtf8(), schema.toUtf8()});
    return PQntuples(r.get()) == 1 && PQgetvalue(r.get(), 0, 0)[0] == 't';
}

}  // namespace stravon::engine::postgres
