// Start-up inside the host workspace, the dispatcher's right test, and the window
// framework driven by real keys, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <set>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_InitUnit.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMainForm.h"
#include "shell/wfMsgBox.h"
#include "shell/wfZorvexInterface.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::shell {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

struct Boxes {
    QStringList texts;
    void install() {
        Host().onMessageBox = [this](const QString& t, const QString&, int) {
            texts << t;
            return 1;
        };
    }
    bool shown(const QString& part) const {
        for (const QString& t : texts)
            if (t.contains(part)) return true;
        return false;
    }
};

class StartupTest : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        boxes.install();
        // The start begins without a unit, whatever an earlier test of the process
        // created through the unit window.
        UnitLoaded = false;
    }
    void TearDown() override { end(); }
    void marker(const QString& name, const QByteArray& content) {
        QFile f(dir.filePath(QStringLiteral("prog/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A fixture database the host and the module share.
    QString fixtureDatabase() {
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        return cs;
    }

    Boxes boxes;
};

TEST_F(StartupTest, InvalidCommandLineShowsItsMessageAndStopsBeforeTheHost) {
    const QStringList cases[] = {
        {QStringLiteral("corvalt")},
        {QStringLiteral("corvalt"), QStringLiteral("sapte")},
        {QStringLiteral("corvalt"), QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("3"),
         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
         QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")},
    };
    for (const QStringList& args : cases) {
        boxes.texts.clear();
        EXPECT_FALSE(wfMain::Main(args)) << args.join(' ').toStdString();
        EXPECT_TRUE(boxes.shown(QStringLiteral("Parametru cod unic invalid.")))
            << args.join(' ').toStdString();
        EXPECT_FALSE(ZorvexObjects) << "the host was contacted";
        EXPECT_TRUE(fMain.isNull());
    }
    EXPECT_TRUE(wfMain::parseCmdLine({QStringLiteral("corvalt"), QStringLiteral("7\t 8")}));
    EXPECT_EQ(CmdLineWords,
              (QStringList{QStringLiteral("corvalt"), QStringLiteral("7"), QStringLiteral("8")}));
}

TEST_F(StartupTest, FailuresShowTheirMessageAndEndCleanly) {
    struct Case {
        const char* name;
        bool withKey;
        const char* connection;  // empty: the fixture's database
        const char* dfTst;       // null: no file
        const char* message;
    };
    const Case cases[] = {
        {"refused parameters", false, "", nullptr, "Eroare la obtinerea parametrilor de conectare !"},
        {"failed open", true, "Provider=SQLite;Data Source=/nonexistent/folder/x.db", nullptr,
         "Eroare initializare access date."},
        {"DF.TST empty", true, "", "", "Init 4 > S-a deschis conexiunea"},
        {"DF.TST not a number", true, "", "abc\n", "Init 4 > S-a deschis conexiunea"},
        // The unit window closed and "Nu" to going back to it: the program ends as asked.
        {"DF.TST names a unit without a row", true, "", "125\n", "Reveniti la initializarea unitatii ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString cs = *c.connection ? QString::fromLatin1(c.connection) : fixtureDatabase();
        writeSettings(cs, c.withKey);
        QFile::remove(dir.filePath(QStringLiteral("prog/DF.TST")));
        if (c.dfTst) marker(QStringLiteral("DF.TST"), c.dfTst);
        startHost();
        boxes.texts.clear();
        // A unit without a row shows the initialisation window: close it unanswered.
        const wt::WindowWatch initialisation([] { return wt::activeModal(QStringLiteral("frmC_InitUnit")); },
                                             [](QWidget* w) { w->close(); });
        EXPECT_FALSE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        EXPECT_TRUE(boxes.shown(QString::fromLatin1(c.message))) << boxes.texts.join('|').toStdString();
        EXPECT_TRUE(fMain.isNull());
        EXPECT_FALSE(host->busy()) << "the host is left busy";
        EXPECT_FALSE(host->window()->progressShown()) << "the progress window stays open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
    }
}

TEST_F(StartupTest, FixtureUnitReachesTheReadyStateWithMenusEnabled) {
    writeSettings(fixtureDatabase());
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}))
        << boxes.texts.join('|').toStdString();
    ASSERT_FALSE(fMain.isNull());
    EXPECT_EQ(fMain->Tag, QStringLiteral("1"));
    EXPECT_EQ(CCod_Unit, corvalt::fixture::kUnit);
    EXPECT_TRUE(UnitLoaded);
    EXPECT_EQ(GCf_A_s, corvalt::fixture::kYear);
    for (const char* id : {"idOperatii", "idListe", "idSpecial", "idDaPers", "idInitLuna"})
        EXPECT_TRUE(host->window()->menuEnabled(QString::fromLatin1(id))) << id;
    EXPECT_EQ(host->window()->menuCaption(QStringLiteral("idConsArh")), QStringLiteral("Consultare Arhiva"));
    EXPECT_EQ(host->statusText(), QStringLiteral("Initializare unitate reusita ..."));
    EXPECT_TRUE(TraceFile.endsWith(QStringLiteral("Log/exec_corv.log")));
    EXPECT_FALSE(NoHost);  // the workspace answered
    // The module works on the workspace's session: the database was opened once.
    ASSERT_TRUE(DBConn && host->connection());
    EXPECT_TRUE(DBConn->IsAttchDBHandle());
    EXPECT_EQ(DBConn->engine(), host->connection()->engine());

    // A window that has not landed yet answers in the status line.
    host->sendMenuCommand(QStringLiteral("idPontaj"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(host->statusText().contains(QStringLiteral("nu este inca disponibila")));

    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS"));
    host->window()->grab().save(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS") +
                                QStringLiteral("/workspace-ready.png"));

    // The end of the session leaves every menu enabled and the module gone.
    host->sendClientMessage(16);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fMain.isNull());
    EXPECT_FALSE(host->moduleRegistered() && ZorvexObjects);
    EXPECT_TRUE(host->window()->menuEnabled(QStringLiteral("idArhLuna")));
}

// The start that runs a law step shows what it did to the working month, the values
// set and the clerk's values kept, not only in the event log. The fixture's unit works
// in May 2024; the step's law (an act of the test) raises the minimum wage to 3500 and
// CAM to 2.5 % from 1 May. The month held the law of April, 3300 (HG 900/2023): set to
// 3500 and named with the 3300 it held; its CAM typed 2 is the clerk's: kept and named.
TEST_F(StartupTest, TheStartThatRunsALawStepShowsTheValuesItSetAndKept) {
    {
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        for (const char* sql :
             {"UPDATE pCfgLuna SET SalMin=3300, pCAsM=2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5",
              "INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act) VALUES "
              "('CfgLuna', 'SalMin', 0, '2024-05-01', 3500, 'act de proba')",
              "INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act) VALUES "
              "('CfgLuna', 'pCAsM', 0, '2024-05-01', 2.5, 'act de proba')",
              "DELETE FROM SchemaStep WHERE Name = 'setup-law.3'"})
            conn->Execute(QLatin1String(sql));
        writeSettings(conn->ConnectionString());
        conn->CloseConnection();
    }
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")})) << boxes.texts.join('|').toStdString();
    QString shown;
    for (const QString& t : boxes.texts)
        if (t.startsWith(QStringLiteral("Actualizarea programului a adus valori noi ale legii."))) shown = t;
    ASSERT_FALSE(shown.isEmpty()) << boxes.texts.join('|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Unitatea 1, luna 05.2024: CfgLuna.SalMin : 3500.00 pus dupa legea lunii "
                                              "(act de proba), era 3300.00")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Unitatea 1, luna 05.2024: CfgLuna.pCAsM : 2.00 pastrat, legea lunii: "
                                              "2.50 (act de proba)")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("O luna calculata inainte de actualizare trebuie calculata din nou.")));
}

// Without a workspace to register with, the box says so and the run goes on as
// one without the host.
TEST_F(StartupTest, NoHostIsSetWhenTheWorkspaceDoesNotAnswer) {
    NoHost = false;
    // The host's box, closed (its escape button) where it asks.
    const corvalt::widgets::testing::EveryBox boxes(
        [](const corvalt::widgets::Question&) { return -1; },
        corvalt::widgets::testing::EveryBox::named(QString::fromLatin1(kHalmereMessageBoxName)));
    ZorvexObjects = std::make_shared<wfZorvexObjects>();
    ZorvexObjects->CreateObject();
    EXPECT_FALSE(boxes.asked.empty()) << "no box said that the workspace did not answer";
    EXPECT_TRUE(NoHost);
    NoHost = false;
}

TEST_F(StartupTest, MissingUnitRowRunsTheUnitInitialisation) {
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    const wt::WindowWatch initialisation(
        [] { return wt::activeModal<frmC_InitUnitBasic>(); },
        [](QWidget* w) {
            auto* f = static_cast<frmC_InitUnitBasic*>(w);
            f->findChild<QLineEdit*>(QStringLiteral("DBtx_DenUnit"))->setText(QStringLiteral("SC Test SRL"));
            f->Actions()->Item(QStringLiteral("actSave"))->Execute();
        });
    wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")});
    EXPECT_TRUE(UnitLoaded) << "the window created the unit";
    auto rs =
        DBConn ? DBConn->Execute(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1")) : nullptr;
    ASSERT_TRUE(rs && !rs->Eof());
}

// The first unit window left without a unit (its F10, Esc or close box): the
// question says what the unit needs and asks to go back; "Da" brings the window
// back, "Nu" ends the start-up, with no error box, as the clerk asked.
TEST_F(StartupTest, LeavingTheFirstUnitWindowAsksToGoBackToIt) {
    struct Case {
        const char* name;
        int answer;   // to the question: 6 Yes, 7 No
        bool created;
    };
    for (const Case& c : {Case{"back to it", 6, true}, Case{"leave the program", 7, false}}) {
        SCOPED_TRACE(c.name);
        UnitLoaded = false;
        writeSettings(stravon::testing::testConnectionString());
        startHost();
        QStringList asked;
        Host().onMessageBox = [&](const QString& t, const QString&, int flags) {
            asked << t;
            return t.contains(QStringLiteral("Reveniti la initializarea unitatii ?")) && flags == 36 ? c.answer : 1;
        };
        // The first showing is closed unanswered; the second creates the unit.
        int shown = 0;
        const wt::WindowWatch initialisation(
            [] { return wt::activeModal<frmC_InitUnitBasic>(); },
            [&shown](QWidget* w) {
                if (++shown == 1) {
                    w->close();
                    return;
                }
                auto* f = static_cast<frmC_InitUnitBasic*>(w);
                f->findChild<QLineEdit*>(QStringLiteral("DBtx_DenUnit"))->setText(QStringLiteral("SC Test SRL"));
                f->Actions()->Item(QStringLiteral("actSave"))->Execute();
            },
            wt::WindowWatch::Each);
        // The shell's own least window writes the unit row alone: the start-up goes on
        // past it, to the month's missing parameters, which are not this test's matter.
        const bool started = wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")});
        EXPECT_EQ(UnitLoaded, c.created);
        EXPECT_EQ(shown, c.created ? 2 : 1);
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked.front().startsWith(QStringLiteral("Unitatea cu codul 1 nu a fost initializata")))
            << asked.front().toStdString();
        EXPECT_TRUE(asked.front().contains(QStringLiteral("Completati denumirea si codul fiscal")));
        EXPECT_EQ(asked.filter(QStringLiteral("Reveniti la initializarea unitatii ?")).size(), 1);
        if (c.created) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1"));
            ASSERT_TRUE(rs && !rs->Eof());
        } else {
            // Left as asked: no error box after the question.
            EXPECT_FALSE(started);
            EXPECT_EQ(asked.size(), 1) << asked.join('|').toStdString();
            EXPECT_TRUE(fMain.isNull());
        }
        end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The first start on a new database: while the schema is built the workspace is shown
// and its events run (no frozen black window), and the wait window counts the steps.
TEST_F(StartupTest, NewDatabaseIsBuiltWithTheWorkspaceDrawnAndTheStepsCounted) {
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    struct Seen {
        QString text;
        int value = 0;
        bool bar = false;
        bool workspaceShown = false;
    };
    std::vector<Seen> seen;
    bool pictured = false;
    const int steps = int(corvalt::schema::Steps().size());
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (UnitLoaded || seen.size() > 10000) return;
        ProgressWindow* p = host->window()->progress();
        if (!host->window()->progressShown() || !p->barShown()) return;
        seen.push_back({p->text(), p->value(), p->barShown(), host->window()->isVisible()});
        if (!pictured && p->value() > steps / 2) {
            pictured = true;
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS"));
            host->window()->grab().save(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS") +
                                        QStringLiteral("/workspace-new-database.png"));
        }
    });
    watch.start(0);
    const wt::WindowWatch initialisation(
        [] { return wt::activeModal<frmC_InitUnitBasic>(); },
        [](QWidget* w) {
            auto* f = static_cast<frmC_InitUnitBasic*>(w);
            f->findChild<QLineEdit*>(QStringLiteral("DBtx_DenUnit"))->setText(QStringLiteral("SC Test SRL"));
            f->Actions()->Item(QStringLiteral("actSave"))->Execute();
        });
    wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")});
    watch.stop();
    EXPECT_TRUE(UnitLoaded);
    ASSERT_FALSE(seen.empty()) << "no event ran while the schema was built";
    std::set<int> values;
    for (const Seen& s : seen) {
        EXPECT_EQ(s.text, QStringLiteral("Se creeaza baza de date ...")) << s.value;
        EXPECT_TRUE(s.workspaceShown);
        EXPECT_LE(s.value, steps);
        values.insert(s.value);
    }
    // The count moves from step to step, not only at the end.
    EXPECT_GT(values.size(), size_t(steps / 2)) << values.size() << " of " << steps;
    EXPECT_TRUE(pictured);
}

// ---- the right test ----

class RightsTest : public StartupTest {};

TEST_F(RightsTest, TheMaskOfTheWindowKindIsTestedAgainstTheHostsRights) {
    writeSettings(fixtureDatabase());
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    struct Case {
        const char* id;
        int32_t hostRights;
        int32_t claimed;  // what the command says the user has
        bool granted;
    };
    const Case cases[] = {
        {"idLsSal", 2, 4, false},  // a claim of 4 does not make the mask 0
        {"idLsSal", 10, 4, true},           {"idLsSal", 6, 14, false},   {"idPontaj", 2, 6, false},
        {"idPontaj", 6, 0, true},           {"idArhLuna", 6, 14, false},  // a month operation: 10
        {"idContrSuspendate", 2, 6, false}, {"idRute", 8, 6, false},
    };
    for (const Case& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        host->data()->SetRights(host->user().account, id, c.hostRights);
        host->setStatusText(QString());
        modApp::RunAction(corvalt::Value(int32_t(1)), id, QString(), c.claimed, 0);
        EXPECT_EQ(host->statusText() != QStringLiteral("Nu aveti acces la acest meniu..."), c.granted)
            << c.id << " rights " << c.hostRights;
    }
    EXPECT_EQ(modApp::RightMaskOf(QStringLiteral("idLsSal")), 10);
    EXPECT_EQ(modApp::RightMaskOf(QStringLiteral("idArhLuna")), 10);
    EXPECT_EQ(modApp::RightMaskOf(QStringLiteral("idRute")), 6);
}

// ---- the recalculation after the month parameters ----

// A modal window that closes as soon as it is shown, counting its showings.
class ClosingWindow : public wfForm {
public:
    explicit ClosingWindow(int& shown) : shown_(shown) {}

protected:
    void showEvent(QShowEvent* event) override {
        wfForm::showEvent(event);
        ++shown_;
        QTimer::singleShot(0, this, [this] { close(); });
    }

private:
    int& shown_;
};

TEST_F(RightsTest, RequestedRecalculationRunsOnceAfterTheMonthParameters) {
    writeSettings(fixtureDatabase());
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    int parameters = 0;
    int recalculations = 0;
    modApp::RegisterWindow(QStringLiteral("frmC_CfgPL"), [&] { return new ClosingWindow(parameters); });
    modApp::RegisterWindow(QStringLiteral("frmC_ProgBar"), [&] { return new ClosingWindow(recalculations); });
    host->data()->SetRights(host->user().account, QStringLiteral("idCfgPL"), 6);

    RecalculSalariiCerut = true;
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idCfgPL"), QString(), 6, 0);
    EXPECT_EQ(parameters, 1);
    EXPECT_EQ(recalculations, 1);
    EXPECT_FALSE(RecalculSalariiCerut) << "the request stays after its recalculation ran";

    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idCfgPL"), QString(), 6, 0);
    EXPECT_EQ(parameters, 2);
    EXPECT_EQ(recalculations, 1) << "a second closing starts the recalculation again";
    for (const char* name : {"frmC_CfgPL", "frmC_ProgBar"}) {
        delete modApp::WindowInstance(QLatin1String(name));
        modApp::RegisterWindow(QLatin1String(name), nullptr);
    }
}

// A modal window that asks for itself again once it is shown.
class RequestingWindow : public wfForm {
public:
    explicit RequestingWindow(int& shown, int& closed) : shown_(shown), closed_(closed) {
        connect(this, &wfForm::closed, this, [this] { ++closed_; });
    }

protected:
    void showEvent(QShowEvent* event) override {
        wfForm::showEvent(event);
        ++shown_;
        QTimer::singleShot(0, this, [] {
            modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idCfgPL"), QString(), 6, 0);
        });
    }

private:
    int& shown_;
    int& closed_;
};

TEST_F(RightsTest, ASecondMonthParametersRequestUnloadsTheOpenWindow) {
    writeSettings(fixtureDatabase());
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    int shown = 0;
    int closed = 0;
    modApp::RegisterWindow(QStringLiteral("frmC_CfgPL"), [&] { return new RequestingWindow(shown, closed); });
    host->data()->SetRights(host->user().account, QStringLiteral("idCfgPL"), 6);
    RecalculSalariiCerut = false;
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idCfgPL"), QString(), 6, 0);
    EXPECT_EQ(shown, 1) << "the second request showed the window again";
    EXPECT_EQ(closed, 1) << "the second request left the window open";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_CfgPL")), nullptr);
    modApp::RegisterWindow(QStringLiteral("frmC_CfgPL"), nullptr);
}

// ---- the window framework ----

class TestWindow : public wfForm {
public:
    TestWindow() {
        setObjectName(QStringLiteral("frmTest"));
        edit1 = new QLineEdit(this);
        edit1->setObjectName(QStringLiteral("DBtx_Unu"));
        edit2 = new QLineEdit(this);
        edit2->setObjectName(QStringLiteral("DBtx_Doi"));
        edit2->move(0, 30);
        Actions()->AddStandardAction(QStringLiteral("Validez"));
        Actions()->Item(QStringLiteral("actSave"))->setEnabled(true);
        Actions()->Append(QStringLiteral("actAdd"), 116, QStringLiteral("Adaug"), false, true, true);
        Actions()->Append(QStringLiteral("actCopy"), 116, QStringLiteral("Copiez"), true, true, true);
        FinishLoad();
    }
    QStringList ran;
    QLineEdit* edit1;
    QLineEdit* edit2;

protected:
    void OnAction(wfAction* a) override { ran << a->Name(); }
};

TEST_F(StartupTest, WindowPublishesItsActionsAndAnswersItsKeys) {
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    ZorvexObjects = std::make_shared<wfZorvexObjects>();
    ZorvexObjects->CreateObject();
    QPointer<TestWindow> w = new TestWindow;
    w->ShowModeless(nullptr);
    w->activateWindow();
    QCoreApplication::processEvents();
    w->Actions()->show();
    EXPECT_EQ(host->window()->hotKeyCaption(9), QStringLiteral("F9 -Validez"));
    EXPECT_EQ(host->window()->hotKeyCaption(5), QStringLiteral("F5 -Adaug"));
    EXPECT_FALSE(host->window()->hotKeyVisible(2));

    QTest::keyPress(w->edit1, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(host->window()->hotKeyCaption(5), QStringLiteral("F5 -Copiez"))
        << "the Ctrl layer while Ctrl is held";
    QTest::keyClick(w->edit1, Qt::Key_F5, Qt::ControlModifier);
    QTest::keyRelease(w->edit1, Qt::Key_Control);
    EXPECT_EQ(host->window()->hotKeyCaption(5), QStringLiteral("F5 -Adaug"));
    QTest::keyClick(w->edit1, Qt::Key_F5);
    QTest::keyClick(w->edit1, Qt::Key_F9);
    EXPECT_EQ(w->ran,
              (QStringList{QStringLiteral("actCopy"), QStringLiteral("actAdd"), QStringLiteral("actSave")}));

    w->edit1->setFocus();
    QTest::keyClick(w->edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->edit2) << "Enter moves to the next field";

    QTest::keyClick(w->edit2, Qt::Key_Escape);  // Esc runs F10, which closes the window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// The message box publishes its buttons' keys; its developer aid on F5 still runs
// from the key but its internal name never reaches the clerk's key bar.
TEST_F(StartupTest, TheKeyBarShowsNoInternalCaption) {
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    ZorvexObjects = std::make_shared<wfZorvexObjects>();
    ZorvexObjects->CreateObject();
    QStringList captions;
    bool f5 = true;
    QString titleBefore, titleAfterF5;
    const wt::WindowWatch look([] { return qobject_cast<wfMsgBox*>(wfCommon::OpenMsgBox()); },
                               [&](QWidget* box) {
                                   QCoreApplication::processEvents();
                                   for (int fx = 1; fx <= 10; ++fx)
                                       if (host->window()->hotKeyVisible(fx))
                                           captions << host->window()->hotKeyCaption(fx);
                                   f5 = host->window()->hotKeyVisible(5);
                                   QWidget* target =
                                       QApplication::focusWidget() ? QApplication::focusWidget() : box;
                                   titleBefore = box->windowTitle();
                                   QTest::keyClick(target, Qt::Key_F5);
                                   titleAfterF5 = box->windowTitle();
                                   QTest::keyClick(target, Qt::Key_F10);
                               });
    EXPECT_EQ(wfCommon::MsgBoxEx(QStringLiteral("Intrebare"), QString(), 292), 7);
    EXPECT_FALSE(f5) << captions.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(captions.join(QLatin1Char(' ')).contains(QLatin1String("ActiveControl")));
    EXPECT_TRUE(captions.filter(QStringLiteral("F9 -")).size() == 1) << "the buttons' keys are shown";
    EXPECT_FALSE(captions.join(QLatin1Char(' ')).contains(QLatin1Char('&')))
        << "the access keys' marks on the key bar: " << captions.join(QStringLiteral(", ")).toStdString();
    EXPECT_NE(titleAfterF5, titleBefore) << "F5 still names the focused control";
}

// The box's rule stands under its whole message and over its detail, in the font the
// texts are drawn in: a desktop's theme gives the labels their font when the box is
// polished (a style sheet stands for it here), after the box was built.
TEST_F(StartupTest, TheProgramBoxRuleIsUnderTheWholeMessage) {
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    ZorvexObjects = std::make_shared<wfZorvexObjects>();
    ZorvexObjects->CreateObject();
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel { font-size: 22pt; }"));
    const QString longText = QStringLiteral("Sigur initializati unitatea pentru anul : 2026, luna : 12. Confirmati ?");
    for (const QString& message : {QStringLiteral("Intrebare"), longText}) {
        SCOPED_TRACE(message.toStdString());
        int ruleTop = -1, messageBottom = 0, detailTop = -1, detailBottom = 0, buttonsTop = 0;
        const wt::WindowWatch look([] { return qobject_cast<wfMsgBox*>(wfCommon::OpenMsgBox()); },
                                   [&](QWidget* box) {
                                       QCoreApplication::processEvents();
                                       auto* msg = box->findChild<QLabel*>(QStringLiteral("lblMsg"));
                                       auto* rule = box->findChild<QFrame*>(QStringLiteral("frSep"));
                                       auto* detail = box->findChild<QLabel*>(QStringLiteral("lblDescriere"));
                                       // Each text's height at its label's width, in the font shown.
                                       const auto drawn = [](QLabel* l) {
                                           return l->fontMetrics()
                                               .boundingRect(QRect(0, 0, l->width(), 1 << 20), Qt::TextWordWrap,
                                                             l->text())
                                               .height();
                                       };
                                       messageBottom = msg->y() + drawn(msg);
                                       ruleTop = rule->y();
                                       detailTop = detail->y();
                                       detailBottom = detail->y() + drawn(detail);
                                       buttonsTop = box->findChild<QPushButton*>(QStringLiteral("cmdBox"))->y();
                                       QWidget* f = QApplication::focusWidget();
                                       QTest::keyClick(f ? f : box, Qt::Key_F10);
                                   });
        wfCommon::MsgBoxEx(message, QStringLiteral("Atentie, anul si luna de start nu vor mai putea fi modificate"),
                           292);
        EXPECT_GE(ruleTop, messageBottom);
        EXPECT_GT(detailTop, ruleTop);
        EXPECT_LE(detailBottom, buttonsTop);
    }
    qApp->setStyleSheet(sheet);
}

// The program's box leaves out of its own title the program's name it begins with:
// the title bar puts the name after it ("Atentionari \u2014 Corvalt"), once.
TEST_F(StartupTest, TheProgramBoxTitleNamesTheProgramOnce) {
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    ZorvexObjects = std::make_shared<wfZorvexObjects>();
    ZorvexObjects->CreateObject();
    QString title;
    const wt::WindowWatch look([] { return qobject_cast<wfMsgBox*>(wfCommon::OpenMsgBox()); },
                               [&](QWidget* box) {
                                   title = box->windowTitle();
                                   QWidget* f = QApplication::focusWidget();
                                   QTest::keyClick(f ? f : box, Qt::Key_F10);
                               });
    wfCommon::MsgBoxEx(QStringLiteral("Intrebare"), QString(), 292, QStringLiteral("Corvalt - Atentionari"));
    EXPECT_EQ(title, QStringLiteral("Atentionari"));
}

// Esc answers the box as its cancel button does, or where it has none as its
// declining one (No of Yes/No, Abort of Abort/Retry/Ignore, the only OK): the F10
// button. The key is the box's even where a window under it takes Esc as an
// application-wide shortcut.
TEST_F(StartupTest, EscAnswersTheProgramBoxAsItsCancelButton) {
    QWidget under;
    under.show();
    QShortcut taker(QKeySequence(Qt::Key_Escape), &under);
    taker.setContext(Qt::ApplicationShortcut);
    int taken = 0;
    QObject::connect(&taker, &QShortcut::activated, [&taken] { ++taken; });
    struct Case {
        int32_t buttons;
        int16_t answer;
    };
    const Case cases[] = {{0, 1}, {64, 1}, {1, 2}, {2, 3}, {3, 2}, {3 | 0x100, 2}, {4, 7}, {292, 7}, {5, 2}};
    for (const Case& c : cases) {
        int16_t answer = -1;
        bool closedByEsc = false;
        const bool acted = wt::driveModal(
            [&] { answer = wfCommon::MsgBoxEx(QStringLiteral("Intrebare"), QString(), c.buttons); },
            [&closedByEsc](QWidget* box) {
                QWidget* f = QApplication::focusWidget();
                QTest::keyClick(f && f->window() == box ? f : box, Qt::Key_Escape);
                closedByEsc = !box->isVisible();
            },
            [] { return qobject_cast<wfMsgBox*>(wt::activeModal()); });
        EXPECT_TRUE(acted) << c.buttons;
        EXPECT_TRUE(closedByEsc) << "buttons " << c.buttons;
        EXPECT_EQ(answer, c.answer) << "buttons " << c.buttons;
    }
    EXPECT_EQ(taken, 0);
}

// Alt and the marked letter of a button press it, as the host's own box has them;
// the key bar shows the captions without the mark.
TEST_F(StartupTest, MsgBoxExAnswersByTheAccessKeysOfItsButtons) {
    struct Case {
        int32_t buttons;
        Qt::Key letter;
        int16_t answer;
    };
    const Case cases[] = {
        {292, Qt::Key_D, 6}, {292, Qt::Key_N, 7}, {4, Qt::Key_D, 6},  {3, Qt::Key_D, 6}, {3, Qt::Key_N, 7},
        {3, Qt::Key_R, 2},   {1, Qt::Key_R, 2},   {2, Qt::Key_A, 3},  {2, Qt::Key_C, 4}, {2, Qt::Key_I, 5},
        {5, Qt::Key_C, 4},   {5, Qt::Key_R, 2},
    };
    for (const Case& c : cases) {
        QStringList shown;
        bool unanswered = false;
        const wt::WindowWatch answer([] { return qobject_cast<wfMsgBox*>(wfCommon::OpenMsgBox()); },
                                     [&shown, &unanswered, letter = c.letter](QWidget* box) {
                                         for (QPushButton* b : box->findChildren<QPushButton*>(QStringLiteral("cmdBox")))
                                             shown << b->text();
                                         // The box the program brought forward takes the keys (as
                                         // the modal windows of driveModal, it is made the active one).
                                         QApplication::setActiveWindow(box);
                                         EXPECT_TRUE(QTest::qWaitForWindowActive(box, wt::kWaitMs));
                                         QWidget* f = QApplication::focusWidget();
                                         QTest::keyClick(f && f->window() == box ? f : box, letter, Qt::AltModifier);
                                         // The button answers once it has shown itself pressed; a
                                         // box the key has not answered by then is closed.
                                         QTimer::singleShot(wt::kWaitMs, box, [box, &unanswered] {
                                             unanswered = true;
                                             box->close();
                                         });
                                     });
        EXPECT_EQ(wfCommon::MsgBoxEx(QStringLiteral("Se calculeaza totusi ?"), QString(), c.buttons), c.answer)
            << c.buttons << " Alt+" << QKeySequence(c.letter).toString().toStdString() << " on "
            << shown.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(unanswered) << c.buttons << " the key answered nothing";
        EXPECT_EQ(wfCommon::OpenMsgBox(), nullptr);
    }
}

TEST_F(StartupTest, MsgBoxExAnswersByItsKeys) {
    struct Case {
        int32_t buttons;
        Qt::Key key;
        int16_t answer;
    };
    const Case cases[] = {
        {292, Qt::Key_F9, 6}, {292, Qt::Key_F10, 7},  {292, Qt::Key_Escape, 7}, {3, Qt::Key_F8, 7},
        {3, Qt::Key_F9, 6},   {3, Qt::Key_Escape, 2}, {2, Qt::Key_F10, 3},      {2, Qt::Key_F9, 4},
        {2, Qt::Key_F8, 5},   {0, Qt::Key_F10, 1},    {292, Qt::Key_Return, 7},
    };
    for (const Case& c : cases) {
        const wt::WindowWatch answer([] { return qobject_cast<wfMsgBox*>(wfCommon::OpenMsgBox()); },
                                     [key = c.key](QWidget* box) {
                                         QWidget* target =
                                             QApplication::focusWidget() ? QApplication::focusWidget() : box;
                                         QTest::keyClick(target, key);
                                     });
        EXPECT_EQ(wfCommon::MsgBoxEx(QStringLiteral("Intrebare"), QString(), c.buttons), c.answer)
            << c.buttons << " key " << int(c.key);
        EXPECT_EQ(wfCommon::OpenMsgBox(), nullptr);
    }
    // Closed without a button: Cancel, or No, never the previous answer.
    for (auto [buttons, answer] : {std::pair{3, 2}, std::pair{4, 7}}) {
        const wt::WindowWatch closer([] { return wfCommon::OpenMsgBox(); },
                                     [](QWidget* box) { box->close(); });
        EXPECT_EQ(wfCommon::MsgBoxEx(QStringLiteral("Intrebare"), QString(), buttons), answer);
    }
}

}  // namespace

}  // namespace corvalt::shell
