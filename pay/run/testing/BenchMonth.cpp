#include "pay/run/testing/BenchMonth.h"

namespace payrun::testing {

void FillBenchMonth(stravon::DBConnection&, const BenchMonthOptions&) {}

}  // namespace payrun::testing
