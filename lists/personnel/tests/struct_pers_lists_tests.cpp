// The personnel register lists printed through the dispatcher with the host's key
// 21: their rows, columns and closing lines, the status filter, the name cut at
// 40, "Nedefinit", the two-row address, the work place on a page of its own with
// the signatures; the golden cell dumps of the address list and of the work-place
// list (tests/golden/STRUCT_PERS.md), and the printed names in their order.
#include <QFile>

#include <functional>
#include <vector>

#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::lists::structperslists {
namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;

// Adds the signatures to the shared fixture. Each test body then follows one path: open the
// window, choose a type and its options, press the host's key 21 inside PrintGrid, and check what
// was captured.
class PersListsTest : public structpers::PersTest {
protected:
    // The base set-up runs first, so the signatures assigned here are the ones in force when the
    // test body starts.
    void SetUp() override {
        PersTest::SetUp();
        // The first row holds the titles and the second the names, paired by column. The three
        // blank columns should leave no trace in the footer: the signature test expects four
        // entries, F1.1, F1.2, F2.1 and F2.2.
        GCf_Semn = {{{Value(QStringLiteral("Director")), Value(QStringLiteral("Contabil sef")), Value(QString()),
                      Value(QString()), Value(QString())},
                     {Value(QStringLiteral("Ion Popa")), Value(QStringLiteral("Ana Radu")), Value(QString()),
                      Value(QString()), Value(QString())}}};
    }
};

// Every cell of the list's rows (below the header), joined by "|".
QStringList rowsBelow(const TabulorGrid& g, int headerRows) {
    // Call this while the grid still holds the list, that is from PrintGrid's inspection function,
    // because the grid is back at no rows once printing ends. An empty cell still takes its place
    // between bars, so "||1|Albu Ana|20|2900505400055" is six cells.
    QStringList rows;
    // Grid rows count from 1, so with two header rows the first row read is 3.
    for (int r = headerRows + 1; r <= g.GetRowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= g.GetColCount(); ++c) cells << g.GetCellValue(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Counts the cells of the last row whose bottom border is 2 wide. A result equal to the number of
// columns means the closing line runs unbroken across the whole list.
int closingRule(const TabulorGrid& g) {
    int n = 0;
    for (int c = 1; c <= g.GetColCount(); ++c)
        if (g.sheet().style(g.GetRowCount(), c).border[corvalt::print::SideBottom].width == 2) ++n;
    return n;
}

// One window serves every case in turn, so a case has to set both the type and the status switch
// itself or it would inherit them from the case before.
TEST_F(PersListsTest, EachRegisterListPrintsItsRowsUnderItsOwnColumns) {
    struct Case {
        const char* what;
        int type;
        int status;  // the "Tip personal" choice, -1 none
        int columns;
        // The number of rows to skip before the persons: 3 for the address list, 1 for work place
        // and function, 2 for the others here.
        int headerRows;
        QStringList rows;
        // Null when the rows alone are compared, otherwise the name of the stored dump.
        const char* golden;
    };
    // The status cases split the five persons of the first case: 2 and 1 are in pay; 20, 4 and 3
    // are not. Vasilescu, number 3, still appears in list 11 because that list asks for a pay row,
    // active or not. The running number is given after the filter, so it starts at 1 each time.
    // "Ionescu-Dumitrescu-Popovici Maria-Magdal" is exactly 40 characters; lists 0 and 11 print
    // the name uncut.
    const std::vector<Case> cases = {
        {"names and CNP: the whole name with the former name", 0, -1, 6, 2,
         {"||1|Albu Ana|20|2900505400055", "||2|Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra Stan|2|2850202400022",
          "||3|Lungeanu Petre|4|1690404400044", "||4|Popescu Ion|1|1800101400011", "||5|Vasilescu Dan|3|1750303400033"},
         nullptr},
        {"names and CNP in pay: the persons without an active pay row left out", 0, 0, 6, 2,
         {"||1|Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra Stan|2|2850202400022",
          "||2|Popescu Ion|1|1800101400011"},
         nullptr},
        {"names and CNP out of pay", 0, 1, 6, 2,
         {"||1|Albu Ana|20|2900505400055", "||2|Lungeanu Petre|4|1690404400044", "||3|Vasilescu Dan|3|1750303400033"},
         nullptr},
        {"birth data: the name cut at 40", 1, 0, 11, 2,
         {"||1|Ionescu-Dumitrescu-Popovici Maria-Magdal||2|02/02/1985||||",
          "||2|Popescu Ion||1|01/01/1980|Romania|Ilfov|Voluntari|Pipera"},
         nullptr},
        {"identity documents: a type outside 0 to 4 is \"Nedefinit\"", 2, -1, 13, 2,
         {"||1|Albu Ana||20|2900505400055|Foaie de id.|||||",
          "||2|Ionescu-Dumitrescu-Popovici Maria-Magdal||2|2850202400022|Nedefinit|||||",
          "||3|Lungeanu Petre||4|1690404400044|Pasaport|||||",
          "||4|Popescu Ion||1|1800101400011|Carte de id.|RX|123456|10/05/2019|10/05/2029|SPCLEP Voluntari",
          "||5|Vasilescu Dan||3|1750303400033|Buletin de id.|||||"},
         nullptr},
        {"addresses: two rows a person", 3, 0, 12, 3,
         {"||1|Ionescu-Dumitrescu-Popovici Maria-Magdal||2|Cluj||0|||", "|||||||||||",
          "||2|Popescu Ion||1|Ilfov|Pipera|0|1|2|14", "||||||Voluntari|Lunga|77190|A1|3|0212223344"},
         "struct_pers_adrese.txt"},
        {"work books", 7, -1, 8, 2,
         {"||1|Albu Ana|20|2900505400055||", "||2|Ionescu-Dumitrescu-Popovici Maria-Magdal|2|2850202400022||",
          "||3|Lungeanu Petre|4|1690404400044||", "||4|Popescu Ion|1|1800101400011|1001|AB",
          "||5|Vasilescu Dan|3|1750303400033||"},
         nullptr},
        {"work place and function: only the persons with a pay row", 11, -1, 6, 1,
         {"1|Ionescu-Dumitrescu-Popovici|Maria-Magdalena Alexandra|2|Birou|-nedefinit", "2|Popescu|Ion|1|Atelier|INGINER",
          "3|Vasilescu|Dan|3|Atelier|INGINER"},
         nullptr},
    };
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type goes first because choosing one resets the sub-type and the order.
        chooseType(w, c.type);
        // Written in both directions, since a tick left from the previous case would filter this
        // one.
        tick(w, QStringLiteral("ck_FiltTipPers"))->setValue(c.status >= 0 ? 1 : 0);
        if (c.status >= 0) combo(w, QStringLiteral("DBcb_FiltTipPers"))->setID(Value(int32_t(c.status)));
        QStringList rows;
        int columns = 0;
        int rule = 0;
        // The inspection function copies rows, column count and closing line out while the grid is
        // filled; the checks come afterwards on the copies.
        const liststesting::Printed p = liststesting::PrintGrid(
            w->grid(), false, [&] { hostKey21(); }, 0, [&](const TabulorGrid& g) {
                rows = rowsBelow(g, c.headerRows);
                columns = g.GetColCount();
                rule = closingRule(g);
            });
        EXPECT_EQ(p.previews, 1);
        // Messages may be caught by PrintGrid or by the fixture's own recorder, so both have to be
        // empty.
        EXPECT_TRUE(p.boxes.isEmpty() && boxes.texts.isEmpty()) << p.boxes.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(columns, c.columns);
        // One thick bottom border per column, with no gap.
        EXPECT_EQ(rule, c.columns);
        EXPECT_EQ(rows, c.rows);
        // The page option is left unticked in these cases, list 11 included, so no page starts are
        // handed over.
        EXPECT_FALSE(p.pageRows.has_value());
        EXPECT_FALSE(zhost->busy());
        if (c.golden) {
            // The dump is compared byte for byte as UTF-8, so even a changed line ending in the
            // stored text fails the case.
            QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + QLatin1String(c.golden));
            ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
            EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
        }
        // The grid is emptied after the preview, which is what lets the next case start from
        // nothing.
        EXPECT_EQ(w->grid()->GetRowCount(), 0);
    }
}

TEST_F(PersListsTest, TheWorkPlaceListPutsEachWorkPlaceOnAPageWithTheSignatures) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 11);
    // Ticked after the type is chosen, because the option is shown for list 11 and not for the
    // type the window opens on.
    tick(w, QStringLiteral("x_SaltSemn(0)"))->setValue(1);
    // The order by work place keeps the persons of one work place together, which the page breaks
    // depend on. It too comes after the type, which would put the order back to the first option.
    order(w, 3)->setChecked(true);
    const liststesting::Printed p = liststesting::PrintGrid(w->grid(), true, [&] { hostKey21(); });
    ASSERT_EQ(p.previews, 1);
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/struct_pers_locm_functia.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
    // Row 1 is the header, rows 2 and 3 are Popescu and Vasilescu of Atelier, and row 4 is Ionescu
    // of Birou, so the second page starts at 4.
    EXPECT_EQ(p.rowStarts, (std::vector<int>{1, 4}));
    ASSERT_TRUE(p.pageRows.has_value());
    // The last two entries repeat the row starts of the two pages.
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{1, 1, 4}));
    const QString signatures = QStringLiteral("F1.1 |Director|; F1.2 |Contabil sef|; F2.1 |Ion Popa|; F2.2 |Ana Radu|");
    // Both pages carry the full set of signatures, not just the last one.
    EXPECT_EQ(p.footers, (QStringList{signatures, signatures}));
    // Printed, the names come in the list's order.
    if (!p.pdfText.isEmpty()) {
        // The text is empty when it could not be extracted from the PDF; the grid and footer
        // checks above still count then.
        const int popescu = p.pdfText.indexOf(QStringLiteral("Popescu"));
        const int vasilescu = p.pdfText.indexOf(QStringLiteral("Vasilescu"));
        const int ionescu = p.pdfText.indexOf(QStringLiteral("Ionescu-Dumitrescu-Popovici"));
        // A name that is not found gives -1. With the first position at least 0 and the other two
        // strictly rising, all three names must be present.
        EXPECT_GE(popescu, 0);
        EXPECT_LT(popescu, vasilescu);
        EXPECT_LT(vasilescu, ionescu);
    }
    // After the preview no page carries signatures any more.
    EXPECT_FALSE(LsPageRows.has_value());
}

TEST_F(PersListsTest, TheAddressListPrintsItsNamesInTheChosenOrder) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 3);
    order(w, 1)->setChecked(true);  // by employee number: 1, 2, 3, 4, 20
    const liststesting::Printed p = liststesting::PrintGrid(w->grid(), true, [&] { hostKey21(); });
    ASSERT_EQ(p.previews, 1);
    // Without the extracted text there is nothing to compare, so the test is reported as skipped
    // instead of passed.
    if (p.pdfText.isEmpty()) GTEST_SKIP() << "no pdftotext";
    // Starting at -1 lets a name at position 0 pass, while a missing name, which also gives -1,
    // fails.
    int last = -1;
    for (const char* name : {"Popescu Ion", "Ionescu-Dumitrescu-Popovici", "Vasilescu Dan", "Lungeanu Petre", "Albu Ana"}) {
        const int at = p.pdfText.indexOf(QLatin1String(name));
        EXPECT_GT(at, last) << name;
        last = at;
    }
}

TEST_F(PersListsTest, AnEmptyResultOrAListNotBuiltDrawsNothing) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        int type;
        // Runs after the type is chosen, so the type's own resets do not undo what it sets.
        std::function<void()> before;
        const char* status;  // null: not looked at
        const char* box;     // null: none
    };
    // The case that renames the pay table has to stay last: the name is not put back, and a later
    // list would fail on it.
    const Case cases[] = {
        {"nobody matches", 7,
         [&] {
             tick(w, QStringLiteral("ck_Filt(1)"))->setValue(1);
             date(w, QStringLiteral("txDt_interv_DA(0)"))->setCDateYMD(QStringLiteral("2030-01-01"));
         },
         "Nu exista inregistrari pentru aceste conditii...", nullptr},
        {"a sub-type its type does not offer", 0, [&] { combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(1))); },
         nullptr, "Neimplementat in SelLsPers/Nume-CNP"},
        {"a statement the database refuses", 0,
         [] { DBConn->Execute(QStringLiteral("ALTER TABLE pCorvalt RENAME TO pCorvaltAlte")); }, nullptr,
         "Eroare la obtinerea recordsetului Nume-CNP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clerk is back on the window after a box.
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QApplication::processEvents();
        chooseType(w, c.type);
        c.before();
        // Drops whatever choosing the type or preparing the case may have shown, so only the boxes
        // of the printing are counted.
        boxes.texts.clear();
        const liststesting::Printed p = liststesting::PrintGrid(w->grid(), false, [&] { hostKey21(); });
        EXPECT_EQ(p.previews, 0);
        // Joined so that exactly one box is expected, whichever of the two recorders caught it.
        const QStringList shown = p.boxes + boxes.texts;
        if (c.box) {
            EXPECT_EQ(shown.size(), 1);
            // A partial match, because the box may carry the database's own error text next to the
            // fixed words.
            EXPECT_TRUE(shown.join(QLatin1Char('#')).contains(QLatin1String(c.box))) << shown.join(QLatin1Char('#')).toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
        if (c.status) {
            EXPECT_EQ(workspace()->statusText(), QLatin1String(c.status));
        }
        // The busy state has to be lifted on the early ways out too, with no rows and with a
        // failed statement.
        EXPECT_FALSE(zhost->busy());
    }
    // The refused statement must also leave an error in the host's log, with its details in
    // brackets.
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral(" [")));
}

}  // namespace
}  // namespace corvalt::lists::structperslists
