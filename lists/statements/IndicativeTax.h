// The indicative income tax that the sick-leave statements print beside the
// certificates: the flat tax of the period on their taxable amount, 16 % before
// 2018-01 and 10 % from it. It is an estimate from the certificates alone, not the tax
// the run charged (that one comes from the month's tax bands and is in the pay rows),
// so it keeps the period's rate whatever bands a unit keeps, and its row's label names
// that rate. The summary's sick-leave block and the flat certificate lists both take
// the rate, its SQL literal and its label from here, by the month they list; a new
// flat rate of the law is a new row of the periods, by its first month.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::lists::modLsStPl {

struct IndicativeTax {
    int32_t from;         // the period's first month, year * 12 + month
    double rate;          // the share of the taxable amount
    const char* literal;  // the same in an SQL text
    const char* percent;  // the same in a label
};

// The periods in the order of their first months; the first one has no start.
inline constexpr IndicativeTax kIndicativeTaxes[] = {
    {0, 0.16, "0.16", "16%"},
    {2018 * 12 + 1, 0.1, "0.1", "10%"},
};

// The period a month lies in: the last one begun by it.
inline constexpr const IndicativeTax& IndicativeTaxIn(int year, int month) {
    const int32_t at = int32_t(year) * 12 + month;
    const IndicativeTax* in = &kIndicativeTaxes[0];
    for (const IndicativeTax& t : kIndicativeTaxes)
        if (t.from <= at) in = &t;
    return *in;
}

// "   ---Impozit (orientativ: 10% din <base>) pt ": the row the days and the tail follow.
inline QString IndicativeTaxLabel(const IndicativeTax& tax, const char* base) {
    return QStringLiteral("   ---Impozit (orientativ: ") + QLatin1String(tax.percent) + QStringLiteral(" din ") +
           QLatin1String(base) + QStringLiteral(") pt ");
}

}  // namespace corvalt::lists::modLsStPl
