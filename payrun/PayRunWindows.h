// Registers the recalculation window and the pay sheet's one-employee recalculation.
#pragma once

namespace corvalt::payrun {

void RegisterPayRunWindows();
// The pay sheet's hook alone (staff::FisaSalComputeHook), for the suites that compute
// through the sheet without the run's windows.
void RegisterFisaSalRecalculation();

}  // namespace corvalt::payrun
