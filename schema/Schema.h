// Creation and upgrade of the database schema.
//
// The schema is built by named steps, "<area>.<number>" ("core.3", "staff.1",
// "pay.2"). A database records the names of the steps it has in the table
// SchemaStep; an upgrade runs the missing ones, each in a transaction of its own (a
// new SQLite database gets them all in one), in the fixed order of the areas
// (kAreaOrder) and within an area by number. A new database gets every step (its
// columns added table by table: see StepContext). A database of the first releases, which recorded
// numbered steps in SchemaVersion, is given the names "core.1".."core.9" of the steps
// it already has, without running them again.
//
// How to add a step
//   1. Put it in a file of your area in this folder, named Steps<Area><Topic>.cpp (the
//      build picks up every schema/Steps*.cpp; no list to edit). Register it there at
//      namespace scope:
//
//        namespace {
//        void apply(StepContext& step) {
//            step.ensureTable(MonthlyTable(QStringLiteral("pRetineri"), {Int(QStringLiteral("Marca"))})
//                                 .add(Money(QStringLiteral("Suma"))));
//            step.ensureColumn(MonthlyTable(QStringLiteral("pCorvalt")), Int(QStringLiteral("CuRet")));
//            step.ensureIndex(MonthlyTable(QStringLiteral("pRetineri")), QStringLiteral("pRetineri_Marca"),
//                             {QStringLiteral("Marca")});
//        }
//        const StepRegistration retineri{"pay", 1, "Retineri", apply, spellings};
//        }
//
//      `spellings` (optional) makes the names the step adds known to the data library
//      at every start; the ensure helpers do it too when the step runs.
//   2. Take the next free number of your area. Numbers are never reused or renumbered:
//      a released step stays as it is and a change comes as a further step. Two steps
//      with the same name stop the program at its first start (and every test). Work
//      built at the same time as other work of the same area takes a topic of its own,
//      "<area>-<topic>" ("pay-run.1", "pay-leave.1"), numbered from 1: a topic's steps
//      run with its area, after the area's own steps, topics in alphabetical order.
//   3. Build with the ensure helpers: they probe first and do nothing when the table,
//      twin, column or index is there already, so two areas that need the same column
//      both ensure it and either may run first. A table has one owning area, which
//      creates it (with its archive twin, for a monthly table); another area that
//      reads a column of it ensures that column. On a new database a step runs after
//      every step of the areas before its own in kAreaOrder, so it may rely on their
//      tables only; on an older one it may also run after steps of later areas that the
//      database has already, which is why it ensures rather than creates.
//   4. Declare columns through the table model (SchemaModel.h): the types, the case-
//      insensitive collation and, on SQLite, the checks that refuse a text longer than
//      its VARCHAR(n) or a number beyond its NUMERIC(p,s) come with it. A step that
//      writes its own CREATE TABLE gets none of that.
//   5. A step that fails is rolled back whole; the error names the step and the
//      object it was working on. A step that finds something a clerk must look at
//      (and keeps it) says so with `report`; the notices come back from the upgrade.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "schema/SchemaModel.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::schema {

// The areas, in the order their steps run.
inline constexpr const char* kAreaOrder[] = {"core",  "shell",        "setup",  "codes", "staff",
                                             "pay",   "time",         "cards",  "output", "month", "slips",
                                             "lists", "declarations", "plugins"};

// The fill of a table whose rows of the month every payroll run rewrites: half of each
// page for the rows, the other half for their next versions, and a little more room for
// a row that grows (a column written for the first time). At a fill of 50 and more, a
// page of the run's widest rows (pExtensii, some 1,600 bytes a row) keeps three rows and
// has room for two new versions only.
inline constexpr int kRewrittenRowsFill = 45;

// What a step can do on the connection it upgrades.
//
// In an upgrade the columns the ensure helpers add are held back and added together,
// table by table, before anything else reaches the database: before a statement of the
// step, an index, a marker, a new table, the step's own use of the connection, and at
// the end of the step. The columns come out in the order the step gave them, as one
// ALTER TABLE per column would leave them (SQLite reads and checks its whole schema
// again after every ALTER TABLE, and PostgreSQL answers each one in a round trip), and
// the probes of the helpers know the columns held. What the helpers read of a table's
// columns they keep until the step runs a statement or takes the connection. A context
// made without `holdColumns` adds each column at once and reads the catalogue at every
// probe, for a caller that also works on the connection directly.
class StepContext {
public:
    explicit StepContext(stravon::DBConnection& conn, bool holdColumns = false);

    // The connection, with every column held back added.
    stravon::DBConnection& connection();
    EngineKind kind() const { return kind_; }

    // Runs one statement.
    void execute(const QString& sql);

    // Creates the table and its archive twin (when it has one) where they are missing;
    // a table that exists is left as it is. True when something was created.
    bool ensureTable(const Table& table);
    // Adds the column to the table and to its twin where it is missing; existing rows
    // take the default. True when it was added somewhere.
    bool ensureColumn(const Table& table, const Column& column);
    // Creates the index `name` on the table and `ArchiveNameOf(name)` on its twin, where
    // missing. True when one was created.
    bool ensureIndex(const Table& table, const QString& name, const QStringList& columns,
                     bool unique = false);

    // Leaves room in the pages of the table `table` (one table, not its twin) for the
    // next versions of its rows: the pages it fills from now on are filled to `percent`
    // of their room, and a row rewritten later keeps its new version in its own page,
    // which writes no index again. The rows stored already stay where they are; a row
    // rewritten moves once to a page that has the room. PostgreSQL's setting of the
    // table alone: nothing on SQLite, which rewrites a row in place. True when set now.
    bool ensureFill(const QString& table, int percent);

    // Drops those of the columns the table `table` (one table, not its twin) has; its
    // rows keep their other values. For a step that has first carried what the
    // columns hold where it belongs.
    void dropColumns(const QString& table, const QStringList& columns);

    // The same without the probe, for a step that knows the object is new.
    void createTable(const Table& table);
    void addColumn(const Table& table, const Column& column);
    // A rule switched on by the presence of an object: a view of that name with one row,
    // whose column `column` holds `valueSql`.
    void createMarker(const QString& name, const QString& column = QStringLiteral("Marker"),
                      const QString& valueSql = QStringLiteral("1"));

    // Adds the columns held back; the upgrade calls it when the step returns.
    void flush();

    // Something the upgrade found and kept that a person should look at.
    void report(const QString& notice);
    const QStringList& notices() const { return notices_; }

    // The object the step is working on ("pCfgFB.NrLuniBoOb"), named by a failure.
    const QString& object() const { return object_; }
    void setObject(const QString& object) { object_ = object; }

private:
    struct HeldColumns {
        QString table;  // as the step named it
        std::vector<Column> columns;
    };

    // Adds the column to the table `name`, or holds it back.
    void addColumnTo(const QString& name, const Column& column);
    // Adds the columns held back for the table `name` (folded), when there are any.
    void flushTable(const QString& folded);
    void addHeld(const HeldColumns& held);
    bool hasColumn(const QString& table, const QString& column);
    // Before a statement that may change or read the schema: the columns held back
    // added, what was read of the tables forgotten.
    void beforeStatement();

    stravon::DBConnection& conn_;
    EngineKind kind_;
    QString object_;
    QStringList notices_;
    bool holdColumns_;
    std::vector<HeldColumns> held_;               // in the order the tables were first given
    QHash<QString, QSet<QString>> knownColumns_;  // folded table name -> folded column names
};

struct Step {
    QString area;
    int number = 0;
    QString description;
    std::function<void(StepContext&)> apply;
    std::function<void()> spellings;  // names the step adds, made known at every start

    QString name() const { return area + QLatin1Char('.') + QString::number(number); }
};

// Registers a step of the program; declare one at namespace scope in the area's file.
struct StepRegistration {
    StepRegistration(const char* area, int number, const char* description,
                     std::function<void(StepContext&)> apply, std::function<void()> spellings = {});
};

// The program's steps in the order they run. Raises when two share a name or an
// area is not in kAreaOrder.
const std::vector<Step>& Steps();
// Sorts steps into running order, with the same checks.
std::vector<Step> Ordered(std::vector<Step> steps);

// The names of the steps a database has: empty when it has no schema yet.
QStringList AppliedSteps(stravon::DBConnection& conn);

struct UpgradeResult {
    QStringList applied;  // the steps run now, in order
    QStringList notices;  // what they reported
};

// Runs the steps the database lacks (all of the program's by default). A database
// holding a step the program does not know is newer than the program and raises 5.
// A failing step is rolled back and raised with its name and the object it was on.
// `progress`, when given, hears (0, n) before the first of the n steps to run and
// (k, n) after the k-th; nothing when the database has every step.
using UpgradeProgress = std::function<void(int done, int total)>;
UpgradeResult Upgrade(stravon::DBConnection& conn);
UpgradeResult Upgrade(stravon::DBConnection& conn, const std::vector<Step>& steps,
                      const UpgradeProgress& progress = {});

// Makes the names of every table and column known to the data library in their
// schema spelling (PostgreSQL gives them back in lower case otherwise).
void RegisterSpellings();

// The one call after a connection opens: the spellings, then the upgrade.
UpgradeResult PrepareDatabase(stravon::DBConnection& conn, const UpgradeProgress& progress = {});

// The objects whose presence switches on a rule that is law in the working month.
const QStringList& RuleMarkers();

// The date from which the sick-leave rule of 2024 applies, as the text its marker
// holds: an SQL date between apostrophes.
inline constexpr const char* kOug34Din2024Date = "'2024-04-12'";

}  // namespace corvalt::schema
