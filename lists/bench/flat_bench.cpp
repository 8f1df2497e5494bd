// The flat statement (LsStPlXls) and the minimum-wage statement (LsStPlSubSalMin)
// over the benchmark month of 10,000 employees, on the engine that
// CORVALT_TEST_ENGINE names: from the query to the preview opening. The second
// benchmark computes the days of active contract of every employee first, through the
// one routine, as the statements of the minimum-base rule do. A smoke run has 100
// employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "lists/statements/FlatLists.h"
#include "lists/statements/LegalStatements.h"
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

// Runs one list and returns the row count of its grid, read at the moment the preview opens. If no
// preview opens, the result stays 0.
int printed(QWidget* window, void (*list)()) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    int rows = 0;
    // The handler writes to the local rows by reference and the grid outlives this call, so the
    // connection is cut before returning. Otherwise each further iteration would also add one more
    // handler.
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        rows = grid->GetRowCount();
                                        // The zero timer puts the closing off until control is
                                        // back in the event loop, after this handler has returned.
                                        // With p as its context, the timer is dropped if the
                                        // dialog goes first.
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    // The list function takes no arguments, so the window is handed over through this global,
    // which is set only for the length of the call.
    modLsStPl::frmLs = window;
    list();
    modLsStPl::frmLs = nullptr;
    QObject::disconnect(c);
    return rows;
}

// Shared set-up of both benchmarks. The connection comes first, as the later steps work on it; the
// caller closes the window and then resets DBConn.
QWidget* benchWindow() {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window)
        .text(QStringLiteral("dbtx_margS"), QStringLiteral("10"))
        .text(QStringLiteral("dbtx_margJ"), QStringLiteral("10"));
    return window;
}

void BM_FlatStatement(benchmark::State& state) {
    QWidget* window = benchWindow();
    int rows = 0;
    // Only the loop is timed, so building the database and opening the window don't count.
    for (auto _ : state) rows = printed(window, &modLsStPl::LsStPlXls);
    state.counters["rows"] = rows;
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
BENCHMARK(BM_FlatStatement)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MinimumWageWithContractDays(benchmark::State& state) {
    QWidget* window = benchWindow();
    // Everyone below the minimum wage, so that every employee is drawn.
    GCf_SalMin = corvalt::Value(1.0e9);
    // Without a WHERE clause this reaches every row of the table, whatever its unit or month.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Grupa=3"));
    int rows = 0;
    int64_t days = 0;
    for (auto _ : state) {
        // The query stands inside the loop, so its cost and that of one routine call per row are
        // part of the measured time.
        auto marcas = DBConn->Execute(QStringLiteral("SELECT Marca FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=%2 AND "
                                                     "Luna=%3")
                                          .arg(CCod_Unit)
                                          .arg(GCf_A_s)
                                          .arg(GCf_L_s));
        for (; !marcas->Eof(); marcas->MoveNext())
            days += stravon::CallFunction(DBConn, QStringLiteral("Corvalt_ZileContractActiv"),
                                          {corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s),
                                           marcas->Fields()->Item(0)->Value(), corvalt::Value(int16_t(2))})
                        .toInt32();
        rows = printed(window, &modLsStPl::LsStPlSubSalMin);
    }
    // The rows are those of the last iteration, while days is the sum over all of them: with three
    // iterations, three times one pass.
    state.counters["rows"] = rows;
    state.counters["days"] = double(days);
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
BENCHMARK(BM_MinimumWageWithContractDays)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so this must come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
