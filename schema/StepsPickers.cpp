#include "schema/StepsLater.h"

namespace corvalt::schema {

void ApplyPickersStep(StepContext& step) {
    (void)step;
}

}  // namespace corvalt::schema
