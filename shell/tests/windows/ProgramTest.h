// The program as its entry builds it, for the suites that link every area: the
// registry of every area's windows, the host on a fixture database, the module
// started on the fixture's unit.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <set>

#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "shell/ProgramWindows.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/tests/ShellTestSupport.h"

// Closes the modal windows that a window opens on its own way out (the insured
// persons' declaration opens the employer's annex as it closes), so that a walk
// closing the first window is not left inside the next one's loop. A window is
// closed from a posted call, outside the watch's own poll, and the innermost modal
// window first.
class NestedModalCloser {
public:
    NestedModalCloser(const std::set<QWidget*>& before, const QWidget* const& first)
        : watch_(
              [&before, &first]() -> QWidget* {
                  QWidget* w = QApplication::activeModalWidget();
                  if (!first || !w || w == first || before.count(w) || !qobject_cast<wfForm*>(w)) return nullptr;
                  return w;
              },
              [](QWidget* w) {
                  const QPointer<QWidget> window(w);
                  QTimer::singleShot(0, w, [window] {
                      if (window && window->isVisible()) window->close();
                  });
              },
              corvalt::widgets::testing::WindowWatch::Each) {}

private:
    corvalt::widgets::testing::WindowWatch watch_;
};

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
