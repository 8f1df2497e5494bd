// Hourly rates and their selectors, the planned advance and the meal tickets.
#include <gtest/gtest.h>

#include "pay/Fields.h"
#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using namespace myModSF::fields;
using corvalt::Currency;
using corvalt::Value;
using myModSF::FieldName;
using myModSF::LastFailure;

// Checks the hourly rates, the bases of night and free-day pay, the advance and the meal tickets
// against hand-worked figures. The rate tests start from a stored row whose old rates differ from
// what a calculation would give, so a field left untouched shows. Calculated rates are read back
// from the record handed to the function, while the bases, the advance and the tickets come back
// as results. Some failures end in 0 with a box or a recorded failure, others are thrown, and the
// tests tell these apart.
class RatesTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        // 20 average days x 8 h = 160 hours, the divisor behind the 21; the 21 days of the month
        // give 168 and the 20.
        GCf_NMZL = 20.0f;
        // Salary 3360 over 8 h: 21 per hour over the average month, 20 over the month's 21 days.
        update("pCorvalt", QStringLiteral("Salar=3000, SalBaza=3360, SalNeg=1680, Ore_Zi=8, "
                                          "TarifOrar=7, TarifOrarRef=7, TOMedRef=1.5, TOLunRef=2.5"));
        update("pExtensii", QStringLiteral("SalBz0=360"));
    }
};

TEST_F(RatesTest, RateByNetworkParity) {
    GCf_ModKSpor = Value(int16_t(4));
    cfg(GCf_SBz, 0, 0, 1);
    cfg(GCf_SBz, 5, 0, 1);  // the component enters the reference base: 3000 + 360
    struct Case {
        int retea;
        double rate;
    };
    // An even Retea takes the month's rate, an odd one the average.
    for (const Case& c : {Case{0, 20}, Case{1, 21}, Case{2, 20}, Case{3, 21}, Case{4, 20}}) {
        SCOPED_TRACE(c.retea);
        update("pCorvalt", QStringLiteral("Retea=%1").arg(c.retea));
        const myModSF::PayRecord rec = row();
        myModSF::kTarifeOrare(MonthParams::Current(), rec);
        EXPECT_EQ(rec.number(kTOMed), 21);
        EXPECT_EQ(rec.number(kTOLun), 20);
        EXPECT_EQ(rec.number(kTOMedRef), 21);
        EXPECT_EQ(rec.number(kTOLunRef), 20);
        EXPECT_EQ(rec.number(kTarifOrar), c.rate);
        EXPECT_EQ(rec.number(kTarifOrarRef), c.rate);
        // 8 h x 21 days x 20 = 3360, or 3528 at the rate of 21.
        EXPECT_EQ(rec.money(kSalLuna), Currency::fromDouble(8 * 21 * c.rate));
        EXPECT_EQ(rec.number(kTOrarL285), 0);
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(RatesTest, NegotiatedSalaryEdition) {
    GCf_ModCReal = Value(int16_t(99));
    struct Case {
        int mkSal;
        int retea;
        double rate;
        double ref;
    };
    // MkSal > 0 rates the negotiated 1680: 10.5 / 10; without it the base salary: 21 / 20.
    const Case cases[] = {
        {0, 1, 7, 1.5}, {1, 1, 10.5, 1.5}, {2, 0, 10, 2.5}, {0, 3, 21, 1.5}, {2, 4, 10, 2.5}};
    // With MkSal 0, Retea 1 keeps the stored 7 while Retea 3 takes 21. The reference is picked by
    // parity from the stored pair: odd 1.5, even 2.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mkSal * 10 + c.retea);
        update("pCorvalt", QStringLiteral("MkSal=%1, Retea=%2").arg(c.mkSal).arg(c.retea));
        const myModSF::PayRecord rec = row();
        myModSF::kTarifeOrare(MonthParams::Current(), rec);
        EXPECT_EQ(rec.number(kTarifOrar), c.rate);
        EXPECT_EQ(rec.number(kTarifOrarRef), c.ref);
        EXPECT_EQ(rec.number(kTOMedRef), 1.5);  // not recomputed
    }
}

TEST_F(RatesTest, RateOfTheSalaryLawCut) {
    GCf_CuL285 = 1;
    update("pCorvalt", QStringLiteral("Salar=1000, Retea=0"));
    // Results go up to the next whole amount, not to the nearest: 932.04 gives 933. The first
    // switch stops there, the second goes on to 1003, and both together give 1000, the row's
    // Salar.
    struct Case {
        int16_t oug19, oug19_74;
        double salary;
    };
    // s = 863; 108 % of it 932.04 up to 933; 107.4 % of that 1002.042 up to 1003.
    for (const Case& c : {Case{0, 0, 863}, Case{1, 0, 933}, Case{0, 1, 1003}, Case{1, 1, 1000}}) {
        SCOPED_TRACE(c.oug19 * 10 + c.oug19_74);
        GCf_CuL285_OUG19 = c.oug19;
        GCf_CuL285_OUG19_74 = c.oug19_74;
        const myModSF::PayRecord rec = row();
        myModSF::kTarifeOrare(MonthParams::Current(), rec);
        EXPECT_EQ(rec.number(kTOrarL285), c.salary / 160.0);
    }
}

TEST_F(RatesTest, NoDailyHoursGiveZeroRatesWithTheBoxForEach) {
    update("pCorvalt", QStringLiteral("Ore_Zi=0"));
    const myModSF::PayRecord rec = row();
    myModSF::kTarifeOrare(MonthParams::Current(), rec);
    EXPECT_EQ(rec.number(kTarifOrar), 0);
    // One box for each of the four rates, the average, the month's and their two references;
    // LastFailure() names the helper that failed, not the function called.
    EXPECT_EQ(host.boxes.size(), 4u);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kTarifPeOra"));
}

TEST_F(RatesTest, NightAndFreeDayBasesByMode) {
    update("pCorvalt",
           QStringLiteral("TOMed=21, TOLun=20, TOMedRef=1.5, TOLunRef=2.5, TOrarL285=9, Retea=0"));
    update("pExtensii", QStringLiteral("orenoapte=10"));
    struct Case {
        int mode;
        int modKSpor;
        double base;
        bool notImplemented;
    };
    // Modes 1 and 2 move to the reference rates when the second number is 4, and mode 3 has a rate
    // only then. Modes 4 and 5 divide Salar by 8 x 21 and 8 x 20 hours.
    const Case cases[] = {
        {0, 0, 7, false},
        {0, 4, 7, false},
        {1, 0, 21, false},
        {1, 4, 1.5, false},
        {2, 0, 20, false},
        {2, 4, 2.5, false},
        {3, 4, 9, false},
        {3, 0, 0, true},
        {4, 0, 3000.0 / 168, false},
        {5, 4, 3000.0 / 160, false},
        {6, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.modKSpor);
        host.clear();
        GCf_ModKSpor = Value(int16_t(c.modKSpor));
        GCf_BzSpNoapte = Value(int16_t(c.mode));
        GCf_BzSpZLib = Value(int16_t(c.mode));
        EXPECT_DOUBLE_EQ(myModSF::kBzNoapte(MonthParams::Current(), row(), row(), -1).toDouble(), c.base);
        EXPECT_DOUBLE_EQ(myModSF::kBzZLib(MonthParams::Current(), row(), row(), 0).toDouble(), c.base);
        // Both calls fail but one box is expected, and it names kBzNoapte. kBzZLib runs second, so
        // it is the one LastFailure() holds.
        ASSERT_EQ(host.boxes.size(), c.notImplemented ? 1u : 0u);
        if (c.notImplemented) {
            EXPECT_EQ(host.boxes[0].text, QStringLiteral("Neimplementat in kBzNoapte ...\r\n\r\nEroare"));
            EXPECT_EQ(host.boxes[0].flags, 48);
            ASSERT_TRUE(LastFailure());
            EXPECT_EQ(LastFailure()->function, QStringLiteral("kBzZLib"));
        }
    }
}

TEST_F(RatesTest, NightBaseWithoutNightHoursAndFreeDayBaseWithoutDailyHours) {
    GCf_BzSpNoapte = Value(int16_t(4));
    GCf_BzSpZLib = Value(int16_t(5));
    update("pExtensii", QStringLiteral("orenoapte=0"));
    // No night hours give 0 without a box or a log, and so does the free-day base without daily
    // hours below. The counts of 1 further down would catch a stray message from either.
    EXPECT_EQ(myModSF::kBzNoapte(MonthParams::Current(), row(), row(), -1).toDouble(), 0);
    update("pCorvalt", QStringLiteral("Ore_Zi=0"));
    EXPECT_EQ(myModSF::kBzZLib(MonthParams::Current(), row(), row(), -1).toDouble(), 0);
    // Night hours without daily hours: the division fails inside the function.
    update("pExtensii", QStringLiteral("orenoapte=5"));
    // The error is caught inside: the caller gets 0, and the failure shows in the log, the box and
    // LastFailure().
    EXPECT_EQ(myModSF::kBzNoapte(MonthParams::Current(), row(), row(), 0).toDouble(), 0);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("[Eroare - kBzNoapte 11]Division by zero"));
    EXPECT_TRUE(host.logs[0].context.startsWith(QStringLiteral(" - kBzNoapte=")));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Eroare la calculul bazei sporului de noapte sau eroare netratata "
                             "...\r\n\r\nEroare tarif orar"));
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->number, 11);
}

// Sets up no row of its own, so a test stores the columns it needs.
class AdvanceTest : public PayTest {};

TEST_F(AdvanceTest, AdvancePercentAndPlannedAdvance) {
    update("pCorvalt", QStringLiteral("SalBaza=3333"));
    update("pExtensii", QStringLiteral("PrAva=40, AvaPlan=1000.5"));
    const myModSF::PayRecord rec = row();
    EXPECT_EQ(myModSF::kPrAva(MonthParams::Current(), rec, 0, 0), 0);
    EXPECT_EQ(myModSF::kAvaPlan(MonthParams::Current(), rec, rec, 0, 0), Currency());
    // The steps build on the switches set before them. The stored 1000.5 goes up to 1001, where
    // rounding to even would give 1000.
    GCf_CuAvans = GCf_CuAvansPlan = Value(int16_t(1));
    EXPECT_EQ(myModSF::kAvaPlan(MonthParams::Current(), rec, rec, 0, 0),
              Currency::fromInt(1001));  // the typed plan, rounded
    GCf_CuPrAvans = Value(int16_t(1));
    EXPECT_EQ(myModSF::kPrAva(MonthParams::Current(), rec, 0, 0), 40);
    // 3333 x 40 / 100 = 1333.2: the percentage now replaces the stored plan.
    EXPECT_EQ(myModSF::kAvaPlan(MonthParams::Current(), rec, rec, 0, 0), Currency::fromInt(1333));
    GCf_CuRotAvans = Value(int16_t(1));
    GCf_RotAvans = Value(int16_t(10));
    EXPECT_EQ(myModSF::kAvaPlan(MonthParams::Current(), rec, rec, 0, 0), Currency::fromInt(1330));
    GCf_CuPrGenAvans = Value(int16_t(1));
    GCf_PrGenAvans = Value(int16_t(25));
    // The general percentage wins over the row's 40.
    EXPECT_EQ(myModSF::kPrAva(MonthParams::Current(), rec, 0, 0), 25);
    update("pExtensii", QStringLiteral("PrAva=NULL"));
    GCf_CuPrGenAvans = Value(int16_t(0));
    // row() is read again to see the NULL, which counts as 0.
    EXPECT_EQ(myModSF::kPrAva(MonthParams::Current(), row(), 0, 0), 0);
}

TEST_F(AdvanceTest, MealTicketsByLimitAndRounding) {
    struct Case {
        int16_t limit, rounding, zinorm, nr;
        int16_t ore, oreZi, oreNormat;
        int16_t tickets;
    };
    // Limit 0 divides the hours by oreZi: 168 / 8 = 21. Limit 1 divides by oreNormat, 100 / 8 =
    // 12.5, with 21 x 6 / 8 = 15.75 as the cap. Limit 3 scales by tickets over norm days, and the
    // unknown limit 7 gives 0.
    const Case cases[] = {
        {0, 4, 20, 0, 168, 8, 8, 20},                                 // 21 capped at the norm days
        {2, 4, 20, 15, 168, 8, 8, 15},                                // capped at the tickets of the month
        {2, 4, 20, 0, 168, 8, 8, 0},   {1, 0, 21, 0, 100, 6, 8, 13},  // 12.5 (cap 15.75) half up
        {1, 2, 21, 0, 100, 6, 8, 12},                                 // and down
        {1, 4, 21, 0, 100, 6, 8, 12},                                 // no rounding: 12.5 to even
        {1, 1, 21, 0, 100, 6, 8, 13},  {3, 4, 20, 10, 80, 8, 8, 5},   // 10 h of 8 x 10 / 20
        {3, 4, 20, 0, 80, 8, 8, 0},    {0, 4, 20, 0, -8, 8, 8, 0},    // no negative count
        {7, 4, 20, 0, 168, 8, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit * 100 + c.rounding);
        GCf_LimTicMasa = c.limit;
        GCf_RotTicMasa = c.rounding;
        GCf_ZiNorm = c.zinorm;
        GCf_NrTicMasa = c.nr;
        EXPECT_EQ(myModSF::kNrTichMasa(MonthParams::Current(), c.ore, c.oreZi, c.oreNormat, 0), c.tickets);
    }
    GCf_LimTicMasa = 0;
    // A zero divisor is thrown to the caller here, oreZi under limit 0 and ZiNorm under limit 3;
    // it is not turned into 0.
    EXPECT_THROW(myModSF::kNrTichMasa(MonthParams::Current(), 168, 0, 8, 0), corvalt::Error);
    GCf_LimTicMasa = 3;
    GCf_NrTicMasa = 10;
    GCf_ZiNorm = 0;
    EXPECT_THROW(myModSF::kNrTichMasa(MonthParams::Current(), 168, 8, 8, 0), corvalt::Error);
}

// Window mode reads the number at the start of a box's text; a box the window lacks
// is the accessor's numbered error, never a silent 0.
TEST_F(AdvanceTest, FiguresReadAsTheNumberAtTheStartOfTheirText) {
    struct Case {
        const char* text;
        const char* salary;
    };
    // A box shows a field's amount in the regional form: "3000,4" under the Romanian setting.
    const QString shown = Value(corvalt::Currency::parse(QStringLiteral("3000.4"))).toString();
    // The comma case below means something only under this regional setting, so it is checked
    // first.
    ASSERT_EQ(shown, QStringLiteral("3000,4"));
    for (const Case& c : {Case{"12abc", "12"}, Case{"", "0"}, Case{"abc", "0"},
                          Case{"  3000.4 lei", "3000.4"}, Case{"-5", "-5"}, Case{"3000,4", "3000.4"},
                          Case{"-0,25 lei", "-0.25"}}) {
        SCOPED_TRACE(c.text);
        myModSF::SalaryEntry typed;
        typed.salar = myModSF::Figure(QLatin1String(c.text));
        // This test sets no component, so the base salary equals the figure read, and its text
        // uses a point.
        myModSF::kIndemnSBz(MonthParams::Current(), typed);
        EXPECT_EQ(typed.salBaza.text(), QLatin1String(c.salary));
    }
}

}  // namespace

}  // namespace corvalt::pay
