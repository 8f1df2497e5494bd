// The periodic bonus list (type 253) and the twelve-month summary (type 256),
// printed from the statistical list window through the dispatcher, on the list
// fixture stretched over twelve months (lists/testing/PeriodFixture.h).
//
// The persons the bonus rows hold with the base "0-Brut" over the twelve months June
// 2023 to May 2024 (DBck_InclusLC ticked, working month May 2024), with the
// commission and work place of the newest month each was active in, and the sum of
// every month row he has (golden/PERIOD_BONUS.md derives them):
//   commission 1: LM 1 Popescu 1 (10 x 5000 + 5800 + 6000 = 61800), Dobre 7 (3000),
//                 Enache 10 (3700); LM 2 Ionescu 2 (4000 + 4000 + 4400 + 4500 =
//                 16900: LM 3 in February and March), Stan 6 (4000), Georgescu 12
//                 (8100); LM 3 Radu 8 (20000);
//   commission 2: LM 1 Vasilescu 3 (14800 + 15000 = 29800); LM 2 Toma 9 (10500);
//                 LM 3 Marin 5 (3600 + 3700 = 7300), Olteanu 13 (2000 in January and
//                 100.5, rounded 101, in February when inactive: 2101).
// Lungu 11 (inactive in every month) and the vacant post 9001 are never listed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisBonus.h"
#include "lists/statistics/modLsStatisSummary.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/testing/PeriodFixture.h"
#include "lists/tests/lists_support.h"
#include "lists/statistics/tests/statis_support.h"
#include "paysums/frmC_PrelPrem.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/frmC_Tabulor.h"

namespace corvalt::lists::periodbonustest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

using statistest::CellsOf;

// The execution trace written to a file of its own while it lives.
class ExecTrace {
public:
    ExecTrace() {
        TraceFile = dir_.filePath(QStringLiteral("trace.sql"));
        modApp::SetSynchronousExecLog(true);
    }
    ~ExecTrace() {
        modApp::SetSynchronousExecLog(false);
        TraceFile.clear();
    }
    QString text() const {
        modApp::FlushExecLog();
        QFile file(TraceFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
};

// What the take-over window received.
struct TakeOver {
    int opened = 0;
    int rows = 0;
    bool atEnd = false;
    int tipClc = -1, nrLuni = -1;
    QString procClc, procNet;
    double step = -1, fixed = -1;
};

// What the preview of a list showed.
struct Page {
    int previews = 0;
    QStringList all;   // every row from 0, as cellsOf gives them
    std::optional<std::vector<int32_t>> pageRows;
    std::vector<int> rowStarts;
    std::vector<int> breaks;  // rows with a page break before them
    QString title, month;     // header lines 6 and 7 (bonus) or 3 and 4 (summary), centre
    bool landscape = false;
    QString pdfText;
    TakeOver takeOver;
};

class PeriodBonusTest : public liststest::HostedListTest {
protected:
    void SetUp() override {
        liststest::HostedListTest::SetUp();
        liststesting::PopulateLists(*DBConn);
        liststesting::PopulatePeriodMonths(*DBConn);
        liststesting::UseListConfiguration();
        GCf_InRon = 1;
        GCf_AntetLinia = {};
        GCf_Semn = {};
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsStatis"), 10);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 14);
        joinBuilders();
    }
    // The lists' own builders and routine (a test may have stood in for them).
    static void joinBuilders() {
        for (int s = 0; s <= 2; ++s)
            modLsStatis::RegisterBuilder(253, s, [](int sub) { modLsStatis::LsStatisPremPer(sub); });
        modLsStatis::RegisterBuilder(256, -1, [](int) { modLsStatis::LsStatisCentralizator(); });
        modLsStatis::RegisterSummaryProcedure();
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kStatisWindowName))) delete w;
        QApplication::processEvents();
        joinBuilders();
        GCf_AccLimLM = 0;
        AccesLM = true;
        InArh = false;
        liststest::HostedListTest::TearDown();
    }
    static void exec(const QString& sql) { DBConn->Execute(sql); }
    static Value scalar(const QString& sql) {
        auto rs = DBConn->Execute(sql);
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value() : Value();
    }

    static lists::frmC_CfgLstStatis* openStatis() { return statistest::OpenStatisWindow(); }
    // The bonus list: sub-type, months, DBck_InclusLC, the levels as a text of 0 and
    // 1 ("Persoana", "Loc de munca", "Comisie de plata", "Total general"), the order.
    static void chooseBonus(QWidget* w, int subType, const QString& months, bool inclusive, const char* levels,
                            int order = 2) {
        liststesting::ListState s(w);
        s.type(253, subType).text(QStringLiteral("DBtx_LuniCum"), months).tick(QStringLiteral("DBck_InclusLC"), inclusive);
        for (int i = 0; i < 4; ++i) s.level(i, levels[i] == '1');
        ASSERT_TRUE(statistest::SetOrderOption(w, order));
    }
    // Prints as the print key does, the take-over window (when it opens) read and
    // closed; `pdf`, when given, the list written there with a picture beside it.
    Page print(lists::frmC_CfgLstStatis* w, bool summary = false, const QString& pdf = QString()) {
        Page out;
        wt::WindowWatch preview(
            [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
            [&](QWidget* p) {
                ++out.previews;
                corvalt::print::TabulorGrid& g = *frm_Tabulor->xSgr_Lst1();
                for (int r = 0; r <= g.GetRowCount(); ++r) out.all << CellsOf(g, r);
                out.pageRows = LsPageRows;
                out.rowStarts = g.layout().rowStarts();
                for (int r = 1; r <= g.GetRowCount(); ++r)
                    if (g.sheet().row(r).pageBreak) out.breaks.push_back(r);
                const int titleLine = summary ? 2 : 5;
                out.title = g.pageSetup().header[size_t(titleLine)][1].text;
                out.month = g.pageSetup().header[size_t(titleLine + 1)][1].text;
                out.landscape = g.pageSetup().landscape;
                if (!pdf.isEmpty()) out.pdfText = statistest::PreviewToPdf(p, g, pdf);
                QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
            },
            wt::WindowWatch::Each);
        wt::WindowWatch takeOver(
            [] {
                QWidget* m = QApplication::activeModalWidget();
                return m && m->objectName() == QLatin1String("frmC_PrelPrem") ? m : nullptr;
            },
            [&](QWidget* m) {
                auto* t = static_cast<corvalt::paysums::frmC_PrelPrem*>(m);
                TakeOver& r = out.takeOver;
                ++r.opened;
                r.atEnd = t->Records() && t->Records()->Eof();
                r.rows = t->Records() ? int(t->Records()->RecCount()) : 0;
                r.tipClc = t->TipClc();
                r.nrLuni = t->NrLuni();
                r.procClc = t->ProcClc();
                r.procNet = t->ProcNet();
                r.step = t->RoundingStep().toDouble();
                r.fixed = t->SumaFixa().toDouble();
                QTimer::singleShot(0, m, [m] { m->close(); });
            },
            wt::WindowWatch::Each);
        w->Print();
        QApplication::processEvents();
        return out;
    }
    bool boxedText(const char* text) const { return boxed(QLatin1String(text)); }
};

// ---- the record set

// One line per person of the rows: "<marca> <commission>/<work place> <first>-<last>
// n=<rows> s=<sum of the bases>".
QStringList persons(stravon::DBRecordset& rs) {
    QStringList out;
    const auto v = [&](const char* f) { return rs.Fields()->Item(QLatin1String(f))->Value(); };
    while (!rs.Eof()) {
        const int marca = v("Marca").toInt32();
        const QString head = QStringLiteral("%1 %2/%3 %4.%5").arg(marca).arg(v("CoSF").toInt32()).arg(
            v("Cod_LocM").toInt32()).arg(v("Anul").toInt32()).arg(v("Luna").toInt32());
        int n = 0;
        double sum = 0;
        QString last;
        while (!rs.Eof() && v("Marca").toInt32() == marca) {
            ++n;
            sum += v("BzCalc").toDouble();
            last = QStringLiteral("%1.%2").arg(v("Anul").toInt32()).arg(v("Luna").toInt32());
            rs.MoveNext();
        }
        out << head + QLatin1Char('-') + last + QStringLiteral(" n=%1 s=%2").arg(n).arg(sum, 0, 'f', 2);
    }
    return out;
}

class PeriodBonusRowsTest : public PeriodBonusTest {
protected:
    // The rows GetRcsStatisPremPer gives for the window's choices, as persons(); the
    // list's own builder is stood in for while it runs.
    QStringList rows(lists::frmC_CfgLstStatis* w, QString* order = nullptr) {
        QStringList out;
        bool none = false;
        modLsStatis::RegisterBuilder(253, 0, [&](int) {
            auto rs = modLsStatis::GetRcsStatisPremPer();
            if (order) *order = modLsStatis::GetOrderPremPer();
            if (!rs) {
                none = true;
                return;
            }
            out = persons(*rs);
        });
        w->Print();
        EXPECT_FALSE(none) << "the record set failed";
        return out;
    }
};

TEST_F(PeriodBonusRowsTest, PersonsWithTheGroupsOfTheirNewestActiveMonthAndEveryBase) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* months;
        bool inclusive;
        QStringList expected;
    };
    const QStringList twelve = {
        "1 1/1 2023.6-2024.5 n=12 s=61800.00", "7 1/1 2024.5-2024.5 n=1 s=3000.00",
        "10 1/1 2024.5-2024.5 n=1 s=3700.00",  "2 1/2 2024.2-2024.5 n=4 s=16900.00",
        "6 1/2 2024.5-2024.5 n=1 s=4000.00",   "12 1/2 2024.5-2024.5 n=1 s=8100.00",
        "8 1/3 2024.5-2024.5 n=1 s=20000.00",  "3 2/1 2024.4-2024.5 n=2 s=29800.00",
        "9 2/2 2024.5-2024.5 n=1 s=10500.00",  "5 2/3 2024.4-2024.5 n=2 s=7300.00",
        "13 2/3 2024.1-2024.2 n=2 s=2101.00"};
    const Case cases[] = {
        // Olteanu: listed with January's groups; his inactive February counts, 100.5 as 101.
        {"twelve months to May", [] {}, "12", true, twelve},
        // Unticked in January 2024: December and November 2023, from the archive.
        {"January unticked",
         [] {
             GCf_A_s = 2024;
             GCf_L_s = 1;
         },
         "2",
         false,
         {"1 1/1 2023.11-2023.12 n=2 s=10000.00"}},
        // Consulting the archived March, ticked: January to March, all archived;
        // Ionescu at his March work place.
        {"archived March ticked",
         [] {
             InArh = true;
             GCf_A_s = 2024;
             GCf_L_s = 3;
         },
         "3",
         true,
         {"1 1/1 2024.1-2024.3 n=3 s=15000.00", "2 1/3 2024.2-2024.3 n=2 s=8000.00",
          "13 2/3 2024.1-2024.2 n=2 s=2101.00"}},
        // A user granted work place 1 only sees its rows in every month.
        {"restricted to work place 1",
         [] {
             exec(QStringLiteral("DELETE FROM pLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
             exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES (1, 2024, 5, 1, "
                                 "'operator')"));
             GCf_AccLimLM = 1;
             AccesLM = false;
         },
         "12",
         true,
         {"1 1/1 2023.6-2024.5 n=12 s=61800.00", "7 1/1 2024.5-2024.5 n=1 s=3000.00",
          "10 1/1 2024.5-2024.5 n=1 s=3700.00", "3 2/1 2024.4-2024.5 n=2 s=29800.00"}},
        // A month row without a name still lists its person (with an empty name).
        {"a month row without a name",
         [] { exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren=NULL WHERE Anul=2024 AND Luna=5 AND Marca=7")); },
         "12",
         true,
         twelve},
        // Last: without May's configuration row the persons come from April and before; their
        // May bases still count.
        {"May without its configuration row",
         [] { exec(QStringLiteral("DELETE FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")); },
         "12",
         true,
         {"1 1/1 2023.6-2024.5 n=12 s=61800.00", "2 1/2 2024.2-2024.5 n=4 s=16900.00",
          "3 2/1 2024.4-2024.5 n=2 s=29800.00", "5 2/3 2024.4-2024.5 n=2 s=7300.00",
          "13 2/3 2024.1-2024.2 n=2 s=2101.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        liststesting::UseListConfiguration();
        c.arrange();
        chooseBonus(w, 0, QLatin1String(c.months), c.inclusive, "1111");
        EXPECT_EQ(rows(w), c.expected);
    }
}

TEST_F(PeriodBonusRowsTest, FiltersActOnThePersonsNewestAttributes) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseBonus(w, 0, QStringLiteral("12"), true, "1111");
    liststesting::ListState(w).tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
    const ExecTrace traced;
    // Ionescu worked at 3 in February and March but is at 2 since April: not listed.
    EXPECT_EQ(rows(w), (QStringList{"8 1/3 2024.5-2024.5 n=1 s=20000.00", "5 2/3 2024.4-2024.5 n=2 s=7300.00",
                                    "13 2/3 2024.1-2024.2 n=2 s=2101.00"}));
    // Every statement is in the trace; the final one filters the person table.
    const QString trace = traced.text();
    EXPECT_EQ(trace.count(QStringLiteral("INSERT INTO TmpPrsPremPer")), 12);
    EXPECT_EQ(trace.count(QStringLiteral("INSERT INTO TmpPremPer")), 12);
    EXPECT_TRUE(trace.contains(QStringLiteral(" FROM TmpPrsPremPer Tp,TmpPremPer Ts WHERE Tp.Cod_Unit=1 AND "
                                              "Tp.Cod_Unit=Ts.Cod_Unit AND Tp.Marca=Ts.Marca  AND Tp.Cod_LocM=3 "
                                              "ORDER BY Tp.CoSF,Tp.Cod_LocM,Tp.Marca,Ts.Anul,Ts.Luna")))
        << trace.toStdString();
}

TEST_F(PeriodBonusRowsTest, OrderByLevelsAndOption) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        const char* levels;
        int order;
        const char* orderBy;
        QStringList marci;  // the persons' numbers in row order
    };
    const Case cases[] = {
        // Only "Total general": the employee numbers, whatever the option.
        {"0001", 1, " ORDER BY Tp.Marca", {"1", "2", "3", "5", "6", "7", "8", "9", "10", "12", "13"}},
        // The personal numeric code (carried in the person table), each person's months together.
        {"1000", 3, " ORDER BY Tp.CNP,Tp.Marca", {"8", "6", "3", "9", "1", "12", "13", "10", "2", "7", "5"}},
        {"1011", 3, " ORDER BY Tp.CoSF,Tp.CNP,Tp.Marca", {"8", "6", "1", "12", "10", "2", "7", "3", "9", "13", "5"}},
        {"1101", 1, " ORDER BY Tp.Cod_LocM,Tp.Nume_Pren,Tp.Marca",
         {"7", "10", "1", "3", "12", "2", "6", "9", "5", "13", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        chooseBonus(w, 0, QStringLiteral("12"), true, c.levels, c.order);
        QString order;
        const QStringList got = rows(w, &order);
        EXPECT_EQ(order, QLatin1String(c.orderBy));
        QStringList marci;
        for (const QString& p : got) marci << p.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(marci, c.marci);
    }
}

TEST_F(PeriodBonusRowsTest, AFailingStatementGivesNoRowsAndIsLogged) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseBonus(w, 0, QStringLiteral("1"), true, "1111");
    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME TO pCorvaltAway"));
    bool none = false;
    modLsStatis::RegisterBuilder(253, 0, [&](int) { none = modLsStatis::GetRcsStatisPremPer() == nullptr; });
    w->Print();
    exec(QStringLiteral("ALTER TABLE pCorvaltAway RENAME TO pCorvalt"));
    EXPECT_TRUE(none);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului::GetRcsStatisPremPer")));
}

// Two runs on two connections of one database: each keeps its own work rows.
TEST_F(PeriodBonusRowsTest, TwoConnectionsKeepTheirOwnWorkRows) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const auto first = DBConn;
    auto second = stravon::DBConnection::create();
    second->OpenConnection(first->ConnectionString());
    const auto workRows = [](stravon::DBConnection& c) {
        auto rs = c.Execute(QStringLiteral("SELECT COUNT(*) FROM TmpPremPer"));
        return rs->Fields()->Item(0)->Value().toInt32();
    };
    // The first run fills twelve months (28 base rows of the persons listed, 2 of Lungu
    // and 1 of the vacant post: the bases have no activity filter), the second one
    // month (the 12 rows of May), then the first reads its rows again.
    chooseBonus(w, 0, QStringLiteral("12"), true, "1111");
    QStringList a = rows(w);
    EXPECT_EQ(a.size(), 11);
    const int firstRows = workRows(*first);
    DBConn = second;
    chooseBonus(w, 0, QStringLiteral("1"), true, "1111");
    const QStringList b = rows(w);
    EXPECT_EQ(b.size(), 10);
    const int secondRows = workRows(*second);
    DBConn = first;
    EXPECT_EQ(workRows(*first), firstRows);
    EXPECT_EQ(firstRows, 31);
    EXPECT_EQ(secondRows, 12);
    second->CloseConnection();
}

// ---- the list

class PeriodBonusListTest : public PeriodBonusTest {};

TEST_F(PeriodBonusListTest, MonthCountOutsideOneToTwelveIsRefused) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"0", "Stabiliti numarul de luni pe care se face cumularea ..."},
        {"", "Stabiliti numarul de luni pe care se face cumularea ..."},
        {"-1", "Stabiliti numarul de luni pe care se face cumularea ..."},
        {"13", "Numarul de luni pe care se face cumularea prea mare (1-12)..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.texts.clear();
        chooseBonus(w, 0, QLatin1String(c.text), true, "1111");
        // The box of the window's month count: its own text box takes digits only.
        WindowControls(w).SetText(QStringLiteral("DBtx_LuniCum"), QLatin1String(c.text));
        const Page page = print(w);
        EXPECT_EQ(page.previews, 0);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.message))) << boxes.texts[0].toStdString();
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("nu se poate genera lista")));
    }
}

TEST_F(PeriodBonusListTest, MonthHeadersOfTheRun) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // Consulting the archived March 2024 (no hand-over is offered there).
    const struct {
        bool inclusive;
        const char* captions;
        const char* popescu;
    } cases[] = {
        {true, "1:Nivel 6:Ianuarie   7:Februarie  8:Martie     9:Total 10:Premiu calculat",
         "2:1 4:Popescu Ion 5:1 6:5000.00 7:5000.00 8:5000.00 9:15000.00 10:1500.00"},
        {false, "1:Nivel 6:Decembrie  7:Ianuarie   8:Februarie  9:Total 10:Premiu calculat",
         "2:1 4:Popescu Ion 5:1 6:5000.00 7:5000.00 8:5000.00 9:15000.00 10:1500.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inclusive);
        InArh = true;
        GCf_A_s = 2024;
        GCf_L_s = 3;
        chooseBonus(w, 0, QStringLiteral("3"), c.inclusive, "1001");
        liststesting::ListState(w).text(QStringLiteral("TxFm_ProcPrem"), QStringLiteral("10"));
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        ASSERT_GE(page.all.size(), 4);
        EXPECT_EQ(page.all[1], QLatin1String(c.captions));
        EXPECT_EQ(page.all[3], QLatin1String(c.popescu));
        EXPECT_EQ(page.title, QStringLiteral("Lista calcul premii periodice"));
        EXPECT_EQ(page.month, QStringLiteral("luna : 03.2024"));
        EXPECT_EQ(page.takeOver.opened, 0);
        EXPECT_FALSE(boxedText("Doriti preluarea"));
    }
}

TEST_F(PeriodBonusListTest, FixedSumForEveryPersonAndItsGroupTotals) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    GCf_InRon = 0;
    chooseBonus(w, 2, QStringLiteral("1"), true, "1111");
    liststesting::ListState(w).text(QStringLiteral("TxFm_SumaFixa"), QStringLiteral("250"));
    boxes.yes = {false};
    const Page page = print(w);
    ASSERT_EQ(page.previews, 1);
    // May only, in old lei (no decimals). Commission 1, LM 1: Popescu 6000, Dobre 3000, Enache 3700.
    const QStringList expected = {
        "1:COMISIA DE PLATA :  1",
        "2:LOC DE MUNCA :  1 - ",
        "2:1 4:Popescu Ion 5:1 6:6000 7:6000 8:250",
        "2:2 4:Dobre Elena 5:7 6:3000 7:3000 8:250",
        "2:3 4:Enache Vlad 5:10 6:3700 7:3700 8:250",
        "2:TOTAL LOC DE MUNCA :  1 6:12700 7:12700 8:750",
        "2:LOC DE MUNCA :  2 - ",
        "2:4 4:Ionescu Maria 5:2 6:4500 7:4500 8:250",
        "2:5 4:Stan Gheorghe 5:6 6:4000 7:4000 8:250",
        "2:6 4:Georgescu Dan 5:12 6:8100 7:8100 8:250",
        "2:TOTAL LOC DE MUNCA :  2 6:16600 7:16600 8:750",
        "2:LOC DE MUNCA :  3 - ",
        "2:7 4:Radu Mihai 5:8 6:20000 7:20000 8:250",
        "2:TOTAL LOC DE MUNCA :  3 6:20000 7:20000 8:250",
        "1:TOTAL COMISIA DE PLATA :  1 6:49300 7:49300 8:1750",
        "1:COMISIA DE PLATA :  2",
        "2:LOC DE MUNCA :  1 - ",
        "2:8 4:Vasilescu Dan 5:3 6:15000 7:15000 8:250",
        "2:TOTAL LOC DE MUNCA :  1 6:15000 7:15000 8:250",
        "2:LOC DE MUNCA :  2 - ",
        "2:9 4:Toma Ilie 5:9 6:10500 7:10500 8:250",
        "2:TOTAL LOC DE MUNCA :  2 6:10500 7:10500 8:250",
        "2:LOC DE MUNCA :  3 - ",
        "2:10 4:Marin Ana 5:5 6:3700 7:3700 8:250",
        "2:TOTAL LOC DE MUNCA :  3 -  6:3700 7:3700 8:250",
        "1:TOTAL COMISIA DE PLATA :  2 6:29200 7:29200 8:750",
        "1:T O T A L    G E N E R A L :  6:78500 7:78500 8:2500",
    };
    EXPECT_EQ(page.all.mid(3), expected);
    // The hand-over is offered and refused.
    EXPECT_TRUE(boxedText("Doriti preluarea premiilor calculate pe unul dintre"));
    EXPECT_TRUE(boxedText("Ati renuntat la preluarea premiilor calculate ..."));
    EXPECT_EQ(page.takeOver.opened, 0);
}

TEST_F(PeriodBonusListTest, RowsByLevelAndTheAverageOverTheWholeRun) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        const char* name;
        int subType;
        const char* months;
        const char* levels;
        const char* marca;  // the one-employee filter, or none
        QStringList rows;   // from row 3
    } cases[] = {
        // Only "Total general": the caption rows and the general total, which still
        // holds every person's base and fixed sum (10 persons of May x 250).
        {"general total only", 2, "1", "0001", nullptr, {"1:T O T A L    G E N E R A L :  6:78500.00 7:78500.00 8:2500.00"}},
        // Olteanu over twelve months: empty cells where he has no row, and the average
        // divides by all 12 months: 2101 / 12 = 175.08, rounded by the step 1.
        {"average over twelve months", 1, "12", "1001", "13",
         {"2:1 4:Olteanu Radu 5:13 13:2000.00 14:101.00 18:2101.00 19:175.00",
          "1:T O T A L    G E N E R A L :  6:0.00 7:0.00 8:0.00 9:0.00 10:0.00 11:0.00 12:0.00 13:2000.00 14:101.00 "
          "15:0.00 16:0.00 17:0.00 18:2101.00 19:175.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseBonus(w, c.subType, QLatin1String(c.months), true, c.levels);
        liststesting::ListState(w).text(QStringLiteral("TxFm_SumaFixa"), QStringLiteral("250"));
        if (c.marca)
            liststesting::ListState(w).tick(QStringLiteral("ck_xMarca")).text(QStringLiteral("DBtx_xMarca"),
                                                                            QLatin1String(c.marca));
        boxes.yes = {false};
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(page.all.mid(3), c.rows);
    }
}

TEST_F(PeriodBonusListTest, StepAndDecimalsBeforeAndFromAugust2006) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // Popescu's May row copied into July and August 2006; 12.345 % of 6000 is 740.7.
    const struct {
        int month;
        int inRon;
        const char* row;
    } cases[] = {
        {7, 1, "2:1 4:Popescu Ion 5:1 6:6000.00 7:6000.00 8:740.70"},
        {8, 1, "2:1 4:Popescu Ion 5:1 6:6000.00 7:6000.00 8:741.00"},
        {7, 0, "2:1 4:Popescu Ion 5:1 6:6000 7:6000 8:741"},
    };
    for (int month : {7, 8}) {
        liststesting::CopyWorkingMonth(*DBConn, 2006, month);
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=CastigBrut WHERE Anul=2006 AND Luna=%1").arg(month));
        exec(QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit, Anul, Luna, InRON, ZiNorm) VALUES (1, 2006, %1, 1, 21)")
                 .arg(month));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.inRon).toStdString());
        GCf_A_s = 2006;
        GCf_L_s = int16_t(c.month);
        GCf_InRon = int16_t(c.inRon);
        chooseBonus(w, 0, QStringLiteral("1"), true, "1001");
        liststesting::ListState(w)
            .text(QStringLiteral("TxFm_ProcPrem"), QStringLiteral("12.345"))
            .tick(QStringLiteral("ck_xMarca"))
            .text(QStringLiteral("DBtx_xMarca"), QStringLiteral("1"));
        boxes.yes = {false};
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        ASSERT_GE(page.all.size(), 4);
        EXPECT_EQ(page.all[3], QLatin1String(c.row));
    }
    // The step itself.
    GCf_InRon = 1;
    GCf_A_s = 2006;
    GCf_L_s = 7;
    EXPECT_EQ(modLsStatis::BonusRoundingStep(), 0.0001);
    GCf_L_s = 8;
    EXPECT_EQ(modLsStatis::BonusRoundingStep(), 1.0);
}

TEST_F(PeriodBonusListTest, ASignatureSectionAfterEachWorkPlace) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseBonus(w, 1, QStringLiteral("1"), true, "1111");
    liststesting::ListState(w)
        .tick(QStringLiteral("x_SaltSemn(0)"))
        .tick(QStringLiteral("ck_Filt(0)"))
        .text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    boxes.yes = {false};
    const Page page = print(w);
    ASSERT_EQ(page.previews, 1);
    // Rows: 3 commission, 4 LM 1, 5-7 persons, 8 total LM 1 | 9 LM 2, 10-12, 13 total |
    // 14 LM 3, 15, 16 total LM 3 - | 17 commission total, 18 general total.
    ASSERT_EQ(page.all.size(), 19);
    EXPECT_EQ(page.all[8], QStringLiteral("2:TOTAL LOC DE MUNCA :  1 6:12700.00 7:12700.00 8:12700.00"));
    EXPECT_EQ(page.all[16], QStringLiteral("2:TOTAL LOC DE MUNCA :  3 -  6:20000.00 7:20000.00 8:20000.00"));
    EXPECT_EQ(page.all[17], QStringLiteral("1:TOTAL COMISIA DE PLATA :  1 6:49300.00 7:49300.00 8:49300.00"));
    EXPECT_EQ(page.breaks, (std::vector<int>{9, 14, 17}));
    ASSERT_TRUE(page.pageRows.has_value());
    EXPECT_EQ(*page.pageRows, (std::vector<int32_t>{3, 3, 9, 14, 17}));
    ASSERT_GE(page.rowStarts.size(), 4u);
    EXPECT_EQ(std::vector<int>(page.rowStarts.end() - 3, page.rowStarts.end()), (std::vector<int>{9, 14, 17}));
    // LsPageRows is emptied after the list.
    EXPECT_FALSE(LsPageRows.has_value());
}

TEST_F(PeriodBonusListTest, HandOverOnlyWithPersonsInTheWorkingMonth) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        const char* name;
        bool archived;
        const char* levels;
        bool offered;
    } cases[] = {
        {"working month with persons", false, "1111", true},
        {"archived month", true, "1111", false},
        {"no person level", false, "0111", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.texts.clear();
        liststesting::UseListConfiguration(c.archived);
        chooseBonus(w, 0, QStringLiteral("2"), true, c.levels);
        boxes.yes = {false};
        const Page page = print(w);
        EXPECT_EQ(page.previews, 1);
        EXPECT_EQ(boxedText("Doriti preluarea premiilor calculate pe unul dintre"), c.offered);
        EXPECT_EQ(page.takeOver.opened, 0);
    }
}

TEST_F(PeriodBonusListTest, AcceptedHandOverPassesTheListsArguments) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const struct {
        int subType;
        int year, month;
        double step;
    } cases[] = {{1, 2024, 5, 1.0}, {2, 2006, 7, 0.0001}};
    liststesting::CopyWorkingMonth(*DBConn, 2006, 7);
    exec(QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit, Anul, Luna, InRON, ZiNorm) VALUES (1, 2006, 7, 1, 21)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subType);
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        chooseBonus(w, c.subType, QStringLiteral("2"), true, "1111");
        liststesting::ListState(w)
            .text(QStringLiteral("TxFm_ProcPrem"), QStringLiteral("7.5"))
            .text(QStringLiteral("TxFm_SumaFixa"), QStringLiteral("300"))
            .text(QStringLiteral("TxFm_ProcNet"), QStringLiteral("80.00"));
        boxes.yes = {true};
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1);
        const TakeOver& t = page.takeOver;
        ASSERT_EQ(t.opened, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(t.tipClc, c.subType);
        EXPECT_EQ(t.nrLuni, 2);
        EXPECT_EQ(t.procClc, WindowControls(w).Text(QStringLiteral("TxFm_ProcPrem")));
        EXPECT_EQ(t.procNet, WindowControls(w).Text(QStringLiteral("TxFm_ProcNet")));
        EXPECT_EQ(t.fixed, 300.0);
        // The list's own step, not 1 whatever it was.
        EXPECT_EQ(t.step, c.step);
        // The record set was read to its end before it was handed over.
        EXPECT_TRUE(t.atEnd);
        EXPECT_GT(t.rows, 0);
    }
}

TEST_F(PeriodBonusListTest, WrittenToPdf) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseBonus(w, 0, QStringLiteral("12"), true, "1111");
    liststesting::ListState(w).text(QStringLiteral("TxFm_ProcPrem"), QStringLiteral("10"));
    boxes.yes = {false};
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const Page page = print(w, false, corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/statis-bonus.pdf"));
    ASSERT_EQ(page.previews, 1);
    EXPECT_TRUE(page.landscape == false || page.landscape == true);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    EXPECT_TRUE(page.pdfText.contains(QStringLiteral("Lista calcul premii periodice"))) << page.pdfText.toStdString();
    EXPECT_TRUE(page.pdfText.contains(QStringLiteral("luna : 05.2024")));
}

// ---- the twelve-month summary

class TwelveMonthSummaryTest : public PeriodBonusTest {
protected:
    void chooseSummary(QWidget* w, bool inclusive, bool period = false) {
        liststesting::ListState(w)
            .type(256, -1)
            .text(QStringLiteral("DBtx_LuniCum"), QStringLiteral("6"))
            .tick(QStringLiteral("DBck_InclusLC"), inclusive)
            .tick(QStringLiteral("DBCheckPePerioada"), period);
    }
    static int linesLeft() {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM hr_centralizator WHERE idlista=1")).toInt32();
    }
};

TEST_F(TwelveMonthSummaryTest, MonthHeaders) {
    const struct {
        int year, month;
        const char* text;
    } cases[] = {{2008, 10, "Luna:  10. 2008"}, {2008, 3, "Luna:  3. 2008"}, {2007, 12, "Luna:  12. 2007"}};
    for (const auto& c : cases) EXPECT_EQ(modLsStatis::SummaryMonthHeader(c.year * 12 + c.month), QLatin1String(c.text));
}

TEST_F(TwelveMonthSummaryTest, LastMonthAndTheNumberTheRoutineReceives) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    std::vector<int> received;
    stravon::RoutineRegistry::instance().AddProcedure(
        QLatin1String(modLsStatis::kSummaryProcedure), [&](stravon::DBConnection& conn, stravon::RoutineArgs& args) {
            received.push_back(args[2].toInt32());
            conn.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS hr_centralizator (idlista INTEGER, idlinia "
                                        "INTEGER, denumirero VARCHAR(100), l1 DECIMAL(18,4), l2 DECIMAL(18,4), l3 "
                                        "DECIMAL(18,4), l4 DECIMAL(18,4), l5 DECIMAL(18,4), l6 DECIMAL(18,4), l7 "
                                        "DECIMAL(18,4), l8 DECIMAL(18,4), l9 DECIMAL(18,4), l10 DECIMAL(18,4), l11 "
                                        "DECIMAL(18,4), l12 DECIMAL(18,4), total DECIMAL(18,4))"));
            // A line without a caption and without amounts, and one with a few.
            conn.Execute(QStringLiteral("INSERT INTO hr_centralizator (idlista, idlinia) VALUES (1, 2)"));
            conn.Execute(QStringLiteral("INSERT INTO hr_centralizator (idlista, idlinia, denumirero, l1, l12, total) "
                                        "VALUES (1, 1, 'Castig brut', 10.5, 20, 30.5)"));
            return std::shared_ptr<stravon::DBRecordset>();
        });
    const struct {
        const char* name;
        int year, month;
        bool inclusive, period;
        int received;
        const char* first;  // column 2
        const char* last;   // column 13
        const char* periodLine;
    } cases[] = {
        {"January 2008 unticked", 2008, 1, false, false, 2007 * 12 + 12, "Luna:  1. 2007", "Luna:  12. 2007",
         "perioada :  1. 2007 ---  12. 2007"},
        {"October 2008 ticked", 2008, 10, true, false, 2008 * 12 + 10, "Luna:  11. 2007", "Luna:  10. 2008",
         "perioada :  11. 2007 ---  10. 2008"},
        // Month number 0: the twelve months that end with the unit's working month.
        {"over the period", 2008, 10, false, true, 0, "Luna:  6. 2023", "Luna:  5. 2024",
         "perioada :  6. 2023 ---  5. 2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        const ExecTrace traced;
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        chooseSummary(w, c.inclusive, c.period);
        const Page page = print(w, true);
        ASSERT_EQ(page.previews, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(received, std::vector<int>{c.received});
        ASSERT_EQ(page.all.size(), 3);
        EXPECT_TRUE(page.all[0].startsWith(QStringLiteral("1:DenumireRO 2:") + QLatin1String(c.first) +
                                           QLatin1Char(' ')))
            << page.all[0].toStdString();
        EXPECT_TRUE(page.all[0].endsWith(QStringLiteral("13:") + QLatin1String(c.last) + QStringLiteral(" 14:Total")))
            << page.all[0].toStdString();
        EXPECT_EQ(page.title, QStringLiteral("Centralizator pe 12 luni"));
        EXPECT_EQ(page.month, QLatin1String(c.periodLine));
        EXPECT_TRUE(page.landscape);
        // Missing amounts show 0, a missing caption nothing; the amounts are written as
        // the program turns a decimal into text, with the regional decimal comma.
        EXPECT_EQ(page.all[1], QStringLiteral("1:Castig brut 2:10,5 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:0 11:0 12:0 13:20 "
                                              "14:30,5"));
        EXPECT_EQ(page.all[2], QStringLiteral("2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:0 11:0 12:0 13:0 14:0"));
        // The three statements in the trace; the lines are gone after the show.
        const QString trace = traced.text();
        EXPECT_TRUE(trace.contains(QStringLiteral("exec HR_Centralizator_perioada 1,1, %1").arg(c.received)))
            << trace.toStdString();
        EXPECT_TRUE(trace.contains(QStringLiteral("select * from hr_centralizator where idlista=1 ORDER BY idlista, idlinia")));
        EXPECT_TRUE(trace.contains(QStringLiteral("delete from hr_centralizator where idlista=1")));
        EXPECT_EQ(linesLeft(), 0);
    }
}

// The routine's lines over June 2023 to May 2024 (golden/PERIOD_BONUS.md works them out).
TEST_F(TwelveMonthSummaryTest, RoutineFiguresOnTheFixture) {
    const QStringList expected = {
        "1|Numar salariati|1 1 1 1 1 1 1 2 2 2 4 10|2.25",
        "2|Castig brut|5000 5000 5000 5000 5000 5000 5000 7000 9000 9000 28600 78500|167100",
        "3|Contributii salariat|1750 1750 1750 1750 1750 1750 1750 2450 3150 3150 10010 27475|58485",
        "4|Impozit|325 325 325 325 325 325 325 455 585 585 1859 5105|10864",
        "5|Venit net|2925 2925 2925 2925 2925 2925 2925 4095 5265 5265 16731 45920|97751",
        "6|Rest de plata|2925 2925 2925 2925 2925 2925 2925 4095 5265 5265 16731 38778|90609",
    };
    for (int number : {2024 * 12 + 5, 0}) {
        SCOPED_TRACE(number);
        stravon::RoutineArgs args{Value(int32_t(1)), Value(int32_t(1)), Value(int32_t(number))};
        stravon::CallProcedure(DBConn, QLatin1String(modLsStatis::kSummaryProcedure), args);
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM hr_centralizator WHERE idlista=1 ORDER BY idlinia"));
        QStringList got;
        const auto n = [&](const QString& f) {
            return QString::number(rs->Fields()->Item(f)->Value().toDouble(), 'g', 12);
        };
        while (!rs->Eof()) {
            QStringList months;
            for (int i = 1; i <= 12; ++i) months << n(QStringLiteral("l%1").arg(i));
            got << n(QStringLiteral("idlinia")) + QLatin1Char('|') + rs->GetFldAsString(QStringLiteral("denumirero")) +
                       QLatin1Char('|') + months.join(QLatin1Char(' ')) + QLatin1Char('|') + n(QStringLiteral("total"));
            rs->MoveNext();
        }
        EXPECT_EQ(got, expected);
    }
}

TEST_F(TwelveMonthSummaryTest, AFailingRoutineShowsItsErrorAndNoList) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    stravon::RoutineRegistry::instance().AddProcedure(
        QLatin1String(modLsStatis::kSummaryProcedure),
        [](stravon::DBConnection&, stravon::RoutineArgs&) -> std::shared_ptr<stravon::DBRecordset> {
            throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("nu merge"));
        });
    chooseSummary(w, true);
    const Page page = print(w, true);
    EXPECT_EQ(page.previews, 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la obtinerea centralizatorului pe 12 luni")));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("5 - nu merge"))) << boxes.texts[0].toStdString();
    EXPECT_FALSE(zhost->busy());
}

// Two runs on two connections of one database: each has its own lines.
TEST_F(TwelveMonthSummaryTest, TwoConnectionsKeepTheirOwnLines) {
    const auto first = DBConn;
    auto second = stravon::DBConnection::create();
    second->OpenConnection(first->ConnectionString());
    const auto call = [](const std::shared_ptr<stravon::DBConnection>& c, int number) {
        stravon::RoutineArgs args{Value(int32_t(1)), Value(int32_t(1)), Value(int32_t(number))};
        stravon::CallProcedure(c, QLatin1String(modLsStatis::kSummaryProcedure), args);
    };
    const auto headCount = [](stravon::DBConnection& c) {
        auto rs = c.Execute(QStringLiteral("SELECT l12 FROM hr_centralizator WHERE idlista=1 AND idlinia=1"));
        return rs->Eof() ? -1.0 : rs->Fields()->Item(0)->Value().toDouble();
    };
    // May 2024 on the first (10 employees in its newest month), January 2024 on the
    // second (2), then the second deletes its lines as the list does.
    call(first, 2024 * 12 + 5);
    call(second, 2024 * 12 + 1);
    EXPECT_EQ(headCount(*first), 10.0);
    EXPECT_EQ(headCount(*second), 2.0);
    second->Execute(QStringLiteral("delete from hr_centralizator where idlista=1"));
    EXPECT_EQ(headCount(*first), 10.0);
    second->CloseConnection();
}

TEST_F(TwelveMonthSummaryTest, WrittenToPdf) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseSummary(w, true);
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const Page page = print(w, true, corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/statis-summary.pdf"));
    ASSERT_EQ(page.previews, 1);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    // The tool writes runs of blanks as one.
    const QString text = page.pdfText.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Centralizator pe 12 luni"))) << page.pdfText.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("perioada : 6. 2023 --- 5. 2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("Castig brut 5000")));
}

}  // namespace
}  // namespace corvalt::lists::periodbonustest
