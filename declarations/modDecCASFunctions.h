// The database functions of the pension (CAS) declaration, written once in C++ and
// registered with the routine registry (data/RoutineRegistry.h) when the library
// loads; the employer row's recomputation, its windows and the benefit-day window
// call them by name through stravon::CallFunction, on either engine, inside the
// caller's transaction. Each answers one value.
//
// Arguments common to all: the unit, the year and the month of the declaration, and
// the archive flag (non-zero reads the pArh twins: p[Arh]XA11, p[Arh]Corvalt,
// p[Arh]FoiBoala). "The month tail" is unit, year, month, archive flag. A missing or
// non-numeric argument raises 13, a wrong number of arguments 450.
//
// The sums over the insured rows p[Arh]XA11 of the month leave out the rows of
// professional income (CM 6 or 7; a row without a code counts as an ordinary
// contract), as the summary of the A12 export does, so that the employer annex and
// its file agree. A sum over no row is 0.
//
// The functions that read the month's pay data (FN_GetAjutDeces, FN_GetCAAMBP and the
// death-grant line of FN_GetRepart_FB_CAS) compute what the unit sums of the month
// compute (pay/modBzClcUnit.h) by calling them, and so answer only for the month in
// context (CCod_Unit, GCf_A_s, GCf_L_s, whose configuration they use, its rates as
// MonthRate reads them, an empty one 0): another month raises 5.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::declarations {

namespace modDecCASFunctions {

// 1 when an insured row of the month has TIPD other than '0' or blank (a
// rectifying declaration), else 0; never a count. Every insured row counts here, as
// the declaration is rectifying as a whole.
inline constexpr const char* kGetTipD = "FN_Get_TipD";
// (unit, norm, year, month, arh): the average number of insured, the sum of the rows'
// insured days (InsuredDaysSql) divided by the norm, rounded half up to two decimals; 0
// for a norm of 0.
inline constexpr const char* kGetNrM = "FN_GetNrM";
// (unit, kind, year, month, arh): the gross fund, kind 0 sum of TV, 1 TVS (special
// conditions), 2 TVD (particular), 3 TVN (normal); any other kind raises 5.
inline constexpr const char* kGetFS_CAS = "FN_GetFS_CAS";
// (tail): sum of CASAT, of CASTOT.
inline constexpr const char* kGetCASS = "FN_GetCASS";
inline constexpr const char* kGetCASTOTAsig = "FN_GetCASTOTAsig";
// (tail): the benefits borne by the state budget without death grants, sum of BASS
// (both names answer the same).
inline constexpr const char* kGetBASS = "FN_GetBASS";
inline constexpr const char* kGetBASSAsig = "FN_GetBASSAsig";
// (tail): the month's death grants, modBzClcUnit::Get_AjutDeces (the pay rows of
// employees not vacant, active, contract type neither 4 nor 7).
inline constexpr const char* kGetAjutDeces = "FN_GetAjutDeces";
// (tail): the benefit days borne by the state budget, sum of PPBASS + PPCAS.
inline constexpr const char* kGetTPP = "FN_GetTPP";
// (SalMin, Ca_AsS, norm, BoIcScAsS, tail): the health contribution on those
// benefits, RoundHalfUp(TPP x SalMin / norm x Ca_AsS / 100, 0); 0 when BoIcScAsS > 0,
// when the norm is 0 and for a month no budget owes it in (HealthOnBudgetBenefitsDue).
inline constexpr const char* kGetCASS145 = "FN_GetCASS145";
// (unit, NrSMed, SalMed, norm, C_CAS1, C_CAS2, C_CAS3, pFUSan, C_CASin, year, month,
// arh): the employer's CAS due, the sum over special, particular and normal
// conditions of RoundHalfUp(base x rate / 100, 0), the bases the sums of TVS, TVD and
// TVN, the rate of a group its C_CASg - C_CASin (before 2007-01 also - pFUSan). When
// the bases together exceed the ceiling NrSMed x SalMed x FN_GetNrM (a ceiling of 0
// applies none), each base but the normal one becomes RoundHalfUp(base x ceiling /
// total, 0) and the normal conditions take the remainder up to the ceiling.
inline constexpr const char* kGetCASSAN = "FN_GetCASSAN";
// (unit, year, month, arh, C_CASamBp): C_CASamBp x B / 100, unrounded (exact to the
// last decimal of the product), B the base of modBzClcUnit::Get_CAMBP.
inline constexpr const char* kGetCAAMBP = "FN_GetCAAMBP";
// (line, item, tail): the benefit lines of 2004-03 to 2005-12. Lines 'L1', 'L3',
// 'L4', 'L5', 'L8' count the month's certificates whose indemnity code (their own, or
// that of their type) lies in group 1 ('01' to '06', '12', '13', '14'), 2 ('07', '10',
// '11'), 3 ('08'), 4 ('09') and 5 ('15'): item 1 the certificates with ZBA or LBA not
// 0, item 2 the sum of ZBA, item 3 the sum of LBA. Line 'L7' is the death grants of
// the pay rows (item 1 their count, 3 their sum, as FN_GetAjutDeces; no days), 'L6'
// and 'L2' 0.
// Another line or item raises 5.
inline constexpr const char* kGetRepart_FB_CAS = "FN_GetRepart_FB_CAS";

// Whether a month (year x 12 + month) owes the health contribution on the benefits
// the state budget bears: before 2006-01 only. From then on no budget bears a health
// contribution on an indemnity, and the employer takes nothing off what it pays over.
constexpr bool HealthOnBudgetBenefitsDue(int32_t period) {
    return period < 2006 * 12 + 1;
}

// The days an insured row of the annex counts as insured, an SQL expression over its
// columns (`alias` and a dot before each when given): the days worked (NN, DD, SS)
// and the benefit days (PP, PPD, PPS), for an employee on sick leave stays insured;
// not the unpaid child-care days (NrZ_CFP). The average number of insured of the
// month is their sum over the working-day norm, in the employer row and in its file.
QString InsuredDaysSql(const QString& alias = QString());

// The number of the month's pay rows (in context) whose death grants FN_GetAjutDeces
// sums: AjutDeces not 0; `prefix` "Arh" or empty.
int32_t DeathGrantCases(const QString& prefix);

// Registers (again) every function above; done once when the library loads.
void RegisterDeclCASFunctions();

}  // namespace modDecCASFunctions

}  // namespace corvalt::declarations
