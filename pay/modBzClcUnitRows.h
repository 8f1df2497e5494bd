// The month's employee rows that every unit-level sum counts, as a FROM and WHERE
// clause: what the unit totals (modBzClcUnit) and the count of the health-insured
// persons (modDeclAsS) both build their statements on. Defined with the unit totals
// (modBzClcUnit.cpp), beside the helpers of the month and the table names it uses.
#pragma once

#include <QString>

#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace modBzClcUnit {

// " FROM p<Prefix>Corvalt Ps, p<Prefix>Extensii Ex WHERE <the month, the join>"
// + own + " AND Ps.Marca <= <Vacant> AND Ps.InAct = 0" + ExtraWhere: the rows
// every member counts. Prefix is "Arh" or empty (any other text raises error 5).
QString MonthRows(const MonthParams& p, const QString& Prefix, const QString& own, const QString& ExtraWhere);

}  // namespace modBzClcUnit

}  // namespace corvalt::pay
