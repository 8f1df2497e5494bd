/*
 * Pins down how values of mixed kinds convert, compare, copy and turn into text, mostly by running
 * tables of inputs through one call and comparing the result or the error number raised. Number
 * and date texts are read and written by a process-wide regional setting, so each test body starts
 * in the Romanian one and may switch it, while the fixture puts the earlier one back. Refused
 * input arrives as an exception, which a small helper turns into a number so that a table row can
 * hold either a result or an error. Conversions come first, then copying and ownership, then
 * pattern formatting, which builds on those conversions.
 */
#include <gtest/gtest.h>

#include <QDate>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "platform/value/Format.h"
#include "platform/value/Regional.h"
#include "platform/value/Value.h"
#include "platform/value/testing/LocalClock.h"

using corvalt::Currency;
using corvalt::Date;
using corvalt::Format;
using corvalt::Regional;
using corvalt::Value;
using corvalt::ValueError;

namespace {

// Every test runs in the Romanian setting unless it switches; the setting is restored after.
class ValueTest : public ::testing::Test {
protected:
    // The earlier setting has to be read before the Romanian one replaces it; in the other order
    // TearDown would restore Romanian whatever had been set.
    void SetUp() override {
        saved_ = Regional::current();
        Regional::setCurrent(Regional::romanian());
    }
    // GoogleTest runs this after a failed assertion too, so a test that switched to English can't
    // change how the next one reads "1,5".
    void TearDown() override { Regional::setCurrent(saved_); }

private:
    // GoogleTest builds a new fixture object for each test, so this copy belongs to one test and
    // is filled again by the next SetUp.
    Regional saved_;
};

// The error number a call raises, or 0 when it returns.
template <typename F>
int errorOf(F&& f) {
    // Only ValueError is caught; another exception passes through and fails the test. What f
    // returns is dropped, so a caller that needs the result assigns it inside its lambda, and the
    // variable keeps its starting value when the call raises.
    try {
        f();
    } catch (const ValueError& e) {
        return e.number();
    }
    return 0;
}

// Builds an exact amount from decimal text, without passing through a binary double. The texts use
// a point, which the Romanian setting reads as well as its own comma. A bad text would raise here,
// outside errorOf, and fail the test.
Currency cur(const char* text) {
    return Currency::parse(QString::fromLatin1(text));
}

// Plain ints, to match the int that errorOf returns and the int error column of the tables, where
// 0 stands for no error.
constexpr int kOverflow = ValueError::Overflow;
constexpr int kMismatch = ValueError::TypeMismatch;
constexpr int kNullUse = ValueError::InvalidUseOfNull;

}  // namespace

// ---------------------------------------------------------------- integer conversions

struct IntCase {
    Value in;
    // Wide enough for the 16-bit and the 32-bit tables alike. Rows with an error put 0 here and it
    // isn't compared.
    int32_t expected;  // when error == 0
    int error;
};

// Adds nothing to the fixture but a suite name of its own, so these tests can be filtered as a
// group while SetUp and TearDown still apply.
class IntegerConversion : public ValueTest {};

// The range is checked after rounding, not before: 32767.4 becomes 32767 and passes, 32767.5 goes
// to the even 32768 and overflows. At the lower end -32768.5 goes to the even -32768 and passes,
// while -32768.6 becomes -32769 and overflows.
TEST_F(IntegerConversion, CIntRoundsHalvesToEvenAndChecksRange) {
    // True counts as -1 and an Empty value as 0, but Null raises its own error and an empty text
    // is a mismatch, not 0. Text is read as a number first and then rounded, so "2,5" gives 2 just
    // as 2.5 does. NaN has no integer and counts as overflow.
    const std::vector<IntCase> cases = {
        {Value(2.5), 2, 0},
        {Value(3.5), 4, 0},
        {Value(-2.5), -2, 0},
        {Value(-3.5), -4, 0},
        {Value(0.5), 0, 0},
        {Value(1.5), 2, 0},
        {Value(2.6), 3, 0},
        {Value(float(2.5f)), 2, 0},
        {Value(Currency::fromDouble(2.5)), 2, 0},
        {Value(Currency::fromDouble(3.5)), 4, 0},
        {Value(cur("-0.5")), 0, 0},
        {Value("2,5"), 2, 0},
        {Value("3.5"), 4, 0},
        {Value("  -7 "), -7, 0},
        {Value("1E3"), 1000, 0},
        {Value(true), -1, 0},
        {Value(false), 0, 0},
        {Value(), 0, 0},
        {Value(32767.4), 32767, 0},
        {Value(32767.5), 0, kOverflow},
        {Value(-32768.5), -32768, 0},
        {Value(-32768.6), 0, kOverflow},
        {Value(int32_t(40000)), 0, kOverflow},
        {Value(Currency::fromInt(32768)), 0, kOverflow},
        {Value(std::nan("")), 0, kOverflow},
        {Value::null(), 0, kNullUse},
        {Value("abc"), 0, kMismatch},
        {Value(""), 0, kMismatch},
        {Value("12abc"), 0, kMismatch},
    };
    for (const IntCase& c : cases) {
        // The invariant text is used for the trace because it gives an empty string for Null,
        // where toString raises and would end the test on that row.
        SCOPED_TRACE(c.in.toInvariantString().toStdString() + " (" + Value::typeName(c.in.type()) + ")");
        int16_t got = 0;
        EXPECT_EQ(errorOf([&] { got = c.in.toInt16(); }), c.error);
        // After an error got still holds its starting 0, which says nothing about the conversion,
        // so only the error number counts for such a row.
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// The same rule at 32 bits: 2147483647.5 rounds to the even 2147483648 and overflows, while
// -2147483648.5 rounds to the even -2147483648 and fits. A date gives its day serial: 2024-02-29
// is 45351, so 2024-03-05 is 45356. The text "45356,5" lands on the same even number.
TEST_F(IntegerConversion, CLngRoundsHalvesToEvenAndChecksRange) {
    const std::vector<IntCase> cases = {
        {Value(2.5), 2, 0},
        {Value(-3.5), -4, 0},
        {Value(int16_t(-12)), -12, 0},
        {Value(int64_t(2147483647)), 2147483647, 0},
        {Value(2147483647.49), 2147483647, 0},
        {Value(2147483647.5), 0, kOverflow},
        {Value(-2147483648.5), std::numeric_limits<int32_t>::min(), 0},
        {Value(int64_t(3000000000LL)), 0, kOverflow},
        {Value(Currency::fromDouble(-2.5)), -2, 0},
        {Value(Currency::fromDouble(123456.5)), 123456, 0},
        {Value(Currency::fromInt(3000000000LL)), 0, kOverflow},
        {Value(Date::fromYmd(2024, 3, 5)), 45356, 0},
        {Value("45356,5"), 45356, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.in.toInvariantString().toStdString());
        int32_t got = 0;
        EXPECT_EQ(errorOf([&] { got = c.in.toInt32(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// The double 9.2233720368547758e18 is 2^63, one more than the largest int64, so it has to be
// refused before a cast that would be undefined. Its negative is exactly the smallest int64 and is
// accepted. The 13-digit text and 3000000000 show results that 32 bits could not hold.
TEST_F(IntegerConversion, BigIntegersRoundHalvesToEvenAndStopAtTheirRange) {
    struct BigCase {
        Value in;
        int64_t expected;
        int error;
    };
    const std::vector<BigCase> cases = {
        {Value("1800101123456"), 1800101123456LL, 0},
        {Value(2500000000.5), 2500000000LL, 0},
        {Value(-3.5), -4, 0},
        {Value(Currency::fromInt(3000000000LL)), 3000000000LL, 0},
        {Value(9.2233720368547758e18), 0, kOverflow},
        {Value(-9.2233720368547758e18), std::numeric_limits<int64_t>::min(), 0},
        {Value("abc"), 0, ValueError::TypeMismatch},
    };
    for (const BigCase& c : cases) {
        SCOPED_TRACE(c.in.toInvariantString().toStdString());
        int64_t got = 0;
        EXPECT_EQ(errorOf([&] { got = c.in.toInt64(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// ---------------------------------------------------------------- text to number

struct NumberTextCase {
    const char* text;
    std::optional<double> expected;  // nullopt: type mismatch
};

class NumberText : public ValueTest {};

// The point or the comma may stand once as the decimal separator, and no grouping is accepted:
// "1.234,5" and "1 000" are mismatches, not 1234.5 and 1000. Digits may be missing on one side
// (",5", "5.") but not on both, and an exponent needs at least one digit. Blanks and tabs around
// the number are dropped, those inside it are not.
TEST_F(NumberText, ReadsPointAndRegionalSeparatorOnly) {
    const std::vector<NumberTextCase> cases = {
        {"0,1", 0.1},    {"0.1", 0.1},    {"  -12,5  ", -12.5},
        {"+3", 3},       {",5", 0.5},     {"5.", 5},
        {"1,5E+2", 150}, {"2e-3", 0.002}, {"007", 7},
        {"\t42\t", 42},  {"1.234,5", {}}, {"1 000", {}},
        {".", {}},       {"-", {}},       {"", {}},
        {"   ", {}},     {"1e", {}},      {"1e+", {}},
        {"- 1", {}},     {"1-", {}},      {"abc", {}},
        {"0x10", {}},    {"1,2,3", {}},   {"--1", {}},
    };
    for (const NumberTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        double got = 0;
        const int err = errorOf([&] { got = Value(c.text).toDouble(); });
        // An empty optional marks a text that must be refused; reading *c.expected in that case
        // would be undefined, so the branch also guards the dereference.
        if (c.expected) {
            EXPECT_EQ(err, 0);
            EXPECT_DOUBLE_EQ(got, *c.expected);
        } else {
            EXPECT_EQ(err, kMismatch);
        }
    }
}

TEST_F(NumberText, TheCommaIsNoSeparatorInTheEnglishSetting) {
    // The switch reaches the conversions because they look the setting up when they are called.
    // The same "1,5" that reads as 1.5 in the Romanian setting is a mismatch here, while the point
    // still works.
    Regional::setCurrent(Regional::english());
    EXPECT_EQ(errorOf([] { Value("1,5").toDouble(); }), kMismatch);
    EXPECT_DOUBLE_EQ(Value("1.5").toDouble(), 1.5);
}

TEST_F(NumberText, SingleAndDoubleConversions) {
    EXPECT_FLOAT_EQ(Value("0,1").toSingle(), 0.1f);
    // The largest float is about 3.4e38 and the largest double about 1.8e308, so 1e39 and "1E400"
    // are past the end. Both must raise an error and not turn into infinity.
    EXPECT_EQ(errorOf([] { Value(1e39).toSingle(); }), kOverflow);
    EXPECT_EQ(errorOf([] { Value("1E400").toDouble(); }), kOverflow);
    EXPECT_DOUBLE_EQ(Value(Currency::fromRaw(12345)).toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(Value(true).toDouble(), -1.0);
    EXPECT_DOUBLE_EQ(Value().toDouble(), 0.0);
    EXPECT_EQ(errorOf([] { Value::null().toDouble(); }), kNullUse);
}

// ---------------------------------------------------------------- Currency

class CurrencyTest : public ValueTest {};

// An amount is a 64-bit count of ten-thousandths, so the fifth decimal decides the rounding:
// 1.00005 is 10000.5 units and goes to the even 10000, 1.00015 is 10001.5 and goes to 10002. The
// two range ends have 19 digits, more than a double can hold, so reading the text through a double
// would fail these rows.
TEST_F(CurrencyTest, ParseKeepsFourDecimalsRoundingHalfToEven) {
    struct Case {
        const char* text;
        int64_t raw;
        int error;
    };
    const std::vector<Case> cases = {
        {"12.5", 125000, 0},
        {"-0,25", -2500, 0},
        {"1.00005", 10000, 0},   // half: stays even
        {"1.00015", 10002, 0},   // half: up to even
        {"1.000051", 10001, 0},  // above half
        {"-1.00015", -10002, 0},
        {"0.00004999", 0, 0},
        {"1.5E2", 1500000, 0},
        {"922337203685477.5807", std::numeric_limits<int64_t>::max(), 0},
        {"-922337203685477.5808", std::numeric_limits<int64_t>::min(), 0},
        {"922337203685477.5808", 0, kOverflow},
        {"1E20", 0, kOverflow},
        {"abc", 0, kMismatch},
        {"1.234,50", 0, kMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Currency got;
        EXPECT_EQ(errorOf([&] { got = Currency::parse(QString::fromLatin1(c.text)); }), c.error);
        // The raw count is compared and not the text, so a mistake in toString can't hide one in
        // parse.
        if (c.error == 0) {
            EXPECT_EQ(got.raw(), c.raw);
        }
    }
}

TEST_F(CurrencyTest, FromDoubleAndFromIntCheckTheRange) {
    // 0.1 + 0.2 is slightly more than 0.3 in binary; rounded to ten-thousandths it is exactly 3000
    // units.
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).raw(), 3000);
    EXPECT_EQ(Currency::fromDouble(-1234.56789).raw(), -12345679);
    EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 2);  // 2.5 units of the last place: to even
    // 1e15 would need 1e19 units, and an int64 ends near 9.22e18.
    EXPECT_EQ(errorOf([] { Currency::fromDouble(1e15); }), kOverflow);
    EXPECT_EQ(errorOf([] { Currency::fromDouble(std::nan("")); }), kOverflow);
    // The largest whole amount: 922337203685477 x 10000 is 9223372036854770000, which is 5807
    // units below the int64 maximum. One more whole unit adds 10000 and no longer fits.
    EXPECT_EQ(Currency::fromInt(922337203685477).raw(), 9223372036854770000);
    EXPECT_EQ(errorOf([] { Currency::fromInt(922337203685478); }), kOverflow);
    // 12.34567 is 123456.7 units and rounds to 123457; the text 12,34565 is 123456.5 units, a true
    // half, and goes to the even 123456.
    EXPECT_EQ(Value(12.34567).toCurrency().raw(), 123457);
    EXPECT_EQ(Value("12,34565").toCurrency().raw(), 123456);
}

// Operators must raise at the ends of the range; signed overflow in C++ is undefined, so a result
// can't be computed first and checked afterwards.
TEST_F(CurrencyTest, ArithmeticRaisesOverflow) {
    const Currency max = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    const Currency min = Currency::fromRaw(std::numeric_limits<int64_t>::min());
    const Currency tick = Currency::fromRaw(1);
    EXPECT_EQ((cur("10.25") + cur("0.75")).raw(), 110000);
    EXPECT_EQ((cur("10.25") - cur("20")).raw(), -97500);
    EXPECT_EQ((cur("1.5") * 3).raw(), 45000);
    EXPECT_EQ((-cur("1.5")).raw(), -15000);
    Currency acc = cur("1");
    acc += cur("2");
    acc -= cur("0.5");
    EXPECT_EQ(acc.raw(), 25000);
    EXPECT_EQ(errorOf([&] { (void)(max + tick); }), kOverflow);
    EXPECT_EQ(errorOf([&] { (void)(min - tick); }), kOverflow);
    // The smallest int64 has no positive counterpart: its magnitude is 2^63, one above the
    // maximum. Negation and multiplication by -1 reach this same case by different operators, so
    // both are tried.
    EXPECT_EQ(errorOf([&] { (void)(-min); }), kOverflow);
    EXPECT_EQ(errorOf([&] { (void)(max * 2); }), kOverflow);
    EXPECT_EQ(errorOf([&] { (void)(min * -1); }), kOverflow);
    EXPECT_LT(cur("-1"), cur("0.0001"));
}

// Half up works on the magnitude, so -2.5 becomes -3 and not -2. Negative decimals round to the
// left of the point: at -1, 1234.5 becomes 1230, and 1235 becomes 1240 under both rules because
// 124 tens is even. At 3 decimals 1.2345 is a half between 1.234 and 1.235, and the two rules
// part.
TEST_F(CurrencyTest, RoundingHalfUpAndHalfEven) {
    struct Case {
        const char* value;
        int decimals;
        const char* halfUp;
        const char* halfEven;
    };
    const std::vector<Case> cases = {
        {"2.5", 0, "3", "2"},
        {"3.5", 0, "4", "4"},
        {"-2.5", 0, "-3", "-2"},
        {"-3.5", 0, "-4", "-4"},
        {"2.4999", 0, "2", "2"},
        {"1.005", 2, "1.01", "1"},
        {"1.015", 2, "1.02", "1.02"},
        {"1.2345", 3, "1.235", "1.234"},
        {"1.2346", 4, "1.2346", "1.2346"},
        {"1234.5", -1, "1230", "1230"},
        {"1235", -1, "1240", "1240"},
        {"0.0001", 2, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(cur(c.value).roundHalfUp(c.decimals).toString(), QString::fromLatin1(c.halfUp));
        EXPECT_EQ(cur(c.value).roundHalfEven(c.decimals).toString(), QString::fromLatin1(c.halfEven));
    }
    const Currency max = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    // The maximum ends in .5807, so rounding to whole units would need 922337203685478, which is
    // past the range.
    EXPECT_EQ(errorOf([&] { max.roundHalfUp(0); }), kOverflow);
}

TEST_F(CurrencyTest, ToStringDropsTrailingZeros) {
    EXPECT_EQ(cur("12.50").toString(), QStringLiteral("12.5"));
    EXPECT_EQ(cur("-3").toString(), QStringLiteral("-3"));
    EXPECT_EQ(cur("0.0001").toString(), QStringLiteral("0.0001"));
    EXPECT_EQ(cur("-0.5").toString(), QStringLiteral("-0.5"));
    EXPECT_EQ(Currency::fromRaw(std::numeric_limits<int64_t>::min()).toString(),
              QStringLiteral("-922337203685477.5808"));
    // Against the text of the whole part and the decimals written apart, on amounts of
    // every size and every count of decimals.
    const auto reference = [](int64_t raw) {
        const bool neg = raw < 0;
        // Negating the smallest int64 directly would overflow; subtraction in unsigned arithmetic
        // wraps and gives the magnitude. For raw -1 it is 0 - (2^64 - 1) = 1.
        const uint64_t mag = neg ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
        QString s = QString::number(mag / 10000);
        // The padding keeps the zeros after the point: raw 10 gives "10", then "0010", and with
        // its trailing zero cut "001", so the text is 0.001. Without it the result would read 0.1.
        QString f = QString::number(mag % 10000).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        // A whole amount has lost all four decimals by now, and skipping the point keeps it from
        // ending as "3.".
        if (!f.isEmpty()) s += QLatin1Char('.') + f;
        return neg ? QLatin1Char('-') + s : s;
    };
    std::vector<int64_t> raws = {0, 1, -1, 9, 10, 100, 1000, 9999, 10000, -10001, 10010, 123456789,
                                 std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min() + 1};
    // A fixed seed makes each run test the same amounts, so a failure can be repeated.
    std::mt19937_64 random(1402);
    for (int i = 0; i < 5000; ++i) {
        const int64_t r = int64_t(random());
        raws.push_back(r);
        // Random 64-bit numbers are nearly all huge, so two reductions bring in small ones: the
        // first stays below 10000 whole units, and the second, such as 123 x 10 = 1230 or 0.123,
        // stays below 1 and ends in a zero that must be dropped.
        raws.push_back(r % 100000000);
        raws.push_back(r % 1000 * 10);
    }
    for (const int64_t raw : raws)
        EXPECT_EQ(Currency::fromRaw(raw).toString(), reference(raw)) << raw;
}

// ---------------------------------------------------------------- Date

class DateTest : public ValueTest {};

// 1900 is not a leap year here: 1900-01-01 is 2, so February 28 is 60 and March 1 is 61, with no
// serial left for a February 29. Day serials are whole numbers that a double holds exactly, so
// exact comparison is right. Each date is also taken apart again, which tests both directions.
TEST_F(DateTest, SerialsCountFrom30December1899) {
    struct Case {
        int y, m, d;
        double serial;
    };
    const std::vector<Case> cases = {
        {1899, 12, 30, 0},    {1899, 12, 31, 1},    {1900, 1, 1, 2},         {1900, 3, 1, 61},
        {1899, 12, 29, -1},   {2000, 2, 29, 36585}, {2024, 2, 29, 45351},    {2023, 3, 15, 45000},
        {1800, 1, 1, -36522}, {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        const Date d = Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(d.serial(), c.serial);
        int y, m, dd;
        d.ymd(y, m, dd);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(dd, c.d);
        EXPECT_FALSE(d.hasTime());
    }
}

// A date that does not exist is refused and not carried over, so February 29 of 2023 does not
// become March 1. Years run from 100 to 9999, and the rows 99 and 10000 stand just outside.
TEST_F(DateTest, FromYmdRejectsDatesThatDoNotExist) {
    const std::vector<std::array<int, 3>> bad = {{2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                                                 {2024, 0, 1},  {2024, 1, 0},  {99, 1, 1},    {10000, 1, 1}};
    for (const auto& b : bad) {
        SCOPED_TRACE(std::to_string(b[0]) + "-" + std::to_string(b[1]) + "-" + std::to_string(b[2]));
        EXPECT_EQ(errorOf([&] { Date::fromYmd(b[0], b[1], b[2]); }), kOverflow);
    }
    EXPECT_EQ(errorOf([] { Date::fromYmdHms(2024, 1, 1, 24, 0, 0); }), kOverflow);
    EXPECT_EQ(errorOf([] { Date::fromYmdHms(2024, 1, 1, 0, 60, 0); }), kOverflow);
}

TEST_F(DateTest, SerialsOutsideTheDateRangeAreRefused) {
    // 2958466 and -657435 are the first whole serials beyond 9999-12-31 and 0100-01-01. NaN is in
    // the list because it compares false with both limits, so a check written as "below the
    // minimum or above the maximum" would let it in.
    const double refused[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 2958466, 1e300, -657435, -1e300};
    for (const double s : refused) {
        SCOPED_TRACE(s);
        // The object needs a name: Date(s); as a statement would declare a new Date called s and
        // never pass the serial to the constructor.
        EXPECT_EQ(errorOf([&] { Date d(s); }), kOverflow);
    }
    // The fraction is a time within the last day, so a serial above 2958465 is still valid as long
    // as it stays under 2958466.
    EXPECT_EQ(Date(2958465.99).toIso(), QStringLiteral("9999-12-31"));
    EXPECT_EQ(Date(-657434).toIso(), QStringLiteral("0100-01-01"));
}

TEST_F(DateTest, NegativeSerialsCountTheTimeForwardFromMidnight) {
    // -1.25 is 1899-12-29 at 06:00, not 18:00 of the day before.
    const Date d(-1.25);
    // The whole part picks the day and the size of the fraction picks the time: -1.25 is day -1,
    // December 29, plus a quarter of a day, 06:00. Plain floor arithmetic would give day -2 at
    // 18:00.
    int y, m, dd, h, n, s;
    d.ymd(y, m, dd);
    d.hms(h, n, s);
    EXPECT_EQ(y * 10000 + m * 100 + dd, 18991229);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Date::fromYmdHms(1899, 12, 29, 6, 0, 0).serial(), -1.25);
    // The way back follows the same rule: December 28 is day -2 and 18:00 is 0.75 of a day, so the
    // serial is -2.75, not -1.25.
    EXPECT_EQ(Date::fromYmdHms(1899, 12, 28, 18, 0, 0).serial(), -2.75);
    EXPECT_EQ(d.datePart().serial(), -1);
    EXPECT_EQ(d.toIsoDateTime(), QStringLiteral("1899-12-29 06:00:00"));
    // -0.5 is noon of day 0.
    EXPECT_EQ(Date(-0.5).toIsoDateTime(), QStringLiteral("1899-12-30 12:00:00"));
    // Ordering follows time, not the raw serial.
    EXPECT_LT(Date(-1.0), Date(-1.25));
    // Both are on December 29, at 06:00 and 18:00, so the smaller raw number is the later moment.
    // Comparing serials directly would turn the order round within each day before day 0.
    EXPECT_LT(Date(-1.25), Date(-1.75));
    EXPECT_LT(Date(-1.75), Date(0.0));
    EXPECT_LT(Date(-2.75), Date(-1.0));
    // Day 0 has no sign of its own, so 0.5 and -0.5 are both its noon. Equality has to see one
    // moment in two different raw numbers.
    EXPECT_EQ(Date(-0.5), Date(0.5));
}

TEST_F(DateTest, TimeRoundsToTheSecondAndCarriesIntoTheNextDay) {
    // A tenth of a second before the midnight that starts day 2. Rounded to the second it is that
    // midnight, so the date, hasTime and datePart must all move to the next day together; cutting
    // the raw serial would leave datePart at 1.
    const Date almost(2.0 - 0.1 / 86400.0);
    EXPECT_EQ(almost.toIsoDateTime(), QStringLiteral("1900-01-01 00:00:00"));
    EXPECT_FALSE(almost.hasTime());
    EXPECT_EQ(almost.datePart().serial(), 2);
    const Date t = Date::fromYmdHms(2026, 12, 14, 9, 5, 3);
    EXPECT_TRUE(t.hasTime());
    EXPECT_EQ(t.year(), 2026);
    EXPECT_EQ(t.month(), 12);
    EXPECT_EQ(t.day(), 14);
    EXPECT_EQ(t.datePart(), Date::fromYmd(2026, 12, 14));
}

TEST_F(DateTest, IsoRoundTrip) {
    const std::vector<const char*> texts = {
        "1899-12-30",          "0100-01-01",          "2024-02-29",          "9999-12-31",
        "2026-12-14 09:05:03", "1899-12-29 06:00:00", "1850-06-01 23:59:59", "2000-01-01 00:00:01"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Date d;
        // A refused text ends the test here, since the checks below would work on a date that was
        // not read.
        ASSERT_TRUE(Date::fromIso(QString::fromLatin1(text), d));
        // The form without a time is chosen when the time is midnight, so a text with an explicit
        // 00:00:00 would not come back unchanged, and none is in the list.
        const QString back = d.hasTime() ? d.toIsoDateTime() : d.toIso();
        EXPECT_EQ(back, QString::fromLatin1(text));
    }
}

// A fixed local clock answers today and now until it goes; nested clocks give the
// earlier one back.
TEST_F(DateTest, FixedLocalClock) {
    const Date evening = Date::fromYmdHms(2026, 1, 31, 23, 59, 59);
    {
        // The clock is replaced for as long as this object lives, so the braces set how long the
        // fixed time lasts. The inner one must go first for the outer answer to return.
        corvalt::testing::FixedLocalNow clock(evening);
        EXPECT_EQ(Date::now().toIsoDateTime(), QStringLiteral("2026-01-31 23:59:59"));
        EXPECT_EQ(Date::today().toIso(), QStringLiteral("2026-01-31"));
        EXPECT_FALSE(Date::today().hasTime());
        {
            const corvalt::testing::FixedLocalNow inner(Date::fromYmd(2000, 2, 29));
            EXPECT_EQ(Date::now().toIsoDateTime(), QStringLiteral("2000-02-29 00:00:00"));
        }
        EXPECT_EQ(Date::now().toIsoDateTime(), QStringLiteral("2026-01-31 23:59:59"));
        clock.set(Date::fromYmdHms(2026, 2, 1, 0, 0, 1));
        EXPECT_EQ(Date::today().toIso(), QStringLiteral("2026-02-01"));
    }
    // With both fixed clocks gone the system's answers again. Its day is read before and after
    // Date::today(), so the test holds even when midnight falls between the calls.
    const QDate real = QDate::currentDate();
    const Date today = Date::today();
    EXPECT_TRUE(today.toIso() == real.toString(Qt::ISODate) ||
                today.toIso() == QDate::currentDate().toString(Qt::ISODate));  // midnight passed
}

// Month and day need two digits, and a time needs at least hours and minutes. Fractions of a
// second are rounded, so 23:59:59.9 moves on to midnight of the next day. This reader reports
// failure by returning false and does not raise, which is why errorOf isn't used.
TEST_F(DateTest, IsoReaderForms) {
    struct Case {
        const char* text;
        const char* iso;  // nullptr: rejected
    };
    const std::vector<Case> cases = {
        {"2024-03-05T10:30:00", "2024-03-05 10:30:00"},
        {"2024-03-05 10:30", "2024-03-05 10:30:00"},
        {"2024-03-05 10:30:00.4", "2024-03-05 10:30:00"},
        {"2024-03-05 10:30:00.6", "2024-03-05 10:30:01"},
        {"2024-03-05 23:59:59.9", "2024-03-06 00:00:00"},
        {" 2024-03-05 ", "2024-03-05 00:00:00"},
        {"2024-13-01", nullptr},
        {"2024-02-30", nullptr},
        {"2024-1-05", nullptr},
        {"2024-01-05 24:00", nullptr},
        {"2024-01-05 10", nullptr},
        {"2024-01-05x", nullptr},
        {"2024-01-05 10:30:", nullptr},
        {"05.01.2024", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Date d;
        const bool ok = Date::fromIso(QString::fromLatin1(c.text), d);
        EXPECT_EQ(ok, c.iso != nullptr);
        // Both conditions are needed: if a text that should be refused were read, c.iso would be
        // null and there would be no expected text to compare.
        if (ok && c.iso) {
            EXPECT_EQ(d.toIsoDateTime(), QString::fromLatin1(c.iso));
        }
    }
}

// ---------------------------------------------------------------- CDate

class DateConversion : public ValueTest {};

TEST_F(DateConversion, ReadsIsoRegionalAndTimeTexts) {
    struct Case {
        const char* text;
        const char* iso;  // nullptr: type mismatch
    };
    // The Romanian order is day first, whichever of the three separators is used. A time alone
    // falls on day 0, 1899-12-30. The text "45000" is a mismatch although the number 45000 is a
    // valid serial, and a day without a year or a trailing point is refused too.
    const std::vector<Case> cases = {
        {"2024-03-05", "2024-03-05 00:00:00"},
        {"05.03.2024", "2024-03-05 00:00:00"},
        {"5.3.2024", "2024-03-05 00:00:00"},
        {"5/3/2024", "2024-03-05 00:00:00"},
        {"05-03-2024", "2024-03-05 00:00:00"},
        {"05.03.24", "2024-03-05 00:00:00"},
        {"05.03.30", "1930-03-05 00:00:00"},
        {"05.03.2024 14:30", "2024-03-05 14:30:00"},
        {"05.03.2024 2:30:15 PM", "2024-03-05 14:30:15"},
        {"10:30", "1899-12-30 10:30:00"},
        {"12:00 AM", "1899-12-30 00:00:00"},
        {"31.02.2024", nullptr},
        {"05.03", nullptr},
        {"05.03.2024.", nullptr},
        {"25:00", nullptr},
        {"45000", nullptr},
        {"abc", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Date d;
        const int err = errorOf([&] { d = Value(c.text).toDate(); });
        if (c.iso) {
            EXPECT_EQ(err, 0);
            EXPECT_EQ(d.toIsoDateTime(), QString::fromLatin1(c.iso));
        } else {
            EXPECT_EQ(err, kMismatch);
        }
    }
}

TEST_F(DateConversion, TwoDigitYearsFollowTheRegionalWindow) {
    // The change is made on a copy and counts only once setCurrent has taken it. With 2049 as the
    // last year, two digits cover 1950 to 2049: 49 gives 2049, 50 gives 1950 and 00 gives 2000.
    Regional r = Regional::romanian();
    r.twoDigitYearMax = 2049;
    Regional::setCurrent(r);
    EXPECT_EQ(Value("1.1.49").toDate().year(), 2049);
    EXPECT_EQ(Value("1.1.50").toDate().year(), 1950);
    EXPECT_EQ(Value("1.1.00").toDate().year(), 2000);
}

TEST_F(DateConversion, FollowsTheOrderOfTheRegionalShortDate) {
    Regional::setCurrent(Regional::english());
    EXPECT_EQ(Value("3/5/2024").toDate().toIso(), QStringLiteral("2024-03-05"));
    // Month comes first in this setting and 13 is no month. The reader doesn't try the other
    // order, which would quietly accept a date the user meant differently.
    EXPECT_EQ(errorOf([] { Value("13/5/2024").toDate(); }), kMismatch);
}

// A number outside the range is an overflow, whereas a text that is no date is a mismatch, so
// callers can tell the two apart. An Empty value counts as 0 and gives day 0, while Null raises.
TEST_F(DateConversion, NumbersAreDaySerialsWithinTheDateRange) {
    EXPECT_EQ(Value(45000).toDate().toIso(), QStringLiteral("2023-03-15"));
    EXPECT_EQ(Value(45000.5).toDate().toIsoDateTime(), QStringLiteral("2023-03-15 12:00:00"));
    EXPECT_EQ(Value(Currency::fromInt(2)).toDate().toIso(), QStringLiteral("1900-01-01"));
    EXPECT_EQ(Value(-657434).toDate().toIso(), QStringLiteral("0100-01-01"));
    EXPECT_EQ(errorOf([] { Value(-657435).toDate(); }), kOverflow);
    EXPECT_EQ(errorOf([] { Value(2958466).toDate(); }), kOverflow);
    EXPECT_EQ(errorOf([] { Value(1e300).toDate(); }), kOverflow);
    EXPECT_EQ(Value().toDate().serial(), 0);
    EXPECT_EQ(errorOf([] { Value::null().toDate(); }), kNullUse);
}

// ---------------------------------------------------------------- CBool

TEST_F(ValueTest, BooleanConversion) {
    struct Case {
        Value in;
        bool expected;
        int error;
    };
    // The words are read in any case and with blanks around them; other text must be a number, and
    // anything but zero is true. "0,5" and the amount 0.0001 are true, so the number must not be
    // rounded to an integer before the test. Empty is false, but an empty text is a mismatch.
    const std::vector<Case> cases = {
        {Value("True"), true, 0},
        {Value(" false "), false, 0},
        {Value("TRUE"), true, 0},
        {Value("0"), false, 0},
        {Value("-1"), true, 0},
        {Value("0,5"), true, 0},
        {Value(0.0), false, 0},
        {Value(int16_t(2)), true, 0},
        {Value(cur("0.0001")), true, 0},
        {Value(), false, 0},
        {Value("abc"), false, kMismatch},
        {Value(""), false, kMismatch},
        {Value::null(), false, kNullUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toInvariantString().toStdString());
        bool got = false;
        EXPECT_EQ(errorOf([&] { got = c.in.toBool(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// ---------------------------------------------------------------- CStr

struct TextCase {
    Value in;
    const char* expected;
};

class TextConversion : public ValueTest {};

TEST_F(TextConversion, CStrInTheRomanianSetting) {
    // A Double shows at most 15 significant digits and a Single 7, which turns 0.1 + 0.2 into 0,3
    // and 12345678 into 1,234568E+07. Exponents start at 1E+15 and below 0,0001. A date leaves out
    // a midnight time and day 0 leaves out its date, except that day 0 at midnight shows the date
    // so the text isn't empty.
    const std::vector<TextCase> cases = {
        {Value(0.1 + 0.2), "0,3"},
        {Value(1.5), "1,5"},
        {Value(-2.5), "-2,5"},
        {Value(1234567.25), "1234567,25"},
        {Value(1.0 / 3.0), "0,333333333333333"},
        {Value(2.0 / 3.0), "0,666666666666667"},
        {Value(123456789012345.0), "123456789012345"},
        {Value(1e15), "1E+15"},
        {Value(1234567890123456.0), "1,23456789012346E+15"},
        {Value(0.0001), "0,0001"},
        {Value(0.00001), "1E-05"},
        {Value(-1.5e-7), "-1,5E-07"},
        {Value(100.0), "100"},
        {Value(0.0), "0"},
        {Value(float(0.1f)), "0,1"},
        {Value(float(1234567.0f)), "1234567"},
        {Value(float(12345678.0f)), "1,234568E+07"},
        {Value(int16_t(-7)), "-7"},
        {Value(int32_t(2000000000)), "2000000000"},
        {Value(cur("12.5")), "12,5"},
        {Value(cur("-0.0001")), "-0,0001"},
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(Date::fromYmd(2024, 3, 5)), "05.03.2024"},
        {Value(Date::fromYmdHms(2024, 3, 5, 9, 5, 3)), "05.03.2024 09:05:03"},
        {Value(Date(0.5)), "12:00:00"},
        {Value(Date(0.0)), "30.12.1899"},
        {Value("text"), "text"},
        {Value(), ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(Value::typeName(c.in.type())) + " " + c.expected);
        EXPECT_EQ(c.in.toString(), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(errorOf([] { Value::null().toString(); }), kNullUse);
    // toText is the form for callers that may hold Null: it gives an empty string where toString
    // raises.
    EXPECT_EQ(Value::null().toText(), QString());
    EXPECT_EQ(Value().toText(), QString());
}

TEST_F(TextConversion, InvariantTextForSqlAndFiles) {
    // These texts must not change with the setting: the test runs in the Romanian one and still
    // expects a point and ISO dates. Null gives an empty text here and does not raise.
    const std::vector<TextCase> cases = {
        {Value(0.1 + 0.2), "0.3"},
        {Value(-1234.5), "-1234.5"},
        {Value(cur("12.5")), "12.5"},
        {Value(float(0.25f)), "0.25"},
        {Value(1.0 / 3.0), "0.333333333333333"},
        {Value(-1.5e-7), "-1.5E-07"},
        {Value(1234567890123456.0), "1.23456789012346E+15"},
        {Value(1e300), "1E+300"},
        {Value(Currency::fromRaw(std::numeric_limits<int64_t>::min())), "-922337203685477.5808"},
        {Value(int16_t(-7)), "-7"},
        {Value(int32_t(-2147483647 - 1)), "-2147483648"},
        {Value(Date::fromYmd(2024, 3, 5)), "2024-03-05"},
        {Value(Date::fromYmdHms(2026, 12, 14, 9, 5, 3)), "2026-12-14 09:05:03"},
        {Value(true), "True"},
        {Value::null(), ""},
        {Value(), ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.in.toInvariantString(), QString::fromUtf8(c.expected));
        // A number's text written after what a list holds already, nothing else.
        QString list = QStringLiteral("{7,");
        const bool number = c.in.isNumeric();
        // The return value tells whether anything was written. For 0.25 the list becomes
        // "{7,0.25"; for a date, a Boolean or Null it must stay "{7,", so the caller can still
        // write that value in another form.
        EXPECT_EQ(c.in.appendInvariantNumber(list), number);
        EXPECT_EQ(list, QStringLiteral("{7,") + (number ? QString::fromUtf8(c.expected) : QString()));
    }
}

TEST_F(TextConversion, FollowsTheCurrentSetting) {
    Regional::setCurrent(Regional::english());
    EXPECT_EQ(Value(1.5).toString(), QStringLiteral("1.5"));
    // March 5, with the month first and slashes, where the Romanian setting gives 05.03.2024.
    EXPECT_EQ(Value(Date::fromYmd(2024, 3, 5)).toString(), QStringLiteral("03/05/2024"));
}

TEST_F(TextConversion, TextRoundTripsThroughDouble) {
    for (double d : {0.1, 1.0 / 3.0, -123.456, 1e-3, 98765.4321, 1e20}) {
        SCOPED_TRACE(d);
        const double back = Value(Value(d).toString()).toDouble();
        // The text keeps 15 significant digits, so the way back can differ in the last bits. For
        // 1/3 the text is short by about 3.3e-16, a relative error near 1e-15, inside the 1e-14
        // allowed; exact equality would fail.
        EXPECT_NEAR(back, d, std::fabs(d) * 1e-14);
    }
}

// ---------------------------------------------------------------- construction and equality

TEST_F(ValueTest, TypesAndEquality) {
    EXPECT_EQ(Value().type(), Value::Type::Empty);
    EXPECT_EQ(Value::null().type(), Value::Type::Null);
    // A 64-bit integer is kept as Long when it fits 32 bits and as Double otherwise. 5000000000 is
    // well below 2^53, so the Double still holds it exactly.
    EXPECT_EQ(Value(int64_t(5)).type(), Value::Type::Long);
    EXPECT_EQ(Value(int64_t(5000000000LL)).type(), Value::Type::Double);
    EXPECT_EQ(Value(int64_t(5000000000LL)).toDouble(), 5e9);
    // On some platforms int64_t is long while qint64 is long long, two distinct types of the same
    // size, so both are tried to keep either from being ambiguous or picking another constructor.
    EXPECT_EQ(Value(qint64(5)).type(), Value::Type::Long);
    EXPECT_EQ(Value(qint64(-5000000000LL)).type(), Value::Type::Double);
    EXPECT_EQ(Value("x").type(), Value::Type::String);
    EXPECT_TRUE(Value(cur("1")).isNumeric());
    EXPECT_FALSE(Value(Date()).isNumeric());
    EXPECT_FALSE(Value(true).isNumeric());

    // Numbers compare by amount across their types, but a text, a date, Null and Empty don't equal
    // a number: "3" differs from 3, Empty from 0 and the date of serial 1 from 1.0. Text
    // comparison heeds case.
    EXPECT_EQ(Value(int16_t(3)), Value(3.0));
    EXPECT_EQ(Value(int32_t(3)), Value(cur("3")));
    EXPECT_EQ(Value(cur("0.1")), Value(cur("0.1")));
    EXPECT_NE(Value(cur("0.1")), Value(cur("0.1001")));
    EXPECT_NE(Value("3"), Value(3));
    EXPECT_NE(Value("abc"), Value("ABC"));
    EXPECT_EQ(Value::null(), Value::null());
    EXPECT_NE(Value::null(), Value());
    EXPECT_NE(Value(), Value(0));
    // Equality of dates inside values has to use the date's own rule, by which both serials are
    // noon of day 0, and not compare the raw numbers.
    EXPECT_EQ(Value(Date(-0.5)), Value(Date(0.5)));
    EXPECT_NE(Value(Date(1.0)), Value(1.0));

    struct Obj : corvalt::ValueObject {};
    auto o = std::make_shared<Obj>();
    const Value ov(o);
    EXPECT_EQ(ov.toObject(), o);
    EXPECT_EQ(ov, Value(std::shared_ptr<corvalt::ValueObject>(o)));
    // Asking a value of another kind for its object gives a null pointer and raises nothing, so a
    // caller has to test the result.
    EXPECT_EQ(Value(1).toObject(), nullptr);
    EXPECT_EQ(errorOf([&] { ov.toDouble(); }), kMismatch);
}

// A value keeps a text or an object in the place of its figures: a copy, a move and an
// assignment from any kind over any kind leave the target equal to the source, a copy
// leaves the source as it was, and an object is held exactly as long as some value
// holds it (its use count tells a reference kept or dropped too many).
TEST_F(ValueTest, CopiesMovesAndAssignmentsAcrossKinds) {
    struct Obj : corvalt::ValueObject {};
    const auto object = std::make_shared<Obj>();
    // Each call builds a fresh set, and its last element adds one reference to the shared object.
    // The counts below rely on that: one more for each set still alive.
    const auto kinds = [&] {
        return std::vector<Value>{Value(),
                                  Value::null(),
                                  Value(true),
                                  Value(int16_t(-7)),
                                  Value(int32_t(123456)),
                                  Value(2.5f),
                                  Value(-0.125),
                                  Value(cur("-12.3456")),
                                  Value(Date::fromYmd(2024, 2, 29)),
                                  Value(QStringLiteral("\u0218tefan")),
                                  Value(QString()),
                                  Value(std::shared_ptr<corvalt::ValueObject>(object))};
    };
    const std::vector<Value> sources = kinds();
    const long held = object.use_count();  // ours and the sources' one
    ASSERT_EQ(held, 2);
    // The types are compared first because == treats numbers of different types as equal, so an
    // Integer that became a Double would pass unnoticed. For Null and Empty the type says all
    // there is.
    const auto same = [](const Value& a, const Value& b) {
        return a.type() == b.type() && (a.isNull() || a.isEmpty() || a == b);
    };
    for (const Value& from : sources) {
        const std::string name = Value::typeName(from.type());
        for (size_t t = 0; t < sources.size(); ++t) {
            SCOPED_TRACE(name + " over " + Value::typeName(sources[t].type()));
            // The whole set is rebuilt for each target, so the assignment really lands on the kind
            // named in the trace and not on what an earlier round left there.
            std::vector<Value> targets = kinds();
            targets[t] = from;  // copy assignment
            EXPECT_TRUE(same(targets[t], from));
            Value moved = from;
            // Put back before the move; otherwise the moved value would land on the copy just
            // made, which has the source's kind, and the mixed cases would go untested.
            targets = kinds();
            targets[t] = std::move(moved);  // move assignment
            EXPECT_TRUE(same(targets[t], from));
            // Through this name source and target are one object. An assignment that released the
            // old content before taking the new one would lose the text or the object here, both
            // when copying and when moving.
            Value& self = targets[t];
            targets[t] = self;
            EXPECT_TRUE(same(targets[t], from));
            targets[t] = std::move(self);
            EXPECT_TRUE(same(targets[t], from));
        }
        Value copy(from);
        Value taken(std::move(copy));
        EXPECT_TRUE(same(taken, from)) << name;
    }
    const std::vector<Value> fresh = kinds();
    // The sources went through all the copies above, so comparing them with a fresh set shows that
    // copying changed none of them.
    for (size_t i = 0; i < sources.size(); ++i) EXPECT_TRUE(same(sources[i], fresh[i])) << i;
    // The targets and the moved values are gone by now and fresh holds the one extra reference. A
    // higher count means a reference was never released, a lower one that it was released twice.
    EXPECT_EQ(object.use_count(), held + 1);
    // A growing vector moves its values to the new storage.
    std::vector<Value> grown;
    // The twelve kinds repeat, so 83 of the 1000 values hold the object. Each reallocation must
    // carry them over without changing the count, which is checked after clear.
    for (size_t i = 0; i < 1000; ++i) grown.push_back(sources[i % sources.size()]);
    for (size_t i = 0; i < grown.size(); ++i) ASSERT_TRUE(same(grown[i], sources[i % sources.size()])) << i;
    grown.clear();
    EXPECT_EQ(object.use_count(), held + 1);

    // A value assigned from one that lives in the object it held: the source is taken
    // before the object goes.
    struct Box : corvalt::ValueObject {
        Value inner;
    };
    for (const Value& inner : {Value(QStringLiteral("in the box")), Value(std::shared_ptr<corvalt::ValueObject>(object)),
                               Value(7)}) {
        for (const bool move : {false, true}) {
            SCOPED_TRACE(std::string(Value::typeName(inner.type())) + (move ? " moved" : " copied"));
            auto box = std::make_shared<Box>();
            box->inner = inner;
            // The plain pointer reaches inner after the box has been moved away. From the next
            // line holder is the sole owner, so assigning to it drops the last reference and
            // destroys the box together with the source of the assignment; raw must not be used
            // after that.
            Box* const raw = box.get();
            Value holder(std::shared_ptr<corvalt::ValueObject>(std::move(box)));
            if (move)
                holder = std::move(raw->inner);
            else
                holder = raw->inner;
            EXPECT_TRUE(same(holder, inner));
        }
    }
    // The boxes and the list of inner values have been destroyed, so the count has to be back to
    // what it was before them.
    EXPECT_EQ(object.use_count(), held + 1);
}

// ---------------------------------------------------------------- Format

struct FormatCase {
    Value in;
    const char* pattern;
    const char* expected;
};

class FormatTest : public ValueTest {
protected:
    // Formats with the current setting, so it expects the Romanian separators that SetUp chose. It
    // is static because it needs nothing from the fixture but its place in it.
    static void check(const std::vector<FormatCase>& cases) {
        for (const FormatCase& c : cases) {
            SCOPED_TRACE(c.in.toInvariantString().toStdString() + " with \"" + c.pattern + "\"");
            EXPECT_EQ(Format(c.in, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
        }
    }
};

// A 0 always writes a digit and a # only one that counts, so 0.5 under "######.#0" is ",50" and
// zero under "#" is empty. The pattern never cuts whole digits: 123 under "00" stays 123. The
// decimal separator is written even when no decimals follow, as in "1," for "#.##".
TEST_F(FormatTest, NumericPlaceholders) {
    check({
        {Value(12.5), "#0.00", "12,50"},
        {Value(1234567.891), "######0.00", "1234567,89"},
        {Value(123456789.0), "##0", "123456789"},
        {Value(42), "###########0", "42"},
        {Value(0), "######0", "0"},
        {Value(0), "#0.00", "0,00"},
        {Value(0.0), "#", ""},
        {Value(0.0), "######", ""},
        {Value(7), "00", "07"},
        {Value(123), "00", "123"},
        {Value(5), "0000", "0005"},
        {Value(5), "0#", "05"},
        {Value(12345.678), "#0", "12346"},
        {Value(3.14159), "###0.000000", "3,141590"},
        {Value(1.5), "0.0#", "1,5"},
        {Value(1.555), "0.0#", "1,56"},
        {Value(12.5), "######.#0", "12,50"},
        {Value(0.5), "######.#0", ",50"},
        {Value(1.0), "#.##", "1,"},
        {Value(0.25), "#.##", ",25"},
        {Value(12.5), ".00", "12,50"},
        {Value(1e20), "0", "100000000000000000000"},
        {Value(-12.5), "#0.00", "-12,50"},
        {Value(int16_t(-3)), "000", "-003"},
    });
}

// Formatting rounds halves away from zero, unlike the conversions to integers: 2.5 gives "3" here
// but 2 from toInt16. A Single is taken at its own precision, since 0.1f widened to a double is
// 0.10000000149 and would show a 1 in the ninth decimal.
TEST_F(FormatTest, HalvesRoundAwayFromZeroOnTheDecimalDigits) {
    check({
        {Value(2.5), "0", "3"},
        {Value(-2.5), "0", "-3"},
        {Value(0.5), "#", "1"},
        {Value(2.675), "0.00", "2,68"},  // 2.67499999... in binary, 2.675 with 15 digits
        {Value(1.005), "0.00", "1,01"},
        {Value(0.125), "0.00", "0,13"},
        {Value(999.995), "#0.00", "1000,00"},
        {Value(cur("12.345")), "#0.00", "12,35"},
        {Value(cur("-12.345")), "#0.00", "-12,35"},
        {Value(float(0.1f)), "0.000000000", "0,100000000"},
        {Value(0.1 + 0.2), "0.0000000000000000", "0,3000000000000000"},
    });
}

// The sign is decided on the rounded digits: -0.4 under "#0" rounds to 0 and loses its minus,
// while -0.5 rounds away from zero to -1 and keeps it.
TEST_F(FormatTest, ZeroAfterRoundingHasNoMinusSign) {
    check({
        {Value(-0.001), "0.00", "0,00"},
        {Value(-0.4), "#0", "0"},
        {Value(-0.4), "#", ""},
        {Value(-0.5), "#0", "-1"},
    });
}

// A comma between placeholders groups by thousands, but one at the end divides by 1000: 1234567
// becomes 1234.567 and shows 1235. Grouping follows rounding, so 999.5 becomes 1000 and then
// "1.000". A percent sign multiplies by 100, and the minus goes before a leading literal, as in
// "-$5".
TEST_F(FormatTest, GroupingPercentAndLiterals) {
    check({
        {Value(1234567.5), "#,##0.00", "1.234.567,50"},
        {Value(999.5), "#,##0", "1.000"},
        {Value(-1234), "#,##0", "-1.234"},
        {Value(12), "#,##0", "12"},
        {Value(1234.5), "#,##0\\ ", "1.235 "},
        {Value(1234567), "0,", "1235"},
        {Value(0.1234), "0.00%", "12,34%"},
        {Value(0.5), "0%", "50%"},
        {Value(12.5), "0.00 \"lei\"", "12,50 lei"},
        {Value(7), "\"Nr. \"0", "Nr. 7"},
        {Value(-5), "$0", "-$5"},
    });
}

// The sections serve positive, negative, zero and Null values in that order. The negative one
// writes no minus of its own, and it is chosen before rounding, so -0.001 shows "(0,00)". An empty
// negative section falls back to the first with a minus, a missing zero section falls back to the
// first, and a missing Null section gives an empty text.
TEST_F(FormatTest, Sections) {
    check({
        {Value(5), "0;(0)", "5"},
        {Value(-5), "0;(0)", "(5)"},
        {Value(0), "0;(0);\"zero\"", "zero"},
        {Value(0), "0;(0)", "0"},
        {Value(-5), "0;;\"zero\"", "-5"},
        {Value(-0.001), "0.00;(0.00)", "(0,00)"},
        {Value::null(), "0;-0;0;\"nul\"", "nul"},
        {Value::null(), "0.00", ""},
    });
}

// Text that reads as a number, with either separator, is formatted as one; other text comes back
// unchanged and raises nothing. Empty counts as 0 and a date as its serial, so 1900-01-01 shows
// 2,0.
TEST_F(FormatTest, ValuesOtherThanNumbers) {
    check({
        {Value("12,5"), "0.00", "12,50"},
        {Value("12.5"), "0.00", "12,50"},
        {Value("abc"), "0.00", "abc"},
        {Value(), "0.00", "0,00"},
        {Value(true), "0", "-1"},
        {Value(Date::fromYmd(1900, 1, 1)), "0.0", "2,0"},
    });
}

TEST_F(FormatTest, EmptyPatternIsTheValueText) {
    check({
        {Value(1.5), "", "1,5"},
        {Value::null(), "", ""},
        {Value(), "", ""},
        {Value(Date::fromYmd(2024, 3, 5)), "", "05.03.2024"},
    });
}

TEST_F(FormatTest, DatePatterns) {
    const Value d(Date::fromYmdHms(2026, 12, 14, 9, 5, 3));
    // An m means minutes after an hour or before seconds and the month elsewhere, whatever its
    // case: "hh:MM" gives 09:05, "mm:ss" 05:03 and "MM.YYYY" 12.2026. An n stands for minutes
    // without such a neighbour. A single y is the day of the year: December 14 is 17 days before
    // day 365, so 348.
    check({
        {d, "dd/mm/yyyy", "14/12/2026"},
        {d, "dd/MM/yyyy", "14/12/2026"},
        {d, "dd/MM/YYYY", "14/12/2026"},
        {d, "dd.mm.yyyy", "14.12.2026"},
        {d, "dd.MM.yyyy", "14.12.2026"},
        {d, "yyyy-mm-dd", "2026-12-14"},
        {d, "yyyy/mm/dd", "2026/12/14"},
        {d, "YYYY-MM-DD", "2026-12-14"},
        {d, "YYYY-MM-DD h:mm:ss", "2026-12-14 9:05:03"},
        {d, "yyyy-mm-dd hh:mm:ss", "2026-12-14 09:05:03"},
        {d, "yyyy-mm-dd HH:MM:SS", "2026-12-14 09:05:03"},
        {d, "hh:mm", "09:05"},
        {d, "hh:MM", "09:05"},
        {d, "H:MM", "9:05"},
        {d, "hh:nn", "09:05"},
        {d, "mm:ss", "05:03"},
        {d, "MM.YYYY", "12.2026"},
        {d, " MM.YYYY ", " 12.2026 "},
        {d, "MM/yyyy", "12/2026"},
        {d, "yyyymmdd", "20261214"},
        {d, "dd/mm/yy", "14/12/26"},
        {d, "dd/mm/yyyy,hh:mm", "14/12/2026,09:05"},
        {d, "dd/mm/yyyy hh:mm", "14/12/2026 09:05"},
        {d, "d/m/yyyy", "14/12/2026"},
        {d, "dddd d mmmm yyyy", "luni 14 decembrie 2026"},
        {d, "ddd, d mmm", "lun., 14 dec."},
        {d, "y", "348"},
        {d, "\"Data: \"dd.mm.yyyy", "Data: 14.12.2026"},
        {Value(Date::fromYmd(2024, 3, 5)), "d.m.yy h:n:s", "5.3.24 0:0:0"},
    });
}

// A value that can't be a date comes back as its own text: "abc" unchanged, and 1e300, outside the
// date range, as 1E+300 with no error. Empty gives an empty text here, although toDate turns it
// into day 0 and a numeric pattern shows it as 0.
TEST_F(FormatTest, DatePatternsOnOtherValues) {
    check({
        {Value("2024-03-05"), "dd/mm/yyyy", "05/03/2024"},
        {Value("05.03.2024"), "yyyy-mm-dd", "2024-03-05"},
        {Value(45000), "dd/mm/yyyy", "15/03/2023"},
        {Value("abc"), "dd/mm/yyyy", "abc"},
        {Value::null(), "dd/mm/yyyy", ""},
        {Value(), "dd/mm/yyyy", ""},
        {Value(1e300), "dd/mm/yyyy", "1E+300"},
    });
}

TEST_F(FormatTest, EnglishSettingAndExplicitSetting) {
    const Regional en = Regional::english();
    EXPECT_EQ(Format(Value(1234567.5), QStringLiteral("#,##0.00"), en), QStringLiteral("1,234,567.50"));
    EXPECT_EQ(Format(Value(Date::fromYmd(2026, 12, 14)), QStringLiteral("dddd, mmmm d"), en),
              QStringLiteral("Monday, December 14"));
    // The explicit setting does not change the current one.
    EXPECT_EQ(Format(Value(1.5), QStringLiteral("0.0")), QStringLiteral("1,5"));
    // The same call without a setting now gives a point, which shows that Format looks the current
    // one up at each call and keeps nothing from the earlier one.
    Regional::setCurrent(en);
    EXPECT_EQ(Format(Value(1.5), QStringLiteral("0.0")), QStringLiteral("1.5"));
}
