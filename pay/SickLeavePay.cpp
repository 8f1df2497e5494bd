// The amounts of one sick-leave certificate.
#include "pay/myModSF.h"

#include "shell/Decimal.h"
#include "shell/Globals.h"

namespace corvalt::pay {

namespace myModSF {

using corvalt::Currency;

namespace {

using int128 = Dec::int128;

// The amount goes over as text, so no binary floating point comes between the decimal and the
// currency.
Currency toCurrency(const Dec& d) {
    return Currency::parse(d.text());
}

// C++ division cuts toward zero, so the quotient steps down when a remainder is left and the signs
// differ: -7 / 2 gives -3 and then -4.
int128 floorDiv(int128 n, int128 d) {
    int128 q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

// a x b / c rounded half up to whole units, exactly (c > 0).
Currency proportion(Currency a, Currency b, Currency c) {
    // The product of two 64-bit raw amounts needs the 128 bits.
    const int128 n = int128(a.raw()) * int128(b.raw());
    const int128 d = int128(c.raw()) * 10000;
    return Currency::fromInt(int64_t(floorDiv(2 * n + d, 2 * d)));
}

}  // namespace

SumeFB kSumeFB(const MonthParams& p, int16_t aCodBoala, int16_t aPrClcFB, int16_t aAccBzZClc,
               Currency aBazaZil, Currency aBzZClc, int16_t aZBU, int16_t aZBUMaj, int16_t aZBA,
               int16_t aZBAMaj, int16_t aProcMaj, Currency aLBU_diferente, Currency aLBA_diferente) {
    SumeFB s;
    if (p.iCop2DTM > 0 && aCodBoala == 1) return s;
    const Dec percent(Dec::int128(1), 2);  // 0.01
    // The base is either a percentage of aBazaZil or aBzZClc taken as it stands.
    const Dec f = (p.CuDetFB < 1 || aAccBzZClc > 0)
                      ? Dec::integer(aPrClcFB) * percent * Dec::fromCurrency(aBazaZil)
                      : Dec::fromCurrency(aBzZClc);
    const Dec one = Dec::integer(1);
    const Dec maj = Dec::integer(aProcMaj) * percent * f;
    const Dec lbuMaj = modGenerals::Rot(maj * Dec::integer(aZBUMaj), 0, one);
    const Dec lbaMaj = modGenerals::Rot(maj * Dec::integer(aZBAMaj), 0, one);
    s.LBUMaj = toCurrency(lbuMaj);
    s.LBU = toCurrency(lbuMaj + modGenerals::Rot(f * Dec::integer(aZBU), 0, one));
    s.LBAMaj = toCurrency(lbaMaj);
    s.LBA = toCurrency(lbaMaj + modGenerals::Rot(f * Dec::integer(aZBA), 0, one));
    s.LBTot = s.LBU + s.LBA;
    s.LBU_diferente = aLBU_diferente;
    s.LBA_diferente = aLBA_diferente;
    s.LBDifTot = aLBU_diferente + aLBA_diferente;
    if (p.RotFB > Currency() && s.LBTot > Currency()) {
        const Currency t =
            toCurrency(modGenerals::Rot(Dec::fromCurrency(s.LBTot), 3, Dec::fromCurrency(p.RotFB)));
        // The share is taken while LBTot still holds the unrounded total. With LBU 60, LBA 43 and
        // a rounded total of 110, LBU becomes 64 (64.08) and LBA the remaining 46, so the two
        // parts still add up to the total.
        s.LBU = proportion(t, s.LBU, s.LBTot);
        s.LBTot = t;
        s.LBA = t - s.LBU;
    }
    return s;
}

}  // namespace myModSF

}  // namespace corvalt::pay
