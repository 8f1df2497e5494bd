// The time arithmetic of production output: days of a month, hh.mm spans (whole
// part hours, the first two decimals minutes) and decimal hours, the span between
// two clock times, its night minutes (22:00 to 06:00) and the norm time of a
// number of pieces of a product phase.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::output::mod_TimeClc {

// The days of the month (28 to 31); month 12 runs to January of the next year.
int16_t GetNrZileLuna(int16_t year, int16_t month);

// An hh.mm span in decimal hours, to four decimals: 7.30 gives 7.5000.
corvalt::Currency OreMinToOre(corvalt::Currency span);

// From h1:m1 to h2:m2 as an hh.mm span between 0.01 and 24.00; an end at or
// before the start runs into the next day (equal times give 24.00).
corvalt::Currency GetInterval(int16_t h1, int16_t m1, int16_t h2, int16_t m2);

// The minutes of that span that fall between 22:00 and 06:00, on either day (0 to 480).
int16_t GetMinNoapte(int16_t h1, int16_t m1, int16_t h2, int16_t m2);

// The minutes of an hh.mm span: 7.30 gives 450.
int64_t SpanMinutes(corvalt::Currency span);

// The norm time of `pieces` pieces of the phase row the recordset is on (its
// Timp_Norm "hh:mm" covers Buc_Norm pieces): "hh:mm:ss" while norm times are kept
// to the second (GCf_MkTEch not 0), else "hh:mm"; " 0" for an empty recordset,
// " 0:00:00" or " 0:00" beyond 24 hours. A value that is not a number raises.
QString GetTimpNorm(stravon::DBRecordset& row, int16_t pieces);
// The same from the phase's values, with the resolution given.
QString TimpNorm(const QString& timpNorm, const corvalt::Value& bucNorm, int16_t pieces, bool seconds);

// A norm text read back at its fixed places: seconds (hh, the characters 4-5 and
// the last two) or minutes (hh and the last two). The blank-led texts read as 0.
int64_t NormFromText(const QString& text, bool seconds);

}  // namespace corvalt::output::mod_TimeClc
