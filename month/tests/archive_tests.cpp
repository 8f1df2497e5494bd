// The archive copies of the month closing, on the fixture's closing month.
#include <gtest/gtest.h>

#include <map>

#include "data/RoutineRegistry.h"
#include "data/testing/TestDatabase.h"
#include "month/tests/month_support.h"
#include "payrun/MonthHold.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

const QString kMonthKey = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5");

struct Expected {
    const char* twin;
    const char* expr;
    QStringList rows;
    const char* where = nullptr;  // the month key when it is not Cod_Unit/Anul/Luna
};

// What each twin holds of May 2024 after the sixty steps. Derivation, from the fixture
// and month_support.h's closing month:
// - the unit's row: one, marked archived by the account o'brien (Curent 0);
// - month parameters, switches, components, sick-leave parameters: one row each; tax
//   bracket Ord 1; deductions NrPers 0-4; tranches Cod*10+Ord of S1/1, S1/2, S3/1, C0/1,
//   C0/2; the code tables their codes;
// - pay rows, leave, sick-leave bases, daily timesheet: employees 1 and 3 (2 inactive);
//   the certificate cards hold employees 1, 2, 3 (no filter);
// - certificates: only 1 (2 runs into June, 3 began in April);
// - personal data: every employee of the unit, 1 to 4, stamped with May;
// - declarations: row 1 of May (row 2 is June's);
// - output: record 1 (2 is dated in April);
// - card movements: 1 and 5 of May, and of 1 June only 3 (state 1; 2 is in state 0, 4 in 254);
// - presence details in mode 0: none (deleted instead);
// - the client edition's tables: their ID left out (empty in the twin), except the
//   productivity groups, whose IDs 7 and 9 are kept;
// - calendar: 31 days of which 23 working (8 weekend days in May 2024);
// - the punch pairs of May only.
std::vector<Expected> expectedTwins() {
    const QStringList one{QStringLiteral("1")}, zero{QStringLiteral("0")}, active{QStringLiteral("1"), QStringLiteral("3")};
    const QStringList noId{QStringLiteral("-1")};
    return {
        {"ArhCFGCorvalt", "Oper", {QStringLiteral("o'brien")}, "CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5"},
        {"ArhCFGCorvalt", "Curent", zero, "CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5"},
        {"pArhCfgLuna", "Cod_Unit", one},
        {"pArhCfgSBzSp", "Cod_Unit", one},
        {"pArhCfgExt", "Cod_Unit", one},
        {"pArhCfgFB", "Cod_Unit", one},
        {"pArhImpozite", "Ord", one},
        {"pArhDeduceri", "NrPers", {"0", "1", "2", "3", "4"}},
        {"pArhTranse", "Cod*10+Ord", {"1", "2", "11", "12", "31"}},
        {"pArhLocMunca", "Cod_LocM", {"0", "1", "2"}},
        {"pArhLMAcces", "Cod_LocM", {"1", "2"}},
        {"pArhFunctii", "Cod_Func", {"0", "10"}},
        {"pArhLocFunc", "Cod_LocF", zero},
        {"pArhFuncCon", "Cod_FCon", zero},
        {"pArhMeserii", "Cod_Mese", zero},
        {"pArhSpecializari", "Cod_Spec", zero},
        {"pArhSSectii", "Cod_SSec", zero},
        {"pArhActivitati", "Cod_Acti", {"0", "1"}},
        {"pArhCaseAsS", "Cod_CAsS", {"0", "1"}},
        {"pArhCoPlata", "Cod_CoPl", zero},
        {"pArhCodDat", "Cod_Dato", one},
        {"pArhBenDat", "Cod_Bene", one},
        {"pArhCorvalt", "Marca", active},
        {"pArhExtensii", "Marca", active},
        {"pArhConcStat", "Marca", active},
        {"pArhBazeCAS", "Marca", active},
        {"pArhFoiBoala", "CodBoala", one},
        {"pArhDatorii", "IdDato", {"11"}},
        {"pArhPersIn", "Nr", one},
        {"pArhPerson", "Marca", {"1", "2", "3", "4"}},
        {"pArhXA12ST", "NrF", one, "Cod_Unit=1 AND AN=2024 AND LN=5"},
        {"pArhXA11ST", "NN", one, "Cod_Unit=1 AND AN=2024 AND LN=5"},
        {"pArhXA12", "NrF", one, "Cod_Unit=1 AND AN=2024 AND LN=5"},
        {"pArhXA11", "NN", one, "Cod_Unit=1 AND AN=2024 AND LN=5"},
        {"pArhXA2", "NI", one, "Cod_Unit=1 AND AD=2024 AND LD=5"},
        {"pArhXA1", "NON", one, "Cod_Unit=1 AND AD=2024 AND LD=5"},
        {"pArhXAs3c", "Rn", one, "Cod_Unit=1 AND An=2024 AND Ln=5"},
        {"pArhXAs3a", "CtgAs", one, "Cod_Unit=1 AND An=2024 AND Ln=5"},
        {"pArhXAs3b", "TipCoAs", one, "Cod_Unit=1 AND An=2024 AND Ln=5"},
        {"pArhXAsCMA1", "NrF", one, "Cod_Unit=1 AND An=2024 AND Ln=5"},
        {"pArhXAsCMA2", "Nr_Crt", one, "Cod_Unit=1 AND An=2024 AND Ln=5"},
        {"pArhXAsCMStag", "zCon_01", one},
        {"pArhXITM", "CodProc", one, "Cod_Unit=1 AND An=2024 AND Ln=5"},
        {"pArhTervaldCCost", "COALESCE(ID,-1)", noId},
        {"pArhTervaldCont", "COALESCE(ID,-1)", noId},
        {"pArhEProduse", "COALESCE(ID,-1)", noId},
        {"pArhProduse", "COALESCE(ID,-1)", noId},
        {"pArhTarife", "COALESCE(ID,-1)", noId},
        {"pArhRealizat", "Nr", one},
        {"pArhTervaldProductivityGroups", "ID", {"7", "9"}},
        {"pArhTervaldProductivityLines", "COALESCE(ID,-1)", noId},
        {"pArhTervaldProductivityMarci", "COALESCE(ID,-1)", noId},
        {"pArhPontElCent", "Marca", {"1", "2", "3"}},
        {"pArhPontEl", "Nr", {"1", "3", "5"}},
        {"pArhCaLun", "COUNT(*)", {"31"}},
        {"pArhCaLun", "SUM(TipZ)", {"23"}},
        {"pArhPontZi", "Marca", active},
        {"pArhDPontZi", "Nr", {}},
        {"pArhContracteSuspendate", "Nr", one},
        {"pArhExcPon", "Nr", one},
        {"p_ArhPontajPerechi", "Marca", one, "CodDiagrama=1 AND AnI=2024 AND LunaI=5"},
        {"pArhRetea", "CodRetea", one},
    };
}

QStringList rowsOf(const QString& table, const QString& expr, const QString& where) {
    QStringList out;
    auto rs = DBConn->Execute(QStringLiteral("SELECT ") + expr + QStringLiteral(" AS v FROM ") + table +
                              QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY 1"));
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const corvalt::Value v = rs->Fields()->Item(0)->Value();
        out << (v.isNull() ? QStringLiteral("null") : v.toInvariantString());
    }
    return out;
}

QString twinOf(const QString& source) {
    if (source == QLatin1String("CFGCorvalt")) return QStringLiteral("ArhCFGCorvalt");
    if (source == QLatin1String("p_PontajPerechi")) return QStringLiteral("p_ArhPontajPerechi");
    return QStringLiteral("pArh") + source.mid(1);
}

// The number of rows of every table and twin the copiers touch.
std::map<QString, int> allCounts() {
    std::map<QString, int> out;
    const auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
    for (const auto& step : modArhivare::ArchiveSteps())
        for (const QString& t : {step.source, twinOf(step.source)})
            if (cat->ObjectExists(t))
                out[t] = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + t)->Fields()->Item(0)->Value().toInt32();
    return out;
}

class ArchiveTest : public MonthTest {
protected:
    BoxRecorder boxes;
};

TEST_F(ArchiveTest, SixtyStepsFillEveryTwinAndRollBackToNothing) {
    closingMonth();
    CurrentUser.Account = corvalt::fixture::kQuotedUser;
    const auto before = allCounts();
    ASSERT_EQ(modArhivare::ArchiveSteps().size(), 60u);

    DBConn->BeginTrans();
    ASSERT_TRUE(modArhivare::RunArchiveSteps()) << boxes.texts();
    EXPECT_TRUE(boxes.boxes.empty());
    for (const Expected& e : expectedTwins())
        EXPECT_EQ(rowsOf(QLatin1String(e.twin), QLatin1String(e.expr), e.where ? QLatin1String(e.where) : kMonthKey),
                  e.rows)
            << e.twin << " " << e.expr;
    EXPECT_FALSE(rowsOf(QStringLiteral("ArhCFGCorvalt"), QStringLiteral("DataOper"),
                        QStringLiteral("CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5"))
                     .contains(QStringLiteral("null")));
    // The presence details of May went (mode 0); the one dated in June stays.
    EXPECT_EQ(rowsOf(QStringLiteral("pDPontZi"), QStringLiteral("Nr"), kMonthKey), QStringList{QStringLiteral("2")});
    // The sources keep their rows.
    EXPECT_EQ(rowsOf(QStringLiteral("pCorvalt"), QStringLiteral("Marca"), kMonthKey),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Every step reported its outcome; those of the unit row and five others to the progress only.
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("pXA12 -> pArhXA12 - OK")));
    EXPECT_FALSE(host.logged(HostServices::LogDebug, QStringLiteral("pRetea -> pArhRetea - OK")));
    // A line per table is the developer's: the clerk's levels hold none.
    for (int clerk : {HostServices::LogInfo, HostServices::LogWarn})
        EXPECT_FALSE(host.logged(clerk, QStringLiteral(" -> pArh")));

    DBConn->RollbackTrans();
    EXPECT_EQ(allCounts(), before);
}

TEST_F(ArchiveTest, PresenceDetailsAreArchivedInDailyModeTwo) {
    closingMonth();
    GCf_CuPontZi = 2;
    ASSERT_TRUE(modArhivare::PutInArh_pDPontZi());
    EXPECT_EQ(rowsOf(QStringLiteral("pArhDPontZi"), QStringLiteral("Nr"), kMonthKey), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rowsOf(QStringLiteral("pArhDPontZi"), QStringLiteral("COALESCE(IDDPZ,-1)"), kMonthKey),
              QStringList{QStringLiteral("-1")});
    EXPECT_EQ(rowsOf(QStringLiteral("pDPontZi"), QStringLiteral("Nr"), kMonthKey),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(ArchiveTest, WithoutTheLaterRoundTheSixtyStepsSkipItsTables) {
    DropDeclarationTables();
    closingMonth(false);
    // The steps are the closing's: they write under its hold of the month.
    const auto hold = payrun::MonthHold::Take(payrun::kWorkClose, 2024, 5, nullptr);
    ASSERT_TRUE(hold);
    ASSERT_TRUE(modArhivare::RunArchiveSteps()) << boxes.texts();
    for (const char* t : {"pXA12ST", "pXAsCMStag", "pTervaldCont", "pTervaldProductivityMarci"})
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Tabela %1 nu exista").arg(QLatin1String(t)))) << t;
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Tabela pXITM nu exista")));
    EXPECT_EQ(rowsOf(QStringLiteral("pArhCorvalt"), QStringLiteral("Marca"), kMonthKey),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

// A monthly table whose feature is not built: skipped with an information entry, true.
TEST_F(ArchiveTest, MissingTableIsSkippedInEveryVariant) {
    DropDeclarationTables();
    exec(QStringLiteral("DROP TABLE pArhRetea"));
    exec(QStringLiteral("DROP TABLE pRetea"));
    // The permits and the card movements exist with the external timesheet: dropped
    // here (with the punch views over the movements) to stand for a unit without them.
    for (const char* t : {"VIEW pV_DetaliuPontajIO", "VIEW pV_PontatiAbsent", "TABLE pArhExcPon", "TABLE pExcPon",
                          "TABLE pArhPontEl", "TABLE pPontEl"})
        exec(QStringLiteral("DROP ") + QLatin1String(t));
    RefreshCatalogue();
    const struct {
        const char* table;
        std::function<bool()> copy;
    } cases[] = {
        {"pTervaldCont", [] { return modArhivare::PutInArh(QStringLiteral("pTervaldCont")); }},  // A
        {"pXA12", modArhivare::PutInArh_pXA12},                                                  // C, declaration
        {"pExcPon", modArhivare::PutInArh_pExcPon},                                              // B
        {"pPontEl", modArhivare::PutInArh_pPontEl},                                              // C
        {"pRetea", modArhivare::PutInArh_pRetea},                                                // D
    };
    for (const auto& c : cases) {
        host.clear();
        EXPECT_TRUE(c.copy()) << c.table;
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Tabela %1 nu exista").arg(QLatin1String(c.table))))
            << c.table;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A table without its twin: the copier's failure, the twin named, false.
TEST_F(ArchiveTest, MissingTwinFailsNamingItInEveryVariant) {
    closingMonth();
    // The views over every month depend on a twin there.
    for (const char* twin : {"pArhCodDat", "pArhConcStat", "pArhXA12", "pArhRetea"})
        exec(QStringLiteral("DROP TABLE ") + QLatin1String(twin) +
             (stravon::testing::onPostgres() ? QStringLiteral(" CASCADE") : QString()));
    RefreshCatalogue();
    const struct {
        const char* twin;
        const char* failure;
        const char* context;
        std::function<bool()> copy;
    } cases[] = {
        {"pArhCodDat", "Eroare la arhivarea pCodDat", "modArhivare::PutInArh(pCodDat)",
         [] { return modArhivare::PutInArh(QStringLiteral("pCodDat")); }},
        {"pArhConcStat", "Eroare la arhivarea ConcStat", "modArhivare::PutInArh_pConcStat",
         modArhivare::PutInArh_pConcStat},
        {"pArhXA12", "Eroare la arhivarea XA12", "modArhivare::PutInArh(XA12)", modArhivare::PutInArh_pXA12},
        {"pArhRetea", "Eroare la arhivarea nomenclatorului Retea ", "modArhivare::PutInArh(Retea)",
         modArhivare::PutInArh_pRetea},
    };
    for (const auto& c : cases) {
        boxes.boxes.clear();
        host.clear();
        EXPECT_FALSE(c.copy()) << c.twin;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.twin;
        EXPECT_EQ(boxes.boxes[0].text, QLatin1String(c.failure));
        EXPECT_EQ(boxes.boxes[0].detail, QStringLiteral("Tabela %1 nu exista").arg(QLatin1String(c.twin)));
        EXPECT_TRUE(host.logged(HostServices::LogError, QLatin1String(c.context))) << c.twin;
    }
    // The generic copier writes its "- ERROR" entry first, and the detail after " - ".
    host.clear();
    EXPECT_FALSE(modArhivare::PutInArh(QStringLiteral("pCodDat")));
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("pCodDat -> pArhCodDat - ERROR"));
    EXPECT_EQ(host.logs[1].context, QStringLiteral(" - Tabela pArhCodDat nu exista"));
}

TEST_F(ArchiveTest, TwinWithoutCommonColumns) {
    exec(QStringLiteral("CREATE TABLE pProba (Cod_Unit INTEGER, Anul INTEGER, Luna INTEGER, Cod INTEGER)"));
    exec(QStringLiteral("CREATE TABLE pArhProba (Altul INTEGER)"));
    closingMonth();
    exec(QStringLiteral("DROP TABLE pArhContracteSuspendate"));
    exec(QStringLiteral("CREATE TABLE pArhContracteSuspendate (Altul INTEGER)"));
    RefreshCatalogue();
    host.clear();

    EXPECT_TRUE(modArhivare::PutInArh(QStringLiteral("pProba")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Nu exista campuri comune intre pProba si pArhProba ...")));

    host.clear();
    EXPECT_TRUE(modArhivare::PutInArh_pContracteSuspendate());
    EXPECT_TRUE(host.logs.empty());
    EXPECT_EQ(count(QStringLiteral("pArhContracteSuspendate")), 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ArchiveTest, TwinLackingAColumnGetsTheCommonOnes) {
    exec(QStringLiteral("CREATE TABLE pProba (Cod_Unit INTEGER, Anul INTEGER, Luna INTEGER, ID INTEGER, Cod INTEGER, "
                        "Extra INTEGER)"));
    exec(QStringLiteral("CREATE TABLE pArhProba (Luna INTEGER, Cod INTEGER, Cod_Unit INTEGER, Anul INTEGER, ID INTEGER)"));
    exec(QStringLiteral("INSERT INTO pProba VALUES (1, 2024, 5, 33, 8, 9)"));
    exec(QStringLiteral("INSERT INTO pProba VALUES (1, 2024, 4, 34, 7, 9)"));
    RefreshCatalogue();
    EXPECT_TRUE(modArhivare::PutInArh(QStringLiteral("pProba")));
    EXPECT_EQ(rowsOf(QStringLiteral("pArhProba"), QStringLiteral("Cod"), kMonthKey), QStringList{QStringLiteral("8")});
    EXPECT_EQ(rowsOf(QStringLiteral("pArhProba"), QStringLiteral("COALESCE(ID,-1)"), kMonthKey),
              QStringList{QStringLiteral("-1")});
    EXPECT_TRUE(host.exec.contains(QStringLiteral(
        "INSERT INTO pArhProba (Luna,Cod,Cod_Unit,Anul) SELECT Luna,Cod,Cod_Unit,Anul FROM pProba WHERE Cod_Unit=1 "
        "AND Anul=2024 AND Luna=5")));
}

// The twin's columns stand in another order than the movements': the copy names them.
TEST_F(ArchiveTest, CardMovementsFillATwinOfAnotherColumnOrder) {
    closingMonth();
    exec(QStringLiteral("DROP TABLE pArhPontEl"));
    exec(QStringLiteral("CREATE TABLE pArhPontEl (Nr INTEGER, Stare INTEGER, Ora VARCHAR(8), Data DATE, Marca INTEGER, "
                        "Luna INTEGER, Anul INTEGER, Cod_Unit INTEGER, IDACCES INTEGER, Miscare INTEGER, "
                        "CardActual VARCHAR(14), CardAcces VARCHAR(14), Poarta VARCHAR(3))"));
    RefreshCatalogue();
    ASSERT_TRUE(modArhivare::PutInArh_pPontEl());
    EXPECT_EQ(rowsOf(QStringLiteral("pArhPontEl"), QStringLiteral("Nr*1000+Stare"), kMonthKey),
              (QStringList{QStringLiteral("1001"), QStringLiteral("3001"), QStringLiteral("5254")}));
}

TEST_F(ArchiveTest, MissingXitmLogsAtDebugLevel) {
    DropDeclarationTables();
    EXPECT_TRUE(modArhivare::PutInArh_pXITM());
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogDebug);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("Tabela pXITM nu exista"));
    EXPECT_EQ(host.logs[0].context, QStringLiteral("PutInArh_pXITM"));
}

TEST_F(ArchiveTest, UnitWithoutCurrentRowFails) {
    exec(QStringLiteral("UPDATE CFGCorvalt SET Curent=0"));
    EXPECT_FALSE(modArhivare::PutInArh_CFGCorvalt());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Arhivare CFGCorvalt - Unitatea 1 - 05.2024"));
    EXPECT_EQ(boxes.boxes[0].detail,
              QStringLiteral("Nu exista date pentru aceasta perioada. Unitatea nu este initializata ..."));
    EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE AnDeLucru=2024 AND LunaDeLucru=5")), 0);
}

// The tax brackets of May are archived already: step 6 fails on the twin's key, the
// five steps before it keep their rows in the open transaction, and none after it runs.
TEST_F(ArchiveTest, FailingStepStopsThePhaseAndKeepsTheEarlierCopies) {
    closingMonth();
    exec(QStringLiteral("INSERT INTO pArhImpozite (Cod_Unit, Anul, Luna, Tip, Cod, Ord) VALUES (1, 2024, 5, 'L', 0, 1)"));
    DBConn->BeginTrans();
    EXPECT_FALSE(modArhivare::RunArchiveSteps());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Eroare la arhivarea Impozite"));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("modArhivare::PutInArh(Impozite)")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("pImpozite -> pArhImpozite - Error")));
    EXPECT_EQ(count(QStringLiteral("pArhCfgFB WHERE ") + kMonthKey), 1);
    EXPECT_EQ(count(QStringLiteral("pArhDeduceri WHERE ") + kMonthKey), 0);
    DBConn->RollbackTrans();
    EXPECT_EQ(count(QStringLiteral("pArhCfgFB WHERE ") + kMonthKey), 0);
}

TEST_F(ArchiveTest, ListOfFieldsLeavesOutTheNamedColumn) {
    exec(QStringLiteral("CREATE TABLE pProba (Cod_Unit INTEGER, Id INTEGER, Cod INTEGER, IDX INTEGER)"));
    auto probe = DBConn->Execute(QStringLiteral("SELECT * FROM pProba WHERE 0=1"));
    // (PostgreSQL spells the names the schema does not know in lower case.)
    EXPECT_EQ(modArhivare::GetListaCampuri(probe, QStringLiteral("ID")).toUpper(), QStringLiteral("COD_UNIT,COD,IDX"));
    EXPECT_EQ(modArhivare::GetListaCampuri(probe, QStringLiteral("NIMIC")).toUpper(),
              QStringLiteral("COD_UNIT,ID,COD,IDX"));
}

// The host refuses the account: the unit row's copy fails as the copiers do, and the
// archived row is left in the open transaction for the caller to roll back.
TEST_F(ArchiveTest, UnitRowFailsWhenTheHostRefusesTheAccount) {
    CurrentUser = UserRecord{};
    EXPECT_FALSE(modArhivare::PutInArh_CFGCorvalt());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Eroare la arhivarea CFGCorvalt"));
    EXPECT_EQ(boxes.boxes[0].detail, QStringLiteral("102 - GetUserName"));
    ASSERT_GE(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[host.logs.size() - 2].message, QStringLiteral("CFGCorvalt -> ArhCFGCorvalt - ERROR"));
    EXPECT_EQ(host.logs.back().message, QStringLiteral("modArhivare::PutInArh(CFGCorvalt)"));
}

// Closing December: the next month's first day is 1 January of the next year.
TEST_F(ArchiveTest, DecemberMovementsOfTheFirstOfJanuary) {
    Ensure(ThisRoundTables());
    RefreshCatalogue();
    // Data, Nr (also the time of the movement), Stare.
    const struct {
        const char* date;
        int nr, state;
    } moves[] = {{"2024-12-31", 1, 0}, {"2025-01-01", 2, 1}, {"2025-01-01", 3, 0}, {"2025-01-02", 4, 1}};
    for (const auto& m : moves)
        exec(QStringLiteral("INSERT INTO pPontEl (Cod_Unit, Anul, Luna, Marca, Data, Ora, Nr, Stare) VALUES (1, 2024, 12, "
                            "1, '%1', %2, %2, %3)")
                 .arg(QLatin1String(m.date))
                 .arg(m.nr)
                 .arg(m.state));
    GCf_L_s = 12;
    ASSERT_TRUE(modArhivare::PutInArh_pPontEl());
    EXPECT_EQ(rowsOf(QStringLiteral("pArhPontEl"), QStringLiteral("Nr"), QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=12")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

}  // namespace

}  // namespace corvalt::month
