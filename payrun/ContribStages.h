// Stages 22 and 23 of CalcBrut: the contribution stage (its steps 3 to 15, with the
// facility qualification, the pension contribution and the 2018-2019 rules) and the
// client rule variants of its step 16 (the facility split and the 2022 minimum-base
// rule). They plug into CalcBrut's stage table when the library is loaded. Steps 1,
// 2 and 17 of the contribution stage are stages 21 and 24, built with the net pay.
//
// Continue-on-error. Every statement that can fail (a missing field, a
// Null in arithmetic) is a step of its
// own: when it fails its assignment does not happen, the field keeps its earlier
// value, the failure is listed in the outcome (and so in the run's failure list,
// the employee still stored) and written to the trace as "CalcBrut etapa <stage>,
// pasul <step>: [<number>] - <text>", and the next step runs. A rule variant fails
// as a whole: it ends where it failed, keeping what it wrote.
//
// Trace. The stage writes the marks "kcalcbrut 100", "200", "300", "500", "600",
// "900" and "1000" in this order, the lines around kCASSOUG3Din2018 and around each
// rule variant, and the named lines (" OUG3Din2018 = 1", the IT flag of
// 2023, the debug lines of kCalcOrd16Din2022).
#pragma once

#include "pay/PayRecord.h"
#include "payrun/CalcBrut.h"
#include "platform/value/Value.h"

namespace corvalt::payrun {

namespace myModSF {

// Puts stages 22 and 23 into CalcBrut's table (done once on loading; callable again).
void RegisterContribStages();

// The bodies of the two stages, on the state of one call.
void ContributionStage(CalcBrutWork& w);  // stage 22
void RuleVariants(CalcBrutWork& w);       // stage 23

// The facility qualification, with BenefFC already set to 0: the rules, the reset
// of the non-qualifying, the zeroing of the minimum-wage deductions of beneficiaries, and
// the marks "kcalcbrut 100", "200", "300" and "500".
void FacilityQualification(CalcBrutWork& w);

// The base and the employee's pension contribution, the 2023 split and the
// contribution paid by the employer on benefits, the mark "kcalcbrut 1000", the
// supplementary pension before 2011 and the CAS exemption.
void PensionContribution(CalcBrutWork& w);

// ---- the 2018-2019 rules ----

// The minimum base M of the month: the days present, capped at ZiNorm, times the
// minimum wage of the employee's type over ZiNorm, rounded half up.
corvalt::Currency MinimumBase2018(const PayRecord& rec, const MonthParams& p);
// Rule 1: the minimum health base; `b` is the capped health base of step 7 of the
// contribution stage and may be raised.
void kCASSOUG3Din2018(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                      corvalt::Currency& b, const MonthParams& p);
// Rule 2: CAsS_OUG32018 once CiAsS is known.
void HealthTransfer2018(const PayRecord& rec, const MonthParams& p);
// Rule 3: the minimum pension base (with its trace line " OUG3Din2018 = 0/1").
void MinimumPensionBase2018(const PayRecord& rec, const MonthParams& p);
// Rule 4: CAS_OUG32018 (4.1) and the 2018 correction of CiCAS (4.2) once CiCAS =
// kCiCAS(Baza_CiCAS + f, BenefFC) is known; each a step of `w`.
void PensionTransfer2018(CalcBrutWork& w, const corvalt::Currency& f);
// Rule 5: the net guarantee CAsSDed_OUG32018 (cleared first).
void NetGuarantee2018(const PayRecord& rec, const MonthParams& p);

// ---- the rule variants ----

void kCalcConstructiiAgricultura(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                                 const MonthParams& p);
void kCalcConstructiiAgricultura_202311(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                                        const MonthParams& p);
void kCalcOrd16Din2022(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                       const MonthParams& p);

// The name of the routine of the active-contract days, registered by
// the schema library; its override adds "_personal".
inline constexpr const char* kZileContractActiv = "Corvalt_ZileContractActiv";

}  // namespace myModSF

}  // namespace corvalt::payrun
