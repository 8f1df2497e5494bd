// Stages 16 to 20 of CalcBrut: from the running total T of the switched gross
// elements to Brut and CastigBrut.
#include "pay/mod_CalcBNNB.h"
#include "pay/myModSF.h"
#include "payrun/CalcBrut.h"
#include "payrun/GrossStages.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;

namespace {

int monthKey() {
    return GCf_A_s * 12 + GCf_L_s;
}
double num(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
// A field as money, an empty one as 0.
Currency cur(const PayRecord& r, const FieldName& f) {
    const Value v = r.get(f);
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}
Dec dec(const Value& v) {
    return v.isNull() || v.isEmpty() ? Dec() : Dec::fromValue(v, "CalcBrut");
}
Currency money(const Dec& d) {
    return Currency::parse(modGenerals::RoundHalfUp(d, 4).text());
}
// A quarter of the amount, rounded half up to a whole amount.
Currency quarter(const Currency& a) {
    return money(modGenerals::Rot(Dec::fromCurrency(a) * Dec(25, 2), 0, Dec::integer(1)));
}

#define F(id, name) const FieldName id(name)
F(fMkSal, "MkSal");
F(fTipContr, "TipContr");
F(fNetNec, "Net_nec");
F(fBrutR, "Brut_r");
F(fSumeScutImp, "SumeScutImp");
F(fLeiSoTeh, "LeiSoTeh");
F(fPremCadou, "PremCadou");
F(fBenef, "Benef");
F(fAlteDrept, "AlteDrept");
F(fPremNet, "PremNet");
F(fDifPrem, "DifPrem");
F(fLBUni, "LB_Uni");
F(fLDCMFS, "LDCMFS");
F(fLDCMCAS, "LDCMCAS");
F(fLBCAS, "LB_CAS");
F(fValTichCadou, "ValTichCadou");
F(fAjutNastereFP, "AjutNastereFP");
F(fAjutDecesFP, "AjutDecesFP");
F(fStimulent, "stimulent");
F(fStimulente, "Stimulente");
F(fAlteFond, "AlteFond");
F(fPremBrut1, "PremBrut1");
F(fPremBrut2, "PremBrut2");
F(fPremVac, "PremVac");
F(fDiferente, "Diferente");
F(fValBrutDim, "ValBrutDimL118");
F(fValCastigBrutDim, "ValCastigBrutDimL118");
F(fBrut, "Brut");
F(fCastigBrut, "CastigBrut");
F(fNorma, "Norma");
F(fOreZi, "Ore_Zi");
F(fZSuspTot, "ZSuspTot");
F(fDiurnaStrain, "DiurnaStrain_total");
#undef F

// The benefits by their cash flag 1 to 10; flag 9 covers both per diems.
const FieldName kCashBenefits[] = {FieldName("LeiMobilitate"), FieldName("LeiHrana"),    FieldName("LeiChirie"),
                                   FieldName("LeiTurism"),     FieldName("LeiPensieLC"), FieldName("LeiSanatateLC"),
                                   FieldName("LeiTeleMunca"),  FieldName("LeiSportLC"),  FieldName("DiurnaRO_total"),
                                   FieldName("LeiEduUnitateLC")};

// The gross earnings total.
Currency earnings(const CalcBrutWork& w) {
    return w.out.T + cur(w.rec, fLBCAS) + cur(w.rec, fLDCMCAS) + cur(w.rec, fStimulente) + cur(w.rec, fAlteFond);
}

// ---- Stage 16: net salaries ----

void netSalaries(CalcBrutWork& w) {
    bool stopped = false;
    w.step("kBrutDinNet", [&] {
        const Currency t = w.out.T;
        if (num(GCf_ModCReal) == 99 && num(w.rec.get(fMkSal)) > 0) {
            w.rec.set(fNetNec, Value(t));
            const Currency b =
                mod_CalcBNNB::kBrutDinNet(t, 0, 0, 0, int16_t(num(w.out.tipAnga)), int16_t(num(w.rec.get(fTipContr))),
                                          0, 0, 0, Currency());
            // The search answers 0 only for a net of 0 or when the user stopped it.
            if (b == Currency() && t != Currency()) {
                stopped = true;
                return;
            }
            w.rec.set(fBrutR, Value(b));
            w.out.T = b;  // T + Brut_r - Net_nec
        } else {
            w.rec.set(fNetNec, Value(Currency()));
            w.rec.set(fBrutR, Value(t));
        }
    });
    if (stopped) {
        w.fail(QStringLiteral("kBrutDinNet"), 0, QStringLiteral("Brutul din net nu a fost gasit"));
        w.out.complete = false;
    }
}

// ---- Stage 17: the sick-leave certificates ----

void certificates(CalcBrutWork& w) {
    w.step("CalcFB", [&] {
        if (const std::optional<CalcFBFailure> f = CalcFB(w.rec, w.recExt)) {
            w.fail(QStringLiteral("CalcFB"), f->number, f->description);
            w.out.complete = false;
        }
    });
}

// ---- Stage 18: tax-exempt sums and technical unemployment ----

void exemptSums(CalcBrutWork& w) {
    const bool soTeh = SwitchOn(GCf_CuSoTeh);
    if (soTeh && num(GCf_SoTehScAjat) == 1)
        w.step("SumeScutImp", [&] {
            w.rec.set(fSumeScutImp, Value(cur(w.rec, fSumeScutImp) + cur(w.rec, fLeiSoTeh)));
        });
    if (SwitchOn(GCf_CuPremCadou))
        w.step("PremCadou", [&] {
            w.rec.set(fSumeScutImp, Value(cur(w.rec, fSumeScutImp) + cur(w.rec, fPremCadou)));
        });
    if (soTeh)
        w.step("kLeiSoTeh", [&] {
            const Currency a = kLeiSoTeh(w.rec2, w.recExt, 0, 0);
            w.rec.set(fLeiSoTeh, Value(a));
            w.out.T += a;
        });
}

// ---- Stage 19: the deductible benefits ----

void benefits(CalcBrutWork& w) {
    w.step("kDedBeneficii", [&] { kDedBeneficii(w.rec, w.rec2, w.recExt); });
    w.step("Benef", [&] {
        const Currency b = Whole(w.recExt.get(fBenef));
        w.recExt.set(fBenef, Value(b));
        w.out.T += b;
    });
}

// ---- Stage 20: the remaining items and the totals ----

void bonusesOutside(CalcBrutWork& w) {
    for (const FieldName* f : {&fPremBrut1, &fPremBrut2}) {
        const Currency a = Whole(w.rec.get(*f));
        w.rec.set(*f, Value(a));
        w.out.T += a;
    }
    w.out.C = earnings(w);
}

void reducedTotals(CalcBrutWork& w) {
    const PayRecord& r = w.rec;
    if (num(r.get(fTipContr)) == 10) {
        r.set(fBrut, Value(w.out.T));
        r.set(fCastigBrut, Value(w.out.C));
        return;
    }
    const Currency uni = cur(r, fLBUni), ldcmfs = cur(r, fLDCMFS), premVac = cur(r, fPremVac),
                   diferente = cur(r, fDiferente);
    Currency rg = w.out.T - uni - ldcmfs;
    if (GCf_DimBrutL118FaraPrimaVac >= 1) rg -= premVac;
    if (GCf_DimBrutL118CuDif < 1) rg -= diferente;
    Currency valBrut = quarter(rg);
    r.set(fValBrutDim, Value(valBrut));
    r.set(fBrut, Value(w.out.T - valBrut));
    r.set(fBrutR, Value(w.out.T - valBrut));
    modApp::WriteExecLog(QStringLiteral("1"));
    modApp::WriteExecLog([&] { return QStringLiteral("Brut=") + r.get(fBrut).toInvariantString(); });
    modApp::WriteExecLog([&] { return QStringLiteral("Brut_r=") + r.get(fBrutR).toInvariantString(); });

    Currency rc = w.out.C - uni - ldcmfs - cur(r, fLDCMCAS) - cur(r, fLBCAS);
    if (GCf_DimBrutL118FaraStim >= 1) rc -= cur(r, fStimulente);
    if (GCf_DimBrutL118FaraPrimaVac >= 1) rc -= premVac;
    if (GCf_DimBrutL118CuDif < 1) rc -= diferente;
    Currency valCastig = quarter(rc);

    bonusesOutside(w);
    Currency brut = w.out.T - valBrut;
    Currency castig = w.out.C - valCastig;

    // The reduction never takes a full month below the minimum wage of the norm.
    const Currency m = money(dec(r.get(fNorma)) * dec(GCf_SalMin));
    if (castig < m) {
        const double hours = kOrePont(r, w.rec2, w.rec2, 0, 0);
        const double oreZi = num(r.get(fOreZi));
        const double norm = oreZi * double(GCf_ZiNorm);
        if (hours - oreZi * num(r.get(fZSuspTot)) >= norm) {
            Host().logError(QStringLiteral("%1 %2").arg(hours).arg(norm), QString());
            valCastig -= m - castig;
            castig = w.out.C - valCastig;
            valBrut -= m - brut;
            brut = w.out.T - valBrut;
        }
    }
    r.set(fValBrutDim, Value(valBrut));
    r.set(fValCastigBrutDim, Value(valCastig));
    r.set(fBrut, Value(brut));
    r.set(fCastigBrut, Value(castig));
}

void cashBenefits(CalcBrutWork& w) {
    if (monthKey() <= kKeyDecember2022 || GCf_2023 == 0) return;
    Currency cash;
    for (int k = 1; k <= 10; ++k) {
        if (GCf_AlteDedNumerar[size_t(k)] != 1) continue;
        cash += cur(w.rec, kCashBenefits[k - 1]);
        if (k == 9) cash += cur(w.rec, fDiurnaStrain);
    }
    w.rec.set(fBrut, Value(cur(w.rec, fBrut) + cash));
    w.rec.set(fCastigBrut, Value(cur(w.rec, fCastigBrut) + cash));
}

void totals(CalcBrutWork& w) {
    const PayRecord& r = w.rec;
    w.step("AlteDrept", [&] {
        const Currency a = Whole(r.get(fAlteDrept));
        r.set(fAlteDrept, Value(a));
        w.out.T += a;
    });
    w.step("Brut", [&] {
        w.out.T += cur(r, fPremNet) + cur(r, fDifPrem);
        w.out.T += cur(r, fLBUni) + cur(r, fLDCMFS);
        if (GCf_TichCadouContrib == 1) w.out.T += cur(r, fValTichCadou);
        const Currency aids = cur(r, fAjutNastereFP) + cur(r, fAjutDecesFP) + cur(r, fStimulent);
        w.out.T += aids;
        w.out.C = earnings(w);
        r.set(fSumeScutImp, Value(cur(r, fSumeScutImp) + aids));
        r.set(fValBrutDim, Value(Currency()));
        r.set(fValCastigBrutDim, Value(Currency()));
    });
    w.step("CastigBrut", [&] {
        if (GCf_DimBrutL118 < 1) {
            bonusesOutside(w);
            r.set(fBrut, Value(w.out.T));
            r.set(fCastigBrut, Value(w.out.C));
        } else {
            reducedTotals(w);
        }
    });
    w.step("AlteDedInNumerar", [&] { cashBenefits(w); });
}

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
