// What the payroll summary's blocks share: the rate of a label, the rounding of a
// contribution, the first row of a statement and its fields, and the probes of the
// tables and functions that a database may or may not have.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl::cent {

using Rs = std::shared_ptr<stravon::DBRecordset>;

// A rate as the labels show it: "#0.00".
QString Pct(const corvalt::Value& rate);
QString Pct(double rate);
// A whole amount: halves upward; with minOne a value strictly between 0 and 1 gives 1.
corvalt::Currency Whole(double x, bool minOne = false);
// The contribution of the sick-leave fund or of the labour chamber: 1 for a value
// strictly between 0 and 1, otherwise rounded half up.
corvalt::Currency AtLeastOne(double x);
// RoundHalfUp to 4 decimals (the rates of the weighted CAS).
double R4(double x);
// A quarter of a base, rounded half up to a whole number.
double Quarter(const corvalt::Currency& base);

// The statement's rows, traced first.
Rs Run(const QString& sql);
// A field of the current row: Null and empty give 0.
double Num(const Rs& rs, const QString& name);
corvalt::Currency Amount(const Rs& rs, const QString& name);

// Whether the database has the table (or view).
bool HasTable(const QString& name);

// The value of a scalar function of the database or of the routine registry, for
// whole-number arguments; Null when it gives no row.
corvalt::Value ScalarOf(const QString& name, const std::vector<int64_t>& args);

// The head count of the month, as the database's own functions give it: the
// average employees per day (decimal arithmetic), from the client's override
// CalculNumarMediuHand_personal when there is one, else from the program's own
// CalculNumarMediuHand. A scalar override gives the average itself.
struct HeadCount {
    bool scalarOverride = false;
    bool overridden = false;
};
HeadCount HeadCountSource();
// The average of the flag (0: all employees, 1: with the suspensions counted) for the
// unique code (0: no dynamic filter).
double AverageEmployees(const HeadCount& source, int flag, int64_t code);

}  // namespace corvalt::lists::modLsStPl::cent
