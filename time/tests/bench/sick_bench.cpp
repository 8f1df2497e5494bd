// The sick-leave employee lookup's list (GetRcsAng) over 10 000 employees of the
// working month (May 2024), opened on the last of them, on the engine the run
// chooses (CORVALT_TEST_ENGINE). A smoke run (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/sickleave/frmC_RezAngFB.h"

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
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM) "
                                             "SELECT 1, 2024, 5, i, 'ANGAJAT ' || i, 1 FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, CNP) SELECT 1, i, '1900101' || i FROM n"));
    // Every tenth employee has a certificate.
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, 5, i "
                                             "FROM n WHERE i % 10 = 0"));
}

void BM_GetRcsAngPositioned(benchmark::State& state) {
    prepare();
    const corvalt::Value last(int32_t(kFirst + kEmployees - 1));
    for (auto _ : state) {
        timesick::frmC_RezAngFB picker;
        if (!picker.RezInit(nullptr, QStringLiteral("Marca"), last)) state.SkipWithError("RezInit failed");
        picker.GoToCod(last);
        benchmark::DoNotOptimize(picker.recordset()->RecCount());
    }
    state.counters["employees"] = kEmployees;
}
BENCHMARK(BM_GetRcsAngPositioned)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5))
    ->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
