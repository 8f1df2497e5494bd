// The two COVID-19 certificates: type 9 on Tabulor5 (template AdeverintaXXX) and type
// 12 for night work on Tabulor8 (template AdevCovidNoapte), and the server functions
// that give the addresses they print.
#pragma once

#include "lists/certificates/mod_LsAdev.h"

namespace corvalt::lists::mod_LsAdev {

void LsAdevCovid(AdevWindow& window, const BuilderCall& call);
void LsAdevCovidNoapte(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevCovid();

// Corvalt_GetAdresaCovid(marca[, unit]): the address of the employee's work place
// (pLocMunca.Localizare, trimmed) in his latest month row up to the unit's working
// month, the working table before its archive twin; an empty text when the work place
// records none or the employee has no month row. Without the unit, the employee's rows
// of every unit.
// Corvalt_GetAdresaCovidNoapte(n, marca[, unit]): the route of the night form, line n:
//   1 "De la domiciliu: " and the home address (locality, street and number);
//   2 "La locul de munca: " and the work place's name;
//   3 the work place's address as Corvalt_GetAdresaCovid gives it;
// an empty text for another line, for a missing value, and for an employee without a
// month row.
void RegisterAddressFunctions();

}  // namespace corvalt::lists::mod_LsAdev
