// One employee's month computed as the run computes it, up to the store: the steps
// around CalcBrut that the run (PayRun::compute) and the pay sheet's recalculation
// (FisaSalHook.cpp) share, and the deduction routines the net pay fills in.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pay/PayRecord.h"
#include "payrun/CalcBrut.h"
#include "payrun/RunResults.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::plugins {
class IParticCalcBrut;
}

namespace corvalt::payrun {

namespace myModSF {

// The deduction routines of the run, filled in by the net pay. A routine left empty
// is not called and its field keeps its value.
struct RunDeductionSteps {
    std::function<corvalt::Currency(const MonthParams& p, int32_t marca)> CalcDeRetinut;
    std::function<corvalt::Currency(const MonthParams& p, int32_t marca, corvalt::Currency amount)>
        CalcRetineri;
    std::function<void(const MonthParams& p, const PayRecord& rcs)> CalcRestPl;
};
RunDeductionSteps& DeductionSteps();

}  // namespace myModSF

// One employee's month computed as the run computes it, up to the store: the
// plug-in's xReCalc (when a plug-in is given), CalcBrut, xReCalc again, the planned
// deductions, the deductions made and the rest to pay. `complete` false: the month
// must not be stored (CalcBrut ended in stages 1 to 9, or a deduction step failed);
// `stopped`: CalcBrut's stop signal came. `failures` in the order they came, each
// marked with whether the employee is stored with it.
struct EmployeeComputation {
    bool complete = true;
    bool stopped = false;
    std::vector<RunFailure> failures;
};
// `month`: the month's parameters, built once for the run; null, as the initialisation
// left them.
EmployeeComputation ComputeEmployee(const myModSF::PayRecord& rec, int32_t marca,
                                    corvalt::plugins::IParticCalcBrut* plugin,
                                    const MonthParams* month = nullptr);

}  // namespace corvalt::payrun
