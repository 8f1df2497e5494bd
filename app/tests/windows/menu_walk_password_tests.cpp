// Every action of the workspace's menu chosen after a sign-in with a password, on a
// server that asks every account for its password (as an office's does): no window
// is refused the connection it opens of its own, nobody is asked to sign in again,
// and the password shows in no log line, trace record or settings file; and a viewer
// the menu does not reach fills its grid. Only a
// PostgreSQL server asks for a password: skipped on SQLite and on a server that lets
// the account in without one (tools/test-server.sh starts one that asks the members
// of its password group).
#include <gtest/gtest.h>

#include <QFile>
#include <QTreeWidget>

#include "app/tests/windows/ProgramTest.h"
#include "data/testing/TestDatabase.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/StringPrinting.h"
#include "time/TimeWindows.h"
#include "time/daily/frmC_DiffPontaje.h"
#include "time/edition252/frmListaPontaje.h"

namespace corvalt::app {

using namespace corvalt::host;

namespace {

class PasswordMenuWalkTest : public ProgramTest {
protected:
    void SetUp() override {
        if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
        session.account = signIn.account;
        session.password = signIn.password;
        ProgramTest::SetUp();
        startWithEveryMenuItem();
        TraceFile = session.dir.filePath(QStringLiteral("exec_corv.log"));
    }
    void TearDown() override {
        if (signIn.account.isEmpty()) return;
        modApp::FlushExecLog();
        TraceFile.clear();
        ProgramTest::TearDown();
    }

    stravon::testing::PasswordAccount signIn;
};

TEST_F(PasswordMenuWalkTest, NoWindowIsRefusedItsConnectionAndThePasswordIsNeverWritten) {
    ASSERT_FALSE(HasFatalFailure());
    WorkspaceWindow* ws = session.host->window();
    ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu"))->expandAll();
    for (const MenuEntry& item : WorkspaceMenu())
        if (!item.group) choose(item);
    modApp::FlushExecLog();

    QStringList said;
    for (const auto& l : recorder.logs) said << l.context + QStringLiteral(": ") + l.message;
    for (const auto& l : ws->eventLog()) said << l.text;
    for (const auto& b : recorder.boxes) said << b.text;
    QStringList refused;
    for (const QString& line : said) {
        EXPECT_FALSE(line.contains(signIn.password)) << "the password was shown or logged";
        if (line.contains(QStringLiteral("no password supplied")) ||
            line.contains(QStringLiteral("password authentication failed")))
            refused << line;
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
    for (const QString& file : {TraceFile, session.dir.filePath(QStringLiteral("corvalt-host.ini"))}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_FALSE(f.readAll().contains(signIn.password.toUtf8())) << file.toStdString();
    }
    EXPECT_EQ(session.signIns, 1) << "the clerk typed his password once";
}

// The timesheet viewer of client edition 252 (not on the menu: the daily timesheet
// opens it) reads its grid over a connection of its own: after a sign-in with a
// password it shows the statement's row, the unit's code 1 for @CodNod.
class PasswordViewerTest : public corvalt::shell::FixtureTest {
protected:
    void SetUp() override {
        if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
        corvalt::shell::FixtureTest::SetUp();
        fixture = DBConn;
        DBConn = stravon::testing::openSignedIn(fixture->ConnectionString(), signIn);
    }
    void TearDown() override {
        if (!fixture) return;
        DBConn = fixture;
        corvalt::shell::FixtureTest::TearDown();
    }

    stravon::testing::PasswordAccount signIn;
    std::shared_ptr<stravon::DBConnection> fixture;
};

TEST_F(PasswordViewerTest, TheTimesheetViewerFills) {
    corvalt::time::time252::frmListaPontaje viewer;
    ASSERT_TRUE(viewer.Init(QStringLiteral("SELECT @CodNod AS Unitate"), QStringLiteral("ListaPontajLN")));
    EXPECT_EQ(viewer.grid()->GetRowCount(), 1);
    EXPECT_EQ(viewer.grid()->GetCellValue(1, 1), QStringLiteral("1"));
}

// The differences between the daily register and the month's timesheet, in daily
// mode 2: one day of 8 direct hours for employee 2 against a month that stores none
// gives two rows, the worked hours and the piece hours (direct hours count as both).
TEST_F(PasswordViewerTest, TheTimesheetDifferencesFill) {
    corvalt::time::RegisterTimeWindows();
    GCf_CuPontZi = 2;
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=0, Ore_Zi=8"));
    exec(QStringLiteral("INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, Pontat, Regie, "
                        "Oper) VALUES (1, 2024, 5, 2, 1, 0, 0, '2024-05-06', '8', 0, 'ana')"));
    corvalt::time::timedaily::frmC_DiffPontaje differences;
    ASSERT_TRUE(differences.Init(0));
    EXPECT_EQ(differences.grid()->GetRowCount(), 2);
    GCf_CuPontZi = 0;
}

}  // namespace

}  // namespace corvalt::app
