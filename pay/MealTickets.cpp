// The meal tickets of the month: entitlement, number and value.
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

// The value of RotTicMasa at which the number of tickets already held is kept and kNrTichMasa() is
// not called.
constexpr int kNeverRecomputed = 4;

}  // namespace

namespace {

// The tickets of the row, or (typed set) of the timesheet window's figures, which
// take the results back.
void tickets(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, MealTicketEntry* typed) {
    CallScope scope("kTichMasa");
    const bool window = typed != nullptr;
    // When tickets are not in use, the flags and the number are still written back as 0, while the
    // value field is left untouched.
    const bool inUse = p.CuTicMasa >= 1;
    bool entitled = false, exception = false;
    Currency number;
    if (inUse) {
        // An employee number above Vacant is a vacant post and gets no tickets under any rule
        // below.
        const bool eligible =
            Num0(rec[fields::kInAct].value()) == 0 && rec[kMarca].number() <= Num0(p.Vacant);
        // Each rule narrows `eligible`: 0 adds nothing, 1 asks for TipAnga 0, 2 also for a norm of
        // exactly 1, and 255 follows the employee's own tick. Another value entitles nobody.
        switch (p.DauTicMasa) {
            case 0:
                entitled = eligible;
                break;
            case 1:
                entitled = eligible && Num0(rec[fields::kTipAnga].value()) == 0;
                break;
            case 2:
                entitled = eligible && Num0(rec[fields::kTipAnga].value()) == 0 && rec[kNorma].number() == 1;
                break;
            case 255:
                entitled = eligible &&
                           (window ? Ticked(typed->cuTichMasa) : Num0(rec[fields::kCuTichMasa].value()) > 0);
                break;
            default:
                break;
        }
        exception = window ? Ticked(typed->excTichMasa) : Num0(rec[fields::kExcTichMasa].value()) != 0;
        const double worked = window ? Rhu(typed->oreEfLuc.number(), 0) : rec[kOreEfLuc].number();
        const double delegation = window ? typed->zDeleg.number()
                                         : (Num0(p.CuDeleg) > 0 ? Num0(recExt[fields::kZDeleg].value()) : 0);
        // Starts from the number already held, so that an exception or kNeverRecomputed can leave
        // it as it is.
        number =
            window ? Currency::fromDouble(typed->nrTichMasa.number()) : rec[fields::kNrTichMasaField].money();
        if (!entitled) {
            // The exception is dropped together with the number; otherwise a number set by hand
            // would outlive the entitlement.
            exception = false;
            number = Currency();
        } else if (!exception && p.RotTicMasa != kNeverRecomputed) {
            if (Host().traceOn())
                Host().execLog(QStringLiteral("11. DBtx_NrTichMasa.text=") + Value(number).toText());
            // Reached just for an entitled employee without an exception; the number held until
            // now is replaced, not added to.
            number = Currency::fromInt(kNrTichMasa(p, Value(worked).toInt16(), rec[kOreZi].int16(),
                                                   rec[kOreNormat].int16(), Value(delegation).toInt16()));
            if (Host().traceOn())
                Host().execLog(QStringLiteral("12. DBtx_NrTichMasa.text=") + Value(number).toText());
        }
    }
    const Value flag = Value(int16_t(entitled ? 1 : 0));
    if (window) {
        typed->cuTichMasa = flag;
        typed->excTichMasa = Value(int16_t(exception ? 1 : 0));
        typed->nrTichMasa.setText(Value(number).toText());
        // The window shows the plain product of price and number; the rounding by TipRotTichMasa
        // belongs to the row path below.
        if (inUse) typed->valTichMasa.set(Num0(p.PretTichMasa) * number.toDouble());
        // Ends the window path before the row is written, so `rec` serves here for reading alone.
        return;
    }
    rec[fields::kCuTichMasa].put(flag);
    rec[fields::kExcTichMasa].set(int16_t(exception ? 1 : 0));
    rec[fields::kNrTichMasaField].set(number);
    if (inUse) {
        // ZecValTichMasa is a number of decimals: 2 gives a step of 0.01. The product is computed
        // in decimals and becomes a double after rounding.
        const Dec step = Dec::integer(1).shifted(p.ZecValTichMasa);
        rec[fields::kValTichMasa].set(
            modGenerals::Rot(Dec::fromValue(p.PretTichMasa, "myModSF::kTichMasa") * Dec::fromCurrency(number),
                             p.TipRotTichMasa, step)
                .toDouble());
    }
}

}  // namespace

void kTichMasa(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, int16_t, int16_t) {
    tickets(p, rec, recExt, nullptr);
}

// The employee's number, activity, norm and hours a day still come from `rec`; the typed figures
// replace the hours worked, the delegation days, the ticks and the number.
void kTichMasa(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, MealTicketEntry& typed) {
    tickets(p, rec, recExt, &typed);
}

}  // namespace myModSF

}  // namespace corvalt::pay
