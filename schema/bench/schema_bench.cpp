// A new database made ready: the whole schema built by PrepareDatabase on an empty
// database of the engine CORVALT_TEST_ENGINE names (SQLite by default, a new file;
// "postgres" over loopback with CORVALT_TEST_PG, a new database), as the program's
// first start builds it. Each iteration takes a database of its own; only the
// preparation is timed. A smoke run (BenchmarkRun.h) builds one.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void BM_NewDatabaseReady(benchmark::State& state) {
    for (auto _ : state) {
        auto conn = stravon::DBConnection::create();
        conn->OpenConnection(stravon::testing::testConnectionString());
        QElapsedTimer clock;
        clock.start();
        try {
            corvalt::schema::PrepareDatabase(*conn);
        } catch (const corvalt::Error& e) {
            state.SkipWithError(e.description().toStdString().c_str());
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        conn->CloseConnection();
    }
}
BENCHMARK(BM_NewDatabaseReady)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

}  // namespace

}  // namespace corvalt::schema

CORVALT_BENCHMARK_MAIN()
