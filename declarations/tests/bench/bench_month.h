// The month the declarations' benchmarks run on: the shared fixture in context (unit,
// May 2024, working month) with FillBenchMonth's employees.
#pragma once

#include "data/DBConnection.h"
#include "pay/run/testing/BenchMonth.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace declbench {

inline void OpenBenchMonth(int employees) {
    namespace fixture = corvalt::fixture;
    DBConn = fixture::CreateFixtureDatabase();
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    payrun::testing::FillBenchMonth(*DBConn, {employees});
}

}  // namespace declbench
