// The detailed sick-leave list over the benchmark month of 10,000 employees, in
// both layouts, on the engine that CORVALT_TEST_ENGINE names: from the query to the
// laid-out pages of the preview, with persons, work-place and commission totals
// and the grand total. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlFB.h"
#include "lists/statements/modLsStPl.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void detailed(QWidget* window, int& pages, int& rows) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    modLsStPl::frmLs = window;
    modLsStPl::SelLsStPlFBdet(GCf_CuDetFB);
    modLsStPl::frmLs = nullptr;
    QObject::disconnect(c);
}

void BM_DetailedSickList(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    GCf_CuDetFB = int16_t(state.range(0));
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window).type(2, 3).level(0, true).level(1, true).level(2, true).level(3, true).order(2);
    int pages = 0;
    int rows = 0;
    for (auto _ : state) detailed(window, pages, rows);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
// 0 the plain layout, 1 the layout with the certificate columns.
BENCHMARK(BM_DetailedSickList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
