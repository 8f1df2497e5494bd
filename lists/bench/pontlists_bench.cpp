// The linear timesheet of the benchmark month (10,000 employees computed by the
// payroll run): the grid fills itself over the list's own connection, one row per
// employee, up to the preview, which is closed as soon as it is up; on the engine
// CORVALT_TEST_ENGINE names. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "controls/bound/DBComboBox.h"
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

void BM_PontajXls(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    RegisterListsWindows();
    auto* window = static_cast<lists::frmC_CfgLstPon*>(modApp::WindowFactoryOf(QLatin1String(lists::kPontWindowName))());
    window->Init();
    modApp::RegisterInstance(window->objectName(), window);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(1)"))->setID(corvalt::Value(int32_t(1)));
    corvalt::print::TabulorGrid* grid = window->grid();
    int rows = 0;
    QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid, [&](corvalt::print::PreviewDialog* p) {
        rows = grid->GetRowCount();
        QTimer::singleShot(0, p, [p] { p->reject(); });
    });
    for (auto _ : state) modLsPont::SelLsPont();
    state.counters["rows"] = rows;
    if (rows == 0) state.SkipWithError("the linear list printed no row");
    delete window;
    DBConn.reset();
}
BENCHMARK(BM_PontajXls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
