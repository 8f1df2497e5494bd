// Registers the windows of other sums, advances, the per-activity upkeep and the
// take-over of bonuses.
#pragma once

void RegisterPaySumsWindows();
