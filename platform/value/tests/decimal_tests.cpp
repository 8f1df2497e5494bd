#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstdio>
#include <random>

#include "platform/value/Conversions.h"
#include "platform/value/Decimal.h"
#include "platform/value/Error.h"

namespace {

using corvalt::Dec;

TEST(Decimal, ParsesDecimalTextsExactly) {
    struct Case {
        const char* text;
        bool number;
        const char* value;  // Dec::text() when a number
    };
    const Case cases[] = {
        {"12.5", true, "12.5"},
        {"-0,25", true, "-0.25"},
        {"+3", true, "3"},
        {"1.250", true, "1.25"},
        {"2.5e3", true, "2500"},
        {"2.5E-3", true, "0.0025"},
        {"000000000000000000000000000000000000000001", true, "1"},  // leading zeros are no digits
        {"123456789012345678901234567890.123456", true, "123456789012345678901234567890.123456"},
        {"", false, ""},
        {"abc", false, ""},
        {"12abc", false, ""},
        {"1.2.3", false, ""},
        {"1e", false, ""},
    };
    for (const Case& c : cases) {
        Dec d;
        EXPECT_EQ(Dec::parse(QString::fromLatin1(c.text), d), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(d.text(), QString::fromLatin1(c.value)) << c.text;
        }
    }
}

TEST(Decimal, MoreDigitsThanAnAmountCanHoldAreRefusedNotWrapped) {
    for (const char* text : {"1234567890123456789012345678901234567", "1e40", "-5.5e36"}) {
        Dec d;
        try {
            Dec::parse(QString::fromLatin1(text), d);
            ADD_FAILURE() << text << " was read as " << d.text().toStdString();
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 6) << text;
        }
    }
}

// Bringing two numbers to one scale: a tiny double's hundreds of decimals against a
// whole number outgrow the 128 bits and raise 6, as a text of too many digits does;
// the scales that fit keep the exact sum and difference, zero at any scale.
TEST(Decimal, NumbersBroughtToAScaleTooFineForTheDigitsAreRefusedNotWrapped) {
    for (const double tiny : {1e-300, 5e-324, -2.5e-40}) {
        const Dec a = Dec::fromDouble(tiny);
        for (const char* op : {"-", "+", "<"}) {
            try {
                const Dec one = Dec::fromDouble(1.0);
                const Dec r = op[0] == '-' ? one - a : op[0] == '+' ? one + a : Dec::fromDouble(double(one < a));
                ADD_FAILURE() << tiny << " " << op << " 1 gave " << r.text().toStdString();
            } catch (const corvalt::Error& e) {
                EXPECT_EQ(e.number(), 6) << tiny << " " << op;
            }
        }
    }
    EXPECT_EQ((Dec::fromDouble(1e-20) + Dec::fromDouble(3.0)).text(), QStringLiteral("3.00000000000000000001"));
    EXPECT_EQ((Dec::fromDouble(7.25) - Dec::fromDouble(0.125)).text(), QStringLiteral("7.125"));
    EXPECT_TRUE(Dec().withScale(200).isZero());
    // A tiny value's whole part and half: without the 128 bits outgrown.
    EXPECT_TRUE(Dec::fromDouble(1e-300).floor().isZero());
    EXPECT_EQ(Dec::fromDouble(-1e-300).floor().text(), QStringLiteral("-1"));
    EXPECT_FALSE(Dec::fromDouble(1e-300).atLeastHalf());
    EXPECT_TRUE(Dec::fromDouble(0.5).atLeastHalf());
    EXPECT_FALSE(Dec::fromDouble(0.49999999999999).atLeastHalf());
    EXPECT_TRUE(Dec::fromDouble(3.0).atLeastHalf());
    EXPECT_FALSE(Dec().atLeastHalf());
}

// 10^k for k in [from, to], its neighbouring doubles, its multiples by `near` and 2^(3k).
void aroundPowers(int from, int to, std::initializer_list<double> near, std::vector<double>& values) {
    for (int k = from; k <= to; ++k) {
        const double p = std::pow(10.0, k);
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), std::ldexp(1.0, k * 3)})
            values.push_back(v);
        for (const double f : near) values.push_back(p * f);
    }
}

// A double's first digits taken without the text give exactly the number its text
// gives: amounts, rates, their products and quotients, integers, the largest and
// smallest magnitudes, and doubles of no short form at all.
TEST(Decimal, ADoublesDigitsAreThoseOfItsText) {
    const auto viaText = [](double d, int significant) {
        Dec out;
        EXPECT_TRUE(Dec::parse(QString::number(d, 'g', significant), out));
        return out;
    };
    std::vector<double> values = {0.0,   -0.0,  0.1,    0.2,   0.1 + 0.2,      1.0 / 3,        2.0 / 3,
                                  1e-5,  1e-20, 12.345, 99.95, 0.005,          1e15 - 1,       1e15,
                                  1e15 + 1,     1e22,   123456789012345.0,     0.123456789012345,
                                  4.35 * 100,   1.15 * 3, 3700 * 0.1,     std::nextafter(0.1, 1.0),
                                  std::nextafter(2.5, 0.0), 5e-324};
    // Around the powers of ten and two, where a number gains a digit.
    aroundPowers(-10, 17, {0.999999999999999, 9.99999999999999}, values);
    std::mt19937_64 random(140);
    std::uniform_int_distribution<int64_t> cents(-100000000, 100000000);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 4000; ++i) {
        const int64_t c = cents(random);
        values.push_back(double(c) / 100);
        values.push_back(double(c) / 10000);
        values.push_back(double(c) / 100 * 0.16);  // a rate of an amount, as the pay computes it
        values.push_back(any(random));
    }
    for (const double v : values)
        for (const int significant : {7, 15}) {
            const Dec fast = Dec::fromDouble(v, significant);
            const Dec slow = viaText(v, significant);
            EXPECT_TRUE(fast.mantissa() == slow.mantissa() && fast.scale() == slow.scale())
                << QString::number(v, 'g', 17).toStdString() << " with " << significant << " digits: "
                << fast.text().toStdString() << " against " << slow.text().toStdString();
        }
    // Beyond what a decimal holds, as its text is.
    EXPECT_THROW(Dec::fromDouble(1.7976931348623157e308), corvalt::Error);
}

// The exact rounding of a double to its first digits gives the digits of both texts
// it stands in for: QString::number's (a tie away from zero) and printf's (a tie to the
// even one), for doubles of no short form, exact ties, whole numbers of 16 and 17
// digits, the edges of a digit more or less, and where it gives up, nothing wrong.
TEST(Decimal, ADoublesRoundedDigitsAreThoseOfItsTexts) {
    const auto parsed = [](const QString& text) {
        Dec out;
        EXPECT_TRUE(Dec::parse(text, out)) << text.toStdString();
        return out;
    };
    const auto printfDigits = [&](double d, int significant) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", significant - 1, d);
        return parsed(QString::fromLatin1(buf));
    };
    std::vector<double> values = {1000000000000005.0, 1000000000000015.0, -1000000000000025.0, 0.5, 2.5, -3.5,
                                  100000000000000.5,  100000000000001.5,  12345678901234.25,  1234567890123.125,
                                  0.125,              0.375,              9999999999999999.0, 99999999999999999.0,
                                  0.1 + 0.2,          1.0 / 3,            2.0 / 3,            1e-13,
                                  1e-14,              1e-20,              5e-324,             123456.78 / 0.01,
                                  1e17,               std::nextafter(1e17, 0.0)};
    aroundPowers(-13, 17, {9.999999999999999, 9.9999999999999995}, values);
    std::mt19937_64 random(1401);
    std::uniform_int_distribution<int64_t> cents(-100000000, 100000000);
    std::uniform_int_distribution<int64_t> wide(-(int64_t(1) << 56), int64_t(1) << 56);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 3000; ++i) {
        const int64_t c = cents(random);
        values.push_back(double(c) / 100 * 0.16);  // a rate of an amount
        values.push_back(double(c) / 0.07);        // a quotient, as the rounding to a step takes it
        values.push_back(std::floor(double(c) / 3));
        values.push_back(double(wide(random)));  // whole numbers of up to 17 digits
        values.push_back(any(random));
        values.push_back(double(wide(random)) / 1024);  // exact binary fractions, ties among them
    }
    for (const double v : values)
        for (const int significant : {1, 2, 7, 15, 16, 17}) {
            for (const Dec::Ties ties : {Dec::Ties::AwayFromZero, Dec::Ties::ToEven}) {
                Dec fast;
                if (!Dec::roundedDouble(v, significant, ties, fast)) {
                    // Given up only where the exact value does not fit.
                    EXPECT_TRUE(std::fabs(v) >= std::pow(10.0, significant) || std::fabs(v) < 1e-12)
                        << QString::number(v, 'g', 17).toStdString() << " with " << significant;
                    continue;
                }
                const Dec slow = ties == Dec::Ties::AwayFromZero ? parsed(QString::number(v, 'g', significant))
                                                                 : printfDigits(v, significant);
                EXPECT_TRUE(fast.mantissa() == slow.mantissa() && fast.scale() == slow.scale())
                    << QString::number(v, 'g', 17).toStdString() << " with " << significant << " digits, "
                    << (ties == Dec::Ties::ToEven ? "ties to even: " : "ties away: ") << fast.text().toStdString()
                    << " against " << slow.text().toStdString();
            }
            // The conversions' own entry, which the rounding takes at 15 and 17 digits.
            const Dec viaEntry = Dec::fromDouble(v, significant);
            const Dec viaText = parsed(QString::number(v, 'g', significant));
            EXPECT_TRUE(viaEntry.mantissa() == viaText.mantissa() && viaEntry.scale() == viaText.scale())
                << QString::number(v, 'g', 17).toStdString() << " with " << significant;
        }
}

// A decimal's double is the one its text reads as, to the last bit.
TEST(Decimal, ADecimalsDoubleIsTheOneItsTextReadsAs) {
    std::vector<Dec> values = {Dec(), Dec(1, 1), Dec(-3, 1), Dec(1, 22), Dec(1, 23), Dec(int64_t(1) << 53, 4),
                               Dec((int64_t(1) << 53) + 1, 4), Dec(-(int64_t(1) << 53) - 1, 2),
                               Dec(Dec::int128(1) << 100, 10), Dec(123456789, 0)};
    std::mt19937_64 random(140);
    std::uniform_int_distribution<int64_t> digits(-(int64_t(1) << 54), int64_t(1) << 54);
    std::uniform_int_distribution<int> scales(0, 24);
    for (int i = 0; i < 20000; ++i) values.emplace_back(digits(random), scales(random));
    for (const Dec& d : values) {
        const double expected = d.text().toDouble();
        EXPECT_EQ(std::signbit(d.toDouble()), std::signbit(expected)) << d.text().toStdString();
        EXPECT_EQ(d.toDouble(), expected) << d.text().toStdString();
    }
}

// A number written with its first digits: the forms of the program's conversions, and
// for doubles of every kind the number its digits give.
TEST(Decimal, ANumberIsWrittenWithTheDigitsOfItsText) {
    struct Case {
        double value;
        int significant;
        const char* text;
    };
    const Case cases[] = {
        {1200, 15, "1200"},         {-0.5, 15, "-0.5"},   {0.0001, 15, "0.0001"},  {0.00001, 15, "1E-05"},
        {1e20, 15, "1E+20"},        {123456789012345678.0, 15, "1.23456789012346E+17"},
        {0.1 + 0.2, 15, "0.3"},     {1.0 / 3, 15, "0.333333333333333"},             {2.5, 7, "2.5"},
        {999999999999999.0, 15, "999999999999999"}, {1e15, 15, "1E+15"},          {12.5, 15, "12,5"},
    };
    for (const Case& c : cases) {
        const QChar sep = QLatin1String(c.text).contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
        EXPECT_EQ(corvalt::formatGeneralNumber(c.value, c.significant, sep), QLatin1String(c.text)) << c.text;
    }
    std::mt19937_64 random(1400);
    std::uniform_int_distribution<int64_t> cents(-100000000, 100000000);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 4000; ++i) {
        const int64_t c = cents(random);
        for (const double v : {double(c) / 100, double(c) / 10000 * 0.16, any(random), double(c) * 1e9})
            for (const int significant : {7, 15}) {
                Dec written;
                ASSERT_TRUE(Dec::parse(corvalt::formatGeneralNumber(v, significant, QLatin1Char('.')), written));
                // The digits printf rounds the double to (a tie to the even one).
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
                Dec digits;
                ASSERT_TRUE(Dec::parse(QString::fromLatin1(buf), digits));
                EXPECT_TRUE(written.mantissa() == digits.mantissa() && written.scale() == digits.scale())
                    << QString::number(v, 'g', 17).toStdString() << ": " << written.text().toStdString();
            }
    }
}

}  // namespace
