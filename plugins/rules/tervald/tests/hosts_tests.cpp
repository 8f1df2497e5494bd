// The controls on the test hosts, for what the real windows cannot set up: a host
// value the window does not offer, and a timesheet without some of the boxes the
// control rearranges.
#include <gtest/gtest.h>

#include "controls/bound/DBTextBox.h"
#include "plugins/rules/tervald/tests/TervaldTestSupport.h"
#include "plugins/tests/TestHosts.h"
#include "shell/PluginLoader.h"
#include "shell/tests/ShellTestSupport.h"

namespace {

using corvalt::Value;
using namespace tervaldtest;

class TervaldHosts : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        ws = std::make_unique<TestWorkspace>(DBConn);
    }
    template <class H>
    void month(H& h) {
        h.CCod_Unit = Value(int32_t(1));
        h.GCf_A_s = 2024;
        h.GCf_L_s = 5;
    }
    std::unique_ptr<TestWorkspace> ws;
};

// The salary-data window offers the rates; without the reference rate the
// negotiated salary is 0 and so is the host's salary.
TEST_F(TervaldHosts, AReferenceRateTheHostDoesNotOfferReadsAsZero) {
    setSwitches(false, QStringLiteral("1"), QStringLiteral("1"));
    for (const auto& [offered, salNeg] : {std::pair{true, 2000.0}, std::pair{false, 0.0}}) {
        SCOPED_TRACE(offered);
        TestDaSalHost h(*ws);
        month(h);
        if (offered) h.values[QStringLiteral("GCf_CursRef")] = Value(corvalt::Currency::fromInt(4));
        auto* panel = h.Load(PluginLoader::program(), QStringLiteral("Tervald.ParticDaSal"));
        panel->widget()->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_SalVal"))->setText(QStringLiteral("500"));
        panel->xReCalc();  // 500 x 4 = 2000
        EXPECT_DOUBLE_EQ(h.DBtx_Salar().Text().toDouble(), salNeg);
        EXPECT_EQ(h.calcSalBzCalls, 1);
        EXPECT_EQ(h.calcSporCalls, 1);
    }
}

// A timesheet without the piece-work and time-work amount boxes: the control still
// starts and rearranges what the window has.
class PontajWithoutAmounts : public TestPontajHost {
public:
    using TestPontajHost::TestPontajHost;
    corvalt::plugins::IHostBox& DBtx_LeiAcord() override {
        throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_LeiAcord"), 0);
    }
    corvalt::plugins::IHostBox& DBtx_LeiRegie() override {
        throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_LeiRegie"), 0);
    }
};

TEST_F(TervaldHosts, ATimesheetWithoutSomeBoxesIsRearrangedAsFarAsItGoes) {
    PontajWithoutAmounts h(*ws);
    month(h);
    h.DBtx_OreEfLuc().setLeft(1000);
    h.DBtx_OreEfLuc().setWidth(500);
    ASSERT_NE(h.Load(PluginLoader::program(), QStringLiteral("Tervald.ParticPont")), nullptr);
    EXPECT_EQ(h.DBtx_SalEfLuc().Caption(), QStringLiteral("="));
    EXPECT_EQ(h.DBtx_SalEfLuc().Left(), 1550);  // 1000 + 500 + 50
    EXPECT_EQ(h.DBtx_SalEfLuc().Width(), 1365);
    EXPECT_FALSE(h.DBtx_RealBN().Visible());
    EXPECT_FALSE(h.lb_BN().Visible());
}

}  // namespace
