// The display formats' patterns written out for the values below Value: a date, the
// exact digits of a number. Value writes its dates with them and Format (Format.h)
// reads a Value into one of these first. Library-internal.
#pragma once

#include <QString>

#include "platform/value/Conversions.h"
#include "platform/value/Date.h"
#include "platform/value/DecimalText.h"

namespace corvalt {

struct Regional;

// Whether `pattern` holds one of the letters d m y h n s outside quotes (a date
// pattern); every other pattern is numeric.
bool isDatePattern(const QString& pattern);

// `date` written with the first section of the date pattern `pattern` (Format.h
// describes the letters).
QString formatDate(const Date& date, const QString& pattern, const Regional& regional);

// `number` written with the numeric pattern `pattern`: the negative section for a
// number below zero, the zero section for zero, the first otherwise (Format.h
// describes the sections and the placeholders).
QString formatNumber(DecimalText number, const QString& pattern, const Regional& regional);

// The Null section of a numeric pattern (its fourth), "" when it has none.
QString formatNullSection(const QString& pattern, const Regional& regional);

}  // namespace corvalt
