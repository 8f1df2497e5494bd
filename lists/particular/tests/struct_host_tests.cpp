// The client-list host window, opened through the dispatcher with idLsPart on the
// test plug-ins: no configured plug-in, the plug-in placed and initialised with
// the month context, an Init that answers False, the "__" actions, the host
// values it offers, and every identifier the loader refuses (the creation failure,
// with nothing opened outside the plug-in folder).
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <vector>

#include "platform/value/testing/TestFolders.h"
#include "pluginsdk/IListPart.h"
#include "plugins/tests/TestPluginProbe.h"
#include "shell/PluginLoader.h"
#include "lists/tests/struct_support.h"
#include "platform/host/Subclasser.h"
#include "platform/widgets/Twips.h"
#include "shell/wfZorvexObjects.h"


namespace corvalt::lists::structhosttest {
namespace {

using corvalt::Value;

// Counts the close requests posted to a window and keeps them from it.
class CloseRequests : public QObject {
public:
    // Accepts a null window and then counts nothing. Qt drops the filter by itself when this
    // object is destroyed, so it needs no removal.
    explicit CloseRequests(QWidget* w) : window_(w) {
        if (w) w->installEventFilter(this);
    }
    int count = 0;

protected:
    // Returning true stops the close request here, so the main window survives a failed load and
    // the next case can use it. Other events pass through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == corvalt::host::WindowMessageEvent::eventType() &&
            static_cast<corvalt::host::WindowMessageEvent*>(event)->message() == corvalt::host::WM_CLOSE) {
            ++count;
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
};

// Runs the window against plug-ins from the test folder. The identifier row chooses the plug-in
// and the variable CORVALT_TEST_LISTPART tells it how to behave; both have to be set before
// open().
class PartHostTest : public structtest::StrucHostedTest {
protected:
    // The variable belongs to the whole process, so it is cleared before a test as well as after
    // it; a value left over would change how the plug-in behaves.
    void SetUp() override {
        StrucHostedTest::SetUp();
        lists::frmC_CfgLstPart::SetPluginLoader(&loader);
        qunsetenv("CORVALT_TEST_LISTPART");
    }
    void TearDown() override {
        // The window class holds a bare pointer to the fixture's loader, so it must be cleared
        // before the fixture is destroyed.
        lists::frmC_CfgLstPart::SetPluginLoader(nullptr);
        qunsetenv("CORVALT_TEST_LISTPART");
        StrucHostedTest::TearDown();
    }
    // Null leaves no row at all, while "" stores a row with an empty value; the two reach FormInit
    // by different ways. The old row goes first, so at most one remains. The text is put into the
    // SQL as it stands and so must not hold an apostrophe.
    static void identifier(const char* id) {
        DBConn->Execute(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticList'"));
        if (id)
            DBConn->Execute(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticList', '%1')")
                                .arg(QLatin1String(id)));
    }
    // Goes through the dispatcher as the program does. The result is null when no such window was
    // opened, which the failure test relies on.
    lists::frmC_CfgLstPart* open() {
        return qobject_cast<lists::frmC_CfgLstPart*>(openThrough("idLsPart", lists::kPartWindowName));
    }
    // Follows ParticList() without a test, so it may be used only after a plug-in was created. A
    // failed Init is fine, since the control still exists.
    static plugins::TestPluginProbe& probe(lists::frmC_CfgLstPart* w) {
        return *static_cast<plugins::TestPluginProbe*>(w->ParticList()->queryMembers(plugins::TestPluginProbe::InterfaceName));
    }
    // Presses the host key that carries the print caption, then lets queued events run, so that
    // the checks that follow see the result.
    void hostKey21() {
        workspace()->clickHotKey(21);
        QApplication::processEvents();
    }

    PluginLoader loader{corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR")};
};

TEST_F(PartHostTest, WithoutAPluginTheLabelSaysSoAndPrintingDoesNothing) {
    // Covers both forms of "not configured": no row in the table, and a row whose value is empty.
    for (const char* id : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(id ? "an empty identifier" : "no row");
        identifier(id);
        lists::frmC_CfgLstPart* w = open();
        ASSERT_TRUE(w);
        // isHidden() looks at the widget's own hidden state, which is what FormInit sets, and not
        // at whether its parents are on screen.
        EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("lb_NoListPart"))->isHidden());
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_NoListPart"))->text(),
                  QStringLiteral("... Nu sunt implementate liste particulare ..."));
        EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Bt_Print"))->isHidden());
        EXPECT_EQ(w->ParticList(), nullptr);
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("xParticList")), nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Configurare liste particulare - SC Test SRL"));
        EXPECT_EQ(workspace()->statusText(),
                  QStringLiteral("Incarcarea machetei de configurare liste particulare finalizata..."));
        EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
        // With no plug-in the key must pass through without an effect, so no message box may
        // appear either.
        hostKey21();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kPartWindowName)), w);
        // The window has to go before the next round: a second request would show the open one
        // again instead of loading with the new identifier.
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(PartHostTest, ThePluginSitsAtTheMarginAndTheWindowGrowsAroundIt) {
    // Must be set before the window opens, because the size has to be in place when placePlugin
    // measures the control.
    qputenv("CORVALT_TEST_LISTPART", "size=6000x4000");
    identifier("TestPlugin.ListPart");
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->PluginReady());
    QWidget* control = w->findChild<QWidget*>(QStringLiteral("xParticList"));
    ASSERT_TRUE(control);
    EXPECT_EQ(control, w->ParticList()->widget());
    EXPECT_EQ(control->parentWidget(), w);
    EXPECT_TRUE(control->isVisible());
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lb_NoListPart"))->isHidden());
    // On screen a size in twips is held in whole pixels: within one pixel.
    const int px = corvalt::widgets::TwipsPerPixel;
    using corvalt::widgets::twips;
    EXPECT_EQ(twips(control->x()), 90);
    EXPECT_EQ(twips(control->y()), 90);
    // The width is expected exactly, the height within one pixel. The window adds 90 twips on each
    // side: 90 + 6000 + 90 = 6180 and 90 + 4000 + 90 = 4180.
    EXPECT_EQ(twips(control->width()), 6000);
    EXPECT_NEAR(twips(control->height()), 4000, px);
    EXPECT_EQ(twips(w->width()), 6180);
    EXPECT_NEAR(twips(w->height()), 4180, px);
    // Checked in pixels as well: the space right of and below the control equals its own offset,
    // with no rounding allowed.
    EXPECT_EQ(w->width(), control->x() + control->width() + control->x());
    EXPECT_EQ(w->height(), control->y() + control->height() + control->y());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Configurare liste particulare - SC Test SRL"));
    // The button is there for printing, above the client area.
    auto* button = w->findChild<QPushButton*>(QStringLiteral("Bt_Print"));
    EXPECT_FALSE(button->isHidden());
    // FormInit moves the button up by its full height. With a height of 25 it starts at -25 and
    // its last row is -1, so nothing of it reaches the client area.
    EXPECT_LE(button->geometry().bottom(), 0);

    // Init had the services and the month context, in order.
    const plugins::TestPluginProbe& p = probe(w);
    EXPECT_EQ(p.initCalls, 1);
    // The cast to the interface comes before the one to void. With several base classes the
    // interface may lie at another address than the object, and the plug-in was given the
    // interface's address.
    EXPECT_EQ(p.wrkSpace, static_cast<const void*>(static_cast<corvalt::host::IWrkSpace*>(fMain.data())));
    EXPECT_EQ(p.hostWorkSpace, static_cast<const void*>(ZorvexObjects->wrk()));
    EXPECT_NE(p.hostWorkSpace, nullptr);
    EXPECT_EQ(p.unit.toInt32(), 1);
    EXPECT_FALSE(p.inArh);
    EXPECT_EQ(p.year, 2024);
    EXPECT_EQ(p.month, 5);
    // Same rule as for the work space: the window is compared through its IHostVars part.
    EXPECT_EQ(p.hostVars, static_cast<const void*>(static_cast<corvalt::host::IHostVars*>(w)));

    // Printing reaches the plug-in, from the host's key and from the button.
    hostKey21();
    EXPECT_EQ(probe(w).selLsPartCalls, 1);
    button->click();
    EXPECT_EQ(probe(w).selLsPartCalls, 2);
    // A second request shows the same window without loading the plug-in again.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(probe(w).initCalls, 1);
}

TEST_F(PartHostTest, AnArchivedMonthReachesInit) {
    // Set before open(), since the month context is handed to the plug-in once, during its Init.
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    identifier("TestPlugin.ListPart");
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    EXPECT_TRUE(probe(w).inArh);
    EXPECT_EQ(probe(w).year, 2024);
    EXPECT_EQ(probe(w).month, 4);
}

// Covers the two ways Init can fail, a false result and a raised error. In both the window stays
// open, the control stays hidden, and later requests must not reach it.
TEST_F(PartHostTest, AnInitThatFailsLeavesAnEmptyWindowThatNeverCallsThePlugin) {
    struct Case {
        const char* spec;
        const char* detail;
    };
    // A plain false has no error text, so the box shows the default "0 - "; a raised error shows
    // its own number and description.
    for (const Case& c : {Case{"init=0", "0 - "}, Case{"init=raise", "5 - Init refuzat"}}) {
        SCOPED_TRACE(c.spec);
        qputenv("CORVALT_TEST_LISTPART", c.spec);
        identifier("TestPlugin.ListPart");
        // Emptied for each case, so that the count of one box below belongs to this case alone.
        boxes.texts.clear();
        lists::frmC_CfgLstPart* w = open();
        ASSERT_TRUE(w);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la incarcarea machetei pentru liste particulare...")));
        EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.detail))) << boxes.texts[0].toStdString();
        // Separates "created" from "ready": the control exists, yet PluginReady() is false.
        ASSERT_NE(w->ParticList(), nullptr);
        EXPECT_FALSE(w->PluginReady());
        EXPECT_TRUE(w->ParticList()->widget()->isHidden());
        EXPECT_EQ(probe(w).initCalls, 1);
        // The window stays, empty: neither the print nor a "__" action reach the plug-in.
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kPartWindowName)), w);
        hostKey21();
        // Adds the action to the window's own collection and executes it there, the way it would
        // run with a working plug-in, to show that readiness is what stops it.
        w->GetActions()->Append(QStringLiteral("__Export"), 0, QString(), false, true, false)->Execute();
        EXPECT_EQ(probe(w).selLsPartCalls, 0);
        EXPECT_TRUE(probe(w).actions.isEmpty());
        // Still the single box from the failed Init: ignored requests add no message of their own.
        EXPECT_EQ(boxes.texts.size(), 1);
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(PartHostTest, AnActionNamedWithTwoUnderscoresGoesToThePluginAlone) {
    identifier("TestPlugin.ListPart");
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    // A "__" action that closes nothing even though it sits on F10's key.
    w->GetActions()->Append(QStringLiteral("__actCancel"), 0, QString(), false, true, false)->Execute();
    QApplication::processEvents();
    // Exactly one entry: the action arrived once, under its full name, and the checks below show
    // that printing, help and closing were left alone.
    EXPECT_EQ(probe(w).actions, QStringList{QStringLiteral("__actCancel")});
    EXPECT_EQ(probe(w).selLsPartCalls, 0);
    EXPECT_TRUE(zhost->lastHelpTopic().isEmpty());
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kPartWindowName)), w);
}

TEST_F(PartHostTest, TheHostValuesAreTheListedNamesExactlyAndCopies) {
    identifier(nullptr);
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w);
    // Asked through the interface, as a plug-in does, not through the window class.
    corvalt::host::IHostVars& vars = *w;
    // The globals change after the window was opened, so the checks below also prove that values
    // are read at each call and not stored during the load.
    GCf_CursRef = corvalt::Currency::fromDouble(4.9752);
    GCf_CursSch = corvalt::Currency::fromDouble(5.0123);
    // A repeating 0, 1, 2 pattern, so that shifted or swapped slots would show up in the
    // comparison.
    for (int n = 0; n < 30; ++n) GCf_Sp(0, n) = Value(int32_t(n % 3));
    // A known value for the copy check further down, where the same slot is overwritten with 99 in
    // the copy.
    GCf_Sp(0, 7) = Value(int32_t(1));

    // Names that differ from a listed one in letter case only, and unlisted ones.
    for (const char* name : {"corv_path", "CORV_PATH", "gcf_cursref", "GCfgSpmat", "GCF_RETEAMAT", "GCf_ZiNorm",
                             "gcf_filtruaccesps", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(vars.GetValue(QLatin1String(name)).isEmpty());
    }
    const Value path = vars.GetValue(QStringLiteral("CORV_path"));
    EXPECT_EQ(path.toText(), QueryPath);
    EXPECT_TRUE(path.toText().endsWith(QLatin1Char('/')));
    EXPECT_EQ(vars.GetValue(QStringLiteral("GCf_CursRef")).toCurrency(), GCf_CursRef);
    // The type must survive as well: a rate handed out as a floating-point number could lose its
    // exact decimals.
    EXPECT_EQ(vars.GetValue(QStringLiteral("GCf_CursRef")).type(), Value::Type::Currency);
    EXPECT_EQ(vars.GetValue(QStringLiteral("GCf_CursSch")).toCurrency(), GCf_CursSch);
    // These two members answer nothing by design of the window: a name that GetValue does answer
    // is still reported as not existing, and the full set is empty.
    EXPECT_FALSE(vars.ExistHostVar(QStringLiteral("GCf_CursRef")));
    EXPECT_TRUE(vars.GetHostVars().isEmpty());

    // The component tables in the timesheet's shape: (property, slot).
    const auto sp = AsMatrix(vars.GetValue(QStringLiteral("GCfgSpMat")));
    // AsMatrix gives something that tests false when the value holds no matrix, so this has to
    // stop the test before the matrix is used.
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->rows(), GCf_Sp.rows());
    EXPECT_EQ(sp->cols(), 30);
    for (int n = 0; n < 30; ++n) EXPECT_EQ((*sp)(0, n), GCf_Sp(0, n)) << n;
    const auto sbz = AsMatrix(vars.GetValue(QStringLiteral("GCfgSBzMat")));
    ASSERT_TRUE(sbz);
    EXPECT_EQ(*sbz, GCf_SBz);
    for (const char* name : {"GCf_ReteaMat", "GCf_TipAngaMat", "GCf_TipContrMat"}) EXPECT_TRUE(AsMatrix(vars.GetValue(QLatin1String(name)))) << name;

    // A plug-in that changes a table it was handed changes its own copy only.
    const ValueMatrix before = GCf_Sp;
    // The cast removes const to write into the matrix that was handed out. The global must stay as
    // it was, and a fresh request must still give 1 and not 99.
    const_cast<ValueMatrix&>(*sp)(0, 7) = Value(int32_t(99));
    EXPECT_EQ(GCf_Sp, before);
    EXPECT_EQ((*AsMatrix(vars.GetValue(QStringLiteral("GCfgSpMat"))))(0, 7), Value(int32_t(1)));
    // SetValue, Remove and Reset change nothing.
    vars.SetValue(QStringLiteral("GCf_CursRef"), Value(int32_t(1)));
    vars.Remove(QStringLiteral("GCf_CursRef"));
    vars.Reset();
    EXPECT_EQ(vars.GetValue(QStringLiteral("GCf_CursRef")).toCurrency(), GCf_CursRef);
}

// Checks the filter twice: its exact text, and the employees it lets through when a statement uses
// it.
TEST_F(PartHostTest, TheAccessFilterHoldsTheUsersRestrictionsOfTheMonth) {
    identifier(nullptr);
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w);
    // The archived flag changes the access table, the month and the table queried. everyRight
    // lifts both restrictions at once.
    struct Case {
        const char* account;
        bool archived;
        bool everyRight;
        const char* filter;
        QStringList employees;  // month rows of unit 1 the filter lets through
    };
    // The account with an apostrophe must have it doubled in the SQL, both in the current and in
    // the archived form. The last case has every right, so its filter is empty and all three
    // employees come back.
    const Case cases[] = {
        {"operator", false, false,
         " AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 "
         "AND CUser='operator')",
         {"1"}},
        {"o'brien", false, false,
         " AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 "
         "AND CUser='o''brien')",
         {"2"}},
        {"operator", true, false,
         " AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pArhLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND "
         "Luna=4 AND CUser='operator')",
         {"1"}},
        {"o'brien", true, false,
         " AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pArhLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND "
         "Luna=4 AND CUser='o''brien')",
         {"2"}},
        {"o'brien", false, true, "", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + (c.archived ? " archived" : "") + (c.everyRight ? " every right" : ""));
        // One window serves all cases, so these globals have to be set anew for each; the filter
        // is composed from them at the moment of the call.
        CurrentUser.Account = QString::fromUtf8(c.account);
        InArh = c.archived;
        GCf_A_s = 2024;
        GCf_L_s = int16_t(c.archived ? 4 : 5);
        // Both limits stay on in all cases. What removes the restrictions in the last one is the
        // user's rights in the two lines below.
        GCf_AccLimLM = 1;
        GCf_AccLimVIP = 1;
        AccesLM = c.everyRight;
        AccesVIP = c.everyRight;
        const QString filter = w->GetValue(QStringLiteral("GCf_FiltruAccesPs")).toText();
        EXPECT_EQ(filter, QLatin1String(c.filter));
        // The tail is one a list's statement can take on either engine.
        auto rs = DBConn->Execute(QStringLiteral("SELECT Ps.Marca FROM ") +
                                  (c.archived ? QStringLiteral("pArhCorvalt") : QStringLiteral("pCorvalt")) +
                                  QStringLiteral(" Ps WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=%1")
                                      .arg(c.archived ? 4 : 5) +
                                  filter + QStringLiteral(" ORDER BY Ps.Marca"));
        QStringList employees;
        // The rows come ordered by Marca, so the list can be compared as a whole, order included.
        for (; !rs->Eof(); rs->MoveNext()) employees << rs->Fields()->Item(0)->Value().toText();
        EXPECT_EQ(employees, c.employees);
    }
}

TEST_F(PartHostTest, AnIdentifierNoInstalledPluginAnswersEndsTheModuleAndOpensNothingElse) {
    QTemporaryDir markDir;
    ASSERT_TRUE(markDir.isValid());
    const QString mark = markDir.filePath(QStringLiteral("mark"));
    // Names a file that must not exist when all cases are done; its presence would show that a
    // library was opened which the loader had to refuse.
    qputenv("CORVALT_TEST_PLUGIN_MARK", mark.toUtf8());
    struct Case {
        const char* what;
        const char* identifier;
        const char* number;
    };
    // The first three are refused with 429, whether by the form of the name, the place of the
    // library or the class asked for. A library of another contract has its own number, 430.
    const Case cases[] = {
        {"a path", "../TestPlugin.ListPart", "429 - "},
        {"the library beside the program", "StrayPlugin.ListPart", "429 - "},
        {"a class the library does not declare for lists", "TestPlugin.ParticDaSal", "429 - "},
        {"a library of another contract", "OldAbiPlugin.ListPart", "430 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        identifier(c.identifier);
        // Clears what earlier cases logged; otherwise the search for the log entry could succeed
        // on an old one.
        host.clear();
        boxes.texts.clear();
        // Installed before the load, because the close request is posted during it. A new counter
        // per case makes the expected count 1 each time.
        CloseRequests closes(fMain.data());
        EXPECT_EQ(open(), nullptr);
        QApplication::processEvents();
        // Processing events does not by itself carry out deletions requested with deleteLater()
        // here, so they are sent explicitly. The checks below need the refused window to be really
        // gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(closes.count, 1);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la incarcarea ParticList.OCX - frm_CfgLstPart::FormInit")));
        EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.number))) << boxes.texts[0].toStdString();
        bool logged = false;
        // The failure must be logged as an error with the loader's number in its context, besides
        // being shown in the box.
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogError &&
                l.message == QLatin1String("Eroare la incarcarea ParticList.OCX - frm_CfgLstPart::FormInit") &&
                l.context.startsWith(QLatin1String(c.number)))
                logged = true;
        EXPECT_TRUE(logged);
        // Looks in two places: the program's own lookup by name, and Qt's list of top-level
        // widgets, which would still show a window left behind without being registered.
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kPartWindowName)), nullptr);
        for (QWidget* t : QApplication::topLevelWidgets())
            EXPECT_NE(t->objectName(), QLatin1String(lists::kPartWindowName));
    }
    // Checked once after the loop, so it covers all four identifiers together.
    EXPECT_FALSE(QFile::exists(mark));
    qunsetenv("CORVALT_TEST_PLUGIN_MARK");
}

}  // namespace
}  // namespace corvalt::lists::structhosttest
