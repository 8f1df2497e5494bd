// The salary data window as host of the client rule plug-in (the loader's test
// plug-in): none without an identifier, the failed load for every refusal, the
// plug-in placed above the salary frame and driven through the display, the
// recomputation and the save, a failing plug-in save, and the host variables.
#include <gtest/gtest.h>

#include "platform/value/testing/TestFolders.h"
#include "plugins/tests/TestPluginProbe.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/PluginLoader.h"
#include "shell/wfMainForm.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

using corvalt::plugins::TestPluginProbe;

namespace staff_test {
namespace {

// Drives a loaded plug-in through the window's own keys and reads back, through a probe the
// plug-in exposes, what the window passed to it. The fixture hands the window class a loader and
// creates the table behind the plug-in's field. A test then names the plug-in in one resParam row,
// written before the window opens because the window resolves it while it initialises. The probe
// and the text box are both reached through window->plugin(), so those helpers need an open window
// with a plug-in in it.
class DaSalPlugin : public DaSalWindowTest {
protected:
    void SetUp() override {
        DaSalWindowTest::SetUp();
        staff::frmC_DaSal::SetPluginLoader(&loader);
        exec(QStringLiteral("CREATE TABLE tPlugProbe (Marca INTEGER, Val VARCHAR(50))"));
        exec(QStringLiteral("INSERT INTO tPlugProbe (Marca, Val) VALUES (1, 'unu')"));
    }
    // Deletes before inserting, so that one row is left however often a test calls it with another
    // identifier.
    static void identifier(const QString& id) {
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticDaSal'"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticDaSal', '%1')").arg(id));
    }
    // The cast is unchecked: it relies on asking for the probe by its own InterfaceName.
    TestPluginProbe& probe() const {
        return *static_cast<TestPluginProbe*>(window->plugin()->queryMembers(TestPluginProbe::InterfaceName));
    }
    // The plug-in's own text field.
    fernholt::DBTextBox* pluginBox() const {
        // Searches below the plug-in's widget only, so a box of the window itself can't be picked
        // up by mistake.
        return window->plugin()->widget()->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Val"));
    }
    PluginLoader loader{corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR")};
};

TEST_F(DaSalPlugin, NoRowOrAnEmptyIdentifierMeansNoPlugin) {
    // The pass without a row must come first, since identifier() leaves its row behind.
    for (bool row : {false, true}) {
        SCOPED_TRACE(row);
        if (row) identifier(QString());
        open();
        EXPECT_EQ(window->plugin(), nullptr);
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("xParticDaSal")), nullptr);
        // With nothing inserted above it, the salary frame keeps position 3.
        EXPECT_EQ(window->Frames().at(3), QStringLiteral("fr_SalBaza"));
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(DaSalPlugin, AnIdentifierTheLoaderRefusesEndsTheWindow) {
    // The last two name the library that the other tests load with ParticDaSal, so there the class
    // part alone causes the refusal.
    for (const QString& id : {QStringLiteral("NoSuchLib.ParticDaSal"), QStringLiteral("../TestPlugin.ParticDaSal"),
                              QStringLiteral("TestPlugin.NoSuchClass"), QStringLiteral("TestPlugin.ParticPont")}) {
        SCOPED_TRACE(id.toStdString());
        identifier(id);
        host.clear();
        // Built by hand instead of through open(), because the false result of Init() is what is
        // checked; the test deletes the window itself.
        auto* w = new staff::frmC_DaSal;
        EXPECT_FALSE(w->Init());
        EXPECT_EQ(w->plugin(), nullptr);
        ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
        EXPECT_EQ(host.boxes[0].text.section(QStringLiteral("\r\r"), 0, 0),
                  QStringLiteral("Eroare la incarcarea ParticDasSal.OCX - frm_DaSal::FormInit"));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la incarcarea ParticDasSal.OCX - frm_DaSal::FormInit")));
        delete w;
    }
}

TEST_F(DaSalPlugin, ThePluginIsPlacedAboveTheSalaryAndCalledInOrder) {
    identifier(QStringLiteral("TestPlugin.ParticDaSal"));
    open();
    ASSERT_NE(window->plugin(), nullptr);
    // A reference, not a copy: the checks below read what later keys make the plug-in record.
    const TestPluginProbe& p = probe();
    EXPECT_EQ(p.initCalls, 1);
    EXPECT_EQ(p.unit.toInt32(), corvalt::fixture::kUnit);
    EXPECT_EQ(p.year, corvalt::fixture::kYear);
    EXPECT_EQ(p.month, corvalt::fixture::kMonth);
    EXPECT_FALSE(p.inArh);
    // Both sides are cast to the interface first, because an interface's address may differ from
    // that of the object that implements it.
    EXPECT_EQ(p.wrkSpace, static_cast<const void*>(static_cast<corvalt::host::IWrkSpace*>(fMain.data())));
    EXPECT_EQ(p.hostVars, static_cast<const void*>(static_cast<corvalt::host::IHostVars*>(window.data())));
    const QStringList frames = window->Frames();
    ASSERT_EQ(frames.indexOf(QStringLiteral("xParticDaSal")) + 1, frames.indexOf(QStringLiteral("fr_SalBaza")));
    EXPECT_LT(window->plugin()->widget()->y(), control(QStringLiteral("fr_SalBaza"))->y());

    load(QStringLiteral("1"));
    EXPECT_EQ(p.loadedMarca, QStringLiteral("1")) << "shown after the employee";
    EXPECT_EQ(p.loadedValue, QStringLiteral("unu"));
    EXPECT_FALSE(window->plugin()->Enabled());
    press(Qt::Key_F6);
    EXPECT_TRUE(window->plugin()->Enabled());
    // Its recomputation writes the salary box and recomputes the base salary.
    pluginBox()->setText(QStringLiteral("2500"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), 2500);
    EXPECT_EQ(stored(1, QStringLiteral("SalBaza")).toDouble(), 2500);
    // The same F9 also wrote the plug-in's own row, from 'unu' to '2500'.
    EXPECT_EQ(count(QStringLiteral("tPlugProbe WHERE Marca=1 AND Val='2500'")), 1);
    EXPECT_FALSE(window->plugin()->Enabled());

    // A change of the number clears its fields.
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    // No load() follows: the change of number alone empties the field.
    EXPECT_EQ(p.loadedValue, QString());

    auto* vars = static_cast<corvalt::host::IHostVars*>(window.data());
    EXPECT_TRUE(vars->GetValue(QStringLiteral("GCf_ZiNorm")).isEmpty());
    EXPECT_EQ(vars->GetValue(QStringLiteral("GCf_CursSch")).toCurrency(), GCf_CursSch);
    // GetValue answers this name although ExistHostVar denies it, so the one can't be used to
    // predict the other.
    EXPECT_FALSE(vars->ExistHostVar(QStringLiteral("GCf_CursSch")));
}

TEST_F(DaSalPlugin, AFailingPluginSaveStoresNothingAndKeepsEditing) {
    identifier(QStringLiteral("TestPlugin.ParticDaSal"));
    open();
    ASSERT_NE(window->plugin(), nullptr);
    probe().failSave = true;
    edit(1);
    // Read before the save, as the value the month row must still hold after it.
    const double before = stored(1, QStringLiteral("Salar")).toDouble();
    pluginBox()->setText(QStringLiteral("7000"));
    host.boxes.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Editing);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.startsWith(QStringLiteral("Eroare de actualizare ...\r\r"))) << shownBoxes();
    EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), before);
    EXPECT_EQ(count(QStringLiteral("tPlugProbe")), 1);
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
