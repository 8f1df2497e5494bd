// Test support: this test program run again as another program on the same database,
// for tests of two programs at work on one database at once. The parent starts the
// child on one test of its own; the child's test opens the parent's database in place
// of the one its set-up made.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema::fixture {

// How long a parent waits for the other program to end.
inline constexpr int kOtherProgramWaitMs = 240000;

// Runs the one test `test` ("Suite.Name") of this program in another process with the
// environment variable `variable` set to `database` (the connection string of the
// parent's database), to its end; what it printed. Its end is expected normal, with 0.
inline QString RunOtherProgram(const QString& test, const char* variable, const QString& database) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(variable), database);
    // The child runs its one test whole, not the share of the suite this process runs.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    const bool ended = child.waitForFinished(kOtherProgramWaitMs);
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_TRUE(ended) << out.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    return out;
}

// The child's side: the parent's database `database`, opened and prepared as the
// program prepares it; the database the child's set-up made on `own` goes at once on
// the server (a child leaves none behind).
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

}  // namespace corvalt::schema::fixture
