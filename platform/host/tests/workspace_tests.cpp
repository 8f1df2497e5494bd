#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWindow>

#include <optional>

#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/Ansi.h"
#include "platform/host/HostData.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/host/WorkspaceMenu.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexHost.h"
#include "platform/host/ZorvexWorkSpace.h"

using namespace corvalt::host;

namespace {

// The code the client object registers under. The host puts it in each command, message and key
// event, which is how the tests see that the event was meant for this module.
constexpr qint64 kModule = 7;

// The members stand in the order of the axSendCommand arguments, because the recording lambda
// fills them by position.
struct Command {
    qint64 code;
    int item;
    int rights;
    int defaults;
    QString id;
    QString path;
};

// One shape for the messages of both host objects; FakeModule keeps them in two lists, so a test
// can tell which object heard a message.
struct Message {
    qint64 code;
    int message;
    std::intptr_t wParam;
    std::intptr_t lParam;
};

// parent is the window the module last named with SetActiveWindow, the one the key is meant for.
struct Key {
    qint64 code;
    QWidget* parent;
    int fx;
};

// A module as the program is one: it registers its two host objects and records
// every event it hears.
class FakeModule : public QObject {
public:
    // The signals are connected before registerBoth is called, so nothing sent during registration
    // is missed.
    FakeModule() {
        workspace = std::make_unique<ZorvexWorkSpace>();
        client = std::make_unique<ZorvexClient>();
        connect(
            client.get(), &ZorvexClient::axSendCommand, this,
            [this](qint64 code, int item, int rights, int defaults, const QString& id, const QString& path) {
                commands.push_back({code, item, rights, defaults, id, path});
            });
        connect(client.get(), &ZorvexClient::axSendMessage, this,
                [this](qint64 code, int m, std::intptr_t w, std::intptr_t l) {
                    clientMessages.push_back({code, m, w, l});
                });
        connect(client.get(), &ZorvexClient::axInitDBObject, this,
                [this](const QString& user, const QString& password, const QString&, const QString&,
                       const QString&, int) {
                    initUser = user;
                    initPassword = password;
                });
        // The answer goes back through the reference, so the slot has to run while the host is
        // still inside its emit. That holds because module and host live in one thread and the
        // connection is direct.
        connect(client.get(), &ZorvexClient::TestRunModul, this, [this](qint64, bool& run) {
            ++runTests;
            run = answersRun;
        });
        connect(workspace.get(), &ZorvexWorkSpace::axSendMessage, this,
                [this](qint64 code, int m, std::intptr_t w, std::intptr_t l) {
                    workspaceMessages.push_back({code, m, w, l});
                });
        connect(workspace.get(), &ZorvexWorkSpace::axSendCommandBT, this,
                [this](qint64 code, int, QWidget* parent, int fx) {
                    keys.push_back({code, parent, fx});
                });
    }
    bool registerBoth() {
        // Both flags start false, so a registration that leaves its flag untouched counts as
        // refused.
        bool okWrk = false, okClient = false;
        workspace->RegisterModule(okWrk, QStringLiteral("Corvalt"), QCoreApplication::applicationPid(), 0);
        client->RegisterModule(okClient, kModule, QStringLiteral("Corvalt"),
                               QCoreApplication::applicationPid(), 0);
        return okWrk && okClient;
    }

    // Destroying these two objects is how a test ends the module.
    std::unique_ptr<ZorvexWorkSpace> workspace;
    std::unique_ptr<ZorvexClient> client;
    std::vector<Command> commands;
    std::vector<Message> clientMessages, workspaceMessages;
    std::vector<Key> keys;
    // The password starts as a word, so an event that brings an empty password can be told from no
    // event at all.
    QString initUser, initPassword = QStringLiteral("unset");
    int runTests = 0;
    // The answer given to TestRunModul. With false the host must hold back the menu command.
    bool answersRun = true;
};

// A module window with a plain and a Ctrl layer on F5, publishing the layer of the
// live Ctrl state on every Ctrl key event, as the program's windows do.
class LayeredWindow : public QWidget {
public:
    // The pointer is borrowed: the module that owns the object has to outlive this window.
    explicit LayeredWindow(ZorvexWorkSpace* ws) : ws_(ws) { setWindowTitle(QStringLiteral("frmTest")); }
    // The layer is chosen by the live key state, not by the key event, so the state must already
    // be right when the event arrives. With Ctrl held, key 5 reads "F5 -Copiez" and key 9 is
    // disabled; without it key 5 reads "F5 -Adaug" and key 9 is enabled.
    void publish() {
        const bool ctrl = IsKeyDown(17);
        ws_->ShowHotKeyCaption(kModule, 5, ctrl ? QStringLiteral("F5 -Copiez") : QStringLiteral("F5 -Adaug"));
        ws_->EnableHotKey(kModule, 5, true);
        ws_->ShowHotKeyCaption(kModule, 9, QStringLiteral("F9 -Validez"));
        ws_->EnableHotKey(kModule, 9, !ctrl);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Control) publish();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Control) publish();
    }

private:
    ZorvexWorkSpace* ws_;
};

class WorkspaceTest : public ::testing::Test {
protected:
    // Prepares the settings and does not start the host. A test may still write other settings,
    // seed the database or change the sign-in answers before calling startHost.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        connectionString = stravon::testing::testConnectionString();
        // Database and address stay empty because the template is already a finished connection
        // string with nothing left to fill in.
        writeSettings(QStringLiteral("[CORV]\ndatabase=\naddress=\naccount=%1\ntemplate=\"%2\"\n")
                          .arg(account(), connectionString));
    }
    // The host goes here, while the members its sign-in callback uses are still alive. Left to the
    // fixture's destructor, it would outlast typedPassword and lastSignInError, which are declared
    // after it. Its end also leaves no instance for the tests that need none.
    void TearDown() override { host.reset(); }

    // On the server the tests sign in as postgres; the embedded database takes the account of the
    // system user.
    static QString account() {
        return stravon::testing::onPostgres() ? QStringLiteral("postgres") : SystemAccount();
    }
    void writeSettings(const QString& text) {
        QFile f(dir.filePath(QStringLiteral("corvalt-host.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    HostOptions options() {
        HostOptions o;
        o.settingsFile = dir.filePath(QStringLiteral("corvalt-host.ini"));
        // Takes the place of the sign-in box: it counts the attempts, keeps the error that would
        // be shown and returns false when the user gives up. It reaches the fixture through this,
        // so a change to typedPassword or giveUp applies from the next attempt on.
        o.signIn = [this](QString& acct, QString& password, const QString& error) {
            ++signIns;
            lastSignInError = error;
            acct = account();
            password = typedPassword;
            return !giveUp;
        };
        return o;
    }
    void startHost() {
        host = std::make_unique<ZorvexHost>(options());
        ASSERT_TRUE(host->start()) << host->lastError().toStdString();
    }
    // Valid once the host has been made; before that there is no host to ask.
    WorkspaceWindow& window() { return *host->window(); }

    QTemporaryDir dir;
    QString connectionString;
    std::unique_ptr<ZorvexHost> host;
    int signIns = 0;
    QString lastSignInError;
    QString typedPassword;
    bool giveUp = false;
};

TEST_F(WorkspaceTest, ModuleRegistersAndHearsTheMenuCommand) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    EXPECT_TRUE(host->moduleRegistered());
    EXPECT_EQ(host->moduleCode(), kModule);

    // The event loop runs once before the database details are read, so that an event queued
    // during registration can arrive.
    QCoreApplication::processEvents();
    EXPECT_EQ(module.initUser, account());
    EXPECT_TRUE(module.initPassword.isEmpty());

    // The choice first asks the module through TestRunModul and then sends the command, which is
    // why both one command and one run test are counted below.
    ASSERT_TRUE(window().chooseMenuItem(QStringLiteral("idPontaj")));
    ASSERT_EQ(module.commands.size(), 1u);
    // A reference into the vector, good while no further command is recorded. The choices made
    // later in this test are refused, so the list does not grow.
    const Command& c = module.commands[0];
    EXPECT_EQ(c.code, kModule);
    EXPECT_EQ(c.id, QStringLiteral("idPontaj"));
    EXPECT_EQ(c.rights, HostData::AllRights) << "the first account of a new database";
    EXPECT_EQ(c.defaults, 6);
    // The path is made of the captions from the top group down to the item, joined by slashes, not
    // of identifiers.
    EXPECT_EQ(c.path, QStringLiteral("Operatii/Pontaj lunar"));
    EXPECT_EQ(module.runTests, 1);

    // The item code comes back with the item state.
    module.client->SetItemState(kModule, corvalt::Value(c.item), 1);
    EXPECT_TRUE(window().menuItemOpen(QStringLiteral("idPontaj")));
    // State 1 set the open mark and state 2 takes it off. The item is found by the code that came
    // with the command, so a module can report on it without keeping the identifier.
    module.client->SetItemState(kModule, corvalt::Value(c.item), 2);
    EXPECT_FALSE(window().menuItemOpen(QStringLiteral("idPontaj")));

    EXPECT_FALSE(window().chooseMenuItem(QStringLiteral("idOperatii"))) << "a group sends nothing";
    module.answersRun = false;
    EXPECT_FALSE(host->sendMenuCommand(QStringLiteral("idLsSal")));
    EXPECT_EQ(module.commands.size(), 1u) << "a module that says it does not run gets no command";
}

TEST_F(WorkspaceTest, CommandCarriesTheUsersRightsOnTheIdentifier) {
    startHost();
    // The right is stored for one identifier. The other one chosen below has no entry of its own
    // and keeps the full rights of the database's first account, so the two commands must differ.
    host->data()->SetRights(host->user().account, QStringLiteral("idLsSal"), 2);
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    window().chooseMenuItem(QStringLiteral("idLsSal"));
    window().chooseMenuItem(QStringLiteral("idConsArh"));
    ASSERT_EQ(module.commands.size(), 2u);
    EXPECT_EQ(module.commands[0].rights, 2);
    EXPECT_EQ(module.commands[0].defaults, 10);
    EXPECT_EQ(module.commands[1].rights, HostData::AllRights);

    // No right has the value -1, so a call that failed to write its result would show.
    int32_t rights = -1;
    module.client->GetRights(kModule, QStringLiteral("idLsSal"), rights);
    EXPECT_EQ(rights, 2);
    module.client->GetRights(kModule, QStringLiteral("idAccesLM"), rights);
    EXPECT_EQ(rights, HostData::AllRights);
}

TEST_F(WorkspaceTest, MenuHoldsEveryActionIdentifier) {
    startHost();
    const char* ids[] = {
        "idPontaj",          "idFoiBoala", "idAvaPrem",      "idAlteSume", "idConced",   "idRealiz",
        "idDatoAnga",        "idCodDat",   "idBenDat",       "idDaSal",    "idDaPers",   "idFisaSal",
        "idDeclCAS",         "idDeclSom",  "idDeclAss",      "idDeclITM",  "idCasSoTeh", "idLocMunca",
        "idFunctii",         "idMeserii",  "idSpecialitati", "idLocFunc",  "idFuncCond", "idActivit",
        "idSubSectii",       "idCaseAsS",  "idComisiiPlata", "idCodPont",  "idPontZil",  "idPontEl",
        "idContrSuspendate", "idRute",     "idLsSal",        "idLsPontaj", "idLsPers",   "idLsDato",
        "idLsPart",          "idLsStruct", "idLsStatis",     "idLsDive",   "idAdev",     "idRecaSal",
        "idInitLuna",        "idTranse",   "idCfgSBz",       "idCfgSp",    "idCfgPL",    "idCfgPG",
        "idAngajator",       "idArhLuna",  "idConsArh",      "idCompIndx", "idAlteUti",  "idExporturi",
        "idImport",          "idImpSAP",
    };
    // SetItemState names an item by its code alone, so two entries with one code could not be told
    // apart.
    QSet<int32_t> codes;
    for (const MenuEntry& e : WorkspaceMenu()) {
        EXPECT_FALSE(codes.contains(e.code)) << e.id.toStdString();
        codes.insert(e.code);
    }
    for (const char* id : ids) {
        const QString s = QString::fromLatin1(id);
        // The pointer is tested first because the next line uses it. An action must be a leaf: an
        // item with children is a group, and choosing a group sends nothing.
        QTreeWidgetItem* item = window().menuItem(s);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->childCount(), 0) << id;
        // No module is registered here, and the choice still counts as accepted; the status line
        // then tells the user that no module runs.
        EXPECT_TRUE(window().chooseMenuItem(s)) << id;
    }
    // The groups the program switches.
    for (const char* group : {"idOperatii", "idListe", "idSpecial", "idDatorii", "idStructuri"})
        EXPECT_GT(window().menuItem(QString::fromLatin1(group))->childCount(), 0) << group;
    EXPECT_EQ(window().menuItem(QStringLiteral("idStructuri"))->parent(),
              window().menuItem(QStringLiteral("idSpecial")));
}

TEST_F(WorkspaceTest, ModuleEnablesHidesAndRenamesMenuItems) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    ZorvexClient& c = *module.client;

    c.EnableMenuItem(kModule, QStringLiteral("idOperatii"), false);
    EXPECT_FALSE(window().menuEnabled(QStringLiteral("idPontaj"))) << "a disabled group disables its items";
    EXPECT_FALSE(window().menuEnabled(QStringLiteral("idDatoAnga")));
    EXPECT_FALSE(window().chooseMenuItem(QStringLiteral("idPontaj")));
    // The inner group is switched off while the outer one is off as well. When the outer group
    // comes back, idPontaj is enabled again but idDatoAnga is not: an item is enabled when its own
    // flag and those of the groups above it are on, so each flag has to be remembered separately.
    c.EnableMenuItem(kModule, QStringLiteral("idDatorii"), false);
    c.EnableMenuItem(kModule, QStringLiteral("idOperatii"), true);
    EXPECT_TRUE(window().menuEnabled(QStringLiteral("idPontaj")));
    EXPECT_FALSE(window().menuEnabled(QStringLiteral("idDatoAnga"))) << "the inner group stays off";
    c.EnableMenuItem(kModule, QStringLiteral("idDatorii"), true);
    EXPECT_TRUE(window().menuEnabled(QStringLiteral("idDatoAnga")));

    c.SetMenuItemHidden(kModule, QStringLiteral("idActivit"), 1);
    EXPECT_TRUE(window().menuHidden(QStringLiteral("idActivit")));
    // Hiding refuses the choice just as disabling does, so a command cannot be sent for an item
    // the user does not see.
    EXPECT_FALSE(window().chooseMenuItem(QStringLiteral("idActivit")));
    c.SetMenuItemHidden(kModule, QStringLiteral("idActivit"), 0);
    EXPECT_FALSE(window().menuHidden(QStringLiteral("idActivit")));

    c.SetMenuCaption(kModule, QStringLiteral("idConsArh"), QStringLiteral("Arhiva"));
    EXPECT_EQ(window().menuCaption(QStringLiteral("idConsArh")), QStringLiteral("Arhiva"));
    // The path is built when the command is sent, so it carries the new caption. A module that
    // compares paths must expect its own renaming there.
    window().chooseMenuItem(QStringLiteral("idConsArh"));
    ASSERT_FALSE(module.commands.empty());
    EXPECT_EQ(module.commands.back().path, QStringLiteral("Special/Luna de lucru/Arhiva"));

    // Identifiers the menu does not have change nothing.
    c.EnableMenuItem(kModule, QStringLiteral("idNuExista"), false);
    c.SetMenuCaption(kModule, QStringLiteral("idNuExista"), QStringLiteral("x"));
    EXPECT_EQ(window().menuItem(QStringLiteral("idNuExista")), nullptr);
}

TEST_F(WorkspaceTest, ToolbarShowsEnablesHidesAndSendsKeys) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    ZorvexWorkSpace& w = *module.workspace;
    QWidget moduleWindow;
    // Names the window that key clicks are meant for; it comes back as the parent of each key
    // event.
    w.SetActiveWindow(kModule, 0, &moduleWindow, QCoreApplication::applicationPid());

    w.ShowHotKeyCaption(kModule, 9, QStringLiteral("F9 -Validez"));
    w.ShowHotKeyCaption(kModule, 21, QStringLiteral("Liste"));
    // There is no key 11 on the bar. The caption is dropped without disturbing the others, and
    // asking for the button gives null.
    w.ShowHotKeyCaption(kModule, 11, QStringLiteral("ignored"));
    EXPECT_EQ(window().hotKeyCaption(9), QStringLiteral("F9 -Validez"));
    EXPECT_TRUE(window().hotKeyVisible(9));
    EXPECT_EQ(window().hotKeyCaption(21), QStringLiteral("Liste"));
    EXPECT_EQ(window().hotKeyButton(11), nullptr);
    EXPECT_FALSE(window().hotKeyVisible(1)) << "keys start hidden";

    ASSERT_TRUE(window().clickHotKey(9));
    ASSERT_EQ(module.keys.size(), 1u);
    EXPECT_EQ(module.keys[0].fx, 9);
    EXPECT_EQ(module.keys[0].parent, &moduleWindow);
    EXPECT_EQ(module.keys[0].code, kModule);
    window().clickHotKey(21);
    EXPECT_EQ(module.keys.back().fx, 21);

    // Disabling leaves the key in place but refuses its click, while hiding takes it off the bar
    // and refuses it too.
    w.EnableHotKey(kModule, 9, false);
    EXPECT_FALSE(window().hotKeyEnabled(9));
    EXPECT_FALSE(window().clickHotKey(9));
    w.HideHotKey(kModule, 21);
    EXPECT_FALSE(window().hotKeyVisible(21));
    EXPECT_FALSE(window().clickHotKey(21));
    // Still the two clicks accepted earlier, on 9 and 21; the refused ones recorded nothing.
    EXPECT_EQ(module.keys.size(), 2u);

    w.SetHotKeyFlag(kModule, 0);
    EXPECT_EQ(host->hotKeyFlag(), 0);
}

// A module's modal window, and a box over it, leave the key bar clickable: the keys
// shown there are theirs. The click goes through the window system, which keeps it
// from a window that a modal one blocks.
TEST_F(WorkspaceTest, KeyBarTakesClicksWhileAModuleWindowIsModal) {
    startHost();
    window().show();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    ZorvexWorkSpace& w = *module.workspace;
    w.ShowHotKeyCaption(kModule, 22, QStringLiteral("DeclSomAngajator"));
    QToolButton* key = window().hotKeyButton(22);
    ASSERT_NE(key, nullptr);
    // The bar is a top-level window of its own, not part of the workspace window, so an
    // application-modal window would normally block it as well.
    QWidget* bar = key->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar, corvalt::widgets::testing::kWaitMs));
    auto clickKey = [&] {
        // The click is aimed at the QWindow and not at the button, since a click handed straight
        // to the widget would skip the modal check. Its position must therefore be in the bar's
        // coordinates.
        QTest::mouseClick(bar->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          key->mapTo(bar, key->rect().center()));
        QApplication::processEvents();
    };
    QWidget declaration(&window(), Qt::Window);
    declaration.setWindowModality(Qt::ApplicationModal);
    // Child of the declaration and declared after it. Locals are destroyed in reverse order, so
    // the box has left its parent before the parent goes and would delete its children.
    QWidget box(&declaration, Qt::Window);
    box.setWindowModality(Qt::ApplicationModal);
    const struct {
        QWidget* shown;  // the modal window on top, none at the end
        QWidget* hidden;
    } steps[] = {{&declaration, nullptr}, {&box, nullptr}, {nullptr, &box}, {nullptr, &declaration}};
    for (const auto& step : steps) {
        if (step.shown) step.shown->show();
        if (step.hidden) step.hidden->hide();
        // The window left on top after the step. Traced through the four steps: declaration, box,
        // declaration again once the box is hidden, and none at the end.
        QWidget* top = step.shown ? step.shown : step.hidden == &box ? &declaration : nullptr;
        SCOPED_TRACE(top ? "modal" : "none");
        if (top) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(top, corvalt::widgets::testing::kWaitMs));
        }
        // As a program's module does, the window now in front is named each time, the workspace
        // itself when no modal window is left. The key event must carry that same window.
        w.SetActiveWindow(kModule, 0, top ? top : &window(), QCoreApplication::applicationPid());
        const size_t before = module.keys.size();
        clickKey();
        ASSERT_EQ(module.keys.size(), before + 1) << "the key bar took no click";
        EXPECT_EQ(module.keys.back().fx, 22);
        EXPECT_EQ(module.keys.back().parent, top ? top : &window());
    }
    // Waited for and not tested at once, because the bar may be handed back only after the events
    // of the closing window are handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->windowHandle()->transientParent() == window().windowHandle(); },
                                corvalt::widgets::testing::kWaitMs))
        << "with no modal window the bar is the workspace's again";
}

TEST_F(WorkspaceTest, CtrlLayerIsShownWhileCtrlIsHeld) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    // Declared after the module, so it is destroyed first and does not outlive the workspace
    // object it points to.
    LayeredWindow moduleWindow(module.workspace.get());
    moduleWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&moduleWindow, corvalt::widgets::testing::kWaitMs));
    module.workspace->SetActiveWindow(kModule, 0, &moduleWindow, QCoreApplication::applicationPid());
    // Nothing is published when a window merely opens, so the plain layer is put on the bar by
    // hand before the first check.
    moduleWindow.publish();
    EXPECT_EQ(window().hotKeyCaption(5), QStringLiteral("F5 -Adaug"));
    EXPECT_EQ(window().hotKeyCaption(9), QStringLiteral("F9 -Validez"));

    // The key reaches keyPressEvent of the module's window, which publishes again; the captions
    // change by the module's own call, not by the host's knowledge of Ctrl.
    QTest::keyPress(&moduleWindow, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(window().hotKeyCaption(5), QStringLiteral("F5 -Copiez"));
    EXPECT_FALSE(window().hotKeyEnabled(9));
    QTest::keyRelease(&moduleWindow, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(window().hotKeyCaption(5), QStringLiteral("F5 -Adaug"));
    EXPECT_TRUE(window().hotKeyEnabled(9));

    // Ctrl held over the workspace reaches the module's active window as well.
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), corvalt::widgets::testing::kWaitMs));
    // The key now goes to the workspace window. The caption can change only if the press is passed
    // on to the window named in SetActiveWindow, as the host does not know the module's second
    // layer.
    QTest::keyPress(&window(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(window().hotKeyCaption(5), QStringLiteral("F5 -Copiez"));
    window().clickHotKey(5);
    ASSERT_FALSE(module.keys.empty());
    EXPECT_EQ(module.keys.back().fx, 5);
    EXPECT_TRUE(IsKeyDown(17)) << "the module reads Ctrl as held when the click arrives";
    // The release has to be passed on too, or the bar would keep the Ctrl layer after the key is
    // up.
    QTest::keyRelease(&window(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(window().hotKeyCaption(5), QStringLiteral("F5 -Adaug"));
}

TEST_F(WorkspaceTest, StatusLineBusyFlagAndProgressWindow) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    ZorvexWorkSpace& w = *module.workspace;

    // The text is read back through the module's own call, so this checks what a module would see
    // and not just what the window draws.
    w.SetTextLCD(kModule, 0, QStringLiteral("Initializare Corvalt ."));
    QString text;
    w.GetTextLCD(kModule, text);
    EXPECT_EQ(text, QStringLiteral("Initializare Corvalt ."));
    w.ClearTextLCD(kModule);
    w.GetTextLCD(kModule, text);
    EXPECT_TRUE(text.isEmpty());

    w.SetBusy(1);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. If the second call pushed another one, the single
    // SetBusy(0) below would uncover it and the wait cursor would remain.
    w.SetBusy(1);
    w.SetBusy(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the flag is a flag, not a count";

    // The second argument chooses the bar: here the window shows text alone. The later call with
    // 1, 1, 0, 10 shows it with a bar that runs from 0 to 10.
    w.ShowProgress(1, 0, 0, 0);
    EXPECT_TRUE(window().progressShown());
    EXPECT_FALSE(window().progress()->barShown());
    w.SetProgressText(QStringLiteral("Se deschide conexiunea ..."));
    EXPECT_EQ(window().progress()->text(), QStringLiteral("Se deschide conexiunea ..."));
    w.ShowProgress(1, 1, 0, 10);
    w.SetProgressValue(4);
    EXPECT_TRUE(window().progress()->barShown());
    EXPECT_EQ(window().progress()->value(), 4);
    // A value past the range stops at its end: 40 becomes 10.
    w.SetProgressValue(40);
    EXPECT_EQ(window().progress()->value(), 10);
    w.HideProgress();
    EXPECT_FALSE(window().progressShown());
}

TEST_F(WorkspaceTest, EventLogKeepsFourLevelsAndFilters) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    // The host writes lines of its own while starting, so positions are counted from here and not
    // from zero.
    const int before = int(window().eventLog().size());
    for (int level = 1; level <= 4; ++level)
        module.workspace->WriteEventLog(QStringLiteral("Corvalt"), level,
                                        QStringLiteral("line %1\r\n ").arg(level));
    // A connection string may end up in a log line. Its password must be taken out before the line
    // is stored, not merely when it is shown.
    module.workspace->WriteEventLog(QStringLiteral("Corvalt"), 1,
                                    QStringLiteral("i} ConnectionString=Provider=x;Password=tainic"));
    // A reference to the window's own list, so the lines written further down appear in it without
    // asking again.
    const auto& log = window().eventLog();
    ASSERT_EQ(int(log.size()), before + 5);
    // Levels 1 to 4 were written in order, so the third new line, at before + 2, has level 3.
    EXPECT_EQ(log[before + 2].level, 3);
    EXPECT_EQ(log[before + 2].source, QStringLiteral("Corvalt"));
    EXPECT_FALSE(log.back().text.contains(QStringLiteral("tainic")));

    GlobalLogger().SecondaryLog().setLogLevel(0);
    // The second log has its own source name, with .2 added. The text and the routine are joined
    // with a blank behind the level mark, giving "w} Apply ModuleIsolationLevel[0] wfMain::Main".
    GlobalLogger().SecondaryLog().logWarn(QStringLiteral("Apply ModuleIsolationLevel[0]"),
                                          QStringLiteral("wfMain::Main"));
    EXPECT_EQ(log.back().source, QStringLiteral("Corvalt.2"));
    EXPECT_EQ(log.back().level, 2);
    EXPECT_EQ(log.back().text, QStringLiteral("w} Apply ModuleIsolationLevel[0] wfMain::Main"));

    auto* view = window().findChild<QTreeWidget*>(QStringLiteral("lvEventLog"));
    ASSERT_NE(view, nullptr);
    window().setEventLogFilter(1);
    int errors = 0;
    // At filter 1 the view must hold exactly the lines of level 1, counted from the stored log so
    // that lines the host wrote itself are included. At 4 it holds the whole log.
    for (const auto& line : log) errors += line.level == 1;
    EXPECT_EQ(view->topLevelItemCount(), errors);
    window().setEventLogFilter(4);
    EXPECT_EQ(view->topLevelItemCount(), int(log.size()));
}

// Each line keeps the routine that wrote it; a clerk's row (information, warning) shows
// the sentence alone, an error row and every row at "Detaliu" show it whole, and the
// row's tip holds the whole line.
TEST_F(WorkspaceTest, ClerkRowsLeaveTheRoutineOut) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    // At this filter each stored line has a row, so the same offset fits both the view and the
    // stored log in the checks below.
    window().setEventLogFilter(4);
    auto* view = window().findChild<QTreeWidget*>(QStringLiteral("lvEventLog"));
    ASSERT_NE(view, nullptr);
    const int before = view->topLevelItemCount();
    const struct {
        // level, text and context are the arguments of WriteEventLog; the fourth member is the row
        // expected after the filter is narrowed to 3.
        int level;
        const char* text;
        const char* context;
        const char* atInformatie;  // null: the row is not shown at "Informatie"
    } cases[] = {
        {3, "i} Initializare reusita [Corvalt] \r\n ", "", "Initializare reusita [Corvalt]"},
        {3, "i} Casele de sanatate adaugate PayRun::PreSteps\r\n ", "PayRun::PreSteps",
         "Casele de sanatate adaugate"},
        {2, "w} Recalcul - Marca 2: etapa 2 PayRun::Run\r\n ", "PayRun::Run", "Recalcul - Marca 2: etapa 2"},
        // A context that holds the case's values is the clerk's to read.
        {2, "w} CNP incorect -  ValDaPer::CNPcheck-Marca:5 - CNP:1800101400001\r\n ",
         "ValDaPer::CNPcheck-Marca:5 - CNP:1800101400001",
         "CNP incorect -  ValDaPer::CNPcheck-Marca:5 - CNP:1800101400001"},
        {3, "i} Lista tiparita LsStatisFoiBDet\r\n ", "LsStatisFoiBDet", "Lista tiparita"},
        // A context the text does not end with is not cut out of the middle.
        {2, "w} PayRun::Run a spus ceva\r\n ", "PayRun::Run", "PayRun::Run a spus ceva"},
        {1, "e} Eroare la salvare [ModApp::OnInitApp]\r\n ", "[ModApp::OnInitApp]",
         "Eroare la salvare [ModApp::OnInitApp]"},
        {4, "d} Form load. frmC_Tabulor \r\n ", "", nullptr},
    };
    for (const auto& c : cases)
        module.workspace->WriteEventLog(QStringLiteral("Corvalt"), c.level, QLatin1String(c.text),
                                        QLatin1String(c.context));
    ASSERT_EQ(view->topLevelItemCount(), before + int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The expected whole line loses its outer blanks, its line end and its level mark, nothing
        // else: "i} Lista tiparita LsStatisFoiBDet" becomes "Lista tiparita LsStatisFoiBDet".
        const QString whole = Logger::WithoutLevelPrefix(QLatin1String(cases[i].text).trimmed());
        EXPECT_EQ(view->topLevelItem(before + i)->text(3), whole) << "Detaliu shows the line whole";
        EXPECT_EQ(view->topLevelItem(before + i)->toolTip(3), whole);
    }
    // The rows are already there when the filter changes, so their text has to be made anew: the
    // row that ended in LsStatisFoiBDet now reads "Lista tiparita".
    window().setEventLogFilter(3);
    QStringList shown;
    for (int i = 0; i < view->topLevelItemCount(); ++i) shown << view->topLevelItem(i)->text(3);
    for (const auto& c : cases) {
        if (c.atInformatie) {
            EXPECT_TRUE(shown.contains(QLatin1String(c.atInformatie))) << c.atInformatie;
        }
        // The distance of c from the start of the array is the index of the case. The stored line
        // must be the untouched text, with mark, routine and line end, since the shortening
        // belongs to the view.
        EXPECT_EQ(window().eventLog()[before + int(&c - cases)].text, QLatin1String(c.text)) << "kept as written";
    }
    EXPECT_FALSE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("Form load.")));

    // The program's second log names the routine apart as well.
    GlobalLogger().SecondaryLog().setLogLevel(0);
    // logInfo gets the routine as an argument of its own, so the row can drop it while the stored
    // line still ends in wfMain::Main.
    GlobalLogger().SecondaryLog().logInfo(QStringLiteral("Unitatea 3 deschisa"), QStringLiteral("wfMain::Main"));
    EXPECT_EQ(view->topLevelItem(view->topLevelItemCount() - 1)->text(3), QStringLiteral("Unitatea 3 deschisa"));
    EXPECT_EQ(window().eventLog().back().text, QStringLiteral("i} Unitatea 3 deschisa wfMain::Main"));
}

// A new settings file shows the event log at "Informatie": the SQL statements and
// traces (level 4) are kept but shown only once the user chooses "Detaliu", a
// choice the settings keep for the next start. The log lies under the menu and
// takes the smaller part of the workspace.
TEST_F(WorkspaceTest, TheEventLogOpensAtInformatieUnderTheMenu) {
    startHost();
    // The fixture's file has no [Workspace] section, so this is the default level, and the view's
    // filter and the box above it must agree with it.
    EXPECT_EQ(host->settings().logLevel(), 3);
    EXPECT_EQ(window().eventLogFilter(), 3);
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("cbLogLevel"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->currentText(), QStringLiteral("Informatie"));

    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    // The trace line comes first and the information line second, so the last stored line is the
    // one that contains "Macheta".
    module.workspace->WriteEventLog(QStringLiteral("Corvalt"), 4,
                                    QStringLiteral("d} SELECT * FROM pCorvalt CDBRecordset::Open\r\n "));
    module.workspace->WriteEventLog(QStringLiteral("Corvalt"), 3, QStringLiteral("i} Macheta incarcata\r\n "));
    auto* view = window().findChild<QTreeWidget*>(QStringLiteral("lvEventLog"));
    ASSERT_NE(view, nullptr);
    // Joins the third text column of the rows now in the view. It reads the view afresh on each
    // call, so it can be used before and after the filter changes.
    const auto shownTexts = [view] {
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i) texts << view->topLevelItem(i)->text(3);
        return texts.join(QLatin1Char('\n'));
    };
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Macheta incarcata")));
    EXPECT_FALSE(shownTexts().contains(QStringLiteral("i} "))) << "the level stands in its column";
    EXPECT_FALSE(shownTexts().contains(QStringLiteral("SELECT"))) << "a trace line at Informatie";
    EXPECT_TRUE(window().eventLog().back().text.contains(QStringLiteral("Macheta"))) << "every line is kept";

    // The user chooses "Detaliu" in the view, as with the mouse.
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), corvalt::widgets::testing::kWaitMs));
    // The popup is a window of its own and must be on screen before its rows have positions that
    // can be clicked.
    filter->showPopup();
    auto* list = filter->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), corvalt::widgets::testing::kWaitMs));
    // The rows follow the levels from 1 to 4, so the row with index 3 is level 4.
    const QModelIndex detail = list->model()->index(3, 0);
    // visualRect gives a position in the visible part, so the row is brought into view before the
    // click is aimed at it.
    list->scrollTo(detail);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(detail).center());
    EXPECT_EQ(window().eventLogFilter(), 4);
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("SELECT")));
    EXPECT_FALSE(shownTexts().contains(QStringLiteral("d} ")));
    EXPECT_TRUE(window().eventLog().back().text.startsWith(QStringLiteral("i} "))) << "the line is kept as written";
    // A second settings object on the same path shows that the choice reached the file and not
    // just the running host.
    HostSettings again(host->settings().path());
    EXPECT_EQ(again.logLevel(), 4) << "the choice is kept";

    auto* menu = window().findChild<QTreeWidget*>(QStringLiteral("trvMenu"));
    auto* pane = window().findChild<QWidget*>(QStringLiteral("paneEventLog"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(pane, nullptr);
    EXPECT_LT(pane->height(), menu->height()) << "the log does not fill the workspace";
    // Menu and log may have different parents, so both edges are turned into window coordinates
    // before they are compared: the top of the log must not lie above the bottom of the menu.
    EXPECT_GE(pane->mapTo(&window(), QPoint(0, 0)).y(), menu->mapTo(&window(), QPoint(0, menu->height())).y());
    window().hide();
}

// A settings file that names a level opens the event log at it.
TEST_F(WorkspaceTest, TheEventLogOpensAtTheSettingsLevel) {
    // Replaces the file from SetUp before the host exists, so the level is there when the window
    // is built. The connection part is repeated because the whole file is overwritten.
    writeSettings(QStringLiteral("[CORV]\ndatabase=\naddress=\naccount=%1\ntemplate=\"%2\"\n"
                                 "[Workspace]\nlogLevel=2\n")
                      .arg(account(), connectionString));
    startHost();
    EXPECT_EQ(window().eventLogFilter(), 2);
}

// The keys lie on a bar of their own along the bottom of the screen's free area,
// above the other windows, shown and hidden with the workspace; the module hears
// of the strip it holds.
TEST_F(WorkspaceTest, TheKeyBarHoldsTheBottomOfTheScreen) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    QRect strip;
    module.workspace->GetKeyBarArea(strip);
    EXPECT_FALSE(strip.isValid()) << "no strip while the workspace is not shown";

    window().show();
    // The bar takes its place on the screen together with the workspace, so its position is asked
    // for after the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), corvalt::widgets::testing::kWaitMs));
    QWidget* bar = window().keyBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar->isAncestorOf(window().hotKeyButton(1)));
    module.workspace->GetKeyBarArea(strip);
    // The free area leaves out panels and taskbars, so the bar must end above them and not at the
    // edge of the screen.
    const QRect area = window().screen()->availableGeometry();
    ASSERT_TRUE(strip.isValid());
    EXPECT_EQ(strip.bottom(), area.bottom());
    EXPECT_EQ(strip.width(), area.width());
    // Kept to compare after one more key appears. A module lays out its windows around the strip,
    // so a strip that changed with the keys would put them in the wrong place.
    const int height = strip.height();
    module.workspace->ShowHotKeyCaption(kModule, 9, QStringLiteral("F9 -Validez"));
    EXPECT_TRUE(window().hotKeyVisible(9));
    module.workspace->GetKeyBarArea(strip);
    EXPECT_EQ(strip.height(), height) << "the strip does not change with the keys shown";

    window().hide();
    EXPECT_FALSE(bar->isVisible());
    // strip still holds a valid area from before. The call must overwrite it with an invalid one,
    // not leave it alone, or a module would go on keeping the space free.
    module.workspace->GetKeyBarArea(strip);
    EXPECT_FALSE(strip.isValid());
}

TEST_F(WorkspaceTest, UserRecordUsersUnitsAndFolders) {
    {
        // A database that has its users already.
        auto connection = stravon::DBConnection::create();
        // Users and a unit are stored before the host starts, so it meets a database that is
        // already in use and must take the existing name and role for the account.
        connection->OpenConnection(connectionString);
        HostData data(connection);
        data.EnsureTables();
        // The last name has 70 letters, more than its record field can take, and the first name
        // starts with a letter that has no byte of its own in Windows-1250.
        data.SaveUser({account(), QStringLiteral("Ștefan"), QString(70, QLatin1Char('L')),
                       QStringLiteral("idMaistru")});
        data.SaveUser({QStringLiteral("zzz"), QStringLiteral("Zoe"), QStringLiteral("Ilie"), QString()});
        data.SaveUnit({1, QStringLiteral("Unitatea 1")});
    }
    startHost();
    HostData& data = *host->data();
    const QString me = host->user().account;
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    bool ok = false;
    QByteArray rec;
    module.workspace->GetUserRecord(ok, rec);
    ASSERT_TRUE(ok);
    // The record is read by byte positions, so these offsets are a fixed layout that modules rely
    // on.
    EXPECT_EQ(ReadRecordText(rec, 8, 72), me);
    EXPECT_EQ(ReadRecordText(rec, 136, 200), QString::fromUtf8("\xC5\x9E") + QStringLiteral("tefan"));
    // The field takes the 64 bytes from 200 to 263, one of them the closing zero, which leaves 63
    // of the 70 letters.
    EXPECT_EQ(ReadRecordText(rec, 200, 264), QString(63, QLatin1Char('L'))) << "cut to its field";
    QString role;
    module.client->GetUserRole(kModule, role);
    EXPECT_EQ(role, QStringLiteral("idMaistru"));

    int32_t count = 0;
    QList<QByteArray> records;
    module.workspace->GetUsers(count, records);
    // The two users stored above and no others: starting the host must not add the account a
    // second time.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(ReadRecordText(records[1], 8, 72), QStringLiteral("zzz"));
    EXPECT_EQ(ReadRecordText(records[1], 200, 264), QStringLiteral("Ilie"));

    corvalt::Value unit;
    module.client->GetCurrentUnit(ok, 1, kModule, unit);
    ASSERT_TRUE(ok);
    // The settings name no unit, so the host falls back on one that exists, here the single unit
    // 1.
    EXPECT_EQ(unit.toInt32(), 1);
    // The unit has to be stored before it is chosen, since a number without a record is refused,
    // as 999 shows: the current unit stays 125.
    data.SaveUnit({125, QStringLiteral("Spitalul Judetean")});
    host->setCurrentUnit(125);
    host->setCurrentUnit(999);  // no such unit: unchanged
    module.client->GetCurrentUnit(ok, 1, kModule, unit);
    EXPECT_EQ(unit.toInt32(), 125);
    module.client->GetUnitRecord(ok, 1, kModule, rec);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ReadRecordText(rec, 0, 64), QStringLiteral("Spitalul Judetean"));
    EXPECT_EQ(HostSettings(options().settingsFile).currentUnit(), 125) << "the choice is kept";

    QString folder;
    module.workspace->GetHostFolder(folder);
    // Modules append names to the folder directly, as the next line does with "Log", so the slash
    // must be there.
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QDir(folder + QStringLiteral("Log")).exists());
    int32_t level = 0, isolation = -1;
    // The fixture's file sets neither value, so the module receives the defaults, 3 for the log
    // level and 1 for the isolation level.
    module.workspace->GetLogLevel(level, 1);
    EXPECT_EQ(level, 3);
    module.workspace->ModuleIsolationLevel(isolation);
    EXPECT_EQ(isolation, 1);
    EXPECT_EQ(module.workspace->GetHostWindow(), host->window());

    int32_t a = 0, b = 0;
    module.client->GetUniqueCode(a);
    module.client->GetUniqueCode(b);
    // Zero is what the call gives when there is no host, so a real code must differ from it as
    // well as from the code before.
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);

    module.workspace->ShowHelpTopic(QStringLiteral("xx.htm"));
    EXPECT_EQ(host->lastHelpTopic(), QStringLiteral("xx.htm"));
}

TEST_F(WorkspaceTest, ConnectionParametersOfTheKey) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    bool ok = false;
    // The texts start as "x", so it shows whether the call wrote them. That matters most for the
    // password, which must come out empty here.
    QString db = "x", addr = "x", acct = "x", password = "x", tmpl = "x";
    module.client->GetConnectionParams(ok, 1, kModule, QStringLiteral("CORV"), db, addr, acct, password,
                                       tmpl);
    ASSERT_TRUE(ok);
    EXPECT_EQ(tmpl, connectionString);
    EXPECT_EQ(acct, account());
    EXPECT_TRUE(password.isEmpty());

    // The variables still hold the values of the successful call. A refused key has to clear them,
    // or a module could go on with the connection of another key.
    module.client->GetConnectionParams(ok, 1, kModule, QStringLiteral("ALTA"), db, addr, acct, password,
                                       tmpl);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(tmpl.isEmpty() && db.isEmpty() && acct.isEmpty() && password.isEmpty());
}

TEST_F(WorkspaceTest, WithoutConnectionParametersTheHostRunsWithoutData) {
    // The new file has a workspace section but no connection key. The host still starts, without
    // asking anyone to sign in, and lastError holds the reason.
    writeSettings(QStringLiteral("[Workspace]\nunit=3\n"));
    startHost();
    // data() is null in this state, so code that uses it has to test it first. The calls below
    // must give refusals and zero rights instead.
    EXPECT_EQ(host->data(), nullptr);
    EXPECT_FALSE(host->lastError().isEmpty());
    EXPECT_EQ(signIns, 0);
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    bool ok = true;
    QString db, addr, acct, password, tmpl;
    module.client->GetConnectionParams(ok, 1, kModule, QStringLiteral("CORV"), db, addr, acct, password,
                                       tmpl);
    EXPECT_FALSE(ok);
    int32_t rights = -1;
    module.client->GetRights(kModule, QStringLiteral("idPontaj"), rights);
    EXPECT_EQ(rights, 0);
    corvalt::Value unit;
    module.client->GetCurrentUnit(ok, 1, kModule, unit);
    EXPECT_FALSE(ok);
}

// The server's refusals as the clerk reads them: what to change, in Romanian, without
// the engine's English text or its numbers.
TEST(ConnectionFailure, SaysWhatToChange) {
    // engine is the text as the client library reports it; says is the beginning of the sentence
    // expected, so a case may give the first part alone.
    const struct {
        const char* engine;
        const char* says;
    } cases[] = {
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password authentication failed for user "
         "\"ana\"",
         "Parola nu este corecta pentru utilizatorul ana. Scrieti parola contului sau de pe serverul de baze de date."},
        {"connection to server at \"127.0.0.1\", port 5432 failed: fe_sendauth: no password supplied",
         "Parola nu este corecta pentru utilizatorul ana."},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  role \"ana\" does not exist",
         "Utilizatorul ana nu exista pe serverul de baze de date."},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  database \"corv\" does not exist",
         "Baza de date din setarile spatiului de lucru nu exista pe server."},
        {"connection to server at \"127.0.0.1\", port 5433 failed: Connection refused\n\tIs the server running on "
         "that host and accepting TCP/IP connections?",
         "Serverul de baze de date nu raspunde la adresa din setarile spatiului de lucru."},
        {"could not translate host name \"srv\" to address: Name or service not known",
         "Serverul de baze de date nu raspunde"},
        {"something else entirely",
         "Conectarea la serverul de baze de date nu a reusit. Verificati adresa si portul serverului din setarile "
         "spatiului de lucru, utilizatorul ana si parola lui."},
    };
    for (const auto& c : cases) {
        // The user name is passed apart from the engine's text, so the sentence can name ana even
        // where the engine's message does not, as in the last case.
        const QString text = ConnectionFailureText(QStringLiteral("ana"), QLatin1String(c.engine));
        EXPECT_TRUE(text.startsWith(QLatin1String(c.says))) << text.toStdString();
        // Pieces that occur in the engine's texts. Finding one in the sentence would mean that the
        // original was passed through.
        for (const char* english : {"failed", "FATAL", "connection", "5432", "["})
            EXPECT_FALSE(text.contains(QLatin1String(english))) << text.toStdString();
    }
}

// A server that does not answer: the box and the clerk's log line say what to check,
// the client library's own text is kept at "Detaliu" only. Port 1 on the loopback
// refuses at once on every machine; no server is needed.
TEST_F(WorkspaceTest, FailedSignInSaysWhatToCheckAndKeepsTheServersWordsForDetail) {
    writeSettings(QStringLiteral("[CORV]\ndatabase=\naddress=\naccount=ana\ntemplate=\"Provider=PostgreSQL;"
                                 "Data Source=host=127.0.0.1 port=1 dbname=corv connect_timeout=5\"\n"));
    typedPassword = QStringLiteral("oricare");
    // startHost is not used, because it demands a successful start and this one has to fail.
    host = std::make_unique<ZorvexHost>(options());
    EXPECT_FALSE(host->start());
    // The callback does not give up here, so the host itself has to stop after the third refusal.
    EXPECT_EQ(signIns, 3) << "the clerk may try again";
    EXPECT_TRUE(lastSignInError.startsWith(QStringLiteral("Serverul de baze de date nu raspunde")))
        << lastSignInError.toStdString();
    int clerkLines = 0, detailLines = 0;
    // The window and its log exist although the start failed, which lets the user read what went
    // wrong.
    for (const auto& line : window().eventLog()) {
        if (line.level <= 3 &&
            line.text.startsWith(QStringLiteral("Autentificare esuata pentru ") + account() + QStringLiteral(": "))) {
            ++clerkLines;
            EXPECT_TRUE(line.text.contains(QStringLiteral("Verificati adresa si portul"))) << line.text.toStdString();
        }
        if (line.level <= 3) {
            for (const char* english : {"connection", "failed", "refused", "127.0.0.1", "["})
                EXPECT_FALSE(line.text.contains(QLatin1String(english), Qt::CaseInsensitive))
                    << line.text.toStdString();
        }
        // The client library's words may appear at level 4, where the search ignores case because
        // the spelling is the library's. Three attempts must give three such lines, one beside
        // each clerk line.
        if (line.level == 4 && line.text.contains(QStringLiteral("refused"), Qt::CaseInsensitive)) ++detailLines;
        EXPECT_FALSE(line.text.contains(typedPassword));
    }
    EXPECT_EQ(clerkLines, 3);
    EXPECT_EQ(detailLines, 3);
}

TEST_F(WorkspaceTest, SignInOnTheServerOptionOnly) {
    startHost();
    if (!stravon::testing::onPostgres()) {
        // No box at all in this mode: the callback must not even have been called.
        EXPECT_EQ(signIns, 0) << "the embedded database takes the system account";
        EXPECT_EQ(host->user().account, SystemAccount());
        EXPECT_FALSE(host->serverMode());
        return;
    }
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(host->serverMode());
    EXPECT_EQ(host->user().account, QStringLiteral("postgres"));
}

TEST_F(WorkspaceTest, ServerPasswordStaysInMemoryAndIsNeverLoggedOrWritten) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "the server option runs on PostgreSQL";
    typedPassword = stravon::testing::serverPasswordOr(QStringLiteral("Parola#Secreta1"));
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    bool ok = false;
    QString db, addr, acct, password, tmpl;
    module.client->GetConnectionParams(ok, 1, kModule, QStringLiteral("CORV"), db, addr, acct, password,
                                       tmpl);
    ASSERT_TRUE(ok);
    // The module does receive the password, as it opens its own connection; the checks that follow
    // look for it in the log and in the settings file.
    EXPECT_EQ(password, typedPassword);
    for (const auto& line : window().eventLog()) EXPECT_FALSE(line.text.contains(typedPassword));
    // Pending settings are written out first, so the search covers what would be left on disk and
    // not an older state.
    host->settings().sync();
    QFile f(options().settingsFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains(typedPassword.toUtf8()));

    giveUp = true;
    {
        // A second host is made while the first still runs. When it fails and is destroyed, it
        // must not take the place of the first as the instance or clear it, which the last check
        // confirms.
        ZorvexHost second(options());
        EXPECT_FALSE(second.start()) << "giving up signing in stops the host";
    }
    EXPECT_EQ(ZorvexHost::instance(), host.get());
}

TEST_F(WorkspaceTest, ClosingTheWorkspaceEndsTheModuleFirst) {
    startHost();
    auto module = std::make_unique<FakeModule>();
    ASSERT_TRUE(module->registerBoth());
    window().show();
    // Watches from before the close, so that a signal sent too early, while the module is still
    // there, would be counted too.
    QSignalSpy ended(host.get(), &ZorvexHost::moduleEnded);

    // The window refuses this close and sends the client object a message instead. It closes by
    // itself later, once the module has gone.
    window().close();
    EXPECT_TRUE(window().isVisible()) << "the module is asked first";
    ASSERT_EQ(module->clientMessages.size(), 1u);
    EXPECT_EQ(module->clientMessages[0].message, 16);
    EXPECT_EQ(module->clientMessages[0].code, kModule);

    // This goes to the workspace object's list, not the client's, so the two ways of sending stay
    // apart.
    host->sendWorkspaceMessage(1234, 5, 6);
    ASSERT_EQ(module->workspaceMessages.size(), 1u);
    EXPECT_EQ(module->workspaceMessages[0].message, 1234);

    // Sets up what a module could leave behind if it ended in the middle of its work: an open
    // progress window and the busy cursor. Both must be cleared for it.
    window().showProgress(false, 0, 0);
    window().setBusy(true);
    // Two host objects are destroyed here, yet the end of the module is reported once.
    module.reset();  // the module ends: its host objects go
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(host->moduleRegistered());
    EXPECT_FALSE(window().busy());
    EXPECT_FALSE(window().progressShown());
}

TEST_F(WorkspaceTest, MenuCommandWithoutAModuleOnlyTellsTheStatusLine) {
    startHost();
    // The choice is accepted though nobody receives it; the user learns the reason from the status
    // line.
    EXPECT_TRUE(window().chooseMenuItem(QStringLiteral("idPontaj")));
    EXPECT_EQ(window().statusText(), QStringLiteral("Niciun modul nu este pornit"));
    window().show();
    // With no module to ask, the window closes at the first request.
    window().close();
    EXPECT_FALSE(window().isVisible());
}

TEST(HostObjects, AreHarmlessWithoutAHost) {
    // The fixture's TearDown destroys its host, so no instance is left over from tests that ran
    // before this one.
    ASSERT_EQ(ZorvexHost::instance(), nullptr);
    ZorvexWorkSpace w;
    ZorvexClient c;
    // Set to true before each registration, so a call that returned without writing the flag would
    // be noticed.
    bool ok = true;
    w.RegisterModule(ok, QStringLiteral("Corvalt"), 1, 0);
    EXPECT_FALSE(ok);
    ok = true;
    c.RegisterModule(ok, kModule, QStringLiteral("Corvalt"), 1, 0);
    EXPECT_FALSE(ok);
    QByteArray rec("x");
    w.GetUserRecord(ok, rec);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rec.isEmpty());
    // Both start at 5, so the zeros below show that the calls write a result even without a host.
    int32_t rights = 5, code = 5;
    c.GetRights(kModule, QStringLiteral("idPontaj"), rights);
    c.GetUniqueCode(code);
    EXPECT_EQ(rights, 0);
    EXPECT_EQ(code, 0);
    // Nothing is compared for these two calls; they simply have to return without a window to work
    // on.
    w.SetTextLCD(kModule, 0, QStringLiteral("x"));
    w.ShowProgress(1, 1, 0, 3);
    EXPECT_EQ(w.GetHostWindow(), nullptr);
}

TEST_F(WorkspaceTest, PictureOfTheWorkspace) {
    startHost();
    FakeModule module;
    ASSERT_TRUE(module.registerBoth());
    ZorvexWorkSpace& w = *module.workspace;
    const char* captions[] = {"F1 -Ajutor", "F2 -Filtru",  "F5 -Adaug",  "F6 -Modific",
                              "F8 -Sterg",  "F9 -Validez", "F10 -Renunt"};
    // The numbers pair with the captions by position, 5 with "F5 -Adaug" for instance, so both
    // arrays and the count in the loop have to change together.
    const int fxs[] = {1, 2, 5, 6, 8, 9, 10};
    for (int i = 0; i < 7; ++i) w.ShowHotKeyCaption(kModule, fxs[i], QString::fromLatin1(captions[i]));
    w.ShowHotKeyCaption(kModule, 21, QStringLiteral("Liste"));
    // A disabled key, a renamed item, a hidden one and a disabled group are set up so that the
    // picture shows each of these states.
    w.EnableHotKey(kModule, 9, false);
    module.client->SetMenuCaption(kModule, QStringLiteral("idConsArh"), QStringLiteral("Arhiva"));
    module.client->SetMenuItemHidden(kModule, QStringLiteral("idSubSectii"), 1);
    module.client->EnableMenuItem(kModule, QStringLiteral("idDeclaratii"), false);
    w.SetTextLCD(kModule, 0, QStringLiteral("Initializare unitate reusita ..."));
    // One line each of levels 3, 2 and 1, which the default filter shows.
    w.WriteEventLog(QStringLiteral("Corvalt"), 3, QStringLiteral("i} Initializare reusita [Corvalt] "));
    w.WriteEventLog(QStringLiteral("Corvalt"), 2, QStringLiteral("w} idPontaj "));
    w.WriteEventLog(QStringLiteral("Corvalt"), 1,
                    QStringLiteral("e} OpenDB->[4011]Exemplu de eroare modApp::OnInitApp"));
    // A fixed size, so the layout in the picture does not depend on a size kept or chosen
    // elsewhere.
    window().resize(1000, 640);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), corvalt::widgets::testing::kWaitMs));
    const QString folder = corvalt::testing::testFolder("CORVALT_HOST_ARTEFACTS");
    // The folder may not exist yet, and saving an image does not create it.
    QDir().mkpath(folder);
    // grab draws this window and its child widgets. The key bar is a window of its own and so is
    // not part of the picture.
    const QImage picture = window().grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/workspace.png")));
}

}  // namespace
