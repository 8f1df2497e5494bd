// The four-row staff establishment list of each edition over the benchmark month
// of 10,000 employees, on the engine that CORVALT_TEST_ENGINE names: from the
// query to the laid-out pages of the preview, with every detail level on. A smoke
// run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTimer>

#include <map>

#include "data/DBConnection.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/staff/StaffListPart.h"
#include "plugins/tests/BenchHost.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

namespace {

using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);

// Prints the four-row list of the edition with every level on; counts the pages
// and rows of the first preview.
void RunList(benchmark::State& state, quillarstaff::EditionKind kind) {
    auto conn = lists::liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestWorkspace ws(conn);
    corvalt::plugins::plugintesting::BenchHostVars vars;
    corvalt::plugins::plugintesting::OfferStaffStatementArrays(vars);
    corvalt::plugins::listcore::Library().clear();
    quillarstaff::ListPart part(nullptr, kind);
    if (!corvalt::plugins::plugintesting::InitOnBenchMonth(part, ws, vars)) {
        state.SkipWithError("Init refused the benchmark month");
        return;
    }
    part.ls_TipLista->setCurrentRow(2);
    for (QCheckBox* level : part.x_Niv) level->setChecked(true);
    int pages = 0;
    int previews = 0;
    int rows = 0;
    namespace wt = corvalt::widgets::testing;
    wt::WindowWatch watch(
        [] { return qobject_cast<corvalt::print::PreviewDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* dialog) {
            auto* p = static_cast<corvalt::print::PreviewDialog*>(dialog);
            if (previews++ == 0) pages = p->pageCount();
            if (previews == 1)
                if (auto* form = corvalt::plugins::listcore::frmC_Tabulor::Current()) rows = form->xSgr_Lst1()->GetRowCount();
            QTimer::singleShot(0, p, [p] { p->reject(); });
        },
        wt::WindowWatch::Each);
    for (auto _ : state) {
        previews = 0;
        part.SelLsPart();
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
}

void BM_StatFunctii4rdFirstEdition(benchmark::State& state) {
    RunList(state, quillarstaff::EditionKind::First);
}
BENCHMARK(BM_StatFunctii4rdFirstEdition)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StatFunctii4rdSecondEdition(benchmark::State& state) {
    RunList(state, quillarstaff::EditionKind::Second);
}
BENCHMARK(BM_StatFunctii4rdSecondEdition)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace corvalt::plugins

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
