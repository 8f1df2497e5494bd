// The closing killed half-way: the test runs it in a child process (this program
// again, on the same database) that ends itself with SIGKILL at a named point; the
// database is then as it was, the unit still works in the old month, and a second
// closing succeeds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <unistd.h>

#include "month/tests/close_support.h"
#include "schema/Schema.h"

using namespace monthtest;

namespace {

const char* const kPointVar = "CORVALT_TEST_CLOSE_KILL_AT";
const char* const kDatabaseVar = "CORVALT_TEST_CLOSE_DATABASE";

// The child's side: skipped unless the parent started it.
TEST(ClosingKillChild, RunsTheClosingUntilItsPoint) {
    const QString point = qEnvironmentVariable(kPointVar);
    if (point.isEmpty()) GTEST_SKIP() << "run by ClosingKillTest only";
    HostRecorder host;
    host.install();
    host.answer = 6;
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    corvalt::schema::PrepareDatabase(*DBConn);
    Ensure(ThisRoundTables());
    Ensure(LaterRoundTables());
    RefreshCatalogue();
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    HostUnitName = QStringLiteral("Unitatea 1");
    GCf_CuPontZi = 0;
    GCf_ZiNorm = 23;
    SetClosingParameters();
    modArhivare::SetCheckpoint([point](const QString& at) {
        if (at == point) ::kill(::getpid(), SIGKILL);
    });
    ModalDriver driver;
    driver.handlers[QStringLiteral("frmC_InitLuna")] = [point](QWidget* w) {
        if (point == QLatin1String("calendar-open")) ::kill(::getpid(), SIGKILL);
        Press(w, Qt::Key_F9);
    };
    modArhivare::ArhivareLuna();
    ADD_FAILURE() << "the closing ran past " << point.toStdString();
}

class ClosingKillTest : public CloseTest {};

TEST_F(ClosingKillTest, AClosingKilledAtAnyPointLeavesTheOldMonthAndCanBeRunAgain) {
    closing();
    const QStringList before = DumpDatabase();
    for (const char* point : {"copied:pCorvalt", "calendar-open", "init", "commit"}) {
        SCOPED_TRACE(point);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kPointVar), QLatin1String(point));
        env.insert(QLatin1String(kDatabaseVar), DBConn->ConnectionString());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ClosingKillChild.RunsTheClosingUntilItsPoint")});
        ASSERT_TRUE(child.waitForFinished(240000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
        // A new start reads the working month from the unit's row: still May.
        EXPECT_EQ(count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5 AND Curent>0")), 1);
    }
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    EXPECT_EQ(GCf_L_s, 6);
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")), 1);
}

}  // namespace
