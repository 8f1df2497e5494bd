// The money of a value: fixed point with four decimals.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>

#include "platform/value/Error.h"

namespace corvalt {

// Fixed point with four decimals: int64 scaled by 10 000.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static Currency fromInt(int64_t units);  // throws Overflow
    static Currency fromDouble(double v);    // half to even at the fourth decimal; throws Overflow
    // Parses "1234.5", "-0,25" (either separator, no thousands separators); throws TypeMismatch.
    // The separators read are "." and the regional decimal separator; an exponent is allowed;
    // a fifth decimal and beyond round half to even; too large a value throws Overflow.
    static Currency parse(const QString& text);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / double(Scale); }
    // Shortest text without trailing zeros, "." as decimal separator: "12.5", "-3", "0.0001".
    QString toString() const;
    // The same text written at the end of `out`.
    void appendTo(QString& out) const;

    // Rounds to `decimals` (0..4) places, halves away from zero.
    Currency roundHalfUp(int decimals) const;
    // Rounds to `decimals` (0..4) places, halves to even.
    Currency roundHalfEven(int decimals) const;

    Currency operator+(Currency o) const;  // throws Overflow
    Currency operator-(Currency o) const;  // throws Overflow
    Currency operator-() const;
    Currency operator*(int64_t k) const;  // throws Overflow
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    // Room for the text of any value: a sign, 15 whole digits, the point, 4 decimals.
    static constexpr int kTextSize = 32;
    char16_t* writeText(char16_t* end) const;

    int64_t raw_ = 0;
};

}  // namespace corvalt
