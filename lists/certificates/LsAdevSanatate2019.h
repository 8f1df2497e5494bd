// The health-insurance certificate of the 2019 form (type 8) on Tabulor4.
#pragma once

#include "lists/certificates/mod_LsAdev.h"

namespace corvalt::lists::mod_LsAdev {

// The unit's identification in the first rows, or the header picture
// antet_adevsan.jpg with those rows hidden; the number and date, the employee's
// identity and hire date, every co-insured person declared in the month from row 16
// (rows inserted before the next block when the template's three lines do not hold
// them all), the purpose and the signers of both sides, on the template
// AdeverintaSanatate2019 loaded afresh. The "Cu coasigurati" flag is not read: the
// co-insured persons are always printed.
void LsAdevSanatate2019(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSanatate2019();

}  // namespace corvalt::lists::mod_LsAdev
