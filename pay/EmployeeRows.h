// Which employees of the payroll run have rows of the month in the tables of their
// debts and of their sick-leave certificates. Most employees have none, yet each of
// them would ask the server several times (the debts' instalments, dues and
// deductions, the certificates' sums). While a scope is open, the run asks once for
// a stretch of employees, and a statement over the rows of an employee known to have
// none is answered without the server: no rows, and sums that are Null.
//
// The scope is the payroll run's own: it answers for the rows as they stood when a
// stretch was read, so it is opened only where nothing of the run adds such rows
// (no rule plug-in). Closed, in the literal mode of the tests, or on another month
// context, every statement is sent.
#pragma once

#include <cstdint>
#include <memory>

namespace stravon {
class DBConnection;
}

namespace myModSF {

enum class EmployeeTable { Debts, SickLeave };

class EmployeeRowsScope {
public:
    // `stretch`: the employees with rows read at a time.
    explicit EmployeeRowsScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch = 256);
    ~EmployeeRowsScope();
    EmployeeRowsScope(const EmployeeRowsScope&) = delete;
    EmployeeRowsScope& operator=(const EmployeeRowsScope&) = delete;
};

// True when the run knows that the employee has no row of the month in the table
// (p<Table> or pArh<Table> as the month context says); false when he has, when it
// does not know, or outside a scope. Reads the stretch of employees from `marca` on
// when `marca` lies outside what was read.
bool HasNoRows(EmployeeTable table, int32_t marca);

}  // namespace myModSF
