/*
 * Brings a database to the schema the program expects by running, in a fixed order, the steps it
 * has not recorded yet. Steps register themselves in a shared list while the program loads; the
 * list is sorted and checked, and Upgrade compares its names with those in SchemaStep. Each
 * missing step gets a fresh StepContext, which gathers added columns by table and sends them
 * before statements that could depend on them, and is recorded in the transaction that applies it.
 * A preparation lock spans the whole run. Spellings and SQL functions have to be in place first,
 * an order PrepareDatabase keeps.
 */
#include "schema/Schema.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "data/SqlFunctions.h"
#include "data/WriteDoor.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/SqliteRebuild.h"
#include "schema/StepsSetup.h"
#include "schema/Tables.h"

#include <QFile>
#include <QSet>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace corvalt::schema {

using namespace sqliterebuild;

namespace {

const QString kStepTable = QStringLiteral("SchemaStep");
// Where the first releases recorded their numbered steps.
const QString kVersionTable = QStringLiteral("SchemaVersion");
// The numbered steps of the first releases, now "core.1".."core.<n>".
constexpr int kNumberedSteps = 9;

const QString kSource = QStringLiteral("Schema::Upgrade");

// A static inside the function is built at the first call, so a registration running during static
// initialisation finds the list ready whatever the order in which the source files are
// initialised.
std::vector<Step>& registry() {
    static std::vector<Step> steps;
    return steps;
}

// The place of an area in kAreaOrder; a topic "pay-run" takes the place of "pay".
int areaRank(const QString& area) {
    const QString folder = area.section(QLatin1Char('-'), 0, 0);
    const auto* begin = std::begin(kAreaOrder);
    const auto* end = std::end(kAreaOrder);
    for (const auto* it = begin; it != end; ++it)
        if (folder == QLatin1String(*it)) return static_cast<int>(it - begin);
    // An unknown area has no place in the order; Ordered turns this value into an error.
    return -1;
}

bool stepRecorded(stravon::DBConnection& conn, const QString& name) {
    return !ReadColumn(conn, QStringLiteral("SELECT Name FROM ") + kStepTable +
                                 QStringLiteral(" WHERE Name = ") + SqlText(name))
                .empty();
}

// Runs inside the caller's transaction, so the name is kept only if the work it stands for is kept
// too. PostgreSQL enforces the column lengths of SchemaStep: a name over 60 characters or a
// description over 200 fails here and takes the step back with it.
void recordStep(stravon::DBConnection& conn, const QString& name, const QString& description) {
    conn.Execute(QStringLiteral("INSERT INTO ") + kStepTable +
                 QStringLiteral(" (Name, Description, Applied) VALUES (") + SqlText(name) +
                 QStringLiteral(", ") + SqlText(description) + QStringLiteral(", CURRENT_TIMESTAMP)"));
}

void rollbackQuietly(stravon::DBConnection& conn) {
    try {
        conn.RollbackTrans();
    } catch (...) {
        // The error that made us roll back is the one to report.
    }
}

// Held by one preparation of the schema at a time: a second program preparing the same
// database waits here, and then reads the steps the first has recorded. On PostgreSQL a
// session lock of the server; on SQLite an exclusive lock on a file beside the
// database (the database file itself is never opened twice: closing a second handle
// would drop the engine's own locks).
class PreparationLock {
public:
    // Returns only when the wait is over. The PostgreSQL wait has no limit of its own, while the
    // SQLite one gives up after ten minutes with an error.
    explicit PreparationLock(stravon::DBConnection& conn) : conn_(conn), kind_(stravon::Dialect::Kind(conn)) {
        if (kind_ == EngineKind::PostgreSQL) {
            // The lock belongs to the session, not to a transaction, so the commits and rollbacks
            // of the steps leave it held. The outer count makes the result an ordinary number,
            // where the function itself returns void.
            conn_.Execute(QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_lock(%1)) AS l").arg(kAdvisoryKey))->CloseRecordset();
            held_ = true;
            return;
        }
        const QString file = mainFile();
        if (file.isEmpty()) return;  // a database in memory has no second program
        // For "unit.db" this is "unit.db-schema.lock" in the same folder. The descriptor is closed
        // on exec because a child program that inherited it would keep the lock alive after this
        // one had closed its own. The file stays on disk after use: deleting it could leave two
        // programs each locking a different file of the same name.
        fd_ = ::open(QFile::encodeName(file + QStringLiteral("-schema.lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;  // a read-only folder: the engine's write lock still serialises the steps
        using clock = std::chrono::steady_clock;
        // A steady clock, so a change of the system's time neither shortens nor lengthens the
        // wait.
        const auto giveUp = clock::now() + std::chrono::minutes(10);
        // The lock is asked for without blocking, every 50 milliseconds, because a blocking call
        // could not honour the time limit. Only a lock held elsewhere or an interrupted call is
        // tried again.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (clock::now() > giveUp)
                throw corvalt::Error(5, kSource,
                                     QStringLiteral("Schema bazei de date este pregatita de alt program "
                                                    "de prea mult timp: %1")
                                         .arg(file));
            QThread::msleep(50);
        }
    }
    ~PreparationLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
        // True only after the server granted the advisory lock, so an SQLite connection ends here.
        if (!held_) return;
        try {
            conn_.Execute(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kAdvisoryKey))->CloseRecordset();
        } catch (...) {
            // The session's end releases it anyway.
        }
    }
    // A copy would close the same descriptor, or unlock the same key, a second time.
    PreparationLock(const PreparationLock&) = delete;
    PreparationLock& operator=(const PreparationLock&) = delete;

private:
    // Any fixed number that no other lock of the program uses.
    static constexpr qint64 kAdvisoryKey = 0x436F72765363684CLL;

    QString mainFile() const {
        auto rs = conn_.Execute(QStringLiteral("PRAGMA database_list"));
        QString file;
        while (rs && !rs->Eof()) {
            if (rs->Fields()->Item(1)->Value().toText() == QLatin1String("main"))
                file = rs->Fields()->Item(2)->Value().toText();
            rs->MoveNext();
        }
        if (rs) rs->CloseRecordset();
        return file;
    }

    stravon::DBConnection& conn_;
    EngineKind kind_;
    int fd_ = -1;
    bool held_ = false;
};

// Creates the table of step names. A database of the first releases gets the names
// of the numbered steps it has, which are not run again.
void ensureStepTable(stravon::DBConnection& conn) {
    // The usual case once a database has been prepared: the numbered steps were copied when the
    // table was made and are not looked at again.
    if (stravon::Dialect::ObjectExists(conn, kStepTable)) return;
    conn.BeginTrans();
    try {
        conn.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kStepTable +
                     QStringLiteral(" (Name VARCHAR(60) NOT NULL PRIMARY KEY, Description VARCHAR(200), "
                                    "Applied TIMESTAMP)"));
        // Taken before the emptiness test below, so that no other session can add names between
        // that test and the inserts.
        if (stravon::Dialect::Kind(conn) == EngineKind::PostgreSQL)
            conn.Execute(QStringLiteral("LOCK TABLE ") + kStepTable + QStringLiteral(" IN EXCLUSIVE MODE"));
        // The old numbers are copied only into an empty table. Names already there mean the copy
        // has been done, and inserting them again would break the primary key.
        if (stravon::Dialect::ObjectExists(conn, kVersionTable) &&
            ReadColumn(conn, QStringLiteral("SELECT Name FROM ") + kStepTable).empty()) {
            auto rs = conn.Execute(QStringLiteral("SELECT Version, Description FROM ") + kVersionTable +
                                   QStringLiteral(" ORDER BY Version"));
            // The rows are read to the end and the recordset closed before the first insert, so no
            // read is open on the connection while it writes.
            std::vector<std::pair<int, QString>> numbered;
            while (rs && !rs->Eof()) {
                numbered.emplace_back(rs->Fields()->Item(0)->Value().toInt32(),
                                      rs->Fields()->Item(1)->Value().toText());
                rs->MoveNext();
            }
            if (rs) rs->CloseRecordset();
            for (const auto& [version, description] : numbered) {
                // Versions 1 to 9 become "core.1" to "core.9". A 10 has no step to stand for it,
                // so the error rolls back the new table together with the names already copied.
                if (version < 1 || version > kNumberedSteps)
                    throw corvalt::Error(
                        5, kSource,
                        QStringLiteral("Baza de date are schema %1, mai noua decat programul (%2)")
                            .arg(version)
                            .arg(kNumberedSteps));
                recordStep(conn, QStringLiteral("core.%1").arg(version), description);
            }
        }
        conn.CommitTrans();
    } catch (...) {
        rollbackQuietly(conn);
        throw;
    }
}

// Puts a statement on one line for an error message and keeps it within 120 characters: a text of
// 121 is cut to its first 117 and three dots.
QString shortened(const QString& sql) {
    const QString s = sql.simplified();
    return s.size() > 120 ? s.left(117) + QStringLiteral("...") : s;
}

// Compares without regard to case, because PostgreSQL stores an unquoted name in lower case while
// SQLite keeps it as written. On PostgreSQL only the current schema counts, so an index of the
// same name in another schema is not taken for this one.
bool indexExists(stravon::DBConnection& conn, EngineKind kind, const QString& name) {
    const QString sql =
        kind == EngineKind::PostgreSQL
            ? QStringLiteral(
                  "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()"
                  " AND lower(indexname) = lower(%1)")
            : QStringLiteral(
                  "SELECT name FROM sqlite_master WHERE type = 'index' AND lower(name) = lower(%1)");
    return !ReadColumn(conn, sql.arg(SqlText(name))).empty();
}

// A name a step creates takes its spelling only when the start has not made one known
// already (RegisterSpellings, before the steps): a later table's own spelling of a
// column ("nrcrt" of a plug-in's table) would otherwise change, for this run only,
// how every result names that column ("NrCrt" of pDaSupli), and a grid's heading with
// it, until the program starts again.
void registerUnknownSpelling(const QString& name) {
    if (stravon::engine::registeredSpelling(name).isEmpty()) stravon::engine::registerSpelling(name);
}

void registerTableSpellings(const Table& table) {
    registerUnknownSpelling(table.name);
    if (!table.archiveName.isEmpty()) registerUnknownSpelling(table.archiveName);
    for (const Column& c : table.columns) registerUnknownSpelling(c.name);
}

// The table and its twin, by name.
QStringList namesOf(const Table& table) {
    QStringList names{table.name};
    if (!table.archiveName.isEmpty()) names << table.archiveName;
    return names;
}

}  // namespace

namespace detail {

// While this is on, addColumnTo holds no columns on PostgreSQL, and Upgrade commits a new SQLite
// database step by step instead of as a whole.
void AlwaysAlterTableToAddColumns(bool on) {
    SetAlwaysAlter(on);
}

}  // namespace detail

StepRegistration::StepRegistration(const char* area, int number, const char* description,
                                   std::function<void(StepContext&)> apply, std::function<void()> spellings) {
    // The order of registration does not matter, since Steps sorts the list. A registration has to
    // come before the first call of Steps, though, because that call takes a copy and later
    // additions are not in it.
    registry().push_back(Step{QLatin1String(area), number, QString::fromUtf8(description), std::move(apply),
                              std::move(spellings)});
}

StepContext::StepContext(stravon::DBConnection& conn, bool holdColumns)
    : conn_(conn), kind_(stravon::Dialect::Kind(conn)), holdColumns_(holdColumns) {}

// Held columns are sent at this call, not when the connection is used. A step that adds more
// columns after taking the reference should ask for it again before running SQL that needs them.
stravon::DBConnection& StepContext::connection() {
    beforeStatement();
    return conn_;
}

// Free SQL may read the held columns, so they are added first, and it may change the columns of
// any table, so what was read about them is forgotten.
void StepContext::beforeStatement() {
    flush();
    knownColumns_.clear();
}

void StepContext::execute(const QString& sql) {
    beforeStatement();
    // Set after the flush, which puts the names of the columns it adds here. An error then names
    // the statement that really failed.
    object_ = shortened(sql);
    conn_.Execute(sql);
}

// The table and its twin are looked up separately, so a database that has only one of them gets
// just the other. A table already there is left as it is: its columns are not compared with the
// definition. The result is true if either was created.
bool StepContext::ensureTable(const Table& table) {
    registerTableSpellings(table);
    bool created = false;
    for (const QString& name : namesOf(table)) {
        object_ = name;
        if (stravon::Dialect::ObjectExists(conn_, name)) continue;
        flush();
        object_ = name;
        conn_.Execute(CreateTableSql(kind_, table, name));
        knownColumns_.remove(name.toLower());
        created = true;
    }
    return created;
}

// Does nothing on SQLite, which has no such storage setting. The result says whether the setting
// was changed, so a table that already has the wanted percent gives false.
bool StepContext::ensureFill(const QString& table, int percent) {
    if (kind_ != EngineKind::PostgreSQL) return false;
    beforeStatement();
    object_ = table;
    const QString setting = QStringLiteral("fillfactor=") + QString::number(percent);
    const auto rs = conn_.Execute(QStringLiteral("SELECT array_to_string(reloptions, ',') FROM pg_class WHERE oid = "
                                                 "to_regclass(") +
                                  SqlText(table) + QLatin1Char(')'));
    // The options are split at the commas and compared whole. A search inside the text would find
    // "fillfactor=10" in "fillfactor=100" and leave the table unchanged.
    if (rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toText().split(QLatin1Char(',')).contains(setting))
        return false;
    // A lock that neither the reads nor the writes of the table wait for; nothing rewritten.
    conn_.Execute(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" SET (") + setting + QLatin1Char(')'));
    return true;
}

// Answers for the table as it will be after the flush, by looking through the held columns before
// the database. Without that, a step ensuring the same column twice would hold it twice and the
// flush would fail on the duplicate.
bool StepContext::hasColumn(const QString& table, const QString& column) {
    const QString folded = table.toLower();
    const QString foldedColumn = column.toLower();
    for (const HeldColumns& held : held_)
        if (held.table.toLower() == folded)
            for (const Column& c : held.columns)
                if (c.name.toLower() == foldedColumn) return true;
    if (!holdColumns_) return stravon::Dialect::ColumnExists(conn_, table, column);
    auto known = knownColumns_.find(folded);
    // A table's columns are read once and kept in lower case, so a step that ensures twenty
    // columns of one table asks the database for the names once, as long as no other statement
    // clears them in between.
    if (known == knownColumns_.end()) {
        const QStringList names = stravon::Dialect::ColumnNames(conn_, table);
        if (names.isEmpty()) return false;  // no such table: the addition will say so
        QSet<QString> set;
        for (const QString& n : names) set.insert(n.toLower());
        known = knownColumns_.insert(folded, set);
    }
    return known->contains(foldedColumn);
}

// Adds the column to one table, now or at the next flush. PostgreSQL can hold any column unless
// altering is forced; SQLite holds only those that RebuildableColumn accepts, and the others go
// out at once.
void StepContext::addColumnTo(const QString& name, const Column& column) {
    const QString folded = name.toLower();
    const bool holdable =
        holdColumns_ && (kind_ == EngineKind::PostgreSQL ? !AlwaysAlter()
                                                         : RebuildableColumn(column));
    if (holdable) {
        auto held = std::find_if(held_.begin(), held_.end(),
                                 [&](const HeldColumns& h) { return h.table.toLower() == folded; });
        // Tables keep the order in which they were first given a column, and columns the order in
        // which they were added; the flush follows both.
        if (held == held_.end()) held = held_.insert(held_.end(), HeldColumns{name, {}});
        held->columns.push_back(column);
    } else {
        // The columns held before it come first.
        flushTable(folded);
        object_ = name + QLatin1Char('.') + column.name;
        // On SQLite the route for an empty table is tried first; when it reports that it did not
        // apply, the column is added by an ordinary ALTER TABLE.
        if (!(kind_ == EngineKind::SQLite && AddColumnsToEmptyTable(conn_, name, {column})))
            conn_.Execute(AddColumnSql(kind_, name, column));
    }
    const auto known = knownColumns_.find(folded);
    // Only a list already read is extended. Starting one here with this single column would make
    // hasColumn deny all the table's other columns.
    if (known != knownColumns_.end()) known->insert(column.name.toLower());
}

// Sends one table's held columns. On PostgreSQL, columns A and B go out as one ALTER TABLE with
// two ADD COLUMN clauses, so the table is locked and altered once. SQLite accepts one added column
// in a statement, so a table the empty-table route does not take gets a statement for each.
void StepContext::addHeld(const HeldColumns& held) {
    QStringList names;
    for (const Column& c : held.columns) names << c.name;
    object_ = held.table + QLatin1Char('.') + names.join(QStringLiteral(", "));
    if (kind_ == EngineKind::PostgreSQL) {
        QStringList clauses;
        for (const Column& c : held.columns) clauses << QStringLiteral("ADD COLUMN ") + ColumnSql(kind_, c);
        conn_.Execute(QStringLiteral("ALTER TABLE ") + held.table + QLatin1Char(' ') +
                      clauses.join(QStringLiteral(", ")));
        return;
    }
    if (AddColumnsToEmptyTable(conn_, held.table, held.columns)) return;
    for (const Column& c : held.columns) {
        // Narrowed from the whole list to the column being added, so an error names that one.
        object_ = held.table + QLatin1Char('.') + c.name;
        conn_.Execute(AddColumnSql(kind_, held.table, c));
    }
}

// Sends the held columns of one table and leaves the other tables' waiting. The name must already
// be in lower case, as the comparison folds only the held side.
void StepContext::flushTable(const QString& folded) {
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [&](const HeldColumns& h) { return h.table.toLower() == folded; });
    if (held == held_.end()) return;
    const HeldColumns columns = std::move(*held);
    held_.erase(held);
    addHeld(columns);
}

void StepContext::flush() {
    while (!held_.empty()) {
        const HeldColumns columns = std::move(held_.front());
        // Taken off the list before it is sent, so a statement that fails is not sent again by a
        // later flush.
        held_.erase(held_.begin());
        addHeld(columns);
    }
}

// Checks the table and its twin each on its own: where pCorvalt has the column and pArhCorvalt
// lacks it, only the twin is altered. A true result means the column was missing and will be there
// after the flush; it may still be held when the call returns.
bool StepContext::ensureColumn(const Table& table, const Column& column) {
    registerUnknownSpelling(column.name);
    bool added = false;
    for (const QString& name : namesOf(table)) {
        object_ = name + QLatin1Char('.') + column.name;
        if (hasColumn(name, column.name)) continue;
        addColumnTo(name, column);
        added = true;
    }
    return added;
}

// Looks only at the index's name. An index of that name with other columns, or without the
// uniqueness asked for, counts as present and is left alone.
bool StepContext::ensureIndex(const Table& table, const QString& name, const QStringList& columns,
                              bool unique) {
    const QString head = unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ");
    bool created = false;
    const QStringList tables = namesOf(table);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // The twin's index needs a name of its own, because index names are unique in a PostgreSQL
        // schema and in an SQLite database, not just within their table.
        const QString index = i == 0 ? name : ArchiveNameOf(name);
        object_ = index;
        if (indexExists(conn_, kind_, index)) continue;
        // The index may cover a column that is still held.
        flush();
        object_ = index;
        conn_.Execute(head + index + QStringLiteral(" ON ") + tables[i] + QStringLiteral(" (") +
                      columns.join(QStringLiteral(", ")) + QLatin1Char(')'));
        created = true;
    }
    return created;
}

// Works on the one table named and not on its archive twin, which needs a call of its own. Columns
// that are not there are passed over, and if none is left nothing is run.
void StepContext::dropColumns(const QString& table, const QStringList& columns) {
    beforeStatement();
    QSet<QString> has;
    for (const QString& c : stravon::Dialect::ColumnNames(conn_, table)) has.insert(c.toLower());
    QStringList present;
    for (const QString& c : columns)
        if (has.contains(c.toLower())) present << c;
    if (present.isEmpty()) return;
    object_ = table + QLatin1Char('.') + present.join(QStringLiteral(", "));
    if (kind_ == EngineKind::PostgreSQL) {
        QStringList clauses;
        for (const QString& c : present) clauses << QStringLiteral("DROP COLUMN ") + c;
        conn_.Execute(QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ') + clauses.join(QStringLiteral(", ")));
    } else if (!DropColumnsByRebuild(conn_, table, present)) {
        for (const QString& c : present) {
            object_ = table + QLatin1Char('.') + c;
            conn_.Execute(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ") + c);
        }
    }
    knownColumns_.remove(table.toLower());
}

// Unlike ensureTable, it does not ask whether the table exists, so an existing table or twin makes
// it fail, and it registers no spellings.
void StepContext::createTable(const Table& table) {
    flush();
    for (const QString& name : namesOf(table)) {
        object_ = name;
        conn_.Execute(CreateTableSql(kind_, table, name));
        knownColumns_.remove(name.toLower());
    }
}

// Does not check for the column, in the table or in its twin, so the caller must know that both
// lack it. As the column may be held, an engine error can come at a later flush instead of at this
// call.
void StepContext::addColumn(const Table& table, const Column& column) {
    for (const QString& name : namesOf(table)) {
        object_ = name + QLatin1Char('.') + column.name;
        addColumnTo(name, column);
    }
}

// Makes a view of one row and one column. The value goes into the SQL as it stands: 1 gives
// "SELECT 1 AS" and the column's name, while a text has to arrive already quoted.
void StepContext::createMarker(const QString& name, const QString& column, const QString& valueSql) {
    beforeStatement();
    object_ = name;
    conn_.Execute(QStringLiteral("CREATE VIEW ") + name + QStringLiteral(" AS SELECT ") + valueSql +
                  QStringLiteral(" AS ") + column);
}

void StepContext::report(const QString& notice) {
    notices_ << notice;
}

// Works on its own copy and refuses a list that could not be run reliably. A dot in the area is
// refused because it separates area and number in names such as "core.3", and a closing dash
// because it announces a topic that is not there.
std::vector<Step> Ordered(std::vector<Step> steps) {
    static const QString source = QStringLiteral("Schema::Steps");
    for (const Step& s : steps)
        if (areaRank(s.area) < 0 || s.area.endsWith(QLatin1Char('-')) || s.area.contains(QLatin1Char('.')) ||
            s.number < 1)
            throw corvalt::Error(
                5, source,
                QStringLiteral("Pasul %1 al schemei nu are o zona cunoscuta si un numar").arg(s.name()));
    // By the area's place, then by its full name, then by number. "pay" comes before "pay-run"
    // because a text sorts before a longer one that starts with it, and step 10 follows step 9
    // because numbers are compared as numbers.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        const int ra = areaRank(a.area);
        const int rb = areaRank(b.area);
        if (ra != rb) return ra < rb;
        if (a.area != b.area) return a.area < b.area;  // the area's own steps, then its topics
        return a.number < b.number;
    });
    // After the sort, two steps with the same area and number are neighbours, so comparing each
    // with the one before it finds every duplicate.
    for (size_t i = 1; i < steps.size(); ++i)
        if (steps[i].area == steps[i - 1].area && steps[i].number == steps[i - 1].number)
            throw corvalt::Error(5, source,
                                 QStringLiteral("Doi pasi ai schemei au acelasi nume %1: \"%2\" si \"%3\"")
                                     .arg(steps[i].name(), steps[i - 1].description, steps[i].description));
    return steps;
}

// Sorted and checked at the first call, then shared. If the check throws, nothing is stored and
// the next call tries again.
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = Ordered(registry());
    return steps;
}

const QStringList& RuleMarkers() {
    static const QStringList markers = {
        QStringLiteral("Ordonata4Din2017"), QStringLiteral("OUG79Din2017"),
        QStringLiteral("OUG3Din2018"),      QStringLiteral("OUG8Din2018"),
        QStringLiteral("OUG114Din2018"),    QStringLiteral("L19Din2020"),
        QStringLiteral("Ordin1166Din2022"), QStringLiteral("Ordonanta16Din2022"),
        QStringLiteral("Configurari2023"),  QStringLiteral("FN_OUG34Din2024"),
        QStringLiteral("Oug91din2025"),
    };
    return markers;
}

// Can be asked of a database that has not been prepared: without SchemaStep it reads the old
// version table, where 3 becomes "core.3", and with neither table the list is empty. The names
// come in no promised order.
QStringList AppliedSteps(stravon::DBConnection& conn) {
    QStringList names;
    if (stravon::Dialect::ObjectExists(conn, kStepTable)) {
        for (const QString& n : ReadColumn(conn, QStringLiteral("SELECT Name FROM ") + kStepTable))
            names << n;
    } else if (stravon::Dialect::ObjectExists(conn, kVersionTable)) {
        for (const QString& v : ReadColumn(conn, QStringLiteral("SELECT Version FROM ") + kVersionTable))
            names << QStringLiteral("core.") + v;
    }
    return names;
}

UpgradeResult Upgrade(stravon::DBConnection& conn) {
    return Upgrade(conn, Steps());
}

// Runs the steps the database lacks, or throws at the first that fails. Where each step commits by
// itself, those done before the failure stay recorded and the next run resumes at the failed one.
UpgradeResult Upgrade(stravon::DBConnection& conn, const std::vector<Step>& given, const UpgradeProgress& progress) {
    // The database's own preparation, before any month is open: its steps' writes of the
    // month's tables (the data they move into new columns) pass the month's door.
    const stravon::door::FixtureWriter preparation;
    const std::vector<Step> steps = Ordered(given);
    const EngineKind kind = stravon::Dialect::Kind(conn);
    // Taken before anything is read: a second program finds the steps the first recorded.
    const PreparationLock lock(conn);
    ensureStepTable(conn);

    QStringList applied = AppliedSteps(conn);
    QStringList unknown;
    // A recorded name without a step here means that a newer program has prepared this database.
    // It is refused before any step runs.
    for (const QString& name : applied)
        if (std::none_of(steps.begin(), steps.end(), [&](const Step& s) { return s.name() == name; }))
            unknown << name;
    if (!unknown.isEmpty())
        throw corvalt::Error(
            5, kSource,
            QStringLiteral("Baza de date are pasi ai schemei pe care programul nu ii cunoaste (%1):"
                           " este mai noua decat programul")
                .arg(unknown.join(QStringLiteral(", "))));

    const int total = static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return !applied.contains(s.name()); }));
    int done = 0;
    // With 12 steps, 9 of them recorded, the caller is told 0 of 3, then 1, 2 and 3 of 3. When
    // nothing is missing it is not called at all.
    if (progress && total > 0) progress(0, total);
    // A new SQLite database is built in one transaction: a commit writes the file through
    // to the disk, and a build that fails leaves the database as empty as it was, to be
    // built again at the next start. PostgreSQL keeps a lock for every table a
    // transaction creates, more than a server holds for one: there each step commits.
    const bool whole = kind == EngineKind::SQLite && applied.isEmpty() && total > 0 &&
                       !AlwaysAlter();
    if (whole) conn.BeginTrans();
    UpgradeResult result;
    for (const Step& step : steps) {
        const QString name = step.name();
        if (applied.contains(name)) continue;
        if (step.spellings) step.spellings();
        // New for each step, so held columns, known columns and notices do not pass from one step
        // to the next. It is declared outside the try block because the error message below asks
        // it for the object being worked on.
        StepContext context(conn, true);
        if (!whole) conn.BeginTrans();
        try {
            // Another program may be upgrading the same database: the lock makes it wait,
            // and the names read under it say whether this step is still missing.
            if (kind == EngineKind::PostgreSQL)
                conn.Execute(QStringLiteral("LOCK TABLE ") + kStepTable +
                             QStringLiteral(" IN EXCLUSIVE MODE"));
            // The list read at the start may be out of date by now, so the table is asked again. A
            // step found recorded is neither run nor reported as applied, but still counts in the
            // progress.
            const bool missing = !stepRecorded(conn, name);
            if (missing) {
                step.apply(context);
                // Columns still held would be lost with the context while the step was recorded as
                // done, so they are sent before the record is written.
                context.flush();
                // From here on a failure concerns the step's record, not the last object the step
                // touched.
                context.setObject(kStepTable);
                recordStep(conn, name, step.description);
            }
            if (!whole) conn.CommitTrans();
            if (missing) {
                result.applied << name;
                result.notices << context.notices();
            }
        } catch (const corvalt::Error& e) {
            // When the database is built in one transaction, this undoes the earlier steps as
            // well.
            rollbackQuietly(conn);
            const QString at =
                context.object().isEmpty() ? QString() : QStringLiteral(" la ") + context.object();
            // Keeps the number of the first error and adds the step and the object to its text, as
            // in "a esuat la pCorvalt.Stimulent". The four texts are filled in by one call, so a
            // percent sign and digit inside one of them is not taken for a place to fill.
            throw corvalt::Error(e.number(), kSource,
                                 QStringLiteral("Pasul %1 (%2) al schemei a esuat%3: %4")
                                     .arg(name, step.description, at, e.description()));
        } catch (...) {
            rollbackQuietly(conn);
            throw;
        }
        applied << name;
        if (progress) progress(++done, total);
    }
    if (whole) {
        try {
            conn.CommitTrans();
        } catch (...) {
            rollbackQuietly(conn);
            throw;
        }
    }
    // Reached only when every step has been committed, so a failed upgrade logs no notices.
    // Without a log they are still in the result.
    if (const auto log = conn.LogConsumer()) {
        for (const QString& notice : result.notices) {
            QString line = QStringLiteral("] ") + notice;
            int level = stravon::LogWarn;
            QString context = kSource;
            log->writeToLog(line, level, context);
        }
    }
    return result;
}

// Has to run before the steps: registerUnknownSpelling gives way to a name that is already known,
// so the spellings set here are the ones that last when a step uses the same name in another case.
void RegisterSpellings() {
    using stravon::engine::registerSpelling;
    registerSpelling(kVersionTable);
    registerSpelling(kStepTable);
    for (const QString& name :
         {QStringLiteral("Version"), QStringLiteral("Name"), QStringLiteral("Description"),
          QStringLiteral("Applied"), QStringLiteral("Marker"), QStringLiteral("data")})
        registerSpelling(name);
    for (const QString& name : RuleMarkers()) registerSpelling(name);
    for (const Table& t : AllTables()) {
        registerSpelling(t.name);
        if (!t.archiveName.isEmpty()) registerSpelling(t.archiveName);
        for (const Column& c : t.columns) registerSpelling(c.name);
    }
    for (const Step& step : Steps())
        if (step.spellings) step.spellings();
}

UpgradeResult PrepareDatabase(stravon::DBConnection& conn, const UpgradeProgress& progress) {
    RegisterSpellings();
    // The functions come before the upgrade so that the SQL of a step can call them.
    stravon::CreateSqlFunctions(conn);
    return Upgrade(conn, Steps(), progress);
}

std::vector<Column> UnitIdentificationColumns() {
    std::vector<Column> cs;
    for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{{"AdrLoc", 21},
                                                                                       {"AdrStr", 21},
                                                                                       {"AdrNr", 7},
                                                                                       {"AdrBl", 5},
                                                                                       {"AdrSc", 4},
                                                                                       {"AdrEt", 2},
                                                                                       {"AdrAp", 4}})
        cs.push_back(Text(QLatin1String(name), size));
    cs.push_back(Int(QStringLiteral("AdrSect")));
    cs.push_back(Text(QStringLiteral("AdrJud"), 15));
    // Kept as a number, so a leading zero or a plus sign of a telephone number is not stored.
    cs.push_back(BigInt(QStringLiteral("Telefon")));
    cs.push_back(Text(QStringLiteral("Fax"), 15));
    cs.push_back(Text(QStringLiteral("eMail"), 45));
    cs.push_back(Text(QStringLiteral("Banca"), 30));
    cs.push_back(Text(QStringLiteral("Filiala"), 16));
    cs.push_back(Text(QStringLiteral("ContBancar"), 35));
    cs.push_back(Money(QStringLiteral("CapitalSocial")));
    cs.push_back(Text(QStringLiteral("BancaOP"), 16));
    cs.push_back(Text(QStringLiteral("FilialaOP"), 16));
    for (const char* name :
         {"ContBancarOP", "CodBancaOP", "ContPlataING", "ContPlataBCR", "ContPlataRaiff", "ContPlataPatria"})
        cs.push_back(Text(QLatin1String(name), 35));
    cs.push_back(Text(QStringLiteral("Oper"), 50));
    cs.push_back(TimestampCol(QStringLiteral("DataOper")));
    return cs;
}

void RegisterUnitIdentificationSpellings() {
    // Registers each name without first asking whether one is known, unlike
    // registerUnknownSpelling.
    for (const Column& c : UnitIdentificationColumns()) stravon::engine::registerSpelling(c.name);
}

}  // namespace corvalt::schema
