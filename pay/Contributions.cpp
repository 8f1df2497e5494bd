// The contribution bases of an employee's month and the contribution amounts.
#include <cmath>

#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace myModSF {

using namespace detail;
using corvalt::Currency;
using corvalt::Value;

namespace {

constexpr int kSlots = 30;
constexpr int kRetineCASS = 16, kRetineCAM = 18;
constexpr int kJanuary2019 = 24229, kJanuary2023 = 24277, kNovember2023 = 24287;
constexpr int kApril2007 = 24088, kFebruary2008 = 24098;

int monthKey() {
    return GCf_A_s * 12 + GCf_L_s;
}

// a / b as the program divides, failing on a zero divisor.
double quotient(double a, double b) {
    if (b == 0) throw corvalt::Error(11, QStringLiteral("myModSF"), QStringLiteral("Division by zero"));
    return a / b;
}

// Rounded half up to a whole amount.
double whole(double v) {
    return Rot(v, 0, 1);
}

Currency money(double v) {
    return Currency::fromDouble(v);
}

double rate(const Value& v) {
    return v.toDouble();  // a Null rate fails the call
}

double roundInt(double v) {
    return modGenerals::RoundInt(Value(v), GCf_MajContLa1 != 0);
}

double roundHalfUp(double v, int decimals) {
    return modGenerals::RoundHalfUp(Value(v), int16_t(decimals));
}

double daysOfAbsence(const PayRecord& rec) {
    return quotient(rec.number(fields::kOreNemot), rec.number(fields::kOreZi));
}

bool technicalUnemploymentOutOfBase() {
    return Num0(GCf_SoTehScAjat) == 1 && Num0(GCf_CuSoTeh) > 0;
}

// Minus the amounts of the bonus slots whose flag leaves them out of the base.
double withoutSlots(double v, const PayRecord& recExt, int flagColumn) {
    for (int i = 0; i < kSlots; ++i)
        if (Cfg(GCf_Sp, flagColumn, i) == 0) v -= recExt.number(fields::kLeiSp[i]);
    return v;
}

// The unemployment and guarantee-fund bases before their own additions.
double unemploymentFamily(const PayRecord& rec, bool outside, double ownComExamSwitch) {
    if (outside) return 0;
    const bool sickChildCare = GCf_BoIcScSom > 0;
    const double ic = sickChildCare ? rec.number(fields::kZBICop) : 0;
    const double lc = sickChildCare ? rec.number(fields::kLBICop) : 0;
    const double zileNorm = GCf_ZiNorm;
    auto prorated = [&](double days) {
        return whole(quotient(days * rec.number(fields::kSalBaza), zileNorm));
    };
    auto present = [&] {
        return zileNorm - daysOfAbsence(rec) - rec.number(fields::kZCFSFV) - rec.number(fields::kZLipsa) - ic;
    };
    switch (GCf_ModKSom) {
    case 0:
        return prorated(zileNorm - rec.number(fields::kZLipsa) - ic);
    case 1:
        return prorated(present());
    case 2:
    case 4: {
        double v = whole(rec.number(fields::kCastigBrut) - lc);
        if (technicalUnemploymentOutOfBase()) v -= rec.number(fields::kLeiSoTehField);
        return v;
    }
    case 3:
        return prorated(present() - rec.number(fields::kZSuspTotField) + rec.number(fields::kZSuspClcField));
    case 5: {
        double v = whole(rec.number(fields::kCastigBrut) - rec.number(fields::kLBCAS) -
                         (Num0(GCf_CuDifCM) > 0 ? rec.number(fields::kLDCMCASField) : 0) -
                         rec.number(fields::kAjutDecesFP));
        if (technicalUnemploymentOutOfBase()) v -= rec.number(fields::kLeiSoTehField);
        if (monthKey() == kFebruary2008)
            v += whole((Num0(GCf_CuNeimpo) > 0 ? rec.number(fields::kNeimpo) : 0) +
                       (Num0(GCf_CuPremSpec) > 0 ? rec.number(fields::kPremSpec) : 0));
        if (Num0(GCf_CuComExam) > 0 && ownComExamSwitch == 0) v -= rec.number(fields::kComExamField);
        return v;
    }
    default:
        return 0;
    }
}

bool employerHasFacility() {
    const double b = Num0(GCf_BenefConstructii);
    return b == 1 || b == 2;
}

bool facilityHolds(int16_t facility) {
    return facility == 1 && monthKey() > kJanuary2019 - 1 && GCf_OUG114 == 1 && employerHasFacility();
}

double cappedPensionBase(const Currency& base) {
    double v = base.toDouble();
    if (Num0(GCf_CASplaf) == 1) v = std::min(v, rate(GCf_SalMed) * rate(GCf_NrSMed));
    return v;
}

double pensionRate(int16_t facility) {
    return facilityHolds(facility) ? rate(GCf_C_CASinConstructii) : rate(GCf_C_CASin);
}

}  // namespace

// ---- Bases ----

int16_t kZSuspClc(const PayRecord& rec) {
    const double t = Num0(GCf_SoTehScAjat) > 0 && Num0(GCf_CuSoTeh) > 0 ? rec.number(fields::kZSoTeh) : 0;
    double x;
    if (GCf_ModKSom == 5)
        x = rec.number(fields::kZBLNp) + rec.number(fields::kZBICop) + t + rec.number(fields::kZBCAS) +
            rec.number(fields::kZCFSFV) + daysOfAbsence(rec);
    else
        x = t + (GCf_BoIcScSom > 0 ? rec.number(fields::kZBICop) : 0) + rec.number(fields::kZCFSFV) +
            daysOfAbsence(rec);
    return int16_t(std::floor(x));
}

int16_t kZSuspTot(const PayRecord& rec) {
    const double clc = rec.number(fields::kZSuspClcField);
    double s = clc + rec.number(fields::kZSuspMan);
    const double cap = GCf_ZiNorm - rec.number(fields::kZLipsa);
    if (s > cap) {
        s = cap;
        rec.set(fields::kZSuspMan, Value(int16_t(s - clc)));
    }
    return int16_t(s);
}

Currency kBeneficiiInNatura(const PayRecord& rec, const PayRecord& recExt) {
    if (monthKey() < kJanuary2023 || GCf_2023 == 0) return Currency();
    double v = 0;
    for (int k = 1; k <= 10; ++k) {
        if (GCf_AlteDedNumerar[size_t(k)] != 0) continue;
        v += rec.number(fields::kBenefitFields[k - 1]);
        if (k == 9) v += rec.number(fields::kDiurnaStrainTotal);
    }
    if (Num0(GCf_ModCReal) == 99) v -= recExt.number(fields::kBenef);
    return money(v);
}

Currency kBazaCiSom(const PayRecord& rec, const PayRecord& recExt) {
    const double v = unemploymentFamily(rec, rec.number(fields::kScutSomA) != 0, Num0(GCf_SomComExam));
    return money(v) + kBeneficiiInNatura(rec, recExt) + rec.money(fields::kDifBCCiSom);
}

Currency kBazaFdGar(const PayRecord& rec, const PayRecord&) {
    return money(unemploymentFamily(rec, rec.number(fields::kCuFGarS) <= 0, Num0(GCf_GarComExam)));
}

Currency kBazaCiAsS(const PayRecord& rec, const PayRecord& recExt) {
    double v = 0;
    if (rec.number(fields::kScutAsSA) == 0) {
        double s = rec.number(fields::kStimulente);
        if (GCf_DimBrutL118 >= 1 && GCf_DimBrutL118FaraStim == 0) s = 75 * s / 100;
        v = rec.number(fields::kBrut) - rec.number(fields::kLBUni) - rec.number(fields::kLDCMFSField) +
            (Num0(GCf_CuStimul) > 0 ? s : 0) +
            (Num0(GCf_CuAlteFond) > 0 ? rec.number(fields::kAlteFondField) : 0);
        if (technicalUnemploymentOutOfBase()) v -= rec.number(fields::kLeiSoTehField);
        v -= rec.number(fields::kAjutNastereFP) + rec.number(fields::kAjutDecesFP) +
             rec.number(fields::kStimulent);
        if (GCf_BoIcScAsS == 0)
            v += rec.number(fields::kLBICop);
        else if (GCf_BoIcScAsS == 2)
            v += whole(quotient(rec.number(fields::kZBICop) * rate(GCf_SalMin), GCf_ZiNorm));
        if (monthKey() >= kApril2007 && rec.number(fields::kMCCiAsS) > 0) {
            const double absent = Rot(daysOfAbsence(rec), 2, 1);
            const double days = GCf_ZiNorm - absent -
                                (rec.number(fields::kZLipsa) + rec.number(fields::kZCFSFV) +
                                 rec.number(fields::kZBUni) + rec.number(fields::kZBCAS));
            v = whole(quotient(days * rate(GCf_SalMin), GCf_ZiNorm));
        }
        v = withoutSlots(v, recExt, kRetineCASS) - recExt.number(fields::kLeiib);
        if (GCf_TichMasaContrib == 1 || GCf_TichMasaContrib == 3) v += rec.number(fields::kValTichMasa);
        if (GCf_TichCadouContrib == 3) v += rec.number(fields::kValTichCadou);
        if (GCf_CASS_CMOug158 == 1) v += rec.number(fields::kLBBCCiAsS);
    }
    v += rec.number(fields::kDifBCCiAss);
    if (Num0(GCf_AssComExam) == 0 && Num0(GCf_CuComExam) > 0) v -= rec.number(fields::kComExamField);
    return money(v);
}

Currency kBazaCAsM(const PayRecord& rec, const PayRecord& recExt) {
    double v = whole(rec.number(fields::kCastigBrut) - rec.number(fields::kLBCAS) -
                     (Num0(GCf_CuDifCM) > 0 ? rec.number(fields::kLDCMCASField) : 0) -
                     rec.number(fields::kAjutDecesFP));
    if (Num0(GCf_SoTehScAtor) == 2 && Num0(GCf_CuSoTeh) > 0) v -= rec.number(fields::kLeiSoTehField);
    if (Num0(GCf_CAsMComExam) == 0 && Num0(GCf_CuComExam) > 0) v -= rec.number(fields::kComExamField);
    v = withoutSlots(v, recExt, kRetineCAM);
    const Currency base = money(v) + kBeneficiiInNatura(rec, recExt);
    return rec.number(fields::kCuCAsM) == 0 ? Currency() : base;
}

Currency kBazaPenSupl(const PayRecord& rec, const PayRecord&) {
    const double days =
        GCf_ZiNorm - daysOfAbsence(rec) - rec.number(fields::kZCFSFV) - rec.number(fields::kZLipsa);
    return money(
        whole(rec.number(fields::kSalBaza) + quotient(rec.number(fields::kSumSpPerm) * days, GCf_ZiNorm)));
}

// ---- Amounts ----

Currency kCiSom(const Currency& base) {
    return money(roundInt(base.toDouble() * rate(GCf_Ca_Som) / 100));
}

Currency kCiPenSupl(const Currency& base) {
    return money(roundInt(base.toDouble() * rate(GCf_Ca_Pen) / 100));
}

Currency kCiAsS(const Currency& base) {
    return money(roundInt(base.toDouble() * (rate(GCf_Ca_AsS) / 100)));
}

Currency kCuAsS(const Currency& base) {
    return money(roundInt(base.toDouble() * (rate(GCf_Cu_AsS) / 100)));
}

Currency kCiAsSDed(const Currency& base, const Currency& deduction) {
    const Currency x = base - deduction;
    if (x <= Currency()) return Currency();
    return money(roundInt(x.toDouble() * (rate(GCf_Ca_AsS) / 100)));
}

Currency kCAsM(const Currency& base, const Currency& deduction, int16_t facility) {
    const Currency x = base - deduction;
    if (x <= Currency()) return Currency();
    const bool reduced = (facility == 1 || facility == 3) && employerHasFacility();
    const double r = rate(reduced ? GCf_pCAsMConstructii : GCf_pCAsM);
    // As the summary rounds the unit's amount: a contribution below 1 leu is 1 leu.
    return money(modGenerals::RoundInt(Value(x.toDouble() * r / 100), true));
}

Currency kCASSPlUnitate(const Currency& benefits, int64_t deduction) {
    return kCiAsSDed(benefits, Currency::fromInt(deduction));
}

Currency kCiCAS(const Currency& base, int16_t facility) {
    return money(roundInt(cappedPensionBase(base) * pensionRate(facility) / 100));
}

Currency kCiCASZec(const Currency& base, int16_t decimals, int16_t facility) {
    return money(roundHalfUp(cappedPensionBase(base) * pensionRate(facility) / 100, decimals));
}

Currency kCASPlUnitate(const Currency& benefits, int16_t decimals, int16_t facility, int64_t deduction) {
    if (facility == 1 && employerHasFacility()) return Currency();
    const Currency x = benefits - Currency::fromInt(deduction);
    // A deduction at or above the benefits leaves nothing to pay, never a negative amount.
    if (x <= Currency()) return Currency();
    return money(roundHalfUp(x.toDouble() * rate(GCf_C_CASin) / 100, decimals));
}

double kContrFNUASS(const Currency& base, int32_t insured) {
    const double b = base.toDouble();
    if (Num0(GCf_BzPSPlaf) > 0) {
        const double cap = rate(GCf_SalMin) * rate(GCf_NrSMin) * insured;
        if (b > cap) return cap * rate(GCf_pFUSan) / 100;
    }
    return b * rate(GCf_pFUSan) / 100;
}

Currency kCiCASDed(const Currency& base, int16_t decimals, int16_t facility, int64_t deduction, bool it,
                   bool pillar, double norma, const PayRecord& rec) {
    const double x = (base - Currency::fromInt(deduction)).toDouble();
    auto R = [decimals](double y) { return roundHalfUp(y, decimals); };
    const double normal = rate(GCf_C_CASin);
    // The reduced rate is read only by the facility and IT branches that charge it:
    // a unit without either may leave it Null.
    // The deduction at or above the base leaves nothing to pay in every branch.
    if (employerHasFacility()) {
        if (facility == 0 || facility == 2 || facility == 3) return x > 0 ? money(R(x * normal / 100)) : Currency();
        if (facility != 1 || x <= 0) return Currency();
        const double reduced = rate(GCf_C_CASinConstructii);
        const double limit = norma * rate(GCf_SalMaxConstructii);
        if (x > limit) return money(R(limit * reduced / 100) + R((x - limit) * normal / 100));
        return money(R(x * reduced / 100));
    }
    for (const FieldName* f :
         {&fields::kBzcasCfc, &fields::kCasCfc, &fields::kBzcasFfc, &fields::kCasFfc, &fields::kBzcassCfc,
          &fields::kCassCfc, &fields::kBzcassFfc, &fields::kCassFfc})
        rec.set(*f, Value(Currency()));
    const bool fromNovember2023 = monthKey() >= kNovember2023;
    if (!fromNovember2023 || !it || pillar) {
        if (x <= 0) return Currency();
        const Currency result = money(R(x * normal / 100));
        if (fromNovember2023 && it && pillar) {
            rec.set(fields::kBzcasFfc, Value(money(R(x))));
            rec.set(fields::kCasFfc, Value(result));
        }
        return result;
    }
    if (x <= 0) return Currency();
    const double reduced = rate(GCf_C_CASinConstructii);
    const double limit = norma * rate(GCf_SalMaxBenef);
    if (x > limit) {
        const double onLimit = R(limit * reduced / 100), above = R((x - limit) * normal / 100);
        rec.set(fields::kBzcasCfc, Value(money(limit)));
        rec.set(fields::kCasCfc, Value(money(onLimit)));
        rec.set(fields::kBzcasFfc, Value(money(R(x - limit))));
        rec.set(fields::kCasFfc, Value(money(above)));
        return money(onLimit + above);
    }
    const Currency result = money(R(x * reduced / 100));
    rec.set(fields::kBzcasCfc, Value(money(x)));
    rec.set(fields::kCasCfc, Value(result));
    return result;
}

}  // namespace myModSF
