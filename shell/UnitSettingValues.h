#pragma once
// The unit's settings a window hands, by name, to the scripts and list definitions that
// ask it for them (its GetValue): the base-salary and bonus matrices, the norm days of
// the month and the two exchange rates.

#include <QString>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt {

// The norm days go as the window's scripts read them: the timekeeping windows as a
// short whole number, the declarations' windows as a long one.
enum class NormDaysAs { Short, Long };

// The setting named, or an empty value for a name that is none of them. The matrices
// are the program's own tables, handed over without passing ownership.
Value UnitSettingValue(const QString& name, NormDaysAs normDays);

}  // namespace corvalt
