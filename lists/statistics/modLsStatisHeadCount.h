// The head counts of the month on the statistical lists' frame: the active employees
// counted by sex (type 5), by age band (6), by contract type (7) and by network (8),
// per work place, per payment commission and for the unit; the page holds group and
// total rows only. Each joins the statistical list dispatcher from this file.
#pragma once

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStatis {

void LsStatisSexe();
void LsStatisVarste();
void LsStatisTipContr();
void LsStatisRetea();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisSexe();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisVarste();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisTipContr();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisRetea();

// The age band (0 to 12) of an age in months; 12 ("Nein.") for 1200 and above.
int AgeBand(int months);

}  // namespace corvalt::lists::modLsStatis
