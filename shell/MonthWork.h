// A work that rewrites the rows of the unit's working month as a whole, from a window
// below the payroll run's area (the indexation of the salaries, the take-over of
// computed bonuses): it holds the month for as long as it writes, as the run, the
// closing, the opening and the import hold it, so that none of them mixes its rows
// with the others'. The month's hold is the run's area's (payrun/MonthHold.h), which
// sets the hook when its library loads; the windows know only this hand-over.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "shell/ShellNames.h"

namespace corvalt::shell {

// The month held while it lives, let go of when it goes, however the work ends.
class HeldMonth {
public:
    HeldMonth() = default;
    virtual ~HeldMonth();
    HeldMonth(const HeldMonth&) = delete;
    HeldMonth& operator=(const HeldMonth&) = delete;
};

// The open unit's working month held for `work` (as the messages name it); empty
// when another work holds it or it was closed meanwhile, the clerk then told so.
using MonthHolding = std::function<std::unique_ptr<HeldMonth>(const QString& work)>;
MonthHolding& MonthHoldingHook();

// The pay sheet's recalculation of employee `marca`, as the month's holder names it.
QString SheetWork(int32_t marca);

// The hook's hold for `work`. In a program without the run's area (the windows' own
// test suites) nothing else can hold the month: the hold then holds nothing.
std::unique_ptr<HeldMonth> HoldWorkingMonth(const QString& work);

}  // namespace corvalt::shell
