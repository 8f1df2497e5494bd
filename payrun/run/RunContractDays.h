// The days of active contract of the run's employees (the minimum base of Ordinance
// 16/2022), counted by the run itself. The routine Corvalt_ZileContractActiv reads
// some ten rows of its own for each employee it is called for; the run calls it for
// every employee. While a scope is open, the run reads those rows for a stretch of its
// employees at a time (schema/ContractDaysStretch.h): the same days, with a few
// statements a stretch instead of some twenty an employee.
//
// What a stretch holds stands for as long as the run lasts: nothing of the run writes
// those rows before the employee's own computation has counted his days (his store
// writes his timesheet after it, and a computation done again begins from his rows as
// they were). Closed, in the literal mode of the tests, on another connection or
// month, or for an employee not among the run's month rows, nothing is known: the
// caller calls the routine.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shell/MonthParams.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::payrun {

class RunContractDaysScope {
public:
    // `stretch`: the employees whose rows are read at a time (as EmployeeRowsScope's).
    explicit RunContractDaysScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch = 1024);
    ~RunContractDaysScope();
    RunContractDaysScope(const RunContractDaysScope&) = delete;
    RunContractDaysScope& operator=(const RunContractDaysScope&) = delete;
};

// The days of active contract of `marca` in the month of `p` (the unit CCod_Unit), as
// the routine counts them for either kind; nullopt where the run knows nothing (above).
// A failure of a stretch's reading reaches the caller, as the routine's would.
std::optional<int32_t> RunContractDays(const MonthParams& p, int32_t marca);

}  // namespace corvalt::payrun
