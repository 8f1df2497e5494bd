// A traced run's trace holds every record the run gave it, in the trace's files, the
// file's bound passed or not; its statements are no fewer than those the engine ran.
#include <QTemporaryDir>

#include "data/ExecutionSeam.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/testing/TraceCount.h"
#include "payrun/tests/RunTestSupport.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

namespace {

class TraceCountTest : public RunTest {
protected:
    void TearDown() override {
        TraceFile.clear();
        modApp::SetTraceFileLimit(modApp::kTraceFileLimit);
        RunTest::TearDown();
    }

    struct Traced {
        int64_t given = 0;     // the records the run gave the trace (those it dropped taken off)
        int64_t executed = 0;  // the statements the engine ran
        payrun::testing::TraceCount file;
    };

    // The benchmark month of 40 employees on a database of its own, run traced under
    // the trace file's bound `limit`.
    Traced runTraced(qint64 limit, const QString& file) {
        DBConn = corvalt::fixture::CreateFixtureDatabase();
        payrun::testing::FillBenchMonth(*DBConn, {40, 1000});
        payrun::testing::ApplyBenchConfiguration();
        modApp::SetTraceFileLimit(limit);
        TraceFile = file;
        Traced t;
        const int64_t before = modApp::ExecLogComposed();
        stravon::seam::Reset();
        {
            payrun::PayRun run;
            EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
            EXPECT_TRUE(run.Failures().empty());
        }
        const stravon::seam::Counts sent = stravon::seam::Read();
        modApp::FlushExecLog();
        t.given = modApp::ExecLogComposed() - before;
        t.executed = sent.executions + sent.textStatements;
        TraceFile.clear();
        t.file = payrun::testing::CountTrace(file);
        return t;
    }
};

// Without a bound the one file holds the whole run. Under a bound of half of it the
// run's trace is rotated into two or three files (each record whole in one of them,
// the three rotated ones kept): read together they hold the same records and
// statements. The month's statements traced are at least those the engine ran (the
// run traces each statement it sends, and some of the computation's it does not send
// one by one).
TEST_F(TraceCountTest, TheTraceHoldsEveryRecordTheRunGaveIt) {
    QTemporaryDir dir;
    const Traced whole = runTraced(0, dir.filePath(QStringLiteral("whole.sql")));
    EXPECT_EQ(whole.file.files, 1);
    EXPECT_GT(whole.given, 40);
    EXPECT_EQ(whole.file.records, whole.given);
    EXPECT_GE(whole.file.statements, whole.executed);

    const Traced rotated = runTraced(whole.file.bytes / 2, dir.filePath(QStringLiteral("rotated.sql")));
    EXPECT_GE(rotated.file.files, 2);
    EXPECT_LE(rotated.file.files, 1 + modApp::kTraceOldFiles);
    EXPECT_EQ(rotated.given, whole.given);
    EXPECT_EQ(rotated.file.records, rotated.given);
    EXPECT_EQ(rotated.file.statements, whole.file.statements);
}

}  // namespace

}  // namespace corvalt::payrun
