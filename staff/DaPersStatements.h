// The statements the personal-data window reads with: the employee's row (with the
// names of his trade and work place and his month flag) and the localities of a
// county whose names hold what is typed.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::staff::DaPersStatements {

// pPerson of the employee of the unit (of the month in context when an archived
// month is consulted), with Den_Mese, Den_LocM and InS.
QString Employee(int32_t marca);
// The localities of the county named `county` whose names hold `typed`, by name.
QString Localities(const QString& county, const QString& typed);

}  // namespace corvalt::staff::DaPersStatements
