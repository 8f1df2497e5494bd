// The general take-over of the health-insurance and sick-leave declarations over a
// month of 10 000 employees (payrun::testing::FillBenchMonth, May 2024, every tenth
// with a certificate), with a health fund each, a declared dependant for one in five
// and the contribution bases, on the engine the run chooses (CORVALT_TEST_ENGINE).
// Each iteration empties and writes the month's declaration rows again in one
// transaction. A smoke run (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/modDeclAsSPrel.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace {

namespace fixture = corvalt::fixture;
using corvalt::Currency;
using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);

// Builds the month once per process and outside the timed loop, since the library may call a
// benchmark function more than once.
void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    // The take-over is called without arguments and works from these globals, so they must name
    // the same unit and month as the rows below.
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    payrun::testing::FillBenchMonth(*DBConn, {kEmployees});
    // Written out by hand, so it has to agree with the fixture's unit, year and month, or the
    // updates would touch no rows.
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    // The base is the whole salary and the contribution a tenth of it: 3000 gives 300.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET ScutAsSA=0, CiAsS=Salar*0.1, Baza_CiAsS=Salar") + month);
    // Even employee numbers go to fund 1 and odd ones to fund 2. Each code is the number added to
    // a constant, so employee 101 gets 1800101000101 and no two are alike.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodCasaSan=1+Marca%2, CNP=CAST(1800101000000+Marca AS "
                                   "VARCHAR(13)) WHERE Cod_Unit=1"));
    // Employee numbers divisible by 7 get code 6 and the others 0, so the certificates are of two
    // kinds.
    DBConn->Execute(QStringLiteral("UPDATE pFoiBoala SET LBu=150, LBa=100, CodBoala=CASE WHEN Marca%7=0 THEN 6 "
                                   "ELSE 0 END") + month);
    // Emptied first, so that the two funds inserted next are the only ones of the month.
    DBConn->Execute(QStringLiteral("DELETE FROM pCaseAsS") + month);
    DBConn->Execute(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                                   "(1,2024,5,1,'Casa B','B')"));
    DBConn->Execute(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                                   "(1,2024,5,2,'Casa CJ','CJ')"));
    DBConn->Execute(QStringLiteral("INSERT INTO pPersIn (Cod_Unit,Anul,Luna,Marca,Nume,Prenume,CNP_PersIn,InDecAsS,"
                                   "CtgAsig) SELECT Cod_Unit,Anul,Luna,Marca,'pop','ştefan','2810303400011',1,1 FROM "
                                   "pCorvalt") + month + QStringLiteral(" AND Marca%5=0"));
    // The bases are rebuilt from the salaries, one row for each row of pCorvalt in the month.
    DBConn->Execute(QStringLiteral("DELETE FROM pBazeCAS") + month);
    DBConn->Execute(QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca,Z_PSan01,Bz_PSan01) SELECT "
                                   "Cod_Unit,Anul,Luna,Marca,20,Salar FROM pCorvalt") + month);
    GCf_Vacant = Value(int32_t(90000));
    GCf_ZiNorm = 21;
    GCf_CodFiscal = QStringLiteral("RO1234567");
}

void BM_PrelGenAsS(benchmark::State& state) {
    prepare();
    for (auto _ : state)
        if (modDeclAsS::RunPrelGenAsS() != modDeclAsS::PrelResult::Done) state.SkipWithError("RunPrelGenAsS failed");
    state.counters["employees"] = kEmployees;
    // Runs after the timed loop. The counts show that rows were really written, and a missing
    // result counts as zero.
    const auto count = [](const char* table) {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QLatin1String(table));
        return rs && !rs->Eof() ? double(rs->GetFldAsLong(QStringLiteral("N"))) : 0.0;
    };
    state.counters["insured"] = count("pXAs3a");
    state.counters["coinsured"] = count("pXAs3b");
    state.counters["certificates"] = count("pXAsCMA2");
}
// Wall-clock time is reported, because time spent waiting for a database server would not show in
// this process's CPU time.
BENCHMARK(BM_PrelGenAsS)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(5))->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    // Qt reads the platform name when the application object is created, so it must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
