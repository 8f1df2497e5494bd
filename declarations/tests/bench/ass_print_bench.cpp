// The printed annex a of the health declaration for a month of 10 000 insured persons
// (payrun::testing::FillBenchMonth, May 2024, declbench::FillHealthDeclaration): the
// query, the rows drawn into the lists window's grid with their page breaks, and the
// PDF of every page, on the engine the run chooses (CORVALT_TEST_ENGINE). The counter
// "pages" gives the page count; the run for fund 1 (half the persons) beside the run for
// every fund (255) shows whether the time per page grows with the page number. A smoke run (BenchmarkRun.h) has 100 persons.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_month.h"
#include "declarations/frmC_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsS.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"

namespace corvalt::declarations {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_AnnexAPdf(benchmark::State& state) {
    static bool done = false;
    if (!done) {
        done = true;
        declbench::OpenBenchMonth(kEmployees);
        declbench::FillHealthDeclaration();
    }
    QTemporaryDir folder;
    declarations::frmC_LsDeclAsS window(255);
    if (!window.Init()) {
        state.SkipWithError("the lists window did not open");
        return;
    }
    int pages = 0;
    modDeclAsS::SetAssPreview([&](corvalt::print::TabulorGrid* g) {
        std::vector<int> rows, cols;
        g->GetPageBreaks(rows, cols);
        pages = int(rows.size() * std::max<size_t>(1, cols.size()));
        if (!g->WritePdf(folder.filePath(QStringLiteral("anexa_a.pdf")))) pages = -1;
    });
    modDeclAsS::LsDeclForm = &window;
    for (auto _ : state) {
        modDeclAsS::LsAx3a(int16_t(state.range(0)));
        if (pages < 0) state.SkipWithError("the PDF was not written");
    }
    modDeclAsS::LsDeclForm = nullptr;
    modDeclAsS::SetAssPreview(nullptr);
    state.counters["persons"] = kEmployees;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_AnnexAPdf)->Arg(1)->Arg(255)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(3))->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
