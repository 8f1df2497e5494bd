// The planned advance and the number of meal tickets.
#include <algorithm>

#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Currency;
using corvalt::Value;

namespace {

// a / b as a money value (four decimals); b = 0 raises 11.
Currency quotient(double a, double b) {
    // The test must come before the division, since a double division by zero would give infinity
    // instead of an error.
    if (b == 0)
        throw corvalt::Error(11, QStringLiteral("myModSF::kNrTichMasa"), QStringLiteral("Division by zero"));
    return Currency::fromDouble(a / b);
}

}  // namespace

// Gives 0 while CuPrAvans is off, the common PrGenAvans when CuPrGenAvans is positive, and
// otherwise the percentage held by the row.
double kPrAva(const MonthParams& p, const PayRecord& rcsExt, int16_t, int16_t) {
    CallScope scope("kPrAva");
    if (Num0(p.CuPrAvans) <= 0) return 0;
    if (Num0(p.CuPrGenAvans) > 0) return Num0(p.PrGenAvans);
    return Num0(rcsExt[kPrAvaField].value());
}

Currency kAvaPlan(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, int16_t, int16_t) {
    CallScope scope("kAvaPlan");
    if (!(Num0(p.CuAvans) > 0 && Num0(p.CuAvansPlan) > 0)) return Currency();
    if (Num0(p.CuPrAvans) > 0) {
        // The percentage is read from rcsExt, not through kPrAva, so a common percentage counts
        // only once it is in that field. With 2345 and 40 percent v is 938.
        const double v = rcsExt[kPrAvaField].number() * rcs[kSalBaza].number() / 100;
        if (Num0(p.RotAvans) > 0 && Num0(p.CuRotAvans) > 0)
            return Currency::fromDouble(Rot(v, 0, Num0(p.RotAvans)));
        return Currency::fromDouble(modGenerals::RoundHalfUp(Value(v), 0));
    }
    return Currency::fromDouble(modGenerals::RoundHalfUp(rcsExt[kAvaPlanField].value(), 0));
}

int16_t kNrTichMasa(const MonthParams& p, int16_t aOre, int16_t aOreZi, int16_t aOreNormat, int16_t) {
    CallScope scope("kNrTichMasa");
    const double z = p.ZiNorm;
    const double n = p.NrTicMasa;
    Currency t;
    // The mode picks both the count and its ceiling; an unknown mode leaves 0. In mode 0, 160
    // hours at 8 a day give 20, below a z of 21.
    switch (p.LimTicMasa) {
        case 0:
            t = std::min(quotient(aOre, aOreZi), Currency::fromDouble(z));
            break;
        case 1:
            t = std::min(quotient(aOre, aOreNormat), quotient(z * aOreZi, aOreNormat));
            break;
        case 2:
            if (n > 0) t = std::min(quotient(aOre, aOreZi), Currency::fromDouble(n));
            break;
        case 3:
            // Days at the norm are scaled by n / z: 84 hours over 8, times 20, over 21 give 10,
            // and the ceiling 20 x 4 / 8 is 10 too.
            if (n > 0)
                t = std::min(quotient(quotient(aOre, aOreNormat).toDouble() * n, z),
                             quotient(n * aOreZi, aOreNormat));
            break;
        default:
            break;
    }
    if (t < Currency()) t = Currency();
    Value result(t);
    // With RotTicMasa outside 0 to 3 no Rot is applied, and any fraction is left to toInt16.
    if (p.RotTicMasa >= 0 && p.RotTicMasa <= 3)
        result = Value(modGenerals::Rot(Dec::fromCurrency(t), p.RotTicMasa, Dec::integer(1)).toDouble());
    return result.toInt16();
}

}  // namespace myModSF

}  // namespace corvalt::pay
