#include "schema/StepsLater.h"

namespace corvalt::schema {

void ApplyParamsStep(StepContext& step) {
    (void)step;
}

}  // namespace corvalt::schema
