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

// In window mode a counted quantity is its typed figure, the record's column (a
// quantity the timesheet shows no box for), or nothing.
using Typed = Figure TimesheetEntry::*;
constexpr Typed kFromRecord = nullptr;
// Its type alone picks the constructor that turns inWindow off; a null member pointer could not do
// so, since it already means a read from the record.
struct NotInWindow {};

// A counted quantity: its field (missing or empty values count 0) or, in window
// mode, its typed figure.
struct Counted {
    // The column's type picks the constructor, so one of hours and days is set and the other stays
    // null; read() chooses the column by that.
    Counted(const NumberColumn* f, Typed t, bool c, int s) : hours(f), typed(t), counted(c), source(s) {}
    Counted(const CodeColumn* f, Typed t, bool c, int s) : days(f), typed(t), counted(c), source(s) {}
    Counted(const NumberColumn* f, NotInWindow, bool c, int s)
        : hours(f), inWindow(false), counted(c), source(s) {}
    // Its column: hours (or days kept with their fraction), or whole days.
    const NumberColumn* hours = nullptr;
    const CodeColumn* days = nullptr;
    Typed typed = kFromRecord;  // kFromRecord: read from the record also in window mode
    bool inWindow = true;       // false: not counted in window mode
    bool counted;
    int source;  // 0 rec, 1 rec2, 2 recExt
};

// CuDeleg picks the unit: 1 counts kZDeleg among the days, 2 or more counts kODeleg among the
// hours, so the two are not added together.
bool hoursDelegation(const MonthParams& p) {
    return Num0(p.CuDeleg) >= 2;
}

// The bar on window mode is tested first and gives 0; next a typed figure wins over the record. A
// kFromRecord quantity falls through to its column even when an entry is given, so the records
// must stand on the right row in both modes.
Currency read(const Counted& c, const PayRecord* recs[3], const TimesheetEntry* entry) {
    if (entry && !c.inWindow) return Currency();
    if (entry && c.typed) return Currency::fromDouble((entry->*c.typed).number());
    const PayRecord& rec = *recs[c.source];
    return Currency::fromDouble(Num0(c.hours ? rec[*c.hours].value() : rec[*c.days].value()));
}

}  // namespace

// Adds the counted hours to the counted days turned into hours by kOreZi, and gives a whole
// number. A non-null from.entry() selects window mode; the last parameter has no part in the
// result.
int16_t kOrePont(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                 TypedFrom from, int16_t) {
    CallScope scope("kOrePont");
    const TimesheetEntry* entry = from.entry();
    const bool window = entry != nullptr;
    const PayRecord* recs[3] = {&rec, &rec2, &recExt};
    // The figure says how many of the kOreGarda columns count: 2 takes in kOreGarda and kOreGarda2
    // and leaves out the third and fourth, which window mode leaves out whatever the figure.
    const double garda = Num0(p.CuOreGarda);
    const Counted hours[] = {
        {&fields::kOreEfLuc, &TimesheetEntry::oreEfLuc, true, 0},
        {&fields::kOreCuOra, &TimesheetEntry::oreCuOra, Num0(p.CuPlCuOra) > 0, 2},
        {&fields::kOreGarda, &TimesheetEntry::oreGarda0, garda > 0, 2},
        {&fields::kOreGarda2, &TimesheetEntry::oreGarda1, garda > 1, 2},
        {&fields::kOreGarda3, NotInWindow{}, garda > 2, 2},
        {&fields::kOreGarda4, NotInWindow{}, garda > 3, 2},
        {&fields::kOreSup0, &TimesheetEntry::oreSup0, Num0(p.CuOreSupli) > 0, 2},
        {&fields::kOreSup1, &TimesheetEntry::oreSup1, Num0(p.CuOreSupli) > 0, 2},
        {&fields::kOreSup2, &TimesheetEntry::oreSup2, Num0(p.CuOreSupli) > 0, 2},
        {&fields::kOreIntre, &TimesheetEntry::oreIntre, Num0(p.CuIntre) > 0, 2},
        {&fields::kODeleg, &TimesheetEntry::oDeleg, hoursDelegation(p), 2},
        {&fields::kOreReduse, &TimesheetEntry::oreReduse, p.CuOreReduse > 0, 2},
        {&fields::kOreGreva, &TimesheetEntry::oreGreva, Num0(p.CuOreGreva) > 0, 2},
        {&fields::kOreInvo, &TimesheetEntry::oreInvo, true, 0},
        {&fields::kOreNemot, &TimesheetEntry::oreNemot, true, 0},
    };
    const Counted days[] = {
        {&fields::kZConc, &TimesheetEntry::zCon, true, 2},
        {&fields::kZCFSCV, &TimesheetEntry::zCfsCv, true, 0},
        {&fields::kZCFSFV, &TimesheetEntry::zCfsFv, true, 0},
        {&fields::kZStudii, &TimesheetEntry::zStudii, true, 0},
        {&fields::kZBLNp, kFromRecord, true, 0},
        {&fields::kZBUni, kFromRecord, true, 0},
        {&fields::kZBCAS, kFromRecord, true, 0},
        {&fields::kZBICop, &TimesheetEntry::zBICop, true, 0},
        {&fields::kZEvFam, &TimesheetEntry::zEvFam, Num0(p.CuEvFam) > 0, 2},
        {&fields::kZOblig, &TimesheetEntry::zOblig, Num0(p.CuOblig) > 0, 2},
        {&fields::kZSoTeh, &TimesheetEntry::zSoTeh, Num0(p.CuSoTeh) > 0, 2},
        {&fields::kZDeleg, &TimesheetEntry::zDeleg, Num0(p.CuDeleg) > 0 && !hoursDelegation(p), 2},
        {&fields::kZile75, &TimesheetEntry::zile75, p.CuZile75 > 0, 1},
        {&fields::kZileTM, &TimesheetEntry::zileTM, p.CuTM > 0, 1},
        {&fields::kZileIB, &TimesheetEntry::zileIB, p.CuIB > 0, 1},
    };
    Value h(int16_t(0));
    Currency windowHours;
    for (const Counted& c : hours) {
        if (!c.counted) continue;
        const Currency v = read(c, recs, entry);
        // Record mode brings the running total to a whole number after each quantity, window mode
        // once after the last, so the two can differ: three quantities of 0.4 leave 0 in record
        // mode and 1 in window mode.
        if (window)
            windowHours = windowHours + v;
        else
            h = Value(Value(h.toCurrency() + v).toInt16());
    }
    if (window) h = Value(Value(windowHours).toInt16());
    Currency d;
    for (const Counted& c : days)
        if (c.counted) d = d + read(c, recs, entry);
    // The days keep their fraction until they are multiplied: 2.5 days at a kOreZi of 8, with 120
    // hours, give 20 + 120 = 140. kOreZi comes from the record in window mode too.
    const Dec total = Dec::fromValue(rec[kOreZi].value(), "myModSF::kOrePont") * Dec::fromCurrency(d) +
                      Dec::integer(h.toInt32());
    const int16_t result = Value(Currency::parse(total.text())).toInt16();
    if (Host().traceOn()) Host().execLog(QStringLiteral("kOrePont = ") + QString::number(result));
    return result;
}

// Writes its results into recExt and only reads rec. CuAcoReg is tested before CuPrReal and its
// branch returns, so with both switched on the second has no effect; with neither, kLeiRealField
// takes kSalEfLuc as stored.
void kLeiReal(const MonthParams& p, const PayRecord& rec, const PayRecord&, const PayRecord& recExt) {
    CallScope scope("kLeiReal");
    auto rhu = [](double v) { return Value(Currency::fromDouble(Rhu(v, 0))); };
    if (Num0(p.CuAcoReg) > 0) {
        const int edition = int(Num0(p.ModCReal));
        const double rate = rec[kTarifOrar].number();
        // Edition 200 keeps the kLeiAcord already on the record, which the switch below may still
        // copy into kRealBN.
        if (edition != 200)
            recExt[fields::kLeiAcord].put(rhu(Times(rate, recExt[fields::kOreAcord].number())));
        recExt[fields::kLeiRegie].put(rhu(Times(rate, recExt[fields::kOreRegie].number())));
        // A missing kCuReal counts as 0, but kProcReal is read strictly: a Null there raises 94
        // before the switch, whatever the edition.
        const bool computedHere = Num0(recExt[fields::kCuReal].value()) == 0;
        const double procReal = recExt[fields::kProcReal].number();
        switch (edition) {
            case 0:
            case 200:
            case 1:
                // With a nonzero kCuReal the kRealBN already on the record stands, and kRealiz
                // follows it.
                if (computedHere) recExt[fields::kRealBN].put(recExt[fields::kLeiAcord].value());
                recExt[fields::kRealiz].put(recExt[fields::kRealBN].value());
                // Edition 1 applies the percentage to kRealiz alone, the other two to the whole
                // sum: with kLeiRegie 1000, kRealiz 500 and 110 percent, edition 1 gives 1000 +
                // 550 = 1550, the others 1650.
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
                // With kCuReal at 0 the percentage is applied to kRealBN, so 1000 at 110 percent
                // gives 1100. Otherwise kRealBN passes unchanged up to 105 percent and is scaled
                // down above it.
                if (computedHere) {
                    recExt[fields::kRealiz].put(rhu(realBN * procReal / 100));
                } else if (procReal <= 105) {
                    recExt[fields::kRealiz].put(recExt[fields::kRealBN].value());
                    if (Host().traceOn())
                        Host().execLog(QStringLiteral("1 Realiz = ") + recExt[fields::kRealiz].text());
                } else {
                    // An amount of 1100 at 110 percent becomes 1100 * 105 / 110 = 1050. At 105 the
                    // factor would be 1, so the result does not jump between the branches, and the
                    // divisor cannot be 0 here.
                    recExt[fields::kRealiz].put(rhu(realBN * 105 / procReal));
                    if (Host().traceOn())
                        Host().execLog(QStringLiteral("2 Realiz = ") + recExt[fields::kRealiz].text());
                }
                // No percentage is applied at this point, as the branches above have settled
                // kRealiz. The other part is kRealReg, not the kLeiRegie worked out before the
                // switch.
                recExt[fields::kLeiRealField].set(recExt[fields::kRealReg].money() +
                                                  recExt[fields::kRealiz].money());
                break;
            }
            // Another edition leaves kLeiRealField as it was, though kLeiAcord and kLeiRegie have
            // been rewritten by then.
            default:
                break;
        }
        return;
    }
    if (Num0(p.CuPrReal) > 0) {
        // kRealBN and kRealiz both take the unscaled kSalEfLuc, and the percentage enters
        // kLeiRealField alone: 2000 at 95 percent gives 1900.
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
