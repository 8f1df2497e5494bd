// The take-over of the unemployment declaration's insured rows over a month of 10 000
// employees (payrun::testing::FillBenchMonth, May 2024), with the refresh of the
// employer row's fund, on the engine the run chooses (CORVALT_TEST_ENGINE). A smoke
// run (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_month.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/modDecSom.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace {

using corvalt::Currency;
using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    declbench::OpenBenchMonth(kEmployees);
    // Both guarantee-fund kinds, one in twenty exempt, the contribution on the salary.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=Salar, CiSom=Salar*0.005, Brut=Salar, "
                                   "CuFGarS=Marca%2, ScutSomA=CASE WHEN Marca%20=0 THEN 1 ELSE 0 END "
                                   "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    DBConn->Execute(QStringLiteral("INSERT INTO pXA2 (Cod_Unit,AD,LD,CF) VALUES (1,2024,5,1234567)"));
    GCf_Cu_Som = Value(Currency::parse(QStringLiteral("0.5")));
    GCf_SalMin = Value(Currency::parse(QStringLiteral("3700")));
    GCf_Vacant = Value(int32_t(90000));
    GCf_ZiNorm = 21;
}

void BM_PrelGenSom(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        if (modDecSom::TakeOver() != modDecSom::TakeOverResult::Done) state.SkipWithError("take-over failed");
        if (!modDecSom::RefreshEmployerFS()) state.SkipWithError("refresh of FS failed");
    }
    state.counters["employees"] = kEmployees;
    auto rows = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM pXA1 WHERE Cod_Unit=1 AND AD=2024 AND LD=5"));
    state.counters["insured"] = rows ? rows->GetFldAsLong(QStringLiteral("N")) : 0;
}
BENCHMARK(BM_PrelGenSom)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
