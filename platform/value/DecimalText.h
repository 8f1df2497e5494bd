// A number read from its text digit by digit, without a binary approximation:
// what the conversions, the display formats and Currency read texts with.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <string>

namespace corvalt {

// The blanks around the texts the readers take, and their digits.
inline bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
inline bool isAsciiDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A number read from text exactly: the value is digits * 10^exponent.
struct DecimalText {
    bool negative = false;
    std::string digits;  // ASCII digits without leading zeros; empty for zero
    int exponent = 0;

    double toDouble() const;
    // The value scaled by 10^places and rounded half to even; false when it does not fit.
    bool toScaled(int places, int64_t& out) const;
};

// Reads blanks, an optional sign, digits with "." or `decimalSeparator` as decimal point
// (at least one digit), an optional exponent (E or e, optional sign, digits), blanks.
bool parseDecimalText(const QString& text, QChar decimalSeparator, DecimalText& out);

}  // namespace corvalt
