// The manufacturing client's productivity metrics of the month for one of its two
// plant groups: the client's routine computes them into its tables, the list reads
// the groups with their lines back, grouped by model.
#pragma once

namespace corvalt::plugins::quillar929 {

class ListPanel;

// Group 1 or 2.
void LsProductivity(ListPanel& part, int group);

}  // namespace corvalt::plugins::quillar929
