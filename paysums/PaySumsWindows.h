// Registers the windows of other sums, advances, the per-activity upkeep and the
// take-over of bonuses.
#pragma once

namespace corvalt::paysums {

void RegisterPaySumsWindows();

}  // namespace corvalt::paysums
