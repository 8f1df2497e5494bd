// The gross pay element functions of an employee's month: the base salary and its
// components, the increments and their totals, the hourly rates, the planned
// advance, the meal tickets, the leave days taken, and the small helpers they share
// (products, tranche lookup, hourly rate).
//
// Calling pattern. An element function reads the employee's month row through one
// or two records (PayRecord, over the payroll run's joined recordset or the
// timesheet's two recordsets) or, with onScreen = -1, the boxes of the open window
// (frmC_Pontaj, or frmC_DaSal where a function says so), read as the number at the
// start of their text. showMsg = -1 lets a function show its data-error and
// unlisted-mode boxes; any other value keeps them quiet. Boxes of failures caught by
// a function's own handler are shown regardless.
//
// Failures. A function with its own handler logs, shows its box and returns 0; one
// without lets the error reach its caller. Either way a failure that the function
// swallows (its handler, a data error, an unlisted mode) leaves a failure record,
// LastFailure(), that the caller reads after the call; a call that succeeds leaves
// none.
//
// Numbers. Amounts are corvalt::Currency; bases and rates doubles; products and
// rounding work on exact decimals (modGenerals::Dec), a double entering with its
// first 15 significant digits.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace myModSF {

// What a failing element function leaves for its caller.
struct Failure {
    QString function;     // "kTarifPeOra"
    int number = 0;       // the error number (5 for a data error or an unlisted mode)
    QString description;  // the error's text, or the sentence of the function's box
};

// The failure of the last outermost element function call; empty when that call
// succeeded.
std::optional<Failure> LastFailure();

// ---- General helpers ----

// aSalarBaza / aOreCalcul in double. Hours 0 or negative give 0, with the stop box
// "Numarul de ore de calcul trebuie sa fie pozitiv ..." when showMsg = -1; a
// quotient beyond the double range gives 0 after its logged error and box.
double kTarifPeOra(double aSalarBaza, float aOreCalcul, int16_t showMsg);

// ---- Annual leave ----

// Leave days taken in the year up to and including the working month: the days of
// months 1 to month-1 kept two characters each in pConcStat.CoEf, plus the month's
// pExtensii.zConc. A failure is logged and boxed and gives the days summed until it.
int16_t kZiConcEf(int32_t aMarca);

}  // namespace myModSF
