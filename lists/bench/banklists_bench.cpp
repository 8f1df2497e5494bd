// A bank payment list of the benchmark month of 10,000 employees computed by the
// payroll run, on the engine CORVALT_TEST_ENGINE names: the rows fetched, the list
// laid out by work place and commission in the list output window, then written to
// PDF while its preview is open. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/bank/BankExportLists.h"
#include "lists/ListsWindows.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/bank/modLsDive.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"

namespace corvalt::lists {

namespace {

// Times one bank list from its rows to a PDF, with the database, the accounts and the settings
// window prepared once outside the timed loop. Each pass puts a new output form in the global
// frm_Tabulor and hands the settings window over in modLsDive::fLsDive before RunBankList()
// starts. The rest happens in the previewOpened handler, which counts the rows, writes the PDF and
// queues the closing of the preview.
const int kEmployees = corvalt::bench::Size(10000, 100);

void BM_BankListToPdf(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    // Appending Marca keeps the accounts distinct: employee 12 gets RO49BRMA1B310075938412. A CNP
    // already present is kept.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodBanca=19, ContPers='RO49BRMA1B3100759384' || Marca, "
                                   "CNP=COALESCE(CNP, '1900101' || Marca) WHERE Cod_Unit=%1")
                        .arg(CCod_Unit));
    RegisterListsWindows();
    auto* window = new lists::frmC_CfgLstDive();
    window->Init();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    liststesting::ListState(window).type(34, 1);
    for (int i = 0; i < 4; ++i) liststesting::ListState(window).level(i, true);
    QTemporaryDir dir;
    int rows = 0;
    for (auto _ : state) {
        frm_Tabulor = new frmC_Tabulor();
        corvalt::print::TabulorGrid* g = frm_Tabulor->xSgr_Lst1();
        // Connected anew on each pass, because the grid belongs to the form just created, and
        // before the run that opens the preview.
        QObject::connect(g, &corvalt::print::TabulorGrid::previewOpened, g, [&, g](corvalt::print::PreviewDialog* p) {
            rows = g->GetRowCount();
            g->WritePdf(dir.filePath(QStringLiteral("lista.pdf")));
            // The zero timer lets this handler return before the dialog is rejected from the event
            // loop.
            QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
        });
        modLsDive::fLsDive = window;
        modLsDive::BankListPlan spec;
        spec.titleSuffix = QStringLiteral(" pt. Banca Romaneasca");
        spec.records = [](const modLsDive::BankListPieces& p) {
            return modLsDive::RcsExpBancaRomaneasca(p.amount, p.condition);
        };
        modLsDive::RunBankList(spec);
        modLsDive::fLsDive = nullptr;
        // Carries out pending deleteLater() calls here, so that those objects do not pile up from
        // pass to pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["rows"] = double(rows);
    delete window;
    DBConn.reset();
}
BENCHMARK(BM_BankListToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
