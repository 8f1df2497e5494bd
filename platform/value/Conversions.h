// Text readers and writers shared by the value conversions and the display
// formats. Library-internal.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <string>

#include "platform/value/Value.h"

namespace corvalt {

struct Regional;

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

// A double as the original language printed it: `significant` digits at most, trailing
// zeros dropped, scientific ("1,5E+15", "1E-05") from 10^significant up and below 10^-4.
QString formatGeneralNumber(double d, int significant, QChar decimalSeparator);

// Reads an ISO date or date and time, a date in the order of the regional short date
// (separators ".", "/" or "-", two-digit years placed by the regional window) with an
// optional time "h:mm[:ss]" [AM|PM], or a time alone (a Date on day 0).
bool parseDateText(const QString& text, const Regional& regional, Date& out);

}  // namespace corvalt
