// The recomputation of the pension declaration's employer row over a month of
// 10 000 employees (payrun::testing::FillBenchMonth, May 2024, every tenth with a
// certificate), its insured rows written from the pay rows, on the engine the run
// chooses (CORVALT_TEST_ENGINE). A smoke run (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_month.h"
#include "data/DBConnection.h"
#include "declarations/modDecCASRefresh.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace {

using corvalt::Currency;
using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);

Value money(const char* text) {
    return Value(Currency::parse(QLatin1String(text)));
}

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    declbench::OpenBenchMonth(kEmployees);
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    // The three work groups, the pension bases and a death grant for one in a hundred.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Grupa=1+Marca%3, Baza_CiCAS=Salar, "
                                   "AjutDeces=CASE WHEN Marca%100=0 THEN 2000 ELSE 0 END") + month);
    DBConn->Execute(QStringLiteral("UPDATE pFoiBoala SET LBu=150, LBa=100, CodBoala=CASE WHEN Marca%7=0 THEN 6 "
                                   "ELSE 0 END") + month);
    // One insured row an employee, its days and incomes by its group.
    DBConn->Execute(QStringLiteral(
        "INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,CM,NN,DD,SS,PPBASS,TV,TVN,TVD,TVS,CASAT,CASTOT,BASS,FAAMBP,TIPD) "
        "SELECT Cod_Unit,Anul,Luna,Marca,1,CASE WHEN Grupa=3 THEN ZileEfLuc ELSE 0 END,"
        "CASE WHEN Grupa=2 THEN ZileEfLuc ELSE 0 END,CASE WHEN Grupa=1 THEN ZileEfLuc ELSE 0 END,"
        "21-ZileEfLuc,Salar,CASE WHEN Grupa=3 THEN Salar ELSE 0 END,CASE WHEN Grupa=2 THEN Salar ELSE 0 END,"
        "CASE WHEN Grupa=1 THEN Salar ELSE 0 END,Salar*0.105,Salar*0.315,0,0,'0' FROM pCorvalt") + month);
    DBConn->Execute(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,DCZZ) VALUES (1,2024,5,15)"));
    DBConn->Execute(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit,An,Ln,ZiNorm) VALUES (1,2024,5,21)"));
    GCf_SalMin = money("3700");
    GCf_Ca_AsS = money("10");
    GCf_BoIcScAsS = 0;
    GCf_NrSMed = money("5");
    GCf_SalMed = money("7567");
    GCf_C_CAS1 = money("35");
    GCf_C_CAS2 = money("29");
    GCf_C_CAS3 = money("25");
    GCf_C_CASin = money("25");
    GCf_pFUSan = money("0.85");
    GCf_C_CASamBp = money("2.25");
    GCf_Vacant = Value(int32_t(90000));
    GCf_CuComExam = Value(int16_t(0));
    GCf_ZiNorm = 21;
}

void BM_RefreshDeclCASAngajator(benchmark::State& state) {
    prepare();
    for (auto _ : state)
        if (!modDeclaratii::Refresh_DeclCASAngajator()) state.SkipWithError("Refresh_DeclCASAngajator failed");
    state.counters["employees"] = kEmployees;
}
BENCHMARK(BM_RefreshDeclCASAngajator)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(10))
    ->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
