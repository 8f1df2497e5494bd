// The database's catalogue read once and answered from memory, for the routines
// that probe many objects and columns in a row (the payroll run, the lists): which
// tables, views and routines exist, which of them are user tables, which columns a
// table has. The answers are those of the probes of stravon::Dialect
// (ObjectExists, ColumnExists) at the time of the last reading.
//
// The rule: a snapshot answers from its last reading and never reads by itself, so
// an object created or dropped since then, or a routine registered or removed since
// then, keeps its earlier answer until Refresh() reads the catalogue again. A routine
// that changes the schema, or that starts a run of probes (the payroll run at its
// start), calls Refresh() first.
//
// Names compare without regard to case and may be qualified ("main.pCorvalt",
// "public.pCorvalt"); an unqualified name is the object the engine would take for it
// (SQLite: temp, main, then the attached databases; PostgreSQL: the search path). The
// engines' own system catalogues (sqlite_schema, pg_catalog, information_schema) are
// not part of the snapshot.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

#include "data/Dialect.h"

namespace stravon {

namespace engine {
class Engine;
}

class DBConnection;

class CatalogueSnapshot {
public:
    // The snapshot of the connection's session, shared by every caller on that session
    // (also by connections that took the session over) and read at its first use; it
    // lives as long as the session. Raises 4002 on a closed connection.
    static std::shared_ptr<CatalogueSnapshot> Of(DBConnection& conn);

    // A snapshot of one's own, read at once. Raises 4002 on a closed connection.
    explicit CatalogueSnapshot(DBConnection& conn);

    // Reads the catalogue again. When the reading fails, the error is raised and the
    // snapshot keeps its previous answers. Raises 4002 when the session has closed.
    void Refresh();

    // A table, view or routine of the database, or a routine of the routine registry
    // (the SQL functions are there too).
    bool ObjectExists(const QString& name) const;
    // A table the program created: no view, no routine, no system table.
    bool UserTableExists(const QString& name) const;
    // The table or view has the column.
    bool ColumnExists(const QString& table, const QString& column) const;
    // The columns of `first` that `second` has too, in the order and spelling of `first`;
    // empty when either is unknown.
    QStringList CommonColumns(const QString& first, const QString& second) const;

private:
    struct Relation {
        QString schema;
        QString name;
        bool userTable = false;
        bool visible = false;  // the object an unqualified name finds
        QStringList columns;
        QHash<QString, int> columnsByFoldedName;
    };
    struct Routine {
        QString schema;
        bool visible = false;
    };
    struct Reading {
        std::vector<Relation> relations;
        QMultiHash<QString, int> relationsByFoldedName;
        QMultiHash<QString, Routine> routinesByFoldedName;
        QStringList registered;  // folded names of the routine registry
        // SQLite: each database's name and schema version at the reading, in the order
        // of the database list; empty for PostgreSQL.
        QString schemaVersions;
    };

    static Reading readSqlite(engine::Engine& eng);
    static QString schemaVersions(engine::Engine& eng);
    static Reading readPostgres(engine::Engine& eng);
    static void addRelation(Reading& reading, Relation relation);
    // The relation a name stands for, or -1.
    static int resolve(const Reading& reading, const QString& name);

    std::weak_ptr<engine::Engine> session_;
    Dialect::EngineKind kind_;
    mutable std::mutex mutex_;
    std::shared_ptr<const Reading> reading_;
};

}  // namespace stravon
