// Binding a 100 000-row recordset to the grid, and paging from its first
// record to its last with the Page Down key, on the engine the run chooses.
// The grid reads a screen of records at a time, so binding costs about the
// same for any size of recordset and each page costs about the same anywhere.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"

namespace {

constexpr int kRecords = 100000;

std::shared_ptr<stravon::DBConnection> database() {
    static std::shared_ptr<stravon::DBConnection> conn = [] {
        auto c = stravon::DBConnection::create();
        c->OpenConnection(stravon::testing::testConnectionString());
        c->Execute(
            QStringLiteral("CREATE TABLE pBench (Marca INTEGER PRIMARY KEY, Nume VARCHAR(30), "
                           "DataAng DATE, Salariu NUMERIC(18,4), Activ BOOLEAN)"));
        c->Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO pBench (Marca, Nume, DataAng, Salariu, Activ) "
                           "SELECT i, 'Angajat ' || CAST(i AS VARCHAR(10)), '2020-01-15', i * 1.5, i % 2 = 0 "
                           "FROM n")
                .arg(kRecords));
        return c;
    }();
    return conn;
}

std::shared_ptr<stravon::DBRecordset> openRecords() {
    auto rs = database()->Execute(
        QStringLiteral("SELECT Marca, Nume, DataAng, Salariu, Activ FROM pBench ORDER BY Marca"));
    rs->MoveFirst();
    return rs;
}

std::unique_ptr<lattora::DBGrid> newGrid() {
    auto grid = std::make_unique<lattora::DBGrid>();
    grid->setSizeTwips(9000, 7500);
    grid->show();
    return grid;
}

void BM_BindHundredThousandRows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rs = openRecords();
        auto grid = newGrid();
        state.ResumeTiming();
        grid->setDBDataSource(rs);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid->RowsCount());
        state.PauseTiming();
        grid.reset();
        rs.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BindHundredThousandRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BindAndPageToTheEnd(benchmark::State& state) {
    int64_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rs = openRecords();
        auto grid = newGrid();
        state.ResumeTiming();
        grid->setDBDataSource(rs);
        auto* fx = grid->hFlex();
        fx->setFocus();
        while (rs->RecNo() < kRecords - 1) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(fx, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(fx, &release);
            ++pages;
        }
        fx->repaint();
        if (grid->RowsCount() != kRecords) state.SkipWithError("the grid did not reach the last record");
        state.PauseTiming();
        grid.reset();
        rs.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BindAndPageToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
