// The planned instalment of a debt row by its mode of computing (0 the typed sum,
// 1..13 a percentage of the salary, the base salary, the gross, the earned gross, the
// net ...), taken of the employee's pay record of the month with its extension. One
// rule for the payroll run, which withholds it, and for the debts window, which shows
// it while the line is typed: the window shows what the run will withhold.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "pay/PayRecord.h"
#include "platform/value/Currency.h"
#include "platform/value/Decimal.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

// A column of the employee's pay record: the run's record, or the debts window's row
// of the same columns (pay/DebtsList.h, PayRecordSql).
using DebtRecordField = std::function<corvalt::Value(const myModSF::FieldName&)>;

// The instalment of a row of mode `mode` at `percent` % (`rataPlan`: the typed sum of
// mode 0), rounded half up to the leu; in new lei an instalment above 0 is at least
// 1 leu. `food` names the column of the meal allowance (modes 10 and 11; none: 0).
// Modes 1 and 2 take 75 % of the salary where the month reduces the gross (Law
// 118/2010, new lei); mode 6 pays the hours worked and the paid days (leave, family
// events, obligations, delegation, the days of Law 19/2020, and study days where study
// leave is paid) at the hourly rate; mode 7 the net: the earned gross less the
// employee's contributions, the tax and their differences. None for a mode beyond the
// list (the row keeps its plan). The record's errors (a Null, a column it lacks) reach
// the caller.
std::optional<corvalt::Currency> DebtInstalment(const MonthParams& p, int mode, const corvalt::Dec& percent,
                                                const corvalt::Currency& rataPlan, const DebtRecordField& field,
                                                const QString& food);

}  // namespace corvalt::pay
