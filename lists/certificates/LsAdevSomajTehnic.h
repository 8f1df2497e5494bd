// The annex to a decision of technical unemployment (type 11) on Tabulor7.
#pragma once

#include "lists/certificates/mod_LsAdev.h"

namespace corvalt::lists::mod_LsAdev {

// The certificate and decision numbers and dates, the period, the unit, the employee
// and the left side's signers, on the template AnexaSomajTehnic loaded afresh.
void LsAdevSomajTehnic(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSomajTehnic();

}  // namespace corvalt::lists::mod_LsAdev
