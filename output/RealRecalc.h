// The recomputation of the output records into the pay inputs: every record of
// an employee valued again from the month's catalogues (duration, night minutes,
// settled amounts, norm-time equivalent, cost centre and account), and the
// piece-work and time-work totals written into his extension row, which the
// payroll run reads. Also the catalogue and pay lookups the output window and the
// recomputation share. All of it works on the month context (unit, year, month,
// and the archive twins while an archived month is consulted).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::output::RealRecalc {

// Rule R: half up while the month is in new lei (GCf_InRon), else half to even;
// the value is num / den, rounded to `decimals` places and returned scaled by
// 10^decimals.
int64_t RoundRule(int64_t num, int64_t den, int decimals);
// The same with the halves chosen: up (away from zero for a positive value) or to even.
int64_t RoundRuleWith(int64_t num, int64_t den, int decimals, bool halfUp);

// The settled amount in euro and the amount in lei of a piece-work row (pieces x
// value of a piece) and of a time-work row (rate x hours of the span).
struct Amounts {
    double realFaza = 0;
    double leiRz = 0;
};
// `inCurrency` values the row as when the month keeps its amounts in a currency
// (GCf_CuSalVal 1 or more), whatever the switch says.
Amounts PieceAmounts(double pieces, double decoFaza, bool inCurrency);
Amounts PieceAmounts(double pieces, double decoFaza);
Amounts TimeAmounts(double tarif, corvalt::Currency span, bool inCurrency);
Amounts TimeAmounts(double tarif, corvalt::Currency span);

// How an edition recomputes. The standard values every row read and sums those of
// the working month, by the currency switch and the norm-time form of the month;
// edition 254 leaves the rows dated outside the working month as they are, always
// values in the currency and reads norm times to the minute; its phases carry their
// unit of measure and its failures are shown in the program's box (a message and
// a description).
struct Policy {
    bool monthRowsOnly = false;
    bool alwaysInCurrency = false;
    bool minutesOnly = false;
    bool programBox = false;
};
inline constexpr Policy kStandard{};
inline constexpr Policy kQuervana{true, true, true, true};

// The summed norm time as the extension row keeps it: hours right-aligned in three
// places, minutes and (in seconds mode) seconds in two: "  0:00", " 12:05:09".
QString OreEchivText(int64_t norm, bool seconds);

// The phase (Model, Desc_Faza, Deco_Faza, Buc_Norm, Timp_Norm, CentCost) of a
// product code and phase number; null after a failure, which is logged and shown.
// Edition 254's lookup adds the phase's unit of measure (UM) after Deco_Faza.
std::shared_ptr<stravon::DBRecordset> GetRcsModelFaza(const QString& model, const QString& nrFaza,
                                                      const Policy& policy = kStandard);
// Every column of the rate of that code; null after a failure.
std::shared_ptr<stravon::DBRecordset> GetRcsTarife(const QString& codTarif, const Policy& policy = kStandard);
// The employee's hourly rate of the month; 0 after a failure (a missing pay row or
// rate), which is logged and shown.
double GetTarifOrar(int32_t marca, const Policy& policy = kStandard);

// The employee's piece-work records and the totals OreAcord, LeiAcord, RealAco,
// RealBN, OreEchiv, OreNoapA, ProcReal. A failing statement raises.
void RecalcAcord(int32_t marca, const Policy& policy = kStandard);
// The employee's time-work records and the totals OreRegie, RealReg, OreNoapR.
void RecalcRegie(int32_t marca, const Policy& policy = kStandard);

// The whole month in one transaction: the output of employees without a pay row
// of the month, and the month's output of employees without individual output,
// deleted; every other employee recomputed. `progress` gets the whole percents
// shown. A failure rolls everything back and raises. False when the month has no
// employee (after the message).
bool RecalcLuna(const std::function<void(int)>& progress = {}, const Policy& policy = kStandard);

// The percentage of one entry: the norm time of `pieces` of the phase against the
// span from start to end ("hh:mm" texts), when the date lies in the working
// month; half up to two decimals.
double CalcProcReal(const QString& model, const QString& nrFaza, const QString& start, const QString& end,
                    int16_t pieces, const corvalt::Date& date);

}  // namespace corvalt::output::RealRecalc
