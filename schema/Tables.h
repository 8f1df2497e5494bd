// The program's tables, grouped as the upgrade steps create them.
#pragma once

#include <vector>

#include "schema/SchemaModel.h"

namespace corvalt::schema {

// The unit row, the month's parameters, calculation switches, pay components,
// sick-leave parameters, tax tables, the parameter table and the bonus caption.
std::vector<Table> ConfigurationTables();

// The ten code tables that every employee row refers to, and the occupation codes.
std::vector<Table> CodeTables();

// The employees and their month rows, and the work-place access list.
std::vector<Table> EmployeeTables();

// Every table of the schema, in creation order.
std::vector<Table> AllTables();

// The characters a text column of these tables holds; 0 when it is no such column.
int TextWidth(const QString& table, const QString& column);

// The number of base-salary component and bonus slots of a month.
inline constexpr int kPaySlots = 30;

// The number of months of pay a kind of sick leave is averaged over (pCfgFB): a
// decimal count, as the parameters window takes it ("6.5").
Column MonthCountColumn(const QString& name);

// The kinds of sick leave, in the column order of the sick-leave parameters.
const std::vector<const char*>& SickLeaveKinds();

}  // namespace corvalt::schema
