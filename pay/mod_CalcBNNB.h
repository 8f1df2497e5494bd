// The gross-up of net amounts: the gross that yields a given net under the month's
// contribution rates, personal deductions and tax brackets.
#pragma once

#include <cstdint>

#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace mod_CalcBNNB {

// A one-step estimate of the gross of aNet by the employee's contribution rates.
corvalt::Currency kBrutGros(const MonthParams& p, const corvalt::Currency& aNet, int16_t aScutSom,
                            int16_t aScutAsS, int16_t aAsSLaSalMin, int16_t aTipContrCAS);

// The gross whose net is exactly aNet, found by correcting the estimate until the
// net computed from it matches. After every 100 tries the user is asked whether to
// go on; No gives 0.
corvalt::Currency kBrutDinNet(const MonthParams& p, const corvalt::Currency& aNet, int16_t aScutSom,
                              int16_t aScutAsS, int16_t aAsSLaSalMin, int16_t aTipAnga, int16_t aTipContrCAS,
                              int16_t aScutImp, int16_t aCuDeduc, int16_t aPersIntr,
                              const corvalt::Currency& aAlteDed);

}  // namespace mod_CalcBNNB

}  // namespace corvalt::pay
