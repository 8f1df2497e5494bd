// The night-work certificate (type 7): the night-work increment of every month held
// for the employee in the unit, working month and archive together, with its total,
// drawn from code on the window's Tabulor1.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::mod_LsAdev {

// Anul, Luna, Nume_Pren, LeiNoapte of every month with an increment above 0, by year
// and month; archived months up to June 2005 in lei of today (divided by 10000 and
// rounded). `grouped` non-zero sums each month. Null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsSporNoapte(int32_t grouped);
QString GetRcsSporNoapteSql(bool grouped, int32_t marca);
// The employee's earliest hire date over the person table and its archive twin.
QString JoiningDateSql(int32_t marca);

// Draws, previews and clears the certificate; flags 1 to 8 of the dispatcher.
void LsAdevSporNoapte(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSporNoapte();

}  // namespace corvalt::lists::mod_LsAdev
