// The health-insurance status certificate (type 1 outside client edition 252): the
// employee insured since his hire date, his co-insured persons, the validity and, when
// asked, the calendar days of sick leave of the last twelve months, drawn from code on
// the window's Tabulor1.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::mod_LsAdev {

// The month indexes (year * 12 + month) of the twelve months before the working month
// `current`, or up to it with `including`.
void SickDaysWindow(int32_t current, bool including, int32_t& first, int32_t& last);
QString GetRcsLsAdevZileCMSql(int32_t marca, int32_t first, int32_t last);
// Anul, Luna, Zile (ZB_Cal) of the grid's current employee in the window of the months,
// working month and archive together, oldest first. Null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevZileCM();

// Draws, previews and clears the certificate; the flag asks for the sick-leave table.
void LsAdevSan(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSan();

// The certificate of client edition 252 on the earlier model: numbered `call.nrAdev`,
// no table, no hire date, the unit's first signatory.
void LsAdevSan_Brevik(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSanClient();

}  // namespace corvalt::lists::mod_LsAdev
