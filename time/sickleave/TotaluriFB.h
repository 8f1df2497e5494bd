// The employee's sick-leave totals of the month: the boxes of the totals frame and
// the values p[Arh]Corvalt keeps, computed from the certificates of the record set
// "RcsFoiBoala" exactly as the payroll run totals the same rows, on every path (the
// window's load, a delete, a cancel, a save).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/value/Value.h"
#include "time/sickleave/FoaieBoala.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// The type-1 pair as the employee's month row holds it.
struct PerecheICop {
    int32_t zB_ICop = 0;
    corvalt::Currency LB_ICop;
};

struct TotaluriFB {
    // DBtx_zBT(0..8): calendar, unpaid, employer, employer increased (level 0),
    // fund less the type-1 days, fund increased (level 0), employer + fund, the two
    // increased, the type-1 paid days.
    std::array<int32_t, 9> zBT{};
    // DBtx_LBT(0..6): employer, fund, their sum, the type-1 amounts with their
    // differences, employer differences, fund differences, their sum.
    std::array<corvalt::Currency, 7> LBT{};
    bool areICop = false;  // the rows hold type-1 days

    // The columns of p[Arh]Corvalt.
    int32_t zB_Cal() const { return zBT[0]; }
    int32_t zB_LNp() const { return zBT[1]; }
    int32_t zB_Uni() const { return zBT[2]; }
    corvalt::Currency LB_Uni() const { return LBT[0] + LBT[4]; }
    int32_t zB_CAS() const { return zBT[4]; }
    corvalt::Currency LB_CAS() const { return LBT[1] + LBT[5]; }
    int32_t zB_ICop() const { return zBT[8]; }
    corvalt::Currency LB_ICop() const { return LBT[3]; }
};

// The totals of every row of `rcs` (its current row kept). Without type-1 days the
// type-1 pair is the stored one, reduced (not below 0) by the days and amounts of
// `aSters` when the certificate just deleted was of type 1. With `aFaraId_FB` above
// 0 the row of that certificate is left out (the totals a delete is about to store,
// while the row is still in the record set).
TotaluriFB ClcTotaluriFB(const std::shared_ptr<stravon::DBRecordset>& rcs, const PerecheICop& aMemorat,
                         const std::optional<FoaieBoala>& aSters = std::nullopt, int32_t aFaraId_FB = 0);

}  // namespace corvalt::time::mod_FB
