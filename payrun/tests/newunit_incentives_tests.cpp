// Incentives on a new unit's month: the unit starts with "Unitatea acorda stimulente"
// unticked; a row that holds incentives all the same (typed before the switch was
// turned off, or carried in) pays every contribution on them, as with the switch on.
#include <QApplication>

#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/Globals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;

constexpr int kUnit = 1, kMarca = 1;

class NewUnitIncentivesTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
};

// December 2026, the law of the month (Law 227/2015 and its amendments): CAS 25 %,
// CASS 10 %, CAM 2.25 %, tax 10 %, each half up to a whole leu. A full month at a base
// salary of 10000, a gross bonus of 1000 and incentives of 500:
// gross pay 11000, gross earnings 11500 (the incentives are in these, not in the gross
// pay); CAS base 11500, CAS 2875; CASS base 11500, CASS 1150 (the fault gave 11000 and
// 1100 with the switch off); no personal deduction (11500 is above minimum wage + 2000
// = 6325) and no untaxed amount (the salary is not the minimum wage); taxable 11500 -
// 2875 - 1150 = 7475, tax 747.5 -> 748; rest to pay 11500 - 2875 - 1150 - 748 = 6727;
// CAM 2.25 % x 11500 = 258.75 -> 259. The same figures with the switch ticked.
TEST_F(NewUnitIncentivesTest, IncentivesPayHealthContributionWithTheSwitchOnOrOff) {
    for (int16_t unitSwitch : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(::testing::Message() << "CuStimul " << unitSwitch);
        payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
        if (HasFatalFailure()) return;
        ASSERT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT CuStimul FROM pCfgExt WHERE Cod_Unit=%1 AND "
                                                                 "Anul=2026 AND Luna=12")
                                                  .arg(kUnit)),
                         0)
            << "a new unit grants no incentives";
        ASSERT_DOUBLE_EQ(GCf_CuStimul.toDouble(), 0);
        // As the clerk's tick loads it.
        GCf_CuStimul = Value(unitSwitch);
        const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=2026 AND Luna=12 AND Marca=%2")
                                  .arg(kUnit)
                                  .arg(kMarca);
        payruntest::PayBonusAndIncentives(kUnit, 2026, 12, kMarca, 10000, 1000, 500);
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        const struct {
            const char* column;
            double expected;
        } figures[] = {{"Brut", 11000},       {"CastigBrut", 11500}, {"Baza_CiCAS", 11500}, {"CiCAS", 2875},
                       {"Baza_CiAsS", 11500}, {"CiAsS", 1150},       {"DedPersBz", 0},      {"SumaDedCAS", 0},
                       {"ImpozitLC", 748},    {"RestPlata", 6727},   {"Baza_CAsM", 11500}};
        for (const auto& f : figures)
            EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT %1 FROM pCorvalt").arg(QLatin1String(f.column)) +
                                                  where),
                             f.expected)
                << f.column;
        DBConn.reset();
    }
}

}  // namespace

}  // namespace corvalt::payrun
