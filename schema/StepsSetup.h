// The employer's identification columns of the unit row (CFGCorvalt and its
// archive twin) beyond those of the first configuration step: address, bank
// accounts, share capital, the payment accounts and who saved the row last.
#pragma once

#include <vector>

#include "schema/SchemaModel.h"

namespace corvalt::schema {

std::vector<Column> UnitIdentificationColumns();
// Makes their spelling known to the data library (PostgreSQL returns names in lower case).
void RegisterUnitIdentificationSpellings();

}  // namespace corvalt::schema
