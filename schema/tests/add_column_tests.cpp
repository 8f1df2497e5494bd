// Adding columns: on SQLite a table without rows is rebuilt with the new column
// instead of altered, and must come out exactly as ALTER TABLE ... ADD COLUMN
// leaves it, with its indexes, triggers, views, keys and rows; and the column
// probes follow every change of a table, whoever made it.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/SqlFunctions.h"
#include "data/testing/TestDatabase.h"
#include "schema/Schema.h"
#include "schema/SchemaModel.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Value;
using namespace corvalt::schema;
namespace fixture = corvalt::fixture;

namespace {

QStringList rowsOf(stravon::DBConnection& conn, const QString& sql) {
    QStringList rows;
    auto rs = conn.Execute(sql);
    if (!rs) return rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->Fields()->Count(); ++i) {
            const Value v = rs->Fields()->Item(i)->Value();
            cells << (v.isNull() ? QStringLiteral("<null>") : v.toText());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    rs->CloseRecordset();
    return rows;
}

std::string scalarText(stravon::DBConnection& conn, const QString& sql) {
    return rowsOf(conn, sql).value(0).toStdString();
}

// Plain strings, which a failure prints readably.
using Lines = std::vector<std::string>;

Lines lines(const QStringList& rows) {
    Lines out;
    for (const QString& row : rows) out.push_back(row.toStdString());
    return out;
}

// Every object of the database as SQLite keeps it, the temporary ones too.
Lines catalogue(stravon::DBConnection& conn) {
    QStringList out;
    for (const char* schema : {"main", "temp"})
        for (const QString& row :
             rowsOf(conn, QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master"
                                         " ORDER BY type, name")
                              .arg(QLatin1String(schema))))
            out << QLatin1String(schema) + QLatin1Char('|') + row;
    return lines(out);
}

// Every row of every table and view (the system tables too), sorted per table; of the
// steps recorded, not the time each was.
std::map<std::string, Lines> contents(stravon::DBConnection& conn) {
    std::map<std::string, Lines> out;
    out["SchemaStep"] = lines(rowsOf(conn, QStringLiteral("SELECT Name, Description FROM SchemaStep ORDER BY Name")));
    const QString names =
        stravon::testing::onPostgres()
            ? QStringLiteral("SELECT relname FROM pg_class WHERE relkind IN ('r', 'v') AND relnamespace ="
                             " (SELECT oid FROM pg_namespace WHERE nspname = current_schema())"
                             " AND lower(relname) <> 'schemastep'")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name <> 'SchemaStep'");
    for (const QString& name : rowsOf(conn, names)) {
        QStringList rows = rowsOf(conn, QStringLiteral("SELECT * FROM \"%1\"").arg(name));
        rows.sort();
        out[name.toStdString()] = lines(rows);
    }
    return out;
}

// Where the object's row stands in the schema table: a rebuilt table is written anew.
int placeOf(stravon::DBConnection& conn, const QString& name) {
    return rowsOf(conn, QStringLiteral("SELECT rowid FROM main.sqlite_master WHERE name = '%1' COLLATE NOCASE")
                            .arg(name))
        .value(0, QStringLiteral("-1"))
        .toInt();
}

// Switches the steps to ALTER TABLE for every column while it lives.
struct AlwaysAlter {
    AlwaysAlter() { detail::AlwaysAlterTableToAddColumns(true); }
    ~AlwaysAlter() { detail::AlwaysAlterTableToAddColumns(false); }
    AlwaysAlter(const AlwaysAlter&) = delete;
    AlwaysAlter& operator=(const AlwaysAlter&) = delete;
};

Step step(std::function<void(StepContext&)> apply) {
    return Step{QStringLiteral("core"), 1, QStringLiteral("pasul de proba"), std::move(apply), {}};
}

Table named(const QString& name) {
    Table t;
    t.name = name;
    return t;
}

QString modelTable(const Table& t) {
    return CreateTableSql(EngineKind::SQLite, t, t.name);
}

Table keyedTable() {
    return MonthlyTable(QStringLiteral("pProba"), {Int(QStringLiteral("Marca"))})
        .add(Text(QStringLiteral("Nume"), 30))
        .add(Money(QStringLiteral("Suma")).byDefault(QStringLiteral("0")));
}

Table identityTable() {
    Table t = named(QStringLiteral("Registru"));
    t.add(Identity(QStringLiteral("Id"))).add(Text(QStringLiteral("Nota"), 20));
    return t;
}

}  // namespace

TEST(AddColumnTest, RebuiltEmptyTableIsWhatAlterTableMakesOfIt) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "PostgreSQL always alters the table";
    struct Case {
        const char* what;
        QStringList setup;  // run first, in the step
        QString table;      // as the step names it
        Column column;
        QStringList after;  // run once the column is there, in the step
        bool rebuilt;       // the table was rebuilt rather than altered
    };
    const std::vector<Case> cases = {
        {"a model table with its key and checks",
         {modelTable(keyedTable())},
         QStringLiteral("pProba"),
         Text(QStringLiteral("Prenume"), 25).requiredDefault(QStringLiteral("''")),
         {},
         true},
        {"the name in another case, a negative number as default",
         {modelTable(keyedTable())},
         QStringLiteral("PPROBA"),
         Numeric(QStringLiteral("Procent"), 5, 2).byDefault(QStringLiteral("-1.5")),
         {QStringLiteral("INSERT INTO pProba (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 1)")},
         true},
        {"a generated key and no table constraint",
         {modelTable(identityTable())},
         QStringLiteral("Registru"),
         Money(QStringLiteral("Valoare")).byDefault(QStringLiteral("0")),
         {QStringLiteral("INSERT INTO Registru (Nota) VALUES ('prima')")},
         true},
        {"a generated key that has been used: the next key must not start again",
         {modelTable(identityTable()), QStringLiteral("INSERT INTO Registru (Nota) VALUES ('stearsa')"),
          QStringLiteral("DELETE FROM Registru")},
         QStringLiteral("Registru"),
         Int(QStringLiteral("Stare")),
         {QStringLiteral("INSERT INTO Registru (Nota) VALUES ('a doua')")},
         false},
        {"rows are kept and take the default",
         {modelTable(keyedTable()),
          QStringLiteral("INSERT INTO pProba (Cod_Unit, Anul, Luna, Marca, Nume) VALUES (1, 2024, 5, 1, 'Ana')")},
         QStringLiteral("pProba"),
         Int(QStringLiteral("Activ")).requiredDefault(QStringLiteral("1")),
         {},
         false},
        {"comments, quoted names and texts holding commas and parentheses",
         {QStringLiteral("CREATE TABLE  Ciudat ( \"a,(b\" INTEGER DEFAULT 5, -- o nota, PRIMARY KEY\n"
                         " b VARCHAR(5) DEFAULT ')' /* ) , CHECK */ , [c)] TEXT DEFAULT 'x,'')',"
                         " `d\"` INT ,CONSTRAINT cheie PRIMARY KEY (\"a,(b\") , CHECK (b <> ','))")},
         QStringLiteral("ciudat"),
         Text(QStringLiteral("Nou"), 10).byDefault(QStringLiteral("'('")),
         {},
         true},
        {"a table constraint that follows without a blank",
         {QStringLiteral("CREATE TABLE Lipit(A INTEGER,UNIQUE(A))")},
         QStringLiteral("Lipit"),
         Int(QStringLiteral("B")),
         {},
         true},
        {"its indexes and triggers, a view of it and another table's trigger writing to it",
         {QStringLiteral("CREATE TABLE Tinta (Id INTEGER PRIMARY KEY, Cod INTEGER UNIQUE, Nume TEXT)"),
          QStringLiteral("CREATE INDEX Tinta_Nume ON Tinta (Nume COLLATE NOCASE DESC)"),
          QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS Tinta_Pozitiv ON Tinta (Cod) WHERE Cod > 0"),
          QStringLiteral("CREATE TABLE Jurnal (Id INTEGER, Eveniment TEXT)"),
          QStringLiteral("CREATE TRIGGER Tinta_Scrie AFTER INSERT ON TINTA BEGIN"
                         " INSERT INTO Jurnal VALUES (new.Id, 'tinta'); END"),
          QStringLiteral("CREATE TRIGGER Tinta_Doi BEFORE INSERT ON Tinta WHEN new.Cod = 2 BEGIN"
                         " INSERT INTO Jurnal VALUES (new.Id, 'doi'); END"),
          QStringLiteral("CREATE TRIGGER Jurnal_Scrie AFTER INSERT ON Jurnal WHEN new.Eveniment = 'direct' BEGIN"
                         " INSERT INTO Tinta (Id, Cod, Nume) VALUES (new.Id + 100, new.Id + 100, 'din jurnal'); END"),
          QStringLiteral("CREATE VIEW Tinta_Toate AS SELECT * FROM Tinta")},
         QStringLiteral("Tinta"),
         Int(QStringLiteral("Nivel")).byDefault(QStringLiteral("7")),
         {QStringLiteral("INSERT INTO Tinta (Id, Cod, Nume) VALUES (1, 2, 'unu')"),
          QStringLiteral("INSERT INTO Jurnal VALUES (3, 'direct')")},
         true},
        {"a parent and a child of a deferred foreign key, the child's row waiting for its parent",
         {QStringLiteral("CREATE TABLE Parinte (Id INTEGER PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Copil (Id INTEGER PRIMARY KEY, IdParinte INTEGER REFERENCES"
                         " Parinte (Id) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED)"),
          QStringLiteral("INSERT INTO Copil VALUES (1, 10)")},
         QStringLiteral("Parinte"),
         Text(QStringLiteral("Nume"), 20),
         {QStringLiteral("INSERT INTO Parinte (Id) VALUES (10)")},
         true},
        {"a child of a foreign key",
         {QStringLiteral("CREATE TABLE Parinte (Id INTEGER PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Copil (Id INTEGER PRIMARY KEY, IdParinte INTEGER REFERENCES Parinte (Id))")},
         QStringLiteral("Copil"),
         Int(QStringLiteral("Ordine")).byDefault(QStringLiteral("0")),
         {QStringLiteral("INSERT INTO Parinte VALUES (1)"), QStringLiteral("INSERT INTO Copil VALUES (1, 1, 2)")},
         true},
        {"WITHOUT ROWID", {QStringLiteral("CREATE TABLE Fara (A INTEGER PRIMARY KEY, B TEXT) WITHOUT ROWID")},
         QStringLiteral("Fara"), Int(QStringLiteral("C")), {}, false},
        {"STRICT", {QStringLiteral("CREATE TABLE Strict (A INTEGER) STRICT")}, QStringLiteral("Strict"),
         Int(QStringLiteral("B")), {}, false},
        {"a temporary table of the same name, which is the one altered",
         {QStringLiteral("CREATE TABLE Umbra (A INTEGER)"), QStringLiteral("CREATE TEMP TABLE Umbra (A INTEGER)")},
         QStringLiteral("Umbra"),
         Int(QStringLiteral("B")),
         {},
         false},
        {"a temporary trigger on the table",
         {QStringLiteral("CREATE TABLE Urmarit (A INTEGER)"),
          QStringLiteral("CREATE TEMP TRIGGER Urmarit_T AFTER INSERT ON main.Urmarit BEGIN SELECT 1; END")},
         QStringLiteral("Urmarit"),
         Int(QStringLiteral("B")),
         {},
         false},
        {"NOT NULL without a default, which ADD COLUMN judges by itself",
         {modelTable(keyedTable())},
         QStringLiteral("pProba"),
         Int(QStringLiteral("Obligatoriu")).required(),
         {},
         false},
        {"a default computed at each insert",
         {modelTable(keyedTable())},
         QStringLiteral("pProba"),
         TimestampCol(QStringLiteral("Creat")).byDefault(QStringLiteral("CURRENT_TIMESTAMP")),
         {},
         false},
        {"statistics kept for the table",
         {modelTable(keyedTable()), QStringLiteral("CREATE INDEX pProba_Nume ON pProba (Nume)"),
          QStringLiteral("ANALYZE"),
          QStringLiteral("INSERT INTO sqlite_stat1 VALUES ('pProba', 'pProba_Nume', '10 2')")},
         QStringLiteral("pProba"),
         Int(QStringLiteral("Dupa")),
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<stravon::DBConnection>> built;
        for (const bool alter : {false, true}) {
            auto conn = fixture::OpenBlankDatabase();
            std::unique_ptr<AlwaysAlter> plain;
            if (alter) plain = std::make_unique<AlwaysAlter>();
            Upgrade(*conn, {step([&](StepContext& s) {
                        for (const QString& sql : c.setup) s.execute(sql);
                        // Made after the table: a table made anew comes after it.
                        s.execute(QStringLiteral("CREATE VIEW Martor AS SELECT 1 AS M"));
                        s.addColumn(named(c.table), c.column);
                        for (const QString& sql : c.after) s.execute(sql);
                    })});
            EXPECT_TRUE(stravon::Dialect::ColumnExists(*conn, c.table, c.column.name));
            built.push_back(conn);
        }
        stravon::DBConnection& rebuilt = *built[0];
        stravon::DBConnection& altered = *built[1];
        EXPECT_EQ(catalogue(rebuilt), catalogue(altered));
        EXPECT_EQ(contents(rebuilt), contents(altered));
        EXPECT_EQ(lines(rowsOf(rebuilt, QStringLiteral("PRAGMA foreign_key_check"))), Lines());
        EXPECT_EQ(placeOf(rebuilt, c.table) > placeOf(rebuilt, QStringLiteral("Martor")), c.rebuilt);
        EXPECT_LT(placeOf(altered, c.table), placeOf(altered, QStringLiteral("Martor")));
    }
}

// Every object of a PostgreSQL database's own schema as the server describes it: each
// table's and view's columns in their order with type, NOT NULL, default, collation and
// identity; the constraints, indexes, views' texts and functions.
Lines postgresCatalogue(stravon::DBConnection& conn) {
    QStringList out;
    const QString own = QStringLiteral("(SELECT oid FROM pg_namespace WHERE nspname = current_schema())");
    for (const QString& sql : {
             QStringLiteral("SELECT c.relname, c.relkind, a.attnum, a.attname, format_type(a.atttypid, a.atttypmod),"
                            " a.attnotnull, COALESCE(pg_get_expr(d.adbin, d.adrelid), ''),"
                            " COALESCE(co.collname, ''), a.attidentity, a.attgenerated"
                            " FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid"
                            " LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
                            " LEFT JOIN pg_collation co ON co.oid = a.attcollation AND a.attcollation <> 0"
                            " WHERE c.relnamespace = %1 AND c.relkind IN ('r', 'v', 'm', 'p') AND a.attnum > 0"
                            " AND NOT a.attisdropped ORDER BY c.relname, a.attnum"),
             QStringLiteral("SELECT c.relname, o.conname, o.contype, pg_get_constraintdef(o.oid) FROM pg_constraint o"
                            " JOIN pg_class c ON c.oid = o.conrelid WHERE o.connamespace = %1"
                            " ORDER BY c.relname, o.conname"),
             QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema()"
                            " ORDER BY indexname"),
             QStringLiteral("SELECT viewname, definition FROM pg_views WHERE schemaname = current_schema()"
                            " ORDER BY viewname"),
             QStringLiteral("SELECT proname, pg_get_function_identity_arguments(oid), prosrc, provolatile"
                            " FROM pg_proc WHERE pronamespace = %1 ORDER BY 1, 2"),
             QStringLiteral("SELECT collname, collprovider, colliculocale, collisdeterministic FROM pg_collation"
                            " WHERE collnamespace = %1 ORDER BY collname")})
        out << rowsOf(conn, sql.contains(QLatin1String("%1")) ? sql.arg(own) : sql);
    return lines(out);
}

Lines schemaOf(stravon::DBConnection& conn) {
    return stravon::testing::onPostgres() ? postgresCatalogue(conn) : catalogue(conn);
}

// The fast way: columns held back and added together, empty SQLite tables rebuilt, a
// new SQLite database in one transaction; step by step: an ALTER TABLE for every column
// the moment the step gives it, a transaction for every step. Done for every step at
// once, the step-by-step build costs more than the rest of its pass (SQLite reads its
// whole schema again after every ALTER TABLE), so the steps are taken a group of areas
// at a time: the areas before the group the fast way, the group step by step, the areas
// after it the fast way again; what comes out must be the new database, object by
// object and row by row. A group starts at its area in kAreaOrder and ends where the
// next begins, so that every area, one added too, falls in exactly one group. Each group
// runs as a CTest part of its own (CORVALT_TEST_ALONE_schema_tests names them).
namespace {

const char* const kGroupStarts[] = {"core", "staff", "pay", "output"};

int rankOf(const QString& area) {
    const QString base = area.section(QLatin1Char('-'), 0, 0);
    for (size_t i = 0; i < std::size(kAreaOrder); ++i)
        if (base == QLatin1String(kAreaOrder[i])) return static_cast<int>(i);
    return -1;
}

// The ranks [first, last) of the areas of the group that starts at `start`.
std::pair<int, int> groupRanks(const char* start) {
    const auto* it = std::find_if(std::begin(kGroupStarts), std::end(kGroupStarts),
                                  [&](const char* s) { return std::string(s) == start; });
    const auto* next = std::next(it);
    return {rankOf(QLatin1String(start)),
            next == std::end(kGroupStarts) ? static_cast<int>(std::size(kAreaOrder)) : rankOf(QLatin1String(*next))};
}

// The program's steps up to the end of the areas of rank below `rank`.
std::vector<Step> stepsBefore(int rank) {
    std::vector<Step> out;
    for (const Step& s : Steps())
        if (rankOf(s.area) < rank) out.push_back(s);
    return out;
}

class StepGroupTest : public testing::TestWithParam<const char*> {};

}  // namespace

TEST(AddColumnTest, StepGroupsStartAtAreasInTheirOrder) {
    // Each start an area, after the one before it: the groups then cover every area once.
    int before = -1;
    for (const char* start : kGroupStarts) {
        SCOPED_TRACE(start);
        EXPECT_GT(rankOf(QLatin1String(start)), before);
        before = rankOf(QLatin1String(start));
    }
    EXPECT_EQ(std::string(kGroupStarts[0]), kAreaOrder[0]);
}

TEST_P(StepGroupTest, NewDatabaseIsTheOneBuiltStepByStep) {
    const auto [first, last] = groupRanks(GetParam());
    const std::vector<Step> upToGroup = stepsBefore(last);
    ASSERT_GT(upToGroup.size(), stepsBefore(first).size()) << "a group without steps";

    // The program's own new database, made as the test databases of the pass are.
    auto fast = fixture::CreateEmptyDatabase();
    auto mixed = fixture::OpenBlankDatabase();
    RegisterSpellings();
    stravon::CreateSqlFunctions(*mixed);
    if (first > 0) Upgrade(*mixed, stepsBefore(first));
    {
        const AlwaysAlter plain;
        const UpgradeResult group = Upgrade(*mixed, upToGroup);
        EXPECT_EQ(group.applied.size(), upToGroup.size() - stepsBefore(first).size());
    }
    PrepareDatabase(*mixed);
    EXPECT_EQ(AppliedSteps(*mixed).size(), static_cast<qsizetype>(Steps().size()));

    const Lines expected = schemaOf(*fast);
    const Lines actual = schemaOf(*mixed);
    ASSERT_GT(expected.size(), 300u);
    EXPECT_EQ(actual.size(), expected.size());
    // One object at a time: a whole schema does not read as one message.
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "object " << i;
    // The rows the steps write: settings, codes, the steps themselves.
    EXPECT_EQ(contents(*mixed), contents(*fast));
    if (!stravon::testing::onPostgres()) {
        for (auto* conn : {fast.get(), mixed.get()})
            EXPECT_EQ(lines(rowsOf(*conn, QStringLiteral("PRAGMA integrity_check"))), Lines{"ok"});
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, StepGroupTest, testing::ValuesIn(kGroupStarts),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The new database above comes from the pass's template, which the first test process
// to ask for it builds; on PostgreSQL the template keeps the SQL functions of that
// process. Test programs link different areas (the declarations register three of
// their own), so that a template built by one with them compared with this program's
// own database showed three functions too many, now and then, whichever started
// first. Processes with other functions registered go by another template.
TEST(AddColumnTest, AProcessWithOtherSqlFunctionsGoesByATemplateOfItsOwn) {
    const QString before = fixture::TemplateKey(QStringLiteral("schema"));
    EXPECT_EQ(before, fixture::TemplateKey(QStringLiteral("schema"))) << "one process, one key";
    EXPECT_TRUE(before.startsWith(QLatin1String("schema-")));
    stravon::SqlFunction extra;
    extra.name = QStringLiteral("FN_CORV_ProbaSablon");
    extra.arity = 1;
    extra.body = [](const std::vector<corvalt::Value>& args) { return args[0]; };
    extra.postgresArguments = {{QStringLiteral("p_x"), QStringLiteral("NUMERIC")}};
    extra.postgresReturns = QStringLiteral("NUMERIC");
    extra.postgresBody = QStringLiteral("SELECT p_x");
    extra.postgresLanguage = QStringLiteral("sql");
    stravon::RegisterSqlFunction(extra);
    EXPECT_NE(fixture::TemplateKey(QStringLiteral("schema")), before);
}

// The probes read a table again whenever it may have changed: a step's own SQL
// between two probes, a change rolled back, a table made anew under its name.
// The columns a step ensures are held back and added together; what the step then does
// finds them there, in the order it gave them, whichever way it reaches the database.
TEST(AddColumnTest, HeldColumnsAreThereBeforeTheStepGoesOn) {
    const Table t = MonthlyTable(QStringLiteral("pProba"), {Int(QStringLiteral("Marca"))});
    const QString columnsSql = stravon::testing::onPostgres()
                                   ? QStringLiteral("SELECT column_name FROM information_schema.columns WHERE"
                                                    " table_schema = current_schema() AND table_name = '%1'"
                                                    " ORDER BY ordinal_position")
                                   : QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid");
    std::vector<Lines> built;
    for (const bool alter : {false, true}) {
        SCOPED_TRACE(alter ? "step by step" : "held back");
        auto conn = fixture::OpenBlankDatabase();
        std::unique_ptr<AlwaysAlter> plain;
        if (alter) plain = std::make_unique<AlwaysAlter>();
        Upgrade(*conn, {step([&](StepContext& s) {
                    s.ensureTable(t);
                    EXPECT_TRUE(s.ensureColumn(t, Int(QStringLiteral("Cantitate"))));
                    EXPECT_TRUE(s.ensureColumn(t, Money(QStringLiteral("Suma")).requiredDefault(QStringLiteral("0"))));
                    // The probes know a column held back, in any case of its name.
                    EXPECT_FALSE(s.ensureColumn(t, Int(QStringLiteral("CANTITATE"))));
                    // A statement of the step: the columns are there first.
                    s.execute(QStringLiteral("INSERT INTO pProba (Cod_Unit, Anul, Luna, Marca, Cantitate)"
                                             " VALUES (1, 2024, 5, 1, 7)"));
                    // A table with a row: the next column is altered in, after those before it.
                    EXPECT_TRUE(s.ensureColumn(t, Int(QStringLiteral("Activ")).requiredDefault(QStringLiteral("1"))));
                    EXPECT_TRUE(s.ensureColumn(t, Int(QStringLiteral("Nivel"))));
                    // The step's own use of the connection.
                    EXPECT_TRUE(stravon::Dialect::ColumnExists(s.connection(), QStringLiteral("pArhProba"),
                                                               QStringLiteral("Nivel")));
                    EXPECT_TRUE(s.ensureColumn(t, Int(QStringLiteral("Ultima"))));
                    // An index on a column held back.
                    s.ensureIndex(t, QStringLiteral("pProba_Ultima"), {QStringLiteral("Ultima")});
                    s.ensureColumn(t, DateCol(QStringLiteral("LaSfarsit")));
                })});
        Lines shape;
        for (const QString& name : {QStringLiteral("pproba"), QStringLiteral("parhproba")})
            for (const QString& column : rowsOf(*conn, columnsSql.arg(name))) shape.push_back(column.toLower().toStdString());
        shape.push_back(scalarText(*conn, QStringLiteral("SELECT CAST(Cantitate AS VARCHAR(5)) || '/' ||"
                                                         " CAST(CAST(Suma AS INTEGER) AS VARCHAR(5)) || '/' ||"
                                                         " CAST(Activ AS VARCHAR(5)) FROM pProba")));
        EXPECT_TRUE(stravon::Dialect::ColumnExists(*conn, QStringLiteral("pArhProba"), QStringLiteral("LaSfarsit")));
        built.push_back(shape);
    }
    const Lines key{"cod_unit", "anul", "luna", "marca", "cantitate", "suma", "activ", "nivel", "ultima", "lasfarsit"};
    Lines expected = key;
    expected.insert(expected.end(), key.begin(), key.end());
    expected.push_back("7/0/1");
    EXPECT_EQ(built[0], expected);
    EXPECT_EQ(built[1], expected);
}

TEST(AddColumnTest, ColumnProbesFollowEveryChangeOfTheTable) {
    auto conn = fixture::OpenBlankDatabase();
    const QString t = QStringLiteral("Urma");
    auto has = [&](const char* column) { return stravon::Dialect::ColumnExists(*conn, t, QLatin1String(column)); };
    fixture::Exec(*conn, QStringLiteral("CREATE TABLE Urma (A INTEGER)"));
    EXPECT_TRUE(has("a"));
    EXPECT_FALSE(has("B"));

    fixture::Exec(*conn, QStringLiteral("ALTER TABLE Urma ADD COLUMN B INTEGER"));
    EXPECT_TRUE(has("B"));

    conn->BeginTrans();
    fixture::Exec(*conn, QStringLiteral("ALTER TABLE Urma ADD COLUMN C INTEGER"));
    EXPECT_TRUE(has("C"));
    conn->RollbackTrans();
    EXPECT_FALSE(has("C"));
    EXPECT_TRUE(has("B"));

    // Back at the schema's earlier version, with another change made there.
    conn->BeginTrans();
    fixture::Exec(*conn, QStringLiteral("ALTER TABLE Urma ADD COLUMN D INTEGER"));
    EXPECT_TRUE(has("D"));
    conn->RollbackTrans();
    fixture::Exec(*conn, QStringLiteral("ALTER TABLE Urma ADD COLUMN E INTEGER"));
    EXPECT_FALSE(has("D"));
    EXPECT_TRUE(has("E"));

    fixture::Exec(*conn, QStringLiteral("DROP TABLE Urma"));
    EXPECT_FALSE(has("A"));
    fixture::Exec(*conn, QStringLiteral("CREATE TABLE Urma (A INTEGER, F INTEGER)"));
    EXPECT_TRUE(has("F"));
    EXPECT_FALSE(has("B"));
    fixture::Exec(*conn, QStringLiteral("DROP TABLE Urma"));
    fixture::Exec(*conn, QStringLiteral("CREATE VIEW Urma AS SELECT 1 AS G"));
    EXPECT_TRUE(has("G"));
    EXPECT_FALSE(has("F"));
    fixture::Exec(*conn, QStringLiteral("DROP VIEW Urma"));

    // A step that adds a column with its own SQL between two ensures of it.
    fixture::Exec(*conn, QStringLiteral("CREATE TABLE Urma (A INTEGER)"));
    bool first = false;
    bool second = true;
    Upgrade(*conn, {step([&](StepContext& s) {
                first = s.ensureColumn(named(t), Int(QStringLiteral("H")));
                s.connection().Execute(QStringLiteral("ALTER TABLE Urma ADD COLUMN I INTEGER"));
                second = s.ensureColumn(named(t), Int(QStringLiteral("I")));
            })});
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(has("H"));
}

// SQLite: a definition written into the schema table takes effect when the schema's
// version is raised; until then the session knows the table as it was.
TEST(AddColumnTest, ColumnProbesFollowADefinitionWrittenIntoTheSchemaTable) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "SQLite's schema table";
    auto conn = fixture::OpenBlankDatabase();
    auto has = [&](const char* column) {
        return stravon::Dialect::ColumnExists(*conn, QStringLiteral("Scris"), QLatin1String(column));
    };
    fixture::Exec(*conn, QStringLiteral("CREATE TABLE Scris (A INTEGER)"));
    const int version = rowsOf(*conn, QStringLiteral("PRAGMA schema_version")).value(0).toInt();
    fixture::Exec(*conn, QStringLiteral("PRAGMA writable_schema = ON"));
    fixture::Exec(*conn, QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE Scris (A INTEGER, B INTEGER)'"
                                        " WHERE name = 'Scris'"));
    EXPECT_FALSE(has("B"));
    fixture::Exec(*conn, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    fixture::Exec(*conn, QStringLiteral("PRAGMA writable_schema = OFF"));
    EXPECT_TRUE(has("B"));
}

}  // namespace corvalt::schema
