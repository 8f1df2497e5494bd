// The works besides the run, the closing, the opening and the import that rewrite
// rows of the unit's working month which the run computes or the closing archives:
// the indexation of the salaries, the take-over of computed bonuses, the pay sheet's
// recalculation of one employee and the set-based pre-pass (Turbo). Each holds the
// month for as long as it writes, as the run holds it: while another clerk's run,
// closing, opening or import holds the month the work is refused, the clerk told what
// holds it, and nothing is written; the hold goes with its scope, however the work
// ends. The windows below the run's area reach it through shell/MonthWork.h, whose
// hook this area sets when its library loads.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "payrun/MonthHold.h"
#include "shell/MonthWork.h"

namespace corvalt::payrun {

// The pre-pass as the messages name it.
inline const QString kWorkTurbo = QStringLiteral("Turbo");
// "Recalcul pentru marca 7": the pay sheet's recalculation of the employee.
using shell::SheetWork;

// The open unit's working month held for `work`; empty when another session holds it
// or the month was closed meanwhile, `refusal` then the message that says which (the
// run's refusals), the clerk not told: for a window that tells it in its own box.
std::unique_ptr<MonthHold> TakeMonthFor(const QString& work, QString* refusal);
// The same, the clerk told the refusal.
std::unique_ptr<MonthHold> HoldMonthFor(const QString& work);

}  // namespace corvalt::payrun
