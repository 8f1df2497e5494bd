// The program as its entry builds it, for the suites that link every area: the
// registry of every area's windows, the host on a fixture database, the module
// started on the fixture's unit.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "schema/testing/Fixture.h"
#include "shell/ProgramWindows.h"
#include "shell/modApp.h"
#include "shell/wfMain.h"
#include "shell/tests/ShellTestSupport.h"

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.dir.isValid());
        modApp::SetProgramFolder(session.dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(session.dir.filePath(QStringLiteral("prog")));
        recorder.install();
        RegisterProgramWindows();
    }
    void TearDown() override { session.end(); }
    void start() {
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        session.writeSettings(cs);
        session.startHost();
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    }

    HostSession session;
    HostRecorder recorder;
};
