// The contribution amounts and the contribution bases of an employee's month.
#include <gtest/gtest.h>

#include "pay/tests/PayTestSupport.h"
#include "pay/tests/TaxTestSupport.h"

namespace corvalt::pay {

namespace {

using namespace taxtest;
using myModSF::FieldName;
using myModSF::PayRecord;

// ---- Amounts ----

class ContributionAmountTest : public TaxTest {};

// The rate here is 0.5 %. A base of 100 gives 0.5 and rounds to 1, while 99 gives 0.495 and rounds
// to 0. With the switch on, a base of 1 gives 0.005, which would round to 0 but is raised to 1. A
// base of 0 stays 0 even then, so nobody is charged without a base.
TEST_F(ContributionAmountTest, UnemploymentRoundsHalfUpAndRaisesToOneOnlyWithTheSwitch) {
    GCf_Ca_Som = num(0.5);
    struct Case {
        double base;
        int16_t majLa1;
        double expected;
    } cases[] = {{1, 1, 1}, {1, 0, 0}, {100, 0, 1}, {99, 0, 0}, {0, 1, 0}, {1000, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << " flag " << c.majLa1);
        GCf_MajContLa1 = c.majLa1;
        EXPECT_EQ(myModSF::kCiSom(MonthParams::Current(), lei(c.base)), lei(c.expected));
    }
}

// Health and the supplementary pension are both charged at 10 % here, and the employer's health
// rate is set to 2 %, so one base of 4005 shows the half-up and the downward rounding.
TEST_F(ContributionAmountTest, HealthAndSupplementaryPensionOfTheirRates) {
    GCf_Cu_AsS = num(2);
    EXPECT_EQ(myModSF::kCiAsS(MonthParams::Current(), lei(4005)), lei(401));  // 400.5 half up
    EXPECT_EQ(myModSF::kCuAsS(MonthParams::Current(), lei(4005)), lei(80));   // 80.1
    EXPECT_EQ(myModSF::kCiPenSupl(MonthParams::Current(), lei(4005)), lei(401));
    EXPECT_EQ(myModSF::kCiAsS(MonthParams::Current(), lei(3)), lei(0));
    // 10 % of 3 is 0.3: it rounded to 0 just above and becomes 1 with the switch, the same minimum
    // that the unemployment contribution has.
    GCf_MajContLa1 = 1;
    EXPECT_EQ(myModSF::kCiAsS(MonthParams::Current(), lei(3)), lei(1));
}

// The rate applies to what is left after the deduction: 5000 - 4990 = 10 gives 1, and 5000 - 4999
// = 1 gives 0.1, rounded to 0. A deduction equal to the base or above it gives 0, not a negative
// amount.
TEST_F(ContributionAmountTest, HealthAfterADeductionIsZeroUnlessTheBaseExceedsIt) {
    struct Case {
        double base, deduction, expected;
    } cases[] = {{5000, 5000, 0}, {5000, 6000, 0}, {5000, 1000, 400}, {5000, 4999, 0}, {5000, 4990, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deduction);
        EXPECT_EQ(myModSF::kCiAsSDed(MonthParams::Current(), lei(c.base), lei(c.deduction)), lei(c.expected));
        // The unit's own contribution must agree with the employee's in each case. Its deduction
        // is a 16-bit whole number, so the values in the table have to be whole and fit that type.
        EXPECT_EQ(myModSF::kCASSPlUnitate(MonthParams::Current(), lei(c.base), int16_t(c.deduction)),
                  lei(c.expected));
    }
}

// At 25 %, 30000 gives 7500 uncapped and 25000 x 25 % = 6250 capped. A base of 20000 lies under
// the ceiling, so the switch does not change its 5000. The variant with decimals has to apply the
// same ceiling.
TEST_F(ContributionAmountTest, PensionBaseIsCappedOnlyWithTheCeilingSwitch) {
    // The ceiling is 5 average salaries of 5000.
    GCf_CASplaf = num(0);
    EXPECT_EQ(myModSF::kCiCAS(MonthParams::Current(), lei(30000), 0), lei(7500));
    GCf_CASplaf = num(1);
    EXPECT_EQ(myModSF::kCiCAS(MonthParams::Current(), lei(30000), 0), lei(6250));
    EXPECT_EQ(myModSF::kCiCAS(MonthParams::Current(), lei(20000), 0), lei(5000));
    EXPECT_EQ(myModSF::kCiCASZec(MonthParams::Current(), lei(30000), 2, 0), lei(6250));
}

// The reduced rate needs all its conditions at once: the unit switch, a month from January 2019,
// an employer of kind 1 or 2, and code 1 on the employee. 4000 x 21.25 % = 850; where one
// condition fails, the normal 25 % gives 1000.
TEST_F(ContributionAmountTest, FacilityRateFromJanuary2019ForCodeOneOfAFacilityEmployer) {
    GCf_OUG114 = 1;
    struct Case {
        int year, month;
        double employer;
        int16_t code;
        double expected;
    } cases[] = {
        {2019, 1, 1, 1, 850},   // construction, reduced rate 21.25 %
        {2019, 1, 2, 1, 850},   // agriculture
        {2018, 12, 1, 1, 1000}, // the month before the facility
        {2019, 1, 1, 0, 1000},  // not a beneficiary
        {2019, 1, 0, 1, 1000},  // an employer without the facility
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " employer " << c.employer << " code "
                                        << c.code);
        month(c.year, c.month);
        GCf_BenefConstructii = num(c.employer);
        EXPECT_EQ(myModSF::kCiCAS(MonthParams::Current(), lei(4000), c.code), lei(c.expected));
    }
    // The first case of the table again with only the unit switch off: 1000 in place of 850, so
    // the date, employer and code are not enough by themselves.
    GCf_OUG114 = 0;
    month(2019, 1);
    GCf_BenefConstructii = num(1);
    EXPECT_EQ(myModSF::kCiCAS(MonthParams::Current(), lei(4000), 1), lei(1000));
}

// 4000.5 x 25 % = 1000.125. The half goes up at the requested number of decimals: 1000.13 with
// two, 1000 with none.
TEST_F(ContributionAmountTest, PensionWithDecimalsRoundsHalfUp) {
    EXPECT_EQ(myModSF::kCiCASZec(MonthParams::Current(), lei(4000.5), 2, 0), lei(1000.13));  // 1000.125
    EXPECT_EQ(myModSF::kCiCASZec(MonthParams::Current(), lei(4000.5), 0, 0), lei(1000));
}

// The benefits less the deduction are charged at 25 %: 1001.5 gives 250.375, so 250.38 with two
// decimals. Code 1 brings the amount to 0 only when the employer has the facility too; code 1
// without it, or code 2 with it, still pays 250.
TEST_F(ContributionAmountTest, EmployerPensionOnBenefitsIsNeverNegative) {
    struct Case {
        double benefits;
        int16_t decimals, code, deduction;
        double employer, expected;
    } cases[] = {
        {1000, 0, 0, 0, 0, 250},      {1001.5, 2, 0, 0, 0, 250.38}, {1000, 0, 0, 1000, 0, 0},
        {1000, 0, 0, 1200, 0, 0},  // the deduction above the benefits leaves nothing, not -50
        {1000, 0, 1, 0, 1, 0},        {1000, 0, 1, 0, 0, 250},      {1000, 0, 2, 0, 1, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.benefits << " - " << c.deduction << " code " << c.code);
        GCf_BenefConstructii = num(c.employer);
        EXPECT_EQ(
            myModSF::kCASPlUnitate(MonthParams::Current(), lei(c.benefits), c.decimals, c.code, c.deduction),
            lei(c.expected));
    }
}

// The rate is 0.85 %. With two insured the cap is 88800, so 100000 gives the same 754.8 as a base
// exactly at the cap. For 50000 the number of insured decides: two leave it uncapped at 425, one
// caps it at 44400 and gives 377.4.
TEST_F(ContributionAmountTest, SickLeaveFundIsCappedOnlyWithTheSwitch) {
    // The cap: 3700 x 12 x number of insured.
    struct Case {
        double switchValue, base;
        int32_t insured;
        double expected;
    } cases[] = {{0, 100000, 1, 850}, {1, 100000, 2, 754.8}, {1, 88800, 2, 754.8}, {1, 50000, 2, 425},
                 {1, 50000, 1, 377.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.switchValue << " " << c.base << " x" << c.insured);
        GCf_BzPSPlaf = num(c.switchValue);
        // The result is a plain floating-point number that is not rounded to whole lei, hence the
        // comparison with a tolerance.
        EXPECT_NEAR(myModSF::kContrFNUASS(MonthParams::Current(), lei(c.base), c.insured), c.expected, 1e-9);
    }
}

// A Null rate must stop the calculation with an error. Read as 0 it would give a believable
// contribution of nothing.
TEST_F(ContributionAmountTest, ANullRateReachesTheCaller) {
    GCf_Ca_Som = Value::null();
    EXPECT_THROW(myModSF::kCiSom(MonthParams::Current(), lei(1000)), corvalt::Error);
}

// ---- The pension of 2023 with its split fields ----

class PensionSplitTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        PlainMonth();
    }
    // The order is fixed: base then contribution, first the four pension fields, then the four
    // health ones. The expected vectors in the tests list their values in this same order, so a
    // change here has to be made there too. The index must be 0 to 7; it is not checked.
    static const FieldName& split(int i) {
        static const FieldName names[] = {FieldName("bzcas_cfc"),  FieldName("cas_cfc"),  FieldName("bzcas_ffc"),
                                          FieldName("cas_ffc"),    FieldName("bzcass_cfc"), FieldName("cass_cfc"),
                                          FieldName("bzcass_ffc"), FieldName("cass_ffc")};
        return names[i];
    }
    // Every split field holds 77, to see which ones a call clears or writes.
    static void mark(const PayRecord& rec) {
        for (int i = 0; i < 8; ++i) rec.set(split(i), Value(Currency::fromInt(77)));
    }
    static std::vector<double> splits(const PayRecord& rec) {
        std::vector<double> v;
        for (int i = 0; i < 8; ++i) v.push_back(rec.number(split(i)));
        return v;
    }
};

// The ceiling of 10000 is multiplied by the norm, so norm 0.5 splits 6002 into 5000 at the reduced
// rate and 1002 at the normal one. The parts are rounded before they are added: 1063 + 251 = 1314,
// while rounding the sum of 1062.5 and 250.5 would give 1313.
TEST_F(PensionSplitTest, FacilityBeneficiaryAboveTheCeilingRoundsEachPartByItself) {
    GCf_BenefConstructii = num(1);
    const PayRecord rec = row();
    mark(rec);
    // Norm 0.5: 5000 at 21.25 % is 1062.5 -> 1063; 1002 at 25 % is 250.5 -> 251.
    EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(6002), 0, 1, 0, false, false, 0.5, rec),
              lei(1314));
    // Norm 1: the whole 11000 under a ceiling of 10000 plus 1000.
    EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(11000), 0, 1, 0, false, false, 1, rec),
              lei(2375));
    // 8000 is under the full-norm ceiling, so all of it is charged at 21.25 %.
    EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(8000), 0, 1, 0, false, false, 1, rec),
              lei(1700));
    // At the same facility employer, code 0 pays the normal 25 % and code 5, next, pays nothing.
    EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(8000), 0, 0, 0, false, false, 1, rec),
              lei(2000));
    EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(8000), 0, 5, 0, false, false, 1, rec), lei(0));
    EXPECT_EQ(splits(rec), std::vector<double>(8, 77));  // the facility leaves them alone
}

// The reduction takes the base up to 10000 x 0.5 = 5000 at 21.25 % and the rest at 25 %: 1063 +
// 250 = 1313. In October 2023, or for someone not in IT, the whole 6000 is charged at 25 %. With
// the second pillar it is also 1500, but the base and contribution go to the second pair of
// fields.
TEST_F(PensionSplitTest, ITEmployeeAtHalfNormFromNovember2023) {
    struct Case {
        int year, month;
        bool it, pillar;
        double base, expected;
        std::vector<double> fields;
    } cases[] = {
        {2023, 12, true, false, 6000, 1313, {5000, 1063, 1000, 250, 0, 0, 0, 0}},
        {2023, 12, true, false, 4000, 850, {4000, 850, 0, 0, 0, 0, 0, 0}},
        {2023, 10, true, false, 6000, 1500, {0, 0, 0, 0, 0, 0, 0, 0}},
        {2023, 12, true, true, 6000, 1500, {0, 0, 6000, 1500, 0, 0, 0, 0}},
        {2023, 12, false, false, 6000, 1500, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " it " << c.it << " pillar " << c.pillar
                                        << " base " << c.base);
        month(c.year, c.month);
        const PayRecord rec = row();
        // With 77 in the fields beforehand, a 0 read afterwards proves that the call cleared the
        // field. Unlike the facility branches, these branches write all eight, so no split of an
        // earlier calculation stays behind.
        mark(rec);
        EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(c.base), 0, 0, 0, c.it, c.pillar, 0.5, rec),
                  lei(c.expected));
        EXPECT_EQ(splits(rec), c.fields);
    }
}

// A unit without the facility and without IT employees may leave the reduced rate
// Null (a new unit's month has no default for it): the branches that do not charge it
// do not read it; the two that charge it fail on it, as any Null rate does.
TEST_F(PensionSplitTest, ANullReducedRateIsReadOnlyByTheBranchesThatChargeIt) {
    struct Case {
        const char* branch;
        double employer;
        int16_t code;
        bool it, pillar;
        double expected;  // -1: fails with 94
    } cases[] = {{"ordinary", 0, 0, false, false, 1500},
                 {"IT with the second pillar", 0, 0, true, true, 1500},
                 {"facility employer, normal rate", 1, 0, false, false, 1500},
                 {"facility employer, code 5", 1, 5, false, false, 0},
                 {"IT reduction", 0, 0, true, false, -1},
                 {"facility beneficiary", 1, 1, false, false, -1}};
    month(2023, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        GCf_BenefConstructii = num(c.employer);
        // The Null is set before the call in every case, so a branch that gives a number has shown
        // that it never used this rate.
        GCf_C_CASinConstructii = Value::null();
        const PayRecord rec = row();
        // No real result here is negative, so -1 can stand for the cases that must fail.
        if (c.expected < 0) {
            try {
                myModSF::kCiCASDed(MonthParams::Current(), lei(6300), 0, c.code, 300, c.it, c.pillar, 1, rec);
                // Without this line a call that returned normally would skip the catch block, and
                // the case would pass with nothing checked.
                ADD_FAILURE() << "no failure";
            } catch (const corvalt::Error& e) {
                EXPECT_EQ(e.number(), 94);
            }
        } else {
            // 25 % of 6300 - 300.
            EXPECT_EQ(
                myModSF::kCiCASDed(MonthParams::Current(), lei(6300), 0, c.code, 300, c.it, c.pillar, 1, rec),
                lei(c.expected));
        }
    }
    // Puts back the 21.25 % that the other tests of this class calculate with. The checks in the
    // loop do not end the test when they fail, so this line is still reached then.
    GCf_C_CASinConstructii = num(21.25);
}

// A deduction at or above the base leaves no contribution in any branch, never a
// negative one that the run would store.
TEST_F(PensionSplitTest, DeductionNotBelowTheBaseGivesZeroInEveryBranch) {
    struct Case {
        const char* branch;
        double employer;
        int16_t code;
        bool it;
    } cases[] = {{"facility, beneficiary", 1, 1, false},
                 {"facility, normal rate", 1, 0, false},
                 {"IT reduction", 0, 0, true},
                 {"ordinary", 0, 0, false}};
    month(2023, 12);
    for (const Case& c : cases) {
        // One deduction equal to the base and one above it. Without a floor at zero, 3000 - 3500
        // at 25 % would come out as -125.
        for (int16_t deduction : {int16_t(3000), int16_t(3500)}) {
            SCOPED_TRACE(::testing::Message() << c.branch << " deduction " << deduction);
            GCf_BenefConstructii = num(c.employer);
            const PayRecord rec = row();
            EXPECT_EQ(myModSF::kCiCASDed(MonthParams::Current(), lei(3000), 0, c.code, deduction, c.it, false,
                                         1, rec),
                      lei(0));
        }
    }
}

// ---- Bases ----

class ContributionBaseTest : public PayTest {
protected:
    // Sets a neutral starting point: the optional additions and deductions are off and the amounts
    // are zero, so a base differs from the plain one only through what a test changes. The tests
    // rely on these values, and a changed default here shifts their expected numbers.
    void SetUp() override {
        PayTest::SetUp();
        PlainMonth();
        GCf_ModKSom = 0;
        GCf_BoIcScSom = 0;
        GCf_BoIcScAsS = 1;
        GCf_SoTehScAjat = GCf_SoTehScAtor = GCf_CuSoTeh = num(0);
        GCf_CuDifCM = GCf_CuNeimpo = GCf_CuPremSpec = GCf_CuComExam = num(0);
        GCf_SomComExam = GCf_GarComExam = GCf_AssComExam = GCf_CAsMComExam = num(0);
        GCf_CuStimul = GCf_CuAlteFond = num(0);
        GCf_DimBrutL118 = GCf_DimBrutL118FaraStim = 0;
        GCf_TichMasaContrib = GCf_TichCadouContrib = 0;
        GCf_CASS_CMOug158 = 0;
        GCf_ModCReal = num(0);
        // All benefits start as paid in cash, which keeps them out of the additions in kind until
        // a test sets a flag to 0.
        GCf_AlteDedNumerar.fill(1);
        for (int i = 0; i < 30; ++i) {
            GCf_Sp(16, i) = Value(QStringLiteral("1"));  // in the health base
            GCf_Sp(18, i) = Value(QStringLiteral("1"));  // in the work-insurance base
        }
        rec = std::make_unique<PayRecord>(row());
        // The fields start at 0, so that what a test does not put adds nothing to its result.
        for (const char* f :
             {"ZSoTeh", "zB_LNp", "zB_ICop", "zB_CAS", "zCFS_FV", "OreNemot", "zSuspClc", "ZSuspMan", "zSuspTot",
              "ZLipsa", "ScutSomA", "LB_ICop", "CastigBrut", "LeiSoTeh", "LB_CAS", "LDCMCAS", "AjutDecesFP",
              "Neimpo", "PremSpec", "ComExam", "DifBCCiSom", "ScutAsSA", "Stimulente", "Brut", "LB_Uni", "LDCMFS",
              "AlteFond", "AjutNastereFP", "stimulent", "MC_CiAsS", "ZB_Uni", "leiib", "ValTichMasa",
              "ValTichCadou", "LB_BCCiAsS", "DifBCCiAss", "SumSpPerm", "benef", "LeiMobilitate", "LeiHrana",
              "LeiChirie", "LeiTurism", "LeiPensieLC", "LeiSanatateLC", "LeiTeleMunca", "LeiSportLC",
              "DiurnaRO_total", "DiurnaStrain_total", "LeiEDUUnitateLC"})
            put(f, 0);
        for (int i = 0; i < 30; ++i) put(QStringLiteral("lei_sp%1").arg(i), 0);
        // The plain employee: 8 hours a day, which turns hours of absence into days, a salary of
        // 4000, and the two flags without which the guarantee and work-insurance bases are 0.
        put("Ore_Zi", 8);
        put("SalBaza", 4000);
        put("CuFGarS", 1);
        put("CuCAsM", 1);
    }
    // Const applies to the pointer and not to the record it owns, so this still changes the record
    // for all later calls in the test.
    void put(const QString& field, double v) const { rec->set(FieldName(field), Value(v)); }
    void put(const char* field, double v) const { put(QLatin1String(field), v); }
    double get(const char* field) const { return rec->number(FieldName(field)); }
    Currency unemployment() const { return myModSF::kBazaCiSom(MonthParams::Current(), *rec, *rec); }
    Currency guarantee() const { return myModSF::kBazaFdGar(MonthParams::Current(), *rec, *rec); }
    Currency health() const { return myModSF::kBazaCiAsS(MonthParams::Current(), *rec, *rec); }

    std::unique_ptr<PayRecord> rec;
};

// Both bases prorate the salary by the days present out of 21 and round to whole lei. Clearing
// CuFGarS brings only the guarantee base to 0; the exemption removes the salary from the
// unemployment base but not DifBCCiSom.
TEST_F(ContributionBaseTest, ThreeMissingDaysOfTwentyOne) {
    put("ZLipsa", 3);
    EXPECT_EQ(unemployment(), lei(3429));  // 18 x 4000 / 21 = 3428.57
    EXPECT_EQ(guarantee(), lei(3429));
    put("CuFGarS", 0);
    EXPECT_EQ(guarantee(), lei(0));
    put("ScutSomA", 1);
    put("DifBCCiSom", 40);
    EXPECT_EQ(unemployment(), lei(40));  // the exempt employee still gets the difference
}

// Each mode builds the base in its own way: 0, 1 and 3 prorate the salary by days, while 2, 4 and
// 5 start from the gross of 6000.4. The 16 hours count as 2 days in mode 1, leaving 15 days, and
// do not count in mode 0. In modes 2 and 4 only the 300 comes off: 5700.4, rounded to 5700. Mode 5
// takes off 1100, leaving 4900, and the 50 of the examination for unemployment alone, because
// GCf_GarComExam keeps it in the guarantee base.
TEST_F(ContributionBaseTest, UnemploymentAndGuaranteeBasesByMode) {
    // Two hours of absence in days of 8, one day of leave without pay, three missing.
    put("OreNemot", 16);
    put("zCFS_FV", 1);
    put("ZLipsa", 3);
    put("zSuspTot", 5);
    put("zSuspClc", 2);
    put("CastigBrut", 6000.4);
    put("LeiSoTeh", 300);
    put("LB_CAS", 500);
    put("LDCMCAS", 100);
    put("AjutDecesFP", 200);
    put("ComExam", 50);
    GCf_SoTehScAjat = GCf_CuSoTeh = num(1);
    GCf_CuDifCM = GCf_CuComExam = GCf_GarComExam = num(1);
    struct Case {
        int16_t mode;
        double unemployment, guarantee;
    } cases[] = {
        {0, 3429, 3429},  // (21 - 3) x 4000 / 21
        {1, 2857, 2857},  // (21 - 2 - 1 - 3) x 4000 / 21 = 2857.14
        {2, 5700, 5700},  // 6000 less the technical unemployment
        {3, 2286, 2286},  // 12 days: 2285.71
        {4, 5700, 5700},
        {5, 4850, 4900},  // 6000.4 - 500 - 100 - 200 - 300, the medical examination only out of unemployment
        {6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_ModKSom = c.mode;
        EXPECT_EQ(unemployment(), lei(c.unemployment));
        EXPECT_EQ(guarantee(), lei(c.guarantee));
    }
}

// Mode 6 contributes no wage, so what remains is 200 in kind + 150 difference = 350. The guarantee
// base takes neither and stays 0.
TEST_F(ContributionBaseTest, AnUnlistedModeStillAddsTheDifferenceAndTheBenefitsInKind) {
    GCf_ModKSom = 6;
    GCf_2023 = 1;
    GCf_AlteDedNumerar[2] = 0;  // meals in kind
    put("LeiHrana", 200);
    put("LeiMobilitate", 50);  // paid in cash: already in the gross
    put("DifBCCiSom", 150);
    EXPECT_EQ(unemployment(), lei(350));
    EXPECT_EQ(guarantee(), lei(0));
}

TEST_F(ContributionBaseTest, BenefitsInKindByTheirCashFlags) {
    GCf_2023 = 1;
    const char* fields[] = {"LeiMobilitate", "LeiHrana",    "LeiChirie",  "LeiTurism",      "LeiPensieLC",
                            "LeiSanatateLC", "LeiTeleMunca", "LeiSportLC", "DiurnaRO_total", "LeiEDUUnitateLC"};
    // Flag k belongs to the field at k - 1, so the loop counts from 1. The amounts 10, 20 up to
    // 100 differ, so a sum shows which benefits entered it.
    for (int k = 1; k <= 10; ++k) put(fields[k - 1], 10 * k);
    put("DiurnaStrain_total", 1000);
    EXPECT_EQ(myModSF::kBeneficiiInNatura(MonthParams::Current(), *rec, *rec), lei(0));
    GCf_AlteDedNumerar[3] = 0;
    GCf_AlteDedNumerar[9] = 0;  // both per diems under one flag
    EXPECT_EQ(myModSF::kBeneficiiInNatura(MonthParams::Current(), *rec, *rec), lei(30 + 90 + 1000));
    // With this mode the 20 in benef comes off the benefits in kind: 1120 - 20 = 1100.
    GCf_ModCReal = num(99);
    put("benef", 20);
    EXPECT_EQ(myModSF::kBeneficiiInNatura(MonthParams::Current(), *rec, *rec), lei(1100));
    // The switch and the date are both required: turning off the switch gives 0, and so does
    // December 2022 with the switch on again.
    GCf_2023 = 0;
    EXPECT_EQ(myModSF::kBeneficiiInNatura(MonthParams::Current(), *rec, *rec), lei(0));
    GCf_2023 = 1;
    month(2022, 12);
    EXPECT_EQ(myModSF::kBeneficiiInNatura(MonthParams::Current(), *rec, *rec), lei(0));
}

// With 2 days missing, 19 of the 21 are left. The 15 computed days are kept and the manual ones
// are cut from 10 to 4, which the call writes back into the record. 5 + 3 = 8 fits, so nothing is
// changed there.
TEST_F(ContributionBaseTest, SuspensionDaysAreCappedAtTheDaysLeft) {
    put("zSuspClc", 15);
    put("ZSuspMan", 10);
    put("ZLipsa", 2);
    EXPECT_EQ(myModSF::kZSuspTot(MonthParams::Current(), *rec), 19);
    EXPECT_EQ(get("ZSuspMan"), 4);
    put("zSuspClc", 5);
    put("ZSuspMan", 3);
    EXPECT_EQ(myModSF::kZSuspTot(MonthParams::Current(), *rec), 8);
    EXPECT_EQ(get("ZSuspMan"), 3);
}

TEST_F(ContributionBaseTest, ComputedSuspensionDaysAreTheWholePart) {
    put("ZSoTeh", 2);
    put("zB_ICop", 3);
    put("zCFS_FV", 1);
    put("OreNemot", 12);  // a day and a half
    put("zB_LNp", 1);
    put("zB_CAS", 2);
    EXPECT_EQ(myModSF::kZSuspClc(MonthParams::Current(), *rec), 2);  // 1 + 1.5
    GCf_SoTehScAjat = GCf_CuSoTeh = num(1);
    GCf_BoIcScSom = 1;
    EXPECT_EQ(myModSF::kZSuspClc(MonthParams::Current(), *rec), 7);  // 2 + 3 + 1 + 1.5
    GCf_ModKSom = 5;
    EXPECT_EQ(myModSF::kZSuspClc(MonthParams::Current(), *rec), 10);  // 1 + 3 + 2 + 2 + 1 + 1.5
    // With 0 hours in a day the hours of absence cannot be turned into days, and the call fails
    // instead of returning a count.
    put("Ore_Zi", 0);
    EXPECT_THROW(myModSF::kZSuspClc(MonthParams::Current(), *rec), corvalt::Error);
}

// The flag puts the minimum wage of 3700 in place of the 10000 earned. It is then prorated by
// whole days: 21 - 2 - 1 = 18.
TEST_F(ContributionBaseTest, HealthBaseOfTheMinimumWageReplacesTheGross) {
    put("Brut", 10000);
    put("MC_CiAsS", 1);
    EXPECT_EQ(health(), lei(3700));
    put("OreNemot", 20);  // two and a half days, two counted
    put("ZLipsa", 1);
    EXPECT_EQ(health(), lei(3171));  // 18 x 3700 / 21 = 3171.43
}

// Incentives are gross earnings (taxed, in the pension base with no switch): the
// health base takes them as well, with the unit's "Unitatea acorda stimulente"
// ticked or not. Brut 5000 (without the incentives), Stimulente 333, 21 working days,
// minimum wage 3700:
// - plain month: 5000 + 333 = 5333;
// - the 25 % cut of the gross (2010) that reaches the incentives: 5000 + 75 % x 333 =
//   5249.75, not rounded (the contribution is rounded, not the base);
// - the same cut sparing the incentives: 5333;
// - a minimum-wage health base (from April 2007): the full month's 3700, the incentives
//   in it no more than the rest of the gross;
// - the same flag in March 2007, before its rule: the gross, 5333.
// The contribution is 10 % of the base half up: 533, 525 (524.975), 533, 370, 533.
TEST_F(ContributionBaseTest, IncentivesEnterTheHealthBaseWhateverTheUnitSwitch) {
    put("Brut", 5000);
    put("Stimulente", 333);
    struct Case {
        const char* period;
        int year, month;
        int16_t cut, cutSparesIncentives;
        double minimumBase;
        double base, contribution;
    } cases[] = {
        {"plain month", 2024, 5, 0, 0, 0, 5333, 533},
        {"the 25 % cut reaches the incentives", 2010, 9, 1, 0, 0, 5249.75, 525},
        {"the 25 % cut spares the incentives", 2010, 9, 1, 1, 0, 5333, 533},
        {"minimum-wage base from April 2007", 2007, 4, 0, 0, 1, 3700, 370},
        {"minimum-wage flag before its rule", 2007, 3, 0, 0, 1, 5333, 533},
    };
    for (const Case& c : cases) {
        // Both values of the unit switch must give the same base and contribution.
        for (double unitSwitch : {0.0, 1.0}) {
            SCOPED_TRACE(::testing::Message() << c.period << ", CuStimul " << unitSwitch);
            month(c.year, c.month);
            GCf_DimBrutL118 = c.cut;
            GCf_DimBrutL118FaraStim = c.cutSparesIncentives;
            GCf_CuStimul = num(unitSwitch);
            put("MC_CiAsS", c.minimumBase);
            // The base goes on to the contribution with its decimals, as in a real month: 5249.75
            // gives 524.975, rounded once to 525.
            const Currency base = health();
            EXPECT_EQ(base, Currency::fromDouble(c.base));
            EXPECT_EQ(myModSF::kCiAsS(MonthParams::Current(), base), lei(c.contribution));
        }
    }
}

// The two settings are read differently: meal vouchers enter the base at 1 and at 3, gift vouchers
// only at 3. At 3 and 3 both are added: 5000 + 100 + 300 = 5400.
TEST_F(ContributionBaseTest, VouchersEnterTheHealthBaseByTheirSwitches) {
    put("Brut", 5000);
    put("ValTichMasa", 100);
    put("ValTichCadou", 300);
    struct Case {
        int16_t meal, gift;
        double expected;
    } cases[] = {{0, 0, 5000}, {1, 0, 5100}, {2, 0, 5000}, {3, 0, 5100},
                 {0, 1, 5000}, {0, 2, 5000}, {0, 3, 5300}, {3, 3, 5400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "meal " << c.meal << " gift " << c.gift);
        GCf_TichMasaContrib = c.meal;
        GCf_TichCadouContrib = c.gift;
        EXPECT_EQ(health(), lei(c.expected));
    }
}

TEST_F(ContributionBaseTest, HealthBaseLeavesOutTheSlotsAndAidsAndAddsTheSickLeaveBase) {
    put("Brut", 5000);
    put("lei_sp3", 120);
    put("leiib", 30);
    put("AjutNastereFP", 100);
    put("LB_BCCiAsS", 700);
    // A 0 in row 16 takes this slot's 120 out of the health base; the other slots keep the 1 from
    // SetUp. The 30 and the birth aid of 100 come out without any switch being set here.
    GCf_Sp(16, 3) = Value(QStringLiteral("0"));
    EXPECT_EQ(health(), lei(5000 - 120 - 30 - 100));
    GCf_CASS_CMOug158 = 1;
    EXPECT_EQ(health(), lei(5000 - 120 - 30 - 100 + 700));
}

// The exemption drops the gross of 5000 but keeps the difference of 250. With its switch on, the
// medical examination still comes off what is left: 250 - 40 = 210.
TEST_F(ContributionBaseTest, ExemptEmployeeGetsOnlyTheDifference) {
    put("Brut", 5000);
    put("ScutAsSA", 1);
    put("DifBCCiAss", 250);
    EXPECT_EQ(health(), lei(250));
    GCf_CuComExam = num(1);
    put("ComExam", 40);
    EXPECT_EQ(health(), lei(210));
}

// GCf_CuSoTeh alone does not take the 300 out; only the value 2 of the employer switch does,
// giving 4700. Without CuCAsM there is no base at all.
TEST_F(ContributionBaseTest, WorkInsuranceKeepsTechnicalUnemploymentUnlessTheEmployerSwitchIsTwo) {
    put("CastigBrut", 5000);
    put("LeiSoTeh", 300);
    GCf_CuSoTeh = num(1);
    struct Case {
        double employerSwitch, expected;
    } cases[] = {{0, 5000}, {1, 5000}, {2, 4700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employerSwitch);
        GCf_SoTehScAtor = num(c.employerSwitch);
        EXPECT_EQ(myModSF::kBazaCAsM(MonthParams::Current(), *rec, *rec), lei(c.expected));
    }
    put("CuCAsM", 0);
    EXPECT_EQ(myModSF::kBazaCAsM(MonthParams::Current(), *rec, *rec), lei(0));
}

// The salary of 4000 stays whole despite the missing day, and only the increments shrink, from 420
// to 400. Prorating both would give 4209.52.
TEST_F(ContributionBaseTest, SupplementaryPensionProratesOnlyThePermanentIncrements) {
    put("SumSpPerm", 420);
    put("ZLipsa", 1);
    EXPECT_EQ(myModSF::kBazaPenSupl(MonthParams::Current(), *rec, *rec), lei(4400));  // 4000 + 420 x 20 / 21
}

}  // namespace

}  // namespace corvalt::pay
