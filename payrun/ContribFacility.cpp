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

double salMinC() {
    return GCf_SalMinConstructii.toDouble();
}
double salMaxC() {
    return GCf_SalMaxConstructii.toDouble();
}
int16_t type(const PayRecord& r) {
    return int16_t(Num(r, fTipAsigD112));
}
// Salar >= Norma x GCf_SalMinConstructii.
bool salaryAtMinimum(const PayRecord& r) {
    return Num(r, fSalar) >= Times(Num(r, fNorma), salMinC());
}
// The four tests of rule 1.
bool withinBounds2019(const PayRecord& r) {
    const double salar = Num(r, fSalar), castig = Num(r, fCastigBrut);
    return salaryAtMinimum(r) && salar <= salMaxC() && castig >= salMinC() && castig <= salMaxC();
}
// Sets MotivScutImpA to `motiv` only when it is 0.
void keepMotive(const PayRecord& r, int motiv) {
    if (Num(r, fMotivScutImpA) == 0) r.set(fMotivScutImpA, Value(int16_t(motiv)));
}
bool pillar(const PayRecord& r) {
    return Num(r, fBifaPilon2) != 0;
}
bool facilityType(int16_t t) {
    return t == 25 || t == 48 || t == 50;
}

void rule2019(CalcBrutWork& w) {
    const int k = MonthKey();
    if (k < kJanuary2019 || k > kJuly2019 || GCf_OUG114 != 1 || Cfg0(GCf_BenefConstructii) != 1) return;
    Step(w, "Facilitate 2019", [&] {
        if (type(w.rec) == 25 && withinBounds2019(w.rec)) Qualify(w.rec, 1, 1, 7);
    });
}

void ruleJuly2019(CalcBrutWork& w) {
    if (MonthKey() != kJuly2019 || GCf_OUG114 != 1 || Cfg0(GCf_BenefConstructii) != 1) return;
    const PayRecord& r = w.rec;
    double p1 = 0, p2 = 0;
    bool flag = false;
    Step(w, "Facilitate 072019 p1", [&] { p1 = Num(r, fCastigBrut) * Num(r, fZL1072019) / 23; });
    Step(w, "Facilitate 072019 p2", [&] { p2 = Num(r, fCastigBrut) * Num(r, fZL2072019) / 23; });
    Step(w, "Facilitate 072019 (1)", [&] {
        if (type(r) == 25 && withinBounds2019(r)) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    Step(w, "Facilitate 072019 (2)", [&] {
        if (!flag && type(r) == 25 && salaryAtMinimum(r) && p1 >= salMinC() * kFirstPart &&
            p1 <= salMaxC() * kFirstPart) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    Step(w, "Facilitate 072019 (3)", [&] {
        if (!flag && type(r) == 25 && salaryAtMinimum(r) && p2 >= salMinC() * kSecondPart) {
            Qualify(r, 1, 1, 7);
            flag = true;
        }
    });
    flag = false;
    Step(w, "Facilitate 072019 (4)", [&] {
        if (type(r) != 25 && Num(r, fCastigBrut) >= salMinC()) {
            Qualify(r, 2, 1, 7);
            flag = true;
        }
    });
    Step(w, "Facilitate 072019 (5)", [&] {
        if (!flag && type(r) != 25 && p2 >= salMinC() * kSecondPart) Qualify(r, 2, 1, 7);
    });
}

void ruleConstruction(CalcBrutWork& w) {
    const int k = MonthKey();
    if (k <= kJuly2019 || GCf_OUG114 != 1 || Cfg0(GCf_BenefConstructii) != 1) return;
    Step(w, "Facilitate constructii", [&] {
        const PayRecord& r = w.rec;
        if (!(Num(r, fTipAnga) == 0 || k < kNovember2023)) return;
        if (type(r) == 25) {
            if (salaryAtMinimum(r)) {
                if (k < kJune2022 || !pillar(r))
                    Qualify(r, 1, 1, 7);
                else
                    Qualify(r, 3, 1, 7);
            } else {
                Qualify(r, 2, 1, 7);
            }
        } else if (Num(r, fCastigBrut) >= Times(Num(r, fNorma), salMinC())) {
            r.set(fBenefFC, Value(int16_t(2)));
            r.set(fScutImpA, Value(int16_t(1)));
            keepMotive(r, 7);
        }
    });
}

void ruleAgriculture(CalcBrutWork& w) {
    const int k = MonthKey();
    if (k <= kMay2022 || Cfg0(GCf_BenefConstructii) != 2) return;
    Step(w, "Facilitate agricultura", [&] {
        const PayRecord& r = w.rec;
        if (!(Num(r, fTipAnga) == 0 || k < kNovember2023)) return;
        const int16_t t = type(r);
        if (t == 48 || t == 50) {
            if (Num(r, fCastigBrut) >= Times(Num(r, fNorma), salMinC())) {
                r.set(fBenefFC, Value(int16_t(2)));
                r.set(fScutImpA, Value(int16_t(1)));
                keepMotive(r, 9);
            }
        } else if (salaryAtMinimum(r)) {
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
Currency ceiling(const PayRecord& r) {
    return Cur(Times(Num(r, fNorma), salMaxC()));
}

void clearSplit(const PayRecord& r) {
    for (const FieldName* f :
         {&fBzCassCfc, &fCassCfc, &fBzCassFfc, &fCassFfc, &fBzCasCfc, &fCasCfc, &fBzCasFfc, &fCasFfc})
        r.set(*f, Value(Currency()));
}

void raiseDeductionCoefficient(const PayRecord& r) {
    if (Num(r, fCuDeduceri) > 0 && Num(r, fCfDedC) < 1) r.set(fCfDedC, Value(1.0));
}

void healthWithFacility(const PayRecord& r) {
    const Currency c = ceiling(r);
    const Currency base = Money(r, fBazaCiAsS);
    if (base > c) {
        const Currency above = base - c;
        const Currency onCeiling = health(c), onAbove = health(above);
        r.set(fBzCassCfc, Value(c));
        r.set(fCassCfc, Value(onCeiling));
        r.set(fBzCassFfc, Value(above));
        r.set(fCassFfc, Value(onAbove));
        r.set(fBazaCiAsS, Value(c + above));
        r.set(fCiAsS, Value(onAbove));
        r.set(fCAsSDedOUG3, Value(onCeiling));
        r.set(fBzCAsSOUG3, Value(Currency()));
        r.set(fCAsSOUG3, Value(Currency()));
    } else {
        r.set(fBzCassCfc, Value(base));
        r.set(fCassCfc, Value(Money(r, fCiAsS) + Money(r, fCAsSOUG3) + Money(r, fCAsSDedOUG3)));
        r.set(fBzCassFfc, Value(Currency()));
        r.set(fCassFfc, Value(Currency()));
    }
}

void healthWithoutFacility(const PayRecord& r) {
    r.set(fBzCassFfc, Value(Money(r, fBazaCiAsS)));
    r.set(fCassFfc, Value(Money(r, fCiAsS) + Money(r, fCAsSOUG3)));
    r.set(fBzCassCfc, Value(Currency()));
    r.set(fCassCfc, Value(Currency()));
}

void pensionWithFacility(const PayRecord& r) {
    const Currency c = ceiling(r);
    const Currency base = Money(r, fBazaCiCAS) + Money(r, fBcCiCASFB);
    if (base + Money(r, fBzCASOUG3) > c) {
        const Currency above = base - c;
        const Currency onCeiling = pension(c, 1), onAbove = pension(above, 0);
        r.set(fBzCasCfc, Value(c));
        r.set(fCasCfc, Value(onCeiling));
        r.set(fBzCasFfc, Value(above));
        r.set(fCasFfc, Value(onAbove));
        r.set(fBazaCiCAS, Value(c + above));
        r.set(fCiCAS, Value(onCeiling + onAbove));
        r.set(fBzCASOUG3, Value(Currency()));
        r.set(fCASOUG3, Value(Currency()));
    } else {
        r.set(fBzCasCfc, Value(base));
        r.set(fCasCfc, Value(Money(r, fCiCAS) + Money(r, fCASOUG3)));
        r.set(fBzCasFfc, Value(Currency()));
        r.set(fCasFfc, Value(Currency()));
    }
}

void pensionWithoutFacility(const PayRecord& r) {
    r.set(fBzCasFfc, Value(Money(r, fBazaCiCAS) + Money(r, fBcCiCASFB)));
    r.set(fCasFfc, Value(Money(r, fCiCAS) + Money(r, fCASOUG3)));
    r.set(fBzCasCfc, Value(Currency()));
    r.set(fCasCfc, Value(Currency()));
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
        if (MonthKey() > kDecember2018 && EmployerFacility() && facilityType(type(r)) &&
            Num(r, fBenefFC) == 0) {
            r.set(fScutImpA, Value(int16_t(0)));
            r.set(fMotivScutImpA, Value(int16_t(0)));
        }
    });
    Step(w, "SumaDed BenefFC", [&] {
        const double fc = Num(w.rec, fBenefFC);
        if (fc == 1 || fc == 2 || fc == 3)
            for (const FieldName* f : {&fSumaDedCAS, &fSumaDedCASS, &fSumaDedCAM, &fSumaDedIMP})
                w.rec.set(*f, Value(Currency()));
    });
    Trace(QStringLiteral("kcalcbrut 500"));
}

void kCalcConstructiiAgricultura(const PayRecord& rec, const PayRecord&, const PayRecord&) {
    const int k = MonthKey();
    const double fc = Num(rec, fBenefFC);
    if (k > kDecember2018 && GCf_OUG114 == 1 && (fc == 1 || fc == 3)) {
        rec.set(fCAsSDedOUG3, Value(Money(rec, fCiAsS) + Money(rec, fCAsSOUG3)));
        rec.set(fCiAsS, Value(Currency()));
        rec.set(fBzCAsSOUG3, Value(Currency()));
        rec.set(fCAsSOUG3, Value(Currency()));
    }
    raiseDeductionCoefficient(rec);
    clearSplit(rec);
    if (GCf_OUG114 != 1 || !EmployerFacility()) return;
    const int16_t t = type(rec);
    if (k == kJuly2019) {
        if ((fc == 1 || fc == 3) && t == 25) {
            healthWithFacility(rec);
            pensionWithFacility(rec);
        } else {
            healthWithoutFacility(rec);
            pensionWithoutFacility(rec);
        }
    } else if (k > kJuly2019) {
        if (fc == 1 && facilityType(t)) {
            healthWithFacility(rec);
            pensionWithFacility(rec);
        } else if (fc == 3 && facilityType(t)) {
            healthWithFacility(rec);
            pensionWithoutFacility(rec);
        } else {
            healthWithoutFacility(rec);
            pensionWithoutFacility(rec);
        }
    }
}

void kCalcConstructiiAgricultura_202311(const PayRecord& rec, const PayRecord&, const PayRecord&) {
    const Currency d = DeductibleBenefits(rec, false);
    if (MonthKey() <= kOctober2023 || !EmployerFacility()) return;
    raiseDeductionCoefficient(rec);
    clearSplit(rec);
    const double fc = Num(rec, fBenefFC);
    const bool typed = facilityType(type(rec));

    Currency cass = Money(rec, fCiAsS) + Money(rec, fCAsSOUG3);
    if ((fc == 1 || fc == 3) && typed) cass += Money(rec, fCAsSDedOUG3);
    rec.set(fBzCassFfc, Value(Money(rec, fBazaCiAsS) - Money(rec, fSumaDedCASS) - d));
    rec.set(fCassFfc, Value(cass));
    rec.set(fBzCassCfc, Value(Currency()));
    rec.set(fCassCfc, Value(Currency()));

    const Currency b = Money(rec, fBazaCiCAS) + Money(rec, fBcCiCASFB) - Money(rec, fSumaDedCAS) - d;
    if (fc == 1 && typed) {
        const double limit = Times(Num(rec, fNorma), salMaxC());
        if ((b + Money(rec, fBzCASOUG3)).toDouble() > limit) {
            const Currency c = Cur(Rhu(limit));
            const Currency onCeiling = pension(c, 1), onAbove = pension(b - c, 0);
            rec.set(fBzCasCfc, Value(c));
            rec.set(fCasCfc, Value(onCeiling));
            rec.set(fBzCasFfc, Value(b - c));
            rec.set(fCasFfc, Value(onAbove));
            rec.set(fBazaCiCAS, Value(c + (b - c)));
            rec.set(fCiCAS, Value(onCeiling + onAbove));
            rec.set(fBzCASOUG3, Value(Currency()));
            rec.set(fCASOUG3, Value(Currency()));
        } else {
            rec.set(fBzCasCfc, Value(b));
            rec.set(fCasCfc, Value(Money(rec, fCiCAS) + Money(rec, fCASOUG3)));
            rec.set(fBzCasFfc, Value(Currency()));
            rec.set(fCasFfc, Value(Currency()));
        }
    } else {
        rec.set(fBzCasFfc, Value(b));
        rec.set(fCasFfc, Value(Money(rec, fCiCAS) + Money(rec, fCASOUG3)));
        rec.set(fBzCasCfc, Value(Currency()));
        rec.set(fCasCfc, Value(Currency()));
    }
}

}  // namespace myModSF
