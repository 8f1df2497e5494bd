// The meal-voucher list by hours worked over the benchmark month of 10,000 employees
// computed by the payroll run, on the engine CORVALT_TEST_ENGINE names: the rows
// fetched, the calculated count of every employee, the list laid out by commission
// and work place in the list output window up to its preview. A smoke run has 100
// employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/ListsWindows.h"
#include "lists/bank/VoucherLists.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/bank/modLsDive.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_MealVouchersByHours(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    GCf_CuTicMasa = 1;
    GCf_LimTicMasa = 1;
    GCf_RotTicMasa = 0;
    int32_t n = 0;
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=1, NrTichMasa=20, Ore_Normat=8, "
                                   "Ore_Zi=CASE WHEN Ore_Zi>0 THEN Ore_Zi ELSE 8 END WHERE Cod_Unit=%1")
                        .arg(CCod_Unit),
                    n, 0);
    RegisterListsWindows();
    modLsDive::RegisterVoucherListBuilders();
    auto* window = new lists::frmC_CfgLstDive();
    window->Init();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    liststesting::ListState(window).type(0, 2, QStringLiteral("1-Generic;2-La ore lucrate;3-Restransa"));
    for (int i = 0; i < 4; ++i) liststesting::ListState(window).level(i, true);
    int rows = 0;
    for (auto _ : state) {
        frm_Tabulor = new frmC_Tabulor();
        corvalt::print::TabulorGrid* g = frm_Tabulor->xSgr_Lst1();
        QObject::connect(g, &corvalt::print::TabulorGrid::previewOpened, g, [&, g](corvalt::print::PreviewDialog* p) {
            rows = g->GetRowCount();
            QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
        });
        modLsDive::SelLsDive(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["rows"] = double(rows);
    delete window;
    DBConn.reset();
}
BENCHMARK(BM_MealVouchersByHours)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
