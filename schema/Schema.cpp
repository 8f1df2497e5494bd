#include "schema/Schema.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "data/SqlFunctions.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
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

namespace {

const QString kStepTable = QStringLiteral("SchemaStep");
// Where the first releases recorded their numbered steps.
const QString kVersionTable = QStringLiteral("SchemaVersion");
// The numbered steps of the first releases, now "core.1".."core.<n>".
constexpr int kNumberedSteps = 9;

const QString kSource = QStringLiteral("Schema::Upgrade");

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
    return -1;
}

std::vector<QString> readColumn(stravon::DBConnection& conn, const QString& sql) {
    std::vector<QString> out;
    auto rs = conn.Execute(sql);
    if (!rs) return out;
    while (!rs->Eof()) {
        out.push_back(rs->Fields()->Item(0)->Value().toText());
        rs->MoveNext();
    }
    rs->CloseRecordset();
    return out;
}

bool stepRecorded(stravon::DBConnection& conn, const QString& name) {
    return !readColumn(conn, QStringLiteral("SELECT Name FROM ") + kStepTable +
                                 QStringLiteral(" WHERE Name = ") + SqlText(name))
                .empty();
}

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
    explicit PreparationLock(stravon::DBConnection& conn) : conn_(conn), kind_(stravon::Dialect::Kind(conn)) {
        if (kind_ == EngineKind::PostgreSQL) {
            conn_.Execute(QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_lock(%1)) AS l").arg(kAdvisoryKey))->CloseRecordset();
            held_ = true;
            return;
        }
        const QString file = mainFile();
        if (file.isEmpty()) return;  // a database in memory has no second program
        fd_ = ::open(QFile::encodeName(file + QStringLiteral("-schema.lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;  // a read-only folder: the engine's write lock still serialises the steps
        using clock = std::chrono::steady_clock;
        const auto giveUp = clock::now() + std::chrono::minutes(10);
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
        if (!held_) return;
        try {
            conn_.Execute(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kAdvisoryKey))->CloseRecordset();
        } catch (...) {
            // The session's end releases it anyway.
        }
    }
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
    if (stravon::Dialect::ObjectExists(conn, kStepTable)) return;
    conn.BeginTrans();
    try {
        conn.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kStepTable +
                     QStringLiteral(" (Name VARCHAR(60) NOT NULL PRIMARY KEY, Description VARCHAR(200), "
                                    "Applied TIMESTAMP)"));
        if (stravon::Dialect::Kind(conn) == EngineKind::PostgreSQL)
            conn.Execute(QStringLiteral("LOCK TABLE ") + kStepTable + QStringLiteral(" IN EXCLUSIVE MODE"));
        if (stravon::Dialect::ObjectExists(conn, kVersionTable) &&
            readColumn(conn, QStringLiteral("SELECT Name FROM ") + kStepTable).empty()) {
            auto rs = conn.Execute(QStringLiteral("SELECT Version, Description FROM ") + kVersionTable +
                                   QStringLiteral(" ORDER BY Version"));
            std::vector<std::pair<int, QString>> numbered;
            while (rs && !rs->Eof()) {
                numbered.emplace_back(rs->Fields()->Item(0)->Value().toInt32(),
                                      rs->Fields()->Item(1)->Value().toText());
                rs->MoveNext();
            }
            if (rs) rs->CloseRecordset();
            for (const auto& [version, description] : numbered) {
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

QString shortened(const QString& sql) {
    const QString s = sql.simplified();
    return s.size() > 120 ? s.left(117) + QStringLiteral("...") : s;
}

bool indexExists(stravon::DBConnection& conn, EngineKind kind, const QString& name) {
    const QString sql =
        kind == EngineKind::PostgreSQL
            ? QStringLiteral(
                  "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()"
                  " AND lower(indexname) = lower(%1)")
            : QStringLiteral(
                  "SELECT name FROM sqlite_master WHERE type = 'index' AND lower(name) = lower(%1)");
    return !readColumn(conn, sql.arg(SqlText(name))).empty();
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

// ---- Adding a column to an empty SQLite table -----------------------------------
//
// SQLite reads its whole schema again after every ALTER TABLE ... ADD COLUMN, and
// checks it; with the program's schema that costs more than all else a new database
// needs. CREATE TABLE, CREATE INDEX and DROP TABLE read or drop only their own object.
// So a table without rows is dropped and created again with the column written into
// its definition exactly where and as ADD COLUMN writes it (", <definition>" before the
// comma that opens the table's constraints, else before the parenthesis closing the
// column list), and its indexes and triggers are created again from their own texts.
// Views and the triggers of other tables keep naming it by name, as SQLite keeps them
// as text. A table with rows, or anything this cannot read with certainty, takes
// ALTER TABLE. What differs from ADD COLUMN is only where the objects stand in the
// file (their place in sqlite_master and their pages), never what they are.

std::atomic<bool> alwaysAlter{false};

QString rowText(const std::vector<Value>& row, size_t i) {
    return i < row.size() ? row[i].toText() : QString();
}

std::vector<std::vector<Value>> readRows(stravon::DBConnection& conn, const QString& sql) {
    std::vector<std::vector<Value>> out;
    auto rs = conn.Execute(sql);
    if (!rs) return out;
    const int width = static_cast<int>(rs->Fields()->Count());
    while (!rs->Eof()) {
        std::vector<Value> row;
        for (int i = 0; i < width; ++i) row.push_back(rs->Fields()->Item(i)->Value());
        out.push_back(std::move(row));
        rs->MoveNext();
    }
    rs->CloseRecordset();
    return out;
}

// A name between double quotes, as SQL names any object.
QString quotedName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// SQLite compares the names of its objects with ASCII letters folded only.
bool sameObjectName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

bool isNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'$' || c >= 0x80;
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// True when the unquoted word is one that starts a table constraint.
bool startsConstraint(const char16_t* word, qsizetype length) {
    static const char* const words[] = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
    for (const char* w : words) {
        qsizetype k = 0;
        while (k < length && w[k] != '\0') {
            char16_t c = word[k];
            if (c >= u'a' && c <= u'z') c -= 32;
            if (c != char16_t(w[k])) break;
            ++k;
        }
        if (k == length && w[k] == '\0') return true;
    }
    return false;
}

// Where ADD COLUMN writes a new column into a CREATE TABLE text as SQLite keeps it: at
// the comma before the first table constraint, else at the parenthesis that closes the
// column list. -1 when the text has no column list, or anything after it (WITHOUT
// ROWID, STRICT), or cannot be read to its end. The texts run to tens of thousands of
// characters, and one is read for every column added.
qsizetype columnInsertionPoint(const QString& sql) {
    const auto* p = reinterpret_cast<const char16_t*>(sql.utf16());
    const qsizetype n = sql.size();
    int depth = 0;
    bool opened = false;
    qsizetype closedAt = -1;
    qsizetype commaAt = -1;        // a comma of the column list, the token just read
    qsizetype constraintsAt = -1;  // the comma before the first table constraint
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = p[i];
        const char16_t next = i + 1 < n ? p[i + 1] : u'\0';
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (c == u'-' && next == u'-') {
            while (i < n && p[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && next == u'*') {
            i += 2;
            while (i + 1 < n && !(p[i] == u'*' && p[i + 1] == u'/')) ++i;
            if (i + 1 >= n) return -1;
            i += 2;
            continue;
        }
        // A token: nothing may follow the column list.
        if (closedAt >= 0) return -1;
        const qsizetype comma = commaAt;
        commaAt = -1;
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // A doubled quote stands for itself; brackets have no escape.
            const char16_t close = c == u'[' ? u']' : c;
            qsizetype j = i + 1;
            for (;;) {
                while (j < n && p[j] != close) ++j;
                if (j >= n) return -1;
                if (close != u']' && j + 1 < n && p[j + 1] == close) {
                    j += 2;
                    continue;
                }
                break;
            }
            i = j + 1;
        } else if (c == u'(') {
            ++depth;
            opened = true;
            ++i;
        } else if (c == u')') {
            if (--depth < 0) return -1;
            if (depth == 0) closedAt = i;
            ++i;
        } else if (c == u',') {
            if (depth == 1) commaAt = i;
            ++i;
        } else if (isNameChar(c)) {
            qsizetype j = i;
            while (j < n && isNameChar(p[j])) ++j;
            if (comma >= 0 && constraintsAt < 0 && startsConstraint(p + i, j - i)) constraintsAt = comma;
            i = j;
        } else {
            ++i;
        }
    }
    if (!opened || closedAt < 0) return -1;
    return constraintsAt >= 0 ? constraintsAt : closedAt;
}

// A DEFAULT that ADD COLUMN takes on any table and in any SQLite release: none, NULL,
// a number or a text.
bool constantDefault(const QString& sql) {
    static const QRegularExpression literal(
        QStringLiteral("^(NULL|[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?|'([^']|'')*')$"),
        QRegularExpression::CaseInsensitiveOption);
    return sql.isEmpty() || literal.match(sql.trimmed()).hasMatch();
}

// A column that ADD COLUMN would add to an empty table whatever SQLite release: no key
// column (refused always), no NOT NULL column without a default and no computed default
// (refused on some releases even on an empty table): the others are left to ALTER TABLE.
bool rebuildableColumn(const Column& column) {
    if (alwaysAlter.load(std::memory_order_relaxed)) return false;
    if (column.type == ColumnType::Identity) return false;
    if (column.notNull && column.defaultSql.isEmpty()) return false;
    return constantDefault(column.defaultSql);
}

// The SQLite table `table` as sqlite_master keeps it: its own name and definition,
// the texts of its indexes and triggers in the order they were made, and the system
// tables that keep rows about tables (DROP TABLE deletes those). False when anything
// cannot be read with certainty: a temporary table of that name (the one ALTER TABLE
// would change) or a temporary trigger on it (dropped with it), a virtual table, a view.
struct TableObjects {
    QString name;
    QString definition;
    QStringList bookkeeping;
    QStringList dependents;
};

bool readTableObjects(stravon::DBConnection& conn, const QString& table, TableObjects& out) {
    if (!readColumn(conn, QStringLiteral("SELECT name FROM temp.sqlite_master WHERE tbl_name = %1 COLLATE NOCASE")
                              .arg(SqlText(table)))
             .empty())
        return false;
    const auto objects = readRows(
        conn, QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_master WHERE tbl_name = %1"
                             " COLLATE NOCASE OR (type = 'table' AND name IN ('sqlite_sequence', 'sqlite_stat1',"
                             " 'sqlite_stat2', 'sqlite_stat3', 'sqlite_stat4')) ORDER BY rowid")
                  .arg(SqlText(table)));
    for (const auto& row : objects) {
        const QString type = rowText(row, 0);
        const QString objectName = rowText(row, 1);
        if (type == QLatin1String("table") && objectName.startsWith(QLatin1String("sqlite_"))) {
            out.bookkeeping << objectName;
            continue;
        }
        if (!sameObjectName(rowText(row, 2), table)) continue;
        if (type == QLatin1String("table")) {
            if (!out.name.isEmpty()) return false;
            out.name = objectName;
            out.definition = rowText(row, 3);
        } else if (type == QLatin1String("index") || type == QLatin1String("trigger")) {
            // An index SQLite makes for a key or a UNIQUE has no text: the table makes it again.
            if (!row[3].isNull() && !rowText(row, 3).isEmpty()) out.dependents << rowText(row, 3);
        } else {
            return false;
        }
    }
    if (out.name.isEmpty() || out.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) return false;
    return out.definition.startsWith(QLatin1String("CREATE TABLE "));  // not a virtual table
}

// True when a system table keeps a row about the table (its AUTOINCREMENT counter, its
// statistics), which DROP TABLE would lose.
bool hasBookkeepingRows(stravon::DBConnection& conn, const TableObjects& t) {
    for (const QString& system : t.bookkeeping) {
        const QString key = system == QLatin1String("sqlite_sequence") ? QStringLiteral("name") : QStringLiteral("tbl");
        if (!readColumn(conn, QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 = %3 LIMIT 1")
                                  .arg(system, key, SqlText(t.name)))
                 .empty())
            return true;
    }
    return false;
}

// Adds the columns, in their order, to the SQLite table `table` by rebuilding it, when the
// table has no rows and ADD COLUMN would accept each column whatever the rows. False,
// with nothing done, when ALTER TABLE must do it.
bool addColumnsToEmptyTable(stravon::DBConnection& conn, const QString& table, const std::vector<Column>& columns) {
    if (columns.empty()) return true;
    if (!std::all_of(columns.begin(), columns.end(), rebuildableColumn)) return false;

    TableObjects t;
    if (!readTableObjects(conn, table, t)) return false;
    QString definition = t.definition;

    // The text each ADD COLUMN in turn would leave. A column written in goes where the
    // next one will: before the same comma or parenthesis, which it moves by its own
    // length, unless its name is a word that opens a table constraint (its comma is then
    // the first before one), so that the long text is read again only then.
    qsizetype at = columnInsertionPoint(definition);
    QString added;
    for (const Column& column : columns) {
        if (at < 0) return false;
        // ADD COLUMN takes the definition as written, without trailing blanks or semicolons.
        QString columnSql = ColumnSql(EngineKind::SQLite, column);
        while (!columnSql.isEmpty() &&
               (columnSql.back() == QLatin1Char(';') || isBlank(columnSql.back().unicode())))
            columnSql.chop(1);
        const QString piece = QStringLiteral(", ") + columnSql;
        const auto* name = reinterpret_cast<const char16_t*>(column.name.utf16());
        const bool plainName = !column.name.isEmpty() &&
                               std::all_of(name, name + column.name.size(), [](char16_t c) { return isNameChar(c); }) &&
                               !startsConstraint(name, column.name.size());
        if (plainName) {
            added += piece;
            continue;
        }
        definition.insert(at, added + piece);
        added.clear();
        at = columnInsertionPoint(definition);
    }
    if (!added.isEmpty()) definition.insert(at, added);

    const QString quoted = quotedName(t.name);
    if (!readColumn(conn, QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quoted)).empty()) return false;
    if (hasBookkeepingRows(conn, t)) return false;

    // Whole or not at all, also where no transaction is open.
    stravon::DBSavepoint unit(conn);
    conn.Execute(QStringLiteral("DROP TABLE main.") + quoted);
    conn.Execute(definition);
    for (const QString& sql : t.dependents) conn.Execute(sql);
    unit.Release();
    return true;
}

// ---- Dropping columns of an SQLite table ------------------------------------------
//
// ALTER TABLE ... DROP COLUMN reads and checks the whole schema again for every column,
// and refuses a column that a table constraint names, as the checks that an older table
// was given afterwards do. So the table is made again without the columns: its rows
// kept aside, the table dropped and created from its own text less the columns' parts
// (each column's definition and the checks named after it), the rows put back without
// judging them again (a value kept under an older check stays as it was), its indexes
// and triggers made again from their texts.

// The name a part of a column list starts with, unquoted, and where it ends; empty when
// the part starts with no name.
QString leadingName(const QString& part, qsizetype& end) {
    qsizetype i = 0;
    while (i < part.size() && isBlank(part.at(i).unicode())) ++i;
    if (i >= part.size()) return QString();
    const QChar open = part.at(i);
    if (open == QLatin1Char('"') || open == QLatin1Char('`') || open == QLatin1Char('[')) {
        const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
        const qsizetype j = part.indexOf(close, i + 1);
        if (j < 0) return QString();
        end = j + 1;
        return part.mid(i + 1, j - i - 1);
    }
    qsizetype j = i;
    while (j < part.size() && isNameChar(part.at(j).unicode())) ++j;
    end = j;
    return part.mid(i, j - i);
}

// The definition without the parts that define or check the columns (folded names);
// empty when it cannot be read with certainty.
QString definitionWithout(const QString& sql, const QSet<QString>& columns) {
    const auto* p = reinterpret_cast<const char16_t*>(sql.utf16());
    const qsizetype n = sql.size();
    int depth = 0;
    qsizetype openAt = -1;
    qsizetype closeAt = -1;
    std::vector<qsizetype> commas;
    for (qsizetype i = 0; i < n && closeAt < 0;) {
        const char16_t c = p[i];
        const char16_t next = i + 1 < n ? p[i + 1] : u'\0';
        if (c == u'-' && next == u'-') {
            while (i < n && p[i] != u'\n') ++i;
        } else if (c == u'/' && next == u'*') {
            i += 2;
            while (i + 1 < n && !(p[i] == u'*' && p[i + 1] == u'/')) ++i;
            if (i + 1 >= n) return QString();
            i += 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const char16_t close = c == u'[' ? u']' : c;
            qsizetype j = i + 1;
            for (;;) {
                while (j < n && p[j] != close) ++j;
                if (j >= n) return QString();
                if (close != u']' && j + 1 < n && p[j + 1] == close) {
                    j += 2;
                    continue;
                }
                break;
            }
            i = j + 1;
        } else {
            if (c == u'(') {
                if (depth++ == 0) openAt = i;
            } else if (c == u')') {
                if (--depth < 0) return QString();
                if (depth == 0) closeAt = i;
            } else if (c == u',' && depth == 1) {
                commas.push_back(i);
            }
            ++i;
        }
    }
    if (openAt < 0 || closeAt < 0) return QString();
    std::vector<qsizetype> bounds{openAt};
    bounds.insert(bounds.end(), commas.begin(), commas.end());
    bounds.push_back(closeAt);
    QStringList kept;
    for (size_t k = 0; k + 1 < bounds.size(); ++k) {
        const QString part = sql.mid(bounds[k] + 1, bounds[k + 1] - bounds[k] - 1);
        qsizetype end = 0;
        const QString first = leadingName(part, end);
        if (first.compare(QLatin1String("CONSTRAINT"), Qt::CaseInsensitive) == 0) {
            qsizetype unused = 0;
            const QString constraint = leadingName(part.mid(end), unused).toLower();
            bool ofDropped = false;
            for (const char* prefix : {kLengthCheckPrefix, kRangeCheckPrefix})
                if (constraint.startsWith(QLatin1String(prefix)) &&
                    columns.contains(constraint.mid(qsizetype(qstrlen(prefix)))))
                    ofDropped = true;
            if (!ofDropped) kept << part;
            continue;
        }
        const auto* word = reinterpret_cast<const char16_t*>(first.utf16());
        if (!first.isEmpty() && !startsConstraint(word, first.size()) && columns.contains(first.toLower())) continue;
        kept << part;
    }
    if (kept.isEmpty()) return QString();
    return sql.left(openAt + 1) + kept.join(QLatin1Char(',')) + sql.mid(closeAt);
}

// Drops the columns (present ones) of the SQLite table by making it again. False, with
// nothing done, when the table cannot be read with certainty.
bool dropColumnsByRebuild(stravon::DBConnection& conn, const QString& table, const QStringList& columns) {
    TableObjects t;
    if (!readTableObjects(conn, table, t)) return false;
    QSet<QString> dropped;
    for (const QString& c : columns) dropped.insert(c.toLower());
    const QString definition = definitionWithout(t.definition, dropped);
    if (definition.isEmpty() || hasBookkeepingRows(conn, t)) return false;
    QStringList kept;
    for (const QString& c : readColumn(conn, QStringLiteral("SELECT name FROM pragma_table_info(%1)").arg(SqlText(t.name))))
        if (!dropped.contains(c.toLower())) kept << quotedName(c);
    const QString list = kept.join(QStringLiteral(", "));
    const QString quoted = quotedName(t.name);
    const bool rows = !readColumn(conn, QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quoted)).empty();

    stravon::DBSavepoint unit(conn);
    const QString aside = QStringLiteral("temp.corvalt_rows_aside");
    if (rows)
        conn.Execute(QStringLiteral("CREATE TABLE %1 AS SELECT %2 FROM main.%3").arg(aside, list, quoted));
    conn.Execute(QStringLiteral("DROP TABLE main.") + quoted);
    conn.Execute(definition);
    if (rows) {
        conn.Execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        try {
            conn.Execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3").arg(quoted, list, aside));
        } catch (...) {
            conn.Execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
            throw;
        }
        conn.Execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        conn.Execute(QStringLiteral("DROP TABLE ") + aside);
    }
    for (const QString& sql : t.dependents) conn.Execute(sql);
    unit.Release();
    return true;
}

}  // namespace

namespace detail {

void AlwaysAlterTableToAddColumns(bool on) {
    alwaysAlter.store(on, std::memory_order_relaxed);
}

}  // namespace detail

StepRegistration::StepRegistration(const char* area, int number, const char* description,
                                   std::function<void(StepContext&)> apply, std::function<void()> spellings) {
    registry().push_back(Step{QLatin1String(area), number, QString::fromUtf8(description), std::move(apply),
                              std::move(spellings)});
}

StepContext::StepContext(stravon::DBConnection& conn, bool holdColumns)
    : conn_(conn), kind_(stravon::Dialect::Kind(conn)), holdColumns_(holdColumns) {}

stravon::DBConnection& StepContext::connection() {
    beforeStatement();
    return conn_;
}

void StepContext::beforeStatement() {
    flush();
    knownColumns_.clear();
}

void StepContext::execute(const QString& sql) {
    beforeStatement();
    object_ = shortened(sql);
    conn_.Execute(sql);
}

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

bool StepContext::hasColumn(const QString& table, const QString& column) {
    const QString folded = table.toLower();
    const QString foldedColumn = column.toLower();
    for (const HeldColumns& held : held_)
        if (held.table.toLower() == folded)
            for (const Column& c : held.columns)
                if (c.name.toLower() == foldedColumn) return true;
    if (!holdColumns_) return stravon::Dialect::ColumnExists(conn_, table, column);
    auto known = knownColumns_.find(folded);
    if (known == knownColumns_.end()) {
        const QStringList names = stravon::Dialect::ColumnNames(conn_, table);
        if (names.isEmpty()) return false;  // no such table: the addition will say so
        QSet<QString> set;
        for (const QString& n : names) set.insert(n.toLower());
        known = knownColumns_.insert(folded, set);
    }
    return known->contains(foldedColumn);
}

void StepContext::addColumnTo(const QString& name, const Column& column) {
    const QString folded = name.toLower();
    const bool holdable =
        holdColumns_ && (kind_ == EngineKind::PostgreSQL ? !alwaysAlter.load(std::memory_order_relaxed)
                                                         : rebuildableColumn(column));
    if (holdable) {
        auto held = std::find_if(held_.begin(), held_.end(),
                                 [&](const HeldColumns& h) { return h.table.toLower() == folded; });
        if (held == held_.end()) held = held_.insert(held_.end(), HeldColumns{name, {}});
        held->columns.push_back(column);
    } else {
        // The columns held before it come first.
        flushTable(folded);
        object_ = name + QLatin1Char('.') + column.name;
        if (!(kind_ == EngineKind::SQLite && addColumnsToEmptyTable(conn_, name, {column})))
            conn_.Execute(AddColumnSql(kind_, name, column));
    }
    const auto known = knownColumns_.find(folded);
    if (known != knownColumns_.end()) known->insert(column.name.toLower());
}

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
    if (addColumnsToEmptyTable(conn_, held.table, held.columns)) return;
    for (const Column& c : held.columns) {
        object_ = held.table + QLatin1Char('.') + c.name;
        conn_.Execute(AddColumnSql(kind_, held.table, c));
    }
}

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
        held_.erase(held_.begin());
        addHeld(columns);
    }
}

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

bool StepContext::ensureIndex(const Table& table, const QString& name, const QStringList& columns,
                              bool unique) {
    const QString head = unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ");
    bool created = false;
    const QStringList tables = namesOf(table);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString index = i == 0 ? name : ArchiveNameOf(name);
        object_ = index;
        if (indexExists(conn_, kind_, index)) continue;
        flush();
        object_ = index;
        conn_.Execute(head + index + QStringLiteral(" ON ") + tables[i] + QStringLiteral(" (") +
                      columns.join(QStringLiteral(", ")) + QLatin1Char(')'));
        created = true;
    }
    return created;
}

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
    } else if (!dropColumnsByRebuild(conn_, table, present)) {
        for (const QString& c : present) {
            object_ = table + QLatin1Char('.') + c;
            conn_.Execute(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ") + c);
        }
    }
    knownColumns_.remove(table.toLower());
}

void StepContext::createTable(const Table& table) {
    flush();
    for (const QString& name : namesOf(table)) {
        object_ = name;
        conn_.Execute(CreateTableSql(kind_, table, name));
        knownColumns_.remove(name.toLower());
    }
}

void StepContext::addColumn(const Table& table, const Column& column) {
    for (const QString& name : namesOf(table)) {
        object_ = name + QLatin1Char('.') + column.name;
        addColumnTo(name, column);
    }
}

void StepContext::createMarker(const QString& name, const QString& column, const QString& valueSql) {
    beforeStatement();
    object_ = name;
    conn_.Execute(QStringLiteral("CREATE VIEW ") + name + QStringLiteral(" AS SELECT ") + valueSql +
                  QStringLiteral(" AS ") + column);
}

void StepContext::report(const QString& notice) {
    notices_ << notice;
}

std::vector<Step> Ordered(std::vector<Step> steps) {
    static const QString source = QStringLiteral("Schema::Steps");
    for (const Step& s : steps)
        if (areaRank(s.area) < 0 || s.area.endsWith(QLatin1Char('-')) || s.area.contains(QLatin1Char('.')) ||
            s.number < 1)
            throw corvalt::Error(
                5, source,
                QStringLiteral("Pasul %1 al schemei nu are o zona cunoscuta si un numar").arg(s.name()));
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        const int ra = areaRank(a.area);
        const int rb = areaRank(b.area);
        if (ra != rb) return ra < rb;
        if (a.area != b.area) return a.area < b.area;  // the area's own steps, then its topics
        return a.number < b.number;
    });
    for (size_t i = 1; i < steps.size(); ++i)
        if (steps[i].area == steps[i - 1].area && steps[i].number == steps[i - 1].number)
            throw corvalt::Error(5, source,
                                 QStringLiteral("Doi pasi ai schemei au acelasi nume %1: \"%2\" si \"%3\"")
                                     .arg(steps[i].name(), steps[i - 1].description, steps[i].description));
    return steps;
}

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

QStringList AppliedSteps(stravon::DBConnection& conn) {
    QStringList names;
    if (stravon::Dialect::ObjectExists(conn, kStepTable)) {
        for (const QString& n : readColumn(conn, QStringLiteral("SELECT Name FROM ") + kStepTable))
            names << n;
    } else if (stravon::Dialect::ObjectExists(conn, kVersionTable)) {
        for (const QString& v : readColumn(conn, QStringLiteral("SELECT Version FROM ") + kVersionTable))
            names << QStringLiteral("core.") + v;
    }
    return names;
}

UpgradeResult Upgrade(stravon::DBConnection& conn) {
    return Upgrade(conn, Steps());
}

UpgradeResult Upgrade(stravon::DBConnection& conn, const std::vector<Step>& given, const UpgradeProgress& progress) {
    const std::vector<Step> steps = Ordered(given);
    const EngineKind kind = stravon::Dialect::Kind(conn);
    // Taken before anything is read: a second program finds the steps the first recorded.
    const PreparationLock lock(conn);
    ensureStepTable(conn);

    QStringList applied = AppliedSteps(conn);
    QStringList unknown;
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
    if (progress && total > 0) progress(0, total);
    // A new SQLite database is built in one transaction: a commit writes the file through
    // to the disk, and a build that fails leaves the database as empty as it was, to be
    // built again at the next start. PostgreSQL keeps a lock for every table a
    // transaction creates, more than a server holds for one: there each step commits.
    const bool whole = kind == EngineKind::SQLite && applied.isEmpty() && total > 0 &&
                       !alwaysAlter.load(std::memory_order_relaxed);
    if (whole) conn.BeginTrans();
    UpgradeResult result;
    for (const Step& step : steps) {
        const QString name = step.name();
        if (applied.contains(name)) continue;
        if (step.spellings) step.spellings();
        StepContext context(conn, true);
        if (!whole) conn.BeginTrans();
        try {
            // Another program may be upgrading the same database: the lock makes it wait,
            // and the names read under it say whether this step is still missing.
            if (kind == EngineKind::PostgreSQL)
                conn.Execute(QStringLiteral("LOCK TABLE ") + kStepTable +
                             QStringLiteral(" IN EXCLUSIVE MODE"));
            const bool missing = !stepRecorded(conn, name);
            if (missing) {
                step.apply(context);
                context.flush();
                context.setObject(kStepTable);
                recordStep(conn, name, step.description);
            }
            if (!whole) conn.CommitTrans();
            if (missing) {
                result.applied << name;
                result.notices << context.notices();
            }
        } catch (const corvalt::Error& e) {
            rollbackQuietly(conn);
            const QString at =
                context.object().isEmpty() ? QString() : QStringLiteral(" la ") + context.object();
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
    for (const Column& c : UnitIdentificationColumns()) stravon::engine::registerSpelling(c.name);
}

}  // namespace corvalt::schema
