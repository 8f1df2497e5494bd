// The time lists of the production plug-in: the man-hours of one day per model
// and phase, the output per shift in detail and summarised by model and phase,
// and the employees' achievement percentages of the month.
#pragma once

namespace corvalt::plugins::quillar929 {

class ListPanel;

enum class TimeListKind { OmOre, PeSchimb, PeSchimbCent, ProcReal };

// Builds, previews and releases one of the four lists.
void RunTimeList(ListPanel& part, TimeListKind kind);

}  // namespace corvalt::plugins::quillar929
