// Step "core-room.1": the employees' rows of the month that every payroll run rewrites
// (pCorvalt, pExtensii, pConcStat) get room in their pages for their next versions, on
// PostgreSQL. A run rewrites each employee's rows of the three tables; without the
// room, each new version goes to another page and every index of the table is written
// again for it. The months opened after the step fill their pages so; the rows of a
// month stored before it move once, at their next rewrite.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void apply(StepContext& step) {
    for (const char* table : {"pCorvalt", "pExtensii", "pConcStat"})
        step.ensureFill(QLatin1String(table), kRewrittenRowsFill);
}

const StepRegistration room{"core-room", 1, "Loc in pagini pentru randurile rescrise de calculul lunii", apply};

}  // namespace

}  // namespace corvalt::schema
