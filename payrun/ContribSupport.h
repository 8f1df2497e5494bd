// What the files of the contribution stage share (stages 22 and 23 of CalcBrut): the record's fields, named
// once, the month key, the trace, the step runner that also writes a failing step to the trace, and the small
// number helpers. Internal to payrun/.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "pay/PayRecord.h"
#include "payrun/CalcBrut.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace myModSF::contrib {

// ---- Month keys ----

inline int MonthKey() {
    return int(GCf_A_s) * 12 + int(GCf_L_s);
}
inline constexpr int kJanuary2011 = 24133;
inline constexpr int kDecember2017 = 24216;
inline constexpr int kJanuary2018 = 24217;
inline constexpr int kFebruary2018 = 24218;
inline constexpr int kDecember2018 = 24228;
inline constexpr int kJanuary2019 = 24229;
inline constexpr int kJuly2019 = 24235;
inline constexpr int kDecember2019 = 24240;
inline constexpr int kMay2022 = 24269;
inline constexpr int kJune2022 = 24270;
inline constexpr int kJuly2022 = 24271;
inline constexpr int kDecember2022 = 24276;
inline constexpr int kOctober2023 = 24286;
inline constexpr int kNovember2023 = 24287;
inline constexpr int kFebruary2008 = 24098;

// The 2023 rules hold: from January 2023 with the server object Configurari2023.
inline bool Rules2023() {
    return MonthKey() > kDecember2022 && GCf_2023 != 0;
}

// The employer's facility (1 construction, 2 agriculture and food industry).
bool EmployerFacility();

// ---- Fields of the employee's record ----

#define CORVALT_CONTRIB_FIELD(id, name) inline const FieldName id(name)
CORVALT_CONTRIB_FIELD(fRealiz, "Realiz");
CORVALT_CONTRIB_FIELD(fZSuspClc, "zSuspClc");
CORVALT_CONTRIB_FIELD(fZSuspTot, "zSuspTot");
CORVALT_CONTRIB_FIELD(fBazaCiSom, "Baza_CiSom");
CORVALT_CONTRIB_FIELD(fCiSom, "CiSom");
CORVALT_CONTRIB_FIELD(fSumaDedCAS, "SumaDedCAS");
CORVALT_CONTRIB_FIELD(fSumaDedCASS, "SumaDedCASS");
CORVALT_CONTRIB_FIELD(fSumaDedCAM, "SumaDedCAM");
CORVALT_CONTRIB_FIELD(fSumaDedIMP, "SumaDedIMP");
CORVALT_CONTRIB_FIELD(fCastigBrut, "CastigBrut");
CORVALT_CONTRIB_FIELD(fBrut, "Brut");
CORVALT_CONTRIB_FIELD(fValTichMasa, "ValTichMasa");
CORVALT_CONTRIB_FIELD(fValTichCadou, "ValTichCadou");
CORVALT_CONTRIB_FIELD(fSalBaza, "SalBaza");
CORVALT_CONTRIB_FIELD(fSalar, "Salar");
CORVALT_CONTRIB_FIELD(fNorma, "Norma");
CORVALT_CONTRIB_FIELD(fTipAnga, "TipAnga");
CORVALT_CONTRIB_FIELD(fTipContr, "TipContr");
CORVALT_CONTRIB_FIELD(fTipAsigD112, "TipAsigD112");
CORVALT_CONTRIB_FIELD(fZConc, "ZConc");
CORVALT_CONTRIB_FIELD(fZEvFam, "ZEvFam");
CORVALT_CONTRIB_FIELD(fZStudii, "zstudii");
CORVALT_CONTRIB_FIELD(fZDeleg, "zdeleg");
CORVALT_CONTRIB_FIELD(fZOblig, "ZOblig");
CORVALT_CONTRIB_FIELD(fZile75, "zile75");
CORVALT_CONTRIB_FIELD(fZile75Plus, "zile75plus");
CORVALT_CONTRIB_FIELD(fZileIB, "zileib");
CORVALT_CONTRIB_FIELD(fZBUni, "ZB_Uni");
CORVALT_CONTRIB_FIELD(fZBCAS, "ZB_CAS");
CORVALT_CONTRIB_FIELD(fZSoTeh, "zsoteh");
CORVALT_CONTRIB_FIELD(fOreEfLuc, "OreEfLuc");
CORVALT_CONTRIB_FIELD(fOreInvo, "OreInvo");
CORVALT_CONTRIB_FIELD(fOreAcord, "oreacord");
CORVALT_CONTRIB_FIELD(fOreRegie, "oreregie");
CORVALT_CONTRIB_FIELD(fOreSup0, "oresup0");
CORVALT_CONTRIB_FIELD(fOreSup1, "oresup1");
CORVALT_CONTRIB_FIELD(fOreSup2, "oresup2");
CORVALT_CONTRIB_FIELD(fOreZi, "Ore_Zi");
CORVALT_CONTRIB_FIELD(fBazaCiAsS, "Baza_CiAsS");
CORVALT_CONTRIB_FIELD(fCiAsS, "CiAsS");
CORVALT_CONTRIB_FIELD(fBenef, "benef");
CORVALT_CONTRIB_FIELD(fBzCAsSOUG3, "BzCAsS_OUG32018");
CORVALT_CONTRIB_FIELD(fCAsSOUG3, "CAsS_OUG32018");
CORVALT_CONTRIB_FIELD(fBzCASOUG3, "BzCAS_OUG32018");
CORVALT_CONTRIB_FIELD(fCASOUG3, "CAS_OUG32018");
CORVALT_CONTRIB_FIELD(fCAsSDedOUG3, "CAsSDed_OUG32018");
CORVALT_CONTRIB_FIELD(fZCASOUG8, "zCAS_OUG82018");
CORVALT_CONTRIB_FIELD(fBenefFC, "BenefFC");
CORVALT_CONTRIB_FIELD(fScutImpA, "ScutImpA");
CORVALT_CONTRIB_FIELD(fMotivScutImpA, "MotivScutImpA");
CORVALT_CONTRIB_FIELD(fBifaPilon2, "BifaPilon2");
CORVALT_CONTRIB_FIELD(fZL1072019, "ZL1_072019");
CORVALT_CONTRIB_FIELD(fZL2072019, "ZL2_072019");
CORVALT_CONTRIB_FIELD(fCASSPlUnitate, "CASSPlUnitate");
CORVALT_CONTRIB_FIELD(fCASPlUnitate, "CASPlUnitate");
CORVALT_CONTRIB_FIELD(fBazaFdGar, "Baza_FdGar");
CORVALT_CONTRIB_FIELD(fBazaCAsM, "Baza_CAsM");
CORVALT_CONTRIB_FIELD(fBazaCiCAS, "Baza_CiCAS");
CORVALT_CONTRIB_FIELD(fCiCAS, "CiCAS");
CORVALT_CONTRIB_FIELD(fBcCiCASFB, "Bc_CiCASFB");
CORVALT_CONTRIB_FIELD(fLBUni, "LB_Uni");
CORVALT_CONTRIB_FIELD(fLDCMFS, "LDCMFS");
CORVALT_CONTRIB_FIELD(fComExam, "ComExam");
CORVALT_CONTRIB_FIELD(fAlteFond, "AlteFond");
CORVALT_CONTRIB_FIELD(fStimulente, "Stimulente");
CORVALT_CONTRIB_FIELD(fLeiSoTeh, "LeiSoTeh");
CORVALT_CONTRIB_FIELD(fPremSpec, "PremSpec");
CORVALT_CONTRIB_FIELD(fDifBCCiCAS, "DifBCCiCAS");
CORVALT_CONTRIB_FIELD(fPensFacPlus, "PensFacPlus");
CORVALT_CONTRIB_FIELD(fAjutNastereFP, "ajutnasterefp");
CORVALT_CONTRIB_FIELD(fAjutDecesFP, "ajutdecesfp");
CORVALT_CONTRIB_FIELD(fScutCASA, "ScutCASA");
CORVALT_CONTRIB_FIELD(fScutAsSA, "ScutAsSA");
CORVALT_CONTRIB_FIELD(fExceptieOrd42017, "ExceptieOrd42017");
CORVALT_CONTRIB_FIELD(fGrupa, "grupa");
CORVALT_CONTRIB_FIELD(fSalarNet122017, "SalarNet122017");
CORVALT_CONTRIB_FIELD(fCuDeduceri, "CuDeduceri");
CORVALT_CONTRIB_FIELD(fCfDedC, "CfDedC");
CORVALT_CONTRIB_FIELD(fBzCasCfc, "bzcas_cfc");
CORVALT_CONTRIB_FIELD(fCasCfc, "cas_cfc");
CORVALT_CONTRIB_FIELD(fBzCasFfc, "bzcas_ffc");
CORVALT_CONTRIB_FIELD(fCasFfc, "cas_ffc");
CORVALT_CONTRIB_FIELD(fBzCassCfc, "bzcass_cfc");
CORVALT_CONTRIB_FIELD(fCassCfc, "cass_cfc");
CORVALT_CONTRIB_FIELD(fBzCassFfc, "bzcass_ffc");
CORVALT_CONTRIB_FIELD(fCassFfc, "cass_ffc");
CORVALT_CONTRIB_FIELD(fMarca, "marca");
CORVALT_CONTRIB_FIELD(fExceptieOrd162022, "ExceptieOrd162022");
CORVALT_CONTRIB_FIELD(fLBBCCiAsS, "LB_BCCiAsS");
CORVALT_CONTRIB_FIELD(fBzCASOrd16, "BzCAS_ORD162022");
CORVALT_CONTRIB_FIELD(fCASOrd16, "CAS_ORD162022");
CORVALT_CONTRIB_FIELD(fBzCASSOrd16, "BzCASS_ORD162022");
CORVALT_CONTRIB_FIELD(fCASSOrd16, "CASS_ORD162022");
CORVALT_CONTRIB_FIELD(fLeiEDUAngajatDed, "LeiEDUAngajatDed");
#undef CORVALT_CONTRIB_FIELD

// The benefit fields, in the order of their cash flags 1 to 10 (flag 9: both per diems).
inline const FieldName kBenefitFields[] = {FieldName("LeiMobilitate"),  FieldName("LeiHrana"),
                                           FieldName("LeiChirie"),      FieldName("LeiTurism"),
                                           FieldName("LeiPensieLC"),    FieldName("LeiSanatateLC"),
                                           FieldName("LeiTeleMunca"),   FieldName("LeiSportLC"),
                                           FieldName("DiurnaRO_total"), FieldName("LeiEDUUnitateLC")};
inline const FieldName fDiurnaStrain("DiurnaStrain_total");
// Their ten deductible parts, in the same order.
inline const FieldName kDeductibleFields[] = {FieldName("LeiMobilitateDedLC"), FieldName("LeiHranaDedLC"),
                                              FieldName("LeiChirieDedLC"),     FieldName("LeiTurismDedLC"),
                                              FieldName("LeiPensieDedLC"),     FieldName("LeiSanatateDedLC"),
                                              FieldName("LeiTeleMuncaDedLC"),  FieldName("LeiSportDedLC"),
                                              FieldName("DiurnaTotal_ded"),    FieldName("LeiEduUnitateDed")};
inline const SlotNames kLeiSp("lei_sp");

// The columns of GCf_Sp holding the per-slot flags.
inline constexpr int kSpRetineCAS = 15;
inline constexpr int kSpPragOUG168 = 21;

// ---- Numbers ----

// A field as a number or as money; Null fails (94), as arithmetic on Null does.
inline double Num(const PayRecord& r, const FieldName& f) {
    return r.number(f);
}
inline corvalt::Currency Money(const PayRecord& r, const FieldName& f) {
    return r.money(f);
}
// The same with Null (or an empty value) as 0.
double NumNz(const PayRecord& r, const FieldName& f);
corvalt::Currency MoneyNz(const PayRecord& r, const FieldName& f);
// A configuration value as a number (Null, empty: 0).
double Cfg0(const corvalt::Value& v);
inline double Cfg0(double v) {
    return v;
}

// RoundHalfUp of a double to `decimals` places (the value's 15 significant digits).
double Rhu(double x, int decimals = 0);
// A double as money (half to even at the fourth decimal).
corvalt::Currency Cur(double x);
// a x b on their decimal digits (no binary error in the product), as a double.
double Times(double a, double b);

// The sum of the ten deductible benefit parts; with `nullAsZero` a Null part counts
// as 0, else it fails.
corvalt::Currency DeductibleBenefits(const PayRecord& r, bool nullAsZero);
// The sum of the eleven benefit fields (both per diems), whatever their cash flags.
corvalt::Currency AllBenefits(const PayRecord& r);
// The benefit-in-kind addition of 2023  with a Null `benef` as 0.
corvalt::Currency InKindNullBenefAsZero(const PayRecord& rec, const PayRecord& recExt);

// A deduction total as a whole number, rounded half to even. It is carried in a
// 64-bit integer: deductible benefits above 32767 are an ordinary month, not an
// overflow.
int64_t DeductionWhole(const corvalt::Currency& total);

// ---- Trace and steps ----

// One line of the execution trace.
void Trace(const QString& line);
void Trace(const std::function<QString()>& compose);

// Runs one step of the current stage (CalcBrutWork::step); every failure it lists,
// of the step or absorbed inside it, is also written to the trace as
// "CalcBrut etapa <stage>, pasul <step>: [<number>] - <text>". False when it failed.
bool Step(CalcBrutWork& w, const char* name, const std::function<void()>& body);

// Sets BenefFC, ScutImpA and MotivScutImpA ("qualifies with a, b, c").
void Qualify(const PayRecord& rec, int benefFC, int scutImpA, int motiv);

}  // namespace myModSF::contrib
