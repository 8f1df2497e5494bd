// The pension declaration's two files for a month of 10 000 insured persons (their rows
// written from payrun::testing::FillBenchMonth, May 2024): the A11 statement, its
// recordset and A11.dbf, and the A12 record with the insured rows' summary, on the
// engine the run chooses (CORVALT_TEST_ENGINE). A smoke run has 100 persons.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "declarations/modDecCASExport.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/modDBF.h"

namespace corvalt::declarations {

namespace {

namespace fixture = corvalt::fixture;
using modDecCAS::CasExport;

// Both benchmarks start with prepare(), which fills the database behind the global DBConn and sets
// the unit and month globals that the export code works with. Their timed loops then run a
// declaration query and hand its recordset to modDBF::CreaDBF, which writes into the one folder
// from folder(). Because the database, the globals and the folder are shared, the benchmarks can
// run in either order, and whichever comes first pays for the filling outside its timed loop.
const int kInsured = corvalt::bench::Size(10000, 100);

// Created at the first call and kept until the process ends, when QTemporaryDir deletes it with
// its files. Later iterations write the same file name in the same place.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The library may enter a benchmark function more than once, so the flag keeps the inserts below
// from being repeated over the same month.
void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    GCf_ZiNorm = 21;
    payrun::testing::FillBenchMonth(*DBConn, {kInsured});
    // The insured rows are derived from the pay rows: number 50 gets CM 6 and CNP 1800101400050,
    // number 51 gets CM 1, and a salary of 3000 gives 315 in both CASAT and CASTOT.
    DBConn->Execute(QStringLiteral(
        "INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,Nume,CNP,CM,Norma,NN,TT,TV,TVN,CASAT,CASTOT,TIPD) "
        "SELECT Cod_Unit,Anul,Luna,Marca,'ANGAJAT '||Marca,1800101400000+Marca,CASE WHEN Marca%50=0 THEN 6 ELSE 1 END,"
        "8,ZileEfLuc,ZileEfLuc,Salar,Salar,Salar*0.105,Salar*0.105,'0' FROM pCorvalt "
        "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    DBConn->Execute(QStringLiteral(
        "INSERT INTO pXA12 (Cod_Unit,AN,LN,Den,CF,Rj,Rn,Ra,DCZZ,DCLL,DCAA,CodCaen) "
        "VALUES (1,2024,5,'EXEMPLU PRODUCTIE SRL',1234567,'J40',1234,2001,10,6,2024,'2511')"));
    // The writer's questions are answered with 1 at once, so no dialog can stop an unattended run.
    modDBF::SetMessageBox([](const QString&, const QString&, int) { return 1; });
}

void BM_CasExportA11(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        const auto employer = modDecCAS::ReadCasEmployerId(CasExport::Ordinary);
        // The query runs inside the loop, so its time is measured together with the file's
        // writing.
        auto rows = DBConn->Execute(modDecCAS::A11Sql(CasExport::Ordinary, employer));
        if (!modDBF::CreaDBF(modDecCAS::GetStruDecCAS_A11(), rows, folder().path(), QStringLiteral("A11.dbf")))
            state.SkipWithError("A11.dbf not written");
    }
    state.counters["insured"] = kInsured;
}
BENCHMARK(BM_CasExportA11)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

void BM_CasExportA12(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        auto row = DBConn->Execute(modDecCAS::A12Sql(CasExport::Ordinary, 21, 0.5, 0));
        if (!modDBF::CreaDBF(modDecCAS::GetStruDecCAS_A12(), row, folder().path(), QStringLiteral("A12.dbf")))
            state.SkipWithError("A12.dbf not written");
    }
    state.counters["insured"] = kInsured;
}
BENCHMARK(BM_CasExportA12)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
