// The set-based pre-pass of the working month: the norm, the base-salary
// components 0 to 9, the base salary, the hourly rates, the monthly salary, the
// hours of vacant posts, the salary for time worked, the meal tickets and the
// increment percents and sums of every employee of the open unit and month, with one
// UPDATE per element (per component or increment slot) on the current tables
// pCorvalt and pExtensii. The unit, the month and the configuration numbers go into
// the statements as bound values; the SQL trace takes each statement with its values
// written in.
//
// Each step returns true when its statements ran and false after a failure, which it
// logs and shows in a stop box itself; statements of the step that ran before the
// failure stay applied (there is no transaction around the pass).
//
// A row whose Ore_Zi or Ore_normat is 0 does not fail a statement: its hourly rates
// become 0 and the values that divide by those hours (Norma, the number of meal
// tickets, the base sum of an increment derived from the norm) stay as they are.
#pragma once

#include <cstdint>

#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace mod_CalcTurbo {

// Every step below, in order; the slot loops stop at the first slot that fails, a
// failed step does not stop the later ones.
void kT_CalcTurbo(const MonthParams& p);

bool kT_Norma(const MonthParams& p);
// Component j (0 to 9): cleared when not in use, else its amount from its percent of
// the salary and of the earlier components that join the base, or its fixed amount
// rounded.
bool kT_IndemnSBz(const MonthParams& p, int16_t j);
// Salar plus the components in use, rounded by F_Rot when the base-salary rounding
// is on.
bool kT_SalBaza(const MonthParams& p);
bool kT_Tar_OLunOMed(const MonthParams& p);
// TOLun for an even network (Retea), TOMed for an odd one.
bool kT_TarifOrar(const MonthParams& p);
bool kT_SalLuna(const MonthParams& p);
bool kT_OreEfLucVacant(const MonthParams& p);
bool kT_SalEfLuc(const MonthParams& p);
// CuTichMasa by the unit's rule of who gets tickets; NrTichMasa of those marked and
// not excepted (left as typed under the manual rounding); the unmarked lose the
// exception and the number.
bool kT_TichMasa(const MonthParams& p);
// The bracket percent of slot i (0 to 29); an inactive slot is cleared. Employees
// for whom the slot is active and who match no bracket are counted in one warning
// and get 0.
bool kT_PrSpor(const MonthParams& p, int16_t i);
// The monthly sum of slot i from its percent of the base salary or of its base sum,
// or from its sum per working day.
bool kT_SumSpor(const MonthParams& p, int16_t i);
// The amounts Lei_Sp<i> are computed per employee in the payroll run: nothing to do.
bool kT_LeiSpor(int16_t i);

}  // namespace mod_CalcTurbo

}  // namespace corvalt::pay
