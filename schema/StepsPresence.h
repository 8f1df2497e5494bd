// The detailed daily presence register as the database keeps it, and its server
// re-initialisation CORV_Corvalt_ReinitializarePontajZilnic(unit, year, month,
// employee, account): the employee's rows of that month in pDPontZi are deleted and
// one row is written for each working day of the month calendar (pCaLun, TipZ above
// 0) with the work place of the employee's month row, the shift and work team of his
// month extension (0 without them), "Pontat" his whole hours per day when they are 1
// to 8 and "8" otherwise, Regie 0 and Oper the account. Runs on the caller's
// connection, inside the caller's transaction.
#pragma once

#include <QString>

#include "platform/value/Value.h"

namespace corvalt::schema::presence {

inline constexpr const char* kTable = "pDPontZi";
inline constexpr const char* kReinit = "CORV_Corvalt_ReinitializarePontajZilnic";

// The "Pontat" of a re-initialised day for the employee's hours per day.
QString PontatOfHours(const corvalt::Value& oreZi);

// Registers the re-initialisation (done once when the schema library loads).
void RegisterPresenceRoutines();

}  // namespace corvalt::schema::presence
