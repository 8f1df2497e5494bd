// The structure-list window and its lists, opened through the dispatcher with
// idLsStruct and driven with the host's keys: the state it opens in, its period
// label, a new window after closing, and the six lists of the unit's code tables
// (their statement, rows, columns and closing rule, the empty and the failing
// table, a type without a list). The work places ordered by name are compared
// with a golden cell dump (tests/golden/STRUCT.md tells how it was derived).
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

#include "lists/personnel/modLsStruc.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::lists::structlisttest {
namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;

class StrucListsTest : public structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QStringLiteral("Str. Lunga 1")), Value(QString()),
                          Value(QString())};
    }
    void TearDown() override {
        modLsStruc::frmLsStruc = nullptr;
        modLsStruc::rcsLsStruc.reset();
        StrucHostedTest::TearDown();
    }
    lists::frmC_CfgLstStru* open() {
        return qobject_cast<lists::frmC_CfgLstStru*>(openThrough("idLsStruct", lists::kStrucWindowName));
    }
    void key(QWidget* w, Qt::Key k) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != w) target = w;
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    void hostKey21() {
        EXPECT_TRUE(workspace()->clickHotKey(21));
        QApplication::processEvents();
    }
    static void archive(bool on) {
        InArh = on;
        GCf_A_s = 2024;
        GCf_L_s = int16_t(on ? 4 : 5);
    }
};

// The list's rows as the preview shows them: the cells from the running number on,
// joined by "|".
QStringList rowsOf(const TabulorGrid& g) {
    QStringList rows;
    for (int r = 3; r <= g.GetRowCount(); ++r) {
        QStringList cells;
        for (int c = 3; c <= g.GetColCount(); ++c) cells << g.GetCellValue(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The columns under the heavy rule that closes the list (the last row's bottom edge).
int closingRule(const TabulorGrid& g) {
    int n = 0;
    const int last = g.GetRowCount();
    for (int c = 1; c <= g.GetColCount(); ++c)
        if (g.sheet().style(last, c).border[corvalt::print::SideBottom].width == 2) ++n;
    return n;
}

TEST_F(StrucListsTest, OpensOnTheWorkPlacesWithTheListBarAndThePeriod) {
    struct Case {
        bool archived;
        const char* period;
    };
    for (const Case c : {Case{false, " 05.2024 "}, Case{true, " 04.2024 (A) "}}) {
        SCOPED_TRACE(c.period);
        archive(c.archived);
        lists::frmC_CfgLstStru* w = open();
        ASSERT_TRUE(w);
        const WindowControls controls(w);
        EXPECT_EQ(controls.ID(QStringLiteral("DBcb_TipLista(0)")).toInt32(), 2);
        EXPECT_EQ(controls.Value(QStringLiteral("DBcb_TipLista(0)")).toText(), QStringLiteral("Locuri de munca"));
        EXPECT_FALSE(controls.Visible(QStringLiteral("DBcb_TipLista(1)")));
        EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("x_Ord(0)"))->isChecked());
        auto* period = w->findChild<QLabel*>(QStringLiteral("lb_LunAn"));
        EXPECT_EQ(period->text(), QLatin1String(c.period));
        EXPECT_TRUE(period->alignment() & Qt::AlignRight);
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Configurare liste de structuri - SC Test SRL"));
        EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
        EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
        EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
        EXPECT_EQ(workspace()->statusText(), QStringLiteral("Incarcarea machetei finalizata"));
        // F1 of the list bar does nothing: no help, no list, the window stays.
        const liststesting::Printed f1 = liststesting::PrintGrid(w->grid(), false, [&] { key(w, Qt::Key_F1); });
        EXPECT_EQ(f1.previews, 0);
        EXPECT_TRUE(f1.boxes.isEmpty());
        EXPECT_TRUE(zhost->lastHelpTopic().isEmpty());
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kStrucWindowName)), w);
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(StrucListsTest, ClosingGivesANewWindowAndLeavesTheOtherListsAlone) {
    run();  // the payroll list window, opened first
    ASSERT_TRUE(window);
    const QPointer<lists::frmC_CfgLst1> payroll = window;
    QPointer<lists::frmC_CfgLstStru> first = open();
    ASSERT_TRUE(first);
    // A second request shows the same window.
    EXPECT_EQ(open(), first.data());
    WindowControls(first).SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(0)));
    first->findChild<QRadioButton*>(QStringLiteral("x_Ord(1)"))->setChecked(true);
    // Changing the type previews nothing.
    EXPECT_EQ(liststesting::PrintGrid(first->grid(), false, [] { QApplication::processEvents(); }).previews, 0);
    key(first, Qt::Key_F10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kStrucWindowName)), nullptr);
    EXPECT_TRUE(payroll);
    EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kListWindowName)), payroll.data());

    lists::frmC_CfgLstStru* second = open();
    ASSERT_TRUE(second);
    EXPECT_EQ(WindowControls(second).ID(QStringLiteral("DBcb_TipLista(0)")).toInt32(), 2);
    EXPECT_TRUE(second->findChild<QRadioButton*>(QStringLiteral("x_Ord(0)"))->isChecked());
}

TEST_F(StrucListsTest, EachListTakesItsTableOfTheMonthInTheChosenOrder) {
    struct Case {
        const char* what;
        bool archived;
        int type;   // -1: no type chosen
        int order;  // the x_Ord option chosen, -1 neither
        std::vector<const char*> setup;
        const char* sql;        // null: not composed
        int columns;            // 0: no preview
        QStringList rows;
        const char* status;     // the status line after printing
        const char* box;        // the text of the one box shown, or null
        const char* golden;     // the golden cell dump, or null
    };
    const std::vector<Case> cases = {
        {"work places by name: the numbers follow the names", false, 2, 1,
         {"INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 4, 'Ambalare ')"},
         "SELECT Lm.Cod_LocM,Lm.Den_LocM FROM pLocMunca AS Lm WHERE Lm.Cod_Unit=1 AND Lm.Anul=2024 AND Lm.Luna=5"
         " ORDER BY Lm.Den_LocM",
         5, {"1|0|-nedefinit", "2|4|Ambalare", "3|1|Atelier", "4|2|Birou"}, "", nullptr, "struct_locm_by_name.txt"},
        {"work places by code", false, 2, 0,
         {"INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 4, 'Ambalare ')"},
         "SELECT Lm.Cod_LocM,Lm.Den_LocM FROM pLocMunca AS Lm WHERE Lm.Cod_Unit=1 AND Lm.Anul=2024 AND Lm.Luna=5"
         " ORDER BY Lm.Cod_LocM",
         5, {"1|0|-nedefinit", "2|1|Atelier", "3|2|Birou", "4|4|Ambalare"}, "", nullptr, nullptr},
        {"neither order chosen orders by code", false, 3, -1, {},
         "SELECT Fu.Cod_Func,Fu.Den_Func FROM pFunctii AS Fu WHERE Fu.Cod_Unit=1 AND Fu.Anul=2024 AND Fu.Luna=5"
         " ORDER BY Fu.Cod_Func",
         5, {"1|0|-nedefinit", "2|10|INGINER"}, "", nullptr, nullptr},
        {"archived debt types come from pArhCodDat of April", true, 0, 0,
         {"INSERT INTO pArhCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Den_Scurt, Se_Ded) "
          "VALUES (1, 2024, 4, 3, ' Sindicat', 'SIND ', 1)",
          "INSERT INTO pArhCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Den_Scurt, Se_Ded) "
          "VALUES (1, 2024, 4, 1, 'Rata CAR', 'CAR', 0)",
          "INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Den_Scurt, Se_Ded) "
          "VALUES (1, 2024, 5, 2, 'Din mai', 'MAI', 0)"},
         "SELECT CD.Cod_Dato,CD.Den_Dato,CD.Den_Scurt,CD.Se_Ded FROM pArhCodDat AS CD WHERE CD.Cod_Unit=1 AND "
         "CD.Anul=2024 AND CD.Luna=4 ORDER BY CD.Cod_Dato",
         7, {"1|1|Rata CAR|CAR|Nu", "2|3|Sindicat|SIND|Sindicat"}, "", nullptr, nullptr},
        {"a deductibility outside 0 to 3 leaves its cell empty", false, 0, 1,
         {"INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Den_Scurt, Se_Ded) "
          "VALUES (1, 2024, 5, 5, 'Asigurare', 'ASIG', 4)",
          "INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Den_Scurt, Se_Ded) "
          "VALUES (1, 2024, 5, 6, 'Pensie', 'PP', 3)",
          "INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Den_Scurt, Se_Ded) "
          "VALUES (1, 2024, 5, 2, 'Cotizatie', 'AS', 2)"},
         "SELECT CD.Cod_Dato,CD.Den_Dato,CD.Den_Scurt,CD.Se_Ded FROM pCodDat AS CD WHERE CD.Cod_Unit=1 AND "
         "CD.Anul=2024 AND CD.Luna=5 ORDER BY CD.Den_Dato",
         7, {"1|5|Asigurare|ASIG|", "2|2|Cotizatie|AS|As. prof.", "3|6|Pensie|PP|Pens. pr."}, "", nullptr, nullptr},
        {"the beneficiaries have 9 columns under the closing rule", false, 1, 0,
         {"INSERT INTO pBenDat (Cod_Unit, Anul, Luna, Cod_Bene, Den_Bene, Den_DatB, Banca, Filiala, Cont) "
          "VALUES (1, 2024, 5, 1, 'CAR Invatamant', 'CAR Inv. ', 'BCR', 'Sector 1', 'RO11RNCB0000000000000001')"},
         "SELECT BD.Cod_Bene,BD.Den_Bene,BD.Den_DatB,BD.Banca,BD.Filiala,BD.Cont FROM pBenDat AS BD WHERE "
         "BD.Cod_Unit=1 AND BD.Anul=2024 AND BD.Luna=5 ORDER BY BD.Cod_Bene",
         9, {"1|1|CAR Invatamant|CAR Inv.|BCR|Sector 1|RO11RNCB0000000000000001"}, "", nullptr, nullptr},
        {"trades", false, 4, 1, {},
         "SELECT Me.Cod_Mese,Me.Den_Mese FROM pMeserii AS Me WHERE Me.Cod_Unit=1 AND Me.Anul=2024 AND Me.Luna=5"
         " ORDER BY Me.Den_Mese",
         5, {"1|0|-nedefinit"}, "", nullptr, nullptr},
        {"no specialisation in the month: the status line says so", false, 5, 0,
         {"DELETE FROM pSpecializari"},
         "SELECT Sp.Cod_Spec,Sp.Den_Spec FROM pSpecializari AS Sp WHERE Sp.Cod_Unit=1 AND Sp.Anul=2024 AND "
         "Sp.Luna=5 ORDER BY Sp.Cod_Spec",
         0, {}, "Nu exista inregistrari pentru aceste conditii...", nullptr, nullptr},
        {"no type chosen", false, -1, 0, {}, nullptr, 0, {}, "Incarcarea machetei finalizata",
         "Neimplementat in SelLsStruc", nullptr},
        {"a table the database refuses", false, 4, 0, {"ALTER TABLE pMeserii RENAME TO pMeseriiAlte"}, nullptr, 0, {},
         "Eroare la obtinerea datelor", "Eroare la obtinerea recordsetului de structuri !", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        archive(c.archived);
        for (const char* s : c.setup) DBConn->Execute(QLatin1String(s));
        lists::frmC_CfgLstStru* w = open();
        ASSERT_TRUE(w);
        const WindowControls controls(w);
        controls.SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(c.type)));
        for (int i = 0; i < 2; ++i)
            w->findChild<QRadioButton*>(QStringLiteral("x_Ord(%1)").arg(i))->setAutoExclusive(false);
        for (int i = 0; i < 2; ++i)
            w->findChild<QRadioButton*>(QStringLiteral("x_Ord(%1)").arg(i))->setChecked(i == c.order);
        host.clear();
        boxes.texts.clear();
        QStringList rows;
        int columns = 0;
        int rule = 0;
        const liststesting::Printed p = liststesting::PrintGrid(
            w->grid(), false, [&] { hostKey21(); }, 0, [&](const TabulorGrid& g) {
                rows = rowsOf(g);
                columns = g.GetColCount();
                rule = closingRule(g);
            });
        if (c.sql) {
            EXPECT_EQ(modLsStruc::StrucSql(), QLatin1String(c.sql));
        }
        EXPECT_EQ(p.previews, c.columns ? 1 : 0);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rule, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(workspace()->statusText(), QLatin1String(c.status));
        EXPECT_FALSE(zhost->busy());
        // The program's boxes, whichever watcher answered them.
        const QStringList shown = p.boxes + boxes.texts;
        if (c.box) {
            EXPECT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown.join(QLatin1Char('#')).contains(QLatin1String(c.box))) << shown.join(QLatin1Char('#')).toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('#')).toStdString();
        }
        if (c.golden) {
            QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + QLatin1String(c.golden));
            ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
            EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
        }
        // After the preview the grid is empty again.
        EXPECT_EQ(w->grid()->GetRowCount(), 0);
        delete w;
        QApplication::processEvents();
        // The rows a case added go again: the next case sees the fixture's tables.
        DBConn->Execute(QStringLiteral("DELETE FROM pLocMunca WHERE Cod_LocM=4"));
        for (const char* t : {"pCodDat", "pArhCodDat", "pBenDat"}) DBConn->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
    // The failure is logged with its number.
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului de structuri  - [")));
}

}  // namespace
}  // namespace corvalt::lists::structlisttest
