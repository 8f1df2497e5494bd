#include "schema/StepsLater.h"

namespace corvalt::schema {

void ApplyCodesStep(StepContext& step) {
    (void)step;
}

}  // namespace corvalt::schema
