// The certificates window over the benchmark month of 10,000 employees computed by
// the payroll run, on the engine CORVALT_TEST_ENGINE names: the time of loading its
// employee grid (the query, the field set-up and the binding of the grid) and of one
// sort of the grid by a column. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/frmC_Adev.h"
#include "lists/testing/ListFixture.h"
#include "pay/run/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

// The rows of the grid's recordset, every one fetched.
int rowsOf(lists::frmC_Adev& w) {
    const auto rs = w.Employees();
    if (!rs || rs->IsEmpty()) return 0;
    rs->MoveLast();
    const int n = rs->RecCount();
    rs->MoveFirst();
    return n;
}

struct Window {
    Window() {
        DBConn = liststesting::CreateBenchListDatabase(kEmployees);
        payrun::testing::ApplyBenchConfiguration();
        TestMode = false;
        window = new lists::frmC_Adev();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        ok = window->Init();
    }
    ~Window() {
        delete window;
        DBConn.reset();
    }
    lists::frmC_Adev* window = nullptr;
    bool ok = false;
};

void BM_AdevEmployeeGrid(benchmark::State& state) {
    Window w;
    if (!w.ok) {
        state.SkipWithError("the window did not load");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        w.window->RefreshPers(false, false);
        rows = rowsOf(*w.window);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AdevEmployeeGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AdevSortByColumn(benchmark::State& state) {
    Window w;
    if (!w.ok) {
        state.SkipWithError("the window did not load");
        return;
    }
    int16_t column = 0;
    lattora::DBGrid* grid = w.window->persGrid();
    for (int16_t i = 0; i < grid->Columns()->Count(); ++i)
        if (grid->Columns()->Item(i)->DataField() == QLatin1String("CNP")) column = i;
    int rows = 0;
    for (auto _ : state) {
        lattora::SortGridByColumn(grid, column);
        rows = rowsOf(*w.window);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AdevSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
