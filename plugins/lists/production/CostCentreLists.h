// The month's employees with their network, cost centres, ledger and employment
// state, and the average headcount per ledger, network, account association and
// cost centre; the employees the user may see only, as the host restricts them.
#pragma once

namespace quillar929 {

class ListPanel;

void LsPersCCostAsocCont(ListPanel& part);
void LsHeadcountMediu(ListPanel& part);

}  // namespace quillar929
