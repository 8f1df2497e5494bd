// The elements paid by the day: study days, family events, obligation days,
// delegation, the two kinds of days paid at 75 %, telework, IB days and technical
// unemployment.
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Currency;
using corvalt::Value;

namespace {

// A quantity as a money value: the row's column, or in window mode its typed figure.
template <class T>
Currency quantity(const PayRecord& rec, const Column<T>& field, TypedFrom from,
                  Figure TimesheetEntry::*figure) {
    // An entry is present only in window mode, and then the record's column is not read. Callers
    // pass the same `from` to the base, so the days and a typed price come from one source.
    if (const TimesheetEntry* t = from.entry()) return Currency::fromDouble((t->*figure).number());
    return rec[field].money();
}

// The base of the modes shared by the day elements; `rounded` rounds the hourly
// products to the day decimals (telework, IB days), `quiet99` makes 99 a silent 0.
Value dayBase(const MonthParams& p, const char* function, const PayRecord& rcs, int mode, const Value& typed,
              bool rounded, bool quiet99, bool heading, int16_t showMsg) {
    // Nothing is caught here, unlike in kBzOblig, kBz75 and kBzDeleg: an error raised below passes
    // through the calling kLei function to its own caller.
    CallScope scope(function);
    // With `rounded`, 8 hours at 12.34567 give 98.7654 in new lei and 98.77 in old lei; without it
    // 98.76536 is kept until the amount is rounded.
    auto product = [&](const auto& rate) {
        const double v = Times(rcs[kOreZi].number(), rcs[rate].number());
        return Value(rounded ? Rhu(v, DayDecimals(p)) : v);
    };
    switch (mode) {
        case 0:
            // The calling function reads the typed value before the mode is looked at, so its
            // source is read in the computed modes too.
            return typed;
        case 1:
            return product(kTarifOrar);
        case 2:
            return product(kTOMed);
        case 3:
            return product(kTOLun);
        case 4:
            // Checked only in this mode, since the others do not divide by the norm.
            if (p.ZiNorm == 0)
                throw corvalt::Error(11, QStringLiteral("myModSF::") + QLatin1String(function),
                                     QStringLiteral("Division by zero"));
            // This quotient is rounded to the day decimals whatever `rounded` says; the flag
            // concerns only the products with an hourly rate.
            return Value(
                Rhu((rcs[kSalBaza].number() + rcs[kSumSpPerm].number()) / double(p.ZiNorm), DayDecimals(p)));
        default:
            // Without quiet99, as for study days and family events, 99 counts as an unlisted mode
            // and is reported.
            if (mode == 99 && quiet99) return Value(int16_t(0));
            UnlistedMode(function, heading, showMsg, scope);
            return Value(int16_t(0));
    }
}

// round(days times base).
Currency byDays(const Currency& days, const Value& base) {
    // Rounding happens once, on the exact product: 3 days at 142.8571 make 428.5713, paid as 429.
    return RoundedAmount(Dec::fromCurrency(days) * Dec::fromValue(base, "myModSF"));
}

// round(days times base), capped at round(0.75 times days times SalMed / ZiNorm).
Currency capped75(const MonthParams& p, const Currency& days, const Value& base) {
    const Currency a = byDays(days, base);
    // The cap divides by the norm in every mode, so a month with ZiNorm 0 is refused here even
    // when the base itself was typed.
    if (p.ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("myModSF::kLei75"), QStringLiteral("Division by zero"));
    // With SalMed 5000, ZiNorm 20 and 2 days the cap is 0.75 x 2 x 5000 / 20 = 375, so an amount
    // of 400 is cut to 375. A SalMed of 0 makes the cap 0 and with it any positive amount.
    const Currency cap =
        Currency::fromDouble(Rhu(0.75 * days.toDouble() * Num0(p.SalMed) / double(p.ZiNorm), 0));
    return a > cap ? cap : a;
}

}  // namespace

Value kBzStudii(const MonthParams& p, const PayRecord& rcs, const PayRecord&, TypedFrom from,
                int16_t showMsg) {
    // The typed price comes from the main record, and the hourly products stay unrounded.
    return dayBase(p, "kBzStudii", rcs, int(Num0(p.BzStudPl)),
                   TypedValue(rcs, fields::kLZStudii, from, &TimesheetEntry::lzStudii), false, false, true,
                   showMsg);
}

Currency kLeiStudii(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                    int16_t showMsg) {
    CallScope scope("kLeiStudii");
    // The base is computed with the same `from` and showMsg, so a warning about an unlisted mode
    // comes from kBzStudii, and the amount is then 0.
    const Value base = kBzStudii(p, rcs, rcsExt, from, showMsg);
    return byDays(quantity(rcs, fields::kZStudii, from, &TimesheetEntry::zStud), base);
}

Value kBzEvFam(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
               int16_t showMsg) {
    // Unlike study days, the typed price is in the extension record, where kLeiEvFam also finds
    // the number of days.
    return dayBase(p, "kBzEvFam", rcs, int(Num0(p.BzEvFam)),
                   TypedValue(rcsExt, fields::kLZEvFam, from, &TimesheetEntry::lzEvFam), false, false, false,
                   showMsg);
}

Currency kLeiEvFam(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kLeiEvFam");
    const Value base = kBzEvFam(p, rcs, rcsExt, from, showMsg);
    return byDays(quantity(rcsExt, fields::kZEvFam, from, &TimesheetEntry::zEvFam), base);
}

Currency kLeiOblig(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kLeiOblig");
    // kBzOblig deals with its own errors and gives 0, so a failed base shows up here as an amount
    // of 0, not as an exception.
    const Value base = kBzOblig(p, rcs, rcsExt, from, showMsg);
    return byDays(quantity(rcsExt, fields::kZOblig, from, &TimesheetEntry::zOblig), base);
}

Currency kLeiDeleg(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kLeiDeleg");
    const Value base = kBzDeleg(p, rcs, rcsExt, from, showMsg);
    // Must stay the same test as in kBzDeleg: 16 hours at 20 and 2 days at 160 both give 320, but
    // hours times a daily base would not.
    const bool hours = Num0(p.CuDeleg) >= 2;
    return byDays(hours ? quantity(rcs, fields::kODeleg, from, &TimesheetEntry::oDeleg)
                        : quantity(rcs, fields::kZDeleg, from, &TimesheetEntry::zDeleg),
                  base);
}

Currency kLei75(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                int16_t showMsg) {
    CallScope scope("kLei75");
    const Value base = kBz75(p, rcs, rcsExt, from, showMsg);
    // With ZiNorm 0 this throws to the caller, although kBz75 in mode 4 has already reported the
    // division and returned 0.
    return capped75(p, quantity(rcs, fields::kZile75, from, &TimesheetEntry::zile75), base);
}

Currency kLei75Plus(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                    int16_t showMsg) {
    CallScope scope("kLei75Plus");
    const Value base = kBz75Plus(p, rcs, rcsExt, from, showMsg);
    // The cap is worked out on these days alone; they are not pooled with the days of kLei75.
    return capped75(p, quantity(rcs, fields::kZile75Plus, from, &TimesheetEntry::zile75Plus), base);
}

Value kBzTM(const MonthParams& p, const PayRecord& rcs, const PayRecord&, TypedFrom from, int16_t showMsg) {
    // Rounds the hourly products before they are multiplied by the days, and takes 99 as a silent
    // 0, which makes kLeiTM 0 too.
    return dayBase(p, "kBzTM", rcs, int(Num0(p.BzTM)),
                   TypedValue(rcs, fields::kLZTM, from, &TimesheetEntry::lzTM), true, true, true, showMsg);
}

Currency kLeiTM(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                int16_t showMsg) {
    CallScope scope("kLeiTM");
    const Value base = kBzTM(p, rcs, rcsExt, from, showMsg);
    return byDays(quantity(rcs, kZileTM, from, &TimesheetEntry::zileTM), base);
}

Value kBzIB(const MonthParams& p, const PayRecord& rcs, const PayRecord&, TypedFrom from, int16_t showMsg) {
    // Follows the same rules as kBzTM, with its own mode and typed price.
    return dayBase(p, "kBzIB", rcs, int(Num0(p.BzIB)),
                   TypedValue(rcs, fields::kLZIB, from, &TimesheetEntry::lzIB), true, true, true, showMsg);
}

Currency kLeiIB(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                int16_t showMsg) {
    CallScope scope("kLeiIB");
    const Value base = kBzIB(p, rcs, rcsExt, from, showMsg);
    return byDays(quantity(rcs, fields::kZileIB, from, &TimesheetEntry::zileIB), base);
}

Currency kLeiSoTeh(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kLeiSoTeh");
    double h = 0;
    // ModCReal 99 overrides BzSoTeh: the hourly rate is derived from the base salary and the norm,
    // as in 3360 / (8 x 21) = 20, and is not rounded.
    if (Num0(p.ModCReal) == 99) {
        const double hours = rcs[kOreZi].number() * double(p.ZiNorm);
        // Testing the product covers a zero in either factor.
        if (hours == 0)
            throw corvalt::Error(11, QStringLiteral("myModSF::kLeiSoTeh"), QStringLiteral("Division by zero"));
        h = rcs[kSalBaza].number() / hours;
    } else {
        // The rates are numbered from 0 here, one lower than in the other bases, where 1 is
        // kTarifOrar; the modes cannot be passed on to the shared functions as they are.
        switch (int(Num0(p.BzSoTeh))) {
            case 0:
                h = rcs[kTarifOrar].number();
                break;
            case 1:
                h = rcs[kTOMed].number();
                break;
            case 2:
                h = rcs[kTOLun].number();
                break;
            default: {
                const QString sentence = QStringLiteral("Neimplementat in kLeiSoTeh ...");
                if (showMsg == -1) Tell(sentence, QStringLiteral("Eroare"), kWarningIcon);
                scope.fail(kDataErrorNumber, sentence);
                // The calculation goes on with a rate of 0, so the amount comes out as 0.
                h = 0;
            }
        }
    }
    const Currency z = quantity(rcsExt, fields::kZSoTeh, from, &TimesheetEntry::zSoTeh);
    // Turns the days into hours: 10 days of 8 hours are 80.
    const Currency m = Currency::fromDouble(
        (Dec::fromValue(rcs[kOreZi].value(), "myModSF") * Dec::fromCurrency(z)).toDouble());
    // PrSoTeh is a percentage: 80 hours at 20 and 75 % make 1200, rounded to the leu only at this
    // point.
    Currency a = Currency::fromDouble(Rhu(m.toDouble() * h * Num0(p.PrSoTeh) / 100, 0));
    // The norm is needed only for the cap, so its zero check stays inside this branch.
    if (Num0(p.SoTehPlafonat) == 1) {
        if (p.ZiNorm == 0)
            throw corvalt::Error(11, QStringLiteral("myModSF::kLeiSoTeh"), QStringLiteral("Division by zero"));
        // Continuing the example, SalMed 3000 and ZiNorm 20 cap 10 days at 1125, which replaces
        // the 1200.
        const Currency cap =
            Currency::fromDouble(Rhu(0.75 * Num0(p.SalMed) * z.toDouble() / double(p.ZiNorm), 0));
        if (cap < a) {
            // Logged before the assignment, so that the log keeps the amount as it was above the
            // cap.
            Host().logDebug(QStringLiteral("kleisoteh 3"), Value(a).toText());
            a = cap;
        }
    }
    return a;
}

}  // namespace myModSF

}  // namespace corvalt::pay
