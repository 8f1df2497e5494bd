// The legal formulas of the pay: the contribution bases of an employee's month, the
// contribution amounts, the income tax from the month's brackets, the personal
// deductions, the dependants count and the private-pension and health-premium
// deductions. Each reads the month's configuration values; the bases read the
// employee's joined month row. None traps errors unless it says so: a Null field or
// rate reaches the caller.
#pragma once

#include <cstdint>

#include "pay/ModSF.h"
#include "pay/PayRecord.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace myModSF {

// ---- Contribution bases ----

// Suspension days computed from the month row (whole part).
int16_t kZSuspClc(const MonthParams& p, const PayRecord& rec);
// zSuspClc + ZSuspMan, capped at ZiNorm - ZLipsa; when it caps ZSuspMan is lowered
// so that the two parts add up to the cap.
int16_t kZSuspTot(const MonthParams& p, const PayRecord& rec);
// Unemployment, guarantee-fund, employee health, work-insurance and
// supplementary-pension bases.
corvalt::Currency kBazaCiSom(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);
corvalt::Currency kBazaFdGar(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);
corvalt::Currency kBazaCiAsS(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);
corvalt::Currency kBazaCAsM(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);
corvalt::Currency kBazaPenSupl(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);
// The benefits in kind of 2023 (cash flag 0) that a base receives, less the
// extension's benef under ModCReal = 99; 0 before January 2023 or without the
// 2023 rules.
corvalt::Currency kBeneficiiInNatura(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);

// ---- Contribution amounts (whole amounts unless decimals are given) ----

corvalt::Currency kCiSom(const MonthParams& p, const corvalt::Currency& base);
corvalt::Currency kCiPenSupl(const MonthParams& p, const corvalt::Currency& base);
corvalt::Currency kCiAsS(const MonthParams& p, const corvalt::Currency& base);
corvalt::Currency kCuAsS(const MonthParams& p, const corvalt::Currency& base);
// 0 unless the base exceeds the deduction.
corvalt::Currency kCiAsSDed(const MonthParams& p, const corvalt::Currency& base,
                            const corvalt::Currency& deduction);
corvalt::Currency kCASSPlUnitate(const MonthParams& p, const corvalt::Currency& benefits, int64_t deduction);
// The employer's work-insurance contribution (CAM) of one employee on his base less
// its deductible part, at the construction and agriculture rate for the facility
// codes 1 and 3 of a unit with that facility; 0 unless the base exceeds the deduction.
corvalt::Currency kCAsM(const MonthParams& p, const corvalt::Currency& base,
                        const corvalt::Currency& deduction, int16_t facility);
// The employee's pension contribution, capped by CASplaf, at the facility rate for
// facility code 1 from January 2019.
corvalt::Currency kCiCAS(const MonthParams& p, const corvalt::Currency& base, int16_t facility);
corvalt::Currency kCiCASZec(const MonthParams& p, const corvalt::Currency& base, int16_t decimals,
                            int16_t facility);
// The pension contribution the employer pays on benefits; 0 unless t exceeds u.
corvalt::Currency kCASPlUnitate(const MonthParams& p, const corvalt::Currency& benefits, int16_t decimals,
                                int16_t facility, int64_t deduction);
// The sick-leave fund contribution, unrounded, capped by BzPSPlaf.
double kContrFNUASS(const MonthParams& p, const corvalt::Currency& base, int32_t insured);
// The employee's pension contribution from January 2023, with the facility split and
// the IT reduction (from November 2023, 10000 per norm); writes the eight split fields
// of `rec` outside the facility. 0 unless the base exceeds the deduction.
corvalt::Currency kCiCASDed(const MonthParams& p, const corvalt::Currency& base, int16_t decimals,
                            int16_t facility, int64_t deduction, bool it, bool pillar, double norma,
                            const PayRecord& rec);

// ---- Income tax and deductions ----

// The tax of `amount` from table `tab` (0 the first); the amount is replaced by its
// rounded value when positive. A failure gives 0 after its log line and box.
corvalt::Currency kImpozit(const MonthParams& p, corvalt::Currency& amount, int16_t tab);
// The deduction coefficient of the base personal deduction (the regime before the
// degressive deductions) under the month's ceiling PlfCDC. A month without a
// ceiling (missing, or below 1) caps nothing: the coefficient stands, never below 1, so that
// a missing ceiling never turns the base deduction into a negative supplement.
double kCoefDeducere(const MonthParams& p, double coefficient);
// The maximum personal deduction for n dependants: the last row covers larger
// numbers; negative n gives 0.
corvalt::Currency GetDedMax(const MonthParams& p, int16_t n);
corvalt::Currency GetDedMax_202301(const MonthParams& p, int16_t n);
// The personal deduction due; vbls is lowered by valSoTeh when SoTehCalcDedPers = 0.
corvalt::Currency kDedPersBazaCuv(const MonthParams& p, int16_t n, const corvalt::Currency& dedMax,
                                  corvalt::Currency& vbls, const corvalt::Currency& valTichete,
                                  const corvalt::Currency& valSoTeh, int16_t zSoTeh);
corvalt::Currency kDedPersBazaCuv_202301(const MonthParams& p, int16_t n, const corvalt::Currency& dedMax,
                                         corvalt::Currency& vbls, const corvalt::Currency& valTichete,
                                         const corvalt::Currency& valSoTeh, int16_t zSoTeh);
// The supplementary deduction of 2023: the young employee's part up to LimSupDeg,
// plus SumaDedSupli per child.
corvalt::Currency kDedSupli_202301(const MonthParams& p, int16_t children, int16_t ageMonths,
                                   corvalt::Currency& vbls, const corvalt::Currency& valTichete,
                                   const corvalt::Currency& valSoTeh);
// The employee's dependants that count for tax, in the month of the context. A
// failure is logged and raised again with source "myModSF::GetPersIn(<marca>)".
int16_t GetPersIn(const MonthParams& p, int32_t marca);
// The effective private-pension and health-premium deductions within their yearly caps.
corvalt::Currency kAlteDedEf(const MonthParams& p, const corvalt::Currency& dedPersBz,
                             const corvalt::Currency& dedSupli, const corvalt::Currency& pension,
                             const corvalt::Currency& venNet, const corvalt::Currency& pensionCum,
                             const corvalt::Currency& premium, const corvalt::Currency& premiumCum);

}  // namespace myModSF

}  // namespace corvalt::pay
