// The increments window offscreen, driven by keys: the stored slots in view
// mode, the write right, the archived month, saving into the month's row and the
// program-wide table, the clearing of the employees' monthly values, a refused
// save that changes nothing, cancelling, and the rules between a row's controls.
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/frmC_CfgSp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "controls/bound/DBComboBox.h"
#include "platform/widgets/OleColor.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "data/Dialect.h"
#include "setup/tests/SetupTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::setup {

namespace fixture = corvalt::fixture;
using setup::frmC_CfgSp;

namespace {

// Adds to the common window fixture what the increments window needs: the codes behind its lists,
// the background colours that tell view mode from edit mode, and a way to change the stored row
// before the window opens. The tests prepare the database, open the window, press keys, and then
// check the controls, the stored columns and the in-memory table GCf_Sp. Slots are counted from 0
// in the controls and in column names alike, so row 5 belongs to Activ_Sp5.
class CfgSpWindowTest : public setup::testing::SlotWindowTest<frmC_CfgSp> {
protected:
    // These globals outlive a test, so they are set again for each one. One test below leaves
    // GCf_ModCReal at 99, for example, which would change a caption in the tests after it.
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Exemplu"));
        GCf_ModCReal = corvalt::Value(0);
        GCf_L19 = 1;
        setup::CfgSlots::ReloadSlotTables();
    }
    // Works only for the attributes shown in a DBComboBox, such as PeOre, Tran, SFL and NeacN. For
    // another kind of control the cast gives null.
    fernholt::DBComboBox* list(int k, int n) const { return qobject_cast<fernholt::DBComboBox*>(cell(k, n)); }
    int code(int k, int n) const { return setup::controls::Code(list(k, n)); }
    bool has(const char* action) const { return window->Actions()->Contains(QLatin1String(action)); }
    // A row control's BackColor; the window's background.
    QColor background(QWidget* w) const {
        // The bound check box keeps its own BackColor as an OLE colour, which has to be converted
        // before it can be compared with a QColor. Other widgets, the window among them, are read
        // from their palette.
        if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) return corvalt::widgets::toQColor(c->BackColor());
        return w->palette().color(QPalette::Window);
    }
    // Takes the assignments of an SQL SET clause, such as "Activ_Sp5=1, Pr_Sp5=0", and puts them
    // into the statement as they are. The reload brings the change into the in-memory tables, so
    // this has to run before open().
    void store(const QString& sets) const {
        exec(QStringLiteral("UPDATE pCfgSBzSp SET ") + sets + monthWhere());
        setup::CfgSlots::ReloadSlotTables();
    }
};

TEST_F(CfgSpWindowTest, OpensInViewModeWithTheStoredSlots) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Configurare sporuri - SC Exemplu"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("05.2024"));
    EXPECT_EQ(actions(), QStringList({"actHelp", "actModific", "actCancel"}));
    EXPECT_EQ(window->colorMode(), frmC_CfgSp::ViewColor);
    EXPECT_EQ(background(window), QColor(235, 235, 235));
    // Slot 7 stands for the row check boxes, which have to take on the window's view colour
    // through their own BackColor.
    EXPECT_EQ(background(check(frmC_CfgSp::CAS, 7)), QColor(235, 235, 235));

    EXPECT_TRUE((check(frmC_CfgSp::Activ, 0)->Value() == 1));
    EXPECT_TRUE((check(frmC_CfgSp::Perm, 0)->Value() == 1));
    EXPECT_EQ(text(frmC_CfgSp::DenScr, 0)->Text(), QStringLiteral("Spor vechime"));
    EXPECT_EQ(text(frmC_CfgSp::DenRep, 0)->Text(), QStringLiteral("Sp.vech."));
    EXPECT_TRUE((check(frmC_CfgSp::Proc, 0)->Value() == 1));
    EXPECT_EQ(code(frmC_CfgSp::Tran, 3), 1);
    // The per-character flags: "101" for CAS, "1" for telework.
    EXPECT_TRUE((check(frmC_CfgSp::CAS, 0)->Value() == 1));
    // Character n of the stored string belongs to slot n, so in "101" the 0 in the middle leaves
    // slot 1 unticked.
    EXPECT_FALSE((check(frmC_CfgSp::CAS, 1)->Value() == 1));
    EXPECT_TRUE((check(frmC_CfgSp::CAS, 2)->Value() == 1));
    EXPECT_TRUE((check(frmC_CfgSp::AcTM, 0)->Value() == 1));
    EXPECT_FALSE((check(frmC_CfgSp::Activ, 5)->Value() == 1));

    // Every row control starts disabled; the daily sum is never shown.
    for (int n : {0, 3, 29})
        for (int k = 0; k < frmC_CfgSp::AttrCount; ++k)
            EXPECT_FALSE(cell(k, n)->isEnabled()) << k << "/" << n;
    // isVisibleTo() asks whether the control would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(cell(frmC_CfgSp::SFZ, 0)->isVisibleTo(window));
    EXPECT_TRUE(cell(frmC_CfgSp::SFL, 0)->isVisibleTo(window));
    EXPECT_EQ(QApplication::focusWidget(), window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus")));
    // The check box that holds the focus in view mode lies beyond the right edge of the window,
    // where it cannot be seen.
    EXPECT_GE(window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"))->x(), window->width());
    window->grab().save(setup::testing::PicturePath(QStringLiteral("frmC_CfgSp")));
}

TEST_F(CfgSpWindowTest, EveryDocumentedRowControlIsTheProgramsControlOfItsKind) {
    open();
    // Inside this test these names hide the fixture helpers check(), text() and list().
    const char* check = "DBCheckBox";
    const char* text = "DBTextBox";
    const char* list = "DBComboBox";
    // The prefix of a name does not settle its kind: DBck_SpOreC is a combo box although other
    // DBck_ controls are check boxes.
    EXPECT_EQ(setup::testing::ControlKinds(window),
              setup::testing::SlotControlKinds(
                  {{"DBck_SpActiv", check}, {"DBck_SpPer", check},  {"DBtx_DenScr", text},   {"DBtx_DenRep", text},
                   {"DBck_SpOreC", list},   {"DBtx_DenOre", text},  {"DBck_Proc", check},    {"DBcb_Tran", list},
                   {"DBcb_SFL", list},      {"DBck_SFZ", check},    {"DBcb_NeacN", list},    {"DBck_NeacP", check},
                   {"DBck_AcInt", check},   {"DBck_InPon", check},  {"DBck_AcTM", check},    {"DBck_CAS", check},
                   {"DBck_CASS", check},    {"DBck_Impozit", check}, {"DBck_CAM", check},     {"DBck_Pastreaza", check},
                   {"DBck_Deducere", check}, {"DBck_PragOUG168", check}}));
}

TEST_F(CfgSpWindowTest, ListsAndCaptionsFollowTheRowAndTheEdition) {
    open();
    // Entry 2 is the third one in the semicolon-separated list. Row 0 has a longer wording for it
    // than row 1.
    EXPECT_EQ(list(frmC_CfgSp::PeOre, 0)->ListItems().section(QLatin1Char(';'), 2, 2), QStringLiteral("2-Luna Ant"));
    EXPECT_EQ(list(frmC_CfgSp::PeOre, 1)->ListItems().section(QLatin1Char(';'), 2, 2), QStringLiteral("2-LnAnt"));
    // A code is not the same as a list position: position 3 holds code 4. Compare codes with
    // codes, not with ListIndex().
    EXPECT_EQ(setup::CfgSlots::ListCodes(list(frmC_CfgSp::Tran, 4)), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(setup::CfgSlots::ListCodes(list(frmC_CfgSp::SFL, 4)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list(frmC_CfgSp::NeacN, 4)->ListItems().section(QLatin1Char(';'), 2, 2), QStringLiteral("2->hZ"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label22"))->text(),
              QStringLiteral("Pastreaza valori luna anterioara"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_NrCrt(29)"))->text(), QStringLiteral("&30"));
    delete window;
    // The caption is checked on a newly opened window, so the first one is deleted and the setting
    // changed before open() runs again.
    GCf_ModCReal = corvalt::Value(99);
    open();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label22"))->text(),
              QStringLiteral("Pe fluturas si cu 0"));
}

TEST(CfgSlotsLists, BandCodeThreeOnlyWithoutTheHost) {
    EXPECT_EQ(setup::CfgSlots::SpBandList(false), QStringLiteral("0-Nu;1-Da;2-St;4-Oel"));
    // Code 3 is added at the end, so the positions of the other codes stay the same with and
    // without the host.
    EXPECT_EQ(setup::CfgSlots::SpBandList(true), QStringLiteral("0-Nu;1-Da;2-St;4-Oel;3-Os"));
}

// The window offers code 3 in a run without the host, and only there.
TEST_F(CfgSpWindowTest, BandListFollowsTheRunWithoutTheHost) {
    // The flag is needed only while the window opens. It is reset straight afterwards so that it
    // does not reach later tests, and the list keeps the entries it was filled with.
    NoHost = true;
    open();
    NoHost = false;
    EXPECT_EQ(setup::CfgSlots::ListCodes(list(frmC_CfgSp::Tran, 4)), (std::vector<int>{0, 1, 2, 4, 3}));
}

TEST_F(CfgSpWindowTest, WithoutTheWriteRightF6ChangesNothing) {
    open(false);
    // An ASSERT, because the lines below use the action that Item() returns and make no sense if
    // it is missing.
    ASSERT_TRUE(has("actModific"));
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actModific"))->Enabled());
    press(Qt::Key_F6);
    // Running the action directly goes past the key handling, so the disabled action itself must
    // refuse to start the edit.
    window->Actions()->Item(QStringLiteral("actModific"))->Execute();  // as a toolbar click would
    EXPECT_FALSE(window->editing());
    EXPECT_FALSE(cell(frmC_CfgSp::Activ, 0)->isEnabled());
}

TEST_F(CfgSpWindowTest, ArchivedMonthOffersNoModific) {
    // The order matters: the archive has to be entered before the reload, and the reload done
    // before open(), for the window to show the archived month.
    enterArchive();
    setup::CfgSlots::ReloadSlotTables();
    open();
    EXPECT_TRUE(
        window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral(" (A)")));
    EXPECT_EQ(actions(), QStringList({"actHelp", "actCancel"}));
    press(Qt::Key_F6);
    EXPECT_FALSE(window->editing());
    delete window;
    leaveArchive();
}

TEST_F(CfgSpWindowTest, F6EnablesTheRowsByTheirState) {
    open();
    press(Qt::Key_F6);
    ASSERT_TRUE(window->editing());
    EXPECT_EQ(actions(), QStringList({"actHelp", "actValidez", "actRenunt"}));
    EXPECT_EQ(background(window), QColor(255, 225, 205));
    EXPECT_EQ(setup::controls::Owner(QApplication::focusWidget()), cell(frmC_CfgSp::Activ, 0));
    // While editing, the row controls can hold the focus themselves, so the check box outside the
    // window is disabled and cannot take it.
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"))->isEnabled());
    // The focused check box takes the highlight colour.
    EXPECT_EQ(background(cell(frmC_CfgSp::Activ, 0)),
              window->palette().color(QPalette::Highlight));

    // Slot 0: active, percentage on, no hours.
    EXPECT_TRUE(cell(frmC_CfgSp::DenScr, 0)->isEnabled());
    EXPECT_FALSE(cell(frmC_CfgSp::DenOre, 0)->isEnabled());
    EXPECT_TRUE(cell(frmC_CfgSp::Tran, 0)->isEnabled());
    // Slot 3: active, by bands but no percentage flag.
    EXPECT_FALSE(cell(frmC_CfgSp::Tran, 3)->isEnabled());
    EXPECT_TRUE(cell(frmC_CfgSp::CAS, 3)->isEnabled());
    // Slot 5: not active, only its "Activ" can be changed.
    EXPECT_TRUE(cell(frmC_CfgSp::Activ, 5)->isEnabled());
    EXPECT_FALSE(cell(frmC_CfgSp::DenScr, 5)->isEnabled());

    // Enter moves on to the next control, leaving the highlight behind.
    press(Qt::Key_Return);
    EXPECT_EQ(setup::controls::Owner(QApplication::focusWidget()), cell(frmC_CfgSp::Perm, 0));
    // When it loses the focus, the check box goes back to the colour of the current mode, here the
    // edit colour and not the grey of view mode.
    EXPECT_EQ(background(cell(frmC_CfgSp::Activ, 0)), QColor(255, 225, 205));
}

TEST_F(CfgSpWindowTest, F9WritesTheRowAndTheProgramWideTable) {
    open();
    press(Qt::Key_F6);
    type(frmC_CfgSp::DenScr, 0, QStringLiteral("Spor d'vechime"));
    // Slot 2 starts inactive, so "Activ" has to be ticked first. Until then the other controls of
    // the row are disabled and would not take the keys that follow.
    pressOn(cell(frmC_CfgSp::Activ, 2), Qt::Key_Space);
    pressOn(cell(frmC_CfgSp::CAS, 2), Qt::Key_Space);  // "101" becomes "100"
    type(frmC_CfgSp::DenScr, 2, QStringLiteral("Spor nou"));
    // Slot 4 by bands: the reload after the save brings its band table.
    ASSERT_FALSE(AsMatrix(GCf_TranseS[4]));
    pressOn(cell(frmC_CfgSp::Activ, 4), Qt::Key_Space);
    // The band list opens up only once the percentage is ticked. Down then moves it from code 0 to
    // code 1, which is the value expected in Tran_Sp4.
    pressOn(cell(frmC_CfgSp::Proc, 4), Qt::Key_Space);
    ASSERT_TRUE(cell(frmC_CfgSp::Tran, 4)->isEnabled());
    pressOn(cell(frmC_CfgSp::Tran, 4), Qt::Key_Down);
    press(Qt::Key_F9);

    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(actions(), QStringList({"actHelp", "actModific", "actCancel"}));
    EXPECT_EQ(background(window), QColor(235, 235, 235));
    EXPECT_FALSE(cell(frmC_CfgSp::Activ, 2)->isEnabled());

    EXPECT_EQ(stored(QStringLiteral("DenScr_Sp0")).toText(), QStringLiteral("Spor d'vechime"));
    EXPECT_EQ(stored(QStringLiteral("DenScr_Sp2")).toText(), QStringLiteral("Spor nou"));
    EXPECT_EQ(stored(QStringLiteral("Activ_Sp2")).toInt32(), 1);
    EXPECT_EQ(stored(QStringLiteral("SFL_Sp2")).toInt32(), 1);  // ticking "Activ" without a percentage
    // The band list of slot 3 was disabled during the edit because the slot has no percentage
    // flag, yet its stored code must come through the save unchanged.
    EXPECT_EQ(stored(QStringLiteral("Tran_Sp3")).toInt32(), 1);
    EXPECT_EQ(stored(QStringLiteral("Tran_Sp4")).toInt32(), 1);
    EXPECT_EQ(stored(QStringLiteral("Pr_Sp4")).toInt32(), 1);
    // Ticking "Activ" on slot 4 without a percentage first sets the monthly-sum code to 1, and
    // ticking the percentage afterwards takes it back to 0.
    EXPECT_EQ(stored(QStringLiteral("SFL_Sp4")).toInt32(), 0);
    ASSERT_TRUE(AsMatrix(GCf_TranseS[4]));
    EXPECT_EQ(AsMatrix(GCf_TranseS[4])->cols(), 1);  // no rows: the one band 0..99
    const QString cas = stored(QStringLiteral("RetineCAS")).toText();
    // The save writes one character for each of the 30 slots: the three changed to "100", followed
    // by 27 zeros for the slots that had no character before.
    EXPECT_EQ(cas, QStringLiteral("100") + QString(27, QLatin1Char('0')));
    // The telework flags were not touched, but their short string is also filled up to 30
    // characters.
    EXPECT_EQ(stored(QStringLiteral("AcordatTM")).toText().size(), 30);

    // The in-memory table must show the same result as the database row, including the flag that
    // is stored as a single character of a string.
    EXPECT_EQ(GCf_Sp(frmC_CfgSp::DenScr, 0).toText(), QStringLiteral("Spor d'vechime"));
    EXPECT_TRUE(setup::CfgSlots::IsOn(GCf_Sp(frmC_CfgSp::Activ, 2)));
    EXPECT_EQ(setup::CfgSlots::Num(GCf_Sp(frmC_CfgSp::SFL, 2)), 1);
    EXPECT_FALSE(setup::CfgSlots::IsOn(GCf_Sp(frmC_CfgSp::CAS, 2)));
}

TEST_F(CfgSpWindowTest, SaveClearsTheMonthlyValuesOfSlotsThatNoLongerApply) {
    // The extension table with the monthly columns of slots 0 and 3.
    for (const char* c : {"Pr_Sp0", "SFL_Sp0", "Lei_Sp3", "Sum_Sp3"})
        if (!stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pExtensii"), QLatin1String(c)))
            exec(QStringLiteral("ALTER TABLE pExtensii ADD COLUMN %1 NUMERIC(18,4) DEFAULT 0")
                     .arg(QLatin1String(c)));
    // Nonzero starting values make the clearing visible. Switching slot 3 off must take its 7 and
    // 9 to 0. Slot 0 stays on with a percentage, so its 3 is kept, while the 40 in SFL_Sp0 goes to
    // 0 because no monthly sum applies.
    exec(QStringLiteral("UPDATE pExtensii SET Pr_Sp0=3, SFL_Sp0=40, Lei_Sp3=7, Sum_Sp3=9"));
    const QString month = QStringLiteral("pExtensii WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                              .arg(fixture::kUnit)
                              .arg(fixture::kYear)
                              .arg(fixture::kMonth);
    const int employees = count(month);
    // Without employees in the month the counts below would be equal at 0 and prove nothing.
    ASSERT_GT(employees, 0);
    open();
    press(Qt::Key_F6);
    pressOn(cell(frmC_CfgSp::Activ, 3), Qt::Key_Space);  // slot 3 switched off
    press(Qt::Key_F9);
    ASSERT_FALSE(window->editing());
    // Slot 3 off: all its values are 0.
    EXPECT_EQ(count(month + QStringLiteral(" AND Ore_Sp3=0 AND Lei_Sp3=0 AND Sum_Sp3=0")), employees);
    // Slot 0 on, with a percentage, no hours and no monthly sum.
    EXPECT_EQ(count(month + QStringLiteral(" AND Ore_Sp0=0 AND SFL_Sp0=0 AND Pr_Sp0=3")), employees);
}

TEST_F(CfgSpWindowTest, RefusedSaveLeavesDatabaseAndTableAsTheyWere) {
    // A clearing statement that the database refuses: the whole save is undone.
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiT"));
    // The view can be read like the table, but a view with DISTINCT cannot be updated. The save
    // therefore fails when it clears the monthly values, while pCfgSBzSp itself could still be
    // written, and the checks below show that nothing written there remains.
    exec(QStringLiteral("CREATE VIEW pExtensii AS SELECT DISTINCT * FROM pExtensiiT"));
    const ValueMatrix before = GCf_Sp;
    open();
    press(Qt::Key_F6);
    type(frmC_CfgSp::DenScr, 0, QStringLiteral("Alt nume"));
    press(Qt::Key_F9);
    // The view has to go first, because the table cannot take its name back while the view holds
    // it. Both statements come before the first ASSERT, which would otherwise leave the renamed
    // table behind on failure.
    exec(QStringLiteral("DROP VIEW pExtensii"));
    exec(QStringLiteral("ALTER TABLE pExtensiiT RENAME TO pExtensii"));

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral(
        "Nu s-a putut actualiza tabela CfgExt...\rVa rugam verificati datele introduse.\r\r")));
    EXPECT_EQ(host.boxes[0].flags, 16);
    EXPECT_TRUE(window->editing());
    // What the user typed stays in the box after the refusal, while the database and GCf_Sp still
    // hold the old name.
    EXPECT_EQ(text(frmC_CfgSp::DenScr, 0)->Text(), QStringLiteral("Alt nume"));
    EXPECT_EQ(stored(QStringLiteral("DenScr_Sp0")).toText(), QStringLiteral("Spor vechime"));
    EXPECT_TRUE(GCf_Sp == before);

    // "Renunt" shows what is stored.
    press(Qt::Key_F10);
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(text(frmC_CfgSp::DenScr, 0)->Text(), QStringLiteral("Spor vechime"));
}

TEST_F(CfgSpWindowTest, F10AndEscCancelTheEditThenEscCloses) {
    open();
    // Both keys are tried on the same window, so the second pass also shows that an edit can start
    // again after a cancelled one.
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Escape}) {
        press(Qt::Key_F6);
        type(frmC_CfgSp::DenScr, 0, QStringLiteral("Renuntat"));
        pressOn(cell(frmC_CfgSp::Activ, 5), Qt::Key_Space);
        press(key);
        EXPECT_FALSE(window->editing());
        EXPECT_EQ(text(frmC_CfgSp::DenScr, 0)->Text(), QStringLiteral("Spor vechime"));
        EXPECT_FALSE((check(frmC_CfgSp::Activ, 5)->Value() == 1));
        EXPECT_FALSE(cell(frmC_CfgSp::Activ, 0)->isEnabled());
        EXPECT_EQ(background(window), QColor(235, 235, 235));
    }
    EXPECT_EQ(stored(QStringLiteral("DenScr_Sp0")).toText(), QStringLiteral("Spor vechime"));
    // The same key that cancels an edit closes the window when no edit is running.
    press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
}

// A rule of a row: slot 5 stored with these values, one key on one control in
// edit mode, then what the row shows.
struct RuleCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores only.
    const char* name;
    // Goes to store() as it is, so it is written as a comma-separated list of assignments.
    const char* stored;  // columns of slot 5
    int control;         // attribute the key goes to
    Qt::Key key;
    int sfl;  // monthly-sum code afterwards
    // The tick of the percentage afterwards, then whether the percentage, the bands and the
    // monthly sum can be changed.
    bool proc, procEnabled, tranEnabled, sflEnabled;
};

// CfgSpWindowTest is already a test fixture, so only the parameter interface is added here.
// Keeping it in a class of its own leaves the plain tests above without a parameter.
class CfgSpRuleTest : public CfgSpWindowTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CfgSpRuleTest, KeyOnARowControl) {
    const RuleCase& c = GetParam();
    store(QLatin1String(c.stored));
    open();
    press(Qt::Key_F6);
    // The control must be enabled to take the key. Cases that press a key on the percentage or the
    // monthly sum therefore store slot 5 as active, while the others start inactive and tick
    // "Activ" themselves.
    pressOn(cell(c.control, 5), c.key);
    EXPECT_EQ(code(frmC_CfgSp::SFL, 5), c.sfl);
    EXPECT_EQ((check(frmC_CfgSp::Proc, 5)->Value() == 1), c.proc);
    EXPECT_EQ(cell(frmC_CfgSp::Proc, 5)->isEnabled(), c.procEnabled);
    EXPECT_EQ(cell(frmC_CfgSp::Tran, 5)->isEnabled(), c.tranEnabled);
    EXPECT_EQ(cell(frmC_CfgSp::SFL, 5)->isEnabled(), c.sflEnabled);
}

// Without a daily sum, percentage and monthly sum replace each other: a ticked percentage goes
// with code 0 and open bands, an unticked one with a nonzero code and locked bands. In
// "MonthlySumZeroTicksPercentage", Up moves the code from 1 to 0, which ticks the percentage and
// so enables the bands. With SFZ_Sp5=1 ticking "Activ" leaves code 2 alone and keeps both
// percentage and bands locked.
INSTANTIATE_TEST_SUITE_P(
    Rows, CfgSpRuleTest,
    ::testing::Values(RuleCase{"ActivWithoutPercentageGetsMonthlySum", "Activ_Sp5=0, Pr_Sp5=0, SFL_Sp5=0",
                               frmC_CfgSp::Activ, Qt::Key_Space, 1, false, true, false, true},
                      RuleCase{"ActivWithPercentageKeepsNoMonthlySum", "Activ_Sp5=0, Pr_Sp5=1, SFL_Sp5=0",
                               frmC_CfgSp::Activ, Qt::Key_Space, 0, true, true, true, true},
                      RuleCase{"TickingPercentageDropsTheMonthlySum", "Activ_Sp5=1, Pr_Sp5=0, SFL_Sp5=2",
                               frmC_CfgSp::Proc, Qt::Key_Space, 0, true, true, true, true},
                      RuleCase{"UntickingPercentageGivesMonthlySum", "Activ_Sp5=1, Pr_Sp5=1, SFL_Sp5=0",
                               frmC_CfgSp::Proc, Qt::Key_Space, 1, false, true, false, true},
                      RuleCase{"MonthlySumZeroTicksPercentage", "Activ_Sp5=1, Pr_Sp5=0, SFL_Sp5=1",
                               frmC_CfgSp::SFL, Qt::Key_Up, 0, true, true, true, true},
                      RuleCase{"DailySumLocksPercentageAndBands",
                               "Activ_Sp5=0, Pr_Sp5=0, SFL_Sp5=2, SFZ_Sp5=1", frmC_CfgSp::Activ,
                               Qt::Key_Space, 2, false, false, false, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(CfgSpWindowTest, StoredDailySumKeepsTheMonthlySumLockedInEdit) {
    // The slot is already active when stored, and has a daily sum but neither a percentage nor a
    // monthly sum. F6 alone must then leave the monthly-sum list disabled.
    store(QStringLiteral("Activ_Sp5=1, Pr_Sp5=0, SFL_Sp5=0, SFZ_Sp5=1"));
    open();
    press(Qt::Key_F6);
    EXPECT_FALSE(cell(frmC_CfgSp::SFL, 5)->isEnabled());
    EXPECT_FALSE(cell(frmC_CfgSp::SFZ, 5)->isVisibleTo(window));
    press(Qt::Key_F9);
    // The daily sum has no visible control, so the save must carry its stored 1 through without
    // any input from the user.
    EXPECT_EQ(stored(QStringLiteral("SFZ_Sp5")).toInt32(), 1);
}

TEST_F(CfgSpWindowTest, CodeMissingFromTheListShowsNoItemAndIsKept) {
    store(QStringLiteral("Activ_Sp5=1, Pr_Sp5=1, Tran_Sp5=3"));  // code 3 is not offered with the host
    open();
    // An index of -1 means that nothing is selected. Picking the first entry instead would show
    // code 0 for a slot that holds 3.
    EXPECT_EQ(list(frmC_CfgSp::Tran, 5)->ListIndex(), -1);
    press(Qt::Key_F6);
    press(Qt::Key_F9);
    ASSERT_FALSE(window->editing());
    // The list was not touched, so the save must keep the 3 and not write a code taken from the
    // empty selection.
    EXPECT_EQ(stored(QStringLiteral("Tran_Sp5")).toInt32(), 3);
    EXPECT_EQ(setup::CfgSlots::Num(GCf_Sp(frmC_CfgSp::Tran, 5)), 3);
}

}  // namespace

}  // namespace corvalt::setup
