// The employee's pension contribution and the minimum bases, the contribution
// transfer and the net guarantee of 2018-2019.
#include <algorithm>

#include "pay/myModSF.h"
#include "payrun/ContribStages.h"
#include "payrun/ContribSupport.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::payrun {

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using namespace contrib;

namespace {

// ---- what the rules share ----

bool inTransferYears(const MonthParams& p) {
    // Both ends are included. The key is twelve times the year plus the month, so January 2018 is
    // 2018 x 12 + 1 = 24217 and December 2019 is 24240.
    const int k = MonthKey(p);
    return k >= kJanuary2018 && k <= kDecember2019;
}

// The same gate serves the health minimum (kCASSOUG3Din2018) and the pension minimum
// (MinimumPensionBase2018), so a change here moves both.
bool minimumRulesOn(const MonthParams& p) {
    return inTransferYears(p) && p.Ord42017 == 1 && p.OUG79 == 1;
}

// The caller passes the exemption column of its own contribution: ScutAsSA for health, ScutCASA
// for pension. A Null in a column that is reached fails with 94; a column after the first failed
// test is not read.
bool eligible(const PayRecord& r, const CodeColumn& exemption) {
    return Num(r, fields::kExceptieOrd42017) == 0 && Num(r, fields::kGrupa) == 3 && Num(r, exemption) == 0;
}

// Whole days, rounded half up: 165 hours at 8 a day are 20.625, so 21. Without the test a zero
// OreZi would give an infinity or NaN in double arithmetic instead of error 11.
double perDay(double hours, const PayRecord& r) {
    const double oreZi = Num(r, fields::kOreZi);
    if (oreZi == 0) throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    return Rhu(hours / oreZi);
}

double leaveDays(const PayRecord& r) {
    return Num(r, fields::kZConc) + Num(r, fields::kZEvFam) + Num(r, fields::kZStudii) +
           Num(r, fields::kZDeleg);
}

// D: the days present, capped at ZiNorm.
double daysPresent(const PayRecord& r, const MonthParams& p) {
    // The hours are summed before perDay, so they are rounded once, and the leave days are added
    // after it unrounded. The three OreSup columns count only up to February 2018. With 160 hours
    // at 8 a day, 3 leave days and ZiNorm 21, 20 + 3 = 23 is cut to 21.
    double worked;
    if (p.CuAcordRegie == 1 || Cfg0(p.CuAcoReg) == 0)
        worked = perDay(Num(r, fields::kOreEfLuc) + Num(r, fields::kOreInvo), r);
    else if (MonthKey(p) > kFebruary2018)
        worked = perDay(Num(r, fields::kOreAcord) + Num(r, fields::kOreRegie) + Num(r, fields::kOreInvo), r);
    else
        worked = perDay(Num(r, fields::kOreAcord) + Num(r, fields::kOreRegie) + Num(r, fields::kOreSup0) +
                            Num(r, fields::kOreSup1) + Num(r, fields::kOreSup2) + Num(r, fields::kOreInvo),
                        r);
    return std::min(worked + leaveDays(r), double(p.ZiNorm));
}

// W: the minimum wage of the employee's type.
double minimumWage(const PayRecord& r, const MonthParams& p) {
    // The separate minimums for types 25 and 26 start in January 2019. TipAsigD112 is read only
    // then, so a Null there does not fail an employee of 2018.
    if (MonthKey(p) > kDecember2018 && p.OUG114 == 1) {
        const double t = Num(r, fields::kTipAsigD112);
        if (t == 25) return p.SalMinConstructii.toDouble();
        if (t == 26) return p.SalMinStudiiSuperioare.toDouble();
    }
    return p.SalMin.toDouble();
}

Currency sickPensionBase(const PayRecord& r, const MonthParams& p) {
    return p.FBdAsS > 0 ? Money(r, fields::kBcCiCASFB) : Currency();
}

// ---- the pension contribution ----

// Steps 1 to 7: the base.
void pensionBase(CalcBrutWork& w) {
    // The base is built in the field itself: each adjustment is a step that reads Baza_CiCAS back
    // and stores it again. An adjustment that fails is thus skipped alone, while the later ones
    // still apply. The const reference does not prevent this, as set() works through it.
    const PayRecord& r = w.rec;
    Step(w, "Baza_CiCAS", [&] {
        Currency s = Money(r, fields::kStimulente);
        // Under these two settings only 75% of Stimulente enters the base: 1000 counts as 750.
        if (w.p.DimBrutL118 >= 1 && w.p.DimBrutL118FaraStim == 0)
            s = Cur(modGenerals::Rot(Value(75 * s.toDouble() / 100), 0, Value(int16_t(1))));
        Currency v = Money(r, fields::kBrut) - Money(r, fields::kLBUni);
        if (Cfg0(w.p.CuDifCM) > 0) v -= Money(r, fields::kLDCMFSField);
        // This flag works the other way round from its neighbours: ComExam is taken out when the
        // flag is 0, and Cfg0 makes an unset value 0 too. The sum is kept in a local until the
        // end, so a Null in one of the columns leaves the earlier base whole.
        if (Cfg0(w.p.CASComExam) == 0) v -= Money(r, fields::kComExamField);
        if (Cfg0(w.p.CASAltFond) > 0) v += Money(r, fields::kAlteFondField);
        r[fields::kBazaCiCAS].set(v + s);
    });
    if (Cfg0(w.p.SoTehScAjat) == 1 && Cfg0(w.p.CuSoTeh) > 0)
        Step(w, "Baza_CiCAS LeiSoTeh", [&] {
            r[fields::kBazaCiCAS].set(Money(r, fields::kBazaCiCAS) - Money(r, fields::kLeiSoTehField));
        });
    if (MonthKey(w.p) == kFebruary2008 && Cfg0(w.p.CuPremSpec) > 0)
        Step(w, "Baza_CiCAS PremSpec",
             [&] { r[fields::kBazaCiCAS].set(Money(r, fields::kBazaCiCAS) + Money(r, fields::kPremSpec)); });
    if (Cfg0(w.p.CuDifBCCiCAS) > 0)
        Step(w, "Baza_CiCAS DifBCCiCAS", [&] {
            r[fields::kBazaCiCAS].set(Money(r, fields::kBazaCiCAS) + Money(r, fields::kDifBCCiCAS));
        });
    Step(w, "Baza_CiCAS PensFacPlus",
         [&] { r[fields::kBazaCiCAS].set(Money(r, fields::kBazaCiCAS) + Money(r, fields::kPensFacPlus)); });
    Step(w, "Baza_CiCAS RetineCAS", [&] {
        Currency v = Money(r, fields::kBazaCiCAS);
        // A bonus stays in the base only if its slot carries a non-zero flag; an unset flag counts
        // as 0 and takes the bonus out. The base is stored after the loop, so a Null in an
        // excluded slot leaves it untouched by this step.
        for (int i = 0; i < 30; ++i)
            if (Cfg0(w.p.Sp(kSpRetineCAS, i)) == 0) v -= Money(w.recExt, fields::kLeiSp[i]);
        r[fields::kBazaCiCAS].set(v);
    });
    if (Cfg0(w.p.CuNeimpo) == 1)
        Step(w, "Baza_CiCAS ajutoare", [&] {
            Currency v = Money(r, fields::kBazaCiCAS);
            for (size_t i = 0; i < std::size(schema::kOtherSums); ++i)
                if (schema::InGross(schema::kOtherSums[i]) &&
                    schema::kOtherSums[i].pension == schema::PensionBase::OutWhereAidsUntaxed)
                    v -= Money(r, fields::kOtherSumColumns[i]);
            r[fields::kBazaCiCAS].set(v);
        });
}

// Step 11: the rules of 2023.
void pension2023(CalcBrutWork& w, const Currency& f) {
    // Runs after the ordinary calculation and replaces its CiCAS: the base gains the benefits in
    // kind and the contribution is computed again with the deductions.
    const PayRecord& r = w.rec;
    Step(w, "BeneficiiInNaturaCAS", [&] {
        Currency v = Money(r, fields::kBazaCiCAS) + kBeneficiiInNatura(w.p, r, w.recExt);
        if (v < Currency()) v = Currency();
        r[fields::kBazaCiCAS].set(v);
    });
    // Declared outside the steps that set them, so if such a step fails the flag stays false and
    // kCiCASDed is still called.
    bool it = false, pillar = false;
    Step(w, "IT", [&] {
        it = Num(r, fields::kTipAsigD112) == 54 && Num(r, fields::kMotivScutImpA) == 2 &&
             Num(r, fields::kScutImpA) == 1 && Num(r, fields::kTipAnga) == 0;
    });
    Trace([&] {
        return QStringLiteral("TipAsigD112 = ") + r[fields::kTipAsigD112].value().toInvariantString();
    });
    Trace([&] { return QStringLiteral("IT = ") + (it ? QStringLiteral("True") : QStringLiteral("False")); });
    Step(w, "BifaPilon2", [&] { pillar = Num(r, fields::kBifaPilon2) == 1; });
    Step(w, "kCiCASDed", [&] {
        const int64_t d = DeductionWhole(Money(r, fields::kSumaDedCAS) + DeductibleBenefits(r, false) +
                                         Money(r, fields::kLeiEDUAngajatDed));
        const Currency c =
            kCiCASDed(w.p, Money(r, fields::kBazaCiCAS) + f, 10, int16_t(Num(r, fields::kBenefFC)), d, it,
                      pillar, Num(r, fields::kNorma), r);
        r[fields::kCiCASField].set(Cur(Rhu(c.toDouble())));
    });
    // Cleared in a step of its own, so that 0 remains both where the employer does not pay and
    // where the next step fails.
    Step(w, "CASPlUnitate", [&] { r[fields::kCASPlUnitateField].set(Currency()); });
    // ModCReal 99 is left out because kDedBeneficii handles that setting itself, through Benef and
    // PremAva5.
    if (w.p.ContributiiPlAngajator == 1 && Cfg0(w.p.ModCReal) != 99)
        Step(w, "kCASPlUnitate", [&] {
            // The benefits above their deductible parts, as in the health twin (step 10
            // of the contribution stage): the ten parts that belong to the benefits of t.
            const Currency t = AllBenefits(r);
            const int64_t u = DeductionWhole(DeductibleBenefits(r, false));
            const Currency c = kCASPlUnitate(w.p, t, 10, int16_t(Num(r, fields::kBenefFC)), u);
            r[fields::kCASPlUnitateField].set(Cur(Rhu(c.toDouble())));
        });
}

}  // namespace

// ---- the 2018-2019 rules ----

Currency MinimumBase2018(const PayRecord& rec, const MonthParams& p) {
    // Tested first because a ZiNorm of 0 also caps the days at 0, and 0 / 0 in doubles is NaN, not
    // an error. The product is rounded only after the division: 10 days x 2000 / 21 = 952.38, so
    // 952.
    if (p.ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    return Cur(Rhu(daysPresent(rec, p) * minimumWage(rec, p) / p.ZiNorm));
}

void kCASSOUG3Din2018(const PayRecord& rec, const PayRecord&, const PayRecord&, Currency& b,
                      const MonthParams& p) {
    // An early return writes nothing: `b` and the fields keep what the caller left there.
    if (!minimumRulesOn(p) || !eligible(rec, fields::kScutAsSA)) return;
    const Currency m = MinimumBase2018(rec, p);
    if (!(b < m)) return;
    // With OUG3 the employee's own base stays and only the shortfall is recorded; otherwise the
    // base itself is raised. For M = 1900 and b = 1200, the first way stores 700 beside 1200 and
    // the second makes b 1900.
    if (p.OUG3 == 1) {
        rec[fields::kBzCAsSOUG32018].set(m - b);
        rec[fields::kBazaCiAsSField].set(b);
    } else {
        b = m;
        rec[fields::kBazaCiAsSField].set(m);
    }
}

void HealthTransfer2018(const PayRecord& rec, const MonthParams& p) {
    if (!inTransferYears(p) || p.Ord42017 != 1 || p.OUG79 != 1 || p.OUG3 != 1) return;
    // Taken as a difference, so CiAsS and the transferred part add up exactly to kCiAsS on the
    // completed base. It must come before NetGuarantee2018, which lowers CiAsS: run later, the
    // transfer would grow by that reduction.
    rec[fields::kCAsSOUG32018].set(
        kCiAsS(p, Money(rec, fields::kBazaCiAsSField) + Money(rec, fields::kBzCAsSOUG32018)) -
        Money(rec, fields::kCiAsSField));
}

void MinimumPensionBase2018(const PayRecord& rec, const MonthParams& p) {
    if (!minimumRulesOn(p)) return;
    // Traced before eligibility is tested, so the line also appears for employees the rule does
    // not touch.
    Trace(p.OUG3 == 1 ? QStringLiteral(" OUG3Din2018 = 1") : QStringLiteral(" OUG3Din2018 = 0"));
    if (!eligible(rec, fields::kScutCASA)) return;
    const Currency m = MinimumBase2018(rec, p);
    const Currency base = Money(rec, fields::kBazaCiCAS);
    if (!(base < m)) return;
    // The pension twin of the split in kCASSOUG3Din2018. Baza_CiCAS must stay unchanged in the
    // first case, since PensionContribution charges the employee on it and PensionTransfer2018
    // adds the shortfall separately.
    if (p.OUG3 == 1)
        rec[fields::kBzCASOUG32018].set(m - base);
    else
        rec[fields::kBazaCiCAS].set(m);
}

void PensionTransfer2018(CalcBrutWork& w, const Currency& f) {
    if (MonthKey(w.p) <= kDecember2017 || w.p.Ord42017 != 1 || w.p.OUG79 != 1) return;
    const PayRecord& r = w.rec;
    // Must precede the OUG8 step, which overwrites CiCAS and subtracts the amount stored here.
    // Where no shortfall was recorded, the base and BenefFC are those CiCAS was computed from, so
    // the difference is 0.
    if (w.p.OUG3 == 1)
        Step(w, "CAS_OUG32018", [&] {
            const Currency all =
                kCiCAS(w.p, Money(r, fields::kBazaCiCAS) + Money(r, fields::kBzCASOUG32018) + f,
                       int16_t(Num(r, fields::kBenefFC)));
            r[fields::kCASOUG32018].set(all - Money(r, fields::kCiCASField));
        });
    // Recomputes the total, adds the sick-leave part and rounds once, then takes off what was
    // transferred, so the two fields add up to the rounded total. With 412.40 + 10.30 = 422.70 the
    // total is 423; if 100 was transferred, CiCAS becomes 323.
    if (w.p.OUG8 == 1)
        Step(w, "OUG8Din2018", [&] {
            const Currency c =
                kCiCASZec(w.p, Money(r, fields::kBazaCiCAS) + Money(r, fields::kBzCASOUG32018) + f, 10,
                          int16_t(Num(r, fields::kBenefFC)));
            // Thrown inside the step, so CiCAS keeps the value computed before it.
            if (w.p.ZiNorm == 0)
                throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
            // The share of the month these days make up: 5 days with ZiNorm 20 give 5 x 1095.85 /
            // 20 x 0.105 = 28.77.
            const double sick = Num(r, fields::kZCASOUG82018) * 1095.85 / w.p.ZiNorm * 0.105;
            r[fields::kCiCASField].set(Cur(Rhu(c.toDouble() + sick)) - Money(r, fields::kCASOUG32018));
        });
}

void NetGuarantee2018(const PayRecord& rec, const MonthParams& p) {
    // Call it once for each computed CiAsS. A second call would clear this field and then find no
    // gap, because CiAsS has already been lowered, so the recorded reduction would be lost.
    rec[fields::kCAsSDedOUG32018].set(Currency());
    if (MonthKey(p) <= kDecember2017 || p.OUG3 != 1) return;
    if (!(Num(rec, fields::kSalarNet122017) > 0 && Num(rec, fields::kScutImpA) == 1 &&
          Num(rec, fields::kBenefFC) == 0))
        return;
    // These days differ from daysPresent: OreInvo does not count and the total is not capped at
    // ZiNorm.
    const double worked = Cfg0(p.CuAcoReg) == 0
                              ? perDay(Num(rec, fields::kOreEfLuc), rec)
                              : perDay(Num(rec, fields::kOreAcord) + Num(rec, fields::kOreRegie), rec);
    const double e = worked + leaveDays(rec);
    if (p.ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    const Currency n = Cur(Rhu(e * Num(rec, fields::kSalarNet122017) / p.ZiNorm));
    // The gap between the December 2017 net, scaled to the days, and the base less both
    // contributions. With 2000 net and 10 days of 20, n is 1000; a base of 1500 less 375 and 150
    // leaves 975, so r is 25 and CiAsS falls from 150 to 125.
    const Currency r = n - (Money(rec, fields::kBazaCiAsSField) - Money(rec, fields::kCiCASField) -
                            Money(rec, fields::kCiAsSField));
    if (r > Currency()) {
        rec[fields::kCAsSDedOUG32018].set(r);
        rec[fields::kCiAsSField].set(Money(rec, fields::kCiAsSField) - r);
    }
}

// ---- the pension contribution ----

void PensionContribution(CalcBrutWork& w) {
    // The order of the steps matters: base, shortfall, contribution, transfer, and then the
    // replacements of 2023 and of the supplementary pension. The exemption comes last so that it
    // overrides them all.
    const PayRecord& r = w.rec;
    pensionBase(w);
    // Step 8.
    Step(w, "BzCAS_OUG32018", [&] {
        // Cleared before rule 3, which writes the shortfall only for employees below the minimum;
        // PensionTransfer2018 adds it without asking whether it was set in this run.
        r[fields::kBzCASOUG32018].set(Currency());
        r[fields::kCASOUG32018].set(Currency());
    });
    Step(w, "OUG3Din2018 CAS", [&] { MinimumPensionBase2018(r, w.p); });
    // Step 9.
    Currency f;
    // If the read fails, f stays 0 and the contribution is still computed, on Baza_CiCAS alone.
    Step(w, "Bc_CiCASFB", [&] { f = sickPensionBase(r, w.p); });
    Step(w, "kCiCAS", [&] {
        r[fields::kCiCASField].set(
            kCiCAS(w.p, Money(r, fields::kBazaCiCAS) + f, int16_t(Num(r, fields::kBenefFC))));
    });
    // Step 10.
    PensionTransfer2018(w, f);
    // Step 11.
    if (Rules2023(w.p)) pension2023(w, f);
    Trace(QStringLiteral("kcalcbrut 1000"));
    // Step 13.
    if (MonthKey(w.p) < kJanuary2011)
        Step(w, "kBazaPenSupl", [&] {
            if (Num(r, fields::kTipContr) != 7) return;
            r[fields::kBazaCiCAS].set(kBazaPenSupl(w.p, r, w.recExt));
            r[fields::kCiCASField].set(kCiPenSupl(w.p, Money(r, fields::kBazaCiCAS)));
        });
    // Step 14. An exempt employee is charged no CAS on any base, the sick-leave one
    // included: what the declaration reads as the base charged is 0 too.
    Step(w, "ScutCASA", [&] {
        // The shortfall needs no clearing here: eligible() has already refused an employee with
        // ScutCASA set.
        if (Num(r, fields::kScutCASA) != 1) return;
        r[fields::kBazaCiCAS].set(Currency());
        r[fields::kBcCiCASFB].set(Currency());
        r[fields::kCiCASField].set(Currency());
    });
}

}  // namespace myModSF

}  // namespace corvalt::payrun
