// The employee's pension contribution and the minimum bases, the contribution
// transfer and the net guarantee of 2018-2019.
#include <algorithm>

#include "pay/myModSF.h"
#include "payrun/ContribStages.h"
#include "payrun/ContribSupport.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using namespace contrib;

namespace {

// ---- what the rules share ----

bool inTransferYears() {
    const int k = MonthKey();
    return k >= kJanuary2018 && k <= kDecember2019;
}

bool minimumRulesOn() {
    return inTransferYears() && GCf_Ord42017 == 1 && GCf_OUG79 == 1;
}

bool eligible(const PayRecord& r, const FieldName& exemption) {
    return Num(r, fExceptieOrd42017) == 0 && Num(r, fGrupa) == 3 && Num(r, exemption) == 0;
}

double perDay(double hours, const PayRecord& r) {
    const double oreZi = Num(r, fOreZi);
    if (oreZi == 0) throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    return Rhu(hours / oreZi);
}

double leaveDays(const PayRecord& r) {
    return Num(r, fZConc) + Num(r, fZEvFam) + Num(r, fZStudii) + Num(r, fZDeleg);
}

// D: the days present, capped at GCf_ZiNorm.
double daysPresent(const PayRecord& r) {
    double worked;
    if (GCf_CuAcordRegie == 1 || Cfg0(GCf_CuAcoReg) == 0)
        worked = perDay(Num(r, fOreEfLuc) + Num(r, fOreInvo), r);
    else if (MonthKey() > kFebruary2018)
        worked = perDay(Num(r, fOreAcord) + Num(r, fOreRegie) + Num(r, fOreInvo), r);
    else
        worked = perDay(Num(r, fOreAcord) + Num(r, fOreRegie) + Num(r, fOreSup0) + Num(r, fOreSup1) +
                            Num(r, fOreSup2) + Num(r, fOreInvo),
                        r);
    return std::min(worked + leaveDays(r), double(GCf_ZiNorm));
}

// W: the minimum wage of the employee's type.
double minimumWage(const PayRecord& r) {
    if (MonthKey() > kDecember2018 && GCf_OUG114 == 1) {
        const double t = Num(r, fTipAsigD112);
        if (t == 25) return GCf_SalMinConstructii.toDouble();
        if (t == 26) return GCf_SalMinStudiiSuperioare.toDouble();
    }
    return GCf_SalMin.toDouble();
}

Currency sickPensionBase(const PayRecord& r) {
    return GCf_FBdAsS > 0 ? Money(r, fBcCiCASFB) : Currency();
}

// ---- the pension contribution ----

// Steps 1 to 7: the base.
void pensionBase(CalcBrutWork& w) {
    const PayRecord& r = w.rec;
    Step(w, "Baza_CiCAS", [&] {
        Currency s = Money(r, fStimulente);
        if (GCf_DimBrutL118 >= 1 && GCf_DimBrutL118FaraStim == 0)
            s = Cur(modGenerals::Rot(Value(75 * s.toDouble() / 100), 0, Value(int16_t(1))));
        Currency v = Money(r, fBrut) - Money(r, fLBUni);
        if (Cfg0(GCf_CuDifCM) > 0) v -= Money(r, fLDCMFS);
        if (Cfg0(GCf_CASComExam) == 0) v -= Money(r, fComExam);
        if (Cfg0(GCf_CASAltFond) > 0) v += Money(r, fAlteFond);
        r.set(fBazaCiCAS, Value(v + s));
    });
    if (Cfg0(GCf_SoTehScAjat) == 1 && Cfg0(GCf_CuSoTeh) > 0)
        Step(w, "Baza_CiCAS LeiSoTeh",
             [&] { r.set(fBazaCiCAS, Value(Money(r, fBazaCiCAS) - Money(r, fLeiSoTeh))); });
    if (MonthKey() == kFebruary2008 && Cfg0(GCf_CuPremSpec) > 0)
        Step(w, "Baza_CiCAS PremSpec",
             [&] { r.set(fBazaCiCAS, Value(Money(r, fBazaCiCAS) + Money(r, fPremSpec))); });
    if (Cfg0(GCf_CuDifBCCiCAS) > 0)
        Step(w, "Baza_CiCAS DifBCCiCAS",
             [&] { r.set(fBazaCiCAS, Value(Money(r, fBazaCiCAS) + Money(r, fDifBCCiCAS))); });
    Step(w, "Baza_CiCAS PensFacPlus",
         [&] { r.set(fBazaCiCAS, Value(Money(r, fBazaCiCAS) + Money(r, fPensFacPlus))); });
    Step(w, "Baza_CiCAS RetineCAS", [&] {
        Currency v = Money(r, fBazaCiCAS);
        for (int i = 0; i < 30; ++i)
            if (Cfg0(GCf_Sp(kSpRetineCAS, i)) == 0) v -= Money(w.recExt, kLeiSp[i]);
        r.set(fBazaCiCAS, Value(v));
    });
    if (Cfg0(GCf_CuNeimpo) == 1)
        Step(w, "Baza_CiCAS ajutoare", [&] {
            r.set(fBazaCiCAS,
                  Value(Money(r, fBazaCiCAS) - Money(r, fAjutNastereFP) - Money(r, fAjutDecesFP)));
        });
}

// Step 11: the rules of 2023.
void pension2023(CalcBrutWork& w, const Currency& f) {
    const PayRecord& r = w.rec;
    Step(w, "BeneficiiInNaturaCAS", [&] {
        Currency v = Money(r, fBazaCiCAS) + kBeneficiiInNatura(r, w.recExt);
        if (v < Currency()) v = Currency();
        r.set(fBazaCiCAS, Value(v));
    });
    bool it = false, pillar = false;
    Step(w, "IT", [&] {
        it = Num(r, fTipAsigD112) == 54 && Num(r, fMotivScutImpA) == 2 && Num(r, fScutImpA) == 1 &&
             Num(r, fTipAnga) == 0;
    });
    Trace([&] { return QStringLiteral("TipAsigD112 = ") + r.get(fTipAsigD112).toInvariantString(); });
    Trace([&] { return QStringLiteral("IT = ") + (it ? QStringLiteral("True") : QStringLiteral("False")); });
    Step(w, "BifaPilon2", [&] { pillar = Num(r, fBifaPilon2) == 1; });
    Step(w, "kCiCASDed", [&] {
        const int64_t d =
            DeductionWhole(Money(r, fSumaDedCAS) + DeductibleBenefits(r, false) + Money(r, fLeiEDUAngajatDed));
        const Currency c = kCiCASDed(Money(r, fBazaCiCAS) + f, 10, int16_t(Num(r, fBenefFC)), d, it, pillar,
                                     Num(r, fNorma), r);
        r.set(fCiCAS, Value(Cur(Rhu(c.toDouble()))));
    });
    Step(w, "CASPlUnitate", [&] { r.set(fCASPlUnitate, Value(Currency())); });
    if (GCf_ContributiiPlAngajator == 1 && Cfg0(GCf_ModCReal) != 99)
        Step(w, "kCASPlUnitate", [&] {
            // The benefits above their deductible parts, as in the health twin (step 10
            // of the contribution stage): the ten parts that belong to the benefits of t.
            const Currency t = AllBenefits(r);
            const int64_t u = DeductionWhole(DeductibleBenefits(r, false));
            const Currency c = kCASPlUnitate(t, 10, int16_t(Num(r, fBenefFC)), u);
            r.set(fCASPlUnitate, Value(Cur(Rhu(c.toDouble()))));
        });
}

}  // namespace

// ---- the 2018-2019 rules ----

Currency MinimumBase2018(const PayRecord& rec) {
    if (GCf_ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    return Cur(Rhu(daysPresent(rec) * minimumWage(rec) / GCf_ZiNorm));
}

void kCASSOUG3Din2018(const PayRecord& rec, const PayRecord&, const PayRecord&, Currency& b) {
    if (!minimumRulesOn() || !eligible(rec, fScutAsSA)) return;
    const Currency m = MinimumBase2018(rec);
    if (!(b < m)) return;
    if (GCf_OUG3 == 1) {
        rec.set(fBzCAsSOUG3, Value(m - b));
        rec.set(fBazaCiAsS, Value(b));
    } else {
        b = m;
        rec.set(fBazaCiAsS, Value(m));
    }
}

void HealthTransfer2018(const PayRecord& rec) {
    if (!inTransferYears() || GCf_Ord42017 != 1 || GCf_OUG79 != 1 || GCf_OUG3 != 1) return;
    rec.set(fCAsSOUG3, Value(kCiAsS(Money(rec, fBazaCiAsS) + Money(rec, fBzCAsSOUG3)) - Money(rec, fCiAsS)));
}

void MinimumPensionBase2018(const PayRecord& rec) {
    if (!minimumRulesOn()) return;
    Trace(GCf_OUG3 == 1 ? QStringLiteral(" OUG3Din2018 = 1") : QStringLiteral(" OUG3Din2018 = 0"));
    if (!eligible(rec, fScutCASA)) return;
    const Currency m = MinimumBase2018(rec);
    const Currency base = Money(rec, fBazaCiCAS);
    if (!(base < m)) return;
    if (GCf_OUG3 == 1)
        rec.set(fBzCASOUG3, Value(m - base));
    else
        rec.set(fBazaCiCAS, Value(m));
}

void PensionTransfer2018(CalcBrutWork& w, const Currency& f) {
    if (MonthKey() <= kDecember2017 || GCf_Ord42017 != 1 || GCf_OUG79 != 1) return;
    const PayRecord& r = w.rec;
    if (GCf_OUG3 == 1)
        Step(w, "CAS_OUG32018", [&] {
            const Currency all =
                kCiCAS(Money(r, fBazaCiCAS) + Money(r, fBzCASOUG3) + f, int16_t(Num(r, fBenefFC)));
            r.set(fCASOUG3, Value(all - Money(r, fCiCAS)));
        });
    if (GCf_OUG8 == 1)
        Step(w, "OUG8Din2018", [&] {
            const Currency c =
                kCiCASZec(Money(r, fBazaCiCAS) + Money(r, fBzCASOUG3) + f, 10, int16_t(Num(r, fBenefFC)));
            if (GCf_ZiNorm == 0)
                throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
            const double sick = Num(r, fZCASOUG8) * 1095.85 / GCf_ZiNorm * 0.105;
            r.set(fCiCAS, Value(Cur(Rhu(c.toDouble() + sick)) - Money(r, fCASOUG3)));
        });
}

void NetGuarantee2018(const PayRecord& rec) {
    rec.set(fCAsSDedOUG3, Value(Currency()));
    if (MonthKey() <= kDecember2017 || GCf_OUG3 != 1) return;
    if (!(Num(rec, fSalarNet122017) > 0 && Num(rec, fScutImpA) == 1 && Num(rec, fBenefFC) == 0)) return;
    const double worked = Cfg0(GCf_CuAcoReg) == 0 ? perDay(Num(rec, fOreEfLuc), rec)
                                                  : perDay(Num(rec, fOreAcord) + Num(rec, fOreRegie), rec);
    const double e = worked + leaveDays(rec);
    if (GCf_ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    const Currency n = Cur(Rhu(e * Num(rec, fSalarNet122017) / GCf_ZiNorm));
    const Currency r = n - (Money(rec, fBazaCiAsS) - Money(rec, fCiCAS) - Money(rec, fCiAsS));
    if (r > Currency()) {
        rec.set(fCAsSDedOUG3, Value(r));
        rec.set(fCiAsS, Value(Money(rec, fCiAsS) - r));
    }
}

// ---- the pension contribution ----

void PensionContribution(CalcBrutWork& w) {
    const PayRecord& r = w.rec;
    pensionBase(w);
    // Step 8.
    Step(w, "BzCAS_OUG32018", [&] {
        r.set(fBzCASOUG3, Value(Currency()));
        r.set(fCASOUG3, Value(Currency()));
    });
    Step(w, "OUG3Din2018 CAS", [&] { MinimumPensionBase2018(r); });
    // Step 9.
    Currency f;
    Step(w, "Bc_CiCASFB", [&] { f = sickPensionBase(r); });
    Step(w, "kCiCAS",
         [&] { r.set(fCiCAS, Value(kCiCAS(Money(r, fBazaCiCAS) + f, int16_t(Num(r, fBenefFC))))); });
    // Step 10.
    PensionTransfer2018(w, f);
    // Step 11.
    if (Rules2023()) pension2023(w, f);
    Trace(QStringLiteral("kcalcbrut 1000"));
    // Step 13.
    if (MonthKey() < kJanuary2011)
        Step(w, "kBazaPenSupl", [&] {
            if (Num(r, fTipContr) != 7) return;
            r.set(fBazaCiCAS, Value(kBazaPenSupl(r, w.recExt)));
            r.set(fCiCAS, Value(kCiPenSupl(Money(r, fBazaCiCAS))));
        });
    // Step 14.
    Step(w, "ScutCASA", [&] {
        if (Num(r, fScutCASA) != 1) return;
        r.set(fBazaCiCAS, Value(Currency()));
        r.set(fCiCAS, Value(Currency()));
    });
}

}  // namespace myModSF
