// The leave and paid-absence amounts of the month on the statistical lists' frame:
// the leave base and daily average (type 11), the leave indemnity (12), the family
// events (13), the paid obligations (14) and the three side by side (15), one row per
// employee; types 12 to 15 close with a "Total" row. Each joins the statistical list
// dispatcher from this file.
#pragma once

namespace corvalt::lists::modLsStatis {

void LsStatisBzConc();
void LsStatisIndConc();
void LsStatisEvFam();
void LsStatisOblig();
void LsStatisConcEvFamOblig();

}  // namespace corvalt::lists::modLsStatis
