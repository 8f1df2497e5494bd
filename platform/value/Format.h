// Display formats: the original language's Format rules for the patterns the
// system writes (numbers, percentages, dates and times, named formats).
#pragma once

#include <QString>

#include "platform/value/Value.h"

namespace corvalt {

struct Regional;

// Formats `v` with `pattern` in the current regional setting. An empty pattern gives
// the value's text (as Value::toText: Null and Empty give ""). A text value is read as a
// number or a date first; a text that is neither comes back as it is.
//
// A pattern holding any of the letters d m y h n s (outside quotes) is a date pattern,
// every other one a numeric pattern.
//
// Numeric patterns: 0 (digit or zero), # (digit or nothing), "." (decimal separator,
// written as the regional one), "," between digit placeholders (thousands grouping with
// the regional separator) or right after the last one (divides by 1000), % (times 100),
// literal text in quotes or after "\", any other character as it is. Up to four sections
// separated by ";": positive; negative (written without an automatic minus); zero; Null.
// An empty negative or zero section falls back to the first. Halves round away from
// zero on the decimal digits of the value (doubles taken with 15 significant digits,
// singles with 7, as the original printed them, so 2.675 gives "2,68"). A number that
// rounds to zero in the first section is written without a minus sign.
//
// Date patterns (letters in either case): d dd (day), ddd dddd (regional day names),
// ddddd (regional short date), m mm (month), mmm mmmm (regional month names), y (day
// of the year), yy yyyy (year), h hh (hour, 0-23), n nn (minute), s ss (second); "m"
// or "mm" right after an hour or right before seconds, literal text between, means
// minutes. "/" and ":" are written as they stand, so "dd/mm/yyyy" always gives slashes
// and "dd.mm.yyyy" dots whatever the regional date separator: the system's callers
// read such texts back with those separators. Sections do not apply to date patterns.
QString Format(const Value& v, const QString& pattern);

// The same with an explicit regional setting.
QString Format(const Value& v, const QString& pattern, const Regional& regional);

}  // namespace corvalt
