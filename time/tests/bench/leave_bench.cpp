// The general take-over of the leave bases (PrelGenBzConc) over 10 000 employees of
// the working month (May 2024), each with his three archived months (April, March
// and February 2024), on the engine the run chooses (CORVALT_TEST_ENGINE). A smoke run
// (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "data/DBConnection.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/annualleave/mod_Conced.h"

namespace corvalt::time {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);
constexpr int kFirst = 1000;  // above the fixture's own employees

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
    InArh = false;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
                                .arg(kFirst)
                                .arg(kFirst + kEmployees - 1);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, 5, i FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, 5, i FROM n"));
    // April is the fixture's archived month; March and February get their parameters.
    for (int month : {3, 2})
        DBConn->Execute(QStringLiteral("INSERT INTO pArhCfgLuna (Cod_Unit, Anul, Luna, InRON, ZiNorm) VALUES (1, 2024, %1, 1, 21)")
                            .arg(month));
    for (int month : {4, 3, 2})
        DBConn->Execute(numbers + QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, SalBaza, SumSpPerm) "
                                                 "SELECT 1, 2024, %1, i, 3000 + i, 200 FROM n")
                                      .arg(month));
}

void BM_PrelGenBzConc(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        int employees = 0;
        const mod_Conced::TakeOverResult r = mod_Conced::PrelGenBzConc(&employees);
        if (r.failed) state.SkipWithError("PrelGenBzConc failed");
    }
    state.counters["employees"] = kEmployees;
    state.counters["per_employee_ms"] =
        benchmark::Counter(double(kEmployees), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrelGenBzConc)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
