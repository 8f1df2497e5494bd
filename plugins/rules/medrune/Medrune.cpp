/*
 * Turns stored and typed values into the numbers and the row condition that the library's
 * statements are built from, leaving the reading of texts to modGenerals::Val.
 */
#include "plugins/rules/medrune/Medrune.h"

#include <cmath>

#include "shell/modGenerals.h"

namespace corvalt::plugins::medrune {

corvalt::Value NullToZero(const corvalt::Value& v) {
    return v.isNull() ? corvalt::Value(int32_t(0)) : v;
}

double NumberOf(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

QString WholeNumber(const QString& text) {
    // " 12.7 " gives "12" and "abc" gives "0", so the statement receives an integer whatever the
    // window holds.
    return QString::number(static_cast<qint64>(std::trunc(modGenerals::Val(text.trimmed()))));
}

// Unit and employee arrive as text and pass through WholeNumber; year and month are integers
// already.
QString MonthRowWhere(const corvalt::plugins::rules::ParticContext& ctx, const QString& marcaText, const QString& year) {
    return QStringLiteral("Cod_Unit=") + WholeNumber(ctx.CCod_Unit.toText()) + QStringLiteral(" AND ") + year +
           QStringLiteral("=") + QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Luna=") +
           QString::number(ctx.GCf_L_s) + QStringLiteral(" AND Marca=") + WholeNumber(marcaText);
}

}  // namespace corvalt::plugins::medrune
