// The grid filled over the data access library: 100,000 cells read from a table of
// the test database (SQLite file, or the server of the PostgreSQL pass), beside
// the same cells from a result held in memory (platform/print/bench). A smoke run
// (BenchmarkRun.h) reads 1,000 cells.
#include "data/DBConnection.h"
#include "data/print/StravonSource.h"
#include "data/testing/TestDatabase.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace corvalt::print {

namespace {

using corvalt::print::TabulorGrid;

const int kFillRows = corvalt::bench::Size(10000, 100);

// The same 100,000 cells read over the data access library.
void BM_FillHundredThousandCellsFromSql(benchmark::State& state) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString());
    QStringList cols;
    for (int c = 0; c < 10; ++c)
        cols << QStringLiteral("c%1 %2").arg(c).arg(c % 2 ? "NUMERIC(18,4)" : "VARCHAR(20)");
    conn->Execute("CREATE TABLE benchFill (" + cols.join(", ") + ")");
    conn->BeginTrans();
    for (int r = 0; r < kFillRows; ++r) {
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
        if (g.GetRowCount() * g.GetColCount() != kFillRows * 10) state.SkipWithError("unexpected cell count");
    }
}
BENCHMARK(BM_FillHundredThousandCellsFromSql)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace corvalt::print

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
