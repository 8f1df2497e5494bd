// The write right of the configuration windows, as the clerk meets it: the host's
// rights table holds a mask for the menu item, the dispatcher opens the window (or
// refuses), and the window offers its changing actions only with the write bit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/SetupWindows.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::setup {

using namespace corvalt::host;

namespace {

class WindowRightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.dir.isValid());
        modApp::SetProgramFolder(session.dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(session.dir.filePath(QStringLiteral("prog")));
        recorder.install();
        RegisterSetupWindows();
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        session.writeSettings(cs);
        session.startHost();
        host = session.host.get();
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    }
    void TearDown() override { session.end(); }
    // Runs the menu command; `look` sees the window while it is open (a modal one
    // from inside its loop), which is then closed. False when no window opened.
    bool run(const QString& id, const QString& window, const std::function<void(wfForm*)>& look) {
        const auto shown = [&window]() -> QWidget* {
            wfForm* w = modApp::WindowInstance(window);
            return w && w->isVisible() ? w : nullptr;
        };
        const auto lookAndClose = [&look](QWidget* w) {
            look(static_cast<wfForm*>(w));
            w->close();
        };
        host->setStatusText(QString());
        bool seen = false;
        // A modal window is looked at from inside its own loop; a modeless one is on
        // the screen when the command (and what it posted) has run.
        {
            const corvalt::widgets::testing::WindowWatch modal(shown, lookAndClose);
            modApp::RunAction(corvalt::Value(int32_t(3)), id, QString(), 0, 0);
            QApplication::processEvents();
            seen = modal.acted() > 0;
        }
        if (QWidget* w = seen ? nullptr : shown()) {
            lookAndClose(w);
            seen = true;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seen;
    }
    static bool offers(wfForm* w, const char* action) {
        return w->Actions()->Contains(QLatin1String(action)) &&
               w->Actions()->Item(QLatin1String(action))->Visible();
    }

    HostSession session;
    HostRecorder recorder;
    ZorvexHost* host = nullptr;
};

TEST_F(WindowRightsTest, EachWindowOpensAndOffersItsChangesAsTheHostsMaskSays) {
    struct Window {
        const char* id;
        const char* window;
        const char* change;  // the action that changes the configuration
    };
    const Window windows[] = {
        {"idCfgPG", "frmC_CfgPG", "actModific"}, {"idCfgPL", "frmC_CfgPL", "actModific"},
        {"idTranse", "frmC_Transe", "actAddTran"}, {"idCfgSp", "frmC_CfgSp", "actModific"},
        {"idCfgSBz", "frmC_CfgSBz", "actModific"},
    };
    struct Mask {
        int32_t rights;
        bool opens;
        bool changes;
    };
    // The windows are opened with the mask 6 (read and write) and offer a change with the bit 4.
    const Mask masks[] = {{0, false, false}, {2, false, false}, {4, false, false},
                          {6, true, true},   {14, true, true}};
    for (const Window& win : windows) {
        for (const Mask& m : masks) {
            const QString id = QLatin1String(win.id);
            host->data()->SetRights(host->user().account, id, m.rights);
            bool changes = false;
            const bool opened = run(id, QLatin1String(win.window),
                                    [&](wfForm* w) { changes = offers(w, win.change); });
            EXPECT_EQ(opened, m.opens) << win.id << " rights " << m.rights;
            EXPECT_EQ(changes, m.changes) << win.id << " rights " << m.rights;
            if (!m.opens) {
                EXPECT_EQ(host->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."))
                    << win.id << " rights " << m.rights;
            }
        }
    }
}

}  // namespace

}  // namespace corvalt::setup
