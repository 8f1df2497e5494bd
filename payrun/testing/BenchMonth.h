// A deterministic month of many employees in the fixture's unit and working month,
// for the payroll run's tests and benchmarks: the same options give the same rows.
//
// Every employee has the three base-salary components (one a percentage that joins
// the base), the five increments (two percentages, one by seniority tranche, one
// fixed sum, one paid by the hour) and meal tickets; leave days for 15 % of them, a
// sick-leave certificate for 10 %, two debts (one fixed, one a percentage of the net)
// for 20 %, one to three dependants for 30 %, and 5 % work part-time.
#pragma once

namespace stravon {
class DBConnection;
}

namespace corvalt::payrun::testing {

struct BenchMonthOptions {
    int employees = 10000;
    int firstMarca = 1000;
};

// Adds the employees with their month rows to the connection's database (which has
// the fixture), in one transaction; the fixture's own employees of the month get the
// same 8-hour norm.
void FillBenchMonth(stravon::DBConnection& conn, const BenchMonthOptions& options = {});

// The configuration the month is computed with: the fixture's working month, the
// three components and five increments, meal tickets and the year's legal switches.
void ApplyBenchConfiguration();

}  // namespace corvalt::payrun::testing
