// Text readers and writers shared by the value conversions and the display
// formats. Library-internal.
#pragma once

#include <QChar>
#include <QString>

#include "platform/value/Date.h"
#include "platform/value/DecimalText.h"

namespace corvalt {

struct Regional;

// A double as the original language printed it: `significant` digits at most, trailing
// zeros dropped, scientific ("1,5E+15", "1E-05") from 10^significant up and below 10^-4.
QString formatGeneralNumber(double d, int significant, QChar decimalSeparator);
// The same text written at the end of `out`.
void appendGeneralNumber(QString& out, double d, int significant, QChar decimalSeparator);

// Reads an ISO date or date and time, a date in the order of the regional short date
// (separators ".", "/" or "-", two-digit years placed by the regional window) with an
// optional time "h:mm[:ss]" [AM|PM], or a time alone (a Date on day 0).
bool parseDateText(const QString& text, const Regional& regional, Date& out);

}  // namespace corvalt
