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

namespace corvalt::payrun {

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;

namespace contrib {

// Only 1 and 2 turn the facility on. A null, empty or blank setting reads as 0 and any other
// number fails both tests, so RuleVariants then skips the two construction and agriculture
// routines.
bool EmployerFacility(const MonthParams& p) {
    const double b = Cfg0(p.BenefConstructii);
    return b == 1 || b == 2;
}

// Blank text has to be caught before the conversion: null, empty and spaces-only settings all
// count as 0, so an unset switch behaves like one set to 0.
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

// The product is formed in decimal, not in binary floating point, and goes back to double only at
// the end.
double Times(double a, double b) {
    return (modGenerals::Dec::fromDouble(a) * modGenerals::Dec::fromDouble(b)).toDouble();
}

// nullAsZero picks the reader for the whole sum: MoneyNz when true, Money when false. The health
// contribution passes false, the work insurance true.
Currency DeductibleBenefits(const PayRecord& r, bool nullAsZero) {
    Currency s;
    for (const MoneyColumn& f : fields::kBenefitDeductibleFields)
        s += nullAsZero ? MoneyNz(r, f) : Money(r, f);
    return s;
}

Currency AllBenefits(const PayRecord& r) {
    Currency s;
    for (const MoneyColumn& f : fields::kBenefitFields) s += Money(r, f);
    return s + Money(r, fields::kDiurnaStrainTotal);
}

// Sums the benefits not paid in cash, for the health base; before the 2023 rules it is 0. The
// result can be negative when ModCReal is 99, because kBenef is then taken off; healthBase floors
// the new base at 0.
Currency InKindNullBenefAsZero(const PayRecord& rec, const PayRecord& recExt, const MonthParams& p) {
    if (!Rules2023(p)) return Currency();
    Currency v;
    for (int k = 1; k <= 10; ++k) {
        // The switches are indexed from 1 and the benefit fields from 0: switch 3 governs
        // kBenefitFields[2]. A switch of 1 sends the benefit to cashBenefits in stage 20 instead,
        // so no benefit enters by both ways.
        if (p.AlteDedNumerar[size_t(k)] != 0) continue;
        v += Money(rec, fields::kBenefitFields[k - 1].get());
        // The diurna strain total has no switch of its own and follows benefit 9, as it does in
        // cashBenefits.
        if (k == 9) v += Money(rec, fields::kDiurnaStrainTotal);
    }
    if (Cfg0(p.ModCReal) == 99) v -= MoneyNz(recExt, fields::kBenef);
    return v;
}

int64_t DeductionWhole(const Currency& total) {
    // The whole amount, half to even, of the four-decimal raw value.
    const int64_t raw = total.raw();
    int64_t q = raw / Currency::Scale;
    int64_t r = raw % Currency::Scale;
    // C++ division truncates toward zero, so a negative amount is moved to floor form first. For
    // -2.5, q = -2 and r is minus half the scale; they become q = -3 and r = plus half.
    if (r < 0) {
        r += Currency::Scale;
        q -= 1;
    }
    // Above half goes up, and an exact half goes up only from an odd q: 2.5 stays 2, 3.5 becomes
    // 4, and -2.5, held as -3 and a half, becomes -2.
    if (r * 2 > Currency::Scale || (r * 2 == Currency::Scale && (q % 2) != 0)) q += 1;
    return q;
}

void Trace(const QString& line) {
    modApp::WriteExecLog(line);
}

void Trace(const std::function<QString()>& compose) {
    modApp::WriteExecLog(compose);
}

// Runs the step through CalcBrutWork::step, then logs the failures it added to the outcome. The
// size taken beforehand marks where the new entries start, so earlier ones are not logged again,
// and failures listed by a step that still returned true are logged too.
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

// The three marks are written together, so a later call replaces the whole qualification and never
// leaves a reason beside another call's flag.
void Qualify(const PayRecord& rec, int benefFC, int scutImpA, int motiv) {
    rec[fields::kBenefFC].set(int16_t(benefFC));
    rec[fields::kScutImpA].set(int16_t(scutImpA));
    rec[fields::kMotivScutImpA].set(int16_t(motiv));
}

}  // namespace contrib

using namespace contrib;

namespace {

// ---- Step 5: the minimum-wage deductions of 2023 ----

// The gross of the ceiling test.
Currency ceilingGross(const CalcBrutWork& w) {
    Currency g = Money(w.rec, fields::kCastigBrut);
    // Meal and gift vouchers count towards the ceiling only when this setting is exactly 1.
    if (Cfg0(w.p.BMIncluseInLimita) == 1)
        g += Money(w.rec, fields::kValTichMasa) + Money(w.rec, fields::kValTichCadou);
    // A sum whose threshold setting is 0 or blank is taken out of the gross being tested; one with
    // any other setting stays in.
    for (int i = 0; i < 30; ++i)
        if (Cfg0(w.p.Sp(kSpPragOUG168, i)) == 0) g -= Money(w.recExt, fields::kLeiSp[i]);
    return g;
}

// The employee must pass every test: 2023 rules, a full norm, tipAnga 0, gross within the ceiling,
// and a base salary exactly equal to the minimum wage. One unit above the minimum already loses
// the deduction.
bool qualifiesForDeduction(const CalcBrutWork& w) {
    if (!Rules2023(w.p)) return false;
    // An exact comparison on the unrounded ratio: 8 hours on a norm of 8 gives 1 and passes, 4 on
    // 8 gives 0.5 and does not.
    if (w.out.normRatio != 1) return false;
    if (w.out.tipAnga.toDouble() != 0) return false;
    const Currency g = ceilingGross(w);
    // A SalMax of 0 means there is no ceiling. A gross equal to the ceiling still qualifies.
    if (w.p.SalMax != Currency() && g > w.p.SalMax) return false;
    return Money(w.rec, fields::kSalBaza) == w.p.SalMin.toCurrency();
}

// The days of the month that the deduction is prorated by, capped at ZiNorm.
double deductionDays(const PayRecord& r, const MonthParams& p) {
    double d = Num(r, fields::kZConc) + Num(r, fields::kZEvFam) + Num(r, fields::kZStudii) +
               Num(r, fields::kZDeleg) + Num(r, fields::kZOblig) + Num(r, fields::kZile75) +
               Num(r, fields::kZile75Plus) + Num(r, fields::kZileIB) + Num(r, fields::kZBUni) +
               Num(r, fields::kZBCAS);
    if (Cfg0(p.ModCReal) == 99) d += Num(r, fields::kZSoTeh);
    const double oreZi = Num(r, fields::kOreZi);
    // Raising here ends the SumaDedCAS step before it writes anything, so the four deductions keep
    // the zeros set by the step before.
    if (oreZi == 0) throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    // Hours come from the single total of effective hours, or from the kOreAcord and kOreRegie
    // hours added up, depending on the two settings. kOreInvo counts in both cases.
    const double hours =
        (p.CuAcordRegie == 1 || Cfg0(p.CuAcoReg) == 0)
            ? Num(r, fields::kOreEfLuc) + Num(r, fields::kOreInvo)
            : Num(r, fields::kOreAcord) + Num(r, fields::kOreRegie) + Num(r, fields::kOreInvo);
    d += Rhu(hours / oreZi);
    // Leave days and worked hours can together exceed the month's norm; with ZiNorm 21, a sum of
    // 23 is cut to 21, which keeps the prorated share at one whole month or less.
    return std::min(d, double(p.ZiNorm));
}

Currency prorated(double days, const Currency& monthly, const MonthParams& p) {
    if (p.ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    // With 10 days, a monthly 200 and a ZiNorm of 20, the share is 10 * 200 / 20 = 100.
    return Cur(Rhu(days * monthly.toDouble() / p.ZiNorm));
}

void minimumWageDeductions(CalcBrutWork& w) {
    Step(w, "SumaDed", [&] {
        // Zeroed in a step of its own, so an employee who does not qualify, or whose calculation
        // fails, does not keep deductions from an earlier computation.
        for (const MoneyColumn* f :
             {&fields::kSumaDedCAS, &fields::kSumaDedCASS, &fields::kSumaDedCAM, &fields::kSumaDedImp})
            w.rec[*f].set(Currency());
    });
    Step(w, "SumaDedCAS", [&] {
        if (!qualifiesForDeduction(w)) return;
        const double d = deductionDays(w.rec, w.p);
        // All four shares are worked out before the first is stored, so a zero ZiNorm leaves none
        // of them half written.
        const Currency cas = prorated(d, w.p.SumaDedCAS, w.p), cass = prorated(d, w.p.SumaDedCASS, w.p),
                       cam = prorated(d, w.p.SumaDedCAM, w.p), imp = prorated(d, w.p.SumaDedIMP, w.p);
        w.rec[fields::kSumaDedCAS].set(cas);
        w.rec[fields::kSumaDedCASS].set(cass);
        w.rec[fields::kSumaDedCAM].set(cam);
        w.rec[fields::kSumaDedImp].set(imp);
    });
}

// ---- Steps 6 to 10: the health base and contribution ----

void healthBase(CalcBrutWork& w, Currency& b) {
    Step(w, "kBazaCiAsS", [&] { w.rec[fields::kBazaCiAsSField].set(kBazaCiAsS(w.p, w.rec, w.recExt)); });
    if (Rules2023(w.p))
        Step(w, "BeneficiiInNaturaCASS", [&] {
            Currency v = Money(w.rec, fields::kBazaCiAsSField) + InKindNullBenefAsZero(w.rec, w.recExt, w.p);
            if (v < Currency()) v = Currency();
            w.rec[fields::kBazaCiAsSField].set(v);
        });
    // The cap applies to b only; the base stored in the record stays uncapped. With SalMed 5000
    // and NrSMedASS 5 the cap is 25000, so a base of 30000 gives b = 25000. If this step fails, b
    // keeps the caller's starting 0.
    Step(w, "PlafonCASS", [&] {
        Currency v = Money(w.rec, fields::kBazaCiAsSField);
        if (w.p.CASSplaf == 1 || w.p.CASSplaf == 3) {
            const Currency cap = Cur(w.p.SalMed.toDouble() * w.p.NrSMedASS);
            if (cap < v) v = cap;
        }
        b = v;
    });
}

void healthContribution(CalcBrutWork& w, const Currency& b) {
    if (Rules2023(w.p)) {
        Step(w, "kCiAsSDed", [&] {
            // kSumaDedCASS comes from step 5, so the minimum-wage deductions must have run before
            // this.
            const Currency e = Money(w.rec, fields::kSumaDedCASS) + DeductibleBenefits(w.rec, false) +
                               Money(w.rec, fields::kLeiEDUAngajatDed);
            w.rec[fields::kCiAsSField].set(kCiAsSDed(w.p, b, e));
        });
        // Cleared first, because the employer-paid amount is computed only under the two settings
        // tested next.
        Step(w, "CASSPlUnitate", [&] { w.rec[fields::kCASSPlUnitateField].set(Currency()); });
        if (w.p.ContributiiPlAngajator == 1 && Cfg0(w.p.ModCReal) != 99)
            Step(w, "kCASSPlUnitate", [&] {
                const Currency t = AllBenefits(w.rec);
                const int64_t u = DeductionWhole(DeductibleBenefits(w.rec, false));
                w.rec[fields::kCASSPlUnitateField].set(kCASSPlUnitate(w.p, t, u));
            });
    } else {
        Step(w, "kCiAsS", [&] { w.rec[fields::kCiAsSField].set(kCiAsS(w.p, b)); });
    }
}

// ---- Steps 12 and 13: guarantee fund and work insurance ----

void guaranteeFund(CalcBrutWork& w) {
    Step(w, "kBazaFdGar", [&] {
        // With MkFGar below 1 a zero base is stored, not skipped, so no earlier base survives in
        // the record.
        w.rec[fields::kBazaFdGarField].set(w.p.MkFGar < 1 ? Currency() : kBazaFdGar(w.p, w.rec, w.recExt));
    });
}

void workInsurance(CalcBrutWork& w) {
    if (MonthKey(w.p) > kDecember2017 && w.p.OUG79 == 1) {
        Step(w, "kBazaCAsM", [&] { w.rec[fields::kBazaCAsMField].set(kBazaCAsM(w.p, w.rec, w.recExt)); });
        Step(w, "SumaDedCAM", [&] {
            const Currency base = Money(w.rec, fields::kBazaCAsMField);
            const Currency v = DeductibleBenefits(w.rec, true);
            // Cuts the step 5 deduction to what the benefits leave of the base: with a base of
            // 1000, benefits of 300 and a deduction of 800, the two exceed the base and the
            // deduction becomes 700.
            if (base < v + Money(w.rec, fields::kSumaDedCAM)) w.rec[fields::kSumaDedCAM].set(base - v);
        });
    } else {
        Step(w, "Baza_CAsM", [&] { w.rec[fields::kBazaCAsMField].set(Currency()); });
    }
}

// ---- Step 16: the rule variants ----

void variant(CalcBrutWork& w, const char* name,
             void (*routine)(const PayRecord&, const PayRecord&, const PayRecord&, const MonthParams&)) {
    const QString n = QLatin1String(name);
    Trace(n + QStringLiteral(" inainte "));
    // A failure inside the routine is listed by the step and not raised, so the closing log line
    // is still written and the next variant still runs.
    Step(w, name, [&] { routine(w.rec, w.rec2, w.recExt, w.p); });
    Trace(n + QStringLiteral(" dupa "));
}

// Its initialiser puts the two stages in the table during static initialisation; the value itself
// carries no information.
const bool registered = (RegisterContribStages(), true);

}  // namespace

void ContributionStage(CalcBrutWork& w) {
    // Step 3: suspension days.
    Step(w, "kZSuspClc", [&] { w.rec[fields::kZSuspClcField].set(kZSuspClc(w.p, w.rec)); });
    Step(w, "kZSuspTot", [&] { w.rec[fields::kZSuspTotField].set(kZSuspTot(w.p, w.rec)); });
    // Step 4: unemployment.
    Step(w, "kBazaCiSom", [&] { w.rec[fields::kBazaCiSomField].set(kBazaCiSom(w.p, w.rec, w.recExt)); });
    // Reads the base back from the record, so it depends on the step just before it.
    Step(w, "kCiSom",
         [&] { w.rec[fields::kCiSomField].set(kCiSom(w.p, Money(w.rec, fields::kBazaCiSomField))); });
    // Step 5.
    minimumWageDeductions(w);
    // Steps 6 and 7: the health base, and b capped.
    Currency b;
    // b is filled by reference and then serves both kCASSOUG3Din2018 and the health contribution.
    healthBase(w, b);
    // Step 8: the 2018-2019 minimum health base.
    Step(w, "BzCAsS_OUG32018", [&] {
        // Both fields start from 0, so values of an earlier computation do not remain if the next
        // step fails.
        w.rec[fields::kBzCAsSOUG32018].set(Currency());
        w.rec[fields::kCAsSOUG32018].set(Currency());
    });
    Trace(QStringLiteral("kCASSOUG3Din2018 inainte"));
    Step(w, "kCASSOUG3Din2018", [&] { kCASSOUG3Din2018(w.rec, w.rec2, w.recExt, b, w.p); });
    Trace(QStringLiteral("kCASSOUG3Din2018 dupa"));
    // Step 9: the facility (its marks 100 to 500).
    Step(w, "BenefFC", [&] { w.rec[fields::kBenefFC].set(int16_t(0)); });
    // Runs on a BenefFC just reset to 0, and before the health contribution.
    FacilityQualification(w);
    // Step 10.
    healthContribution(w, b);
    Trace(QStringLiteral("kcalcbrut 600"));
    // Step 11.
    Step(w, "CAsS_OUG32018", [&] { HealthTransfer2018(w.rec, w.p); });
    // Steps 12 and 13.
    guaranteeFund(w);
    // Compares the work insurance base with kSumaDedCAM, so it has to come after step 5.
    workInsurance(w);
    Trace(QStringLiteral("kcalcbrut 900"));
    // Step 14 (its mark 1000).
    PensionContribution(w);
    // Step 15.
    Step(w, "CAsSDed_OUG32018", [&] { NetGuarantee2018(w.rec, w.p); });
}

void RuleVariants(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    // The two month tests leave no gap and no overlap: up to October 2023 the first routine runs,
    // from November 2023 the second.
    if (EmployerFacility(w.p) && k < kNovember2023)
        variant(w, "kCalcConstructiiAgricultura", kCalcConstructiiAgricultura);
    if (EmployerFacility(w.p) && k > kOctober2023)
        variant(w, "kCalcConstructiiAgricultura_202311", kCalcConstructiiAgricultura_202311);
    // Not tied to the employer facility: it runs for every month and employee, on the record as
    // the routine above left it.
    variant(w, "kCalcOrd16Din2022", kCalcOrd16Din2022);
}

void RegisterContribStages() {
    (void)registered;
    SetCalcBrutStage(22, ContributionStage);
    SetCalcBrutStage(23, RuleVariants);
}

}  // namespace myModSF

}  // namespace corvalt::payrun
