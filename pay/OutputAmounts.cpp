// The hour total of the timesheet and the output amount of production output.
#include <QHash>

#include <memory>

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

// A counted quantity: its field (missing or empty values count 0) or, in window
// mode, its box.
struct Counted {
    const char* field;
    const char* box;  // nullptr: read from the record also in window mode; "": not counted there
    bool counted;
    int source;  // 0 rec, 1 rec2, 2 recExt
};

bool hoursDelegation(const MonthParams& p) {
    return Num0(p.CuDeleg) >= 2;
}

// The field of a counted quantity, named once for the whole run.
const FieldName& fieldOf(const char* name) {
    static QHash<QString, std::shared_ptr<FieldName>> names;
    std::shared_ptr<FieldName>& f = names[QLatin1String(name)];
    if (!f) f = std::make_shared<FieldName>(name);
    return *f;
}

Currency read(const Counted& c, const PayRecord* recs[3], const std::optional<Boxes>& boxes) {
    if (boxes && c.box) {
        if (!*c.box) return Currency();
        return Currency::fromDouble(boxes->number(QLatin1String(c.box)));
    }
    return Currency::fromDouble(Num0(recs[c.source]->get(fieldOf(c.field))));
}

}  // namespace

int16_t kOrePont(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                 int16_t onScreen, int16_t) {
    CallScope scope("kOrePont");
    const bool window = onScreen == -1;
    const std::optional<Boxes> boxes = window ? std::optional<Boxes>(Boxes::Of("frmC_Pontaj")) : std::nullopt;
    const PayRecord* recs[3] = {&rec, &rec2, &recExt};
    const double garda = Num0(p.CuOreGarda);
    const Counted hours[] = {
        {"OreEfLuc", "DBtx_OreEfLuc", true, 0},
        {"OreCuOra", "DBtx_OreCuOra", Num0(p.CuPlCuOra) > 0, 2},
        {"OreGarda", "DBtx_OreGarda(0)", garda > 0, 2},
        {"OreGarda2", "DBtx_OreGarda(1)", garda > 1, 2},
        {"OreGarda3", "", garda > 2, 2},
        {"OreGarda4", "", garda > 3, 2},
        {"OreSup0", "DBtx_OreSup(0)", Num0(p.CuOreSupli) > 0, 2},
        {"OreSup1", "DBtx_OreSup(1)", Num0(p.CuOreSupli) > 0, 2},
        {"OreSup2", "DBtx_OreSup(2)", Num0(p.CuOreSupli) > 0, 2},
        {"OreIntre", "DBtx_OreIntre", Num0(p.CuIntre) > 0, 2},
        {"ODeleg", "DBtx_ODeleg", hoursDelegation(p), 2},
        {"OreReduse", "DBtx_OreReduse", p.CuOreReduse > 0, 2},
        {"OreGreva", "DBtx_OreGreva", Num0(p.CuOreGreva) > 0, 2},
        {"OreInvo", "DBtx_OreInvo", true, 0},
        {"OreNemot", "DBtx_OreNemot", true, 0},
    };
    const Counted days[] = {
        {"ZConc", "DBtx_ZCon", true, 2},
        {"ZCFS_CV", "DBtx_ZCFS_CV", true, 0},
        {"ZCFS_FV", "DBtx_ZCFS_FV", true, 0},
        {"ZStudii", "DBtx_ZStudii", true, 0},
        {"ZB_LNp", nullptr, true, 0},
        {"ZB_Uni", nullptr, true, 0},
        {"ZB_CAS", nullptr, true, 0},
        {"ZB_ICop", "DBtx_ZBICop", true, 0},
        {"ZEvFam", "DBtx_ZEvFam", Num0(p.CuEvFam) > 0, 2},
        {"ZOblig", "DBtx_ZOblig", Num0(p.CuOblig) > 0, 2},
        {"ZSoTeh", "DBtx_ZSoTeh", Num0(p.CuSoTeh) > 0, 2},
        {"ZDeleg", "DBtx_ZDeleg", Num0(p.CuDeleg) > 0 && !hoursDelegation(p), 2},
        {"Zile75", "DBtx_Zile75", p.CuZile75 > 0, 1},
        {"ZileTM", "DBtx_ZileTM", p.CuTM > 0, 1},
        {"ZileIB", "DBtx_ZileIB", p.CuIB > 0, 1},
    };
    Value h(int16_t(0));
    Currency windowHours;
    for (const Counted& c : hours) {
        if (!c.counted) continue;
        const Currency v = read(c, recs, boxes);
        if (window)
            windowHours = windowHours + v;
        else
            h = Value(Value(h.toCurrency() + v).toInt16());
    }
    if (window) h = Value(Value(windowHours).toInt16());
    Currency d;
    for (const Counted& c : days)
        if (c.counted) d = d + read(c, recs, boxes);
    const Dec total = Dec::fromValue(rec.get(kOreZi), "myModSF::kOrePont") * Dec::fromCurrency(d) +
                      Dec::integer(h.toInt32());
    const int16_t result = Value(Currency::parse(total.text())).toInt16();
    if (Host().traceOn()) Host().execLog(QStringLiteral("kOrePont = ") + QString::number(result));
    return result;
}

void kLeiReal(const MonthParams& p, const PayRecord& rec, const PayRecord&, const PayRecord& recExt) {
    CallScope scope("kLeiReal");
    auto rhu = [](double v) { return Value(Currency::fromDouble(Rhu(v, 0))); };
    if (Num0(p.CuAcoReg) > 0) {
        const int edition = int(Num0(p.ModCReal));
        const double rate = rec.number(kTarifOrar);
        if (edition != 200) recExt.set(fields::kLeiAcord, rhu(Times(rate, recExt.number(fields::kOreAcord))));
        recExt.set(fields::kLeiRegie, rhu(Times(rate, recExt.number(fields::kOreRegie))));
        const bool computedHere = Num0(recExt.get(fields::kCuReal)) == 0;
        const double procReal = recExt.number(fields::kProcReal);
        switch (edition) {
            case 0:
            case 200:
            case 1:
                if (computedHere) recExt.set(fields::kRealBN, recExt.get(fields::kLeiAcord));
                recExt.set(fields::kRealiz, recExt.get(fields::kRealBN));
                if (edition == 1)
                    recExt.set(fields::kLeiRealField,
                               Value(recExt.money(fields::kLeiRegie) +
                                     rhu(recExt.number(fields::kRealiz) * procReal / 100).toCurrency()));
                else
                    recExt.set(fields::kLeiRealField,
                               rhu((recExt.number(fields::kLeiRegie) + recExt.number(fields::kRealiz)) *
                                   procReal / 100));
                break;
            case 255: {
                if (Host().traceOn()) Host().execLog(QStringLiteral("ProcReal = ") + Num(procReal));
                recExt.set(fields::kRealBN, recExt.get(fields::kRealAco));
                const double realBN = recExt.number(fields::kRealBN);
                if (computedHere) {
                    recExt.set(fields::kRealiz, rhu(realBN * procReal / 100));
                } else if (procReal <= 105) {
                    recExt.set(fields::kRealiz, recExt.get(fields::kRealBN));
                    if (Host().traceOn())
                        Host().execLog(QStringLiteral("1 Realiz = ") + recExt.get(fields::kRealiz).toText());
                } else {
                    recExt.set(fields::kRealiz, rhu(realBN * 105 / procReal));
                    if (Host().traceOn())
                        Host().execLog(QStringLiteral("2 Realiz = ") + recExt.get(fields::kRealiz).toText());
                }
                recExt.set(fields::kLeiRealField,
                           Value(recExt.money(fields::kRealReg) + recExt.money(fields::kRealiz)));
                break;
            }
            default:
                break;
        }
        return;
    }
    if (Num0(p.CuPrReal) > 0) {
        recExt.set(fields::kRealBN, rec.get(kSalEfLuc));
        recExt.set(fields::kRealiz, recExt.get(fields::kRealBN));
        recExt.set(fields::kLeiRealField,
                   rhu(recExt.number(fields::kRealBN) * recExt.number(fields::kProcReal) / 100));
        return;
    }
    recExt.set(fields::kLeiRealField, rec.get(kSalEfLuc));
}

}  // namespace myModSF

}  // namespace corvalt::pay
