// The employees the payroll run names at its end because the personal deduction the
// law gives them was not granted: at their main job (TipAnga 0, "de baza"), "Cu
// deduceri" unticked (CuDeduceri 0), with a gross pay (CastigBrut) above 0 and up to
// the deduction's upper limit (LimSupDeg of the month's parameters: the minimum wage + 2000 lei under the
// rules of 2023). A secondary job gets no personal deduction, so it is not named, nor
// a vacant post (employee number above Vacant). A month without an upper limit
// names nobody: the checks before the run say that it lacks.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "shell/MonthParams.h"

namespace corvalt::payrun {

struct DeductionWarning {
    int32_t marca = 0;  // 0: the line says why the employees could not be read
    QString name;       // Nume_Pren of the month row
    double gross = 0;
    QString text;       // the line the clerk reads
};

// The employees of the open month (working or archived) so, from their stored rows,
// in employee-number order. A failing query gives one line saying so, never a silent
// pass.
std::vector<DeductionWarning> EmployeesWithoutDeduction(const MonthParams& p);

}  // namespace corvalt::payrun
