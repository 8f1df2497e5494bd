// A deterministic month of many employees in one unit, on the shared test database,
// for the payroll run's tests and benchmarks: the same arguments give the same rows.
#pragma once

#include <memory>

namespace stravon {
class DBConnection;
}

namespace payrun::testing {

struct BenchMonthOptions {
    int employees = 10000;
    int firstMarca = 1000;
};

// Adds the employees to the fixture's working month of `conn` (its unit, its
// configuration) in one transaction, and switches the unit's calculation switches of
// the current year on.
void FillBenchMonth(stravon::DBConnection& conn, const BenchMonthOptions& options = {});

}  // namespace payrun::testing
