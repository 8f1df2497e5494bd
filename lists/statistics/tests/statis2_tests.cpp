// The statistical lists of the employees' contracts and of the month's leave
// amounts, printed from the statistical list window through the dispatcher: the
// seniority bracket change list (type 9), the expiring fixed-term contracts (10)
// and the leave base, leave indemnity, family event and paid obligation lists (11
// to 15).
//
// The list fixture's employees of May 2024 that the lists see (active, numbers up
// to the vacant limit), by payment commission and work place, by name:
//   commission 1: Atelier (1) Dobre Elena 7, Enache Vlad 10, Popescu Ion 1;
//                 Birou (2) Georgescu Dan 12, Ionescu Maria 2, Stan Gheorghe 6;
//                 Depozit (3) Radu Mihai 8;
//   commission 2: Atelier Vasilescu Dan 3; Birou Toma Ilie 9; Depozit Marin Ana 5.
// Functions: 10 INGINER (1, 3, 6, ...), 20 ECONOMIST (2, 5, 7). Lungu Petru 11 is
// inactive and 9001 a vacant post. Each test writes the rows its list reads (the
// seniority, the brackets, the end dates, the amounts) over the fixture's month and
// says them beside its expected rows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include "data/DBConnection.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisAmounts.h"
#include "lists/statistics/modLsStatisContracts.h"
#include "lists/statistics/modLsStatisHeadCount.h"
#include "lists/statistics/modLsStatisSickDetail.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modGenerals.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/lists_support.h"
#include "lists/statistics/tests/statis_support.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "shell/frmC_Tabulor.h"

namespace corvalt::lists::statis2test {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

using statistest::CellsOf;

// What the preview of a list showed.
struct Page {
    int previews = 0;
    QString captions;  // row 1
    QStringList rows;  // rows 3 on
    QStringList all;   // every row from 1
    std::vector<int> pageStarts;
    QString header3;   // header line 3, centre
    bool progressShown = true;
    QString progressText;
    QString title, month;  // header lines 6 and 7, centre
    bool landscape = false;
    int lastThick = 0;  // the columns with a thick line under the last row
    int closingRow = 0;  // the last row with a thick line under column 1
    QString pdfText;
};

class Statis2Test : public liststest::HostedListTest {
protected:
    void SetUp() override {
        liststest::HostedListTest::SetUp();
        liststesting::PopulateLists(*DBConn);
        liststesting::UseListConfiguration();
        // The unit computes the leave by its own base: type 11 is offered.
        GCf_ParticConc = Value(int32_t(6));
        GCf_AntetLinia = {};
        GCf_Semn = {};
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsStatis"), 10);
        // The frame's own suite joins test lists as types 5 and 12 and leaves them empty.
        modLsStatis::RegisterBuilder(5, -1, [](int) { modLsStatis::LsStatisSexe(); });
        modLsStatis::RegisterBuilder(12, -1, [](int) { modLsStatis::LsStatisIndConc(); });
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kStatisWindowName))) delete w;
        QApplication::processEvents();
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_ParticConc = Value(int32_t(0));
        liststest::HostedListTest::TearDown();
    }
    static void exec(const QString& sql) { DBConn->Execute(sql); }

    static lists::frmC_CfgLstStatis* openStatis() { return statistest::OpenStatisWindow(); }
    // The list type, then the levels "Persoana", "Loc de munca", "Comisie de plata",
    // "Total general" as a text of 0 and 1, then the order option.
    static void choose(QWidget* w, int type, const char* levels, int order) {
        liststesting::ListState s(w);
        s.type(type, -1);
        for (int i = 0; i < 4; ++i) s.level(i, levels[i] == '1');
        ASSERT_TRUE(statistest::SetOrderOption(w, order));
    }
    // Prints as the print key does; `pdf`, when given, the list written there with
    // a picture of the preview beside it.
    Page print(lists::frmC_CfgLstStatis* w, const QString& pdf = QString()) {
        Page out;
        wt::WindowWatch preview(
            [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
            [&](QWidget* p) {
                ++out.previews;
                corvalt::print::TabulorGrid& g = *frm_Tabulor->xSgr_Lst1();
                out.captions = CellsOf(g, 1);
                for (int r = 3; r <= g.GetRowCount(); ++r) out.rows << CellsOf(g, r);
                for (int r = 1; r <= g.GetRowCount(); ++r) out.all << CellsOf(g, r);
                out.pageStarts = g.layout().rowStarts();
                out.header3 = g.pageSetup().header[2][1].text;
                if (auto* progress = workspace()->progress()) {
                    out.progressShown = progress->isVisible();
                    out.progressText = progress->text();
                } else {
                    out.progressShown = false;
                }
                out.title = g.pageSetup().header[5][1].text;
                out.month = g.pageSetup().header[6][1].text;
                out.landscape = g.pageSetup().landscape;
                for (int c = 1; c <= g.GetColCount(); ++c)
                    if (g.sheet().style(g.GetRowCount(), c).border[corvalt::print::SideBottom].width == 2)
                        ++out.lastThick;
                for (int r = 3; r <= g.GetRowCount(); ++r)
                    if (g.sheet().style(r, 1).border[corvalt::print::SideBottom].width == 2) out.closingRow = r;
                if (!pdf.isEmpty()) out.pdfText = statistest::PreviewToPdf(p, g, pdf);
                QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
            },
            wt::WindowWatch::Each);
        w->Print();
        QApplication::processEvents();
        return out;
    }
    // The failure of a refused statement: its message shown, nothing previewed, the
    // status line empty and the program no longer busy.
    void expectShownFailure(const Page& page, const char* message) {
        EXPECT_EQ(page.previews, 0);
        EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QLatin1String(message)))
            << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(host.logged(HostServices::LogError, QLatin1String(message)));
        EXPECT_EQ(workspace()->statusText(), QString());
        EXPECT_FALSE(zhost->busy());
    }
};

// ---- seniority brackets (type 9)

class SeniorityTest : public Statis2Test {
protected:
    void SetUp() override {
        Statis2Test::SetUp();
        // Bracket table 0: from 2.5 years 7 %, from 5 years 10 %; table 3: from 5
        // years 15 %. No component or increment is paid by brackets.
        exec(QStringLiteral("DELETE FROM pTranse WHERE Tip='S'"));
        const struct {
            int cod, ord;
            double from, to, value;
        } bands[] = {{0, 1, 2.5, 5, 7}, {0, 2, 5, 99, 10}, {3, 1, 5, 99, 15}};
        for (const auto& b : bands)
            exec(QStringLiteral("INSERT INTO pTranse (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, Valoare) "
                                "VALUES (1, 2024, 5, 'S', %1, %2, %3, %4, %5)")
                     .arg(b.cod)
                     .arg(b.ord)
                     .arg(b.from)
                     .arg(b.to)
                     .arg(b.value));
        QString flags;
        for (int i = 0; i < 30; ++i)
            flags += QStringLiteral("%1Tran_SBz%2=0, Tran_Sp%2=0").arg(i ? QStringLiteral(", ") : QString()).arg(i);
        exec(QStringLiteral("UPDATE pCfgSBzSp SET ") + flags);
        // Everyone at one year, then: Popescu 4 years 11 months, Ionescu 5 years
        // 0.6 months, Vasilescu 2 years 6 months, Stan 5 years 0 months; the
        // inactive Lungu and the vacant post at 5 years too.
        exec(QStringLiteral("UPDATE pCorvalt SET A_Vec=1, L_Vec=0, Z_Vec=0"));
        const struct {
            int marca;
            double years, months;
        } seniority[] = {{1, 4, 11}, {2, 5, 0.6}, {3, 2, 6}, {6, 5, 0}, {11, 5, 0}, {9001, 5, 0}};
        for (const auto& s : seniority)
            exec(QStringLiteral("UPDATE pCorvalt SET A_Vec=%1, L_Vec=%2 WHERE Anul=2024 AND Luna=5 AND Marca=%3")
                     .arg(s.years)
                     .arg(s.months)
                     .arg(s.marca));
    }
};

TEST_F(SeniorityTest, ListsWhoseWholeMonthsEqualALowerLimitOfTheChosenTable) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        const char* name;
        const char* flag;  // the configuration's flag set to 1, or none
        QStringList rows;
    };
    // Person rows only, by number: 4 years 11 months (59) matches no limit; 5 years
    // 0.6 months truncates to 60, the 5-year limit; 2 years 6 months is the 2.5-year
    // limit (30). The inactive employee and the vacant post are never listed.
    const Case cases[] = {
        {"no flag: table 0",
         nullptr,
         {"3:1 4:Ionescu Maria 5:2 6:ECONOMIST 7:5 ani 0.6 luni 8:10",
          "3:2 4:Vasilescu Dan 5:3 6:INGINER 7:2 ani 6 luni 8:7",
          "3:3 4:Stan Gheorghe 5:6 6:INGINER 7:5 ani 0 luni 8:10"}},
        {"component 3 by brackets: table 3",
         "Tran_SBz3",
         {"3:1 4:Ionescu Maria 5:2 6:ECONOMIST 7:5 ani 0.6 luni 8:15",
          "3:2 4:Stan Gheorghe 5:6 6:INGINER 7:5 ani 0 luni 8:15"}},
        {"only increment 3 by brackets: table 3",
         "Tran_Sp3",
         {"3:1 4:Ionescu Maria 5:2 6:ECONOMIST 7:5 ani 0.6 luni 8:15",
          "3:2 4:Stan Gheorghe 5:6 6:INGINER 7:5 ani 0 luni 8:15"}},
        {"component 0 before increment 3: table 0",
         "Tran_SBz0",
         {"3:1 4:Ionescu Maria 5:2 6:ECONOMIST 7:5 ani 0.6 luni 8:10",
          "3:2 4:Vasilescu Dan 5:3 6:INGINER 7:2 ani 6 luni 8:7",
          "3:3 4:Stan Gheorghe 5:6 6:INGINER 7:5 ani 0 luni 8:10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.flag) exec(QStringLiteral("UPDATE pCfgSBzSp SET %1=1").arg(QLatin1String(c.flag)));
        choose(w, 9, "1000", 2);
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1);
        EXPECT_EQ(page.rows, c.rows);
        EXPECT_EQ(page.captions, QStringLiteral("1:Nr. Crt. 4:Nume si prenume 5:Marca 6:Functia 7:Vechime 8:Vechime[%]"));
        EXPECT_EQ(page.title, QStringLiteral("Lista angajatilor care au schimbat transa de vechime"));
        EXPECT_EQ(page.month, QStringLiteral("luna : 05.2024"));
        EXPECT_EQ(page.lastThick, 8);
    }
}

TEST_F(SeniorityTest, TheGroupRowsCarryTheirLabelsOnly) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        const char* levels;
        QStringList rows;
    };
    // Ionescu (commission 1, Birou, function 20), Stan (1, Birou, 10), Vasilescu
    // (2, Atelier, 10); the order by function and name after the groups.
    const QString ionescu = QStringLiteral("4:Ionescu Maria 5:2 6:ECONOMIST 7:5 ani 0.6 luni 8:10");
    const QString stan = QStringLiteral("4:Stan Gheorghe 5:6 6:INGINER 7:5 ani 0 luni 8:10");
    const QString vasilescu = QStringLiteral("4:Vasilescu Dan 5:3 6:INGINER 7:2 ani 6 luni 8:7");
    const Case cases[] = {
        {"1001", {"3:1 " + stan, "3:2 " + vasilescu, "3:3 " + ionescu, "1:TOTAL GENERAL :"}},
        {"1100",
         {"3:LOC DE MUNCA :  1 - Atelier", "3:1 " + vasilescu, "3:TOTAL LOC DE MUNCA :  1 - Atelier",
          "3:LOC DE MUNCA :  2 - Birou", "3:2 " + stan, "3:3 " + ionescu, "3:TOTAL LOC DE MUNCA :  2 - Birou"}},
        {"1010",
         {"2:COMISIA DE PLATA :  1", "3:1 " + stan, "3:2 " + ionescu, "2:TOTAL COMISIA DE PLATA :  1",
          "2:COMISIA DE PLATA :  2", "3:3 " + vasilescu, "2:TOTAL COMISIA DE PLATA :  2"}},
        {"1111",
         {"2:COMISIA DE PLATA :  1", "3:LOC DE MUNCA :  2 - Birou", "3:1 " + stan, "3:2 " + ionescu,
          "3:TOTAL LOC DE MUNCA :  2 - Birou", "2:TOTAL COMISIA DE PLATA :  1", "2:COMISIA DE PLATA :  2",
          "3:LOC DE MUNCA :  1 - Atelier", "3:3 " + vasilescu, "3:TOTAL LOC DE MUNCA :  1 - Atelier",
          "2:TOTAL COMISIA DE PLATA :  2", "1:TOTAL GENERAL :"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        choose(w, 9, c.levels, 0);
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1);
        EXPECT_EQ(page.rows, c.rows);
    }
}

TEST_F(SeniorityTest, ARefusedStatementIsShownNotTakenForAnEmptyList) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    choose(w, 9, "1000", 2);
    exec(QStringLiteral("ALTER TABLE pTranse RENAME TO pTranseAlta"));
    const Page failed = print(w);
    exec(QStringLiteral("ALTER TABLE pTranseAlta RENAME TO pTranse"));
    expectShownFailure(failed, "Eroare la obtinerea recordsetului::GetRcsStatisTranseVech");
    // No bracket of kind 'S': nothing drawn, the status line says so.
    exec(QStringLiteral("DELETE FROM pTranse WHERE Tip='S'"));
    boxes.texts.clear();
    const Page empty = print(w);
    EXPECT_EQ(empty.previews, 0);
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

// ---- expiring fixed-term contracts (type 10)

class FixedTermTest : public Statis2Test {
protected:
    void SetUp() override {
        Statis2Test::SetUp();
        // End dates around the end of April 2024: Popescu 30 April 2024, Ionescu 1
        // May 2024, Vasilescu 15 January 2023, Stan 31 May 2024; the others have
        // none. Ionescu's initial is "M.", Popescu's "I." in April only, the
        // others have none (no blank after the name then).
        const struct {
            int marca;
            const char* date;
        } ends[] = {{1, "2024-04-30"}, {2, "2024-05-01"}, {3, "2023-01-15"}, {6, "2024-05-31"}};
        exec(QStringLiteral("UPDATE pPerson SET DataDurDet=NULL"));
        for (const auto& e : ends)
            exec(QStringLiteral("UPDATE pPerson SET DataDurDet='%1' WHERE Cod_Unit=1 AND Marca=%2")
                     .arg(QLatin1String(e.date))
                     .arg(e.marca));
        exec(QStringLiteral("UPDATE pCorvalt SET Ind=NULL"));
        exec(QStringLiteral("UPDATE pCorvalt SET Ind='M.' WHERE Marca=2"));
        exec(QStringLiteral("UPDATE pArhCorvalt SET Ind=NULL"));
        exec(QStringLiteral("UPDATE pArhCorvalt SET Ind='I.' WHERE Marca=1"));
    }
    static QString date(int y, int m, int d) { return Value(corvalt::Date::fromYmd(y, m, d)).toText(); }
};

TEST_F(FixedTermTest, ListsTheContractsEndingBeforeTheNextMonth) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    choose(w, 10, "1000", 2);
    struct Case {
        const char* name;
        bool archived;  // April 2024, the archived month
        QStringList rows;
    };
    // May 2024: everything before 1 June. April 2024 (archived, employees 1, 2, 3
    // and 5): before 1 May, so 1 May 2024 and 31 May 2024 are not listed.
    const Case cases[] = {
        {"May 2024",
         false,
         {"3:1 4:Popescu Ion 5:1 6:" + date(2024, 4, 30), "3:2 4:Ionescu Maria M. 5:2 6:" + date(2024, 5, 1),
          "3:3 4:Vasilescu Dan 5:3 6:" + date(2023, 1, 15), "3:4 4:Stan Gheorghe 5:6 6:" + date(2024, 5, 31)}},
        {"April 2024 archived",
         true,
         {"3:1 4:Popescu Ion I. 5:1 6:" + date(2024, 4, 30), "3:2 4:Vasilescu Dan 5:3 6:" + date(2023, 1, 15)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.archived) {
            WorkAnul = GCf_A_s;
            WorkLuna = GCf_L_s;
            InArh = true;
            GCf_A_s = liststesting::kArchivedYear;
            GCf_L_s = liststesting::kArchivedMonth;
        }
        const Page page = print(w);
        if (c.archived) {
            InArh = false;
            GCf_A_s = WorkAnul;
            GCf_L_s = WorkLuna;
        }
        ASSERT_EQ(page.previews, 1);
        EXPECT_EQ(page.rows, c.rows);
        EXPECT_EQ(page.captions, QStringLiteral("1:Nr. Crt. 4:Nume si prenume 5:Marca 6:Perioada determinata"));
        EXPECT_EQ(page.title, QStringLiteral("Lista angajatilor la care le expira perioada determinata "));
        EXPECT_EQ(page.month, QStringLiteral("luna : 0%1.2024").arg(c.archived ? 4 : 5));
    }
}

TEST_F(FixedTermTest, AWorkPlaceMissingFromTheMonthLeavesItsNameEmpty) {
    // Vasilescu's work place 77 and function 99 are in no table of the month: he
    // is still listed, under a work place without a name.
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=77, Cod_Func=99 WHERE Anul=2024 AND Luna=5 AND Marca=3"));
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    choose(w, 10, "1100", 2);
    const Page page = print(w);
    ASSERT_EQ(page.previews, 1);
    EXPECT_EQ(page.rows,
              (QStringList{"3:LOC DE MUNCA :  1 - Atelier", "3:1 4:Popescu Ion 5:1 6:" + date(2024, 4, 30),
                           "3:TOTAL LOC DE MUNCA :  1 - Atelier", "3:LOC DE MUNCA :  2 - Birou",
                           "3:2 4:Ionescu Maria M. 5:2 6:" + date(2024, 5, 1),
                           "3:3 4:Stan Gheorghe 5:6 6:" + date(2024, 5, 31), "3:TOTAL LOC DE MUNCA :  2 - Birou",
                           "3:LOC DE MUNCA :  77 - ", "3:4 4:Vasilescu Dan 5:3 6:" + date(2023, 1, 15),
                           "3:TOTAL LOC DE MUNCA :  77 - "}));
}

TEST_F(FixedTermTest, ARefusedStatementIsShown) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    choose(w, 10, "1000", 2);
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAlta"));
    const Page failed = print(w);
    exec(QStringLiteral("ALTER TABLE pExtensiiAlta RENAME TO pExtensii"));
    expectShownFailure(failed, "Eroare la obtinerea recordsetului::GetRcsExpPerDet");
}

// ---- leave base, indemnity, family events, obligations (types 11 to 15)

class AmountsTest : public Statis2Test {
protected:
    void SetUp() override {
        Statis2Test::SetUp();
        // Three employees: Popescu, Ionescu, Vasilescu (the list reads every pay row).
        exec(QStringLiteral("DELETE FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca>3"));
        // Everyone at 0, then Popescu: base 3000, daily average 142.8571, 5 leave
        // days of 714.29, 2 family-event days of 100, 1 obligation day of 20;
        // Ionescu: 1 family-event day of 50. Both in commission 1.
        exec(QStringLiteral("UPDATE pExtensii SET BzConc=0, MedZCo1=0, zConc=0, LeiConc=0, ZEvFam=0, LeiEvFam=0, "
                            "ZOblig=0, LeiOblig=0"));
        exec(QStringLiteral("UPDATE pExtensii SET BzConc=3000, MedZCo1=142.8571, zConc=5, LeiConc=714.29, ZEvFam=2, "
                            "LeiEvFam=100, ZOblig=1, LeiOblig=20 WHERE Anul=2024 AND Luna=5 AND Marca=1"));
        exec(QStringLiteral("UPDATE pExtensii SET ZEvFam=1, LeiEvFam=50 WHERE Anul=2024 AND Luna=5 AND Marca=2"));
    }
};

TEST_F(AmountsTest, EachListWritesItsAmountsAndTypesTwelveOnTheirTotal) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        int type;
        const char* captions;
        const char* title;
        const char* popescu;  // his amounts from column 4 on
        const char* ionescu;
        const char* vasilescu;
        const char* total;  // the row after the closing line, or none
    };
    const Case cases[] = {
        {11, "1:Nr. Crt. 2:Marca 3:Nume si prenume 4:Baza pt. concedii 5:Media zilnica pt. concedii",
         "Baza pt. concedii si media zilnica pt. concedii", "4:3000 5:142.8571", "4:0 5:0", "4:0 5:0", nullptr},
        {12, "1:Nr. Crt. 2:Marca 3:Nume si prenume 4:Zile concedii 5:Lei concedii", "Indemnizatii concedii",
         "4:5 5:714.29", "4:0 5:0", "4:0 5:0", "1:Total 4:5 5:714.29"},
        {13, "1:Nr. Crt. 2:Marca 3:Nume si prenume 4:Zile EvFam 5:Lei EvFam", "Evenimente familiale", "4:2 5:100",
         "4:1 5:50", "4:0 5:0", "1:Total 4:3 5:150"},
        {14, "1:Nr. Crt. 2:Marca 3:Nume si prenume 4:Zile Obligatii 5:Lei Obligatii", "Obligatii platite",
         "4:1 5:20", "4:0 5:0", "4:0 5:0", "1:Total 4:1 5:20"},
        {15,
         "1:Nr. Crt. 2:Marca 3:Nume si prenume 4:Zile Concedii 5:Lei Concedii 6:Zile EvFam 7:Lei EvFam 8:Zile "
         "Obligatii 9:Lei Obligatii",
         "Concedii, Ev Familiale, Obligatii platite", "4:5 5:714.29 6:2 7:100 8:1 9:20", "4:0 5:0 6:1 7:50 8:0 9:0",
         "4:0 5:0 6:0 7:0 8:0 9:0",
         "1:Total 4:5 5:714.29 6:3 7:150 8:1 9:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        choose(w, c.type, "1001", 2);
        liststesting::ListState(w).tick(QStringLiteral("opt_Pag(1)"), true);
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(page.captions, QLatin1String(c.captions));
        EXPECT_EQ(page.title, QLatin1String(c.title));
        EXPECT_EQ(page.month, QStringLiteral("luna : 05.2024"));
        QStringList rows{QStringLiteral("1:1 2:1 3:Popescu Ion ") + QLatin1String(c.popescu),
                         QStringLiteral("1:2 2:2 3:Ionescu Maria ") + QLatin1String(c.ionescu),
                         QStringLiteral("1:3 2:3 3:Vasilescu Dan ") + QLatin1String(c.vasilescu)};
        // "Total general" writes nothing in these lists; the closing line is under
        // the last person, the total after it.
        if (c.total) rows << QLatin1String(c.total);
        EXPECT_EQ(page.rows, rows);
        EXPECT_EQ(page.closingRow, 5);
        // Types 12 to 15 are portrait whatever the window chose (landscape here).
        EXPECT_EQ(page.landscape, c.type == 11);
    }
}

TEST_F(AmountsTest, TheTotalRowFollowsTheGroupRowsOnce) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    choose(w, 13, "1111", 2);
    exec(QStringLiteral("UPDATE pExtensii SET ZEvFam=1, LeiEvFam=7.5 WHERE Anul=2024 AND Luna=5 AND Marca=3"));
    const Page page = print(w);
    ASSERT_EQ(page.previews, 1);
    // Popescu (commission 1, Atelier), Ionescu (1, Birou), Vasilescu (2, Atelier):
    // the frame's group rows without sums, then one total of the three.
    ASSERT_FALSE(page.rows.isEmpty());
    EXPECT_EQ(page.rows.filter(QRegularExpression(QStringLiteral("^1:\\d+ 2:"))).size(), 3);
    EXPECT_EQ(page.rows.filter(QStringLiteral("Total")).size(), 1);
    EXPECT_EQ(page.rows.last(), QStringLiteral("1:Total 4:4 5:157.5"));
    EXPECT_EQ(page.closingRow, 2 + page.rows.size() - 1);
}

// ---- every list to PDF

TEST_F(Statis2Test, EachListPrintsItsTitleLinesToPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    exec(QStringLiteral("UPDATE pPerson SET DataDurDet='2024-05-20' WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("UPDATE pCorvalt SET A_Vec=0, L_Vec=0"));
    exec(QStringLiteral("INSERT INTO pTranse (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, Valoare) VALUES "
                        "(1, 2024, 5, 'S', 0, 9, 0, 1, 0)"));
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const struct {
        int type;
        const char* file;
        const char* title;
    } cases[] = {
        {5, "statis-sexes.pdf", "Listastatisticaadistributieipesexe"},
        {6, "statis-ages.pdf", "Listastatisticaadistributieipevarste"},
        {7, "statis-contract-types.pdf", "Listastatisticaadistributieipetipcontract"},
        {8, "statis-networks.pdf", "Listastatisticaadistributieipereteaplan"},
        {9, "statis-seniority.pdf", "Listaangajatilorcareauschimbattransadevechime"},
        {10, "statis-fixed-term.pdf", "Listaangajatilorlacareleexpiraperioadadeterminata"},
        {11, "statis-leave-base.pdf", "Bazapt.conced"},
        {12, "statis-leave-indemnity.pdf", "Indemnizatiiconcedii"},
        {13, "statis-family-events.pdf", "Evenimentefamiliale"},
        {14, "statis-obligations.pdf", "Obligatiiplatite"},
        {15, "statis-leave-together.pdf", "Concedii,EvFamiliale,Obligatiiplatite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        choose(w, c.type, "1111", 1);
        const Page page = print(w, corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/") + QLatin1String(c.file));
        ASSERT_EQ(page.previews, 1);
        QString flat = page.pdfText;
        flat.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(flat.contains(QLatin1String(c.title))) << page.pdfText.toStdString();
        EXPECT_TRUE(flat.contains(QStringLiteral("luna:05.2024"))) << page.pdfText.toStdString();
    }
}

}  // namespace
}  // namespace corvalt::lists::statis2test

namespace corvalt::lists::statis2test {
namespace {

// ---- head counts (types 5 to 8)

class HeadCountTest : public Statis2Test {
protected:
    void SetUp() override {
        Statis2Test::SetUp();
        // Sex: men 1, 3 and 6; Ionescu 1, Toma the unexpected 2, Marin none; the
        // others 1.
        exec(QStringLiteral("UPDATE pPerson SET Sex=1, DataNast=NULL"));
        exec(QStringLiteral("UPDATE pPerson SET Sex=0 WHERE Marca IN (1, 3, 6)"));
        exec(QStringLiteral("UPDATE pPerson SET Sex=2 WHERE Marca=9"));
        exec(QStringLiteral("UPDATE pPerson SET Sex=NULL WHERE Marca=5"));
        // Birth dates against May 2024: Popescu 31 May 2006 (216 months), Ionescu
        // 1 June 2006 (215), Vasilescu 15 May 1924 (1200), Stan 1 January 2025 (a
        // future date), Dobre 1 June 1924 (1199), Radu 1 May 1990 (408); the others
        // none.
        const struct {
            int marca;
            const char* date;
        } births[] = {{1, "2006-05-31"}, {2, "2006-06-01"}, {3, "1924-05-15"},
                      {6, "2025-01-01"}, {7, "1924-06-01"}, {8, "1990-05-01"}};
        for (const auto& b : births)
            exec(QStringLiteral("UPDATE pPerson SET DataNast='%1' WHERE Marca=%2")
                     .arg(QLatin1String(b.date))
                     .arg(b.marca));
        // Contract types: Ionescu 1, Vasilescu 2 (not configured), Stan 3, the
        // others 0. Networks: Popescu 1, Ionescu 2, the others 0.
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=0, Retea=0"));
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=1, Retea=2 WHERE Marca=2"));
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=2 WHERE Marca=3"));
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=3 WHERE Marca=6"));
        exec(QStringLiteral("UPDATE pCorvalt SET Retea=1 WHERE Marca=1"));
        GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-Nedeterminat;1-Determinat;3-Sezonier"));
        GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-M.DIR;2-M.IND"));
    }
};

TEST_F(HeadCountTest, TheAgeBandsByMonthsOfAge) {
    const struct {
        int months;
        int band;
    } cases[] = {{-7, 0}, {0, 0}, {215, 0}, {216, 1}, {239, 1}, {240, 2}, {779, 10}, {780, 11}, {1199, 11},
                 {1200, 12}, {5000, 12}};
    for (const auto& c : cases) EXPECT_EQ(modLsStatis::AgeBand(c.months), c.band) << c.months;
}

TEST_F(HeadCountTest, EachListCountsTheUnitByItsCategories) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        int type;
        const char* title;
        const char* captions;
        const char* total;
    };
    // Ten employees. Sex: 3 men, the 2, the 1s and the empty code are women. Age:
    // "<18" Ionescu and Stan, "18-20" Popescu, "30-35" Radu, ">=65" Dobre, "Nein."
    // Vasilescu and the four without a date. Contract: Vasilescu's 2 in no column.
    const Case cases[] = {
        {5, "Lista statistica a distributiei pe sexe", "1:Nivel 6:Total 7:Barbati 8:Femei",
         "1:TOTAL GENERAL : 6:10 7:3 8:7"},
        {6, "Lista statistica a distributiei pe varste",
         "1:Nivel 6:<18 7:18-20 8:20-25 9:25-30 10:30-35 11:35-40 12:40-45 13:45-50 14:50-55 15:55-60 16:60-65 "
         "17:>=65 18:Nein.",
         "1:TOTAL GENERAL : 6:2 7:1 8:0 9:0 10:1 11:0 12:0 13:0 14:0 15:0 16:0 17:1 18:5"},
        {7, "Lista statistica a distributiei pe tip contract", "1:Nivel 6:Nedeterminat 7:Determinat 8:Sezonier",
         "1:TOTAL GENERAL : 6:7 7:1 8:1"},
        {8, "Lista statistica a distributiei pe retea plan", "1:Nivel 6:TESA 7:M.DIR 8:M.IND",
         "1:TOTAL GENERAL : 6:8 7:1 8:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        choose(w, c.type, "0001", 0);
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1);
        EXPECT_EQ(page.title, QLatin1String(c.title));
        EXPECT_EQ(page.month, QStringLiteral("luna : 05.2024"));
        EXPECT_EQ(page.captions, QLatin1String(c.captions));
        EXPECT_EQ(page.rows, QStringList{QLatin1String(c.total)});
    }
}

TEST_F(HeadCountTest, TheLevelsDecideTheGroupRows) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        const char* levels;
        QStringList rows;
    };
    // Commission 1: Atelier 1 (M), 7, 10; Birou 2, 6 (M), 12; Depozit 8.
    // Commission 2: Atelier 3 (M); Birou 9; Depozit 5 (no code).
    const Case cases[] = {
        {"1111",
         {"2:COMISIA DE PLATA :  1", "3:LOC DE MUNCA :  1 - Atelier", "3:TOTAL LOC DE MUNCA :  1 - Atelier 6:3 7:1 8:2",
          "3:LOC DE MUNCA :  2 - Birou", "3:TOTAL LOC DE MUNCA :  2 - Birou 6:3 7:1 8:2",
          "3:LOC DE MUNCA :  3 - Depozit", "3:TOTAL LOC DE MUNCA :  3 - Depozit 6:1 7:0 8:1",
          "2:TOTAL COMISIA DE PLATA :  1 6:7 7:2 8:5", "2:COMISIA DE PLATA :  2", "3:LOC DE MUNCA :  1 - Atelier",
          "3:TOTAL LOC DE MUNCA :  1 - Atelier 6:1 7:1 8:0", "3:LOC DE MUNCA :  2 - Birou",
          "3:TOTAL LOC DE MUNCA :  2 - Birou 6:1 7:0 8:1", "3:LOC DE MUNCA :  3 - Depozit",
          "3:TOTAL LOC DE MUNCA :  3 - Depozit 6:1 7:0 8:1", "2:TOTAL COMISIA DE PLATA :  2 6:3 7:1 8:2",
          "1:TOTAL GENERAL : 6:10 7:3 8:7"}},
        // Work places without persons: their totals, no headers; the order by work place.
        {"0100",
         {"3:TOTAL LOC DE MUNCA :  1 - Atelier 6:4 7:2 8:2", "3:TOTAL LOC DE MUNCA :  2 - Birou 6:4 7:1 8:3",
          "3:TOTAL LOC DE MUNCA :  3 - Depozit 6:2 7:0 8:2"}},
        {"0010", {"2:TOTAL COMISIA DE PLATA :  1 6:7 7:2 8:5", "2:TOTAL COMISIA DE PLATA :  2 6:3 7:1 8:2"}},
        {"1000", {}},
        {"0000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        choose(w, 5, c.levels, 0);
        const Page page = print(w);
        ASSERT_EQ(page.previews, 1);
        EXPECT_EQ(page.rows, c.rows);
        EXPECT_EQ(page.lastThick, 8);
    }
}

TEST_F(HeadCountTest, ARefusedStatementIsShown) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    choose(w, 6, "0001", 0);
    exec(QStringLiteral("ALTER TABLE pFunctii RENAME TO pFunctiiAlta"));
    const Page failed = print(w);
    exec(QStringLiteral("ALTER TABLE pFunctiiAlta RENAME TO pFunctii"));
    expectShownFailure(failed, "Eroare la obtinerea recordsetului::GetRcsStatisVarste");
}

}  // namespace
}  // namespace corvalt::lists::statis2test

namespace corvalt::lists::statis2test {
namespace {

// ---- detailed sick-leave certificates (type 2, sub-type 1)

TEST(SickDetailCodes, ThePositionsAndFundsOfTheCodes) {
    const struct {
        const char* code;
        int position;
    } positions[] = {{"01", 1}, {"15", 15}, {"51", 16}, {"91", 17}, {"16", 18}, {"92", 19}, {"17", 20},
                     {"18", 18}, {"24", 24}, {"00", 0},  {"", 0},    {"25", 0},  {"xx", 0}};
    for (const auto& c : positions) EXPECT_EQ(modLsStatis::SummaryPosition(QLatin1String(c.code)), c.position) << c.code;
    const struct {
        const char* stored;
        const char* code;
        double aviz;
        const char* fund;
    } funds[] = {{"  ", "51", 0, "Asigurari"},  {"", "51", 3, "Asigurari"},     {"02", "02", 0, "F.A.A.M.B.P"},
                 {"04", "04", 0, "F.A.A.M.B.P"}, {"10", "10", 1, "F.A.A.M.B.P"}, {"10", "10", 0, "F.N.U.A.S.S"},
                 {"11", "11", 0, "F.N.U.A.S.S"}, {"01", "01", 5, "F.N.U.A.S.S"}};
    for (const auto& f : funds)
        EXPECT_EQ(modLsStatis::FundText(QLatin1String(f.stored), QLatin1String(f.code), f.aviz), QLatin1String(f.fund))
            << f.stored << "/" << f.aviz;
    // January 2011 (24133) four decimals, February 2011 two.
    EXPECT_EQ(modLsStatis::DailyBaseText(45.12346, 2011 * 12 + 1), QStringLiteral("45.1235"));
    EXPECT_EQ(modLsStatis::DailyBaseText(45.12346, 2011 * 12 + 2), QStringLiteral("45.12"));
    EXPECT_EQ(modLsStatis::DailyBaseText(45.1, 2010 * 12 + 12), QStringLiteral("45.1000"));
    EXPECT_EQ(modLsStatis::ResolveArchiveMarker(QStringLiteral("p[@Arh]A, p[@ARH]B"), true), QStringLiteral("pArhA, pArhB"));
    EXPECT_EQ(modLsStatis::ResolveArchiveMarker(QStringLiteral("p[@arh]A"), false), QStringLiteral("pA"));
}

class SickDetailTest : public Statis2Test {
protected:
    void SetUp() override {
        Statis2Test::SetUp();
        // The fixture's certificates are of type index 1, which the list leaves out.
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("DELETE FROM pArhFoiBoala"));
        const struct {
            bool archived;
            int marca;
            const char *series, *number, *codIAS;
            int codBoala;
            const char *from, *to;
            int zbu, zba, lbu, lba, cal, aviz;
        } certificates[] = {
            // Ionescu: April (archived) code 16, May code 01.
            {true, 2, "AA", "11", "16", 0, "2024-04-01", "2024-04-04", 0, 4, 0, 400, 4, 0},
            {false, 2, "AB", "12", "01", 0, "2024-05-06", "2024-05-08", 3, 0, 300, 0, 3, 0},
            // Stan, all in May: code 17, code 00 (no column), no code with index 20 (51).
            {false, 6, "AC", "13", "17", 0, "2024-05-02", "2024-05-03", 0, 2, 0, 200, 2, 0},
            {false, 6, "AD", "14", "00", 0, "2024-05-10", "2024-05-10", 0, 1, 0, 100, 1, 0},
            {false, 6, "AE", "15", "", 20, "2024-05-20", "2024-05-24", 0, 5, 0, 500, 5, 0},
        };
        for (const auto& c : certificates)
            exec(QStringLiteral("INSERT INTO p%1FoiBoala (%2Cod_Unit, Anul, Luna, Marca, Se_CCM, Nr_CCM, CodIAS, "
                                "CodBoala, D_InFB, D_SfFB, zBu, zBa, LBu, LBa, zBCal, BazaZil, Aviz) VALUES (%3 1, "
                                "2024, %4, %5, '%6', '%7', '%8', %9, '%10', '%11', %12, %13, %14, %15, %16, 100, %17)")
                     .arg(c.archived ? QStringLiteral("Arh") : QString(),
                          c.archived ? QStringLiteral("Id_FB, ") : QString(),
                          c.archived ? QStringLiteral("%1,").arg(c.number) : QString())
                     .arg(c.archived ? 4 : 5)
                     .arg(c.marca)
                     .arg(QLatin1String(c.series), QLatin1String(c.number), QLatin1String(c.codIAS))
                     .arg(c.codBoala)
                     .arg(QLatin1String(c.from), QLatin1String(c.to))
                     .arg(c.zbu)
                     .arg(c.zba)
                     .arg(c.lbu)
                     .arg(c.lba)
                     .arg(c.cal)
                     .arg(c.aviz));
    }
    void chooseDetail(QWidget* w, bool inclusive) {
        liststesting::ListState(w).type(2, 1).text(QStringLiteral("DBtx_LuniCum"), QStringLiteral("12"))
            .tick(QStringLiteral("DBck_InclusLC"), inclusive);
        ASSERT_TRUE(statistest::SetOrderOption(w, 1));
    }
    // The summary's days row: `caption`, positions 1 to 20 from `days`, the total.
    static QString summaryRow(const char* caption, const std::map<int, int>& days, int total) {
        QString s = QStringLiteral("1:") + QLatin1String(caption);
        for (int p = 1; p <= 20; ++p)
            s += QStringLiteral(" %1:%2").arg(2 + p).arg(days.count(p) ? days.at(p) : 0);
        return s + QStringLiteral(" 23:%1").arg(total);
    }
};

TEST_F(SickDetailTest, OneBlockPerPersonWithItsCertificatesAndCodes) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseDetail(w, true);
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const Page page = print(w, corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/statis-sick-detail.pdf"));
    ASSERT_EQ(page.previews, 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(page.header3, QStringLiteral("06.2023 - 05.2024"));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QString flat = page.pdfText;
        flat.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(flat.contains(QStringLiteral("Listacertificatelormedicalelaangajatiinperioada06.2023-05.2024")))
            << page.pdfText.toStdString();
    }
    ASSERT_GE(page.all.size(), 30);
    const QString captions = QStringLiteral("1:Nume si prenume angajat 9:CNP 13:Zile platite 16:Zile calendaristice");
    // Ionescu: rows 1 to 16, April from the archive before May; Stan from row 17.
    EXPECT_EQ(page.all[0], captions);
    EXPECT_EQ(page.all[1], QStringLiteral("1:Ionescu Maria 9:2850202400022 13:7 16:7"));
    EXPECT_EQ(page.all[2], QString());
    EXPECT_EQ(page.all[3], QStringLiteral("1:Certificat medical 3:Cod 4:Perioada 8:Suportat din 10:Zile plata "
                                          "11:Suma plata 13:Media zilnica 15:Total zile platite 17:Total zile "
                                          "calendaristice 19:CNP copil/pacient"));
    EXPECT_EQ(page.all[4], QStringLiteral("1:Serie 2:Numar 4:Din data 6:La data"));
    EXPECT_EQ(page.all[5], QStringLiteral("1:AA 2:11 3:16 4:01/04/2024 6:04/04/2024 8:Fond salarii 10:0 11:0 "
                                          "13:100.00 15:4 17:4"));
    EXPECT_EQ(page.all[6], QStringLiteral("8:F.N.U.A.S.S 10:4 11:400"));
    EXPECT_EQ(page.all[7], QStringLiteral("1:AB 2:12 3:01 4:06/05/2024 6:08/05/2024 8:Fond salarii 10:3 11:300 "
                                          "13:100.00 15:3 17:3"));
    EXPECT_EQ(page.all[8], QStringLiteral("8:F.N.U.A.S.S 10:0 11:0"));
    EXPECT_EQ(page.all[9], QString());
    // "16" under the column headed 16 (position 18), not position 16.
    EXPECT_EQ(page.all[10].left(40), QStringLiteral("1:Cod indemnizatie 3:01 4:02 5:03 6:04 7"));
    EXPECT_EQ(page.all[11], summaryRow("Zile calend.", {{1, 3}, {18, 4}}, 7));
    EXPECT_EQ(page.all[12], summaryRow("Zile platite", {{1, 3}, {18, 4}}, 7));
    EXPECT_EQ(page.all[16], captions);
    EXPECT_EQ(page.all[17], QStringLiteral("1:Stan Gheorghe 9:1700606400066 13:8 16:8"));
    // Code 17 at position 20, the blank code of index 20 as 51 from the insurance;
    // the 00 certificate in the days only.
    EXPECT_EQ(page.all[21], QStringLiteral("1:AC 2:13 3:17 4:02/05/2024 6:03/05/2024 8:Fond salarii 10:0 11:0 "
                                           "13:100.00 15:2 17:2"));
    EXPECT_EQ(page.all[26], QStringLiteral("8:Asigurari 10:5 11:500"));
    EXPECT_EQ(page.all[29], summaryRow("Zile calend.", {{16, 5}, {20, 2}}, 8));
    EXPECT_EQ(page.all[30], summaryRow("Zile platite", {{16, 5}, {20, 2}}, 8));
    EXPECT_EQ(page.all.size(), 34);
    // Each person on a page of its own.
    EXPECT_EQ(page.pageStarts, (std::vector<int>{1, 17}));
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("Cod indemnizatie fara coloana in lista: '00', marca 6")));
    // The progress window named the last person drawn and is gone.
    EXPECT_FALSE(page.progressShown);
    EXPECT_EQ(page.progressText, QStringLiteral("Marca : 6 - Stan Gheorghe"));
}

TEST_F(SickDetailTest, TheMonthsBeforeTheWorkingMonthFromTheArchiveOnly) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseDetail(w, false);
    const Page page = print(w);
    ASSERT_EQ(page.previews, 1);
    // Line 7 holds the period; only Ionescu's April certificate.
    EXPECT_EQ(page.month, QStringLiteral("05.2023 - 04.2024"));
    ASSERT_EQ(page.all.size(), 14);
    EXPECT_EQ(page.all[1], QStringLiteral("1:Ionescu Maria 9:2850202400022 13:4 16:4"));
    // A working month of January 2025: the twelve months end in December 2024.
    GCf_A_s = 2025;
    GCf_L_s = 1;
    const Page january = print(w);
    GCf_A_s = 2024;
    GCf_L_s = 5;
    ASSERT_EQ(january.previews, 1);
    EXPECT_EQ(january.month, QStringLiteral("01.2024 - 12.2024"));
    EXPECT_EQ(january.all.size(), 14);
}

TEST_F(SickDetailTest, ARefusedStatementIsShownAndLeavesNoProgress) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseDetail(w, true);
    exec(QStringLiteral("ALTER TABLE pArhFoiBoala RENAME TO pArhFoiBoalaAlta"));
    const Page failed = print(w);
    exec(QStringLiteral("ALTER TABLE pArhFoiBoalaAlta RENAME TO pArhFoiBoala"));
    EXPECT_EQ(failed.previews, 0);
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Eroare la obtinerea recordsetului ...")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("GetRcsStatisFoiBDet")));
    EXPECT_TRUE(!workspace()->progress() || !workspace()->progress()->isVisible());
    EXPECT_FALSE(zhost->busy());
}

TEST_F(SickDetailTest, APersonContinuesUnderItsHeaderAndTheSummaryNeverBreaks) {
    const auto stanWith = [this](int certificates) {
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=6"));
        for (int i = 0; i < certificates; ++i)
            exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, Se_CCM, Nr_CCM, CodIAS, CodBoala, "
                                "D_InFB, D_SfFB, zBu, zBa, zBCal) VALUES (1, 2024, 5, 6, 'X', '%1', '01', 0, "
                                "'2024-05-01', '2024-05-01', 0, 1, 1)")
                     .arg(100 + i));
    };
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseDetail(w, true);
    const QString captions = QStringLiteral("1:Nume si prenume angajat 9:CNP 13:Zile platite 16:Zile calendaristice");
    const QString stan = QStringLiteral("1:Stan Gheorghe 9:1700606400066 13:30 16:30");
    // Ionescu fills rows 1 to 16; Stan's 30 certificates run over his first page
    // (row 17 on) onto a next one under his header and the captions again.
    stanWith(30);
    const Page many = print(w);
    ASSERT_EQ(many.previews, 1);
    ASSERT_GE(many.pageStarts.size(), 3u);
    ASSERT_EQ(many.pageStarts[1], 17);
    const int next = many.pageStarts[2];
    ASSERT_LT(next, int(many.all.size()));
    EXPECT_EQ(many.all[next - 1], captions);
    EXPECT_EQ(many.all[next], stan);
    EXPECT_TRUE(many.all[next + 2].startsWith(QStringLiteral("1:Certificat medical")));
    // The certificates that filled his first page; two fewer leave at most 6 rows,
    // so the summary goes to the next page under the header again.
    const int onFirst = (next - 17 - 5) / 2;
    ASSERT_GT(onFirst, 3);
    stanWith(onFirst - 2);
    const Page moved = print(w);
    ASSERT_EQ(moved.previews, 1);
    const int summaryPage = 17 + 5 + 2 * (onFirst - 2);
    EXPECT_EQ(moved.pageStarts, (std::vector<int>{1, 17, summaryPage}));
    ASSERT_EQ(int(moved.all.size()), summaryPage + 2 + 6);
    EXPECT_EQ(moved.all[summaryPage - 1], captions);
    EXPECT_EQ(moved.all[summaryPage],
              QStringLiteral("1:Stan Gheorghe 9:1700606400066 13:%1 16:%1").arg(onFirst - 2));
    EXPECT_EQ(moved.all[summaryPage + 1], QString());
    EXPECT_TRUE(moved.all[summaryPage + 2].startsWith(QStringLiteral("1:Cod indemnizatie")));
}

}  // namespace
}  // namespace corvalt::lists::statis2test
