// Step "staff-room.1": the debt lines (pDatorii) and the sick-leave certificates
// (pFoiBoala) of the month, whose instalments and sums every payroll run rewrites, get
// room in their pages for their next versions on PostgreSQL, as the employees' rows
// of the month do (core-room.1). After the debts' own step, which rebuilds pDatorii.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void apply(StepContext& step) {
    for (const char* table : {"pDatorii", "pFoiBoala"}) step.ensureFill(QLatin1String(table), kRewrittenRowsFill);
}

const StepRegistration room{"staff-room", 1, "Loc in pagini pentru datoriile si foile de boala rescrise de calcul",
                            apply};

}  // namespace

}  // namespace corvalt::schema
