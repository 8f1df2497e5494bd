// The set-based pre-pass over the benchmark month of 10,000 employees, on the engine
// CORVALT_TEST_ENGINE names (SQLite by default): the whole pass, and the statements it
// ran (read from the SQL trace of one traced pass). A smoke run (BenchmarkRun.h) has
// 100 employees.
#include <benchmark/benchmark.h>

#include "data/DBConnection.h"
#include "pay/mod_CalcTurbo.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

#ifndef PAYRUN_BENCH_EMPLOYEES
#define PAYRUN_BENCH_EMPLOYEES 10000
#endif

namespace corvalt::payrun {

namespace mod_CalcTurbo = pay::mod_CalcTurbo;

namespace {

void BM_TurboPassMonth(benchmark::State& state) {
    const int employees = corvalt::bench::Size(PAYRUN_BENCH_EMPLOYEES, 100);
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    payrun::testing::FillBenchMonth(*DBConn, {employees, 1000});
    payrun::testing::ApplyBenchConfiguration();
    int statements = 0;
    int failures = 0;
    Host().onExecLog = [&statements](const QString&) { ++statements; };
    Host().onMessageBox = [&failures](const QString&, const QString&, int flags) {
        if (flags == 16) ++failures;
        return 1;
    };
    for (auto _ : state) {
        statements = 0;
        mod_CalcTurbo::kT_CalcTurbo(MonthParams::Current());
    }
    if (failures > 0) state.SkipWithError("a step of the pass failed");
    state.counters["employees"] = employees;
    state.counters["statements"] = statements;
    Host() = HostServices();
    DBConn.reset();
}
BENCHMARK(BM_TurboPassMonth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::payrun
