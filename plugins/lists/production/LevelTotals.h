// The level totals of the production lists: per-group totals of the output
// fields kept as the properties "Level1" (the innermost group) to "Level<n>" of the
// fields of the list's own record set, with the time arithmetic of the output
// records. Ore is hours.minutes (7.30 is 7 h 30 min) and totals minutes; Ore_Ech is
// "hh:mm" (minutes) or, with the month's MkTEch switch, "hh:mm:ss" (seconds), read
// by character position.
#pragma once

#include <QString>

#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::plugins::quillar929 {

using Recordset = std::shared_ptr<stravon::DBRecordset>;

// The full field set (Ore, Real_Faza, LeiRz_Faza, Buc_Faza, Ore_Ech), or with
// `tariff` the first three only.
void InitLevelTotals(const Recordset& rs, int levelCount, bool tariff);
// Level 1: the current row into the level 1 totals; level k > 1: the level k - 1
// totals into the level k totals.
void AddLevelTotals(const Recordset& rs, int level, bool tariff);
void ResetLevelTotals(const Recordset& rs, int level, bool tariff);
// The total of `level` of the field.
double LevelTotal(const Recordset& rs, const QString& field, int level);

// The minutes an Ore value counts: 60 × its whole hours + its two decimals as
// minutes (7.75 counts 495).
double OreMinutes(const corvalt::Value& ore);
// What an Ore_Ech text counts: with `seconds`, 3600 × characters 1-2 + 60 ×
// characters 4-5 + the last two characters; else 60 × characters 1-2 + the last
// two. A group of characters counts the number of its leading digits (0 when none).
double OreEchUnits(const QString& text, bool seconds);
// A total of minutes as "h:mm", of seconds as "h:mm:ss" (the total rounded to a
// whole number first, a half to the even neighbour).
QString HoursMinutes(double minutes);
QString HoursMinutesSeconds(double seconds);
// The hours of one row as stored: whole hours, ":", the two decimals ("7:75").
QString RowHours(const corvalt::Value& ore);

}  // namespace corvalt::plugins::quillar929
