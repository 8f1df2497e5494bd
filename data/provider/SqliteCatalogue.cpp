// The SQLite engine's catalogue reads: a table's or view's columns, the schema that
// holds an object, whether it exists.
#include "data/provider/SqliteCatalogue.h"

#include "data/provider/EngineSupport.h"

#include <QHash>

#include <sqlite3.h>

namespace stravon::engine::sqlite {

namespace {

// Statements prepared for the engine's own catalogue reads, finalized on every exit.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt** out() { return &stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

QString columnText(sqlite3_stmt* stmt, int col) {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt, col)) : QString();
}

}  // namespace

QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

int SqliteCatalogue::schemaVersion() {
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, s.out(), nullptr) != SQLITE_OK) return -1;
    return sqlite3_step(s.get()) == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : -1;
}

std::vector<QString> SqliteCatalogue::schemaSearchOrder() {
    // Unqualified names resolve in temp, then main, then the attached databases.
    std::vector<QString> order{QStringLiteral("temp"), QStringLiteral("main")};
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA database_list", -1, s.out(), nullptr) == SQLITE_OK) {
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            const QString name = columnText(s.get(), 1);
            if (name.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0 &&
                name.compare(QLatin1String("temp"), Qt::CaseInsensitive) != 0)
                order.push_back(name);
        }
    }
    return order;
}

// The schema holding `object` (a table or view, or only a table), searched in `requested`
// when given; empty when there is none.
QString SqliteCatalogue::findSchema(const QString& requested, const QString& object, bool tablesOnly) {
    std::vector<QString> candidates;
    for (const QString& s : schemaSearchOrder())
        if (requested.isEmpty() || s.compare(requested, Qt::CaseInsensitive) == 0) candidates.push_back(s);
    const QByteArray name = object.toUtf8();
    for (const QString& schema : candidates) {
        const QByteArray sql =
            QStringLiteral(
                "SELECT 1 FROM %1.sqlite_schema WHERE type IN ('table'%2) AND name = ?1 "
                "COLLATE NOCASE")
                .arg(quoteIdentifier(schema), tablesOnly ? QString() : QStringLiteral(",'view'"))
                .toUtf8();
        Statement s;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, s.out(), nullptr) != SQLITE_OK) continue;
        sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
        if (sqlite3_step(s.get()) == SQLITE_ROW) return schema;
    }
    return {};
}

std::shared_ptr<const TableInfo> SqliteCatalogue::tableInfo(const QString& schema, const QString& table,
                                                            int version) {
    const QString key = schema.toLower() + QLatin1Char('\x1f') + table.toLower();
    const auto known = tables_.find(key);
    if (known != tables_.end() && known->ddlGeneration == ddlGeneration_ && known->schemaVersion == version)
        return known->info;
    const QByteArray name = table.toUtf8();
    const QByteArray schemaName = schema.toUtf8();

    QByteArray definition;
    {
        const QByteArray sql =
            QStringLiteral(
                "SELECT sql FROM %1.sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE")
                .arg(quoteIdentifier(schema))
                .toUtf8();
        Statement s;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, s.out(), nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
            if (sqlite3_step(s.get()) == SQLITE_ROW)
                definition = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                                        sqlite3_column_bytes(s.get(), 0));
        }
    }
    // Every schema change moves the version, and a schema is built by thousands of them.
    // A table's columns follow from its CREATE TABLE text alone (a view's and a virtual
    // table's do not): while the text is the one read before, so are they. Not while the
    // schema table is writable: a text written there is not yet the one the session
    // knows.
    int writableSchema = 0;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_WRITABLE_SCHEMA, -1, &writableSchema);
    const bool byText = writableSchema == 0 && !definition.isEmpty() && !definition.startsWith("CREATE VIRTUAL");
    if (byText && known != tables_.end() && known->definition == definition) {
        known->ddlGeneration = ddlGeneration_;
        known->schemaVersion = version;
        return known->info;
    }

    auto info = std::make_shared<TableInfo>();
    // AUTOINCREMENT is a word of the CREATE TABLE text only.
    bool declaresAutoincrement = false;
    if (definition.toUpper().contains("AUTOINCREMENT"))  // then read whether it is a word of the text
        detail::scanIdentifiers(QString::fromUtf8(definition), [&](QStringView w, bool quoted) {
            if (!quoted && w.compare(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive) == 0)
                declaresAutoincrement = true;
        });
    Statement s;
    if (sqlite3_prepare_v2(
            db_,
            "SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(?1, ?2) "
            "ORDER BY cid",
            -1, s.out(), nullptr) != SQLITE_OK)
        throw error_(sqlite3_errcode(db_));
    sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
    sqlite3_bind_text(s.get(), 2, schemaName.constData(), int(schemaName.size()), SQLITE_STATIC);
    int keyColumns = 0;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const int hidden = sqlite3_column_int(s.get(), 5);
        if (hidden == 1) continue;  // hidden column of a virtual table
        TableColumn c;
        c.name = columnText(s.get(), 0);
        const QString declared = columnText(s.get(), 1);
        c.adoType = mapDeclaredType(declared).adoType;
        c.pkOrdinal = sqlite3_column_int(s.get(), 4);
        c.nullable = sqlite3_column_int(s.get(), 2) == 0 && c.pkOrdinal == 0;
        c.defaultText = columnText(s.get(), 3);
        c.generated = hidden == 2 || hidden == 3;
        // Only the rowid alias (the table's sole INTEGER PRIMARY KEY) can carry AUTOINCREMENT.
        c.autoIncrement = declaresAutoincrement && c.pkOrdinal == 1 &&
                          declared.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        if (c.pkOrdinal > 0) ++keyColumns;
        info->byFoldedName.insert(c.name.toLower(), int(info->columns.size()));
        info->columns.push_back(std::move(c));
    }
    if (rc != SQLITE_DONE) throw error_(rc);
    if (info->columns.empty()) return nullptr;
    if (keyColumns != 1)
        for (TableColumn& c : info->columns) c.autoIncrement = false;
    tables_.insert(key, KnownTable{info, byText ? definition : QByteArray(), ddlGeneration_, version});
    return info;
}

std::vector<TableColumn> SqliteCatalogue::tableColumns(const QString& table) {
    QString schema, name;
    detail::splitQualifiedName(table, schema, name);
    if (name.isEmpty()) return {};
    const QString found = findSchema(schema, name, false);
    if (found.isEmpty()) return {};
    const auto info = tableInfo(found, name, schemaVersion());
    return info ? info->columns : std::vector<TableColumn>{};
}

bool SqliteCatalogue::objectExists(const QString& qualified) {
    QString schema, name;
    detail::splitQualifiedName(qualified, schema, name);
    return !name.isEmpty() && !findSchema(schema, name, false).isEmpty();
}

void SqliteCatalogue::clear() {
    tables_.clear();
}

}  // namespace stravon::engine::sqlite
