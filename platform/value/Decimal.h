// An exact decimal number m / 10^scale, for the routines that work on the decimal
// digits of a value rather than on its binary approximation: the rounding
// routines of the shell, the element functions of the pay computation and the
// SQL functions of the data library. The mantissa is a 128-bit integer, so sums
// and products of amounts keep every digit; nothing here divides.
#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/value/Currency.h"
#include "platform/value/Error.h"

namespace corvalt {

class Value;

class Dec {
public:
    __extension__ typedef __int128 int128;
    __extension__ typedef unsigned __int128 uint128;

    Dec() = default;
    Dec(int128 mantissa, int scale) : m_(mantissa), scale_(scale) {}

    static Dec integer(int64_t v) { return Dec(int128(v), 0); }

    // "[-]digits[.digits][e[+-]digits]" (a comma also serves as the point); false
    // when the text is not such a number; more than 36 significant digits raise 6.
    static bool parse(const QString& text, Dec& out) {
        const QString t = text.trimmed();
        int i = 0;
        bool negative = false;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            negative = t[i++] == QLatin1Char('-');
        int128 m = 0;
        int scale = 0;
        int significant = 0;
        bool digits = false;
        bool point = false;
        for (; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c.isDigit()) {
                // More than 36 significant digits is no amount: refused rather than wrapped.
                if ((m != 0 || c != QLatin1Char('0')) && ++significant > 36)
                    throw corvalt::Error(6, QStringLiteral("Dec::parse"), QStringLiteral("Overflow"));
                m = m * 10 + (c.unicode() - '0');
                if (point) ++scale;
                digits = true;
            } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!digits) return false;
        int exponent = 0;
        if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
            bool ok = false;
            exponent = t.mid(i + 1).toInt(&ok);
            if (!ok) return false;
            i = int(t.size());
        }
        if (i != t.size()) return false;
        scale -= exponent;
        if (scale < 0) {
            if (significant - scale > 36)
                throw corvalt::Error(6, QStringLiteral("Dec::parse"), QStringLiteral("Overflow"));
            m *= pow10(-scale);
            scale = 0;
        }
        out = Dec(negative ? -m : m, scale).normalized();
        return true;
    }

    // The double as the text of its first `significant` digits; a value that is not
    // finite raises 6.
    static Dec fromDouble(double d, int significant = 15) {
        if (!std::isfinite(d))
            throw corvalt::Error(6, QStringLiteral("modGenerals"), QStringLiteral("Overflow"));
        Dec out;
        if (shortDouble(d, significant, out)) return out;
        if (roundedDouble(d, significant, Ties::AwayFromZero, out)) return out;
        parse(QString::number(d, 'g', significant), out);
        return out;
    }

    // How a double exactly halfway between two numbers of the digits asked for is
    // rounded: QString::number takes the one farther from zero, printf the even one.
    enum class Ties { AwayFromZero, ToEven };

    // The double's exact value rounded to its first `significant` digits (1..17),
    // worked out on 128 bits: the digits QString::number (ties away from zero) or
    // printf (ties to even) write for it. False where the exact value does not fit
    // (magnitudes from 10^significant up, and below about 10^-13).
    static bool roundedDouble(double d, int significant, Ties ties, Dec& out) {
        if (significant < 1 || significant > 17 || !std::isfinite(d)) return false;
        if (d == 0) {
            out = Dec();
            return true;
        }
        int e = 0;
        const double f = std::frexp(std::fabs(d), &e);  // |d| = f 2^e, f in [0.5, 1)
        const uint128 m2 = uint128(int64_t(std::ldexp(f, 53)));
        const int e2 = e - 53;  // |d| = m2 2^e2 exactly
        // |d| lies in [2^(e-1), 2^e): its decimal exponent is this or one more.
        const int k = int(std::floor(double(e - 1) * 0.30102999566398120));
        const uint128 lower = uint128(pow10(significant - 1));
        const uint128 upper = lower * 10;
        for (int s = significant - 1 - k, tries = 0; tries < 2; ++tries) {
            // |d| 10^s = m2 5^s 2^(s + e2): its whole part q and the bits below it.
            if (s < 0 || s > 31) return false;
            const uint128 n = m2 * pow5(s);  // below 2^125
            const int shift = s + e2;
            uint128 q, rest = 0, half = 0;
            if (shift >= 0) {
                if (shift > 126 || (n >> (126 - shift)) != 0) return false;
                q = n << shift;
            } else {
                if (-shift > 126) return false;
                q = n >> -shift;
                rest = n & ((uint128(1) << -shift) - 1);
                half = uint128(1) << (-shift - 1);
            }
            if (q >= upper) {
                --s;
                continue;
            }
            if (q < lower) {
                ++s;
                continue;
            }
            if (rest > half || (rest == half && half != 0 && (ties == Ties::AwayFromZero || (q & 1) != 0))) ++q;
            int scale = s;
            if (q == upper) {
                q = lower;
                --scale;
            }
            while (scale > 0 && q % 10 == 0) {
                q /= 10;
                --scale;
            }
            int128 m = int128(q);
            if (scale < 0) {
                m *= pow10(-scale);
                scale = 0;
            }
            out = Dec(d < 0 ? -m : m, scale);
            return true;
        }
        return false;
    }

    // The double's first `significant` digits without writing them out, for a double
    // that is the nearest one to a number of at most that many digits, m / 10^s (most
    // amounts and rates): that number is then the text's. Doubles hold more than 15
    // digits, so no other number of at most 15 digits lies as near. False for any
    // other double.
    static bool shortDouble(double d, int significant, Dec& out) {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (significant < 1 || significant > 15) return false;
        if (d == 0) {
            out = Dec();
            return true;
        }
        const double a = std::fabs(d);
        const double limit = kPowers[significant];
        // The most decimals that keep `significant` digits: a number of fewer digits has
        // as many at that scale, so one scale is enough.
        // log10(a) from the binary exponent, at most one too small: the scale is then one
        // too many, which the first check below takes back.
        int e2 = 0;
        std::frexp(a, &e2);
        int s = significant - 1 - int(std::floor(double(e2 - 1) * 0.30102999566398120));
        if (s < 0 || s > 22) return false;
        double scaled = a * kPowers[s];
        if (!(scaled < limit - 0.5)) {
            if (--s < 0) return false;
            scaled = a * kPowers[s];
        }
        const double m = std::nearbyint(scaled);
        if (!(m < limit)) return false;
        // Both exact below 2^53: the quotient is the double nearest to m / 10^s.
        if (m / kPowers[s] != a) return false;
        int64_t digits = int64_t(m);
        while (s > 0 && digits % 10 == 0) {
            digits /= 10;
            --s;
        }
        out = Dec(int128(d < 0 ? -digits : digits), s);
        return true;
    }

    static Dec fromCurrency(corvalt::Currency c) { return Dec(int128(c.raw()), 4).normalized(); }

    // A value as the program's conversions read it: Empty is 0, a Boolean -1 or 0, a
    // Single with 7 and a Double with 15 significant digits, a Currency exactly, a
    // text by its digits (a text that is no number raises 13). Null raises 94 with
    // `source`. Defined beside Value's other conversions (Value.cpp).
    static Dec fromValue(const corvalt::Value& v, const char* source);

    int128 mantissa() const { return m_; }
    int scale() const { return scale_; }
    bool isZero() const { return m_ == 0; }
    bool isNegative() const { return m_ < 0; }

    // Without trailing zeros after the point.
    Dec normalized() const {
        Dec d = *this;
        while (d.scale_ > 0 && d.m_ % 10 == 0) {
            d.m_ /= 10;
            --d.scale_;
        }
        return d;
    }

    // The same number with `s` decimals, for `s` at least the scale; one whose digits
    // would outgrow the 128 bits raises 6 (a tiny double has hundreds of decimals, and
    // a sum or comparison with a whole number would take it there).
    Dec withScale(int s) const {
        const int n = s - scale_;
        if (m_ == 0) return Dec(0, s);
        if (n <= 0) return Dec(m_ * pow10(n), s);
        int128 scaled = 0;
        if (n >= 39 || __builtin_mul_overflow(m_, pow10(n), &scaled))
            throw corvalt::Error(6, QStringLiteral("modGenerals"), QStringLiteral("Overflow"));
        return Dec(scaled, s);
    }

    friend Dec operator*(const Dec& a, const Dec& b) {
        return Dec(a.m_ * b.m_, a.scale_ + b.scale_).normalized();
    }
    friend Dec operator-(const Dec& a, const Dec& b) {
        const int s = std::max(a.scale_, b.scale_);
        return Dec(a.withScale(s).m_ - b.withScale(s).m_, s).normalized();
    }
    friend Dec operator+(const Dec& a, const Dec& b) {
        const int s = std::max(a.scale_, b.scale_);
        return Dec(a.withScale(s).m_ + b.withScale(s).m_, s).normalized();
    }
    Dec operator-() const { return Dec(-m_, scale_); }
    friend bool operator==(const Dec& a, const Dec& b) { return (a - b).m_ == 0; }
    friend bool operator!=(const Dec& a, const Dec& b) { return !(a == b); }
    friend bool operator<(const Dec& a, const Dec& b) { return (a - b).m_ < 0; }
    friend bool operator>(const Dec& a, const Dec& b) { return b < a; }
    friend bool operator<=(const Dec& a, const Dec& b) { return !(b < a); }
    friend bool operator>=(const Dec& a, const Dec& b) { return !(a < b); }

    // Divides by 10^k (k may be negative).
    Dec shifted(int k) const {
        if (k >= 0) return Dec(m_, scale_ + k).normalized();
        return Dec(m_ * pow10(-k), scale_).normalized();
    }

    // The greatest whole number not above the value.
    Dec floor() const {
        if (scale_ == 0) return *this;
        // Below one tenth in magnitude: more decimals than 128 bits hold digits.
        if (scale_ >= 39) return Dec(m_ < 0 ? -1 : 0, 0);
        const int128 p = pow10(scale_);
        int128 q = m_ / p;
        if (m_ % p != 0 && m_ < 0) q -= 1;
        return Dec(q, 0);
    }

    // True when the value is at least one half.
    bool atLeastHalf() const {
        // 10^scale is even from one decimal on; with 39 decimals or more the value is
        // below one tenth in magnitude.
        return scale_ < 39 && m_ >= (pow10(scale_) + 1) / 2;
    }

    // "-12.5": the digits, a point before the decimals, no exponent.
    QString text() const {
        const bool negative = m_ < 0;
        int128 a = negative ? -m_ : m_;
        QString digits;
        do {
            digits.prepend(QChar(char('0' + int(a % 10))));
            a /= 10;
        } while (a != 0);
        if (scale_ > 0) {
            while (digits.size() <= scale_) digits.prepend(QLatin1Char('0'));
            digits.insert(digits.size() - scale_, QLatin1Char('.'));
        }
        return negative ? QLatin1Char('-') + digits : digits;
    }

    // The double nearest to the number, as reading its text gives it: at most 53 bits
    // of digits and 22 decimals make one division of two exact doubles, which rounds
    // to the nearest.
    double toDouble() const {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        constexpr int128 kExact = int128(1) << 53;
        if (scale_ >= 0 && scale_ <= 22 && m_ <= kExact && m_ >= -kExact)
            return double(int64_t(m_)) / kPowers[scale_];
        return text().toDouble();
    }

    // base^n for n in 0..N-1, worked out once.
    template <class T, int Base, int N>
    struct Powers {
        T p[N];
        constexpr Powers() : p() {
            p[0] = 1;
            for (int i = 1; i < N; ++i) p[i] = p[i - 1] * Base;
        }
    };

    // 5^n for n in 0..31.
    static uint128 pow5(int n) {
        static constexpr Powers<uint128, 5, 32> table;
        return table.p[n];
    }

    static int128 pow10(int n) {
        static constexpr Powers<int128, 10, 39> table;
        if (n >= 0 && n < 39) return table.p[n];
        int128 p = 1;
        for (int i = 0; i < n; ++i) p *= 10;
        return p;
    }

private:
    int128 m_ = 0;
    int scale_ = 0;
};

}  // namespace corvalt
