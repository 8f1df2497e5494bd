// The flat lists that the grid fills itself from the database over a connection of
// its own, one row per employee or per day: the head count per day of the month
// behind the disabled-persons quota (LsStNrMedHandipeZile).
#pragma once

namespace modLsStPl {

void LsStNrMedHandipeZile();

// Registers the lists with the dispatcher (done once when the library loads).
void RegisterFlatLists();

}  // namespace modLsStPl
