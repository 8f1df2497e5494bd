// A unit's month as a clerk's database holds it, for the payroll run's benchmarks: a
// new unit made by the program's own setup (CreateUnit: the schema with every rule
// marker, the unit's row, the first month's parameters and the law of January 2027,
// its calendar), its pay components typed as a clerk types them, and employees mixed
// as an office's are. Its configuration is the one the program's load gives for it:
// nothing is set by hand.
//
// The employees: about 10 % at the minimum wage, 5 % part-time, 5 % with a
// certificate (ordinary illness 01, maternity 08, emergency 06; half of them begun
// in December), 5 % with annual leave, 1 % with unpaid leave or a suspended contract
// (the month's register of suspensions), 1 % hired in the month, 1 % leaving in it;
// one to three dependants for 30 %, two debts for 20 %. The others have the three
// base-salary components, the five increments and meal tickets.
#pragma once

#include <QStringList>

#include <memory>

namespace stravon {
class DBConnection;
}

namespace corvalt::payrun::testing {

inline constexpr int kUnitMonthUnit = 1;
inline constexpr int kUnitMonthYear = 2027;
inline constexpr int kUnitMonthMonth = 1;

struct UnitMonthOptions {
    int employees = 10003;
    int firstMarca = 1;
};

// A new test database holding the unit's month (a copy of a template made once per
// pass for these options), open, made the program's connection (DBConn) and its
// configuration loaded by LoadUnitMonthConfiguration. Errors raise.
std::shared_ptr<stravon::DBConnection> OpenUnitMonth(const UnitMonthOptions& options = {});

// The same month computed once by the payroll run (the template made once per pass
// is the computed month): the database the other payroll-sized benchmarks read, open
// and its configuration loaded as OpenUnitMonth's. Errors raise, and so does a run
// that did not finish cleanly.
std::shared_ptr<stravon::DBConnection> OpenComputedUnitMonth(const UnitMonthOptions& options = {});

// The unit's configuration loaded as the program loads it at its start (the unit's
// row, the code-0 rows, the month's parameters with the rules its database switches
// on): false when a loader failed.
bool LoadUnitMonthConfiguration();

// What of the month's parameters the run computes with (shell::MonthParams, and the
// month context) differs from what the program's load gives for the database now:
// the names of the values that differ, empty when none does. The load's values are
// in force afterwards. A rule marker missing from the database is named as well.
QStringList UnitMonthDrift();

}  // namespace corvalt::payrun::testing
