#include "schema/StepsLater.h"

namespace corvalt::schema {

void ApplyMonthStep(StepContext& step) {
    (void)step;
}

}  // namespace corvalt::schema
