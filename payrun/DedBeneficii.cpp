// The deductible parts of the benefits of 2023.
#include <algorithm>
#include <optional>
#include <vector>

#include "pay/myModSF.h"
#include "payrun/CalcBrut.h"
#include "payrun/GrossStages.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;

namespace {

double num(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
Currency cur(const PayRecord& r, const FieldName& f) {
    const Value v = r.get(f);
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
    modApp::WriteExecLogLater([label, c] { return QLatin1String(label) + text(c); });
}

// How a benefit's own limit is found.
enum class Limit { Cap, Meals, None, Yearly, Children };

struct Benefit {
    FieldName amount;
    FieldName deductible;
    Limit limit;
    const Currency* max;           // the limit of its own (per day, per child, per year)
    std::optional<FieldName> deductedThisYear;  // the yearly ones: what the earlier months deducted
};

const std::vector<Benefit>& benefits() {
    static const std::vector<Benefit> list = [] {
        std::vector<Benefit> l;
        auto add = [&l](const char* a, const char* d, Limit k, const Currency* m, const char* tot = nullptr) {
            l.push_back(Benefit{FieldName(a), FieldName(d), k, m,
                                tot ? std::optional<FieldName>(FieldName(tot)) : std::nullopt});
        };
        add("LeiMobilitate", "LeiMobilitateDedLC", Limit::Cap, &GCf_maxmobilitate);
        add("LeiHrana", "LeiHranaDedLC", Limit::Meals, &GCf_maxhrana);
        add("LeiChirie", "LeiChirieDedLC", Limit::Cap, &GCf_maxchirie);
        add("LeiTurism", "LeiTurismDedLC", Limit::None, nullptr);
        add("LeiPensieLC", "LeiPensieDedLC", Limit::Yearly, &GCf_maxpensie, "LeiPensieDedTOT");
        add("LeiSanatateLC", "LeiSanatateDedLC", Limit::Yearly, &GCf_maxsanatate, "LeiSanatateDedTOT");
        add("LeiTeleMunca", "LeiTeleMuncaDedLC", Limit::Cap, &GCf_maxtelemunca);
        add("LeiSportLC", "LeiSportDedLC", Limit::Yearly, &GCf_maxsport, "LeiSportDedTOT");
        add("LeiEduUnitateLC", "LeiEduUnitateDed", Limit::Children, &GCf_LimDedEduUnitate);
        return l;
    }();
    return list;
}

const FieldName fSalar("salar"), fOreEfLuc("OreEfLuc"), fOreInvo("OreInvo"), fOreAcord("oreacord"),
    fOreRegie("oreregie"), fOreZi("Ore_Zi"), fNrCopii("LeiEduUnitateLC_nrcopii"), fBenef("Benef"),
    fPremAva5("PremAva5"), fDiurnaRO("DiurnaRO_total"), fDiurnaStrain("DiurnaStrain_total"),
    fDiurnaDed("DiurnaTotal_ded"), fNorma("Norma"), fImpozitTab("ImpozitTab");

// The days worked that the meal benefit counts, at most the month's norm.
double mealDays(const PayRecord& rec) {
    const double oreZi = num(rec.get(fOreZi));
    if (oreZi == 0) throw corvalt::Error(11, QStringLiteral("kDedBeneficii"), QStringLiteral("Ore_Zi este 0"));
    const bool worked = GCf_CuAcordRegie == 1 || num(GCf_CuAcoReg) == 0;
    const double hours = worked ? num(rec.get(fOreEfLuc)) + num(rec.get(fOreInvo))
                                : num(rec.get(fOreAcord)) + num(rec.get(fOreRegie)) + num(rec.get(fOreInvo));
    const double days = modGenerals::RoundHalfUp(Value(hours / oreZi), 0);
    return std::min(days, double(GCf_ZiNorm));
}

// The benefit's deductible amount within its own limit.
Currency ownLimit(const Benefit& b, const PayRecord& rec) {
    const Currency v = cur(rec, b.amount);
    switch (b.limit) {
    case Limit::Cap:
        return v > *b.max ? *b.max : v;
    case Limit::Meals: {
        const Currency cap = Currency::fromDouble(mealDays(rec) * b.max->toDouble());
        return v > cap ? cap : v;
    }
    case Limit::None:
        return v;
    case Limit::Yearly: {
        const Currency done = cur(rec, *b.deductedThisYear);
        if (v + done <= *b.max) return v;
        // What the earlier months deducted may already exceed the year's maximum.
        const Currency left = *b.max - done;
        return left > Currency() ? left : Currency();
    }
    case Limit::Children: {
        const Currency cap = Currency::fromDouble(num(rec.get(fNrCopii)) * b.max->toDouble());
        return v > cap ? cap : v;
    }
    }
    return Currency();
}

// The highest rank: every benefit may carry one.
constexpr int kLastRank = 9;

}  // namespace

void kDedBeneficii(const PayRecord& rec, const PayRecord&, const PayRecord& recExt) {
    const std::vector<Benefit>& list = benefits();
    for (const Benefit& b : list) rec.set(b.deductible, Value(Currency()));
    if (GCf_A_s * 12 + GCf_L_s <= kKeyDecember2022 || GCf_2023 == 0) return;

    const Currency limit = whole(num(rec.get(fSalar)) * GCf_PrAlteDed.toDouble() * 0.01);
    Currency applied;
    trace("decTotal=", limit);
    trace("decAplicat=", applied);
    for (int rank = 1; rank <= kLastRank && applied < limit; ++rank) {
        trace("decAplicat=", applied);
        modApp::WriteExecLogLater([rank] { return QStringLiteral("index=") + QString::number(rank); });
        modApp::WriteExecLogLater(
            [order = GCf_OrdineaAlteDed] { return QStringLiteral("GCf_OrdineaAlteDed=") + order; });
        const QChar digit = QChar(u'0' + rank);
        for (size_t pos = 0; pos < list.size(); ++pos) {
            if (qsizetype(pos) >= GCf_OrdineaAlteDed.size() || GCf_OrdineaAlteDed[qsizetype(pos)] != digit) continue;
            Currency d = ownLimit(list[pos], rec);
            if (d > limit - applied) d = limit - applied;
            rec.set(list[pos].deductible, Value(d));
            applied += d;
        }
    }
    modApp::WriteExecLogLater([n = GCf_2023] { return QStringLiteral("GCf_2023") + QString::number(n); });
    modApp::WriteExecLogLater([n = GCf_ContributiiPlAngajator] {
        return QStringLiteral("GCf_ContributiiPlAngajator") + QString::number(n);
    });
    modApp::WriteExecLogLater(
        [v = GCf_ModCReal] { return QStringLiteral("GCf_ModCReal") + v.toInvariantString(); });

    if (num(GCf_ModCReal) != 99 || GCf_ContributiiPlAngajator != 1 || GCf_2023 == 0) return;
    // The employer pays the contributions and the tax on what is not deductible: a
    // benefit in kind, and its net value.
    recExt.set(fBenef, Value(Currency()));
    recExt.set(fPremAva5, Value(Currency()));
    Currency t;
    for (const Benefit& b : list) t += cur(rec, b.amount) - cur(rec, b.deductible);
    t += cur(rec, fDiurnaRO) + cur(rec, fDiurnaStrain) - cur(rec, fDiurnaDed);
    recExt.set(fBenef, Value(t));
    trace(".Fields(Benef).Value=", t);
    const Currency cas = kCiCASDed(t, 10, 0, 0, false, false, num(rec.get(fNorma)), rec);
    trace("tCAS", cas);
    const Currency cass = kCiAsSDed(t, Currency());
    trace("tCASS", cass);
    Currency taxed = t - cas - cass;
    const Currency tax = kImpozit(taxed, int16_t(num(rec.get(fImpozitTab))));
    trace("tImpozit", tax);
    const Currency net = t - cas - cass - tax;
    recExt.set(fPremAva5, Value(net));
    trace("PremAva5", net);
}

}  // namespace myModSF
