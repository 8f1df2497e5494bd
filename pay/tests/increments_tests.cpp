// Increments: full-month amounts by kind, amounts due by mode, the per-activity
// variant and the totals, on the fixture's rows and on stand-in windows.
#include <gtest/gtest.h>

#include "controls/bound/DBTextBox.h"
#include "pay/Fields.h"
#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using namespace myModSF::fields;
using corvalt::Currency;
using corvalt::Value;
using myModSF::FieldName;
using myModSF::LastFailure;
using myModSF::SlotNames;

// The salary-data window's figures with n shown increments, none ticked.
myModSF::SalaryEntry increments(int n) {
    // The four lists run in parallel: position k stands for the same shown increment in each, so
    // they need the same length.
    myModSF::SalaryEntry e;
    e.prSp.resize(size_t(n));
    e.sumSp.resize(size_t(n));
    e.sfSp.resize(size_t(n));
    e.neacSp.assign(size_t(n), Value(false));
    return e;
}

// Columns of the increment table.
enum {
    Activ = 0,
    // Decides which of the two totals an increment goes into.
    Perm = 1,
    // 0 goes by the hours of the month and 1 by the increment's own hours against the month's
    // norm. 2 sets those hours against the previous norm: 200 x 40 / 160 = 50.
    PeOre = 4,
    Pr = 6,
    // 1 picks the tranche by seniority, 2 by years in the unit, 3 by hours worked and 4 by the
    // increment's own hours. The value 5 used below is unknown to kSumSpor.
    Tran = 7,
    // 1 takes the percentage of a sum typed for the increment, 2 of the reference sum scaled by
    // the daily hours.
    SFL = 8,
    SFZ = 9,
    // 1 loses the increment for any absence, 2 only for more than one day's hours.
    NeacN = 10,
    NeacP = 11,
    // Grants the whole monthly sum whatever was worked, but a penalty or the not-granted mark
    // still comes first.
    AcInt = 12,
    InPon = 13
};

class IncrementsTest : public PayTest {
protected:
    void increment(int i, std::initializer_list<std::pair<int, double>> columns) {
        // Slots not set through this helper stay inactive unless a test writes the table itself.
        // The column is the first index and the slot the second.
        cfg(GCf_Sp, Activ, i, 1);
        for (const auto& [c, v] : columns) cfg(GCf_Sp, c, i, v);
    }
    static Currency lei(int v) { return Currency::fromInt(v); }
};

TEST_F(IncrementsTest, FullMonthAmountsByKind) {
    // The 7 years fall in the second tranche, so the 10 % found there replaces the stored
    // percentage and gives 300 of 3000.
    increment(0, {{Pr, 1}, {Tran, 1}});  // seniority tranche
    GCf_TranseS[0] = tranches({{0, 5, 5}, {5, 10, 10}});
    increment(1, {{Pr, 1}});            // plain percent
    increment(2, {{Pr, 1}, {SFL, 1}});  // percent of a typed fixed sum
    increment(3, {{Pr, 1}, {SFL, 2}});  // percent of the reference sum by the daily hours
    GCf_VRSp = Value(800.0);
    increment(4, {{SFZ, 1}});  // per day
    increment(5, {});          // fixed monthly sum typed
    // slot 6 inactive, with leftovers
    increment(7, {{Pr, 1}});             // not granted
    // An increment that is not granted loses its percentage, sum and daily amount, so old figures
    // cannot reach a later total.
    increment(8, {{SFZ, 1}});            // not granted
    increment(9, {{Pr, 1}, {Tran, 5}});  // an unknown tranche kind
    update("pCorvalt", QStringLiteral("Salar=3000, SalBaza=3000, A_Vec=7, Ore_Zi=6, Ore_Normat=8"));
    update("pExtensii",
           QStringLiteral("Pr_Sp1=5, Pr_Sp2=20, SFL_Sp2=1000, Pr_Sp3=10, SFZ_Sp4=10, Sum_Sp5=123, Ore_Sp6=4, "
                          "Pr_Sp6=3, Sum_Sp6=7, SFL_Sp6=8, SFZ_Sp6=9, Pr_Sp7=5, Sum_Sp7=99, Neac_Sp7=1, "
                          "SFZ_Sp8=10, Sum_Sp8=99, Neac_Sp8=1, Pr_Sp9=4, Sum_Sp9=44"));
    const myModSF::PayRecord rec = row();
    // Results are written back into the record, so the same rec is read afterwards. The -1 at the
    // end lets the box for the unknown tranche kind appear.
    myModSF::kSumSpor(MonthParams::Current(), rec, 0, -1);

    struct Expect {
        int slot;
        double pr;
        int sum;
    };
    // Slot 3 is 10 % of 800 x 6 / 8 = 600, and slot 4 is 10 a day for 21 days. Slot 9, with its
    // unknown tranche kind, keeps its 4 and 44.
    const Expect expected[] = {{0, 10, 300}, {1, 5, 150}, {2, 20, 200}, {3, 10, 60}, {4, 0, 210},
                               {5, 0, 123},  {6, 0, 0},   {7, 0, 0},    {8, 0, 0},   {9, 4, 44}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(rec.number(kPrSp[e.slot]), e.pr);
        EXPECT_EQ(rec.money(kSumSp[e.slot]), lei(e.sum));
    }
    // The scaled reference sum is stored as well, not just used for the 60.
    EXPECT_EQ(rec.money(kSflSp[3]), lei(600));
    EXPECT_EQ(rec.number(kSfzSp[8]), 0);
    // An inactive slot is emptied in its hours and fixed sums too, not just in percentage and
    // amount.
    for (const SlotNames* f : std::initializer_list<const SlotNames*>{&kOreSp, &kSflSp, &kSfzSp})
        EXPECT_EQ(rec.number((*f)[6]), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Neimplementat in Calcul sporuri !"));
    EXPECT_EQ(host.boxes[0].flags, 48);
    // The failure record comes from slot 9 alone. The other slots were still computed, so one
    // unknown kind does not stop the run.
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kSumSpor"));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("ksumspor  1")));
}

// Tranches by the stored hours of the month and by the years in the unit (hired
// 2020-03-01: 4 whole years in May 2024).
TEST_F(IncrementsTest, TranchesByStoredHoursAndYearsInTheUnit) {
    increment(0, {{Pr, 1}, {Tran, 3}});              // hours worked
    increment(1, {{Pr, 1}, {Tran, 4}, {PeOre, 1}});  // the increment's own hours
    increment(2, {{Pr, 1}, {Tran, 2}});              // years in the unit, on SalBaza
    GCf_TranseS[0] = tranches({{0, 100, 5}, {100, 200, 10}});
    GCf_TranseS[1] = tranches({{0, 10, 2}, {10, 200, 4}});
    GCf_TranseS[2] = tranches({{0, 3, 1}, {3, 5, 7}});
    // Salar is half of SalBaza, so a percentage taken from the wrong salary would halve the
    // expected 200, 80 and 140.
    update("pCorvalt", QStringLiteral("Salar=1000, SalBaza=2000, OreEfLuc=168"));
    update("pExtensii", QStringLiteral("Ore_Sp1=12"));
    const myModSF::PayRecord rec = row();
    myModSF::kSumSpor(MonthParams::Current(), rec, 0, 0);
    EXPECT_EQ(rec.number(kPrSp[0]), 10);
    EXPECT_EQ(rec.money(kSumSp[0]), lei(200));
    EXPECT_EQ(rec.number(kPrSp[1]), 4);
    EXPECT_EQ(rec.money(kSumSp[1]), lei(80));
    EXPECT_EQ(rec.number(kPrSp[2]), 7);
    EXPECT_EQ(rec.money(kSumSp[2]), lei(140));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(IncrementsTest, AmountsDueByModeAndLoss) {
    struct Case {
        const char* name;
        int mode;
        std::initializer_list<std::pair<int, double>> columns;
        const char* corvalt;  // assignments of the month row after the common ones
        const char* ext;      // and of the extension row
        bool cut;
        int lei;
    };
    // Half the salary and half of the 168 hours are earned, so modes 0 and 1 both give 100 of 200.
    // Mode 3 takes 10 % of 1500. Mode 4 without the cut takes 10 % of 84 hours at 20, which is
    // 168, or at 15 for years in the unit, which is 126. With 40 hours of its own the increment
    // gets 200 x 40 / 168 = 47.6, rounded to 48.
    const Case cases[] = {
        {"mode 0: share of the salary earned", 0, {{Pr, 1}}, "", "", false, 100},
        {"mode 1: share of the hours", 1, {{Pr, 1}}, "", "", false, 100},
        {"mode 3: percent of the salary earned", 3, {{Pr, 1}}, "", "", false, 150},
        {"mode 4 with the cut", 4, {{Pr, 1}}, "", "", true, 100},
        {"mode 4 at the reference rate", 4, {{Pr, 1}}, "", "", false, 168},
        {"mode 4 years in the unit at the rate", 4, {{Pr, 1}, {Tran, 2}}, "", "", false, 126},
        {"a sum in mode 3 goes by the hours", 3, {}, "", "", false, 100},
        {"no salary", 0, {{Pr, 1}}, "SalBaza=0", "", false, 0},
        {"hours of the month", 1, {{Pr, 1}, {PeOre, 1}}, "", "", false, 48},
        {"hours with the previous norm", 1, {{Pr, 1}, {PeOre, 2}}, "", "", false, 50},
        {"hours, mode 4", 4, {{PeOre, 1}}, "", "", false, 48},
        {"granted in full", 0, {{Pr, 1}, {AcInt, 1}}, "", "", false, 200},
        {"granted in full only with hours",
         0,
         {{Pr, 1}, {AcInt, 1}, {InPon, 1}, {PeOre, 1}},
         "",
         "Ore_Sp0=0",
         false,
         0},
        {"one day of absence keeps it", 0, {{Pr, 1}, {NeacN, 2}}, "OreNemot=8", "", false, 100},
        {"more than a day of absence loses it", 0, {{Pr, 1}, {NeacN, 2}}, "OreNemot=10", "", false, 0},
        {"any absence loses it", 0, {{Pr, 1}, {NeacN, 1}}, "OreNemot=1", "", false, 0},
        {"a penalty loses it even granted in full",
         0,
         {{Pr, 1}, {NeacP, 1}, {AcInt, 1}},
         "",
         "Penal=50",
         false,
         0},
        {"not granted", 0, {{Pr, 1}, {AcInt, 1}}, "", "Neac_Sp0=1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table removes the columns of the case before, since increment() adds settings and
        // clears none.
        GCf_Sp = ValueMatrix(22, 30);
        increment(0, c.columns);
        GCf_ModKSpor = Value(int16_t(c.mode));
        GCf_CuL285 = c.cut ? 1 : 0;
        update("pCorvalt", QStringLiteral("SalBaza=3000, SalEfLuc=1500, OreEfLuc=84, Ore_Zi=8, SalLuna=3000, "
                                          "TarifOrar=15, TarifOrarRef=20, OreNemot=0"));
        // The case's own assignments come after the common ones, so they win and last until the
        // next round sets the common values again.
        if (*c.corvalt) update("pCorvalt", QLatin1String(c.corvalt));
        // Lei_Sp0 starts at -1, a value no case expects, so an amount that was not written cannot
        // pass for a computed zero.
        update("pExtensii", QStringLiteral("Sum_Sp0=200, Pr_Sp0=10, Ore_Sp0=40, Neac_Sp0=0, Lei_Sp0=-1, Penal=0"));
        if (*c.ext) update("pExtensii", QLatin1String(c.ext));
        const myModSF::PayRecord rec = row();
        myModSF::kLeiSpor(MonthParams::Current(), rec, 0, 0);
        EXPECT_EQ(rec.money(kLeiSp[0]), lei(c.lei));
    }
}

TEST_F(IncrementsTest, AnUnlistedModeLeavesTheAmountAndWindowModeChangesNothing) {
    increment(0, {{Pr, 1}});
    GCf_ModKSpor = Value(int16_t(2));
    update("pCorvalt", QStringLiteral("SalBaza=3000, Ore_Zi=8"));
    update("pExtensii", QStringLiteral("Sum_Sp0=200, Lei_Sp0=77"));
    const myModSF::PayRecord rec = row();
    myModSF::kLeiSpor(MonthParams::Current(), rec, 0, 0);
    // A mode that is not listed keeps the stored 77 instead of clearing it.
    EXPECT_EQ(rec.money(kLeiSp[0]), lei(77));
    GCf_ModKSpor = Value(int16_t(0));
    myModSF::kLeiSpor(MonthParams::Current(), rec, -1, 0);
    EXPECT_EQ(rec.money(kLeiSp[0]), lei(77));
}

TEST_F(IncrementsTest, TotalsSplitPermanentAndLeaveNotGrantedOutFromNovember2023) {
    increment(0, {{Perm, 1}});
    increment(1, {{Perm, 1}});
    increment(2, {});
    increment(3, {{Perm, 1}});
    // Slot 3 keeps its 1000 and its permanent mark, so either total would jump by 1000 if inactive
    // slots were counted.
    GCf_Sp(Activ, 3) = Value(int16_t(0));  // inactive
    update("pExtensii", QStringLiteral("Sum_Sp0=100, Sum_Sp1=50, Neac_Sp1=1, Sum_Sp2=30, Sum_Sp3=1000, "
                                       "Lei_Sp0=90, Lei_Sp1=40, Lei_Sp2=20, Lei_Sp3=1000"));
    const myModSF::PayRecord rec = row();
    struct Case {
        int year, month;
        int sumPerm;
    };
    // The permanent sums are 100 + 50 through October 2023 and 100 from November, when the
    // increment not granted drops out. The amounts due stay at 90 + 40 in all three months.
    for (const Case& c : {Case{2023, 10, 150}, Case{2023, 11, 100}, Case{2024, 5, 100}}) {
        SCOPED_TRACE(c.month);
        // The month is set through the globals that MonthParams::Current() is built from, so this
        // has to come before the calls.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        const myModSF::SporTotals sums = myModSF::kTotSumSpor(MonthParams::Current(), rec, 0, 0);
        EXPECT_EQ(sums.permanent, lei(c.sumPerm));
        EXPECT_EQ(sums.nonPermanent, lei(30));
        const myModSF::SporTotals amounts = myModSF::kTotLeiSpor(MonthParams::Current(), rec, 0, 0);
        EXPECT_EQ(amounts.permanent, lei(130));
        EXPECT_EQ(amounts.nonPermanent, lei(20));
    }
    // In window mode both functions return zero totals, even though the record holds sums.
    const myModSF::SporTotals onScreen = myModSF::kTotSumSpor(MonthParams::Current(), rec, -1, 0);
    EXPECT_EQ(onScreen.permanent, Currency());
    EXPECT_EQ(myModSF::kTotLeiSpor(MonthParams::Current(), rec, -1, 0).nonPermanent, Currency());
    update("pExtensii", QStringLiteral("Sum_Sp2=NULL"));
    // A missing sum in an active slot raises an error and is not added as zero. row() is called
    // again because rec was read before the update.
    EXPECT_THROW(myModSF::kTotSumSpor(MonthParams::Current(), row(), 0, 0), corvalt::Error);
}

// Window mode on the salary-data window: k counts the active increments, the
// not-granted box is read for tranche rows only.
TEST_F(IncrementsTest, WindowModeFillsTheSalaryDataBoxes) {
    increment(1, {{Pr, 1}, {Tran, 1}});
    GCf_TranseS[1] = tranches({{0, 5, 5}, {5, 10, 10}});
    increment(2, {{SFZ, 1}});            // not a percent: untouched
    increment(4, {{Pr, 1}});             // plain percent, its not-granted box ticked
    increment(6, {{Pr, 1}, {SFL, 2}});   // percent of the reference sum
    increment(7, {{Pr, 1}, {Tran, 1}});  // tranche, not granted
    GCf_TranseS[7] = tranches({{0, 99, 3}});
    GCf_VRSp = Value(800.0);
    // Slots 1, 2, 4, 6 and 7 are active, so the window lists have five places and k = 3 stands for
    // slot 6.
    myModSF::SalaryEntry typed = increments(5);
    typed.salBaza = myModSF::Figure(QStringLiteral("3000"));
    // The seniority is read from the number at the start of the text, so "7 ani" falls in the 10 %
    // tranche.
    typed.vec = myModSF::Figure(QStringLiteral("7 ani"));
    typed.oreZi = myModSF::Figure(QStringLiteral("6"));
    typed.oreNormZi = myModSF::Figure(QStringLiteral("8"));
    typed.sumSp[1] = myModSF::Figure(QStringLiteral("55"));
    typed.prSp[2] = myModSF::Figure(QStringLiteral("5"));
    typed.neacSp[2] = Value(true);
    typed.prSp[3] = myModSF::Figure(QStringLiteral("10"));
    typed.neacSp[4] = Value(true);
    myModSF::kSumSpor(MonthParams::Current(), typed, -1);
    EXPECT_EQ(typed.prSp[0].text(), QStringLiteral("10"));
    EXPECT_EQ(typed.sumSp[0].text(), QStringLiteral("300"));
    EXPECT_EQ(typed.sumSp[1].text(), QStringLiteral("55"));
    // Checking the text alone is not enough: the box must not be marked as changed, as writing the
    // same 55 again would do.
    EXPECT_FALSE(typed.sumSp[1].changed());
    // The tick is passed over for a plain percentage, so 5 % of 3000 is still granted, while the
    // ticked tranche row below drops to 0.
    EXPECT_EQ(typed.sumSp[2].text(), QStringLiteral("150"));
    EXPECT_EQ(typed.sfSp[3].text(), QStringLiteral("600"));
    EXPECT_EQ(typed.sumSp[3].text(), QStringLiteral("60"));
    EXPECT_EQ(typed.prSp[4].text(), QStringLiteral("0"));
    EXPECT_EQ(typed.sumSp[4].text(), QStringLiteral("0"));
    EXPECT_TRUE(host.boxes.empty());
}

// The salary-data window shows its hours a day through the format "0.0", in the
// regional form ("7,5"), as it hands them: the reference sum counts the half hour.
TEST_F(IncrementsTest, WindowModeReadsTheHoursAsTheirFormattedBoxShowsThem) {
    increment(3, {{Pr, 1}, {SFL, 2}});
    GCf_VRSp = Value(800.0);
    myModSF::SalaryEntry typed = increments(1);
    fernholt::DBTextBox oreZi;
    oreZi.setFormatString(QStringLiteral("0.0"));
    oreZi.setText(QStringLiteral("7.5"));
    // The test rests on the comma form, so it stops here if the box shows anything else.
    ASSERT_EQ(oreZi.Text(), QStringLiteral("7,5"));
    // Reading the text only up to the comma would give 7 hours and a sum of 700 instead of 750.
    typed.oreZi = myModSF::Figure(oreZi.Text());
    typed.oreNormZi = myModSF::Figure(QStringLiteral("8"));
    typed.prSp[0] = myModSF::Figure(QStringLiteral("10"));
    myModSF::kSumSpor(MonthParams::Current(), typed, -1);
    EXPECT_EQ(typed.sfSp[0].text(), QStringLiteral("750"));  // 800 x 7.5 / 8
    EXPECT_EQ(typed.sumSp[0].text(), QStringLiteral("75"));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(IncrementsTest, PerActivityVariant) {
    // The stored 3 years give 5 % of 2000 = 100, although kSumSpor would choose this tranche by
    // the hours worked.
    increment(0, {{Pr, 1}, {Tran, 3}});  // any tranche kind goes by seniority here
    GCf_TranseS[0] = tranches({{0, 5, 5}, {5, 10, 10}});
    increment(1, {{Pr, 1}, {SFL, 1}});
    increment(2, {{SFZ, 1}});
    update("pCorvalt", QStringLiteral("SalBaza=2000, A_Vec=3"));
    update("pExtensii", QStringLiteral("SFL_Sp1=1000, Pr_Sp1=20, SFZ_Sp2=10, Neac_Sp2=1, Sum_Sp3=5"));
    const myModSF::PayRecord rec = row();
    myModSF::kSumSporAct(MonthParams::Current(), rec, 0, 0);
    EXPECT_EQ(rec.number(kPrSp[0]), 5);
    EXPECT_EQ(rec.money(kSumSp[0]), lei(100));
    EXPECT_EQ(rec.money(kSumSp[1]), lei(200));
    EXPECT_EQ(rec.money(kSumSp[2]), lei(210));  // not granted plays no part
    // Slot 3 was never made active, so its leftover 5 is cleared here too.
    EXPECT_EQ(rec.money(kSumSp[3]), Currency());

    myModSF::SalaryEntry typed;
    // Only the percentages and amounts get places. The lists of fixed sums and not-granted marks
    // stay empty, and this variant has to work without them.
    typed.prSp.resize(3);
    typed.sumSp.resize(3);
    typed.salBaza = myModSF::Figure(QStringLiteral("3000"));
    typed.vec = myModSF::Figure(QStringLiteral("7"));
    typed.prSp[1] = myModSF::Figure(QStringLiteral("20"));
    typed.sumSp[2] = myModSF::Figure(QStringLiteral("99"));
    myModSF::kSumSporAct(MonthParams::Current(), typed);
    // Seven years lead to the second tranche, and its 10 % of 3000 gives the 300 checked next.
    EXPECT_EQ(typed.prSp[0].text(), QStringLiteral("10"));
    EXPECT_EQ(typed.sumSp[0].text(), QStringLiteral("300"));
    EXPECT_EQ(typed.sumSp[1].text(), QString()) << "a fixed-sum percentage keeps its amount";
    EXPECT_FALSE(typed.sumSp[1].changed());
    // A daily increment is left alone in window mode, while the stored row above was recomputed to
    // 210.
    EXPECT_EQ(typed.sumSp[2].text(), QStringLiteral("99"));
}

}  // namespace

}  // namespace corvalt::pay
