/*
 * Combines already rounded CAS parts into one signed sum and works out the part paid in the
 * insured's name from the month's rows.
 */
#include "pay/CASPaidOver.h"

#include "pay/modBzClcUnit.h"

namespace corvalt::pay {

corvalt::Currency CASPaidOver(int32_t period, const CASPaidOverParts& parts) {
    // The sum has no floor: 100 due against 150 owed back gives -50.
    corvalt::Currency due = parts.employerDue + parts.sickLeaveDue - parts.deathGrants - parts.budgetBenefits -
                            parts.healthOnBenefits + parts.paidForInsured;
    if (period >= kInsuredCASPaidOverFrom) due += parts.insuredWithheld;
    return due;
}

corvalt::Currency CASPaidForInsured(const MonthParams& p, const QString& prefix, const QString& extraWhere) {
    corvalt::Currency due = modBzClcUnit::Get_CASU_Ord16din2022(p, prefix, extraWhere);
    // Both the month, key 24217 or later, and the OUG3 switch must hold.
    if (p.monthKey() >= kInsuredCASPaidOverFrom && p.OUG3 == 1)
        due += modBzClcUnit::Get_CASU_Oug3din2018(p, prefix, extraWhere);
    return due;
}

}  // namespace corvalt::pay
