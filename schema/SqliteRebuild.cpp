#include "schema/SqliteRebuild.h"

#include <algorithm>
#include <atomic>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"

#include <QRegularExpression>
#include <QSet>

namespace corvalt::schema::sqliterebuild {

std::vector<QString> ReadColumn(stravon::DBConnection& conn, const QString& sql) {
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

namespace {

std::atomic<bool> alwaysAlter{false};

}  // namespace

void SetAlwaysAlter(bool on) {
    alwaysAlter.store(on, std::memory_order_relaxed);
}

bool AlwaysAlter() {
    return alwaysAlter.load(std::memory_order_relaxed);
}

namespace {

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
}  // namespace

bool RebuildableColumn(const Column& column) {
    if (AlwaysAlter()) return false;
    if (column.type == ColumnType::Identity) return false;
    if (column.notNull && column.defaultSql.isEmpty()) return false;
    return constantDefault(column.defaultSql);
}

// The SQLite table `table` as sqlite_master keeps it: its own name and definition,
// the texts of its indexes and triggers in the order they were made, and the system
// tables that keep rows about tables (DROP TABLE deletes those). False when anything
// cannot be read with certainty: a temporary table of that name (the one ALTER TABLE
// would change) or a temporary trigger on it (dropped with it), a virtual table, a view.
namespace {

struct TableObjects {
    QString name;
    QString definition;
    QStringList bookkeeping;
    QStringList dependents;
};

bool readTableObjects(stravon::DBConnection& conn, const QString& table, TableObjects& out) {
    if (!ReadColumn(conn, QStringLiteral("SELECT name FROM temp.sqlite_master WHERE tbl_name = %1 COLLATE NOCASE")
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
        if (!ReadColumn(conn, QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 = %3 LIMIT 1")
                                  .arg(system, key, SqlText(t.name)))
                 .empty())
            return true;
    }
    return false;
}

// Adds the columns, in their order, to the SQLite table `table` by rebuilding it, when the
// table has no rows and ADD COLUMN would accept each column whatever the rows. False,
// with nothing done, when ALTER TABLE must do it.
}  // namespace

bool AddColumnsToEmptyTable(stravon::DBConnection& conn, const QString& table, const std::vector<Column>& columns) {
    if (columns.empty()) return true;
    if (!std::all_of(columns.begin(), columns.end(), RebuildableColumn)) return false;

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
    if (!ReadColumn(conn, QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quoted)).empty()) return false;
    if (hasBookkeepingRows(conn, t)) return false;

    // Whole or not at all, also where no transaction is open.
    stravon::DBSavepoint unit(conn);
    conn.Execute(QStringLiteral("DROP TABLE main.") + quoted);
    conn.Execute(definition);
    for (const QString& sql : t.dependents) conn.Execute(sql);
    unit.Release();
    return true;
}

namespace {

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
}  // namespace

bool DropColumnsByRebuild(stravon::DBConnection& conn, const QString& table, const QStringList& columns) {
    TableObjects t;
    if (!readTableObjects(conn, table, t)) return false;
    QSet<QString> dropped;
    for (const QString& c : columns) dropped.insert(c.toLower());
    const QString definition = definitionWithout(t.definition, dropped);
    if (definition.isEmpty() || hasBookkeepingRows(conn, t)) return false;
    QStringList kept;
    for (const QString& c : ReadColumn(conn, QStringLiteral("SELECT name FROM pragma_table_info(%1)").arg(SqlText(t.name))))
        if (!dropped.contains(c.toLower())) kept << quotedName(c);
    const QString list = kept.join(QStringLiteral(", "));
    const QString quoted = quotedName(t.name);
    const bool rows = !ReadColumn(conn, QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quoted)).empty();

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

}  // namespace corvalt::schema::sqliterebuild
