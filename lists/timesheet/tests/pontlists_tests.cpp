// The leave, overtime, other-time and sick-leave day lists, the leave-day
// correction with its client edition and write-back, and the linear timesheet,
// printed from the timesheet-list window opened with idLsPontaj and printed with
// host key 21, over the leave year of lists/testing/LeaveFixture.h
// (lists/tests/golden/LEAVE.md derives every expected figure).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <deque>
#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/testing/TestDatabase.h"
#include "lists/timesheet/frmC_CfgLstPontaj.h"
#include "lists/timesheet/modLsPontGroups.h"
#include "lists/timesheet/modLsPontLists.h"
#include "lists/timesheet/modLsPontaj.h"
#include "lists/testing/LeaveFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_support.h"
#include "platform/print/Export.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "payrun/testing/MonthHolder.h"
#include "shell/MonthWork.h"
#include "shell/modApp.h"

namespace corvalt::lists::pontliststest {
namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;

class PontListsTest : public structtest::StrucHostedTest {
public:
    void SetUp() override {
        StrucHostedTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsPontaj"), 10);
        liststesting::PopulateLeaveYear(*DBConn);
        GCf_ZiNorm = 21;
        GCf_InRon = 1;
        GCf_NrOreSup = Value(int32_t(2));
        GCf_PrOreSup = {Value(int32_t(75)), Value(int32_t(100)), Value(int32_t(150))};
        GCf_CuDeleg = Value(int32_t(1));
        GCf_CuCompConc = Value(int32_t(1));
        GCf_ModCReal = Value(int32_t(0));
        GCf_Vacant = Value(int32_t(9000));
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
        for (int i = 0; i < 5; ++i) {
            GCf_Semn[0][size_t(i)] = Value(i == 0 ? QStringLiteral("Director") : QString());
            GCf_Semn[1][size_t(i)] = Value(i == 0 ? QStringLiteral("Ion Pop") : QString());
        }
    }
    void TearDown() override {
        modLsPont::frmLsPont = nullptr;
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kPontWindowName))) delete w;
        QApplication::processEvents();
        GCf_CuCompConc = Value();
        GCf_NrOreSup = Value();
        GCf_CuDeleg = Value(int32_t(1));
        GCf_ModCReal = Value(int32_t(0));
        LsPageRows.reset();
        StrucHostedTest::TearDown();
    }

    lists::frmC_CfgLstPon* open() {
        auto* w = qobject_cast<lists::frmC_CfgLstPon*>(openThrough("idLsPontaj", lists::kPontWindowName));
        EXPECT_TRUE(w);
        return w;
    }
    static fernholt::DBComboBox* combo(QWidget* w, const QString& name) {
        auto* c = w->findChild<fernholt::DBComboBox*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    static void choose(QWidget* w, int type, int sub) {
        combo(w, QStringLiteral("DBcb_TipLista(0)"))->setID(Value(int32_t(type)));
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(sub)));
    }
    // The detail levels "pers lm cp tot" and the page breaks "after work place,
    // after commission".
    static void levels(QWidget* w, std::array<bool, 4> on, std::array<bool, 2> salt = {false, false}) {
        liststesting::ListState s(w);
        for (int i = 0; i < 4; ++i) s.level(i, on[size_t(i)]);
        for (int i = 0; i < 2; ++i) s.tick(QStringLiteral("x_SaltSemn(%1)").arg(i), salt[size_t(i)]);
    }
    static void orderBy(QWidget* w, int option) {
        for (int i = 0; i < 4; ++i) {
            auto* b = w->findChild<QRadioButton*>(QStringLiteral("x_Ord(%1)").arg(i));
            b->setAutoExclusive(false);
            b->setChecked(i == option);
            b->setAutoExclusive(true);
        }
    }
    static void filter(QWidget* w, const char* check, const char* box, const QString& text) {
        liststesting::ListState(w).tick(QLatin1String(check)).text(QLatin1String(box), text);
    }
    // Host key 21 prints; the preview is read and closed.
    liststesting::Printed print(lists::frmC_CfgLstPon* w, const std::function<void(const TabulorGrid&)>& onPreview = {}) {
        return liststesting::PrintGrid(
            w->grid(), false,
            [this] {
                EXPECT_TRUE(workspace()->clickHotKey(21));
                QApplication::processEvents();
            },
            0, onPreview);
    }
    // The rows from `from` on, each as its non-empty cells joined by "|".
    static QStringList body(const TabulorGrid& g, int from = 3) {
        QStringList out;
        for (int r = from; r <= g.GetRowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= g.GetColCount(); ++c)
                if (!g.GetCellValue(r, c).isEmpty()) cells << g.GetCellValue(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QString joined(const QStringList& l) { return l.join(QLatin1Char('\n')); }
    static bool postgres() { return stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL; }
};

// ---------------------------------------------------------------- the fifteen descriptions

TEST_F(PontListsTest, EachDescribedListShowsItsTitleColumnsAndPersons) {
    struct Case {
        const char* name;
        int type, sub, deleg;
        const char* title;
        QStringList captions;  // columns 7 on
        QStringList rows;      // the person rows, ordered by name
    };
    const Case cases[] = {
        {"rest leave", 1, 0, 1, "Lista concediilor de odihna efectuate", {"Zile", "Lei"},
         {"1|Alba Ion|1|INGINER|5|500,00", "2|Bucur Ana|2|INGINER|2|200,00", "3|Dinu Radu|4|INGINER|3|300,00"}},
        {"unpaid with seniority", 1, 1, 1, "Lista concediilor fara salar, cu vechime", {"Zile"},
         {"1|Bucur Ana|2|INGINER|1"}},
        {"studies", 1, 2, 1, "Lista concediilor fara salar pentru studii", {"Zile"}, {"1|Bucur Ana|2|INGINER|2"}},
        {"unpaid without seniority", 1, 3, 1, "Lista concediilor fara salar, fara vechime", {"Zile"},
         {"1|Bucur Ana|2|INGINER|1"}},
        {"compensated", 1, 4, 1, "Lista concediilor de odihna compensate", {"Zile", "Lei"},
         {"1|Cozma Dan|3|INGINER|1|100,00"}},
        {"child care", 1, 5, 1, "Lista ingrijire copil", {"Zile"}, {"1|Cozma Dan|3|INGINER|5"}},
        // A person with only the third band is listed; every band's own caption.
        {"overtime of three bands", 3, 0, 1, "Lista orelor suplimenare",
         {"Ore 75%", "Ore 100%", "Ore 150%", "Lei suplimentare"},
         {"1|Alba Ion|1|INGINER|10|0|0|150,00", "2|Bucur Ana|2|INGINER|0|0|3|0,00", "3|Dinu Radu|4|INGINER|5|2|0|75,00"}},
        {"family events", 4, 0, 1, "Lista evenimentelor familiale", {"Zile", "Lei"}, {"1|Bucur Ana|2|INGINER|3|300,00"}},
        {"civic duties", 4, 1, 1, "Lista obligatiilor cetatenesti", {"Zile", "Lei"}, {"1|Alba Ion|1|INGINER|1|100,00"}},
        // Days or hours: either kind of delegation keeps the person in the list.
        {"delegations in days", 4, 2, 1, "Lista delegatiilor (sumele reprezinta excedentul limitei maxime legale)",
         {"Zile", "Lei"}, {"1|Alba Ion|1|INGINER|2|40,00", "2|Cozma Dan|3|INGINER|0|0,00"}},
        {"delegations in hours", 4, 2, 2, "Lista delegatiilor (sumele reprezinta excedentul limitei maxime legale)",
         {"Ore", "Lei"}, {"1|Alba Ion|1|INGINER|0|40,00", "2|Cozma Dan|3|INGINER|6|0,00"}},
        {"interruptions", 4, 3, 1, "Lista intreruperi/libere platite", {"Ore", "Lei"}, {"1|Cozma Dan|3|INGINER|4|40,00"}},
        {"technical unemployment", 4, 4, 1, "Lista somaj tehnic", {"Zile", "Lei"}, {"1|Cozma Dan|3|INGINER|2|100,00"}},
        {"reduced hours", 4, 5, 1, "Lista orelor reduse", {"Ore", "Lei"}, {"1|Cozma Dan|3|INGINER|8|80,00"}},
        {"strike hours", 4, 6, 1, "Lista orelor reduse", {"Ore", "Lei"}, {"1|Bucur Ana|2|INGINER|4|0,00"}},
    };
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_CuDeleg = Value(int32_t(c.deleg));
        choose(w, c.type, c.sub);
        levels(w, {true, false, false, false});
        orderBy(w, 1);
        QStringList captions, rows;
        const liststesting::Printed p = print(w, [&](const TabulorGrid& g) {
            for (int col = 7; col <= g.GetColCount(); ++col) captions << g.GetCellValue(1, col);
            rows = body(g);
        });
        ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |") + QLatin1String(c.title) + QLatin1Char('|')));
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H5.2 |luna : 05.2024|")));
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(joined(rows).toStdString(), joined(c.rows).toStdString());
        // An amount list carries no signature footer.
        for (const QString& f : p.footers) EXPECT_TRUE(f.isEmpty()) << f.toStdString();
        EXPECT_EQ(w->grid()->GetRowCount(), 0);
    }
    // An archived month reads the archive twins: Alba Ion's 4 days of January.
    InArh = true;
    GCf_L_s = 1;
    choose(w, 1, 0);
    QStringList archived;
    const liststesting::Printed jan = print(w, [&](const TabulorGrid& g) { archived = body(g); });
    InArh = false;
    GCf_L_s = 5;
    ASSERT_EQ(jan.previews, 1);
    EXPECT_EQ(archived, QStringList{QStringLiteral("1|Alba Ion|1|INGINER|4|0,00")});
    EXPECT_TRUE(jan.cells.contains(QStringLiteral("H5.2 |luna : 01.2024|")));
    // In old lei the amounts lose their decimals.
    GCf_InRon = 0;
    choose(w, 4, 0);
    QStringList rows;
    print(w, [&](const TabulorGrid& g) { rows = body(g); });
    EXPECT_EQ(rows, QStringList{QStringLiteral("1|Bucur Ana|2|INGINER|3|300")});
}

TEST_F(PontListsTest, NoPersonLeavesTheGridAndSaysSo) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    choose(w, 1, 1);
    filter(w, "ck_Filt(1)", "DBtx_LocM", QStringLiteral("2"));
    const liststesting::Printed p = print(w);
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    EXPECT_EQ(w->grid()->GetRowCount(), 0);
}

TEST_F(PontListsTest, ARefusedStatementSaysSoAndDrawsNothing) {
    struct Case {
        const char* name;
        int type, sub, edition;
        const char* message;
    };
    const Case cases[] = {
        {"amount list", 1, 0, 0, "Eroare la obtinerea recordsetului"},
        {"sick-leave list", 2, 0, 0, "Eroare la obtinerea recordsetului"},
        {"leave-day correction", 1, 100, 0, "Eroare la obtinerea recordset-ului RcsCorecConcTervald"},
        {"its client edition", 1, 100, 255, "Eroare la obtinerea recordset-ului RcsCorecConcTervald"},
    };
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    DBConn->Execute(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAlt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_ModCReal = Value(int32_t(c.edition));
        choose(w, c.type, c.sub);
        QApplication::processEvents();
        boxes.texts.clear();
        const liststesting::Printed p = print(w);
        EXPECT_EQ(p.previews, 0);
        const QString said = (p.boxes + boxes.texts).join(QLatin1Char('\n'));
        EXPECT_TRUE(said.contains(QLatin1String(c.message))) << said.toStdString();
        EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu s-a putut obtine recodsetul..."));
        EXPECT_EQ(w->grid()->GetRowCount(), 0);
    }
    DBConn->Execute(QStringLiteral("ALTER TABLE pExtensiiAlt RENAME TO pExtensii"));
}

// ---------------------------------------------------------------- groups

TEST_F(PontListsTest, TheGroupsOfTheAmountList) {
    struct Case {
        const char* name;
        std::array<bool, 4> levels;
        QStringList rows;
    };
    const QString A = QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier");
    const QString B = QStringLiteral("TOTAL LOC DE MUNCA : 2 - Birou");
    const Case cases[] = {
        {"only the grand total", {false, false, false, true}, {"T O T A L    G E N E R A L : |10|1000,00"}},
        // Commissions 1 and 2 share work place 1: one work-place group across them.
        {"work places without commissions", {false, true, false, false}, {A + "|7|700,00", B + "|3|300,00"}},
        {"work places within commissions; commission 3 has no name",
         {false, true, true, false},
         {"COMISIA DE PLATA : 1 - Comisia A", A + "|5|500,00", "TOTAL COMISIA DE PLATA : 1 - Comisia A|5|500,00",
          "COMISIA DE PLATA : 2 - Comisia B", A + "|2|200,00", "TOTAL COMISIA DE PLATA : 2 - Comisia B|2|200,00",
          "COMISIA DE PLATA : 3 - ", B + "|3|300,00", "TOTAL COMISIA DE PLATA : 3 - |3|300,00"}},
        {"every level",
         {true, true, true, true},
         {"COMISIA DE PLATA : 1 - Comisia A", "LOC DE MUNCA : 1 - Atelier", "1|Alba Ion|1|INGINER|5|500,00",
          A + "|5|500,00", "TOTAL COMISIA DE PLATA : 1 - Comisia A|5|500,00", "COMISIA DE PLATA : 2 - Comisia B",
          "LOC DE MUNCA : 1 - Atelier", "2|Bucur Ana|2|INGINER|2|200,00", A + "|2|200,00",
          "TOTAL COMISIA DE PLATA : 2 - Comisia B|2|200,00", "COMISIA DE PLATA : 3 - ", "LOC DE MUNCA : 2 - Birou",
          "3|Dinu Radu|4|INGINER|3|300,00", B + "|3|300,00", "TOTAL COMISIA DE PLATA : 3 - |3|300,00",
          "T O T A L    G E N E R A L : |10|1000,00"}},
    };
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(w, 1, 0);
        levels(w, c.levels);
        orderBy(w, 2);
        QStringList rows;
        const liststesting::Printed p = print(w, [&](const TabulorGrid& g) { rows = body(g); });
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(joined(rows).toStdString(), joined(c.rows).toStdString());
    }
}

TEST_F(PontListsTest, TheSickLeaveListPagesAndItsSignatures) {
    struct Case {
        const char* name;
        std::array<bool, 4> levels;
        std::array<bool, 2> salt;
        std::vector<int32_t> pageRows;
        std::vector<int> rowStarts;
    };
    // Ordered by work place: Alba, Bucur (work place 1), Cozma, Dinu (2).
    const Case cases[] = {
        {"every work place on its page", {true, true, false, false}, {true, false}, {3, 3, 7, 11}, {3, 7}},
        {"only the grand total", {false, false, false, true}, {false, false}, {3, 3}, {3}},
        // Commissions 1, 2 and 3 close their pages: the last page starts after the third total.
        {"a page per commission", {false, false, true, false}, {false, true}, {3, 3, 4, 5, 6}, {3, 4, 5}},
        {"no page break asked", {true, true, false, true}, {false, false}, {3, 3}, {3}},
    };
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(w, 2, 0);
        levels(w, c.levels, c.salt);
        orderBy(w, 0);
        const liststesting::Printed p = print(w);
        ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(p.pageRows);
        EXPECT_EQ(*p.pageRows, c.pageRows);
        EXPECT_EQ(p.rowStarts, c.rowStarts);
        // Every page of these lists starts at a recorded row: each carries the signatures.
        ASSERT_FALSE(p.footers.isEmpty());
        for (const QString& f : p.footers) EXPECT_TRUE(f.contains(QStringLiteral("Director"))) << f.toStdString();
        // The sick-leave list names a commission by its code alone.
        if (c.levels[2]) {
            EXPECT_TRUE(p.cells.contains(QStringLiteral("|TOTAL COMISIA DE PLATA : 1|")));
            EXPECT_TRUE(p.cells.contains(QStringLiteral("|TOTAL COMISIA DE PLATA : 3|")));
        }
        // The page starts stay for the window's page event after the preview.
        ASSERT_TRUE(LsPageRows);
        EXPECT_EQ(*LsPageRows, c.pageRows);
    }
    // An amount list printed next carries no footer on any page, whatever the sick-leave list left.
    choose(w, 1, 0);
    levels(w, {true, true, false, false}, {true, false});
    const liststesting::Printed next = print(w);
    ASSERT_EQ(next.previews, 1);
    ASSERT_FALSE(next.footers.isEmpty());
    for (const QString& f : next.footers) EXPECT_TRUE(f.isEmpty()) << f.toStdString();
}

// A run of person rows longer than a page: the grid breaks the page among them,
// the list breaks it before the total that finds no row left, and only that page
// is recorded besides the first row.
TEST_F(PontListsTest, TheSickLeaveListBreaksBeforeTheTotalThatFindsThePageFull) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    choose(w, 2, 0);
    levels(w, {true, true, false, false});
    const int perPage = modLsUtils::GetRowsPerPage(w, w->grid(), 0);
    ASSERT_GT(perPage, 4);
    const int n = perPage + 2;
    // Employees 100 to 99 + n, each with a calendar day of sick leave, in commission 5.
    const QString numbers = QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 100 UNION ALL SELECT k + 1 FROM n WHERE k < %1) ")
                                .arg(99 + n);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume) SELECT 1, k, 'Lung', "
                                             "'x' FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, "
                                             "Cod_Func, InAct, Ore_Zi, zB_Cal) SELECT 1, 2024, 5, k, 'Lung x', 1, 10, 0, "
                                             "8, 1 FROM n"));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF) SELECT 1, 2024, 5, "
                                             "k, 5 FROM n"));
    filter(w, "ck_Filt(0)", "DBtx_CoSF", QStringLiteral("5"));
    const liststesting::Printed p = print(w);
    ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
    // Row 3 the work-place header, rows 4 to 3 + n the persons, the total after them.
    const int total = 4 + n;
    ASSERT_TRUE(p.pageRows);
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, total}));
    ASSERT_GE(p.rowStarts.size(), 2u);
    EXPECT_EQ(p.rowStarts.back(), total);
    EXPECT_GT(p.rowStarts[1], 3) << "the grid breaks among the person rows";
    EXPECT_LT(p.rowStarts[p.rowStarts.size() - 2], total);
    // The signatures go on the total's page only.
    EXPECT_FALSE(p.footers.front().contains(QStringLiteral("Director")));
    EXPECT_TRUE(p.footers.back().contains(QStringLiteral("Director")));
}

// The sick-leave day list over two pages, a page per work place, compared whole
// (golden/LEAVE.md).
TEST_F(PontListsTest, TheSickLeaveListOverTwoPagesComparedWhole) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    choose(w, 2, 0);
    levels(w, {true, true, false, false}, {true, false});
    orderBy(w, 1);
    const liststesting::Printed p = print(w);
    ASSERT_EQ(p.previews, 1);
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/leave_sick_two_pages.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QString got = p.cells + QStringLiteral("pages:");
    for (int r : p.rowStarts) got += QLatin1Char(' ') + QString::number(r);
    got += QLatin1Char('\n');
    EXPECT_EQ(got.toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
}

// ---------------------------------------------------------------- the leave-day correction

class CorrectionTest : public PontListsTest {
public:
    void SetUp() override {
        PontListsTest::SetUp();
        w = open();
        ASSERT_TRUE(w);
        modLsPont::frmLsPont = w;
    }
    // The record set's rows by Marca: field -> text.
    static std::map<int, std::map<QString, QString>> rows(const std::shared_ptr<stravon::DBRecordset>& rs,
                                                          const QStringList& fields) {
        std::map<int, std::map<QString, QString>> out;
        if (!rs) return out;
        while (!rs->Eof()) {
            auto& row = out[modLsPont::groups::IntField(*rs, QStringLiteral("Marca"))];
            for (const QString& f : fields) row[f] = modLsPont::groups::NumberText(modLsPont::groups::ValueField(*rs, f));
            rs->MoveNext();
        }
        return out;
    }
    QPointer<lists::frmC_CfgLstPon> w;
};

TEST_F(CorrectionTest, TheWorkedExampleOfTheYearAndAnEmployeeWithoutHoursPerDay) {
    // Employee 20: every month of 2024, 250 working days, 25 days without work in
    // February; 21 days due, 3 carried over, 10 taken (5 in January, 5 in February).
    const int norms[] = {22, 21, 21, 22, 21, 20, 21, 21, 21, 20, 20, 20};
    for (int m = 1; m <= 12; ++m) {
        liststesting::LeaveMonth lm;
        lm.marca = 20;
        lm.month = m;
        lm.archived = m != 5;
        lm.ziNorm = norms[m - 1];
        lm.zLipsa = m == 2 ? 25 : 0;
        lm.zConRtot = 3;
        lm.coEf = QStringLiteral("050500000000000000000000");
        liststesting::AddLeaveMonth(*DBConn, lm);
    }
    const auto got = rows(modLsPont::RcsCorecConc(), {"ZileLucratoare", "Zile", "zCorCOx", "TotalZileCOCuvenite",
                                                       "TotalZConcEf", "L1", "L2", "L3", "L5", "L6", "ZCon_RTot", "ZSusp"});
    ASSERT_EQ(got.count(20), 1u) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    const auto& e = got.at(20);
    EXPECT_EQ(e.at("ZileLucratoare"), QStringLiteral("250"));
    EXPECT_EQ(e.at("Zile"), QStringLiteral("25"));
    EXPECT_EQ(e.at("zCorCOx"), QStringLiteral("-2"));
    EXPECT_EQ(e.at("TotalZileCOCuvenite"), QStringLiteral("22"));
    EXPECT_EQ(e.at("TotalZConcEf"), QStringLiteral("10"));
    EXPECT_EQ(e.at("L3"), QStringLiteral("0"));
    // Cozma Dan has no hours per day: his 16 and 24 idle hours count no day, and the
    // statement still runs.
    ASSERT_EQ(got.count(liststesting::kLeaveCozma), 1u);
    EXPECT_EQ(got.at(liststesting::kLeaveCozma).at("Zile"), QStringLiteral("0"));
    EXPECT_EQ(got.at(liststesting::kLeaveCozma).at("zCorCOx"), QStringLiteral("0"));
    // Dinu Radu's suspension days of March count among the days without work, and apart.
    EXPECT_EQ(got.at(liststesting::kLeaveDinu).at("Zile"), QStringLiteral("8"));
    EXPECT_EQ(got.at(liststesting::kLeaveDinu).at("ZSusp"), QStringLiteral("5"));
    // A carried-over leave string shorter than the year, with a blank, reads as numbers.
    EXPECT_EQ(got.at(liststesting::kLeaveDinu).at("L5"), QStringLiteral("3"));
    EXPECT_EQ(got.at(liststesting::kLeaveDinu).at("L6"), QStringLiteral("0"));
    EXPECT_EQ(got.at(liststesting::kLeaveDinu).at("TotalZConcEf"), QStringLiteral("3"));
    // An archived month lists its employees from the archive twins, with the same
    // yearly sums.
    DBConn->Execute(QStringLiteral("INSERT INTO pArhConcStat (Cod_Unit, Anul, Luna, Marca, CoEf) "
                                   "VALUES (1, 2024, 4, 20, '050500000000000000000000')"));
    InArh = true;
    GCf_L_s = 4;
    const auto april = rows(modLsPont::RcsCorecConc(), {"Luna", "ZileLucratoare", "zCorCOx", "TotalZConcEf"});
    InArh = false;
    GCf_L_s = 5;
    ASSERT_EQ(april.count(20), 1u) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(april.at(20).at("Luna"), QStringLiteral("4"));
    EXPECT_EQ(april.at(20).at("ZileLucratoare"), QStringLiteral("250"));
    EXPECT_EQ(april.at(20).at("zCorCOx"), QStringLiteral("-2"));
    EXPECT_EQ(april.at(20).at("TotalZConcEf"), QStringLiteral("10"));
    // A year without working-day norms gives no correction instead of a failed list.
    for (const char* t : {"pCfgLuna", "pArhCfgLuna"})
        DBConn->Execute(QStringLiteral("UPDATE %1 SET ZiNorm=0 WHERE Cod_Unit=1 AND Anul=2024").arg(QLatin1String(t)));
    const auto none = rows(modLsPont::RcsCorecConc(), {"ZileLucratoare", "zCorCOx", "TotalZileCOCuvenite"});
    ASSERT_EQ(none.count(20), 1u) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(none.at(20).at("ZileLucratoare"), QStringLiteral("0"));
    EXPECT_EQ(none.at(20).at("zCorCOx"), QStringLiteral("0"));
    EXPECT_EQ(none.at(20).at("TotalZileCOCuvenite"), QStringLiteral("24"));
}

TEST_F(CorrectionTest, TheCorrectionListThroughTheWindow) {
    choose(w, 1, 100);
    levels(w, {true, true, true, true});
    // The window's filters do not apply to this list.
    filter(w, "ck_Filt(1)", "DBtx_LocM", QStringLiteral("2"));
    QStringList rows, captions;
    const liststesting::Printed p = print(w, [&](const TabulorGrid& g) {
        rows = body(g);
        for (int c = 1; c <= g.GetColCount(); ++c) captions << g.GetCellValue(1, c);
    });
    ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |Lista de corectie a zilelor de concediu|")));
    EXPECT_EQ(captions.join(QLatin1Char('|')),
              QStringLiteral("Nr. Crt.|CDC|Cod SAP|Marca|Nume si prenume|CNP|Data angajarii|Data plecarii|Zile CO cuvenit|"
                             "Total Zile Lucratoare|Zile fara prest.|Z. susp|L1|L2|L3|L4|L5|L6|L7|L8|L9|L10|L11|L12|"
                             "Tot. Conc Ef|Conc Restant|Cor. total|Total CO Cuv.|CO. Ramas"));
    // Alba Ion: 5 months, 107 working days, 8 days without work; correction
    // -(8 x 21 x 5) / (12 x 107) = -0.654 -> -1; due 21 - 1 + 3 = 23, taken 9, 14 left.
    const QString alba = QStringLiteral(
        "1|C1|SAP1|1|Alba Ion |1800101400011|01/03/2020|21|107|8|0|4|0|0|0|5|0|0|0|0|0|0|0|9|3|-1|23|14");
    EXPECT_TRUE(rows.contains(alba)) << joined(rows).toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("COMISIA DE PLATA : 3 - ")));
    EXPECT_TRUE(rows.contains(QStringLiteral("TOTAL COMISIA DE PLATA : 1 - |-1")));
    // No grand total in this list.
    EXPECT_FALSE(joined(rows).contains(QStringLiteral("G E N E R A L")));
    // Landscape whatever the window says.
    EXPECT_TRUE(w->grid()->pageSetup().landscape);
}

TEST_F(CorrectionTest, TheClientEditionsWorkedExample) {
    // June 2024 is the list month; employee 21 has pay records in February, March,
    // April and June, 10 days without work in March; the month's average is 21 days.
    GCf_L_s = 6;
    for (int m : {2, 3, 4, 6}) {
        liststesting::LeaveMonth lm;
        lm.marca = 21;
        lm.month = m;
        lm.archived = m != 6;
        lm.zLipsa = m == 3 ? 10 : 0;
        liststesting::AddLeaveMonth(*DBConn, lm);
    }
    GCf_ModCReal = Value(int32_t(255));
    const auto got =
        rows(modLsPont::RcsCorecConcTervald(), {"LuniLipsa", "Zile", "zCorLuni", "zCorAbs", "zCorCOx", "zCon_Ntot"});
    ASSERT_EQ(got.size(), 1u) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    const auto& e = got.at(21);
    EXPECT_EQ(e.at("LuniLipsa"), QStringLiteral("2"));
    EXPECT_EQ(e.at("Zile"), QStringLiteral("10"));
    EXPECT_EQ(e.at("zCorLuni"), QStringLiteral("-3.5"));
    EXPECT_EQ(e.at("zCorAbs"), QStringLiteral("-0.8333"));
    EXPECT_EQ(e.at("zCorCOx"), QStringLiteral("-4"));
    GCf_L_s = 5;
    // In May, Cozma Dan (no hours per day, 40 idle hours) counts no day without work:
    // 3 months missing give -5.25, rounded -5.
    const auto may = rows(modLsPont::RcsCorecConcTervald(), {"Zile", "zCorCOx"});
    ASSERT_EQ(may.count(liststesting::kLeaveCozma), 1u);
    EXPECT_EQ(may.at(liststesting::kLeaveCozma).at("Zile"), QStringLiteral("0"));
    EXPECT_EQ(may.at(liststesting::kLeaveCozma).at("zCorCOx"), QStringLiteral("-5"));
    // Persons ordered by their personal number: the statement reads the person rows
    // and lists the same employees, in the order of their numbers.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CNP = '2' || CAST(100000 - Marca AS VARCHAR(10)) WHERE Cod_Unit=1"));
    levels(w, {true, false, false, false});
    orderBy(w, 3);
    ASSERT_TRUE(modLsPont::GetOrderPontBy().contains(QStringLiteral("Pn.CNP")));
    boxes.texts.clear();
    auto byCnp = modLsPont::RcsCorecConcTervald();
    ASSERT_TRUE(byCnp) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    QStringList cnps;
    for (; !byCnp->Eof(); byCnp->MoveNext())
        cnps << QString::number(100000 - modLsPont::groups::IntField(*byCnp, QStringLiteral("Marca")));
    EXPECT_EQ(cnps.size(), int(may.size()));
    QStringList sorted = cnps;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(cnps, sorted);
}

// The other program of the write-back tests: it holds the month as another clerk's work.
TEST(PontListsHoldChild, HoldsTheMonth) {
    payrun::testing::HoldTheMonthUntilTold();
}

bool holdElsewhere(QProcess& child, const QString& work) {
    return payrun::testing::StartMonthHolder(child, QStringLiteral("PontListsHoldChild.HoldsTheMonth"), work);
}

class WriteBackTest : public CorrectionTest {
public:
    void SetUp() override {
        CorrectionTest::SetUp();
        GCf_ModCReal = Value(int32_t(255));
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET zCon_Ctot=7 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        modLsPont::frmLsPont = nullptr;
        choose(w, 1, 100);
        levels(w, {true, true, true, true});
    }
    // Prints with host key 21; the preview closes at once and the program's boxes
    // are answered Yes (F9) or No (F10) in turn. The number of previews.
    int printAnswering(std::deque<bool> answers) {
        boxes.yes = std::move(answers);
        boxes.texts.clear();
        int previews = 0;
        const auto c = QObject::connect(w->grid(), &TabulorGrid::previewOpened, w->grid(),
                                        [&](corvalt::print::PreviewDialog* p) {
                                            ++previews;
                                            QTimer::singleShot(0, p, [p] { p->reject(); });
                                        });
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitFor([this] { return workspace()->hotKeyVisible(21); }, corvalt::widgets::testing::kWaitMs));
        EXPECT_TRUE(workspace()->clickHotKey(21));
        QApplication::processEvents();
        QObject::disconnect(c);
        return previews;
    }
    static std::map<int, QString> stored() {
        std::map<int, QString> out;
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Marca, zCon_Ctot FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 ORDER BY Marca"));
        while (!rs->Eof()) {
            out[modLsPont::groups::IntField(*rs, QStringLiteral("Marca"))] =
                modLsPont::groups::NumberText(modLsPont::groups::ValueField(*rs, QStringLiteral("zCon_Ctot")));
            rs->MoveNext();
        }
        return out;
    }
    static bool said(const QStringList& texts, const char* text) {
        for (const QString& t : texts)
            if (t.contains(QLatin1String(text))) return true;
        return false;
    }
};

TEST_F(WriteBackTest, TwoYesAnswersStoreTheCorrectionsOfTheFilteredEmployees) {
    // Work place 1: Alba Ion -1 (8 days without work) and Bucur Ana -4 (2 months missing, 8 days).
    filter(w, "ck_Filt(1)", "DBtx_LocM", QStringLiteral("1"));
    EXPECT_EQ(printAnswering({true, true}), 1);
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Doriti preluarea valorilor calculate pe campul Zile Corectie CO ?")));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Atentie, valorile existente vor fi inlocuite ...")));
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("Sigur doriti preluarea valorilor calculate pe Zile Corectie CO ?")));
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "-1"}, {2, "-4"}, {3, "7"}, {4, "7"}}));
    // Without a filter every employee's correction, a zero one too (Dinu Radu).
    liststesting::ListState(w).tick(QStringLiteral("ck_Filt(1)"), false).text(QStringLiteral("DBtx_LocM"), QString());
    EXPECT_EQ(printAnswering({true, true}), 1);
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "-1"}, {2, "-4"}, {3, "-5"}, {4, "0"}}));
}

TEST_F(WriteBackTest, ANoToEitherQuestionWritesNothing) {
    for (const auto& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        SCOPED_TRACE(answers.size());
        EXPECT_EQ(printAnswering(answers), 1);
        ASSERT_EQ(boxes.texts.size(), answers.size() + 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxes.texts.back().contains(QStringLiteral("Ati renuntat la preluarea valorilor calculate ...")));
        EXPECT_EQ(stored(), (std::map<int, QString>{{1, "7"}, {2, "7"}, {3, "7"}, {4, "7"}}));
    }
}

TEST_F(WriteBackTest, AFailureInTheMiddleLeavesEveryRecordAsItWas) {
    // The engine refuses the update of Bucur Ana, the second of the list.
    if (postgres()) {
        DBConn->Execute(QStringLiteral(
            "CREATE FUNCTION refuz_corectie() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.Marca=2 THEN "
            "RAISE EXCEPTION 'corectie refuzata'; END IF; RETURN NEW; END $$"));
        DBConn->Execute(QStringLiteral("CREATE TRIGGER refuz_corectie BEFORE UPDATE ON pCorvalt FOR EACH ROW EXECUTE "
                                       "FUNCTION refuz_corectie()"));
    } else {
        DBConn->Execute(QStringLiteral("CREATE TRIGGER refuz_corectie BEFORE UPDATE OF zCon_Ctot ON pCorvalt WHEN "
                                       "NEW.Marca=2 BEGIN SELECT RAISE(ABORT, 'corectie refuzata'); END"));
    }
    EXPECT_EQ(printAnswering({true, true}), 1);
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "7"}, {2, "7"}, {3, "7"}, {4, "7"}}));
    EXPECT_TRUE(said(boxes.texts, "Eroare la generarea listei - modLPon::LsCorecConcTervald"))
        << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said(boxes.texts, "corectie refuzata"));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("corectie refuzata")));
    // The failure let go of the month: another program holds it at once.
    QProcess other;
    EXPECT_TRUE(holdElsewhere(other, payrun::kWorkRun));
    payrun::testing::LetGoOfTheMonth(other);
}

// While another program's run holds the month the corrections are refused after the
// two questions, the run named, and nothing is stored; once it has let go they are.
TEST_F(WriteBackTest, WhileAnotherProgramsRunHoldsTheMonthNothingIsStored) {
    QProcess run;
    ASSERT_TRUE(holdElsewhere(run, payrun::kWorkRun));
    EXPECT_EQ(printAnswering({true, true}), 1);
    EXPECT_TRUE(host.boxed(QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Recalcul salarii, statia ")))
        << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "7"}, {2, "7"}, {3, "7"}, {4, "7"}}));
    payrun::testing::LetGoOfTheMonth(run);
    // Every employee's correction, as in TwoYesAnswersStoreTheCorrectionsOfTheFilteredEmployees.
    EXPECT_EQ(printAnswering({true, true}), 1);
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "-1"}, {2, "-4"}, {3, "-5"}, {4, "0"}}));
}

// A run another program starts once the corrections hold the month, before they are
// written, is refused naming them; they are stored, and the month let go of after.
TEST_F(WriteBackTest, ARunStartedWhileTheCorrectionsHoldTheMonthIsRefusedNamingThem) {
    ASSERT_TRUE(shell::MonthHoldingHook());  // the run's area is linked in
    {
        payrun::testing::TryWhileHeld run(QStringLiteral("PontListsHoldChild.HoldsTheMonth"), payrun::kWorkRun);
        EXPECT_EQ(printAnswering({true, true}), 1);
        EXPECT_EQ(run.taken, QStringList{QStringLiteral("Preluare corectii CO")});
        EXPECT_FALSE(run.othersHeld);
        EXPECT_TRUE(run.told.contains("REFUSED Luna 05.2024 a unitatii 1 este ocupata: Preluare corectii CO, statia "))
            << run.told.toStdString();
    }
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "-1"}, {2, "-4"}, {3, "-5"}, {4, "0"}}));
    QProcess run;
    EXPECT_TRUE(holdElsewhere(run, payrun::kWorkRun));
    payrun::testing::LetGoOfTheMonth(run);
}

TEST_F(WriteBackTest, AnArchivedMonthIsListedAndAsksNothing) {
    InArh = true;
    GCf_L_s = 4;
    EXPECT_EQ(printAnswering({true, true}), 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(), (std::map<int, QString>{{1, "7"}, {2, "7"}, {3, "7"}, {4, "7"}}));
    InArh = false;
    GCf_L_s = 5;
}

// ---------------------------------------------------------------- the linear timesheet

class LinearTest : public PontListsTest {
public:
    void SetUp() override {
        PontListsTest::SetUp();
        w = open();
        ASSERT_TRUE(w);
        choose(w, 0, 1);
        // The window's page choice is portrait: the list is landscape all the same.
        liststesting::ListState(w).tick(QStringLiteral("opt_Pag(0)"));
    }
    // The printed grid's Marca column, in order, and the trace of the run.
    QStringList marks(liststesting::Printed* out = nullptr) {
        QStringList m;
        bool landscape = false;
        const liststesting::Printed p = print(w, [&](const TabulorGrid& g) {
            landscape = g.pageSetup().landscape;
            const int c = g.GetColIndex(QStringLiteral("Marca")) > 0 ? g.GetColIndex(QStringLiteral("Marca"))
                                                                      : g.GetColIndex(QStringLiteral("marca"));
            for (int r = 1; r <= g.GetRowCount(); ++r) m << g.GetCellValue(r, c);
        });
        if (p.previews) {
            EXPECT_TRUE(landscape);
        }
        if (out) *out = p;
        return m;
    }
    static int monthCount(bool archived, int month) {
        const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
        auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM %1Corvalt Ps, %1Extensii Ex WHERE Ex.Cod_Unit=Ps.Cod_Unit "
                                                 "AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca AND "
                                                 "Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=%2")
                                      .arg(p)
                                      .arg(month));
        return rs->Fields()->Item(0)->Value().toInt32();
    }
    QPointer<lists::frmC_CfgLstPon> w;
};

TEST_F(LinearTest, TheSourceTextAsTheTraceShowsIt) {
    modLsPont::frmLsPont = w;
    const int16_t unit = CCod_Unit, month = GCf_L_s;
    CCod_Unit = 12;
    GCf_L_s = 3;
    EXPECT_EQ(modLsPont::PontajXlsFrom(false), QStringLiteral(" dbo.FNI_ListaPontaj(12, '2024-3-01') Ps  ORDER BY Marca"));
    filter(w, "ck_Filt(1)", "DBtx_LocM", QStringLiteral("7"));
    EXPECT_EQ(modLsPont::PontajXlsFrom(false),
              QStringLiteral(" dbo.FNI_ListaPontaj(12, '2024-3-01') Ps  WHERE  Ps.Cod_LocM=7 ORDER BY Marca"));
    // The conditions that name the extension are put on the function's rows.
    filter(w, "ck_Filt(0)", "DBtx_CoSF", QStringLiteral("2"));
    EXPECT_EQ(modLsPont::PontajXlsFrom(true), QStringLiteral(" dbo.FNI_ListaPontaj_personal(12, '2024-3-01') Ps  WHERE  "
                                                             "Ps.CoSF=2 AND Ps.Cod_LocM=7 ORDER BY Marca"));
    modLsPont::frmLsPont = nullptr;
    CCod_Unit = unit;
    GCf_L_s = month;
    // The run writes it to the trace.
    QTemporaryDir dir;
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    modApp::SetSynchronousExecLog(true);
    liststesting::ListState(w).tick(QStringLiteral("ck_Filt(0)"), false).text(QStringLiteral("DBtx_CoSF"), QString());
    filter(w, "ck_Filt(1)", "DBtx_LocM", QStringLiteral("1"));
    EXPECT_EQ(marks(), (QStringList{"1", "2"}));
    modApp::FlushExecLog();
    QFile trace(TraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(trace.readAll())
                    .contains(QStringLiteral(" dbo.FNI_ListaPontaj(1, '2024-5-01') Ps  WHERE  Ps.Cod_LocM=1 ORDER BY Marca")));
    modApp::SetSynchronousExecLog(false);
    TraceFile.clear();
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Salvarea in format xls se face prin <click dreapta> al mouseului, "
                                                        "dupa care se alege `Transfer to `."));
}

TEST_F(LinearTest, TheFiltersRestrictTheRows) {
    struct Case {
        const char* name;
        const char* check;
        const char* box;
        const char* value;
        QStringList marks;
    };
    // Activity = work place; sub-section 2 for odd numbers, 1 for even.
    const Case cases[] = {
        {"no filter", nullptr, nullptr, nullptr, {"1", "2", "3", "4"}},
        {"commission 2", "ck_Filt(0)", "DBtx_CoSF", "2", {"2", "3"}},
        {"activity 2", "ck_FiltActi", "DBtx_Acti", "2", {"3", "4"}},
        {"sub-section 1", "ck_Subsectie", "DBtx_SubSectii", "1", {"2", "4"}},
        {"work place 2", "ck_Filt(1)", "DBtx_LocM", "2", {"3", "4"}},
        // The timesheet-state conditions name the function's columns unqualified:
        // Cozma Dan has no worked hours and 7 days of time; Alba Ion 26, Bucur Ana
        // 22 and Dinu Radu 25 days against the month's 21.
        {"without worked hours", "ck_PontajIncomplet(0)", nullptr, nullptr, {"3"}},
        {"incomplete", "ck_PontajIncomplet(1)", nullptr, nullptr, {"3"}},
        {"exceeded", "ck_PontajIncomplet(2)", nullptr, nullptr, {"1", "2", "4"}},
        {"with some time", "ck_PontajIncomplet(3)", nullptr, nullptr, {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* k : {"ck_Filt(0)", "ck_FiltActi", "ck_Subsectie", "ck_Filt(1)", "ck_PontajIncomplet(0)",
                              "ck_PontajIncomplet(1)", "ck_PontajIncomplet(2)", "ck_PontajIncomplet(3)"})
            liststesting::ListState(w).tick(QLatin1String(k), false);
        if (c.box)
            filter(w, c.check, c.box, QLatin1String(c.value));
        else if (c.check)
            liststesting::ListState(w).tick(QLatin1String(c.check));
        EXPECT_EQ(marks(), c.marks);
    }
}

// The list reads over a connection of its own: after a sign-in with a password on a
// server that asks for it, it lists the four employees of the case "no filter" above.
// Only a PostgreSQL server asks for a password.
TEST_F(LinearTest, ListedAfterASignInWithAPassword) {
    const stravon::testing::PasswordAccount signIn;
    if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
    const std::shared_ptr<stravon::DBConnection> fixture = DBConn;
    DBConn = stravon::testing::openSignedIn(fixture->ConnectionString(), signIn);
    for (const char* k : {"ck_Filt(0)", "ck_FiltActi", "ck_Subsectie", "ck_Filt(1)", "ck_PontajIncomplet(0)",
                          "ck_PontajIncomplet(1)", "ck_PontajIncomplet(2)", "ck_PontajIncomplet(3)"})
        liststesting::ListState(w).tick(QLatin1String(k), false);
    const QStringList listed = marks();
    DBConn = fixture;
    EXPECT_EQ(listed, (QStringList{"1", "2", "3", "4"}));
}

TEST_F(LinearTest, TheRowsAreThoseOfTheMonthWorkingOrArchived) {
    EXPECT_EQ(marks().size(), monthCount(false, 5));
    InArh = true;
    GCf_L_s = 4;
    EXPECT_EQ(marks().size(), monthCount(true, 4));
    InArh = false;
    GCf_L_s = 5;
}

TEST_F(LinearTest, ARefusedStatementIsAnErrorNotAnEmptyList) {
    DBConn->Execute(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAlt"));
    liststesting::Printed p;
    marks(&p);
    DBConn->Execute(QStringLiteral("ALTER TABLE pExtensiiAlt RENAME TO pExtensii"));
    EXPECT_EQ(p.previews, 0);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("Eroare la generarea listei!"))) << p.boxes[0].toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("pextensii")) ||
                host.logged(HostServices::LogError, QStringLiteral("pExtensii")));
    // A month without employees is the "no rows" path.
    GCf_L_s = 7;
    marks(&p);
    GCf_L_s = 5;
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare.")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("mFrom =  dbo.FNI_ListaPontaj(1, '2024-7-01') Ps")));
}

TEST_F(LinearTest, TheUnitsOwnFunctionIsUsedWhereTheDatabaseHasIt) {
    if (!postgres()) {
        // The embedded engine holds no set-returning function of a unit.
        EXPECT_FALSE(modLsPont::HasPersonalListaPontaj());
        return;
    }
    DBConn->Execute(QStringLiteral(
        "CREATE FUNCTION FNI_ListaPontaj_personal(unit integer, first date) RETURNS TABLE(Marca integer, Nume text, "
        "Cod_LocM integer, Luna integer) LANGUAGE sql AS $$ SELECT 900 + unit, 'Unitate', 1, "
        "CAST(EXTRACT(MONTH FROM first) AS integer) UNION ALL SELECT 800, 'Alt loc', 2, 0 $$"));
    EXPECT_TRUE(modLsPont::HasPersonalListaPontaj());
    filter(w, "ck_Filt(1)", "DBtx_LocM", QStringLiteral("1"));
    EXPECT_EQ(marks(), QStringList{QStringLiteral("901")});
}

TEST_F(LinearTest, TheXlsxOfTheGridHasItsCells) {
    // The system's Python first (where openpyxl is packaged), then the one on the path.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "no python3";
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("pontaj.xlsx"));
    QStringList cells;
    int titles = 0;
    print(w, [&](const TabulorGrid& g) {
        ASSERT_TRUE(g.WriteXlsx(xlsx));
        // The sheet opens with the page header's texts, a row each, then the grid.
        titles = static_cast<int>(corvalt::print::titleLines(g.pageSetup()).size());
        for (int t = 0; t < titles; ++t)
            for (int c = 1; c <= g.GetColCount(); ++c)
                cells << (c == 1 ? corvalt::print::titleLines(g.pageSetup())[size_t(t)].text : QString());
        for (int r = 0; r <= g.GetRowCount(); ++r)
            for (int c = 1; c <= g.GetColCount(); ++c) cells << g.GetCellValue(r, c);
    });
    QProcess read;
    read.start(python, {QStringLiteral("-c"),
                        QStringLiteral("import sys\n"
                                       "try:\n"
                                       "    import openpyxl\n"
                                       "except ImportError:\n"
                                       "    sys.exit(3)\n"
                                       "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                       "for row in ws.iter_rows(values_only=True):\n"
                                       "    for v in row:\n"
                                       "        s = '' if v is None else (str(int(v)) if isinstance(v, float) and v == int(v) else str(v))\n"
                                       "        print(s)\n"),
                        xlsx});
    ASSERT_TRUE(read.waitForFinished(30000));
    if (read.exitCode() == 3) GTEST_SKIP() << "openpyxl not installed";
    ASSERT_EQ(read.exitCode(), 0) << read.readAllStandardError().toStdString();
    QStringList got = QString::fromUtf8(read.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!got.isEmpty() && got.back().isEmpty()) got.removeLast();
    EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(), cells.join(QLatin1Char('|')).toStdString());
}

}  // namespace
}  // namespace corvalt::lists::pontliststest
