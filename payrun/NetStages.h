// Stages 21 and 24 of CalcBrut and the run's deduction steps: the planned debt
// instalments before the contributions, then the instalments, the net pay CalcDisp
// and the instalments again; and CalcDeRetinut, CalcRetineri and CalcRestPl as the
// routines the run's loop and the pay sheet call after CalcBrut. They plug in when
// the library is loaded.
#pragma once

namespace corvalt::payrun {

namespace myModSF {

// Puts stages 21 and 24 into CalcBrut's table and the three deduction routines into
// DeductionSteps() (done once on loading; callable again, e.g. after a test replaced
// the routines).
void RegisterNetStages();

}  // namespace myModSF

}  // namespace corvalt::payrun
