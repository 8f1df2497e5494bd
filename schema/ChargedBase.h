// The base a contribution was charged on, as a statement over the month's pay row reads
// it: the row's base less the untaxed part of the minimum wage and the deductible parts
// of the benefits, which the pay takes off before it charges the contribution (the
// 2023 rules), never below 0.
#pragma once

#include <QString>
#include <QStringList>

namespace corvalt::schema {

// The deductible parts of the benefits, taken off the pension and the health base.
inline constexpr const char* kDeductibleBenefitParts[] = {
    "LeiMobilitateDedLC", "LeiHranaDedLC",   "LeiChirieDedLC", "LeiTurismDedLC",   "LeiPensieDedLC",  "LeiSanatateDedLC",
    "LeiTeleMuncaDedLC",  "LeiSportDedLC",   "DiurnaTotal_ded", "LeiEduUnitateDed", "LeiEDUAngajatDed"};

// `base` (an expression over the pay row `alias`) less that row's `untaxed` and its
// deductible parts, never below 0.
inline QString ChargedBaseSql(const QString& alias, const QString& base, const char* untaxed) {
    const auto column = [&alias](const char* c) {
        return QStringLiteral("COALESCE(%1.%2, 0)").arg(alias, QLatin1String(c));
    };
    QStringList off{column(untaxed)};
    for (const char* c : kDeductibleBenefitParts) off << column(c);
    const QString x = base + QStringLiteral(" - (") + off.join(QStringLiteral(" + ")) + QLatin1Char(')');
    return QStringLiteral("CASE WHEN ") + x + QStringLiteral(" > 0 THEN ") + x + QStringLiteral(" ELSE 0 END");
}

// The column `base` of the pay row `alias` less `untaxed` and the deductible parts,
// never below 0.
inline QString ChargedBaseSql(const QString& alias, const char* base, const char* untaxed) {
    return ChargedBaseSql(alias, QStringLiteral("COALESCE(%1.%2, 0)").arg(alias, QLatin1String(base)), untaxed);
}

}  // namespace corvalt::schema
