// The elements paid by the hour and the guard base.
#include <gtest/gtest.h>

#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using corvalt::Currency;
using corvalt::Value;
using myModSF::LastFailure;

// Turns hours, percentages and hourly bases into amounts for night work, free days, guard duty,
// overtime, reduced hours and interruptions. Global GCf_ settings choose the base and the
// percentage, MonthParams::Current() passes the month's settings, and row() reads the employee's
// stored figures. A test therefore changes settings and columns first and reads the row
// afterwards. Expected amounts are whole lei, and bad input shows up as a zero with a box or as a
// thrown error.
Currency lei(double v) {
    return Currency::fromDouble(v);
}

class HourTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_PrSpNoapte = 25;
        GCf_PrSpZLib = Value(100.0);
        // Modes and switches start at zero, so a test turns on just what it studies and the base
        // functions start from their mode 0.
        GCf_BzPlCuOra = GCf_BzOreSup = GCf_TipKOreSup = GCf_BzOreReduse = GCf_BzIntre = Value(int16_t(0));
        GCf_CuPrGenIntre = GCf_PrGenIntre = GCf_CuExcGarda = Value(int16_t(0));
        GCf_PrGarda = GCf_PrGarda2 = GCf_PrGarda3 = GCf_PrGarda4 = Value(int16_t(0));
        GCf_BzGarda = Value(QString());
        GCf_PrOreSup = {Value(75.0), Value(100.0), Value(0.0)};
        // The four stored rates 20, 10, 16 and 12 differ, so a mode that reads the wrong one
        // changes the amount. SalBaza and SumSpPerm add up to the 4200 used by the salary-based
        // modes.
        update("pCorvalt", QStringLiteral("Ore_Zi=8, TarifOrar=20, TOMed=10, TOLun=16, TOMedRef=12, Salar=3360, "
                                          "SalBaza=4000, SumSpPerm=200"));
    }
};

TEST_F(HourTest, NightAndFreeDays) {
    struct Case {
        const char* hours;
        double night, freeDays;
        size_t boxes;
    };
    // 10 h x 20 x 25 % = 50; at 100 % = 200
    const Case cases[] = {{"10", 50, 200, 0}, {"NULL", 0, 0, 0}, {"2.5", 13, 50, 0}, {"-1", 0, 0, 2}};
    // With 2.5 hours the night part is 2.5 x 20 x 25 % = 12.5, rounded up to 13. NULL counts as no
    // hours and stays silent, while -1 brings one box from either function.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        host.clear();
        update("pExtensii", QStringLiteral("OreNoapte=%1, OreZLib=%1").arg(QLatin1String(c.hours)));
        const myModSF::PayRecord rec = row();
        EXPECT_EQ(myModSF::kLeiNoapte(MonthParams::Current(), rec, rec, 0, -1), lei(c.night));
        EXPECT_EQ(myModSF::kLeiZlib(MonthParams::Current(), rec, rec, 0, -1), lei(c.freeDays));
        ASSERT_EQ(host.boxes.size(), c.boxes);
    }
    // The boxes left here belong to the last case, -1, with the night message first because
    // kLeiNoapte ran first.
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Numarul orelor de noapte nu poate fi negativ ...\r\rEroare in date"));
    EXPECT_EQ(host.boxes[0].flags, 64);
    EXPECT_EQ(host.boxes[1].flags, 48);
}

TEST_F(HourTest, PaidByTheHour) {
    update("pExtensii", QStringLiteral("LeiOra=15, OreCuOra=4"));
    struct Case {
        int mode;
        double base, amount;
    };
    // mode 5: 3360 / (8 x 21); mode 6: 4200 / (8 x 21)
    const Case cases[] = {{0, 15, 60}, {1, 20, 80}, {2, 10, 40}, {3, 16, 64},
                          {4, 12, 48}, {5, 20, 80}, {6, 25, 100}, {7, 0, 0}};
    // The amount is the base times the 4 stored hours, so mode 3 gives 16 x 4 = 64. Mode 7 is not
    // a known base and pays nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_BzPlCuOra = Value(int16_t(c.mode));
        const myModSF::PayRecord rec = row();
        EXPECT_DOUBLE_EQ(myModSF::kBzCuOra(MonthParams::Current(), rec, rec, 0, 0).toDouble(), c.base);
        EXPECT_EQ(myModSF::kLeiCuOra(MonthParams::Current(), rec, rec, 0, 0), lei(c.amount));
    }
    // Window mode: the base is the typed text itself, the hours a text read as a number.
    myModSF::TimesheetEntry typed;
    GCf_BzPlCuOra = Value(int16_t(0));
    typed.leiOra = myModSF::Figure(QStringLiteral("12.5"));
    typed.oreCuOra = myModSF::Figure(QStringLiteral("3"));
    const myModSF::PayRecord rec = row();
    EXPECT_EQ(myModSF::kBzCuOra(MonthParams::Current(), rec, rec, typed, 0).toText(), QStringLiteral("12.5"));
    // 12.5 x 3 = 37.5, rounded up to 38.
    EXPECT_EQ(myModSF::kLeiCuOra(MonthParams::Current(), rec, rec, typed, 0), lei(38));
    typed.oreCuOra = myModSF::Figure(QStringLiteral("trei"));
    // Hours that are not a number raise an error instead of counting as zero.
    EXPECT_THROW(myModSF::kLeiCuOra(MonthParams::Current(), rec, rec, typed, 0), corvalt::Error);
}

TEST_F(HourTest, GuardHours) {
    GCf_NMZL = 20.0f;
    GCf_PrGarda = Value(100.0);
    GCf_PrGarda3 = Value(50.0);
    struct Case {
        const char* list;
        int16_t h1, h3;
        double amount;
        size_t boxes;
    };
    // 3200 / (8 x 20) = 20 an hour with OMed; 3200 / (21 x 8) = 19.0476.. without.
    const Case cases[] = {{"+Salar+OMed", 10, 0, 200, 0},
                          {"+salar+omed", 10, -4, 160, 0},  // a negative third count enters with its sign
                          {"+Salar", 10, 0, 190, 0},
                          {"+Salar+OMed", -1, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        host.clear();
        GCf_BzGarda = Value(QString::fromLatin1(c.list));
        // The first count goes with GCf_PrGarda and the third with GCf_PrGarda3: 10 x 20 x 100 % =
        // 200, and -4 x 20 x 50 % = -40 brings it to 160. A negative first count gives zero and a
        // box.
        EXPECT_EQ(myModSF::kLeiGarda(MonthParams::Current(), c.h1, 0, c.h3, 0, 168, lei(8), lei(3200), 0, -1),
                  lei(c.amount));
        EXPECT_EQ(host.boxes.size(), c.boxes);
    }
    // The list still names OMed from the last case, so the daily hours are part of the divisor and
    // zero hours raise an error.
    EXPECT_THROW(myModSF::kLeiGarda(MonthParams::Current(), 1, 0, 0, 0, 168, lei(0), lei(3200), 0, 0),
                 corvalt::Error);
}

TEST_F(HourTest, Overtime) {
    struct Case {
        int16_t kind;
        double amount;
    };
    // 2 h at 75 % of 20: the increment 30, with the hours 70.
    for (const Case& c : {Case{0, 30}, Case{1, 70}}) {
        GCf_TipKOreSup = Value(c.kind);
        EXPECT_EQ(myModSF::kLeiSupli(MonthParams::Current(), row(), 2, 0, 0, 0, 0), lei(c.amount));
    }
    GCf_BzOreSup = Value(int16_t(3));
    EXPECT_DOUBLE_EQ(myModSF::kBzSupli(MonthParams::Current(), row(), 0).toDouble(), 20);
    GCf_BzOreSup = Value(int16_t(4));
    // An undefined base mode pays zero, and the final -1 asks for the box that explains it.
    EXPECT_EQ(myModSF::kLeiSupli(MonthParams::Current(), row(), 2, 0, 0, 0, -1), Currency());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Mod baza calcul ore suplimentare nedefinit ...\r\rEroare in date"));
}

TEST_F(HourTest, ReducedHoursAndInterruptions) {
    update("pExtensii", QStringLiteral("OreReduse=10, BzOreReduse=7, OreIntre=10, PrIntre=50"));
    struct Case {
        int mode;
        double reduced, interruptions;
    };
    // mode 4 (3 of the interruptions): 4200 / 21 / 8 = 25
    const Case cases[] = {{0, 70, 100}, {1, 200, 50}, {2, 100, 80}, {3, 160, 125}, {4, 250, 0}};
    // At 50 % the interruption modes 0 to 3 use the bases 20, 10, 16 and 25, one place ahead of
    // the reduced-hours modes, where mode 0 is the typed base 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_BzOreReduse = Value(int16_t(c.mode));
        // Interruption mode 4 asks the database and fails, so the last case uses the unlisted mode
        // 9, which pays zero.
        GCf_BzIntre = Value(int16_t(c.mode == 4 ? 9 : c.mode));
        const myModSF::PayRecord rec = row();
        EXPECT_EQ(myModSF::kLeiOreReduse(MonthParams::Current(), rec, rec, 0, 0), lei(c.reduced));
        EXPECT_EQ(myModSF::kLeiIntre(MonthParams::Current(), rec, rec, 0, 0), lei(c.interruptions));
    }
    GCf_CuPrGenIntre = Value(int16_t(1));
    GCf_PrGenIntre = Value(100.0);
    GCf_BzIntre = Value(int16_t(0));
    // The general percentage replaces the row's 50: 10 x 20 x 100 % = 200.
    EXPECT_EQ(myModSF::kLeiIntre(MonthParams::Current(), row(), row(), 0, 0), lei(200));
}

// The database has no interruption-base function: mode 4 fails to its caller and
// leaves the failure record; the trace holds the statement with its values.
TEST_F(HourTest, InterruptionBaseFromTheDatabaseFails) {
    GCf_BzIntre = Value(int16_t(4));
    const myModSF::PayRecord rec = row();
    EXPECT_THROW(myModSF::kLeiIntre(MonthParams::Current(), rec, rec, 0, 0), corvalt::Error);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kLeiIntre"));
    ASSERT_FALSE(host.exec.isEmpty());
    EXPECT_EQ(host.exec.last(), QStringLiteral("select Corvalt_BazaLeiIntreruperi (1, 1) as baza "));
}

TEST_F(HourTest, GuardBase) {
    update("pCorvalt", QStringLiteral("Salar=1000, SalBaza=1500"));
    update("pExtensii", QStringLiteral("Pr_SalBz0=10, SalBz1=50, Sum_Sp0=7, Sum_Sp1=100, Sum_Sp11=1000, "
                                       "BazaGarda=999, ExcGarda=1"));
    cfg(GCf_SBz, 0, 0, 1);
    cfg(GCf_SBz, 3, 0, 10);  // a percent component
    cfg(GCf_SBz, 0, 1, 1);
    // Increments 0, 1 and 11 are active because the list counts from one: Spor1 is increment 0 and
    // Spor12 is increment 11. A plain text search for Spor1 would also hit Spor12.
    for (int i : {0, 1, 11}) cfg(GCf_Sp, 0, i, 1);
    struct Case {
        const char* list;
        int16_t typedAllowed;
        double base;
    };
    const Case cases[] = {
        {"+Salar+ProcInd1+Spor2", 0, 1200},   // 100 + 1.1 x 1000
        {"+Salar+Spor12", 0, 2000},           // increment 11 only, not increment 0
        {"+Salar+Spor1", 0, 1007},            // increment 0 only
        {"+SALAR+indemn2+spor1", 0, 1057},    // case does not matter
        {"+Salar+Indemn1+ProcInd2", 0, 1000}, // the kinds must match the component
        {"+Spor2", 0, 1500},
        {"+Spor2", 1, 999},                   // the typed base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        GCf_BzGarda = Value(QString::fromLatin1(c.list));
        GCf_CuExcGarda = Value(c.typedAllowed);
        EXPECT_EQ(myModSF::kBzGarda(MonthParams::Current(), row(), row()).toDouble(), c.base);
    }
    update("pExtensii", QStringLiteral("ExcGarda=0"));
    GCf_CuExcGarda = Value(int16_t(1));
    GCf_BzGarda = Value(QStringLiteral("+Spor2"));
    // A list without Salar starts from SalBaza, 1500. With the switch on and the row's ExcGarda at
    // 0, Spor2 adds its 100. In the table, where ExcGarda is 1, the same list gave 1500 with the
    // switch off and the typed 999 with it on.
    EXPECT_EQ(myModSF::kBzGarda(MonthParams::Current(), row(), row()).toDouble(), 1600);
    // The salary-law cut: 1200 -> 900 -> 1035 -> 1118 (108 %).
    GCf_CuL285 = GCf_CuL285_OUG19 = 1;
    GCf_BzGarda = Value(QStringLiteral("+Salar+ProcInd1+Spor2"));
    // The steps are ratios of 0.75, 1.15 and 1.08, and the last gives 1117.8, rounded to 1118.
    EXPECT_EQ(myModSF::kBzGarda(MonthParams::Current(), row(), row()).toDouble(), 1118);
}

}  // namespace

}  // namespace corvalt::pay
