// The daily-timesheet routines that the windows of other areas call when they open
// or save an employee of the working month (the personal data, pay data, sick leave
// and monthly timesheet windows). The timekeeping library installs the real ones at
// start; until something is installed, the stand-in answers as an empty daily
// timesheet does: every check passes and there is nothing to create.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt {

class DailyTimesheetLink {
public:
    virtual ~DailyTimesheetLink() = default;

    // mod_PontZi.PutPontZiMarca: creates, marks or removes the employee's daily rows of
    // the month and of the month after it from the hire and leaving dates (either may
    // be Null). A failure raises.
    virtual void PutPontZiMarca(int16_t aAnul, int16_t aLuna, int32_t aMarca, const Value& aDataUnit,
                                const Value& aDataPlec) = 0;
    // mod_PontZi.ChecPontZi_DataUnit / ChecPontZi_DataPlec: true when no presence is
    // recorded before (after) the day, in the working month or, with aLunaUrm non-zero,
    // the next one; day 0 examines the whole month.
    virtual bool ChecPontZi_DataUnit(int32_t aMarca, int16_t aLunaUrm, int16_t aZi) = 0;
    virtual bool ChecPontZi_DataPlec(int32_t aMarca, int16_t aLunaUrm, int16_t aZi) = 0;
    // mod_PontZi.GetZiSapt: the weekday from Monday 1 to Sunday 7.
    virtual int16_t GetZiSapt(const Date& aData) = 0;
    // mod_Brevik.PutInActLCrt (edition 252): the month's activity flag of the employee
    // (-1: every employee). False after the error box.
    virtual bool PutInActLCrt(int32_t aMarca) = 0;
};

// The installed routines, or the stand-in. Never null.
DailyTimesheetLink& DailyTimesheet();
// Installs the real routines (the timekeeping library, at start); null puts the
// stand-in back (tests).
void SetDailyTimesheet(std::shared_ptr<DailyTimesheetLink> aLink);

}  // namespace corvalt
