// The annual leave a new employee of the month starts with: the unit's days for a
// year, prorated over what is left of the year from his hire.
#pragma once

#include <QDate>

#include <cstdint>

namespace corvalt::staff {

// The fewest working days of annual leave a year the law gives (Labour Code art. 145).
inline constexpr int kLawLeaveDays = 20;

// The unit's days of annual leave a year for a new employee: its one leave table's
// days at no seniority when it has exactly one, never fewer than the law's 20; the
// law's 20 when it has none or several (the clerk picks the table in the salary
// window, which then puts its days in).
int UnitLeaveDays();

// `yearDays` prorated over the calendar days from `hire` to the end of `year`,
// rounded up to a whole day in the employee's favour; the whole `yearDays` for a
// hire before the year, in a later year, or unknown.
int ProratedLeaveDays(int yearDays, const QDate& hire, int year);

// Inside the caller's transaction: the working month's row of `marca`, just added to
// the month, given his days of annual leave for the year.
void StartLeaveDays(int32_t marca, const QDate& hire);

}  // namespace corvalt::staff
