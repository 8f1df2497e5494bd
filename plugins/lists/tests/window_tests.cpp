// The hospital's library installed in the plug-in folder, loaded by the
// client-list window through the dispatcher (idLsPart) and driven with keys and
// clicks: the period label, the months Init refuses or accepts, printing without
// a chosen list, a filter box left at 0, a restricted clerk's statement, the
// influence and on-call statements; and two
// libraries on the list core in one process, each with its own context.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "controls/bound/DBTextBox.h"
#include "lists/tests/struct_support.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/ListContextView.h"
#include "plugins/lists/tests/hospital_support.h"
#include "shell/PluginLoader.h"

namespace corvalt::plugins::hospitaltest {
namespace {

// Base for the tests that drive the list window from outside. The database rows and host values
// written in SetUp are defaults; a test that needs another month, account or table row changes
// them before open(), because the control takes its month and services when it is loaded.
class HospitalWindowTest : public lists::structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        lists::frmC_CfgLstPart::SetPluginLoader(nullptr);  // the program's plug-in folder
        HospitalMonth(*DBConn);
        // The old row goes first so that the resource has one value, the class name the window is
        // to load. Left in place, it could name another library or clash with the new row.
        hospitaltest::exec(*DBConn, QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticList'"));
        hospitaltest::exec(*DBConn, QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticList', "
                                     "'Quillar821.ListPart')"));
        // The component, increment, network and type tables are host values and not database rows,
        // so they are filled here for the control to ask for.
        GCf_SBz = ComponentMatrix(false, HospitalComponents());
        GCf_Sp = ComponentMatrix(true, HospitalIncrements());
        GCf_ReteaMat = Networks();
        GCf_TipAngaMat = EmployeeTypes();
        GCf_TipContrMat = ContractTypes();
    }
    // The result is null when the window that opened is of another type, so callers assert it. A
    // refused month still gives a window; PluginReady() tells whether the control in it can be
    // used.
    lists::frmC_CfgLstPart* open() {
        return qobject_cast<lists::frmC_CfgLstPart*>(openThrough("idLsPart", lists::kPartWindowName));
    }
    // Google Test's ASSERT macros work only in functions that return void, so a missing control is
    // reported with EXPECT and null is returned to the caller.
    template <class T = QWidget>
    static T* control(lists::frmC_CfgLstPart* w, const char* name) {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    void clickList(lists::frmC_CfgLstPart* w, int i) {
        // Item views receive their mouse events on the viewport, and visualItemRect is in viewport
        // coordinates, so the click goes there. Rows count from 0: 0 is the staff establishment
        // statement, 3 the payroll by activity, 4 to 9 the influence and on-call statements.
        auto* list = control<QListWidget>(w, "ls_TipLista");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    }
    // The host's print key, with the window active as the clerk has it.
    void printKey(lists::frmC_CfgLstPart* w) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        // The activation has to be delivered before the key is sent. The second round of events,
        // after the key, lets queued work finish so that callers can check the status text or the
        // boxes at once.
        QApplication::processEvents();
        workspace()->clickHotKey(21);
        QApplication::processEvents();
    }
};

TEST_F(HospitalWindowTest, TheControlShowsItsMonthAndAsksForAListBeforePrinting) {
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->PluginReady()) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(control<QLabel>(w, "lb_LunAn")->text(), QStringLiteral(" 05.2024 "));
    QWidget* panel = w->ParticList()->widget();
    // Pixels are whole numbers, so a size converted back to twips may be off by up to one pixel.
    EXPECT_NEAR(corvalt::widgets::twips(panel->width()), 5955, corvalt::widgets::TwipsPerPixel);
    EXPECT_NEAR(corvalt::widgets::twips(panel->height()), 7350, corvalt::widgets::TwipsPerPixel);
    EXPECT_EQ(control<QListWidget>(w, "ls_TipLista")->count(), 10);

    // Printing with no list chosen.
    boxes.texts.clear();
    printKey(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs)) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Lista neimplementata la liste particulare ...")));
    // An influence statement of a month whose statement has no rows: only the status.
    clickList(w, 4);
    printKey(w);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    // The count is still 1 from the request without a list: an empty statement writes to the
    // status line and opens no box.
    EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QLatin1Char('#')).toStdString();

    // 0 typed into the work-place box and left: the filter unticks and the box empties.
    auto* tick = control<QCheckBox>(w, "ck_Filt(1)");
    auto* box = control<fernholt::DBTextBox>(w, "DBtx_LocM");
    // A check box reacts only on its indicator and label, so the click goes 4 pixels from the left
    // edge at half height; the middle of a wide control could miss both.
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(4, tick->height() / 2));
    ASSERT_TRUE(tick->isChecked());
    ASSERT_TRUE(box->isEnabled());
    QApplication::setActiveWindow(w);
    w->activateWindow();
    // The bound text box wraps a line edit, and it is this inner widget that takes the focus and
    // the keys.
    auto* editor = box->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setFocus();
    QApplication::processEvents();
    // The Tab below proves something only if the focus was in the editor, since the check on the 0
    // runs when the box is left.
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, QStringLiteral("0"));
    // While the focus stays, the 0 stands as typed; only leaving the box turns the filter off.
    EXPECT_EQ(box->Text(), QStringLiteral("0"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(tick->isChecked());
    EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(HospitalWindowTest, AnArchivedMonthEndsItsLabelWithA) {
    // The flag and the month are set before open(), as the label is built from what Init receives.
    // The archive mark follows the blank that ends a live month's label: " 05.2024 " against "
    // 04.2024 (A)".
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    EXPECT_EQ(control<QLabel>(w, "lb_LunAn")->text(), QStringLiteral(" 04.2024 (A)"));
}

TEST_F(HospitalWindowTest, AMonthWithoutItsParametersIsRefused) {
    GCf_A_s = 2023;
    GCf_L_s = 1;
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->PluginReady());
    // Two boxes are expected in this order: first the reason Init gives for the refusal, then the
    // message that the control could not be loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 2; }, corvalt::widgets::testing::kWaitMs)) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Nu exista inregistrari pentru aceasta perioada  %U, %A...")));
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("Eroare la incarcarea machetei pentru liste particulare...")));
}

TEST_F(HospitalWindowTest, AMonthWithoutTheUnitsRowStillPrintsWithEmptyHeaders) {
    // Moving the unit's row to 2020 leaves the month 2024 without a match, while the month's own
    // parameters stay, so Init still accepts it.
    hospitaltest::exec(*DBConn, QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=2020 WHERE CodNod=1"));
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    clickList(w, 0);
    const Shown s = Capture([&] { printKey(w); });
    ASSERT_EQ(s.previews, 1);
    // The unit's header line is missing from the dump, but the title of the list below it is still
    // printed.
    EXPECT_FALSE(s.cells.contains(QStringLiteral("H1.1 ")));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H2.2 |Stat de functii|")));
}

TEST_F(HospitalWindowTest, ARestrictedClerkSeesOnlyTheEmployeesOfHisWorkPlace) {
    // The apostrophe in the account name would end a quoted SQL text early, so the statement also
    // shows that the access filter copes with such a name. Together with the four settings below
    // it limits the clerk to one of the five employees.
    CurrentUser.Account = QStringLiteral("o'brien");
    GCf_AccLimLM = 1;
    GCf_AccLimVIP = 1;
    AccesLM = false;
    AccesVIP = false;
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    clickList(w, 0);
    const Shown s = Capture([&] { printKey(w); });
    ASSERT_EQ(s.previews, 1);
    EXPECT_TRUE(s.cells.contains(QStringLiteral("|Enea Vlad|")));
    for (const char* other : {"Avram", "Barbu", "Cazan", "Dinu"})
        EXPECT_FALSE(s.cells.contains(QLatin1String(other))) << other;
    // The workspace must be free again after the print, or the clerk would be left with a busy
    // window.
    EXPECT_FALSE(workspace()->busy());
}

TEST_F(HospitalWindowTest, TheRestrictedClerksStatementByActivityAndTheUnitWideCasSummary) {
    // The month's activities are replaced by a single one, so the statement does not depend on
    // rows from the common setup.
    hospitaltest::exec(*DBConn, QStringLiteral("DELETE FROM pActivitati WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    hospitaltest::exec(*DBConn, QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) "
                                               "VALUES (1, 2024, 5, 1, 'Spital')"));
    CurrentUser.Account = QStringLiteral("o'brien");
    GCf_AccLimLM = 1;
    GCf_AccLimVIP = 1;
    AccesLM = false;
    AccesVIP = false;
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    clickList(w, 3);
    const Shown s = Capture([&] { printKey(w); });
    // One press of the key gives two previews: dumps[0] is the statement, limited to the clerk's
    // employees, and dumps[1] is the summary, which is not.
    ASSERT_EQ(s.previews, 2);
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|Enea Vlad|")));
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|State de plata extinse pe activitati|")));
    for (const char* other : {"Avram", "Barbu", "Cazan", "Dinu"})
        EXPECT_FALSE(s.dumps[0].contains(QLatin1String(other))) << other;
    // The summary counts the unit's five insured persons of work group 2, not the clerk's one.
    EXPECT_TRUE(s.dumps[1].contains(QStringLiteral("R3 C3 R3C3:R3C4 R - |5|")));
    EXPECT_FALSE(workspace()->busy());
}

class TwoLibrariesTest : public HostTest {};

TEST_F(TwoLibrariesTest, EachListLibraryKeepsItsOwnMonthAndConnection) {
    auto connA = lists::liststesting::CreateListDatabase();
    auto connB = lists::liststesting::CreateListDatabase();
    // Only the first database gets the hospital's month. The probe's Init reads no tables, so the
    // second needs none of it.
    HospitalMonth(*connA);
    TestWorkspace wsA(connA), wsB(connB);
    TestListHost hostA(wsA), hostB(wsB);
    hostA.CCod_Unit = Value(int32_t(1));
    hostA.GCf_A_s = 2024;
    hostA.GCf_L_s = 5;
    hostB.CCod_Unit = Value(int32_t(1));
    // Year, month, archive flag, workspace and connection all differ from the first host's, so a
    // value that leaked from one library to the other would show in the checks.
    hostB.GCf_A_s = 2023;
    hostB.GCf_L_s = 11;
    hostB.InArh = true;
    PluginLoader hospitalLoader{corvalt::testing::testFolder("CORVALT_QUILLAR821_PLUGIN_DIR")};
    PluginLoader probeLoader{corvalt::testing::testFolder("CORVALT_LIST_TEST_PLUGIN_DIR")};
    corvalt::plugins::IListPart* hospital = hostA.Load(hospitalLoader, QStringLiteral("Quillar821.ListPart"));
    // The probe is loaded after the hospital's library: if the two shared one context, its Init
    // would overwrite the month and connection checked for the hospital below.
    corvalt::plugins::IListPart* probe = hostB.Load(probeLoader, QStringLiteral("CoreProbeList.ListPart"));
    ASSERT_TRUE(hospital && probe);
    auto view = [](corvalt::plugins::IListPart* part) {
        // The view is returned by value, a snapshot of the moment. That is why it is asked for
        // again after the print instead of using a and b.
        return *corvalt::plugins::queryMembers<corvalt::plugins::listcore::ListContextView>(part);
    };
    const auto a = view(hospital);
    const auto b = view(probe);
    EXPECT_EQ(a.year, 2024);
    EXPECT_EQ(a.month, 5);
    EXPECT_FALSE(a.archived);
    EXPECT_EQ(a.connection, connA.get());
    // The pointer is cast to the interface before it becomes void, because the address of a base
    // class can differ from that of the whole object.
    EXPECT_EQ(a.workspace, static_cast<const void*>(static_cast<corvalt::host::IWrkSpace*>(&wsA)));
    EXPECT_EQ(b.year, 2023);
    EXPECT_EQ(b.month, 11);
    EXPECT_TRUE(b.archived);
    EXPECT_EQ(b.connection, connB.get());
    // The hospital's statement reads its own month on its own connection (this host
    // offers no type tables: the blocks stop after the function).
    hospital->widget()->findChild<QListWidget*>(QStringLiteral("ls_TipLista"))->setCurrentRow(0);
    const Shown s = Capture([&] { hospital->SelLsPart(); });
    ASSERT_EQ(s.previews, 1);
    EXPECT_TRUE(s.cells.contains(QStringLiteral("|INGINER|")));
    EXPECT_EQ(view(probe).outputWindow, nullptr);
    EXPECT_NE(view(hospital).outputWindow, nullptr);
    // The widgets are deleted by hand while the hosts, workspaces and connections, which are
    // locals of this test, still exist.
    delete hospital->widget();
    delete probe->widget();
}

// The six influence and on-call statements, each with one row in its table, chosen with
// a click and printed with the host's print key.
TEST_F(HospitalWindowTest, TheInfluenceStatementsPrintFromTheWindow) {
    const struct {
        int list;
        const char* table;
        const char* columns;
        const char* values;
        const char* shown;
    } cases[] = {
        {4, "Statinfluenta2015Sept", "marca,nume,Sectia,Sal_bz", "101,'Avram Ana','A',1234.5", "|Avram Ana|"},
        {5, "StatInfluente_2015_2018", "nrcrt,nume,marca,C1", "1,'Barbu Dan',102,1234.5", "|Barbu Dan|"},
        {6, "Statinfluenta_2015_2017_2018_2019_2021", "A_nrCrt,B_Nume,Marca", "1,'Cazan Ion',103", "|Cazan Ion|"},
        {7, "LstGarzi_Din2023", "C1,C2,C7", "1,'Dinu Mara',300", "|Dinu Mara|"},
        {8, "StatInfluente_DinSept2022", "C0,C1,marca", "1,'Enea Vlad',105", "|Enea Vlad|"},
        {9, "StatInfluente_Din2023", "C0,C1,marca,C25", "1,'Enea Vlad',105,1234.5", "|1234,5|"},
    };
    // The three texts are put in with one arg call, so a percent sign in a value would not be
    // taken for a placeholder. The first case becomes INSERT INTO Statinfluenta2015Sept
    // (Cod_Unit,Anul,Luna,marca,nume,Sectia,Sal_bz) VALUES (1,2024,5,101,'Avram Ana','A',1234.5).
    for (const auto& c : cases)
        hospitaltest::exec(*DBConn, QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,%2) VALUES (1,2024,5,%3)")
                                        .arg(QLatin1String(c.table), QLatin1String(c.columns), QLatin1String(c.values)));
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    // All six lists are printed from the same window, so each print must leave it ready for the
    // next. Five cases look for the employee's name; the last looks for the amount, where 1234.5
    // is shown with a decimal comma.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        clickList(w, c.list);
        const Shown s = Capture([&] { printKey(w); });
        ASSERT_EQ(s.previews, 1);
        EXPECT_TRUE(s.cells.contains(QLatin1String(c.shown))) << s.cells.left(400).toStdString();
        EXPECT_FALSE(workspace()->busy());
    }
    // The texts are not cleared in this test, so this covers the loading of the control and all
    // six prints.
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
