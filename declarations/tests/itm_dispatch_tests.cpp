// The labour-inspectorate action through the host's session: the dispatcher hands
// "idDeclITM" to its opener, which opens the window only for a user with the read
// right, once.
#include "decl_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DecITM.h"
#include "declarations/modDecITM.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "schema/testing/Fixture.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfMain.h"

namespace corvalt::declarations {

namespace {

// The opener keeps its window in the global modDecITM::frm_DecITM, which outlives a single test,
// so the fixture clears it on both sides and each test starts with no window open.
class ItmDispatchTest : public decltest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        modDecITM::frm_DecITM = nullptr;
        RegisterDeclarationWindows();
    }
    void TearDown() override {
        // Closing may only schedule the window's deletion. A plain processEvents leaves deferred
        // deletes queued, so they are sent explicitly, and all of this happens before the base
        // class ends the session the window was opened in.
        if (modDecITM::frm_DecITM) modDecITM::frm_DecITM->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDecITM::frm_DecITM = nullptr;
        SessionTest::TearDown();
    }
};

TEST_F(ItmDispatchTest, OpensOnlyWithTheReadRightAndOnce) {
    ASSERT_TRUE(startProgram());
    // Rights 4 and 6 differ by the bit worth 2, so the same call is refused here and accepted
    // below on that bit alone.
    host->data()->SetRights(host->user().account, QStringLiteral("idDeclITM"), 4);
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idDeclITM"), QString(), 6, 0);
    EXPECT_EQ(modDecITM::frm_DecITM, nullptr);
    EXPECT_EQ(host->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));

    host->data()->SetRights(host->user().account, QStringLiteral("idDeclITM"), 6);
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idDeclITM"), QString(), 6, 0);
    QApplication::processEvents();
    declarations::frmC_DecITM* first = modDecITM::frm_DecITM;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->aId(), QStringLiteral("idDeclITM"));
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DecITM")), first);
    // The busy state must be over once the window is up.
    EXPECT_FALSE(host->busy());
    // Again: the same window.
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idDeclITM"), QString(), 6, 0);
    EXPECT_EQ(modDecITM::frm_DecITM, first);
    // Of the three calls one was refused and two reached the window, yet unit 1 must have exactly
    // one row; another insert on the second call would give 2.
    auto rows = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM pXITM WHERE Cod_Unit=1"));
    EXPECT_EQ(rows->GetFldAsLong(QStringLiteral("N")), 1);
}

}  // namespace

}  // namespace corvalt::declarations
