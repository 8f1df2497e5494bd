// What the employer row of a month of today says the employer pays over, and how many
// it counts insured: a new unit's month of March 2027 (minimum wage 4325, 21 working
// days, the pension contribution 25 % the employee's alone, health 10 %), its sick
// leave paid from the health fund with CAS on the indemnities' base. The rows are
// those the take-over writes for such a month; every figure below is worked by hand.
#include "cas_support.h"

#include "declarations/modDecCASFunctions.h"
#include "declarations/modDecCASRefresh.h"

namespace corvalt::declarations {

namespace cas_paid_over_tests {

using castest::exec;
using corvalt::Currency;
using corvalt::Value;

constexpr int kYear = 2027;
constexpr int kMonth = 3;

// One insured row of the month: days worked (NN) and on benefit (PP, the unpaid first
// day of a certificate among them), the fund's days (PPCAS), the income, the
// indemnities' CAS base (BASS) and the contribution withheld on both.
struct Row {
    int marca, nn, pp, ppcas;
    const char *tvn, *bass, *casat;
};

// A certificate of the month: its type, the employer's and the fund's days and amounts.
struct Sick {
    int marca, codBoala;
    const char *zbu, *zba, *zblnp, *lbu, *lba;
};

QString cell(const char* column, int year = kYear, int month = kMonth) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT %1 FROM pXA12 WHERE Cod_Unit=1 AND AN=%2 AND LN=%3")
                                  .arg(QLatin1String(column))
                                  .arg(year)
                                  .arg(month));
    if (!rs || rs->Eof()) return QStringLiteral("<no row>");
    const Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() ? QStringLiteral("NULL") : Currency::parse(v.toText()).toString();
}

class CasPaidOverTest : public castest::CasTest {
protected:
    void TearDown() override {
        GCf_FBdAsS = 0;
        GCf_Ord16Din2022 = 0;
        CasTest::TearDown();
    }

    // The month with `rows` and `certificates`, the sick-leave option on, and the
    // configuration of a new unit of the year.
    void store(const std::vector<Row>& rows, const std::vector<Sick>& certificates, int year = kYear,
               int month = kMonth) {
        for (const char* t : {"pXA11", "pXA12"})
            exec(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1").arg(QLatin1String(t)));
        for (const char* t : {"pCorvalt", "pExtensii", "pFoiBoala", "pCfgFB"})
            exec(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1").arg(QLatin1String(t)));
        for (const Row& r : rows) {
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_LocM,Grupa,InAct,TipContr,"
                                "Baza_CiCAS,Bc_CiCASFB,AjutDeces) VALUES (1,%1,%2,%3,1,3,0,0,%4,%5,0)")
                     .arg(year)
                     .arg(month)
                     .arg(r.marca)
                     .arg(QLatin1String(r.tvn), QLatin1String(r.bass)));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,%1,%2,%3)")
                     .arg(year)
                     .arg(month)
                     .arg(r.marca));
            exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,CM,TT,NN,DD,SS,PP,PPD,PPS,PPT,PPBASS,PPCAS,"
                                "TV,TVN,TVD,TVS,CASAT,CASTOT,BASS,FAAMBP,TIPD) VALUES (1,%1,%2,%3,1,%4,%5,0,0,%6,0,0,"
                                "%6,0,%7,%8,%8,0,0,%9,%9,%10,0,'0')")
                     .arg(year)
                     .arg(month)
                     .arg(r.marca)
                     .arg(r.nn + r.pp)
                     .arg(r.nn)
                     .arg(r.pp)
                     .arg(r.ppcas)
                     .arg(QLatin1String(r.tvn), QLatin1String(r.casat), QLatin1String(r.bass)));
        }
        for (const Sick& s : certificates)
            exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,Aviz,zBu,zBa,zBLNp,LBu,LBa) "
                                "VALUES (1,%1,%2,%3,%4,0,%5,%6,%7,%8,%9)")
                     .arg(year)
                     .arg(month)
                     .arg(s.marca)
                     .arg(s.codBoala)
                     .arg(QLatin1String(s.zbu), QLatin1String(s.zba), QLatin1String(s.zblnp), QLatin1String(s.lbu),
                          QLatin1String(s.lba)));
        exec(QStringLiteral("INSERT INTO pCfgFB (Cod_Unit,Anul,Luna,FBdAsS) VALUES (1,%1,%2,1)").arg(year).arg(month));
        exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,DCZZ) VALUES (1,%1,%2,10)").arg(year).arg(month));
        exec(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=%1 AND Ln=%2").arg(year).arg(month));
        exec(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit,An,Ln,ZiNorm) VALUES (1,%1,%2,21)").arg(year).arg(month));
        castest::UseMonth(year, month);
        GCf_FBdAsS = 1;
        GCf_SalMin = castest::money("4325");
        GCf_Ca_AsS = castest::money("10");
        GCf_C_CASin = castest::money("25");
        // The employee bears the whole 25 %: the employer's own share of every group 0.
        GCf_C_CAS1 = GCf_C_CAS2 = GCf_C_CAS3 = castest::money("25");
        GCf_pFUSan = castest::money("0");
        GCf_NrSMed = castest::money("0");
    }
};

// The three kinds of certificate the fund pays in part or whole, one employee at the
// minimum wage each month: what he earned on his days worked, 4325 x NN / 21 rounded;
// the indemnities (employer's + fund's) the CAS base BASS; CASAT = (TV + BASS) x 25 %
// rounded. No budget bears a health contribution on an indemnity (CASS145 0, where the
// old rule took off R(10 % x 4325 / 21 x the fund's days): 82, 103, 62), the employer
// owes no CAS of its own (CASAN 0, CASAN_CM 0), pays no benefit of the budget (BASS 0
// under the option) and no death grant: CASVIR is the CAS withheld. The employee on
// sick leave stays insured: NN + PP = 21 days of 21, NRM 1.00 (0.52, 0.76, 0.57 when
// only the days worked counted).
TEST_F(CasPaidOverTest, TheCasPaidOverIsTheCasWithheldInAMonthOfFundPaidSickLeave) {
    const struct {
        const char* what;
        Row row;
        Sick certificate;
        const char* casat;
    } cases[] = {
        // Emergency (06), 10 working days: the employer 6 (2381), the fund 4 (1905);
        // TV R(4325 x 11 / 21 = 2265.48) = 2265; (2265 + 4286) x 25 % = 1637.75.
        {"06: 4 fund days 1905", {1, 11, 10, 4, "2265", "4286", "1638"}, {1, 4, "6", "4", "0", "2381", "1905"}, "1638"},
        // Code 15, 5 days all the fund's (1786); TV R(4325 x 16 / 21 = 3295.24) = 3295;
        // (3295 + 1786) x 25 % = 1270.25.
        {"15: 5 fund days 1786", {1, 16, 5, 5, "3295", "1786", "1270"}, {1, 0, "0", "5", "0", "0", "1786"}, "1270"},
        // Ordinary illness (01): the unpaid first day, the employer 5 (1548), the fund 3
        // (929), 9 days; TV R(4325 x 12 / 21 = 2471.43) = 2471; (2471 + 2477) x 25 % = 1237.
        {"01: 3 fund days 929", {1, 12, 9, 3, "2471", "2477", "1237"}, {1, 0, "5", "3", "1", "1548", "929"}, "1237"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store({c.row}, {c.certificate});
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("CASS145"), QStringLiteral("0"));
        EXPECT_EQ(cell("CASS"), QLatin1String(c.casat));
        EXPECT_EQ(cell("CASAN"), QStringLiteral("0"));
        EXPECT_EQ(cell("CASAN_CM"), QStringLiteral("0"));
        EXPECT_EQ(cell("BASS"), QStringLiteral("0"));
        EXPECT_EQ(cell("CASVIR"), QLatin1String(c.casat));
        EXPECT_EQ(cell("NRM"), QStringLiteral("1"));
        // The figure the employer window and the file show is the one rule's.
        EXPECT_EQ(modDeclaratii::CASToPayOver(modDeclaratii::DeclMonth::Current(), Currency()).toString(),
                  QLatin1String(c.casat));
    }
}

// The employer's CAS on the minimum base of the days of active contract (OG 16/2022) is
// paid over with the CAS withheld, as the summary's "Total CAS angajator de virat" pays
// it. One employee at the minimum wage 4325 with a certificate of reduced working time
// (10) of 3 working days, which suspends no contract: 18 days worked, R(4325 x 18 / 21
// = 3707.14) = 3707, the fund's 3 days 357 (the indemnity's own CAS base); CASAT R((3707
// + 357) x 25 %) = R(1016) = 1016. His contract active all 21 days, the minimum 4325
// against his salary's base 3707: a top-up of 618, its CAS R(1081.25) - R(926.75) =
// 1081 - 927 = 154 (CAS_ORD162022). CASVIR 1016 + 154 = 1170; without the rule (a unit
// that has it off) the top-up's CAS is none of the month's and CASVIR is 1016.
TEST_F(CasPaidOverTest, TheTopUpToTheMinimumBaseIsPaidOverWithTheCasWithheld) {
    for (const auto& [rule, casvir] : {std::pair{1, "1170"}, {0, "1016"}}) {
        SCOPED_TRACE(rule);
        store({{1, 18, 3, 3, "3707", "357", "1016"}}, {{1, 17, "0", "3", "0", "0", "357"}});
        exec(QStringLiteral("UPDATE pCorvalt SET BzCAS_ORD162022=618, CAS_ORD162022=154 WHERE Cod_Unit=1"));
        GCf_Ord16Din2022 = int16_t(rule);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("CASS"), QStringLiteral("1016"));
        EXPECT_EQ(cell("CASAN"), QStringLiteral("0"));
        EXPECT_EQ(cell("CASVIR"), QLatin1String(casvir));
        EXPECT_EQ(modDeclaratii::CASToPayOver(modDeclaratii::DeclMonth::Current(), Currency()).toString(),
                  QLatin1String(casvir));
    }
}

// Three employees, one on sick leave 10 days of the month (the unpaid first day and 9
// paid) and 11 worked, two 21 days worked: (11 + 10 + 21 + 21) / 21 = 3.00 insured on
// average, as the month's summary counts them (2.52 when only the days worked counted).
// A row with benefit days in particular or special conditions counts them the same.
TEST_F(CasPaidOverTest, AnEmployeeOnSickLeaveStaysInsured) {
    store({{1, 11, 10, 4, "2265", "4286", "1638"}, {2, 21, 0, 0, "4325", "0", "1081"},
           {3, 21, 0, 0, "4325", "0", "1081"}},
          {{1, 4, "6", "4", "0", "2381", "1905"}});
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(cell("NRM"), QStringLiteral("3"));
    // Employee 2's 21 days as 10 worked in special conditions and 11 on benefit in
    // particular ones: still 63 days, 3.00.
    exec(QStringLiteral("UPDATE pXA11 SET NN=0, SS=10, PPD=11 WHERE Marca=2"));
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(cell("NRM"), QStringLiteral("3"));
    // The child-care days without indemnity are no insured days: employee 3 with 5 of
    // them and 16 worked gives (21 + 21 + 16) / 21 = 2.76.
    exec(QStringLiteral("UPDATE pXA11 SET NN=16, NrZ_CFP=5 WHERE Marca=3"));
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(cell("NRM"), QStringLiteral("2.76"));
}

// A unit whose month row holds no rates (the month's parameters never saved: every
// rate column empty, or a blank text): each empty rate is read as 0. The employer row
// is recomputed all the same: the employer's own CAS 0 (its rates 0 - 0), no ceiling
// (NrSMed x SalMed 0 applies none), no health contribution (SalMin x Ca_AsS 0), the
// accident contribution 0 x its base; what is paid over is the CAS withheld, 1638 as
// in the first month above (R((2265 + 4286) x 25 %) = R(1637.75)).
TEST_F(CasPaidOverTest, AMonthWithoutRatesReadsThemAsZero) {
    for (const Value& empty : {Value(), Value::null(), Value(QStringLiteral(" "))}) {
        SCOPED_TRACE(empty.isString() ? "blank" : empty.isNull() ? "null" : "empty");
        store({{1, 11, 10, 4, "2265", "4286", "1638"}}, {{1, 4, "6", "4", "0", "2381", "1905"}});
        GCf_SalMin = GCf_Ca_AsS = GCf_C_CASin = GCf_C_CAS1 = GCf_C_CAS2 = GCf_C_CAS3 = GCf_pFUSan = GCf_NrSMed =
            GCf_SalMed = GCf_C_CASamBp = empty;
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("CASAN"), QStringLiteral("0"));
        EXPECT_EQ(cell("CASS145"), QStringLiteral("0"));
        EXPECT_EQ(cell("CAAMBP"), QStringLiteral("0"));
        EXPECT_EQ(cell("PCAMBP"), QStringLiteral("0"));
        EXPECT_EQ(cell("CASVIR"), QStringLiteral("1638"));
    }
}

// A work accident (type 6) of 5 days the fund pays, 1000: no fund bears a health
// contribution on its indemnity from January 2018 (CASS145A 0); in December 2017 it
// was ROUND(1000 x 10 %) = 100 on the fund's amount.
TEST_F(CasPaidOverTest, NoHealthContributionOnAWorkAccidentFrom2018) {
    const struct {
        int year, month;
        const char* cass145A;
    } cases[] = {{2017, 12, "100"}, {2018, 1, "0"}, {kYear, kMonth, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        store({{1, 16, 5, 0, "3295", "1000", "1074"}}, {{1, 6, "0", "5", "0", "0", "1000"}}, c.year, c.month);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("SumaIT", c.year, c.month), QStringLiteral("1000"));
        EXPECT_EQ(cell("CASS145A", c.year, c.month), QLatin1String(c.cass145A));
    }
}

}  // namespace cas_paid_over_tests

}  // namespace corvalt::declarations
