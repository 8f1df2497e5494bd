/*
 * Writes doubles as general-format decimal text and reads dates and times typed under regional
 * settings. The number writer first obtains a string of digits and a decimal exponent, from Dec
 * where it can and from snprintf otherwise, and one shared layout step then chooses scientific or
 * plain notation. The date reader tries ISO, then a time alone, then three groups of digits whose
 * meaning comes from the regional short date pattern. Its result is assigned only on success, so a
 * refused text leaves the caller's Date as it was.
 */
#include "platform/value/Conversions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/value/Decimal.h"
#include "platform/value/Regional.h"

namespace corvalt {

void appendGeneralNumber(QString& out, double d, int significant, QChar decimalSeparator) {
    // Negative zero also lands here and prints without a sign. Further down, a zero mantissa would
    // produce no digits, and digits[0] would be read unset.
    if (d == 0) {
        out += QLatin1Char('0');
        return;
    }
    // NaN and the infinities must leave before the digit work: printf writes them without an
    // exponent, so the search for 'e' would find nothing.
    if (std::isnan(d)) {
        out += QLatin1String("NaN");
        return;
    }
    if (std::isinf(d)) {
        out += d < 0 ? QLatin1String("-Inf") : QLatin1String("Inf");
        return;
    }
    // The digits, first to last: a 128-bit mantissa has 39 at most.
    char digits[48];
    int count = 0;
    int exp = 0;
    bool neg = false;
    Dec shortForm;
    if (Dec::shortDouble(d, significant, shortForm) ||
        Dec::roundedDouble(d, significant, Dec::Ties::ToEven, shortForm)) {
        // The same digits as printf rounds the double to, without writing them.
        neg = shortForm.isNegative();
        // Digits come off the low end of the mantissa, hence the reversal afterwards.
        for (Dec::int128 m = neg ? -shortForm.mantissa() : shortForm.mantissa(); m > 0 && count < 48; m /= 10)
            digits[count++] = char('0' + int(m % 10));
        std::reverse(digits, digits + count);
        // The exponent belongs to the first digit: 1234.5 is mantissa 12345 with scale 1, so 5 - 1
        // - 1 = 3, as in 1.2345E+03.
        exp = count - 1 - shortForm.scale();
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", significant - 1, d);
        // buf: [-]d.ddddde[+-]xx
        const char* ePos = std::strchr(buf, 'e');
        // atoi takes the sign and the leading zero, so "-05" gives -5.
        exp = std::atoi(ePos + 1);
        const char* c = buf;
        neg = *c == '-';
        if (neg) ++c;
        for (; c < ePos && count < 48; ++c)
            if (*c != '.') digits[count++] = *c;
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    auto latin = [&out](const char* from, qsizetype n) { out += QLatin1String(from, n); };
    if (neg) out += QLatin1Char('-');
    // The exponent counts from the first digit, so dropping trailing zeros has not changed it.
    // With 15 significant digits, 1E+15 is scientific while 123456 stays plain; 0.0001 (exponent
    // -4) is plain and 0.00001 becomes 1E-05.
    if (exp >= significant || exp < -4) {
        out += QLatin1Char(digits[0]);
        if (count > 1) {
            out += decimalSeparator;
            latin(digits + 1, count - 1);
        }
        out += QLatin1Char('E');
        out += exp < 0 ? QLatin1Char('-') : QLatin1Char('+');
        const int e = std::abs(exp);
        if (e < 10) out += QLatin1Char('0');
        out += QString::number(e);
    } else if (exp < 0) {
        out += QLatin1Char('0');
        out += decimalSeparator;
        // 0.00123 has digits "123" and exponent -3, so two zeros go between the separator and the
        // digits.
        out += QString(-exp - 1, QLatin1Char('0'));
        latin(digits, count);
    } else {
        const int intLen = exp + 1;
        // The trimmed zeros of a whole number are put back: 1200 has digits "12" and four whole
        // places, so two zeros follow.
        if (count <= intLen) {
            latin(digits, count);
            out += QString(intLen - count, QLatin1Char('0'));
        } else {
            latin(digits, intLen);
            out += decimalSeparator;
            latin(digits + intLen, count - intLen);
        }
    }
}

QString formatGeneralNumber(double d, int significant, QChar decimalSeparator) {
    QString out;
    appendGeneralNumber(out, d, significant, decimalSeparator);
    return out;
}

namespace {

// Reads "h:mm[:ss]" with an optional AM/PM after a blank or directly; the whole text.
bool parseTimeText(const QString& text, const Regional& regional, int64_t& seconds) {
    QString t = text.trimmed();
    int ampm = 0;  // 1 AM, 2 PM
    auto stripSuffix = [&](const QString& suffix, int mark) {
        if (!suffix.isEmpty() && t.endsWith(suffix, Qt::CaseInsensitive)) {
            t.chop(suffix.size());
            t = t.trimmed();
            ampm = mark;
            return true;
        }
        return false;
    };
    // The regional designators go first; the English ones are tried only when neither matched. An
    // empty designator is skipped, since every text ends with an empty string.
    if (!stripSuffix(regional.amDesignator, 1) && !stripSuffix(regional.pmDesignator, 2)) {
        if (!stripSuffix(QStringLiteral("AM"), 1)) stripSuffix(QStringLiteral("PM"), 2);
    }
    const QStringList parts = t.split(QLatin1Char(':'));
    // At least one colon is required, so a bare number is never taken for a time.
    if (parts.size() < 2 || parts.size() > 3) return false;
    int values[3] = {0, 0, 0};
    for (int k = 0; k < int(parts.size()); ++k) {
        const QString& p = parts[k];
        // One or two ASCII digits per group: this refuses signs and inner blanks, and toInt cannot
        // overflow.
        if (p.isEmpty() || p.size() > 2) return false;
        for (QChar c : p)
            if (!isAsciiDigit(c)) return false;
        values[k] = p.toInt();
    }
    int h = values[0];
    if (ampm != 0) {
        // With a marker the hour runs from 1 to 12, and 12 counts as 0 before the afternoon shift:
        // 12 AM gives 0, 12 PM gives 12, 1 PM gives 13.
        if (h < 1 || h > 12) return false;
        if (h == 12) h = 0;
        if (ampm == 2) h += 12;
    }
    if (h > 23 || values[1] > 59 || values[2] > 59) return false;
    seconds = int64_t(h) * 3600 + values[1] * 60 + values[2];
    return true;
}

// The order of day, month and year in a short-date pattern, as 'd', 'm', 'y'.
QString fieldOrder(const QString& pattern) {
    // Only the first occurrence of each letter counts, so "M/d/yyyy" gives "mdy". The result has
    // exactly three different letters, which parseDateText relies on when it indexes them.
    QString order;
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        if ((l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y')) && !order.contains(l))
            order += l;
    }
    return order.size() == 3 ? order : QStringLiteral("dmy");
}

bool isDateSeparator(QChar c, const Regional& regional) {
    return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-') ||
           c == regional.dateSeparator;
}

// Below day 0 the time moves the serial away from zero: day -1 at 06:00 is -1.25, not -0.75.
double serialOf(int64_t day, int64_t seconds) {
    const double t = double(seconds) / 86400.0;
    return day >= 0 ? double(day) + t : double(day) - t;
}

}  // namespace

bool parseDateText(const QString& text, const Regional& regional, Date& out) {
    if (Date::fromIso(text, out)) return true;
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;

    int64_t seconds = 0;
    if (parseTimeText(t, regional, seconds)) {
        out = Date(serialOf(0, seconds));
        return true;
    }

    // Three groups of digits, then optionally a blank and a time.
    int i = 0;
    int values[3];
    int lengths[3];
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= t.size() || !isDateSeparator(t[i], regional)) return false;
            ++i;
        }
        const int start = i;
        // A group stops after four digits, so v stays within 9999; a fifth digit then fails the
        // separator or blank test that follows.
        int v = 0;
        while (i < t.size() && isAsciiDigit(t[i]) && i - start < 4) v = v * 10 + (t[i++].unicode() - '0');
        if (i == start) return false;
        values[k] = v;
        lengths[k] = i - start;
    }
    // A trailing dot after the year ("01.02.2024.") is not a date.
    if (i < t.size()) {
        if (!isBlank(t[i])) return false;
        if (!parseTimeText(t.mid(i), regional, seconds)) return false;
    }
    const QString order = fieldOrder(regional.shortDate);
    int y = 0, m = 0, d = 0, yLen = 0;
    for (int k = 0; k < 3; ++k) {
        const QChar f = order[k];
        if (f == QLatin1Char('d')) {
            if (lengths[k] > 2) return false;
            d = values[k];
        } else if (f == QLatin1Char('m')) {
            if (lengths[k] > 2) return false;
            m = values[k];
        } else {
            y = values[k];
            yLen = lengths[k];
        }
    }
    // The window places short years: with a maximum of 2029, 24 becomes 2024, while 30 becomes
    // 2030, exceeds it and drops to 1930. Three-digit years are refused.
    if (yLen <= 2) {
        y += regional.twoDigitYearMax / 100 * 100;
        if (y > regional.twoDigitYearMax) y -= 100;
    } else if (yLen != 4)
        return false;
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    int64_t day;
    // The test above lets days up to 31 through for any month; fromYmd knows the month lengths and
    // raises for a date such as 31.04.2024, which here only means the text is no date.
    try {
        day = int64_t(Date::fromYmd(y, m, d).serial());
    } catch (const ValueError&) {
        return false;
    }
    out = Date(serialOf(day, seconds));
    return true;
}

}  // namespace corvalt
