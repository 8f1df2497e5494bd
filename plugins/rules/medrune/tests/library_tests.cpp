// The hospital library as the loader offers it: the two controls only, one
// library context for both whichever window each sits on, and the employee
// number of the host reaching a statement only as a whole number.
#include <gtest/gtest.h>

#include <QApplication>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "plugins/tests/TestHosts.h"
#include "shell/PluginLoader.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::plugins::medrune_library_test {
namespace {

using namespace corvalt::plugins;

// Gives each test its own workspace on the fixture's connection. The controls write their trace
// lines to its log, and the tests read that log back to learn which statement a control composed.
class MedruneLibrary : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        // Built after the base SetUp, since it takes the fixture's DBConn, and released in
        // TearDown before the base gives up its own state.
        workspace = std::make_unique<TestWorkspace>(DBConn);
    }
    void TearDown() override {
        workspace.reset();
        FixtureTest::TearDown();
    }
    // The last statement a control traced under `prefix`.
    QString traced(const QString& prefix) const {
        // Later matches overwrite earlier ones, so the newest statement wins. With no match the
        // result is an empty string, on which the contains and endsWith checks below fail instead
        // of passing by accident.
        QString last;
        for (const auto& e : workspace->log())
            if (e.level == QLatin1String("d") && e.message.startsWith(prefix + QStringLiteral(" > "))) last = e.message;
        return last;
    }
    // Both controls on their windows in the working month, showing employee 1.
    static void loadBoth(TestDaSalHost& dasal, TestPontajHost& pont) {
        // The two hosts are different types, so both are cast to their common base to go through
        // one list. Unit and month are set before Load, so that a control finds them when it is
        // created.
        for (TestHostBase* h : {static_cast<TestHostBase*>(&dasal), static_cast<TestHostBase*>(&pont)}) {
            h->CCod_Unit = corvalt::Value(int32_t(1));
            h->GCf_A_s = 2024;
            h->GCf_L_s = 5;
        }
        dasal.Load(PluginLoader::program(), QStringLiteral("Medrune.ParticDaSal"));
        pont.Load(PluginLoader::program(), QStringLiteral("Medrune.ParticPont"));
        dasal.DBtx_Marca().setText(QStringLiteral("1"));
        pont.DBtx_Marca().setText(QStringLiteral("1"));
    }
    std::unique_ptr<TestWorkspace> workspace;
};

TEST_F(MedruneLibrary, TheLoaderOffersTheTwoControlsAndNotTheClosingHooks) {
    PluginLoader& loader = PluginLoader::program();
    // Creation without an error has to be reported by hand. The number is checked as well, so that
    // a refusal for another reason does not pass as the expected one.
    try {
        loader.createParticMain(QStringLiteral("Medrune.ParticMain"));
        ADD_FAILURE() << "Medrune.ParticMain was created";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 429) << e.description().toStdString();
    }
    TestDaSalHost dasal(*workspace);
    TestPontajHost pont(*workspace);
    EXPECT_NE(dasal.Load(loader, QStringLiteral("Medrune.ParticDaSal")), nullptr);
    EXPECT_NE(pont.Load(loader, QStringLiteral("Medrune.ParticPont")), nullptr);
    // Each control only on its own kind of window.
    TestPontajHost other(*workspace);
    // The same name was accepted above on the salary-data host, so this refusal is due to the kind
    // of window and not to an unknown name.
    EXPECT_THROW(other.Load(loader, QStringLiteral("Medrune.ParticDaSal")), corvalt::Error);
}

// Follows one panel through three reads: its own month, then the month of a timesheet loaded after
// it, then its own month again once that timesheet is gone. The panel's host fields never change
// in between.
TEST_F(MedruneLibrary, BothControlsShareOneContextTheLastInitWins) {
    PluginLoader& loader = PluginLoader::program();
    TestDaSalHost dasal(*workspace);
    dasal.CCod_Unit = corvalt::Value(int32_t(1));
    dasal.GCf_A_s = 2024;
    dasal.GCf_L_s = 5;
    dasal.Load(loader, QStringLiteral("Medrune.ParticDaSal"));
    dasal.DBtx_Marca().setText(QStringLiteral("1"));
    dasal.show();
    QApplication::processEvents();
    EXPECT_EQ(dasal.DBcb_LocM().Caption(), QStringLiteral("Sectia :"));
    // RefreshValues takes its argument by reference, so a variable is needed where a plain 1 would
    // not bind.
    int16_t load = 1;
    dasal.xParticDaSal->RefreshValues(load);
    const QString prefix = QStringLiteral("xParticDasal::RefreshValues");
    // The blank before the table name keeps pArhExtensii from matching, and the blank after Luna=5
    // keeps a longer number from matching.
    EXPECT_TRUE(traced(prefix).contains(QStringLiteral(" FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 ")))
        << traced(prefix).toStdString();
    {
        // The timesheet of the archived month, open at the same time.
        auto* pont = new TestPontajHost(*workspace);
        pont->CCod_Unit = corvalt::Value(int32_t(1));
        // The archive flag and the month both differ from the panel's host. The panel's next
        // statement must therefore change in two places, pExtensii to pArhExtensii and Luna=5 to
        // Luna=4.
        pont->InArh = true;
        pont->GCf_A_s = 2024;
        pont->GCf_L_s = 4;
        pont->Load(loader, QStringLiteral("Medrune.ParticPont"));
        pont->show();
        EXPECT_FALSE(pont->DBtx_RealBN().Visible());
        EXPECT_FALSE(pont->lb_BN().Visible());
        // The call is made on the panel, not on the timesheet: it is the shared context, last
        // filled by the timesheet, that moves the statement to the archive.
        dasal.xParticDaSal->RefreshValues(load);
        EXPECT_TRUE(traced(prefix).contains(QStringLiteral(" FROM pArhExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 ")))
            << traced(prefix).toStdString();
        // Deleted by hand so that the timesheet is certainly gone before the last read. The checks
        // above are EXPECTs, which do not leave the test early, so this line is reached even when
        // one fails.
        delete pont;
    }
    // The timesheet closed: the salary-data panel reads its own month again.
    dasal.xParticDaSal->RefreshValues(load);
    EXPECT_TRUE(traced(prefix).contains(QStringLiteral(" FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 ")))
        << traced(prefix).toStdString();
}

TEST_F(MedruneLibrary, TheEmployeeNumberReachesTheStatementsAsAWholeNumber) {
    PluginLoader& loader = PluginLoader::program();
    TestDaSalHost dasal(*workspace);
    dasal.CCod_Unit = corvalt::Value(int32_t(1));
    dasal.GCf_A_s = 2024;
    dasal.GCf_L_s = 5;
    dasal.Load(loader, QStringLiteral("Medrune.ParticDaSal"));
    // Each text must come down to the number 1: blanks around it are dropped, whatever follows the
    // digits is ignored, and 1.9 is cut to 1, where rounding would give 2.
    for (const char* typed : {"1", " 1 ", "1 OR 1=1", "1; DELETE FROM pExtensii", "1.9"}) {
        SCOPED_TRACE(typed);
        dasal.DBtx_Marca().setText(QLatin1String(typed));
        int16_t load = 1;
        dasal.xParticDaSal->RefreshValues(load);
        // The check is endsWith, so nothing of the typed text may follow the number in the
        // statement.
        EXPECT_TRUE(traced(QStringLiteral("xParticDasal::RefreshValues")).endsWith(QStringLiteral(" AND Marca=1")));
        dasal.xParticDaSal->ValDaSal();
        EXPECT_TRUE(traced(QStringLiteral("xParticDasal::ValDaSal")).endsWith(QStringLiteral(" AND Marca=1")));
    }
    // Rows are still there after the text with DELETE went through both a read and a save.
    EXPECT_GT(count(QStringLiteral("pExtensii")), 1);
}

TEST_F(MedruneLibrary, ZeroOrBelowClearsBothControlsWithoutAQuery) {
    // Both values differ from the cleared state, an empty text and 0, so that the clearing can be
    // seen.
    exec(QStringLiteral("UPDATE pExtensii SET TrProf='IA', CuReal=1 WHERE Marca=1"));
    TestDaSalHost dasal(*workspace);
    TestPontajHost pont(*workspace);
    loadBoth(dasal, pont);
    auto* trProf = dasal.xParticDaSal->widget()->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_TrProf"));
    auto* cuReal = pont.xParticPont->widget()->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_CuReal"));
    // The row is loaded again in each round, so -1 also has filled boxes to clear and does not
    // find them already emptied by 0.
    for (int16_t how : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(how);
        int16_t load = 1;
        dasal.xParticDaSal->RefreshValues(load);
        pont.xParticPont->RefreshValues(load);
        ASSERT_EQ(trProf->Text(), QStringLiteral("IA"));
        ASSERT_EQ(cuReal->Value(), 1);
        // Counted after the two loads, so any further entry can only come from the clearing calls.
        const size_t logged = workspace->log().size();
        dasal.xParticDaSal->RefreshValues(how);
        pont.xParticPont->RefreshValues(how);
        EXPECT_EQ(workspace->log().size(), logged) << "nothing traced";
        EXPECT_EQ(trProf->Text(), QString());
        EXPECT_EQ(cuReal->Value(), 0);
    }
}

TEST_F(MedruneLibrary, AFailedReadOfTheRowIsToldAndTheShownValuesStay) {
    exec(QStringLiteral("UPDATE pExtensii SET TrProf='IA', CuReal=1 WHERE Marca=1"));
    TestDaSalHost dasal(*workspace);
    TestPontajHost pont(*workspace);
    loadBoth(dasal, pont);
    int16_t load = 1;
    dasal.xParticDaSal->RefreshValues(load);
    pont.xParticPont->RefreshValues(load);
    auto* trProf = dasal.xParticDaSal->widget()->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_TrProf"));
    auto* cuReal = pont.xParticPont->widget()->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_CuReal"));
    ASSERT_EQ(trProf->Text(), QStringLiteral("IA"));
    ASSERT_EQ(cuReal->Value(), 1);

    // With the table renamed the next SELECT fails, while the boxes still hold the values loaded a
    // moment ago.
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAway"));
    // One of the two pointers is set in each case and the other is null; the loop calls whichever
    // is there.
    struct Case {
        corvalt::plugins::IParticDaSal* dasal;
        corvalt::plugins::IParticPont* pont;
        const char* prefix;
        const char* box;
    };
    for (const Case c : {Case{dasal.xParticDaSal, nullptr, "xParticDasal::RefreshValues [",
                              "Eroare la obtinerea recordsetului in ParticDaSal..."},
                         Case{nullptr, pont.xParticPont, "xParticPont::RefreshValues [",
                              "Eroare la obtinerea recordsetului in ParticPont..."}}) {
        SCOPED_TRACE(c.prefix);
        // Empties the list of shown boxes, so that the single box expected next belongs to this
        // control.
        host.clear();
        if (c.dasal) c.dasal->RefreshValues(load);
        if (c.pont) c.pont->RefreshValues(load);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, QLatin1String(c.box));
        bool logged = false;
        // The log is not emptied between the cases, so the whole of it is searched. The prefixes
        // differ, so one control's entry cannot stand in for the other's.
        for (const auto& e : workspace->log())
            if (e.level == QLatin1String("e") && e.message.startsWith(QLatin1String(c.prefix)) && e.context.isEmpty())
                logged = true;
        EXPECT_TRUE(logged);
    }
    // Read after both failures: a control that cleared its boxes before the query would show an
    // empty text or 0 here.
    EXPECT_EQ(trProf->Text(), QStringLiteral("IA"));
    EXPECT_EQ(cuReal->Value(), 1);
    // Puts the table name back, as the rename was made in the database itself.
    exec(QStringLiteral("ALTER TABLE pExtensiiAway RENAME TO pExtensii"));
}

}  // namespace
}  // namespace corvalt::plugins::medrune_library_test
