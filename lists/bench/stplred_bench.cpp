// The reduced statement ("Redus, fara detalii (1rd)") with its summary block over the
// benchmark month of 10,000 employees, on the engine that CORVALT_TEST_ENGINE names:
// from the query to the laid-out pages of the preview, persons, work-place and
// commission totals and the general total shown. A smoke run has 100 employees.
// After the timed runs the statement is made once more and must come out whole (one
// preview, no box, no failed amount); the suite checks the same on a thousand.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed.h"
#include "lists/statements/modLsStPl.h"
#include "lists/testing/ListChecks.h"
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

void statement(QWidget* window, int& pages, int& rows) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    modLsStPl::frmLs = window;
    modLsStPl::LsStPlBrevik_2022();
    modLsStPl::frmLs = nullptr;
    QObject::disconnect(c);
}

void BM_ReducedWithBlockPages(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window)
        .type(0, 200)
        .level(0, true)
        .level(1, true)
        .level(2, true)
        .level(3, true)
        .tick(QStringLiteral("ck_SemnInFooter"))
        .tick(QStringLiteral("ck_PuneCentralizator"));
    int pages = 0;
    int rows = 0;
    for (auto _ : state) statement(window, pages, rows);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    state.counters["failures"] = double(modLsStPl::RedFailures().size());
    modLsStPl::frmLs = window;
    const liststesting::Printed p = liststesting::PrintList(window);
    modLsStPl::frmLs = nullptr;
    const QString fault = liststesting::IncompleteList(p, modLsStPl::RedFailures());
    if (!fault.isEmpty()) state.SkipWithError(fault.toStdString().c_str());
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
BENCHMARK(BM_ReducedWithBlockPages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
