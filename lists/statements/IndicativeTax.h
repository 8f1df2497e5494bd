// The indicative income tax that the sick-leave statements print beside the
// certificates: the flat tax of the period on their taxable amount, 16 % before
// 2018-01 and 10 % from it. It is an estimate from the certificates alone, not the tax
// the run charged (that one comes from the month's tax bands and is in the pay rows),
// so it keeps the period's rate whatever bands a unit keeps, and its row's label names
// that rate. The summary's sick-leave block and the flat certificate lists both take
// the rate, its SQL literal and its label from here; a new flat rate of the law is a new
// period here.
#pragma once

#include <QString>

namespace corvalt::lists::modLsStPl {

struct IndicativeTax {
    double rate;          // the share of the taxable amount
    const char* literal;  // the same in an SQL text
    const char* percent;  // the same in a label
};

inline constexpr IndicativeTax kIndicativeTaxBefore2018{0.16, "0.16", "16%"};
inline constexpr IndicativeTax kIndicativeTaxFrom2018{0.1, "0.1", "10%"};

inline constexpr const IndicativeTax& IndicativeTaxOf(bool before2018) {
    return before2018 ? kIndicativeTaxBefore2018 : kIndicativeTaxFrom2018;
}

// "   ---Impozit (orientativ: 10% din <base>) pt ": the row the days and the tail follow.
inline QString IndicativeTaxLabel(const IndicativeTax& tax, const char* base) {
    return QStringLiteral("   ---Impozit (orientativ: ") + QLatin1String(tax.percent) + QStringLiteral(" din ") +
           QLatin1String(base) + QStringLiteral(") pt ");
}

}  // namespace corvalt::lists::modLsStPl
