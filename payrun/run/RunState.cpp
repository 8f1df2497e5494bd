/*
 * Adds one failure at the end of the run's list, so the positions of earlier ones stay valid.
 */
#include "payrun/run/RunState.h"

namespace corvalt::payrun {

void RunState::list(int32_t marca, const myModSF::StepFailure& f, bool stored) {
    failures_.push_back(RunFailure{marca, f.stage, f.step, f.number, f.text, stored});
}

}  // namespace corvalt::payrun
