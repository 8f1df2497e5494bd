// The employee's declaration of the 2022 emergency ordinance (type 13) on Tabulor9.
#pragma once

#include <memory>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::mod_LsAdev {

// The unit block, the employee's identity, document, address, employer and function,
// on the template Declaratie_OUG16Din2022 loaded afresh; the grid hidden again after
// the preview.
void LsAdevDeclaratieOUG16(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevDeclaratieOUG16();

// The person row of the grid's current employee with his month row and function in
// the month context; no row without a month row; null after a failure (reported).
std::shared_ptr<stravon::DBRecordset> GetRcsLsDeclaratieOUG16Din2022();

}  // namespace corvalt::lists::mod_LsAdev
