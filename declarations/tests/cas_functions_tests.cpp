// The database functions of the pension declaration on the small month of
// cas_support.h (September 2008), on the engine of the run: each value below is
// worked out by hand from the stored rows.
#include "cas_support.h"

#include "data/RoutineRegistry.h"
#include "declarations/modDecCASFunctions.h"

namespace corvalt::declarations {

namespace cas_functions_tests {

using castest::money;
using corvalt::Currency;
using corvalt::Value;
using stravon::RoutineArgs;

constexpr int kYear = 2008;
constexpr int kMonth = 9;

RoutineArgs tail(int year = kYear, int month = kMonth, int arh = 0) {
    return {Value(int32_t(1)), Value(int16_t(year)), Value(int16_t(month)), Value(int16_t(arh))};
}

RoutineArgs with(RoutineArgs before, const RoutineArgs& after) {
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

RoutineArgs cassan(const char* nrSMed, const char* salMed, int norm, int year = kYear, int month = kMonth) {
    return {Value(int32_t(1)), money(nrSMed), money(salMed), Value(int16_t(norm)), money("39"), money("34"), money("29"),
            money("0.85"), money("9.5"), Value(int16_t(year)), Value(int16_t(month)), Value(int16_t(0))};
}

Value call(const char* name, const RoutineArgs& args) {
    return stravon::CallFunction(DBConn, QLatin1String(name), args);
}

class CasFunctionsTest : public castest::CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        castest::StoreMonth(kYear, kMonth, false);
        castest::UseMonth(kYear, kMonth);
    }
};

TEST_F(CasFunctionsTest, EachFunctionGivesTheValueOfTheMonthsRows) {
    namespace f = modDecCASFunctions;
    const struct {
        const char* what;
        const char* name;
        RoutineArgs args;
        const char* expected;
    } cases[] = {
        // Rows 1, 3, 5, 7, 12; the professional incomes (CM 6 and 7) left out.
        {"no rectifying row (TIPD '0', blank, NULL)", f::kGetTipD, tail(), "0"},
        {"(17+18+19+14+17)/21 = 4.0476", f::kGetNrM, {Value(1), Value(21), Value(kYear), Value(kMonth), Value(0)}, "4.05"},
        {"TV", f::kGetFS_CAS, {Value(1), Value(0), Value(kYear), Value(kMonth), Value(0)}, "10000"},
        {"TVS", f::kGetFS_CAS, {Value(1), Value(1), Value(kYear), Value(kMonth), Value(0)}, "3000"},
        {"TVD", f::kGetFS_CAS, {Value(1), Value(2), Value(kYear), Value(kMonth), Value(0)}, "2500"},
        {"TVN 1800+1500+1200", f::kGetFS_CAS, {Value(1), Value(3), Value(kYear), Value(kMonth), Value(0)}, "4500"},
        {"CASAT", f::kGetCASS, tail(), "951"},
        {"CASTOT", f::kGetCASTOTAsig, tail(), "3325"},
        {"BASS 250+120+80.5", f::kGetBASS, tail(), "450.5"},
        {"BASS 250+120+80.5", f::kGetBASSAsig, tail(), "450.5"},
        {"employee 6 only: not 9 (contract 7), 10 (inactive), 9001 (vacant)", f::kGetAjutDeces, tail(), "500"},
        {"PPBASS+PPCAS 5+4+3+0+4", f::kGetTPP, tail(), "16"},
        // No budget bears a health contribution on the benefits from 2006-01: 0, where
        // 16 x 540 / 21 x 5.5 / 100 = 22.63 was due before (the test below).
        {"no health contribution on the benefits in 2008", f::kGetCASS145,
         with({money("540"), money("5.5"), Value(21), Value(0)}, tail()), "0"},
        {"3000x29.5% + 2500x24.5% (612.5) + 4500x19.5% (877.5)", f::kGetCASSAN, cassan("5", "1700", 21), "2376"},
        // Baza_CiCAS of 1-8, 11, 12 (9900) + Bc_CiCASFB of 2, 4, 7 (600), at 0.5 %.
        {"10500 x 0.5 / 100, unrounded", f::kGetCAAMBP, with(tail(), {money("0.5")}), "52.5"},
        // Group 1: types 0, 4, 9 (codes 01, 06, 05), 6 (03), 15 (02); the certificates
        // with neither ZBA nor LBA are no cases.
        {"L1 cases", f::kGetRepart_FB_CAS, with({Value("L1"), Value(1)}, tail()), "5"},
        {"L1 days 2+4+1+5+2", f::kGetRepart_FB_CAS, with({Value("L1"), Value(2)}, tail()), "14"},
        {"L1 amount 60+120+30+500+150", f::kGetRepart_FB_CAS, with({Value("L1"), Value(3)}, tail()), "860"},
        {"L2", f::kGetRepart_FB_CAS, with({Value("L2"), Value(3)}, tail()), "0"},
        // Group 2: types 17 and 18 (codes 10, 11) with or without approval, 5 (07).
        {"L3 cases", f::kGetRepart_FB_CAS, with({Value("L3"), Value(1)}, tail()), "5"},
        {"L3 days 3+2+4+2+1", f::kGetRepart_FB_CAS, with({Value("l3"), Value(2)}, tail()), "12"},
        {"L3 amount", f::kGetRepart_FB_CAS, with({Value("L3"), Value(3)}, tail()), "380"},
        // Group 3: type 3 (08) and the certificate stored with code 08.
        {"L4 cases", f::kGetRepart_FB_CAS, with({Value("L4"), Value(1)}, tail()), "2"},
        {"L4 days", f::kGetRepart_FB_CAS, with({Value("L4"), Value(2)}, tail()), "8"},
        {"L4 amount", f::kGetRepart_FB_CAS, with({Value("L4"), Value(3)}, tail()), "400"},
        {"L5 (09) amount", f::kGetRepart_FB_CAS, with({Value("L5"), Value(3)}, tail()), "180"},
        {"L6", f::kGetRepart_FB_CAS, with({Value("L6"), Value(1)}, tail()), "0"},
        {"L7 cases", f::kGetRepart_FB_CAS, with({Value("L7"), Value(1)}, tail()), "1"},
        {"L7 amount", f::kGetRepart_FB_CAS, with({Value("L7"), Value(3)}, tail()), "500"},
        {"L8 (15) days", f::kGetRepart_FB_CAS, with({Value("L8"), Value(2)}, tail()), "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(c.name), QLatin1String(c.what)).toStdString());
        const Value v = call(c.name, c.args);
        EXPECT_EQ(Currency::parse(v.toText()), Currency::parse(QLatin1String(c.expected))) << v.toText().toStdString();
    }
}

// The health contribution on the benefits the state budget bears is due for the
// months before January 2006 only: the same 16 benefit days (PPBASS + PPCAS of the
// rows) give RoundHalfUp(16 x 540 / 21 x 5.5 / 100 = 22.63) = 23 in December 2005 and
// 0 from January 2006; a norm of 0 or BoIcScAsS above 0 give 0 in any month.
TEST_F(CasFunctionsTest, HealthOnBudgetBenefitsOnlyBefore2006) {
    for (const auto& [year, month] : {std::pair{2005, 12}, {2006, 1}})
        for (const castest::Insured& i : castest::kInsured) castest::StoreInsured(year, month, false, i);
    const struct {
        int year, month, norm;
        const char *boIcScAsS, *expected;
    } cases[] = {
        {2005, 12, 21, "0", "23"},
        {2005, 12, 0, "0", "0"},
        {2005, 12, 21, "1", "0"},
        {2006, 1, 21, "0", "0"},
        {kYear, kMonth, 21, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 norm %3").arg(c.year).arg(c.month).arg(c.norm).toStdString());
        const Value v = call(modDecCASFunctions::kGetCASS145,
                             with({money("540"), money("5.5"), Value(c.norm), money(c.boIcScAsS)}, tail(c.year, c.month)));
        EXPECT_EQ(Currency::parse(v.toText()), Currency::parse(QLatin1String(c.expected)));
    }
}

TEST_F(CasFunctionsTest, EmployerContributionBasesAboveTheCeilingAreReducedInProportion) {
    // Ceiling 1 x 1990 x 4.05 = 8059.5 for 10000 of bases: special 3000 x 0.80595 =
    // 2417.85 -> 2418, particular 2014.875 -> 2015, normal the rest 3626.5; CAS
    // 713.31 -> 713, 493.675 -> 494, 707.1675 -> 707.
    EXPECT_EQ(call(modDecCASFunctions::kGetCASSAN, cassan("1", "1990", 21)).toCurrency(), Currency::fromInt(1914));
    // A ceiling of 0 (no average salary) reduces nothing.
    EXPECT_EQ(call(modDecCASFunctions::kGetCASSAN, cassan("5", "0", 21)).toCurrency(), Currency::fromInt(2376));

    // Before 2007 the rates also lose the health share: 28.65, 23.65 and 18.65 %
    // give 859.5 -> 860, 591.25 -> 591, 839.25 -> 839.
    for (const castest::Insured& i : castest::kInsured) castest::StoreInsured(2006, 12, false, i);
    EXPECT_EQ(call(modDecCASFunctions::kGetCASSAN, cassan("5", "1700", 21, 2006, 12)).toCurrency(),
              Currency::fromInt(2290));
}

// The employer's own CAS of each group is its rate above the employee's, never below
// 0: bases 3000 (special), 2500 (particular), 4500 (normal), the employee's rate 25 %.
TEST_F(CasFunctionsTest, EmployerRatesBelowTheEmployeesOweNothing) {
    const struct {
        const char *special, *particular, *normal, *due;
    } cases[] = {
        {"33", "29", "25", "340"},  // 3000 x 8 % + 2500 x 4 %
        {"33", "29", "0", "340"},   // a normal rate typed 0 owes nothing, not -1125
        {"0", "0", "0", "0"},
        {"35", "25", "24", "300"},  // 3000 x 10 %; 0 %; a rate 1 point below owes nothing
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.special << "/" << k.particular << "/" << k.normal);
        RoutineArgs a = cassan("5", "1700", 21);
        a[4] = money(k.special);
        a[5] = money(k.particular);
        a[6] = money(k.normal);
        a[8] = money("25");
        EXPECT_EQ(call(modDecCASFunctions::kGetCASSAN, a).toCurrency(), Currency::parse(QLatin1String(k.due)));
    }
}

TEST_F(CasFunctionsTest, NormOfZeroAndExemptionGiveZero) {
    namespace f = modDecCASFunctions;
    EXPECT_EQ(call(f::kGetNrM, {Value(1), Value(0), Value(kYear), Value(kMonth), Value(0)}).toCurrency(), Currency());
    EXPECT_EQ(call(f::kGetCASS145, with({money("540"), money("5.5"), Value(0), Value(0)}, tail())).toCurrency(),
              Currency());
    EXPECT_EQ(call(f::kGetCASS145, with({money("540"), money("5.5"), Value(21), Value(1)}, tail())).toCurrency(),
              Currency());
    // No average number: no ceiling, whatever the bases.
    EXPECT_EQ(call(f::kGetCASSAN, cassan("1", "1990", 0)).toCurrency(), Currency::fromInt(2376));
}

TEST_F(CasFunctionsTest, RectifyingRowsMakeTheDeclarationRectifyingOnce) {
    castest::exec(QStringLiteral("UPDATE pXA11 SET TIPD='1' WHERE Marca IN (1, 3)"));
    EXPECT_EQ(call(modDecCASFunctions::kGetTipD, tail()).toInt32(), 1);
    // Only the archive's rows count for an archived month.
    EXPECT_EQ(call(modDecCASFunctions::kGetTipD, tail(kYear, kMonth, 1)).toInt32(), 0);
}

TEST_F(CasFunctionsTest, RefusesArgumentsItCannotAnswer) {
    namespace f = modDecCASFunctions;
    const struct {
        const char* name;
        RoutineArgs args;
        int error;
    } cases[] = {
        {f::kGetFS_CAS, {Value(1), Value(4), Value(kYear), Value(kMonth), Value(0)}, 5},
        {f::kGetRepart_FB_CAS, with({Value("L9"), Value(1)}, tail()), 5},
        {f::kGetRepart_FB_CAS, with({Value("L1"), Value(4)}, tail()), 5},
        {f::kGetCASS, {Value(1), Value(kYear), Value(kMonth)}, 450},
        {f::kGetCASS, {Value(1), Value("doi"), Value(kMonth), Value(0)}, 13},
        // The pay-data sums answer for the month in context only.
        {f::kGetAjutDeces, tail(kYear, 8), 5},
        {f::kGetCAAMBP, with(tail(2007, kMonth), {money("0.5")}), 5},
        {f::kGetRepart_FB_CAS, with({Value("L7"), Value(3)}, tail(kYear, 10)), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(castest::ErrorNumber([&] { call(c.name, c.args); }), c.error);
    }
}

}  // namespace cas_functions_tests

}  // namespace corvalt::declarations
