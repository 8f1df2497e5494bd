// The allowance list on the list fixture (May 2024, golden/ALLOWANCE.md): the
// layouts by the slot's configuration, allowance 100, the two row filters with the
// header's suffix, and the contribution estimate, on cell dumps written by hand.
#include <QFile>

#include "lists/statements/AllowanceList.h"
#include "lists/statements/tests/grossnet_support.h"
#include "lists/tests/listcore_support.h"
#include "platform/value/testing/TestFolders.h"


namespace corvalt::lists::allowancetest {
namespace {

using corvalt::Value;
using grossnettest::RowCells;

QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class AllowanceTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        modLsStPl::RegisterAllowanceList();
        grossnettest::PlainRules();
        slot(0, 0, 0, 0);
        for (int i = 0; i < 4; ++i) state().level(i, i == 0 || i == 3);
        state().order(2);  // by employee number
    }
    // Slot 3 "Spor conditii", active, with its configuration.
    void slot(double peOre, double pr, double sfl, double sfz) {
        GCf_Sp(0, 3) = Value(int32_t(1));
        GCf_Sp(2, 3) = Value(QStringLiteral(" Spor conditii "));
        GCf_Sp(4, 3) = Value(peOre);
        GCf_Sp(6, 3) = Value(pr);
        GCf_Sp(8, 3) = Value(sfl);
        GCf_Sp(9, 3) = Value(sfz);
    }
    void grant(int marca, const QString& assignments) {
        exec(QStringLiteral("UPDATE pExtensii SET ") + assignments +
             QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca));
    }
    // The list type chosen first (its change sets the window's check boxes), then
    // the estimate and the filters.
    liststesting::Printed print(int n) {
        state().type(5, n, QStringLiteral("3-Spor conditii;100-Lei in zile libere"));
        state().tick(QStringLiteral("ck_OreNemotivate"), estimate_);
        state().tick(QStringLiteral("ck_PuneCentralizator"), notGranted_);
        state().tick(QStringLiteral("ck_PuneCentralizatorCoSF"), withValues_);
        return liststesting::PrintList(window);
    }
    void estimate(bool on) { estimate_ = on; }
    void filters(bool notGranted, bool withValues) {
        notGranted_ = notGranted;
        withValues_ = withValues;
    }

    bool estimate_ = false, notGranted_ = false, withValues_ = false;
};

// The golden dumps: an hour-paid percentage of a sum with the estimate, allowance
// 100, and a fixed sum in new lei whose nets add up with their decimals.
TEST_F(AllowanceTest, CellDumpsOfTheThreeLayouts) {
    struct Case {
        const char* golden;
        int n;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"allowance_hours_estimate.txt", 3,
         [this] {
             slot(1, 10, 500, 0);
             grant(1, QStringLiteral("Ore_Sp3=20, Pr_Sp3=10, SFL_Sp3=500, Sum_Sp3=50, Lei_Sp3=1000"));
             grant(2, QStringLiteral("Ore_Sp3=8, Pr_Sp3=10, SFL_Sp3=500, Sum_Sp3=50, Lei_Sp3=3"));
         }},
        {"allowance_days_off.txt", 100,
         [this] {
             grant(1, QStringLiteral("LeiZLIb=150.5"));
             grant(6, QStringLiteral("LeiZLIb=200"));
         }},
        {"allowance_fixed_newlei.txt", 3,
         [this] {
             slot(0, 0, 0, 0);
             grant(1, QStringLiteral("Sum_Sp3=1234.56, Lei_Sp3=1234.56"));
             grant(2, QStringLiteral("Sum_Sp3=100.25, Lei_Sp3=100.25"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        exec(QStringLiteral("UPDATE pExtensii SET Ore_Sp3=0, Pr_Sp3=0, SFL_Sp3=0, Sum_Sp3=0, Lei_Sp3=0, LeiZLIb=0"));
        c.before();
        estimate(true);  // no effect on allowance 100
        filters(false, true);
        const auto p = print(c.n);
        ASSERT_EQ(p.previews, 1) << p.boxes.join('|').toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(c.golden)));
    }
}

// The layouts by the slot's configuration: the captions from column 7, and the
// person row and total of employee 1 (hours 10, percentage 15, sum 400, fixed 60,
// amount 200).
TEST_F(AllowanceTest, TheLayoutFollowsTheSlotsConfiguration) {
    struct Case {
        const char* name;
        double peOre, pr, sfl, sfz;
        const char* captions;
        const char* person;
        const char* total;
    };
    const Case cases[] = {
        {"fixed sum", 0, 0, 0, 0, "Lei/Luna|LeiSpor", "60,00|200,00", "60,00|200,00"},
        {"percentage", 0, 15, 0, 0, "%|Lei/Luna|LeiSpor", "15|60,00|200,00", "60,00|200,00"},
        {"percentage of a sum", 0, 15, 400, 0, "%|Din|Lei/Luna|LeiSpor", "15|400,00|60,00|200,00",
         "400,00|60,00|200,00"},
        // A positive percentage with only the second sum, and a negative one: the
        // amount alone.
        {"positive, second sum only", 0, 15, 0, 300, "LeiSpor", "200,00", "200,00"},
        {"negative percentage", 0, -5, 0, 0, "LeiSpor", "200,00", "200,00"},
        {"negative percentage by the hour", 1, -5, 0, 0, "Ore|LeiSpor", "10|200,00", "10|200,00"},
        {"fixed sum by the hour", 1, 0, 0, 0, "Ore|Lei/Luna|LeiSpor", "10|60,00|200,00", "10|60,00|200,00"},
    };
    grant(1, QStringLiteral("Ore_Sp3=10, Pr_Sp3=15, SFL_Sp3=400, Sum_Sp3=60, Lei_Sp3=200"));
    filters(false, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot(c.peOre, c.pr, c.sfl, c.sfz);
        const auto p = print(3);
        EXPECT_EQ(RowCells(p.cells, 1, 7), QLatin1String(c.captions));
        EXPECT_EQ(RowCells(p.cells, 3, 7), QLatin1String(c.person)) << p.cells.toStdString();
        EXPECT_EQ(RowCells(p.cells, 4, 7), QLatin1String(c.total));
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |Spor conditii|")));
    }
}

// The row filters and the header's suffix; "with values" wins when both are
// ticked. For allowance 100 "with values" keeps the non-zero amounts of the days
// off and "not granted" does not apply.
TEST_F(AllowanceTest, TheRowFiltersAndTheHeaderSuffix) {
    struct Case {
        const char* name;
        int n;
        bool notGranted, withValues;
        const char* marks;  // the employee numbers listed
        const char* suffix;
    };
    const Case cases[] = {
        {"no filter", 3, false, false, "1,2,3,5,6,7,8,9,10,12", ""},
        {"not granted", 3, true, false, "2,6", " Numai cele marcate cu Neacordat"},
        {"with values", 3, false, true, "1,8", " Numai cele cu valori"},
        {"both", 3, true, true, "1,8", " Numai cele cu valori"},
        {"days off, with values", 100, false, true, "6", " Numai cele cu valori"},
        {"days off, not granted", 100, true, false, "1,2,3,5,6,7,8,9,10,12", " Numai cele marcate cu Neacordat"},
    };
    slot(0, 0, 0, 0);
    grant(1, QStringLiteral("Lei_Sp3=100"));
    grant(8, QStringLiteral("Lei_Sp3=50"));
    grant(2, QStringLiteral("Neac_Sp3=1"));
    grant(6, QStringLiteral("Neac_Sp3=1, LeiZLIb=40"));
    for (int i = 0; i < 4; ++i) state().level(i, i == 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filters(c.notGranted, c.withValues);
        const auto p = print(c.n);
        QStringList marks;
        for (int r = 3; !RowCells(p.cells, r).isEmpty(); ++r) marks << RowCells(p.cells, r, 5).section('|', 0, 0);
        EXPECT_EQ(marks.join(','), QLatin1String(c.marks)) << p.cells.toStdString();
        EXPECT_TRUE(p.cells.contains(QStringLiteral("H5.2 |luna : 05.2024%1|").arg(QLatin1String(c.suffix))))
            << p.cells.toStdString();
    }
}

// The estimate of one amount: pension 25 %, health 10 %, tax 10 %.
TEST_F(AllowanceTest, TheContributionEstimate) {
    struct Case {
        const char* name;
        double amount;
        int16_t majLa1;
        int tipContr, scutAsSA, mcCiAsS, scutImpA;
        const char* cells;  // CAS|CASS|Impozit|Net
    };
    const Case cases[] = {
        // 250 + 100, taxable 650, tax 65.
        {"1000", 1000, 0, 0, 0, 0, 0, "250,00|100,00|65,00|585,00"},
        // 3: pension 0.75 -> 1 either way; health 0.3 -> 1 only with the switch.
        {"3 raised to 1", 3, 1, 0, 0, 0, 0, "1,00|1,00|0,00|1,00"},
        {"3 not raised", 3, 0, 0, 0, 0, 0, "1,00|0,00|0,00|2,00"},
        {"contract 4", 1000, 0, 4, 0, 0, 0, "0,00|100,00|90,00|810,00"},
        {"contract 7", 1000, 0, 7, 0, 0, 0, "0,00|100,00|90,00|810,00"},
        {"ScutAsSA", 1000, 0, 0, 1, 0, 0, "250,00|0,00|75,00|675,00"},
        {"MC_CiAsS", 1000, 0, 0, 0, 1, 0, "250,00|0,00|75,00|675,00"},
        {"ScutImpA", 1000, 0, 0, 0, 0, 1, "250,00|100,00|0,00|650,00"},
        {"nothing", 0, 1, 0, 0, 0, 0, "0,00|0,00|0,00|0,00"},
    };
    slot(0, 0, 0, 0);
    estimate(true);
    for (int i = 0; i < 4; ++i) state().level(i, i == 0);
    state().text(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_MajContLa1 = c.majLa1;
        grant(1, QStringLiteral("Lei_Sp3=%1").arg(c.amount));
        exec(QStringLiteral("UPDATE pCorvalt SET TipContr=%1, ScutAsSA=%2, MC_CiAsS=%3, ScutImpA=%4 WHERE Cod_Unit=1 "
                            "AND Anul=2024 AND Luna=5 AND Marca=1")
                 .arg(c.tipContr)
                 .arg(c.scutAsSA)
                 .arg(c.mcCiAsS)
                 .arg(c.scutImpA));
        const auto p = print(3);
        EXPECT_EQ(RowCells(p.cells, 3, 9), QLatin1String(c.cells)) << p.cells.toStdString();
        const auto e = modLsStPl::EstimateSpor(corvalt::Currency::fromDouble(c.amount), c.tipContr, 0, c.scutAsSA,
                                               c.mcCiAsS, c.scutImpA);
        EXPECT_EQ(QString::number(e.net.toDouble(), 'f', 2).replace('.', ','),
                  QString(QLatin1String(c.cells)).section('|', -1));
    }
}

// Group totals without the estimate: the work-place totals between the persons,
// the page closed after each with "Fiecare loc de munca", and the running number
// starting again on the next page.
TEST_F(AllowanceTest, WorkPlaceTotalsEndTheirPages) {
    slot(0, 0, 0, 0);
    grant(1, QStringLiteral("Lei_Sp3=100"));  // LM 1
    grant(7, QStringLiteral("Lei_Sp3=20"));   // LM 1
    grant(2, QStringLiteral("Lei_Sp3=30"));   // LM 2
    filters(false, true);
    for (int i = 0; i < 4; ++i) state().level(i, i != 2);
    state().tick(QStringLiteral("x_SaltSemn(0)"));
    const auto p = print(3);
    EXPECT_EQ(RowCells(p.cells, 3), QStringLiteral("LOC DE MUNCA : 1 - Atelier"));
    EXPECT_EQ(RowCells(p.cells, 4, 1).section('|', 0, 0), QStringLiteral("1"));
    EXPECT_EQ(RowCells(p.cells, 5, 1).section('|', 0, 0), QStringLiteral("2"));
    EXPECT_EQ(RowCells(p.cells, 6), QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier|0,00|120,00"));
    EXPECT_EQ(RowCells(p.cells, 7), QStringLiteral("LOC DE MUNCA : 2 - Birou"));
    EXPECT_EQ(RowCells(p.cells, 8, 1).section('|', 0, 0), QStringLiteral("1"));
    EXPECT_EQ(RowCells(p.cells, 9), QStringLiteral("TOTAL LOC DE MUNCA : 2 - Birou|0,00|30,00"));
    EXPECT_EQ(RowCells(p.cells, 10), QStringLiteral("T O T A L    G E N E R A L : |0,00|150,00"));
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 7, 10}));
}

// The group rows with the three levels and without the commission level, on two
// sets of amounts: the captions and totals of a commission without a pCoPlata
// row (2) end in " - " with no name.
TEST_F(AllowanceTest, GroupRowsByCommissionAndWorkPlace) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        std::vector<std::pair<int, int>> amounts;  // employee, Lei_Sp3
        QStringList rows;                          // from row 3
    };
    const QString p1 = QStringLiteral("|1800101400011|Popescu Ion|1|INGINER|0,00|10,00");
    const QString p2 = QStringLiteral("|2850202400022|Ionescu Maria|2|ECONOMIST|0,00|20,00");
    const QString p3 = QStringLiteral("|1750303400033|Vasilescu Dan|3|INGINER|0,00|30,00");
    const QString p9 = QStringLiteral("|1770909400099|Toma Ilie|9|ECONOMIST|0,00|40,00");
    const QString cp1 = QStringLiteral("COMISIA DE PLATA : 1 - Comisia 1");
    const QString cp2 = QStringLiteral("COMISIA DE PLATA : 2 - ");
    const QString lm1 = QStringLiteral("LOC DE MUNCA : 1 - Atelier");
    const QString lm2 = QStringLiteral("LOC DE MUNCA : 2 - Birou");
    const auto total = [](const QString& caption, const char* sum) {
        return QStringLiteral("TOTAL ") + caption + QStringLiteral("|0,00|") + QLatin1String(sum);
    };
    const QString general = QStringLiteral("T O T A L    G E N E R A L : |0,00|");
    const Case cases[] = {
        // Commission 1 (LM 1, LM 2), then commission 2 (LM 1, LM 2): another
        // commission and another work place closes both and opens both.
        {"all levels",
         {0, 1, 2, 3},
         {{1, 10}, {2, 20}, {3, 30}, {9, 40}},
         {cp1, lm1, QStringLiteral("1") + p1, total(lm1, "10,00"), lm2, QStringLiteral("2") + p2, total(lm2, "20,00"),
          total(cp1, "30,00"), cp2, lm1, QStringLiteral("3") + p3, total(lm1, "30,00"), lm2,
          QStringLiteral("4") + p9, total(lm2, "40,00"), total(cp2, "70,00"), general + QStringLiteral("100,00")}},
        // Another commission, the same work-place code: work-place total, commission
        // total, commission caption, work-place caption.
        {"same work place",
         {0, 1, 2, 3},
         {{1, 10}, {3, 30}},
         {cp1, lm1, QStringLiteral("1") + p1, total(lm1, "10,00"), total(cp1, "10,00"), cp2, lm1,
          QStringLiteral("2") + p3, total(lm1, "30,00"), total(cp2, "30,00"), general + QStringLiteral("40,00")}},
        // Without the commission level a change of commission within one work
        // place writes nothing.
        {"no commission level",
         {0, 1, 3},
         {{1, 10}, {3, 30}},
         {lm1, QStringLiteral("1") + p1, QStringLiteral("2") + p3, total(lm1, "40,00"),
          general + QStringLiteral("40,00")}},
    };
    slot(0, 0, 0, 0);
    filters(false, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp3=0"));
        for (const auto& [marca, amount] : c.amounts) grant(marca, QStringLiteral("Lei_Sp3=%1").arg(amount));
        for (int i = 0; i < 4; ++i)
            state().level(i, std::find(c.levels.begin(), c.levels.end(), i) != c.levels.end());
        state().order(2);
        const auto p = print(3);
        QStringList rows;
        for (int r = 3; !RowCells(p.cells, r).isEmpty(); ++r) rows << RowCells(p.cells, r);
        EXPECT_EQ(rows.join('\n'), c.rows.join('\n'));
    }
}

// Nobody matches: the status text alone, no preview; a refused statement: the
// record-set box.
TEST_F(AllowanceTest, NoRowsAndARefusedStatement) {
    slot(0, 0, 0, 0);
    filters(false, true);
    auto p = print(3);
    EXPECT_EQ(p.previews, 0);
    EXPECT_TRUE(p.boxes.isEmpty());
    exec(QStringLiteral("ALTER TABLE pFunctii RENAME TO pFunctiiAlte"));
    filters(false, false);
    p = print(3);
    EXPECT_EQ(p.previews, 0);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].startsWith(QStringLiteral("Eroare la obtinerea recordsetului"))) << p.boxes[0].toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului::GetRcsSpor")));
}

// An archived month reads the archive's extension rows.
TEST_F(AllowanceTest, AnArchivedMonthReadsTheArchive) {
    liststesting::UseListConfiguration(true);
    slot(0, 0, 0, 0);
    exec(QStringLiteral("UPDATE pArhExtensii SET Sum_Sp3=70, Lei_Sp3=70 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND "
                        "Marca=5"));
    grant(1, QStringLiteral("Lei_Sp3=100"));  // the working month's: not listed
    filters(false, true);
    const auto p = print(3);
    EXPECT_EQ(RowCells(p.cells, 3), QStringLiteral("1|2900505400055|Marin Ana|5|ECONOMIST|70,00|70,00"));
    EXPECT_EQ(RowCells(p.cells, 4), QStringLiteral("T O T A L    G E N E R A L : |70,00|70,00"));
}

}  // namespace
}  // namespace corvalt::lists::allowancetest
