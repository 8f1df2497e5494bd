// The lists of the employees' contracts on the statistical lists' frame: who enters
// a new seniority bracket this month with the bracket's percentage (type 9), and
// whose fixed-term contract ends before the next month begins (type 10). Each joins
// the statistical list dispatcher from its own file.
#pragma once

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStatis {

// The seniority bracket change list, its records and its caption block.
void LsStatisTranseVech();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisTranseVech();

// The expiring fixed-term contract list and its records.
void LsStatisExpPerDet();
std::shared_ptr<stravon::DBRecordset> GetRcsExpPerDet();

}  // namespace corvalt::lists::modLsStatis
