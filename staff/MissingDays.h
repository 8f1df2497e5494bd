// The working days of the working month that an employment leaves out, and the hours
// a new employee of the month starts with.
#pragma once

#include <QDate>

#include <cstdint>

#include "platform/value/Value.h"

namespace corvalt::staff {

// The date a stored date value holds; invalid for none.
QDate DateOf(const corvalt::Value& v);

// The working days of the working month before the hire and from the leaving day on,
// capped at the month's working days (GCf_ZiNorm); -1 when the dates leave nothing
// out of the month (neither falls in it). A working day is one of the unit's calendar
// of the month; a month without its calendar counts Monday to Friday.
int MissingWorkingDays(const QDate& hire, const QDate& leave);

// Inside the caller's transaction: the month row of `marca`, just added to the
// month, given the hours the month's opening gives everyone for the days he is in
// the unit ((GCf_ZiNorm less his missing days) times his hours a day) and those
// missing days.
void StartMonthHours(int32_t marca, const QDate& hire, const QDate& leave);

}  // namespace corvalt::staff
