// The column plans of the extended statements as tables of members: each member of
// rows 2 to 4 (2 to 5 in the five-row layout) has its cell (row, first and last
// column), its caption, the
// fields whose value (or level sum) it shows, its number pictures and its alignment.
// The header writes the captions, the person block the values of a person's row, the
// level block the level sums, all from the same table, so that a value cannot land
// away from its caption. Only the members whose conditions hold are in the table.
#pragma once

#include <QString>

#include "lists/statements/ExtinsMembers.h"

namespace corvalt::lists::modLsStPl::extins {

// The plan for the configuration, window choices and switches in force. nrClasa and
// nrGradatie are the month's counts of rows with a class, resp. a grade.
Plan BuildPlan4R(bool isBz, bool isBzEf, long nrClasa, long nrGradatie);

// The same for the five-row layout.
Plan BuildPlan5R(bool isBz, bool isBzEf, bool oreRealizari, long nrClasa, long nrGradatie);

// The server-named caption of a field (Corvalt_NumeCampStatPlata), else `fallback`.
QString ServerCaption(const QString& field, const QString& fallback);

}  // namespace corvalt::lists::modLsStPl::extins
