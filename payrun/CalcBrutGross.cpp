// Stages 16 to 20 of CalcBrut: from the running total T of the switched gross
// elements to Brut and CastigBrut.
#include "pay/Fields.h"
#include "pay/mod_CalcBNNB.h"
#include "pay/myModSF.h"
#include "payrun/CalcBrut.h"
#include "payrun/GrossStages.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

namespace mod_CalcBNNB = pay::mod_CalcBNNB;

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;

namespace {

// Null and empty read as 0, so an unset field or switch does not raise here.
double num(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
Dec dec(const Value& v) {
    return v.isNull() || v.isEmpty() ? Dec() : Dec::fromValue(v, "CalcBrut");
}
Currency money(const Dec& d) {
    // Goes to Currency through text, not through double, so the four decimals that were rounded
    // are the ones stored.
    return Currency::parse(modGenerals::RoundHalfUp(d, 4).text());
}
// A quarter of the amount, rounded half up to a whole amount.
Currency quarter(const Currency& a) {
    // Dec(25, 2) is 0.25. For 4002 the quarter is 1000.5, which becomes 1001.
    return money(modGenerals::Rot(Dec::fromCurrency(a) * Dec(25, 2), 0, Dec::integer(1)));
}

// The gross earnings total.
Currency earnings(const CalcBrutWork& w) {
    // Works from T as it stands at the moment of the call, so C has to be computed again after
    // each later change of T.
    return w.out.T + w.rec[fields::kLBCAS].get() + w.rec[fields::kLDCMCASField].get() +
           w.rec[fields::kStimulente].get() + w.rec[fields::kAlteFondField].get();
}

// ---- Stage 16: net salaries ----

void netSalaries(CalcBrutWork& w) {
    // A return inside the lambda ends only the step body, and the step then counts as successful.
    // The flag carries the user's stop out, so that it can be listed as a failure below.
    bool stopped = false;
    w.step("kBrutDinNet", [&] {
        const Currency t = w.out.T;
        // Under these two conditions the running total is taken as a net amount and the matching
        // gross is searched for; otherwise T is already the gross.
        if (num(w.p.ModCReal) == 99 && num(w.rec[fields::kMkSal].value()) > 0) {
            w.rec[fields::kNetNec].set(t);
            const Currency b = mod_CalcBNNB::kBrutDinNet(w.p, t, 0, 0, 0, int16_t(num(w.out.tipAnga)),
                                                         int16_t(num(w.rec[fields::kTipContr].value())), 0, 0,
                                                         0, Currency());
            // The search answers 0 only for a net of 0 or when the user stopped it.
            if (b == Currency() && t != Currency()) {
                stopped = true;
                return;
            }
            w.rec[fields::kBrutR].set(b);
            // Net_nec equals T here, so the sum reduces to b: with T 3000 and a gross found of
            // 5000, 3000 + 5000 - 3000 = 5000.
            w.out.T = b;  // T + Brut_r - Net_nec
        } else {
            w.rec[fields::kNetNec].set(Currency());
            w.rec[fields::kBrutR].set(t);
        }
    });
    if (stopped) {
        w.fail(QStringLiteral("kBrutDinNet"), 0, QStringLiteral("Brutul din net nu a fost gasit"));
        // Stage 16 lies past the stages where a failure ends the call by itself, so the month must
        // be marked as not to be stored explicitly.
        w.out.complete = false;
    }
}

// ---- Stage 17: the sick-leave certificates ----

void certificates(CalcBrutWork& w) {
    w.step("CalcFB", [&] {
        // CalcFB returns its failure as a value, which the step would not notice; it is listed
        // here with its own number and text, and the month is marked as not to be stored.
        if (const std::optional<CalcFBFailure> f = CalcFB(w.rec, w.recExt, w.p)) {
            w.fail(QStringLiteral("CalcFB"), f->number, f->description);
            w.out.complete = false;
        }
    });
}

// ---- Stage 18: tax-exempt sums and technical unemployment ----

void exemptSums(CalcBrutWork& w) {
    const bool soTeh = SwitchOn(w.p.CuSoTeh);
    if (soTeh && num(w.p.SoTehScAjat) == 1)
        w.step("SumeScutImp", [&] {
            w.rec[fields::kSumeScutImp].set(w.rec[fields::kSumeScutImp].get() +
                                            w.rec[fields::kLeiSoTehField].get());
        });
    if (SwitchOn(w.p.CuPremCadou))
        w.step("PremCadou", [&] {
            // This step moves only the tax-exempt total; T is left alone.
            w.rec[fields::kSumeScutImp].set(w.rec[fields::kSumeScutImp].get() +
                                            w.rec[fields::kPremCadouField].get());
        });
    if (soTeh)
        w.step("kLeiSoTeh", [&] {
            const Currency a = kLeiSoTeh(w.p, w.rec2, w.recExt, 0, 0);
            w.rec[fields::kLeiSoTehField].set(a);
            w.out.T += a;
        });
}

// ---- Stage 19: the deductible benefits ----

void benefits(CalcBrutWork& w) {
    w.step("kDedBeneficii", [&] { kDedBeneficii(w.rec, w.rec2, w.recExt, w.p); });
    w.step("Benef", [&] {
        // The rounded amount is written back before it is added, so the record and T hold the same
        // figure: 100.50 becomes 101 in both.
        const Currency b = Whole(w.recExt[fields::kBenef].value());
        w.recExt[fields::kBenef].set(b);
        w.out.T += b;
    });
}

// ---- Stage 20: the remaining items and the totals ----

void bonusesOutside(CalcBrutWork& w) {
    // Adds to T, so it may run only once per computation; a second call would count both bonuses
    // twice. C is refreshed at the end because T has grown.
    for (const MoneyColumn* f : {&fields::kPremBrut1, &fields::kPremBrut2}) {
        const Currency a = Whole(w.rec[*f].value());
        w.rec[*f].set(a);
        w.out.T += a;
    }
    w.out.C = earnings(w);
}

void reducedTotals(CalcBrutWork& w) {
    const PayRecord& r = w.rec;
    // Contract type 10 takes no reduction: T and C go to the record as they stand.
    if (num(r[fields::kTipContr].value()) == 10) {
        r[fields::kBrut].set(w.out.T);
        r[fields::kCastigBrut].set(w.out.C);
        return;
    }
    const Currency uni = r[fields::kLBUni].get(), ldcmfs = r[fields::kLDCMFSField].get(),
                   premVac = r[fields::kPremVacField].get(), diferente = r[fields::kDiferenteField].get();
    // These two were added to T in the "Brut" step and are taken out again, so the quarter is not
    // applied to them.
    Currency rg = w.out.T - uni - ldcmfs;
    // The two switches work in opposite senses: the holiday bonus leaves the base when its switch
    // is on, the differences leave it when theirs is off.
    if (w.p.DimBrutL118FaraPrimaVac >= 1) rg -= premVac;
    if (w.p.DimBrutL118CuDif < 1) rg -= diferente;
    // With T 5000, kLBUni 200 and the other items 0, the base is 4800, the reduction 1200 and the
    // gross 3800.
    Currency valBrut = quarter(rg);
    r[fields::kValBrutDimL118].set(valBrut);
    r[fields::kBrut].set(w.out.T - valBrut);
    // Brut and the reduction are written again at the end of this routine, but Brut_r is not: it
    // keeps this value, without the two bonuses and the minimum-wage adjustment.
    r[fields::kBrutR].set(w.out.T - valBrut);
    modApp::WriteExecLog(QStringLiteral("1"));
    modApp::WriteExecLog(
        [&] { return QStringLiteral("Brut=") + r[fields::kBrut].value().toInvariantString(); });
    modApp::WriteExecLog(
        [&] { return QStringLiteral("Brut_r=") + r[fields::kBrutR].value().toInvariantString(); });

    // Must be taken from C before bonusesOutside changes it. The two CAS amounts that earnings
    // added are removed again, while kAlteFondField stays in the base.
    Currency rc = w.out.C - uni - ldcmfs - r[fields::kLDCMCASField].get() - r[fields::kLBCAS].get();
    if (w.p.DimBrutL118FaraStim >= 1) rc -= r[fields::kStimulente].get();
    if (w.p.DimBrutL118FaraPrimaVac >= 1) rc -= premVac;
    if (w.p.DimBrutL118CuDif < 1) rc -= diferente;
    Currency valCastig = quarter(rc);

    // Called after both quarters are fixed, so the two bonuses enter the totals in full and do not
    // raise the reduction.
    bonusesOutside(w);
    Currency brut = w.out.T - valBrut;
    Currency castig = w.out.C - valCastig;

    // The reduction never takes a full month below the minimum wage of the norm.
    const Currency m = money(dec(r[fields::kNorma].value()) * dec(w.p.SalMin));
    if (castig < m) {
        const double hours = kOrePont(w.p, r, w.rec2, w.rec2, 0, 0);
        const double oreZi = num(r[fields::kOreZi].value());
        const double norm = oreZi * double(w.p.ZiNorm);
        // Suspended days are taken off in hours before the comparison. With 8 hours a day and a
        // ZiNorm of 20 the norm is 160; 168 hours and one suspended day leave 160, which is just
        // enough.
        if (hours - oreZi * num(r[fields::kZSuspTotField].value()) >= norm) {
            // The full norm worked: both totals are raised to the minimum wage. Kept for
            // the engineer at debug level; a clerk has nothing to do about it.
            Host().logDebug(QStringLiteral("Brut redus ridicat la salariul minim: ore %1, norma %2").arg(hours).arg(norm),
                            QStringLiteral("CalcBrut"));
            // The total is corrected through the reduction, so that C minus the stored reduction
            // still gives the stored total. With C 2000, a reduction of 500 and m 1650, the
            // reduction drops by 150 to 350 and the total becomes 1650.
            valCastig -= m - castig;
            castig = w.out.C - valCastig;
            valBrut -= m - brut;
            brut = w.out.T - valBrut;
        }
    }
    r[fields::kValBrutDimL118].set(valBrut);
    r[fields::kValCastigBrutDimL118].set(valCastig);
    r[fields::kBrut].set(brut);
    r[fields::kCastigBrut].set(castig);
}

void cashBenefits(CalcBrutWork& w) {
    // Both conditions are needed: a month after December 2022 and the 2023 rules switched on.
    if (w.p.monthKey() <= kKeyDecember2022 || w.p.Rules2023 == 0) return;
    Currency cash;
    for (int k = 1; k <= 10; ++k) {
        if (w.p.AlteDedNumerar[size_t(k)] != 1) continue;
        cash += w.rec[fields::kBenefitFields[k - 1].get()].get();
        if (k == 9) cash += w.rec[fields::kDiurnaStrainTotal].get();
    }
    // Added to the stored totals after the reduction, so cash benefits are not reduced. T, C and
    // Brut_r do not include them.
    w.rec[fields::kBrut].set(w.rec[fields::kBrut].get() + cash);
    w.rec[fields::kCastigBrut].set(w.rec[fields::kCastigBrut].get() + cash);
}

void totals(CalcBrutWork& w) {
    const PayRecord& r = w.rec;
    // The other rights typed in "Alte sume", each rounded to a whole leu.
    w.step("AlteDrept", [&] {
        for (size_t i = 0; i < std::size(schema::kOtherSums); ++i) {
            // Only the sums marked Whole are rounded and added here; the Untaxed ones join T
            // unrounded in the next step.
            if (schema::kOtherSums[i].gross != schema::GrossMove::Whole) continue;
            const MoneyColumn& c = fields::kOtherSumColumns[i];
            const Currency a = Whole(r[c].value());
            r[c].set(a);
            w.out.T += a;
        }
    });
    w.step("Brut", [&] {
        w.out.T += r[fields::kPremNet].get() + r[fields::kDifPrem].get();
        w.out.T += r[fields::kLBUni].get() + r[fields::kLDCMFSField].get();
        // Gift vouchers enter the gross only when this setting is exactly 1.
        if (w.p.TichCadouContrib == 1) w.out.T += r[fields::kValTichCadou].get();
        // The aids of "Alte sume": in the gross, exempt from the income tax.
        Currency aids;
        for (size_t i = 0; i < std::size(schema::kOtherSums); ++i)
            if (schema::kOtherSums[i].gross == schema::GrossMove::Untaxed) aids += r[fields::kOtherSumColumns[i]].get();
        w.out.T += aids;
        // Computed once T holds all the items of this step, because reducedTotals needs C before
        // the two bonuses are added.
        w.out.C = earnings(w);
        r[fields::kSumeScutImp].set(r[fields::kSumeScutImp].get() + aids);
        // Both reductions start at 0, which is what the record keeps when the reduction is
        // switched off or the contract type is exempt from it.
        r[fields::kValBrutDimL118].set(Currency());
        r[fields::kValCastigBrutDimL118].set(Currency());
    });
    w.step("CastigBrut", [&] {
        if (w.p.DimBrutL118 < 1) {
            bonusesOutside(w);
            r[fields::kBrut].set(w.out.T);
            r[fields::kCastigBrut].set(w.out.C);
        } else {
            reducedTotals(w);
        }
    });
    w.step("AlteDedInNumerar", [&] { cashBenefits(w); });
}

// Initialising this constant registers stages 16 to 20 at static initialisation, with no explicit
// call from elsewhere needed.
const bool registered = (RegisterGrossStages(), true);

}  // namespace

void RegisterGrossStages() {
    (void)registered;
    SetCalcBrutStage(16, netSalaries);
    SetCalcBrutStage(17, certificates);
    SetCalcBrutStage(18, exemptSums);
    SetCalcBrutStage(19, benefits);
    SetCalcBrutStage(20, totals);
}

}  // namespace myModSF

}  // namespace corvalt::payrun
