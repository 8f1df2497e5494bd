// Creation and upgrade of the database schema. The schema is a list of numbered
// steps; a database records the steps it has in the table SchemaVersion, and an
// upgrade runs the missing ones in order, each in a transaction of its own, so a
// failed step leaves the database at the previous version. A new database gets
// every step; later subsystems add their tables and columns as further steps.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "schema/SchemaModel.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::schema {

// What a step can do on the connection it upgrades.
class StepContext {
public:
    explicit StepContext(stravon::DBConnection& conn);

    stravon::DBConnection& connection() const { return conn_; }
    EngineKind kind() const { return kind_; }

    // Runs one statement.
    void execute(const QString& sql);
    // Creates the table and, when it has one, its archive twin of the same shape.
    void createTable(const Table& table);
    // Adds the column to the table and to its archive twin; existing rows take the default.
    void addColumn(const Table& table, const Column& column);
    // A rule switched on by the presence of an object: a view of that name with one row,
    // whose column `column` holds `valueSql`.
    void createMarker(const QString& name, const QString& column = QStringLiteral("Marker"),
                      const QString& valueSql = QStringLiteral("1"));

private:
    stravon::DBConnection& conn_;
    EngineKind kind_;
};

struct Step {
    int version = 0;
    QString description;
    std::function<void(StepContext&)> apply;
};

// The program's steps, in order, numbered from 1.
const std::vector<Step>& Steps();
int LatestVersion();

// The version a database has reached: 0 when it has no schema yet.
int CurrentVersion(stravon::DBConnection& conn);

// Runs the steps above the database's version up to `target` (all of them by
// default) and returns the version reached. A database newer than the steps raises.
// A failing step is rolled back and raised with its number in the description.
int Upgrade(stravon::DBConnection& conn);
int Upgrade(stravon::DBConnection& conn, const std::vector<Step>& steps, int target);

// Makes the names of every table and column known to the data library in their
// schema spelling (PostgreSQL gives them back in lower case otherwise).
void RegisterSpellings();

// The one call after a connection opens: the spellings, then the upgrade.
int PrepareDatabase(stravon::DBConnection& conn);

// The objects whose presence switches on a rule that is law in the working month.
const QStringList& RuleMarkers();

// The date from which the sick-leave rule of 2024 applies, as the text its marker
// holds: an SQL date between apostrophes.
inline constexpr const char* kOug34Din2024Date = "'2024-04-01'";

}  // namespace corvalt::schema
