// The controls on the test hosts, for what the real windows cannot set up: a host
// value the window does not offer, and a timesheet without some of the boxes the
// control rearranges.
#include <gtest/gtest.h>

#include "controls/bound/DBTextBox.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/tervald/tests/TervaldTestSupport.h"
#include "plugins/tests/TestHosts.h"
#include "shell/PluginLoader.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::plugins {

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

// Only numbers reach the statements: an employee number or a number box holding
// anything else fails the load (reported) or the save (which the host rolls back),
// and no row changes.
TEST_F(TervaldHosts, TextsThatAreNoNumbersNeverReachAStatement) {
    run(QStringLiteral("CREATE TABLE tHostSave (Who VARCHAR(50))"));
    setSwitches(false, QStringLiteral("1"), QStringLiteral("0"));
    struct Case {
        const char* name;
        const char* marca;
        const char* comisia;
        bool loads;
    };
    for (const Case& c : {Case{"number and condition", "1 OR 1=1", "5", false},
                          Case{"number and statement", "1; DELETE FROM pExtensii", "5", false},
                          Case{"box text", "1", "5 OR 1=1", true}}) {
        SCOPED_TRACE(c.name);
        TestDaSalHost h(*ws);
        month(h);
        h.DBtx_Marca().setText(QLatin1String(c.marca));
        auto* panel = h.Load(PluginLoader::program(), QStringLiteral("Tervald.ParticDaSal"));
        host.clear();
        int16_t how = 1;
        panel->RefreshValues(how);
        EXPECT_EQ(host.boxed(QStringLiteral("Eroare la obtinerea recordsetului in ParticDaSal...")), !c.loads);
        panel->widget()->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Comisia"))->setText(QLatin1String(c.comisia));
        EXPECT_FALSE(h.Save());
        EXPECT_TRUE(h.lastBox.endsWith(QStringLiteral("1 - Eroare actualizare BD - Tervald.OCX::ParticDaSal::ValDaSal")))
            << h.lastBox.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pExtensii WHERE CoSF<>0")).toInt32(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pExtensii")).toInt32(), 3);
    }
}

// An employee without his extension row, and the stored codes that are null, show
// empty fields.
TEST_F(TervaldHosts, AMissingRowOrNullCodesShowEmptyFields) {
    setSwitches(false, QStringLiteral("1"), QStringLiteral("0"));
    run(QStringLiteral("UPDATE pExtensii SET CoSF=3, CentCost=NULL, CentCostSAP=NULL, MarcaSAP=NULL, Ledger=NULL"));
    for (const auto& [marca, comisia] : {std::pair{"1", "3"}, std::pair{"77", "0"}}) {
        SCOPED_TRACE(marca);
        TestDaSalHost h(*ws);
        month(h);
        h.DBtx_Marca().setText(QLatin1String(marca));
        auto* panel = h.Load(PluginLoader::program(), QStringLiteral("Tervald.ParticDaSal"));
        int16_t how = 1;
        host.clear();
        ASSERT_NO_THROW(panel->RefreshValues(how));
        EXPECT_TRUE(host.boxes.empty());
        auto text = [&](const char* name) {
            return panel->widget()->findChild<fernholt::DBTextBox*>(QLatin1String(name))->Text();
        };
        EXPECT_EQ(text("DBtx_Comisia"), QLatin1String(comisia));
        for (const char* code : {"DBtx_CCost", "DBtx_CCostSAP", "DBtx_MarcaSAP", "DBtx_Ledger"})
            EXPECT_EQ(text(code), QString()) << code;
        // The record keeps an empty SAP code as a single blank (the save writes it empty).
        panel->RefreshRcs();
        if (auto rcs = panel->rcsAx(); rcs && !rcs->Eof()) {
            EXPECT_EQ(rcs->Fields()->Item(QStringLiteral("MarcaSAP"))->Value().toText(), QStringLiteral(" "));
        }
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

}  // namespace corvalt::plugins
