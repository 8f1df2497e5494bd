// The rules of the monthly timesheet that need no window: the kind of each
// increment slot, the column list of the extension record, the formats of the
// guard-hour boxes, the bases shown by the base switches, and the arithmetic of the
// recounts (days accounted for, leave balance, suspension days, meal tickets).
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::time::timemonthly {

// How an active increment slot appears on the timesheet.
enum class SporKind { None, Hours, Percent, NotGranted };

// The slot's kind from the increment table GCf_Sp. One test serves filling,
// copying back, the column list, the layout, enabling, colouring and the increment
// recount alike, so that each slot owns exactly one control: a percentage slot
// that also has a fixed sum (SFL_Sp + SFZ_Sp > 0) is no percentage row, and falls
// to the not-granted kind when its monthly sum is set.
SporKind KindOfSlot(int slot);
// The active slots of one kind, in slot order: element j of the kind's control
// array belongs to slot SlotsOfKind(kind)[j].
std::vector<int> SlotsOfKind(SporKind kind);

// ",Lei_75,Zile75,..." : the columns of the extension record by configuration.
QString ExtColumnList();

// The guard box k (0..3): maximum length and format from GCf_FmtOreGarda.
struct GuardFormat {
    int length = 0;
    QString format;
};
GuardFormat GuardBoxFormat(int k);
// The caption of guard box k for n shown boxes; empty keeps the designed caption.
QString GuardCaption(int k, int n);

// Number formats by the currency flag.
QString RateFormat();        // "#######0.00" / "#####0.0000"
QString DayBaseFormat();     // "######0.00" / "####0.0000"
QString HourBaseFormat();    // "######0.0000" / "####0.0000"

// The rates a base switch reads from the employee's month row.
struct Rates {
    corvalt::Value tarifOrar, toMed, toLun, toMedRef;
    double oreZi = 0;
};
// The text a day base box shows for base switch `mode`, the stored base `stored`
// (Null shows "0"); nullopt keeps the box's text. `factor` multiplies the computed
// bases (0.75 for the parents' days); `mode` is taken as given (the caller maps
// 10..14 to 0..4). `obligations` applies the civic-obligation exceptions (5 is a
// stored base, every Null shows "0.00").
std::optional<QString> DayBaseText(int mode, const corvalt::Value& stored, const Rates& r, double factor = 1.0,
                                   bool obligations = false);
std::optional<QString> HourBaseText(int mode, const corvalt::Value& stored, const Rates& r);

// The days accounted for: hours / hours per day rounded half up; 0 without hours per day.
double DaysOfHours(double hours, double oreZi);
// Leave used this year: the box's days replace the month's stored days.
double LeaveUsed(double typed, double storedYear, double storedMonth, double compensatedBefore,
                 double compensatedNow);
// The meal tickets before rounding, by GCf_LimTicMasa; a division by a zero
// Ore_Zi, Ore_normat or GCf_ZiNorm gives 0.
double TicketCount(double hours, double oreZi, double oreNormat);

// The numeric value of a field or configuration value: Null, Empty or a text that
// is no number give 0.
double Num(const corvalt::Value& v);

}  // namespace corvalt::time::timemonthly
