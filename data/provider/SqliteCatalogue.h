// The SQLite engine's catalogue reads (SqliteCatalogue.cpp): the columns of a table or
// view, kept while the schema stays as it was, the schema that holds an object, whether
// it exists; the types a column's declaration gives. Owned by its engine, on its
// session.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/provider/Engine.h"

namespace stravon::engine::sqlite {

// How the values of a column are turned into corvalt::Value.
enum class Kind {
    Int16,
    Int32,
    Int64,
    Single,
    Double,
    Currency,
    NumericDouble,
    Boolean,
    DateTime,
    Time,
    Text,
    Blob,
    Dynamic
};

struct TypeInfo {
    int adoType = adVariant;
    Kind kind = Kind::Dynamic;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

// The ADO type, the width and the reading of a column of the declared type `declared`.
TypeInfo mapDeclaredType(const QString& declared);

// A name "quoted" for a statement's text.
QString quoteIdentifier(const QString& name);

// One table or view as its catalogue describes it.
struct TableInfo {
    std::vector<TableColumn> columns;
    QHash<QString, int> byFoldedName;
};

// A table or view read before, with what it was read under.
struct KnownTable {
    std::shared_ptr<const TableInfo> info;
    QByteArray definition;  // the CREATE TABLE text; empty for a view
    uint64_t ddlGeneration = 0;
    int schemaVersion = 0;
};

// Reads on the session `db` (null once it is closed); what it reads is kept while the
// engine's count of its schema changes, `ddlGeneration`, stays; `error` is the engine's
// error of a result code.
class SqliteCatalogue {
public:
    SqliteCatalogue(sqlite3* const& db, const uint64_t& ddlGeneration, std::function<EngineError(int)> error)
        : db_(db), ddlGeneration_(ddlGeneration), error_(std::move(error)) {}
    SqliteCatalogue(const SqliteCatalogue&) = delete;
    SqliteCatalogue& operator=(const SqliteCatalogue&) = delete;

    // Engine::tableColumns and Engine::objectExists, on an open session.
    std::vector<TableColumn> tableColumns(const QString& table);
    bool objectExists(const QString& qualified);
    // The catalogue of a table or view of a known schema, from the cache while the schema
    // has not changed; null when there is no such object.
    std::shared_ptr<const TableInfo> tableInfo(const QString& schema, const QString& table, int schemaVersion);
    int schemaVersion();
    // The session closes: nothing read is kept.
    void clear();

private:
    std::vector<QString> schemaSearchOrder();
    QString findSchema(const QString& requested, const QString& object, bool tablesOnly);

    sqlite3* const& db_;
    const uint64_t& ddlGeneration_;
    std::function<EngineError(int)> error_;
    QHash<QString, KnownTable> tables_;
};

}  // namespace stravon::engine::sqlite
