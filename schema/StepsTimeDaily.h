// The daily timesheet of daily mode 1 as the database keeps it: the days of a
// month that lie outside an employee's contract, shared by the program's marking
// of a row and the server initialisation SP_CORV_InitPontZi(unit, year, month,
// employee or 0, 0), which (re)writes the rows of a month from the calendar.
#pragma once

#include <vector>

#include "platform/value/Value.h"

namespace corvalt::schema::daily {

// The name under which the initialisation is registered.
inline constexpr const char* kInitPontZi = "SP_CORV_InitPontZi";

// The days of the month (1 .. its last day) that lie before the hire date or after
// the leaving date, when the date that bounds them falls inside the month:
// - only the leaving date, inside the month: the days after it;
// - only the hire date, inside the month: the days before it;
// - hired before the month and leaving inside it: the days after the leaving day;
//   hired inside it and leaving after it: the days before the hire day; both inside:
//   the days before the hire day and after the leaving day;
// none in every other case, and none when both dates are missing (Null or Empty).
std::vector<int> DaysOutsideContract(int year, int month, const corvalt::Value& hire, const corvalt::Value& leave);

// Registers SP_CORV_InitPontZi (done once when the schema library loads).
void RegisterDailyRoutines();

}  // namespace corvalt::schema::daily
