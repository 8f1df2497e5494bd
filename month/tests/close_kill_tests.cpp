// The closing in child processes (this program again, on the same database): killed
// with SIGKILL at a named point, after which the database is as it was, the unit
// still works in the old month and a second closing succeeds (the month's lock went
// with the program); two closings of one unit started together, of which one closes
// the month and the other is refused, naming it, and writes nothing; and a closing of
// a month another program closed meanwhile.
#include <gtest/gtest.h>

#include <QProcess>

#include <unistd.h>
#include <csignal>
#include <cstdio>

#include "month/tests/close_support.h"
#include "schema/testing/OtherProgram.h"
#include "schema/Schema.h"
#include "shell/Globals.h"

namespace corvalt::month {

using namespace monthtest;
using namespace schema::fixture;

namespace {

const char* const kPointVar = "CORVALT_TEST_CLOSE_KILL_AT";
const char* const kDatabaseVar = "CORVALT_TEST_CLOSE_DATABASE";
// The line a holding child prints once it holds the unit's lock.
const char* const kHolding = "HOLDING";

// The child's side: skipped unless the parent started it. "kill:<point>" ends the
// process at the point; "hold" closes the month pausing after the unit's row is
// archived, until the parent tells it to go on; "run" closes it at once. It prints
// what came of it.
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
    MonthSettings();
    modArhivare::SetCheckpoint([point, mode](const QString& at) {
        if (!point.isEmpty() && at == point) ::kill(::getpid(), SIGKILL);
        if (mode == QLatin1String("hold") && at == QLatin1String("copied:CFGCorvalt")) HoldUntilTold(kHolding);
    });
    ModalDriver driver;
    driver.handlers[QStringLiteral("frmC_InitLuna")] = [point](QWidget* w) {
        if (point == QLatin1String("calendar-open")) ::kill(::getpid(), SIGKILL);
        Press(w, Qt::Key_F9);
    };
    const bool closed = modArhivare::ArhivareLuna();
    printf("RESULT %s\n", closed ? "closed" : "refused");
    for (const auto& b : boxes.boxes) printf("BOX %s | %s\n", qPrintable(b.text), qPrintable(b.detail));
    for (const auto& b : host.boxes) printf("BOX %s\n", qPrintable(b.text));
    if (!point.isEmpty()) ADD_FAILURE() << "the closing ran past " << point.toStdString();
}

// This program again as a child running the closing in `mode`.
void startChild(QProcess& child, const QString& mode) {
    StartOtherProgram(child, QStringLiteral("ClosingKillChild.RunsTheClosingUntilItsPoint"), kDatabaseVar,
                      DBConn->ConnectionString(), {{kPointVar, mode}});
}

class ClosingKillTest : public CloseTest {};

TEST_F(ClosingKillTest, AClosingKilledAtAnyPointLeavesTheOldMonthAndCanBeRunAgain) {
    closing();
    const QStringList before = DumpDatabase();
    for (const char* point : {"copied:pCorvalt", "calendar-open", "init", "commit"}) {
        SCOPED_TRACE(point);
        QProcess child;
        startChild(child, QStringLiteral("kill:") + QLatin1String(point));
        ASSERT_TRUE(child.waitForFinished(kOtherProgramWaitMs));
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
    closing();
    QProcess first, second;
    // The first holds the month when the second starts: the second is refused at once,
    // naming the first, and writes nothing.
    QByteArray firstOut;
    startChild(first, QStringLiteral("hold"));
    ASSERT_TRUE(WaitForLine(first, firstOut, kHolding)) << firstOut.toStdString();
    startChild(second, QStringLiteral("run"));
    ASSERT_TRUE(second.waitForFinished(kOtherProgramWaitMs));
    TellToGoOn(first);
    ASSERT_TRUE(first.waitForFinished(kOtherProgramWaitMs));
    const QString a = QString::fromUtf8(firstOut + first.readAll()), b = QString::fromUtf8(second.readAll());
    EXPECT_TRUE(a.contains(QStringLiteral("RESULT closed"))) << a.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("RESULT refused"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("BOX Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia ")))
        << b.toStdString();
    // The month closed once: one archived unit row, May's pay rows archived once.
    EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")), 1);
    EXPECT_EQ(count(QStringLiteral("pArhCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), 2);
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=6 AND Curent>0")),
        1);
}

// A closing started after another closed the month (its program still shows the old
// one) finds the month moved on and says so.
TEST_F(ClosingKillTest, AClosingOfAMonthClosedElsewhereIsRefused) {
    closing();
    QProcess first;
    startChild(first, QStringLiteral("run"));
    ASSERT_TRUE(first.waitForFinished(kOtherProgramWaitMs));
    const QString a = QString::fromUtf8(first.readAll());
    ASSERT_TRUE(a.contains(QStringLiteral("RESULT closed"))) << a.toStdString();
    ModalDriver driver;
    EXPECT_FALSE(modArhivare::ArhivareLuna());
    EXPECT_EQ(boxesWith(QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre "
                                       "timp.")),
              1)
        << texts();
    EXPECT_EQ(count(QStringLiteral("ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")), 1);
}

}  // namespace

}  // namespace corvalt::month
