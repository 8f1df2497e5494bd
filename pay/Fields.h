// The columns of the employee's month and extension rows that the payroll run and its
// element functions read and write, each named once and typed: an amount is a
// MoneyColumn, a number of hours or days, a rate or a percentage a NumberColumn, a
// switch, a code or a whole count a CodeColumn, the employee's number a KeyColumn, a
// text a TextColumn; a per-slot value (30 columns "<stem>0" .. "<stem>29") a
// MoneySlots / NumberSlots / CodeSlots. The stages, the run and the tests use these
// and no name of their own, and read and write them through the record's typed cell
// (rec[fields::kBrut].set(x), rec[fields::kOreZi].number()), so that who sets a
// column is found by the callers of its cell. Each column's line says what it holds and
// in which unit: lei, hours, days, a percent, a factor, a flag (0/1) or a code.
#pragma once

#include <array>
#include <functional>
#include <iterator>
#include <vector>

#include "pay/ModSF.h"
#include "pay/PayRecord.h"
#include "schema/OtherSums.h"

namespace corvalt::pay {

namespace myModSF::fields {

inline const MoneyColumn kAdaosField("Adaos");  // an addition to the pay, lei (the amount, or ProcAdaos of the base)
inline const MoneyColumn kAlteAvans("AlteAvans");  // other sums paid in advance during the month, lei
inline const MoneyColumn kAlteDed("AlteDed");  // other deductions from the tax base (voluntary pension, receipts), lei due
inline const MoneyColumn kAlteDedEfCum("AlteDedEfCum");  // the other deductions already granted this year before this month, lei
inline const MoneyColumn kAlteDedEfField("AlteDedEf");  // the part of the other deductions the income could take, lei
inline const MoneyColumn kAlteDedSP("AlteDedSP");  // the other deductions carried past the month, lei
inline const MoneyColumn kAlteFondField("AlteFond");  // other sums paid from funds other than the wage fund, lei
inline const MoneyColumn kAlteimpo("alteimpo");  // other taxable sums added to the tax base, lei
inline const MoneyColumn kAltePlati("AltePlati");  // what was paid ahead: other advances, the bonuses' advances, the incentive's, lei
inline const CodeColumn kAnul("Anul");  // the year of the month row
inline const MoneyColumn kAvaCon("AvaCon");  // the advance on the leave pay, lei
inline const MoneyColumn kAvans("Avans");  // the month's advance taken, lei
inline const MoneyColumn kAvantajeInAvans("AvantajeInAvans");  // benefits granted with the advance, lei
inline const MoneyColumn kAvaPlanField("AvaPlan");  // the advance planned for the month, lei
inline const NumberColumn kAVec("A_Vec");  // seniority, years
inline const MoneyColumn kBazaCAsMField("Baza_CAsM");  // base of the employer's work-insurance contribution (CAM), lei
inline const MoneyColumn kBazaCiAsSField("Baza_CiAsS");  // base of the employee's health contribution, lei
inline const MoneyColumn kBazaCiCAS("Baza_CiCAS");  // base of the employee's pension contribution, lei
inline const MoneyColumn kBazaCiSomField("Baza_CiSom");  // base of the employee's unemployment contribution, lei
inline const MoneyColumn kBazaFdGarField("Baza_FdGar");  // base of the wage-guarantee fund, lei
inline const MoneyColumn kBazaGarda("BazaGarda");  // the base guard duty is paid on, lei
inline const MoneyColumn kBcCiCASFB("Bc_CiCASFB");  // pension base of the sick-leave days, lei
inline const MoneyColumn kBenef("Benef");  // the benefits in kind and in cash of the month, lei
inline const CodeColumn kBenefFC("BenefFC");  // the employee's facility code (0 none), a code
inline const CodeColumn kBifaPilon2("BifaPilon2");  // contributes to the second pension pillar, a flag 0/1
inline const MoneyColumn kBrut("Brut");  // the month's gross pay, lei
inline const MoneyColumn kBrutR("Brut_r");  // the gross before the items that follow the gross-up, lei
inline const MoneyColumn kBzcasCfc("BzCAS_CFC");  // pension base of the income with the facility, lei
inline const MoneyColumn kBzcasFfc("BzCAS_FFC");  // pension base of the income without the facility, lei
inline const MoneyColumn kBzCASORD162022("BzCAS_ORD162022");  // pension base missing up to the minimum wage (ordinance 16/2022), lei
inline const MoneyColumn kBzCASOUG32018("BzCAS_Oug32018");  // pension base under the 2018 rule (emergency ordinance 3/2018), lei
inline const MoneyColumn kBzCASOUG82018("BzCAS_Oug82018");  // pension base of the sick days under the earlier 2018 rule (ordinance 8/2018), lei
inline const MoneyColumn kBzcassCfc("BzCASS_CFC");  // health base of the income with the facility, lei
inline const MoneyColumn kBzcassFfc("BzCASS_FFC");  // health base of the income without the facility, lei
inline const MoneyColumn kBzCASSORD162022("BzCASS_ORD162022");  // health base missing up to the minimum wage (ordinance 16/2022), lei
inline const MoneyColumn kBzCAsSOUG32018("BzCAsS_Oug32018");  // health base under the 2018 rule (emergency ordinance 3/2018), lei
inline const MoneyColumn kBzConc("BzConc");  // the monthly base of the leave pay, lei
inline const MoneyColumn kBzOreReduseField("BzOreReduse");  // the hourly base of the reduced hours, lei an hour
inline const MoneyColumn kBzPremProc("BzPremProc");  // the base of the percentage bonus, lei
inline const MoneyColumn kCasCfc("CAS_CFC");  // pension contribution on the income with the facility, lei
inline const MoneyColumn kCasFfc("CAS_FFC");  // pension contribution on the income without the facility, lei
inline const MoneyColumn kCASORD162022("CAS_ORD162022");  // pension contribution on the base made up to the minimum wage, lei
inline const MoneyColumn kCASOUG32018("CAS_Oug32018");  // pension contribution under the 2018 rule, lei
inline const MoneyColumn kCASPlUnitateField("CASPlUnitate");  // pension contribution the employer pays for the employee on benefits, lei
inline const MoneyColumn kCassCfc("CASS_CFC");  // health contribution on the income with the facility, lei
inline const MoneyColumn kCAsSDedOUG32018("CAsSDed_Oug32018");  // health contribution deducted under the 2018 rule, lei
inline const MoneyColumn kCassFfc("CASS_FFC");  // health contribution on the income without the facility, lei
inline const MoneyColumn kCASSORD162022("CASS_ORD162022");  // health contribution on the base made up to the minimum wage, lei
inline const MoneyColumn kCAsSOUG32018("CAsS_Oug32018");  // health contribution under the 2018 rule, lei
inline const MoneyColumn kCASSPlUnitateField("CASSPlUnitate");  // health contribution the employer pays for the employee on benefits, lei
inline const MoneyColumn kCastigBrut("CastigBrut");  // the gross earnings of the month the contributions are based on, lei
inline const NumberColumn kCfDedC("CfDedC");  // the deduction's coefficient (1.00 when empty), a factor
inline const MoneyColumn kCheltProf("CheltProf");  // professional expenses deductible from the tax base, lei due
inline const MoneyColumn kCheltProfEfField("CheltProfEf");  // the part of the professional expenses the income could take, lei
inline const MoneyColumn kCiAsSField("CiAsS");  // the employee's health contribution, lei
inline const MoneyColumn kCiCASField("CiCAS");  // the employee's pension contribution, lei
inline const MoneyColumn kCiSomField("CiSom");  // the employee's unemployment contribution, lei
inline const CodeColumn kCodBanca("CodBanca");  // the employee's bank (0: none, paid in cash), a code
inline const KeyColumn kCodUnit("Cod_Unit");  // the unit
inline const MoneyColumn kComExamField("ComExam");  // sums of examination boards and councils, lei
inline const CodeColumn kCoNrTransa("CoNrTransa");  // the employee's table of leave brackets, a number
inline const TextColumn kCoEf("CoEf");  // the leave days taken in each month of the year, two characters a month
inline const MoneyColumn kCotAsPr("CotAsPr");  // contribution to a private insurance, deductible, lei
inline const MoneyColumn kCotSind("CotSind");  // trade-union dues, deductible, lei
inline const CodeColumn kCuCAsM("CuCAsM");  // pays the work-insurance contribution, a flag
inline const CodeColumn kCuDeduceri("CuDeduceri");  // the personal deduction is granted, a flag
inline const CodeColumn kCuFGarS("CuFGarS");  // pays the wage-guarantee fund, a flag
inline const CodeColumn kCuReal("CuReal");  // paid by output (0: the achieved amount is computed), a flag
inline const CodeColumn kCuTichMasa("CuTichMasa");  // gets meal tickets, a flag
inline const NumberColumn kDedDinPIn("DedDinPIn");  // the deduction counts the dependants, a flag
inline const MoneyColumn kDedPersBz("DedPersBz");  // the personal deduction due, lei
inline const MoneyColumn kDedPersBzEf("DedPersBzEf");  // the part of the personal deduction the income could take, lei
inline const MoneyColumn kDedPersMax("DedPersMax");  // the highest personal deduction for his dependants, lei
inline const MoneyColumn kDedPersSupli("DedPersSupli");  // the further personal deduction due, lei
inline const MoneyColumn kDedPersSupliEfField("DedPersSupliEf");  // the part of the further personal deduction the income could take, lei
inline const MoneyColumn kDedSupli("DedSupli");  // the supplementary deduction due, lei
inline const MoneyColumn kDedSupliEfField("DedSupliEf");  // the part of the supplementary deduction the income could take, lei
inline const MoneyColumn kDeRetinut("DeRetinut");  // what his debts ask to keep from his net this month, lei
inline const MoneyColumn kDifBCCiAss("DifBCCiAss");  // a difference typed into the health base, lei
inline const MoneyColumn kDifBCCiCAS("DifBCCiCAS");  // a difference typed into the pension base, lei
inline const MoneyColumn kDifBCCiSom("DifBCCiSom");  // a difference typed into the unemployment base, lei
inline const MoneyColumn kDifBCImpozit("DifBCImpozit");  // a difference typed into the tax base (with the deductions), lei
inline const MoneyColumn kDifBCImpozitFDed("DifBCImpozit_FDed");  // a difference typed into the tax base (without the deductions), lei
inline const MoneyColumn kDifCiAsS("DifCiAsS");  // a difference of the employee's health contribution, lei
inline const MoneyColumn kDifCiCAS("DifCiCAS");  // a difference of the employee's pension contribution, lei
inline const MoneyColumn kDifCiSom("DifCiSom");  // a difference of the employee's unemployment contribution, lei
inline const MoneyColumn kDiferenteField("Diferente");  // differences of pay from earlier months, lei
inline const MoneyColumn kDifImp("DifImp");  // a difference of the income tax, lei
inline const MoneyColumn kDifPrem("DifPrem");  // the difference of the net bonus grossed up, lei
inline const MoneyColumn kDifRestPl("DifRestPl");  // a difference added to the rest to pay (first), lei
inline const MoneyColumn kDifRestPl2("DifRestPl2");  // a difference added to the rest to pay (second), lei
inline const MoneyColumn kDiminField("Dimin");  // a reduction of the pay, lei (the amount, or ProcDimin of the base)
inline const MoneyColumn kDisponibil("Disponibil");  // the net left once the advances are taken, before the debts, lei
inline const MoneyColumn kDiurnaRODed("DiurnaRO_ded");  // the non-taxable part of the per diem in Romania, lei
inline const MoneyColumn kDiurnaROTotal("DiurnaRO_total");  // per diem paid for the days in Romania, lei
inline const NumberColumn kDiurnaROZile("DiurnaRO_zile");  // days of travel in Romania
inline const MoneyColumn kDiurnaStrainDed("DiurnaStrain_ded");  // the non-taxable part of the per diem abroad, lei
inline const MoneyColumn kDiurnaStrainTotal("DiurnaStrain_total");  // per diem paid for the days abroad, lei
inline const NumberColumn kDiurnaStrainZile("DiurnaStrain_zile");  // days of travel abroad
inline const MoneyColumn kDiurnaTotalDed("DiurnaTotal_ded");  // the non-taxable part of both per diems, lei
inline const MoneyColumn kDobanda1("dobanda1");  // a taxable interest added to the tax base (first), lei
inline const MoneyColumn kDobanda2("dobanda2");  // a taxable interest added to the tax base (second), lei
inline const CodeColumn kExceptieOrd162022("ExceptieOrd162022");  // not made up to the minimum wage (ordinance 16/2022 does not apply), a flag
inline const CodeColumn kExceptieOrd42017("ExceptieOrd42017");  // the minimum-base rule (ordinance 4/2017) does not apply to him, a flag
inline const CodeColumn kExcGarda("ExcGarda");  // guard duty paid on his own base (BazaGarda), a flag
inline const CodeColumn kExcTichMasa("ExcTichMasa");  // meal tickets as typed, not counted from the hours, a flag
inline const CodeColumn kGrupa("grupa");  // the work group (the minimum-base rules apply to group 3 only), a code
inline const MoneyColumn kImpBenef("ImpBenef");  // the tax on the benefits, lei
inline const MoneyColumn kImpozitField("Impozit");  // the income tax due, lei
inline const MoneyColumn kImpozitLC("ImpozitLC");  // the tax computed on the taxable base, lei
inline const CodeColumn kImpozitMod("ImpozitMod");  // how his tax is computed, a code
inline const MoneyColumn kImpozitScutit("ImpozitScutit");  // the exempt part of the tax, lei
inline const CodeColumn kImpozitTab("ImpozitTab");  // his table of tax bands (0 or 1), a code
inline const MoneyColumn kImpPLUnitate("ImpPLUnitate");  // the tax the employer pays for him on benefits, lei
inline const MoneyColumn kImpPremAn("ImpPremAn");  // the tax on the yearly bonus, lei
inline const MoneyColumn kImpPremVac("ImpPremVac");  // the tax on the holiday bonus, lei
inline const CodeColumn kInAct("InAct");  // not active in the month (hired after, left before), a flag
inline const MoneyColumn kLBBCCiAsS("LB_BCCiAsS");  // health base of the sick-leave pay, lei
inline const MoneyColumn kLBCAS("LB_CAS");  // sick-leave pay from the health insurance fund, lei
inline const MoneyColumn kLBICop("LB_ICop");  // child-care leave pay, lei
inline const MoneyColumn kLBUni("LB_Uni");  // sick-leave pay paid by the employer, lei
inline const MoneyColumn kLDCMCASField("LDCMCAS");  // a difference of sick-leave pay paid from the insurance, lei
inline const MoneyColumn kLDCMFSField("LDCMFS");  // a difference of sick-leave pay paid by the unit, lei
inline const MoneyColumn kLei75Field("Lei_75");  // pay of the days of law 19/2020, lei
inline const MoneyColumn kLei75PlusField("Lei_75Plus");  // pay of the second kind of those days, lei
inline const MoneyColumn kLeiAcord("LeiAcord");  // the piece-work pay, lei
inline const MoneyColumn kLeiChirie("LeiChirie");  // rent paid for him (a benefit), lei
inline const MoneyColumn kLeiChirieDedLC("LeiChirieDedLC");  // the deductible part of the rent, lei
inline const MoneyColumn kLeiCompConc("LeiCompConc");  // the compensation of leave not taken, lei
inline const MoneyColumn kLeiConcField("LeiConc");  // the annual leave pay, lei
inline const MoneyColumn kLeiCuOraField("LeiCuOra");  // pay of the hours paid by the hour, lei
inline const MoneyColumn kLeiDelegField("LeiDeleg");  // the delegation pay, lei
inline const MoneyColumn kLeiEDUAngajatDed("LeiEDUAngajatDed");  // the deductible part of the early-education sum the employee pays, lei
inline const MoneyColumn kLeiEDUAngajatLC("LeiEDUAngajatLC");  // early-education sum the employee pays, lei
inline const MoneyColumn kLeiEduUnitateDed("LeiEduUnitateDed");  // the deductible part of the early-education benefit, lei
inline const MoneyColumn kLeiEDUUnitateLC("LeiEDUUnitateLC");  // early-education benefit the unit pays, lei
inline const CodeColumn kLeiEduUnitateLCNrcopii("LeiEduUnitateLC_nrcopii");  // children of that benefit, a count
inline const MoneyColumn kLeiEvFamField("LeiEvFam");  // pay of the family-event days, lei
inline const MoneyColumn kLeiGardaField("LeiGarda");  // the guard-duty pay, lei
inline const MoneyColumn kLeiHrana("LeiHrana");  // food paid for him (a benefit), lei
inline const MoneyColumn kLeiHranaDedLC("LeiHranaDedLC");  // the deductible part of the food, lei
inline const MoneyColumn kLeiib("leiib");  // pay of the IB days, lei
inline const MoneyColumn kLeiIntreField("LeiIntre");  // pay of the interruption hours, lei
inline const MoneyColumn kLeiMobilitate("LeiMobilitate");  // mobility allowance (a benefit), lei
inline const MoneyColumn kLeiMobilitateDedLC("LeiMobilitateDedLC");  // the deductible part of the mobility allowance, lei
inline const MoneyColumn kLeiNoapteField("LeiNoapte");  // the night-work increment, lei
inline const MoneyColumn kLeiObligField("LeiOblig");  // pay of the paid obligation days, lei
inline const NumberColumn kLeiOra("LeiOra");  // the typed hourly base of the hours paid by the hour, lei an hour
inline const MoneyColumn kLeiOreReduseField("LeiOreReduse");  // pay of the reduced hours, lei
inline const MoneyColumn kLeiPensieDedLC("LeiPensieDedLC");  // the deductible part of the voluntary pension, lei
inline const MoneyColumn kLeiPensieDedTOT("LeiPensieDedTOT");  // the voluntary pension deducted this year before this month, lei
inline const MoneyColumn kLeiPensieLC("LeiPensieLC");  // voluntary pension paid for him (a benefit), lei
inline const MoneyColumn kLeiRealField("LeiReal");  // the output pay, lei
inline const MoneyColumn kLeiRegie("LeiRegie");  // the time-work pay, lei
inline const MoneyColumn kLeiSanatateDedLC("LeiSanatateDedLC");  // the deductible part of the private health insurance, lei
inline const MoneyColumn kLeiSanatateDedTOT("LeiSanatateDedTOT");  // the health insurance deducted this year before this month, lei
inline const MoneyColumn kLeiSanatateLC("LeiSanatateLC");  // private health insurance paid for him (a benefit), lei
inline const MoneyColumn kLeiSoTehField("LeiSoTeh");  // the technical-unemployment pay, lei
inline const MoneySlots kLeiSp("Lei_Sp");  // an increment's amount for the month, per slot, lei
inline const MoneyColumn kLeiSpNepe("LeiSpNepe");  // the month's amount of the non-permanent increments, lei
inline const MoneyColumn kLeiSportAngajatDedLC("LeiSportAngajatDedLC");  // the deductible part of the sport the employee pays, lei
inline const MoneyColumn kLeiSportAngajatDedTOT("LeiSportAngajatDedTOT");  // that sport deducted this year before this month, lei
inline const MoneyColumn kLeiSportAngajatLC("LeiSportAngajatLC");  // sport the employee pays, lei
inline const MoneyColumn kLeiSportDedLC("LeiSportDedLC");  // the deductible part of the sport subscription, lei
inline const MoneyColumn kLeiSportDedTOT("LeiSportDedTOT");  // the sport deducted this year before this month, lei
inline const MoneyColumn kLeiSportLC("LeiSportLC");  // sport subscription paid for him (a benefit), lei
inline const MoneyColumn kLeiSpPerm("LeiSpPerm");  // the month's amount of the permanent increments, lei
inline const MoneyColumn kLeiStudiiField("LeiStudii");  // pay of the study days, lei
inline const MoneyColumn kLeiSupliField("LeiSupli");  // the overtime pay, lei
inline const MoneyColumn kLeiTeleMunca("LeiTeleMunca");  // telework allowance (a benefit), lei
inline const MoneyColumn kLeiTeleMuncaDedLC("LeiTeleMuncaDedLC");  // the deductible part of the telework allowance, lei
inline const MoneyColumn kLeiTMField("LeiTM");  // pay of the telework days, lei
inline const MoneyColumn kLeiTurism("LeiTurism");  // tourist services paid for him (a benefit), lei
inline const MoneyColumn kLeiTurismDedLC("LeiTurismDedLC");  // the deductible part of the tourist services, lei
inline const MoneyColumn kLeiZLib("LeiZLib");  // pay of the work on free days, lei
inline const NumberColumn kLODeleg("LODeleg");  // the hourly base of the delegation, lei an hour
inline const CodeColumn kLuna("Luna");  // the month of the month row
inline const NumberColumn kLZ75("LZ75");  // the daily base of the days of law 19/2020, lei a day
inline const NumberColumn kLZ75Plus("LZ75Plus");  // the daily base of the second kind of those days, lei a day
inline const NumberColumn kLZDeleg("LZDeleg");  // the daily base of the delegation, lei a day
inline const NumberColumn kLZEvFam("LZEvFam");  // the daily base of the family-event days, lei a day
inline const NumberColumn kLZIB("LZIB");  // the daily base of the IB days, lei a day
inline const NumberColumn kLZOblig("LZOblig");  // the daily base of the obligation days, lei a day
inline const NumberColumn kLZStudii("LZStudii");  // the daily base of the study days, lei a day
inline const NumberColumn kLZTM("LZTM");  // the daily base of the telework days, lei a day
inline const KeyColumn kMarca("Marca");  // the employee's number
inline const NumberColumn kMCCiAsS("MC_CiAsS");  // health base at least the minimum wage, a flag
inline const MoneyColumn kMedZCo1Field("MedZCo1");  // the average daily leave pay (first part), lei a day
inline const MoneyColumn kMedZCo2("MedZCo2");  // the average daily leave pay (second part), lei a day
inline const CodeColumn kMkSal("MkSal");  // whether the negotiated salary is the base, a code
inline const CodeColumn kModKConc("ModKConc");  // his own mode of the leave base (-1: the unit's), a code
inline const CodeColumn kMotivScutImpA("MotivScutImpA");  // why he is exempt from tax, a code
inline const CodeSlots kNeacSp("Neac_Sp");  // an increment not granted this month (absences), per slot, a flag
inline const MoneyColumn kNeimpo("Neimpo");  // social aid and benefits exempt from tax, lei
inline const MoneyColumn kNetNec("Net_nec");  // the net his pay must reach when paid by his net, lei
inline const NumberColumn kNorma("Norma");  // his share of a full-time norm (1.00 full time), a factor
inline const CodeColumn kNrPrsIntr("NrPrsIntr");  // his dependants counted for the deduction, a count
inline const MoneyColumn kNrTichMasaField("NrTichMasa");  // meal tickets of the month, a count
inline const TextColumn kNumePren("Nume_Pren");  // the employee's name
inline const NumberColumn kODeleg("ODeleg");  // delegation hours
inline const NumberColumn kOreAcord("OreAcord");  // piece-work hours
inline const NumberColumn kOreCuOra("OreCuOra");  // hours paid by the hour
inline const NumberColumn kOreEfLuc("OreEfLuc");  // hours worked
inline const NumberColumn kOreGarda("OreGarda");  // guard-duty hours (first kind)
inline const NumberColumn kOreGarda2("OreGarda2");  // guard-duty hours (second kind)
inline const NumberColumn kOreGarda3("OreGarda3");  // guard-duty hours (third kind)
inline const NumberColumn kOreGarda4("OreGarda4");  // guard-duty hours (fourth kind)
inline const NumberColumn kOreGreva("OreGreva");  // strike hours
inline const NumberColumn kOreIntre("OreIntre");  // hours of interruption of work
inline const NumberColumn kOreInvo("OreInvo");  // further hours that count for the increments
inline const NumberColumn kOreNemot("OreNemot");  // hours of unjustified absence
inline const NumberColumn kOreNoapte("OreNoapte");  // night hours
inline const NumberColumn kOreNormat("Ore_Normat");  // the norm's hours a day of a full time
inline const NumberColumn kOreReduse("OreReduse");  // reduced hours
inline const NumberColumn kOreRegie("OreRegie");  // time-work hours
inline const NumberSlots kOreSp("Ore_Sp");  // an hourly increment's hours, per slot
inline const NumberColumn kOreSup0("OreSup0");  // overtime hours at the first rate
inline const NumberColumn kOreSup1("OreSup1");  // overtime hours at the second rate
inline const NumberColumn kOreSup2("OreSup2");  // overtime hours at the third rate
inline const NumberColumn kOreZi("Ore_Zi");  // his hours a day
inline const NumberColumn kOreZLib("OreZLib");  // hours worked on free days
inline const MoneyColumn kPenal("Penal");  // a penalty kept from the pay, lei (the amount, or ProcPenal of the base)
inline const MoneyColumn kPensFacPlus("PensFacPlus");  // voluntary pension paid by the unit above the deductible limit, lei
inline const NumberColumn kPrAvaField("PrAva");  // the advance as a percentage of the pay, percent
inline const MoneyColumn kPremAnAva("PremAnAva");  // the part of the yearly bonus paid in advance, lei
inline const MoneyColumn kPremAnField("PremAn");  // the yearly bonus, lei
inline const MoneyColumn kPremAva1("PremAva1");  // the part of bonus 1 paid in advance, lei
inline const MoneyColumn kPremAva2("PremAva2");  // the part of bonus 2 paid in advance, lei
inline const MoneyColumn kPremAva3("PremAva3");  // the part of bonus 3 paid in advance, lei
inline const MoneyColumn kPremAva4("PremAva4");  // the part of bonus 4 paid in advance, lei
inline const MoneyColumn kPremAva5("PremAva5");  // the part of bonus 5 paid in advance, lei
inline const MoneyColumn kPremAva6("PremAva6");  // the part of bonus 6 paid in advance, lei
inline const MoneyColumn kPremBrut1("PremBrut1");  // gross bonus 1, lei
inline const MoneyColumn kPremBrut2("PremBrut2");  // gross bonus 2, lei
inline const MoneyColumn kPremCadouField("PremCadou");  // non-taxable bonuses with contributions paid, lei
inline const MoneyColumn kPremConField("PremCon");  // the bonus paid with the leave, lei
inline const MoneyColumn kPremConNet("PremConNet");  // the part of the leave bonus paid in advance, lei
inline const MoneyColumn kPremNet("PremNet");  // a net bonus, grossed up, lei
inline const MoneyColumn kPremProc("PremProc");  // the percentage bonus, lei
inline const MoneyColumn kPremSpec("PremSpec");  // special bonuses, lei
inline const MoneyColumn kPremVacAva("PremVacAva");  // the part of the holiday bonus paid in advance, lei
inline const MoneyColumn kPremVacField("PremVac");  // the holiday bonus, lei
inline const MoneyColumn kPrimaSanDedLC("PrimaSanDedLC");  // health insurance premium deductible, lei due
inline const MoneyColumn kPrimaSanDedLCEf("PrimaSanDedLCEf");  // the part of that premium the income could take, lei
inline const MoneyColumn kPrimaSanDedLCSP("PrimaSanDedLCSP");  // that premium carried past the month, lei
inline const MoneyColumn kPrimaSanDedTOT("PrimaSanDedTOT");  // that premium deducted this year before this month, lei
inline const NumberColumn kPrIntre("PrIntre");  // the rate of the interruption hours, percent
inline const NumberColumn kProcAdaos("ProcAdaos");  // the addition as a share of the base salary, percent
inline const NumberColumn kProcDimin("ProcDimin");  // the reduction as a share of the base salary, percent
inline const NumberColumn kProcPenal("ProcPenal");  // the penalty as a share of the base salary, percent
inline const NumberColumn kProcReal("ProcReal");  // the achievement of the output, percent
inline const NumberColumn kPrPremProc("PrPremProc");  // the percentage bonus's rate, percent
inline const NumberSlots kPrSalBz("Pr_SalBz");  // a base-salary component's rate, per slot, percent
inline const NumberSlots kPrSp("Pr_Sp");  // an increment's rate, per slot, percent
inline const MoneyColumn kRealAco("RealAco");  // the piece-work output amount typed, lei
inline const MoneyColumn kRealBN("RealBN");  // the gross achieved amount, lei
inline const MoneyColumn kRealiz("Realiz");  // the achieved amount, lei
inline const MoneyColumn kRealReg("RealReg");  // the time-work output amount typed, lei
inline const CodeColumn kRegulImpo("RegulImpo");  // a regularisation of the tax (of the year), lei
inline const MoneyColumn kRestPlata("RestPlata");  // the rest to pay, lei
inline const MoneyColumn kRestPlCard("RestPlCard");  // the rest to pay by card, lei
inline const CodeColumn kRetea("Retea");  // the staff category (network) he is counted in, a code
inline const MoneyColumn kRetineri("Retineri");  // what was kept from his net for his debts, lei
inline const MoneyColumn kSalar("Salar");  // the contract's salary, lei
inline const MoneyColumn kSalarNet122017("SalarNet122017");  // the net salary of December 2017, kept for the 2018 rules, lei
inline const MoneyColumn kSalBaza("SalBaza");  // the base salary of the month (with the included components), lei
inline const MoneyColumn kSalBazaL118("SalBaza_L118");  // the base salary under the salary law's cut (law 118), lei
inline const MoneyColumn kSalBazaS("SalBaza_S");  // the base salary the law's cut is worked from, lei
inline const MoneySlots kSalBz("SalBz");  // a base-salary component's amount, per slot, lei
inline const MoneyColumn kSalEfLuc("SalEfLuc");  // the salary of the time worked, lei
inline const MoneyColumn kSalLuna("SalLuna");  // the full month's salary at the hourly rate, lei
inline const MoneyColumn kSalNeg("SalNeg");  // the negotiated salary, lei
inline const CodeColumn kScutAsSA("ScutAsSA");  // exempt from the employee's health contribution, a flag
inline const CodeColumn kScutCASA("ScutCASA");  // exempt from the employee's pension contribution, a flag
inline const CodeColumn kScutImpA("ScutImpA");  // exempt from the income tax, a flag
inline const CodeColumn kScutSomA("ScutSomA");  // exempt from the employee's unemployment contribution, a flag
inline const MoneySlots kSflSp("SFL_Sp");  // an increment as a sum a month, per slot, lei
inline const MoneySlots kSfzSp("SFZ_Sp");  // an increment as a sum a day, per slot, lei a day
inline const MoneyColumn kStimAva("StimAva");  // the part of the incentives paid in advance, lei
inline const MoneyColumn kStimulente("Stimulente");  // the incentives of the month, lei
inline const MoneyColumn kSumaDedCAM("SumaDedCAM");  // the sum deducted from the work-insurance base, lei
inline const MoneyColumn kSumaDedCAS("SumaDedCAS");  // the sum deducted from the pension base, lei
inline const MoneyColumn kSumaDedCASS("SumaDedCASS");  // the sum deducted from the health base, lei
inline const MoneyColumn kSumaDedImp("SumaDedImp");  // the minimum-wage sum deducted from the tax base, lei
inline const MoneyColumn kSumeScutImp("SumeScutImp");  // the sums exempt from income tax, lei
inline const MoneySlots kSumSp("Sum_Sp");  // an increment's monthly sum, per slot, lei
inline const MoneyColumn kSumSp0("Sum_Sp0");  // the first increment slot's monthly sum (a leave base adds it), lei
inline const MoneyColumn kSumSpNepe("SumSpNepe");  // the monthly sum of the non-permanent increments, lei
inline const MoneyColumn kSumSpPerm("SumSpPerm");  // the monthly sum of the permanent increments, lei
inline const NumberColumn kTarifOrar("TarifOrar");  // his hourly rate, lei an hour
inline const NumberColumn kTarifOrarRef("TarifOrarRef");  // the hourly rate over the reference base, lei an hour
inline const CodeColumn kTipAnga("TipAnga");  // the kind of employment (0 the main job), a code
inline const CodeColumn kTipAsigD112("TipAsigD112");  // the insured's kind in the monthly declaration, a code
inline const CodeColumn kTipContr("TipContr");  // the kind of contract, a code
inline const NumberColumn kTOLun("TOLun");  // the hourly rate over the month's working days, lei an hour
inline const NumberColumn kTOLunRef("TOLunRef");  // that rate over the reference base, lei an hour
inline const NumberColumn kTOMed("TOMed");  // the hourly rate over the mean month (hours a day x NMZL), lei an hour
inline const NumberColumn kTOMedRef("TOMedRef");  // that rate over the reference base, lei an hour
inline const NumberColumn kTOrarL285("TOrarL285");  // the hourly rate over the salary of the law's cut (0 not in force), lei an hour
inline const MoneyColumn kValBrutDimL118("ValBrutDimL118");  // the gross's 25 % reduction (law 118), lei
inline const MoneyColumn kValCastigBrutDimL118("ValCastigBrutDimL118");  // the gross earnings' 25 % reduction (law 118), lei
inline const MoneyColumn kValTichCadou("ValTichCadou");  // gift and holiday vouchers, lei
inline const NumberColumn kValTichMasa("ValTichMasa");  // the value of the meal tickets, lei
inline const MoneyColumn kVBCBenef("VBCBenef");  // the taxable base of the benefits, lei
inline const MoneyColumn kVBCPremAn("VBCPremAn");  // the taxable base of the yearly bonus, lei
inline const MoneyColumn kVBCPremVac("VBCPremVac");  // the taxable base of the holiday bonus, lei
inline const MoneyColumn kVenitBC("VenitBC");  // the taxable income, lei
inline const MoneyColumn kVenitNet("VenitNet");  // the net income (gross less the contributions), lei
inline const CodeColumn kZBCal("ZB_Cal");  // the certificates' calendar days
inline const CodeColumn kZBCAS("ZB_CAS");  // sick-leave days paid from the health insurance fund
inline const CodeColumn kZBcCASFB("zBcCASFB");  // sick-leave days the pension contribution is due on
inline const CodeColumn kZBICop("ZB_ICop");  // child-care leave days
inline const CodeColumn kZBLNp("ZB_LNp");  // the certificates' working days not paid
inline const CodeColumn kZBUni("ZB_Uni");  // sick-leave days paid by the employer
inline const CodeColumn kZCASOUG82018("zCAS_Oug82018");  // sick days under the earlier 2018 rule (ordinance 8/2018)
inline const NumberColumn kZCFSCV("ZCFS_CV");  // unpaid leave days that count for seniority
inline const NumberColumn kZCFSFV("zCFS_FV");  // unpaid leave days that do not count for seniority
inline const NumberColumn kZConc("ZConc");  // annual leave days of the month
inline const CodeColumn kZConETot("zCon_Etot");  // annual leave days taken this year
inline const CodeColumn kZConNTot("zCon_Ntot");  // annual leave days due for the year
inline const NumberColumn kZDeleg("ZDeleg");  // delegation days
inline const NumberColumn kZEvFam("ZEvFam");  // family-event days
inline const NumberColumn kZile75("Zile75");  // days of law 19/2020 (a parent at home with a child)
inline const NumberColumn kZile75Plus("Zile75Plus");  // the second kind of those days
inline const NumberColumn kZileEfLuc("ZileEfLuc");  // days worked
inline const NumberColumn kZileIB("ZileIB");  // IB days
inline const NumberColumn kZileTM("ZileTM");  // telework days
inline const NumberColumn kZL1072019("ZL1_072019");  // days worked in the first part of July 2019
inline const NumberColumn kZL2072019("ZL2_072019");  // days worked in the second part of July 2019
inline const NumberColumn kZLipsa("ZLipsa");  // working days missing (before he was hired, after he left), days
inline const NumberColumn kZOblig("ZOblig");  // paid obligation days
inline const NumberColumn kZSoTeh("ZSoTeh");  // technical-unemployment days
inline const NumberColumn kZStudii("ZStudii");  // study days
inline const CodeColumn kZSuspClcField("zSuspClc");  // contract suspension days counted from the suspended contracts
inline const CodeColumn kZSuspMan("zSuspMan");  // contract suspension days typed
inline const CodeColumn kZSuspTotField("zSuspTot");  // contract suspension days in all

// The benefits in the order of their cash flags 1 to 10 (flag 9: both per diems).
inline const std::array<std::reference_wrapper<const MoneyColumn>, 10> kBenefitFields{
    kLeiMobilitate, kLeiHrana,     kLeiChirie,  kLeiTurism,     kLeiPensieLC,
    kLeiSanatateLC, kLeiTeleMunca, kLeiSportLC, kDiurnaROTotal, kLeiEDUUnitateLC};
// Their ten deductible parts, in the same order.
inline const std::array<std::reference_wrapper<const MoneyColumn>, 10> kBenefitDeductibleFields{
    kLeiMobilitateDedLC, kLeiHranaDedLC,     kLeiChirieDedLC, kLeiTurismDedLC, kLeiPensieDedLC,
    kLeiSanatateDedLC,   kLeiTeleMuncaDedLC, kLeiSportDedLC,  kDiurnaTotalDed, kLeiEduUnitateDed};


// The columns of the elements typed in "Alte sume" (schema/OtherSums.h), in the order of
// their rows, made as the library loads (so that the payroll run selects them): the
// stages reach an element's amount by its row's place, kOtherSumColumns[i] for
// schema::kOtherSums[i].
inline const std::vector<MoneyColumn> kOtherSumColumns = [] {
    std::vector<MoneyColumn> out;
    for (const schema::OtherSum& e : schema::kOtherSums) out.emplace_back(e.column);
    return out;
}();

// How an amount of the month row moves the pay between the gross and the rest to pay.
// Every pay slip gives each such column a line of its own, so that its lines lead to
// the rest to pay; the slips' test makes one employee for each column of the list
// below and fails on a column that no slip line shows.
//  - Gross: added to the gross (CastigBrut); GrossLess: taken off it;
//  - BaseLess: taken off a contribution's base or the taxable income; BaseMore: added
//    to one (the rest to pay moves by the contribution or the tax alone);
//  - NetLess: taken from what is paid (a contribution, the tax, an advance, a debt, a
//    benefit given in kind); NetMore: paid beside the gross.
enum class PayMove { Gross, GrossLess, BaseLess, BaseMore, NetLess, NetMore };
struct PayElement {
    const FieldName& column;
    PayMove move;
};

// Every amount the pay moves, as it moves it in a month of the unit's defaults (no
// benefit paid in cash, the meal and gift vouchers neither in the gross nor paid with
// the pay, the edition 0); an amount that moves twice (a benefit in kind: in the gross,
// not paid) stands twice. The increments' slots (kLeiSp) are added to the gross each
// on its line as well. The rest to pay is RestPlata, or RestPlCard for a card. The
// elements of "Alte sume" follow the list, as their rows say they move the pay.
inline const PayElement kPayElementsNamed[] = {
    // The gross: the time worked (LeiReal, the salary of the hours worked or the output),
    // the switched elements, the paid absences, the bonuses and the other rights.
    {kLeiRealField, PayMove::Gross},     {kAdaosField, PayMove::Gross},       {kDiminField, PayMove::GrossLess},
    {kPenal, PayMove::GrossLess},        {kLeiZLib, PayMove::Gross},          {kLeiCuOraField, PayMove::Gross},
    {kLeiGardaField, PayMove::Gross},    {kLeiNoapteField, PayMove::Gross},   {kLeiSupliField, PayMove::Gross},
    {kLeiConcField, PayMove::Gross},     {kLeiCompConc, PayMove::Gross},      {kLeiStudiiField, PayMove::Gross},
    {kLeiDelegField, PayMove::Gross},    {kLeiOreReduseField, PayMove::Gross}, {kLei75Field, PayMove::Gross},
    {kLei75PlusField, PayMove::Gross},   {kLeiTMField, PayMove::Gross},       {kLeiib, PayMove::Gross},
    {kLeiEvFamField, PayMove::Gross},    {kLeiObligField, PayMove::Gross},    {kLeiIntreField, PayMove::Gross},
    {kPremProc, PayMove::Gross},         {kPremVacField, PayMove::Gross},     {kPremAnField, PayMove::Gross},
    {kPremConField, PayMove::Gross},     {kComExamField, PayMove::Gross},     {kPremCadouField, PayMove::Gross},
    {kDiferenteField, PayMove::Gross},   {kLeiSoTehField, PayMove::Gross},    {kBenef, PayMove::Gross},
    {kPremNet, PayMove::Gross},          {kDifPrem, PayMove::Gross},
    {kLBUni, PayMove::Gross},            {kLDCMFSField, PayMove::Gross},      {kPremBrut1, PayMove::Gross},
    {kPremBrut2, PayMove::Gross},        {kLBCAS, PayMove::Gross},            {kLDCMCASField, PayMove::Gross},
    {kStimulente, PayMove::Gross},       {kAlteFondField, PayMove::Gross},
    {kValCastigBrutDimL118, PayMove::GrossLess},
    // The bases: what the contributions' bases and the taxable income leave out or take in.
    {kSumaDedCAS, PayMove::BaseLess},    {kSumaDedCASS, PayMove::BaseLess},   {kSumaDedImp, PayMove::BaseLess},
    {kSumeScutImp, PayMove::BaseLess},   {kDedPersBzEf, PayMove::BaseLess},
    {kDedPersSupliEfField, PayMove::BaseLess}, {kDedSupliEfField, PayMove::BaseLess},
    {kAlteDedEfField, PayMove::BaseLess}, {kPrimaSanDedLCEf, PayMove::BaseLess},
    {kLeiSportAngajatDedLC, PayMove::BaseLess}, {kLeiEDUAngajatDed, PayMove::BaseLess},
    {kLeiMobilitate, PayMove::BaseMore}, {kLeiHrana, PayMove::BaseMore},      {kLeiChirie, PayMove::BaseMore},
    {kLeiTurism, PayMove::BaseMore},     {kLeiPensieLC, PayMove::BaseMore},   {kLeiSanatateLC, PayMove::BaseMore},
    {kLeiTeleMunca, PayMove::BaseMore},  {kLeiSportLC, PayMove::BaseMore},    {kDiurnaROTotal, PayMove::BaseMore},
    {kDiurnaStrainTotal, PayMove::BaseMore}, {kLeiEDUUnitateLC, PayMove::BaseMore},
    {kLeiMobilitateDedLC, PayMove::BaseLess}, {kLeiHranaDedLC, PayMove::BaseLess},
    {kLeiChirieDedLC, PayMove::BaseLess}, {kLeiTurismDedLC, PayMove::BaseLess},
    {kLeiPensieDedLC, PayMove::BaseLess}, {kLeiSanatateDedLC, PayMove::BaseLess},
    {kLeiTeleMuncaDedLC, PayMove::BaseLess}, {kLeiSportDedLC, PayMove::BaseLess},
    {kDiurnaTotalDed, PayMove::BaseLess}, {kLeiEduUnitateDed, PayMove::BaseLess},
    {kValTichMasa, PayMove::BaseMore},   {kValTichCadou, PayMove::BaseMore},
    {kDifBCCiCAS, PayMove::BaseMore},    {kDifBCCiAss, PayMove::BaseMore},    {kDifBCCiSom, PayMove::BaseMore},
    {kDifBCImpozit, PayMove::BaseMore},  {kDifBCImpozitFDed, PayMove::BaseMore},
    // From the gross to the net: the contributions, their differences, the tax and
    // the parts the employer bears.
    {kCiCASField, PayMove::NetLess},     {kCiAsSField, PayMove::NetLess},     {kCiSomField, PayMove::NetLess},
    {kDifCiCAS, PayMove::NetLess},       {kDifCiAsS, PayMove::NetLess},       {kDifCiSom, PayMove::NetLess},
    {kImpozitField, PayMove::NetLess},   {kCASPlUnitateField, PayMove::NetMore},
    {kCASSPlUnitateField, PayMove::NetMore}, {kImpPLUnitate, PayMove::NetMore},
    // From the net to the rest to pay: what was paid ahead, the debts, what is paid
    // beside the gross, the benefit given in kind.
    {kAvans, PayMove::NetLess},          {kAvaCon, PayMove::NetLess},         {kAlteAvans, PayMove::NetLess},
    {kPremAva1, PayMove::NetLess},       {kPremAva2, PayMove::NetLess},       {kPremAva3, PayMove::NetLess},
    {kPremAva4, PayMove::NetLess},       {kPremAva5, PayMove::NetLess},       {kPremAva6, PayMove::NetLess},
    {kStimAva, PayMove::NetLess},        {kPremConNet, PayMove::NetLess},     {kPremVacAva, PayMove::NetLess},
    {kPremAnAva, PayMove::NetLess},      {kAvantajeInAvans, PayMove::NetLess}, {kRetineri, PayMove::NetLess},
    {kBenef, PayMove::NetLess},          {kPremSpec, PayMove::NetMore},
    {kRegulImpo, PayMove::NetMore},      {kDifRestPl, PayMove::NetMore},      {kDifRestPl2, PayMove::NetMore},
    {kNeimpo, PayMove::NetMore},         {kDobanda1, PayMove::NetMore},
    {kDobanda2, PayMove::NetMore},       {kAlteimpo, PayMove::NetMore},
};
inline PayMove MoveOf(const schema::OtherSum& e) {
    return schema::InGross(e) ? PayMove::Gross : PayMove::NetMore;
}
inline const std::vector<PayElement> kPayElements = [] {
    std::vector<PayElement> out(std::begin(kPayElementsNamed), std::end(kPayElementsNamed));
    for (size_t i = 0; i < std::size(schema::kOtherSums); ++i)
        out.push_back({kOtherSumColumns[i], MoveOf(schema::kOtherSums[i])});
    return out;
}();

}  // namespace myModSF::fields

}  // namespace corvalt::pay
