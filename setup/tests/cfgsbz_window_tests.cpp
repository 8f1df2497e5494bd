// The base-salary components window offscreen, driven by keys: the stored
// components in view mode, the write right, the archived month, saving with the
// clearing of the employees' values, a refused save that changes nothing, and
// cancelling.
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/frmC_CfgSBz.h"
#include "data/Dialect.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "controls/bound/DBComboBox.h"
#include "setup/CfgControls.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "setup/tests/SetupTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::setup {

namespace fixture = corvalt::fixture;
using setup::frmC_CfgSBz;

namespace {

// Opens the window with a known unit name and freshly loaded slot tables, drives it with key
// presses, and then compares three places that must agree: the row controls, the stored columns
// read through stored(), and the in-memory table GCf_SBz. Controls are addressed as
// cell(attribute, row) with rows counted from 0, so cell(Activ, 5) is the sixth row.
class CfgSBzWindowTest : public setup::testing::SlotWindowTest<frmC_CfgSBz> {
protected:
    // The unit name has to be in place before open(), because the window title includes it. The
    // slot tables are globals that earlier tests may have changed, so they are reloaded for each
    // test.
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Exemplu"));
        setup::CfgSlots::ReloadSlotTables();
    }
};

TEST_F(CfgSBzWindowTest, EveryDocumentedRowControlIsTheProgramsControlOfItsKind) {
    open();
    // Compares the kind of control behind each name, so a plain Qt widget put in place of a bound
    // control fails here even if it looks the same.
    EXPECT_EQ(setup::testing::ControlKinds(window),
              setup::testing::SlotControlKinds({{"DBck_SBzActiv", "DBCheckBox"},
                                                {"DBtx_DenScr", "DBTextBox"},
                                                {"DBtx_DenRep", "DBTextBox"},
                                                {"DBck_Proc", "DBCheckBox"},
                                                {"DBck_RapAnt", "DBCheckBox"},
                                                {"DBck_InSpor", "DBCheckBox"},
                                                {"DBcb_Tran", "DBComboBox"}}));
}

TEST_F(CfgSBzWindowTest, OpensInViewModeWithTheStoredComponents) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Configurare salarii de baza - SC Exemplu"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("05.2024"));
    EXPECT_EQ(actions(), QStringList({"actHelp", "actModific", "actCancel"}));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(235, 235, 235));
    EXPECT_TRUE((check(frmC_CfgSBz::Activ, 0)->Value() == 1));
    EXPECT_EQ(text(frmC_CfgSBz::DenScr, 0)->Text(), QStringLiteral("Indemnizatie conducere"));
    EXPECT_EQ(text(frmC_CfgSBz::DenRep, 1)->Text(), QStringLiteral("Fidel."));
    EXPECT_TRUE((check(frmC_CfgSBz::Proc, 0)->Value() == 1));
    EXPECT_FALSE((check(frmC_CfgSBz::Proc, 1)->Value() == 1));
    // ListItems() is one string with entries separated by semicolons, and section(i, i) cuts out
    // entry i, here the selected one.
    auto* bands = qobject_cast<fernholt::DBComboBox*>(cell(frmC_CfgSBz::Tran, 1));
    EXPECT_EQ(bands->ListItems().section(QLatin1Char(';'), bands->ListIndex(), bands->ListIndex()),
              QStringLiteral("1-Da"));
    EXPECT_EQ(bands->ListCount(), 2);
    for (int n : {0, 1, 29})
        for (int k = 0; k < frmC_CfgSBz::AttrCount; ++k)
            EXPECT_FALSE(cell(k, n)->isEnabled()) << k << "/" << n;
    // The caption is the row index plus 1 with an ampersand in front of its last digit: index 0
    // gives "&1" and index 29 gives "3&0". text() returns the ampersand as part of the string.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_NrCrt(0)"))->text(), QStringLiteral("&1"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_NrCrt(29)"))->text(), QStringLiteral("3&0"));
    // The row controls are disabled in view mode and a disabled widget cannot hold the focus, so
    // this check box holds it instead.
    EXPECT_EQ(QApplication::focusWidget(), window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus")));
    window->grab().save(setup::testing::PicturePath(QStringLiteral("frmC_CfgSBz")));
}

TEST_F(CfgSBzWindowTest, WithoutTheWriteRightOrInTheArchiveNothingCanBeEdited) {
    // Without the write right the edit action stays listed but disabled, and F6 has no effect. In
    // the archive, further down, the action is missing from the list altogether.
    open(false);
    EXPECT_EQ(actions(), QStringList({"actHelp", "actModific", "actCancel"}));
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actModific"))->Enabled());
    press(Qt::Key_F6);
    EXPECT_FALSE(window->editing());
    EXPECT_FALSE(cell(frmC_CfgSBz::Activ, 0)->isEnabled());
    delete window;

    // The archive is entered and the slot tables reloaded before the second window opens, so that
    // it is built from the archived state. That window is deleted before the archive is left
    // again.
    enterArchive();
    setup::CfgSlots::ReloadSlotTables();
    open();
    EXPECT_EQ(actions(), QStringList({"actHelp", "actCancel"}));
    press(Qt::Key_F6);
    EXPECT_FALSE(cell(frmC_CfgSBz::Activ, 0)->isEnabled());
    delete window;
    leaveArchive();
}

TEST_F(CfgSBzWindowTest, F6EnablesActiveRowsAndActivEnablesItsRow) {
    open();
    press(Qt::Key_F6);
    ASSERT_TRUE(window->editing());
    EXPECT_EQ(actions(), QStringList({"actHelp", "actValidez", "actRenunt"}));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 225, 205));
    // The widget with the focus can be an inner part of a row control, so Owner() maps it to the
    // control before the comparison.
    EXPECT_EQ(setup::controls::Owner(QApplication::focusWidget()), cell(frmC_CfgSBz::Activ, 0));
    EXPECT_TRUE(cell(frmC_CfgSBz::Tran, 0)->isEnabled());
    EXPECT_TRUE(cell(frmC_CfgSBz::Activ, 5)->isEnabled());
    EXPECT_FALSE(cell(frmC_CfgSBz::DenScr, 5)->isEnabled());
    // Space toggles the check box. Ticking "Activ" on the inactive row 5 enables the row's other
    // attributes, which is why the loop starts at DenScr, and the second Space disables them
    // again.
    pressOn(cell(frmC_CfgSBz::Activ, 5), Qt::Key_Space);
    for (int k = frmC_CfgSBz::DenScr; k < frmC_CfgSBz::AttrCount; ++k)
        EXPECT_TRUE(cell(k, 5)->isEnabled()) << k;
    pressOn(cell(frmC_CfgSBz::Activ, 5), Qt::Key_Space);
    EXPECT_FALSE(cell(frmC_CfgSBz::InSpor, 5)->isEnabled());
    // Enter moves on from "Activ" and from the names.
    cell(frmC_CfgSBz::Activ, 0)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(setup::controls::Owner(QApplication::focusWidget()), cell(frmC_CfgSBz::DenScr, 0));
    press(Qt::Key_Return);
    EXPECT_EQ(setup::controls::Owner(QApplication::focusWidget()), cell(frmC_CfgSBz::DenRep, 0));
}

TEST_F(CfgSBzWindowTest, F9WritesAndClearsTheValuesOfComponentsThatNoLongerApply) {
    // The columns are added only where they are missing. The UPDATE below then gives them nonzero
    // values, so a 0 found after the save can only come from the clearing.
    for (const char* c : {"Pr_SalBz0", "SalBz0", "Pr_SalBz1", "SalBz1"})
        if (!stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pExtensii"), QLatin1String(c)))
        exec(QStringLiteral("ALTER TABLE pExtensii ADD COLUMN %1 NUMERIC(18,4) DEFAULT 0")
                 .arg(QLatin1String(c)));
    exec(QStringLiteral("UPDATE pExtensii SET Pr_SalBz0=5, SalBz0=100, Pr_SalBz1=6, SalBz1=200"));
    // monthWhere() brings the WHERE clause, so further conditions can be appended with AND.
    const QString month = QStringLiteral("pExtensii") + monthWhere();
    const int employees = count(month);
    // With no employees the counts at the end would compare 0 with 0 and prove nothing.
    ASSERT_GT(employees, 0);
    open();
    press(Qt::Key_F6);
    pressOn(cell(frmC_CfgSBz::Activ, 0), Qt::Key_Space);  // component 0 off
    // The apostrophe checks quoting: it must reach the database and come back as a single
    // character.
    type(frmC_CfgSBz::DenRep, 1, QStringLiteral("Fid'el"));
    // The typed name has 25 characters and is cut to "Spor de fidelitate l", which has 20. The
    // stored name of component 0 has 22 and is not typed into, so it must survive the save uncut.
    type(frmC_CfgSBz::DenScr, 1, QStringLiteral("Spor de fidelitate lunara"));  // typing stops at 20
    press(Qt::Key_F9);

    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(235, 235, 235));
    EXPECT_EQ(stored(QStringLiteral("Activ_SBz0")).toInt32(), 0);
    EXPECT_EQ(stored(QStringLiteral("DenRep_SBz1")).toText(), QStringLiteral("Fid'el"));
    EXPECT_EQ(stored(QStringLiteral("DenScr_SBz1")).toText(), QStringLiteral("Spor de fidelitate l"));
    // A stored name longer than the box takes is kept whole.
    EXPECT_EQ(stored(QStringLiteral("DenScr_SBz0")).toText(), QStringLiteral("Indemnizatie conducere"));
    EXPECT_EQ(stored(QStringLiteral("Tran_SBz1")).toInt32(), 1);
    // The check box shows the stored 10 simply as ticked, so writing back the value of the box
    // would turn 10 into 1.
    EXPECT_EQ(stored(QStringLiteral("Pr_SBz0")).toDouble(), 10);  // untouched flag kept as stored
    // The in-memory table has to follow the save, not just the database row.
    EXPECT_FALSE(setup::CfgSlots::IsOn(GCf_SBz(frmC_CfgSBz::Activ, 0)));
    EXPECT_EQ(GCf_SBz(frmC_CfgSBz::DenRep, 1).toText(), QStringLiteral("Fid'el"));
    EXPECT_TRUE(
        host.logged(HostServices::LogDebug, QStringLiteral("UpdCfgSBz=UPDATE pCfgSBzSp SET Activ_SBz0=0")));

    // Component 0 off: both values 0; component 1 a fixed amount: only its percentage.
    EXPECT_EQ(count(month + QStringLiteral(" AND Pr_SalBz0=0 AND SalBz0=0")), employees);
    // Component 1 stays on without its percentage flag, so Pr_SalBz1 goes from 6 to 0 while SalBz1
    // keeps its 200.
    EXPECT_EQ(count(month + QStringLiteral(" AND Pr_SalBz1=0 AND SalBz1=200")), employees);
}

TEST_F(CfgSBzWindowTest, RefusedSaveChangesNothingAndRenuntShowsTheStoredValues) {
    // With the table renamed the save has nothing to write to and fails. The window can still
    // open, since the slot tables were loaded in SetUp().
    exec(QStringLiteral("ALTER TABLE pCfgSBzSp RENAME TO pCfgSBzSpT"));
    const ValueMatrix before = GCf_SBz;
    open();
    press(Qt::Key_F6);
    type(frmC_CfgSBz::DenScr, 0, QStringLiteral("Alt nume"));
    press(Qt::Key_F9);
    // The name is put back before the first ASSERT, which would leave the test on failure, and
    // before stored() reads the table again.
    exec(QStringLiteral("ALTER TABLE pCfgSBzSpT RENAME TO pCfgSBzSp"));

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Eroare neasteptata validare CfgSBz...\r\r")));
    EXPECT_EQ(host.boxes[0].flags, 16);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare neasteptata ValCfgSBz::frm_SBz")));
    // A refused save leaves the window in edit mode, so the entries can be corrected or dropped
    // with F10.
    EXPECT_TRUE(window->editing());
    EXPECT_TRUE(GCf_SBz == before);
    EXPECT_EQ(stored(QStringLiteral("DenScr_SBz0")).toText(), QStringLiteral("Indemnizatie conducere"));
    press(Qt::Key_F10);
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(text(frmC_CfgSBz::DenScr, 0)->Text(), QStringLiteral("Indemnizatie conducere"));
}

TEST_F(CfgSBzWindowTest, EscCancelsTheEditThenCloses) {
    open();
    press(Qt::Key_F6);
    pressOn(cell(frmC_CfgSBz::Activ, 1), Qt::Key_Space);
    // The first Escape only ends the edit and brings the tick back. The second one, pressed in
    // view mode, closes the window.
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->editing());
    EXPECT_TRUE((check(frmC_CfgSBz::Activ, 1)->Value() == 1));
    EXPECT_EQ(stored(QStringLiteral("Activ_SBz1")).toInt32(), 1);
    press(Qt::Key_Escape);
    // Closing may finish later in the event loop and may also destroy the window, so a null
    // pointer and a hidden window both count as closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
}

}  // namespace

}  // namespace corvalt::setup
