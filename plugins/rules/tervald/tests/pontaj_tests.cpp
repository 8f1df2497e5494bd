// The timesheet fields in the real monthly timesheet, offscreen: the realised values
// by the month's rounding, the percentage, the realised values of production
// records, the night hours, the refused keys, the cleared fields and the host's
// fields rearranged, and the save. Every expected figure is worked out beside its case.
#include <gtest/gtest.h>

#include "controls/text/TextNrFormat.h"
#include "plugins/rules/tervald/tests/TervaldTestSupport.h"
#include "shell/wfForm.h"
#include "time/tests/monthly_support.h"

namespace corvalt::plugins {

namespace monthlytest = corvalt::time::monthlytest;

namespace timemonthly = corvalt::time::timemonthly;

namespace {

using namespace tervaldtest;
using corvalt::Value;
using corvalt::fixture::kMarcaPopescu;
using timemonthly::frmC_Pontaj;

class TervaldPontaj : public monthlytest::MonthlySessionTest {
protected:
    void SetUp() override {
        MonthlySessionTest::SetUp();
        frmC_Pontaj::SetPluginLoader(nullptr);
        run(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticPont'"));
        run(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticPont', 'Tervald.ParticPont')"));
        setSwitches(false, QStringLiteral("1"), QStringLiteral("0"));
    }
    void edit() {
        open();
        ASSERT_TRUE(window->PluginLoaded());
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
    }
    // The host's percentage box.
    void percent(const QString& v) const {
        window->findChild<zenthor::TextNrFormat*>(QStringLiteral("TxFm_ProcReal"))->setText(v);
    }
    // The hourly rate of the window's record of the employee, which the control reads.
    void tarif(const QString& v) const {
        window->rcsPontaj()->Fields()->Item(QStringLiteral("TarifOrar"))->setValue(Value(v.toDouble()));
    }
    double number(const QString& name) const { return text(name).trimmed().toDouble(); }
    Value extension(const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM pExtensii").arg(QLatin1String(column)) + where(kMarcaPopescu));
    }
};

TEST_F(TervaldPontaj, RealisedValuesFollowTheMonthsRounding) {
    struct Case {
        const char* name;
        const char* inRON;
        const char* tarif;
        const char* hours;
        const char* proc;
        double realAco, realiz;
    };
    for (const Case& c : {
             // 12.5 x 5 = 62.5: half up in RON, away from zero by format in old lei; 63 x 100 %.
             Case{"12.5 x 5, RON", "1", "12.5", "5", "100", 63, 63},
             Case{"12.5 x 5, old lei", "0", "12.5", "5", "100", 63, 63},
             // 20 x 50 = 1000; 87.5 % of it is 875.
             Case{"87.5 %", "1", "20", "50", "87.5", 1000, 875},
             // 100.25 % of 1000 = 1002.5: half up 1003 in RON, half even 1002 in old lei.
             Case{"100.25 %, RON", "1", "20", "50", "100.25", 1000, 1003},
             Case{"100.25 %, old lei", "0", "20", "50", "100.25", 1000, 1002},
         }) {
        SCOPED_TRACE(c.name);
        setSwitches(false, QLatin1String(c.inRON), QStringLiteral("0"));
        setExtensii(kMarcaPopescu, QStringLiteral("CuReal=0"));
        edit();
        tarif(QLatin1String(c.tarif));
        type(QStringLiteral("DBtx_OreAcord"), QLatin1String(c.hours));
        type(QStringLiteral("DBtx_OreRegie"), QStringLiteral("0"));
        percent(QLatin1String(c.proc));
        window->ParticPont()->xReCalc();
        EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_RealAco")), c.realAco);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_RealBN")), c.realAco);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_Realiz")), c.realiz);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_LeiReal")), c.realiz);  // + 0 by time-work
    }
}

// Realised values of production records are taken as loaded; the hours and the
// percentage are not the clerk's to change then.
TEST_F(TervaldPontaj, RealisedValuesOfProductionRecordsAreCopied) {
    setExtensii(kMarcaPopescu, QStringLiteral("CuReal=1, RealAco=500, RealReg=30, OreAcord=50"));
    edit();
    tarif(QStringLiteral("20"));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreAcord")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreRegie")));
    EXPECT_FALSE(enabled(QStringLiteral("TxFm_ProcReal")));
    percent(QStringLiteral("50"));
    window->ParticPont()->xReCalc();
    EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_RealAco")), 500);
    EXPECT_EQ(text(QStringLiteral("DBtx_Realiz")), text(QStringLiteral("DBtx_RealBN")));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_Realiz")), 500);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_LeiReal")), 530);
}

TEST_F(TervaldPontaj, NightHoursAddUpIntoTheHostAndAreSaved) {
    setExtensii(kMarcaPopescu, QStringLiteral("CuReal=0, OreNoapA=8, OreNoapR=0"));
    edit();
    tarif(QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreNoapAR(0)")), QStringLiteral("8"));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreNoapAR(0)")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreNoapte")));
    // "-" and "." are refused, Enter moves on and the recount runs: 8 + 4 = 12.
    keys(QStringLiteral("DBtx_OreNoapAR(1)"), QStringLiteral("-.4"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreNoapAR(1)")), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_OreNoapte")), 12);
    box(QStringLiteral("Dbtx_Maistru"))->setText(QStringLiteral("O'B"));
    type(QStringLiteral("DBtx_OreAcord"), QStringLiteral("3"));  // 10 x 3 = 30
    host.clear();
    window->PontValid();
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_DOUBLE_EQ(extension("OreNoapA").toDouble(), 8);
    EXPECT_DOUBLE_EQ(extension("OreNoapR").toDouble(), 4);
    EXPECT_DOUBLE_EQ(extension("RealAco").toDouble(), 30);
    EXPECT_DOUBLE_EQ(extension("RealBN").toDouble(), 30);
    EXPECT_EQ(extension("IDMaistru").toText(), QStringLiteral("O'B"));
}

// A new unit's first month has its switches unset (NULL): they read as their
// defaults, no seconds and no salary in currency, without an error box.
TEST_F(TervaldPontaj, TheHostsFieldsAreRearrangedAndTheFieldsCleared) {
    for (const auto& [mkTEch, cuSalVal, start, twips] :
         {std::tuple{"0", "0", "0:00", 645}, std::tuple{"1", "0", "0:00:00", 965},
          std::tuple{"NULL", "NULL", "0:00", 645}}) {
        SCOPED_TRACE(mkTEch);
        setSwitches(false, QStringLiteral("1"), QLatin1String(cuSalVal), QLatin1String(mkTEch));
        host.clear();
        open();
        ASSERT_TRUE(window->PluginLoaded());
        for (const char* unreadable : {"Eroare la obtinerea MkTEch", "Eroare la obtinerea CuSalVal"})
            EXPECT_FALSE(host.boxed(QLatin1String(unreadable))) << unreadable;
        EXPECT_EQ(text(QStringLiteral("DBtx_OreEchiv")), QLatin1String(start));
        EXPECT_NEAR(box(QStringLiteral("DBtx_OreEchiv"))->width() * API::TwipsPerPixelX(), twips, API::TwipsPerPixelX());
        for (const char* b : {"DBtx_SalEfLuc", "DBtx_LeiAcord", "DBtx_LeiRegie"})
            EXPECT_EQ(box(QLatin1String(b))->Caption(), QStringLiteral("=")) << b;
        EXPECT_FALSE(visible(QStringLiteral("DBtx_RealBN")));
        EXPECT_FALSE(visible(QStringLiteral("lb_BN")));
        setExtensii(kMarcaPopescu, QStringLiteral("OreEchiv='12:30', IDMaistru='M1', RealAco=7"));
        load(kMarcaPopescu);
        EXPECT_EQ(text(QStringLiteral("DBtx_OreEchiv")), QStringLiteral("12:30"));
        // Another number clears the fields.
        type(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
        EXPECT_EQ(text(QStringLiteral("DBtx_OreEchiv")), QStringLiteral("  0:00"));
        EXPECT_EQ(text(QStringLiteral("Dbtx_Maistru")), QString());
        EXPECT_EQ(text(QStringLiteral("DBtx_RealAco")), QStringLiteral("0"));
    }
}

// The save goes with the window's: a refused update of the extension row leaves
// the month as it was and the window editing.
TEST_F(TervaldPontaj, ASaveTheDatabaseRefusesLeavesTheMonthAsItWas) {
    setExtensii(kMarcaPopescu, QStringLiteral("CuReal=0, OreNoapR=1"));
    edit();
    keys(QStringLiteral("DBtx_OreNoapAR(1)"), QStringLiteral("6"));
    refuseUpdates(QStringLiteral("pExtensii"), kMarcaPopescu);
    host.clear();
    window->PontValid();
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare actualizare date.")));
    EXPECT_DOUBLE_EQ(extension("OreNoapR").toDouble(), 1);
}

}  // namespace

}  // namespace corvalt::plugins
