// The payroll windows registered with the action dispatcher: the compensation and
// indexation, the debts and deductions of the employees, the gross-from-net calculator.
#pragma once

namespace corvalt::pay {

void RegisterPayWindows();

}  // namespace corvalt::pay
