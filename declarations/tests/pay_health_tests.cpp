// The health declaration of a month paid by the payroll run: each insured person's
// base and contribution are those his pay holds, on a new unit whose employee has
// incentives with the unit's "Unitatea acorda stimulente" unticked and ticked.
#include "data/DBConnection.h"
#include "declarations/modDeclAsSPrel.h"
#include "decl_support.h"
#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/Globals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
namespace payruntest = corvalt::payrun::payruntest;

constexpr int kUnit = 1, kMarca = 1;

class PayHealthTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
    decltest::Boxes boxes;
};

// December 2026: a base salary of 10000, a gross bonus of 1000 and incentives of 500
// give gross earnings of 11500, all of them in the health base; CASS 10 % = 1150
// (Law 227/2015 art. 156). The declaration's insured row: base 11500, due 1150,
// paid 1150, with the switch off as with it on.
TEST_F(PayHealthTest, TheDeclarationsHealthBaseAndContributionAreThePays) {
    for (int16_t unitSwitch : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(::testing::Message() << "CuStimul " << unitSwitch);
        payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
        if (HasFatalFailure()) return;
        GCf_CuStimul = Value(unitSwitch);
        payruntest::PayBonusAndIncentives(kUnit, 2026, 12, kMarca, 10000, 1000, 500);
        corvalt::payrun::PayRun run;
        run.Run();
        for (const corvalt::payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done)
            << boxes.texts().join(QLatin1Char('\n')).toStdString();
        const QString pay = QStringLiteral(" FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=2026 AND Luna=12 AND Marca=%2")
                                .arg(kUnit)
                                .arg(kMarca);
        const QString insured = QStringLiteral(" FROM pXAs3a WHERE Cod_Unit=%1 AND An=2026 AND Ln=12 AND Marca=%2")
                                    .arg(kUnit)
                                    .arg(kMarca);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT COUNT(*)") + insured), 1);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT Baza_CiAsS") + pay), 11500);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT CiAsS") + pay), 1150);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT Baza") + insured), 11500);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT SDL") + insured), 1150);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT SVL") + insured), 1150);
        DBConn.reset();
    }
}

}  // namespace

}  // namespace corvalt::declarations
