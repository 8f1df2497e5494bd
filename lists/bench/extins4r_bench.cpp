// The four-row and the five-row extended statements with the effective components
// ("Ext. ISBzEf (4rd)", "(5rd)") over the benchmark month of 10,000 employees, on the engine that
// CORVALT_TEST_ENGINE names: from the query to the laid-out pages, and from the
// query to the PDF, persons, work-place and commission totals and the general
// total shown. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/statements/ExtinsStatement.h"
#include "lists/ListWindow.h"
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

// One statement to its preview; there the pages are laid out (and, with a path,
// written to PDF) and the preview closed.
void statement(QWidget* window, bool five, const QString& pdf, int& pages, int& rows) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        if (!pdf.isEmpty()) grid->WritePdf(pdf);
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    modLsStPl::frmLs = window;
    if (five)
        modLsStPl::LsStPlExtins5R(-1, -1, 0);
    else
        modLsStPl::LsStPlExtins4R(-1, -1, 0);
    modLsStPl::frmLs = nullptr;
    QObject::disconnect(c);
}

void run(benchmark::State& state, bool five, bool toPdf) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window).level(0, true).level(1, true).level(2, true).level(3, true).tick(
        QStringLiteral("ck_SemnInFooter"));
    QTemporaryDir dir;
    const QString pdf = toPdf ? dir.filePath(QStringLiteral("stat.pdf")) : QString();
    int pages = 0;
    int rows = 0;
    for (auto _ : state) statement(window, five, pdf, pages, rows);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    liststesting::CloseListWindow(window);
    DBConn.reset();
}

void BM_Extins4RPages(benchmark::State& state) { run(state, false, false); }
void BM_Extins4RPdf(benchmark::State& state) { run(state, false, true); }
void BM_Extins5RPages(benchmark::State& state) { run(state, true, false); }
void BM_Extins5RPdf(benchmark::State& state) { run(state, true, true); }
BENCHMARK(BM_Extins4RPages)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Extins4RPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Extins5RPages)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Extins5RPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
