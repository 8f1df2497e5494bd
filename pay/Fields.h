// The columns of the employee's month and extension rows that the element functions
// read and write, each named once for the module and its tests.
#pragma once

#include "pay/PayRecord.h"

namespace myModSF::fields {

inline const FieldName kAVec("A_Vec");
inline const FieldName kAvaPlanField("AvaPlan");
inline const FieldName kBzConc("BzConc");
inline const SlotNames kLeiSp("Lei_Sp");
inline const FieldName kLeiTMField("leitm");
inline const FieldName kMarca("Marca");
inline const FieldName kMedZCo1Field("MedZCo1");
inline const FieldName kMkSal("MkSal");
inline const FieldName kModKConc("ModKConc");
inline const SlotNames kNeacSp("Neac_Sp");
inline const FieldName kNorma("Norma");
inline const FieldName kOreNormat("Ore_Normat");
inline const SlotNames kOreSp("Ore_Sp");
inline const FieldName kOreZi("Ore_Zi");
inline const FieldName kOreEfLuc("OreEfLuc");
inline const FieldName kOreInvo("OreInvo");
inline const FieldName kOreNemot("OreNemot");
inline const FieldName kOreNoapte("OreNoapte");
inline const FieldName kPenal("Penal");
inline const SlotNames kPrSalBz("Pr_SalBz");
inline const SlotNames kPrSp("Pr_Sp");
inline const FieldName kPrAvaField("PrAva");
inline const FieldName kRetea("Retea");
inline const FieldName kSalar("Salar");
inline const FieldName kSalBaza("SalBaza");
inline const FieldName kSalBazaS("SalBaza_S");
inline const SlotNames kSalBz("SalBz");
inline const FieldName kSalEfLuc("SalEfLuc");
inline const FieldName kSalLuna("SalLuna");
inline const FieldName kSalNeg("SalNeg");
inline const SlotNames kSflSp("SFL_Sp");
inline const SlotNames kSfzSp("SFZ_Sp");
inline const SlotNames kSumSp("Sum_Sp");
inline const FieldName kSumSpPerm("SumSpPerm");
inline const FieldName kSumSpNepe("SumSpNepe");
inline const FieldName kTarifOrar("TarifOrar");
inline const FieldName kTarifOrarRef("TarifOrarRef");
inline const FieldName kTOLun("TOLun");
inline const FieldName kTOLunRef("TOLunRef");
inline const FieldName kTOMed("TOMed");
inline const FieldName kTOMedRef("TOMedRef");
inline const FieldName kTOrarL285("TOrarL285");
inline const FieldName kZileTM("ziletm");

}  // namespace myModSF::fields
