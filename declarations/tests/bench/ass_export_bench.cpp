// The writing of annex a and of the sick-leave annex A2 of the health declarations for
// a month of 10 000 employees (payrun::testing::FillBenchMonth, May 2024): one insured
// row per employee in two health funds, one certificate row per sick-leave certificate
// of the month, and the employer's records; each iteration runs the query and the DBF
// writer, on the engine the run chooses (CORVALT_TEST_ENGINE). A smoke run
// (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_month.h"
#include "declarations/mod_ExpDecAsS.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/modDBF.h"

namespace corvalt::declarations {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    declbench::OpenBenchMonth(kEmployees);
    declbench::FillHealthDeclaration();
}

void write(benchmark::State& state, const modDBF::DBFLayout& layout,
           const std::function<std::shared_ptr<stravon::DBRecordset>()>& rows) {
    prepare();
    QTemporaryDir folder;
    for (auto _ : state)
        if (!modDBF::CreaDBF(layout, rows(), folder.path(), QStringLiteral("anexa.DBF")))
            state.SkipWithError("the file was not written");
    state.counters["employees"] = kEmployees;
}

void BM_AnnexA(benchmark::State& state) {
    prepare();
    write(state, mod_ExpDecAsS::GetStruExpDBF_AsS3a(0), [] { return mod_ExpDecAsS::GetRcsExp_AsS3a(255, 0); });
}
BENCHMARK(BM_AnnexA)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

void BM_AnnexA2(benchmark::State& state) {
    prepare();
    write(state, mod_ExpDecAsS::GetStruExpDBF_CMA2(), [] { return mod_ExpDecAsS::GetRcsExp_CMA2(255); });
}
BENCHMARK(BM_AnnexA2)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
