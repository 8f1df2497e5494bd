// CalcBrut on one employee's joined month row: the opening stages and the switched
// gross elements, case by case from the smallest change of the fixture, and the
// failure rules of the stages.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "payrun/tests/RunTestSupport.h"
#include "shell/Decimal.h"
#include "shell/modGenerals.h"

namespace corvalt::payrun {

using corvalt::Currency;
using corvalt::Value;
using myModSF::CalcBrutOutcome;

namespace {

const int kM = corvalt::fixture::kMarcaPopescu;

// The tests share one pattern: put changes the stored row, row reads it into a record, compute
// runs CalcBrut on that record, and the fields and the outcome are checked. Changes made with put
// after row has been called do not reach the record.
class CalcBrutTest : public RunTest {
protected:
    // One record serves all three record parameters. The outcome is local, so it is lost when
    // CalcBrut throws; the test of the stop signal therefore calls CalcBrut itself.
    CalcBrutOutcome compute(myModSF::PayRecord& rec) {
        CalcBrutOutcome out;
        myModSF::CalcBrut(rec, rec, rec, &out);
        return out;
    }
    // One line per failure, as stage, step, number in brackets and text, for the messages of the
    // assertions.
    static QString failures(const CalcBrutOutcome& out) {
        QStringList l;
        for (const auto& f : out.failures)
            l << QStringLiteral("%1 %2 [%3] %4").arg(f.stage).arg(f.step).arg(f.number).arg(f.text);
        return l.join(QLatin1Char('\n'));
    }
};

// One change to the fixture's employee and what it must give. Without a tRise the gross is not
// compared; a tRise of 0 is a check of its own, that the gross does not move.
struct Case {
    const char* name;
    std::function<void()> setup;
    // field -> expected value, as numbers
    std::vector<std::pair<const char*, double>> fields;
    // the expected rise of T against the same employee with every switch off
    std::optional<double> tRise = std::nullopt;
};

TEST_F(CalcBrutTest, OpeningAndSwitchedElements) {
    const std::vector<Case> cases = {
        {"half norm", [] { put(QStringLiteral("Ore_Zi=4, Ore_Normat=8")); }, {{"Norma", 0.5}}},
        {"vacant post gets the month's norm hours",
         [] {
             // With the limit at 0 the employee's own number lies above it, which makes him a
             // vacant post; his 100 hours give way to 168, 21 days of 8 hours.
             GCf_Vacant = Value(int32_t(0));
             put(QStringLiteral("OreEfLuc=100"));
         },
         {{"OreEfLuc", 168}}},
        {"edition 99 by the hour up to March 2026",
         [] {
             GCf_ModCReal = Value(int16_t(99));
             GCf_A_s = 2026, GCf_L_s = 3;
             // The 150 hours do not decide here: 3360 / 168 x 160, the hours of 20 full days,
             // gives 3200.
             put(QStringLiteral("mksal=2, ZileEfLuc=20, OreEfLuc=150, SalNeg=3360"));
         },
         {{"SalEfLuc", 3200}}},
        {"edition 99 by the hour from April 2026",
         [] {
             GCf_ModCReal = Value(int16_t(99));
             GCf_A_s = 2026, GCf_L_s = 4;
             // The same row one month later goes by the hours worked: 3360 / 168 = 20 an hour, x
             // 150 = 3000.
             put(QStringLiteral("mksal=2, ZileEfLuc=20, OreEfLuc=150, SalNeg=3360"));
         },
         {{"SalEfLuc", 3000}}},
        {"idle hours count with their switch",
         [] {
             GCf_BzInvo = Value(int16_t(1));
             // The rate is 3360 / 168 = 20. With the 8 idle hours 168 are paid, 3360; the next
             // case leaves them out and pays 160, 3200.
             put(QStringLiteral("OreEfLuc=160, OreInvo=8, Salar=3360"));
         },
         {{"SalEfLuc", 3360}}},
        {"idle hours do not count without it",
         [] { put(QStringLiteral("OreEfLuc=160, OreInvo=8, Salar=3360")); },
         {{"SalEfLuc", 3200}}},
        // Hours whose product with the rate is a half: 3999 / 168 x 84 = 1999.5, half up
        // 2000, in every branch of the hours pay (the rate taken to its digits first
        // gave 1999.49999... and 1999).
        {"hours pay on a half", [] { put(QStringLiteral("Salar=3999, OreEfLuc=84")); }, {{"SalEfLuc", 2000}}},
        {"hours pay on a half with the idle hours",
         [] {
             // The 84 hours of the half are split into 80 worked and 4 idle, so the sum of hours
             // has to be made before the rounding.
             GCf_BzInvo = Value(int16_t(1));
             put(QStringLiteral("Salar=3999, OreEfLuc=80, OreInvo=4"));
         },
         {{"SalEfLuc", 2000}}},
        {"edition 99, the average month's rate, on a half",
         [] {
             GCf_ModCReal = Value(int16_t(99));
             put(QStringLiteral("mksal=1, OreEfLuc=84, SalNeg=3999"));
         },
         {{"SalEfLuc", 2000}}},
        {"edition 99 by the hour from April 2026, on a half",
         [] {
             GCf_ModCReal = Value(int16_t(99));
             GCf_A_s = 2026, GCf_L_s = 4;
             // The 21 days are a full month and would give 3999; the expected 2000 can only come
             // from the 84 hours.
             put(QStringLiteral("mksal=2, ZileEfLuc=21, OreEfLuc=84, SalNeg=3999"));
         },
         {{"SalEfLuc", 2000}}},
        {"reduction base raised to the norm's floor",
         [] {
             GCf_CuL285 = 1;
             // Three quarters of 700 are 525, below the floor of 600, so the floor is stored. In
             // the next case three quarters of 1000 are 750 and stand.
             put(QStringLiteral("SalBaza_S=700"));
         },
         {{"SalBaza_L118", 600}}},
        {"reduction base above the floor",
         [] {
             GCf_CuL285 = 1;
             put(QStringLiteral("SalBaza_S=1000"));
         },
         {{"SalBaza_L118", 750}}},
        {"addition as a percentage",
         [] {
             GCf_CuAdaos = GCf_CuPrAdaos = Value(int16_t(1));
             put(QStringLiteral("Salar=3000, ProcAdaos=10"));
         },
         {{"Adaos", 300}},
         300},
        {"addition typed",
         [] {
             GCf_CuAdaos = Value(int16_t(1));
             // Without the percentage switch the typed amount counts, rounded from 250.6 to 251,
             // and the percentage beside it is cleared; 10 % of 3000 would have been 300.
             put(QStringLiteral("Salar=3000, ProcAdaos=10, Adaos=250.6"));
         },
         {{"Adaos", 251}, {"ProcAdaos", 0}},
         251},
        {"penalty as a percentage",
         [] {
             GCf_CuPenal = GCf_CuPrPenal = Value(int16_t(1));
             // 5 % of 2000 is 100. The field holds it as a positive amount, and the gross falls by
             // it.
             put(QStringLiteral("Salar=2000, ProcPenal=5"));
         },
         {{"Penal", 100}},
         -100},
        {"guard duty off keeps the typed amount out of the gross",
         [] { put(QStringLiteral("LeiGarda=400")); },
         {{"LeiGarda", 400}},
         0},
        {"hours on free days off are cleared",
         [] { put(QStringLiteral("OreZLib=10, LeiZLib=250")); },
         {{"OreZLib", 0}, {"LeiZLib", 0}},
         0},
        {"percentage bonus with its switch",
         [] {
             GCf_CuPremProc = Value(int16_t(1));
             // 12.5 % of 2001 is 250.125, rounded to 250. The next case has the same row without
             // the switch, where even a typed 77 is cleared.
             put(QStringLiteral("PrPremProc=12.5, BzPremProc=2001"));
         },
         {{"PremProc", 250}},
         250},
        {"percentage bonus without its switch",
         [] { put(QStringLiteral("PrPremProc=12.5, BzPremProc=2001, PremProc=77")); },
         {{"PremProc", 0}},
         0},
        {"differences rounded and added",
         [] { put(QStringLiteral("Diferente=99.5, DifImp=10.4")); },
         {{"Diferente", 100}, {"DifImp", 10}},
         100},
        {"75 % days not used by the unit add nothing",
         [] {
             GCf_Bz75 = Value(int16_t(99));
             put(QStringLiteral("Lei_75=500"));
         },
         {{"Lei_75", 500}},
         0},
    };
    // T of the untouched employee, the reference for the rises.
    Currency baseT;
    {
        // The untouched employee must go through first; if he does not, the test ends here instead
        // of reporting the same trouble in all the cases.
        auto rec = row(kM);
        const CalcBrutOutcome out = compute(rec);
        ASSERT_TRUE(out.complete) << failures(out).toStdString();
        baseT = out.T;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run inside one test, so the fixture is rebuilt by hand for each. Otherwise the
        // globals and the stored row of one case would carry over into the next.
        TearDown();
        SetUp();
        c.setup();
        auto rec = row(kM);
        const CalcBrutOutcome out = compute(rec);
        EXPECT_TRUE(out.complete) << failures(out).toStdString();
        for (const auto& [field, expected] : c.fields)
            EXPECT_DOUBLE_EQ(rec.get(myModSF::FieldName(field)).toDouble(), expected) << field;
        // This asks whether a rise is given, not whether it is nonzero, so the cases with 0 are
        // compared too.
        if (c.tRise) {
            // The reference had the same salary only when the case leaves it: compare
            // against the same employee with the case's switches off.
            CalcBrutOutcome off;
            {
                // The switches come as pointers to the globals. Their values are copied before
                // being zeroed and put back by position after the second run.
                const auto saved = switches();
                std::vector<Value> kept;
                for (Value* v : saved) kept.push_back(*v);
                for (Value* v : saved) *v = Value(int16_t(0));
                // The row is read again because the first run has changed the fields of its
                // record. It still holds the case's salary and amounts, so the two runs differ by
                // the switches alone.
                auto again = row(kM);
                // Diferente counts without a switch, so it is taken out by hand. DifImp stays in
                // both runs, and the rise of 100 is that of 99.5 rounded.
                if (QLatin1String(c.name).startsWith(QLatin1String("differences"))) {
                    again.set(myModSF::FieldName("Diferente"), Value(0.0));
                }
                myModSF::CalcBrut(again, again, again, &off);
                for (size_t i = 0; i < saved.size(); ++i) *saved[i] = kept[i];
            }
            EXPECT_DOUBLE_EQ((out.T - off.T).toDouble(), *c.tRise);
        }
    }
    (void)baseT;
}

TEST_F(CalcBrutTest, DelegationBaseGoesToTheHourlyBaseFromMode2) {
    // Mode 2 with a base of 1: the typed LZDeleg must come through as 55, and no step may be
    // listed as failed.
    GCf_CuDeleg = Value(int16_t(2));
    GCf_BzDeleg = Value(int16_t(1));
    put(QStringLiteral("LZDeleg=55, LODeleg=0"));
    auto rec = row(kM);
    const CalcBrutOutcome out = compute(rec);
    EXPECT_DOUBLE_EQ(rec.get(myModSF::FieldName("LZDeleg")).toDouble(), 55);
    EXPECT_EQ(out.failures.size(), 0u) << failures(out).toStdString();
}

TEST_F(CalcBrutTest, HourlyPayBaseKeepsTwoDecimalsInOldLeiAndFourInNew) {
    GCf_CuPlCuOra = GCf_BzPlCuOra = Value(int16_t(1));
    put(QStringLiteral("Salar=1000, OreCuOra=3"));
    // The row is read anew for each setting, so the second pass does not start from fields the
    // first has already computed.
    for (int16_t inRon : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(inRon);
        GCf_InRon = inRon;
        auto rec = row(kM);
        compute(rec);
        const double leiOra = rec.get(myModSF::FieldName("LeiOra")).toDouble();
        const double scale = inRon == 0 ? 100.0 : 10000.0;
        // A value with no more decimals than allowed is unchanged by rounding at that scale.
        // 17.8571 passes at 10000, but at 100 it would become 17.86 and fail.
        EXPECT_DOUBLE_EQ(std::round(leiOra * scale) / scale, leiOra);
    }
}

// The three blocks run in order on one fixture without a rebuild, so what one leaves in the stored
// row is there for the next.
TEST_F(CalcBrutTest, FailureRulesOfTheStages) {
    {
        SCOPED_TRACE("a failure before stage 10 ends the call");
        // The zero Ore_Normat is the divisor of the norm, so stage 2 fails with number 11 and the
        // call returns with complete false instead of throwing.
        put(QStringLiteral("Ore_Normat=0, Diferente=7"));
        auto rec = row(kM);
        const CalcBrutOutcome out = compute(rec);
        EXPECT_FALSE(out.complete);
        ASSERT_FALSE(out.failures.empty());
        EXPECT_EQ(out.failures.back().stage, 2);
        EXPECT_EQ(out.failures.back().step, QStringLiteral("Norma"));
        EXPECT_EQ(out.failures.back().number, 11);
        EXPECT_DOUBLE_EQ(rec.get(myModSF::FieldName("Diferente")).toDouble(), 7);  // stage 15 did not run
        // Put back for the next block, which would otherwise end at stage 2 as well and never
        // reach stage 12.
        put(QStringLiteral("Ore_Normat=8"));
    }
    {
        SCOPED_TRACE("from stage 11 on a failing step is skipped and listed");
        // The missing MedZCo2 makes the LeiConc step fail. The typed 123 shows that a failed step
        // leaves its field alone, and Diferente, 7.4 becoming 7, that the later stages still run.
        put(QStringLiteral("MedZCo2=NULL, LeiConc=123"));
        put(QStringLiteral("Diferente=7.4"));
        auto rec = row(kM);
        const CalcBrutOutcome out = compute(rec);
        EXPECT_TRUE(out.complete);
        ASSERT_EQ(out.failures.size(), 1u) << failures(out).toStdString();
        EXPECT_EQ(out.failures[0].stage, 12);
        EXPECT_EQ(out.failures[0].step, QStringLiteral("LeiConc"));
        EXPECT_DOUBLE_EQ(rec.get(myModSF::FieldName("LeiConc")).toDouble(), 123);  // kept
        EXPECT_DOUBLE_EQ(rec.get(myModSF::FieldName("Diferente")).toDouble(), 7);  // the rest ran
    }
    {
        SCOPED_TRACE("a failing leave entitlement is the stop signal");
        GCf_CuVechSpor = Value(int16_t(1));
        GCf_NrTConc = Value(int16_t(2));
        exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=0 WHERE Marca=%1").arg(kM));
        // The entitlement needs CoNrTransa from pConcStat, which is joined here for that one
        // column. The employee is written out as Marca=1 and must be the same as kM, whose row was
        // just updated.
        auto rs = DBConn->Execute(QStringLiteral(
            "SELECT Ps.*, Ex.*, Pc.CoNrTransa FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND "
            "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca JOIN pConcStat Pc ON Pc.Cod_Unit=Ps.Cod_Unit "
            "AND Pc.Anul=Ps.Anul AND Pc.Luna=Ps.Luna AND Pc.Marca=Ps.Marca WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND "
            "Ps.Luna=5 AND Ps.Marca=1"));
        myModSF::PayRecord rec(rs);
        CalcBrutOutcome out;
        try {
            // The outcome is passed by pointer from outside the try block, so what was recorded
            // before the throw can still be read after it. The line below the call is reached only
            // if nothing was thrown.
            myModSF::CalcBrut(rec, rec, rec, &out);
            ADD_FAILURE() << "no stop signal";
        } catch (const corvalt::Error& e) {
            // The thrown error is a bare signal, number 999 without a text. The cause is in the
            // outcome, where the last failure is at stage 10 under a different number, 9999.
            EXPECT_EQ(e.number(), 999);
            EXPECT_EQ(e.source(), QStringLiteral("kCalcBrut"));
            EXPECT_TRUE(e.description().isEmpty());
        }
        EXPECT_TRUE(out.stop);
        ASSERT_FALSE(out.failures.empty());
        EXPECT_EQ(out.failures.back().stage, 10);
        EXPECT_EQ(out.failures.back().number, 9999);
        // The size is checked first because back() needs a box to read. The notice of the stop
        // must be the last one shown.
        ASSERT_GE(host.boxes.size(), 2u);
        EXPECT_EQ(host.boxes.back().text, QStringLiteral("Recalculul se va opri."));
        EXPECT_EQ(host.boxes.back().flags, 64);
    }
}

// Rounding to whole units reads each kind of value as the decimal reading does: the
// halves of both signs, the amounts at the edge of the amount's range, whole doubles
// on both sides of the 14 digits, -0, values that are no number.
TEST(CalcBrutWhole, AgreesWithTheDecimalReadingOfEachKindOfValue) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    // Empty and null values are among them; the reference below counts both as zero.
    std::vector<Value> values = {Value(), Value::null(), Value(true), Value(false), Value(int16_t(-7)),
                                 Value(std::numeric_limits<int32_t>::max()), Value(std::numeric_limits<int32_t>::min()),
                                 Value(QStringLiteral("2.5")), Value(QStringLiteral("-2.5")), Value(2.5f), Value(-0.5f)};
    // Raw amounts are in ten-thousandths, so 5000 is 0.5 and 4999 lies just under the half. At the
    // upper edge, the largest whole amount plus 4999 still rounds down into the range, while kMax,
    // ending in .5807, would round up out of it; kMin and kMin + 5000 are the like pair below
    // zero.
    for (const int64_t raw : {int64_t(0), int64_t(1), int64_t(-1), int64_t(4999), int64_t(5000), int64_t(5001),
                              int64_t(-4999), int64_t(-5000), int64_t(-5001), int64_t(15000), int64_t(-15000),
                              int64_t(25000), int64_t(-25000), int64_t(123456789), int64_t(-123456789),
                              kMax / 10000 * 10000, kMax / 10000 * 10000 + 4999, kMax, kMin, kMin + 5000})
        values.push_back(Value(Currency::fromRaw(raw)));
    // 0.49999999999999994 is the largest double under a half: adding 0.5 and cutting off would
    // make it 1. The values around 1e14 lie at the 14 digits, and 9.3e14 is already more than the
    // amount can hold, about 9.22e14.
    for (const double d : {0.0, -0.0, 2.0, -3.0, 2.5, -2.5, 0.49999999999999994, 1e14 - 1, -(1e14 - 1), 1e14, -1e14,
                           99999999999999.5, 1e15, 9.3e14, 1e19, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()})
        values.push_back(Value(d));
    for (const Value& v : values) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(Value::typeName(v.type())), v.toText()).toStdString());
        // Value and error number are kept apart for both readings, so a failure can be told from a
        // result of zero.
        std::optional<Currency> decimal, whole;
        std::optional<int> decimalError, wholeError;
        try {
            // The reference takes the long way: to a decimal, rounded half up, written as text and
            // parsed as an amount.
            if (!v.isNull() && !v.isEmpty())
                decimal = Currency::parse(
                    modGenerals::RoundHalfUp(modGenerals::Dec::fromValue(v, "test"), 0).text());
            else
                decimal = Currency();
        } catch (const corvalt::Error& e) {
            decimalError = e.number();
        } catch (...) {
            // Exceptions of other types have no number to compare; -1 stands for them on both
            // sides.
            decimalError = -1;
        }
        // A try block of its own, so that Whole is also called for values on which the decimal
        // reading has failed.
        try {
            whole = myModSF::Whole(v);
        } catch (const corvalt::Error& e) {
            wholeError = e.number();
        } catch (...) {
            wholeError = -1;
        }
        EXPECT_EQ(whole.has_value(), decimal.has_value());
        if (whole && decimal) {
            // Raw amounts are compared as integers, exact to the last digit even at the edges,
            // where a double would be too coarse.
            EXPECT_EQ(whole->raw(), decimal->raw());
        }
        // When both succeed the two are empty and equal; when both fail the numbers must agree.
        EXPECT_EQ(wholeError, decimalError);
    }
}

}  // namespace

}  // namespace corvalt::payrun
