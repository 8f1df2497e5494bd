// The labour-inspectorate declaration's take-over from the month's pay, on the
// clerk's yes: the head count, the month's gross fund and the commission at the
// month's rate (or the rate chosen in the list where the month gives none), the
// December 2005 amounts and the correction tick cleared, the representative from
// the unit; written to the month's row in one transaction and given to the record
// in memory, which is then shown.
#pragma once

#include <functional>

namespace corvalt::declarations {
class DecITMFields;
}

namespace corvalt::declarations::DecITMTakeOver {

// `showRecord` shows the record in the window's boxes once it took the figures.
void TakeOver(const DecITMFields& fields, const std::function<void()>& showRecord);

}  // namespace corvalt::declarations::DecITMTakeOver
