// A minimum-wage employee of a new unit in the last month of the untaxed amount and
// in the first month after its act's end: the unit is made through CreateUnit for
// that month, so it starts with the law the table gives it and with the working days
// of its own calendar; only the employee and his hours are typed.
#include <QApplication>

#include "pay/myModSFTax.h"
#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;

constexpr int kUnit = 1, kMarca = 1;

class NewUnitUntaxedTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
    static double number(const QString& sql) { return payruntest::NumberOf(sql); }
    static void newUnit(int year, int month) { payruntest::MakeNewUnitWithMinimumWage(kUnit, year, month, kMarca); }
};

// The law of each month (its acts: the government decision of 2026-03-13 for the
// minimum wage, Law 227/2015 for the rest): minimum wage 4325 from 1 July
// 2026, CAS 25 %, CASS 10 %, CAM 2.25 %, tax 10 %, the deduction of no dependant 20 %
// of the minimum wage at a gross up to it; each rounded half up to a whole leu.
// December 2026: the untaxed 200 lei (gross 4325 up to 4600): CAS 25 % of 4125 =
// 1031.25 -> 1031, CASS 412.5 -> 413, the deduction 20 % of 4325 = 865, taxable
// 4325 - 200 - 1031 - 413 - 865 = 1816, tax 181.6 -> 182; net 4325 - 1031 - 413 - 182
// = 2699; CAM on 4325 less its untaxed 200: 4125 x 2.25 % = 92.8125 -> 93.
// January 2027: the act set the amount until 31.12.2026 and no later act is known:
// no untaxed part. CAS 1081.25 -> 1081, CASS 432.5 -> 433, deduction 865, taxable
// 4325 - 1081 - 433 - 865 = 1946, tax 194.6 -> 195; net 4325 - 1081 - 433 - 195 =
// 2616; CAM on the whole 4325: 97.3125 -> 97.
// The CAM is the pay sheet's ("CAM :"), its base less its deductible part at the
// month's rate; the net is all the rest to pay (no advance, debts or bank card).
TEST_F(NewUnitUntaxedTest, TheUntaxedAmountEndsWithItsAct) {
    const struct {
        int year, month;
        double untaxed, cas, cass, deduction, tax, net, cam;
    } months[] = {{2026, 12, 200, 1031, 413, 865, 182, 2699, 93}, {2027, 1, 0, 1081, 433, 865, 195, 2616, 97}};
    for (const auto& m : months) {
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month));
        newUnit(m.year, m.month);
        if (HasFatalFailure()) return;
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        const QString row = QStringLiteral(" FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                                .arg(kUnit)
                                .arg(m.year)
                                .arg(m.month)
                                .arg(kMarca);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CuDeduceri") + row), 1);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SumaDedCAS") + row), m.untaxed);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CiCAS") + row), m.cas);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CiAsS") + row), m.cass);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT DedPersBz") + row), m.deduction);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT ImpozitLC") + row), m.tax);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CAS_ORD162022") + row), 0);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT RestPlata") + row), m.net);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Baza_CAsM") + row), 4325);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SumaDedCAM") + row), m.untaxed);
        const corvalt::Currency cam = pay::myModSF::kCAsM(
            MonthParams::Current(), Value(number(QStringLiteral("SELECT Baza_CAsM") + row)).toCurrency(),
            Value(number(QStringLiteral("SELECT SumaDedCAM") + row)).toCurrency(),
            int16_t(number(QStringLiteral("SELECT BenefFC") + row)));
        EXPECT_DOUBLE_EQ(Value(cam).toDouble(), m.cam);
    }
}

}  // namespace

}  // namespace corvalt::payrun
