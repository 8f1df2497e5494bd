// The pay sheet and the unit's client rule plug-in of the payroll run: none
// without an identifier, the control added at the top left and never
// initialised, the payroll run's control keeping its library context, and the
// failed load ending the window.
#include <gtest/gtest.h>

#include "platform/value/testing/TestFolders.h"
#include "plugins/rules/common/ParticContext.h"
#include "plugins/tests/TestHosts.h"
#include "plugins/tests/TestPluginProbe.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/PluginLoader.h"
#include "staff/tests/FisaSalTestSupport.h"

namespace corvalt::staff {

using corvalt::plugins::TestPluginProbe;
using corvalt::plugins::TestProgBarHost;
using corvalt::plugins::TestWorkspace;

namespace staff_test {
namespace {

// The loader is a member of the fixture and the window class holds it as a plain pointer, set on
// the class and not on one window: it must be set before a sheet opens and withdrawn before the
// fixture is destroyed.
class FisaSalPlugin : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        staff::frmC_FisaSal::SetPluginLoader(&loader);
    }
    void TearDown() override {
        // The base class finishes with its sheet first, while the loader pointer is still set;
        // withdrawing it earlier would leave a sheet that is still open without its loader.
        FisaSalTest::TearDown();
        staff::frmC_FisaSal::SetPluginLoader(nullptr);
    }
    // Deletes before it inserts, so that one row stands however often a test calls it. The
    // identifier goes into the statement as it is, so it must hold no apostrophe.
    static void identifier(const QString& id) {
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticCalcBrut'"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticCalcBrut', '%1')").arg(id));
    }
    PluginLoader loader{corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR")};
};

TEST_F(FisaSalPlugin, NoRowOrAnEmptyIdentifierMeansNoPlugin) {
    // The pass without a row comes first, since identifier() leaves its row behind for the passes
    // after it.
    for (bool row : {false, true}) {
        SCOPED_TRACE(row);
        if (row) identifier(QString());
        open();
        EXPECT_EQ(sheet->plugin(), nullptr);
        EXPECT_EQ(ctl(QStringLiteral("xParticCalcBrut")), nullptr);
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        sheet->close();
        delete sheet.data();
        QApplication::processEvents();
    }
}

TEST_F(FisaSalPlugin, TheControlIsAddedAndNeverInitialisedSoTheRunsControlKeepsItsContext) {
    TestWorkspace ws(DBConn);
    TestProgBarHost run(ws);
    // Month 6 differs from the sheet's month, 5, so a sheet that wrote its own values into the
    // shared context would be noticed.
    run.GCf_L_s = 6;
    corvalt::plugins::IParticCalcBrut* runs = run.Load(loader, QStringLiteral("TestPlugin.ParticCalcBrut"));
    // A reference and not a copy: the checks after open() and after the selection read the context
    // as it is then.
    auto& ctx = *probeOf(runs).context;
    identifier(QStringLiteral("TestPlugin.ParticCalcBrut"));
    open();
    ASSERT_NE(sheet->plugin(), nullptr);
    // Also a reference, so the second check of initCalls counts what the selection did.
    const TestPluginProbe& p = probeOf(sheet->plugin());
    EXPECT_EQ(p.initCalls, 0);
    QWidget* w = ctl(QStringLiteral("xParticCalcBrut"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&run));
    EXPECT_EQ(ctx.GCf_L_s, 6);
    // Selecting and recomputing an employee leaves it alone as well.
    select(QStringLiteral("1"));
    EXPECT_EQ(p.initCalls, 0);
    EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&run));
}

TEST_F(FisaSalPlugin, AnIdentifierTheLoaderRefusesEndsTheWindow) {
    // A library that does not exist, the good library reached by a relative and by an absolute
    // path, and the good library with another control's name.
    for (const QString& id : {QStringLiteral("NoSuchLib.ParticCalcBrut"), QStringLiteral("../TestPlugin.ParticCalcBrut"),
                              QStringLiteral("/tmp/TestPlugin.ParticCalcBrut"), QStringLiteral("TestPlugin.ParticPont")}) {
        SCOPED_TRACE(id.toStdString());
        identifier(id);
        host.clear();
        // Init() is called directly because it is expected to return false; the test owns this
        // window and deletes it at the end of each pass.
        auto* w = new staff::frmC_FisaSal;
        EXPECT_FALSE(w->Init());
        EXPECT_EQ(w->plugin(), nullptr);
        ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
        // The part before the first blank line is compared; what follows it may differ from one
        // identifier to the next.
        EXPECT_EQ(host.boxes[0].text.section(QStringLiteral("\r\r"), 0, 0),
                  QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frmC_FisaSal::Form_Load"));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frmC_FisaSal::Form_Load")));
        delete w;
    }
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
