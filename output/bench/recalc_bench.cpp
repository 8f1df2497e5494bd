// The closing recomputation of a month: RecalcLuna over 2,000 employees with 20
// output records each (10 piece-work, 10 time-work), on the engine that
// CORVALT_TEST_ENGINE names (SQLite by default). A smoke run (BenchmarkRun.h) has 20
// employees.
#include <benchmark/benchmark.h>

#include "data/DBConnection.h"
#include "output/RealRecalc.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::output {

namespace {

const int kEmployees = corvalt::bench::Size(2000, 20);
constexpr int kRowsEach = 20;
// In a full run the employee numbers go from 1000 to 2999.
constexpr int kFirst = 1000;

// RecalcLuna takes no arguments, so the globals must be set before it runs. The SQL texts spell
// out 1, 2024 and 5, and the fixture's constants have to agree with them for the rows to belong to
// the open month.
void prepare() {
    namespace fixture = corvalt::fixture;
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    GCf_InRon = 1;
    GCf_CuSalVal = 0;
    GCf_MkTEch = 0;
    // One transaction holds the 44,011 inserts of a full run, which spares a commit for each.
    DBConn->BeginTrans();
    DBConn->Execute(QStringLiteral("INSERT INTO pTarife (Cod_Unit,Anul,Luna,Cod_Tarif,Den_Tarif,Tarif,CentCost,Cont) "
                                   "VALUES (1,2024,5,'T1','Montaj',20,'  C9','       601')"));
    // Phases 1 to 10 are the ones the piece-work rows refer to through r / 2 + 1.
    for (int f = 1; f <= 10; ++f)
        DBConn->Execute(QStringLiteral("INSERT INTO pProduse (Cod_Unit,Anul,Luna,Model,Nr_Faza,Desc_Faza,Deco_Faza,"
                                       "Buc_Norm,Timp_Norm,CentCost) VALUES (1,2024,5,'P1',%1,'Faza',1.25,7,'01:00',"
                                       "'  C1')")
                            .arg(f));
    for (int m = kFirst; m < kFirst + kEmployees; ++m) {
        // Left open on purpose; each insert adds its last value and the closing bracket.
        const QString key = QStringLiteral("(1,2024,5,%1").arg(m);
        DBConn->Execute(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,TarifOrar) VALUES ") + key +
                        QStringLiteral(",12.5)"));
        DBConn->Execute(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca,CuReal) VALUES ") + key +
                        QStringLiteral(",1)"));
        for (int r = 0; r < kRowsEach; ++r) {
            const bool piece = r % 2 == 0;
            // Row r = 3 is time work on 2024-05-04 from 9:15 to 17:40. From r = 10 on, the end
            // hour wraps: 16:15 to 0:40 crosses midnight.
            DBConn->Execute(
                QStringLiteral("INSERT INTO pRealizat (Cod_Unit,Anul,Luna,Marca,Model,Nr_Faza,Cod_Tarif,Data,"
                               "Ora_Start,Min_Start,Ora_Stop,Min_Stop,Buc_Faza) VALUES (1,2024,5,%1,%2,%3,%4,"
                               "'2024-05-%5',%6,15,%7,40,%8)")
                    .arg(m)
                    .arg(piece ? QStringLiteral("'P1'") : QStringLiteral("NULL"))
                    .arg(piece ? QString::number(r / 2 + 1) : QStringLiteral("NULL"))
                    .arg(piece ? QStringLiteral("NULL") : QStringLiteral("'T1'"))
                    .arg(r + 1, 2, 10, QLatin1Char('0'))
                    .arg(6 + r % 12)
                    .arg((14 + r) % 24)
                    .arg(5 + r));
        }
    }
    DBConn->CommitTrans();
}

void BM_RecalcLuna2000Employees(benchmark::State& state) {
    prepare();
    // Filling the database stays outside the timed loop. Nothing is put back between iterations,
    // so later ones recompute rows that were already computed.
    for (auto _ : state) RealRecalc::RecalcLuna();
    // 40,000 in a full run and 400 in a smoke run.
    state.counters["rows"] = double(kEmployees) * kRowsEach;
    DBConn.reset();
}
BENCHMARK(BM_RecalcLuna2000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

}  // namespace

}  // namespace corvalt::output

CORVALT_BENCHMARK_MAIN()
