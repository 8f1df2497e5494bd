// The payroll summary in Romanian over the benchmark month of 10,000 employees, on
// the engine that CORVALT_TEST_ENGINE names: from the sum queries to the laid-out
// pages of the preview. A smoke run has 100 employees. After the timed runs the
// summary is made once more and checked whole (every block written, none failed, no
// box, the employer's block there): a case that is not fails. BM_SummaryPagesUnitMonth
// makes it on a real unit's month of as many employees (January 2027, every rule on). The suite checks the
// same on a thousand employees. BM_SummaryFirstStart makes the
// same summary on a clerk's own database as the program's first start leaves it
// (three employees, no statistics): what a new installation waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/testing/ListChecks.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/testing/UnitMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfMsgBox.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void summary(QWidget* window, int& pages, int& rows) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    modLsStPl::frmLs = window;
    modLsStPl::LsStPlCent(0);
    modLsStPl::frmLs = nullptr;
    QObject::disconnect(c);
}

// The summary of the month open, timed, then checked whole.
void summaryPages(benchmark::State& state) {
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window).type(0, 7);
    int pages = 0;
    int rows = 0;
    for (auto _ : state) summary(window, pages, rows);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    state.counters["failures"] = double(modLsStPl::CentFailures().size());
    modLsStPl::frmLs = window;
    const liststesting::Printed p = liststesting::PrintList(window);
    modLsStPl::frmLs = nullptr;
    const QString fault =
        liststesting::IncompleteList(p, modLsStPl::CentFailures(), QStringLiteral("DATE PENTRU ANGAJATOR"));
    if (!fault.isEmpty()) state.SkipWithError(fault.toStdString().c_str());
    liststesting::CloseListWindow(window);
    DBConn.reset();
}

void BM_SummaryPages(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    summaryPages(state);
}
BENCHMARK(BM_SummaryPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same summary on a real unit's month (payrun/testing/UnitMonth.h: January 2027,
// every rule on, its values the program's load), computed by the payroll run.
void BM_SummaryPagesUnitMonth(benchmark::State& state) {
    payrun::testing::OpenComputedUnitMonth({kEmployees + 3, 1});
    summaryPages(state);
}
BENCHMARK(BM_SummaryPagesUnitMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

// The boxes the summary opens, each closed as it shows: the summary of a first start
// must show none (an error box, "the summary is incomplete").
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* box = e->type() == QEvent::Show ? qobject_cast<wfMsgBox*>(o) : nullptr;
        if (!box) return false;
        QStringList texts;
        for (QLabel* l : box->findChildren<QLabel*>())
            if (!l->text().isEmpty()) texts << l->text();
        seen << texts.join(QLatin1Char(' '));
        QTimer::singleShot(0, box, [box] { box->reject(); });
        return false;
    }
};

void BM_SummaryFirstStart(benchmark::State& state) {
    const int employees = int(state.range(0));
    DBConn = liststesting::CreateFirstStartDatabase(employees);
    if (!liststesting::LoadUnitConfiguration()) {
        state.SkipWithError("the unit's configuration did not load");
        DBConn.reset();
        return;
    }
    TestMode = false;
    QWidget* window = liststesting::OpenListWindow();
    liststesting::ListState(window).type(0, 7);
    int pages = 0;
    int rows = 0;
    BoxWatch boxes;
    for (auto _ : state) summary(window, pages, rows);
    state.SetLabel(std::to_string(employees) + " employees, first start");
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    state.counters["failures"] = double(modLsStPl::CentFailures().size());
    if (!boxes.seen.isEmpty())
        state.SkipWithError(
            ("the summary showed a box: " + boxes.seen.join(QStringLiteral(" | "))).toStdString().c_str());
    else if (rows == 0)
        state.SkipWithError("no summary");
    liststesting::CloseListWindow(window);
    DBConn.reset();
}
BENCHMARK(BM_SummaryFirstStart)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(5));

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
