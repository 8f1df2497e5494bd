// The deductible parts of the benefits of 2023.
#include <algorithm>
#include <optional>
#include <vector>

#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "payrun/CalcBrut.h"
#include "payrun/GrossStages.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::payrun {

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;

namespace {

// Null and empty count as 0 here, unlike the Num of the contribution stage, which fails on Null.
double num(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
Currency cur(const PayRecord& r, const MoneyColumn& f) {
    const Value v = r[f].value();
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}
Currency whole(double v) {
    return Currency::fromDouble(modGenerals::RoundHalfUp(Value(v), 0));
}
QString text(const Currency& c) {
    return Value(c).toInvariantString();
}

// "<label><amount>" for the trace, written out on the trace's thread.
void trace(const char* label, const Currency& c) {
    // The label is captured as a pointer and read later, so pass only string literals. The amount
    // is copied and may change after the call.
    modApp::WriteExecLogLater([label, c] { return QLatin1String(label) + text(c); });
}

// How a benefit's own limit is found.
enum class Limit { Cap, Meals, None, Yearly, Children };

// `max` may be null only for Limit::None, and a Yearly entry must have `deductedThisYear`:
// ownLimit dereferences both without a test. The members are references and pointers to the
// columns, which must outlive the list.
struct Benefit {
    const MoneyColumn& amount;
    const MoneyColumn& deductible;
    Limit limit;
    Currency MonthParams::*max;         // the limit of its own (per day, per child, per year)
    const MoneyColumn* deductedThisYear;  // the yearly ones: what the earlier months deducted
};

const std::vector<Benefit>& benefits() {
    // The order is part of the data format: the character at position n of OrdineaAlteDed ranks
    // entry n of this list. Moving or inserting an entry would give the stored ranks to other
    // benefits.
    static const std::vector<Benefit> list = {
        {fields::kLeiMobilitate, fields::kLeiMobilitateDedLC, Limit::Cap, &MonthParams::maxmobilitate,
         nullptr},
        {fields::kLeiHrana, fields::kLeiHranaDedLC, Limit::Meals, &MonthParams::maxhrana, nullptr},
        {fields::kLeiChirie, fields::kLeiChirieDedLC, Limit::Cap, &MonthParams::maxchirie, nullptr},
        {fields::kLeiTurism, fields::kLeiTurismDedLC, Limit::None, nullptr, nullptr},
        {fields::kLeiPensieLC, fields::kLeiPensieDedLC, Limit::Yearly, &MonthParams::maxpensie,
         &fields::kLeiPensieDedTOT},
        {fields::kLeiSanatateLC, fields::kLeiSanatateDedLC, Limit::Yearly, &MonthParams::maxsanatate,
         &fields::kLeiSanatateDedTOT},
        {fields::kLeiTeleMunca, fields::kLeiTeleMuncaDedLC, Limit::Cap, &MonthParams::maxtelemunca, nullptr},
        {fields::kLeiSportLC, fields::kLeiSportDedLC, Limit::Yearly, &MonthParams::maxsport,
         &fields::kLeiSportDedTOT},
        {fields::kLeiEDUUnitateLC, fields::kLeiEduUnitateDed, Limit::Children, &MonthParams::LimDedEduUnitate,
         nullptr},
    };
    return list;
}

// The days worked that the meal benefit counts, at most the month's norm.
double mealDays(const PayRecord& rec, const MonthParams& p) {
    // num turns a Null OreZi into 0, so it ends in the same error 11. Only the Meals limit comes
    // here, so the error can arise only when that benefit's turn is reached.
    const double oreZi = num(rec[fields::kOreZi].value());
    if (oreZi == 0) throw corvalt::Error(11, QStringLiteral("kDedBeneficii"), QStringLiteral("Ore_Zi este 0"));
    const bool worked = p.CuAcordRegie == 1 || num(p.CuAcoReg) == 0;
    const double hours = worked ? num(rec[fields::kOreEfLuc].value()) + num(rec[fields::kOreInvo].value())
                                : num(rec[fields::kOreAcord].value()) + num(rec[fields::kOreRegie].value()) +
                                      num(rec[fields::kOreInvo].value());
    // Rounded half up before the cap: 156 hours at 8 a day are 19.5, so 20 days.
    const double days = modGenerals::RoundHalfUp(Value(hours / oreZi), 0);
    return std::min(days, double(p.ZiNorm));
}

// The benefit's deductible amount within its own limit.
Currency ownLimit(const Benefit& b, const PayRecord& rec, const MonthParams& p) {
    const Currency v = cur(rec, b.amount);
    // `max` names a member of MonthParams, so the one shared list serves whatever month is passed
    // in.
    const Currency* max = b.max ? &(p.*b.max) : nullptr;
    switch (b.limit) {
    case Limit::Cap:
        return v > *max ? *max : v;
    case Limit::Meals: {
        // A limit per day worked: 20 days at 40 allow 800, and a month without days allows 0.
        const Currency cap = Currency::fromDouble(mealDays(rec, p) * max->toDouble());
        return v > cap ? cap : v;
    }
    case Limit::None:
        return v;
    case Limit::Yearly: {
        const Currency done = cur(rec, *b.deductedThisYear);
        // The whole amount passes while the year still has room. With a maximum of 2000 and 1800
        // already deducted, an amount of 500 gets 200.
        if (v + done <= *max) return v;
        // What the earlier months deducted may already exceed the year's maximum.
        const Currency left = *max - done;
        return left > Currency() ? left : Currency();
    }
    case Limit::Children: {
        // A Null or empty number of children gives a cap of 0, so nothing is deductible.
        const Currency cap =
            Currency::fromDouble(num(rec[fields::kLeiEduUnitateLCNrcopii].value()) * max->toDouble());
        return v > cap ? cap : v;
    }
    }
    return Currency();
}

// The highest rank: every benefit may carry one.
constexpr int kLastRank = 9;

}  // namespace

void kDedBeneficii(const PayRecord& rec, const PayRecord&, const PayRecord& recExt, const MonthParams& p) {
    // Shares one monthly limit among the benefits in rank order, each first held to its own limit
    // by ownLimit. With ModCReal 99 it goes on to compute the net value of what was not
    // deductible.
    const std::vector<Benefit>& list = benefits();
    // Cleared before the early return, so that months outside the rules, and benefits without a
    // rank, hold 0 and not an earlier result.
    for (const Benefit& b : list) rec[b.deductible].set(Currency());
    if (p.monthKey() <= kKeyDecember2022 || p.Rules2023 == 0) return;

    // PrAlteDed is a percentage and the limit is rounded half up: 4015 at 33 gives 1324.95, so
    // 1325. A Null salary gives a limit of 0 and the loop below does not run.
    const Currency limit = whole(num(rec[fields::kSalar].value()) * p.PrAlteDed.toDouble() * 0.01);
    Currency applied;
    trace("decTotal=", limit);
    trace("decAplicat=", applied);
    // Ends as soon as the limit is used up; benefits of later ranks keep the 0 set above.
    for (int rank = 1; rank <= kLastRank && applied < limit; ++rank) {
        trace("decAplicat=", applied);
        modApp::WriteExecLogLater([rank] { return QStringLiteral("index=") + QString::number(rank); });
        modApp::WriteExecLogLater(
            [order = p.OrdineaAlteDed] { return QStringLiteral("GCf_OrdineaAlteDed=") + order; });
        const QChar digit = QChar(u'0' + rank);
        for (size_t pos = 0; pos < list.size(); ++pos) {
            // The size test must come first, as the text may be shorter than the list. Ranks start
            // at 1, so a "0" excludes a benefit. With "21" the second benefit is served before the
            // first; two benefits of equal rank follow the list order.
            if (qsizetype(pos) >= p.OrdineaAlteDed.size() || p.OrdineaAlteDed[qsizetype(pos)] != digit)
                continue;
            Currency d = ownLimit(list[pos], rec, p);
            // The last benefit served gets what is left: with a limit of 1325 and 1000 applied,
            // 500 becomes 325.
            if (d > limit - applied) d = limit - applied;
            rec[list[pos].deductible].set(d);
            applied += d;
        }
    }
    modApp::WriteExecLogLater([n = p.Rules2023] { return QStringLiteral("GCf_2023") + QString::number(n); });
    modApp::WriteExecLogLater([n = p.ContributiiPlAngajator] {
        return QStringLiteral("GCf_ContributiiPlAngajator") + QString::number(n);
    });
    modApp::WriteExecLogLater(
        [v = p.ModCReal] { return QStringLiteral("GCf_ModCReal") + v.toInvariantString(); });

    // The counterpart of the kCASPlUnitate step in pension2023, which runs only when ModCReal is
    // not 99.
    if (num(p.ModCReal) != 99 || p.ContributiiPlAngajator != 1 || p.Rules2023 == 0) return;
    // The employer pays the contributions and the tax on what is not deductible: a
    // benefit in kind, and its net value.
    recExt[fields::kBenef].set(Currency());
    // Set to 0 before the calculation, so an error thrown on the way leaves no earlier net value
    // behind.
    recExt[fields::kPremAva5].set(Currency());
    Currency t;
    for (const Benefit& b : list) t += cur(rec, b.amount) - cur(rec, b.deductible);
    // The per diems are not in the list and bring their own deductible total, so their excess is
    // added here.
    t += cur(rec, fields::kDiurnaROTotal) + cur(rec, fields::kDiurnaStrainTotal) -
         cur(rec, fields::kDiurnaTotalDed);
    recExt[fields::kBenef].set(t);
    trace(".Fields(Benef).Value=", t);
    // No deduction and no facility is passed, so that t is charged on its own, apart from the
    // employee's salary.
    const Currency cas = kCiCASDed(p, t, 10, 0, 0, false, false, num(rec[fields::kNorma].value()), rec);
    trace("tCAS", cas);
    const Currency cass = kCiAsSDed(p, t, Currency());
    trace("tCASS", cass);
    Currency taxed = t - cas - cass;
    const Currency tax = kImpozit(p, taxed, int16_t(num(rec[fields::kImpozitTab].value())));
    trace("tImpozit", tax);
    // Worked out from t again and not from `taxed`, which was handed to kImpozit. For t = 1000
    // with 250, 100 and 65 taken off, the net is 585.
    const Currency net = t - cas - cass - tax;
    recExt[fields::kPremAva5].set(net);
    trace("PremAva5", net);
}

}  // namespace myModSF

}  // namespace corvalt::payrun
