// Two programs preparing one new database at once: the second waits for the first
// and finds the schema ready, whichever of them gets the lock first.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"

namespace corvalt::schema {

using namespace corvalt::schema;

namespace {

// In a child process: waits for the start, prepares the database, and ends with 0 when
// it is ready (the error on standard error otherwise).
[[noreturn]] void prepareInChild(const QString& connectionString, int startFd) {
    char go = 0;
    if (read(startFd, &go, 1) != 1) _exit(3);
    try {
        auto conn = stravon::DBConnection::create();
        conn->OpenConnection(connectionString);
        PrepareDatabase(*conn);
        conn->CloseConnection();
        _exit(0);
    } catch (const corvalt::Error& e) {
        std::fprintf(stderr, "%d %d %s: %s\n", getpid(), e.number(), e.source().toUtf8().constData(),
                     e.description().toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    _exit(1);
}

}  // namespace

// Programs opening one new file at the same moment all open it: the first read of the
// file switches it to WAL, and the engine refuses one of two programs doing that at
// once without waiting.
TEST(SchemaConcurrency, ProgramsOpeningOneNewFileTogetherAllOpenIt) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "the race is on the embedded database file";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kTrials = 40;
    constexpr int kPrograms = 3;
    int failed = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const QString cs = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(dir.filePath(QStringLiteral("n%1.db").arg(trial)));
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t children[kPrograms];
        for (pid_t& child : children) {
            child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(start[1]);
                char go = 0;
                if (read(start[0], &go, 1) != 1) _exit(3);
                try {
                    auto conn = stravon::DBConnection::create();
                    conn->OpenConnection(cs);
                    conn->Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS t (x INTEGER)"));
                    conn->CloseConnection();
                    _exit(0);
                } catch (const corvalt::Error& e) {
                    std::fprintf(stderr, "trial %d: %d %s\n", trial, e.number(), e.description().toUtf8().constData());
                }
                _exit(1);
            }
        }
        close(start[0]);
        ASSERT_EQ(write(start[1], "ggg", kPrograms), kPrograms);
        close(start[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
    }
    EXPECT_EQ(failed, 0);
}

TEST(SchemaConcurrency, TwoProgramsPreparingOneNewDatabaseBothFindItReady) {
    // The race is on the one SQLite file of an installation; on a server the preparation
    // holds a session lock, and a whole new schema there takes minutes to build.
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "the race is on the embedded database file";
    const QString cs = stravon::testing::testConnectionString();
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[2] = {-1, -1};
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            prepareInChild(cs, start[0]);
        }
    }
    close(start[0]);
    // Both start together.
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    close(start[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(cs);
    auto rs = conn->Execute(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT Name) FROM SchemaStep"));
    ASSERT_TRUE(rs && !rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), static_cast<int>(Steps().size()));
    EXPECT_EQ(rs->Fields()->Item(1)->Value().toInt32(), static_cast<int>(Steps().size()));
    rs->CloseRecordset();
    EXPECT_TRUE(Upgrade(*conn).applied.isEmpty());
}

}  // namespace corvalt::schema
