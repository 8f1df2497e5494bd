// The amount lists: the one-amount layout of every shape the dispatcher passes
// (golden dumps written by hand in golden/AMOUNTS.md), its levels and page
// breaks, the negative rest-to-pay list and the benefits and holiday-voucher
// lists, and every filter and order of the window on each of their statements.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBRecordset.h"
#include "lists/statements/AmountLists.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/OneAmountLists.h"
#include "platform/print/PageSetup.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "lists/tests/listcore_support.h"
#include "platform/value/Regional.h"
#include "platform/value/testing/TestFolders.h"


namespace corvalt::lists::amountliststest {
namespace {

using corvalt::Value;
using liststesting::Printed;
namespace ctl = lists::ctl;

// A file that can't be opened gives a null string, which compares equal to an empty one. A missing
// golden file therefore shows up as a mismatch against the printed cells and raises no error of
// its own.
QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The rows from 3 on, each as its texts joined by ";" in column order.
QStringList rowsOf(const QString& dump) {
    // The map is keyed by row number, so the result comes out in ascending rows whatever order the
    // dump lists its lines in. Within one row the texts keep the order of the dump.
    QMap<int, QStringList> rows;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        // Only cell lines begin with R; this drops header lines such as "H4.2 |...|".
        if (!line.startsWith(QLatin1Char('R'))) continue;
        // The row number stands between the R and the first space: "R12 C1 ..." gives 12.
        const int r = line.mid(1, line.indexOf(QLatin1Char(' ')) - 1).toInt();
        const int bar = line.indexOf(QLatin1Char('|'));
        // The text lies between the first bar and the closing one. The length leaves out
        // everything up to the first bar and the last character, so "|500|" yields 500 and an
        // empty cell "||" yields an empty text that still takes its place in the joined row. Rows
        // 1 and 2 hold the column captions and are skipped.
        if (r >= 3) rows[r] << line.mid(bar + 1, line.size() - bar - 2);
    }
    QStringList out;
    // The row number is put back in front, as in "4:1;Popescu Ion;1;INGINER;500", so an expected
    // list also pins down the row each line is printed on.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out << QStringLiteral("%1:").arg(it.key()) + it.value().join(QLatin1Char(';'));
    return out;
}

// Common ground for the tests below. They put amounts into the rows of unit 1, May 2024, choose a
// list and its levels on the window, print, and compare the recorded cells, pages and message
// boxes. The lists also read global settings, so each test starts with these at zero and turns on
// just what it needs.
class AmountListsTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the settings after it are then put to zero on top of
        // whatever it has prepared.
        ListCoreTest::SetUp();
        modLsStPl::RegisterAmountLists();
        GCf_InRon = 0;
        GCf_ModCReal = Value(int32_t(0));
        // With all five at zero, the optional advances, differences and holiday bonuses are off. A
        // test that needs one turns it on itself, and it then stays on until the next SetUp.
        for (Value* v : {&GCf_CuAvans, &GCf_CuAvaCon, &GCf_CuDifRestPl, &GCf_CuPremVac, &GCf_PremVacImpSep})
            *v = Value(int32_t(0));
        GCf_DimBrutL118 = 0;
        GCf_DimBrutL118FaraStim = 0;
        GCf_CASAltFond = 0;
    }
    void TearDown() override {
        // Only these two are put back here, before the base class tears down. The other settings
        // cleared in SetUp are left as the test set them, so a test outside this fixture must not
        // count on them being zero.
        GCf_InRon = 0;
        GCf_ModCReal = Value(int32_t(0));
        ListCoreTest::TearDown();
    }
    // Sets the column of the month's pay rows: "Ex." for pExtensii, "Ps." for pCorvalt.
    static void amount(const char* column, int marca, const QString& value) {
        // The prefix serves only to pick the table. An UPDATE without an alias can't use it, so
        // mid(3) cuts it off: "Ex.PremVac" becomes column PremVac of pExtensii. Any prefix other
        // than "Ex." goes to pCorvalt. The value is put into the statement as written, so it must
        // be a valid SQL literal with a decimal point.
        const QString c = QLatin1String(column);
        const QString table = c.startsWith(QLatin1String("Ex.")) ? QStringLiteral("pExtensii") : QStringLiteral("pCorvalt");
        exec(QStringLiteral("UPDATE %1 SET %2=%3 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%4")
                 .arg(table, c.mid(3), value)
                 .arg(marca));
    }
    // Writes two decimals with a point whatever the locale, so 2000 reaches the statement as
    // 2000.00. Integer arguments land here too; the text overload is for values that should be
    // passed on exactly as typed.
    static void amount(const char* column, int marca, double value) { amount(column, marca, QString::number(value, 'f', 2)); }
    // Sets all four level switches, so those not named in the list are turned off and nothing
    // carries over from an earlier case. From the rows expected below, 0 prints the persons, 1 the
    // work places, 2 the commissions and 3 the grand total.
    void levels(const std::vector<int>& on) {
        auto s = state();
        for (int i = 0; i < 4; ++i) s.level(i, std::find(on.begin(), on.end(), i) != on.end());
        // Both page-break switches are cleared as well. A test that wants a break must tick it
        // after calling levels(), or the tick is lost.
        s.tick(QStringLiteral("x_SaltSemn(0)"), false).tick(QStringLiteral("x_SaltSemn(1)"), false);
    }
    // Without a builder the list is the one chosen on the window by type and subtype. A builder
    // calls one list function directly and so goes round that choice.
    Printed print(const std::function<void()>& builder = {}) { return liststesting::PrintList(window, false, builder); }
};

// ---------------------------------------------------------------- one-amount layout

// The planned advances of employees 1, 2, 3 and 8 (golden/AMOUNTS.md).
void plannedAdvances(const char* two = "400") {
    // The ELSE branch sets everybody else to 0, so an earlier planned amount can't survive the
    // call. The defaults add up to 500 + 400 + 700 + 300 = 1900, the grand total expected below.
    // The amount of employee 2 is a text so that a test can give it decimals, as in "400.5".
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET AvaPlan=CASE Marca WHEN 1 THEN 500 WHEN 2 THEN %1 WHEN 3 "
                                         "THEN 700 WHEN 8 THEN 300 ELSE 0 END WHERE Anul=2024 AND Luna=5")
                              .arg(QLatin1String(two)));
}

TEST_F(AmountListsTest, AFilterTheClerkClicksOffNoLongerLeavesAnyoneOut) {
    // The planned advances of employees 1, 2, 3 and 8; only Ionescu Maria (2) is of
    // employee type 1, only Popescu Ion (1) of contract type 1. The clerk clicks the
    // switch on, tabs to its combo, picks the second type with the arrow keys, prints,
    // then clicks the switch off with the combo still focused and prints again.
    plannedAdvances();
    // Everyone else gets contract type 0, so that filtering on type 1 leaves employee 1 alone.
    exec(QStringLiteral("UPDATE pCorvalt SET TipContr=CASE Marca WHEN 1 THEN 1 ELSE 0 END WHERE Anul=2024 AND Luna=5"));
    state().type(1, 0, QStringLiteral("0-Planificat")).order(2);
    levels({0, 3});
    // Three of the four employees listed; the third, Vasilescu Dan, isn't looked for.
    const char* const everyone[] = {"Popescu Ion", "Ionescu Maria", "Radu Mihai"};
    struct Case {
        const char* tick;
        const char* combo;
        const char* alone;
    };
    // Each case names a switch, the combo that belongs to it, and the one name that must remain
    // while the filter is on. A case ends with its switch off, so the next one tests its filter
    // alone.
    const Case cases[] = {{"ck_Filt(2)", "DBcb_TipAnga", "Ionescu Maria"}, {"ck_Filt(3)", "DBcb_TipContr", "Popescu Ion"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        // The named control is a wrapper; the mouse event has to go to the real QCheckBox inside
        // it.
        auto* box = window->findChild<fernholt::DBCheckBox*>(QLatin1String(c.tick))->findChild<QCheckBox*>();
        auto* combo = window->findChild<fernholt::DBComboBox*>(QLatin1String(c.combo));
        ASSERT_TRUE(box && combo);
        // The click lands near the left edge, on the indicator. A check box reacts only over its
        // indicator and label, so a click in the middle of a wide one could miss.
        const auto click = [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); };
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the key presses below are sent to whatever it returns.
        QApplication::setActiveWindow(window);
        window->activateWindow();
        click();
        // From the switch, Tab goes to its combo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget() && combo->isAncestorOf(QApplication::focusWidget()));
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down}) QTest::keyClick(QApplication::focusWidget(), k);
        // Confirms that the two Down keys ended on id 1 before anything is printed. Otherwise a
        // wrong selection would look like a wrong filter.
        ASSERT_EQ(combo->ID().toText().trimmed(), QStringLiteral("1"));
        const Printed filtered = print();
        // Building a QByteArray makes this a comparison of text, not of pointers. The name must be
        // present exactly when it is the one the filter keeps, so both a missing match and an
        // extra person fail.
        for (const char* name : everyone)
            EXPECT_EQ(filtered.cells.contains(QLatin1String(name)), QByteArray(name) == c.alone) << name;

        // The combo still holds id 1 and the focus at this point. Only the switch changes, so the
        // second print shows whether the switch alone decides if the filter applies.
        click();
        ASSERT_FALSE(box->isChecked());
        const Printed all = print();
        for (const char* name : everyone) EXPECT_TRUE(all.cells.contains(QLatin1String(name))) << name;
    }
}

TEST_F(AmountListsTest, EachShapeOfTheOneAmountTableGivesItsHandWrittenDump) {
    struct Case {
        const char* golden;
        int type;
        int subType;
        const char* items;
        std::vector<int> levels;
        std::function<void()> data;
    };
    // The data function of a case runs after the common reset in the loop and has to add only what
    // its own shape needs.
    const Case cases[] = {
        {"amounts_planned.txt", 1, 0, "0-Planificat", {0, 1, 2, 3}, [] { plannedAdvances(); }},
        {"amounts_paid.txt", 1, 1, "1-Ridicat", {0, 3},
         [] {
             // Employee 8 joins employee 2, whose advance of 1000 comes from the reset in the
             // loop.
             amount("Ex.Avans", 8, 2000);
             amount("Ps.ZB_Uni", 2, 2);
             amount("Ps.ZB_CAS", 2, 1);
         }},
        {"amounts_holiday.txt", 4, 9, "9-Vacanta", {0, 3},
         [] {
             // The loop doesn't clear these two flags, so they stay set for the cases after this
             // one; SetUp clears them for the next test.
             GCf_CuPremVac = Value(int32_t(1));
             GCf_PremVacImpSep = Value(int32_t(1));
             // Each tuple is the employee followed by the values of the three columns in the order
             // they are written. The last amount is a tenth of the one before it: 90 of 900 and 45
             // of 450.
             for (auto [m, v, b, i] : {std::tuple{1, 1000, 900, 90}, std::tuple{7, 500, 450, 45}}) {
                 amount("Ex.PremVac", m, v);
                 amount("Ex.VBCPremVac", m, b);
                 amount("Ex.ImpPremVac", m, i);
             }
         }},
        {"amounts_incentives.txt", 4, 12, "12-Stimulente", {0, 3},
         [] {
             GCf_DimBrutL118 = 1;
             amount("Ex.Stimulente", 6, 1001);
             amount("Ex.Stimulente", 12, 400);
         }},
        {"amounts_edition99.txt", 1, 0, "0-Planificat", {0, 3},
         [] {
             GCf_ModCReal = Value(int32_t(99));
             // Employees 2 and 8 get no amount here, unlike in plannedAdvances(). Of the two who
             // remain, 1 has a CentCost and 3 has NULL, so the dump covers both a filled and an
             // empty one.
             exec(QStringLiteral("UPDATE pExtensii SET AvaPlan=CASE Marca WHEN 1 THEN 500 WHEN 3 THEN 700 ELSE 0 END, "
                                 "CentCost=CASE Marca WHEN 1 THEN 'CC01' ELSE NULL END WHERE Anul=2024 AND Luna=5"));
         }},
        {"amounts_newlei.txt", 1, 0, "0-Planificat", {0, 3},
         [] {
             // The amount with a fraction makes the decimals of this setting visible; whole
             // amounts alone would test less.
             GCf_InRon = 1;
             plannedAdvances("400.5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // Wipes the amounts of the previous case, since all cases share one database and a
        // leftover would add rows to the next list. The advance of 1000 for employee 2 is part of
        // the common starting point.
        exec(QStringLiteral("UPDATE pExtensii SET AvaPlan=0, Avans=CASE Marca WHEN 2 THEN 1000 ELSE 0 END, PremVac=0, "
                            "Stimulente=0 WHERE Anul=2024 AND Luna=5"));
        GCf_InRon = 0;
        GCf_ModCReal = Value(int32_t(0));
        // Has to follow the reset above, which would otherwise undo the amounts and the two
        // settings the case has just made.
        c.data();
        state().type(c.type, c.subType, QLatin1String(c.items)).order(2);
        levels(c.levels);
        const Printed p = print();
        // Stops the test if no preview opened, and shows the texts of the message boxes, which are
        // the likeliest clue to why.
        ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(c.golden)));
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('\n')).toStdString();
        // LsPageRows is global. A value left behind after printing would still be there for the
        // next list, so each print has to end with it empty.
        EXPECT_FALSE(LsPageRows.has_value());
    }
}

TEST_F(AmountListsTest, TheLevelsAndPageBreaksGiveTheirRowsPagesAndPageRows) {
    struct Case {
        const char* name;
        // The levels switched on, by the numbers that levels() takes.
        std::vector<int> levels;
        bool breakWorkPlace;
        QStringList rows;
        // The rows on which printed pages begin. The first is 3, just below the two caption rows.
        std::vector<int> rowStarts;
        // The contents of LsPageRows as recorded during the print, compared in full, including the
        // repeated 3 at the start of some cases.
        std::vector<int32_t> pageRows;
    };
    // The totals follow from the planned advances. Work place 1 has 500 + 700 = 1200, work place 2
    // has 400 and work place 3 has 300. By commission, employees 1, 2 and 8 give 500 + 400 + 300 =
    // 1200 and employee 3 gives 700. Without page breaks the running number goes on from 1 to 4
    // across the work places; with them it starts again at 1 on each page, and the grand total
    // takes a last page of its own at row 13.
    const Case cases[] = {
        {"only the grand total", {3}, false,
         {QStringLiteral("3:T O T A L    G E N E R A L : ;1900;(4 pers.)")}, {3}, {3, 3}},
        {"persons and work places, a commission change writes nothing", {0, 1}, false,
         {QStringLiteral("3:LOC DE MUNCA : 1 - Atelier"), QStringLiteral("4:1;Popescu Ion;1;INGINER;500"),
          QStringLiteral("5:2;Vasilescu Dan;3;INGINER;700"),
          QStringLiteral("6:TOTAL LOC DE MUNCA : 1 - Atelier;1200;(2 pers.)"), QStringLiteral("7:LOC DE MUNCA : 2 - Birou"),
          QStringLiteral("8:3;Ionescu Maria;2;ECONOMIST;400"), QStringLiteral("9:TOTAL LOC DE MUNCA : 2 - Birou;400;(1 pers.)"),
          QStringLiteral("10:LOC DE MUNCA : 3 - Depozit"), QStringLiteral("11:4;Radu Mihai;8;INGINER;300"),
          QStringLiteral("12:TOTAL LOC DE MUNCA : 3 - Depozit;300;(1 pers.)")},
         {3}, {3}},
        {"the commission alone: its totals, no headers", {2}, false,
         {QStringLiteral("3:TOTAL COMISIA DE PLATA : 1 - Comisia 1;1200;(3 pers.)"),
          QStringLiteral("4:TOTAL COMISIA DE PLATA : 2 - ;700;(1 pers.)")},
         {3}, {3}},
        {"each work place on its own page, numbered from 1", {0, 1, 3}, true,
         {QStringLiteral("3:LOC DE MUNCA : 1 - Atelier"), QStringLiteral("4:1;Popescu Ion;1;INGINER;500"),
          QStringLiteral("5:2;Vasilescu Dan;3;INGINER;700"),
          QStringLiteral("6:TOTAL LOC DE MUNCA : 1 - Atelier;1200;(2 pers.)"), QStringLiteral("7:LOC DE MUNCA : 2 - Birou"),
          QStringLiteral("8:1;Ionescu Maria;2;ECONOMIST;400"), QStringLiteral("9:TOTAL LOC DE MUNCA : 2 - Birou;400;(1 pers.)"),
          QStringLiteral("10:LOC DE MUNCA : 3 - Depozit"), QStringLiteral("11:1;Radu Mihai;8;INGINER;300"),
          QStringLiteral("12:TOTAL LOC DE MUNCA : 3 - Depozit;300;(1 pers.)"),
          QStringLiteral("13:T O T A L    G E N E R A L : ;1900;(4 pers.)")},
         {3, 7, 10, 13}, {3, 3, 7, 10, 13}},
    };
    // Set once before the loop, since the cases differ only in what the window shows of the same
    // data.
    plannedAdvances();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().type(1, 0, QStringLiteral("0-Planificat")).order(2);
        levels(c.levels);
        // Comes after levels(), which clears this switch.
        state().tick(QStringLiteral("x_SaltSemn(0)"), c.breakWorkPlace);
        const Printed p = print();
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(rowsOf(p.cells), c.rows);
        EXPECT_EQ(p.rowStarts, c.rowStarts);
        ASSERT_TRUE(p.pageRows.has_value());
        EXPECT_EQ(*p.pageRows, c.pageRows);
        EXPECT_FALSE(LsPageRows.has_value());
    }
}

TEST_F(AmountListsTest, WhatDrawsNoList) {
    struct Case {
        const char* name;
        int type;
        int subType;
        const char* items;
        std::function<void()> data;
        const char* box = nullptr;  // the information box of the benefits lists
    };
    // In the first case employee 1 does have a bonus of 1000, but GCf_CuPremVac is still zero from
    // SetUp, so the setting alone keeps the list from being drawn. The other two are allowed lists
    // that find no amounts, and only the benefits list answers with a box.
    const Case cases[] = {
        {"holiday bonuses while the unit has none", 4, 9, "9-Vacanta",
         [] { amount("Ex.PremVac", 1, 1000); }},
        {"no planned advance in the month", 1, 0, "0-Planificat", [] {}},
        {"no benefit in the month", 4, 21, "21-Avantaje/Beneficii", [] {},
         "Nu exista inregistrari pentru conditiile date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.data();
        // Forgets the boxes of the previous case, because the count below is exact.
        host.clear();
        state().type(c.type, c.subType, QLatin1String(c.items));
        levels({0, 3});
        const Printed p = print();
        EXPECT_EQ(p.previews, 0);
        // Boxes recorded by the print and boxes shown through the host are kept apart. The message
        // of the benefits list is expected only among the host's.
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(host.boxes.size(), c.box ? 1u : 0u);
        // The size check above doesn't stop the test when it fails, so the first box is read only
        // if there is one.
        if (c.box && !host.boxes.empty()) {
            EXPECT_EQ(host.boxes[0].text, QLatin1String(c.box));
            EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
        }
    }
}

TEST_F(AmountListsTest, TheDispatcherReachesEachListOfTheseRoutes) {
    struct Case {
        int type;
        int subType;
        const char* items;
        std::function<void()> data;
        const char* title;
        // The text of the final printed row without its row number.
        QString lastRow;
    };
    // The order matters, because the data of a case stays in the database for those after it. The
    // sum of 31876 needs the untouched rests to pay, so it must come before the case that changes
    // employee 7 to -150.
    const Case cases[] = {
        // Rest to pay of 1, 2, 3, 5, 6, 7, 8, 9, 10 and 12 (golden/DERIVATION.md).
        {0, 5, "5-Minimale", [] {}, "State de plata minimale",
         QStringLiteral("T O T A L    G E N E R A L : ;31876;(10 pers.)")},
        {0, 6, "6-Rest plata neg.", [] { amount("Ps.RestPlata", 7, -150); },
         "State de plata - rest de plata negativ", QStringLiteral("T O T A L    G E N E R A L : ;-150;(1 pers.)")},
        {4, 21, "21-Avantaje/Beneficii", [] { amount("Ex.Benef", 2, 75); },
         "Lista persoanelor care beneficiaza de avantaje/beneficii", QStringLiteral("T O T A L    G E N E R A L : ;75")},
        {4, 22, "22-Voucher vacanta (lei pentru turism)",
         [] {
             // Two columns are filled so that the grand total shows both sums side by side, 90 and
             // 30.
             amount("Ps.LeiTurism", 2, 90);
             amount("Ps.LeiTurismDedLC", 2, 30);
         },
         "Lista persoanelor care beneficiaza de vouchere de vacanta",
         QStringLiteral("T O T A L    G E N E R A L : ;90;30")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.data();
        state().type(c.type, c.subType, QLatin1String(c.items)).order(2);
        levels({0, 3});
        const Printed p = print();
        ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |") + QLatin1String(c.title) + QLatin1Char('|')));
        const QStringList rows = rowsOf(p.cells);
        ASSERT_FALSE(rows.isEmpty());
        // Only the first colon separates the row number. Taking everything from the second section
        // to the end keeps the later colon of the label itself, so "5:T O T A L ... : ;75" loses
        // just "5:".
        EXPECT_EQ(rows.last().section(QLatin1Char(':'), 1), c.lastRow);
    }
}

TEST_F(AmountListsTest, TheMarginsComeFromTheTwoBoxes) {
    plannedAdvances();
    // The grid is fetched once, since each case prints through the same one and its page setup is
    // read during the preview.
    auto* g = lists::ListWindow(window).Grid(ctl::xSgr_Lst1);
    struct Case {
        const char* top;
        const char* bottom;
        int subSectia;  // -1: all
        bool portrait;
        double left, topMargin, bottomMargin;
    };
    // Left is 40 with opt_Pag(0) and 0 with opt_Pag(1). In the second case 12.6 becomes 13 while
    // 7.9 becomes 7; in the third, 20 + 15 gives a top margin of 35 and the bottom stays at 10.
    const Case cases[] = {
        {"70", "50", -1, true, 40, 70, 50},
        {"12.6", "7.9", -1, false, 0, 13, 7},  // the top rounded, the bottom's whole part
        {"20", "10", 0, true, 40, 35, 10},     // 15 more under a chosen sub-section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        state()
            .type(1, 0, QStringLiteral("0-Planificat"))
            .text(QStringLiteral("dbtx_margS"), QLatin1String(c.top))
            .text(QStringLiteral("dbtx_margJ"), QLatin1String(c.bottom))
            .tick(QStringLiteral("ck_FiltSubSectia"), true)
            .id(QStringLiteral("DBcb_SubSectia"), Value(int32_t(c.subSectia)))
            .tick(c.portrait ? QStringLiteral("opt_Pag(0)") : QStringLiteral("opt_Pag(1)"), true);
        levels({0, 3});
        // No case expects a negative margin, so these starting values fail the comparison if the
        // signal never arrives.
        double left = -1, top = -1, bottom = -1;
        // The margins are read at the moment the preview opens, while the print is still in
        // progress.
        const auto conn = QObject::connect(g, &corvalt::print::TabulorGrid::previewOpened, g, [&] {
            left = g->pageSetup().marginLeft;
            top = g->pageSetup().marginTop;
            bottom = g->pageSetup().marginBottom;
        });
        const Printed p = print();
        // The handler writes to variables of this iteration by reference. It has to go before they
        // do, or the next print would call it on variables that no longer exist.
        QObject::disconnect(conn);
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.topMargin);
        EXPECT_EQ(bottom, c.bottomMargin);
    }
}

TEST_F(AmountListsTest, TheClientFunctionNamesTheLeaveAdvanceList) {
    liststesting::ClientFunction names(QStringLiteral("Corvalt_NumeListaPremiiAvans"), [](const std::vector<Value>& a) {
        return Value(a.at(0).toText() + (a.at(1).toInt32() == 1 ? QStringLiteral(" titlu") : QStringLiteral(" coloana")));
    });
    // One amount is needed for the list to have something to draw.
    amount("Ex.AvaCon", 1, 250);
    state().type(1, 3, QStringLiteral("3-Concediu"));
    levels({0});
    const Printed p = print();
    ASSERT_EQ(p.previews, 1);
    // The column caption is a cell merged over rows 1 and 2, hence the range R1C7:R2C7 in the
    // dump.
    EXPECT_TRUE(p.cells.contains(QStringLiteral("R1 C7 R1C7:R2C7 R - |AvaCon coloana|"))) << p.cells.toStdString();
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |AvaCon titlu|")));
}

TEST_F(AmountListsTest, AFailedStatementIsReportedAndDrawsNothing) {
    bool signature = true;
    const Printed p = print([&signature] {
        // Ex.NuExista isn't a column of the table, so the database rejects the statement when it
        // is run. Calling the list directly is what makes it possible to pass such a name.
        modLsStPl::LsGen_xE(QStringLiteral("T"), QStringLiteral("Ex.NuExista"), {QStringLiteral("NuExista")},
                            {QStringLiteral("C")}, {QStringLiteral("###########0")}, QString(), signature);
    });
    EXPECT_EQ(p.previews, 0);
    // Must hold before the first box is read below.
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].startsWith(QStringLiteral("Eroare la obtinerea recordsetului")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului::GetRcsLsGen_xE")));
}

TEST_F(AmountListsTest, AnAliasBeforeItsExpressionIsWrittenAfterIt) {
    struct Case {
        const char* columns;
        const char* placed;
    };
    // An item written as alias=(expression) is turned round, wherever it stands in the list, and
    // its neighbours keep their places. Plain columns, items that already use AS and an alias that
    // just follows its expression come out unchanged, spaces included.
    const Case cases[] = {
        {"Ex.AvaPlan", "Ex.AvaPlan"},
        {"Ex.PremVac,xAsS=(Ex.PremVac-Ex.VBCPremVac),Ex.VBCPremVac",
         "Ex.PremVac,(Ex.PremVac-Ex.VBCPremVac) AS xAsS,Ex.VBCPremVac"},
        {"xField=(Ex.PremBrut1+Ex.PremBrut2)", "(Ex.PremBrut1+Ex.PremBrut2) AS xField"},
        {"(Ex.PremBrut1+Ex.PremBrut2) AS xField", "(Ex.PremBrut1+Ex.PremBrut2) AS xField"},
        {"Ex.Avans, Ps.ZB_Uni + Ps.ZB_CAS ZileCM", "Ex.Avans, Ps.ZB_Uni + Ps.ZB_CAS ZileCM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const QString sql = modLsStPl::ComposeLsGen_xESql(QLatin1String(c.columns), QString(), QString(), QString());
        // The text before and after ties the match to the whole select list. Without it, a
        // fragment left over from the old form could go unnoticed.
        EXPECT_TRUE(sql.contains(QStringLiteral("Pn.CNP,") + QLatin1String(c.placed) + QStringLiteral(", round(")))
            << sql.toStdString();
    }
}

// ---------------------------------------------------------------- negative rest to pay

TEST_F(AmountListsTest, TheNegativeRestToPayListHasACellUnderEveryColumnInEveryRow) {
    // The values are chosen so that the sums show in the row of employee 7: unemployment is 10 + 2
    // = 12, tax is 195 - 50 + 5 = 150, and the differences are 7 + 3 = 10.
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=-150, ImpozitLC=195, ImpozitScutit=50, CiSom=10, DifRestPl=7, "
                        "DifRestPl2=3 WHERE Anul=2024 AND Luna=5 AND Marca=7"));
    exec(QStringLiteral("UPDATE pExtensii SET DifImp=5, DifCiSom=2, AvaCon=300 WHERE Anul=2024 AND Luna=5 AND Marca=7"));
    // A second person with a negative rest, so that the number of cells is also checked on a row
    // without specially prepared amounts.
    amount("Ps.RestPlata", 12, -20);
    struct Case {
        // One number sets all three, so the optional columns are tested all absent or all present.
        int flags;  // GCf_CuAvans, GCf_CuAvaCon and GCf_CuDifRestPl
        QStringList captions;
        QString row7;  // Dobre Elena
    };
    // The nine captions that open the table in both cases. Four more follow with the flags at 0,
    // which makes 13 columns, and seven with the flags at 1, which makes 16.
    const QStringList base = {QStringLiteral("Nr. Crt."),      QStringLiteral("Nume si prenume"),
                              QStringLiteral("Marca"),         QStringLiteral("Functia"),
                              QStringLiteral("Castig Brut"),   QStringLiteral("Contrib. somaj"),
                              QStringLiteral("Contrib. ind. CAS"), QStringLiteral("Contrib. asig. san."),
                              QStringLiteral("Impozit")};
    const Case cases[] = {
        {0, base + QStringList{QStringLiteral("Alte sume deja plat."), QStringLiteral("Alte retineri"),
                               QStringLiteral("Sume neimpozate"), QStringLiteral("Rest de plata")},
         QStringLiteral("1;Dobre Elena;7;ECONOMIST;3000;12;750;300;150;0;0;0;-150")},
        {1, base + QStringList{QStringLiteral("Avans chenzinal"), QStringLiteral("Avans concediu"),
                               QStringLiteral("Alte sume deja plat."), QStringLiteral("Alte retineri"),
                               QStringLiteral("Diferente rest plata"), QStringLiteral("Sume neimpozate"),
                               QStringLiteral("Rest de plata")},
         QStringLiteral("1;Dobre Elena;7;ECONOMIST;3000;12;750;300;150;0;300;0;0;10;0;-150")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        for (Value* v : {&GCf_CuAvans, &GCf_CuAvaCon, &GCf_CuDifRestPl}) *v = Value(int32_t(c.flags));
        state().order(2);
        const Printed p = print([] { modLsStPl::LsStPlRestNeg(); });
        ASSERT_EQ(p.previews, 1);
        QStringList captions;
        // Row 1 holds the captions. The space after "R1" keeps rows such as 10 and 11 out, and the
        // last character, the closing bar, is cut from each text.
        for (const QString& line : p.cells.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("R1 "))) captions << line.mid(line.indexOf(QLatin1Char('|')) + 1).chopped(1);
        EXPECT_EQ(captions, c.captions);
        const QStringList rows = rowsOf(p.cells);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0], QStringLiteral("3:") + c.row7);
        // A row of n cells has n - 1 separators. A column without a cell in this row would make
        // the count fall short, even though the values themselves aren't compared here.
        EXPECT_EQ(rows[1].count(QLatin1Char(';')) + 1, c.captions.size()) << rows[1].toStdString();
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |Lista resturilor de plata negative|")));
    }
}

TEST_F(AmountListsTest, NoNegativeRestToPayOnlyTellsIt) {
    host.clear();
    // Nothing is changed in the data first, so the test relies on the starting data having no
    // negative rest to pay.
    const Printed p = print([] { modLsStPl::LsStPlRestNeg(); });
    EXPECT_EQ(p.previews, 0);
    EXPECT_TRUE(p.boxes.isEmpty());
    EXPECT_TRUE(p.cells.isEmpty());
}

// ---------------------------------------------------------------- benefits and vouchers

TEST_F(AmountListsTest, BenefitsShowTheMonthsAmountPicture) {
    // The expected text is built with the separator in force on the machine, so the test passes
    // under any regional setting.
    const QString sep = QString(corvalt::Regional::current().decimalSeparator);
    struct Case {
        int inRon;
        const char* value;
        QString shown;
    };
    // With GCf_InRon at 0 the amount is shown whole; at 1 it has two decimals, so 1500.5 appears
    // as 1500, the separator and 50.
    const Case cases[] = {{0, "1500", QStringLiteral("1500")}, {1, "1500.5", QStringLiteral("1500") + sep + QStringLiteral("50")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inRon);
        GCf_InRon = int16_t(c.inRon);
        amount("Ex.Benef", 1, QLatin1String(c.value));
        state().type(4, 21, QStringLiteral("21-Avantaje/Beneficii")).order(2);
        levels({0});
        const Printed p = print();
        ASSERT_EQ(p.previews, 1);
        // The cells are the running number, the employee number, the name with a space after it,
        // and the amount. There is no total, since only level 0 is on.
        EXPECT_EQ(rowsOf(p.cells), QStringList{QStringLiteral("3:1;1;Popescu Ion ;") + c.shown});
    }
}

TEST_F(AmountListsTest, BenefitsListEveryoneOfTheMonthWithACommissionNameOrWithout) {
    // Employee and amount. The vacant post and employee 11 get amounts on purpose: if either were
    // listed, the grand total would no longer be 100 + 50 + 200 = 350.
    for (auto [m, v] : {std::pair{1, 100}, std::pair{5, 200}, std::pair{liststesting::kVacantPost, 300}, std::pair{11, 400},
                        std::pair{2, 50}})
        amount("Ex.Benef", m, v);
    state().type(4, 21, QStringLiteral("21-Avantaje/Beneficii")).order(2);
    levels({0, 2, 3});
    const Printed p = print();
    ASSERT_EQ(p.previews, 1);
    // Commission 1: employees 1 and 2; commission 2 has no pCoPlata row: its name is empty.
    // The vacant post and the inactive record are never listed.
    EXPECT_EQ(rowsOf(p.cells), (QStringList{QStringLiteral("3:COMISIA DE PLATA : Comisia 1"),
                                            QStringLiteral("4:1;1;Popescu Ion ;100"),
                                            QStringLiteral("5:2;2;Ionescu Maria ;50"),
                                            QStringLiteral("6:TOTAL COMISIA DE PLATA : Comisia 1;150"),
                                            QStringLiteral("7:COMISIA DE PLATA : "),
                                            QStringLiteral("8:3;5;Marin Ana ;200"),
                                            QStringLiteral("9:TOTAL COMISIA DE PLATA : ;200"),
                                            QStringLiteral("10:T O T A L    G E N E R A L : ;350")}));
}

TEST_F(AmountListsTest, VouchersGroupedByWorkPlaceAndCommission) {
    // Commission 1: work places 1 and 2; commission 2: work places 2 and 3, so the
    // commission changes inside work place 2.
    for (auto [m, v, d] : {std::tuple{1, 100, 60}, std::tuple{2, 200, 120}, std::tuple{9, 300, 180}, std::tuple{5, 400, 240}}) {
        // Both columns are filled for each person, because the list totals them separately.
        amount("Ps.LeiTurism", m, v);
        amount("Ps.LeiTurismDedLC", m, d);
    }
    struct Case {
        const char* name;
        std::vector<int> levels;
        bool breakWorkPlace;
        QStringList rows;
        std::vector<int32_t> pageRows;
    };
    // With the commission level on, work place 2 appears twice, with 200 under commission 1 and
    // 300 under commission 2, and the commissions add up to 300 and 700. With that level off it is
    // a single group of 200 + 300 = 500, with 120 + 180 = 300 in the second column. Numbering runs
    // from 1 to 4 in the first case and restarts with each page in the second.
    const Case cases[] = {
        {"work place and commission", {0, 1, 2, 3}, false,
         {QStringLiteral("3:COMISIA DE PLATA : 1"), QStringLiteral("4:LOC DE MUNCA : 1 - Atelier"),
          QStringLiteral("5:1;1;Popescu Ion ;100;60"), QStringLiteral("6:TOTAL LOC DE MUNCA : 1 - Atelier;100;60"),
          QStringLiteral("7:LOC DE MUNCA : 2 - Birou"), QStringLiteral("8:2;2;Ionescu Maria ;200;120"),
          QStringLiteral("9:TOTAL LOC DE MUNCA : 2 - Birou;200;120"), QStringLiteral("10:TOTAL COMISIA DE PLATA : 1;300;180"),
          QStringLiteral("11:COMISIA DE PLATA : 2"), QStringLiteral("12:LOC DE MUNCA : 2 - Birou"),
          QStringLiteral("13:3;9;Toma Ilie ;300;180"), QStringLiteral("14:TOTAL LOC DE MUNCA : 2 - Birou;300;180"),
          QStringLiteral("15:LOC DE MUNCA : 3 - Depozit"), QStringLiteral("16:4;5;Marin Ana ;400;240"),
          QStringLiteral("17:TOTAL LOC DE MUNCA : 3 - Depozit;400;240"), QStringLiteral("18:TOTAL COMISIA DE PLATA : 2;700;420"),
          QStringLiteral("19:T O T A L    G E N E R A L : ;1000;600")},
         {3, 3}},
        {"each work place on its own page", {0, 1}, true,
         {QStringLiteral("3:LOC DE MUNCA : 1 - Atelier"), QStringLiteral("4:1;1;Popescu Ion ;100;60"),
          QStringLiteral("5:TOTAL LOC DE MUNCA : 1 - Atelier;100;60"), QStringLiteral("6:LOC DE MUNCA : 2 - Birou"),
          QStringLiteral("7:1;2;Ionescu Maria ;200;120"), QStringLiteral("8:2;9;Toma Ilie ;300;180"),
          QStringLiteral("9:TOTAL LOC DE MUNCA : 2 - Birou;500;300"), QStringLiteral("10:LOC DE MUNCA : 3 - Depozit"),
          QStringLiteral("11:1;5;Marin Ana ;400;240"), QStringLiteral("12:TOTAL LOC DE MUNCA : 3 - Depozit;400;240")},
         {3, 3, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().type(4, 22, QStringLiteral("22-Voucher vacanta (lei pentru turism)")).order(2);
        levels(c.levels);
        // Again after levels(), which would clear it.
        state().tick(QStringLiteral("x_SaltSemn(0)"), c.breakWorkPlace);
        const Printed p = print();
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(rowsOf(p.cells), c.rows);
        ASSERT_TRUE(p.pageRows.has_value());
        EXPECT_EQ(*p.pageRows, c.pageRows);
        EXPECT_FALSE(LsPageRows.has_value());
    }
}

// ---------------------------------------------------------------- every filter and order

TEST_F(AmountListsTest, EveryFilterAndOrderOfTheWindowRunsOnEachStatement) {
    // Each entry composes its statement only when called, because GetExtraWhere() and GetOrderBy()
    // read the window as it stands at that moment. Composing them here would freeze one state for
    // all.
    const std::vector<std::pair<const char*, std::function<QString()>>> statements = {
        {"LsGen_xE", [] {
             const auto list = modLsStPl::OneAmountFor(1, 2);
             return modLsStPl::ComposeLsGen_xESql(list->selectList, list->extraWhere, modLsStPl::GetExtraWhere(),
                                                  modLsStPl::GetOrderBy());
         }},
        {"LsStPlRestNeg",
         [] { return modLsStPl::ComposeLsStPlRestNegSql(modLsStPl::GetExtraWhere(), modLsStPl::GetOrderBy()); }},
        {"LsGenAvantaje", [] {
             return modLsStPl::ComposeBenefitSql(modLsStPl::BenefitList::Avantaje, modLsStPl::GetExtraWhere(),
                                                 modLsStPl::GetOrderBy());
         }},
        {"LsGenVoucherVacanta", [] {
             return modLsStPl::ComposeBenefitSql(modLsStPl::BenefitList::VoucherVacanta, modLsStPl::GetExtraWhere(),
                                                 modLsStPl::GetOrderBy());
         }},
    };
    // Window states: each order with both group levels, with one and with none,
    // the totals alone, then every filter at once and the access limits.
    std::vector<std::function<void()>> states;
    // Eleven orders times four sets of levels give 44 states. With the four that leave the persons
    // out, the two with every filter and the archived month, there are 51, each run on all four
    // statements.
    for (int o = 0; o <= 10; ++o)
        for (auto lv : {std::vector<int>{0, 1, 2}, std::vector<int>{0, 1}, std::vector<int>{0, 2}, std::vector<int>{0}})
            states.push_back([this, o, lv] {
                // The order and the levels are captured by value, since this runs long after the
                // loops that made it have ended.
                auto s = state();
                for (int i = 0; i < 4; ++i) s.level(i, std::find(lv.begin(), lv.end(), i) != lv.end());
                s.order(o);
            });
    for (auto lv : {std::vector<int>{1, 2}, std::vector<int>{1}, std::vector<int>{2}, std::vector<int>{3}})
        states.push_back([this, lv] {
            auto s = state();
            for (int i = 0; i < 4; ++i) s.level(i, std::find(lv.begin(), lv.end(), i) != lv.end());
        });
    // The same filters are built once for each value of the two operator combos. Only the first of
    // these states has its text checked below; the second has to run without an error.
    for (int op : {0, 1})
        states.push_back([this, op] {
            auto s = state();
            for (const char* sw : {"ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_FiltMarca",
                                   "ck_FiltSubSectia", "ck_FiltFunctia", "ck_FiltBanca"})
                s.tick(QLatin1String(sw), true);
            s.text(QStringLiteral("DBtx_Acti"), QStringLiteral("1"))
                .text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1,2"))
                .text(QStringLiteral("DBtx_LocM"), QStringLiteral("1,3"))
                .text(QStringLiteral("DBtx_Marca"), QStringLiteral("1,2,8"))
                .id(QStringLiteral("cb_Op(0)"), Value(int32_t(op)))
                .id(QStringLiteral("cb_OpLM(0)"), Value(int32_t(op)))
                .id(QStringLiteral("DBcb_TipAnga"), Value(int32_t(0)))
                .id(QStringLiteral("DBcb_TipContr"), Value(int32_t(0)))
                .id(QStringLiteral("DBcb_SubSectia"), Value(int32_t(0)))
                .id(QStringLiteral("DBcb_Functia"), Value(int32_t(10)))
                .id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
            // The two access limits add conditions of their own, looked for below as "Ps.VIP=0"
            // and "LMAcces".
            GCf_AccLimVIP = 1;
            GCf_AccLimLM = 1;
        });
    // The archived month reads the archive twins.
    states.push_back([this] {
        levels({0, 1, 2, 3});
        state().order(2);
        liststesting::UseListConfiguration(true);
    });
    for (const auto& [name, compose] : statements)
        for (size_t i = 0; i < states.size(); ++i) {
            // The last state switches to the archive, and the next statement starts again from the
            // first state, so the normal configuration has to be restored each time.
            liststesting::UseListConfiguration();
            SCOPED_TRACE(std::string(name) + " state " + std::to_string(i));
            // Cleared before every state, since only the two filter states turn them on and the
            // later ones must not inherit them.
            GCf_AccLimVIP = 0;
            GCf_AccLimLM = 0;
            states[i]();
            const QString sql = compose();
            // Running the statement lets the database check every column, alias and join that the
            // combination brings in. The rows it returns don't matter.
            EXPECT_NO_THROW(DBConn->Execute(sql)) << sql.toStdString();
            // Third from the end is the filter state with operator 0; after it come operator 1 and
            // the archived month. A state added after these, or between them, shifts this position
            // and the condition must follow.
            if (i + 3 == states.size()) {  // every filter at once
                // The fragments show that each filter reached the statement: a typed "1,3" for the
                // work places, for instance, has to arrive as "Ps.Cod_LocM in ( 1,3 )". Running
                // alone wouldn't reveal a filter that was silently dropped.
                for (const char* c : {"Ex.Cod_Acti=1", "Ex.CoSF in ( 1,2 )", "Ps.Cod_LocM in ( 1,3 )", "Ps.TipAnga=0",
                                      "Ps.TipContr=0", "Ps.Marca in (1,2,8)", "Ex.Cod_SSEc = 0", "ps.Cod_Func = 10",
                                      "pn.codbanca = 10", "Ps.VIP=0", "LMAcces"})
                    EXPECT_TRUE(sql.contains(QLatin1String(c))) << c << "\n" << sql.toStdString();
            }
        }
}

}  // namespace
}  // namespace corvalt::lists::amountliststest
