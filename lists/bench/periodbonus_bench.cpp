// The periodic bonus list (type 253, every level on, twelve months) and the routine
// of the twelve-month summary, over the benchmark month of 10,000 employees copied
// into the eleven archived months before it, on the engine CORVALT_TEST_ENGINE
// names. The list runs from the window's print to the laid-out pages (the preview
// and the hand-over question are closed as soon as they open). A smoke run has 100
// employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/ListsWindows.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/statistics/modLsStatisSummary.h"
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
#include "shell/wfActions.h"

namespace corvalt::lists {

namespace {

namespace wt = corvalt::widgets::testing;
const int kEmployees = corvalt::bench::Size(10000, 100);

QStringList columnsOf(stravon::DBConnection& conn, const QString& table) {
    QStringList columns;
    auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table));
    for (int i = 0; i < rs->Fields()->Count(); ++i) columns << rs->Fields()->Item(i)->Name();
    return columns;
}

// The working month's pay rows and configuration copied into the eleven months
// before it, in the archive tables, in place of what they held.
void CopyIntoArchive(stravon::DBConnection& conn) {
    conn.BeginTrans();
    for (const char* name : {"Corvalt", "Extensii", "CfgLuna", "CfgExt"}) {
        const QString source = QStringLiteral("p") + QLatin1String(name);
        const QStringList archived = columnsOf(conn, QStringLiteral("pArh") + QLatin1String(name));
        QStringList columns;
        for (const QString& c : columnsOf(conn, source))
            if (archived.contains(c, Qt::CaseInsensitive)) columns << c;
        int year = GCf_A_s;
        int month = GCf_L_s;
        for (int k = 1; k <= 11; ++k) {
            if (--month == 0) {
                month = 12;
                --year;
            }
            // The month's own archived rows give way to the copy.
            conn.Execute(QStringLiteral("DELETE FROM pArh%1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4")
                             .arg(QLatin1String(name))
                             .arg(CCod_Unit)
                             .arg(year)
                             .arg(month));
            QStringList select = columns;
            select[columns.indexOf(QStringLiteral("Anul"))] = QString::number(year);
            select[columns.indexOf(QStringLiteral("Luna"))] = QString::number(month);
            conn.Execute(QStringLiteral("INSERT INTO pArh%1 (%2) SELECT %3 FROM %4 WHERE Cod_Unit=%5 AND Anul=%6 AND "
                                        "Luna=%7")
                             .arg(QLatin1String(name), columns.join(QLatin1Char(',')), select.join(QLatin1Char(',')),
                                  source)
                             .arg(CCod_Unit)
                             .arg(GCf_A_s)
                             .arg(GCf_L_s));
        }
    }
    conn.CommitTrans();
    // A live server has statistics of its archive tables by the time a list reads
    // them; without them the planner takes each copied month for one row.
    if (stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL) conn.Execute(QStringLiteral("ANALYZE"));
}

void OpenYear() {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    CopyIntoArchive(*DBConn);
}

void BM_LsStatisPremPerTwelveMonths(benchmark::State& state) {
    OpenYear();
    RegisterListsWindows();
    auto* w = static_cast<lists::frmC_CfgLstStatis*>(modApp::WindowFactoryOf(QLatin1String(lists::kStatisWindowName))());
    w->Init();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    // The list is offered to users with the pay-history right: its item is put in.
    auto* type = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(0)"));
    type->setListItems(w->TypeList() + QStringLiteral(";253-Calcul premii"));
    type->setID(corvalt::Value(int32_t(253)));
    w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(1)"))->setID(corvalt::Value(int32_t(0)));
    w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_LuniCum"))->setText(QStringLiteral("12"));
    w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_InclusLC"))->setValue(1);
    for (int i = 0; i < 4; ++i) w->findChild<fernholt::DBCheckBox*>(QStringLiteral("x_Niv(%1)").arg(i))->setValue(1);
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
    // The hand-over question and the box after it: F10.
    wt::WindowWatch boxes([] { return wfCommon::OpenMsgBox(); },
                          [](QWidget* box) { QTest::keyClick(box, Qt::Key_F10); }, wt::WindowWatch::Each);
    for (auto _ : state) w->Print();
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    w->close();
    delete w;
    DBConn.reset();
}
BENCHMARK(BM_LsStatisPremPerTwelveMonths)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HR_Centralizator_perioada(benchmark::State& state) {
    OpenYear();
    const int last = GCf_A_s * 12 + GCf_L_s;
    for (auto _ : state) {
        stravon::RoutineArgs args{corvalt::Value(int32_t(1)), corvalt::Value(int32_t(CCod_Unit)),
                                  corvalt::Value(int32_t(last))};
        stravon::CallProcedure(DBConn, QLatin1String(modLsStatis::kSummaryProcedure), args);
    }
    DBConn.reset();
}
BENCHMARK(BM_HR_Centralizator_perioada)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
