// The health-insurance certificate on the 2020 form (type 10) on Tabulor6: the blocks
// of the 2016 form on their own rows, the unit's text header with its logo, the signers
// with their signature pictures, and the period ending on the last day of the month
// for a certificate dated the first day of the next one.
#pragma once

#include "lists/certificates/mod_LsAdev.h"

namespace corvalt::lists::mod_LsAdev {

// A half of the column count as the form divides its header: K / 2 rounded to the
// nearest whole number, a half to the even neighbour (27 gives 14, and 14 for K / 2 + 1).
int HalfOfColumns(double value);

void LsAdevSanatate2020(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSanatate2020();

}  // namespace corvalt::lists::mod_LsAdev
