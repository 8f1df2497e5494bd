/*
 * Adds up a month's certificates in one pass over the record set, then derives the combined totals
 * from the sums. The type-1 pair comes from the rows when they hold such days, otherwise from the
 * pair stored for the employee, less a certificate just deleted.
 */
#include "time/sickleave/TotaluriFB.h"

#include <algorithm>

#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

using corvalt::Currency;

TotaluriFB ClcTotaluriFB(const std::shared_ptr<stravon::DBRecordset>& rcs, const PerecheICop& aMemorat,
                         const std::optional<FoaieBoala>& aSters, int32_t aFaraId_FB) {
    TotaluriFB t;
    int32_t zBA = 0, zICop = 0;
    Currency lICop;
    if (rcs && !rcs->IsEmpty()) {
        // The loop moves the shared cursor, so its row is noted first and restored afterwards; -1
        // marks a cursor that stood on no row.
        const int32_t pos = (rcs->Eof() || rcs->Bof()) ? -1 : rcs->RecNo();
        for (rcs->MoveFirst(); !rcs->Eof(); rcs->MoveNext()) {
            const FoaieBoala fb = CitesteFB(rcs);
            if (aFaraId_FB > 0 && fb.Id_FB == aFaraId_FB) continue;
            t.zBT[0] += fb.ZBCal;
            t.zBT[1] += fb.ZBLNp;
            t.zBT[2] += fb.ZBU;
            zBA += fb.ZBA;
            if (GCf_CuDetFB == 0) {
                t.zBT[3] += fb.ZBUMaj;
                t.zBT[5] += fb.ZBAMaj;
            }
            t.LBT[0] += fb.LBU;
            t.LBT[1] += fb.LBA;
            t.LBT[4] += fb.LBU_diferente;
            t.LBT[5] += fb.LBA_diferente;
            if (fb.CodBoala == kTipICop) {
                zICop += fb.ZBU + fb.ZBA;
                lICop += fb.LBU + fb.LBA + fb.LBU_diferente + fb.LBA_diferente;
            }
        }
        if (pos >= 0) rcs->Move(pos);
    }
    t.zBT[6] = t.zBT[2] + zBA;
    t.zBT[7] = t.zBT[3] + t.zBT[5];
    t.LBT[2] = t.LBT[0] + t.LBT[1];
    t.LBT[6] = t.LBT[4] + t.LBT[5];
    t.areICop = zICop != 0;
    // Days decide, not amounts: type-1 rows with 0 days still fall back to the stored pair.
    if (t.areICop) {
        t.zBT[4] = zBA - zICop;
        t.zBT[8] = zICop;
        t.LBT[3] = lICop;
    } else {
        t.zBT[4] = zBA;
        t.zBT[8] = aMemorat.zB_ICop;
        t.LBT[3] = aMemorat.LB_ICop;
        if (aSters && aSters->CodBoala == kTipICop) {
            // With 5 days stored and 7 deleted the result is 0, not -2.
            t.zBT[8] = std::max(0, aMemorat.zB_ICop - (aSters->ZBU + aSters->ZBA));
            t.LBT[3] = std::max(Currency(), aMemorat.LB_ICop - (aSters->LBU + aSters->LBA + aSters->LBU_diferente +
                                                                 aSters->LBA_diferente));
        }
    }
    return t;
}

}  // namespace corvalt::time::mod_FB
