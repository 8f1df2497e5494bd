// The detailed daily presence register opened on a month of 10 000 persons, and a
// walk over 1 000 of them: each move re-reads the employee's presence rows and
// their sums into the totals panel. The walked employees have a row on every
// weekday of May 2024; the engine is the one the run chooses (CORVALT_TEST_ENGINE).
// A smoke run (BenchmarkRun.h) has 100 persons and walks 20.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/presence/frmC_DPontZi.h"

namespace corvalt::time {

namespace {

const int kPersons = corvalt::bench::Size(10000, 100);
const int kWalked = corvalt::bench::Size(1000, 20);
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
    GCf_CuPontZi = 2;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
                                .arg(kFirst)
                                .arg(kFirst + kPersons - 1);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) SELECT 1, i, '2020-01-15' FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Ore_Zi) SELECT "
                                             "1, 2024, 5, i, 1, 8 FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, 5, i FROM n"));
    DBConn->Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                                   "d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 31) "
                                   "INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, Pontat, "
                                   "Regie, Oper) SELECT 1, 2024, 5, %2 + i, 1, 0, 0, %3, CASE WHEN k % 7 = 3 THEN 'CO' ELSE "
                                   "'8' END, k % 2, 'bench' FROM n, d WHERE k % 7 NOT IN (4, 5)")
                        .arg(kWalked)
                        .arg(kFirst - 1)
                        .arg(stravon::Dialect::AddDays(
                            *DBConn, stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2024, 4, 30)),
                            QStringLiteral("k"))));
}

class Register : public timepresence::frmC_DPontZi {
protected:
    bool canWrite() const override { return true; }
};

void BM_OpenRegister(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        auto* w = new Register();
        if (!w->Init()) state.SkipWithError("Init failed");
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    state.counters["persons"] = kPersons + 4;
}
BENCHMARK(BM_OpenRegister)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3))
    ->UseRealTime();

void BM_MoveThroughEmployees(benchmark::State& state) {
    prepare();
    auto* w = new Register();
    if (!w->Init()) {
        state.SkipWithError("Init failed");
        return;
    }
    auto rs = w->rcsPers();
    for (auto _ : state) {
        state.PauseTiming();
        rs->MoveFirst();
        state.ResumeTiming();
        for (int i = 0; i < kWalked && !rs->Eof(); ++i) rs->MoveNext();
    }
    delete w;
    state.counters["moves"] = kWalked;
    state.counters["per_move_ms"] =
        benchmark::Counter(double(kWalked), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveThroughEmployees)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
