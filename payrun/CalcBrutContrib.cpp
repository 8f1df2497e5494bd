// Stages 22 and 23 of CalcBrut: the contribution stage (its steps 3 to 15)
// and the client rule variants (step 16), and what their files share.
#include <algorithm>
#include <cmath>
#include <limits>

#include "pay/myModSF.h"
#include "payrun/CalcBrut.h"
#include "payrun/ContribStages.h"
#include "payrun/ContribSupport.h"
#include "platform/value/Error.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;

namespace contrib {

bool EmployerFacility() {
    const double b = Cfg0(GCf_BenefConstructii);
    return b == 1 || b == 2;
}

double NumNz(const PayRecord& r, const FieldName& f) {
    const Value v = r.get(f);
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

Currency MoneyNz(const PayRecord& r, const FieldName& f) {
    const Value v = r.get(f);
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

double Cfg0(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString() && v.toText().trimmed().isEmpty()) return 0;
    return v.toDouble();
}

double Rhu(double x, int decimals) {
    return modGenerals::RoundHalfUp(Value(x), int16_t(decimals));
}

Currency Cur(double x) {
    return Currency::fromDouble(x);
}

double Times(double a, double b) {
    return (modGenerals::Dec::fromDouble(a) * modGenerals::Dec::fromDouble(b)).toDouble();
}

Currency DeductibleBenefits(const PayRecord& r, bool nullAsZero) {
    Currency s;
    for (const FieldName& f : kDeductibleFields) s += nullAsZero ? MoneyNz(r, f) : Money(r, f);
    return s;
}

Currency AllBenefits(const PayRecord& r) {
    Currency s;
    for (const FieldName& f : kBenefitFields) s += Money(r, f);
    return s + Money(r, fDiurnaStrain);
}

Currency InKindNullBenefAsZero(const PayRecord& rec, const PayRecord& recExt) {
    if (!Rules2023()) return Currency();
    Currency v;
    for (int k = 1; k <= 10; ++k) {
        if (GCf_AlteDedNumerar[size_t(k)] != 0) continue;
        v += Money(rec, kBenefitFields[k - 1]);
        if (k == 9) v += Money(rec, fDiurnaStrain);
    }
    if (Cfg0(GCf_ModCReal) == 99) v -= MoneyNz(recExt, fBenef);
    return v;
}

int64_t DeductionWhole(const Currency& total) {
    // The whole amount, half to even, of the four-decimal raw value.
    const int64_t raw = total.raw();
    int64_t q = raw / Currency::Scale;
    int64_t r = raw % Currency::Scale;
    if (r < 0) {
        r += Currency::Scale;
        q -= 1;
    }
    if (r * 2 > Currency::Scale || (r * 2 == Currency::Scale && (q % 2) != 0)) q += 1;
    return q;
}

void Trace(const QString& line) {
    modApp::WriteExecLog(line);
}

void Trace(const std::function<QString()>& compose) {
    modApp::WriteExecLog(compose);
}

bool Step(CalcBrutWork& w, const char* name, const std::function<void()>& body) {
    const size_t before = w.out.failures.size();
    const bool ok = w.step(name, body);
    for (size_t i = before; i < w.out.failures.size(); ++i) {
        const StepFailure& f = w.out.failures[i];
        Trace([&f] {
            return QStringLiteral("CalcBrut etapa %1, pasul %2: [%3] - %4")
                .arg(f.stage)
                .arg(f.step)
                .arg(f.number)
                .arg(f.text);
        });
    }
    return ok;
}

void Qualify(const PayRecord& rec, int benefFC, int scutImpA, int motiv) {
    rec.set(fBenefFC, Value(int16_t(benefFC)));
    rec.set(fScutImpA, Value(int16_t(scutImpA)));
    rec.set(fMotivScutImpA, Value(int16_t(motiv)));
}

}  // namespace contrib

using namespace contrib;

namespace {

// ---- Step 5: the minimum-wage deductions of 2023 ----

// The gross of the ceiling test.
Currency ceilingGross(const CalcBrutWork& w) {
    Currency g = Money(w.rec, fCastigBrut);
    if (Cfg0(GCf_BMIncluseInLimita) == 1) g += Money(w.rec, fValTichMasa) + Money(w.rec, fValTichCadou);
    for (int i = 0; i < 30; ++i)
        if (Cfg0(GCf_Sp(kSpPragOUG168, i)) == 0) g -= Money(w.recExt, kLeiSp[i]);
    return g;
}

bool qualifiesForDeduction(const CalcBrutWork& w) {
    if (!Rules2023()) return false;
    if (w.out.normRatio != 1) return false;
    if (w.out.tipAnga.toDouble() != 0) return false;
    const Currency g = ceilingGross(w);
    if (GCf_SalMax != Currency() && g > GCf_SalMax) return false;
    return Money(w.rec, fSalBaza) == GCf_SalMin.toCurrency();
}

// The days of the month that the deduction is prorated by, capped at GCf_ZiNorm.
double deductionDays(const PayRecord& r) {
    double d = Num(r, fZConc) + Num(r, fZEvFam) + Num(r, fZStudii) + Num(r, fZDeleg) + Num(r, fZOblig) +
               Num(r, fZile75) + Num(r, fZile75Plus) + Num(r, fZileIB) + Num(r, fZBUni) + Num(r, fZBCAS);
    if (Cfg0(GCf_ModCReal) == 99) d += Num(r, fZSoTeh);
    const double oreZi = Num(r, fOreZi);
    if (oreZi == 0) throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    const double hours = (GCf_CuAcordRegie == 1 || Cfg0(GCf_CuAcoReg) == 0)
                             ? Num(r, fOreEfLuc) + Num(r, fOreInvo)
                             : Num(r, fOreAcord) + Num(r, fOreRegie) + Num(r, fOreInvo);
    d += Rhu(hours / oreZi);
    return std::min(d, double(GCf_ZiNorm));
}

Currency prorated(double days, const Currency& monthly) {
    if (GCf_ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    return Cur(Rhu(days * monthly.toDouble() / GCf_ZiNorm));
}

void minimumWageDeductions(CalcBrutWork& w) {
    Step(w, "SumaDed", [&] {
        for (const FieldName* f : {&fSumaDedCAS, &fSumaDedCASS, &fSumaDedCAM, &fSumaDedIMP})
            w.rec.set(*f, Value(Currency()));
    });
    Step(w, "SumaDedCAS", [&] {
        if (!qualifiesForDeduction(w)) return;
        const double d = deductionDays(w.rec);
        const Currency cas = prorated(d, GCf_SumaDedCAS), cass = prorated(d, GCf_SumaDedCASS),
                       cam = prorated(d, GCf_SumaDedCAM), imp = prorated(d, GCf_SumaDedIMP);
        w.rec.set(fSumaDedCAS, Value(cas));
        w.rec.set(fSumaDedCASS, Value(cass));
        w.rec.set(fSumaDedCAM, Value(cam));
        w.rec.set(fSumaDedIMP, Value(imp));
    });
}

// ---- Steps 6 to 10: the health base and contribution ----

void healthBase(CalcBrutWork& w, Currency& b) {
    Step(w, "kBazaCiAsS", [&] { w.rec.set(fBazaCiAsS, Value(kBazaCiAsS(w.rec, w.recExt))); });
    if (Rules2023())
        Step(w, "BeneficiiInNaturaCASS", [&] {
            Currency v = Money(w.rec, fBazaCiAsS) + InKindNullBenefAsZero(w.rec, w.recExt);
            if (v < Currency()) v = Currency();
            w.rec.set(fBazaCiAsS, Value(v));
        });
    Step(w, "PlafonCASS", [&] {
        Currency v = Money(w.rec, fBazaCiAsS);
        if (GCf_CASSplaf == 1 || GCf_CASSplaf == 3) {
            const Currency cap = Cur(GCf_SalMed.toDouble() * GCf_NrSMedASS);
            if (cap < v) v = cap;
        }
        b = v;
    });
}

void healthContribution(CalcBrutWork& w, const Currency& b) {
    if (Rules2023()) {
        Step(w, "kCiAsSDed", [&] {
            const Currency e = Money(w.rec, fSumaDedCASS) + DeductibleBenefits(w.rec, false) +
                               Money(w.rec, fLeiEDUAngajatDed);
            w.rec.set(fCiAsS, Value(kCiAsSDed(b, e)));
        });
        Step(w, "CASSPlUnitate", [&] { w.rec.set(fCASSPlUnitate, Value(Currency())); });
        if (GCf_ContributiiPlAngajator == 1 && Cfg0(GCf_ModCReal) != 99)
            Step(w, "kCASSPlUnitate", [&] {
                const Currency t = AllBenefits(w.rec);
                const int64_t u = DeductionWhole(DeductibleBenefits(w.rec, false));
                w.rec.set(fCASSPlUnitate, Value(kCASSPlUnitate(t, u)));
            });
    } else {
        Step(w, "kCiAsS", [&] { w.rec.set(fCiAsS, Value(kCiAsS(b))); });
    }
}

// ---- Steps 12 and 13: guarantee fund and work insurance ----

void guaranteeFund(CalcBrutWork& w) {
    Step(w, "kBazaFdGar",
         [&] { w.rec.set(fBazaFdGar, Value(GCf_MkFGar < 1 ? Currency() : kBazaFdGar(w.rec, w.recExt))); });
}

void workInsurance(CalcBrutWork& w) {
    if (MonthKey() > kDecember2017 && GCf_OUG79 == 1) {
        Step(w, "kBazaCAsM", [&] { w.rec.set(fBazaCAsM, Value(kBazaCAsM(w.rec, w.recExt))); });
        Step(w, "SumaDedCAM", [&] {
            const Currency base = Money(w.rec, fBazaCAsM);
            const Currency v = DeductibleBenefits(w.rec, true);
            if (base < v + Money(w.rec, fSumaDedCAM)) w.rec.set(fSumaDedCAM, Value(base - v));
        });
    } else {
        Step(w, "Baza_CAsM", [&] { w.rec.set(fBazaCAsM, Value(Currency())); });
    }
}

// ---- Step 16: the rule variants ----

void variant(CalcBrutWork& w, const char* name,
             void (*routine)(const PayRecord&, const PayRecord&, const PayRecord&)) {
    const QString n = QLatin1String(name);
    Trace(n + QStringLiteral(" inainte "));
    Step(w, name, [&] { routine(w.rec, w.rec2, w.recExt); });
    Trace(n + QStringLiteral(" dupa "));
}

const bool registered = (RegisterContribStages(), true);

}  // namespace

void ContributionStage(CalcBrutWork& w) {
    // Step 3: suspension days.
    Step(w, "kZSuspClc", [&] { w.rec.set(fZSuspClc, Value(kZSuspClc(w.rec))); });
    Step(w, "kZSuspTot", [&] { w.rec.set(fZSuspTot, Value(kZSuspTot(w.rec))); });
    // Step 4: unemployment.
    Step(w, "kBazaCiSom", [&] { w.rec.set(fBazaCiSom, Value(kBazaCiSom(w.rec, w.recExt))); });
    Step(w, "kCiSom", [&] { w.rec.set(fCiSom, Value(kCiSom(Money(w.rec, fBazaCiSom)))); });
    // Step 5.
    minimumWageDeductions(w);
    // Steps 6 and 7: the health base, and b capped.
    Currency b;
    healthBase(w, b);
    // Step 8: the 2018-2019 minimum health base.
    Step(w, "BzCAsS_OUG32018", [&] {
        w.rec.set(fBzCAsSOUG3, Value(Currency()));
        w.rec.set(fCAsSOUG3, Value(Currency()));
    });
    Trace(QStringLiteral("kCASSOUG3Din2018 inainte"));
    Step(w, "kCASSOUG3Din2018", [&] { kCASSOUG3Din2018(w.rec, w.rec2, w.recExt, b); });
    Trace(QStringLiteral("kCASSOUG3Din2018 dupa"));
    // Step 9: the facility (its marks 100 to 500).
    Step(w, "BenefFC", [&] { w.rec.set(fBenefFC, Value(int16_t(0))); });
    FacilityQualification(w);
    // Step 10.
    healthContribution(w, b);
    Trace(QStringLiteral("kcalcbrut 600"));
    // Step 11.
    Step(w, "CAsS_OUG32018", [&] { HealthTransfer2018(w.rec); });
    // Steps 12 and 13.
    guaranteeFund(w);
    workInsurance(w);
    Trace(QStringLiteral("kcalcbrut 900"));
    // Step 14 (its mark 1000).
    PensionContribution(w);
    // Step 15.
    Step(w, "CAsSDed_OUG32018", [&] { NetGuarantee2018(w.rec); });
}

void RuleVariants(CalcBrutWork& w) {
    const int k = MonthKey();
    if (EmployerFacility() && k < kNovember2023)
        variant(w, "kCalcConstructiiAgricultura", kCalcConstructiiAgricultura);
    if (EmployerFacility() && k > kOctober2023)
        variant(w, "kCalcConstructiiAgricultura_202311", kCalcConstructiiAgricultura_202311);
    variant(w, "kCalcOrd16Din2022", kCalcOrd16Din2022);
}

void RegisterContribStages() {
    (void)registered;
    SetCalcBrutStage(22, ContributionStage);
    SetCalcBrutStage(23, RuleVariants);
}

}  // namespace myModSF
