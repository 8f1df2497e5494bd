// On SQLite a statement that waits long for the write lock tells the clerk, on the
// status line, what holds the database. A clerk's save under way in another program
// (its transaction past the month's door, its mark beside the database) is named as
// the mark names it, as the month's closing names the save it waits for. The save is
// this program again as a child, on the same database.
#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "payrun/tests/RunTestSupport.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "schema/testing/OtherProgram.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"

namespace corvalt::payrun {

namespace {

const char* const kDatabaseVar = "CORVALT_TEST_LONG_WAIT_DATABASE";
const char* const kSaving = "SAVING";

// The child's side: Popescu's salary saved as a window saves it, through the month's
// door, its row written; the transaction kept open until a line comes on its input.
TEST(SaveUnderWayChild, HoldsItsSaveUntilTold) {
    const QString database = qEnvironmentVariable(kDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by LongWaitTest only";
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(database);
    corvalt::schema::PrepareDatabase(*DBConn);
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = int16_t(corvalt::fixture::kYear);
    GCf_L_s = int16_t(corvalt::fixture::kMonth);
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    ASSERT_TRUE(shell::BeginThroughMonthDoor().isEmpty());
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=4100") + shell::MonthRowWhere(corvalt::fixture::kMarcaPopescu));
    schema::fixture::HoldUntilTold(kSaving);
    DBConn->RollbackTrans();
}

class LongWaitTest : public RunTest {};

// The parent begins a write while the child's save holds SQLite's write lock. Past the
// long wait (3 s) its status line said "Se asteapta baza de date, ocupata de alt program
// (de 3 s)...", over the name of the save that the closing shows while it waits; it
// names the save: "... ocupata de utilizatorul <account> (adresa <station>, sesiunea
// <its process>, din <since>) (de 3 s)...". The wait is given up once told.
TEST_F(LongWaitTest, TheNoticeOfALongWaitNamesTheSaveUnderWay) {
    if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL)
        GTEST_SKIP() << "the server's row locks make no write wait for a database lock";
    QProcess child;
    schema::fixture::StartOtherProgram(child, QStringLiteral("SaveUnderWayChild.HoldsItsSaveUntilTold"), kDatabaseVar,
                                       DBConn->ConnectionString());
    QByteArray out;
    ASSERT_TRUE(schema::fixture::WaitForLine(child, out, kSaving)) << out.toStdString();
    const qint64 process = child.processId();
    const QString notice = QStringLiteral("Se asteapta baza de date, ocupata de ");
    QStringList status;
    Host().onStatusText = [&](const QString& t) { status << t; };
    stravon::engine::setWaitGiveUp([&](int) { return !status.isEmpty() && status.last().startsWith(notice); });
    EXPECT_ANY_THROW(DBConn->BeginTrans());
    stravon::engine::setWaitGiveUp({});
    Host().onStatusText = {};
    schema::fixture::TellToGoOn(child);
    ASSERT_TRUE(child.waitForFinished(schema::fixture::kOtherProgramWaitMs));
    const QString save = notice + QStringLiteral("utilizatorul %1 (adresa %2, sesiunea %3, din ")
                                      .arg(QString(corvalt::fixture::kUser), QSysInfo::machineHostName(),
                                           QString::number(process));
    QString told;
    for (const QString& s : status)
        if (s.startsWith(notice)) told = s;
    EXPECT_TRUE(told.startsWith(save)) << told.toStdString() << " / " << save.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral(") (de 3 s)..."))) << told.toStdString();
    // Its wait over, the status line is cleared.
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().isEmpty()) << status.last().toStdString();
}

}  // namespace

}  // namespace corvalt::payrun
