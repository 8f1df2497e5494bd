// The two daily presence summaries over 1,000 work-place and shift pairs (250
// work places, shifts 0 to 3) and 5,000 persons on the books, five a pair, each
// with one presence row on the date: hours, a code or 0 by turn. The summary is built and
// its preview closed at once; the engine is the one the run chooses
// (CORVALT_TEST_ENGINE). A smoke run (BenchmarkRun.h) has 5 work places: 20 pairs and
// 100 persons.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/presence/frmC_LsPontZi.h"
#include "time/presence/mod_DPontZiLists.h"

namespace corvalt::time {

namespace {

const int kPlaces = corvalt::bench::Size(250, 5);
constexpr int kShifts = 4;
const int kPersons = kPlaces * kShifts * 5;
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
    GCf_AccLimLM = 0;
    GCf_AccLimVIP = 0;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    const QString places = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                               .arg(100 + kPlaces - 1);
    DBConn->Execute(places + QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) SELECT 1, 2024, "
                                            "5, i, 'Loc ' || CAST(i AS VARCHAR(10)) FROM n"));
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                .arg(kPersons - 1);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit) SELECT 1, %1 + i, "
                                             "'Nume', 'Prenume', '2020-01-15' FROM n")
                                  .arg(kFirst));
    // Person i: work place 100 + (i / 5) % kPlaces, shift i / (kPersons / kShifts).
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Ore_Zi) SELECT 1, "
                                             "2024, 5, %1 + i, 100 + (i / 5) % %2, 8 FROM n")
                                  .arg(kFirst)
                                  .arg(kPlaces));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, Sch) SELECT 1, 2024, 5, "
                                             "%1 + i, i / %2 FROM n")
                                  .arg(kFirst)
                                  .arg(kPersons / kShifts));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, "
                                             "Pontat, Regie, Oper) SELECT 1, 2024, 5, %1 + i, 100 + (i / 5) % %2, i / %3, 0, "
                                             "'2024-05-14', CASE i % 4 WHEN 0 THEN '8' WHEN 1 THEN 'CO' WHEN 2 THEN '0' ELSE "
                                             "'3' END, 0, 'bench' FROM n")
                                  .arg(kFirst)
                                  .arg(kPlaces)
                                  .arg(kPersons / kShifts));
}

void summary(benchmark::State& state, int list) {
    prepare();
    auto* w = new timepresence::frmC_LsPontZi();
    w->list()->setCurrentRow(list);
    w->findChild<zenthor::TextDate*>(QStringLiteral("TxDt_FiltPer(1)"))->setCDateYMD(QStringLiteral("2024-05-14"));
    int rows = 0;
    QObject::connect(w->grid(), &corvalt::print::TabulorGrid::previewOpened, w, [&](corvalt::print::PreviewDialog* p) {
        rows = w->grid()->GetRowCount();
        QTimer::singleShot(0, p, [p] { p->reject(); });
    });
    for (auto _ : state) mod_DPontZi::SelLsPontZi(w);
    delete w;
    state.counters["pairs"] = kPlaces * kShifts;
    state.counters["persons"] = kPersons;
    state.counters["grid_rows"] = rows;
}

void BM_SummaryByPlaceOfRecording(benchmark::State& state) {
    summary(state, 2);
}
BENCHMARK(BM_SummaryByPlaceOfRecording)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SummaryByHomeWorkPlace(benchmark::State& state) {
    summary(state, 3);
}
BENCHMARK(BM_SummaryByHomeWorkPlace)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
