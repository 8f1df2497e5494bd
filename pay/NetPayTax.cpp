// The second half of the net pay CalcDisp: the income tax with its
// exempt part, the tax the employer pays on benefits, the rounded advances and the
// amount available for the deductions, Disponibil.
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "pay/myModSFNet.h"
#include "pay/myModSFTax.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF::detail {

using corvalt::Currency;
using corvalt::Value;

namespace {

constexpr int kFebruary2014 = 24170, kDecember2018 = 24228, kJune2019 = 24234, kJuly2019 = 24235,
              kDecember2022 = 24276, kNovember2023 = 24287;
// The insured-person type of employees in IT, and their reason of the exemption.
constexpr int kTipAsigIT = 54, kMotivIT = 2;

int monthKey(const MonthParams& p) {
    return p.A_s * 12 + p.L_s;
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

// The benefits of the employer's tax, then their deductible parts (no travel
// allowances); the benefits by their cash and advance flags 1 to 10 are the
// catalogue's fields::kBenefitFields.
const std::array<std::reference_wrapper<const MoneyColumn>, 9> kTaxedBenefits{
    fields::kLeiMobilitate, fields::kLeiHrana,    fields::kLeiChirie,
    fields::kLeiTurism,     fields::kLeiPensieLC, fields::kLeiSanatateLC,
    fields::kLeiTeleMunca,  fields::kLeiSportLC,  fields::kLeiEDUUnitateLC};
const std::array<std::reference_wrapper<const MoneyColumn>, 9> kTaxedDeductible{
    fields::kLeiMobilitateDedLC, fields::kLeiHranaDedLC,  fields::kLeiChirieDedLC,
    fields::kLeiTurismDedLC,     fields::kLeiPensieDedLC, fields::kLeiSanatateDedLC,
    fields::kLeiTeleMuncaDedLC,  fields::kLeiSportDedLC,  fields::kLeiEduUnitateDed};

// kImpozit of an amount that stays as it is.
Currency tax(const MonthParams& p, Currency amount, int16_t tab) {
    return kImpozit(p, amount, tab);
}

// The gross that the ceilings of the exemption are measured on.
Currency ceilingGross(const MonthParams& p, const PayRecord& rec) {
    Currency g = cur(rec, fields::kCastigBrut);
    if (p.TichMasaImpoz > 0) g += money(modGenerals::RoundInt(rec[fields::kValTichMasa].value(), false));
    if (p.TichCadouImpoz > 0 && p.TichCadouContrib != 1) g += cur(rec, fields::kValTichCadou);
    if (Num0(p.CuDifBCImpozit) > 0)
        g += cur(rec, fields::kDifBCImpozit) + cur(rec, fields::kDifBCImpozitFDed);
    return g;
}

// Only the part of the gross up to `ceiling` per unit of the norm is exempt.
void exemptUpTo(const MonthParams& p, const PayRecord& rec, double ceiling) {
    const double g = ceilingGross(p, rec).toDouble();
    const double norma = n0(rec, fields::kNorma);
    const Currency impozitLC = cur(rec, fields::kImpozitLC), venitBC = cur(rec, fields::kVenitBC);
    if (g > norma * ceiling) {
        put(rec, fields::kImpozitScutit, roundInt(impozitLC.toDouble() * ceiling * norma / g));
        put(rec, fields::kSumeScutImp, roundInt(venitBC.toDouble() * ceiling * norma / g));
    } else {
        put(rec, fields::kImpozitScutit, impozitLC);
        put(rec, fields::kSumeScutImp, venitBC);
    }
}

void taxBlock(const MonthParams& p, const PayRecord& rec, const NetWork& w) {
    const int key = monthKey(p);
    const int16_t tab = rec[fields::kImpozitTab].int16();
    put(rec, fields::kVenitBC, positive(w.tVenBC));
    put(rec, fields::kImpozitScutit, Currency());
    const Currency venitBC = cur(rec, fields::kVenitBC);
    const double scutImpA = n0(rec, fields::kScutImpA);
    if (scutImpA > 0) {
        put(rec, fields::kSumeScutImp, venitBC);
        if (p.TichMasaImpoz < 1 || p.TichMasaImpozSiScut < 1) {
            put(rec, fields::kImpozitLC, Currency());
            if (key > kJune2019) {
                put(rec, fields::kImpozitLC, tax(p, venitBC, tab));
                put(rec, fields::kImpozitScutit, cur(rec, fields::kImpozitLC));
            }
        } else {
            // The meal vouchers stay taxable.
            const Currency masa = cur(rec, fields::kValTichMasa);
            const Currency v = key < kFebruary2014 ? masa : money(modGenerals::RoundInt(Value(masa), false));
            if (key > kNovember2023) {
                put(rec, fields::kImpozitLC, tax(p, venitBC, tab));
                put(rec, fields::kImpozitScutit, tax(p, venitBC - v, tab));
            } else {
                put(rec, fields::kImpozitLC, tax(p, v, tab));
            }
        }
        // The ceiling of the exemption of employees in IT.
        const double ceilingIT = Num0(p.SalMaxBenef) > 0 ? Num0(p.SalMaxBenef) : 10000;
        if (key >= kNovember2023 && n0(rec, fields::kTipAsigD112) == kTipAsigIT &&
            n0(rec, fields::kMotivScutImpA) == kMotivIT && scutImpA == 1 && n0(rec, fields::kTipAnga) == 0)
            exemptUpTo(p, rec, ceilingIT);
    } else {
        put(rec, fields::kImpozitLC, tax(p, venitBC, tab));
    }

    // The tax the employer pays on the benefits above their deductible parts.
    put(rec, fields::kImpPLUnitate, Currency());
    if (p.ContributiiPlAngajator == 1 && p.Rules2023 != 0 && Num0(p.ModCReal) != 99) {
        Currency b;
        for (const MoneyColumn& f : kTaxedBenefits) b += nz(rec, f);
        for (const MoneyColumn& f : kTaxedDeductible) b -= nz(rec, f);
        put(rec, fields::kImpPLUnitate, tax(p, b, tab));
        put(rec, fields::kVenitNet, cur(rec, fields::kVenitNet) + cur(rec, fields::kImpPLUnitate));
    }

    // The construction and agriculture facility.
    const double motiv = n0(rec, fields::kMotivScutImpA), facility = Num0(p.BenefConstructii);
    if ((motiv == 7 || motiv == 9) && n0(rec, fields::kBenefFC) >= 1 && (facility == 1 || facility == 2) &&
        key > kDecember2018 && p.OUG114 == 1) {
        if (key <= kJuly2019)
            put(rec, fields::kImpozitScutit, cur(rec, fields::kImpozitLC));
        else
            exemptUpTo(p, rec, Num0(p.SalMaxConstructii));
    }
    put(rec, fields::kImpozitField,
        cur(rec, fields::kImpozitLC) - cur(rec, fields::kImpozitScutit) + cur(rec, fields::kDifImp));
}

}  // namespace

void CalcDispTax(const MonthParams& p, const PayRecord& rec, const NetWork& w) {
    if (Num0(p.curecalculimpozit) >= 1) taxBlock(p, rec, w);

    // The advances, each rounded to a whole amount.
    const MoneyColumn* advances[] = {&fields::kPremAva1,   &fields::kPremAva2,   &fields::kPremAva3,
                                     &fields::kPremAva4,   &fields::kPremAva5,   &fields::kPremAva6,
                                     &fields::kStimAva,    &fields::kAvans,      &fields::kAlteAvans,
                                     &fields::kPremConNet, &fields::kPremVacAva, &fields::kPremAnAva,
                                     &fields::kAvaCon};
    for (const MoneyColumn* f : advances) put(rec, *f, money(Rot(cur(rec, *f).toDouble(), 0, 1)));
    put(rec, fields::kAltePlati,
        cur(rec, fields::kAlteAvans) + cur(rec, fields::kPremAva1) + cur(rec, fields::kPremAva2) +
            cur(rec, fields::kPremAva3) + cur(rec, fields::kPremAva4) + cur(rec, fields::kPremAva5) +
            cur(rec, fields::kPremAva6) + cur(rec, fields::kStimAva));

    // The benefits paid with the advance.
    Currency inAdvance;
    if (monthKey(p) > kDecember2022 && p.Rules2023 != 0) {
        for (int k = 1; k <= 10; ++k) {
            if (p.AlteDedNumerar[size_t(k)] != 1 || p.AlteDedAvans[size_t(k)] != 1) continue;
            inAdvance += nz(rec, fields::kBenefitFields[k - 1].get());
            if (k == 9) inAdvance += nz(rec, fields::kDiurnaStrainTotal);
        }
    }
    put(rec, fields::kAvantajeInAvans, inAdvance);

    const Currency c = Num0(p.tichetcadounumerar) == 1 ? cur(rec, fields::kValTichCadou) : Currency();
    // The elements of "Alte sume" paid with the net (the death aid of the social insurance).
    Currency withNet;
    for (size_t i = 0; i < std::size(schema::kOtherSums); ++i)
        if (schema::kOtherSums[i].gross == schema::GrossMove::WithNet) withNet += cur(rec, fields::kOtherSumColumns[i]);
    Currency disponibil =
        w.tVenFaraCi + withNet - cur(rec, fields::kImpozitField) + cur(rec, fields::kImpPLUnitate);
    for (const MoneyColumn* f : advances) disponibil -= cur(rec, *f);
    disponibil = disponibil + c - inAdvance;
    put(rec, fields::kDisponibil, disponibil);
}

}  // namespace myModSF::detail

}  // namespace corvalt::pay
