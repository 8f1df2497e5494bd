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

constexpr int kNeverRecomputed = 4;

}  // namespace

void kTichMasa(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, int16_t onScreen,
               int16_t) {
    CallScope scope("kTichMasa");
    const bool window = onScreen == -1;
    const std::optional<Boxes> boxes = window ? std::optional<Boxes>(Boxes::Of("frmC_Pontaj")) : std::nullopt;
    const bool inUse = p.CuTicMasa >= 1;
    bool entitled = false, exception = false;
    Currency number;
    if (inUse) {
        const bool eligible =
            Num0(rec[fields::kInAct].value()) == 0 && rec[kMarca].number() <= Num0(p.Vacant);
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
                entitled = eligible && (window ? boxes->checked(QStringLiteral("ck_CuTichMasa"))
                                               : Num0(rec[fields::kCuTichMasa].value()) > 0);
                break;
            default:
                break;
        }
        exception = window ? boxes->checked(QStringLiteral("ck_ExcTichMasa"))
                           : Num0(rec[fields::kExcTichMasa].value()) != 0;
        const double worked =
            window ? Rhu(boxes->number(QStringLiteral("DBtx_OreEfLuc")), 0) : rec[kOreEfLuc].number();
        const double delegation = window ? boxes->number(QStringLiteral("DBtx_ZDeleg"))
                                         : (Num0(p.CuDeleg) > 0 ? Num0(recExt[fields::kZDeleg].value()) : 0);
        number = window ? Currency::fromDouble(boxes->number(QStringLiteral("DBtx_NrTichMasa")))
                        : rec[fields::kNrTichMasaField].money();
        if (!entitled) {
            exception = false;
            number = Currency();
        } else if (!exception && p.RotTicMasa != kNeverRecomputed) {
            if (Host().traceOn())
                Host().execLog(QStringLiteral("11. DBtx_NrTichMasa.text=") + Value(number).toText());
            number = Currency::fromInt(kNrTichMasa(p, Value(worked).toInt16(), rec[kOreZi].int16(),
                                                   rec[kOreNormat].int16(), Value(delegation).toInt16()));
            if (Host().traceOn())
                Host().execLog(QStringLiteral("12. DBtx_NrTichMasa.text=") + Value(number).toText());
        }
    }
    const Value flag = Value(int16_t(entitled ? 1 : 0));
    if (window) {
        boxes->setValue(QStringLiteral("ck_CuTichMasa"), flag);
        boxes->setValue(QStringLiteral("ck_ExcTichMasa"), Value(int16_t(exception ? 1 : 0)));
        boxes->setText(QStringLiteral("DBtx_NrTichMasa"), Value(number).toText());
        if (inUse)
            boxes->setText(QStringLiteral("DBtx_ValTichMasa"), Num(Num0(p.PretTichMasa) * number.toDouble()));
        return;
    }
    rec[fields::kCuTichMasa].put(flag);
    rec[fields::kExcTichMasa].set(int16_t(exception ? 1 : 0));
    rec[fields::kNrTichMasaField].set(number);
    if (inUse) {
        const Dec step = Dec::integer(1).shifted(p.ZecValTichMasa);
        rec[fields::kValTichMasa].set(
            modGenerals::Rot(Dec::fromValue(p.PretTichMasa, "myModSF::kTichMasa") * Dec::fromCurrency(number),
                             p.TipRotTichMasa, step)
                .toDouble());
    }
}

}  // namespace myModSF

}  // namespace corvalt::pay
