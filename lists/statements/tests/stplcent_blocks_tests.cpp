// The closing blocks of the payroll summary, each called on a cursor over the list
// window's grid: the declarations up to 2010 with the sick-leave fund and the labour
// chamber, the D112 obligations and the average head counts, the state-budget
// quarters. Expected rows and amounts are worked out beside each case.
#include <set>
#include <vector>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "lists/statements/CentBlocks.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/statements/tests/extins_support.h"
#include "lists/tests/listcore_support.h"
#include "pay/modBzClcUnit.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Session.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::stplcentblockstest {

namespace modBzClcUnit = pay::modBzClcUnit;
namespace {

using corvalt::Currency;
using corvalt::Value;

class CentBlocksTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        extinstest::MinimalConfiguration();
        for (Value* v : {&GCf_CASplaf, &GCf_NrSMed, &GCf_SalMed, &GCf_C_CASin, &GCf_Cu_Som, &GCf_Cu_SomN, &GCf_pFGarS,
                         &GCf_pFUSan, &GCf_Cu_ITM, &GCf_BzPSPlaf, &GCf_SalMin, &GCf_C_CAS1, &GCf_C_CAS2, &GCf_C_CAS3,
                         &GCf_Cu_AsS, &GCf_Ca_AsS, &GCf_Ca_Som, &GCf_PCastigMed})
            values_.emplace_back(v, *v);
        for (int16_t* v : {&GCf_CuFdSolidaritate, &GCf_MajContLa1, &GCf_OUG79, &GCf_OUG3, &GCf_OUG8, &GCf_ZiNorm})
            flags_.emplace_back(v, *v);
        date34_ = GCf_DataOUG34;
        c.grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        reset();
    }
    // An empty summary grid: the header rows, the cursor under them at number 10.
    void reset(int nr = 10) {
        modLsUtils::ClearListGrid(c.grid);
        c.grid->InsertCols(1, 5);
        c.grid->InsertRows(1, 3);
        c.row = 3;
        c.rowsPerPage = 200;
        c.rowsLeft = 197;
        c.nr = nr;
    }
    void TearDown() override {
        // The month's rates and rule switches as the next test expects them.
        for (auto& [v, saved] : values_) *v = saved;
        for (auto& [v, saved] : flags_) *v = saved;
        GCf_DataOUG34 = date34_;
        ListCoreTest::TearDown();
    }
    // The rows written under row 3: "<number>|<text>|<secondary>|<amount>".
    QStringList lines() const {
        QStringList out;
        for (int r = 4; r <= c.grid->GetRowCount(); ++r)
            out << c.grid->GetCellValue(r, 1) + QLatin1Char('|') + c.grid->GetCellValue(r, 2) + QLatin1Char('|') +
                       c.grid->GetCellValue(r, 4) + QLatin1Char('|') + c.grid->GetCellValue(r, 5);
        return out;
    }
    static void month(int year, int m) {
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(m);
    }
    // The list month copied to another month of other rules, which becomes the month
    // in context.
    static void month0(int year, int m) {
        month(liststesting::kYear, liststesting::kMonth);
        liststesting::CopyWorkingMonth(*DBConn, year, m);
        month(year, m);
    }
    bool postgres() const {
        return stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    }
    modLsStPl::CentCursor c;
    std::vector<std::pair<Value*, Value>> values_;
    std::vector<std::pair<int16_t*, int16_t>> flags_;
    QString date34_;
};

// ---- Declarations up to 2010 ----

// The declaration tables belong to the declaration areas; where the schema has none
// (the unemployment declaration's) the test makes it with the columns the blocks read.
void declarationTables() {
    if (!modLsStPl::cent::HasTable(QStringLiteral("pXA12")))
        DBConn->Execute(QStringLiteral(
            "CREATE TABLE pXA12 (Cod_Unit INTEGER, An INTEGER, Ln INTEGER, NrM NUMERIC(10,2), FS NUMERIC(18,4), "
            "FSS NUMERIC(18,4), FSD NUMERIC(18,4), FSN NUMERIC(18,4), CASS NUMERIC(18,4), CASAN NUMERIC(18,4), "
            "CASAN_CM NUMERIC(18,4), CASTOTasig NUMERIC(18,4), BASSasig NUMERIC(18,4), AjutDeces NUMERIC(18,4), "
            "BASS NUMERIC(18,4), CASS145 NUMERIC(18,4), CASVIR NUMERIC(18,4), CAAMBP NUMERIC(18,4), "
            "PFAAMBP NUMERIC(18,4), CASS145A NUMERIC(18,4), Contr_CM NUMERIC(18,4), FAMBPV NUMERIC(18,4))"));
    if (!modLsStPl::cent::HasTable(QStringLiteral("pXA2"))) {
        QString cols;
        for (const char* f : {"FS", "TCAV", "TCAN", "TCID", "TCIV", "TCIN", "FS1", "CAD1", "FS2", "CAD2", "TCAD", "SSRR",
                              "RP", "RI", "Ded", "Ded80Rec", "Ded80Res", "Ded85Rec", "Ded85Res", "Ded116Rec",
                              "Ded116Res", "Red9394Rec", "Red9394Res"})
            cols += QStringLiteral(", ") + QLatin1String(f) + QStringLiteral(" NUMERIC(18,4)");
        DBConn->Execute(QStringLiteral("CREATE TABLE pXA2 (Cod_Unit INTEGER, Ad INTEGER, Ld INTEGER") + cols +
                        QStringLiteral(")"));
    }
}

TEST_F(CentBlocksTest, WithoutTheDeclarationTablesTheMonthHasNoDeclaration) {
    month(2006, 5);
    // An older database without the declaration areas' tables.
    for (const char* t : {"pXA12", "pXA2"})
        if (modLsStPl::cent::HasTable(QLatin1String(t))) exec(QStringLiteral("DROP TABLE ") + QLatin1String(t));
    modLsStPl::PutCent_DeclCAS(c);
    modLsStPl::PutCent_DeclSomaj(c);
    EXPECT_EQ(lines(), (QStringList{"|DECLARATIILE CAS NU AU FOST GENERATE||",
                                    "|DECLARATIILE DE SOMAJ NU AU FOST GENERATE||"}));
    EXPECT_EQ(c.nr, 10);  // title rows carry no number
}

// The CAS rows of the three periods: CASS145 only before 2006, CASS145A and FAMBPV
// from 2006-01, Contr_CM after 2006-10. The ceiling row: 2.5 insured × 2 average
// salaries of 1000.25 = 5001.25, rounded half up 5001; FS 0 has no ", din care ".
TEST_F(CentBlocksTest, CasDeclarationByPeriod) {
    declarationTables();
    GCf_CASplaf = Value(1.0);
    GCf_NrSMed = Value(2.0);
    GCf_SalMed = Value(1000.25);
    GCf_C_CASin = Value(9.5);
    struct Case {
        int year, month;
        QStringList tail;  // the rows after "Total CAS angajator de virat"'s predecessor rows
        bool cass145;
    };
    const Case cases[] = {
        {2005, 12, {"Contr. acc. de munca si boli prof. (art. 140, L346/2002)", "Total cuant. prest. de asig. soc. sup. din FAAMBP (L346)"}, true},
        {2006, 1, {"Contr. acc. de munca si boli prof. (art. 140, L346/2002)", "Total cuant. prest. de asig. soc. sup. din FAAMBP (L346)",
                   "Contr. de asig. de san. cf. L 97/2006 art. 260(3)", "Contr. de asig. pt. acc. de m-ca si b. prof. de virat"}, false},
        {2006, 11, {"Contr. acc. de munca si boli prof. (art. 140, L346/2002)", "Total cuant. prest. de asig. soc. sup. din FAAMBP (L346)",
                    "Contr. de asig. de san. cf. L 97/2006 art. 260(3)", "Contr. pt. conc. si indemn. suportata din FAAMBP",
                    "Contr. de asig. pt. acc. de m-ca si b. prof. de virat"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.year * 100 + k.month);
        reset(0);
        month(k.year, k.month);
        exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit, An, Ln, NrM, FS, FSS, FSD, FSN, CASS, CASAN, CASAN_CM, "
                            "CASTOTasig, BASSasig, AjutDeces, BASS, CASS145, CASVIR, CAAMBP, PFAAMBP, CASS145A, Contr_CM, "
                            "FAMBPV) VALUES (1, %1, %2, 2.5, 0, 0, 0, 0, 1, 2, NULL, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)")
                 .arg(k.year)
                 .arg(k.month));
        modLsStPl::PutCent_DeclCAS(c);
        const QStringList got = lines();
        ASSERT_GE(got.size(), 3);
        EXPECT_EQ(got[0], QStringLiteral("|DATE PENTRU CASA DE PENSII, CONFORM DECLARATIILOR||"));
        EXPECT_EQ(got[1], QStringLiteral("1|Baza de calcul plafonata, pentru numar mediu de asigurati|2,50|5001"));
        EXPECT_EQ(got[2], QStringLiteral("2|Fond total de salarii||0"));
        EXPECT_EQ(got[3], QStringLiteral("3|Total CAS retinuta de la asigurati 9.50%||1"));
        const bool has145 = got.join(QLatin1Char('\n')).contains(QStringLiteral("art. 54(2) din OG 150/2002||7"));
        EXPECT_EQ(has145, k.cass145);
        QStringList after;
        bool seen = false;
        for (const QString& l : got) {
            const QString text = l.section(QLatin1Char('|'), 1, 1);
            if (seen) after << text;
            if (text == QStringLiteral("Total CAS angajator de virat")) seen = true;
        }
        EXPECT_EQ(after, k.tail);
        // No CASAN_CM row for a Null.
        EXPECT_FALSE(got.join(QLatin1Char('\n')).contains(QStringLiteral("OUG 158")));
    }
}

// Unemployment: up to 2006-12 the employer's contribution computed from FS (1001 ×
// 2.5 % = 25.025 → 25) and the optional paid/unpaid rows; from 2007-01 the layout by
// staff with the rates of the period (from 2008 the non-contractual rate is its own,
// in 2007 contractual = rate − guarantee fund: 2.5 − 0.25 = 2.25). The deduction
// table only when one of its eight amounts is set.
TEST_F(CentBlocksTest, UnemploymentDeclarationByPeriodAndItsDeductions) {
    declarationTables();
    GCf_Cu_Som = Value(2.5);
    GCf_pFGarS = Value(0.25);
    exec(QStringLiteral("INSERT INTO pXA2 (Cod_Unit, Ad, Ld, FS, TCAV, TCAN, TCID, FS1, CAD1, FS2, CAD2, TCAD, SSRR, RP) "
                        "VALUES (1, 2006, 12, 1001, 20, 0, 5, 0, 0, 0, 0, 0, 0, 0)"));
    exec(QStringLiteral("INSERT INTO pXA2 (Cod_Unit, Ad, Ld, FS, FS1, CAD1, FS2, CAD2, TCAD, TCID, SSRR, RP, RI, Ded, "
                        "Ded85Res) VALUES (1, 2007, 1, 0, 800, 18, 200, 5, 23, 4, 1, 22, 0, 3, 7)"));
    month(2006, 12);
    modLsStPl::PutCent_DeclSomaj(c);
    EXPECT_EQ(lines(), (QStringList{"|DATE PENTRU AGENTIA DE SOMAJ, CONFORM DECLARATIILOR||",
                                    "11|Fond de salarii brute (baza de calcul la fond somaj a angajatorului)||1001",
                                    "12|Total contributie datorata de angajator 2.50%||25",
                                    "13|Total contributie virata de angajator||20",
                                    "14|Total contributii individuale datorate||5"}));
    reset(0);
    month(2007, 1);
    modLsStPl::PutCent_DeclSomaj(c);
    EXPECT_EQ(lines(), (QStringList{"|DATE PENTRU AGENTIA DE SOMAJ, CONFORM DECLARATIILOR||",
                                    "1|Fond de salarii brute personal contractual||800",
                                    "2|Contributie datorata de angajator 2.25%||18",
                                    "3|Fond de salarii brute personal necontractual||200",
                                    "4|Contributie datorata de angajator 2.50%||5",
                                    "5|Total contributie angajator datorata||23",
                                    "6|Total contributii individuale datorate||4",
                                    "7|Total subv. scut. si reduceri recup.||1", "8|Rest de plata||22",
                                    "9|Deduceri||3", "|Deduceri si reduceri (dupa caz)|Recuperata|De restit.",
                                    "10|Ded. din contr. datorata de angajator cf. art. 80, L. 76/2002|0|0",
                                    "11|Ded. din contr. datorata de angajator cf. art. 85, L. 76/2002|0|7",
                                    "12|Ded. din contr. dat. de angajator cf. L. 116/2002 si NM-HG 1149/2002|0|0",
                                    "13|Red. ale contr. dat. de angajator cf. art. 93,94 L. 76/2002|0|0"}));
}

// The sick-leave fund and the labour chamber on the unit's base B: a rate making the
// contribution 0.4 shows 1, 0 shows 0, 2.5 shows 3.
TEST_F(CentBlocksTest, FundAndChamberContributionsOfAFractionShowOne) {
    GCf_BzPSPlaf = Value(0.0);  // the base without the insured's ceiling
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=CastigBrut"));
    const double fp = modBzClcUnit::Get_AjutorFP(MonthParams::Current(), QString(), QString()).toDouble();
    const double fs = modBzClcUnit::Get_FSBrutBaza(MonthParams::Current(), QString(), QString()).toDouble();
    ASSERT_GT(fp, 0);
    ASSERT_GT(fs, 0);
    for (const auto& [x, shown] : std::vector<std::pair<double, QString>>{{0.4, "1"}, {0.0, "0"}, {2.5, "3"}}) {
        SCOPED_TRACE(x);
        reset();
        GCf_pFUSan = Value(x * 100.0 / fp);
        GCf_Cu_ITM = Value(x * 100.0 / fs);
        modLsStPl::PutCent_FNUASS(c, QString());
        modLsStPl::PutCent_ITM(c, QString());
        const QStringList got = lines();
        ASSERT_EQ(got.size(), 4);
        EXPECT_TRUE(got[0].startsWith(QStringLiteral("11|Contr. FNUASS (calculata) ")));
        EXPECT_TRUE(got[0].endsWith(QLatin1Char('|') + shown));
        EXPECT_EQ(got[1], QStringLiteral("|DATE PENTRU INSPECTORATUL DE MUNCA||"));
        EXPECT_EQ(got[2], QStringLiteral("12|Baza de calcul a comisionului pentru camera de munca||") +
                              corvalt::Currency::fromDouble(fs).toString().section(QLatin1Char('.'), 0, 0));
        EXPECT_TRUE(got[3].endsWith(QLatin1Char('|') + shown));
    }
}

// ---- D112 and the average head counts ----

void obligation(int year, int month, int code, double due, double deductible, double exempt, double payable) {
    DBConn->Execute(QStringLiteral("INSERT INTO pXD2011_A1_Creante (Cod_Unit, An, luna, codoblig, datorat, deductibil, "
                                   "a_scutit, plata) VALUES (1, %1, %2, %3, %4, %5, %6, %7)")
                        .arg(year)
                        .arg(month)
                        .arg(code)
                        .arg(due)
                        .arg(deductible)
                        .arg(exempt)
                        .arg(payable));
}

void name(int code, const char* ro, const char* en, const char* from) {
    DBConn->Execute(QStringLiteral("INSERT INTO pXD2011_NomCreanteFiscale (cod, denumire, denumireeng, valabil_dela) "
                                   "VALUES (%1, '%2', '%3', '%4')")
                        .arg(code)
                        .arg(QLatin1String(ro), QLatin1String(en), QLatin1String(from)));
}

TEST_F(CentBlocksTest, D112ObligationsOneOrFourRowsByTheNomenclatureOfTheMonth) {
    GCf_CuFdSolidaritate = 1;  // no average row before the obligations: it has its own test
    name(602, "CAS angajator", "Employer CAS", "2011-01-01");
    name(602, "CAS datorat", "CAS due", "2016-01-01");
    name(412, "CASS", "Health", "2011-01-01");
    obligation(2015, 12, 602, 100, 0, 0, 100);
    obligation(2015, 12, 412, 0, 0, 9, 0);  // nothing due, deductible or payable: left out
    obligation(2016, 1, 602, 100, 30, 0, 70);
    struct Case {
        int year, month;
        bool english;
        QStringList rows;
    };
    const Case cases[] = {
        {2015, 12, false, {"|DATE CONFORM DECLARATIILOR D112||", "11|Ob.602 - CAS angajator||100"}},
        {2016, 1, false,
         {"|DATE CONFORM DECLARATIILOR D112||", "11|Ob.602 - CAS datorat - datorat||100",
          "12|Ob.602 - CAS datorat - deductibil||30", "13|Ob.602 - CAS datorat - scutit||0",
          "14|Ob.602 - CAS datorat - de platit||70"}},
        {2016, 1, true,
         {"|DATA ACCORDING TO DECLARATIONS D112||", "11|Ob.602 - CAS due - due||100", "12|Ob.602 - CAS due - deductible||30",
          "13|Ob.602 - CAS due - exempt||0", "14|Ob.602 - CAS due - payable||70"}},
        {2016, 2, false, {"|DECLARATIILE D112 NU AU FOST GENERATE||"}},
        {2016, 2, true, {"|D112 STATEMENTS WERE NOT GENERATED||"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.year * 100 + k.month);
        reset();
        month(k.year, k.month);
        modLsStPl::PutCent_D112(c, k.english ? 1 : 0);
        EXPECT_EQ(lines(), k.rows);
    }
}

// The Law 448/2006 average before the obligations: only for the solidarity modes 0
// and 3, only when above 0, with its decimals in the amount column.
TEST_F(CentBlocksTest, D112AverageHeadCountBySolidarityMode) {
    double average = 49.5;
    liststesting::ClientFunction own(QStringLiteral("CalculNumarMediuHand_personal"),
                                     [&average](const std::vector<Value>& args) {
                                         // the five-argument form with flag 0 and no filter
                                         return args.size() == 5 && args[3].toDouble() == 0 && args[4].toDouble() == 0
                                                    ? Value(average)
                                                    : Value(-1.0);
                                     });
    month(2016, 2);
    struct Case {
        int mode;
        double average;
        QStringList rows;
    };
    const Case cases[] = {
        {3, 49.5, {"11|Numar mediu de angajati cf Legii 448/2006||49,50", "|DECLARATIILE D112 NU AU FOST GENERATE||"}},
        {0, 49.5, {"11|Numar mediu de angajati cf Legii 448/2006||49,50", "|DECLARATIILE D112 NU AU FOST GENERATE||"}},
        {1, 49.5, {"|DECLARATIILE D112 NU AU FOST GENERATE||"}},
        {3, 0.0, {"|DECLARATIILE D112 NU AU FOST GENERATE||"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        reset();
        GCf_CuFdSolidaritate = int16_t(k.mode);
        average = k.average;
        modLsStPl::PutCent_D112(c, 0);
        EXPECT_EQ(lines(), k.rows);
    }
}

// The Law 346/2004 row: absent without the function; with it, written also for 0,
// without a page check and in Romanian.
TEST_F(CentBlocksTest, Law346AverageOnlyWithItsFunction) {
    modLsStPl::PutCent_NrMedL346(c, QString(), 1);
    EXPECT_TRUE(lines().isEmpty());
    double v = 12.5;
    liststesting::ClientFunction law(QStringLiteral("CalculNumarMediuSalariati_Legea346Din2004"),
                                     [&v](const std::vector<Value>& args) { return args.size() == 3 ? Value(v) : Value(); });
    modLsStPl::PutCent_NrMedL346(c, QString(), 1);
    v = 0;
    modLsStPl::PutCent_NrMedL346(c, QString(), 0);
    const QStringList got = lines();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0], QStringLiteral("11|Nr. mediu angajati conform Legea 346/2004||12,50"));
    EXPECT_TRUE(got[1].startsWith(QStringLiteral("12|Nr. mediu angajati conform Legea 346/2004||")));
    EXPECT_EQ(c.nr, 12);
}

// ---- State budget under the 2010 law ----

// A quarter of an odd base goes up at the half: 1002 → 250.5 → 251.
TEST_F(CentBlocksTest, StateBudgetQuarterOfAnOddBase) {
    EXPECT_EQ(modLsStPl::cent::Quarter(Currency::fromInt(1002)), 251);
    EXPECT_EQ(modLsStPl::cent::Quarter(Currency::fromInt(1001)), 250);
}

// A month without pay rows: the unemployment and guarantee-fund rows are hidden, the
// pension total, the CAS total, the accident fund and the two health rows stand at 0.
TEST_F(CentBlocksTest, StateBudgetZeroBasesHideTheirRows) {
    month(2012, 3);
    GCf_Cu_AsS = Value(5.2);
    GCf_pFUSan = Value(0.0);
    modLsStPl::PutCent_AngajatorBuget(c);
    EXPECT_EQ(lines(), (QStringList{"|DATE PENTRU ANGAJATOR    - sume cuvenite bugetului de stat cf. L118/2010||  25%  ",
                                    "11|Total baza calcul CAS||0", "12|Total CAS angajator de virat||0",
                                    "13|Contr. de asig. pt. AccM si BProf de virat||0",
                                    "14|Baza de calcul a contr. angajatorului la AsS||0",
                                    "15|Contributia angajatorului la AsS 5.20%||0"}));
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest

namespace corvalt::lists::stplcentblockstest {
namespace {

// ---- Solidarity fund ----

class SolidarityTest : public CentBlocksTest {
protected:
    void SetUp() override {
        CentBlocksTest::SetUp();
        GCf_SalMin = Value(2000.0);
        exec(QStringLiteral("UPDATE pPerson SET Handic=0"));
        exec(QStringLiteral("UPDATE pPerson SET Handic=1, DataUnit=NULL WHERE Marca=%1").arg(liststesting::kPopescu));
        savedCode_ = ModuleCode;
    }
    void TearDown() override {
        ModuleCode = savedCode_;
        CentBlocksTest::TearDown();
    }
    // The stored row of the month: "N|D|R|F", empty when there is none.
    static QString stored(int year, int month) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT NrMediuAngajati, NrAngajatiHandicap, NrAngajatiNecesari, "
                                                 "FondDeSolidaritate FROM pFondSolidaritate WHERE Cod_Unit=1 AND "
                                                 "Anul=%1 AND Luna=%2")
                                      .arg(year)
                                      .arg(month));
        if (rs->Eof()) return QString();
        QStringList out;
        for (const char* f : {"NrMediuAngajati", "NrAngajatiHandicap", "NrAngajatiNecesari", "FondDeSolidaritate"})
            out << QString::number(modLsStPl::cent::Num(rs, QLatin1String(f)));
        return out.join(QLatin1Char('|'));
    }
    static int filterRows() {
        auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS n FROM pFiltruDinamic"));
        return int(modLsStPl::cent::Num(rs, QStringLiteral("n")));
    }
    qint64 savedCode_ = 0;
};

// The scalar override gives N itself (no row with suspensions). N 49.5: R = 4 × 49.5
// / 100 = 1.98; one disabled employee (Popescu): 0.98 missing. From 2017-09 F = 2000
// × 0.98 = 1960; up to 2017-08 half of it, 980. N 10: R = 0.40 below D = 1: "0", F 0.
TEST_F(SolidarityTest, QuotaAndContributionByPeriodWithTheScalarOverride) {
    double n = 49.5;
    liststesting::ClientFunction own(QStringLiteral("CalculNumarMediuHand_personal"),
                                     [&n](const std::vector<Value>& args) {
                                         return args.size() == 5 && args[3].toDouble() == 1 ? Value(n) : Value(-1.0);
                                     });
    struct Case {
        int year, month;
        double average;
        bool english;
        QStringList rows;
        const char* stored;
    };
    const Case cases[] = {
        {2017, 9, 49.5, false,
         {"|DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)||",
          "11|Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap||49,50 / 1 / 1,98",
          "12|Contributia datorata pt. FONDUL DE SOLIDARITATE||1960"},
         "49.5|1|1.98|1960"},
        {2017, 8, 49.5, false,
         {"|DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)||",
          "11|Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap||49,50 / 1 / 1,98",
          "12|Contributia datorata pt. FONDUL DE SOLIDARITATE||980"},
         "49.5|1|1.98|980"},
        {2017, 9, 10, false,
         {"|DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)||",
          "11|Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap||10,00 / 1 / ,40",
          "12|Contributia datorata pt. FONDUL DE SOLIDARITATE||0"},
         "10|1|0.4|0"},
        {2017, 9, 49.5, true,
         {"|DATA FOR THE SOLIDARITY FUND (cf. Law 448/2006, art. 78)||",
          "11|Total number of employees / Number of employees with disabilities / Number of employees with "
          "disabilities required||49,50 / 1 / 1,98",
          "12|Contribution due for the SOLIDARITY FUND||1960"},
         "49.5|1|1.98|1960"},
    };
    std::set<int> copied;
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3").arg(k.year).arg(k.month).arg(k.average).toStdString());
        reset();
        if (copied.insert(k.year * 12 + k.month).second) {
            month(liststesting::kYear, liststesting::kMonth);
            liststesting::CopyWorkingMonth(*DBConn, k.year, k.month);
        }
        month(k.year, k.month);
        n = k.average;
        modLsStPl::PutCent_FondSolidaritate(c, QString(), k.english ? 1 : 0);
        EXPECT_EQ(lines(), k.rows);
        EXPECT_EQ(stored(k.year, k.month), QLatin1String(k.stored));
    }
}

// Under a commission filter the figures are indicative: only the chosen commissions'
// disabled employees, the mark on the contribution row, nothing stored, and the
// filter rows gone after the block. With ck_ZileConcFS the filter is not applied. A
// text without a whole number writes no filter rows: nobody passes.
TEST_F(SolidarityTest, CommissionFilterMakesTheFiguresIndicative) {
    liststesting::ClientFunction own(QStringLiteral("CalculNumarMediuHand_personal"),
                                     [](const std::vector<Value>&) { return Value(49.5); });
    month(liststesting::kYear, liststesting::kMonth);
    ModuleCode = 77;
    struct Case {
        const char* codes;
        bool days;
        QString title;
        QStringList rows;
        bool stores;
    };
    const QString title = QStringLiteral("DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)");
    const QString quota = QStringLiteral("11|Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap||");
    const Case cases[] = {
        {"1", false, title + QStringLiteral(" pentru CP/SF egal cu: 1"),
         {quota + QStringLiteral("49,50 / 1 / 1,98"), "12|Contributia ORIENTATIVA!!!!  pt. FONDUL DE SOLIDARITATE  ||1960"},
         false},
        {"abc", false, title + QStringLiteral(" pentru CP/SF egal cu: abc"),
         {quota + QStringLiteral("49,50 / 0 / 1,98"), "12|Contributia ORIENTATIVA!!!!  pt. FONDUL DE SOLIDARITATE  ||3960"},
         false},
        {"1", true, title, {quota + QStringLiteral("49,50 / 1 / 1,98"), "12|Contributia datorata pt. FONDUL DE SOLIDARITATE||1960"},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.codes);
        reset();
        exec(QStringLiteral("DELETE FROM pFondSolidaritate"));
        state().tick(QStringLiteral("ck_Filt(0)"), true).text(QStringLiteral("DBtx_CoSF"), QLatin1String(k.codes));
        state().tick(QStringLiteral("ck_ZileConcFS"), k.days);
        modLsStPl::PutCent_FondSolidaritate(c, QString(), 0);
        QStringList want{QStringLiteral("|") + k.title + QStringLiteral("||")};
        want << k.rows;
        EXPECT_EQ(lines(), want);
        EXPECT_EQ(stored(liststesting::kYear, liststesting::kMonth).isEmpty(), !k.stores);
        EXPECT_EQ(filterRows(), 0);
    }
}

// The stored row: not written while an archived month is consulted; a failing insert
// (an average beyond the column's digits) leaves the earlier row in place.
TEST_F(SolidarityTest, StoredRowOnlyForTheWorkingMonthAndReplacedWhole) {
    double n = 49.5;
    liststesting::ClientFunction own(QStringLiteral("CalculNumarMediuHand_personal"),
                                     [&n](const std::vector<Value>&) { return Value(n); });
    month(liststesting::kYear, liststesting::kMonth);
    modLsStPl::PutCent_FondSolidaritate(c, QString(), 0);
    EXPECT_EQ(stored(liststesting::kYear, liststesting::kMonth), QStringLiteral("49.5|1|1.98|1960"));
    n = 1e12;
    reset();
    EXPECT_THROW(modLsStPl::PutCent_FondSolidaritate(c, QString(), 0), corvalt::Error);
    EXPECT_EQ(stored(liststesting::kYear, liststesting::kMonth), QStringLiteral("49.5|1|1.98|1960"));
    n = 20;
    reset();
    InArh = true;
    month(liststesting::kYear, liststesting::kMonth - 1);
    modLsStPl::PutCent_FondSolidaritate(c, QStringLiteral("Arh"), 0);
    InArh = false;
    EXPECT_EQ(stored(liststesting::kYear, liststesting::kMonth - 1), QString());
}

// The program's own head count when the database has no override, May 2024 (31
// days) with four employees: Popescu (disabled, commission 1), Ionescu (commission
// 1, leaving on the 16th), the VIP (commission 2, suspended from the 1st to the 10th)
// and Marin (commission 2).
//   A (flag 0): 4 × 16 + 3 × 15 = 109 person-days / 31 = 3.516 → 3.52;
//   B (flag 1): 3 × 10 + 4 × 6 + 3 × 15 = 99 / 31 = 3.193 → 3.19, so the row of A;
//   R = 4 × 3.19 / 100 = 0.1276 → 0.13, below D = 1: "0". Nothing stored.
// Commission 1: Popescu 31 + Ionescu 16 = 47 / 31 = 1.516 → 1.52 with both flags (no
// row of A); R = 0.0608 → 0.06, below D = 1: "0"; the filter rows gone after.
void fourEmployeesOfMay() {
    DBConn->Execute(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca NOT IN (%1, %2, %3, %4)")
                        .arg(liststesting::kPopescu)
                        .arg(liststesting::kIonescu)
                        .arg(liststesting::kVip)
                        .arg(liststesting::kMarin));
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataUnit=NULL, DataPlec=NULL WHERE Cod_Unit=1"));
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataPlec='2024-05-16' WHERE Cod_Unit=1 AND Marca=%1")
                        .arg(liststesting::kIonescu));
    DBConn->Execute(QStringLiteral("DELETE FROM pCSTot"));
    DBConn->Execute(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd) VALUES "
                                   "(1, %1, 1, '2024-05-01', '2024-05-10')")
                        .arg(liststesting::kVip));
    DBConn->Execute(QStringLiteral("DELETE FROM pFondSolidaritate"));
}

TEST_F(SolidarityTest, TheProgramsOwnHeadCount) {
    fourEmployeesOfMay();
    month(liststesting::kYear, liststesting::kMonth);
    ModuleCode = 77;
    const QString title = QStringLiteral("|DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)");
    const QString quota = QStringLiteral("|Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap||");
    struct Case {
        const char* codes;  // nullptr: no commission filter
        QStringList rows;
    };
    const Case cases[] = {
        {nullptr,
         {title + "||", "11|Nr. total de angajati (cu suspendare foi boala si la functionar publici)||3,52",
          "12" + quota + "3,19 / 1 / ,13", "13|Contributia datorata pt. FONDUL DE SOLIDARITATE||0"}},
        {"1",
         {title + " pentru CP/SF egal cu: 1||", "11" + quota + "1,52 / 1 / ,06",
          "12|Contributia ORIENTATIVA!!!!  pt. FONDUL DE SOLIDARITATE  ||0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.codes ? k.codes : "none");
        reset();
        state().tick(QStringLiteral("ck_Filt(0)"), k.codes != nullptr);
        if (k.codes) state().text(QStringLiteral("DBtx_CoSF"), QLatin1String(k.codes));
        modLsStPl::PutCent_FondSolidaritate(c, QString(), 0);
        EXPECT_EQ(lines(), k.rows);
        EXPECT_EQ(stored(liststesting::kYear, liststesting::kMonth), QString());
        EXPECT_EQ(filterRows(), 0);
    }
}

// D112's Law 448/2006 row from the program's own head count: A of the four employees
// above, 3.52 (flag 0, no filter).
TEST_F(SolidarityTest, D112AverageFromTheProgramsOwnHeadCount) {
    fourEmployeesOfMay();
    month(liststesting::kYear, liststesting::kMonth);
    GCf_CuFdSolidaritate = 3;
    modLsStPl::PutCent_D112(c, 0);
    EXPECT_EQ(lines(), (QStringList{"11|Numar mediu de angajati cf Legii 448/2006||3,52",
                                    "|DECLARATIILE D112 NU AU FOST GENERATE||"}));
}

// The override as a table function of the server: the suspensions row when the two
// averages differ (99 and 100 person-days over 2 days: 49.5 and 50), none when they
// agree; the row is stored.
TEST_F(SolidarityTest, TableFunctionsOfTheServer) {
    if (!postgres()) GTEST_SKIP() << "table functions are the server's";
    const char* body =
        " (y integer, m integer, u integer, f integer, code bigint) RETURNS TABLE (ziua integer, angajati integer) "
        "LANGUAGE sql AS $$ SELECT 1, 50 UNION ALL SELECT 2, CASE WHEN f = 1 THEN 49 ELSE %1 END $$";
    month(liststesting::kYear, liststesting::kMonth);
    struct Case {
        const char* name;
        int other;
        QStringList rows;
        bool stores;
    };
    const QString quota = QStringLiteral("|Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap||");
    const Case cases[] = {
        {"CalculNumarMediuHand_personal", 50,
         {"11|Nr. total de angajati (cu suspendare foi boala si la functionar publici)||50,00",
          "12" + quota + "49,50 / 1 / 1,98", "13|Contributia datorata pt. FONDUL DE SOLIDARITATE||1960"},
         true},
        {"CalculNumarMediuHand_personal", 49, {"11" + quota + "49,50 / 1 / 1,98", "12|Contributia datorata pt. FONDUL DE SOLIDARITATE||1960"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        exec(QStringLiteral("DELETE FROM pFondSolidaritate"));
        exec(QStringLiteral("CREATE FUNCTION ") + QLatin1String(k.name) + QString::fromLatin1(body).arg(k.other));
        modLsStPl::PutCent_FondSolidaritate(c, QString(), 0);
        exec(QStringLiteral("DROP FUNCTION ") + QLatin1String(k.name) + QStringLiteral("(integer, integer, integer, integer, bigint)"));
        QStringList want{QStringLiteral("|DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)||")};
        want << k.rows;
        EXPECT_EQ(lines(), want);
        EXPECT_EQ(stored(liststesting::kYear, liststesting::kMonth).isEmpty(), !k.stores);
    }
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest

namespace corvalt::lists::stplcentblockstest {
namespace {

// ---- Employer block ----

// Before 2007 nothing; in 2007 the heading, the unemployment rows by staff and the
// guarantee fund only (the pension and health rows start in 2008). Popescu: gross
// 1000 without the guarantee-fund mark ("necontractuali", 2.50 %: 25); Ionescu: 2000
// with it ("contractuali", 2.50 − 0.25 = 2.25 %: 45), guarantee fund 0.25 % × 2000 = 5.
TEST_F(CentBlocksTest, EmployerBlockBefore2007AndIn2007) {
    GCf_Cu_Som = Value(2.5);
    GCf_pFGarS = Value(0.25);
    for (const auto& [y, m] : std::vector<std::pair<int, int>>{{2006, 12}, {2007, 5}}) {
        month(liststesting::kYear, liststesting::kMonth);
        liststesting::CopyWorkingMonth(*DBConn, y, m);
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=0, CuFGarS=0, ScutSomU=0 WHERE Anul=%1 AND Luna=%2").arg(y).arg(m));
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=1000 WHERE Anul=%1 AND Luna=%2 AND Marca=%3")
                 .arg(y)
                 .arg(m)
                 .arg(liststesting::kPopescu));
        exec(QStringLiteral("UPDATE pCorvalt SET Brut=2000, CuFGarS=1 WHERE Anul=%1 AND Luna=%2 AND Marca=%3")
                 .arg(y)
                 .arg(m)
                 .arg(liststesting::kIonescu));
    }
    month(2006, 12);
    modLsStPl::PutCent_Angajator(0, QString(), c, 2006 * 12 + 12, 5);
    EXPECT_TRUE(lines().isEmpty());
    month(2007, 5);
    modLsStPl::PutCent_Angajator(1, QString(), c, 2007 * 12 + 5, 5);
    EXPECT_EQ(lines(), (QStringList{"|DATA FOR THE EMPLOYER||",
                                    "11|Baza calcul fond somaj necontractuali 2.50%||1000",
                                    "12|Contributie angajator fond somaj necontractuali 2.50%||25",
                                    "13|Baza calcul fond somaj contractuali 2.25%||2000",
                                    "14|Contributie angajator fond somaj contractuali 2.25%||45",
                                    "15|Baza calcul fond garantare salarii ||2000",
                                    "16|Contributie angajator fond garantare salarii 0.25%||5"}));
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest

namespace corvalt::lists::stplcentblockstest {
namespace {

// ---- Sick-leave block ----

class SickBlockTest : public CentBlocksTest {
protected:
    void SetUp() override {
        CentBlocksTest::SetUp();
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        GCf_Ca_Som = Value(0.5);
        GCf_ZiNorm = 20;
        GCf_SalMed = Value(5000.0);
        GCf_PCastigMed = Value(35.0);
        GCf_DataOUG34 = QStringLiteral("'2024-01-01'");
        state().tick(QStringLiteral("ck_OreNemotivate"), true);
    }
    void monthOf(int y, int m) {
        if (copied_.insert(y * 12 + m).second) {
            month(liststesting::kYear, liststesting::kMonth);
            liststesting::CopyWorkingMonth(*DBConn, y, m);
            exec(QStringLiteral("UPDATE pCorvalt SET ScutImpA=0"));
        }
        month(y, m);
    }
    // A certificate of Popescu: "<table>", period, code, illness, continuation of
    // (series A, number `initial`) or not, insurance days and amount, employer days
    // and amount.
    static void certificate(const char* table, int y, int m, const char* codias, int illness, int number, int initial,
                            int zba, int lba, int zbu, int lbu) {
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca, CodBoala, codias, Aviz, incontin, se_ccm, "
                            "nr_ccm, se_ccmi, nr_ccmi, d_sffb, zba, lba, lba_diferente, zbu, lbu, lbu_diferente) "
                            "VALUES (1, %2, %3, %4, %5, '%6', 0, %7, 'A', '%8', %9, %10, '%11', %12, %13, 0, %14, %15, 0)")
                 .arg(QLatin1String(table))
                 .arg(y)
                 .arg(m)
                 .arg(liststesting::kPopescu)
                 .arg(illness)
                 .arg(QLatin1String(codias))
                 .arg(initial ? 1 : 0)
                 .arg(number)
                 .arg(initial ? QStringLiteral("'A'") : QStringLiteral("NULL"),
                      initial ? QStringLiteral("'%1'").arg(initial) : QStringLiteral("NULL"),
                      QStringLiteral("%1-%2-10").arg(y).arg(m, 2, 10, QLatin1Char('0')))
                 .arg(zba)
                 .arg(lba)
                 .arg(zbu)
                 .arg(lbu));
    }
    QStringList block(double fbIns, double fbEmp) {
        reset();
        auto sums = DBConn->Execute(QStringLiteral("SELECT %1 AS sLB_CAS, %2 AS sLB_Uni").arg(fbIns).arg(fbEmp));
        modLsStPl::PutCent_FB(sums, c, QString(), 0);
        return lines();
    }
    std::set<int> copied_;
};

// December 2017 (16 %, before the 2018 rules): BMed(5) = 5000 × 0.01 × 35 × 5 / 20 =
// 437.5 → 438, CAS R(R(0.25 × 437.5 = 109.375)) = 109, tax 0.16 × 800 = 128. The box off
// writes nothing. The employer alone: BMed(3) = 262.5 → 263, CAS R(65.625) = 66,
// unemployment 0.5 % × 500 = 2.5 → 3, tax R(0.16 × (500 − 3)) = R(79.52) = 80.
TEST_F(SickBlockTest, December2017ByPartAndTheCheckBox) {
    monthOf(2017, 12);
    certificate("pFoiBoala", 2017, 12, "01", 1, 1, 0, 5, 800, 3, 500);
    EXPECT_EQ(block(800, 0), (QStringList{"11|Foi de boala platite de asigurari (5) zile||800",
                                          "12|   ---Baza CAS (orientativ) pt 5 zile||438",
                                          "13|   ---CAS (orientativ) pt 5 zile||109",
                                          "14|   ---Impozit (orientativ: 16% din FB asig-CAS calc-FB Scutit) pt 0 zile "
                                          "boala din asig.||128"}));
    EXPECT_EQ(block(0, 500), (QStringList{"11|Foi de boala platite de angajator (3) zile||500",
                                          "12|   ---Baza CAS (orientativ) pt 3 zile||263",
                                          "13|   ---CAS (orientativ) pt 3 zile||66",
                                          "14|   ---Somaj angajat (orientativ) pt 3 zile||3",
                                          "15|   ---Impozit (orientativ: 16% din FB uni-CAS calc-somaj-FB Scutit) pt 0 "
                                          "zile boala unitate||80"}));
    state().tick(QStringLiteral("ck_OreNemotivate"), false);
    EXPECT_TRUE(block(800, 500).isEmpty());
}

// Variant C before 2018 keeps a negative tax: a non-taxable certificate of 800 against
// 100 paid: R(0.16 × ((100 − 800) − 109)) = R(−129.44) = −129. January 2018 without
// the OUG 3 object (and without OUG 8: no rule split) is variant C at 10 %: 80.
TEST_F(SickBlockTest, VariantCNegativeBefore2018AndTenPercentIn2018) {
    monthOf(2017, 12);
    certificate("pFoiBoala", 2017, 12, "01", 2, 1, 0, 5, 800, 0, 0);
    const QStringList dec = block(100, 0);
    ASSERT_EQ(dec.size(), 4);
    EXPECT_EQ(dec[3], QStringLiteral("14|   ---Impozit (orientativ: 16% din FB asig-CAS calc-FB Scutit) pt 5 zile boala "
                                     "din asig.||-129"));
    monthOf(2018, 1);
    GCf_OUG3 = 0;
    GCf_OUG8 = 0;
    certificate("pFoiBoala", 2018, 1, "01", 1, 2, 0, 5, 800, 0, 0);
    EXPECT_EQ(block(800, 0), (QStringList{"11|Foi de boala platite de asigurari (5) zile||800",
                                          "12|   ---Baza CAS (orientativ) pt 5 zile||438",
                                          "13|   ---CAS (orientativ) pt 5 zile||109",
                                          "14|   ---Impozit (orientativ: 10% din FB asig-CAS calc-FB Scutit) pt 0 zile "
                                          "boala din asig.||80"}));
}

// July 2018 with both rule objects (variant A): a new certificate of 6 days / 600 under
// the current rule and the continuation (4 days / 400) of a June certificate under the
// earlier one. CAS3 = 0.25 × 600 = 150; B35(4) = 3131 × 0.35 × 4 / 20 = 219.17 → 219,
// CAS8 = R(R(0.105 × 219.17 = 23.01)) = 23; total 173 for 10 days; tax R(0.1 × (1000 −
// 150 − 23)) = R(82.7) = 83.
TEST_F(SickBlockTest, ContinuationOfAJuneCertificateKeepsTheEarlierRule) {
    GCf_OUG3 = 1;
    GCf_OUG8 = 1;
    monthOf(2018, 7);
    certificate("pArhFoiBoala", 2018, 6, "01", 1, 7, 0, 2, 200, 0, 0);
    certificate("pFoiBoala", 2018, 7, "01", 1, 8, 7, 4, 400, 0, 0);
    certificate("pFoiBoala", 2018, 7, "01", 1, 9, 0, 6, 600, 0, 0);
    EXPECT_EQ(block(1000, 0), (QStringList{"11|Foi de boala platite de asigurari (10) zile||1000",
                                           "12|   ---Baza CAS OUG3 (orientativ) pt 6 zile||600",
                                           "13|   ---CAS OUG3(orientativ) pt 6 zile||150",
                                           "14|   ---Baza CAS OUG8 (orientativ) pt 4 zile||219",
                                           "15|   ---CAS OUG8(orientativ) pt 4 zile||23",
                                           "16|   ---CAS total (orientativ) pt 10 zile||173",
                                           "17|   ---Impozit (orientativ: 10% din FB asig-CAS calc-FB Scutit) pt 0 zile "
                                           "boala din asig.||83"}));
}

// Code "08" changes rule in October 2018, not July: 3 days / 300 in September are
// earlier-rule days (B35(3) = 164.38 → 164), in October current-rule days.
TEST_F(SickBlockTest, Code08SwitchesInOctober2018) {
    GCf_OUG3 = 1;
    GCf_OUG8 = 1;
    struct Case {
        int month;
        QStringList bases;
    };
    const Case cases[] = {
        {9, {"   ---Baza CAS OUG3 (orientativ) pt 0 zile=0", "   ---Baza CAS OUG8 (orientativ) pt 3 zile=164"}},
        {10, {"   ---Baza CAS OUG3 (orientativ) pt 3 zile=300", "   ---Baza CAS OUG8 (orientativ) pt 0 zile=0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.month);
        monthOf(2018, k.month);
        certificate("pFoiBoala", 2018, k.month, "08", 1, 20 + k.month, 0, 3, 300, 0, 0);
        QStringList bases;
        for (const QString& l : block(300, 0))
            if (l.contains(QStringLiteral("Baza CAS OUG")))
                bases << l.section(QLatin1Char('|'), 1, 1) + QLatin1Char('=') + l.section(QLatin1Char('|'), 3, 3);
        EXPECT_EQ(bases, k.bases);
    }
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest

namespace corvalt::lists::stplcentblockstest {
namespace {

// The pension rows before and from 2011-01 and under the ceiling. Ionescu: base 2000
// in special conditions (55 % less the employee's 25 %: 30.00 %), Popescu: 1000 in
// normal ones (45.8 − 25 = 20.80 %); no
// sick-leave bases. Weighted: 0.3 × 2000 + 0.208 × 1000 = 808. Before 2011 the two
// contribution rows (808 and 0) and their sum; from 2011 one total. With the ceiling
// of 2 insured × 500 × 2 = 2000 below the bases of 3000 the total is 808 × 2000 / 3000
// = 538.67 → 539; a ceiling of 4000 above them changes nothing.
TEST_F(CentBlocksTest, EmployerPensionRowsBefore2011FromThenAndUnderTheCeiling) {
    GCf_C_CASin = Value(25.0);
    GCf_C_CAS1 = Value(55.0);
    GCf_C_CAS2 = Value(50.0);
    GCf_C_CAS3 = Value(45.8);
    GCf_NrSMed = Value(2.0);
    GCf_MajContLa1 = 0;
    auto setUpMonth = [](int y, int m) {
        month0(y, m);
        exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=0, CiCAS=0, ScutCASU=0, Bc_CiCASFB=0, Grupa=3"));
        exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=1000, CiCAS=1 WHERE Marca=%1").arg(liststesting::kPopescu));
        exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=2000, CiCAS=1, Grupa=1 WHERE Marca=%1").arg(liststesting::kIonescu));
    };
    struct Case {
        int year;
        double casPlaf, salMed;
        QStringList rows;
    };
    const QStringList bases{"Total baza calcul CAS (exceptand BC pt. FB), din care =3000",
                            "     - pentru cond. speciale (30.00%)=2000", "     - pentru cond. normale (20.80%)=1000"};
    const Case cases[] = {
        {2010, 0, 500,
         bases + QStringList{"Contributie CAS angajator (exceptand CAS pt. FB) =808",
                             "Total baza calcul CAS angajator pentru FB=0",
                             "Contributie CAS angajator (pt. FB cf. OUG 158) =0", "Total CAS angajator de virat=808"}},
        {2012, 0, 500, bases + QStringList{"Total baza calcul CAS angajator pentru FB=0", "Total CAS angajator de virat=808"}},
        {2012, 1, 500, bases + QStringList{"Total baza calcul CAS angajator pentru FB=0", "Total CAS angajator de virat=539"}},
        {2012, 1, 1000, bases + QStringList{"Total baza calcul CAS angajator pentru FB=0", "Total CAS angajator de virat=808"}},
    };
    std::set<int> copied;
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 ceiling %2 salary %3").arg(k.year).arg(k.casPlaf).arg(k.salMed).toStdString());
        reset();
        if (copied.insert(k.year).second) setUpMonth(k.year, 5);
        month(k.year, 5);
        GCf_CASplaf = Value(k.casPlaf);
        GCf_SalMed = Value(k.salMed);
        modLsStPl::PutCent_Angajator(0, QString(), c, k.year * 12 + 5, 5);
        QStringList got;
        for (const QString& l : lines())
            if (l.section(QLatin1Char('|'), 1, 1).contains(QStringLiteral("CAS")) ||
                l.section(QLatin1Char('|'), 1, 1).startsWith(QStringLiteral("     - ")))
                got << l.section(QLatin1Char('|'), 1, 1) + QLatin1Char('=') + l.section(QLatin1Char('|'), 3, 3);
        EXPECT_EQ(got, k.rows);
    }
}

// The employer CAS of a base of 2 in normal conditions, 2 × 20.8 % = 0.416, is 1 only
// with GCf_MajContLa1, 0 without.
TEST_F(CentBlocksTest, EmployerCasOfAFractionIsOneOnlyWithTheFlag) {
    GCf_C_CASin = Value(25.0);
    GCf_C_CAS3 = Value(45.8);
    GCf_CASplaf = Value(0.0);
    month0(2012, 5);
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=0, ScutCASU=0, Bc_CiCASFB=0, Grupa=3"));
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=2 WHERE Marca=%1").arg(liststesting::kPopescu));
    for (const auto& [flag, shown] : std::vector<std::pair<int16_t, QString>>{{1, "1"}, {0, "0"}}) {
        SCOPED_TRACE(flag);
        reset();
        GCf_MajContLa1 = flag;
        modLsStPl::PutCent_Angajator(0, QString(), c, 2012 * 12 + 5, 5);
        QString total;
        for (const QString& l : lines())
            if (l.section(QLatin1Char('|'), 1, 1) == QLatin1String("Total CAS angajator de virat"))
                total = l.section(QLatin1Char('|'), 3, 3);
        EXPECT_EQ(total, shown);
    }
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest

namespace corvalt::lists::stplcentblockstest {
namespace {

// From 2018 the employer owes no CAS of its own for normal conditions, whether its
// rate is typed as the employee's 25 % or as 0: no row at a negative rate, and the
// total it pays over is the contribution it withheld (250 + 500).
TEST_F(CentBlocksTest, EmployerCasOfNormalConditionsFrom2018IsTheWithheldContribution) {
    GCf_C_CASin = Value(25.0);
    GCf_CASplaf = Value(0.0);
    GCf_MajContLa1 = 0;
    month0(2025, 3);
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=0, CiCAS=0, ScutCASU=0, Bc_CiCASFB=0, Grupa=3"));
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=1000, CiCAS=250 WHERE Marca=%1").arg(liststesting::kPopescu));
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=2000, CiCAS=500 WHERE Marca=%1").arg(liststesting::kIonescu));
    for (const int16_t rule79 : {int16_t(0), int16_t(1)})
        for (const double normal : {25.0, 0.0}) {
            SCOPED_TRACE(::testing::Message() << "OUG79 " << rule79 << " normal rate " << normal);
            reset();
            GCf_OUG79 = rule79;
            GCf_C_CAS3 = Value(normal);
            modLsStPl::PutCent_Angajator(0, QString(), c, 2025 * 12 + 3, 3);
            QString total;
            for (const QString& l : lines()) {
                const QString text = l.section(QLatin1Char('|'), 1, 1), amount = l.section(QLatin1Char('|'), 3, 3);
                if (text == QLatin1String("Total CAS angajator de virat")) total = amount;
                if (text.contains(QStringLiteral("CAS")) || text.startsWith(QStringLiteral("     - "))) {
                    EXPECT_FALSE(text.contains(QStringLiteral("(-"))) << text.toStdString();
                    EXPECT_FALSE(amount.startsWith(QLatin1Char('-'))) << text.toStdString() << "=" << amount.toStdString();
                }
            }
            EXPECT_EQ(total, QStringLiteral("750"));
        }
    GCf_OUG79 = 0;
}

// Under the 2018 rules (OUG79) a zero rate hides its fund's rows and the CAS totals
// count the special and unusual groups only: Popescu's base of 1000 in normal
// conditions (45.8 − 45.8 = 0 %) gives no total and no group row. Unemployment on
// the same 1000: hidden at 0 %, at 0.50 % its base and 5. No guarantee-fund rows at 0 %.
TEST_F(CentBlocksTest, EmployerRowsHiddenByZeroRatesUnderThe2018Rules) {
    GCf_OUG79 = 1;
    GCf_C_CASin = Value(25.0);
    GCf_C_CAS3 = Value(25.0);
    GCf_pFGarS = Value(0.0);
    GCf_Cu_Som = Value(0.0);
    month0(2018, 5);
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=0, Baza_CiSom=0, ScutCASU=0, ScutSomU=0, CuFGarS=0, Grupa=3"));
    exec(QStringLiteral("UPDATE pCorvalt SET Baza_CiCAS=1000, Baza_CiSom=1000 WHERE Marca=%1").arg(liststesting::kPopescu));
    for (const auto& [rate, rows] : std::vector<std::pair<double, QStringList>>{
             {0.0, {}},
             {0.5, {"Baza calcul fond somaj necontractuali 0.50%=1000",
                    "Contributie angajator fond somaj necontractuali 0.50%=5"}}}) {
        SCOPED_TRACE(rate);
        reset();
        GCf_Cu_SomN = Value(rate);
        modLsStPl::PutCent_Angajator(0, QString(), c, 2018 * 12 + 5, 5);
        QStringList got;
        for (const QString& l : lines()) {
            const QString text = l.section(QLatin1Char('|'), 1, 1);
            if (text.contains(QStringLiteral("somaj")) || text.contains(QStringLiteral("garantare")) ||
                text.startsWith(QStringLiteral("Total baza calcul CAS (")) || text.startsWith(QStringLiteral("     - ")))
                got << text + QLatin1Char('=') + l.section(QLatin1Char('|'), 3, 3);
        }
        EXPECT_EQ(got, rows);
    }
}

// From 2018 to 2023 with the OUG 3 object alone (variants B and B'), March 2018: the
// insurance pays 5 taxable days / 800 and 2 non-taxable days / 200, the employer 3
// taxable days / 500.
//   B: base 1000, CAS 0.25 × 1000 = 250; tax R(0.1 × ((1000 − 250) − (200 − R(0.25 ×
//   200 = 50)))) = R(0.1 × 600) = 60 for the 2 non-taxable days.
//   B': base 500, CAS 125; tax in the insurance part's wording R(0.1 × (500 − 125)) =
//   R(37.5) = 38.
// Without the OUG 3 object (variant C'): the average-salary base BMed(3) = 5000 × 0.01
// × 35 × 3 / 20 = 262.5 → 263, CAS R(R(65.625)) = 66, no unemployment row after 2017,
// tax at 10 %: R(0.1 × (500 − 0)) = 50.
TEST_F(SickBlockTest, From2018WithTheOug3ObjectAloneAndWithoutIt) {
    monthOf(2018, 3);
    certificate("pFoiBoala", 2018, 3, "01", 1, 1, 0, 5, 800, 3, 500);
    certificate("pFoiBoala", 2018, 3, "01", 2, 2, 0, 2, 200, 0, 0);
    GCf_OUG8 = 0;
    GCf_OUG3 = 1;
    EXPECT_EQ(block(1000, 500),
              (QStringList{"11|Foi de boala platite de asigurari (7) zile||1000",
                           "12|   ---Baza CAS (orientativ) pt 7 zile||1000", "13|   ---CAS (orientativ) pt 7 zile||250",
                           "14|   ---Impozit (orientativ: 10% din FB asig-CAS calc-FB Scutit) pt 2 zile boala din "
                           "asig.||60",
                           "15|Foi de boala platite de angajator (3) zile||500",
                           "16|   ---Baza CAS (orientativ) pt 3 zile||500", "17|   ---CAS (orientativ) pt 3 zile||125",
                           "18|   ---Impozit (orientativ: 10% din FB asig-CAS calc-FB Scutit) pt 0 zile boala "
                           "unitate||38"}));
    GCf_OUG3 = 0;
    EXPECT_EQ(block(0, 500),
              (QStringList{"11|Foi de boala platite de angajator (3) zile||500",
                           "12|   ---Baza CAS (orientativ) pt 3 zile||263", "13|   ---CAS (orientativ) pt 3 zile||66",
                           "14|   ---Impozit (orientativ: 10% din FB uni-CAS calc-FB Scutit) pt 0 zile boala "
                           "unitate||50"}));
}

// From 2024 (variant D): 4 days / 1000 of a health-base illness (code 0) ending after
// the 2024 date. CAS 0.25 × 1000 = 250, CASS 0.1 × 1000 = 100, tax R(0.1 × (1000 −
// 250 − 100)) = 65. The employer's part (D') shows the health base as the insurance
// part does.
TEST_F(SickBlockTest, From2024BothPartsWithTheHealthRows) {
    monthOf(2024, 3);
    certificate("pFoiBoala", 2024, 3, "01", 0, 1, 0, 4, 1000, 2, 400);
    EXPECT_EQ(block(1000, 400),
              (QStringList{"11|Foi de boala platite de asigurari (4) zile||1000",
                           "12|   ---Baza CAS (orientativ) pt 4 zile||1000", "13|   ---CAS (orientativ) pt 4 zile||250",
                           "14|   ---Baza CASS (orientativ) pt 4 zile||1000", "15|   ---CASS (orientativ) pt 4 zile||100",
                           "16|   ---Impozit (orientativ: 10% din FB asig-CAS calc-CASS calc-FB Scutit) pt 0 zile "
                           "boala din asig.||65",
                           "17|Foi de boala platite de angajator (2) zile||400",
                           "18|   ---Baza CAS (orientativ) pt 2 zile||400", "19|   ---CAS (orientativ) pt 2 zile||100",
                           "20|   ---Baza CASS (orientativ) pt 2 zile||400", "21|   ---CASS (orientativ) pt 2 zile||40",
                           "22|   ---Impozit (orientativ: 10% din FB uni-CAS calc-CASS calc-FB Scutit) pt 0 zile "
                           "boala unitate||26"}));
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest

namespace corvalt::lists::stplcentblockstest {
namespace {

// The state budget's quarter of an odd pension base: Popescu's gross of 1002 in
// normal conditions gives 250.5 → 251 for the total and its group (20.80 %), and
// R(0.208 × 251 = 52.208) = 52 to transfer.
TEST_F(CentBlocksTest, StateBudgetQuarterOfAPensionBaseOf1002) {
    GCf_C_CASin = Value(25.0);
    GCf_C_CAS3 = Value(45.8);
    month0(2012, 5);
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=0, ValBrutDimL118=0, LB_Uni=0, Diferente=0, ScutCASU=0, Grupa=3"));
    exec(QStringLiteral("UPDATE pExtensii SET LDCMFS=0, ComExam=0, AlteFond=0, Stimulente=0, DifBCCiCAS=0"));
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=1002 WHERE Marca=%1").arg(liststesting::kPopescu));
    modLsStPl::PutCent_AngajatorBuget(c);
    QStringList got;
    for (const QString& l : lines()) {
        const QString text = l.section(QLatin1Char('|'), 1, 1);
        if (text.contains(QStringLiteral("CAS")) || text.startsWith(QStringLiteral("     - ")))
            got << text + QLatin1Char('=') + l.section(QLatin1Char('|'), 3, 3);
    }
    EXPECT_EQ(got, (QStringList{"Total baza calcul CAS, din care =251", "     - pentru cond. normale (20.80%)=251",
                                "Total CAS angajator de virat=52"}));
}

}  // namespace
}  // namespace corvalt::lists::stplcentblockstest
