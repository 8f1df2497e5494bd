// The co-insured certificate (type 14) on Tabulor10.
#pragma once

#include "lists/certificates/mod_LsAdev.h"

namespace corvalt::lists::mod_LsAdev {

// The letterhead or the header picture, the number and date, the employee's identity,
// his co-insured persons and his children under 18 marked for the supplementary
// deduction (rows inserted before the next block when the template's lines do not
// hold them all), the purpose and the signers with their pictures, on the template
// AdeverintaCoasigurat loaded afresh. In an archived month the unit row and the
// dependants come from the archive tables.
void LsAdevCoasigurat(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevCoasigurat();

}  // namespace corvalt::lists::mod_LsAdev
