// The net pay CalcDisp on the employee's stored row, by Part: the net income and the
// deductions (11.113), then the income tax, the advances and Disponibil (11.114). The
// contributions the net pay reads are written into the row, as stages 22 and 23
// would leave them.
#include <optional>

#include "pay/RunOnce.h"
#include "payrun/tests/net_TestSupport.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

using corvalt::Currency;
using corvalt::Value;

namespace {

// ---- net income and deductions ----

TEST(NetClampHelpers, EachClampsAsThePartSays) {
    // Table values are plain doubles; L turns them into Currency, so arguments and expected
    // results go through the same conversion and can be compared exactly.
    const auto L = [](double v) { return Currency::fromDouble(v); };
    struct Case {
        const char* helper;
        // cap is the most the helper may grant and a is the income it works from. Only
        // kCheltProfEf reads b, and only the two helpers that follow another deduction read p; the
        // other rows leave the unused field at 0.
        double p, cap, a, b;  // p: the deduction before (kDedSupliEf), b: the exempt sums (kCheltProfEf)
        double expected;
    };
    // For kDedSupliEf with p=300 and cap=100, an income of 250 is used up by the deduction before
    // and grants 0, 350 leaves 50, and 1000 leaves 700, which the cap cuts to 100. Each helper has
    // rows below, between and above its limits.
    const Case cases[] = {
        {"kCheltProfEf", 0, 100, 50, 60, 0},       // a < b
        {"kCheltProfEf", 0, 100, 300, 100, 100},   // capped
        {"kCheltProfEf", 0, 100, 150, 100, 50},    // what is left
        {"kCheltProfEf", 0, 100, 100, 100, 0},     // a = b
        {"kDedBzEf", 0, 500, -1, 0, 0},            // a negative net
        {"kDedBzEf", 0, 500, 0, 0, 0},
        {"kDedBzEf", 0, 500, 300, 0, 300},
        {"kDedBzEf", 0, 500, 800, 0, 500},
        {"kDedSupliEf", 300, 100, 250, 0, 0},      // nothing left after the deduction before
        {"kDedSupliEf", 300, 100, 350, 0, 50},
        {"kDedSupliEf", 300, 100, 1000, 0, 100},
        {"kDedPersSupliEf", 300, 100, 250, 0, 0},
        {"kDedPersSupliEf", 300, 100, 350, 0, 50},
        {"kDedPersSupliEf", 300, 100, 1000, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.helper) + " a=" + std::to_string(c.a));
        const QString h = QLatin1String(c.helper);
        Currency r;
        // The helpers take different arguments, so the name picks the call. The last branch takes
        // every name not tested above it: a row for a new helper needs a branch of its own, or it
        // would run kDedPersSupliEf.
        if (h == QLatin1String("kCheltProfEf")) r = myModSF::kCheltProfEf(L(c.cap), L(c.a), L(c.b));
        else if (h == QLatin1String("kDedBzEf")) r = myModSF::kDedBzEf(L(c.cap), L(c.a));
        else if (h == QLatin1String("kDedSupliEf")) r = myModSF::kDedSupliEf(L(c.p), L(c.cap), L(c.a));
        else r = myModSF::kDedPersSupliEf(L(c.p), L(c.cap), L(c.a));
        EXPECT_EQ(r, L(c.expected));
    }
}

TEST(NetDateLiteral, TheFirstDayOfTheNextMonthIsZeroPadded) {
    // December must also carry the year forward. The single quotes are part of the returned text,
    // which goes into SQL as it stands.
    EXPECT_EQ(myModSF::NextMonthLiteral(2024, 12), QStringLiteral("'2025-01-01'"));
    EXPECT_EQ(myModSF::NextMonthLiteral(2024, 9), QStringLiteral("'2024-10-01'"));
    EXPECT_EQ(myModSF::NextMonthLiteral(2025, 2), QStringLiteral("'2025-03-01'"));
    // The month after October already has two digits, so padding must not add a third.
    EXPECT_EQ(myModSF::NextMonthLiteral(2024, 10), QStringLiteral("'2024-11-01'"));
}

TEST_F(NetTest, TheNetIncomeAndTheDeductionsByTheirEdgeCases) {
    struct Case {
        const char* name;
        QString row;
        int alteDedLa;
        int soTehAplic;
        // The debt row holds both figures so that the test can tell them apart: CotSind must come
        // out as the planned 40, not the 45 already deducted.
        bool unionDues;  // a union-dues debt of 40 a month (45 deducted by an earlier computation)
        double venitNet, dedPersBz, dedPersBzEf, dedSupli, dedSupliEf, venitBC, impozit, disponibil;
    };
    // The net is CastigBrut less CiAsS and CiCAS: 5000 - 500 - 1250 = 3250 in the first row. The
    // dues of 40 lower only the taxed income, 3210, so the tax is 321 and Disponibil is 3250 - 321
    // = 2929. In the third row 1 % of 3000 limits the dues to 30: 1950 - 300 - 30 = 1620, tax 162,
    // Disponibil 1788. In the negative row 650 - 2000 is below zero, so VenitNet is 0, yet
    // Disponibil keeps the 650.
    const Case cases[] = {
        // No personal deduction, but the dues of the main employment are still deducted.
        {"CuDeduceri 0, dues", QStringLiteral("CastigBrut=5000, CiAsS=500, CiCAS=1250, CuDeduceri=0"), 1, 1, true,
         3250, 0, 0, 40, 40, 3210, 321, 2929},
        {"CuDeduceri 0, dues by the personal deduction", QStringLiteral("CastigBrut=5000, CiAsS=500, CiCAS=1250, CuDeduceri=0"),
         0, 1, true, 3250, 0, 0, 0, 0, 3250, 325, 2925},
        {"dues within 1 % of the income", QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=1"), 0, 1,
         true, 1950, 300, 300, 30, 30, 1620, 162, 1788},
        // A negative net: VenitNet 0, every clamp 0, the tax 0.
        // The dues' share of a negative income is negative too (-10 of each kind), as the Part's
        // smaller-of rule gives it; the clamp still grants nothing.
        {"negative net", QStringLiteral("CastigBrut=1000, CiAsS=100, CiCAS=250, CuDeduceri=1, SumeScutImp=2000"), 0, 1,
         false, 0, 300, 0, -20, 0, 0, 0, 650},
        // Technical unemployment alone: taxed net of its own contributions, no deduction.
        {"technical unemployment net", QStringLiteral("CastigBrut=2000, LeiSoTeh=2000, CiAsS=200, CiCAS=500, CuDeduceri=1"),
         0, 0, false, 1300, 300, 0, 0, 0, 1300, 130, 1170},
        {"technical unemployment with the deduction",
         QStringLiteral("CastigBrut=2000, LeiSoTeh=2000, CiAsS=200, CiCAS=500, CuDeduceri=1"), 0, 1, false, 1300, 300,
         300, 0, 0, 1000, 100, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh fixture, or the debt of an earlier row would still be there.
        // GoogleTest has already called SetUp once and will call TearDown after the body, so the
        // pair runs in this order to keep the calls balanced.
        TearDown();
        SetUp();
        put(c.row);
        // The settings are written after SetUp, so nothing the fixture sets up can replace them
        // before the computation.
        GCf_AlteDedLa = Value(int16_t(c.alteDedLa));
        GCf_SoTehAplicDedPers = Value(int16_t(c.soTehAplic));
        if (c.unionDues) debt(nettest::kCodeUnion, QStringLiteral("Rata_Plan=40, Rata_Plat=45"));
        const myModSF::PayRecord r = disp();
        EXPECT_DOUBLE_EQ(field(r, "VenitNet"), c.venitNet);
        EXPECT_DOUBLE_EQ(field(r, "DedPersBz"), c.dedPersBz);
        EXPECT_DOUBLE_EQ(field(r, "DedPersBzEf"), c.dedPersBzEf);
        EXPECT_DOUBLE_EQ(field(r, "DedSupli"), c.dedSupli);
        EXPECT_DOUBLE_EQ(field(r, "DedSupliEf"), c.dedSupliEf);
        EXPECT_DOUBLE_EQ(field(r, "VenitBC"), c.venitBC);
        EXPECT_DOUBLE_EQ(field(r, "Impozit"), c.impozit);
        EXPECT_DOUBLE_EQ(field(r, "Disponibil"), c.disponibil);
        // CotSind is 40 in every row with dues, also where DedSupli is 0 or 30: the limit on the
        // deduction does not change the dues themselves.
        EXPECT_DOUBLE_EQ(field(r, "CotSind"), c.unionDues ? 40 : 0);
        // The streamed text is evaluated only when the expectation fails, that is when there is at
        // least one box, so front() is not called on an empty list.
        EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
    }
}

// The amounts follow from the row: 3000 - 300 - 750 = 1950 for the net, and 1950 less the personal
// deduction of 300 = 1650 for the taxed income. The wording and the spacing of the lines are
// checked too, so a changed trace text fails here.
TEST_F(NetTest, TheTraceFollowsThePart) {
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=1"));
    disp();
    for (const char* line : {" kcalcdisp tVenFaraCi = 1950", " kcalcdisp SumeScutImp = 0", "kcalcdisp 1 tVenNet = 1950",
                             " kcalcdisp 4 tVenNet = 1950", "kcalcdisp DedPersSupli begin", "kcalcdisp DedPersSupli end",
                             "kcalcdisp DedSupli begin", "kcalcdisp DedSupli =0", "kcalcdisp DedSupliEf =0",
                             "kcalcdisp DedSupli end", "kcalcdisp 1 tVenBC = 0", "kcalcdisp 2 tVenBC = 1650",
                             "kcalcdisp .Fields(SumaDedImp).Value = 0", "kcalcdisp 5 tVenBC = 1650",
                             "kcalcdisp 8 tVenBC = 1650"})
        EXPECT_TRUE(traced(QLatin1String(line))) << line;
    // The technical-unemployment lines only when that rule is on.
    EXPECT_FALSE(traced(QStringLiteral("kcalcdisp 2 tVenNet")));
    // The searched text stops before the amount, so the line is caught whatever value it would
    // carry.
    EXPECT_FALSE(traced(QStringLiteral("kcalcdisp 6 tVenBC")));
}

// The professional expenses are 15 % of the fixed deduction of 250, 37.5, rounded to 38. VenitNet
// is 1950 - 38 = 1912, the taxed income 1912 - 250 - 20 = 1642 and the tax 164.2, rounded to 164.
TEST_F(NetTest, TheOldRegimeDeductsTheFixedDeductionAndTheProfessionalExpenses) {
    // This setting has to be 0 for the fixed deduction and the professional expenses to apply; the
    // other tests leave it as the fixture has it.
    GCf_ModImp = Value(int16_t(0));
    GCf_DedPersBz = Value(250.0);
    GCf_Pr_ChProf = Value(15.0);
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=1, DedSupli=20"));
    const myModSF::PayRecord r = disp();
    EXPECT_DOUBLE_EQ(field(r, "DedPersBz"), 250);
    EXPECT_DOUBLE_EQ(field(r, "CheltProf"), 38);  // 37.5 rounded
    EXPECT_DOUBLE_EQ(field(r, "CheltProfEf"), 38);
    EXPECT_DOUBLE_EQ(field(r, "VenitNet"), 1912);
    EXPECT_DOUBLE_EQ(field(r, "DedPersBzEf"), 250);
    EXPECT_DOUBLE_EQ(field(r, "DedSupliEf"), 20);
    EXPECT_DOUBLE_EQ(field(r, "VenitBC"), 1642);
    EXPECT_DOUBLE_EQ(field(r, "Impozit"), 164);
    // The expenses of 38 lower the taxed income only: the available amount is 1950 - 164, not 1912
    // - 164.
    EXPECT_DOUBLE_EQ(field(r, "Disponibil"), 1786);
}

// Two of the three dependants count for tax, so the computed number is 2. A stored 2 must cause no
// UPDATE, a stored 1 must be corrected. The dependants are added once, since the fixture is not
// rebuilt between the rounds.
TEST_F(NetTest, TheDependantsCountIsStoredOnlyWhenItChanged) {
    dependant(QStringLiteral("2010-02-03"), 1, 0);
    dependant(QStringLiteral("2012-07-08"), 1, 0);
    dependant(QStringLiteral("1950-01-01"), 0, 0);  // not for tax
    struct Case {
        double stored;
        bool statement;
    };
    for (const Case& c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stored);
        // The trace is searched for a statement that may or may not be there, so what an earlier
        // round left must go first.
        clearTrace();
        put(QStringLiteral("DedDinPIn=1, CuDeduceri=1, CastigBrut=3000, NrPrsIntr=%1").arg(c.stored));
        const myModSF::PayRecord r = disp();
        EXPECT_EQ(traced(QStringLiteral("UPDATE pCorvalt SET NrPrsIntr=")), c.statement);
        EXPECT_DOUBLE_EQ(field(r, "NrPrsIntr"), 2);
        // The number is checked in the returned record and in the table: an UPDATE skipped by
        // mistake would leave the record right and the table at 1.
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "NrPrsIntr", 1).toDouble(), 2);
        // With two dependants the deduction is 500, against the 300 of the tests without any.
        EXPECT_DOUBLE_EQ(field(r, "DedPersMax"), 500);
        EXPECT_DOUBLE_EQ(field(r, "DedPersBz"), 500);
    }
}

// The month's last day is reached through the first day of the month after it, so the literal to
// look for is one month ahead of the payroll month.
TEST_F(NetTest, TheSupplementaryDeductionQueriesTheLastDayOfTheMonth) {
    GCf_2023 = 1;
    GCf_Deduceri = taxtest::Deductions({{0, 20}});
    born(QStringLiteral("1990-01-01"));
    put(QStringLiteral("CastigBrut=4000, CuDeduceri=1"));
    struct Case {
        int month;
        const char* literal;
        // Empty for September, because October has no shorter form that could be written by
        // mistake.
        const char* unpadded;  // never written so
    };
    for (const Case& c : {Case{12, "'2025-01-01'", "'2025-1-01'"}, Case{9, "'2024-10-01'", ""},
                          Case{2, "'2024-03-01'", "'2024-3-01'"}, Case{5, "'2024-06-01'", "'2024-6-01'"}}) {
        SCOPED_TRACE(c.month);
        clearTrace();
        // Only the month changes and the year stays 2024, so December must lead to January 2025.
        GCf_L_s = int16_t(c.month);
        disp();
        EXPECT_TRUE(traced(QLatin1String(c.literal)));
        if (*c.unpadded) {
            EXPECT_FALSE(traced(QLatin1String(c.unpadded)));
        }
    }
}

// The age of the employee and of his children in months, as SQL Server's datediff
// counts them, on the last day of May 2024, on the engine of the run.
//
// A birth date the personal data never got (a row written by an import, or by hand):
// the personal data window stores "no birth date" as 1900/01/01, and a missing one
// counts the same, as the age of one born then: (2024 - 1900) * 12 + (5 - 1) = 1492
// months, above 12 * 26 = 312, so no part by age (15 % of 3700 = 555 goes only to
// the young). The children's part stays, 100 each; a child without a birth date
// cannot be shown to be 18 or less, and does not count (the test on his age is not
// true for a missing date, on either engine).
TEST_F(NetTest, AgeAndChildCountsAtTheirBoundaries) {
    struct Case {
        const char* name;
        const char* born;   // "NULL" for none
        const char* child;  // none when empty; "NULL" for one without a birth date
        // children is the count of those within the age limit, not of the dependants entered;
        // months is the employee's age.
        int children, months;
        double dedPersSupli;
    };
    // Only year and month enter the age, never the day: 1998-05-31 and 1998-05-01 both give (2024
    // - 1998) * 12 = 312, while 1998-04-30 gives 313, one month too many. For a child the limit is
    // 216 months, 18 years: 2006-05-31 is just within it and 2006-04-30 is not. A young employee
    // with a child gets both parts, 555 + 100 = 655.
    const Case cases[] = {
        {"312 months, no child", "1998-05-31", "", 0, 312, 555},
        {"312 months from the first of the month", "1998-05-01", "", 0, 312, 555},
        {"313 months", "1998-04-30", "", 0, 313, 0},
        {"a child of 216 months", "1990-01-01", "2006-05-31", 1, 412, 100},
        {"a child of 217 months", "1990-01-01", "2006-04-30", 0, 412, 0},
        {"young, with a child", "1998-05-15", "2006-05-01", 1, 312, 655},
        {"no birth date, no child", "NULL", "", 0, 1492, 0},
        {"no birth date, a child of 10", "NULL", "2014-01-01", 1, 1492, 100},
        {"born 1900/01/01, as the window stores none", "1900-01-01", "", 0, 1492, 0},
        {"young, with a child without a birth date", "1998-05-31", "NULL", 0, 312, 555},
    };
    // The texts are compared by content; == on two const char* would compare addresses.
    const auto isNull = [](const char* text) { return QLatin1String(text) == QLatin1String("NULL"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GCf_2023 = 1;
        GCf_Deduceri = taxtest::Deductions({{0, 20}, {1, 25}});
        if (isNull(c.born))
            exec(QStringLiteral("UPDATE pPerson SET DataNast=NULL WHERE Cod_Unit=1 AND Marca=%1")
                     .arg(corvalt::fixture::kMarcaPopescu));
        else
            born(QLatin1String(c.born));
        // The test for "NULL" must come before the test for an empty text, or the word would be
        // passed on as a birth date.
        if (isNull(c.child))
            exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit,Anul,Luna,Marca,InFisFis,PtDedPersSupli,"
                                "DataNastere_PersIn) VALUES (1,2024,5,%1,1,1,NULL)")
                     .arg(corvalt::fixture::kMarcaPopescu));
        else if (*c.child)
            dependant(QLatin1String(c.child), 1, 1);
        // This one is 172 months old in May 2024, well under the limit, so only the missing mark
        // keeps it out of the children's count. It is added in every case.
        dependant(QStringLiteral("2010-01-01"), 1, 0);  // a dependant not marked for it
        put(QStringLiteral("CastigBrut=4000, CuDeduceri=1"));
        const myModSF::PayRecord r = disp();
        // The counts are checked in the trace as well, because several cases end in the same
        // amount: 313 months and a missing birth date both give 0.
        EXPECT_TRUE(traced(QStringLiteral("kcalcdisp DedPersSupli 4: iNrCopii = %1; iVarsta = %2")
                               .arg(c.children)
                               .arg(c.months)));
        EXPECT_DOUBLE_EQ(field(r, "DedPersSupli"), c.dedPersSupli);
        // The income leaves room for the whole deduction in every case, so the granted amount
        // equals the computed one.
        EXPECT_DOUBLE_EQ(field(r, "DedPersSupliEf"), c.dedPersSupli);
    }
}

// The meal vouchers of 100.4 count as 100. The gift vouchers of 300 join them, making 400, only
// once the database has the function and it answers 1.
TEST_F(NetTest, TheGiftVouchersCountInTheDegressiveTestByTheDatabasesSwitch) {
    GCf_TichMasaImpoz = 1;
    GCf_TichCadouImpoz = 1;
    GCf_TichCadouContrib = 1;
    put(QStringLiteral("CastigBrut=3000, CuDeduceri=1, ValTichCadou=300, ValTichMasa=100.4"));
    disp();
    EXPECT_TRUE(traced(QStringLiteral("aValTichete=100GCf_LimInfDeg")));  // no switch: no gift vouchers
    // The function answers 1 only for the two arguments 2024 and 5, in that order, so the 400
    // below also proves that the payroll year and month are passed to it.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("Corvalt_ScadeTichetCadouDinBrut"),
        [](stravon::DBConnection&, const stravon::RoutineArgs& a) {
            return Value(int16_t(a.size() == 2 && a[0].toInt32() == 2024 && a[1].toInt32() == 5 ? 1 : 0));
        });
    // The set of known routines is held in a snapshot, so it has to be refreshed after the
    // function is added, and again after it is removed.
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    clearTrace();
    disp();
    // The registry is shared by the whole process: left in place, the function would change the
    // results of later tests. The trace already holds the second result, so it can still be
    // checked afterwards.
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_ScadeTichetCadouDinBrut"));
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    EXPECT_TRUE(traced(QStringLiteral("aValTichete=400GCf_LimInfDeg")));
}

// The bonus table's flags are converted once a run: a change of the configuration
// between two runs is seen by the second, and outside a run at each call.
TEST_F(NetTest, TheBonusFlagsOfTheNextRunAreTheConfigurationsOfThen) {
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=1, Lei_Sp0=500"));
    struct Case {
        const char* name;
        // "1" keeps the bonus taxed; "0" takes its 500 out of the tax and puts them into
        // SumeScutImp.
        const char* untaxed;    // RetineIMP of slot 0
        const char* deducted;   // Deducere of slot 0
        double sumeScutImp;
        // The bonus of 500 is within the 3000: the income is 2500 as soon as either flag is "0".
        const char* vbls;       // the income of the degressive test
    };
    // The last row repeats the first, so that flags kept from the run before would show in both
    // directions.
    const Case cases[] = {
        {"taxed and counted", "1", "1", 0, "aVBLS=3000aValTichete"},
        {"left out by the tax", "0", "1", 500, "aVBLS=2500aValTichete"},
        {"left out of the deduction's income", "1", "0", 0, "aVBLS=2500aValTichete"},
        {"back as at first", "1", "1", 0, "aVBLS=3000aValTichete"},
    };
    for (const bool inRun : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inRun ? " in a run" : " outside a run"));
            // The flags are changed before the run object exists, since a run converts them once
            // and would not see a later change.
            GCf_Sp(17, 0) = Value(QLatin1String(c.untaxed));
            GCf_Sp(20, 0) = Value(QLatin1String(c.deducted));
            // Two rows expect the same text, so a line left from an earlier row could satisfy a
            // later one.
            clearTrace();
            // The optional lives for one pass of the loop: each case in a run gets a run of its
            // own, which ends before the next change of flags. Left empty, it gives the case
            // outside a run.
            std::optional<myModSF::RunOnce> run;
            if (inRun) run.emplace(DBConn);
            EXPECT_DOUBLE_EQ(field(disp(), "SumeScutImp"), c.sumeScutImp);
            EXPECT_TRUE(traced(QLatin1String(c.vbls)));
        }
    }
}

// The full rates of 150 and 100 are still recorded; only what is left of each yearly cap is
// granted: 400 - 350 = 50 and 400 - 380 = 20. The taxed income is therefore 1580.
TEST_F(NetTest, TheOtherDeductionsGrantThePensionFirst) {
    GCf_CuAlteDed = Value(int16_t(1));
    debt(nettest::kCodePension, QStringLiteral("Rata_Plan=150, Rata_Plat=0"));
    debt(nettest::kCodePremium, QStringLiteral("Rata_Plan=100, Rata_Plat=0"));
    // The yearly caps of 400 are nearly used: 350 of the pension, 380 of the premiums.
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=1, AlteDedEfCum=350, PrimaSanDedTOT=380"));
    const myModSF::PayRecord r = disp();
    EXPECT_DOUBLE_EQ(field(r, "AlteDedSP"), 150);
    EXPECT_DOUBLE_EQ(field(r, "PrimaSanDedLCSP"), 100);
    EXPECT_DOUBLE_EQ(field(r, "AlteDedEf"), 50);
    EXPECT_DOUBLE_EQ(field(r, "PrimaSanDedLCEf"), 20);
    EXPECT_DOUBLE_EQ(field(r, "VenitBC"), 1950 - 300 - 50 - 20);
}

TEST_F(NetTest, SportAndEducationWithinTheirLimitsAndTheNet) {
    GCf_CuAlteDed = Value(int16_t(1));
    GCf_limdedsportangajat = Currency::fromInt(400);
    GCf_limdededuangajat = Currency::fromInt(300);
    struct Case {
        const char* name;
        QString row;
        double sport, edu;
    };
    // With 350 of the 400 used, sport gets 50, and education is cut from 500 to its limit of 300.
    // With 450 used the remainder would be negative, and 0 is granted. In the last row the net of
    // 420 less the personal deduction of 300 leaves 120: sport takes its 100 first and education
    // gets the remaining 20.
    const Case cases[] = {
        {"within", QStringLiteral("CastigBrut=3000, LeiSportAngajatLC=100, LeiSportAngajatDedTOT=0, LeiEDUAngajatLC=200"),
         100, 200},
        {"the yearly sport limit nearly used",
         QStringLiteral("CastigBrut=3000, LeiSportAngajatLC=100, LeiSportAngajatDedTOT=350, LeiEDUAngajatLC=500"), 50,
         300},
        {"the sport limit used up", QStringLiteral("CastigBrut=3000, LeiSportAngajatLC=100, LeiSportAngajatDedTOT=450"),
         0, 0},
        {"the net allows less", QStringLiteral("CastigBrut=420, LeiSportAngajatLC=100, LeiEDUAngajatLC=100"), 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Repeated after SetUp, so that every row runs with these limits whatever the fixture
        // sets.
        GCf_CuAlteDed = Value(int16_t(1));
        GCf_limdedsportangajat = Currency::fromInt(400);
        GCf_limdededuangajat = Currency::fromInt(300);
        put(c.row + QStringLiteral(", CuDeduceri=1"));
        const myModSF::PayRecord r = disp();
        EXPECT_DOUBLE_EQ(field(r, "LeiSportAngajatDedLC"), c.sport);
        EXPECT_DOUBLE_EQ(field(r, "LeiEDUAngajatDed"), c.edu);
    }
}

// ---- income tax, advances and available amount ----

TEST_F(NetTest, TheITExemptionUpToItsCeiling) {
    struct Case {
        const char* name;
        double castig, ciAsS, ciCAS, norma;
        int year, month;
        double venitBC, impozitLC, impozitScutit, sumeScutImp, impozit;
    };
    // The ceiling is 10000 of gross income for full time and 5000 for half time. At 20000 half of
    // the 13000 taxed is exempt: 6500, with a tax of 650, and the other 650 is due. At 10001 the
    // exempt income stays at 6500 though VenitBC is 6501. For October 2023 the whole 1300 is
    // exempt. In every row ImpozitLC is ImpozitScutit plus Impozit.
    const Case cases[] = {
        {"full time at 10000", 10000, 1000, 2500, 1, 2024, 5, 6500, 650, 650, 6500, 0},
        {"full time at 10001", 10001, 1000, 2500, 1, 2024, 5, 6501, 650, 650, 6500, 0},
        {"full time at 20000", 20000, 2000, 5000, 1, 2024, 5, 13000, 1300, 650, 6500, 650},
        {"half time at 5000", 5000, 500, 1250, 0.5, 2024, 5, 3250, 325, 325, 3250, 0},
        {"half time at 5001", 5001, 500, 1250, 0.5, 2024, 5, 3251, 325, 325, 3250, 0},
        {"half time at 10000", 10000, 1000, 2500, 0.5, 2024, 5, 6500, 650, 325, 3250, 325},
        {"November 2023 has the ceiling", 20000, 2000, 5000, 1, 2023, 11, 13000, 1300, 650, 6500, 650},
        {"October 2023 has none", 20000, 2000, 5000, 1, 2023, 10, 13000, 1300, 1300, 13000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The month is set after SetUp and before the row is written and computed; it decides
        // whether the ceiling applies.
        taxtest::month(c.year, c.month);
        put(QStringLiteral("CastigBrut=%1, CiAsS=%2, CiCAS=%3, Norma=%4, ScutImpA=1, MotivScutImpA=2, "
                           "TipAsigD112=54, TipAnga=0, CuDeduceri=0")
                .arg(c.castig)
                .arg(c.ciAsS)
                .arg(c.ciCAS)
                .arg(c.norma));
        const myModSF::PayRecord r = disp();
        EXPECT_DOUBLE_EQ(field(r, "VenitBC"), c.venitBC);
        EXPECT_DOUBLE_EQ(field(r, "ImpozitLC"), c.impozitLC);
        EXPECT_DOUBLE_EQ(field(r, "ImpozitScutit"), c.impozitScutit);
        EXPECT_DOUBLE_EQ(field(r, "SumeScutImp"), c.sumeScutImp);
        EXPECT_DOUBLE_EQ(field(r, "Impozit"), c.impozit);
    }
}

TEST_F(NetTest, TheExemptEmployeesMealVoucherTax) {
    struct Case {
        const char* name;
        int year, month;
        int masaImpoz;
        double impozitLC, impozitScutit, impozit;
    };
    // The income is 5000 - 500 - 1250 = 3250, with a tax of 325, and the vouchers of 200 carry a
    // tax of 20. From December 2023 both appear in ImpozitLC, 345, and the exemption covers only
    // the 325. In November the exempt 325 is not recorded at all and only the 20 shows.
    const Case cases[] = {
        {"June 2019, vouchers not taxed", 2019, 6, 0, 0, 0, 0},
        {"July 2019, vouchers not taxed", 2019, 7, 0, 325, 325, 0},
        {"November 2023, the vouchers' tax alone", 2023, 11, 1, 20, 0, 20},
        {"December 2023, the tax split", 2023, 12, 1, 345, 325, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        taxtest::month(c.year, c.month);
        GCf_TichMasaImpoz = GCf_TichMasaImpozSiScut = int16_t(c.masaImpoz);
        put(QStringLiteral("CastigBrut=5000, CiAsS=500, CiCAS=1250, ScutImpA=1, MotivScutImpA=1, ValTichMasa=200, "
                           "CuDeduceri=0"));
        const myModSF::PayRecord r = disp();
        EXPECT_DOUBLE_EQ(field(r, "ImpozitLC"), c.impozitLC);
        EXPECT_DOUBLE_EQ(field(r, "ImpozitScutit"), c.impozitScutit);
        EXPECT_DOUBLE_EQ(field(r, "Impozit"), c.impozit);
        // The exempt income is the whole taxed income in each of these months, also in those where
        // no exempt tax is recorded.
        EXPECT_DOUBLE_EQ(field(r, "SumeScutImp"), field(r, "VenitBC"));
    }
}

TEST_F(NetTest, TheConstructionFacilityFromJuly2019) {
    struct Case {
        const char* name;
        int year, month;
        double castig;
        double impozitScutit, impozit;
    };
    // The ceiling of 30000 is set in the loop. In August 2019 an income of 40000 has 3000 of its
    // tax exempt and 1000 due, while 30000, exactly at the ceiling, is still exempt in full. In
    // July 2019 the same ceiling has no effect.
    const Case cases[] = {
        {"December 2018: none yet", 2018, 12, 40000, 0, 4000},
        {"July 2019: the whole tax, above the ceiling too", 2019, 7, 40000, 4000, 0},
        {"August 2019: up to the ceiling", 2019, 8, 40000, 3000, 1000},
        {"August 2019: at the ceiling", 2019, 8, 30000, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        taxtest::month(c.year, c.month);
        GCf_BenefConstructii = Value(int16_t(1));
        GCf_OUG114 = 1;
        GCf_SalMaxConstructii = Value(30000.0);
        put(QStringLiteral("CastigBrut=%1, MotivScutImpA=7, BenefFC=1, Norma=1, CuDeduceri=0").arg(c.castig));
        const myModSF::PayRecord r = disp();
        // The row has no contributions and no deductions, so the tax before the exemption is
        // simply 10 % of the gross.
        EXPECT_DOUBLE_EQ(field(r, "ImpozitLC"), c.castig / 10);
        EXPECT_DOUBLE_EQ(field(r, "ImpozitScutit"), c.impozitScutit);
        EXPECT_DOUBLE_EQ(field(r, "Impozit"), c.impozit);
    }
}

// Each amount is rounded before it is subtracted: 2000.4 to 2000, 100.5 up to 101 and 10.2 to 10.
// AjutDeces adds its 5 to the available amount but not to the tax, which stays 10 % of 1950. The
// result, -351, must not be raised to 0.
TEST_F(NetTest, AdvancesBeyondTheNetLeaveANegativeAvailableAmount) {
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=0, Avans=2000.4, PremAva3=100.5, "
                       "PremConNet=10.2, AjutDeces=5"));
    const myModSF::PayRecord r = disp();
    EXPECT_DOUBLE_EQ(field(r, "Impozit"), 195);
    EXPECT_DOUBLE_EQ(field(r, "Avans"), 2000);
    EXPECT_DOUBLE_EQ(field(r, "PremAva3"), 101);
    EXPECT_DOUBLE_EQ(field(r, "PremConNet"), 10);
    EXPECT_DOUBLE_EQ(field(r, "AltePlati"), 101);  // no Avans, no PremConNet
    EXPECT_DOUBLE_EQ(field(r, "Disponibil"), 1950 + 5 - 195 - 2000 - 101 - 10);
}

TEST_F(NetTest, WithoutTheTaxRecomputationTheStoredTaxStays) {
    GCf_curecalculimpozit = Value(int16_t(0));
    // The stored values deliberately do not fit the income, which would give a tax of 195, so any
    // recomputation would show.
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=0, Impozit=77, VenitBC=5, ImpozitLC=9"));
    const myModSF::PayRecord r = disp();
    EXPECT_DOUBLE_EQ(field(r, "Impozit"), 77);
    EXPECT_DOUBLE_EQ(field(r, "VenitBC"), 5);
    EXPECT_DOUBLE_EQ(field(r, "ImpozitLC"), 9);
    // The available amount still uses the stored tax: 1873.
    EXPECT_DOUBLE_EQ(field(r, "Disponibil"), 1950 - 77);
}

TEST_F(NetTest, BenefitsInKindAndTheTaxTheEmployerPays) {
    GCf_2023 = 1;
    GCf_ContributiiPlAngajator = 1;
    GCf_AlteDedNumerar[3] = 1;  // rent paid in cash: not a benefit in kind
    GCf_AlteDedAvans[3] = 1;    // and paid with the advance
    put(QStringLiteral("CastigBrut=3000, CiAsS=300, CiCAS=750, CuDeduceri=0, LeiHrana=1000, LeiHranaDedLC=300, "
                       "LeiChirie=80"));
    const myModSF::PayRecord r = disp();
    // The meals enter with 1000 less the 300 deducted, giving 2650. The rent of 80 is left out
    // because it is paid in cash, and so is the tax the employer pays.
    EXPECT_DOUBLE_EQ(field(r, "VenitBC"), 1950 + 1000 - 300);
    EXPECT_DOUBLE_EQ(field(r, "Impozit"), 265);
    // Here the rent does count, unlike in the taxed income: 10 % of 780 is 78.
    EXPECT_DOUBLE_EQ(field(r, "ImpPLUnitate"), 78);  // 10 % of 1000 + 80 - 300
    EXPECT_DOUBLE_EQ(field(r, "VenitNet"), 1950 + 78);
    EXPECT_DOUBLE_EQ(field(r, "AvantajeInAvans"), 80);
    // The meals are not money paid out, so they reach this amount only through the tax. The
    // employer's 78 is added back and the rent already paid with the advance is taken off, which
    // leaves 1683.
    EXPECT_DOUBLE_EQ(field(r, "Disponibil"), 1950 - 265 + 78 - 80);
}

}  // namespace

}  // namespace corvalt::payrun
