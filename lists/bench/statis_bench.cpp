// The taken annual leave list of the statistical lists, every detail level on,
// over the benchmark month of 10,000 employees with the days taken written into
// their leave strings, on the engine CORVALT_TEST_ENGINE names: from the window's
// print button to the laid-out pages (the preview is closed as soon as it opens).
// A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "lists/ListsWindows.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"

namespace corvalt::lists {

namespace {

namespace wt = corvalt::widgets::testing;
const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_LsStatisCoEfEveryLevel(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    const QString key = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    // Every employee has a leave row with days taken in two months.
    DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca) SELECT Cod_Unit, Anul, Luna, Marca FROM "
                                   "%2 Ps%3 AND NOT EXISTS (SELECT 1 FROM %1 CS WHERE CS.Cod_Unit=Ps.Cod_Unit AND "
                                   "CS.Anul=Ps.Anul AND CS.Luna=Ps.Luna AND CS.Marca=Ps.Marca)")
                        .arg(DBUtils::MonthTable(QStringLiteral("ConcStat")), DBUtils::MonthTable(QStringLiteral("Corvalt")),
                             key));
    DBConn->Execute(QStringLiteral("UPDATE %1 SET CoEf=' 2 0 3 0 0 0 5 0 0 0 0 1'%2")
                        .arg(DBUtils::MonthTable(QStringLiteral("ConcStat")), key));
    RegisterListsWindows();
    auto* w = static_cast<lists::frmC_CfgLstStatis*>(modApp::WindowFactoryOf(QLatin1String(lists::kStatisWindowName))());
    w->Init();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(0)"))->setID(corvalt::Value(int32_t(1)));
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
BENCHMARK(BM_LsStatisCoEfEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
