// The health-insurance contributions list and the included-indemnities list on the
// list fixture (lists/testing/ListFixture.cpp, May 2024): the dumps written by hand,
// the part of the contribution the insurance budget bears, the group and page
// rules they share, and every order option of the window.
//
// The month's health contributions (CiAsS): 1 Popescu 600, 2 Ionescu 450, 3
// Vasilescu 1500, 5 Marin 370, 6 Stan 400, 7 Dobre 300, 8 Radu 2000, 9 Toma 1050,
// 10 Enache 370, 12 Georgescu 810 (11 is inactive, 9001 a vacant post). Work
// places: 1 "Atelier" (1, 3, 7, 10), 2 "Birou" (2, 6, 9, 12), 3 "Depozit" (5, 8).
#include <algorithm>

#include "lists/statements/HealthLists.h"
#include "lists/ListWindow.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::healthtest {
namespace {

using corvalt::Value;

class HealthTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        GCf_InRon = 1;
        GCf_CuDifConImp = Value(int32_t(0));
        GCf_Ca_AsS = Value(5.5);
        GCf_SalMin = Value(600.0);
        GCf_BoIcScAsS = 0;
        GCf_iCop2DTM = 0;
        GCf_DimBrutL118 = 0;
        // Popescu: 5 sick days borne by the unit, 10 by the budget, 3 of them for a
        // child's care.
        exec(QStringLiteral("UPDATE pCorvalt SET zB_Uni=5, zB_CAS=10, ZB_ICop=3 WHERE Marca=1"));
    }
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    liststesting::Printed health() {
        state().type(6, 0, QStringLiteral("0-As. sanatate"));
        return liststesting::PrintList(window);
    }
    // The sub-type chosen first: it sets the window's order options.
    void chooseIndemn() { state().type(0, 8, QStringLiteral("8-Indemn. ef. lucr.")); }
    liststesting::Printed indemn() {
        chooseIndemn();
        return liststesting::PrintList(window);
    }
};

QStringList rowsOf(const QString& dump) {
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('R'))) out << line;
    return out;
}

// The budget's part: days x factor / 21 working days, to the ban. The worked
// example: 5 + 10 - 3 = 12 days, 5.5 x 2 x 600 / 100 = 66, 12 x 66 / 21 = 37.714.
TEST_F(HealthTest, PartBorneByTheBudget) {
    struct Case {
        int16_t mode;
        int16_t childCare2;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0, 0, "37.71"},  // 12 days x 66
        {1, 0, "47.14"},  // 15 days x 66 = 990 / 21 = 47.142
        {2, 0, "37.71"},
        {3, 0, "42.43"},  // 2 x 12 + 3 = 27 days x 33 = 891 / 21 = 42.428
        {0, 1, "0.00"},   // GCf_iCop2DTM set
        {3, 2, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_BoIcScAsS = c.mode;
        GCf_iCop2DTM = c.childCare2;
        EXPECT_EQ(QString::number(modLsStPl::ContribDinCAS(5, 10, 3).toDouble(), 'f', 2), QLatin1String(c.expected));
    }
}

// Persons, work places and the general total, by employee number, in new lei and
// in old lei (the contribution without decimals; the budget's part and the total
// always with two).
TEST_F(HealthTest, HealthListInNewAndOldLei) {
  for (const int16_t inRon : {int16_t(1), int16_t(0)}) {
    SCOPED_TRACE(inRon);
    GCf_InRon = inRon;
    levels({0, 1, 3});
    state().order(2);
    const auto p = health();
    // "600,00" in new lei, "600" in old lei.
    const auto lei = [inRon](const char* amount) {
        return inRon ? QLatin1String(amount) + QStringLiteral(",00") : QString(QLatin1String(amount));
    };
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
    auto person = [&lei](int row, int no, const char* name, int marca, const char* cnp, const char* income,
                         const char* budget, const char* total) {
        const QString r = QStringLiteral("R%1 ").arg(row);
        return QStringList{r + QStringLiteral("C2 R%1C2:R%1C3 R - |%2|").arg(row).arg(no),
                           r + QStringLiteral("C4 - L - |%1|").arg(QLatin1String(name)),
                           r + QStringLiteral("C5 - R - |%1|").arg(marca),
                           r + QStringLiteral("C6 - R - |%1|").arg(QLatin1String(cnp)),
                           r + QStringLiteral("C7 - C - |NU|"),
                           r + QStringLiteral("C8 - R - |%1|").arg(lei(income)),
                           r + QStringLiteral("C9 - R - |%1|").arg(QLatin1String(budget)),
                           r + QStringLiteral("C10 - R - |%1|").arg(QLatin1String(total))};
    };
    auto total = [&lei](int row, int col, const QString& text, const char* income, const char* budget, const char* sum) {
        const QString r = QStringLiteral("R%1 ").arg(row);
        return QStringList{r + QStringLiteral("C%2 R%1C%2:R%1C7 L - |%3|").arg(row).arg(col).arg(text),
                           r + QStringLiteral("C8 - R - |%1|").arg(lei(income)),
                           r + QStringLiteral("C9 - R - |%1|").arg(QLatin1String(budget)),
                           r + QStringLiteral("C10 - R - |%1|").arg(QLatin1String(sum))};
    };
    QStringList expected = {
        "R1 C1 R1C1:R2C3 L - |Nr. Crt.|",        "R1 C4 R1C4:R2C4 L - |Nume si prenume|",
        "R1 C5 R1C5:R2C5 R - |Marca|",           "R1 C6 R1C6:R2C6 R - |CNP|",
        "R1 C7 R1C7:R2C7 C - |Scutit|",          "R1 C8 R1C8:R1C10 R - |Contributia asiguratului|",
        "R2 C8 - R - |Din venit|",               "R2 C9 - R - |Din CAS|",
        "R2 C10 - R - |TOTAL|",                  "R3 C2 R3C2:R3C10 L - |LOC DE MUNCA : 1 - Atelier|",
    };
    expected << person(4, 1, "Popescu Ion", 1, "1800101400011", "600", "37,71", "637,71")
             << person(5, 2, "Vasilescu Dan", 3, "1750303400033", "1500", "0,00", "1500,00")
             << person(6, 3, "Dobre Elena", 7, "2880707400077", "300", "0,00", "300,00")
             << person(7, 4, "Enache Vlad", 10, "1951010400010", "370", "0,00", "370,00")
             << total(8, 2, QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier"), "2770", "37,71", "2807,71")
             << QStringLiteral("R9 C2 R9C2:R9C10 L - |LOC DE MUNCA : 2 - Birou|")
             << person(10, 5, "Ionescu Maria", 2, "2850202400022", "450", "0,00", "450,00")
             << person(11, 6, "Stan Gheorghe", 6, "1700606400066", "400", "0,00", "400,00")
             << person(12, 7, "Toma Ilie", 9, "1770909400099", "1050", "0,00", "1050,00")
             << person(13, 8, "Georgescu Dan", 12, "1831212400012", "810", "0,00", "810,00")
             << total(14, 2, QStringLiteral("TOTAL LOC DE MUNCA : 2 - Birou"), "2710", "0,00", "2710,00")
             << QStringLiteral("R15 C2 R15C2:R15C10 L - |LOC DE MUNCA : 3 - Depozit|")
             << person(16, 9, "Marin Ana", 5, "2900505400055", "370", "0,00", "370,00")
             << person(17, 10, "Radu Mihai", 8, "1650808400088", "2000", "0,00", "2000,00")
             << total(18, 2, QStringLiteral("TOTAL LOC DE MUNCA : 3 - Depozit"), "2370", "0,00", "2370,00")
             << total(19, 1, QStringLiteral("T O T A L    G E N E R A L : "), "7850", "37,71", "7887,71");
    EXPECT_EQ(rowsOf(p.cells).join('\n'), expected.join('\n'));
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |Lista contributiilor la Asigurari de Sanatate|")));
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H5.2 |luna : 05.2024|")));
  }
}

// The differences column shown with its bit (without decimals in old lei), and
// counted in the total also when it is hidden.
TEST_F(HealthTest, AmountsByCurrencyAndDifferences) {
    exec(QStringLiteral("UPDATE pExtensii SET DifCiAsS=20 WHERE Marca=1"));
    struct Case {
        const char* name;
        int16_t inRon;
        int32_t difBits;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"old lei", 0, 4, {"R3 C8 - R - |600|", "R3 C9 - R - |20|", "R3 C10 - R - |37,71|", "R3 C11 - R - |657,71|"}},
        {"differences shown", 1, 4,
         {"R1 C8 R1C8:R1C11 R - |Contributia asiguratului|", "R2 C9 - R - |Diferente|", "R3 C8 - R - |600,00|",
          "R3 C9 - R - |20,00|", "R3 C10 - R - |37,71|", "R3 C11 - R - |657,71|"}},
        {"differences hidden", 1, 3, {"R2 C9 - R - |Din CAS|", "R3 C10 - R - |657,71|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_InRon = c.inRon;
        GCf_CuDifConImp = Value(c.difBits);
        levels({0});
        state().order(2);
        state().text(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
        const auto p = health();
        const QStringList rows = rowsOf(p.cells);
        for (const QString& line : c.lines) EXPECT_TRUE(rows.contains(line)) << line.toStdString() << "\n" << p.cells.toStdString();
    }
}

// The shared rules: no level, only the general total, and a page closed after each
// work place's total with its first row recorded, so that the general total stands
// alone on the last page.
TEST_F(HealthTest, GroupAndPageRules) {
    levels({});
    auto p = health();
    EXPECT_EQ(rowsOf(p.cells).size(), 9) << p.cells.toStdString();  // the caption rows alone

    levels({3});
    p = health();
    EXPECT_TRUE(rowsOf(p.cells).contains(QStringLiteral("R3 C10 - R - |7887,71|"))) << p.cells.toStdString();

    levels({0, 1, 3});
    state().order(2);
    state().tick(QStringLiteral("x_SaltSemn(0)"));
    p = health();
    // Work places from rows 3, 9 and 15 (caption, persons, total), the general total in 19.
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 9, 15, 19}));
    EXPECT_EQ(p.rowStarts, (std::vector<int>{3, 9, 15, 19}));
}

// Every order option of the window runs on both lists.
TEST_F(HealthTest, EveryOrderOptionRuns) {
    levels({0, 1, 2, 3});
    for (int option = 0; option <= 10; ++option) {
        SCOPED_TRACE(option);
        state().order(option);
        auto p = health();
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
        EXPECT_EQ(p.previews, 1);
        chooseIndemn();
        state().order(option);
        p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
        EXPECT_EQ(p.previews, 1);
    }
}

// The indemnities prorated to the hours worked: Popescu works all 168 norm hours
// (8 x 21), so every component stands whole: 3000, 500, 400, 250, 150, and slot 12
// (600) beyond the first ten; Ionescu works 84, half: 2000 gives 1000, 301 gives
// 150.5, rounded to 151. The salary for the hours worked 4300 and 1234; the grade
// salary is what is left: 4300 - 4900 = -600, 1234 - 1151 = 83. The 25% reduction:
// 1234 - round(308.5) = 925, 4300 - 1075 = 3225. Dobre has no daily hours: 0.
TEST_F(HealthTest, IndemnitiesList) {
    liststesting::UseComponents({0, 2, 3, 7, 9, 12});
    for (int i : {0, 2, 3, 7, 9, 12}) GCf_SBz(2, i) = Value(QStringLiteral(" Ind%1 ").arg(i));
    GCf_DimBrutL118 = 1;
    exec(QStringLiteral("UPDATE pExtensii SET SalBz12=600 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pCorvalt SET SalEfLuc=4300 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pCorvalt SET SalEfLuc=1234 WHERE Marca=2"));
    chooseIndemn();
    levels({0, 3});
    state().order(2);
    const auto p = liststesting::PrintList(window);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
    const QStringList rows = rowsOf(p.cells);
    for (const char* line :
         {"R1 C6 R1C6:R2C6 L - |Functia|", "R1 C7 R1C7:R2C7 R - |SalarInc|", "R1 C8 R1C8:R2C8 R - |Ind0|",
          "R1 C13 R1C13:R2C13 R - |Ind12|", "R1 C14 R1C14:R2C14 R - |SalarEfLuc (fara diminuare)|",
          "R1 C15 R1C15:R2C15 R - |SalarEfLuc|", "R3 C4 - L - |Popescu Ion|", "R3 C6 - L - |INGINER|",
          "R3 C7 - R - |-600,00|", "R3 C8 - R - |3000,00|", "R3 C9 - R - |500,00|", "R3 C12 - R - |150,00|",
          "R3 C13 - R - |600,00|", "R3 C14 - R - |4300,00|", "R3 C15 - R - |3225,00|", "R4 C4 - L - |Ionescu Maria|",
          "R4 C7 - R - |83,00|", "R4 C8 - R - |1000,00|", "R4 C9 - R - |151,00|", "R4 C14 - R - |1234,00|",
          "R4 C15 - R - |925,00|"})
        EXPECT_TRUE(rows.contains(QLatin1String(line))) << line << "\n" << p.cells.toStdString();
    // Dobre (employee 7), without daily hours, is listed with no component.
    const int dobre = int(std::find_if(rows.begin(), rows.end(), [](const QString& l) {
                              return l.endsWith(QStringLiteral("|Dobre Elena|"));
                          }) - rows.begin());
    ASSERT_LT(dobre, rows.size());
    const QString r = rows[dobre].section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(rows.contains(r + QStringLiteral(" C8 - R - |0,00|"))) << p.cells.toStdString();
    EXPECT_TRUE(p.cells.contains(
        QStringLiteral("H4.2 |Indemnizatii si sporuri incluse in salar de baza, efectiv lucrate|")));
}

// The whole list with the components of slots 0 and 2, by employee number, the
// salary for the hours worked set to the base salary: at full hours the components
// stand whole; Ionescu (84 of 168 hours) gets 1000 and 150.5 rounded to 151; Dobre
// (no daily hours) 0. SalarInc: 4300 - 3500 = 800, 2301 - 1151 = 1150, 2400 for
// Dobre, 0 for the others. Totals: 4350, 56100, 651 and 61101.
TEST_F(HealthTest, IndemnitiesListWhole) {
    liststesting::UseComponents({0, 2});
    GCf_SBz(2, 0) = Value(QStringLiteral("Ind0"));
    GCf_SBz(2, 2) = Value(QStringLiteral(" Ind2"));
    exec(QStringLiteral("UPDATE pCorvalt SET SalEfLuc=SalBaza"));
    chooseIndemn();
    levels({0, 3});
    state().order(2);
    const auto p = liststesting::PrintList(window);
    QStringList expected = {
        "R1 C1 R1C1:R2C3 L - |Nr. Crt.|",  "R1 C4 R1C4:R2C4 L - |Nume si prenume|", "R1 C5 R1C5:R2C5 R - |Marca|",
        "R1 C6 R1C6:R2C6 L - |Functia|",   "R1 C7 R1C7:R2C7 R - |SalarInc|",       "R1 C8 R1C8:R2C8 R - |Ind0|",
        "R1 C9 R1C9:R2C9 R - |Ind2|",      "R1 C10 R1C10:R2C10 R - |SalarEfLuc|",
    };
    struct Row {
        const char* name;
        int marca;
        const char* function;
        const char *inc, *sbz0, *sbz2, *salary;
    };
    const Row persons[] = {
        {"Popescu Ion", 1, "INGINER", "800", "3000", "500", "4300"},
        {"Ionescu Maria", 2, "ECONOMIST", "1150", "1000", "151", "2301"},
        {"Vasilescu Dan", 3, "INGINER", "0", "12000", "0", "12000"},
        {"Marin Ana", 5, "ECONOMIST", "0", "3000", "0", "3000"},
        {"Stan Gheorghe", 6, "INGINER", "0", "3200", "0", "3200"},
        {"Dobre Elena", 7, "ECONOMIST", "2400", "0", "0", "2400"},
        {"Radu Mihai", 8, "INGINER", "0", "16000", "0", "16000"},
        {"Toma Ilie", 9, "ECONOMIST", "0", "8400", "0", "8400"},
        {"Enache Vlad", 10, "INGINER", "0", "3000", "0", "3000"},
        {"Georgescu Dan", 12, "ECONOMIST", "0", "6500", "0", "6500"},
    };
    int row = 3;
    for (const Row& r : persons) {
        const QString at = QStringLiteral("R%1 ").arg(row);
        expected << at + QStringLiteral("C2 R%1C2:R%1C3 R - |%2|").arg(row).arg(row - 2)
                 << at + QStringLiteral("C4 - L - |%1|").arg(QLatin1String(r.name))
                 << at + QStringLiteral("C5 - R - |%1|").arg(r.marca)
                 << at + QStringLiteral("C6 - L - |%1|").arg(QLatin1String(r.function));
        int col = 7;
        for (const char* v : {r.inc, r.sbz0, r.sbz2, r.salary})
            expected << at + QStringLiteral("C%1 - R - |%2,00|").arg(col++).arg(QLatin1String(v));
        ++row;
    }
    expected << "R13 C1 R13C1:R13C6 L - |T O T A L    G E N E R A L : |" << "R13 C7 - R - |4350,00|"
             << "R13 C8 - R - |56100,00|" << "R13 C9 - R - |651,00|" << "R13 C10 - R - |61101,00|";
    EXPECT_EQ(rowsOf(p.cells).join('\n'), expected.join('\n'));
}

// The numbering starts again at 1 on the page after a closed one; no component in
// use takes the columns from "SalarInc" straight to the salary.
TEST_F(HealthTest, IndemnitiesNumberingAndNoComponent) {
    liststesting::UseComponents({});
    chooseIndemn();
    levels({0, 1, 3});
    state().order(2);
    state().tick(QStringLiteral("x_SaltSemn(0)"));
    const auto p = liststesting::PrintList(window);
    const QStringList rows = rowsOf(p.cells);
    EXPECT_TRUE(rows.contains(QStringLiteral("R1 C8 R1C8:R2C8 R - |SalarEfLuc|"))) << p.cells.toStdString();
    // Work place 1 from row 3: its caption, four persons, its total; then 2.
    EXPECT_TRUE(rows.contains(QStringLiteral("R7 C2 R7C2:R7C3 R - |4|"))) << p.cells.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("R10 C2 R10C2:R10C3 R - |1|"))) << p.cells.toStdString();
}

}  // namespace
}  // namespace corvalt::lists::healthtest
