// The construction and agriculture facility: who qualifies and the split of the
// pension and health bases and contributions into the parts with and without it.
#include "pay/myModSF.h"
#include "payrun/ContribStages.h"
#include "payrun/ContribSupport.h"
#include "shell/Globals.h"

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
// Salar >= Norma x GCf_SalMinConstructii.
bool salaryAtMinimum(const PayRecord& r, const MonthParams& p) {
    return Num(r, fields::kSalar) >= Times(Num(r, fields::kNorma), salMinC(p));
}
// The four tests of rule 1.
bool withinBounds2019(const PayRecord& r, const MonthParams& p) {
    const double salar = Num(r, fields::kSalar), castig = Num(r, fields::kCastigBrut);
    return salaryAtMinimum(r, p) && salar <= salMaxC(p) && castig >= salMinC(p) && castig <= salMaxC(p);
}
// Sets MotivScutImpA to `motiv` only when it is 0.
void keepMotive(const PayRecord& r, int motiv) {
    if (Num(r, fields::kMotivScutImpA) == 0) r.set(fields::kMotivScutImpA, Value(int16_t(motiv)));
}
bool pillar(const PayRecord& r) {
    return Num(r, fields::kBifaPilon2) != 0;
}
bool facilityType(int16_t t) {
    return t == 25 || t == 48 || t == 50;
}

void rule2019(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    if (k < kJanuary2019 || k > kJuly2019 || w.p.OUG114 != 1 || Cfg0(w.p.BenefConstructii) != 1) return;
    Step(w, "Facilitate 2019", [&] {
        if (type(w.rec) == 25 && withinBounds2019(w.rec, w.p)) Qualify(w.rec, 1, 1, 7);
    });
}

void ruleJuly2019(CalcBrutWork& w) {
    if (MonthKey(w.p) != kJuly2019 || w.p.OUG114 != 1 || Cfg0(w.p.BenefConstructii) != 1) return;
    const PayRecord& r = w.rec;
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
    Step(w, "Facilitate 072019 (2)", [&] {
        if (!flag && type(r) == 25 && salaryAtMinimum(r, w.p) && p1 >= salMinC(w.p) * kFirstPart &&
            p1 <= salMaxC(w.p) * kFirstPart) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    Step(w, "Facilitate 072019 (3)", [&] {
        if (!flag && type(r) == 25 && salaryAtMinimum(r, w.p) && p2 >= salMinC(w.p) * kSecondPart) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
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

void ruleConstruction(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    if (k <= kJuly2019 || w.p.OUG114 != 1 || Cfg0(w.p.BenefConstructii) != 1) return;
    Step(w, "Facilitate constructii", [&] {
        const PayRecord& r = w.rec;
        if (!(Num(r, fields::kTipAnga) == 0 || k < kNovember2023)) return;
        if (type(r) == 25) {
            if (salaryAtMinimum(r, w.p)) {
                if (k < kJune2022 || !pillar(r))
                    Qualify(r, 1, 1, 7);
                else
                    Qualify(r, 3, 1, 7);
            } else {
                Qualify(r, 2, 1, 7);
            }
        } else if (Num(r, fields::kCastigBrut) >= Times(Num(r, fields::kNorma), salMinC(w.p))) {
            r.set(fields::kBenefFC, Value(int16_t(2)));
            r.set(fields::kScutImpA, Value(int16_t(1)));
            keepMotive(r, 7);
        }
    });
}

void ruleAgriculture(CalcBrutWork& w) {
    const int k = MonthKey(w.p);
    if (k <= kMay2022 || Cfg0(w.p.BenefConstructii) != 2) return;
    Step(w, "Facilitate agricultura", [&] {
        const PayRecord& r = w.rec;
        if (!(Num(r, fields::kTipAnga) == 0 || k < kNovember2023)) return;
        const int16_t t = type(r);
        if (t == 48 || t == 50) {
            if (Num(r, fields::kCastigBrut) >= Times(Num(r, fields::kNorma), salMinC(w.p))) {
                r.set(fields::kBenefFC, Value(int16_t(2)));
                r.set(fields::kScutImpA, Value(int16_t(1)));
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

Currency health(const Currency& x) {
    return kCiAsS(x);
}
Currency pension(const Currency& x, int16_t facility) {
    return kCiCAS(x, facility);
}
// The facility ceiling norma x GCf_SalMaxConstructii, as money.
Currency ceiling(const PayRecord& r, const MonthParams& p) {
    return Cur(Times(Num(r, fields::kNorma), salMaxC(p)));
}

void clearSplit(const PayRecord& r) {
    for (const FieldName* f : {&fields::kBzcassCfc, &fields::kCassCfc, &fields::kBzcassFfc, &fields::kCassFfc,
                               &fields::kBzcasCfc, &fields::kCasCfc, &fields::kBzcasFfc, &fields::kCasFfc})
        r.set(*f, Value(Currency()));
}

void raiseDeductionCoefficient(const PayRecord& r) {
    if (Num(r, fields::kCuDeduceri) > 0 && Num(r, fields::kCfDedC) < 1) r.set(fields::kCfDedC, Value(1.0));
}

void healthWithFacility(const PayRecord& r, const MonthParams& p) {
    const Currency c = ceiling(r, p);
    const Currency base = Money(r, fields::kBazaCiAsSField);
    if (base > c) {
        const Currency above = base - c;
        const Currency onCeiling = health(c), onAbove = health(above);
        r.set(fields::kBzcassCfc, Value(c));
        r.set(fields::kCassCfc, Value(onCeiling));
        r.set(fields::kBzcassFfc, Value(above));
        r.set(fields::kCassFfc, Value(onAbove));
        r.set(fields::kBazaCiAsSField, Value(c + above));
        r.set(fields::kCiAsSField, Value(onAbove));
        r.set(fields::kCAsSDedOUG32018, Value(onCeiling));
        r.set(fields::kBzCAsSOUG32018, Value(Currency()));
        r.set(fields::kCAsSOUG32018, Value(Currency()));
    } else {
        r.set(fields::kBzcassCfc, Value(base));
        r.set(fields::kCassCfc, Value(Money(r, fields::kCiAsSField) + Money(r, fields::kCAsSOUG32018) +
                                      Money(r, fields::kCAsSDedOUG32018)));
        r.set(fields::kBzcassFfc, Value(Currency()));
        r.set(fields::kCassFfc, Value(Currency()));
    }
}

void healthWithoutFacility(const PayRecord& r) {
    r.set(fields::kBzcassFfc, Value(Money(r, fields::kBazaCiAsSField)));
    r.set(fields::kCassFfc, Value(Money(r, fields::kCiAsSField) + Money(r, fields::kCAsSOUG32018)));
    r.set(fields::kBzcassCfc, Value(Currency()));
    r.set(fields::kCassCfc, Value(Currency()));
}

void pensionWithFacility(const PayRecord& r, const MonthParams& p) {
    const Currency c = ceiling(r, p);
    const Currency base = Money(r, fields::kBazaCiCAS) + Money(r, fields::kBcCiCASFB);
    if (base + Money(r, fields::kBzCASOUG32018) > c) {
        const Currency above = base - c;
        const Currency onCeiling = pension(c, 1), onAbove = pension(above, 0);
        r.set(fields::kBzcasCfc, Value(c));
        r.set(fields::kCasCfc, Value(onCeiling));
        r.set(fields::kBzcasFfc, Value(above));
        r.set(fields::kCasFfc, Value(onAbove));
        r.set(fields::kBazaCiCAS, Value(c + above));
        r.set(fields::kCiCASField, Value(onCeiling + onAbove));
        r.set(fields::kBzCASOUG32018, Value(Currency()));
        r.set(fields::kCASOUG32018, Value(Currency()));
    } else {
        r.set(fields::kBzcasCfc, Value(base));
        r.set(fields::kCasCfc, Value(Money(r, fields::kCiCASField) + Money(r, fields::kCASOUG32018)));
        r.set(fields::kBzcasFfc, Value(Currency()));
        r.set(fields::kCasFfc, Value(Currency()));
    }
}

void pensionWithoutFacility(const PayRecord& r) {
    r.set(fields::kBzcasFfc, Value(Money(r, fields::kBazaCiCAS) + Money(r, fields::kBcCiCASFB)));
    r.set(fields::kCasFfc, Value(Money(r, fields::kCiCASField) + Money(r, fields::kCASOUG32018)));
    r.set(fields::kBzcasCfc, Value(Currency()));
    r.set(fields::kCasCfc, Value(Currency()));
}

}  // namespace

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
        if (MonthKey(w.p) > kDecember2018 && EmployerFacility(w.p) && facilityType(type(r)) &&
            Num(r, fields::kBenefFC) == 0) {
            r.set(fields::kScutImpA, Value(int16_t(0)));
            r.set(fields::kMotivScutImpA, Value(int16_t(0)));
        }
    });
    Step(w, "SumaDed BenefFC", [&] {
        const double fc = Num(w.rec, fields::kBenefFC);
        if (fc == 1 || fc == 2 || fc == 3)
            for (const FieldName* f :
                 {&fields::kSumaDedCAS, &fields::kSumaDedCASS, &fields::kSumaDedCAM, &fields::kSumaDedImp})
                w.rec.set(*f, Value(Currency()));
    });
    Trace(QStringLiteral("kcalcbrut 500"));
}

void kCalcConstructiiAgricultura(const PayRecord& rec, const PayRecord&, const PayRecord&,
                                 const MonthParams& p) {
    const int k = MonthKey(p);
    const double fc = Num(rec, fields::kBenefFC);
    if (k > kDecember2018 && p.OUG114 == 1 && (fc == 1 || fc == 3)) {
        rec.set(fields::kCAsSDedOUG32018,
                Value(Money(rec, fields::kCiAsSField) + Money(rec, fields::kCAsSOUG32018)));
        rec.set(fields::kCiAsSField, Value(Currency()));
        rec.set(fields::kBzCAsSOUG32018, Value(Currency()));
        rec.set(fields::kCAsSOUG32018, Value(Currency()));
    }
    raiseDeductionCoefficient(rec);
    clearSplit(rec);
    if (p.OUG114 != 1 || !EmployerFacility(p)) return;
    const int16_t t = type(rec);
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
            healthWithFacility(rec, p);
            pensionWithoutFacility(rec);
        } else {
            healthWithoutFacility(rec);
            pensionWithoutFacility(rec);
        }
    }
}

void kCalcConstructiiAgricultura_202311(const PayRecord& rec, const PayRecord&, const PayRecord&,
                                        const MonthParams& p) {
    const Currency d = DeductibleBenefits(rec, false);
    if (MonthKey(p) <= kOctober2023 || !EmployerFacility(p)) return;
    raiseDeductionCoefficient(rec);
    clearSplit(rec);
    const double fc = Num(rec, fields::kBenefFC);
    const bool typed = facilityType(type(rec));

    Currency cass = Money(rec, fields::kCiAsSField) + Money(rec, fields::kCAsSOUG32018);
    if ((fc == 1 || fc == 3) && typed) cass += Money(rec, fields::kCAsSDedOUG32018);
    rec.set(fields::kBzcassFfc,
            Value(Money(rec, fields::kBazaCiAsSField) - Money(rec, fields::kSumaDedCASS) - d));
    rec.set(fields::kCassFfc, Value(cass));
    rec.set(fields::kBzcassCfc, Value(Currency()));
    rec.set(fields::kCassCfc, Value(Currency()));

    const Currency b =
        Money(rec, fields::kBazaCiCAS) + Money(rec, fields::kBcCiCASFB) - Money(rec, fields::kSumaDedCAS) - d;
    if (fc == 1 && typed) {
        const double limit = Times(Num(rec, fields::kNorma), salMaxC(p));
        if ((b + Money(rec, fields::kBzCASOUG32018)).toDouble() > limit) {
            const Currency c = Cur(Rhu(limit));
            const Currency onCeiling = pension(c, 1), onAbove = pension(b - c, 0);
            rec.set(fields::kBzcasCfc, Value(c));
            rec.set(fields::kCasCfc, Value(onCeiling));
            rec.set(fields::kBzcasFfc, Value(b - c));
            rec.set(fields::kCasFfc, Value(onAbove));
            rec.set(fields::kBazaCiCAS, Value(c + (b - c)));
            rec.set(fields::kCiCASField, Value(onCeiling + onAbove));
            rec.set(fields::kBzCASOUG32018, Value(Currency()));
            rec.set(fields::kCASOUG32018, Value(Currency()));
        } else {
            rec.set(fields::kBzcasCfc, Value(b));
            rec.set(fields::kCasCfc,
                    Value(Money(rec, fields::kCiCASField) + Money(rec, fields::kCASOUG32018)));
            rec.set(fields::kBzcasFfc, Value(Currency()));
            rec.set(fields::kCasFfc, Value(Currency()));
        }
    } else {
        rec.set(fields::kBzcasFfc, Value(b));
        rec.set(fields::kCasFfc, Value(Money(rec, fields::kCiCASField) + Money(rec, fields::kCASOUG32018)));
        rec.set(fields::kBzcasCfc, Value(Currency()));
        rec.set(fields::kCasCfc, Value(Currency()));
    }
}

}  // namespace myModSF
