// The consolidated shift list over a month of output of the benchmark month's
// 10,000 employees (20 days of output each, on 5 models of 7 phases), on the
// engine that CORVALT_TEST_ENGINE names: from the query to the laid-out pages of
// the preview. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <map>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/production/ListPart.h"
#include "plugins/lists/production/ProductionContext.h"
#include "plugins/tests/BenchHost.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

namespace {

using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);
constexpr int kDays = 20;

// The month's products and, for every employee, one output line a day.
void MonthOfOutput(stravon::DBConnection& conn) {
    const QString unit = QString::number(CCod_Unit);
    const QString key = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(GCf_A_s).arg(GCf_L_s);
    conn.Execute(QStringLiteral("DELETE FROM pProduse") + key);
    conn.Execute(QStringLiteral("DELETE FROM pRealizat") + key);
    for (int m = 0; m < 5; ++m)
        for (int f = 1; f <= 7; ++f)
            conn.Execute(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, CentCost) "
                                        "VALUES (%1, %2, %3, 'M%4', %5, 'Faza %5', 'C%4')")
                             .arg(unit)
                             .arg(GCf_A_s)
                             .arg(GCf_L_s)
                             .arg(m)
                             .arg(f));
    conn.Execute(QStringLiteral("CREATE TEMP TABLE bench_days (n INTEGER, d DATE)"));
    for (int i = 1; i <= kDays; ++i)
        conn.Execute(QStringLiteral("INSERT INTO bench_days (n, d) VALUES (%1, '%2-%3-%4')")
                         .arg(i)
                         .arg(GCf_A_s)
                         .arg(GCf_L_s, 2, 10, QLatin1Char('0'))
                         .arg(i, 2, 10, QLatin1Char('0')));
    conn.Execute(QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Data, Ora_Start, "
                                "Min_Start, Ora_Stop, Min_Stop, Ore, Buc_Faza, Real_Faza, LeiRz_Faza, Ore_Ech) "
                                "SELECT Ps.Cod_Unit, Ps.Anul, Ps.Luna, Ps.Marca, 'M' || CAST(Ps.Marca % 5 AS VARCHAR(2)), "
                                "(Ps.Marca + D.n) % 7 + 1, D.d, 8, 0, 15, 30, 7.30, 10, 1.5, 12.25, '07:45' FROM pCorvalt "
                                "Ps, bench_days D WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
                     .arg(unit)
                     .arg(GCf_A_s)
                     .arg(GCf_L_s));
}

void BM_PeSchimbCentPages(benchmark::State& state) {
    auto conn = lists::liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    MonthOfOutput(*conn);
    TestWorkspace ws(conn);
    corvalt::plugins::plugintesting::BenchHostVars vars;
    corvalt::plugins::listcore::Library().clear();
    quillar929::Month().clear();
    quillar929::ListPart part(nullptr);
    if (!corvalt::plugins::plugintesting::InitOnBenchMonth(part, ws, vars)) {
        state.SkipWithError("Init refused the benchmark month");
        return;
    }
    part.ls_TipLista->setCurrentRow(2);  // "pe schimb - centralizat"
    part.TxDt_Interval[0]->setCDateYMD(QStringLiteral("%1-%2-01").arg(GCf_A_s).arg(GCf_L_s, 2, 10, QLatin1Char('0')));
    part.TxDt_Interval[1]->setCDateYMD(QStringLiteral("%1-%2-28").arg(GCf_A_s).arg(GCf_L_s, 2, 10, QLatin1Char('0')));
    int pages = 0;
    int rows = 0;
    namespace wt = corvalt::widgets::testing;
    wt::WindowWatch watch(
        [] { return qobject_cast<corvalt::print::PreviewDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* dialog) {
            auto* p = static_cast<corvalt::print::PreviewDialog*>(dialog);
            pages = p->pageCount();
            if (auto* form = corvalt::plugins::listcore::frmC_Tabulor::Current()) rows = form->xSgr_Lst1()->GetRowCount();
            QTimer::singleShot(0, p, [p] { p->reject(); });
        },
        wt::WindowWatch::Each);
    for (auto _ : state) part.SelLsPart();
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    state.counters["lines"] = double(kEmployees) * kDays;
}
BENCHMARK(BM_PeSchimbCentPages)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace corvalt::plugins

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
