// The CAS an employer pays over for a month, as the CAS declaration's employer row and
// the payroll summary both put it together from their parts.
#include <gtest/gtest.h>

#include "pay/CASPaidOver.h"

namespace corvalt::pay {

namespace {

using corvalt::Currency;

Currency lei(const char* amount) {
    return Currency::parse(QLatin1String(amount));
}

// One month's parts: own CAS 1200, on the sick-leave bases 300, death grants 500,
// other budget benefits 150, the health contribution on them 20, the CAS withheld
// 2500, paid in the insured's name 40. Up to December 2017 the withheld CAS is the
// insured's to pay over: 1200 + 300 - 500 - 150 - 20 + 40 = 870; from January 2018
// the employer pays it over too: 870 + 2500 = 3370. Death grants above the employer's
// own CAS leave a sum to recover, negative: 0 + 0 - 500 = -500 in 2017.
TEST(CASPaidOverTest, TheWithheldCASIsPaidOverFromJanuary2018) {
    const CASPaidOverParts month{lei("1200"), lei("300"), lei("500"), lei("150"),
                                 lei("20"),   lei("2500"), lei("40")};
    CASPaidOverParts grantsOnly;
    grantsOnly.deathGrants = lei("500");
    const struct {
        int year, month;
        CASPaidOverParts parts;
        const char* due;
    } cases[] = {
        {2017, 12, month, "870"},
        {2018, 1, month, "3370"},
        {2027, 3, month, "3370"},
        {2017, 12, grantsOnly, "-500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3").arg(c.year).arg(c.month).arg(QLatin1String(c.due)).toStdString());
        EXPECT_EQ(CASPaidOver(c.year * 12 + c.month, c.parts), lei(c.due));
    }
}

}  // namespace

}  // namespace corvalt::pay
