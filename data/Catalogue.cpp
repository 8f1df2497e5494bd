/*
 * Answers whether relations, columns and routines exist in a database from an in-memory reading of
 * its catalogue rather than a query per question. A snapshot is shared per engine session and read
 * when it is constructed; Refresh builds a new reading, from SQLite or PostgreSQL, and swaps it in
 * under a mutex. The lookups take the same mutex and go through resolve, which turns a possibly
 * qualified name into an index into that reading. When seam::Literal() is set, ObjectExists and
 * ColumnExists ask the engine directly instead.
 */
#include "data/Catalogue.h"

#include <any>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "data/provider/EngineSupport.h"

namespace stravon {

namespace {

using corvalt::Value;

// Raises error 4002, naming the caller in source, when the connection has no engine, or when its
// handle holds another type or an empty pointer. The pointer form of any_cast returns null on a
// type mismatch instead of throwing, so these cases share one check.
std::shared_ptr<engine::Engine> sessionOf(DBConnection& conn, const char* source) {
    if (conn.engine() == nullptr) RaiseDBError(4002, QString::fromLatin1(source));
    const std::any handle = conn.GetDBHandle();
    const auto* session = std::any_cast<std::shared_ptr<engine::Engine>>(&handle);
    if (session == nullptr || !*session) RaiseDBError(4002, QString::fromLatin1(source));
    return *session;
}

QString quoted(const QString& text) {
    return SqlLiteral(corvalt::Value(text));
}

// Doubles embedded quotes before wrapping the name, so a"b becomes "a""b" and stays a single
// identifier.
QString quotedIdentifier(const QString& name) {
    QString out = name;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Every row of a statement, each as its values in column order.
std::vector<std::vector<Value>> rowsOf(engine::Engine& eng, const QString& sql) {
    auto cursor = eng.execute(sql);
    const size_t width = cursor->columns().size();
    std::vector<Value> all;
    cursor->fetch(-1, all);
    cursor->close();
    std::vector<std::vector<Value>> rows;
    // The cursor delivers one flat list, cut here into slices of width: 6 values at width 2 give 3
    // rows. The width > 0 test matters because a step of zero would never end the loop.
    for (size_t i = 0; width > 0 && i + width <= all.size(); i += width)
        rows.emplace_back(all.begin() + qsizetype(i), all.begin() + qsizetype(i + width));
    return rows;
}

// PostgreSQL gives unquoted names in lower case: the schema spelling where it is known.
QString spelled(const QString& serverName) {
    // An upper-case letter means the name was created quoted, so its spelling is already exact and
    // is kept.
    if (serverName.toLower() != serverName) return serverName;
    const QString registered = engine::registeredSpelling(serverName);
    return registered.isEmpty() ? serverName : registered;
}

}  // namespace

// The lock is held while a new snapshot is built, so two threads asking for the same session get
// the same one. If construction throws, no entry is stored and the next call tries again.
std::shared_ptr<CatalogueSnapshot> CatalogueSnapshot::Of(DBConnection& conn) {
    struct Entry {
        std::weak_ptr<engine::Engine> session;
        std::shared_ptr<CatalogueSnapshot> snapshot;
    };
    static std::mutex mutex;
    static std::vector<Entry> entries;

    const std::shared_ptr<engine::Engine> session = sessionOf(conn, "CatalogueSnapshot::Of");
    std::lock_guard lock(mutex);
    // Entries hold the session weakly, so this list does not prolong its life. Dropping expired
    // ones also releases their snapshots.
    std::erase_if(entries, [](const Entry& e) { return e.session.expired(); });
    // Neither side ordering before the other means both pointers share one owner. This compares
    // ownership, not addresses, so a new engine at a reused address is not mistaken for an old
    // one.
    for (const Entry& e : entries)
        if (!e.session.owner_before(session) && !session.owner_before(e.session)) return e.snapshot;
    auto snapshot = std::make_shared<CatalogueSnapshot>(conn);
    entries.push_back({session, snapshot});
    return snapshot;
}

CatalogueSnapshot::CatalogueSnapshot(DBConnection& conn)
    : session_(sessionOf(conn, "CatalogueSnapshot")), kind_(Dialect::Kind(conn)) {
    Refresh();
}

// The queries run without holding mutex_, so lookups go on answering from the previous reading
// meanwhile. The new reading is installed only once complete; an exception on the way leaves the
// old one in place.
void CatalogueSnapshot::Refresh() {
    const std::shared_ptr<engine::Engine> session = session_.lock();
    if (!session || !session->isOpen()) RaiseDBError(4002, QStringLiteral("CatalogueSnapshot::Refresh"));
    std::shared_ptr<Reading> reading;
    if (kind_ == Dialect::EngineKind::PostgreSQL) {
        reading = std::make_shared<Reading>(readPostgres(*session));
    } else {
        // SQLite counts every change of a database's schema: with the same databases at
        // the same counts, the tables and their columns are those of the last reading.
        const QString versions = schemaVersions(*session);
        std::shared_ptr<const Reading> last;
        {
            std::lock_guard lock(mutex_);
            last = reading_;
        }
        // An empty schemaVersions marks a reading taken inside a transaction, which must not be
        // reused.
        if (last && !last->schemaVersions.isEmpty() && last->schemaVersions == versions) {
            reading = std::make_shared<Reading>(*last);
            // The copy brings along the routine names of the last reading. They are cleared
            // because the registry is read afresh below, and names since removed from it would
            // otherwise linger.
            reading->registered.clear();
        } else {
            reading = std::make_shared<Reading>(readSqlite(*session));
            // A reading inside a transaction may see a change it then undoes: the counts
            // come back, so the next refresh reads again.
            if (!session->inTransaction()) reading->schemaVersions = versions;
        }
    }
    for (const QString& name : RoutineRegistry::instance().Names()) reading->registered << name.toLower();
    std::lock_guard lock(mutex_);
    reading_ = std::move(reading);
}

// Stores the relation and indexes it and its columns by lower-case name. The index must be taken
// before the push_back, while the size still equals the new element's position.
void CatalogueSnapshot::addRelation(Reading& reading, Relation relation) {
    for (int i = 0; i < relation.columns.size(); ++i)
        relation.columnsByFoldedName.insert(relation.columns[i].toLower(), i);
    reading.relationsByFoldedName.insert(relation.name.toLower(), int(reading.relations.size()));
    reading.relations.push_back(std::move(relation));
}

// Builds a text to compare for equality, such as "main=5;aux=2;". Attaching or detaching a
// database changes it as surely as a schema change does.
QString CatalogueSnapshot::schemaVersions(engine::Engine& eng) {
    QString versions;
    for (const auto& row : rowsOf(eng, QStringLiteral("SELECT name FROM pragma_database_list ORDER BY seq"))) {
        const QString schema = row[0].toText();
        const auto version =
            rowsOf(eng, QStringLiteral("PRAGMA %1.schema_version").arg(quotedIdentifier(schema)));
        versions += schema + QLatin1Char('=') +
                    (version.empty() || version[0].empty() ? QString() : version[0][0].toInvariantString()) +
                    QLatin1Char(';');
    }
    return versions;
}

CatalogueSnapshot::Reading CatalogueSnapshot::readSqlite(engine::Engine& eng) {
    Reading reading;
    // Unqualified names resolve in temp, then main, then the attached databases.
    QStringList schemas{QStringLiteral("temp"), QStringLiteral("main")};
    for (const auto& row :
         rowsOf(eng, QStringLiteral("SELECT name FROM pragma_database_list ORDER BY seq"))) {
        const QString name = row[0].toText();
        if (!schemas.contains(name, Qt::CaseInsensitive)) schemas << name;
    }
    // With a table t in both temp and main, the temp one is marked visible and the main one is
    // not; main.t still finds the latter through its schema.
    QHash<QString, bool> taken;  // folded names already found in an earlier schema
    for (const QString& schema : schemas) {
        const auto objects = rowsOf(
            eng, QStringLiteral("SELECT name, type FROM %1.sqlite_schema WHERE type IN ('table','view')"
                                " ORDER BY rowid")
                     .arg(quotedIdentifier(schema)));
        for (const auto& object : objects) {
            Relation r;
            r.schema = schema;
            r.name = object[0].toText();
            // Internal tables such as sqlite_sequence are recorded and can be found, but do not
            // count as user tables.
            r.userTable = object[1].toText() == QLatin1String("table") &&
                          !r.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
            r.visible = !taken.contains(r.name.toLower());
            taken.insert(r.name.toLower(), true);
            // Catching per relation keeps one broken view from aborting the whole reading.
            try {
                // Hidden columns of virtual tables are no columns; generated ones are.
                for (const auto& column :
                     rowsOf(eng, QStringLiteral("SELECT name FROM pragma_table_xinfo(%1, %2)"
                                                " WHERE hidden <> 1 ORDER BY cid")
                                     .arg(quoted(r.name), quoted(schema))))
                    r.columns << column[0].toText();
            } catch (const engine::EngineError&) {
                // A view over a table that is gone: it exists, its columns cannot be known.
            }
            addRelation(reading, std::move(r));
        }
    }
    return reading;
}

// The query returns one row per column, and ordering by c.oid keeps the rows of a relation
// together, which the grouping below depends on. The left join keeps a relation without columns,
// as a single row with a null attname.
CatalogueSnapshot::Reading CatalogueSnapshot::readPostgres(engine::Engine& eng) {
    Reading reading;
    const auto rows = rowsOf(
        eng, QStringLiteral(
                 "SELECT n.nspname, c.relname, c.relkind IN ('r', 'p') AS user_table,"
                 " pg_table_is_visible(c.oid) AS visible, a.attname"
                 " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                 " LEFT JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped"
                 " WHERE c.relkind IN ('r', 'v', 'm', 'f', 'p')"
                 " AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
                 " AND n.nspname NOT LIKE 'pg\\_toast%'"
                 " AND (n.nspname NOT LIKE 'pg\\_temp\\_%' OR n.oid = pg_my_temp_schema())"
                 " ORDER BY c.oid, a.attnum"));
    Relation current;
    bool open = false;
    for (const auto& row : rows) {
        const QString schema = row[0].toText();
        const QString name = row[1].toText();
        if (!open || current.schema != schema || current.name != name) {
            if (open) addRelation(reading, std::move(current));
            current = Relation{};
            current.schema = schema;
            current.name = name;
            current.userTable = row[2].toBool();
            current.visible = row[3].toBool();
            open = true;
        }
        if (!row[4].isNull()) current.columns << spelled(row[4].toText());
    }
    // A relation is added when the next one begins, so the last has to be added here. With no rows
    // at all, open is still false and nothing is added.
    if (open) addRelation(reading, std::move(current));

    for (const auto& row :
         rowsOf(eng, QStringLiteral("SELECT n.nspname, p.proname, pg_function_is_visible(p.oid)"
                                    " FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                                    " WHERE n.nspname NOT IN ('pg_catalog', 'information_schema')")))
        reading.routinesByFoldedName.insert(row[1].toText().toLower(),
                                            Routine{row[0].toText(), row[2].toBool()});
    return reading;
}

// Returns an index into reading.relations, or -1 if nothing matches. The index is valid only for
// the reading passed in, so callers keep mutex_ locked until they have finished with it.
int CatalogueSnapshot::resolve(const Reading& reading, const QString& qualified) {
    QString schema, name;
    engine::detail::splitQualifiedName(qualified, schema, name);
    if (name.isEmpty()) return -1;
    int best = -1;
    int bestRank = -1;
    // Among names that differ only in case (PostgreSQL's quoted names), the exact spelling
    // first, then the folded one, as the engine's own probe takes them.
    for (auto it = reading.relationsByFoldedName.constFind(name.toLower());
         it != reading.relationsByFoldedName.cend() && it.key() == name.toLower(); ++it) {
        const Relation& r = reading.relations[size_t(*it)];
        // An unqualified name matches only visible relations; a qualified one matches by schema,
        // visible or not.
        if (schema.isEmpty() ? !r.visible : r.schema.compare(schema, Qt::CaseInsensitive) != 0) continue;
        // Looking up Orders ranks a relation Orders 2, orders 1 and ORDERS 0.
        const int rank = r.name == name ? 2 : (r.name == name.toLower() ? 1 : 0);
        // Equal ranks go to the lower index, the relation read first, so the result does not
        // depend on the hash's iteration order.
        if (rank > bestRank || (rank == bestRank && *it < best)) best = *it, bestRank = rank;
    }
    return best;
}

bool CatalogueSnapshot::ObjectExists(const QString& name) const {
    if (seam::Literal()) {
        // Every answer a probe of the server, as without a snapshot.
        if (RoutineRegistry::instance().Contains(name)) return true;
        // Locking the weak pointer keeps the engine alive for the length of the probe.
        const std::shared_ptr<engine::Engine> eng = session_.lock();
        if (!eng || !eng->isOpen()) RaiseDBError(4002, QStringLiteral("CatalogueSnapshot::ObjectExists"));
        seam::CountProbe();
        return eng->objectExists(name);
    }
    std::lock_guard lock(mutex_);
    // Registered routines are matched by the whole name as given, before any splitting into schema
    // and name, and as they stood at the last Refresh.
    if (reading_->registered.contains(name.toLower())) return true;
    if (resolve(*reading_, name) >= 0) return true;
    QString schema, bare;
    engine::detail::splitQualifiedName(name, schema, bare);
    if (bare.isEmpty()) return false;
    // Routines of the same folded name can occur in several schemas, so each entry is tried until
    // one fits.
    for (auto it = reading_->routinesByFoldedName.constFind(bare.toLower());
         it != reading_->routinesByFoldedName.cend() && it.key() == bare.toLower(); ++it)
        if (schema.isEmpty() ? it->visible : it->schema.compare(schema, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Answers from the reading even when seam::Literal() is set, as CommonColumns does. A view or
// internal table resolves but gives false.
bool CatalogueSnapshot::UserTableExists(const QString& name) const {
    std::lock_guard lock(mutex_);
    const int i = resolve(*reading_, name);
    return i >= 0 && reading_->relations[size_t(i)].userTable;
}

bool CatalogueSnapshot::ColumnExists(const QString& table, const QString& column) const {
    if (seam::Literal()) {
        const std::shared_ptr<engine::Engine> eng = session_.lock();
        if (!eng || !eng->isOpen()) RaiseDBError(4002, QStringLiteral("CatalogueSnapshot::ColumnExists"));
        seam::CountProbe();
        for (const engine::TableColumn& c : eng->tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    std::lock_guard lock(mutex_);
    const int i = resolve(*reading_, table);
    return i >= 0 && reading_->relations[size_t(i)].columnsByFoldedName.contains(column.toLower());
}

// Keeps the order and spelling of the first relation: Id, Name, Qty against NAME, ID gives Id,
// Name. The list is empty if either name does not resolve. Both are resolved under one lock, so
// the two indexes belong to the same reading.
QStringList CatalogueSnapshot::CommonColumns(const QString& first, const QString& second) const {
    std::lock_guard lock(mutex_);
    const int a = resolve(*reading_, first);
    const int b = resolve(*reading_, second);
    if (a < 0 || b < 0) return {};
    const Relation& other = reading_->relations[size_t(b)];
    QStringList common;
    for (const QString& c : reading_->relations[size_t(a)].columns)
        if (other.columnsByFoldedName.contains(c.toLower())) common << c;
    return common;
}

}  // namespace stravon
