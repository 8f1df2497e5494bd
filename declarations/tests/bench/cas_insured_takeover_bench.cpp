// The general take-over of the pension declaration's insured rows over a month of
// 10 000 employees (payrun::testing::FillBenchMonth, May 2024, every tenth with a
// certificate; one in fifty sharing its personal code with the next number), then the
// day correction and the employer row's recomputation, on the engine the run chooses
// (CORVALT_TEST_ENGINE). Each iteration deletes, inserts, cleans up and merges the
// month's rows again. BM_TakeOverInsuredUnitMonth takes over a real unit's month of as
// many employees (January 2027, every rule on). A smoke run (BenchmarkRun.h) has 100
// employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_month.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecCASPrel.h"
#include "declarations/modDecCASRefresh.h"
#include "payrun/testing/UnitMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"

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
    DBConn->Execute(
        QStringLiteral("UPDATE pCorvalt SET Grupa=1+Marca%3, Baza_CiCAS=Salar, CiCAS=Salar*0.25") + month);
    DBConn->Execute(
        QStringLiteral("UPDATE pFoiBoala SET LBu=150, LBa=100, CodBoala=CASE WHEN Marca%7=0 THEN 6 "
                       "ELSE 0 END") +
        month);
    DBConn->Execute(
        QStringLiteral("UPDATE pPerson SET CNP=CAST(1800101000000+Marca-(CASE WHEN Marca%50=1 THEN 1 "
                       "ELSE 0 END) AS VARCHAR(13)) WHERE Cod_Unit=1"));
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
    GCf_FBdAsS = 0;
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    modDecCAS::SolveRecXA12(QString(), modDeclaratii::RstDateUnit);
}

// The month open, taken over each iteration.
void takeOver(benchmark::State& state) {
    for (auto _ : state) {
        if (modDecCAS::TakeOver() != modDecCAS::TakeOverResult::Done) state.SkipWithError("TakeOver failed");
        if (!modDecCAS::CorrectDays(modDeclaratii::GetZiNorm())) state.SkipWithError("CorrectDays failed");
        if (!modDeclaratii::Refresh_DeclCASAngajator())
            state.SkipWithError("Refresh_DeclCASAngajator failed");
    }
    const auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM pXA11 WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3")
                                        .arg(CCod_Unit)
                                        .arg(GCf_A_s)
                                        .arg(GCf_L_s));
    state.counters["insured"] = rs && !rs->Eof() ? double(rs->GetFldAsLong(QStringLiteral("N"))) : 0.0;
}

void BM_TakeOverInsured(benchmark::State& state) {
    prepare();
    takeOver(state);
    state.counters["employees"] = kEmployees;
}
BENCHMARK(BM_TakeOverInsured)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5))
    ->UseRealTime();

// The same take-over on a real unit's month (payrun/testing/UnitMonth.h: January 2027,
// every rule on, its values the program's load), computed by the payroll run: the
// declaration's norm of days as the month's parameters give it, every other value the
// load's.
void BM_TakeOverInsuredUnitMonth(benchmark::State& state) {
    const int employees = kEmployees + 3;
    payrun::testing::OpenComputedUnitMonth({employees, 1});
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CNP=CAST(1800101000000+Marca AS VARCHAR(13)) WHERE Cod_Unit=%1")
                        .arg(CCod_Unit));
    DBConn->Execute(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit,An,Ln,ZiNorm) VALUES (%1,%2,%3,%4)")
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s)
                        .arg(GCf_ZiNorm));
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    modDecCAS::SolveRecXA12(QString(), modDeclaratii::RstDateUnit);
    takeOver(state);
    state.counters["employees"] = employees;
    DBConn.reset();
}
BENCHMARK(BM_TakeOverInsuredUnitMonth)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5))
    ->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
