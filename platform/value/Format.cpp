/*
 * Turns a Value into display text along one of two paths, which the pattern alone picks. Date
 * patterns need a Date, obtained by conversion or by parsing text, and numeric ones need the
 * decimal digits from decimalOf. The writing itself is left to the functions of FormatPatterns,
 * and a value that cannot be converted falls back to its plain text.
 */
#include "platform/value/Format.h"

#include <cstdio>

#include "platform/value/FormatPatterns.h"
#include "platform/value/Regional.h"

namespace corvalt {

namespace {

// A number as exact decimal digits, read from the value the way the original printed it
// before formatting: doubles with 15 significant digits, singles with 7.
bool decimalOf(const Value& v, const Regional& r, DecimalText& out) {
    auto fromDouble = [&](double d, int significant) {
        char buf[64];
        // "%.*e" counts the digits after the point, so one less than `significant` gives the
        // wanted total: the double 2.675 prints as 2.67500000000000e+00.
        std::snprintf(buf, sizeof buf, "%.*e", significant - 1, d);
        return parseDecimalText(QString::fromLatin1(buf), QLatin1Char('.'), out);
    };
    switch (v.type()) {
        // Empty becomes a number without digits, which formatNumber takes as zero.
        case Value::Type::Empty:
            out = DecimalText();
            return true;
        case Value::Type::Boolean:
        case Value::Type::Integer:
        case Value::Type::Long:
            return parseDecimalText(QString::number(v.toInt32()), QLatin1Char('.'), out);
        case Value::Type::Currency:
            return parseDecimalText(v.toCurrency().toString(), QLatin1Char('.'), out);
        case Value::Type::Single:
            return fromDouble(v.toSingle(), 7);
        case Value::Type::Double:
        case Value::Type::Date:
            return fromDouble(v.toDouble(), 15);
        case Value::Type::String:
            return parseDecimalText(v.toString(), r.decimalSeparator, out);
        default:
            return false;
    }
}

}  // namespace

QString Format(const Value& v, const QString& pattern, const Regional& regional) {
    if (pattern.isEmpty()) return v.isObject() ? QString() : v.toText();
    if (v.isObject()) return QString();

    if (isDatePattern(pattern)) {
        // Empty gives no text here, unlike on the numeric path, where it counts as zero.
        if (v.isNull() || v.isEmpty()) return QString();
        Date d;
        if (v.isDate()) {
            d = v.toDate();
        } else if (v.isString()) {
            if (!parseDateText(v.toString(), regional, d)) return v.toString();
        } else {
            try {
                d = v.toDate();
            } catch (const ValueError&) {
                return v.toText();
            }
        }
        return formatDate(d, pattern, regional);
    }

    if (v.isNull()) return formatNullSection(pattern, regional);
    DecimalText dec;
    if (!decimalOf(v, regional, dec)) return v.toText();
    return formatNumber(dec, pattern, regional);
}

QString Format(const Value& v, const QString& pattern) {
    return Format(v, pattern, Regional::current());
}

}  // namespace corvalt
