// Creation and upgrade of the schema, its defaults, and the case-insensitive
// comparison of its texts, on the engine of the test run.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/Tables.h"
#include "schema/testing/Fixture.h"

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

Step step(int version, std::function<void(StepContext&)> apply) {
    return Step{version, QStringLiteral("pasul %1").arg(version), std::move(apply)};
}

}  // namespace

TEST(SchemaTest, NewDatabaseGetsEveryTableTwinColumnAndMarker) {
    auto conn = fixture::OpenBlankDatabase();
    EXPECT_EQ(CurrentVersion(*conn), 0);
    EXPECT_EQ(PrepareDatabase(*conn), LatestVersion());
    EXPECT_EQ(CurrentVersion(*conn), LatestVersion());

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

    // Running it again changes nothing.
    EXPECT_EQ(Upgrade(*conn), LatestVersion());
    EXPECT_EQ(count(*conn, QStringLiteral("SchemaVersion")), LatestVersion());
}

TEST(SchemaTest, OlderDatabaseIsUpgradedStepByStepKeepingItsRows) {
    auto conn = fixture::OpenBlankDatabase();
    RegisterSpellings();
    ASSERT_EQ(Upgrade(*conn, Steps(), 1), 1);
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("pLocMunca")));
    fixture::Exec(*conn,
                  QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit,Anul,Luna,ZiNorm) VALUES (7,2024,5,21)"));
    fixture::Exec(*conn, QStringLiteral("INSERT INTO CFGCorvalt (CodNod,AnDeLucru,LunaDeLucru,Curent,DenUnit)"
                                        " VALUES (7,2024,5,1,'Unitate veche')"));

    ASSERT_EQ(Upgrade(*conn, Steps(), 3), 3);
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("pLocMunca")));
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("L19Din2020")));
    EXPECT_EQ(Upgrade(*conn), LatestVersion());
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("L19Din2020")));

    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT ZiNorm FROM pCfgLuna WHERE Cod_Unit=7")).toInt32(), 21);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=7")).toText(),
              QStringLiteral("Unitate veche"));
}

TEST(SchemaTest, LaterStepsAddTablesAndColumnsToTheTwinsKeepingRows) {
    auto conn = fixture::CreateEmptyDatabase();
    Table t = MonthlyTable(QStringLiteral("pProba"), {Int(QStringLiteral("Marca"))});
    t.add(Text(QStringLiteral("Nume"), 30));
    const int base = LatestVersion();
    std::vector<Step> steps = Steps();
    steps.push_back(step(base + 1, [t](StepContext& s) { s.createTable(t); }));
    ASSERT_EQ(Upgrade(*conn, steps, base + 1), base + 1);
    fixture::Exec(
        *conn, QStringLiteral("INSERT INTO pProba (Cod_Unit,Anul,Luna,Marca,Nume) VALUES (1,2024,5,1,'A')"));
    fixture::Exec(
        *conn,
        QStringLiteral("INSERT INTO pArhProba (Cod_Unit,Anul,Luna,Marca,Nume) VALUES (1,2024,4,1,'B')"));

    steps.push_back(step(base + 2, [t](StepContext& s) {
        s.addColumn(t, Money(QStringLiteral("Suma")).requiredDefault(QStringLiteral("12.5")));
    }));
    ASSERT_EQ(Upgrade(*conn, steps, base + 2), base + 2);
    for (const char* table : {"pProba", "pArhProba"}) {
        const Value v = scalar(*conn, QStringLiteral("SELECT Suma FROM %1").arg(QLatin1String(table)));
        EXPECT_EQ(v, Value(corvalt::Currency::fromRaw(125000))) << table;
    }
    EXPECT_EQ(count(*conn, QStringLiteral("pProba")), 1);
}

TEST(SchemaTest, FailedStepIsRolledBackAndNamed) {
    auto conn = fixture::OpenBlankDatabase();
    std::vector<Step> steps = {
        step(1, [](StepContext& s) { s.execute(QStringLiteral("CREATE TABLE Unu (A INTEGER)")); }),
        step(2,
             [](StepContext& s) {
                 s.execute(QStringLiteral("CREATE TABLE Doi (A INTEGER)"));
                 s.execute(QStringLiteral("INSERT INTO TabelaLipsa VALUES (1)"));
             }),
    };
    try {
        Upgrade(*conn, steps, 2);
        FAIL() << "the failing step did not raise";
    } catch (const corvalt::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Pasul 2"))) << e.description().toStdString();
    }
    EXPECT_EQ(CurrentVersion(*conn), 1);
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("Unu")));
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*conn, QStringLiteral("Doi")));
}

TEST(SchemaTest, DatabaseNewerThanTheProgramIsRefused) {
    auto conn = fixture::CreateEmptyDatabase();
    std::vector<Step> older(Steps().begin(), Steps().begin() + 2);
    EXPECT_THROW(Upgrade(*conn, older, 2), corvalt::Error);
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
