// The income tax, the personal deductions, the dependants count and the other
// deductions.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QTemporaryDir>

#include "data/ExecutionSeam.h"
#include "pay/Notices.h"
#include "pay/EmployeeRows.h"
#include "pay/tests/PayTestSupport.h"
#include "schema/Schema.h"
#include "pay/tests/TaxTestSupport.h"

namespace corvalt::pay {

namespace {

using namespace taxtest;

// ---- Income tax ----

class IncomeTaxTest : public TaxTest {};

TEST_F(IncomeTaxTest, NothingToTaxStaysUnrounded) {
    // -5.4 would become -5 if it were rounded. Staying as it was shows that the exit for nothing
    // to tax comes before the rounding.
    for (double v : {0.0, -5.4}) {
        Currency amount = lei(v);
        EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(0));
        EXPECT_EQ(amount, lei(v));
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(IncomeTaxTest, TheAmountIsRoundedInPlaceByTheTaxRounding) {
    // The tax here is 10 % of the rounded amount, itself rounded to whole lei. In the first row
    // mode 2 and step 10 are set but have no effect, because GCf_ImpRot is 0. In the last row mode
    // 0 takes 1500 up to the next 1000.
    struct Case {
        double impRot, mode, step, amount, rounded, tax;
    } cases[] = {
        {0, 2, 10, 1234.56, 1235, 124},    // no tax rounding: half up to whole lei, 123.5 -> 124
        {1, 2, 10, 1234.56, 1230, 123},    // down to a step of 10
        {1, 1, 10, 1234.56, 1240, 124},    // up to a step of 10
        {1, 0, 0, 1234.56, 1000, 100},     // no step: 1000
        {1, 0, 1000, 1500, 2000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.impRot << "/" << c.mode << "/" << c.step << " " << c.amount);
        GCf_ImpRot = num(c.impRot);
        GCf_ModRotImp = num(c.mode);
        GCf_SumImpRot = num(c.step);
        // The amount must be a variable of its own for each case, since kImpozit writes the
        // rounded value back into it.
        Currency amount = lei(c.amount);
        EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(c.tax));
        EXPECT_EQ(amount, lei(c.rounded));
    }
}

TEST_F(IncomeTaxTest, FirstBracketHoldingTheAmountGivesTheTax) {
    // The upper bound of the first bracket is the lower bound of the second.
    GCf_Impo0 = Brackets({{0, 1000, 0, 10, 0}, {1000, 5000, 150, 20, 1000}});
    // The second table has one bracket at 16 %, so the tax on 1000 shows which table was used: 100
    // from the first, 160 from this one.
    GCf_Impo1 = Brackets({{0, 99999, 0, 16, 0}});
    struct Case {
        double amount;
        int16_t tab;
        double tax;
    } cases[] = {{1000, 0, 100}, {1001, 0, 150}, {5000, 0, 950}, {999, 0, 100}, {1000, 1, 160}, {1000, 7, 160}};
    // 1000 lies in both brackets and is taxed by the first at 100, where the second would give
    // 150. Above that, the tax is the fixed sum plus a percentage of the excess: 150 + 20 % x
    // (5000 - 1000) = 950. Table number 7 is answered from GCf_Impo1, just as 1 is.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " table " << c.tab);
        Currency amount = lei(c.amount);
        EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, c.tab), lei(c.tax));
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(IncomeTaxTest, AnAmountOutsideEveryBracketIsTaxedZeroWithAWarning) {
    GCf_Impo0 = Brackets({{0, 5000, 0, 10, 0}});
    // The amount is rounded before the brackets are searched, which is why the message names 6000
    // and not 6000.4.
    Currency amount = lei(6000.4);
    EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(0));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Venitul BC :6000 nu s-a putut integra in impozitar !\r\n\r\n"
                                                 "Va rugam sa verificati transele de impozitare..."));
    EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
    EXPECT_EQ(host.boxes[0].flags, 48);
}

// The computation says its warning; a caller holding a log gets it back instead of a
// box, and can show it later as the box it would have been.
TEST_F(IncomeTaxTest, TheWarningGoesToTheCallersLogInsteadOfABox) {
    GCf_Impo0 = Brackets({{0, 5000, 0, 10, 0}});
    Currency amount = lei(6000.4);
    {
        // The log collects notices for as long as it lives, so the block around it sets where the
        // collecting ends.
        myModSF::NoticeLog log;
        EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(0));
        EXPECT_TRUE(host.boxes.empty());
        ASSERT_EQ(log.notices().size(), 1u);
        EXPECT_EQ(log.notices()[0].text, QStringLiteral("Venitul BC :6000 nu s-a putut integra in impozitar !\r\n\r\n"
                                                        "Va rugam sa verificati transele de impozitare..."));
        EXPECT_EQ(log.notices()[0].flags, 48);
        {
            // An inner log keeps what is said while it lives; the outer one keeps its own.
            myModSF::NoticeLog inner;
            amount = lei(7000);
            myModSF::kImpozit(MonthParams::Current(), amount, 0);
            // The notice for 7000 stays with the inner log and is dropped with it. It neither
            // reaches the outer log nor becomes a box.
            EXPECT_EQ(inner.notices().size(), 1u);
        }
        EXPECT_EQ(log.notices().size(), 1u);
        // Showing the log turns its one notice into a box and empties it, so the same warning is
        // not shown twice.
        log.show();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(log.notices().empty());
    }
    // Without a log, the box as before.
    amount = lei(6000.4);
    myModSF::kImpozit(MonthParams::Current(), amount, 0);
    // One box came from show() and the second from this call, made after the log had gone out of
    // scope.
    EXPECT_EQ(host.boxes.size(), 2u);
}

TEST_F(IncomeTaxTest, ATaxBelowOneIsRaisedOnlyWithItsSwitch) {
    // 1 % of 40 is 0.4, which rounds to 0. With the switch on, the tax becomes 1.
    GCf_Impo0 = Brackets({{0, 99999, 0, 1, 0}});
    Currency amount = lei(40);
    EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(0));
    GCf_MajImpoLa1 = num(1);
    EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(1));
}

TEST_F(IncomeTaxTest, AFailureIsLoggedAndBoxedAndTaxesZero) {
    GCf_Impo0 = Brackets({{0, 99999, 0, 10, 0}});
    // The first index is the column and the second the bracket, so this puts a word where the
    // percentage of the only bracket belongs. Reading it as a number fails with error 13.
    GCf_Impo0(3, 0) = Value(QStringLiteral("zece"));
    Currency amount = lei(1000);
    // The error does not leave kImpozit. The caller gets a tax of zero and learns of the failure
    // from the log and the box.
    EXPECT_EQ(myModSF::kImpozit(MonthParams::Current(), amount, 0), lei(0));
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("Eroare la calculul impozitului. Se pune pe 0"));
    EXPECT_TRUE(host.logs[0].context.startsWith(QStringLiteral("13 - ")));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Eroare la calculul impozitului. Se pune pe 0\r\n\r\n13 - ")));
    EXPECT_EQ(host.boxes[0].flags, 16);
}

// ---- Maximum deduction ----

TEST_F(IncomeTaxTest, MaximumDeductionByDependants) {
    struct Case {
        int16_t n;
        double expected;
    } cases[] = {{0, 300}, {2, 500}, {3, 500}, {7, 500}, {-1, 0}};
    // The results must be the same with the 2023 flag off and on. Two, three and seven dependants
    // all give 500, so a larger count takes the last value of the table, and a negative count
    // gives zero without any message.
    for (bool of2023 : {false, true}) {
        GCf_2023 = of2023 ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.n << (of2023 ? " from 2023" : ""));
            EXPECT_EQ(myModSF::GetDedMax(MonthParams::Current(), c.n), lei(c.expected));
        }
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(IncomeTaxTest, AMissingDeductionTableGivesZeroWithItsMessages) {
    // An empty matrix has no element to read, so the lookup fails with error 9. GetDedMax catches
    // it and returns zero.
    GCf_Deduceri = ValueMatrix();
    EXPECT_EQ(myModSF::GetDedMax(MonthParams::Current(), 1), lei(0));
    ASSERT_EQ(host.logs.size(), 1u);
    // The log says "obtinerea" and the box "calculul", so the two texts must be kept and compared
    // separately.
    EXPECT_EQ(host.logs[0].message, QStringLiteral("Eroare la obtinerea deducerii maxime. Se pune pe 0"));
    EXPECT_EQ(host.logs[0].context, QStringLiteral("9 - Subscript out of range"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Eroare la calculul deducerii maxime. Se pune pe 0\r\n\r\n9 - Subscript out of range"));
}

// ---- Personal deduction due ----

class PersonalDeductionTest : public TaxTest {
protected:
    Currency due(double vbls, double dedMax, double tichete = 0, double soTeh = 0) {
        // kDedPersBazaCuv takes the income by reference and may lower it, so it needs a variable.
        // This helper drops the changed value, and a test that wants to see it calls the function
        // directly.
        Currency v = lei(vbls);
        return myModSF::kDedPersBazaCuv(MonthParams::Current(), 1, lei(dedMax), v, lei(tichete), lei(soTeh),
                                        0);
    }
};

TEST_F(PersonalDeductionTest, BeforeTheOrdinanceLosesAStepForEveryStarted50) {
    month(2022, 6);
    GCf_OUG79 = 1;
    GCf_LimInfDeg = num(1950);
    GCf_LimSupDeg = num(3600);
    GCf_RotDed = num(15);
    struct Case {
        double income, expected;
    } cases[] = {{1950, 510}, {1951, 495}, {2000, 495}, {2001, 480}, {3600, 15}, {3601, 0}, {1000, 510}};
    // 2000 is 50 above the lower limit and loses one step of 15, while 2001 has started a second.
    // At 3600 there are 1650 / 50 = 33 steps, so 510 - 495 = 15 is left. One leu more is past the
    // upper limit and gives zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        EXPECT_EQ(due(c.income, 510), lei(c.expected));
    }
}

TEST_F(PersonalDeductionTest, WithoutTheOrdinanceDecreasesInProportionRaisedToTheStep) {
    GCf_LimInfDeg = num(1000);
    GCf_LimSupDeg = num(3000);
    GCf_RotDed = num(10);
    struct Case {
        int year, month, oug79;
        double income, tichete, expected;
    } cases[] = {
        {2022, 6, 0, 2000, 0, 150}, {2022, 6, 0, 1500, 0, 230},  // 225 raised to 230
        {2022, 6, 0, 2999, 0, 10},  {2022, 6, 0, 1000, 0, 300}, {2022, 6, 0, 1900, 100, 150},
        {2017, 12, 1, 1500, 0, 230},  // the ordinance counts only from 2018
    };
    // The deduction is 300 x (1 - (income - 1000) / 2000). At 1500 that is 225, raised to 230, and
    // at 2999 it is 0.15, raised to a full step of 10. Tickets count as income, so 1900 + 100
    // gives the same 150 as 2000.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " " << c.income << " + " << c.tichete);
        month(c.year, c.month);
        GCf_OUG79 = int16_t(c.oug79);
        EXPECT_EQ(due(c.income, 300, c.tichete), lei(c.expected));
    }
}

TEST_F(PersonalDeductionTest, TechnicalUnemploymentIsTakenOutOfTheIncomeByItsSwitch) {
    month(2022, 6);
    GCf_LimInfDeg = num(1000);
    GCf_LimSupDeg = num(3000);
    // A step of 1 keeps the rounding from hiding the difference between the two switch settings.
    GCf_RotDed = num(1);
    GCf_SoTehCalcDedPers = num(0);
    Currency vbls = lei(2500);
    EXPECT_EQ(myModSF::kDedPersBazaCuv(MonthParams::Current(), 0, lei(300), vbls, lei(0), lei(500), 3),
              lei(150));
    // With the switch at 0 the 500 is taken out and the caller's variable keeps the lower income:
    // 300 x (1 - 1000 / 2000) = 150.
    EXPECT_EQ(vbls, lei(2000));
    GCf_SoTehCalcDedPers = num(1);
    // The income is set again because the call before lowered it to 2000. Otherwise the second
    // result would start from the wrong figure.
    vbls = lei(2500);
    EXPECT_EQ(myModSF::kDedPersBazaCuv(MonthParams::Current(), 0, lei(300), vbls, lei(0), lei(500), 3),
              lei(75));
    EXPECT_EQ(vbls, lei(2500));
}

TEST_F(PersonalDeductionTest, From2023APercentageOfTheMinimumWage) {
    GCf_2023 = 1;
    GCf_LimInfDeg = num(3700);
    GCf_LimSupDeg = num(5700);
    // From 2023 this setting is in percentage points: 0.25 is lost for every started 50 lei above
    // the lower limit.
    GCf_RotDed = num(0.25);
    struct Case {
        double income, expected;
    } cases[] = {
        {3000, 740}, {3700, 740},  // 20 % of 3700
        {3701, 731}, {3750, 731},  // 19.75 %: 730.75
        {3751, 722},               // 19.5 %: 721.5
        {5700, 370},               // 40 started steps: 10 %
        {5701, 0},
    };
    // 3701 has started one step, so 20 becomes 19.75 % of 3700. At 5700 the 2000 above the limit
    // make 40 steps, 10 points in all, which leaves 10 % or 370. At 5701 the deduction is gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        EXPECT_EQ(due(c.income, 20), lei(c.expected));
    }
    // Before 2023 the same table value is an amount.
    month(2022, 12);
    // The income sits on the lower limit, so nothing is lost and the 20 comes back as lei, not as
    // a percentage.
    EXPECT_EQ(due(3700, 20), lei(20));
}

TEST_F(PersonalDeductionTest, SupplementaryDeductionForChildrenAtAnyIncome) {
    GCf_2023 = 1;
    GCf_LimSupDeg = num(5700);
    // The result has two independent parts: 100 lei a child at whatever income, and 555 for an
    // employee of at most 312 months whose income is at most 5700. Both limits are inclusive.
    struct Case {
        int16_t children, ageMonths;
        double income, soTeh, expected;
    } cases[] = {
        {2, 300, 5000, 0, 755},     // 15 % of 3700 = 555 plus two children
        {2, 300, 6000, 0, 200},     // the young employee's part only up to the limit
        {3, 400, 100000, 0, 300},
        {0, 312, 5700, 0, 555},     // 26 years exactly
        {0, 313, 5000, 0, 0},
        {1, 300, 6000, 500, 655},   // technical unemployment out of the income
    };
    // Zero means that technical unemployment is taken out. In the last case 6000 - 500 = 5500
    // falls under the limit, so 555 is added to the 100 for the child.
    GCf_SoTehCalcDedPers = num(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.children << " children, " << c.ageMonths << " months, " << c.income);
        Currency vbls = lei(c.income);
        EXPECT_EQ(myModSF::kDedSupli_202301(MonthParams::Current(), c.children, c.ageMonths, vbls, lei(0),
                                            lei(c.soTeh)),
                  lei(c.expected));
        // The caller's income is lowered by the technical unemployment, and where that is zero it
        // must come back unchanged.
        EXPECT_EQ(vbls, lei(c.income - c.soTeh));
    }
}

// ---- Other deductions ----

TEST_F(PersonalDeductionTest, PrivatePensionAndHealthPremiumWithinTheirCaps) {
    struct Case {
        const char* what;
        int year;
        // The room is the net income less the personal deduction, for example 350 - 300 = 50. The
        // pension and the premium are each cut to 400 a year less what was already deducted, and
        // their sum is cut to the room. With the euro switch the 400 and the deducted amounts are
        // in euro, at 5 lei here: (400 - 300) x 5 = 500.
        double euro, dedPers, pension, venNet, pensionCum, premium, premiumCum, expected;
    } cases[] = {
        {"pension within the room", 2024, 0, 300, 100, 1000, 0, 0, 0, 100},
        {"pension at the yearly cap", 2024, 0, 300, 500, 1000, 0, 0, 0, 400},
        {"pension within what the year leaves", 2024, 0, 300, 100, 1000, 350, 0, 0, 50},
        {"pension cap used up", 2024, 0, 300, 100, 1000, 400, 0, 0, 0},
        {"pension within the room left", 2024, 0, 300, 100, 350, 0, 0, 0, 50},
        {"no room and no premium", 2024, 0, 300, 100, 200, 0, 0, 0, 0},
        {"premium within what the year leaves", 2024, 0, 300, 100, 1000, 0, 100, 350, 150},
        {"both above the room", 2024, 0, 300, 100, 450, 0, 100, 0, 150},
        {"premium without room", 2024, 0, 300, 100, 200, 0, 100, 0, 0},
        {"premium cap used up", 2024, 0, 300, 0, 1000, 0, 100, 450, 0},
        {"pension cap in euro", 2024, 1, 0, 2500, 5000, 0, 0, 0, 2000},
        {"pension below the euro cap", 2024, 1, 0, 1000, 5000, 0, 0, 0, 1000},
        {"pension with euro already deducted", 2024, 1, 0, 1000, 5000, 300, 0, 0, 500},
        {"premium cap in euro", 2024, 1, 0, 0, 5000, 0, 500, 350, 250},
        {"before 2008: the room only", 2007, 0, 300, 1000, 1000, 0, 0, 0, 700},
        {"before 2008 without room", 2007, 0, 300, 1000, 200, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The row's own description goes into the trace, since a failing amount alone would not
        // tell which cap was being tried.
        SCOPED_TRACE(c.what);
        // The year decides whether the yearly caps apply. In 2007 a pension of 1000 is held only
        // by the room of 1000 - 300 = 700.
        month(c.year, 6);
        GCf_PlafonarePensSanInEuro = num(c.euro);
        // An amount already past its cap leaves nothing, not a negative part: with 450 deducted
        // out of 400 the premium gives 0, not -50.
        EXPECT_EQ(myModSF::kAlteDedEf(MonthParams::Current(), lei(c.dedPers), lei(0), lei(c.pension),
                                      lei(c.venNet), lei(c.pensionCum), lei(c.premium), lei(c.premiumCum)),
                  lei(c.expected));
    }
}

// ---- Dependants ----

class DependantsTest : public PayTest {};

TEST_F(DependantsTest, CountsOnlyTheDependantsThatCountForTax) {
    // The flags 1 and 2 both count and 0 does not. The expected 2 is a number of rows, as adding
    // up the flags would give 3.
    exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, InFisFis) VALUES "
                        "(1,2024,5,1,1), (1,2024,5,1,2), (1,2024,5,1,0), (1,2024,5,2,1)"));
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaPopescu), 2);
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaIonescu), 1);
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaVip), 0);
}

TEST_F(DependantsTest, AnArchivedMonthCountsOnlyItsOwnRows) {
    // The first two rows match and are counted separately although they are identical. The others
    // each miss on one point: the flag, the month, the year or the unit.
    exec(QStringLiteral("INSERT INTO pArhPersIn (Cod_Unit, Anul, Luna, Marca, InFisFis) VALUES "
                        "(1,2024,4,1,1), (1,2024,4,1,1), (1,2024,4,1,0), (1,2024,3,1,1), (1,2023,4,1,1), "
                        "(2,2024,4,1,1)"));
    // One row in the working table makes a mix-up visible, since reading it in the archive would
    // give 1 instead of 2.
    exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, InFisFis) VALUES (1,2024,5,1,1)"));
    enterArchive();
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaPopescu), 2);
    leaveArchive();
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaPopescu), 1);
}

// Within the payroll run's scope an employee known to have no dependant in the month
// is counted without asking the server, his statement traced all the same; those with
// rows, counted or not, are asked. The working month and an archived month alike.
TEST_F(DependantsTest, TheRunCountsAnEmployeeWithoutDependantsWithoutAskingTheServer) {
    using corvalt::fixture::kMarcaIonescu;
    using corvalt::fixture::kMarcaPopescu;
    using corvalt::fixture::kMarcaVip;
    // Ionescu has a row with flag 0, so the answer is zero but the server must still be asked.
    // Knowing that rows exist says nothing about whether they count.
    exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, InFisFis) VALUES "
                        "(1,2024,5,1,1), (1,2024,5,1,1), (1,2024,5,2,0)"));
    // The second row sits in the archive table under the working month. It must not make Popescu
    // look like an employee with rows in the archived month.
    exec(QStringLiteral("INSERT INTO pArhPersIn (Cod_Unit, Anul, Luna, Marca, InFisFis) VALUES "
                        "(1,%1,%2,3,1), (1,2024,5,1,1)")
             .arg(corvalt::fixture::kArchivedYear)
             .arg(corvalt::fixture::kArchivedMonth));
    struct Case {
        bool archive;
        int marca;
        int16_t count;
        bool asked;
    };
    const Case cases[] = {
        {false, kMarcaPopescu, 2, true},  // counted
        {false, kMarcaIonescu, 0, true},  // a row that does not count
        {false, kMarcaVip, 0, false},     // no row
        {true, kMarcaPopescu, 0, false},  // his rows are the working month's
        {true, kMarcaVip, 1, true},
    };
    QTemporaryDir dir;
    // Naming a trace file makes the executed statements go into it, so they can be counted after
    // the run.
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    {
        // The knowledge of who has no rows belongs to this scope, so the scope has to stay open
        // around all the cases.
        const myModSF::EmployeeRowsScope scope(DBConn);
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.archive ? "archived" : "working").arg(c.marca).toStdString());
            if (c.archive) enterArchive();
            // This call loads what the scope knows about the month. It comes before the reset so
            // that its own query is not charged to GetPersIn.
            myModSF::HasNoRows(MonthParams::Current(), myModSF::EmployeeTable::Dependants,
                               c.marca);  // the stretch, read first
            // The counter starts again for each case, so the number read below belongs to the
            // single GetPersIn call.
            stravon::seam::Reset();
            EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), c.marca), c.count);
            EXPECT_EQ(stravon::seam::Read().executions, c.asked ? 1 : 0);
            // The archive is left before the next case, which may need the working month.
            if (c.archive) leaveArchive();
        }
    }
    // Traced statements may still be waiting in memory. They must be written out before the file
    // name is cleared and the file is read.
    modApp::FlushExecLog();
    TraceFile.clear();
    QFile f(dir.filePath(QStringLiteral("trace.sql")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLatin1(f.readAll());
    // Three working-month cases and two archived ones give five traced statements, though only
    // three reached the server.
    EXPECT_EQ(trace.count(QStringLiteral("NrPersIn FROM pPersIn WHERE")), 3);
    EXPECT_EQ(trace.count(QStringLiteral("NrPersIn FROM pArhPersIn WHERE")), 2);
}

TEST_F(DependantsTest, AFailingQueryIsLoggedAndRaisedAgainWithItsSource) {
    // Without its table the query must fail, which forces the error path.
    exec(QStringLiteral("DROP TABLE pPersIn"));
    try {
        myModSF::GetPersIn(MonthParams::Current(), 7);
        // Reaching this line means that nothing was thrown, and the checks in the handler would be
        // skipped without notice.
        FAIL() << "no error";
    } catch (const corvalt::Error& e) {
        // The source carries the function with its argument, so the 7 in it shows which employee
        // the query was for.
        EXPECT_EQ(e.source(), QStringLiteral("myModSF::GetPersIn(7)"));
        EXPECT_FALSE(e.description().isEmpty());
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0].level, HostServices::LogError);
        EXPECT_EQ(host.logs[0].message,
                  QStringLiteral("Eroare la obtinerea nr. persoane in intretinere - myModSF::GetPersIn(7)..."));
        // The context holds just the error number. The function and the employee are already in
        // the message.
        EXPECT_EQ(host.logs[0].context, QString::number(e.number()));
    }
}

// The dependants' table of another layout, made before the tax's columns were asked
// for: the step keeps its rows and columns and adds what the count reads.
TEST_F(DependantsTest, TheStepAddsTheTaxFlagToATableItFindsWithoutIt) {
    exec(QStringLiteral("DROP TABLE pPersIn"));
    exec(QStringLiteral("DROP TABLE pArhPersIn"));
    // Neither table has InFisFis, the column GetPersIn filters on, so the count depends on the
    // step having added it.
    for (const char* table : {"pPersIn", "pArhPersIn"})
        exec(QStringLiteral("CREATE TABLE %1 (PersInId INTEGER PRIMARY KEY, Cod_Unit INTEGER, Anul INTEGER, "
                            "Luna INTEGER, Marca INTEGER, Nume_PersIn VARCHAR(40))")
                 .arg(QLatin1String(table)));
    // A row put in before the step shows that the table is extended in place. Dropping and
    // creating it again would lose the name checked below.
    exec(QStringLiteral("INSERT INTO pPersIn VALUES (1, 1, 2024, 5, 1, 'Popescu Ana')"));
    const auto& steps = corvalt::schema::Steps();
    const auto step = std::find_if(steps.begin(), steps.end(),
                                   [](const auto& s) { return s.name() == QLatin1String("pay-taxes.1"); });
    // This check has to stop the test when the step is not found, because the iterator is
    // dereferenced further down.
    ASSERT_NE(step, steps.end());
    corvalt::schema::StepContext context(*DBConn);
    step->apply(context);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_PersIn FROM pPersIn WHERE Marca=1")).toText(),
              QStringLiteral("Popescu Ana"));
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaPopescu),
              0);  // the new flag is 0
    // Setting the flag on the old row makes it count, so the added column is the one the query
    // really reads.
    exec(QStringLiteral("UPDATE pPersIn SET InFisFis=1"));
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaPopescu), 1);
    // The insert names InFisFis and would fail if the step had extended just the working table.
    exec(QStringLiteral("INSERT INTO pArhPersIn (PersInId, Cod_Unit, Anul, Luna, Marca, InFisFis) "
                        "VALUES (1, 1, 2024, 4, 1, 1)"));
    enterArchive();
    EXPECT_EQ(myModSF::GetPersIn(MonthParams::Current(), corvalt::fixture::kMarcaPopescu), 1);
    leaveArchive();
}

}  // namespace

}  // namespace corvalt::pay
