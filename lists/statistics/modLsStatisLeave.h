// The lists of the leave year on the statistical lists' frame: the annual leave
// planned per month (type 0) with the entitlement of the year, the leave taken per
// month with what was compensated and what remains (type 1), and the paid and
// calendar sick days of the twelve closed months (type 2, sub-type 0). Each joins the
// statistical list dispatcher from its own file.
#pragma once

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStatis {

// The planned annual leave list: builds it in the list output window and shows it.
void LsStatisCoPl();
// Its records (none when the query failed, after the failure was shown).
std::shared_ptr<stravon::DBRecordset> GetRcsStatisCoPl();

// The taken annual leave list: 31 columns, 33 with the client's ledger and salary
// where the database holds the client's objects.
void LsStatisCoEf();

// The sick days of the last twelve months list, and its records.
void LsStatisFoiB();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiB();

}  // namespace corvalt::lists::modLsStatis
