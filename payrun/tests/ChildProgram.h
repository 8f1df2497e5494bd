// This test program again as a child, on the parent's database: started on one test
// of its own with a mode in the environment, read line by line until it says where
// it is, and paused where it says so until the parent writes a line to it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cstdio>

#include "data/DBConnection.h"
#include "shell/Globals.h"

namespace corvalt::childtest {

// How long a parent waits for a child to come to a point or to end.
inline constexpr int kChildWaitMs = 240000;

// Starts `child` on the test `test` ("Suite.Name"), `modeVar` set to `mode` and
// `databaseVar` to the parent's database; the child runs its one test whole, not the
// share of the suite this process runs.
inline void StartChild(QProcess& child, const char* test, const char* modeVar, const QString& mode,
                       const char* databaseVar) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(modeVar), mode);
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.insert(QLatin1String(databaseVar), DBConn->ConnectionString());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
}

// Reads what the child prints into `out` until it has printed `line` (true) or has
// ended, or the wait's bound has passed (false).
inline bool WaitForLine(QProcess& child, QByteArray& out, const char* line) {
    const QDeadlineTimer deadline(kChildWaitMs);
    while (!out.contains(line)) {
        if (child.state() == QProcess::NotRunning || deadline.hasExpired()) {
            out += child.readAll();
            return out.contains(line);
        }
        child.waitForReadyRead(100);
        out += child.readAll();
    }
    return true;
}

// The child's pause: it prints `line`, then waits for a line from the parent; the end
// of its input (the parent gone) lets it go on too.
inline void HoldUntilTold(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
    char told[16];
    [[maybe_unused]] const char* read = std::fgets(told, sizeof told, stdin);
}

// The parent's word to a paused child to go on, written before anything waits.
inline void TellToGoOn(QProcess& child) {
    child.write("go\n");
    child.waitForBytesWritten(kChildWaitMs);
    child.closeWriteChannel();
}

}  // namespace corvalt::childtest
