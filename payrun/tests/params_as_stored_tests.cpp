// The month's parameters another program saves while this one is open: this program's
// next payroll run computes with them, not with those it loaded at its start. The other
// program is this test program again, as a child on the same database, which stores the
// month's row as "Parametrii lunii" stores it (one UPDATE of pCfgLuna, committed).
#include <QString>

#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "schema/testing/OtherProgram.h"
#include "setup/CfgPLData.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::payrun {

namespace {

namespace fixture = corvalt::schema::fixture;

const char* const kDatabaseVar = "CORVALT_TEST_PARAMS_DATABASE";
const char* const kStatementVar = "CORVALT_TEST_PARAMS_STATEMENT";
constexpr int kUnit = 1, kMarca = 1;
const QString kMonthRow = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12");

// The other program: skipped unless a test of this file started it.
class ParamsElsewhere : public HostTest {};

TEST_F(ParamsElsewhere, SavesTheMonthsParameters) {
    const QString database = qEnvironmentVariable(kDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by the tests of the parameters as stored only";
    fixture::StoreInParents(kDatabaseVar, {qEnvironmentVariable(kStatementVar)});
}

class ParamsAsStoredTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
    // `statement` committed by the other program.
    static void saveElsewhere(const QString& statement) {
        fixture::StoreByOtherProgram(QStringLiteral("ParamsElsewhere.SavesTheMonthsParameters"), kDatabaseVar,
                                     DBConn->ConnectionString(), kStatementVar, statement);
    }
    static double cell(const char* column) {
        return payruntest::NumberOf(QStringLiteral("SELECT %1 FROM pCorvalt").arg(QLatin1String(column)) +
                                    kMonthRow + QStringLiteral(" AND Marca=%1").arg(kMarca));
    }
    static void run() {
        PayRun run;
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        for (const RunFailure& f : run.Failures()) ADD_FAILURE() << FailureLine(f).toStdString();
    }
};

// December 2026, a full month at a base salary of 5000 (above the minimum wage of 4325
// and the 4300 up to which the untaxed part applies: none here): the CAS base is the
// gross, 5000. At the law's 25 % the CAS is 5000 x 25 / 100 = 1250; once the other
// program has saved 26 %, 5000 x 26 / 100 = 1300 at this program's next run, and again
// at the run after it (nothing changed since: the parameters are not read again).
// Today's code ran both later runs with the 25 % it loaded at its start: 1250.
TEST_F(ParamsAsStoredTest, TheNextRunComputesWithTheRateAnotherProgramSaved) {
    payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
    if (HasFatalFailure()) return;
    payruntest::PayBonusAndIncentives(kUnit, 2026, 12, kMarca, 5000, 0, 0);
    ASSERT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT C_CASin FROM pCfgLuna") + kMonthRow), 25);

    run();
    EXPECT_DOUBLE_EQ(cell("Baza_CiCAS"), 5000);
    EXPECT_DOUBLE_EQ(cell("CiCAS"), 1250);

    saveElsewhere(QStringLiteral("UPDATE pCfgLuna SET C_CASin=26") + kMonthRow);
    if (HasFatalFailure()) return;
    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE(::testing::Message() << "run " << again << " after the other program's save");
        run();
        EXPECT_DOUBLE_EQ(cell("CiCAS"), 1300);
        EXPECT_DOUBLE_EQ(GCf_C_CASin.toDouble(), 26);
    }
}

// What the run's start tells when another program saved the month's parameters since
// this program's last work: one information in the event log and the same text on the
// status line, at the first run after the other's save only; a save of this program's own
// window (OwnConfigurationSave, the rate set as the window sets it) is not told, and its
// run computes with the rate it saved without loading the month again. The rates as in
// the test above: 25 % then 26 % (the other program's), then 27 % (this program's own):
// the CAS of 5000 is 1250, then 1300, then 5000 x 27 / 100 = 1350.
// Today's code told nothing at any run.
TEST_F(ParamsAsStoredTest, TheRunsStartSaysWhenAnotherProgramChangedTheParameters) {
    payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
    if (HasFatalFailure()) return;
    payruntest::PayBonusAndIncentives(kUnit, 2026, 12, kMarca, 5000, 0, 0);
    const QString told = QStringLiteral(
        "Parametrii lunii 12.2026 au fost schimbati de alt program dupa ultima lucrare a acestuia; lucrarea ii "
        "foloseste asa cum sunt salvati acum.");
    const auto toldTimes = [&] {
        int n = 0;
        for (const auto& l : host.logs) n += l.level == HostServices::LogInfo && l.message == told ? 1 : 0;
        return n;
    };
    host.clear();
    run();
    EXPECT_DOUBLE_EQ(cell("CiCAS"), 1250);
    EXPECT_EQ(toldTimes(), 0);
    EXPECT_FALSE(host.status.contains(told));

    saveElsewhere(QStringLiteral("UPDATE pCfgLuna SET C_CASin=26") + kMonthRow);
    if (HasFatalFailure()) return;
    host.clear();
    run();
    EXPECT_DOUBLE_EQ(cell("CiCAS"), 1300);
    EXPECT_EQ(toldTimes(), 1);
    EXPECT_TRUE(host.status.contains(told)) << host.status.join(QLatin1Char('|')).toStdString();

    host.clear();
    run();
    EXPECT_EQ(toldTimes(), 0);

    {
        shell::OwnConfigurationSave own;
        DBConn->Execute(QStringLiteral("UPDATE pCfgLuna SET C_CASin=27") + kMonthRow);
        GCf_C_CASin = corvalt::Value(27.0);
        own.Saved();
    }
    host.clear();
    run();
    EXPECT_DOUBLE_EQ(cell("CiCAS"), 1350);
    EXPECT_EQ(toldTimes(), 0);
    EXPECT_FALSE(host.status.contains(told));

    // "Parametrii lunii" of this program saves CAS 28: its own save, not another's.
    // 28 % of 5000 = 1400.
    setup::cfgpl::Entered values = setup::cfgpl::EnteredOf(setup::cfgpl::ReadMonthRow());
    values[QStringLiteral("C_CASin")] = corvalt::Value(28.0);
    int number = 0;
    QString description, refused;
    ASSERT_TRUE(setup::cfgpl::SaveMonthParams(*DBConn, values, 0, &number, &description, &refused))
        << number << " " << description.toStdString() << refused.toStdString();
    host.clear();
    run();
    EXPECT_DOUBLE_EQ(cell("CiCAS"), 1400);
    EXPECT_EQ(toldTimes(), 0);
    EXPECT_FALSE(host.status.contains(told));
}

}  // namespace

}  // namespace corvalt::payrun
