// One employee load of the monthly timesheet with every item switch on: the hourly
// tariffs, the stored items recomputed and written, the controls filled. The
// months hold 1 000 and 10 000 employees (June and July 2024 of the fixture's
// unit); every statement of a load is keyed by the employee, so the time of one
// load should not grow with the month. The engine is the one the run chooses
// (CORVALT_TEST_ENGINE). A smoke run (BenchmarkRun.h) has months of 10 and 100
// employees and loads one of each.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/monthly/frmC_Pontaj.h"

namespace corvalt::time {

namespace {

using corvalt::Value;

constexpr int kFirst = 1000;  // above the fixture's own employees
const int kSmallMonth = corvalt::bench::Size(1000, 10);
const int kLargeMonth = corvalt::bench::Size(10000, 100);

// The month `luna` of 2024 with `persons` employees, each with his companion rows.
void month(int luna, int persons) {
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
                                .arg(kFirst)
                                .arg(kFirst + persons - 1);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Ore_Zi, "
                                             "Ore_Normat, OreEfLuc, ZileEfLuc, Salar, SalBaza, Retea) SELECT 1, 2024, %1, "
                                             "i, 1, 8, 8, 160, 20, 4000, 4000, 1 FROM n")
                                  .arg(luna));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, OreZLib, OreCuOra, LeiOra, "
                                             "OreGarda, OreGarda2, OreNoapte, OreSup0, ZEvFam, ZOblig, OreIntre, PrIntre, "
                                             "ZSoTeh, ZileTM, ZileIB, Zile75) SELECT 1, 2024, %1, i, 8, 4, 20, 12, 6, 10, 5, "
                                             "1, 1, 4, 75, 1, 2, 1, 1 FROM n")
                                  .arg(luna));
    for (const char* t : {"pBazeCAS", "pConcStat"})
        DBConn->Execute(numbers + QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca) SELECT 1, 2024, %2, i FROM n")
                                      .arg(QLatin1String(t))
                                      .arg(luna));
}

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    CCod_Unit = corvalt::fixture::kUnit;
    InArh = false;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    DBConn->Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                       "INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) SELECT 1, i, '2020-01-15' FROM n")
            .arg(kFirst)
            .arg(kFirst + kLargeMonth - 1));
    month(6, kSmallMonth);
    month(7, kLargeMonth);
    // Every item switch on.
    for (Value* v : {&GCf_CuAcoReg, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreNoapte, &GCf_CuOreSupli, &GCf_CuStudPl,
                     &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuSoTeh, &GCf_CuCompConc, &GCf_CuDeleg})
        *v = Value(int32_t(1));
    GCf_CuOreGarda = Value(int32_t(2));
    GCf_PrGarda = Value(int32_t(100));
    GCf_PrGarda2 = Value(int32_t(50));
    for (int16_t* v : {&GCf_CuZile75, &GCf_CuTM, &GCf_CuIB, &GCf_CuTicMasa}) *v = 1;
    GCf_AccLimLM = 0;
    GCf_AccLimVIP = 0;
    GCf_ZiNorm = 20;
    GCf_ZileLuna = 30;
    GCf_PretTichMasa = Value(10.0);
}

// Loads `persons`' month employee after employee, one load an iteration.
void BM_LoadEmployee(benchmark::State& state) {
    prepare();
    const int luna = state.range(0) == kSmallMonth ? 6 : 7;
    GCf_A_s = 2024;
    GCf_L_s = int16_t(luna);
    auto* w = new timemonthly::frmC_Pontaj();
    if (!w->Init()) {
        state.SkipWithError("Init failed");
        delete w;
        return;
    }
    auto* marca = w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
    int next = 0;
    for (auto _ : state) {
        marca->setText(QString::number(kFirst + next));
        w->LoadMarca();
        if (w->Mode() != 0) {
            state.SkipWithError("the load failed");
            break;
        }
        next = (next + 1) % int(state.range(0));
    }
    delete w;
    state.counters["employees"] = double(state.range(0));
}
BENCHMARK(BM_LoadEmployee)
    ->Arg(kSmallMonth)
    ->Arg(kLargeMonth)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(200))
    ->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
