// What an employer pays over to the pension budget (CAS) for a month, one rule for
// every place that shows it: the CAS declaration's employer row (CASVIR, "Q. Total CAS
// angajator de virat") and the payroll summary's employer block ("Total CAS angajator
// de virat"). Each reads the parts from its own rows; the rule that puts them together
// is here.
#pragma once

#include <cstdint>

#include "platform/value/Currency.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

// The parts of the month's CAS to pay over, each already rounded as its reader rounds.
struct CASPaidOverParts {
    // The employer's own CAS on the month's pay (within the ceiling), and on the
    // sick-leave indemnities' bases; a reader that works out both together gives
    // their sum as `employerDue`.
    corvalt::Currency employerDue, sickLeaveDue;
    // What the pension budget owes the employer back: the death grants it paid, the
    // other benefits it paid for the budget and the health contribution the budget
    // owed on them.
    corvalt::Currency deathGrants, budgetBenefits, healthOnBenefits;
    // The CAS withheld from the insured (paid over from 2018 on, when the pension
    // contribution became the employee's).
    corvalt::Currency insuredWithheld;
    // The CAS the employer pays in the insured's name (the 2018 transfer of the
    // contribution, the top-up to the minimum wage from 2022-08).
    corvalt::Currency paidForInsured;
};

// The month (year x 12 + month) from which the employer pays over the CAS it withheld.
inline constexpr int32_t kInsuredCASPaidOverFrom = 2018 * 12 + 1;

// The CAS to pay over: the employer's own and on the sick-leave bases, less what the
// budget owes it back, with (from 2018) the CAS it withheld, and what it pays in the
// insured's name.
corvalt::Currency CASPaidOver(int32_t period, const CASPaidOverParts& parts);

// The CAS the employer pays in the insured's name, summed over the month's pay rows
// (`prefix` "Arh" for the archive, `extraWhere` a list's own filter): under OUG 3/2018
// (from 2018) the contribution it took over, and the top-up to the minimum base of the
// days of active contract (OG 16/2022, from 2022-08). Both readers of `CASPaidOver`
// give it as `paidForInsured`.
corvalt::Currency CASPaidForInsured(const MonthParams& p, const QString& prefix, const QString& extraWhere);

}  // namespace corvalt::pay
