#include "pay/CASPaidOver.h"

namespace corvalt::pay {

corvalt::Currency CASPaidOver(int32_t period, const CASPaidOverParts& parts) {
    corvalt::Currency due = parts.employerDue + parts.sickLeaveDue - parts.deathGrants - parts.budgetBenefits -
                            parts.healthOnBenefits + parts.paidForInsured;
    if (period >= kInsuredCASPaidOverFrom) due += parts.insuredWithheld;
    return due;
}

}  // namespace corvalt::pay
