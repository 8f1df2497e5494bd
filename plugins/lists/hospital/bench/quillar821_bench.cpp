// The four-row staff establishment statement and the pay statement by activity
// over the benchmark month of 10,000 employees, on the engine that
// CORVALT_TEST_ENGINE names: from the query to the laid-out pages of the preview,
// with every detail level on. A smoke run has 100 employees.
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
#include "plugins/lists/hospital/ListPart.h"
#include "plugins/tests/BenchHost.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

namespace {

using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);

// Every employee of the month in activity 1 of the month's activities.
void OneActivity(stravon::DBConnection& conn) {
    const QString key = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(QString::number(CCod_Unit)).arg(GCf_A_s).arg(GCf_L_s);
    conn.Execute(QStringLiteral("UPDATE pExtensii SET Cod_Acti=1") + key);
    conn.Execute(QStringLiteral("DELETE FROM pActivitati") + key);
    conn.Execute(QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES (%1, %2, %3, 1, "
                                "'Activitate')")
                     .arg(QString::number(CCod_Unit))
                     .arg(GCf_A_s)
                     .arg(GCf_L_s));
}

// Prints list `list` of the chooser with every level on; counts the pages and rows
// of the first preview.
void RunList(benchmark::State& state, int list) {
    auto conn = lists::liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestWorkspace ws(conn);
    corvalt::plugins::plugintesting::BenchHostVars vars;
    corvalt::plugins::plugintesting::OfferStaffStatementArrays(vars);
    if (list == 3) OneActivity(*conn);
    corvalt::plugins::listcore::Library().clear();
    quillar821::ListPart part(nullptr);
    if (!corvalt::plugins::plugintesting::InitOnBenchMonth(part, ws, vars)) {
        state.SkipWithError("Init refused the benchmark month");
        return;
    }
    part.ls_TipLista->setCurrentRow(list);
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

void BM_StatFunctii4rdPages(benchmark::State& state) {
    RunList(state, 2);
}
BENCHMARK(BM_StatFunctii4rdPages)->Unit(benchmark::kMillisecond)->Iterations(2);

// The statement by activity, then (no filter) the one-page CAS summary.
void BM_StPlActiPages(benchmark::State& state) {
    RunList(state, 3);
}
BENCHMARK(BM_StPlActiPages)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace corvalt::plugins

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
