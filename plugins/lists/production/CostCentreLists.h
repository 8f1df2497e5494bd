// The month's employees with their network, cost centres, ledger and employment
// state, and the average headcount per ledger, network, account association and
// cost centre; the employees the user may see only, as the host restricts them.
#pragma once

namespace corvalt::plugins::quillar929 {

class ListPanel;

void LsPersCCostAsocCont(ListPanel& part);
void LsHeadcountMediu(ListPanel& part);

}  // namespace corvalt::plugins::quillar929
