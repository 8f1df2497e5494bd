// Benchmarks of the engine: a 1,000-page list laid out and written to PDF, to
// XLSX and to CSV; cell texts read as numbers; and 100,000 cells filled from a
// query result, in memory and over the data access library.
#include "platform/print/TabulorGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#ifdef CORVALT_PRINT_BENCH_SQL
#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "platform/print/StravonSource.h"
#endif

namespace {

using corvalt::print::TabulorGrid;

// 45 rows fit a portrait page with the standard margins at row height 19.
constexpr int kRowsPerPage = 45;

void buildList(TabulorGrid& g, int pages) {
    QFont f("Arial Narrow");
    f.setPointSizeF(8.25);
    g.SetTextFont(3, 0, 0, f);
    g.HideRows(0, 0, true);
    g.HideCols(0, 0, true);
    g.SetMargins(10, 143, 10, 107);
    g.SetHeaderFooterMargins(30, 90);
    g.SetHeaderText(1, 1, "SC EXEMPLU SRL", 8, false);
    g.SetHeaderText(2, 3, "Pagina: $P/$N", 8, false);
    g.SetBatchDraw(true);
    g.InsertCols(1, 6);
    for (int c = 1; c <= 6; ++c) g.SetColWidth(c, c == 3 ? 220 : 90);
    const int rows = pages * kRowsPerPage;
    g.InsertRows(1, rows);
    g.SetRowHeight(-1, 19);
    for (int r = 1; r <= rows; ++r) {
        g.SetCellValue(r, 1, QString::number(r));
        g.SetCellValue(r, 2, QString::number(1000 + r));
        g.SetCellValue(r, 3, QStringLiteral("Angajat %1").arg(r));
        g.SetCellValue(r, 4, QStringLiteral("%1.%2,00").arg(3 + r % 7).arg(100 + r % 897));
        g.SetCellValue(r, 5, QStringLiteral("%1.50").arg(1800 + r % 613));
        g.SetCellValue(r, 6, QStringLiteral("%1").arg(r % 23));
    }
    g.SetBordersWidth(1, 1, rows, 6, 0, 1);
    g.SetCellAlignment(3, 1, 0, 0, 4);
    g.SetBatchDraw(false);
}

void BM_ThousandPageListToPdf(benchmark::State& state) {
    TabulorGrid g;
    buildList(g, 1000);
    const QString path = QDir::temp().filePath("corvalt-print-bench.pdf");
    for (auto _ : state) {
        std::vector<int> rows, cols;
        g.GetPageBreaks(rows, cols);
        if (rows.size() != 1000) state.SkipWithError("unexpected page count");
        g.WritePdf(path);
    }
    state.counters["pdf_MB"] = QFile(path).size() / 1e6;
    QFile::remove(path);
}
BENCHMARK(BM_ThousandPageListToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ThousandPageListToXlsx(benchmark::State& state) {
    TabulorGrid g;
    buildList(g, 1000);
    const QString path = QDir::temp().filePath("corvalt-print-bench.xlsx");
    for (auto _ : state)
        if (!g.WriteXlsx(path)) state.SkipWithError("export failed");
    state.counters["xlsx_MB"] = QFile(path).size() / 1e6;
    QFile::remove(path);
}
BENCHMARK(BM_ThousandPageListToXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ThousandPageListToCsv(benchmark::State& state) {
    TabulorGrid g;
    buildList(g, 1000);
    const QString path = QDir::temp().filePath("corvalt-print-bench.csv");
    for (auto _ : state)
        if (!g.WriteCsv(path)) state.SkipWithError("export failed");
    QFile::remove(path);
}
BENCHMARK(BM_ThousandPageListToCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

// The texts of a list read as numbers (or not), as the exports read every cell.
void BM_NumbersInTexts(benchmark::State& state) {
    const QStringList texts = {"2.537,25", "1850315123456", "Popescu Ion", "12.2025",        "1234.50",
                               "-0,25",    "0012",          "15.03.2019",  "Total sectia 3", "100"};
    for (auto _ : state)
        for (const QString& t : texts) benchmark::DoNotOptimize(corvalt::print::numberInText(t, u',', u'.'));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_NumbersInTexts);

void BM_ThousandPageListBuild(benchmark::State& state) {
    for (auto _ : state) {
        TabulorGrid g;
        buildList(g, 1000);
        benchmark::DoNotOptimize(g.GetRowCount());
    }
}
BENCHMARK(BM_ThousandPageListBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10,000 rows of 10 columns from a prepared result.
class MemorySource : public corvalt::print::GridQuerySource {
public:
    corvalt::print::QueryResult result;
    corvalt::print::QueryResult select(const QString&) override { return result; }
};

void BM_FillHundredThousandCells(benchmark::State& state) {
    auto src = std::make_shared<MemorySource>();
    for (int c = 0; c < 10; ++c)
        src->result.columns.push_back(
            {QStringLiteral("Col%1").arg(c),
             c % 2 ? corvalt::print::QueryColumn::Number : corvalt::print::QueryColumn::Text});
    for (int r = 0; r < 10000; ++r) {
        std::vector<QVariant> row;
        for (int c = 0; c < 10; ++c)
            row.push_back(c % 2 ? QVariant(r * 1.25 + c) : QVariant(QStringLiteral("t%1").arg(r)));
        src->result.rows.push_back(std::move(row));
    }
    TabulorGrid g;
    g.SetConnection(src);
    for (auto _ : state) g.FillFromSql("_NO_CUSTOM_HEADER_;*", "t", "");
}
BENCHMARK(BM_FillHundredThousandCells)->Unit(benchmark::kMillisecond);

#ifdef CORVALT_PRINT_BENCH_SQL
// The same 100,000 cells read over the data access library (SQLite file).
void BM_FillHundredThousandCellsFromSql(benchmark::State& state) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString());
    QStringList cols;
    for (int c = 0; c < 10; ++c)
        cols << QStringLiteral("c%1 %2").arg(c).arg(c % 2 ? "NUMERIC(18,4)" : "VARCHAR(20)");
    conn->Execute("CREATE TABLE benchFill (" + cols.join(", ") + ")");
    conn->BeginTrans();
    for (int r = 0; r < 10000; ++r) {
        QStringList v;
        for (int c = 0; c < 10; ++c)
            v << (c % 2 ? QString::number(r * 1.25 + c) : QStringLiteral("'t%1'").arg(r));
        conn->Execute("INSERT INTO benchFill VALUES (" + v.join(", ") + ")");
    }
    conn->CommitTrans();
    TabulorGrid g;
    g.SetConnection(corvalt::print::gridSourceFor(conn));
    for (auto _ : state) {
        g.FillFromSql("_NO_CUSTOM_HEADER_;*", " benchFill ", "");
        if (g.GetRowCount() * g.GetColCount() != 100000) state.SkipWithError("unexpected cell count");
    }
}
BENCHMARK(BM_FillHundredThousandCellsFromSql)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
