// The closing in child processes (this program again, on the same database): killed
// with SIGKILL at a named point, after which the database is as it was, the unit
// still works in the old month and a second closing succeeds; and two closings of
// one unit started together, of which one closes the month and the other writes
// nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <unistd.h>
#include <csignal>

#include "month/tests/close_support.h"
#include "schema/Schema.h"

using namespace monthtest;

namespace {

const char* const kPointVar = "CORVALT_TEST_CLOSE_KILL_AT";
const char* const kDatabaseVar = "CORVALT_TEST_CLOSE_DATABASE";

// The child's side: skipped unless the parent started it. "kill:<point>" ends the
// process at the point; "hold" closes the month pausing after the unit's row is
// archived; "run" closes it at once. It prints what came of it.
TEST(ClosingKillChild, RunsTheClosingUntilItsPoint) {
    const QString mode = qEnvironmentVariable(kPointVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by ClosingKillTest only";
    const QString point = mode.startsWith(QLatin1String("kill:")) ? mode.mid(5) : QString();
    HostRecorder host;
    host.install();
    host.answer = 6;
    BoxRecorder boxes;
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
    modArhivare::SetCheckpoint([point, mode](const QString& at) {
        if (!point.isEmpty() && at == point) ::kill(::getpid(), SIGKILL);
        if (mode == QLatin1String("hold") && at == QLatin1String("copied:CFGCorvalt")) QThread::msleep(3000);
    });
    ModalDriver driver;
    driver.handlers[QStringLiteral("frmC_InitLuna")] = [point](QWidget* w) {
        if (point == QLatin1String("calendar-open")) ::kill(::getpid(), SIGKILL);
        Press(w, Qt::Key_F9);
    };
    const bool closed = modArhivare::ArhivareLuna();
    printf("RESULT %s\n", closed ? "closed" : "refused");
    for (const auto& b : boxes.boxes) printf("BOX %s | %s\n", qPrintable(b.text), qPrintable(b.detail));
    if (!point.isEmpty()) ADD_FAILURE() << "the closing ran past " << point.toStdString();
}

// This program again as a child running the closing in `mode`.
void startChild(QProcess& child, const QString& mode) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kPointVar), mode);
    env.insert(QLatin1String(kDatabaseVar), DBConn->ConnectionString());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ClosingKillChild.RunsTheClosingUntilItsPoint")});
}

class ClosingKillTest : public CloseTest {};

TEST_F(ClosingKillTest, AClosingKilledAtAnyPointLeavesTheOldMonthAndCanBeRunAgain) {
    closing();
    const QStringList before = DumpDatabase();
    for (const char* point : {"copied:pCorvalt", "calendar-open", "init", "commit"}) {
        SCOPED_TRACE(point);
        QProcess child;
        startChild(child, QStringLiteral("kill:") + QLatin1String(point));
        ASSERT_TRUE(child.waitForFinished(240000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
        const QStringList after = DumpDatabase();
        EXPECT_EQ(before, after) << FirstDifference(before, after);
        // A new start reads the working month from the unit's row: still May.
        EXPECT_EQ(count(QStringLiteral(
                      "CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5 AND Curent>0")),
                  1);
    }
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    EXPECT_EQ(GCf_L_s, 6);
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")),
        1);
}

TEST_F(ClosingKillTest, TwoClosingsStartedTogetherCloseTheMonthOnce) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "two program instances share a server";
    closing();
    QProcess first, second;
    startChild(first, QStringLiteral("hold"));
    QThread::msleep(1500);
    startChild(second, QStringLiteral("run"));
    ASSERT_TRUE(first.waitForFinished(240000));
    ASSERT_TRUE(second.waitForFinished(240000));
    const QString a = QString::fromUtf8(first.readAll()), b = QString::fromUtf8(second.readAll());
    EXPECT_TRUE(a.contains(QStringLiteral("RESULT closed"))) << a.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("RESULT refused"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("| Nu exista date pentru aceasta perioada"))) << b.toStdString();
    // The month closed once: one archived unit row, May's pay rows archived once.
    EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")), 1);
    EXPECT_EQ(count(QStringLiteral("pArhCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), 2);
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")),
        1);
}

}  // namespace
