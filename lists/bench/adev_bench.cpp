// The certificates window over the benchmark month of 10,000 employees computed by
// the payroll run, on the engine CORVALT_TEST_ENGINE names: the time of loading its
// employee grid (the query, the field set-up and the binding of the grid) and of one
// sort of the grid by a column, and of the income rows of one employee over twelve
// months (the working month copied into the eleven archived months before it). A
// smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/certificates/AdevSalRecordsets.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

// The rows of the grid's recordset, every one fetched.
int rowsOf(lists::frmC_Adev& w) {
    const auto rs = w.Employees();
    if (!rs || rs->IsEmpty()) return 0;
    rs->MoveLast();
    const int n = rs->RecCount();
    rs->MoveFirst();
    return n;
}

struct Window {
    Window() {
        DBConn = liststesting::CreateBenchListDatabase(kEmployees);
        payrun::testing::ApplyBenchConfiguration();
        TestMode = false;
        window = new lists::frmC_Adev();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        ok = window->Init();
    }
    ~Window() {
        delete window;
        DBConn.reset();
    }
    lists::frmC_Adev* window = nullptr;
    bool ok = false;
};

void BM_AdevEmployeeGrid(benchmark::State& state) {
    Window w;
    if (!w.ok) {
        state.SkipWithError("the window did not load");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        w.window->RefreshPers(false, false);
        rows = rowsOf(*w.window);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AdevEmployeeGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AdevSortByColumn(benchmark::State& state) {
    Window w;
    if (!w.ok) {
        state.SkipWithError("the window did not load");
        return;
    }
    int16_t column = 0;
    lattora::DBGrid* grid = w.window->persGrid();
    for (int16_t i = 0; i < grid->Columns()->Count(); ++i)
        if (grid->Columns()->Item(i)->DataField() == QLatin1String("CNP")) column = i;
    int rows = 0;
    for (auto _ : state) {
        lattora::SortGridByColumn(grid, column);
        rows = rowsOf(*w.window);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AdevSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

// The working month copied into the eleven months before it, in the archive tables.
void copyIntoArchive(stravon::DBConnection& conn) {
    const int working = GCf_A_s * 12 + GCf_L_s;
    for (const char* table : {"Corvalt", "Extensii", "CfgLuna"}) {
        const QString from = QStringLiteral("p") + QLatin1String(table), to = QStringLiteral("pArh") + QLatin1String(table);
        const QStringList target = stravon::Dialect::ColumnNames(conn, to);
        QStringList columns;
        for (const QString& c : stravon::Dialect::ColumnNames(conn, from))
            for (const QString& t : target)
                if (t.compare(c, Qt::CaseInsensitive) == 0) columns << c;
        for (int k = 1; k <= 11; ++k) {
            const int m = working - k;
            const int year = (m - 1) / 12, month = (m - 1) % 12 + 1;
            QStringList values;
            for (const QString& c : columns)
                values << (c.compare(QLatin1String("Anul"), Qt::CaseInsensitive) == 0   ? QString::number(year)
                           : c.compare(QLatin1String("Luna"), Qt::CaseInsensitive) == 0 ? QString::number(month)
                                                                                        : c);
            conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Anul = %2 AND Luna = %3").arg(to).arg(year).arg(month));
            conn.Execute(QStringLiteral("INSERT INTO ") + to + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
                         QStringLiteral(") SELECT ") + values.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + from);
        }
    }
}

void BM_AdevIncomeTwelveMonths(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    copyIntoArchive(*DBConn);
    const auto first = DBConn->Execute(QStringLiteral("SELECT MIN(Marca) FROM pCorvalt"));
    const int32_t marca = first->Fields()->Item(0)->Value().toInt32();
    const int working = GCf_A_s * 12 + GCf_L_s;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        // One statement per month, as the income table reads them.
        for (int m = working; m > working - 12; --m) {
            const auto rs = mod_LsAdev::RcsVen(0, (m - 1) / 12, (m - 1) % 12 + 1, 0, marca);
            if (rs && !rs->IsEmpty()) ++rows;
        }
    }
    state.counters["months"] = rows;
    DBConn.reset();
}
BENCHMARK(BM_AdevIncomeTwelveMonths)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
