// Stages 16 to 20 of CalcBrut: the gross-up of net salaries, the sick-leave
// certificates of the month, the tax-exempt sums and technical unemployment, the
// deductible benefits, and the totals Brut and CastigBrut (with the 25 % reduction
// and its minimum-wage floor, and the benefits paid in cash from January 2023).
// They plug into CalcBrut's stage table when the library is loaded.
//
// An employee whose gross cannot be right is not stored: when the net-to-gross
// search is stopped by the user, or when the certificates cannot be computed, the
// stage lists the failure and marks the month incomplete, so the run keeps the
// employee's previous rows and names him in its failure list.
#pragma once

#include <QString>

#include <optional>

#include "pay/PayRecord.h"
#include "shell/MonthParams.h"

namespace corvalt::payrun {

namespace myModSF {

// The pay elements' part of the module (pay/) is called here as the module's own.
using namespace pay::myModSF;

// Why CalcFB failed.
struct CalcFBFailure {
    int number = 0;
    QString description;
};

// The certificates of the employee of `rcs` in the month of the context: in the
// detailed mode each certificate's amounts are recomputed and stored, then the
// totals, child care, the sick-leave sums exempt from tax, the days and base of the
// pension contribution on sick days and the sick pay in the health base are written
// to `rcs`. A failure stops the rest, clears the totals, logs, shows "Nu s-au putut
// calcula foile de boala !" and is returned; the updates of the certificates done
// before it stay (the caller's transaction decides).
std::optional<CalcFBFailure> CalcFB(const PayRecord& rcs, const PayRecord& rcsExt, const MonthParams& p);

// The deductible parts of the nine benefits of 2023, within their own limits and
// the overall limit, in the order of OrdineaAlteDed (ranks 1 to 9); in edition
// 99 with the contributions paid by the employer, the non-deductible part as a
// benefit in kind (Benef) and its net value (PremAva5). Failures reach the caller.
void kDedBeneficii(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                   const MonthParams& p);

// Puts stages 16 to 20 into CalcBrut's table (done once on loading; callable again).
void RegisterGrossStages();

}  // namespace myModSF

}  // namespace corvalt::payrun
