// The end of a long operation in the dispatcher: the certificates action, opened
// through the host's session with a stand-in window, leaves the status line empty and
// the host no longer busy; without its window, the answer in the status line stays.
#include "decl_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "schema/testing/Fixture.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace {

// The certificates window as the dispatcher sees it: it loads and stays.
class CertificatesStandIn : public wfForm {
public:
    explicit CertificatesStandIn(int& made) { ++made; }
};

class DispatchTest : public decltest::SessionTest {
protected:
    void TearDown() override {
        delete modApp::WindowInstance(QStringLiteral("frmC_Adev"));
        modApp::RegisterWindow(QStringLiteral("frmC_Adev"), nullptr);
        SessionTest::TearDown();
    }
};

TEST_F(DispatchTest, CertificatesActionEndsWithTheWaitCleared) {
    ASSERT_TRUE(startProgram());
    // Without its window the action answers in the status line, which stays.
    modApp::RegisterWindow(QStringLiteral("frmC_Adev"), nullptr);
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idAdev"), QString(), 6, 0);
    EXPECT_TRUE(host->statusText().contains(QStringLiteral("nu este inca disponibila"))) << host->statusText().toStdString();

    int made = 0;
    modApp::RegisterWindow(QStringLiteral("frmC_Adev"), [&made] { return new CertificatesStandIn(made); });
    host->data()->SetRights(host->user().account, QStringLiteral("idAdev"), 6);
    // A new window and the one already open: both end the same way.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        host->setBusy(true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca ..."));
        modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idAdev"), QString(), 6, 0);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(host->statusText(), QString());
        EXPECT_FALSE(host->busy());
    }
}

}  // namespace

}  // namespace corvalt::declarations
