// The payroll run's storing of results: UpdCalcBrut for 10,000 employees one after
// the other, each from the current row of the run's recordset (the employee's
// extension and month rows joined), without a transaction around the run and in
// the run's batch durability scope, as the run calls it; on the engine that
// CORVALT_TEST_ENGINE names (SQLite by default). A second figure stores the same
// employees with every commit waiting for the disk. A smoke run (BenchmarkRun.h) has
// 100 employees.
#include <benchmark/benchmark.h>

#include <optional>

#ifndef STAFF_BENCH_EMPLOYEES
#define STAFF_BENCH_EMPLOYEES 10000
#endif

#include "data/DBBatchDurability.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "staff/ModSQLs.h"

namespace corvalt::staff {

namespace {

const int kEmployees = corvalt::bench::Size(STAFF_BENCH_EMPLOYEES, 100);
constexpr int kFirst = 1000;

std::shared_ptr<stravon::DBRecordset> prepare() {
    namespace fixture = corvalt::fixture;
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    TestMode = false;
    GCf_ModImp = corvalt::Value(int16_t(1));
    DBConn->BeginTrans();
    for (int m = kFirst; m < kFirst + kEmployees; ++m) {
        const QString key = QStringLiteral("(1,2024,5,%1").arg(m);
        DBConn->Execute(
            QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Salar,SalNeg,Brut) VALUES ") +
            key + QStringLiteral(",4200,0,4523.75)"));
        DBConn->Execute(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca,Lei_Sp3) VALUES ") +
                        key + QStringLiteral(",150.5)"));
    }
    DBConn->CommitTrans();
    return DBConn->Execute(
        QStringLiteral("SELECT Ex.*, Co.* FROM pExtensii Ex JOIN pCorvalt Co ON Co.Cod_Unit=Ex.Cod_Unit AND "
                       "Co.Anul=Ex.Anul AND "
                       "Co.Luna=Ex.Luna AND Co.Marca=Ex.Marca WHERE Ex.Cod_Unit=1 AND Ex.Anul=2024 AND "
                       "Ex.Luna=5 AND Ex.Marca>=1000 "
                       "ORDER BY Ex.Marca"));
}

void storeAll(benchmark::State& state, bool batch) {
    auto rs = prepare();
    for (auto _ : state) {
        std::optional<stravon::DBBatchDurability> scope;
        if (batch) scope.emplace(*DBConn);
        rs->MoveFirst();
        for (; !rs->Eof(); rs->MoveNext()) ModSQLs::UpdCalcBrut(*rs);
    }
    state.counters["statements"] = 4.0 * kEmployees;
    DBConn.reset();
}

void BM_UpdCalcBrut10000Employees(benchmark::State& state) {
    storeAll(state, true);
}
void BM_UpdCalcBrut10000EmployeesEachCommitSynced(benchmark::State& state) {
    storeAll(state, false);
}
BENCHMARK(BM_UpdCalcBrut10000Employees)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpdCalcBrut10000EmployeesEachCommitSynced)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::staff

CORVALT_BENCHMARK_MAIN()
