// The pay-history sheet per month (list type 254) over 10,000 employees and twelve
// months: the benchmark month with its pay rows, extension rows and configuration
// copied into the eleven archived months before it (120,000 record rows), on the
// engine CORVALT_TEST_ENGINE names, from the window's print button to the laid-out
// pages (the preview is closed as soon as it opens). A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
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
#include "shell/modGenerals.h"

namespace corvalt::lists {

namespace {

namespace wt = corvalt::widgets::testing;
const int kEmployees = corvalt::bench::Size(10000, 100);

// The working month's rows of `table` copied into its archive twin for each of the
// eleven months before it, in place of what the archive held for them.
void archiveMonths(stravon::DBConnection& conn, const QString& table) {
    auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table));
    QStringList columns;
    for (int i = 0; i < rs->Fields()->Count(); ++i) columns << rs->Fields()->Item(i)->Name();
    const int cur = GCf_A_s * 12 + GCf_L_s;
    for (int back = 1; back <= 11; ++back) {
        const int index = cur - back - 1;
        QStringList select = columns;
        for (QString& c : select) {
            if (c.compare(QLatin1String("Anul"), Qt::CaseInsensitive) == 0) c = QString::number(index / 12);
            if (c.compare(QLatin1String("Luna"), Qt::CaseInsensitive) == 0) c = QString::number(index % 12 + 1);
        }
        conn.Execute(QStringLiteral("DELETE FROM pArh%1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4")
                         .arg(table.mid(1))
                         .arg(CCod_Unit)
                         .arg(index / 12)
                         .arg(index % 12 + 1));
        conn.Execute(QStringLiteral("INSERT INTO pArh%1 (%2) SELECT %3 FROM p%1 WHERE Cod_Unit=%4 AND Anul=%5 AND "
                                    "Luna=%6")
                         .arg(table.mid(1), columns.join(QLatin1Char(',')), select.join(QLatin1Char(',')))
                         .arg(CCod_Unit)
                         .arg(GCf_A_s)
                         .arg(GCf_L_s));
    }
}

void BM_LsStatisFisaSal(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    // The code lists the program loads at start-up, which the bands name.
    GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-de baza;1-secundar;2-sec. cumul"));
    GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-Nedeterminat;1-Determinat"));
    GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-Fara;1-Sanatate;2-Invatamant"));
    TestMode = false;
    DBConn->BeginTrans();
    for (const char* t : {"pCorvalt", "pExtensii", "pCfgSBzSp", "pCfgExt"}) archiveMonths(*DBConn, QLatin1String(t));
    DBConn->CommitTrans();
    RegisterListsWindows();
    auto* w = static_cast<lists::frmC_CfgLstStatis*>(modApp::WindowFactoryOf(QLatin1String(lists::kStatisWindowName))());
    w->Init();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    // The sheet is offered to users with the right on it; the benchmark has no host
    // user, so the type is given to the list as the window offers it.
    auto* type = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(0)"));
    type->setListItems(type->ListItems() + QStringLiteral(";254-Fisa de salarizare"));
    type->setID(corvalt::Value(int32_t(254)));
    w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_LuniCum"))->setText(QStringLiteral("12"));
    w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_InclusLC"))->setValue(1);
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
    // A message box on the way (a band that stopped short) is said and answered.
    QStringList boxes;
    wt::WindowWatch box(
        [] {
            QWidget* m = QApplication::activeModalWidget();
            return m && !qobject_cast<corvalt::print::PreviewDialog*>(m) ? m : nullptr;
        },
        [&boxes](QWidget* b) {
            QStringList texts;
            for (const QLabel* label : b->findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            boxes << texts.join(QLatin1Char(' '));
            QTimer::singleShot(0, b, [b] { b->close(); });
        },
        wt::WindowWatch::Each);
    for (auto _ : state) w->Print();
    if (!boxes.isEmpty()) state.SkipWithError(boxes.join(QLatin1String("; ")).toStdString().c_str());
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    w->close();
    delete w;
    DBConn.reset();
}
BENCHMARK(BM_LsStatisFisaSal)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
