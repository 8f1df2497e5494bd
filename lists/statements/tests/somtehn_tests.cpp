// The flat statements on the list fixture (lists/testing/ListFixture.cpp, May
// 2024): the persons on technical unemployment, the parents paid 75% for the
// supervision of their children, and the persons whose bases fall below the
// prorated minimum wage. Expected cells are worked out by hand beside each case.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <tuple>

#include "lists/statements/LsStPlFlat.h"
#include "lists/ListWindow.h"
#include "lists/tests/listcore_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::lists::somtehntest {
namespace {

using corvalt::Value;

QStringList rowsOf(const QString& dump) {
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('R'))) out << line;
    return out;
}

// The texts of a row of the dump, by column ("" where none), columns 1 to n.
QStringList rowTexts(const QString& dump, int row, int n) {
    QStringList out;
    for (int c = 1; c <= n; ++c) out << QString();
    const QString prefix = QStringLiteral("R%1 C").arg(row);
    for (const QString& l : rowsOf(dump)) {
        if (!l.startsWith(prefix)) continue;
        const int c = l.section(' ', 1, 1).mid(1).toInt();
        if (c >= 1 && c <= n) out[c - 1] = l.section('|', 1, 1);
    }
    return out;
}

// The row under the caption rows whose column 1 holds the employee number.
int rowOf(const QString& dump, int marca, int captionRows = 1) {
    for (const QString& l : rowsOf(dump)) {
        const int r = l.section(' ', 0, 0).mid(1).toInt();
        if (r > captionRows && l.section(' ', 1, 1) == QLatin1String("C1") && l.endsWith(QStringLiteral("|%1|").arg(marca)))
            return r;
    }
    return 0;
}

class FlatTest : public listcoretest::ListCoreTest {
protected:
    // The month's law of May 2024 as its configuration holds it: CAS 25 %, CASS 10 %,
    // one monthly band of 10 %.
    void SetUp() override {
        ListCoreTest::SetUp();
        saved_ = {GCf_C_CASin, GCf_Ca_AsS};
        savedBands_ = GCf_Impo0;
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        GCf_Impo0 = band(10);
    }
    void TearDown() override {
        GCf_C_CASin = saved_[0];
        GCf_Ca_AsS = saved_[1];
        GCf_Impo0 = savedBands_;
        ListCoreTest::TearDown();
    }
    // One monthly band from 0 up, of `percent`.
    static ValueMatrix band(double percent) {
        ValueMatrix b(5, 1);
        for (int r = 0; r < 5; ++r) b(r, 0) = Value(0.0);
        b(1, 0) = Value(99999999.0);
        b(3, 0) = Value(percent);
        return b;
    }
    std::vector<Value> saved_;
    ValueMatrix savedBands_;
    static QString at(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
    }
    liststesting::Printed print(void (*statement)()) {
        return liststesting::PrintList(window, false, [this, statement] {
            modLsStPl::frmLs = window;
            statement();
        });
    }
};

// ---- Technical unemployment ----

// 1000 lei each: CASS 10% = 100, CAS 25% = 250, tax 10% of 1000 - 100 - 250 = 65;
// an exemption drops its own amount only, the tax base keeps both contributions.
TEST_F(FlatTest, TechnicalUnemploymentAmountsByExemption) {
    struct Case {
        int marca;
        const char* exemption;  // the pay row's column set to 1, or none
        QStringList cells;      // columns 5 to 10: days, amount, CASS, CAS, tax, net
    };
    const std::vector<Case> cases = {
        {1, nullptr, {"5", "1000", "100", "250", "65", "585"}},
        {2, "ScutAsSA", {"5", "1000", "0", "250", "65", "685"}},
        {6, "ScutCASA", {"5", "1000", "100", "0", "65", "835"}},
        {8, "ScutImpA", {"5", "1000", "100", "250", "0", "650"}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE pExtensii SET zsoteh=5, LeiSoTeh=1000") + at(c.marca));
        if (c.exemption) exec(QStringLiteral("UPDATE pCorvalt SET %1=1").arg(QLatin1String(c.exemption)) + at(c.marca));
    }
    const auto p = print(&modLsStPl::LsStPlSomajTehnic);
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marca);
        const int r = rowOf(p.cells, c.marca);
        ASSERT_GT(r, 1) << p.cells.toStdString();
        EXPECT_EQ(rowTexts(p.cells, r, 10).mid(4).join(','), c.cells.join(',')) << p.cells.toStdString();
    }
    // Four rows from row 2, the TOTAL in row 6: 20 days, 4000, 300, 750, 195, 2755.
    EXPECT_EQ(rowTexts(p.cells, 6, 10).join(','), QStringLiteral("TOTAL,,,,20,4000,300,750,195,2755"));
    EXPECT_TRUE(rowsOf(p.cells).contains(QStringLiteral("R6 C1 R6C1:R6C4 L B |TOTAL|"))) << p.cells.toStdString();
    EXPECT_EQ(rowTexts(p.cells, 1, 10).join(','),
              QStringLiteral("Marca,Nume,CNP,Salar,Zile somaj tehnic,Lei Somaj tehnic,CASS,CAS,Impozit,Net"));
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H1.1 |SC Exemplu Productie SRL|"))) << p.cells.toStdString();
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |Stat de plata - persoane platite pe Somaj Tehnic|")));
    EXPECT_FALSE(LsPageRows.has_value());
}

// The contributions and the tax come from the month's law as the configuration holds
// it ("Procent C.A.S. individual", the CASS rate, the first monthly band's Procent),
// never from constants. 1000 lei:
// - 25 %, 10 %, band 10 % (the law from 2018): CASS 100, CAS 250, tax 10 % of 650 = 65,
//   net 585;
// - 10.5 %, 5.5 %, band 16 % (a month of 2017): CASS 55, CAS 105, tax 16 % of 840 =
//   134.4 -> 134, net 1000 - 55 - 105 - 134 = 706;
// - 25 %, 10 %, band 16 %: tax 16 % of 650 = 104, net 546.
TEST_F(FlatTest, TechnicalUnemploymentAndParentsAtTheMonthsRates) {
    struct Case {
        double cas, cass, band;
        const char* cells;  // amount, CASS, CAS, tax, net
    };
    const Case cases[] = {
        {25, 10, 10, "1000,100,250,65,585"},
        {10.5, 5.5, 16, "1000,55,105,134,706"},
        {25, 10, 16, "1000,100,250,104,546"},
    };
    exec(QStringLiteral("UPDATE pExtensii SET zsoteh=5, LeiSoTeh=1000, zile75=3, lz75=100, lei_75=1000") + at(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        GCf_C_CASin = Value(c.cas);
        GCf_Ca_AsS = Value(c.cass);
        GCf_Impo0 = band(c.band);
        const auto unemployed = print(&modLsStPl::LsStPlSomajTehnic);
        const int r = rowOf(unemployed.cells, 1);
        ASSERT_GT(r, 1) << unemployed.cells.toStdString();
        EXPECT_EQ(rowTexts(unemployed.cells, r, 10).mid(5).join(','), QLatin1String(c.cells));
        const auto parents = print(&modLsStPl::LsStPlParinti75);
        const int p = rowOf(parents.cells, 1);
        ASSERT_GT(p, 1) << parents.cells.toStdString();
        EXPECT_EQ(rowTexts(parents.cells, p, 10).mid(5).join(','), QLatin1String(c.cells));
    }
}

// The signature block of roles 1 to 4 follows the TOTAL whether or not the window
// puts the signatures into the footer; the window's filters narrow the rows.
TEST_F(FlatTest, TechnicalUnemploymentSignaturesAndFilters) {
    for (int marca : {1, 5, 8}) exec(QStringLiteral("UPDATE pExtensii SET zsoteh=2, LeiSoTeh=200") + at(marca));
    for (bool footer : {false, true}) {
        SCOPED_TRACE(footer);
        state().tick(QStringLiteral("ck_SemnInFooter"), footer);
        const auto p = print(&modLsStPl::LsStPlSomajTehnic);
        // Rows 2 to 4, TOTAL 5, spacer 6, roles from row 7.
        const QStringList rows = rowsOf(p.cells);
        for (const char* l : {"R7 C1 R7C1:R7C4 C - |Director|", "R8 C1 R8C1:R8C4 C - |Ionescu Maria|",
                              "R10 C1 R10C1:R10C4 C - |Sef personal|", "R11 C1 R11C1:R11C4 C - |Dumitru Ana|"})
            EXPECT_TRUE(rows.contains(QLatin1String(l))) << l << "\n" << p.cells.toStdString();
    }
    struct Filter {
        const char* check;
        const char* box;    // a text box, or
        const char* combo;  // a combo chosen by its code
        const char* value;
        std::vector<int> listed;
    };
    exec(QStringLiteral("UPDATE pExtensii SET Cod_Acti=7") + at(8));
    // The month has sub-section 0 alone: Marin and Radu moved out of it.
    for (int marca : {5, 8}) exec(QStringLiteral("UPDATE pExtensii SET Cod_SSEc=4") + at(marca));
    // Commission 2: Marin; work place 3: Marin and Radu; bank 10: Popescu and Radu;
    // activity 7: Radu; sub-section 0: Popescu.
    for (const Filter& f : {Filter{"ck_Filt(0)", "DBtx_CoSF", nullptr, "2", {5}},
                            Filter{"ck_Filt(1)", "DBtx_LocM", nullptr, "3", {5, 8}},
                            Filter{"ck_FiltBanca", nullptr, "DBcb_Banca", "10", {1, 8}},
                            Filter{"ck_FiltActi", "DBtx_Acti", nullptr, "7", {8}},
                            Filter{"ck_FiltSubSectia", nullptr, "DBcb_SubSectia", "0", {1}}}) {
        SCOPED_TRACE(f.check);
        liststesting::ListState s = state();
        s.tick(QLatin1String(f.check));
        if (f.box)
            s.text(QLatin1String(f.box), QLatin1String(f.value));
        else
            s.id(QLatin1String(f.combo), Value(int32_t(QByteArray(f.value).toInt())));
        const auto p = print(&modLsStPl::LsStPlSomajTehnic);
        for (int marca : {1, 5, 8}) {
            const bool expected = std::count(f.listed.begin(), f.listed.end(), marca) > 0;
            EXPECT_EQ(rowOf(p.cells, marca) > 0, expected) << marca << "\n" << p.cells.toStdString();
        }
        if (f.box) s.text(QLatin1String(f.box), QString());
        s.tick(QLatin1String(f.check), false);
    }
}

// ---- Parents paid 75% ----

// The average gross salary 5000: the cap is 3750 / 21 = 178.5714. Stan has days of
// both kinds and gives two rows; the rows come by name; the bank filter runs.
TEST_F(FlatTest, ParentsStatement) {
    GCf_SalMed = Value(5000.0);
    exec(QStringLiteral("UPDATE pExtensii SET zile75=2, lz75=200, lei_75=300") + at(6));
    exec(QStringLiteral("UPDATE pExtensii SET zile75plus=1, lz75plus=100, lei_75plus=100") + at(6));
    exec(QStringLiteral("UPDATE pExtensii SET zile75=3, lz75=100, lei_75=1000") + at(1));
    EXPECT_EQ(QString::number(modLsStPl::DailyBaseCap75(), 'f', 4), QStringLiteral("178.5714"));
    auto p = print(&modLsStPl::LsStPlParinti75);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
    // Popescu Ion before Stan Gheorghe (twice): 1000 gives 100, 250, 65, 585; 300
    // gives 30, 75, 20 (10% of 195, 19.5 rounded), 175; 100 gives 10, 25, 7 (6.5), 58.
    EXPECT_EQ(rowTexts(p.cells, 2, 10).join(','), QStringLiteral("1,Popescu Ion,4300,3,100,0000,1000,100,250,65,585"));
    const QString two = rowTexts(p.cells, 3, 10).join(',') + QLatin1Char(';') + rowTexts(p.cells, 4, 10).join(',');
    EXPECT_TRUE(two.contains(QStringLiteral("6,Stan Gheorghe,3200,2,178,5714,300,30,75,20,175"))) << two.toStdString();
    EXPECT_TRUE(two.contains(QStringLiteral("6,Stan Gheorghe,3200,1,100,0000,100,10,25,7,58"))) << two.toStdString();
    EXPECT_EQ(rowTexts(p.cells, 5, 10).join(','), QStringLiteral("TOTAL,,,6,,1400,140,350,92,818"));
    EXPECT_TRUE(rowsOf(p.cells).contains(QStringLiteral("R5 C1 R5C1:R5C3 L B |TOTAL|"))) << p.cells.toStdString();

    state().tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
    p = print(&modLsStPl::LsStPlParinti75);
    EXPECT_EQ(p.previews, 1);
    EXPECT_EQ(rowOf(p.cells, 1), 2);
    EXPECT_EQ(rowOf(p.cells, 6), 0) << p.cells.toStdString();
}

// ---- The minimum bases ----

class MinimumTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        GCf_SalMin = Value(3700.0);
        GCf_SalMinConstructii = Value(4582.0);
        GCf_SalMinStudiiSuperioare = Value(4000.0);
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        GCf_CuAcoReg = Value(int32_t(0));
        GCf_OUG3 = 0;
        // Every base well above the minimum unless a case lowers it.
        exec(QStringLiteral("UPDATE pCorvalt SET baza_cicas=100000, baza_ciass=100000"));
    }
};

// 21 working days (8 hours a day); the minimum 3700 prorated to the days worked.
// Column 13 is the health contribution of the pay row (the fixture's CiAsS: 450,
// 400, 2000 and 1050 for Ionescu, Stan, Radu and Toma).
TEST_F(MinimumTest, WhoIsListedAndTheirColumns) {
    struct Case {
        const char* name;
        int marca;
        QString update;     // of the pay row
        QStringList cells;  // columns 1, 3 to 14 ("" for the name); empty: not listed
    };
    const std::vector<Case> cases = {
        // 168 / 8 = 21 days: 3700; CAS 925, CAsS 370; own CAS 25% of 3000 = 750.
        {"whole month", 1, QStringLiteral("baza_cicas=3000, baza_ciass=3000, CICAS=750, ciass=300, cas_oug32018=175, "
                                          "cass_oug32018=70"),
         {"1", "", "21", "21", "3000", "3700", "925", "370", "3000", "750", "175", "3000", "300", "70"}},
        // 84 / 8 = 10.5, rounded 11 days: 3700 x 11 / 21 = 1938.10, shown 1938.
        {"half the hours", 2, QStringLiteral("baza_cicas=1000, baza_ciass=1938"),
         {"2", "", "21", "11", "1000", "1938", "485", "194", "1000", "250", "0", "1938", "450", "0"}},
        // 200 / 8 = 25 days, capped at 21: the whole minimum.
        {"more days than the month's", 6, QStringLiteral("OreEfLuc=200, baza_cicas=3600"),
         {"6", "", "21", "25", "3600", "3700", "925", "370", "3600", "900", "0", "100000", "400", "0"}},
        // Insured type 25: the construction minimum 4582 (CAS 1145.5 up to 1146).
        {"type 25", 8, QStringLiteral("TipAsigD112=25, baza_cicas=4000"),
         {"8", "", "21", "21", "4000", "4582", "1146", "458", "4000", "1000", "0", "100000", "2000", "0"}},
        // Type 26: the higher-education minimum 4000; only the health base is under it.
        {"type 26, the pension base reaching it", 9, QStringLiteral("TipAsigD112=26, baza_ciass=3999"),
         {"9", "", "21", "21", "100000", "4000", "1000", "400", "100000", "25000", "0", "3999", "1050", "0"}},
        {"bases at the minimum", 12, QStringLiteral("baza_cicas=3700, baza_ciass=3700"), {}},
    };
    for (const Case& c : cases) exec(QStringLiteral("UPDATE pCorvalt SET ") + c.update + at(c.marca));
    const auto p = print(&modLsStPl::LsStPlOrd4OUG3);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
    int listed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int r = rowOf(p.cells, c.marca, 3);
        if (c.cells.isEmpty()) {
            EXPECT_EQ(r, 0);
            continue;
        }
        ++listed;
        ASSERT_GT(r, 3) << p.cells.toStdString();
        QStringList got = rowTexts(p.cells, r, 14);
        got[1] = QString();
        EXPECT_EQ(got.join(','), c.cells.join(',')) << p.cells.toStdString();
    }
    const QStringList numbers = rowTexts(p.cells, 2, 14);
    EXPECT_EQ(numbers.join(','), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14"));
    EXPECT_EQ(rowTexts(p.cells, 3, 14).join(','),
              QStringLiteral(",,,,,,col6 * 25%,col6 * 10%,,col9 * 25%,col7 - col10,,col12 * 10% ,col8 - col13"));
    // The total: brut 3000 + 1000 + 3600 + 4000 + 100000, the unit's differences 175
    // and 70; nothing else.
    const int total = 4 + listed;
    EXPECT_EQ(rowTexts(p.cells, total, 14).join(','),
              QStringLiteral("T O T A L    G E N E R A L : ,,,,111600,,,,,,175,,,70"));
    EXPECT_FALSE(LsPageRows.has_value());
}

// With the rule of 2018 loaded, only the persons with a unit difference: Popescu
// and Stan (21 days each) both have a pension base under 3700, only Stan a
// difference.
TEST_F(MinimumTest, RuleOfTheUnitDifferences) {
    exec(QStringLiteral("UPDATE pCorvalt SET baza_cicas=3000") + at(1));
    exec(QStringLiteral("UPDATE pCorvalt SET baza_cicas=3000, cass_oug32018=20") + at(6));
    GCf_OUG3 = 1;
    const auto p = print(&modLsStPl::LsStPlOrd4OUG3);
    EXPECT_EQ(rowOf(p.cells, 1, 3), 0) << p.cells.toStdString();
    EXPECT_EQ(rowOf(p.cells, 6, 3), 4) << p.cells.toStdString();
}

// The days by the piece-work switch and the period: from the hours worked without
// the switch or with the client's object; from the piece-work and time-work hours
// after February 2018, with the overtime hours before. The object changes the days
// shown, not the test.
TEST_F(MinimumTest, DayVariants) {
    struct Case {
        int32_t pieceWork;
        int16_t year, month;
        bool probe;
        bool shownOvertime, shownPieceWork, testedOvertime, testedPieceWork;
    };
    for (const Case& c : {Case{0, 2018, 2, false, false, false, false, false},
                          Case{1, 2018, 2, false, true, true, true, true},
                          Case{1, 2018, 3, false, false, true, false, true},
                          Case{1, 2018, 2, true, false, false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.pieceWork << " " << c.year << "-" << c.month << " " << c.probe);
        GCf_CuAcoReg = Value(c.pieceWork);
        GCf_A_s = c.year;
        GCf_L_s = c.month;
        const QString sql = modLsStPl::ComposeOrd4OUG3Sql(c.probe);
        const QString shown = sql.section(QStringLiteral(" AS Zile"), 0, 0);
        const QString tested = sql.section(QStringLiteral(" FROM "), 1);
        EXPECT_EQ(shown.contains(QStringLiteral("oresup0")), c.shownOvertime);
        EXPECT_EQ(shown.contains(QStringLiteral("oreacord")), c.shownPieceWork);
        EXPECT_EQ(tested.contains(QStringLiteral("oresup0")), c.testedOvertime);
        EXPECT_EQ(tested.contains(QStringLiteral("oreacord")), c.testedPieceWork);
    }
}

}  // namespace
}  // namespace corvalt::lists::somtehntest

namespace corvalt::lists::somtehntest {
namespace {

QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/somtehn/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

class Annex3Test : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        modLsStPl::DocumentClock = [] { return QDate(2024, 6, 3); };
        for (auto [marca, days, lei] : {std::tuple{1, 10, 1500}, std::tuple{2, 5, 500}, std::tuple{8, 2, 300},
                                        std::tuple{11, 3, 300}, std::tuple{9001, 3, 300}})
            exec(QStringLiteral("UPDATE pExtensii SET zsoteh=%1, LeiSoTeh=%2").arg(days).arg(lei) + at(marca));
        for (auto [marca, studies, rural] : {std::tuple{1, 30, 0}, std::tuple{2, 99, 1}, std::tuple{8, 7, 0}})
            exec(QStringLiteral("UPDATE pPerson SET CodStudii=%1, Adr_ESat=%2 WHERE Marca=%3")
                     .arg(studies)
                     .arg(rural)
                     .arg(marca));
        suspension(1, 9, "2024-05-04", "2024-12-31");
        suspension(2, 9, "2024-02-01", "2024-03-31");
        suspension(2, 9, "2024-05-10", "2024-05-31");
        suspension(2, 3, "2024-05-20", "2024-06-30");
        suspension(8, 9, "2024-03-01", "2024-04-15");
    }
    void TearDown() override {
        modLsStPl::DocumentClock = nullptr;
        FlatTest::TearDown();
    }
    static void suspension(int marca, int type, const char* start, const char* end) {
        exec(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd) VALUES (1, %1, "
                            "%2, '%3', %4)")
                 .arg(marca)
                 .arg(type)
                 .arg(QLatin1String(start))
                 .arg(end ? QStringLiteral("'%1'").arg(QLatin1String(end)) : QStringLiteral("NULL")));
    }
};

// golden/somtehn/DERIVATION.md.
TEST_F(Annex3Test, Annex3AgainstTheHandWrittenDump) {
    const auto p = print(&modLsStPl::LsStPlSomajTehnicAnexa3);
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join('|').toStdString();
    EXPECT_EQ(p.cells, golden(QStringLiteral("anexa3.txt")));
    EXPECT_FALSE(LsPageRows.has_value());
}

// A filter of the window narrows the list and the numbering starts at 1; an
// archived month reads the archive's pay rows and the one register of suspensions.
TEST_F(Annex3Test, Annex3FiltersAndArchive) {
    state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
    auto p = print(&modLsStPl::LsStPlSomajTehnicAnexa3);
    EXPECT_EQ(rowTexts(p.cells, 2, 9).mid(0, 3).join(','), QStringLiteral("1,Radu Mihai,1650808400088"));
    EXPECT_EQ(rowTexts(p.cells, 3, 9).join(QString()), QString()) << p.cells.toStdString();
    state().tick(QStringLiteral("ck_Filt(1)"), false);

    exec(QStringLiteral("UPDATE pArhExtensii SET zsoteh=4, LeiSoTeh=400 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND "
                        "Marca=1"));
    liststesting::UseListConfiguration(true);
    InArh = true;
    p = print(&modLsStPl::LsStPlSomajTehnicAnexa3);
    const QStringList row = rowTexts(p.cells, 2, 9);
    // April: Popescu alone, with the archive's person row (education code 0, not the
    // current 30); his suspension of May had not started, none before it.
    EXPECT_EQ(row.join(','), QStringLiteral("1,Popescu Ion,1800101400011,ISCED 0,Urban,%1,,4,400").arg(row.value(5)))
        << p.cells.toStdString();
    EXPECT_EQ(rowTexts(p.cells, 3, 9).join(QString()), QString());
}

}  // namespace
}  // namespace corvalt::lists::somtehntest

// ---- The technical-unemployment forms ----

namespace corvalt::lists::somtehntest {
namespace {

class FormsTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        modLsStPl::ListTemplateTarget = dir.path() + QStringLiteral("/Aplicatii/Corvalt/Corvalt/");
        modLsStPl::DocumentClock = [] { return QDate(2024, 6, 3); };
        // Popescu 5 days, 1000 lei; Radu 3 days, 500; the inactive record and the
        // vacant post have days too and are not counted.
        for (auto [marca, days, lei] : {std::tuple{1, 5, 1000}, std::tuple{8, 3, 500}, std::tuple{11, 2, 200},
                                        std::tuple{9001, 2, 200}})
            exec(QStringLiteral("UPDATE pExtensii SET zsoteh=%1, LeiSoTeh=%2").arg(days).arg(lei) + at(marca));
        exec(QStringLiteral("UPDATE CFGCorvalt SET CodFiscal='RO123', AdrLoc='Ploiesti', AdrStr='Mare', AdrNr='7', "
                            "AdrJud='prahova', Telefon='721000', eMail='a@b.ro', ContBancar='RO49AAAA' WHERE CodNod=1"));
    }
    void TearDown() override {
        modLsStPl::ListTemplateTarget.clear();
        modLsStPl::ListTemplateSource = QStringLiteral(":/lists/templates/");
        modLsStPl::DocumentClock = nullptr;
        FlatTest::TearDown();
    }
    // The form's cells while its preview is open: "(row,col)=text" of the cells asked.
    struct Shown {
        liststesting::Printed printed;
        std::map<std::pair<int, int>, QString> cells;
    };
    // With `pdf`, the form is also written to that test artefact.
    Shown form(void (*routine)(), const std::vector<std::pair<int, int>>& at, const QString& pdf = QString()) {
        Shown s;
        auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst2);
        s.printed = liststesting::PrintGrid(
            grid, false,
            [this, routine] {
                modLsStPl::frmLs = window;
                routine();
            },
            0, [&](const corvalt::print::TabulorGrid& g) {
                for (const auto& rc : at) s.cells[rc] = g.GetCellValue(rc.first, rc.second);
                if (!pdf.isEmpty()) const_cast<corvalt::print::TabulorGrid&>(g).WritePdf(pdf);
            });
        return s;
    }
    QTemporaryDir dir;
};

// Each form with its cells: the count and the sum over the whole unit (the window's
// filter on work place 3 does not change them), the unit's data, the county word,
// the first signatory and the clock's date.
TEST_F(FormsTest, EachFormFilledAtItsCells) {
    state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
    using Cells = std::vector<std::pair<std::pair<int, int>, const char*>>;
    const Cells annex = {{{20, 12}, "2"}, {{21, 6}, "1500"}, {{4, 4}, "SC Exemplu Productie SRL"},
                         {{16, 8}, "SC Exemplu Productie SRL"}, {{5, 5}, "Ploiesti STR. Mare NR. 7"},
                         {{6, 4}, "RO123"}, {{7, 4}, "RO49AAAA"}, {{8, 4}, "721000"}, {{9, 4}, "a@b.ro"},
                         {{12, 9}, "Judeteana"}, {{13, 3}, "PRAHOVA"}, {{19, 4}, "PRAHOVA"}, {{17, 6}, "Ploiesti"},
                         {{18, 4}, "Mare"}, {{18, 12}, "7"}, {{15, 5}, "Ionescu Maria"}, {{28, 8}, "Ionescu Maria"},
                         {{16, 2}, "Director"}, {{27, 8}, "Director"}, {{28, 3}, "03/06/2024"},
                         {{1, 1}, nullptr}};
    const Cells request = {{{21, 5}, "2"}, {{21, 10}, "1500"}, {{4, 4}, "SC Exemplu Productie SRL"},
                           {{12, 9}, "Judeteana"}, {{15, 5}, "Ionescu Maria"}, {{28, 6}, "Ionescu Maria"},
                           {{16, 2}, "Director"}, {{30, 3}, "03/06/2024"}, {{1, 1}, "CERERE"}};
    const Cells declaration = {{{21, 5}, "2"}, {{21, 10}, "1500"}, {{5, 8}, "SC Exemplu Productie SRL"},
                               {{6, 4}, "RO123"}, {{8, 4}, "PRAHOVA"}, {{6, 10}, "Ploiesti"}, {{7, 4}, "Mare"},
                               {{7, 12}, "7"}, {{4, 5}, "Ionescu Maria"}, {{11, 6}, "Ionescu Maria"},
                               {{5, 2}, "Director"}, {{13, 3}, "03/06/2024"}, {{1, 1}, "DECLARATIE"}};
    struct Case {
        const char* name;
        void (*routine)();
        const Cells* cells;
        const char* title;
    };
    for (const Case& c : {Case{"annex 1", &modLsStPl::LsStPlSomajTehnicAnexa1, &annex, "ANEXA 1"},
                          Case{"annex 2", &modLsStPl::LsStPlSomajTehnicAnexa2, &annex, "ANEXA 2"},
                          Case{"request", &modLsStPl::LsStPlSomajTehnicCerere, &request, "CERERE"},
                          Case{"declaration", &modLsStPl::LsStPlSomajTehnicDeclaratie, &declaration, "DECLARATIE"}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> at;
        for (const auto& [rc, text] : *c.cells) at.push_back(rc);
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
        const QString pdf = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/somajtehnic-%1.pdf").arg(QLatin1String(c.title));
        const Shown s = form(c.routine, at, pdf);
        EXPECT_EQ(s.printed.previews, 1);
        EXPECT_TRUE(s.printed.boxes.isEmpty()) << s.printed.boxes.join('|').toStdString();
        for (const auto& [rc, text] : *c.cells)
            EXPECT_EQ(s.cells.at(rc), QLatin1String(text ? text : c.title)) << rc.first << "," << rc.second;
        EXPECT_FALSE(LsPageRows.has_value());
        // The printed form holds every variable text (blanks aside, as pdftotext
        // spaces its columns).
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(tool.waitForFinished(20000));
        QString printed = QString::fromUtf8(tool.readAllStandardOutput());
        printed.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const auto& [rc, text] : *c.cells) {
            QString t = QLatin1String(text ? text : c.title);
            t.remove(QLatin1Char(' '));
            EXPECT_TRUE(printed.contains(t)) << t.toStdString() << "\n" << printed.toStdString();
        }
    }
}

// The county word in any letter case; a month without technical unemployment keeps
// the template's count and sum; an archived month takes the archive's figures and
// unit row, the current signatory.
TEST_F(FormsTest, CountyEmptyMonthAndArchive) {
    for (const char* county : {"bucuresti", "BUCURESTI", "Bucuresti "})
        EXPECT_EQ(modLsStPl::CountyWord(Value(QLatin1String(county))), QStringLiteral("a Municipiului")) << county;
    EXPECT_EQ(modLsStPl::CountyWord(Value()), QStringLiteral("a Municipiului"));
    EXPECT_EQ(modLsStPl::CountyWord(Value(QStringLiteral("Prahova"))), QStringLiteral("Judeteana"));
    exec(QStringLiteral("UPDATE CFGCorvalt SET AdrJud='Bucuresti' WHERE CodNod=1"));
    exec(QStringLiteral("UPDATE pExtensii SET zsoteh=0"));
    auto s = form(&modLsStPl::LsStPlSomajTehnicAnexa1, {{12, 9}, {13, 3}, {20, 12}, {21, 6}, {4, 4}});
    EXPECT_EQ(s.cells.at({12, 9}), QStringLiteral("a Municipiului"));
    EXPECT_EQ(s.cells.at({13, 3}), QStringLiteral("BUCURESTI"));
    EXPECT_EQ(s.cells.at({20, 12}), QStringLiteral("....."));
    EXPECT_EQ(s.cells.at({21, 6}), QStringLiteral("....."));
    EXPECT_EQ(s.cells.at({4, 4}), QStringLiteral("SC Exemplu Productie SRL"));

    exec(QStringLiteral("UPDATE pArhExtensii SET zsoteh=4, LeiSoTeh=400 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND "
                        "Marca IN (1, 2, 3)"));
    exec(QStringLiteral("DELETE FROM ArhCFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=4"));
    exec(QStringLiteral("INSERT INTO ArhCFGCorvalt SELECT * FROM CFGCorvalt WHERE CodNod=1"));
    exec(QStringLiteral("UPDATE ArhCFGCorvalt SET AnDeLucru=2024, LunaDeLucru=4, DenUnit='Unitatea din aprilie', "
                        "NumeSemn1='Alt semnatar' WHERE CodNod=1"));
    liststesting::UseListConfiguration(true);
    InArh = true;
    s = form(&modLsStPl::LsStPlSomajTehnicCerere, {{21, 5}, {21, 10}, {4, 4}, {15, 5}});
    EXPECT_EQ(s.printed.previews, 1) << s.printed.boxes.join('|').toStdString();
    EXPECT_EQ(s.cells.at({21, 5}), QStringLiteral("3"));
    EXPECT_EQ(s.cells.at({21, 10}), QStringLiteral("1200"));
    EXPECT_EQ(s.cells.at({4, 4}), QStringLiteral("Unitatea din aprilie"));
    EXPECT_EQ(s.cells.at({15, 5}), QStringLiteral("Ionescu Maria"));
}

// A template missing from both the folder and the program's own, or a damaged one in
// the folder: the error and no preview.
TEST_F(FormsTest, MissingOrDamagedTemplate) {
    QTemporaryDir empty;
    modLsStPl::ListTemplateSource = empty.path() + QLatin1Char('/');
    auto s = form(&modLsStPl::LsStPlSomajTehnicAnexa1, {});
    EXPECT_EQ(s.printed.previews, 0);
    ASSERT_EQ(s.printed.boxes.size(), 1);
    EXPECT_TRUE(s.printed.boxes[0].contains(QStringLiteral("Eroare la generarea listei - frm_CfgLst1::"
                                                           "LsStPlSomajTehnicAnexa1")))
        << s.printed.boxes[0].toStdString();

    QDir().mkpath(modLsStPl::ListTemplateTarget);
    QFile bad(modLsStPl::ListTemplateTarget + QStringLiteral("SomajTehnicCerere.ogl"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a layout");
    bad.close();
    s = form(&modLsStPl::LsStPlSomajTehnicCerere, {});
    EXPECT_EQ(s.printed.previews, 0);
    EXPECT_EQ(s.printed.boxes.size(), 1);
}

// The installer: a new folder gets the four files, which load; a file already there
// is kept; a folder that cannot be made gives the error naming it.
TEST_F(FormsTest, TemplateInstaller) {
    const QString folder = modLsStPl::ListTemplateTarget;
    EXPECT_EQ(modLsStPl::InstallListTemplates(folder, modLsStPl::ListTemplateSource), 4);
    corvalt::print::TabulorGrid grid;
    for (const char* f : {"SomajTehnicAnexa1.ogl", "SomajTehnicAnexa2.ogl", "SomajTehnicCerere.ogl",
                          "SomajTehnicDeclaratie.ogl"})
        EXPECT_NO_THROW(grid.LoadLayoutFile(folder + QLatin1String(f))) << f;
    QFile own(folder + QStringLiteral("SomajTehnicAnexa1.ogl"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the unit's own");
    own.close();
    EXPECT_EQ(modLsStPl::InstallListTemplates(folder, modLsStPl::ListTemplateSource), 0);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("the unit's own"));
    own.close();

    const QString blocked = dir.path() + QStringLiteral("/a-file");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        modLsStPl::InstallListTemplates(blocked + QStringLiteral("/sub/"), modLsStPl::ListTemplateSource);
        ADD_FAILURE() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_TRUE(e.description().contains(blocked)) << e.description().toStdString();
    }
}

// The figures are the whole unit's: a user limited to his work places, or kept from
// the VIP employees, gets the message and no form.
TEST_F(FormsTest, FullAccessOnly) {
    struct Case {
        const char* name;
        int limitLM, limitVip;
        bool rightLM, rightVip;
        int previews;
    };
    for (const Case& c : {Case{"work places limited", 1, 0, false, true, 0}, Case{"VIP hidden", 0, 1, true, false, 0},
                          Case{"rights over both", 1, 1, true, true, 1}}) {
        SCOPED_TRACE(c.name);
        GCf_AccLimLM = c.limitLM;
        GCf_AccLimVIP = c.limitVip;
        AccesLM = c.rightLM;
        AccesVIP = c.rightVip;
        const auto s = form(&modLsStPl::LsStPlSomajTehnicDeclaratie, {});
        EXPECT_EQ(s.printed.previews, c.previews);
        EXPECT_EQ(s.printed.boxes.size(), size_t(1 - c.previews)) << s.printed.boxes.join('|').toStdString();
    }
}

}  // namespace
}  // namespace corvalt::lists::somtehntest
