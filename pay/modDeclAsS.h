// What the unit-level sums need of the health-insurance declaration: the number of
// health-insured persons of the loaded month.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::pay {

namespace modDeclAsS {

// The month's employee rows (p<Prefix>Corvalt with their p<Prefix>Extensii row) with
// ScutAsSA = 0, InAct = 0 and Marca <= GCf_Vacant, under the conditions of ExtraWhere
// (SQL composed by the calling list, each condition beginning with " AND "). A
// failing statement reaches the caller.
int32_t GetNrAsigAsS(const QString& Prefix, const QString& ExtraWhere);

}  // namespace modDeclAsS

}  // namespace corvalt::pay
