// Binding a recordset to the grid, and paging from its first record to its
// last with the Page Down key, on the engine the run chooses; beside it the
// plain alternative: the same records read into a vector behind a QTableView
// of the same size and row height, paged the same way. The grid reads a
// screen of records at a time and computes the texts of the rows it shows
// only, so binding costs about the same for any size of recordset and each
// page costs about the same anywhere. The run ends with the ratios: grid to
// view at 100 000 records, and the grid's growth from 10 000 to 100 000 (1 000
// and 100 in a smoke run).
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include <array>
#include <memory>
#include <vector>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/widgets/testing/BenchmarkRatios.h"
#include "platform/widgets/testing/BenchmarkRun.h"

namespace lattora {

namespace {

const int kRecords = corvalt::bench::Size(100000, 1000);
const int kFewRecords = corvalt::bench::Size(10000, 100);
constexpr int kColumns = 5;
// The grid's size in twips and in pixels (15 twips a pixel), and its row height.
constexpr int kWidthTwips = 9000;
constexpr int kHeightTwips = 7500;
constexpr int kRowPixels = lattora::DBGrid::RowTwips / 15;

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

std::shared_ptr<stravon::DBRecordset> openRecords(int64_t records) {
    auto rs = database()->Execute(
        QStringLiteral(
            "SELECT Marca, Nume, DataAng, Salariu, Activ FROM pBench WHERE Marca <= %1 ORDER BY Marca")
            .arg(records));
    rs->MoveFirst();
    return rs;
}

std::unique_ptr<lattora::DBGrid> newGrid() {
    auto grid = std::make_unique<lattora::DBGrid>();
    grid->setSizeTwips(kWidthTwips, kHeightTwips);
    grid->show();
    return grid;
}

void pageDown(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void BM_BindHundredThousandRows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rs = openRecords(kRecords);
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
BENCHMARK(BM_BindHundredThousandRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5));

// Bind, then Page Down until the last record is the current one, and draw it.
void BM_GridToTheLastRow(benchmark::State& state) {
    const int32_t records = int32_t(state.range(0));
    int64_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rs = openRecords(records);
        auto grid = newGrid();
        state.ResumeTiming();
        grid->setDBDataSource(rs);
        auto* fx = grid->hFlex();
        fx->setFocus();
        while (rs->RecNo() < records - 1) {
            pageDown(fx);
            ++pages;
        }
        fx->repaint();
        if (grid->RowsCount() != records) state.SkipWithError("the grid did not reach the last record");
        state.PauseTiming();
        grid.reset();
        rs.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GridToTheLastRow)
    ->Arg(kFewRecords)
    ->Arg(kRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

// The plain alternative: the records read into a vector, a table model formatting
// the cells the view asks for.
class VectorModel : public QAbstractTableModel {
public:
    std::vector<std::array<corvalt::Value, kColumns>> rows;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const corvalt::Value& v = rows[size_t(index.row())][size_t(index.column())];
        return v.isNull() ? QString() : v.toText();
    }
};

void BM_TableViewToTheLastRow(benchmark::State& state) {
    const int32_t records = int32_t(state.range(0));
    int64_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rs = openRecords(records);
        QTableView view;
        view.resize(kWidthTwips / 15, kHeightTwips / 15);
        view.verticalHeader()->setMinimumSectionSize(1);
        view.verticalHeader()->setDefaultSectionSize(kRowPixels);
        view.show();
        state.ResumeTiming();
        VectorModel model;
        auto support = rs->Support();
        const int32_t n = support->RecordsRequest(records);
        model.rows.resize(size_t(n));
        for (int32_t r = 0; r < n; ++r)
            for (int c = 0; c < kColumns; ++c) model.rows[size_t(r)][size_t(c)] = support->MatrixValue(r, c);
        view.setModel(&model);
        view.setCurrentIndex(model.index(0, 0));
        view.setFocus();
        while (view.currentIndex().row() < records - 1) {
            pageDown(&view);
            ++pages;
        }
        view.repaint();
        if (model.rowCount({}) != records) state.SkipWithError("the view did not hold every record");
        state.PauseTiming();
        view.setModel(nullptr);
        state.ResumeTiming();
    }
    state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TableViewToTheLastRow)
    ->Arg(kFewRecords)
    ->Arg(kRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

}  // namespace

}  // namespace lattora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    corvalt::testing::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string many = std::to_string(lattora::kRecords);
    const std::string few = std::to_string(lattora::kFewRecords);
    const std::string grid = "BM_GridToTheLastRow/";
    const std::string view = "BM_TableViewToTheLastRow/";
    const std::string iterations = corvalt::bench::IterationsName(3);
    reporter.printRatio("grid to the last of " + many + " rows vs QTableView", grid + many + iterations,
                        view + many + iterations, 2.0);
    reporter.printRatio("grid growth from " + few + " to " + many + " rows", grid + many + iterations,
                        grid + few + iterations, 11.0);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
