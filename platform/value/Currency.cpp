/*
 * Does money arithmetic on a 64-bit count of ten-thousandths, so sums and differences are exact
 * and a result outside the range raises Overflow instead of wrapping. Both text outputs share one
 * writer that fills a local buffer from its end, and both roundings share one integer helper that
 * differs only in how it treats an exact half.
 */
#include "platform/value/Currency.h"

#include <cmath>
#include <limits>

#include "platform/value/DecimalText.h"
#include "platform/value/Regional.h"

namespace corvalt {

Currency Currency::fromInt(int64_t units) {
    int64_t raw;
    if (__builtin_mul_overflow(units, Scale, &raw)) ValueError::raise(ValueError::Overflow);
    return fromRaw(raw);
}

Currency Currency::fromDouble(double v) {
    if (std::isnan(v)) ValueError::raise(ValueError::Overflow);
    const double scaled = std::nearbyint(v * double(Scale));  // default rounding: half to even
    // The upper bound is exclusive because 2^63 is a double but does not fit int64_t. Infinities
    // fail the test as well, so the cast below only sees values it can hold.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        ValueError::raise(ValueError::Overflow);
    return fromRaw(int64_t(scaled));
}

Currency Currency::parse(const QString& text) {
    DecimalText dec;
    if (!parseDecimalText(text, Regional::current().decimalSeparator, dec))
        ValueError::raise(ValueError::TypeMismatch);
    int64_t raw;
    if (!dec.toScaled(4, raw)) ValueError::raise(ValueError::Overflow);
    return fromRaw(raw);
}

// The text of toString, written backwards ending at `end`; its first character.
char16_t* Currency::writeText(char16_t* end) const {
    const bool neg = raw_ < 0;
    // Work on the magnitude as unsigned so that the smallest value does not overflow.
    const uint64_t mag = neg ? uint64_t(0) - uint64_t(raw_) : uint64_t(raw_);
    // Written backwards: the decimals without their trailing zeros, the point, the
    // whole part, the sign.
    char16_t* p = end;
    // For raw 125000 the remainder 5000 shrinks to 5 with one decimal left, giving "12.5". For raw
    // 1 all four decimals stay, and the counted loop writes the leading zeros of "0.0001".
    uint64_t frac = mag % uint64_t(Scale);
    if (frac != 0) {
        int decimals = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --decimals;
        }
        for (int i = 0; i < decimals; ++i, frac /= 10) *--p = char16_t(u'0' + frac % 10);
        *--p = u'.';
    }
    uint64_t whole = mag / uint64_t(Scale);
    // The body runs at least once, so amounts below one unit still get their "0" before the point.
    do {
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (neg) *--p = u'-';
    return p;
}

QString Currency::toString() const {
    char16_t buf[kTextSize];
    const char16_t* p = writeText(buf + kTextSize);
    return QString(reinterpret_cast<const QChar*>(p), qsizetype(buf + kTextSize - p));
}

void Currency::appendTo(QString& out) const {
    char16_t buf[kTextSize];
    const char16_t* p = writeText(buf + kTextSize);
    out.append(reinterpret_cast<const QChar*>(p), qsizetype(buf + kTextSize - p));
}

namespace {
int64_t pow10i(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

int64_t roundRaw(int64_t raw, int decimals, bool halfEven) {
    if (decimals >= 4) return raw;
    // 10^18 is the largest power of ten an int64_t holds, and 4 + 14 reaches it.
    if (decimals < -14) decimals = -14;
    const int64_t div = pow10i(4 - decimals);
    int64_t q = raw / div;
    const int64_t r = raw % div;
    const uint64_t twice = uint64_t(r < 0 ? -r : r) * 2;
    // Raw 12345 to three decimals gives q 1234 and r 5, an exact half: half-even keeps 1234
    // because it is even, while half-up goes to 1235.
    const bool up = twice > uint64_t(div) || (twice == uint64_t(div) && (!halfEven || (q % 2 != 0)));
    // The direction comes from raw, since q may already be 0 for a small negative amount.
    if (up) q += raw < 0 ? -1 : 1;
    int64_t out;
    // Rounding away from zero near either end of the range can leave it, so scaling back is
    // checked.
    if (__builtin_mul_overflow(q, div, &out)) ValueError::raise(ValueError::Overflow);
    return out;
}
}  // namespace

Currency Currency::roundHalfUp(int decimals) const {
    return fromRaw(roundRaw(raw_, decimals, false));
}

Currency Currency::roundHalfEven(int decimals) const {
    return fromRaw(roundRaw(raw_, decimals, true));
}

Currency Currency::operator+(Currency o) const {
    int64_t r;
    if (__builtin_add_overflow(raw_, o.raw_, &r)) ValueError::raise(ValueError::Overflow);
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const {
    int64_t r;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) ValueError::raise(ValueError::Overflow);
    return fromRaw(r);
}

Currency Currency::operator-() const {
    // The smallest int64_t has no positive counterpart.
    if (raw_ == std::numeric_limits<int64_t>::min()) ValueError::raise(ValueError::Overflow);
    return fromRaw(-raw_);
}

Currency Currency::operator*(int64_t k) const {
    int64_t r;
    if (__builtin_mul_overflow(raw_, k, &r)) ValueError::raise(ValueError::Overflow);
    return fromRaw(r);
}

}  // namespace corvalt
