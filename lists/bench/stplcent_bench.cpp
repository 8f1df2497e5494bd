// The payroll summary in Romanian over the benchmark month of 10,000 employees, on
// the engine that CORVALT_TEST_ENGINE names: from the sum queries to the laid-out
// pages of the preview. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/ListWindow.h"
#include "lists/modLsStPl.h"
#include "lists/modLsStPlCent.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "pay/run/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void summary(QWidget* window, int& pages, int& rows) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    modLsStPl::frmLs = window;
    modLsStPl::LsStPlCent(0);
    modLsStPl::frmLs = nullptr;
    QObject::disconnect(c);
}

void BM_SummaryPages(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window).type(0, 7);
    int pages = 0;
    int rows = 0;
    for (auto _ : state) summary(window, pages, rows);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    state.counters["failures"] = double(modLsStPl::CentFailures().size());
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
BENCHMARK(BM_SummaryPages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
