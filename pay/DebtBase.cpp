/*
 * Works out an instalment in a single switch: the mode picks the base from columns read through
 * the caller's function, the percentage is applied, and the result passes through a common ending
 * that rounds it and applies the least leu. Simple bases stay in decimal, while the hours of mode
 * 6 and the net of mode 7 are computed in doubles. Columns are read only in the mode that uses
 * them, so a missing one disturbs no other mode. The only state kept between calls is the set of
 * meal allowance columns already made.
 */
#include "pay/DebtBase.h"

#include <map>
#include <memory>

#include "pay/Failure.h"
#include "pay/Fields.h"

namespace corvalt::pay {

using corvalt::Currency;
using corvalt::Dec;
using corvalt::Value;
namespace fields = myModSF::fields;

namespace {

Currency money(double v) {
    return Currency::fromDouble(v);
}
// Goes through text, so a decimal result does not pass through a double on its way to money.
Currency money(const Dec& d) {
    return Currency::parse(d.text());
}
Currency whole(const Currency& c) {
    return money(myModSF::detail::Rot(c.toDouble(), 0, 1));
}

// The column of the meal allowance the database names, made once for the program.
const myModSF::MoneyColumn& named(const QString& name) {
    // The key is in lower case, so spellings that differ only in case share one column object.
    // Objects are never removed, and each sits behind its own pointer, so the returned reference
    // stays valid as the map grows.
    static std::map<QString, std::unique_ptr<myModSF::MoneyColumn>> made;
    std::unique_ptr<myModSF::MoneyColumn>& f = made[name.toLower()];
    if (!f) f = std::make_unique<myModSF::MoneyColumn>(name);
    return *f;
}

}  // namespace

std::optional<Currency> DebtInstalment(const MonthParams& p, int mode, const Dec& P, const Currency& rataPlan,
                                       const DebtRecordField& field, const QString& food) {
    const auto dec = [&field](const myModSF::FieldName& f) { return Dec::fromValue(field(f), "kDatorii"); };
    const auto num = [&field](const myModSF::FieldName& f) { return field(f).toDouble(); };
    // P x base / 100, exactly, held as money.
    const auto percentOf = [&P](const Dec& base) { return money((P * base).shifted(2)); };
    const bool newLei = p.InRon != 0;
    // Both conditions are needed: in old lei the reduction is ignored even if the month carries
    // it.
    const bool reduced = newLei && p.DimBrutL118 != 0;
    Currency r;
    switch (mode) {
        case 0: r = whole(rataPlan); break;
        case 1: {
            const Dec s = dec(fields::kSalar);
            // A salary of 2000 counts as 1500 when reduced, so 10 % gives 150.
            r = percentOf(reduced ? s - s * Dec(25, 2) : s);
            break;
        }
        case 2: {
            const Dec s = dec(fields::kSalBaza);
            r = percentOf(reduced ? s - s * Dec(25, 2) : s);
            break;
        }
        case 3: r = percentOf(dec(fields::kBrut)); break;
        case 4: r = percentOf(dec(fields::kCastigBrut)); break;
        case 5: r = percentOf(dec(fields::kCastigBrut) - dec(fields::kSumeScutImp)); break;
        case 6: {
            // Where study leave is not paid, the study days are not even read.
            const double z = myModSF::detail::Num0(p.CuStudPl) > 0 ? num(fields::kZStudii) : 0;
            const double days = num(fields::kZConc) + num(fields::kZEvFam) + num(fields::kZOblig) +
                                num(fields::kZDeleg) + num(fields::kZile75) + z;
            // At 10 %, a rate of 20, 120 hours worked and 5 paid days of 8 hours: 10 x 20 x (120 +
            // 40) / 100 = 320.
            r = money(P.toDouble() * num(fields::kTarifOrar) *
                      (num(fields::kOreEfLuc) + num(fields::kOreZi) * days) / 100);
            break;
        }
        case 7: {
            const double net = num(fields::kCastigBrut) - num(fields::kCiSomField) - num(fields::kDifCiSom) -
                               num(fields::kCiCASField) - num(fields::kDifCiCAS) - num(fields::kCiAsSField) -
                               num(fields::kDifCiAsS) - num(fields::kImpozitLC) - num(fields::kDifImp);
            r = money(P.toDouble() * net / 100);
            break;
        }
        // Modes 8 and 9 have no formula of their own in old lei: the same bases serve.
        case 8: r = percentOf(dec(fields::kBrut) + dec(fields::kValBrutDimL118)); break;
        case 9: r = percentOf(dec(fields::kCastigBrut) + dec(fields::kValCastigBrutDimL118)); break;
        // Modes 10 to 13 round to the leu before the least leu: below half a leu is 0.
        case 10:
            // Because of this early rounding 0.30 becomes 0 and stays 0, whereas in mode 3 the
            // same 0.30 is raised to 1 below.
            r = food.isEmpty() ? Currency() : whole(percentOf(dec(fields::kBrut) - dec(named(food))));
            break;
        case 11:
            r = food.isEmpty() ? Currency() : whole(percentOf(dec(fields::kCastigBrut) - dec(named(food))));
            break;
        case 12: r = whole(percentOf(dec(fields::kBrut) - dec(fields::kComExamField))); break;
        case 13: r = whole(percentOf(dec(fields::kCastigBrut) - dec(fields::kComExamField))); break;
        default: return std::nullopt;
    }
    // Must come before the final rounding, which would turn 0.30 into 0 and hide it from the test.
    // Zero and negative results are not raised.
    if (newLei && r > Currency() && r < Currency::fromInt(1)) return Currency::fromInt(1);
    return whole(r);
}

}  // namespace corvalt::pay
