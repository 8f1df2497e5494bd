// On SQLite, one program writes at a time: the payroll run, committing group after
// group, lets another program's save in between two groups (the waiting writer's turn,
// SqliteSession.cpp), so that a save during a run gets through while the run goes on;
// and a save that waits long for a run's group tells the clerk on the status line what
// holds the database. The run is this program again as a child, on the same database.
#include <QMutex>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "data/testing/TestDatabase.h"
#include "payrun/MonthHold.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunTestSupport.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "schema/testing/OtherProgram.h"
#include "shell/Globals.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::payrun {

namespace {

const char* const kModeVar = "CORVALT_TEST_HANDOVER";
const char* const kDatabaseVar = "CORVALT_TEST_HANDOVER_DATABASE";
using schema::fixture::kOtherProgramWaitMs;
// Groups of kGroup employees, long against the moment between a group's commit and the
// next one's begin, and enough of them that the run outlasts the parent's saves.
constexpr int kEmployees = 2000;
constexpr int kGroup = 50;
// The saves during one run, each within two of its groups.
constexpr int kSaves = 12;

class HandoverTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        payrun::testing::ApplyBenchConfiguration();
        useProgramDeductionSteps();
        // Time standing still: the run commits each kGroup employees.
        PayRun::SetGroupEmployees(kGroup);
        PayRun::SetRepaintClock([] { return int64_t(1'000'000); });
    }
    void TearDown() override {
        staff::SetRunCheckpoint({});
        PayRun::SetGroupEmployees(0);
        PayRun::SetRepaintClock(nullptr);
        RunTest::TearDown();
    }
};

// The child's side: "run" runs the month, saying "RUNNING" at its first group's commit;
// "hold" pauses before its first group's commit (its write transaction open) until a
// line comes on its input. It prints how the run ended.
class HandoverChild : public HandoverTest {};

TEST_F(HandoverChild, RunsThePayroll) {
    const QString mode = qEnvironmentVariable(kModeVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by HandoverTest only";
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    corvalt::schema::PrepareDatabase(*DBConn);
    bool said = false;
    staff::SetRunCheckpoint([&](const char* at) {
        if (said) return;
        if (mode == QLatin1String("run") && QByteArray(at) == "group:committed") {
            said = true;
            std::printf("RUNNING\n");
            std::fflush(stdout);
        } else if (mode == QLatin1String("hold") && QByteArray(at) == "group:stored") {
            said = true;
            schema::fixture::HoldUntilTold("HOLDING");
        }
    });
    PayRun run;
    const RunEnd end = run.Run();
    std::printf("RESULT %s stored %d\n", end == RunEnd::Finished ? "finished" : "other", run.timing().stored);
    std::fflush(stdout);
}

void startChild(QProcess& child, const QString& mode) {
    schema::fixture::StartOtherProgram(child, QStringLiteral("HandoverChild.RunsThePayroll"), kDatabaseVar,
                                       DBConn->ConnectionString(), {{kModeVar, mode}});
}

// A clerk's save of the unit's row on a session of its own, as a window saves: a
// transaction that waits for the write lock, one update, the commit.
void save(stravon::DBConnection& conn) {
    conn.BeginTrans();
    conn.Execute(QStringLiteral("UPDATE CFGCorvalt SET Curent=Curent WHERE CodNod=1"));
    conn.CommitTrans();
}

class HandoverTestSqlite : public HandoverTest {
protected:
    void SetUp() override {
        HandoverTest::SetUp();
        if (stravon::testing::onPostgres()) GTEST_SKIP() << "PostgreSQL's writers do not wait for each other";
        payrun::testing::FillBenchMonth(*DBConn, {kEmployees, 1000});
    }
};

// Saved while the run goes on: each save gets in between two of the run's groups,
// while the run still has groups to go, and at the latest after the group the run was
// computing when the save began and the one it may have begun since (without the
// hand-over the save would wait for the write lock until the run's end). The run's
// progress is the number of the month's rows it has stored, each of whose gross of -1,
// which no computation gives, it replaced; read in the save's transaction, while the
// run waits for it.
TEST_F(HandoverTestSqlite, ASaveDuringTheRunGetsInBetweenTwoGroups) {
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=-1 WHERE Cod_Unit=1"));
    QProcess child;
    QByteArray out;
    startChild(child, QStringLiteral("run"));
    ASSERT_TRUE(schema::fixture::WaitForLine(child, out, "RUNNING")) << out.toStdString();
    auto clerk = stravon::DBConnection::create();
    clerk->OpenConnection(DBConn->ConnectionString());
    const auto storedSoFar = [&clerk] {
        const auto rs =
            clerk->Execute(QStringLiteral("SELECT COUNT(*) FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 "
                                          "AND Luna=5 AND Brut<>-1"));
        return rs->Fields()->Item(0)->Value().toInt32();
    };
    struct Save {
        int before, at;
    };
    std::vector<Save> saves;
    // Without the hand-over a save still finds the lock free now and then, in the moment
    // between a group's commit and the next one's begin: a dozen saves, each in between
    // the next two groups, are not that lucky.
    for (int k = 0; k < kSaves; ++k) {
        const int before = storedSoFar();
        clerk->BeginTrans();
        clerk->Execute(QStringLiteral("UPDATE CFGCorvalt SET Curent=Curent WHERE CodNod=1"));
        const int at = storedSoFar();
        clerk->CommitTrans();
        saves.push_back({before, at});
    }
    clerk->CloseConnection();
    ASSERT_TRUE(child.waitForFinished(kOtherProgramWaitMs));
    out += child.readAll();
    ASSERT_TRUE(out.contains("RESULT finished")) << out.toStdString();
    const int stored =
        count(QStringLiteral("pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Brut<>-1"));
    ASSERT_GT(stored, 2 * kSaves * kGroup);
    for (const Save& s : saves) {
        EXPECT_LT(s.at, stored) << "the save waited for the run's end";
        EXPECT_LE(s.at - s.before, 2 * kGroup)
            << "the save waited " << s.at - s.before << " employees' stores";
    }
}

// A save that waits for a group the run holds open tells, after a few seconds, what
// holds the database: the run, its month and unit, its workstation and account. It
// gets through once the group ends.
TEST_F(HandoverTestSqlite, ASaveThatWaitsLongSaysItWaitsForTheRun) {
    QMutex told;
    QString status;
    Host().onStatusText = [&](const QString& t) {
        const QMutexLocker hold(&told);
        status = t;
    };
    QProcess child;
    QByteArray out;
    startChild(child, QStringLiteral("hold"));
    ASSERT_TRUE(schema::fixture::WaitForLine(child, out, "HOLDING")) << out.toStdString();
    std::atomic<bool> saved{false};
    QString failure;
    std::thread clerk([&] {
        try {
            auto conn = stravon::DBConnection::create();
            conn->OpenConnection(DBConn->ConnectionString());
            save(*conn);
            conn->CloseConnection();
            saved = true;
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    });
    const QString expected = QStringLiteral(
                                 "Se asteapta baza de date, ocupata de Recalcul salarii pentru luna "
                                 "05.2024 a unitatii 1 (statia ") +
                             QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
                             MonthHold::Me(kWorkRun).account + QStringLiteral(")");
    const bool shown = QTest::qWaitFor(
        [&] {
            const QMutexLocker hold(&told);
            return status.startsWith(expected);
        },
        kOtherProgramWaitMs);
    schema::fixture::TellToGoOn(child);
    clerk.join();
    EXPECT_TRUE(shown) << status.toStdString();
    EXPECT_TRUE(saved) << failure.toStdString();
    // Its wait over, the status line is cleared.
    EXPECT_TRUE(status.isEmpty()) << status.toStdString();
    ASSERT_TRUE(child.waitForFinished(kOtherProgramWaitMs));
    out += child.readAll();
    EXPECT_TRUE(out.contains("RESULT finished")) << out.toStdString();
}

}  // namespace

}  // namespace corvalt::payrun
