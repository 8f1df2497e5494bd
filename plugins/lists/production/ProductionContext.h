// What the production library keeps of its month beyond the list core's context:
// the exchange rates, the guarantee-fund rate, the technical-unemployment switch
// and rates, and the three month switches (new lei, foreign-currency salary,
// equivalent time with seconds). One per loaded library, as the core's context.
#pragma once

#include <cstdint>

#include "platform/value/Value.h"

namespace corvalt::plugins::quillar929 {

struct ProductionContext {
    corvalt::Currency GCf_CursRef, GCf_CursSch;
    corvalt::Currency pFGarS;
    int16_t CuSoTeh = 0;
    int32_t SoTehScAjat = 0;
    int32_t SoTehScAtor = 0;
    // The services' values: -1 (True) when the month has no row or the query failed.
    int16_t CuSalVal = 0;
    int16_t MkTEch = 0;
    // Set at the end of Init; the period combo reacts only afterwards.
    bool initialised = false;

    void clear() { *this = ProductionContext(); }
};

ProductionContext& Month();

}  // namespace corvalt::plugins::quillar929
