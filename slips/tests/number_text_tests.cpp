// F_FlutStr, the number text of the grid slips, and F_FlutSuma, the amounts of the
// slip lines, on the test's engine: halves away from zero, negatives, zeros without a
// sign, the decimals asked for (two for an amount), no grouping however large, Null.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

namespace {

class NumberText : public slipstest::SlipsTest {};

TEST_F(NumberText, RoundsHalvesAwayFromZeroToTheDecimalsAsked) {
    struct Case {
        const char* value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {"2.345", 2, "2.35"},      {"-2.345", 2, "-2.35"},      {"2.5", 0, "3"},          {"-2.5", 0, "-3"},
        {"12.34565", 4, "12.3457"}, {"1234.56789", 4, "1234.5679"}, {"7", 2, "7.00"},      {"0", 4, "0.0000"},
        {"-0.001", 2, "0.00"},     {"-0.4", 0, "0"},             {"123456789.125", 2, "123456789.13"},
        {"0.1", 13, "0.1000000000"},  // more than ten places are ten
    };
    for (const Case& c : cases) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT F_FlutStr(CAST(%1 AS NUMERIC), %2)")
                                      .arg(QLatin1String(c.value))
                                      .arg(c.decimals));
        EXPECT_EQ(rs->Fields()->Item(0)->Value().toText(), QLatin1String(c.text)) << c.value << ", " << c.decimals;
    }
    auto rs = DBConn->Execute(QStringLiteral("SELECT F_FlutStr(CAST(NULL AS NUMERIC), 2)"));
    EXPECT_TRUE(rs->Fields()->Item(0)->Value().isNull());
}

// An amount of a slip line: two places, halves away from zero, "." and nothing between
// the thousands. The same text on both engines, the whole number however large (a
// server once printed an amount of 17 digits as "################.##").
TEST_F(NumberText, AnAmountHasTwoPlacesAndEveryDigit) {
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"3700", "3700.00"},         // a whole amount gets its two places
        {"0.5", "0.50"},             // and a leading 0
        {"2.345", "2.35"},           // 234.5 hundredths: the half goes up
        {"-2.345", "-2.35"},         // and away from zero below 0
        {"-0.005", "-0.01"},         // half a hundredth below 0 is one
        {"-0.004", "0.00"},          // less than half is 0, without its sign
        {"0", "0.00"},               //
        {"1234567.891", "1234567.89"},  // no grouping of the thousands
        {"10000000000000000", "10000000000000000.00"},  // 10^16: 17 digits, all printed
    };
    for (const Case& c : cases) {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT F_FlutSuma(CAST(%1 AS NUMERIC))").arg(QLatin1String(c.value)));
        EXPECT_EQ(rs->Fields()->Item(0)->Value().toText(), QLatin1String(c.text)) << c.value;
    }
    auto rs = DBConn->Execute(QStringLiteral("SELECT F_FlutSuma(CAST(NULL AS NUMERIC))"));
    EXPECT_TRUE(rs->Fields()->Item(0)->Value().isNull());
}

}  // namespace

}  // namespace corvalt::slips
