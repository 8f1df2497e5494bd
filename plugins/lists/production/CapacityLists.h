// The lists of one employee's capacity and of one work phase, each per day, week
// or month by the period combo, and the month's norm list. They share the heading
// steps and the frame of the production lists; the totals are the level totals.
#pragma once

namespace quillar929 {

class ListPart;

// The period combo's choice: 0 the day, 1 the week, 2 the month; anything else
// prints nothing.
void LsCapacitPers(ListPart& part);
void LsFazeDeLucru(ListPart& part);
void LsNorme(ListPart& part);

}  // namespace quillar929
