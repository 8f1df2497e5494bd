// F_FlutStr, the number text of the grid slips, on the test's engine: halves away
// from zero, negatives, zeros without a sign, the decimals asked for, Null.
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

}  // namespace

}  // namespace corvalt::slips
