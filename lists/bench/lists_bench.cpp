// The record set of the extended statements with the effective components
// (GetRcsLsStPlExtins, five rows, ISBz and ISBzEf) over the benchmark month of
// 10,000 employees computed by the payroll run, on the engine CORVALT_TEST_ENGINE
// names: the time of one fetch and the rows it gives. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/statements/modLsStPl.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_ExtinsRecordsetEf(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    modLsStPl::frmLs = window;
    int rows = 0;
    for (auto _ : state) {
        auto rs = modLsStPl::GetRcsLsStPlExtins(5, -1, -1, 0, 0);
        rows = 0;
        while (rs && !rs->Eof()) {
            ++rows;
            rs->MoveNext();
        }
    }
    state.counters["rows"] = rows;
    modLsStPl::frmLs = nullptr;
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
BENCHMARK(BM_ExtinsRecordsetEf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
