// The contract between host windows and a plug-in, shown with the test hosts and
// the test plug-in: Init's arguments, the shared library context, a control added
// without Init, windows closing, host variables and the save inside the host's
// transaction.
#include <QPointer>

#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/rules/common/ParticContext.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;
using corvalt::plugins::rules::ParticContext;

namespace {

// Set during static initialisation, before any fixture exists, because the loader_ of each fixture
// is built from it.
const QString kFolder = corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR");

// Each test gets its own connection, workspace, box list and loader. The hosts are locals of the
// test body, so they are gone before TearDown closes the connection.
class ContractTest : public ::testing::Test {
protected:
    // The connection has to be open before the tables are made. Plain CREATE TABLE fails on a
    // table that exists and TearDown drops nothing, so every test needs a database without these
    // two tables.
    void SetUp() override {
        conn_ = stravon::DBConnection::create();
        conn_->OpenConnection(stravon::testing::testConnectionString());
        conn_->Execute(QStringLiteral("CREATE TABLE tPlugProbe (Marca INTEGER, Val VARCHAR(50))"));
        conn_->Execute(QStringLiteral("CREATE TABLE tHostSave (Who VARCHAR(50))"));
        ws_ = std::make_unique<TestWorkspace>(conn_);
        // Message boxes are recorded instead of shown, so no test waits for a click; the caller
        // gets 1 as the answer.
        Host().onMessageBox = [this](const QString& text, const QString& title, int flags) {
            boxes_.push_back({text, title, flags});
            return 1;
        };
    }
    void TearDown() override {
        // The handler captures this fixture, which is destroyed right after TearDown, so it must
        // not stay installed.
        Host().onMessageBox = nullptr;
        conn_->CloseConnection();
    }

    // Reads the first field of the first row, which suits COUNT(*) queries because they return a
    // row even when nothing matches.
    int count(const QString& sql) {
        return conn_->Execute(sql)->Fields()->Item(0)->Value().toInt32();
    }

    struct Box {
        QString text, title;
        int flags;
    };
    std::shared_ptr<stravon::DBConnection> conn_;
    std::unique_ptr<TestWorkspace> ws_;
    std::vector<Box> boxes_;
    PluginLoader loader_{kFolder};
};

TEST_F(ContractTest, InitReceivesItsArgumentsInOrderAndLeavesThemUnchanged) {
    {
        TestListHost host(*ws_);
        // A made-up address that is passed along and compared. Nothing may dereference it.
        corvalt::host::ZorvexWorkSpace* zorvex = reinterpret_cast<corvalt::host::ZorvexWorkSpace*>(0x1234);
        host.pAxZorvexWorkSpace = zorvex;
        // All of these differ from the host's defaults (7, false, 2024, 3), so an argument that
        // was dropped or left at its default shows up. Year and month share a type, so the
        // compiler would not notice if they were swapped; 2007 and 8 would.
        host.CCod_Unit = corvalt::Value(int32_t(12));
        host.InArh = true;
        host.GCf_A_s = 2007;
        host.GCf_L_s = 8;
        IListPart* list = host.Load(loader_, QStringLiteral("TestPlugin.ListPart"));
        const TestPluginProbe& p = probeOf(list);
        EXPECT_EQ(p.initCalls, 1);
        EXPECT_EQ(p.wrkSpace, ws_.get());
        EXPECT_EQ(p.hostWorkSpace, zorvex);
        EXPECT_EQ(p.unit.toInt32(), 12);
        EXPECT_TRUE(p.inArh);
        EXPECT_EQ(p.year, 2007);
        EXPECT_EQ(p.month, 8);
        // The cast matters: IHostVars is the host's second base, so its address differs from that
        // of the host object, and the probe holds a plain void pointer.
        EXPECT_EQ(p.hostVars, static_cast<corvalt::host::IHostVars*>(&host));
        // The host's own variables are as they were.
        EXPECT_EQ(host.pWrkSpace, ws_.get());
        // Init takes the host's variables by reference, so a plug-in could write to them. These
        // checks show that it did not.
        EXPECT_EQ(host.pAxZorvexWorkSpace, zorvex);
        EXPECT_EQ(host.CCod_Unit.toInt32(), 12);
        EXPECT_TRUE(host.InArh);
        EXPECT_EQ(host.GCf_A_s, 2007);
        EXPECT_EQ(host.GCf_L_s, 8);
        EXPECT_EQ(host.pHostVar, static_cast<corvalt::host::IHostVars*>(&host));
        // A plug-in without an action handler does nothing with the host's actions.
        wfAction* action = nullptr;
        // Nothing is asserted about this call; it has to return normally with a null action.
        list->Actions_OnExecute(action);
        list->SelLsPart();
        EXPECT_EQ(p.selLsPartCalls, 1);
    }
    {
        TestDaSalHost host(*ws_);
        // A text unit this time, where the list host had the number 12: the Value has to arrive
        // with its own kind of content.
        host.CCod_Unit = corvalt::Value(QStringLiteral("U1"));
        host.GCf_A_s = 2025;
        host.GCf_L_s = 1;
        IParticDaSal* ctl = host.Load(loader_, QStringLiteral("TestPlugin.ParticDaSal"));
        const TestPluginProbe& p = probeOf(ctl);
        EXPECT_EQ(p.initCalls, 1);
        EXPECT_EQ(p.wrkSpace, ws_.get());
        EXPECT_EQ(p.unit.toText(), QStringLiteral("U1"));
        EXPECT_FALSE(p.inArh);
        EXPECT_EQ(p.year, 2025);
        EXPECT_EQ(p.month, 1);
        EXPECT_EQ(p.hostVars, static_cast<corvalt::host::IHostVars*>(&host));
        // The host never hands over a connection itself; the library can get it from the workspace
        // passed to Init.
        EXPECT_EQ(p.context->dbConn, conn_);
        EXPECT_EQ(host.CCod_Unit.toText(), QStringLiteral("U1"));
        EXPECT_EQ(host.GCf_A_s, 2025);
        EXPECT_EQ(host.pHostVar, static_cast<corvalt::host::IHostVars*>(&host));
        EXPECT_EQ(ctl->widget()->objectName(), QStringLiteral("xParticDaSal"));
    }
}

TEST_F(ContractTest, HostVariablesTheHostDoesNotOfferReadAsZero) {
    // The salary-data window offers the exchange rates only.
    TestDaSalHost host(*ws_);
    host.values[QStringLiteral("GCf_CursSch")] = corvalt::Value(corvalt::Currency::fromRaw(45123));
    host.values[QStringLiteral("GCf_ZiNorm")] = corvalt::Value(int16_t(21));  // there, but not offered
    const TestPluginProbe& p = probeOf(host.Load(loader_, QStringLiteral("TestPlugin.ParticDaSal")));
    EXPECT_EQ(p.context->GCf_CursSch, corvalt::Currency::fromRaw(45123));
    // The 21 stored above is stopped by GetValue's list of offered names, so the library receives
    // an empty Value and its number becomes 0.
    EXPECT_EQ(p.context->GCf_ZiNorm, 0);
    // GCf_NMZL is neither offered nor stored and ends the same way. Read as a number it is 0.0;
    // hostValue on the next line keeps the emptiness visible.
    EXPECT_EQ(p.context->hostNumber(QStringLiteral("GCf_NMZL")), 0.0);
    EXPECT_TRUE(p.context->hostValue(QStringLiteral("Anything")).isEmpty());
}

TEST_F(ContractTest, ASecondInitOverwritesTheLibraryContext) {
    TestProgBarHost run(*ws_);
    run.values[QStringLiteral("GCf_ZiNorm")] = corvalt::Value(int16_t(21));
    run.GCf_L_s = 4;
    IParticCalcBrut* first = run.Load(loader_, QStringLiteral("TestPlugin.ParticCalcBrut"));
    // The reference is kept across the second Load on purpose: comparing addresses later proves
    // that both controls share one object.
    ParticContext& ctx = *probeOf(first).context;
    EXPECT_EQ(ctx.GCf_ZiNorm, 21);
    EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&run));

    TestDaSalHost data(*ws_);
    data.GCf_L_s = 5;
    data.InArh = true;
    IParticDaSal* second = data.Load(loader_, QStringLiteral("TestPlugin.ParticDaSal"));
    // One context for the library: the later Init wins, with its host and the values it read.
    EXPECT_EQ(probeOf(second).context, &ctx);
    EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&data));
    EXPECT_EQ(ctx.GCf_L_s, 5);
    EXPECT_TRUE(ctx.InArh);
    // The value drops from 21 to 0 because the second host does not offer GCf_ZiNorm. Init reads
    // the host values again and keeps nothing from the earlier host.
    EXPECT_EQ(ctx.GCf_ZiNorm, 0);
    // The table prefix follows InArh, which the second host set to true.
    EXPECT_EQ(ctx.tableName(QStringLiteral("Extensii")), QStringLiteral("pArhExtensii"));
}

TEST_F(ContractTest, AControlAddedWithoutInitLeavesTheContextOfTheOthers) {
    TestProgBarHost run(*ws_);
    run.GCf_L_s = 6;
    IParticCalcBrut* ctl = run.Load(loader_, QStringLiteral("TestPlugin.ParticCalcBrut"));
    ParticContext& ctx = *probeOf(ctl).context;
    {
        // The inner scope closes the sheet while the run's control lives on. Its Load skips Init,
        // so the probe counts 0 calls although the control sees the shared context.
        TestPaySheetHost sheet;
        IParticCalcBrut* idle = sheet.Load(loader_, QStringLiteral("TestPlugin.ParticCalcBrut"));
        EXPECT_EQ(probeOf(idle).initCalls, 0);
        EXPECT_EQ(probeOf(idle).context, &ctx);
        EXPECT_EQ(ctx.dbConn, conn_);
        EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&run));
        EXPECT_EQ(ctx.GCf_L_s, 6);
    }
    // The pay sheet closed: the run's control still has everything.
    EXPECT_EQ(ctx.dbConn, conn_);
    EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&run));
    conn_->Execute(QStringLiteral("CREATE TABLE tRun (Marca INTEGER)"));
    conn_->Execute(QStringLiteral("INSERT INTO tRun (Marca) VALUES (31)"));
    // Assigned after Load, which works because the host hands out the recordset when rcsCalcSal()
    // is called and not through Init. The 31 read below shows that the control still reaches its
    // own host.
    run.rcsCalcSal_ = conn_->Execute(QStringLiteral("SELECT Marca FROM tRun"));
    ctl->xReCalc();
    EXPECT_EQ(probeOf(ctl).loadedMarca, QStringLiteral("31"));
}

TEST_F(ContractTest, ClosingOneHostLeavesTheOtherAbleToLoadAndSave) {
    // The doubled quote is SQL for a single one, so the stored value is O'Brien. It is loaded and
    // saved again below, which fails unless the plug-in doubles the quote in its own statement.
    conn_->Execute(QStringLiteral("INSERT INTO tPlugProbe (Marca, Val) VALUES (5, 'O''Brien')"));
    TestDaSalHost kept(*ws_);
    kept.setObjectName(QStringLiteral("kept"));
    IParticDaSal* ctl = kept.Load(loader_, QStringLiteral("TestPlugin.ParticDaSal"));
    ParticContext& ctx = *probeOf(ctl).context;
    {
        // Another window, initialised later, closes again.
        TestPontajHost other(*ws_);
        other.Load(loader_, QStringLiteral("TestPlugin.ParticPont"));
        EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&other));
    }
    // The context does not stay with the closed window or become empty; it goes back to the host
    // that is still open.
    EXPECT_EQ(ctx.pHostVar, static_cast<corvalt::host::IHostVars*>(&kept));
    EXPECT_EQ(ctx.dbConn, conn_);

    kept.DBtx_Marca().setText(QStringLiteral("5"));
    // RefreshValues takes its argument by reference, so it needs a variable and not a literal.
    int16_t how = 1;
    ctl->RefreshValues(how);
    EXPECT_EQ(probeOf(ctl).loadedValue, QStringLiteral("O'Brien"));
    // Changing the number from 5 to 6 between load and save separates the row the plug-in writes
    // from the one inserted at the start.
    kept.DBtx_Marca().setText(QStringLiteral("6"));
    EXPECT_TRUE(kept.Save());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tPlugProbe WHERE Marca=6 AND Val='O''Brien'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tHostSave WHERE Who='kept'")), 1);
    // The traces of the load and the save, in their shape.
    bool traced = false;
    // The whole log is searched, because other entries may stand before or after this one; level,
    // text and empty context must match in the same entry.
    for (const auto& e : ws_->log())
        traced |= e.level == QLatin1String("d") &&
                  e.message == QStringLiteral("xParticDasal::RefreshValues > SELECT Val FROM tPlugProbe WHERE Marca=5") &&
                  e.context.isEmpty();
    EXPECT_TRUE(traced);
}

TEST_F(ContractTest, TheLastControlEndingReleasesTheProgramsServices) {
    std::weak_ptr<stravon::DBConnection> seen;
    {
        TestDaSalHost host(*ws_);
        ParticContext& ctx = *probeOf(host.Load(loader_, QStringLiteral("TestPlugin.ParticDaSal"))).context;
        EXPECT_EQ(ctx.dbConn, conn_);
    }
    // A new control finds a fresh context: nothing of the closed window is left.
    TestPaySheetHost sheet;
    // The pay sheet is used because it never calls Init. With any other host the fields would be
    // filled again and the test could not tell a fresh context from an old one.
    ParticContext& fresh = *probeOf(sheet.Load(loader_, QStringLiteral("TestPlugin.ParticCalcBrut"))).context;
    EXPECT_EQ(fresh.dbConn, nullptr);
    EXPECT_EQ(fresh.pHostVar, nullptr);
    EXPECT_EQ(fresh.pWrkSpace, nullptr);
}

TEST_F(ContractTest, AFailingPluginSaveRollsTheWholeSaveBack) {
    TestDaSalHost host(*ws_);
    host.setObjectName(QStringLiteral("failing"));
    IParticDaSal* ctl = host.Load(loader_, QStringLiteral("TestPlugin.ParticDaSal"));
    host.DBtx_Marca().setText(QStringLiteral("9"));
    // The probe raises after the plug-in's statement has run, so both tables have a row inside the
    // transaction when the error reaches Save. Both counts must return to 0.
    probeOf(ctl).failSave = true;
    EXPECT_FALSE(host.Save());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tPlugProbe")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tHostSave")), 0);
    // Stops the test here if no box was recorded, since the next lines index into the list.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              QStringLiteral("Eroare de actualizare ...\n\n1 - Eroare actualizare BD - TestPlugin::Save"));
    EXPECT_EQ(boxes_[0].title, QStringLiteral("Corvalt"));

    // The plug-in's statement waits for the host's decision: rolled back by the host
    // after a clean save, it is gone as well.
    probeOf(ctl).failSave = false;
    EXPECT_FALSE(host.Save(/*rollBackAnyway=*/true));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tPlugProbe")), 0);
    // The third save is the first to commit. Counts of exactly 1 also show that the two earlier
    // attempts left nothing behind.
    EXPECT_TRUE(host.Save());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tPlugProbe WHERE Marca=9")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tHostSave")), 1);
}

TEST_F(ContractTest, ParticMainShowsBeforeActivateAndAnswersFalse) {
    // The hooks object is no widget and has no parent window, so the test owns it through the
    // unique_ptr.
    std::unique_ptr<IParticMain> hooks = loader_.createParticMain(QStringLiteral("TestPlugin.ParticMain"));
    ASSERT_NE(hooks, nullptr);
    TestDaSalHost host(*ws_);
    // The host only supplies the arguments here; no control is loaded into it. False is the
    // expected answer and not a failure, as the context is filled all the same.
    EXPECT_FALSE(hooks->Init(host.pWrkSpace, host.CCod_Unit, host.InArh, host.GCf_A_s, host.GCf_L_s, host.pHostVar));
    EXPECT_EQ(probeOf(hooks.get()).context->dbConn, conn_);
    EXPECT_FALSE(hooks->BeforeArhivate());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QStringLiteral("Before activate"));
    EXPECT_TRUE(boxes_[0].title.isEmpty());
    EXPECT_FALSE(hooks->AfterArhivate());
    EXPECT_FALSE(hooks->BeforeInitLuna());
    EXPECT_FALSE(hooks->AfterInitLuna());
    // Still one box: the other three hooks answer without showing anything.
    EXPECT_EQ(boxes_.size(), 1u);
}

}  // namespace

}  // namespace corvalt::plugins
