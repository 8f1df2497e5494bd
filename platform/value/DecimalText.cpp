#include "platform/value/DecimalText.h"

#include <cstdlib>
#include <limits>

namespace corvalt {

double DecimalText::toDouble() const {
    if (digits.empty()) return negative ? -0.0 : 0.0;
    // No decimal point in the text handed to strtod, so its locale does not matter.
    std::string s = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    return std::strtod(s.c_str(), nullptr);
}

bool DecimalText::toScaled(int places, int64_t& out) const {
    if (digits.empty()) {
        out = 0;
        return true;
    }
    const int shift = exponent + places;
    std::string kept = digits;
    bool roundUp = false;
    if (shift >= 0) {
        if (kept.size() + size_t(shift) > 19) return false;
        kept.append(size_t(shift), '0');
    } else {
        const size_t drop = size_t(-shift);
        std::string dropped;
        if (drop >= kept.size()) {
            dropped = std::string(drop - kept.size(), '0') + kept;
            kept.clear();
        } else {
            dropped = kept.substr(kept.size() - drop);
            kept.erase(kept.size() - drop);
        }
        // Half to even: above half rounds up, exactly half rounds to the even neighbour.
        const char first = dropped[0];
        const bool restZero = dropped.find_first_not_of('0', 1) == std::string::npos;
        const int lastKept = kept.empty() ? 0 : kept.back() - '0';
        roundUp = first > '5' || (first == '5' && (!restZero || (lastKept % 2 != 0)));
        if (kept.size() > 19) return false;
    }
    // At most 19 digits, so the magnitude fits an unsigned 64-bit number.
    uint64_t mag = 0;
    for (char c : kept) mag = mag * 10 + unsigned(c - '0');
    if (roundUp) ++mag;
    const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (mag > limit) return false;
    out = negative ? int64_t(0 - mag) : int64_t(mag);
    return true;
}

bool parseDecimalText(const QString& text, QChar decimalSeparator, DecimalText& out) {
    int i = 0, n = int(text.size());
    while (i < n && isBlank(text[i])) ++i;
    while (n > i && isBlank(text[n - 1])) --n;
    if (i >= n) return false;
    out = DecimalText();
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        out.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string digits;
    int fractionDigits = 0;
    bool seenPoint = false, anyDigit = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            anyDigit = true;
            if (!(digits.empty() && c == QLatin1Char('0'))) digits.push_back(char(c.unicode()));
            if (seenPoint) ++fractionDigits;
        } else if (!seenPoint && (c == QLatin1Char('.') || c == decimalSeparator)) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    long exponent = 0;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        bool negExp = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negExp = text[i] == QLatin1Char('-');
            ++i;
        }
        if (i >= n || !isAsciiDigit(text[i])) return false;
        for (; i < n && isAsciiDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i].unicode() - '0');
            if (exponent > 100000) return false;
        }
        if (negExp) exponent = -exponent;
    }
    if (i != n) return false;
    // Leading zeros of the fraction were skipped with the integer ones; the exponent
    // still counts every fraction digit, so the value stays digits * 10^exponent.
    // Trailing zeros move into the exponent to keep the digit string short.
    int exp10 = int(exponent) - fractionDigits;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exp10;
    }
    out.digits = std::move(digits);
    out.exponent = out.digits.empty() ? 0 : exp10;
    return true;
}

}  // namespace corvalt
