// The month's windows and routines, registered with the action dispatcher: the
// archive consulting, the work place's export and import, the archive unlock
// script, the month closing and the month reset, and the month's calendar for the
// working days of the month parameters.
#pragma once

namespace corvalt::month {

void RegisterMonthWindows();

}  // namespace corvalt::month
