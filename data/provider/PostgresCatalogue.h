// The PostgreSQL engine's catalogue reads (PostgresCatalogue.cpp): the tables behind a
// result's columns, kept until the schema may have changed, a table's columns, whether
// an object exists. Owned by its engine, read on its session.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QHash>
#include <QString>

#include <libpq-fe.h>

#include <memory>
#include <vector>

#include "data/provider/Engine.h"
#include "data/provider/PostgresTypes.h"

namespace stravon::engine::postgres {

class PostgresEngine;

class PostgresCatalogue {
public:
    explicit PostgresCatalogue(PostgresEngine& engine) : engine_(engine) {}
    PostgresCatalogue(const PostgresCatalogue&) = delete;
    PostgresCatalogue& operator=(const PostgresCatalogue&) = delete;

    // Engine::tableColumns and Engine::objectExists.
    std::vector<TableColumn> tableColumns(const QString& table);
    bool objectExists(const QString& qualified);
    // Reads the tables of these OIDs in one statement.
    void loadTables(const std::vector<Oid>& oids);
    // A table read before (null when it was not, or when it was forgotten since).
    bool knows(Oid table) const { return tables_.contains(table); }
    std::shared_ptr<const TableMeta> table(Oid table) const { return tables_.value(table); }
    // The schema may have changed (or the session closes): nothing read is kept.
    void clear() { tables_.clear(); }

private:
    PostgresEngine& engine_;
    QHash<Oid, std::shared_ptr<const TableMeta>> tables_;
};

}  // namespace stravon::engine::postgres
