// The monthly timesheet table of the benchmark month (10,000 employees computed by
// the payroll run) with every detail level ticked, drawn from its one statement in
// one pass up to the preview, which is closed as soon as it is up; on the engine
// CORVALT_TEST_ENGINE names. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "lists/ListsWindows.h"
#include "lists/timesheet/frmC_CfgLstPontaj.h"
#include "lists/timesheet/modLsPontaj.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_PontajTable(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    RegisterListsWindows();
    auto* window = static_cast<lists::frmC_CfgLstPon*>(modApp::WindowFactoryOf(QLatin1String(lists::kPontWindowName))());
    window->Init();
    modApp::RegisterInstance(window->objectName(), window);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    for (int i = 0; i < 4; ++i)
        window->findChild<fernholt::DBCheckBox*>(QStringLiteral("x_Niv(%1)").arg(i))->setValue(1);
    corvalt::print::TabulorGrid* grid = window->grid();
    int rows = 0;
    QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid, [&](corvalt::print::PreviewDialog* p) {
        rows = grid->GetRowCount();
        QTimer::singleShot(0, p, [p] { p->reject(); });
    });
    for (auto _ : state) modLsPont::SelLsPont();
    state.counters["rows"] = rows;
    delete window;
    DBConn.reset();
}
BENCHMARK(BM_PontajTable)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
