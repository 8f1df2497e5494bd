// The month's hold lent to the annual leave window's general take-over of the leave
// bases (time/annualleave, below this library): it rewrites every employee's leave
// row, so it holds the month as the run, the closing and the import do.
#include <memory>

#include "payrun/MonthWriters.h"
#include "time/annualleave/mod_Conced.h"

namespace corvalt::payrun {

namespace {

std::shared_ptr<void> holdForTakeOver(const QString& work, QString* refusal) {
    return TakeMonthFor(work, refusal);
}

const bool kTakeOverHeld = [] {
    time::mod_Conced::LendMonthHolding(&holdForTakeOver);
    return true;
}();

}  // namespace

}  // namespace corvalt::payrun
