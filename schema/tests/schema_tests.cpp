// Creation and upgrade of the schema, its defaults, and the case-insensitive
// comparison of its texts, on the engine of the test run.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/Tables.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Value;
using namespace corvalt::schema;
namespace fixture = corvalt::fixture;

namespace {

Value scalar(stravon::DBConnection& conn, const QString& sql) {
    auto rs = conn.Execute(sql);
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(0)->Value();
}

int count(stravon::DBConnection& conn, const QString& from) {
    return scalar(conn, QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt32();
}

Step step(const char* area, int number, std::function<void(StepContext&)> apply) {
    return Step{QLatin1String(area), number, QStringLiteral("pasul de proba"), std::move(apply), {}};
}

// The program's first `n` steps.
std::vector<Step> firstSteps(size_t n) {
    return std::vector<Step>(Steps().begin(), Steps().begin() + static_cast<std::ptrdiff_t>(n));
}

std::vector<Step> with(std::vector<Step> steps, std::initializer_list<Step> more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

}  // namespace

TEST(SchemaTest, NewDatabaseGetsEveryTableTwinColumnAndMarker) {
    auto conn = fixture::OpenBlankDatabase();
    EXPECT_TRUE(AppliedSteps(*conn).isEmpty());
    const UpgradeResult result = PrepareDatabase(*conn);
    ASSERT_EQ(result.applied.size(), static_cast<qsizetype>(Steps().size()));
    EXPECT_EQ(result.applied.first(), QStringLiteral("core.1"));
    EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();

    for (const Table& t : AllTables()) {
        QStringList names = {t.name};
        if (!t.archiveName.isEmpty()) names << t.archiveName;
        for (const QString& name : names) {
            ASSERT_TRUE(stravon::Dialect::ObjectExists(*conn, name)) << name.toStdString();
            QStringList columns;
            for (const auto& c : conn->engine()->tableColumns(name)) columns << c.name.toLower();
            for (const Column& c : t.columns)
                EXPECT_TRUE(columns.contains(c.name.toLower()))
                    << name.toStdString() << "." << c.name.toStdString();
        }
    }
    EXPECT_TRUE(
        stravon::Dialect::ColumnExists(*conn, QStringLiteral("PARHCFGLUNA"), QStringLiteral("zinorm")));
    EXPECT_FALSE(stravon::Dialect::ColumnExists(*conn, QStringLiteral("pCfgLuna"), QStringLiteral("Lipsa")));
    for (const QString& marker : RuleMarkers())
        EXPECT_TRUE(stravon::Dialect::ObjectExists(*conn, marker)) << marker.toStdString();
    // A unit's own overrides are not part of the schema.
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("Corvalt_ZileContractActiv_Personal")));
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("Corvalt_NumeCampTM")));
    // A new database never had numbered steps.
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("SchemaVersion")));

    // Running it again changes nothing.
    EXPECT_TRUE(Upgrade(*conn).applied.isEmpty());
    EXPECT_EQ(count(*conn, QStringLiteral("SchemaStep")), static_cast<int>(Steps().size()));
}

// A result names its columns as the tables do, on either engine (PostgreSQL folds
// the names to lower case; the program spells them again), and the same whether the
// steps ran in this start or an earlier one: the further data's "NrCrt" stays
// "NrCrt" though a plug-in's table created after it has a column "nrcrt". A grid
// heads its columns with these names.
TEST(SchemaTest, AResultNamesItsColumnsAsTheTableDoesWhicheverStepsRanInThisStart) {
    auto conn = fixture::OpenBlankDatabase();
    PrepareDatabase(*conn);
    auto rs = conn->Execute(QStringLiteral("SELECT * FROM pDaSupli"));
    QStringList names;
    for (const auto& f : *rs->Fields()) names << f->Name();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Cod_Unit"), QStringLiteral("Marca"), QStringLiteral("NrCrt"),
                                  QStringLiteral("Denumire"), QStringLiteral("Valoare"), QStringLiteral("DataInreg")}));
}

TEST(SchemaTest, StepsRunByAreaThenNumberAndNamesNeverRepeat) {
    const std::vector<Step> ordered = Ordered(
        {step("pay-run", 1, {}), step("pay", 2, {}), step("staff", 1, {}), step("time", 1, {}),
         step("pay-leave", 2, {}), step("pay", 1, {}), step("core", 12, {}), step("pay-leave", 1, {})});
    QStringList names;
    for (const Step& s : ordered) names << s.name();
    EXPECT_EQ(names, (QStringList{"core.12", "staff.1", "pay.1", "pay.2", "pay-leave.1", "pay-leave.2",
                                  "pay-run.1", "time.1"}));

    for (const auto& steps :
         {std::vector<Step>{step("pay", 1, {}), step("pay", 1, {})},
          std::vector<Step>{step("pay-run", 1, {}), step("pay-run", 1, {})},
          std::vector<Step>{step("nicaieri", 1, {})}, std::vector<Step>{step("nicaieri-pay", 1, {})},
          std::vector<Step>{step("pay-", 1, {})}, std::vector<Step>{step("pay.run", 1, {})},
          std::vector<Step>{step("pay", 0, {})}})
        EXPECT_THROW(Ordered(steps), corvalt::Error);

    // The program's own steps: ordered, named, unique, the first releases' first.
    ASSERT_GE(Steps().size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Steps()[i].name(), QStringLiteral("core.%1").arg(i + 1));
}

TEST(SchemaTest, OlderDatabaseIsUpgradedStepByStepKeepingItsRows) {
    auto conn = fixture::OpenBlankDatabase();
    RegisterSpellings();
    ASSERT_EQ(Upgrade(*conn, firstSteps(1)).applied, QStringList{QStringLiteral("core.1")});
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("pLocMunca")));
    fixture::Exec(*conn,
                  QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit,Anul,Luna,ZiNorm) VALUES (7,2024,5,21)"));
    fixture::Exec(*conn, QStringLiteral("INSERT INTO CFGCorvalt (CodNod,AnDeLucru,LunaDeLucru,Curent,DenUnit)"
                                        " VALUES (7,2024,5,1,'Unitate veche')"));

    ASSERT_EQ(Upgrade(*conn, firstSteps(3)).applied.size(), 2);
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("pLocMunca")));
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("L19Din2020")));
    Upgrade(*conn);
    EXPECT_EQ(AppliedSteps(*conn).size(), static_cast<qsizetype>(Steps().size()));
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("L19Din2020")));

    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT ZiNorm FROM pCfgLuna WHERE Cod_Unit=7")).toInt32(), 21);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=7")).toText(),
              QStringLiteral("Unitate veche"));
}

namespace {

// Makes a database of the first nine steps look as the first releases left it: the
// steps recorded by number in SchemaVersion, the sick-leave month counts whole
// numbers and, on SQLite, no checks on the columns.
void makeNumbered(stravon::DBConnection& conn) {
    fixture::Exec(conn, QStringLiteral("DROP TABLE SchemaStep"));
    fixture::Exec(conn, QStringLiteral("CREATE TABLE SchemaVersion (Version INTEGER NOT NULL PRIMARY KEY, "
                                       "Description VARCHAR(200), Applied TIMESTAMP)"));
    for (size_t i = 0; i < 9; ++i)
        fixture::Exec(conn, QStringLiteral("INSERT INTO SchemaVersion VALUES (%1, %2, CURRENT_TIMESTAMP)")
                                .arg(i + 1)
                                .arg(SqlText(Steps()[i].description)));
    const QStringList counts = {"NrLuniBoOb", "NrLuniBoSp", "NrLuniBoIc", "NrLuniBoRm"};
    if (stravon::testing::onPostgres()) {
        for (const char* table : {"pCfgFB", "pArhCfgFB"})
            for (const QString& c : counts)
                fixture::Exec(conn, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE INTEGER")
                                        .arg(QLatin1String(table), c));
        return;
    }
    // Up to two levels of parentheses inside a check: "length(rtrim(Nume, ' ')) <= 5".
    const QRegularExpression check(QStringLiteral(
        ",?\\s*CONSTRAINT\\s+corvalt_\\w+\\s+CHECK\\s*\\((?:[^()]|\\((?:[^()]|\\([^()]*\\))*\\))*\\)"));
    const QRegularExpression decimal(QStringLiteral("(NrLuniBo\\w\\w\\s+)NUMERIC\\(5,2\\)"));
    const int version = scalar(conn, QStringLiteral("PRAGMA schema_version")).toInt32();
    fixture::Exec(conn, QStringLiteral("PRAGMA writable_schema = ON"));
    auto rs = conn.Execute(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
    std::vector<std::pair<QString, QString>> definitions;
    for (; !rs->Eof(); rs->MoveNext())
        definitions.emplace_back(rs->Fields()->Item(0)->Value().toText(),
                                 rs->Fields()->Item(1)->Value().toText());
    rs->CloseRecordset();
    for (auto& [name, sql] : definitions) {
        sql.remove(check).replace(decimal, QStringLiteral("\\1INTEGER"));
        ASSERT_FALSE(sql.contains(QStringLiteral("corvalt_"))) << sql.toStdString();
        fixture::Exec(conn, QStringLiteral("UPDATE sqlite_master SET sql = %1 WHERE name = %2")
                                .arg(SqlText(sql), SqlText(name)));
    }
    fixture::Exec(conn, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    fixture::Exec(conn, QStringLiteral("PRAGMA writable_schema = OFF"));
}

// Every row of every table of the program, as text, table by table.
// With `like`, only its tables and, of each, the columns it has (later steps may
// add tables and defaulted columns; the rows kept are what is compared).
std::map<QString, QStringList> contents(stravon::DBConnection& conn,
                                        const std::map<QString, QStringList>* like = nullptr) {
    const QString list = stravon::testing::onPostgres()
                             ? QStringLiteral(
                                   "SELECT table_name FROM information_schema.tables WHERE table_schema ="
                                   " current_schema() AND table_type = 'BASE TABLE'")
                             : QStringLiteral(
                                   "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                   "'sqlite%'");
    std::map<QString, QStringList> out;
    QStringList tables;
    auto names = conn.Execute(list);
    for (; !names->Eof(); names->MoveNext()) tables << names->Fields()->Item(0)->Value().toText().toLower();
    names->CloseRecordset();
    for (const QString& table : tables) {
        if (table.startsWith(QLatin1String("schema"))) continue;
        if (like && !like->count(table)) continue;
        QStringList& rows = out[table];
        const QString columns = like ? like->at(table).value(0).mid(1) : QStringLiteral("*");
        auto rs = conn.Execute(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table);
        QStringList names;
        for (int i = 0; i < rs->Fields()->Count(); ++i) names << rs->Fields()->Item(i)->Name();
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i) cells << rs->Fields()->Item(i)->Value().toText();
            rows << cells.join(QLatin1Char('|'));
        }
        rs->CloseRecordset();
        rows.sort();
        rows.prepend(QLatin1Char('#') + names.join(QLatin1Char(',')));
    }
    return out;
}

}  // namespace

// A database of the first releases: its steps 1 to 9 recorded by number, its rows kept.
TEST(SchemaTest, NumberedDatabaseGetsTheNamesOfItsStepsWithoutRunningThemAgainKeepingEveryRow) {
    auto conn = fixture::OpenBlankDatabase();
    RegisterSpellings();
    Upgrade(*conn, firstSteps(9));
    makeNumbered(*conn);
    fixture::PopulateFixture(*conn);
    fixture::Exec(*conn, QStringLiteral("UPDATE pCfgFB SET NrLuniBoOb = 7"));
    EXPECT_EQ(AppliedSteps(*conn).size(), 9);
    const auto before = contents(*conn);
    ASSERT_GT(before.at(QStringLiteral("pcorvalt")).size(), 1);  // its column line and rows
    auto scaleOfCounts = [&] {
        return stravon::Dialect::ColumnNumericFormat(*conn, QStringLiteral("pArhCfgFB"),
                                                     QStringLiteral("NrLuniBoSp"))
            .scale;
    };
    ASSERT_NE(scaleOfCounts(), Value(2));
    const QString tooLong =
        QStringLiteral("UPDATE pLocMunca SET Den_LocM = '%1'").arg(QString(300, QLatin1Char('x')));
    if (!stravon::testing::onPostgres()) {
        // What the first releases let SQLite store; the transaction keeps it from the rows compared.
        conn->BeginTrans();
        EXPECT_NO_THROW(fixture::Exec(*conn, tooLong));
        conn->RollbackTrans();
    }

    const UpgradeResult result = Upgrade(*conn);
    // Only the steps after the first releases run; those of 1 to 9 are named, not repeated.
    EXPECT_EQ(result.applied.size(), static_cast<qsizetype>(Steps().size()) - 9);
    EXPECT_FALSE(result.applied.contains(QStringLiteral("core.9")));
    EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contents(*conn, &before), before);
    EXPECT_EQ(
        scalar(*conn, QStringLiteral("SELECT Description FROM SchemaStep WHERE Name = 'core.7'")).toText(),
        Steps()[6].description);
    EXPECT_EQ(count(*conn, QStringLiteral("SchemaStep")), static_cast<int>(Steps().size()));
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT NrLuniBoOb FROM pCfgFB")).toInt32(), 7);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT NrLuniBoSp FROM pArhCfgFB")).toInt32(), 12);
    EXPECT_EQ(scaleOfCounts(), Value(2));
    EXPECT_THROW(fixture::Exec(*conn, tooLong), corvalt::Error);
    EXPECT_EQ(conn->LastError()->SQLState(), QStringLiteral("22001"));
    EXPECT_TRUE(Upgrade(*conn).applied.isEmpty());
}

TEST(SchemaTest, TwoAreasEnsuringTheSameColumnSucceedInEitherOrder) {
    const Column column = Money(QStringLiteral("SumaComuna")).requiredDefault(QStringLiteral("0"));
    const Table month = MonthlyTable(QStringLiteral("pCfgLuna"));
    auto ensures = [&](const char* area) {
        return step(area, 1, [&](StepContext& s) {
            s.ensureColumn(month, column);
            s.ensureIndex(month, QStringLiteral("pCfgLuna_Suma"), {QStringLiteral("SumaComuna")});
        });
    };
    for (const char* first : {"setup", "pay"}) {
        SCOPED_TRACE(first);
        auto conn = fixture::CreateFixtureDatabase();
        const int rows = count(*conn, QStringLiteral("pCfgLuna"));
        const int archived = count(*conn, QStringLiteral("pArhCfgLuna"));
        ASSERT_EQ(Upgrade(*conn, with(Steps(), {ensures(first)})).applied.size(), 1);
        ASSERT_EQ(Upgrade(*conn, with(Steps(), {ensures("setup"), ensures("pay")})).applied.size(), 1);
        EXPECT_EQ(AppliedSteps(*conn).size(), static_cast<qsizetype>(Steps().size()) + 2);
        for (const char* table : {"pCfgLuna", "pArhCfgLuna"})
            EXPECT_TRUE(stravon::Dialect::ColumnExists(*conn, QLatin1String(table), column.name)) << table;
        EXPECT_EQ(count(*conn, QStringLiteral("pCfgLuna")), rows);
        EXPECT_EQ(count(*conn, QStringLiteral("pArhCfgLuna WHERE SumaComuna = 0")), archived);
    }
}

TEST(SchemaTest, EnsureHelpersCreateWhatIsMissingOnTheTableAndItsTwin) {
    auto conn = fixture::CreateEmptyDatabase();
    Table t = MonthlyTable(QStringLiteral("pProba"), {Int(QStringLiteral("Marca"))});
    t.add(Text(QStringLiteral("Nume"), 30));
    StepContext s(*conn);
    EXPECT_TRUE(s.ensureTable(t));
    EXPECT_FALSE(s.ensureTable(t));
    fixture::Exec(
        *conn,
        QStringLiteral("INSERT INTO pArhProba (Cod_Unit,Anul,Luna,Marca,Nume) VALUES (1,2024,4,1,'B')"));
    // A twin lost since: only it is made again, the table keeps its row.
    fixture::Exec(*conn, QStringLiteral("DROP TABLE pProba"));
    EXPECT_TRUE(s.ensureTable(t));
    EXPECT_EQ(count(*conn, QStringLiteral("pArhProba")), 1);

    const Column suma = Money(QStringLiteral("Suma")).requiredDefault(QStringLiteral("12.5"));
    EXPECT_TRUE(s.ensureColumn(t, suma));
    EXPECT_FALSE(s.ensureColumn(t, suma));
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Suma FROM pArhProba")),
              Value(corvalt::Currency::fromRaw(125000)));

    EXPECT_TRUE(s.ensureIndex(t, QStringLiteral("pProba_Nume"), {QStringLiteral("Nume")}, true));
    EXPECT_FALSE(s.ensureIndex(t, QStringLiteral("pProba_Nume"), {QStringLiteral("Nume")}, true));
    fixture::Exec(
        *conn, QStringLiteral("INSERT INTO pProba (Cod_Unit,Anul,Luna,Marca,Nume) VALUES (1,2024,5,1,'A')"));
    EXPECT_THROW(fixture::Exec(*conn, QStringLiteral("INSERT INTO pProba (Cod_Unit,Anul,Luna,Marca,Nume)"
                                                     " VALUES (1,2024,5,2,'a')")),
                 corvalt::Error);
    // The twin's index has a name of its own.
    EXPECT_THROW(fixture::Exec(*conn, QStringLiteral("INSERT INTO pArhProba (Cod_Unit,Anul,Luna,Marca,Nume)"
                                                     " VALUES (1,2024,3,2,'B')")),
                 corvalt::Error);
}

// The month's rows the payroll run rewrites keep room in their pages on the server:
// a new database has it on each of those tables, after every step that makes or
// rebuilds them (the debts' own step rebuilds pDatorii after the core's steps), and not
// on their archive twins, which the month's closing writes once. On an existing table
// the setting rewrites nothing (the table's file and rows as they were), keeps the
// table's other settings, and is made once. SQLite has no such setting: nothing done.
TEST(SchemaTest, TheTablesTheRunRewritesKeepRoomInTheirPagesOnTheServer) {
    auto conn = fixture::CreateEmptyDatabase();
    const bool server = stravon::Dialect::Kind(*conn) == stravon::Dialect::EngineKind::PostgreSQL;
    const auto options = [&conn](const QString& table) {
        return scalar(*conn, QStringLiteral("SELECT array_to_string(reloptions, ',') FROM pg_class WHERE oid = "
                                            "to_regclass('%1')")
                                 .arg(table))
            .toText();
    };
    if (server) {
        const QString fill = QStringLiteral("fillfactor=") + QString::number(kRewrittenRowsFill);
        for (const char* table : {"pCorvalt", "pExtensii", "pConcStat", "pDatorii", "pFoiBoala"}) {
            SCOPED_TRACE(table);
            EXPECT_EQ(options(QLatin1String(table)), fill);
            EXPECT_EQ(options(ArchiveNameOf(QLatin1String(table))), QString());
        }
    }

    Table t = MonthlyTable(QStringLiteral("pProba"), {Int(QStringLiteral("Marca"))});
    StepContext s(*conn);
    s.ensureTable(t);
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pProba (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,5,1)"));
    if (!server) {
        const auto definition = [&conn] {
            return scalar(*conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'pProba'")).toText();
        };
        const QString before = definition();
        EXPECT_FALSE(s.ensureFill(t.name, 45));
        EXPECT_EQ(definition(), before);
        EXPECT_EQ(count(*conn, QStringLiteral("pProba")), 1);
        return;
    }
    // A setting of the office's own on the table.
    fixture::Exec(*conn, QStringLiteral("ALTER TABLE pProba SET (autovacuum_vacuum_scale_factor=0.05)"));
    const auto file = [&conn] {
        return scalar(*conn, QStringLiteral("SELECT relfilenode::text FROM pg_class WHERE oid = to_regclass('pProba')"))
            .toText();
    };
    const QString before = file();
    EXPECT_TRUE(s.ensureFill(t.name, 45));
    EXPECT_FALSE(s.ensureFill(t.name, 45));
    EXPECT_EQ(options(t.name), QStringLiteral("autovacuum_vacuum_scale_factor=0.05,fillfactor=45"));
    EXPECT_EQ(file(), before);
    EXPECT_EQ(count(*conn, QStringLiteral("pProba WHERE Marca = 1")), 1);
}

TEST(SchemaTest, FailedStepLeavesNothingOfItselfAndNamesItselfAndTheObject) {
    auto conn = fixture::CreateEmptyDatabase();
    Table fresh = MonthlyTable(QStringLiteral("pNou"));
    fresh.add(Int(QStringLiteral("Valoare")));
    const Step kept = step("setup", 1, [](StepContext& s) {
        s.ensureColumn(MonthlyTable(QStringLiteral("pCfgLuna")), Int(QStringLiteral("Pastrat")));
    });
    const Step failing = step("pay", 1, [&](StepContext& s) {
        s.ensureTable(fresh);
        s.ensureColumn(MonthlyTable(QStringLiteral("pCfgLuna")), Int(QStringLiteral("Adaugat")));
        s.ensureColumn(MonthlyTable(QStringLiteral("pLipsa")), Int(QStringLiteral("Coloana")));
    });
    try {
        Upgrade(*conn, with(Steps(), {kept, failing}));
        FAIL() << "the failing step did not raise";
    } catch (const corvalt::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("pay.1"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("pLipsa.Coloana")))
            << e.description().toStdString();
    }
    const QStringList applied = AppliedSteps(*conn);
    EXPECT_TRUE(applied.contains(QStringLiteral("setup.1")));
    EXPECT_FALSE(applied.contains(QStringLiteral("pay.1")));
    EXPECT_TRUE(
        stravon::Dialect::ColumnExists(*conn, QStringLiteral("pArhCfgLuna"), QStringLiteral("Pastrat")));
    for (const char* table : {"pNou", "pArhNou"})
        EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QLatin1String(table))) << table;
    for (const char* table : {"pCfgLuna", "pArhCfgLuna"})
        EXPECT_FALSE(stravon::Dialect::ColumnExists(*conn, QLatin1String(table), QStringLiteral("Adaugat")))
            << table;
    // The connection is usable and the step runs once it is mended.
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit,Anul,Luna) VALUES (9,2024,5)"));
}

TEST(SchemaTest, DatabaseNewerThanTheProgramIsRefused) {
    auto conn = fixture::CreateEmptyDatabase();
    EXPECT_THROW(Upgrade(*conn, firstSteps(2)), corvalt::Error);
}

TEST(SchemaTest, NewMonthRowsTakeTheDefaultsTheLoadersNeed) {
    auto conn = fixture::CreateEmptyDatabase();
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit,Anul,Luna) VALUES (1,2024,5)"));
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pCfgExt (Cod_Unit,Anul,Luna) VALUES (1,2024,5)"));
    // A new month is in the current currency, so it never gets the 2005 conversion.
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT InRON FROM pCfgLuna")).toInt32(), 1);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT ZiNorm FROM pCfgLuna")).toInt32(), 0);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT AlteDedInAvans FROM pCfgLuna")).toText(), QString());
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Bz75 FROM pCfgExt")).toInt32(), 99);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Retea FROM pCfgExt")).toText(), QString());
    EXPECT_TRUE(scalar(*conn, QStringLiteral("SELECT CuAvans FROM pCfgExt")).isNull());
}

TEST(SchemaTest, TextsCompareWithoutRegardToCaseAlsoForRomanianLetters) {
    auto conn = fixture::CreateEmptyDatabase();
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pLocMunca (Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM)"
                                        " VALUES (1,2024,5,1,'Ștefănești')"));
    EXPECT_EQ(count(*conn, QStringLiteral("pLocMunca WHERE Den_LocM = 'ȘTEFĂNEȘTI'")), 1);
    EXPECT_EQ(count(*conn, QStringLiteral("pLocMunca WHERE Den_LocM = 'ștefănești'")), 1);
    // Accents still count: S is not Ș.
    EXPECT_EQ(count(*conn, QStringLiteral("pLocMunca WHERE Den_LocM = 'Stefanesti'")), 0);

    // A key of texts: two accounts differing only in case are the same account.
    fixture::Exec(*conn, QStringLiteral("INSERT INTO pLMAcces (Cod_Unit,Anul,Luna,Cod_LocM,CUser)"
                                        " VALUES (1,2024,5,1,'Țuțu')"));
    EXPECT_THROW(
        fixture::Exec(*conn, QStringLiteral("INSERT INTO pLMAcces (Cod_Unit,Anul,Luna,Cod_LocM,CUser)"
                                            " VALUES (1,2024,5,1,'ȚUȚU')")),
        corvalt::Error);
}

}  // namespace corvalt::schema
