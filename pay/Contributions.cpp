// The contribution bases of an employee's month and the contribution amounts.
#include <cmath>

#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using corvalt::Currency;
using corvalt::Value;

namespace {

constexpr int kSlots = 30;
constexpr int kRetineCASS = 16, kRetineCAM = 18;
// Month keys are year x 12 + month, as monthKey builds them: 2019 x 12 + 1 = 24229 and 2007 x 12 +
// 4 = 24088.
constexpr int kJanuary2019 = 24229, kJanuary2023 = 24277, kNovember2023 = 24287;
constexpr int kApril2007 = 24088, kFebruary2008 = 24098;

int monthKey(const MonthParams& p) {
    return p.A_s * 12 + p.L_s;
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

// The elements of "Alte sume" in the gross that a base leaves out (their rows say
// which), summed in the order of the rows.
template <class Leaves>
double leftOut(const PayRecord& rec, Leaves leaves) {
    double v = 0;
    // kOtherSums and kOtherSumColumns are paired by position, so a new element must take the same
    // place in both. An element outside the gross is skipped because it was not added there, and
    // subtracting it would lower the base wrongly.
    for (size_t i = 0; i < std::size(schema::kOtherSums); ++i)
        if (schema::InGross(schema::kOtherSums[i]) && leaves(schema::kOtherSums[i]))
            v += rec[fields::kOtherSumColumns[i]].number();
    return v;
}
double outOfHealthBase(const PayRecord& rec) {
    return leftOut(rec, [](const schema::OtherSum& e) { return !e.health; });
}
double outOfInsuranceBases(const PayRecord& rec) {
    return leftOut(rec, [](const schema::OtherSum& e) { return !e.insurance; });
}

Currency money(double v) {
    return Currency::fromDouble(v);
}

double rate(const Value& v) {
    return v.toDouble();  // a Null rate fails the call
}

// MajContLa1 decides whether an amount below 1 leu is raised to 1 leu.
double roundInt(const MonthParams& p, double v) {
    return modGenerals::RoundInt(Value(v), p.MajContLa1 != 0);
}

double roundHalfUp(double v, int decimals) {
    return modGenerals::RoundHalfUp(Value(v), int16_t(decimals));
}

// The result may be a fraction: 12 hours at 8 a day are 1.5 days. A row with 0 hours a day raises
// error 11.
double daysOfAbsence(const PayRecord& rec) {
    return quotient(rec[fields::kOreNemot].number(), rec[fields::kOreZi].number());
}

bool technicalUnemploymentOutOfBase(const MonthParams& p) {
    return Num0(p.SoTehScAjat) == 1 && Num0(p.CuSoTeh) > 0;
}

// Minus the amounts of the bonus slots whose flag leaves them out of the base.
double withoutSlots(const MonthParams& p, double v, const PayRecord& recExt, int flagColumn) {
    // Only a flag of exactly 0 takes the slot's amount out; any other value leaves it in the base.
    for (int i = 0; i < kSlots; ++i)
        if (SpCfg(p, flagColumn, i) == 0) v -= recExt[fields::kLeiSp[i]].number();
    return v;
}

// The unemployment and guarantee-fund bases before their own additions.
double unemploymentFamily(const MonthParams& p, const PayRecord& rec, bool outside, double ownComExamSwitch) {
    // The caller decides what puts a row outside, since the two bases test different fields.
    if (outside) return 0;
    // With BoIcScSom off, the child sick-care days and amount count as 0, so they stay in the
    // base.
    const bool sickChildCare = p.BoIcScSom > 0;
    const double ic = sickChildCare ? rec[fields::kZBICop].number() : 0;
    const double lc = sickChildCare ? rec[fields::kLBICop].number() : 0;
    const double zileNorm = p.ZiNorm;
    // The salary's share for the given days: 4200 for 18 days of 21 gives 3600. A month with no
    // norm days raises error 11.
    auto prorated = [&](double days) {
        return whole(quotient(days * rec[fields::kSalBaza].number(), zileNorm));
    };
    auto present = [&] {
        return zileNorm - daysOfAbsence(rec) - rec[fields::kZCFSFV].number() - rec[fields::kZLipsa].number() -
               ic;
    };
    // Modes 0, 1 and 3 prorate the base salary by days; 2, 4 and 5 start from the gross earnings
    // and take amounts out. Any other mode gives a base of 0.
    switch (p.ModKSom) {
        case 0:
            return prorated(zileNorm - rec[fields::kZLipsa].number() - ic);
        case 1:
            return prorated(present());
        case 2:
        case 4: {
            double v = whole(rec[fields::kCastigBrut].number() - lc);
            if (technicalUnemploymentOutOfBase(p)) v -= rec[fields::kLeiSoTehField].number();
            return v;
        }
        case 3:
            // The total less the calculated suspension leaves the days entered by hand, so both
            // fields must be up to date in the row. The calculated ones are not taken off here.
            return prorated(present() - rec[fields::kZSuspTotField].number() +
                            rec[fields::kZSuspClcField].number());
        case 5: {
            double v = whole(rec[fields::kCastigBrut].number() - rec[fields::kLBCAS].number() -
                             (Num0(p.CuDifCM) > 0 ? rec[fields::kLDCMCASField].number() : 0) -
                             outOfInsuranceBases(rec));
            if (technicalUnemploymentOutOfBase(p)) v -= rec[fields::kLeiSoTehField].number();
            // Added for this single month, not from it onwards.
            if (monthKey(p) == kFebruary2008)
                v += whole((Num0(p.CuNeimpo) > 0 ? rec[fields::kNeimpo].number() : 0) +
                           (Num0(p.CuPremSpec) > 0 ? rec[fields::kPremSpec].number() : 0));
            // The switch is the caller's own, SomComExam or GarComExam, so the same amount can
            // stay in one base and leave the other. Only this mode looks at it.
            if (Num0(p.CuComExam) > 0 && ownComExamSwitch == 0) v -= rec[fields::kComExamField].number();
            return v;
        }
        default:
            return 0;
    }
}

bool employerHasFacility(const MonthParams& p) {
    const double b = Num0(p.BenefConstructii);
    return b == 1 || b == 2;
}

// All four conditions are needed, and January 2019 itself is included.
bool facilityHolds(const MonthParams& p, int16_t facility) {
    return facility == 1 && monthKey(p) > kJanuary2019 - 1 && p.OUG114 == 1 && employerHasFacility(p);
}

double cappedPensionBase(const MonthParams& p, const Currency& base) {
    double v = base.toDouble();
    // The ceiling's two factors are read only when the ceiling is on, so they may be Null
    // otherwise. With 5000 x 5 a base of 30000 is cut to 25000.
    if (Num0(p.CASplaf) == 1) v = std::min(v, rate(p.SalMed) * rate(p.NrSMed));
    return v;
}

double pensionRate(const MonthParams& p, int16_t facility) {
    return facilityHolds(p, facility) ? rate(p.C_CASinConstructii) : rate(p.C_CASin);
}

}  // namespace

// ---- Bases ----

int16_t kZSuspClc(const MonthParams& p, const PayRecord& rec) {
    // Technical unemployment days count only when both switches are on. Mode 5 then always takes
    // the child sick-care days, while the other modes take them only with BoIcScSom on.
    const double t = Num0(p.SoTehScAjat) > 0 && Num0(p.CuSoTeh) > 0 ? rec[fields::kZSoTeh].number() : 0;
    double x;
    if (p.ModKSom == 5)
        x = rec[fields::kZBLNp].number() + rec[fields::kZBICop].number() + t + rec[fields::kZBCAS].number() +
            rec[fields::kZCFSFV].number() + daysOfAbsence(rec);
    else
        x = t + (p.BoIcScSom > 0 ? rec[fields::kZBICop].number() : 0) + rec[fields::kZCFSFV].number() +
            daysOfAbsence(rec);
    // Partial days are dropped after the sum, not one by one: 2 days and 1.5 of absence give 3.
    return int16_t(std::floor(x));
}

// Reads the calculated days from the row, so the result of kZSuspClc must be stored there first.
int16_t kZSuspTot(const MonthParams& p, const PayRecord& rec) {
    const double clc = rec[fields::kZSuspClcField].number();
    double s = clc + rec[fields::kZSuspMan].number();
    const double cap = p.ZiNorm - rec[fields::kZLipsa].number();
    // The days entered by hand give way, and the row is corrected to match. With 21 norm days and
    // 1 in kZLipsa the cap is 20, so 15 calculated and 8 by hand become 20 in total and 5 by hand.
    if (s > cap) {
        s = cap;
        rec[fields::kZSuspMan].set(int16_t(s - clc));
    }
    return int16_t(s);
}

Currency kBeneficiiInNatura(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt) {
    if (monthKey(p) < kJanuary2023 || p.Rules2023 == 0) return Currency();
    double v = 0;
    for (int k = 1; k <= 10; ++k) {
        // Benefits are numbered from 1 in the settings and from 0 in the field list. A benefit
        // marked here is left out whole, and for the ninth that includes the kDiurnaStrainTotal
        // amount.
        if (p.AlteDedNumerar[size_t(k)] != 0) continue;
        v += rec[fields::kBenefitFields[k - 1].get()].number();
        if (k == 9) v += rec[fields::kDiurnaStrainTotal].number();
    }
    if (Num0(p.ModCReal) == 99) v -= recExt[fields::kBenef].number();
    return money(v);
}

// The row's correction and the benefits in kind are added even when the row is exempt, since the
// exemption only zeroes the first part.
Currency kBazaCiSom(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt) {
    const double v = unemploymentFamily(p, rec, rec[fields::kScutSomA].number() != 0, Num0(p.SomComExam));
    return money(v) + kBeneficiiInNatura(p, rec, recExt) + rec[fields::kDifBCCiSom].money();
}

// Shares the unemployment calculation but adds neither benefits in kind nor a correction.
Currency kBazaFdGar(const MonthParams& p, const PayRecord& rec, const PayRecord&) {
    return money(unemploymentFamily(p, rec, rec[fields::kCuFGarS].number() <= 0, Num0(p.GarComExam)));
}

Currency kBazaCiAsS(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt) {
    double v = 0;
    // The exemption covers this block only; the correction and the exam commission after it apply
    // to exempt rows as well.
    if (rec[fields::kScutAsSA].number() == 0) {
        // The incentives are in the gross earnings, the taxable income and the pension
        // base whatever the unit's "incentives in use" switch says, so they are in the
        // health base as well: a row that holds them with the switch off (typed before
        // it was turned off, or carried in) pays its health contribution on them too.
        double s = rec[fields::kStimulente].number();
        // Only the incentives are reduced here, 1000 to 750; the gross is used as the row holds
        // it.
        if (p.DimBrutL118 >= 1 && p.DimBrutL118FaraStim == 0) s = 75 * s / 100;
        v = rec[fields::kBrut].number() - rec[fields::kLBUni].number() - rec[fields::kLDCMFSField].number() + s +
            (Num0(p.CuAlteFond) > 0 ? rec[fields::kAlteFondField].number() : 0);
        if (technicalUnemploymentOutOfBase(p)) v -= rec[fields::kLeiSoTehField].number();
        v -= outOfHealthBase(rec);
        // Mode 0 adds the whole indemnity, mode 2 the minimum wage for its days, and any other
        // mode adds nothing.
        if (p.BoIcScAsS == 0)
            v += rec[fields::kLBICop].number();
        else if (p.BoIcScAsS == 2)
            v += whole(quotient(rec[fields::kZBICop].number() * rate(p.SalMin), p.ZiNorm));
        // Replaces everything gathered so far by the minimum wage for the days left: 18 of 21 days
        // at 2100 give 1800. It must stay ahead of the slots and tickets, which still apply to the
        // new figure.
        if (monthKey(p) >= kApril2007 && rec[fields::kMCCiAsS].number() > 0) {
            const double absent = Rot(daysOfAbsence(rec), 2, 1);
            const double days = p.ZiNorm - absent -
                                (rec[fields::kZLipsa].number() + rec[fields::kZCFSFV].number() +
                                 rec[fields::kZBUni].number() + rec[fields::kZBCAS].number());
            v = whole(quotient(days * rate(p.SalMin), p.ZiNorm));
        }
        v = withoutSlots(p, v, recExt, kRetineCASS) - recExt[fields::kLeiib].number();
        if (p.TichMasaContrib == 1 || p.TichMasaContrib == 3) v += rec[fields::kValTichMasa].number();
        if (p.TichCadouContrib == 3) v += rec[fields::kValTichCadou].number();
        if (p.CASS_CMOug158 == 1) v += rec[fields::kLBBCCiAsS].number();
    }
    v += rec[fields::kDifBCCiAss].number();
    // Taken out only when the exam commission is in use and AssComExam is 0.
    if (Num0(p.AssComExam) == 0 && Num0(p.CuComExam) > 0) v -= rec[fields::kComExamField].number();
    return money(v);
}

Currency kBazaCAsM(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt) {
    double v = whole(rec[fields::kCastigBrut].number() - rec[fields::kLBCAS].number() -
                     (Num0(p.CuDifCM) > 0 ? rec[fields::kLDCMCASField].number() : 0) -
                     outOfInsuranceBases(rec));
    // Technical unemployment leaves this base under SoTehScAtor equal to 2, a different setting
    // from the one the employee's bases test.
    if (Num0(p.SoTehScAtor) == 2 && Num0(p.CuSoTeh) > 0) v -= rec[fields::kLeiSoTehField].number();
    if (Num0(p.CAsMComExam) == 0 && Num0(p.CuComExam) > 0) v -= rec[fields::kComExamField].number();
    v = withoutSlots(p, v, recExt, kRetineCAM);
    const Currency base = money(v) + kBeneficiiInNatura(p, rec, recExt);
    // The row's own switch is applied last and zeroes the whole base, benefits in kind included.
    return rec[fields::kCuCAsM].number() == 0 ? Currency() : base;
}

Currency kBazaPenSupl(const MonthParams& p, const PayRecord& rec, const PayRecord&) {
    // Only the permanent bonuses are prorated by these days; the salary enters whole. A salary of
    // 3000 with 420 of bonuses for 15 days of 21 gives 3300.
    const double days =
        p.ZiNorm - daysOfAbsence(rec) - rec[fields::kZCFSFV].number() - rec[fields::kZLipsa].number();
    return money(
        whole(rec[fields::kSalBaza].number() + quotient(rec[fields::kSumSpPerm].number() * days, p.ZiNorm)));
}

// ---- Amounts ----

Currency kCiSom(const MonthParams& p, const Currency& base) {
    return money(roundInt(p, base.toDouble() * rate(p.Ca_Som) / 100));
}

Currency kCiPenSupl(const MonthParams& p, const Currency& base) {
    return money(roundInt(p, base.toDouble() * rate(p.Ca_Pen) / 100));
}

Currency kCiAsS(const MonthParams& p, const Currency& base) {
    return money(roundInt(p, base.toDouble() * (rate(p.Ca_AsS) / 100)));
}

Currency kCuAsS(const MonthParams& p, const Currency& base) {
    return money(roundInt(p, base.toDouble() * (rate(p.Cu_AsS) / 100)));
}

Currency kCiAsSDed(const MonthParams& p, const Currency& base, const Currency& deduction) {
    const Currency x = base - deduction;
    // Leaving here keeps a negative or zero remainder away from the rounding that may raise small
    // amounts to 1 leu.
    if (x <= Currency()) return Currency();
    return money(roundInt(p, x.toDouble() * (rate(p.Ca_AsS) / 100)));
}

Currency kCAsM(const MonthParams& p, const Currency& base, const Currency& deduction, int16_t facility) {
    const Currency x = base - deduction;
    if (x <= Currency()) return Currency();
    // Facilities 1 and 3 both take the reduced rate here, whereas the pension contribution reduces
    // it for 1 only. Neither the month nor OUG114 is tested.
    const bool reduced = (facility == 1 || facility == 3) && employerHasFacility(p);
    const double r = rate(reduced ? p.pCAsMConstructii : p.pCAsM);
    // As the summary rounds the unit's amount: a contribution below 1 leu is 1 leu.
    return money(modGenerals::RoundInt(Value(x.toDouble() * r / 100), true));
}

Currency kCASSPlUnitate(const MonthParams& p, const Currency& benefits, int64_t deduction) {
    return kCiAsSDed(p, benefits, Currency::fromInt(deduction));
}

// The ceiling is applied to the base before the rate. kCiCASZec does the same sum and differs only
// in rounding to a given number of decimals, without the 1 leu rule.
Currency kCiCAS(const MonthParams& p, const Currency& base, int16_t facility) {
    return money(roundInt(p, cappedPensionBase(p, base) * pensionRate(p, facility) / 100));
}

Currency kCiCASZec(const MonthParams& p, const Currency& base, int16_t decimals, int16_t facility) {
    return money(roundHalfUp(cappedPensionBase(p, base) * pensionRate(p, facility) / 100, decimals));
}

Currency kCASPlUnitate(const MonthParams& p, const Currency& benefits, int16_t decimals, int16_t facility,
                       int64_t deduction) {
    // The facility exempts the employer from this amount altogether, before any deduction is
    // considered.
    if (facility == 1 && employerHasFacility(p)) return Currency();
    const Currency x = benefits - Currency::fromInt(deduction);
    // A deduction at or above the benefits leaves nothing to pay, never a negative amount.
    if (x <= Currency()) return Currency();
    return money(roundHalfUp(x.toDouble() * rate(p.C_CASin) / 100, decimals));
}

double kContrFNUASS(const MonthParams& p, const Currency& base, int32_t insured) {
    const double b = base.toDouble();
    if (Num0(p.BzPSPlaf) > 0) {
        // The ceiling grows with the number insured: 3000 x 5 x 10 people is 150000. The result is
        // returned unrounded in both cases, so the caller has to round it.
        const double cap = rate(p.SalMin) * rate(p.NrSMin) * insured;
        if (b > cap) return cap * rate(p.pFUSan) / 100;
    }
    return b * rate(p.pFUSan) / 100;
}

Currency kCiCASDed(const MonthParams& p, const Currency& base, int16_t decimals, int16_t facility,
                   int64_t deduction, bool it, bool pillar, double norma, const PayRecord& rec) {
    const double x = (base - Currency::fromInt(deduction)).toDouble();
    auto R = [decimals](double y) { return roundHalfUp(y, decimals); };
    const double normal = rate(p.C_CASin);
    // The reduced rate is read only by the facility and IT branches that charge it:
    // a unit without either may leave it Null.
    // The deduction at or above the base leaves nothing to pay in every branch.
    if (employerHasFacility(p)) {
        // These facilities pay the normal rate on the whole remainder. This branch returns before
        // the row's columns are cleared, so they keep what they held.
        if (facility == 0 || facility == 2 || facility == 3) return x > 0 ? money(R(x * normal / 100)) : Currency();
        if (facility != 1 || x <= 0) return Currency();
        const double reduced = rate(p.C_CASinConstructii);
        const double limit = norma * rate(p.SalMaxConstructii);
        // The two parts are rounded separately and then added. At a limit of 10000, 12000 with
        // rates of 21.25 and 25 gives 2125 + 500 = 2625. A norma of 0.5 halves the limit.
        if (x > limit) return money(R(limit * reduced / 100) + R((x - limit) * normal / 100));
        return money(R(x * reduced / 100));
    }
    // Cleared before any return below, so that amounts from an earlier calculation do not stay in
    // a row that no longer qualifies.
    for (const MoneyColumn* f :
         {&fields::kBzcasCfc, &fields::kCasCfc, &fields::kBzcasFfc, &fields::kCasFfc, &fields::kBzcassCfc,
          &fields::kCassCfc, &fields::kBzcassFfc, &fields::kCassFfc})
        rec[*f].set(Currency());
    const bool fromNovember2023 = monthKey(p) >= kNovember2023;
    // The normal rate applies before November 2023, to anyone not marked it, and to those with
    // pillar set. Only the last group, from that month on, also records its base and amount in the
    // row.
    if (!fromNovember2023 || !it || pillar) {
        if (x <= 0) return Currency();
        const Currency result = money(R(x * normal / 100));
        if (fromNovember2023 && it && pillar) {
            rec[fields::kBzcasFfc].set(money(R(x)));
            rec[fields::kCasFfc].set(result);
        }
        return result;
    }
    if (x <= 0) return Currency();
    const double reduced = rate(p.C_CASinConstructii);
    // norma scales this limit too, but the limit comes from SalMaxBenef, not from the one used
    // with the employer's facility.
    const double limit = norma * rate(p.SalMaxBenef);
    if (x > limit) {
        // The parts are rounded before they are stored, so the two amounts in the row add up to
        // the contribution returned.
        const double onLimit = R(limit * reduced / 100), above = R((x - limit) * normal / 100);
        rec[fields::kBzcasCfc].set(money(limit));
        rec[fields::kCasCfc].set(money(onLimit));
        rec[fields::kBzcasFfc].set(money(R(x - limit)));
        rec[fields::kCasFfc].set(money(above));
        return money(onLimit + above);
    }
    // Within the limit the whole remainder takes the reduced rate, and the columns for the part
    // above it stay at the zero set earlier.
    const Currency result = money(R(x * reduced / 100));
    rec[fields::kBzcasCfc].set(money(x));
    rec[fields::kCasCfc].set(result);
    return result;
}

}  // namespace myModSF

}  // namespace corvalt::pay
