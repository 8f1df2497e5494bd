// Registers the windows of other sums, advances and the take-over of bonuses.
#pragma once

void RegisterPaySumsWindows();
