// The incentives' gross-to-net list with the employer's contributions under it,
// every detail level, over the benchmark month of 10,000 employees computed by the
// payroll run, on the engine CORVALT_TEST_ENGINE names: from the statement to the
// laid-out pages (the preview is closed as soon as it opens; the write-back is
// declined). A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/statements/BonusNetLists.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_LsStimNetWithEmployerBlock(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    // Every employee has incentives, so that every one is listed and summed.
    DBConn->Execute(QStringLiteral("UPDATE %1 SET Stimulente = 300 + (Marca % 7) * 50 WHERE Cod_Unit=%2 AND Anul=%3 "
                                   "AND Luna=%4")
                        .arg(DBUtils::MonthTable(QStringLiteral("Extensii")))
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s));
    // The write-back questions answered No without a box.
    Host().onMessageBox = [](const QString&, const QString&, int) { return 7; };
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState s(window);
    for (int i = 0; i < 4; ++i) s.level(i, true);
    s.order(2);
    modLsStPl::frmLs = window;
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    int pages = 0;
    int rows = 0;
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    for (auto _ : state) modLsStPl::LsStimNet();
    QObject::disconnect(c);
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    modLsStPl::frmLs = nullptr;
    liststesting::CloseListWindow(window);
    Host().onMessageBox = {};
    DBConn.reset();
}
BENCHMARK(BM_LsStimNetWithEmployerBlock)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
