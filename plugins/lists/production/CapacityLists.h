// The lists of one employee's capacity and of one work phase, each per day, week
// or month by the period combo, and the month's norm list. They share the heading
// steps and the frame of the production lists; the totals are the level totals.
#pragma once

namespace corvalt::plugins::quillar929 {

class ListPanel;

// The period combo's choice: 0 the day, 1 the week, 2 the month; anything else
// prints nothing.
void LsCapacitPers(ListPanel& part);
void LsFazeDeLucru(ListPanel& part);
void LsNorme(ListPanel& part);

}  // namespace corvalt::plugins::quillar929
