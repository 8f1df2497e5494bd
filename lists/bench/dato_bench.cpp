// The debts per employee (list type 0 of the debt-list window), every detail level,
// over the benchmark month of 10,000 employees with three debts each, on the engine
// CORVALT_TEST_ENGINE names: from the statement to the laid-out pages (the preview
// is closed as soon as it opens). A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/debts/frmC_CfgLstDato.h"
#include "lists/debts/modLsDato.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"

namespace corvalt::lists {

namespace {

// Times modLsDato::SelLsDato() on a debt-list window that is filled in once and reused by every
// pass. writeDebts() first replaces the month's debt tables with a known set, so it needs the
// connection and the working month in place. The run takes no arguments, so the window is
// registered and its controls are set beforehand. A handler on the window's grid notes the size of
// the list and closes the preview, which lets the loop go on without a user.
const int kEmployees = corvalt::bench::Size(10000, 100);

void execute(const QString& sql) {
    DBConn->Execute(sql);
}

// Three debt types, each owed to its own beneficiary, and one debt of each type for
// every employee of the month.
void writeDebts() {
    // The same condition limits the deletes and, at the end of the last insert, picks the
    // employees to copy.
    const QString month = QStringLiteral("Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    // Rows already in the month would add to the three debts per employee, so they go first.
    for (const char* t : {"Datorii", "CodDat", "BenDat"})
        execute(QStringLiteral("DELETE FROM ") + DBUtils::MonthTable(QLatin1String(t)) + QStringLiteral(" WHERE ") + month);
    for (int k = 1; k <= 3; ++k) {
        // arg() fills both %5 markers with k, so type 2 is named 'Tip 2'.
        execute(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato) VALUES (%2, %3, %4, %5, 'Tip %5')")
                    .arg(DBUtils::MonthTable(QStringLiteral("CodDat")))
                    .arg(CCod_Unit)
                    .arg(GCf_A_s)
                    .arg(GCf_L_s)
                    .arg(k));
        // Beneficiary codes are ten times the type: 10, 20 and 30. The debts below use the same
        // product to refer to them.
        execute(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Cod_Bene, Den_Bene, Den_DatB, Banca, Filiala, Cont) "
                               "VALUES (%2, %3, %4, %5, 'Beneficiar %5', 'rate', 'Banca', 'Filiala', 'RO00CONT%5')")
                    .arg(DBUtils::MonthTable(QStringLiteral("BenDat")))
                    .arg(CCod_Unit)
                    .arg(GCf_A_s)
                    .arg(GCf_L_s)
                    .arg(k * 10));
        // One debt per row of the month's employee table. The total varies with Marca, from 1000
        // to 1490: employee 7 owes 1070, and so does employee 57. The percent sign in "Marca % 50"
        // is followed by a space, so arg() does not take it for a marker.
        execute(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca, Cod_Dato, Secv, Cod_Bene, Tip_Dato, Doc_Dato, "
                               "Tot_Dato, Tot_Plat, Rata_Plan, Rata_Plat) SELECT Cod_Unit, Anul, Luna, Marca, %2, 1, %3, "
                               "%4, 'Doc', 1000 + (Marca % 50) * 10, 100, 50, 40 FROM %5 WHERE ")
                    .arg(DBUtils::MonthTable(QStringLiteral("Datorii")))
                    .arg(k)
                    .arg(k * 10)
                    .arg(k - 1)
                    .arg(DBUtils::MonthTable(QStringLiteral("Corvalt"))) +
                month);
    }
}

void BM_LsDatoPersEveryLevel(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    writeDebts();
    auto* window = new lists::frmC_CfgLstDato();
    window->Init();
    modApp::RegisterInstance(window->objectName(), window);
    window->show();
    const WindowControls w(window);
    for (int i = 0; i <= 3; ++i) w.SetValue(WindowControls::ElementName(QStringLiteral("x_Niv"), i), corvalt::Value(int32_t(1)));
    window->findChild<QRadioButton*>(QStringLiteral("x_Ord(2)"))->setChecked(true);
    auto* grid = window->grid();
    int pages = 0;
    int rows = 0;
    // One connection serves all passes, since the grid belongs to the window and outlives the
    // loop.
    const auto c = QObject::connect(grid, &corvalt::print::TabulorGrid::previewOpened, grid,
                                    [&](corvalt::print::PreviewDialog* p) {
                                        pages = grid->layout().pageCount();
                                        rows = grid->GetRowCount();
                                        // Queued, so the preview is rejected only after this
                                        // handler has returned.
                                        QTimer::singleShot(0, p, [p] { p->reject(); });
                                    });
    for (auto _ : state) modLsDato::SelLsDato();
    // The handler holds references to pages and rows, so it is detached before they go out of
    // scope.
    QObject::disconnect(c);
    // Both counters hold the values of the last preview, and stay 0 if none opened.
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    delete window;
    DBConn.reset();
}
BENCHMARK(BM_LsDatoPersEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    // Set before QApplication exists, as its constructor loads the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
