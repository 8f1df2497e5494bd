// The second half of the net pay CalcDisp: the income tax with its
// exempt part, the tax the employer pays on benefits, the rounded advances and the
// amount available for the deductions, Disponibil.
#include "pay/Failure.h"
#include "pay/myModSF.h"
#include "pay/myModSFNet.h"
#include "pay/myModSFTax.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace myModSF::detail {

using corvalt::Currency;
using corvalt::Value;

const FieldName kBenefits[10] = {FieldName("LeiMobilitate"), FieldName("LeiHrana"),    FieldName("LeiChirie"),
                                 FieldName("LeiTurism"),     FieldName("LeiPensieLC"), FieldName("LeiSanatateLC"),
                                 FieldName("LeiTeleMunca"),  FieldName("LeiSportLC"),  FieldName("DiurnaRO_total"),
                                 FieldName("LeiEduUnitateLC")};

namespace {

constexpr int kFebruary2014 = 24170, kDecember2018 = 24228, kJune2019 = 24234, kJuly2019 = 24235,
              kDecember2022 = 24276, kNovember2023 = 24287;
// The insured-person type of employees in IT, and their reason of the exemption.
constexpr int kTipAsigIT = 54, kMotivIT = 2;

int monthKey() {
    return GCf_A_s * 12 + GCf_L_s;
}
Currency money(double v) {
    return Currency::fromDouble(v);
}
Currency roundInt(double v) {
    return money(modGenerals::RoundInt(Value(v), false));
}
Currency positive(const Currency& c) {
    return c > Currency() ? c : Currency();
}

#define F(id, name) const FieldName id(name)
F(fScutImpA, "ScutImpA");
F(fMotivScutImpA, "MotivScutImpA");
F(fTipAsigD112, "TipAsigD112");
F(fTipAnga, "TipAnga");
F(fBenefFC, "BenefFC");
F(fNorma, "Norma");
F(fImpozitTab, "ImpozitTab");
F(fDifImp, "DifImp");
F(fCastigBrut, "CastigBrut");
F(fValTichMasa, "ValTichMasa");
F(fValTichCadou, "ValTichCadou");
F(fDifBCImpozit, "DifBCImpozit");
F(fDifBCImpozitFDed, "DifBCImpozit_FDed");
F(fVenitBC, "VenitBC");
F(fImpozitLC, "ImpozitLC");
F(fImpozitScutit, "ImpozitScutit");
F(fImpozit, "Impozit");
F(fSumeScutImp, "SumeScutImp");
F(fImpPLUnitate, "ImpPLUnitate");
F(fVenitNet, "VenitNet");
F(fAltePlati, "AltePlati");
F(fAvantajeInAvans, "AvantajeInAvans");
F(fDisponibil, "Disponibil");
F(fAjutDeces, "AjutDeces");
F(fPremAva1, "PremAva1");
F(fPremAva2, "PremAva2");
F(fPremAva3, "PremAva3");
F(fPremAva4, "PremAva4");
F(fPremAva5, "PremAva5");
F(fPremAva6, "PremAva6");
F(fStimAva, "StimAva");
F(fAvans, "Avans");
F(fAlteAvans, "AlteAvans");
F(fPremConNet, "PremConNet");
F(fPremVacAva, "PremVacAva");
F(fPremAnAva, "PremAnAva");
F(fAvaCon, "AvaCon");
F(fDiurnaStrain, "DiurnaStrain_total");
#undef F

// The benefits of the employer's tax, then their deductible parts (no travel
// allowances); and the benefits by their cash and advance flags 1 to 10.
const FieldName kTaxedBenefits[] = {FieldName("LeiMobilitate"), FieldName("LeiHrana"),      FieldName("LeiChirie"),
                                    FieldName("LeiTurism"),     FieldName("LeiPensieLC"),   FieldName("LeiSanatateLC"),
                                    FieldName("LeiTeleMunca"),  FieldName("LeiSportLC"),    FieldName("LeiEduUnitateLC")};
const FieldName kTaxedDeductible[] = {FieldName("LeiMobilitateDedLC"), FieldName("LeiHranaDedLC"),
                                      FieldName("LeiChirieDedLC"),     FieldName("LeiTurismDedLC"),
                                      FieldName("LeiPensieDedLC"),     FieldName("LeiSanatateDedLC"),
                                      FieldName("LeiTeleMuncaDedLC"),  FieldName("LeiSportDedLC"),
                                      FieldName("LeiEduUnitateDed")};


// kImpozit of an amount that stays as it is.
Currency tax(Currency amount, int16_t tab) {
    return kImpozit(amount, tab);
}

// The gross that the ceilings of the exemption are measured on.
Currency ceilingGross(const PayRecord& rec) {
    Currency g = cur(rec, fCastigBrut);
    if (GCf_TichMasaImpoz > 0) g += money(modGenerals::RoundInt(rec.get(fValTichMasa), false));
    if (GCf_TichCadouImpoz > 0 && GCf_TichCadouContrib != 1) g += cur(rec, fValTichCadou);
    if (Num0(GCf_CuDifBCImpozit) > 0) g += cur(rec, fDifBCImpozit) + cur(rec, fDifBCImpozitFDed);
    return g;
}

// Only the part of the gross up to `ceiling` per unit of the norm is exempt.
void exemptUpTo(const PayRecord& rec, double ceiling) {
    const double g = ceilingGross(rec).toDouble();
    const double norma = n0(rec, fNorma);
    const Currency impozitLC = cur(rec, fImpozitLC), venitBC = cur(rec, fVenitBC);
    if (g > norma * ceiling) {
        put(rec, fImpozitScutit, roundInt(impozitLC.toDouble() * ceiling * norma / g));
        put(rec, fSumeScutImp, roundInt(venitBC.toDouble() * ceiling * norma / g));
    } else {
        put(rec, fImpozitScutit, impozitLC);
        put(rec, fSumeScutImp, venitBC);
    }
}

void taxBlock(const PayRecord& rec, const NetWork& w) {
    const int key = monthKey();
    const int16_t tab = rec.get(fImpozitTab).toInt16();
    put(rec, fVenitBC, positive(w.tVenBC));
    put(rec, fImpozitScutit, Currency());
    const Currency venitBC = cur(rec, fVenitBC);
    const double scutImpA = n0(rec, fScutImpA);
    if (scutImpA > 0) {
        put(rec, fSumeScutImp, venitBC);
        if (GCf_TichMasaImpoz < 1 || GCf_TichMasaImpozSiScut < 1) {
            put(rec, fImpozitLC, Currency());
            if (key > kJune2019) {
                put(rec, fImpozitLC, tax(venitBC, tab));
                put(rec, fImpozitScutit, cur(rec, fImpozitLC));
            }
        } else {
            // The meal vouchers stay taxable.
            const Currency masa = cur(rec, fValTichMasa);
            const Currency v = key < kFebruary2014 ? masa : money(modGenerals::RoundInt(Value(masa), false));
            if (key > kNovember2023) {
                put(rec, fImpozitLC, tax(venitBC, tab));
                put(rec, fImpozitScutit, tax(venitBC - v, tab));
            } else {
                put(rec, fImpozitLC, tax(v, tab));
            }
        }
        // The ceiling of the exemption of employees in IT.
        const double ceilingIT = Num0(GCf_SalMaxBenef) > 0 ? Num0(GCf_SalMaxBenef) : 10000;
        if (key >= kNovember2023 && n0(rec, fTipAsigD112) == kTipAsigIT && n0(rec, fMotivScutImpA) == kMotivIT &&
            scutImpA == 1 && n0(rec, fTipAnga) == 0)
            exemptUpTo(rec, ceilingIT);
    } else {
        put(rec, fImpozitLC, tax(venitBC, tab));
    }

    // The tax the employer pays on the benefits above their deductible parts.
    put(rec, fImpPLUnitate, Currency());
    if (GCf_ContributiiPlAngajator == 1 && GCf_2023 != 0 && Num0(GCf_ModCReal) != 99) {
        Currency b;
        for (const FieldName& f : kTaxedBenefits) b += nz(rec, f);
        for (const FieldName& f : kTaxedDeductible) b -= nz(rec, f);
        put(rec, fImpPLUnitate, tax(b, tab));
        put(rec, fVenitNet, cur(rec, fVenitNet) + cur(rec, fImpPLUnitate));
    }

    // The construction and agriculture facility.
    const double motiv = n0(rec, fMotivScutImpA), facility = Num0(GCf_BenefConstructii);
    if ((motiv == 7 || motiv == 9) && n0(rec, fBenefFC) >= 1 && (facility == 1 || facility == 2) &&
        key > kDecember2018 && GCf_OUG114 == 1) {
        if (key <= kJuly2019)
            put(rec, fImpozitScutit, cur(rec, fImpozitLC));
        else
            exemptUpTo(rec, Num0(GCf_SalMaxConstructii));
    }
    put(rec, fImpozit, cur(rec, fImpozitLC) - cur(rec, fImpozitScutit) + cur(rec, fDifImp));
}

}  // namespace

void CalcDispTax(const PayRecord& rec, const NetWork& w) {
    if (Num0(GCf_curecalculimpozit) >= 1) taxBlock(rec, w);

    // The advances, each rounded to a whole amount.
    const FieldName* advances[] = {&fPremAva1,  &fPremAva2, &fPremAva3,  &fPremAva4,   &fPremAva5,
                                   &fPremAva6,  &fStimAva,  &fAvans,     &fAlteAvans,  &fPremConNet,
                                   &fPremVacAva, &fPremAnAva, &fAvaCon};
    for (const FieldName* f : advances) put(rec, *f, money(Rot(cur(rec, *f).toDouble(), 0, 1)));
    put(rec, fAltePlati,
        cur(rec, fAlteAvans) + cur(rec, fPremAva1) + cur(rec, fPremAva2) + cur(rec, fPremAva3) + cur(rec, fPremAva4) +
            cur(rec, fPremAva5) + cur(rec, fPremAva6) + cur(rec, fStimAva));

    // The benefits paid with the advance.
    Currency inAdvance;
    if (monthKey() > kDecember2022 && GCf_2023 != 0) {
        for (int k = 1; k <= 10; ++k) {
            if (GCf_AlteDedNumerar[size_t(k)] != 1 || GCf_AlteDedAvans[size_t(k)] != 1) continue;
            inAdvance += nz(rec, kBenefits[k - 1]);
            if (k == 9) inAdvance += nz(rec, fDiurnaStrain);
        }
    }
    put(rec, fAvantajeInAvans, inAdvance);

    const Currency c = Num0(GCf_tichetcadounumerar) == 1 ? cur(rec, fValTichCadou) : Currency();
    Currency disponibil = w.tVenFaraCi + cur(rec, fAjutDeces) - cur(rec, fImpozit) + cur(rec, fImpPLUnitate);
    for (const FieldName* f : advances) disponibil -= cur(rec, *f);
    disponibil = disponibil + c - inAdvance;
    put(rec, fDisponibil, disponibil);
}

}  // namespace myModSF::detail
