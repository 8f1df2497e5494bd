// "Recalcul salarii" run again over a month nothing changed in, by another program
// on the same database (this one again, as a child): the month it stores is the
// month one run stored, every cell of every table, with debts of every kind the net
// pay deducts from the tax base (union and association dues, health premiums), a
// ceiling on one of them, and amounts paid by an earlier computation left in the
// rows.
#include <cstdio>

#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunModesSupport.h"
#include "payrun/tests/RunTestSupport.h"
#include "schema/testing/OtherProgram.h"

namespace corvalt::payrun {

namespace {

const char* const kDatabaseVar = "CORVALT_TEST_RERUN_DATABASE";
constexpr int kBenchEmployees = 40;

class RerunTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        payrun::testing::ApplyBenchConfiguration();
        useProgramDeductionSteps();
    }
};

// The other program: skipped unless RerunParent started it.
class RerunChild : public RerunTest {};

TEST_F(RerunChild, RunsTheMonth) {
    const QString database = qEnvironmentVariable(kDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by RerunParent only";
    DBConn = fixture::OpenParentsDatabase(*DBConn, database);
    PayRun run;
    const RunEnd end = run.Run();
    std::printf("RESULT %s stored %d failures %d\n", end == RunEnd::Finished ? "finished" : "not finished",
                run.timing().stored, int(run.Failures().size()));
    std::fflush(stdout);
}

class RerunParent : public RerunTest {
protected:
    static QString runElsewhere() {
        return fixture::RunOtherProgram(QStringLiteral("RerunChild.RunsTheMonth"), kDatabaseVar,
                                        DBConn->ConnectionString());
    }
};

// The fixture's three employees and 40 of the benchmark month (its union dues of 150
// and a debt that is not deductible, for some of them). One employee of the month
// without debts gets union dues of 150 with 999 paid before, association dues of 80
// with a ceiling of 50, and health premiums of 100 with 7 paid before.
TEST_F(RerunParent, RunAgainOverAnUnchangedMonthItStoresTheSameMonth) {
    payrun::testing::FillBenchMonth(*DBConn, {kBenchEmployees, 1000});
    const int marca = scalar(QStringLiteral("SELECT MIN(Marca) FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND "
                                            "Luna=5 AND Marca>=1000 AND Marca NOT IN (SELECT Marca FROM pDatorii)"))
                          .toInt32();
    ASSERT_GE(marca, 1000);
    for (const auto& [code, seDed] : {std::pair<int, int>{3, 2}, std::pair<int, int>{4, 4}})
        exec(QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                            "(1,2024,5,%1,'Cod %1',%2)")
                 .arg(code)
                 .arg(seDed));
    const QString debt = QStringLiteral(
        "INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Mod_Calc,Proc_Dato,Rata_Plan,Rata_Max,Rata_Plat) "
        "VALUES (1,2024,5,%1,%2,0,0,%3,%4,%5)");
    exec(debt.arg(marca).arg(1).arg(150).arg(0).arg(999));
    exec(debt.arg(marca).arg(3).arg(80).arg(50).arg(0));
    exec(debt.arg(marca).arg(4).arg(100).arg(0).arg(7));
    const int employees = 3 + kBenchEmployees;

    QString told = runElsewhere();
    ASSERT_TRUE(told.contains(QStringLiteral("RESULT finished stored %1 failures 0").arg(employees)))
        << told.toStdString();
    const runmodes::DatabaseRows once = runmodes::ReadAll(*DBConn);
    // The union dues the first computation deducts from the tax base are the month's
    // instalment of 150 (mode 0: the planned amount, whole), not the 999 paid before.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CotSind FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Marca=%1")
                         .arg(marca))
                  .toDouble(),
              150);
    // What the distribution deducted: each debt its instalment, the association dues
    // their ceiling.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Rata_Plat) FROM pDatorii WHERE Marca=%1").arg(marca)).toDouble(),
              150 + 50 + 100);

    told = runElsewhere();
    ASSERT_TRUE(told.contains(QStringLiteral("RESULT finished stored %1 failures 0").arg(employees)))
        << told.toStdString();
    const QString differs = runmodes::FirstDifference(runmodes::ReadAll(*DBConn), once, QStringLiteral("run again"),
                                                      QStringLiteral("run once"));
    EXPECT_TRUE(differs.isEmpty()) << differs.toStdString();
}

}  // namespace

}  // namespace corvalt::payrun
