// The golden month of golden/golden_month/DERIVATION.md: December 2026 of unit 1 with
// three employees at 4050 (152 hours and 2 days of leave), 5000 and 10000 lei, the
// clerk's parameters and the degressive personal deduction of the rules of 2023.
// The payroll run computes it; the stored month, the pay sheet, the summary and the
// reduced statement show the amounts derived by hand. The same month with the
// deduction's ceiling left at 0 lists it among the recalculation window's warnings
// and computes nothing until the clerk answers.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>

#include <cmath>
#include <memory>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/statements/tests/month_setup_support.h"
#include "lists/tests/listcore_support.h"
#include "pay/MonthChecks.h"
#include "payrun/PayRun.h"
#include "payrun/frmC_ProgBar.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"
#include "slips/frmPPFlut.h"
#include "staff/frmC_FisaSal.h"

namespace corvalt::lists::goldenmonthtest {
namespace {

namespace wt = corvalt::widgets::testing;
using corvalt::Value;
using payrun::frmC_ProgBar;

constexpr int kYear = 2026, kMonth = 12;

// The three employees and what DERIVATION.md derives for each.
struct Pay {
    int marca;
    const char* nume;
    int salar, hours, leaveDays;
    double brut, cas, cass, deduction, taxable, tax, net, cam;
};
const Pay kPay[] = {
    {201, "Popa Ion", 4050, 152, 2, 4050, 1013, 405, 810, 1822, 182, 2450, 91},
    {202, "Dinu Ana", 5000, 168, 0, 5000, 1250, 500, 425, 2825, 283, 2967, 113},
    {203, "Stoica Dan", 10000, 168, 0, 10000, 2500, 1000, 0, 6500, 650, 5850, 225},
};
constexpr double kCamTotal = 429;  // 2.25 % of 19050, 428.625, rounded

QString monthKey() {
    return QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(kYear).arg(kMonth);
}

class GoldenMonthTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        buildMonth();
        GCf_A_s = kYear;
        GCf_L_s = kMonth;
        ASSERT_TRUE(modInit::InitConfig());
    }
    void TearDown() override {
        liststesting::UseListConfiguration();
        ListCoreTest::TearDown();
    }

    // The month as the clerk set it up: its parameters, the general parameters of the
    // degressive deduction, one 10 % band, the deduction table, the code tables of the
    // list month and the three employees with their timesheets.
    static void buildMonth() {
        const QString key = QStringLiteral("1, %1, %2").arg(kYear).arg(kMonth);
        // The CAS of normal conditions is the employee's 25 % and the employer's 0 %.
        exec(QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit, Anul, Luna, ZiNorm, NMZL, C_CASin, C_CAS3, Ca_AsS, pCAsM, "
                            "SalMin, SalMed, DedPersBz, PlfCDC, CuRecalculImpozit, CASplaf, CASSplaf) VALUES (%1, 21, "
                            "20.92, 25, 25, 10, 2.25, 4050, 8000, 810, 0, 1, 0, 0)")
                 .arg(key));
        monthsetup::StoreUnsetParametersAsZero(kYear, kMonth);
        exec(QStringLiteral("INSERT INTO pCfgExt (Cod_Unit, Anul, Luna, Vacant, ModImp, LimInfDeg, LimSupDeg, RotDed) "
                            "VALUES (%1, 99500, 1, 4050, 6050, 0.5)")
                 .arg(key));
        monthsetup::OpenWorkingMonth(kYear, kMonth);
        exec(QStringLiteral("INSERT INTO pImpozite (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, ParteFixa, "
                            "Procent, Plafon) VALUES (%1, 'L', 0, 1, 0, 999999, 0, 10, 0)")
                 .arg(key));
        exec(QStringLiteral("INSERT INTO pDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax) VALUES (%1, 0, 20)").arg(key));
        for (const Pay& p : kPay) {
            const QString k = key + QStringLiteral(", %1").arg(p.marca);
            const QString name = QLatin1String(p.nume);
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataNast, DataUnit) VALUES (1, %1, "
                                "'%2', '%3', '1980-05-10', '2026-12-01')")
                     .arg(p.marca)
                     .arg(name.section(QLatin1Char(' '), 0, 0), name.section(QLatin1Char(' '), 1)));
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, Salar, "
                                "Ore_Zi, Ore_Normat, Norma, Grupa, OreEfLuc, ZileEfLuc, CuDeduceri, CuCAsM, CuFGarS) "
                                "VALUES (%1, '%2', 1, 10, %3, 8, 8, 1, 3, %4, %5, 1, 1, 0)")
                     .arg(k, name)
                     .arg(p.salar)
                     .arg(p.hours)
                     .arg(p.hours / 8));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, ZConc, CoSF) VALUES (%1, %2, 1)")
                     .arg(k)
                     .arg(p.leaveDays));
            exec(QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca) VALUES (%1)").arg(k));
        }
    }

    static double stored(const char* column, int marca) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT %1 FROM pCorvalt WHERE %2 AND Marca=%3")
                                      .arg(QLatin1String(column), monthKey())
                                      .arg(marca));
        if (!rs || rs->Eof()) return std::nan("");
        const Value v = rs->Fields()->Item(0)->Value();
        return v.isNull() ? std::nan("") : v.toDouble();
    }

    static std::vector<payrun::RunFailure> runMonth() {
        payrun::PayRun run;
        run.Run();
        return run.Failures();
    }
};

// The payroll run stores the month as derived: contributions on the gross, the
// deduction of 2023 falling with the gross, 10 % of the rest, the work-insurance base.
TEST_F(GoldenMonthTest, TheRunStoresTheDerivedMonth) {
    QStringList gaps;
    for (const myModSF::MonthGap& g : myModSF::MonthGaps(MonthParams::Current())) gaps << g.text;
    EXPECT_TRUE(gaps.isEmpty()) << gaps.join(QLatin1Char('\n')).toStdString();
    const auto failures = runMonth();
    for (const payrun::RunFailure& f : failures) ADD_FAILURE() << f.marca << " " << f.step.toStdString() << " " << f.text.toStdString();
    for (const Pay& p : kPay) {
        SCOPED_TRACE(p.marca);
        EXPECT_DOUBLE_EQ(stored("CastigBrut", p.marca), p.brut);
        EXPECT_DOUBLE_EQ(stored("CiCAS", p.marca), p.cas);
        EXPECT_DOUBLE_EQ(stored("CiAsS", p.marca), p.cass);
        EXPECT_DOUBLE_EQ(stored("DedPersBz", p.marca), p.deduction);
        EXPECT_DOUBLE_EQ(stored("DedPersBzEf", p.marca), p.deduction);
        EXPECT_DOUBLE_EQ(stored("VenitBC", p.marca), p.taxable);
        EXPECT_DOUBLE_EQ(stored("ImpozitLC", p.marca), p.tax);
        EXPECT_DOUBLE_EQ(stored("RestPlata", p.marca), p.net);
        EXPECT_DOUBLE_EQ(stored("Baza_CAsM", p.marca), p.brut);
        // The full month of the minimum wage needs no top-up of its bases.
        EXPECT_DOUBLE_EQ(stored("CAS_ORD162022", p.marca), 0);
        EXPECT_DOUBLE_EQ(stored("CASS_ORD162022", p.marca), 0);
    }
}

// The pay sheet of each employee shows the same amounts, the CAM beside its base.
TEST_F(GoldenMonthTest, ThePaySheetShowsTheDerivedAmounts) {
    runMonth();
    auto* sheet = new staff::frmC_FisaSal();
    ASSERT_TRUE(sheet->Init());
    sheet->show();
    QApplication::processEvents();
    const auto shown = [sheet](const char* box) {
        auto* b = sheet->findChild<fernholt::DBTextBox*>(QLatin1String(box));
        EXPECT_TRUE(b) << box;
        return b ? b->Text().trimmed().toDouble() : std::nan("");
    };
    for (const Pay& p : kPay) {
        SCOPED_TRACE(p.marca);
        auto* marca = sheet->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
        ASSERT_TRUE(marca);
        marca->setText(QString::number(p.marca));
        sheet->DBtx_Marca_Validate();
        QApplication::processEvents();
        EXPECT_EQ(shown("DBtx_CasBrut"), p.brut);
        EXPECT_EQ(shown("DBtx_CiCAS"), p.cas);
        EXPECT_EQ(shown("DBtx_CiAsS"), p.cass);
        EXPECT_EQ(shown("DBtx_DedPersBz"), p.deduction);
        EXPECT_EQ(shown("DBtx_VenitBC"), p.taxable);
        EXPECT_EQ(shown("DBtx_ImpozitLC"), p.tax);
        EXPECT_EQ(shown("DBtx_RestPlata"), p.net);
        EXPECT_EQ(shown("DBtx_BCCAM"), p.brut);
        EXPECT_EQ(shown("DBtx_CAM"), p.cam);
        auto* cam = sheet->findChild<QWidget*>(QStringLiteral("DBtx_CAM"));
        EXPECT_TRUE(cam && cam->isVisibleTo(sheet)) << "the CAM box is shown";
    }
    sheet->close();
    delete sheet;
    QApplication::processEvents();
}

// The summary is complete and charges the employer the derived CAM, no minimum-base
// top-up, and totals the month's tax and net.
TEST_F(GoldenMonthTest, TheSummaryIsCompleteWithTheDerivedTotals) {
    runMonth();
    state().type(0, 7);
    const liststesting::Printed p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    const auto amountOf = [&p](const QString& text) -> QString {
        // The row whose text cell (column 2) starts with `text`, its amount (column 5).
        std::map<int, QPair<QString, QString>> rows;
        for (const QString& line : p.cells.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1Char('R'))) continue;
            const QStringList parts = line.split(QLatin1Char(' '));
            const int r = parts[0].mid(1).toInt(), c = parts[1].mid(1).toInt();
            const int bar = line.indexOf(QLatin1Char('|'));
            const QString cell = line.mid(bar + 1, line.size() - bar - 2);
            if (c == 2) rows[r].first = cell;
            if (c == 5) rows[r].second = cell;
        }
        for (const auto& [r, row] : rows)
            if (row.first.startsWith(text)) return row.second.trimmed();
        return QStringLiteral("<no row>");
    };
    EXPECT_EQ(amountOf(QStringLiteral("Baza calcul contributie asiguratorie pentru munca ")), QStringLiteral("19050"))
        << p.cells.toStdString();
    EXPECT_EQ(amountOf(QStringLiteral("Contributia asiguratorie pentru munca 2.25%")),
              QString::number(int(kCamTotal)));
    EXPECT_EQ(amountOf(QStringLiteral("Contributie CAS angajator platita in numele angajatului ORD 16/2022")),
              QStringLiteral("0"));
    EXPECT_EQ(amountOf(QStringLiteral("Contributie AsS angajator platita in numele angajatului ORD 16/2022")),
              QStringLiteral("0"));
}

// The reduced statement lists the three with their net and tax.
TEST_F(GoldenMonthTest, TheReducedStatementShowsEachEmployeesTaxAndNet) {
    runMonth();
    state().type(0, 200);
    const liststesting::Printed p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 1);
    // Three employees, their totals and the signatures under them fill less than a
    // landscape page: one page, the signatures on it.
    EXPECT_EQ(p.rowStarts.size(), 1u);
    for (const Pay& pay : kPay) {
        SCOPED_TRACE(pay.marca);
        QString row;
        for (const QString& line : p.cells.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("|%1|").arg(pay.marca))) row = line.section(QLatin1Char(' '), 0, 0);
        ASSERT_FALSE(row.isEmpty()) << p.cells.toStdString();
        QStringList cells;
        for (const QString& line : p.cells.split(QLatin1Char('\n')))
            if (line.startsWith(row + QLatin1Char(' '))) cells << line.section(QLatin1Char('|'), 1, 1);
        EXPECT_TRUE(cells.contains(QString::number(int(pay.net)))) << cells.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(cells.contains(QString::number(int(pay.tax)))) << cells.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(cells.contains(QString::number(int(pay.brut)))) << cells.join(QLatin1Char(',')).toStdString();
    }
}

// Each employee's pay slip ("Lichidare", exported for e-mail) carries his deduction,
// tax and rest to pay.
TEST_F(GoldenMonthTest, ThePaySlipsShowTheDerivedAmounts) {
    runMonth();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    exec(QStringLiteral("DELETE FROM CFGHalmereMail WHERE CodNod=1"));
    exec(QStringLiteral("INSERT INTO CFGHalmereMail (CodNod, CaleGenCorvalt) VALUES (1, '%1')").arg(root.path()));
    state().type(3, 0);  // "Fluturasi", "Lichidare"
    QStringList boxes;
    wt::WindowWatch answer(
        [] {
            QWidget* w = QApplication::activeModalWidget();
            return w && w->isVisible() ? w : nullptr;
        },
        [&boxes](QWidget* box) {
            QStringList texts;
            for (QLabel* l : box->findChildren<QLabel*>()) texts << l->text();
            boxes << box->objectName() + QLatin1Char(':') + texts.join(QLatin1Char('|'));
            QTest::keyClick(box, Qt::Key_Escape);
        },
        wt::WindowWatch::Each);
    auto preview = std::make_unique<corvalt::slips::frmPPFlut>();
    ASSERT_TRUE(preview->Init()) << boxes.join(QLatin1Char('\n')).toStdString();
    preview->show();
    QApplication::processEvents();
    auto* button = preview->findChild<QPushButton*>(QStringLiteral("cmdExportEmail"));
    ASSERT_TRUE(button && button->isEnabled()) << boxes.join(QLatin1Char('\n')).toStdString();
    button->click();
    QApplication::processEvents();
    for (const Pay& p : kPay) {
        SCOPED_TRACE(p.marca);
        QFile f(root.path() + QStringLiteral("/1/Fluturasi/202612/@STX_MARCA=%1@.xhtml").arg(p.marca));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly))
            << f.fileName().toStdString() << " among "
            << QDir(root.path() + QStringLiteral("/1/Fluturasi/202612")).entryList().join(QLatin1Char(',')).toStdString()
            << " " << boxes.join(QLatin1Char('\n')).toStdString()
            << preview->findChild<QLabel*>(QStringLiteral("Label1"))->text().toStdString();
        const QString slip = QString::fromUtf8(f.readAll());
        // The amounts as the slip writes them, between the tags of their cells.
        for (double amount : {p.deduction, p.tax, p.net, p.cas, p.cass})
            if (amount != 0) {
                EXPECT_TRUE(slip.contains(QStringLiteral(">%1<").arg(QString::number(amount, 'f', 0))) ||
                            slip.contains(QStringLiteral(">%1.00<").arg(QString::number(amount, 'f', 0))))
                    << amount << "\n" << slip.toStdString();
            }
    }
}

// The same month with the deduction's ceiling (the upper limit of the degression) left
// at 0: the recalculation window lists it, F9 asks, No computes nothing, Yes computes.
TEST_F(GoldenMonthTest, WithTheCeilingLeftAtZeroTheWindowListsItAndAsks) {
    exec(QStringLiteral("UPDATE pCfgExt SET LimSupDeg=0 WHERE ") + monthKey());
    ASSERT_TRUE(modInit::InitConfig());
    auto* w = new frmC_ProgBar();
    ASSERT_TRUE(w->Init());
    w->show();
    QApplication::processEvents();
    auto* grid = w->findChild<lattora::DBGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grid);
    QStringList warnings;
    auto rs = grid->DBDataSource();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        warnings << rs->Fields()->Item(QStringLiteral("Atentionare"))->Value().toText();
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Lipseste (0) in Parametri generali: Limite de degresie :")});
    for (const auto& [answer, computed] : {std::pair{7, false}, std::pair{6, true}}) {
        SCOPED_TRACE(answer);
        {
            wt::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                                [answer](QWidget* b) {
                                    for (QPushButton* p : b->findChildren<QPushButton*>(QStringLiteral("cmdBox")))
                                        if (p->property("tag").toString().toInt() == answer)
                                            QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->rect().center());
                                });
            w->Actions()->Item(QStringLiteral("actConfirm"))->Execute();
            QApplication::processEvents();
        }
        // Computed, the ceiling gives no deduction above 0 lei of income.
        EXPECT_EQ(std::isnan(stored("ImpozitLC", 201)) || stored("CastigBrut", 201) == 0, !computed);
    }
    if (QApplication::allWidgets().contains(w)) delete w;
}

}  // namespace
}  // namespace corvalt::lists::goldenmonthtest

namespace corvalt::lists::goldenmonthtest {
namespace {

// The summary and the reduced statement of the benchmark month come out whole, every
// block of the summary written and none failed, for one employee and for a thousand
// (the benchmarks of both check the same on ten thousand).
class LargeMonthTest : public HostTest {
protected:
    void TearDown() override {
        if (window) liststesting::CloseListWindow(window);
        DBConn.reset();
        HostTest::TearDown();
    }
    QWidget* window = nullptr;
};

TEST_F(LargeMonthTest, TheSummaryAndTheReducedStatementAreCompleteForOneAndAThousandEmployees) {
    for (int employees : {1, 1000}) {
        SCOPED_TRACE(employees);
        if (window) liststesting::CloseListWindow(window);
        DBConn = liststesting::CreateBenchListDatabase(employees);
        payrun::testing::ApplyBenchConfiguration();
        window = liststesting::OpenListWindow();
        ASSERT_TRUE(window);
        modLsStPl::frmLs = window;
        liststesting::ListState(window).type(0, 7);
        liststesting::Printed p = liststesting::PrintList(window);
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(modLsStPl::CentFailures().isEmpty()) << modLsStPl::CentFailures().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(p.cells.contains(QStringLiteral("DATE PENTRU ANGAJATOR")));
        liststesting::ListState(window).type(0, 200);
        p = liststesting::PrintList(window);
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        modLsStPl::frmLs = nullptr;
    }
}

}  // namespace
}  // namespace corvalt::lists::goldenmonthtest
