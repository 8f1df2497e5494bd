// The summary blocks under the four-row statement over the list fixture: the
// whole-unit block and the commission blocks, in the layout before 2018 and in the one
// from 2018, against amounts worked out by hand from the month's rates.
#include <algorithm>
#include <map>

#include "lists/ListWindow.h"
#include "lists/statements/tests/extins_support.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::extcenttest {
namespace {

using corvalt::Value;

// One block of the dump: its title, then per body row (from the heading, 0) the
// groups written, "<label>=<amount>"; a group without either (blank cells give no
// dump line) is left out.
struct Block {
    int title = 0;  // the title's row
    QString titleText;
    std::map<int, QStringList> rows;
};

std::vector<Block> blocks(const QString& dump) {
    std::map<int, std::map<int, QString>> cells;
    for (const QString& l : dump.split(QLatin1Char('\n'))) {
        if (!l.startsWith(QLatin1Char('R'))) continue;
        const int r = l.section(QLatin1Char(' '), 0, 0).mid(1).toInt();
        const int c = l.section(QLatin1Char(' '), 1, 1).mid(1).toInt();
        cells[r][c] = l.section(QLatin1Char('|'), 1, 1);
    }
    std::vector<Block> out;
    for (const auto& [r, row] : cells) {
        const auto first = row.find(1);
        if (first == row.end() || !first->second.startsWith(QStringLiteral("Contributii "))) continue;
        Block b;
        b.title = r - 1;
        if (cells.count(r - 1) && cells.at(r - 1).count(1)) b.titleText = cells.at(r - 1).at(1);
        for (int k = 0; k <= 12; ++k) {
            if (!cells.count(r + k)) continue;
            const auto& cs = cells.at(r + k);
            QStringList groups;
            for (const auto& [label, amount] : {std::pair{1, 8}, std::pair{10, 15}, std::pair{17, 21}}) {
                const bool hasLabel = cs.count(label), hasAmount = cs.count(amount);
                if (!hasLabel && !hasAmount) continue;
                groups << (hasLabel ? cs.at(label) : QString()) + QLatin1Char('=') +
                              (hasAmount ? cs.at(amount) : QString());
            }
            b.rows[k] = groups;
        }
        out.push_back(b);
    }
    return out;
}

const Block* byTitle(const std::vector<Block>& bs, const QString& title) {
    for (const Block& b : bs)
        if (b.titleText == title) return &b;
    return nullptr;
}

class ExtCentTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        extinstest::MinimalConfiguration();
        for (int i = 0; i < 4; ++i) state().level(i, i == 3);
        state().tick(QStringLiteral("ck_SemnInFooter"))
            .tick(QStringLiteral("ck_PuneCentralizator"))
            .tick(QStringLiteral("ck_PuneCentralizatorCoSF"));
        // Employer rates of the work-condition groups over the individual 25 %: 8 %,
        // 4 %, 0.
        GCf_C_CASin = Value(25.0);
        GCf_C_CAS1 = Value(33.0);
        GCf_C_CAS2 = Value(29.0);
        GCf_C_CAS3 = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        GCf_pCAsM = Value(2.25);
        GCf_pCAsMConstructii = Value(0.3375);
        GCf_MajContLa1 = 1;
        for (Value* v : {&GCf_Cu_AsS, &GCf_Cu_Som, &GCf_Cu_SomN, &GCf_Ca_Som, &GCf_Cu_ITM, &GCf_C_CASamBp, &GCf_pFUSan,
                         &GCf_pFGarS})
            *v = Value(0.0);
        // CAS bases: Popescu group 1, Radu (commission 1) and Toma (commission 2) group 2,
        // Stan group 3; the CAM bases of the three (Popescu's food deduction 100).
        for (const auto& [marca, group, base] : {std::tuple{liststesting::kPopescu, 1, 6000},
                                                 std::tuple{liststesting::kRadu, 2, 20000},
                                                 std::tuple{liststesting::kToma, 2, 10500},
                                                 std::tuple{liststesting::kStan, 3, 4000}})
            exec(QStringLiteral("UPDATE pCorvalt SET Grupa=%1, Baza_CiCAS=%2, Baza_CAsM=%3").arg(group).arg(base).arg(
                     marca == liststesting::kStan ? 0 : base) +
                 at(marca));
    }
    static QString at(int marca, int year = 2024, int month = 5) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(year).arg(month).arg(marca);
    }
    // The certificates: Radu 300 of code 0 and Popescu 150 of code 4 (health fund),
    // Marin 200 of code 6 (accident fund).
    static void certificates(int year, int month) {
        for (const auto& [marca, code, lba] : {std::tuple{liststesting::kRadu, 0, 300},
                                               std::tuple{liststesting::kPopescu, 4, 150},
                                               std::tuple{liststesting::kMarin, 6, 200}})
            exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, LBu, LBa) VALUES "
                                "(1, %1, %2, %3, %4, 0, %5)")
                     .arg(year)
                     .arg(month)
                     .arg(marca)
                     .arg(code)
                     .arg(lba));
    }
    liststesting::Printed print() {
        state().type(0, 1, QStringLiteral("1-Extinse (4rd)"));
        return liststesting::PrintList(window);
    }
};

// May 2024, from 2018's layout. Whole unit (10 persons): SalBaza 61101, CastigBrut
// 78500; health-fund certificates 300 + 150, accident fund 200; CiCAS 19625, CiAsS
// 7850, Impozit 5105. Group bases: 2: 20000 + 10500, 1: 6000 (Stan's group 3 adds
// nothing); employer CAS 8 % x 6000 + 4 % x 30500 = 480 + 1220 = 1700. Sick-leave
// bases: group 2 Radu's 300, group 1 Popescu's 150: 12 + 12 = 24. CAM base 5900 +
// 20000 + 10500 = 36400, 2.25 % = 819; no construction persons in 2024. Total
// 5105 + 19625 + 7850 = 32580, employer 1700 + 24 + 819 = 2543, to pay 35123.
// Commission 1 (Popescu, Ionescu, Stan, Dobre, Radu, Enache, Georgescu): SalBaza
// 37701, CastigBrut 49300, CiCAS 12325, CiAsS 4930, Impozit 3206; CAS 480 + 800 =
// 1280, 24 on the certificates; CAM 2.25 % x 25900 = 582.75: 583; totals 20461, 1887,
// 22348. Commission 2 (Vip, Marin, Toma), which has no name: SalBaza 23400, CastigBrut
// 29200, accident fund 200, CiCAS 7300, CiAsS 2920, Impozit 1899, CAS 4 % x 10500 =
// 420, CAM 2.25 % x 10500 = 236.25: 236; totals 12119, 656, 12775.
TEST_F(ExtCentTest, BlocksFrom2018ForTheUnitAndEachCommission) {
    certificates(2024, 5);
    auto p = print();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    auto bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 3u);
    const Block& unit = bs[0];
    EXPECT_EQ(unit.titleText, QString());
    const std::map<int, QStringList> expected = {
        {0, {"Contributii PERSOANE - 10=", "Contributii ANGAJATOR =", "DE PLATA="}},
        {1, {"Salar negociat=61101", "Baza CAS cond deosebite =30500", "Impozit=5105"}},
        {2, {"Venit brut=78500", "Baza CAS cond speciale =6000", "CAS unitate =1724"}},
        {3, {"d. c. foi de boala F.S.=0", "CAS unitate =1700", "CAS individual =19625"}},
        {4, {"d. c. foi boala FNUASS=450", "Baza CAS FB cond deosebite=300", "CASS total=7850"}},
        {5, {"d. c. foi boala FAAMBP=200", "Baza CAS FB cond speciale=150", "Contrib asig. pt. munca =819"}},
        {6, {"CAS indiv. 25,00%=19625", "CAS unit. cf. OUG 158/2005=24"}},
        {7, {"Asig. sanatate 10,00%=7850", "Baza CAsigMunca =36400"}},
        {8, {"Impozit salar=5105", "Contrib asig. pt. munca =819"}},
        {9, {"Ajutoare deces BASS=0"}},
        {10, {"TOTAL=32580", "=2543", "=35123"}},
    };
    EXPECT_EQ(unit.rows, expected) << p.cells.toStdString();
    // The whole unit starts a page; the commissions follow it 14 rows apart, in the
    // order the database gives them.
    EXPECT_TRUE(std::find(p.rowStarts.begin(), p.rowStarts.end(), unit.title) != p.rowStarts.end());
    EXPECT_EQ(bs[1].title, unit.title + 14);
    EXPECT_EQ(bs[2].title, unit.title + 28);
    EXPECT_TRUE(std::find(p.rowStarts.begin(), p.rowStarts.end(), bs[1].title) == p.rowStarts.end());

    const Block* one = byTitle(bs, QStringLiteral("Comisia de plata: 1-Comisia 1"));
    const Block* two = byTitle(bs, QStringLiteral("Comisia de plata: 2-"));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->rows.at(0).first(), QStringLiteral("Contributii PERSOANE - 7="));
    EXPECT_EQ(one->rows.at(1), (QStringList{"Salar negociat=37701", "Baza CAS cond deosebite =20000", "Impozit=3206"}));
    EXPECT_EQ(one->rows.at(3).mid(1), (QStringList{"CAS unitate =1280", "CAS individual =12325"}));
    EXPECT_EQ(one->rows.at(7).last(), QStringLiteral("Baza CAsigMunca =25900"));
    EXPECT_EQ(one->rows.at(10), (QStringList{"TOTAL=20461", "=1887", "=22348"}));
    EXPECT_EQ(two->rows.at(0).first(), QStringLiteral("Contributii PERSOANE - 3="));
    EXPECT_EQ(two->rows.at(5).first(), QStringLiteral("d. c. foi boala FAAMBP=200"));
    EXPECT_EQ(two->rows.at(10), (QStringList{"TOTAL=12119", "=656", "=12775"}));

    // The employee type chosen names the persons; a filter on commission 1 leaves the
    // whole unit with commission 1's figures and commission 2's block with zeros.
    state()
        .tick(QStringLiteral("ck_Filt(0)"))
        .text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"))
        .tick(QStringLiteral("ck_Filt(2)"))
        .id(QStringLiteral("DBcb_TipAnga"), Value(int32_t(0)));
    p = print();
    bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 3u);
    // Ionescu is of employee type 1: commission 1 without him.
    EXPECT_EQ(bs[0].rows.at(0).first(), QStringLiteral("Contributii ANGAJATI - 6="));
    EXPECT_EQ(bs[0].rows.at(1).first(), QStringLiteral("Salar negociat=35400"));
    two = byTitle(bs, QStringLiteral("Comisia de plata: 2-"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->rows.at(0).first(), QStringLiteral("Contributii ANGAJATI - 0="));
    for (int k = 1; k <= 9; ++k)
        for (const QString& g : two->rows.at(k)) EXPECT_TRUE(g.endsWith(QStringLiteral("=0"))) << k << g.toStdString();
    EXPECT_EQ(two->rows.at(10), (QStringList{"TOTAL=0", "=0", "=0"}));
    // Any other type names the collaborators: Ionescu alone.
    state().id(QStringLiteral("DBcb_TipAnga"), Value(int32_t(1)));
    EXPECT_EQ(blocks(print().cells)[0].rows.at(0).first(), QStringLiteral("Contributii COLABORATORI - 1="));
}

// The employer's top-up of Ord. 16/2022 (Stan: pension 68, health 28) is paid over with
// the employees' contributions, as the OUG 3/2018 transfer is: CAS 19625 + 68 = 19693,
// CASS 7850 + 28 = 7878; the persons' total 32580 + 96 = 32676, to pay 35123 + 96 =
// 35219 (the employer's 2543 unchanged).
TEST_F(ExtCentTest, TheMinimumWageTopUpIsPaidOverWithTheContributions) {
    certificates(2024, 5);
    exec(QStringLiteral("UPDATE pCorvalt SET CAS_ORD162022=68, CASS_ORD162022=28") + at(liststesting::kStan));
    state().tick(QStringLiteral("ck_PuneCentralizatorCoSF"), false);
    const auto p = print();
    const auto bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 1u) << p.cells.toStdString();
    const Block& unit = bs[0];
    EXPECT_EQ(unit.rows.at(3).last(), QStringLiteral("CAS individual =19693"));
    EXPECT_EQ(unit.rows.at(4).last(), QStringLiteral("CASS total=7878"));
    EXPECT_EQ(unit.rows.at(6).first(), QStringLiteral("CAS indiv. 25,00%=19693"));
    EXPECT_EQ(unit.rows.at(7).first(), QStringLiteral("Asig. sanatate 10,00%=7878"));
    EXPECT_EQ(unit.rows.at(10), (QStringList{"TOTAL=32676", "=2543", "=35219"}));
}

// Rows R + 13 and R + 14 of a 2018 block stay empty; only the boxes ticked give blocks.
TEST_F(ExtCentTest, TheBoxesChooseTheBlocksAndTheLastTwoRowsStayEmpty) {
    state().tick(QStringLiteral("ck_PuneCentralizatorCoSF"), false);
    auto p = print();
    auto bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 1u);
    const int R = bs[0].title - 1;
    for (const QString& l : p.cells.split(QLatin1Char('\n')))
        for (int r : {R + 13, R + 14})
            EXPECT_FALSE(l.startsWith(QStringLiteral("R%1 ").arg(r))) << l.toStdString();
    EXPECT_EQ(bs[0].rows.count(11), 0u);

    state().tick(QStringLiteral("ck_PuneCentralizator"), false).tick(QStringLiteral("ck_PuneCentralizatorCoSF"));
    bs = blocks(print().cells);
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_FALSE(bs[0].titleText.isEmpty());
    state().tick(QStringLiteral("ck_PuneCentralizatorCoSF"), false);
    EXPECT_TRUE(blocks(print().cells).empty());
}

// The construction persons' CAM, in June 2022 with the facilities of setting 2:
// Ionescu (CuCAsM, BenefFC 1) with a CAM base of 4500: 0.3375 % rounded to 0.0034 x
// 4500 = 15.3: 15; the block's CAM base takes every person: 36400 + 4500 = 40900, 2.25
// % = 920.25: 920; CAM 935. Employer total 1700 + 935 (no certificates copied).
TEST_F(ExtCentTest, CamWithConstructionPersons) {
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CAsM=4500, CuCAsM=1, BenefFC=1") + at(liststesting::kIonescu));
    liststesting::CopyWorkingMonth(*DBConn, 2022, 6);
    GCf_A_s = 2022;
    GCf_L_s = 6;
    GCf_BenefConstructii = Value(int32_t(2));
    state().tick(QStringLiteral("ck_PuneCentralizatorCoSF"), false);
    auto bs = blocks(print().cells);
    ASSERT_EQ(bs.size(), 1u);
    EXPECT_EQ(bs[0].rows.at(7).last(), QStringLiteral("Baza CAsigMunca =40900"));
    EXPECT_EQ(bs[0].rows.at(8).last(), QStringLiteral("Contrib asig. pt. munca =935"));
    EXPECT_EQ(bs[0].rows.at(10).at(1), QStringLiteral("=2635"));
    // Without the facilities the base alone: 920.
    GCf_BenefConstructii = Value(int32_t(0));
    bs = blocks(print().cells);
    EXPECT_EQ(bs[0].rows.at(8).last(), QStringLiteral("Contrib asig. pt. munca =920"));
}

// The bank filter narrows the block's sums and the unit totals alike: bank 10 holds
// Popescu and Radu (commission 1): SalBaza 4300 + 16000, CAS 8 % x 6000 + 4 % x 20000
// = 1280, CAM 2.25 % x (5900 + 20000) = 582.75: 583; commission 2 shows zeros.
TEST_F(ExtCentTest, TheBankFilterNarrowsTheBlocks) {
    state().tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
    const auto p = print();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    const auto bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 3u);
    EXPECT_EQ(bs[0].rows.at(0).first(), QStringLiteral("Contributii PERSOANE - 2="));
    EXPECT_EQ(bs[0].rows.at(1).first(), QStringLiteral("Salar negociat=20300"));
    EXPECT_EQ(bs[0].rows.at(3).at(1), QStringLiteral("CAS unitate =1280"));
    EXPECT_EQ(bs[0].rows.at(8).last(), QStringLiteral("Contrib asig. pt. munca =583"));
    const Block* two = byTitle(bs, QStringLiteral("Comisia de plata: 2-"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->rows.at(10), (QStringList{"TOTAL=0", "=0", "=0"}));
}

class ExtCent2017Test : public ExtCentTest {
protected:
    void SetUp() override {
        ExtCentTest::SetUp();
        // Rates of 2017: groups 8 %, 4 % and 2 % over the individual 10.5 %.
        GCf_C_CASin = Value(10.5);
        GCf_C_CAS1 = Value(18.5);
        GCf_C_CAS2 = Value(14.5);
        GCf_C_CAS3 = Value(12.5);
        GCf_Cu_AsS = Value(5.2);
        GCf_Cu_Som = Value(0.5);
        GCf_Cu_SomN = Value(0.5);
        GCf_Ca_Som = Value(0.5);
        GCf_Cu_ITM = Value(0.75);
        GCf_C_CASamBp = Value(0.15);
        GCf_pFUSan = Value(0.85);
        GCf_pFGarS = Value(0.25);
        GCf_MkFGar = 1;
        GCf_BzPSPlaf = Value(int32_t(0));
        // No minimum-wage base in 2017-08 to 2019-12 (a setting other tests of the
        // process may leave on).
        GCf_Ord42017 = 0;
        GCf_CASSplaf = 0;
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=6000, CuFGarS=1, Baza_CiSom=160, Baza_FdGar=160, TipAsigD112=1") +
             at(liststesting::kPopescu));
        exec(QStringLiteral("UPDATE pCorvalt SET CiSom=100") + at(liststesting::kRadu));
    }
    void month(int year, int m) {
        liststesting::CopyWorkingMonth(*DBConn, year, m);
        certificates(year, m);
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(m);
        state().tick(QStringLiteral("ck_PuneCentralizatorCoSF"), false);
    }
};

// May 2017, before 2018's layout, the whole unit. Employer CAS 8 % x 6000 + 4 % x
// 30500 + 2 % x 4000 = 1780 (no sick-leave CAS base). Health 5.2 % x Popescu's gross
// 6000 = 312. Unemployment of the contributors 0.5 % x 160 = 0.8, shown 1; of the
// others 0. Labour inspectorate 0.75 % x 6000 = 45. Accident fund 0.15 % x 40500 (the
// four CAS bases) = 60.75: 61; to pay 61 - 200 (Marin's certificate) - 20 (10 % of it,
// health) - 2 (0.85 % of it, 1.7) = -161. Leave contribution 0.85 % x 6000 = 51.
// Guarantee fund 0.25 % x 160 = 0.4, shown 1. Persons 5105 + 19625 + 7850 + 100 =
// 32680; employer 1780 + 312 + 0 + 1 + 0 + 51 + 45 + 61 + 1 = 2251; to pay 34931.
TEST_F(ExtCent2017Test, BlockBefore2018) {
    month(2017, 5);
    const auto p = print();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    const auto bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 1u);
    const std::map<int, QStringList> expected = {
        {0, {"Contributii PERSOANE - 10=", "Contributii ANGAJATOR =", "DE PLATA="}},
        {1, {"Salar negociat=61101", "CAS unitate =1780", "Impozit=5105"}},
        {2, {"Venit brut=78500", "CAS unit. cf. OUG 158/2005=0", "CAS unitate=1780"}},
        {3, {"d. c. foi de boala F.S.=0", "Asig. sanatate 5,20%=312", "CAS individual =19625"}},
        {4, {"d. c. foi boala FNUASS=450", "Asig. san. din FAAMBP 10,00%=20", "CASS =8162"}},
        {5, {"d. c. foi boala FAAMBP=200", "Somaj. contr. 0,50%=1", "Somaj =101"}},
        {6, {"Somaj 0,50%=100", "Somaj. necontr. 0,50%=0"}},
        {7, {"CAS indiv. 10,50%=19625", "Comision cam. m-ca 0,75%=45", "Comision cam. m-ca =45"}},
        {8, {"Asig. sanatate 10,00%=7850", "Fond accidente 0,150%=61", "Fond accidente =-161"}},
        {9, {"Impozit salar=5105", "Contr. pt. conc. si ind. 0,85%=51"}},
        {10, {"Ajutoare deces BASS=0", " d.c. CPCI din FAAMBP=2", "Contr. pt. conc. si ind. 0,85%=51"}},
        {11, {"Brut fara som.teh.=78500", "Fd. garantare 0,25%=1", "Fd. garantare 0,25%=1"}},
        {12, {"TOTAL=32680", "=2251", "=34931"}},
    };
    EXPECT_EQ(bs[0].rows, expected) << p.cells.toStdString();
}

// The edge cases of the earlier layout: an accident fund of 0 (rate 0) and one made
// negative by the certificates are written; the grouped CAS under 1 is 1 with the
// switch and 0 without, the health amount under 1 rounds half up to 0.
TEST_F(ExtCent2017Test, EdgeCasesBefore2018) {
    month(2017, 5);
    GCf_C_CASamBp = Value(0.0);
    auto bs = blocks(print().cells);
    EXPECT_EQ(bs[0].rows.at(8).mid(1), (QStringList{"Fond accidente 0,000%=0", "Fond accidente =-222"}));
    // Only Stan's base at 0.01 %: 0.4; health 0.006 % x 6000 = 0.36.
    for (Value* v : {&GCf_C_CAS1, &GCf_C_CAS2}) *v = GCf_C_CASin;
    GCf_C_CAS3 = Value(10.51);
    GCf_Cu_AsS = Value(0.006);
    bs = blocks(print().cells);
    EXPECT_EQ(bs[0].rows.at(1).at(1), QStringLiteral("CAS unitate =1"));
    EXPECT_EQ(bs[0].rows.at(3).at(1), QStringLiteral("Asig. sanatate 0,01%=0"));
    GCf_MajContLa1 = 0;
    bs = blocks(print().cells);
    EXPECT_EQ(bs[0].rows.at(1).at(1), QStringLiteral("CAS unitate =0"));
    EXPECT_EQ(bs[0].rows.at(5).at(1), QStringLiteral("Somaj. contr. 0,50%=1")) << "at least 1 whatever the switch";
}

// From the guarantee fund on, an amount that cannot be read counts 0 and the clerk is
// told before the preview; before it, the failure ends the statement's list.
TEST_F(ExtCent2017Test, AFailingAmountLateInTheBlockCountsZero) {
    month(2017, 5);
    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN Baza_FdGar TO Baza_FdGar_x"));
    auto p = print();
    EXPECT_EQ(p.previews, 1);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("LsSt_PuneCentralizatorExt"))) << p.boxes[0].toStdString();
    auto bs = blocks(p.cells);
    ASSERT_EQ(bs.size(), 1u);
    EXPECT_EQ(bs[0].rows.at(11).at(1), QStringLiteral("Fd. garantare 0,25%=0"));
    EXPECT_EQ(bs[0].rows.at(12), (QStringList{"TOTAL=32680", "=2250", "=34930"}));

    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN Baza_FdGar_x TO Baza_FdGar"));
    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN Baza_CiSom TO Baza_CiSom_x"));
    p = print();
    EXPECT_EQ(p.previews, 0);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("Eroare la generarea listei"))) << p.boxes[0].toStdString();
}

// December 2017 takes the earlier layout, January 2018 the later one: the employer's
// first row is the grouped CAS 1780 of May's derivation, then the group-2 base.
TEST_F(ExtCent2017Test, TheMonthChoosesTheLayout) {
    struct Case {
        int year, month;
        const char* employerRow1;
        size_t rows;
    };
    for (const Case& c : {Case{2017, 12, "CAS unitate =1780", 13}, Case{2018, 1, "Baza CAS cond deosebite =30500", 11}}) {
        SCOPED_TRACE(c.year * 100 + c.month);
        month(c.year, c.month);
        const auto bs = blocks(print().cells);
        ASSERT_EQ(bs.size(), 1u);
        EXPECT_EQ(bs[0].rows.at(1).at(1), QLatin1String(c.employerRow1));
        EXPECT_EQ(bs[0].rows.size(), c.rows);
    }
}

}  // namespace
}  // namespace corvalt::lists::extcenttest
