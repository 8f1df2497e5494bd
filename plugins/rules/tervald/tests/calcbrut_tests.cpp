// The rule of the payroll run, in the real recalculation window's run on the
// fixture (F9, one employee kept in the month) and, for the months the fixture
// does not have, on the test host of the run: the currency salary, the realised
// values and amount, the night hours, the day count of the currency rate, the
// archived month and a recalculation that fails. Every expected figure is worked
// out beside its case.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "payrun/PayRunWindows.h"
#include "payrun/frmC_ProgBar.h"
#include "payrun/tests/RunTestSupport.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/rules/tervald/tests/TervaldTestSupport.h"
#include "plugins/tests/TestHosts.h"
#include "shell/PluginLoader.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"

namespace corvalt::plugins {

namespace {

using corvalt::Value;
using namespace tervaldtest;
using payrun::frmC_ProgBar;
using payrun::RunTest;

class TervaldRun : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        payrun::RegisterPayRunWindows();
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idRecaSal"), 6);
        mainForm = new wfMainForm();
        mainForm->Tag = QStringLiteral("1");
        fMain = mainForm;
        frmC_ProgBar::Loader() = nullptr;
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticCalcBrut', "
                            "'Tervald.ParticCalcBrut')"));
        keepOnly({corvalt::fixture::kMarcaPopescu});
        setSwitches(false, QStringLiteral("1"), QStringLiteral("0"));
        GCf_CursRef = GCf_CursSch = corvalt::Currency::fromDouble(4.2537);
        // 3360 a month over 21 days of 8 hours is 20 an hour, as the run computes it too.
        put(QStringLiteral("Salar=3360, TarifOrar=20, Retea=0, CuReal=0, OreAcord=0, OreRegie=0, ProcReal=100"));
    }
    void TearDown() override {
        if (window) window->close();
        delete window.data();
        QApplication::processEvents();
        delete mainForm;
        fMain = nullptr;
        session.host.reset();
        RunTest::TearDown();
    }
    // Opens the window and runs the month with F9.
    void runMonth() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idRecaSal"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        window = qobject_cast<frmC_ProgBar*>(modApp::WindowInstance(QStringLiteral("frmC_ProgBar")));
        ASSERT_NE(window.data(), nullptr);
        ASSERT_NE(window->plugin(), nullptr);
        window->activateWindow();
        QApplication::processEvents();
        QWidget* target = QApplication::focusWidget();
        // The fixture's month lacks values its computation reads: the question before
        // the run is answered Yes.
        corvalt::widgets::testing::WindowWatch question(
            [] { return wfCommon::OpenMsgBox(); },
            [](QWidget* box) {
                for (QPushButton* b : box->findChildren<QPushButton*>(QStringLiteral("cmdBox")))
                    if (b->property("tag").toString().toInt() == 6)
                        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            });
        QTest::keyClick(target && target->window() == window ? target : window.data(), Qt::Key_F9);
        QApplication::processEvents();
    }
    static double value(const char* table, const char* column) {
        return stored(table, column, corvalt::fixture::kMarcaPopescu).toDouble();
    }

    HostSession session;
    QPointer<frmC_ProgBar> window;
    wfMainForm* mainForm = nullptr;
};

TEST_F(TervaldRun, TheRunsRecordIsRewrittenAroundTheGrossComputation) {
    struct Case {
        const char* name;
        const char* cuSalVal;
        const char* inputs;
        double salNeg, cursSal, salar, realAco, realBN, realiz, oreNoapte;  // as stored
    };
    for (const Case& c : {
             // Currency off: its three fields are 0 and the run keeps its salary (a negotiated
             // salary of 0 is stored as the salary, 3360); 20 x 50 = 1000, 87.5 % of it 875.
             Case{"currency off", "0", "SalVal=50, CursSal=3, SalNeg=7, OreAcord=50, ProcReal=87.5", 3360, 0, 3360,
                  1000, 1000, 875, 0},
             // 1000 x 4.2537 = 4253.7 -> 4254; 12.5 -> 13; 4254 + 13 = 4267.
             Case{"currency on", "1", "SalVal=1000, CursSal=12.5", 4254, 13, 4267, 0, 0, 0, 0},
             // Production records: 1200 at 105 % stays 1200; at 120 % it is 1200 x 105 / 120 = 1050.
             Case{"105 %", "0", "CuReal=1, RealAco=1200, OreAcord=50, ProcReal=105", 3360, 0, 3360, 1200, 1200, 1200, 0},
             Case{"120 %", "0", "CuReal=1, RealAco=1200, OreAcord=50, ProcReal=120", 3360, 0, 3360, 1200, 1200, 1050, 0},
             // 8 + 4 night hours.
             Case{"night hours", "0", "OreNoapA=8, OreNoapR=4", 3360, 0, 3360, 0, 0, 0, 12},
         }) {
        SCOPED_TRACE(c.name);
        setSwitches(false, QStringLiteral("1"), QLatin1String(c.cuSalVal));
        put(QStringLiteral("Salar=3360, SalNeg=0, SalVal=0, CursSal=0, CuReal=0, RealAco=0, OreAcord=0, ProcReal=100, "
                           "OreNoapA=0, OreNoapR=0"));
        put(QLatin1String(c.inputs));
        runMonth();
        // A run without failures ends the window.
        if (window && window->isVisible()) {
            for (const payrun::RunFailure& f : window->run().Failures())
                ADD_FAILURE() << payrun::FailureLine(f).toStdString();
        }
        EXPECT_DOUBLE_EQ(value("pCorvalt", "SalNeg"), c.salNeg);
        EXPECT_DOUBLE_EQ(value("pCorvalt", "Salar"), c.salar);
        EXPECT_DOUBLE_EQ(value("pExtensii", "CursSal"), c.cursSal);
        EXPECT_DOUBLE_EQ(value("pExtensii", "RealAco"), c.realAco);
        EXPECT_DOUBLE_EQ(value("pExtensii", "RealBN"), c.realBN);
        EXPECT_DOUBLE_EQ(value("pExtensii", "Realiz"), c.realiz);
        EXPECT_DOUBLE_EQ(value("pExtensii", "OreNoapte"), c.oreNoapte);
        if (window) window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// A value the rule cannot read stops it for that employee: the run lists it under
// "xReCalc" with the employee, twice (before and after the gross computation), and
// stores him with what was rewritten before it.
TEST_F(TervaldRun, AFailingRecalculationIsListedAndTheEmployeeStored) {
    put(QStringLiteral("OreAcord=50, OreNoapR=NULL"));
    runMonth();
    ASSERT_FALSE(window.isNull());
    std::vector<payrun::RunFailure> rule;
    for (const payrun::RunFailure& f : window->run().Failures())
        if (f.step == QLatin1String("xReCalc")) rule.push_back(f);
    ASSERT_EQ(rule.size(), 2u);
    for (const payrun::RunFailure& f : rule) {
        EXPECT_EQ(f.marca, corvalt::fixture::kMarcaPopescu);
        EXPECT_EQ(f.number, 94);
        EXPECT_TRUE(f.stored);
    }
    // RealBN was rewritten (20 x 50) before the night hours failed, and stored by the run.
    EXPECT_DOUBLE_EQ(value("pExtensii", "RealBN"), 1000);
    EXPECT_TRUE(window->isVisible()) << "the window stays with its list";
}

// The months the fixture has no run for, on the run's test host: its record is the
// employee's rows, rewritten in memory.
class TervaldRunHost : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        ws = std::make_unique<TestWorkspace>(DBConn);
        bar = std::make_unique<TestProgBarHost>(*ws);
        bar->CCod_Unit = Value(int32_t(1));
        bar->values = {{QStringLiteral("GCf_ZiNorm"), Value(int16_t(20))},
                        {QStringLiteral("GCf_NMZL"), Value(21.5f)},
                        {QStringLiteral("GCf_CursSch"), Value(corvalt::Currency::fromInt(4))},
                        {QStringLiteral("GCf_CursRef"), Value(corvalt::Currency::fromInt(4))}};
    }
    // The employee's record as the run reads it, with `retea` and the hours set.
    void record(int retea) {
        bar->rcsCalcSal_ = DBConn->Execute(
            QStringLiteral("SELECT Ex.*, Ps.* FROM pExtensii Ex JOIN pCorvalt Ps ON Ps.Cod_Unit=Ex.Cod_Unit AND "
                           "Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca WHERE Ps.Cod_Unit=1 AND "
                           "Ps.Anul=2024 AND Ps.Luna=5 AND Ps.Marca=1"));
        auto set = [this](const char* f, const Value& v) {
            bar->rcsCalcSal_->Fields()->Item(QLatin1String(f))->setValue(v);
        };
        set("Retea", Value(int32_t(retea)));
        set("Ore_Zi", Value(8.0));
        set("SalVal", Value(1000.0));
        set("OreAcord", Value(10.0));
        set("CuReal", Value(int32_t(0)));
    }
    double field(const char* f) const { return bar->rcsCalcSal_->Fields()->Item(QLatin1String(f))->Value().toDouble(); }
    static void monthSwitches(int year, int month, bool archived) {
        const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
        const QString key = QStringLiteral("1, %1, %2").arg(year).arg(month);
        run(QStringLiteral("DELETE FROM %1CfgExt WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3").arg(p).arg(year).arg(month));
        run(QStringLiteral("INSERT INTO %1CfgExt (Cod_Unit, Anul, Luna, CuSalVal) VALUES (%2, 1)").arg(p, key));
    }

    std::unique_ptr<TestWorkspace> ws;
    std::unique_ptr<TestProgBarHost> bar;
};

TEST_F(TervaldRunHost, TheCurrencyRateDividesByTheMonthsDayCount) {
    struct Case {
        int month, retea;
        double realAco;
    };
    // 4 x 1000 / 8 = 500 a day: over 20 working days 25 an hour, 10 hours 250; over the
    // mean 21.5 days 23.2558 an hour, 10 hours 232.558 -> 233.
    for (const Case& c : {Case{7, 1, 250}, Case{8, 1, 233}, Case{8, 2, 250}, Case{7, 2, 250}}) {
        SCOPED_TRACE(c.month * 10 + c.retea);
        monthSwitches(2007, c.month, false);
        bar->GCf_A_s = 2007;
        bar->GCf_L_s = int16_t(c.month);
        PluginLoader& loader = PluginLoader::program();
        record(c.retea);
        bar->Load(loader, QStringLiteral("Tervald.ParticCalcBrut"))->xReCalc();
        EXPECT_DOUBLE_EQ(field("RealAco"), c.realAco);
        EXPECT_DOUBLE_EQ(field("SalNeg"), 4000);  // 4 x 1000
        delete bar->xParticCalcBrut->widget();
    }
}

TEST_F(TervaldRunHost, AnArchivedMonthIsWrittenToTheArchive) {
    monthSwitches(2024, 4, true);
    bar->InArh = true;
    bar->GCf_A_s = 2024;
    bar->GCf_L_s = 4;
    record(2);
    bar->rcsCalcSal_->Fields()->Item(QStringLiteral("OreNoapA"))->setValue(Value(3.0));
    bar->rcsCalcSal_->Fields()->Item(QStringLiteral("OreNoapR"))->setValue(Value(2.0));
    bar->Load(PluginLoader::program(), QStringLiteral("Tervald.ParticCalcBrut"))->xReCalc();
    // 4 x 1000 / 8 / 20 = 25 an hour, 10 hours 250; 3 + 2 night hours.
    const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=1");
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT RealAco FROM pArhExtensii") + where).toDouble(), 250);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT OreNoapte FROM pArhExtensii") + where).toDouble(), 5);
    EXPECT_DOUBLE_EQ(stored("pExtensii", "OreNoapte", 1).toDouble(), 0);
}

// A host value the window does not offer reads as 0: without the exchange rate the
// negotiated salary is 0, and a day count of 0 stops the rule.
TEST_F(TervaldRunHost, AHostValueMissingReadsAsZero) {
    monthSwitches(2024, 5, false);
    bar->GCf_A_s = 2024;
    bar->GCf_L_s = 5;
    bar->values.erase(QStringLiteral("GCf_CursRef"));
    bar->values.erase(QStringLiteral("GCf_ZiNorm"));
    record(2);
    auto* rule = bar->Load(PluginLoader::program(), QStringLiteral("Tervald.ParticCalcBrut"));
    EXPECT_THROW(rule->xReCalc(), corvalt::plugins::PluginError);
    EXPECT_DOUBLE_EQ(field("SalNeg"), 0);
    bool logged = false;
    for (const auto& e : ws->log())
        logged = logged || (e.level == QLatin1String("e") && e.message.startsWith(QStringLiteral("Eroare xParticCalcBrut:11")));
    EXPECT_TRUE(logged);
}

}  // namespace

}  // namespace corvalt::plugins
