// Start-up: the program from its launch to its ready workspace on an initialised
// unit (the embedded database of a fixture unit), beside a bare Qt main window
// (startup_bare_window, a program linked with Qt alone) from its launch to its
// first paint. Each is a process of its own, timed from launch to exit; each ends
// the moment it is ready. The program runs as this executable in its child mode:
// the program's own main with a watch that ends it when its workspace is ready.
// The run ends with the ratio. A smoke run (BenchmarkRun.h) launches each once,
// without the warming launch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include "data/DBConnection.h"
#include "platform/widgets/testing/BenchmarkRatios.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "app/ProgramWindows.h"
#include "shell/Session.h"
#include "shell/wfMainForm.h"

namespace corvalt::app {

int corvaltMain(int argc, char** argv);

namespace {

// ---------------------------------------------------------------- the children

void paintAndEnd() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    _exit(0);
}

// Watches, from the moment the application exists, for the workspace to be ready:
// the module's start-up has returned to the program's own event loop with the unit
// loaded.
void watchForReady() {
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [clock] {
        if (QThread::currentThread()->loopLevel() == 1 && fMain && UnitLoaded) paintAndEnd();
        if (clock->elapsed() > 60000) _exit(3);  // a box is waiting for an answer
    });
    timer->start(0);
}

int program(int argc, char** argv) {
    qAddPreRoutine(&watchForReady);
    RegisterProgramWindows();
    return corvaltMain(argc, argv);
}

// ---------------------------------------------------------------- the parent

struct Launch {
    QTemporaryDir home;
    QString database;
};

Launch& launch() {
    static Launch l = [] {
        Launch made;
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        made.database = cs.section(QStringLiteral("Data Source="), 1).section(u';', 0, 0);
        return made;
    }();
    return l;
}

// Runs a program (this executable in its child mode, or the bare window) and returns
// its time from launch to exit in seconds, or a negative number when it failed.
double runChild(const QString& mode) {
    Launch& l = launch();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), l.home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), l.home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), l.home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CORVALT_DB"), l.database);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), l.home.filePath(QStringLiteral("run")));
    QDir().mkpath(l.home.filePath(QStringLiteral("run")));
    QFile::setPermissions(l.home.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    child.setProcessEnvironment(env);
    if (mode == QStringLiteral("bare"))
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/startup_bare_window"), {});
    else
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child=program"), QStringLiteral("7")});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

void timeChild(benchmark::State& state, const QString& mode) {
    // The first launch also warms the machine's caches; a smoke run's one launch
    // proves as much.
    if (!corvalt::bench::Smoke() && runChild(mode) < 0) {
        state.SkipWithError("the child did not reach its ready state");
        return;
    }
    for (auto _ : state) {
        const double seconds = runChild(mode);
        if (seconds < 0) {
            state.SkipWithError("the child did not reach its ready state");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ProgramToTheReadyWorkspace(benchmark::State& state) {
    timeChild(state, QStringLiteral("program"));
}
BENCHMARK(BM_ProgramToTheReadyWorkspace)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5));

void BM_BareQtMainWindow(benchmark::State& state) {
    timeChild(state, QStringLiteral("bare"));
}
BENCHMARK(BM_BareQtMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5));

}  // namespace

}  // namespace corvalt::app

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--child=program") == 0) {
        // The module's command line, as the workspace starts it: "corvalt 7".
        argv[1] = argv[0];
        return corvalt::app::program(argc - 1, argv + 1);
    }
    qputenv("CORVALT_TEST_ENGINE", "sqlite");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    corvalt::testing::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string iterations = corvalt::bench::IterationsName(5);
    reporter.printRatio("ready workspace vs a bare Qt main window",
                        "BM_ProgramToTheReadyWorkspace" + iterations + "/manual_time",
                        "BM_BareQtMainWindow" + iterations + "/manual_time", 1.5);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
