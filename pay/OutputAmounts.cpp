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
    Counted(const NumberColumn* f, const char* b, bool c, int s) : hours(f), box(b), counted(c), source(s) {}
    Counted(const CodeColumn* f, const char* b, bool c, int s) : days(f), box(b), counted(c), source(s) {}
    // Its column: hours (or days kept with their fraction), or whole days.
    const NumberColumn* hours = nullptr;
    const CodeColumn* days = nullptr;
    const char* box;  // nullptr: read from the record also in window mode; "": not counted there
    bool counted;
    int source;  // 0 rec, 1 rec2, 2 recExt
};

bool hoursDelegation(const MonthParams& p) {
    return Num0(p.CuDeleg) >= 2;
}

Currency read(const Counted& c, const PayRecord* recs[3], const std::optional<Boxes>& boxes) {
    if (boxes && c.box) {
        if (!*c.box) return Currency();
        return Currency::fromDouble(boxes->number(QLatin1String(c.box)));
    }
    const PayRecord& rec = *recs[c.source];
    return Currency::fromDouble(Num0(c.hours ? rec[*c.hours].value() : rec[*c.days].value()));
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
        {&fields::kOreEfLuc, "DBtx_OreEfLuc", true, 0},
        {&fields::kOreCuOra, "DBtx_OreCuOra", Num0(p.CuPlCuOra) > 0, 2},
        {&fields::kOreGarda, "DBtx_OreGarda(0)", garda > 0, 2},
        {&fields::kOreGarda2, "DBtx_OreGarda(1)", garda > 1, 2},
        {&fields::kOreGarda3, "", garda > 2, 2},
        {&fields::kOreGarda4, "", garda > 3, 2},
        {&fields::kOreSup0, "DBtx_OreSup(0)", Num0(p.CuOreSupli) > 0, 2},
        {&fields::kOreSup1, "DBtx_OreSup(1)", Num0(p.CuOreSupli) > 0, 2},
        {&fields::kOreSup2, "DBtx_OreSup(2)", Num0(p.CuOreSupli) > 0, 2},
        {&fields::kOreIntre, "DBtx_OreIntre", Num0(p.CuIntre) > 0, 2},
        {&fields::kODeleg, "DBtx_ODeleg", hoursDelegation(p), 2},
        {&fields::kOreReduse, "DBtx_OreReduse", p.CuOreReduse > 0, 2},
        {&fields::kOreGreva, "DBtx_OreGreva", Num0(p.CuOreGreva) > 0, 2},
        {&fields::kOreInvo, "DBtx_OreInvo", true, 0},
        {&fields::kOreNemot, "DBtx_OreNemot", true, 0},
    };
    const Counted days[] = {
        {&fields::kZConc, "DBtx_ZCon", true, 2},
        {&fields::kZCFSCV, "DBtx_ZCFS_CV", true, 0},
        {&fields::kZCFSFV, "DBtx_ZCFS_FV", true, 0},
        {&fields::kZStudii, "DBtx_ZStudii", true, 0},
        {&fields::kZBLNp, nullptr, true, 0},
        {&fields::kZBUni, nullptr, true, 0},
        {&fields::kZBCAS, nullptr, true, 0},
        {&fields::kZBICop, "DBtx_ZBICop", true, 0},
        {&fields::kZEvFam, "DBtx_ZEvFam", Num0(p.CuEvFam) > 0, 2},
        {&fields::kZOblig, "DBtx_ZOblig", Num0(p.CuOblig) > 0, 2},
        {&fields::kZSoTeh, "DBtx_ZSoTeh", Num0(p.CuSoTeh) > 0, 2},
        {&fields::kZDeleg, "DBtx_ZDeleg", Num0(p.CuDeleg) > 0 && !hoursDelegation(p), 2},
        {&fields::kZile75, "DBtx_Zile75", p.CuZile75 > 0, 1},
        {&fields::kZileTM, "DBtx_ZileTM", p.CuTM > 0, 1},
        {&fields::kZileIB, "DBtx_ZileIB", p.CuIB > 0, 1},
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
    const Dec total = Dec::fromValue(rec[kOreZi].value(), "myModSF::kOrePont") * Dec::fromCurrency(d) +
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
        const double rate = rec[kTarifOrar].number();
        if (edition != 200)
            recExt[fields::kLeiAcord].put(rhu(Times(rate, recExt[fields::kOreAcord].number())));
        recExt[fields::kLeiRegie].put(rhu(Times(rate, recExt[fields::kOreRegie].number())));
        const bool computedHere = Num0(recExt[fields::kCuReal].value()) == 0;
        const double procReal = recExt[fields::kProcReal].number();
        switch (edition) {
            case 0:
            case 200:
            case 1:
                if (computedHere) recExt[fields::kRealBN].put(recExt[fields::kLeiAcord].value());
                recExt[fields::kRealiz].put(recExt[fields::kRealBN].value());
                if (edition == 1)
                    recExt[fields::kLeiRealField].set(
                        recExt[fields::kLeiRegie].money() +
                        rhu(recExt[fields::kRealiz].number() * procReal / 100).toCurrency());
                else
                    recExt[fields::kLeiRealField].put(
                        rhu((recExt[fields::kLeiRegie].number() + recExt[fields::kRealiz].number()) *
                            procReal / 100));
                break;
            case 255: {
                if (Host().traceOn()) Host().execLog(QStringLiteral("ProcReal = ") + Num(procReal));
                recExt[fields::kRealBN].put(recExt[fields::kRealAco].value());
                const double realBN = recExt[fields::kRealBN].number();
                if (computedHere) {
                    recExt[fields::kRealiz].put(rhu(realBN * procReal / 100));
                } else if (procReal <= 105) {
                    recExt[fields::kRealiz].put(recExt[fields::kRealBN].value());
                    if (Host().traceOn())
                        Host().execLog(QStringLiteral("1 Realiz = ") + recExt[fields::kRealiz].text());
                } else {
                    recExt[fields::kRealiz].put(rhu(realBN * 105 / procReal));
                    if (Host().traceOn())
                        Host().execLog(QStringLiteral("2 Realiz = ") + recExt[fields::kRealiz].text());
                }
                recExt[fields::kLeiRealField].set(recExt[fields::kRealReg].money() +
                                                  recExt[fields::kRealiz].money());
                break;
            }
            default:
                break;
        }
        return;
    }
    if (Num0(p.CuPrReal) > 0) {
        recExt[fields::kRealBN].put(rec[kSalEfLuc].value());
        recExt[fields::kRealiz].put(recExt[fields::kRealBN].value());
        recExt[fields::kLeiRealField].put(
            rhu(recExt[fields::kRealBN].number() * recExt[fields::kProcReal].number() / 100));
        return;
    }
    recExt[fields::kLeiRealField].put(rec[kSalEfLuc].value());
}

}  // namespace myModSF

}  // namespace corvalt::pay
