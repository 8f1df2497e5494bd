// The catalogue snapshot against the direct probes of the dialect, on the schema's
// own tables and on objects created and dropped by the test, on the engine of the
// test run.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <any>
#include <memory>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/testing/TestDatabase.h"
#include "schema/Schema.h"
#include "schema/Tables.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Value;
using stravon::CatalogueSnapshot;
namespace Dialect = stravon::Dialect;
namespace fixture = corvalt::fixture;
namespace schema = corvalt::schema;

namespace {

// Each test runs on a database opened for it in SetUp and reached through conn_. A test takes a
// CatalogueSnapshot, changes the catalogue with fixture::Exec, and then checks the snapshot before
// and after Refresh(), either against the live Dialect probes or against fixed answers. Several
// tests leave their tables behind and rely on the next one starting from a new database. The
// RoutineRegistry is a process-wide singleton, so a routine added there outlives the test unless
// the test removes it.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { conn_ = fixture::CreateEmptyDatabase(); }

    static bool onPostgres() { return stravon::testing::onPostgres(); }
    // The schema an unqualified name of the test lands in.
    static QString ownSchema() { return onPostgres() ? QStringLiteral("public") : QStringLiteral("main"); }

    // Every answer of the snapshot for the names equals the direct probe's.
    void expectSameAsProbes(const CatalogueSnapshot& snapshot, const QStringList& objects,
                            const std::vector<std::pair<QString, QString>>& columns, const char* when) {
        // The comparison is only relative: if snapshot and probe were wrong in the same way it
        // would still pass, so the tests add fixed expectations for the names that matter. EXPECT
        // rather than ASSERT lets one run report each differing name, with the phase given in
        // `when`.
        for (const QString& name : objects)
            EXPECT_EQ(snapshot.ObjectExists(name), Dialect::ObjectExists(*conn_, name))
                << when << ": " << name.toStdString();
        for (const auto& [table, column] : columns)
            EXPECT_EQ(snapshot.ColumnExists(table, column), Dialect::ColumnExists(*conn_, table, column))
                << when << ": " << table.toStdString() << "." << column.toStdString();
    }

    // A shared pointer, because one test hands a copy of it to a second connection object.
    std::shared_ptr<stravon::DBConnection> conn_;
};

TEST_F(CatalogueTest, AnswersOnTheSchemaEqualTheProbes) {
    // The constructor already takes a reading, so no Refresh() is needed before the first
    // question.
    CatalogueSnapshot snapshot(*conn_);
    QStringList objects;
    std::vector<std::pair<QString, QString>> columns;
    for (const schema::Table& t : schema::AllTables()) {
        // The archive name may be empty, and such a name is skipped so that it is not expected to
        // be a table.
        for (const QString& name : {t.name, t.archiveName}) {
            if (name.isEmpty()) continue;
            // Three spellings of one table go to the probes: for pCorvalt on SQLite these are
            // pCorvalt, PCORVALT and main.pCorvalt. Lookup has to ignore case and accept the
            // schema prefix just as the probe does.
            objects << name << name.toUpper() << ownSchema() + QLatin1Char('.') + name;
            EXPECT_TRUE(snapshot.UserTableExists(name)) << name.toStdString();
            // Every column of the model is known; a few of each table, in other spellings
            // too, against the probe (a probe per column would take long on a server).
            for (const schema::Column& c : t.columns)
                EXPECT_TRUE(snapshot.ColumnExists(name, c.name)) << c.name.toStdString();
            // The size check lets a table with fewer than three columns pass through without
            // reading past its end.
            for (size_t i = 0; i < t.columns.size() && i < 3; ++i) {
                columns.emplace_back(name, t.columns[i].name);
                columns.emplace_back(name.toLower(), t.columns[i].name.toUpper());
            }
            // back() needs at least one column in every table of the model. In a table of three
            // columns or fewer this repeats a pair already listed, which only asks the same
            // question twice.
            columns.emplace_back(name, t.columns.back().name);
            columns.emplace_back(name, QStringLiteral("NuExistaColoana"));
        }
    }
    // Markers must be found as objects yet not as user tables, which keeps the two questions
    // apart.
    for (const QString& marker : schema::RuleMarkers()) {
        objects << marker;
        EXPECT_FALSE(snapshot.UserTableExists(marker)) << "a marker is a view: " << marker.toStdString();
    }
    // Edge names: a missing object, a function in mixed case, a null string and a name qualified
    // with another schema. For the null string and the foreign schema no fixed answer is set here;
    // the snapshot only has to agree with the probe.
    objects << QStringLiteral("NuExistaObiect") << QStringLiteral("F_Rot") << QString()
            << QStringLiteral("altschema.pCorvalt");
    expectSameAsProbes(snapshot, objects, columns, "schema");
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("f_rot")));  // the SQL function, on either engine
    EXPECT_FALSE(snapshot.UserTableExists(QStringLiteral("F_Rot")));
    // The engine's own catalogue tables must not be reported as user tables.
    EXPECT_FALSE(snapshot.UserTableExists(onPostgres() ? QStringLiteral("pg_class")
                                                       : QStringLiteral("sqlite_schema")));
}

TEST_F(CatalogueTest, KeepsItsAnswersUntilRefreshedAfterObjectsAreCreatedAndDropped) {
    // CatProbaFn is created only on PostgreSQL, and CatProbaIx is an index. For both, the checks
    // after creation rest on agreement with the probe, so the same list serves both engines.
    const QStringList objects = {QStringLiteral("CatProba"),
                                 QStringLiteral("CATPROBA"),
                                 ownSchema() + QStringLiteral(".CatProba"),
                                 QStringLiteral("CatProbaV"),
                                 QStringLiteral("CatProbaTmp"),
                                 QStringLiteral("T_CatProc"),
                                 QStringLiteral("CatProbaFn"),
                                 QStringLiteral("CatProbaIx")};
    const std::vector<std::pair<QString, QString>> columns = {
        {QStringLiteral("CatProba"), QStringLiteral("Marca")},
        {QStringLiteral("CatProba"), QStringLiteral("suma")},
        {QStringLiteral("CatProba"), QStringLiteral("Adaugata")},
        {QStringLiteral("CatProbaV"), QStringLiteral("Marca")},
        {QStringLiteral("CatProbaV"), QStringLiteral("Suma")},
        {QStringLiteral("CatProbaTmp"), QStringLiteral("X")},
        {QStringLiteral("pCorvalt"), QStringLiteral("CatNoua")},
    };
    // Taken before any of the objects exist, so that the later checks can tell a kept answer from
    // a fresh one.
    CatalogueSnapshot snapshot(*conn_);
    expectSameAsProbes(snapshot, objects, columns, "before");
    for (const QString& name : objects) EXPECT_FALSE(snapshot.ObjectExists(name)) << name.toStdString();

    fixture::Exec(*conn_,
                  QStringLiteral("CREATE TABLE CatProba (Marca INTEGER NOT NULL, Suma NUMERIC(18,4))"));
    // The view names its two columns, so Adaugata, added to the table further down, does not
    // become a column of CatProbaV.
    fixture::Exec(*conn_, QStringLiteral("CREATE VIEW CatProbaV AS SELECT Marca, Suma FROM CatProba"));
    fixture::Exec(*conn_, QStringLiteral("CREATE TEMP TABLE CatProbaTmp (X INTEGER)"));
    fixture::Exec(*conn_,
                  QStringLiteral("CREATE INDEX CatProbaIx ON CatProba (Marca)"));  // no object of its own
    fixture::Exec(*conn_, QStringLiteral("ALTER TABLE CatProba ADD COLUMN Adaugata INTEGER"));
    fixture::Exec(*conn_, QStringLiteral("ALTER TABLE pCorvalt ADD COLUMN CatNoua INTEGER"));
    if (onPostgres())
        fixture::Exec(*conn_, QStringLiteral(
                                  "CREATE FUNCTION CatProbaFn() RETURNS INTEGER LANGUAGE sql AS 'SELECT 1'"));
    // Registered procedures count as objects too, though no statement in the database creates
    // them. The body is never run here; only the name matters.
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("T_CatProc"), [](stravon::DBConnection&, stravon::RoutineArgs&) { return nullptr; });

    // Not refreshed: the earlier answers.
    for (const QString& name : objects) EXPECT_FALSE(snapshot.ObjectExists(name)) << name.toStdString();
    EXPECT_FALSE(snapshot.ColumnExists(QStringLiteral("pCorvalt"), QStringLiteral("CatNoua")));
    // The live probe already sees the table, which shows that the FALSE answers above come from
    // the snapshot keeping its reading and not from a failed CREATE.
    EXPECT_TRUE(Dialect::ObjectExists(*conn_, QStringLiteral("CatProba")));

    snapshot.Refresh();
    expectSameAsProbes(snapshot, objects, columns, "after creating");
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("catproba")));
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("T_CatProc")));
    // A temporary table counts as a user table; a view, though an object with columns, does not.
    EXPECT_TRUE(snapshot.UserTableExists(QStringLiteral("CatProbaTmp")));
    EXPECT_FALSE(snapshot.UserTableExists(QStringLiteral("CatProbaV")));
    EXPECT_TRUE(snapshot.ColumnExists(QStringLiteral("CatProba"), QStringLiteral("ADAUGATA")));

    // The view goes before its table, since PostgreSQL refuses to drop a table that a view still
    // reads.
    fixture::Exec(*conn_, QStringLiteral("DROP VIEW CatProbaV"));
    fixture::Exec(*conn_, QStringLiteral("DROP TABLE CatProba"));
    fixture::Exec(*conn_, QStringLiteral("DROP TABLE CatProbaTmp"));
    if (onPostgres()) fixture::Exec(*conn_, QStringLiteral("DROP FUNCTION CatProbaFn()"));
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("T_CatProc"));

    // The kept reading also holds the other way round: dropped objects and their columns are still
    // reported until Refresh().
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("CatProba")));
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("T_CatProc")));
    EXPECT_TRUE(snapshot.ColumnExists(QStringLiteral("CatProbaV"), QStringLiteral("Suma")));

    snapshot.Refresh();
    expectSameAsProbes(snapshot, objects, columns, "after dropping");
    EXPECT_FALSE(snapshot.ObjectExists(QStringLiteral("CatProba")));
    // CatNoua was never dropped, so it must survive a refresh that removes the other names.
    EXPECT_TRUE(snapshot.ColumnExists(QStringLiteral("pCorvalt"), QStringLiteral("CatNoua")));
}

TEST_F(CatalogueTest, ARefreshSeesWhatAnotherSessionChangedAndKeepsAnUnchangedReading) {
    // A second session on the same database: what it creates, alters or drops is seen at
    // the next refresh, and a refresh with nothing changed answers as the last reading.
    auto other = stravon::DBConnection::create();
    // Opened with the first connection's own string, so both sessions work on the same database.
    other->OpenConnection(conn_->ConnectionString());
    CatalogueSnapshot snapshot(*conn_);
    snapshot.Refresh();  // nothing changed
    EXPECT_TRUE(snapshot.ColumnExists(QStringLiteral("pCorvalt"), QStringLiteral("Marca")));
    EXPECT_FALSE(snapshot.ObjectExists(QStringLiteral("CatAlta")));

    // One statement run by the other session, with the answers expected for one table or view and
    // one of its columns after a refresh.
    struct Step {
        const char* statement;
        const char* table;
        const char* column;
        bool tableExists;
        bool columnExists;
    };
    // The steps build on each other and must stay in this order: the ALTER and the view need
    // CatAlta, and the view is dropped before the table it reads.
    const Step steps[] = {
        {"CREATE TABLE CatAlta (Marca INTEGER)", "CatAlta", "Marca", true, true},
        {"ALTER TABLE CatAlta ADD COLUMN Suma NUMERIC(18,4)", "CatAlta", "Suma", true, true},
        {"CREATE VIEW CatAltaV AS SELECT Marca FROM CatAlta", "CatAltaV", "Marca", true, true},
        {"DROP VIEW CatAltaV", "CatAltaV", "Marca", false, false},
        {"DROP TABLE CatAlta", "CatAlta", "Suma", false, false},
    };
    for (const Step& step : steps) {
        fixture::Exec(*other, QString::fromLatin1(step.statement));
        snapshot.Refresh();
        EXPECT_EQ(snapshot.ObjectExists(QString::fromLatin1(step.table)), step.tableExists) << step.statement;
        EXPECT_EQ(snapshot.ColumnExists(QString::fromLatin1(step.table), QString::fromLatin1(step.column)),
                  step.columnExists)
            << step.statement;
        // A refresh that finds nothing new must leave the last answers standing, not empty them.
        snapshot.Refresh();  // again, nothing changed since
        EXPECT_EQ(snapshot.ObjectExists(QString::fromLatin1(step.table)), step.tableExists) << step.statement;
    }
    // A table created in a transaction and undone: the refresh inside it sees the table,
    // the ones after it do not, whatever the schema's count comes to.
    conn_->BeginTrans();
    fixture::Exec(*conn_, QStringLiteral("CREATE TABLE CatAltaT (Marca INTEGER)"));
    // This reading includes a table that is about to be rolled back, so the snapshot now holds
    // something that will never be committed.
    snapshot.Refresh();
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("CatAltaT")));
    conn_->RollbackTrans();
    // Another session's change brings the count to where the undone one had it.
    fixture::Exec(*other, QStringLiteral("CREATE TABLE CatAltaU (Marca INTEGER)"));
    // Say the count is 7 before the transaction: it is 8 at the refresh inside it, 7 again after
    // the rollback, and 8 once the other session creates CatAltaU. Comparing counts alone would
    // take this for the reading already held and keep CatAltaT.
    snapshot.Refresh();
    EXPECT_FALSE(snapshot.ObjectExists(QStringLiteral("CatAltaT")));
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("CatAltaU")));
    fixture::Exec(*other, QStringLiteral("DROP TABLE CatAltaU"));
    // A routine registered since the last reading, the schema as it was.
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("T_CatAlta"), [](stravon::DBConnection&, stravon::RoutineArgs&) { return nullptr; });
    // Registering a routine leaves the database schema untouched, so Refresh() has to notice
    // changes in the registry separately.
    snapshot.Refresh();
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("T_CatAlta")));
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("T_CatAlta"));
    snapshot.Refresh();
    EXPECT_FALSE(snapshot.ObjectExists(QStringLiteral("T_CatAlta")));
}

TEST_F(CatalogueTest, ATempTableShadowsATableOfTheSameName) {
    fixture::Exec(*conn_, QStringLiteral("CREATE TABLE CatUmbra (A INTEGER)"));
    fixture::Exec(*conn_, QStringLiteral("CREATE TEMP TABLE CatUmbra (B INTEGER)"));
    CatalogueSnapshot snapshot(*conn_);
    // The unqualified name resolves to the temporary table, with column B, and the qualified one
    // to the permanent table, with column A. The two crossed pairs are checked only against the
    // probe.
    expectSameAsProbes(snapshot, {QStringLiteral("CatUmbra"), ownSchema() + QStringLiteral(".CatUmbra")},
                       {{QStringLiteral("CatUmbra"), QStringLiteral("A")},
                        {QStringLiteral("CatUmbra"), QStringLiteral("B")},
                        {ownSchema() + QStringLiteral(".CatUmbra"), QStringLiteral("A")},
                        {ownSchema() + QStringLiteral(".CatUmbra"), QStringLiteral("B")}},
                       "shadowed");
    EXPECT_TRUE(snapshot.ColumnExists(QStringLiteral("CatUmbra"), QStringLiteral("B")));
    EXPECT_TRUE(snapshot.ColumnExists(ownSchema() + QStringLiteral(".CatUmbra"), QStringLiteral("A")));
}

TEST_F(CatalogueTest, CommonColumnsInTheOrderAndSpellingOfTheFirstTable) {
    fixture::Exec(
        *conn_,
        QStringLiteral(
            "CREATE TABLE CatUnu (Marca INTEGER, Nume VARCHAR(10), Suma NUMERIC(18,4), Luna INTEGER)"));
    // Differs from CatUnu in column order, in letter case and in the type of Suma, so a match can
    // rest on the name alone, without regard to case.
    fixture::Exec(
        *conn_,
        QStringLiteral("CREATE TABLE CatDoi (LUNA INTEGER, Alta INTEGER, marca INTEGER, Suma INTEGER)"));
    CatalogueSnapshot snapshot(*conn_);
    // The result follows the first table. For CatUnu against CatDoi the walk is Marca, Nume, Suma,
    // Luna; Nume has no partner, leaving Marca, Suma, Luna. Swapped, it is LUNA, Alta, marca, Suma
    // without Alta. An unknown table on either side gives an empty list.
    struct Case {
        const char* first;
        const char* second;
        QStringList common;
    } cases[] = {
        {"CatUnu", "CatDoi", {"Marca", "Suma", "Luna"}},
        {"catdoi", "CATUNU", {"LUNA", "marca", "Suma"}},
        {"CatUnu", "CatUnu", {"Marca", "Nume", "Suma", "Luna"}},
        {"CatUnu", "NuExista", {}},
        {"NuExista", "CatUnu", {}},
    };
    for (const Case& c : cases) {
        QStringList got = snapshot.CommonColumns(QLatin1String(c.first), QLatin1String(c.second));
        if (onPostgres())  // unquoted names come back in lower case from PostgreSQL
            for (QString& s : got) s = s.toLower();
        QStringList want = c.common;
        if (onPostgres())
            for (QString& s : want) s = s.toLower();
        // Joining into one string checks the number, order and spelling of the names at once, and
        // prints both lists whole on a mismatch.
        EXPECT_EQ(got.join(QLatin1Char(',')).toStdString(), want.join(QLatin1Char(',')).toStdString())
            << c.first << " / " << c.second;
    }
    // A month table and its archive twin have the same shape, in the schema's spelling.
    const QStringList all = snapshot.CommonColumns(QStringLiteral("pCorvalt"), QStringLiteral("pCorvalt"));
    EXPECT_EQ(snapshot.CommonColumns(QStringLiteral("pCorvalt"), QStringLiteral("pArhCorvalt"))
                  .join(QLatin1Char(','))
                  .toStdString(),
              all.join(QLatin1Char(',')).toStdString());
    // contains() is case-sensitive and nothing is lowered here, so for the schema's own tables the
    // model's spelling must come back on PostgreSQL as well.
    for (const schema::Table& t : schema::AllTables()) {
        if (t.name != QLatin1String("pCorvalt")) continue;
        for (const schema::Column& c : t.columns) EXPECT_TRUE(all.contains(c.name)) << c.name.toStdString();
    }
}

TEST_F(CatalogueTest, OneSnapshotPerSessionSharedByItsCallers) {
    auto first = CatalogueSnapshot::Of(*conn_);
    EXPECT_EQ(CatalogueSnapshot::Of(*conn_), first);

    auto sharing = stravon::DBConnection::create();  // takes the same session over
    // The std::any carries a copy of the shared pointer, so the first connection object stays
    // alive while it is attached.
    sharing->AttachDBHandle(std::any(conn_));
    // Snapshots belong to the session, not to the connection object through which it is reached.
    EXPECT_EQ(CatalogueSnapshot::Of(*sharing), first);

    auto other = fixture::CreateEmptyDatabase();  // a session of its own
    EXPECT_NE(CatalogueSnapshot::Of(*other), first);

    fixture::Exec(*conn_, QStringLiteral("CREATE TABLE CatSesiune (A INTEGER)"));
    EXPECT_FALSE(first->ObjectExists(QStringLiteral("CatSesiune")));
    CatalogueSnapshot::Of(*sharing)->Refresh();  // any caller may ask for a fresh reading
    // The refresh was asked for through the other connection object, yet `first` sees its result,
    // because both hold the same snapshot.
    EXPECT_TRUE(first->ObjectExists(QStringLiteral("CatSesiune")));
    EXPECT_FALSE(CatalogueSnapshot::Of(*other)->ObjectExists(QStringLiteral("CatSesiune")));

    // A session opened anew gets a snapshot of its own.
    sharing->DetachDBHandle();
    conn_->CloseConnection();
    // A refresh needs an open session and throws without one, but the failure must not wipe what
    // was read before.
    EXPECT_THROW(first->Refresh(), corvalt::Error);
    EXPECT_TRUE(first->ObjectExists(QStringLiteral("CatSesiune")));  // the last reading stays
    EXPECT_THROW(CatalogueSnapshot::Of(*conn_), corvalt::Error);
    auto closed = stravon::DBConnection::create();
    // Building a snapshot directly on a connection that was never opened throws as well, so no
    // snapshot starts out without a reading.
    EXPECT_THROW(CatalogueSnapshot snapshot(*closed), corvalt::Error);
}

TEST_F(CatalogueTest, AViewOverADroppedTableStillExistsWithoutColumns) {
    if (onPostgres()) GTEST_SKIP() << "PostgreSQL refuses to drop a table a view reads";
    fixture::Exec(*conn_, QStringLiteral("CREATE TABLE CatBaza (A INTEGER)"));
    fixture::Exec(*conn_, QStringLiteral("CREATE VIEW CatRupt AS SELECT A FROM CatBaza"));
    // SQLite lets this drop through and keeps the view's definition, which now reads a table that
    // is gone.
    fixture::Exec(*conn_, QStringLiteral("DROP TABLE CatBaza"));
    // Taking the reading must not throw although the columns of CatRupt can no longer be worked
    // out.
    CatalogueSnapshot snapshot(*conn_);
    EXPECT_EQ(snapshot.ObjectExists(QStringLiteral("CatRupt")),
              Dialect::ObjectExists(*conn_, QStringLiteral("CatRupt")));
    EXPECT_TRUE(snapshot.ObjectExists(QStringLiteral("CatRupt")));
    EXPECT_FALSE(snapshot.ColumnExists(QStringLiteral("CatRupt"), QStringLiteral("A")));
    // One broken view must not cost the other tables their columns.
    EXPECT_TRUE(snapshot.ColumnExists(QStringLiteral("pCorvalt"), QStringLiteral("Marca")));
}

TEST_F(CatalogueTest, ThePreparedDatabaseHasTheSqlFunctions) {
    // The schema's preparation creates them on PostgreSQL; SQLite has them from the open.
    const Value r =
        conn_->Execute(QStringLiteral("SELECT F_Rot(2.5, 0, 1) AS r"))->Fields()->Item("r")->Value();
    // The half goes up: 2.5 gives 3, where rounding half to even would give 2. Comparing as
    // currency keeps the check independent of the number type each engine returns.
    EXPECT_EQ(r.toCurrency(), corvalt::Currency::fromInt(3));
    // The database was prepared when it was created, so a second preparation must find nothing to
    // apply and can be repeated.
    EXPECT_TRUE(schema::PrepareDatabase(*conn_).applied.isEmpty());  // again: nothing to do
}

}  // namespace

}  // namespace corvalt::schema
