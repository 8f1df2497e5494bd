// The question the recalculation window and the pay sheet's recalculation ask before
// they compute a month with gaps (MonthChecks.h): the gaps listed in the box's detail.
#pragma once

#include <vector>

#include "pay/ModSF.h"
#include "pay/MonthChecks.h"

namespace corvalt::pay {

namespace myModSF {

// True without a question when there is no gap but informations (each written to the
// log), else true only on Yes; the question lists the gaps, not the informations.
bool ComputeDespiteGaps(const std::vector<MonthGap>& gaps);

}  // namespace myModSF

}  // namespace corvalt::pay
