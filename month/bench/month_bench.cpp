// The month closing's two engines on a generated month of 10,000 employees: the sixty
// archive copies, and the month initialisation, each run inside a transaction that is
// rolled back afterwards; on the engine that CORVALT_TEST_ENGINE names (SQLite by
// default). The month has a pay row, an extension row, leave and sick-leave bases
// and a daily timesheet row per employee, plus the fixture's configuration rows.
#include <benchmark/benchmark.h>

#ifndef MONTH_BENCH_EMPLOYEES
#define MONTH_BENCH_EMPLOYEES 10000
#endif

#include "data/DBConnection.h"
#include "month/modArhivare.h"
#include "month/tests/month_tables.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace {

constexpr int kEmployees = MONTH_BENCH_EMPLOYEES;
constexpr int kFirst = 1000;

void prepare() {
    namespace fixture = corvalt::fixture;
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    CurrentUser = UserRecord{fixture::kUser, QString(), QString(), QString()};
    GCf_ZiNorm = 21;
    GCf_CuTicMasa = 1;
    GCf_IndemnLunaraHrana = corvalt::Currency::fromInt(200);
    GCf_CuAcoReg = corvalt::Value(int16_t(1));
    for (int i = 0; i < 30; ++i) GCf_Sp(19, i) = corvalt::Value(QStringLiteral("0"));
    monthtest::Ensure(monthtest::ThisRoundTables());
    monthtest::Ensure(monthtest::LaterRoundTables());
    const QString numbers = QStringLiteral("WITH RECURSIVE n(m) AS (SELECT %1 UNION ALL SELECT m+1 FROM n WHERE m<%2) ")
                                .arg(kFirst)
                                .arg(kFirst + kEmployees - 1);
    DBConn->BeginTrans();
    for (const char* table : {"pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pPontZi"})
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca) ").arg(QLatin1String(table)) + numbers +
                        QStringLiteral("SELECT 1,2024,5,m FROM n"));
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8 WHERE Marca>=%1").arg(kFirst));
    DBConn->Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,DataUnit) ") + numbers +
                    QStringLiteral("SELECT 1,m,'2020-01-01' FROM n"));
    DBConn->CommitTrans();
    monthtest::RefreshCatalogue();
}

void BM_SixtyArchiveCopies10000Employees(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        DBConn->BeginTrans();
        if (!modArhivare::RunArchiveSteps()) state.SkipWithError("an archive step failed");
        DBConn->RollbackTrans();
    }
    DBConn.reset();
}
BENCHMARK(BM_SixtyArchiveCopies10000Employees)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InitializareLuna10000Employees(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        DBConn->BeginTrans();
        int16_t an = 2024, ln = 5;
        if (!modArhivare::InitializareLuna(an, ln)) state.SkipWithError("the initialisation failed");
        DBConn->RollbackTrans();
    }
    state.counters["statements"] = 3.0 * kEmployees;
    DBConn.reset();
}
BENCHMARK(BM_InitializareLuna10000Employees)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
