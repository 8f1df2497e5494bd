// The module's own bookkeeping of failures and the texts its handlers share.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "pay/Entries.h"
#include "pay/ModSF.h"
#include "pay/myModSF.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/MonthParams.h"

namespace corvalt::shell {
class ValueMatrix;
}

namespace corvalt::pay {

namespace myModSF::detail {

inline const QString kCr2 = QStringLiteral("\r\r");
inline constexpr int kStopIcon = 16;
inline constexpr int kWarningIcon = 48;
// The number a data error or an unlisted mode leaves in the failure record.
inline constexpr int kDataErrorNumber = 5;

// Marks one element function call: the outermost one clears the failure record, so
// that a failure of a nested call stays visible after the outer call.
class CallScope {
public:
    explicit CallScope(const char* function);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    // Records a failure of this function (the first one of the outermost call stays).
    void fail(int number, const QString& description) const;
    void fail(const corvalt::Error& e) const { fail(e.number(), e.description()); }

private:
    const char* function_;
};

// The error being handled (call from a catch block) as a corvalt::Error.
corvalt::Error CurrentError();

// A number as the program prints it in logs and boxes.
QString Num(double d);

// ---- What the families share ----

inline const QString kLf2 = QStringLiteral("\r\n\r\n");

// A cell of a configuration table as a number (Null, empty text: 0).
double Cfg(const ValueMatrix& table, int column, int slot);
// A table's cells as Cfg reads them, converted once. A cell whose reading could fail (a
// text that is no number, a value of no number at all) is read from the table at each
// use, as Cfg reads it.
struct CfgNumbers {
    int rows = 0;
    int cols = 0;
    std::vector<double> numbers;
    std::vector<uint8_t> kept;  // 1: `numbers` holds the cell
    explicit CfgNumbers(const ValueMatrix& table);

    // The cell's number where it is kept.
    const double* find(int column, int slot) const {
        if (unsigned(column) >= unsigned(rows) || unsigned(slot) >= unsigned(cols)) return nullptr;
        const size_t i = size_t(column) * size_t(cols) + size_t(slot);
        return kept[i] ? &numbers[i] : nullptr;
    }
};
// Cfg of the month's increments' tables (Sp, SBz), from their cells converted once for
// the parameters (at the first use: SpCfgMade, SBzCfgMade).
double SpCfgMade(const MonthParams& p, int column, int slot);
double SBzCfgMade(const MonthParams& p, int column, int slot);
inline double SpCfg(const MonthParams& p, int column, int slot) {
    if (const CfgNumbers* n = p.derived.made<CfgNumbers>(shell::MonthDerived::SpNumbers))
        if (const double* v = n->find(column, slot)) return *v;
    return SpCfgMade(p, column, slot);
}
inline double SBzCfg(const MonthParams& p, int column, int slot) {
    if (const CfgNumbers* n = p.derived.made<CfgNumbers>(shell::MonthDerived::SBzNumbers))
        if (const double* v = n->find(column, slot)) return *v;
    return SBzCfgMade(p, column, slot);
}

// A configuration value as a number (Null, empty: 0).
double Num0(const corvalt::Value& v);

// Rot of a double: the value enters the decimal with its 15 significant digits.
double Rot(double value, int mode, double step);

// Decimals of the salary-derived daily bases: 2 in old lei (InRon = 0), else 4.
int16_t DayDecimals(const MonthParams& p);
// RoundHalfUp of a double to `decimals` places.
double Rhu(double value, int decimals);
// a x b on their decimal digits, as a double.
double Times(double a, double b);
// A decimal rounded half up to whole units, as money.
corvalt::Currency RoundedAmount(const Dec& value);
// A typed quantity or base of the timesheet: the row's column, or in window mode the
// number of its figure of the timesheet's entry.
template <class T>
corvalt::Value TypedValue(const PayRecord& rec, const Column<T>& field, TypedFrom from,
                          Figure TimesheetEntry::*figure) {
    if (const TimesheetEntry* t = from.entry()) return corvalt::Value((t->*figure).number());
    return rec[field].value();
}

// The unlisted-mode box "Neimplementat in <function> ..." (with two carriage returns
// (or `breaks`) and "Eroare" when withHeading), shown when showMsg = -1; records the
// failure.
void UnlistedMode(const char* function, bool withHeading, int16_t showMsg, const CallScope& scope,
                  const QString& breaks = kCr2);

}  // namespace myModSF::detail

}  // namespace corvalt::pay
