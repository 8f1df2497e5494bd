// The lists of the leave year on the statistical lists' frame: the annual leave
// planned per month (type 0) with the entitlement of the year. Each joins the
// statistical list dispatcher from its own file.
#pragma once

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace modLsStatis {

// The planned annual leave list: builds it in the list output window and shows it.
void LsStatisCoPl();
// Its records (none when the query failed, after the failure was shown).
std::shared_ptr<stravon::DBRecordset> GetRcsStatisCoPl();

}  // namespace modLsStatis
