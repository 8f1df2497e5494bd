#include <gtest/gtest.h>

#include <QString>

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

}  // namespace
