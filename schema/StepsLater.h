// The upgrade steps of the code tables, the pickers and the general parameters,
// each in a file of its own: 7 code tables, 8 pickers and work-place access,
// 9 general parameters.
#pragma once

#include "schema/Schema.h"

namespace corvalt::schema {

void ApplyCodesStep(StepContext& step);
void ApplyPickersStep(StepContext& step);
void ApplyParamsStep(StepContext& step);

// The spellings of what these steps add, made known to the data library whenever
// a database is prepared (PostgreSQL returns names in lower case).
void RegisterCodesSpellings();
void RegisterPickersSpellings();
void RegisterParamsSpellings();

}  // namespace corvalt::schema
