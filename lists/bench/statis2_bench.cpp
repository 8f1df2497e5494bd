// The detailed sick-leave list (a block per employee with certificates) and the
// head count by age band of the statistical lists, over the benchmark month of
// 10,000 employees (a sick-leave certificate for one in ten), on the engine
// CORVALT_TEST_ENGINE names: from the window's print button to the laid-out pages
// (the preview is closed as soon as it opens). A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "lists/ListsWindows.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"

namespace corvalt::lists {

namespace {

namespace wt = corvalt::widgets::testing;
const int kEmployees = corvalt::bench::Size(10000, 100);

// The list of `type` (and `subType`) printed with every level on, by number.
void PrintList(benchmark::State& state, int type, int subType) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    RegisterListsWindows();
    auto* w = static_cast<lists::frmC_CfgLstStatis*>(modApp::WindowFactoryOf(QLatin1String(lists::kStatisWindowName))());
    w->Init();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(0)"))->setID(corvalt::Value(int32_t(type)));
    if (subType >= 0) {
        w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(1)"))->setID(corvalt::Value(int32_t(subType)));
        w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_LuniCum"))->setText(QStringLiteral("12"));
        w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_InclusLC"))->setValue(1);
    }
    for (int i = 0; i < 4; ++i)
        w->findChild<fernholt::DBCheckBox*>(QStringLiteral("x_Niv(%1)").arg(i))->setValue(1);
    w->findChild<QRadioButton*>(QStringLiteral("x_Ord(2)"))->setChecked(true);
    int pages = 0;
    int rows = 0;
    wt::WindowWatch preview(
        [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
        [&](QWidget* p) {
            if (frm_Tabulor) {
                pages = frm_Tabulor->xSgr_Lst1()->layout().pageCount();
                rows = frm_Tabulor->xSgr_Lst1()->GetRowCount();
            }
            QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
        },
        wt::WindowWatch::Each);
    for (auto _ : state) w->Print();
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    w->close();
    delete w;
    DBConn.reset();
}

void BM_LsStatisFoiBDet(benchmark::State& state) {
    PrintList(state, 2, 1);
}
BENCHMARK(BM_LsStatisFoiBDet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LsStatisVarsteEveryLevel(benchmark::State& state) {
    PrintList(state, 6, -1);
}
BENCHMARK(BM_LsStatisVarsteEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
