// The construction and agriculture facility: who qualifies and the split of the
// pension and health bases and contributions into the parts with and without it.
#include "pay/myModSF.h"
#include "payrun/ContribStages.h"
#include "payrun/ContribSupport.h"
#include "shell/Globals.h"

namespace corvalt::payrun {

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using namespace contrib;

namespace {

// The fractions of July 2019 (15 and 8 of its 23 working days), as these exact
// doubles.
constexpr double kFirstPart = 0.6521739130434783;
constexpr double kSecondPart = 0.34782608695652173;

double salMinC(const MonthParams& p) {
    return p.SalMinConstructii.toDouble();
}
double salMaxC(const MonthParams& p) {
    return p.SalMaxConstructii.toDouble();
}
int16_t type(const PayRecord& r) {
    return int16_t(Num(r, fields::kTipAsigD112));
}
// Salar >= Norma x SalMinConstructii.
bool salaryAtMinimum(const PayRecord& r, const MonthParams& p) {
    return Num(r, fields::kSalar) >= Times(Num(r, fields::kNorma), salMinC(p));
}
// The four tests of rule 1.
bool withinBounds2019(const PayRecord& r, const MonthParams& p) {
    // Only the salary's lower bound is scaled by Norma; the gross is held to the whole minimum,
    // and both upper bounds are the whole maximum. With a minimum of 3000 and Norma 0.5, a salary
    // of 1500 passes its test, but a gross of 2000 fails.
    const double salar = Num(r, fields::kSalar), castig = Num(r, fields::kCastigBrut);
    return salaryAtMinimum(r, p) && salar <= salMaxC(p) && castig >= salMinC(p) && castig <= salMaxC(p);
}
// Sets MotivScutImpA to `motiv` only when it is 0.
void keepMotive(const PayRecord& r, int motiv) {
    if (Num(r, fields::kMotivScutImpA) == 0) r[fields::kMotivScutImpA].set(int16_t(motiv));
}
bool pillar(const PayRecord& r) {
    return Num(r, fields::kBifaPilon2) != 0;
}
bool facilityType(int16_t t) {
    return t == 25 || t == 48 || t == 50;
}

// Covers January to July 2019, both included. July therefore passes here and again through
// ruleJuly2019, whose first qualifying step repeats this test to set its flag.
void rule2019(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    // BenefConstructii must be 1 here and 2 in ruleAgriculture, so a month's parameters open the
    // construction rules or the agriculture rule, not both.
    if (k < kJanuary2019 || k > kJuly2019 || w.p.OUG114 != 1 || Cfg0(w.p.BenefConstructii) != 1) return;
    Step(w, "Facilitate 2019", [&] {
        if (type(w.rec) == 25 && withinBounds2019(w.rec, w.p)) Qualify(w.rec, 1, 1, 7);
    });
}

void ruleJuly2019(CalcBrutWork& w) {
    if (MonthKey(w.p) != kJuly2019 || w.p.OUG114 != 1 || Cfg0(w.p.BenefConstructii) != 1) return;
    const PayRecord& r = w.rec;
    // The steps below share these three by reference: p1 and p2 must be computed before the tests
    // that read them, and the flag carries the result of one test to the next.
    double p1 = 0, p2 = 0;
    bool flag = false;
    Step(w, "Facilitate 072019 p1",
         [&] { p1 = Num(r, fields::kCastigBrut) * Num(r, fields::kZL1072019) / 23; });
    Step(w, "Facilitate 072019 p2",
         [&] { p2 = Num(r, fields::kCastigBrut) * Num(r, fields::kZL2072019) / 23; });
    Step(w, "Facilitate 072019 (1)", [&] {
        if (type(r) == 25 && withinBounds2019(r, w.p)) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    // Tried when the whole month did not qualify. The first part of the gross is held to bounds
    // cut in the same proportion: a gross of 4600 with 15 in kZL1072019 gives p1 = 4600 x 15 / 23
    // = 3000, and a minimum of 3000 becomes about 1956.52, so the lower bound is met.
    Step(w, "Facilitate 072019 (2)", [&] {
        if (!flag && type(r) == 25 && salaryAtMinimum(r, w.p) && p1 >= salMinC(w.p) * kFirstPart &&
            p1 <= salMaxC(w.p) * kFirstPart) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    // The last chance for type 25, on the second part of the month. Only a lower bound applies to
    // p2.
    Step(w, "Facilitate 072019 (3)", [&] {
        if (!flag && type(r) == 25 && salaryAtMinimum(r, w.p) && p2 >= salMinC(w.p) * kSecondPart) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    // From here the flag means that step (4) qualified the record, which keeps step (5) from doing
    // it again. Steps (1) to (3) take type 25 and these two take the other types.
    flag = false;
    Step(w, "Facilitate 072019 (4)", [&] {
        if (type(r) != 25 && Num(r, fields::kCastigBrut) >= salMinC(w.p)) {
            Qualify(r, 2, 1, 7);
            flag = true;
        }
    });
    Step(w, "Facilitate 072019 (5)", [&] {
        if (!flag && type(r) != 25 && p2 >= salMinC(w.p) * kSecondPart) Qualify(r, 2, 1, 7);
    });
}

// Applies from August 2019. Type 25 is judged by salary and is qualified either way, with 2 when
// below the minimum; the other types are judged by gross and are left alone when below it.
void ruleConstruction(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    if (k <= kJuly2019 || w.p.OUG114 != 1 || Cfg0(w.p.BenefConstructii) != 1) return;
    Step(w, "Facilitate constructii", [&] {
        const PayRecord& r = w.rec;
        // From November 2023 only records with TipAnga 0 go on; before that TipAnga does not
        // count.
        if (!(Num(r, fields::kTipAnga) == 0 || k < kNovember2023)) return;
        if (type(r) == 25) {
            if (salaryAtMinimum(r, w.p)) {
                // The second pension pillar makes a difference from June 2022: a record with it
                // gets 1 in May 2022 and 3 in June 2022. The split later gives code 3 the facility
                // for health but not for pension.
                if (k < kJune2022 || !pillar(r))
                    Qualify(r, 1, 1, 7);
                else
                    Qualify(r, 3, 1, 7);
            } else {
                Qualify(r, 2, 1, 7);
            }
        } else if (Num(r, fields::kCastigBrut) >= Times(Num(r, fields::kNorma), salMinC(w.p))) {
            // Set directly and not through Qualify, so that a motive already on the record stays
            // and 7 only fills a 0.
            r[fields::kBenefFC].set(int16_t(2));
            r[fields::kScutImpA].set(int16_t(1));
            keepMotive(r, 7);
        }
    });
}

// Applies from June 2022, the month from which the construction rule tells the pillar apart, so
// the pillar needs no month test here.
void ruleAgriculture(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    if (k <= kMay2022 || Cfg0(w.p.BenefConstructii) != 2) return;
    Step(w, "Facilitate agricultura", [&] {
        const PayRecord& r = w.rec;
        if (!(Num(r, fields::kTipAnga) == 0 || k < kNovember2023)) return;
        const int16_t t = type(r);
        // Types 48 and 50 are judged by gross and may stay unqualified. The other types are judged
        // by salary and get 1, 3 or 2.
        if (t == 48 || t == 50) {
            if (Num(r, fields::kCastigBrut) >= Times(Num(r, fields::kNorma), salMinC(w.p))) {
                r[fields::kBenefFC].set(int16_t(2));
                r[fields::kScutImpA].set(int16_t(1));
                keepMotive(r, 9);
            }
        } else if (salaryAtMinimum(r, w.p)) {
            Qualify(r, pillar(r) ? 3 : 1, 1, 9);
        } else {
            Qualify(r, 2, 1, 9);
        }
    });
}

// ---- the facility split ----

Currency health(const Currency& x, const MonthParams& p) {
    return kCiAsS(p, x);
}
// `facility` is 1 for the part of a base up to the ceiling and 0 for the part above it.
Currency pension(const Currency& x, int16_t facility, const MonthParams& p) {
    return kCiCAS(p, x, facility);
}
// The facility ceiling norma x SalMaxConstructii, as money.
Currency ceiling(const PayRecord& r, const MonthParams& p) {
    return Cur(Times(Num(r, fields::kNorma), salMaxC(p)));
}

// Run before the split is computed, so that a record which then gets no split, because of its
// month or the unit's settings, ends with zeros and not with amounts of an earlier computation.
void clearSplit(const PayRecord& r) {
    for (const MoneyColumn* f :
         {&fields::kBzcassCfc, &fields::kCassCfc, &fields::kBzcassFfc, &fields::kCassFfc, &fields::kBzcasCfc,
          &fields::kCasCfc, &fields::kBzcasFfc, &fields::kCasFfc})
        r[*f].set(Currency());
}

// Lifts a coefficient below 1 to 1 for a record with deductions; one already at 1 or more stays as
// it is.
void raiseDeductionCoefficient(const PayRecord& r) {
    if (Num(r, fields::kCuDeduceri) > 0 && Num(r, fields::kCfDedC) < 1) r[fields::kCfDedC].set(1.0);
}

// Splits the health base at the ceiling. With a ceiling of 30000 and a base of 32000, the
// contribution on 30000 goes to the deducted field and only the one on 2000 stays in CiAsS. A base
// equal to the ceiling counts as wholly within it.
void healthWithFacility(const PayRecord& r, const MonthParams& p) {
    const Currency c = ceiling(r, p);
    const Currency base = Money(r, fields::kBazaCiAsSField);
    if (base > c) {
        const Currency above = base - c;
        const Currency onCeiling = health(c, p), onAbove = health(above, p);
        r[fields::kBzcassCfc].set(c);
        r[fields::kCassCfc].set(onCeiling);
        r[fields::kBzcassFfc].set(above);
        r[fields::kCassFfc].set(onAbove);
        // The two parts add up to the base again, so its value does not change.
        r[fields::kBazaCiAsSField].set(c + above);
        r[fields::kCiAsSField].set(onAbove);
        r[fields::kCAsSDedOUG32018].set(onCeiling);
        r[fields::kBzCAsSOUG32018].set(Currency());
        r[fields::kCAsSOUG32018].set(Currency());
    } else {
        r[fields::kBzcassCfc].set(base);
        // The caller has already moved the contribution to the deducted field and zeroed the other
        // two, so the sum still gives the whole contribution.
        r[fields::kCassCfc].set(Money(r, fields::kCiAsSField) + Money(r, fields::kCAsSOUG32018) +
                                Money(r, fields::kCAsSDedOUG32018));
        r[fields::kBzcassFfc].set(Currency());
        r[fields::kCassFfc].set(Currency());
    }
}

// Puts the whole base and contribution in the part without facility. The deducted amount is not
// added.
void healthWithoutFacility(const PayRecord& r) {
    r[fields::kBzcassFfc].set(Money(r, fields::kBazaCiAsSField));
    r[fields::kCassFfc].set(Money(r, fields::kCiAsSField) + Money(r, fields::kCAsSOUG32018));
    r[fields::kBzcassCfc].set(Currency());
    r[fields::kCassCfc].set(Currency());
}

// Splits the pension base, certificates' base included, at the same ceiling as health.
void pensionWithFacility(const PayRecord& r, const MonthParams& p) {
    const Currency c = ceiling(r, p);
    const Currency base = Money(r, fields::kBazaCiCAS) + Money(r, fields::kBcCiCASFB);
    if (base + Money(r, fields::kBzCASOUG32018) > c) {
        const Currency above = base - c;
        const Currency onCeiling = pension(c, 1, p), onAbove = pension(above, 0, p);
        r[fields::kBzcasCfc].set(c);
        r[fields::kCasCfc].set(onCeiling);
        r[fields::kBzcasFfc].set(above);
        r[fields::kCasFfc].set(onAbove);
        r[fields::kBazaCiCAS].set(c + above);
        // Unlike health, the contribution on the facility part stays due, at the facility's own
        // computation, so both parts are summed.
        r[fields::kCiCASField].set(onCeiling + onAbove);
        r[fields::kBzCASOUG32018].set(Currency());
        r[fields::kCASOUG32018].set(Currency());
    } else {
        r[fields::kBzcasCfc].set(base);
        r[fields::kCasCfc].set(Money(r, fields::kCiCASField) + Money(r, fields::kCASOUG32018));
        r[fields::kBzcasFfc].set(Currency());
        r[fields::kCasFfc].set(Currency());
    }
}

void pensionWithoutFacility(const PayRecord& r) {
    r[fields::kBzcasFfc].set(Money(r, fields::kBazaCiCAS) + Money(r, fields::kBcCiCASFB));
    r[fields::kCasFfc].set(Money(r, fields::kCiCASField) + Money(r, fields::kCASOUG32018));
    r[fields::kBzcasCfc].set(Currency());
    r[fields::kCasCfc].set(Currency());
}

}  // namespace

// Runs the rules in the order of their months, then two steps that depend on the BenefFC they
// leave. Those steps must stay last: run earlier, they would see a record as not yet qualified.
void FacilityQualification(CalcBrutWork& w) {
    rule2019(w);
    Trace(QStringLiteral("kcalcbrut 100"));
    ruleJuly2019(w);
    Trace(QStringLiteral("kcalcbrut 200"));
    ruleConstruction(w);
    Trace(QStringLiteral("kcalcbrut 300"));
    ruleAgriculture(w);
    Step(w, "ScutImpA", [&] {
        const PayRecord& r = w.rec;
        // A record of a facility type that ends with BenefFC 0 loses its tax exemption and motive,
        // also when they were set before the rules ran.
        if (MonthKey(w.p) > kDecember2018 && EmployerFacility(w.p) && facilityType(type(r)) &&
            Num(r, fields::kBenefFC) == 0) {
            r[fields::kScutImpA].set(int16_t(0));
            r[fields::kMotivScutImpA].set(int16_t(0));
        }
    });
    Step(w, "SumaDed BenefFC", [&] {
        const double fc = Num(w.rec, fields::kBenefFC);
        // A record with the facility does not also keep the untaxed amounts, so all four are
        // zeroed.
        if (fc == 1 || fc == 2 || fc == 3)
            for (const MoneyColumn* f :
                 {&fields::kSumaDedCAS, &fields::kSumaDedCASS, &fields::kSumaDedCAM, &fields::kSumaDedImp})
                w.rec[*f].set(Currency());
    });
    Trace(QStringLiteral("kcalcbrut 500"));
}

// First moves the health contribution of codes 1 and 3 to the deducted field, then fills the
// split. The order matters, since healthWithFacility reads the contribution from where this move
// puts it.
void kCalcConstructiiAgricultura(const PayRecord& rec, const PayRecord&, const PayRecord&,
                                 const MonthParams& p) {
    const int k = MonthKey(p);
    const double fc = Num(rec, fields::kBenefFC);
    if (k > kDecember2018 && p.OUG114 == 1 && (fc == 1 || fc == 3)) {
        rec[fields::kCAsSDedOUG32018].set(Money(rec, fields::kCiAsSField) +
                                          Money(rec, fields::kCAsSOUG32018));
        rec[fields::kCiAsSField].set(Currency());
        rec[fields::kBzCAsSOUG32018].set(Currency());
        rec[fields::kCAsSOUG32018].set(Currency());
    }
    raiseDeductionCoefficient(rec);
    clearSplit(rec);
    // Leaves after the clearing, so the split stays zero. Months before July 2019 end the same
    // way, as neither branch below takes them.
    if (p.OUG114 != 1 || !EmployerFacility(p)) return;
    const int16_t t = type(rec);
    // In July 2019 only type 25 has a facility part, and code 3 is treated like code 1 for pension
    // too.
    if (k == kJuly2019) {
        if ((fc == 1 || fc == 3) && t == 25) {
            healthWithFacility(rec, p);
            pensionWithFacility(rec, p);
        } else {
            healthWithoutFacility(rec);
            pensionWithoutFacility(rec);
        }
    } else if (k > kJuly2019) {
        if (fc == 1 && facilityType(t)) {
            healthWithFacility(rec, p);
            pensionWithFacility(rec, p);
        } else if (fc == 3 && facilityType(t)) {
            // Code 3 keeps the facility for health alone; its pension goes whole to the part
            // without it.
            healthWithFacility(rec, p);
            pensionWithoutFacility(rec);
        } else {
            healthWithoutFacility(rec);
            pensionWithoutFacility(rec);
        }
    }
}

// The split from November 2023: health goes entirely to the part without facility, and only code 1
// can have a pension part with it. The bases are taken net of the untaxed amounts and of the
// deductible benefits `d`.
void kCalcConstructiiAgricultura_202311(const PayRecord& rec, const PayRecord&, const PayRecord&,
                                        const MonthParams& p) {
    const Currency d = DeductibleBenefits(rec, false);
    if (MonthKey(p) <= kOctober2023 || !EmployerFacility(p)) return;
    raiseDeductionCoefficient(rec);
    clearSplit(rec);
    const double fc = Num(rec, fields::kBenefFC);
    const bool typed = facilityType(type(rec));

    Currency cass = Money(rec, fields::kCiAsSField) + Money(rec, fields::kCAsSOUG32018);
    // Codes 1 and 3 may have their contribution in the deducted field, where
    // kCalcConstructiiAgricultura puts it, so it is counted back in.
    if ((fc == 1 || fc == 3) && typed) cass += Money(rec, fields::kCAsSDedOUG32018);
    rec[fields::kBzcassFfc].set(Money(rec, fields::kBazaCiAsSField) - Money(rec, fields::kSumaDedCASS) - d);
    rec[fields::kCassFfc].set(cass);
    rec[fields::kBzcassCfc].set(Currency());
    rec[fields::kCassCfc].set(Currency());

    const Currency b =
        Money(rec, fields::kBazaCiCAS) + Money(rec, fields::kBcCiCASFB) - Money(rec, fields::kSumaDedCAS) - d;
    if (fc == 1 && typed) {
        const double limit = Times(Num(rec, fields::kNorma), salMaxC(p));
        if ((b + Money(rec, fields::kBzCASOUG32018)).toDouble() > limit) {
            // The comparison uses the limit as computed, while the split uses it after Rhu and as
            // money, so that both parts are money amounts that add up to `b`.
            const Currency c = Cur(Rhu(limit));
            const Currency onCeiling = pension(c, 1, p), onAbove = pension(b - c, 0, p);
            rec[fields::kBzcasCfc].set(c);
            rec[fields::kCasCfc].set(onCeiling);
            rec[fields::kBzcasFfc].set(b - c);
            rec[fields::kCasFfc].set(onAbove);
            // The sum is `b`, so the stored base becomes the net one here; the other branches
            // leave BazaCiCAS as it was.
            rec[fields::kBazaCiCAS].set(c + (b - c));
            rec[fields::kCiCASField].set(onCeiling + onAbove);
            rec[fields::kBzCASOUG32018].set(Currency());
            rec[fields::kCASOUG32018].set(Currency());
        } else {
            rec[fields::kBzcasCfc].set(b);
            rec[fields::kCasCfc].set(Money(rec, fields::kCiCASField) + Money(rec, fields::kCASOUG32018));
            rec[fields::kBzcasFfc].set(Currency());
            rec[fields::kCasFfc].set(Currency());
        }
    } else {
        // Codes other than 1, and types outside the facility, have the whole net base here, with
        // no ceiling applied.
        rec[fields::kBzcasFfc].set(b);
        rec[fields::kCasFfc].set(Money(rec, fields::kCiCASField) + Money(rec, fields::kCASOUG32018));
        rec[fields::kBzcasCfc].set(Currency());
        rec[fields::kCasCfc].set(Currency());
    }
}

}  // namespace myModSF

}  // namespace corvalt::payrun
