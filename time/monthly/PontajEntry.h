// The timesheet's typed figures, as the pay elements take them in window mode: the
// window reads them from its boxes at each call and shows what an element gives back.
#pragma once

#include "pay/Entries.h"
#include "shell/WindowControls.h"

namespace corvalt::time::timemonthly {

// The typed hours, days and bases of the timesheet window w, each the text of its box.
pay::myModSF::TimesheetEntry TimesheetEntryOf(const corvalt::shell::WindowControls& w);
// The same of the open timesheet window.
pay::myModSF::TimesheetEntry OpenTimesheetEntry();

// The meal-ticket figures of w (its two ticks, the hours worked, the delegation days,
// the number), and the figures kTichMasa gave back shown in w: the ticks and the
// number always, the value when the element set it.
pay::myModSF::MealTicketEntry MealTicketEntryOf(const corvalt::shell::WindowControls& w);
void ShowMealTickets(const corvalt::shell::WindowControls& w, const pay::myModSF::MealTicketEntry& e);

}  // namespace corvalt::time::timemonthly
