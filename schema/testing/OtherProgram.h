// Test support: this test program run again as another program on the same database,
// for tests of two programs at work on one database at once. The parent starts the
// other program on one test of its own, with the parent's database (and a mode where
// the test has several) in the environment; the other's test opens the parent's
// database in place of the one its set-up made. The parent either waits for its end
// (RunOtherProgram) or reads it line by line until it says where it is (WaitForLine),
// the other pausing there until the parent writes a line to it (HoldUntilTold,
// TellToGoOn).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema::fixture {

// How long a parent waits for the other program to come to a point or to end.
inline constexpr int kOtherProgramWaitMs = 240000;

// A variable of the other program's environment and its value.
using Setting = std::pair<const char*, QString>;

// Starts `other` on the one test `test` ("Suite.Name") of this program, the
// environment variable `variable` set to `database` (the connection string of the
// parent's database) and each of `settings` set too. The other runs its one test
// whole, not the share of the suite this process runs.
inline void StartOtherProgram(QProcess& other, const QString& test, const char* variable, const QString& database,
                              std::initializer_list<Setting> settings = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(variable), database);
    for (const auto& [name, value] : settings) env.insert(QLatin1String(name), value);
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
}

// Runs the one test `test` of this program in another process (as StartOtherProgram),
// to its end; what it printed. Its end is expected normal, with 0.
inline QString RunOtherProgram(const QString& test, const char* variable, const QString& database) {
    QProcess other;
    StartOtherProgram(other, test, variable, database);
    const bool ended = other.waitForFinished(kOtherProgramWaitMs);
    const QString out = QString::fromUtf8(other.readAll());
    EXPECT_TRUE(ended) << out.toStdString();
    EXPECT_EQ(other.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(other.exitCode(), 0) << out.toStdString();
    return out;
}

// Reads what the other program prints into `out` until it has printed `line` (true)
// or has ended, or the wait's bound has passed (false).
inline bool WaitForLine(QProcess& other, QByteArray& out, const char* line) {
    const QDeadlineTimer deadline(kOtherProgramWaitMs);
    while (!out.contains(line)) {
        if (other.state() == QProcess::NotRunning || deadline.hasExpired()) {
            out += other.readAll();
            return out.contains(line);
        }
        other.waitForReadyRead(100);
        out += other.readAll();
    }
    return true;
}

// The other program's pause: it prints `line`, then waits for a line from the parent;
// the end of its input (the parent gone) lets it go on too.
inline void HoldUntilTold(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
    char told[16];
    [[maybe_unused]] const char* read = std::fgets(told, sizeof told, stdin);
}

// The parent's word to a paused program to go on, written before anything waits.
inline void TellToGoOn(QProcess& other) {
    other.write("go\n");
    other.waitForBytesWritten(kOtherProgramWaitMs);
    other.closeWriteChannel();
}

// The other program's side: the parent's database `database`, opened and prepared as
// the program prepares it; the database its set-up made on `own` goes at once on the
// server (the other program leaves none behind).
inline std::shared_ptr<stravon::DBConnection> OpenParentsDatabase(stravon::DBConnection& own,
                                                                  const QString& database) {
    QString ownName;
    if (stravon::testing::onPostgres())
        if (auto rs = own.Execute(QStringLiteral("SELECT current_database()")); rs && !rs->Eof())
            ownName = rs->Fields()->Item(0)->Value().toText();
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(database);
    if (!ownName.isEmpty()) conn->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(ownName));
    corvalt::schema::PrepareDatabase(*conn);
    return conn;
}

// The other program's side of a plain store: `statements` run in one transaction of a
// connection of its own to the parent's database (named by `variable`), then "STORED"
// printed for the parent.
inline void StoreInParents(const char* variable, const QStringList& statements) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(qEnvironmentVariable(variable));
    conn->BeginTrans();
    for (const QString& sql : statements) conn->Execute(sql);
    conn->CommitTrans();
    conn->CloseConnection();
    std::printf("STORED\n");
    std::fflush(stdout);
}

// The parent's side of it: the other program started on its one test `test`, the
// parent's database `database` in `variable` and the one statement it stores in
// `statementVariable`, waited for until it has stored.
inline void StoreByOtherProgram(const QString& test, const char* variable, const QString& database,
                                const char* statementVariable, const QString& statement) {
    QProcess other;
    StartOtherProgram(other, test, variable, database, {{statementVariable, statement}});
    ASSERT_TRUE(other.waitForFinished(kOtherProgramWaitMs));
    const QString out = QString::fromUtf8(other.readAll());
    ASSERT_TRUE(out.contains(QLatin1String("STORED"))) << out.toStdString();
}

}  // namespace corvalt::schema::fixture
