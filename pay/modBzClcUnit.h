// The unit's totals of the loaded month that the payroll statements and the health
// declaration print under their employee rows: gross funds, contribution bases and
// contributions, benefit settings and the sick-leave sums. Each total is one small
// query over the stored month (or a few); none of them changes a row.
//
// Arguments. Prefix is "Arh" for an archived month and empty otherwise (any other
// text is refused with error 5); it goes between "p" and the table name. ExtraWhere is
// SQL composed by the calling list (its filters and the user's access limits), each
// condition beginning with " AND "; it is appended unchanged. The unit, year and
// month are those of the month context (CCod_Unit, GCf_A_s, GCf_L_s).
//
// Every sum counts the rows with InAct = 0 and Marca <= GCf_Vacant only, and gives 0
// when no row qualifies. A member whose date or switch guard gives 0 sends no
// statement. Failures of a statement reach the caller.
#pragma once

#include <QString>

#include <cstdint>

#include "pay/modBzClcUnitRows.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace modBzClcUnit {

using corvalt::Currency;

// ---- Single sums ----
// The 2018 transfers (from 2018-01 with OUG3Din2018 present; traced).
Currency Get_BzCAsSU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CAsSU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_BzCASU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CASU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The 2022 contributions (from 2022-08 with Ordonanta16Din2022 present; traced).
Currency Get_CAsSU_Ord16din2022(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CAsSU_Ord16din2022_2023(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CASU_Ord16din2022(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CASU_Ord16din2022_2023(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The employees' pension contributions: mode 2 all, 0 outside the facility, 1 of its
// beneficiaries; any other mode gives 0 without a statement. Traced.
Currency Get_CASU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere, int16_t mode);
// The unemployment base; from 2007-01 of the persons with (aFlag <> 0) or without
// guarantee-fund cover.
Currency Get_BC_SomU(const MonthParams& p, const QString& Prefix, int16_t aFlag, const QString& ExtraWhere);
Currency Get_BC_FGarU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The work-insurance base (traced); in 2019-01 with the construction facility, without
// its beneficiaries, whom Get_BC_CAsMConstructii sums.
Currency Get_BC_CAsMU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_BC_CAsMConstructii(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The deductible benefit amounts of the work-insurance payers (traced).
Currency Get_BC_CAsMDed(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_FSBrutBaza(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The exam-commission amounts (traced).
Currency Get_ComExamU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_AjutDeces(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// GCf_SalMin; the arguments are not read.
Currency Get_SalMin(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);

// ---- Benefit settings of the month (hr_beneficiicfg, hr_beneficii), benefit n ----
// Traced with an entry text naming the member; ExtraWhere is not read.
int16_t Get_BeneficiuInAvans_1(const MonthParams& p, int16_t n,
                               const QString& ExtraWhere = QString());  // paid with the advance
QString Get_BeneficiuInAvans_2(const MonthParams& p, int16_t n,
                               const QString& ExtraWhere = QString());  // its name
Currency Get_BeneficiuInAvans_3(const MonthParams& p, int16_t n,
                                const QString& ExtraWhere = QString());  // the unit's total

// ---- Gross funds and contribution bases ----
// The gross fund of the health contribution, at most N x GCf_SalMed x GCf_NrSMedASS
// (N: the persons with an employee health contribution) when 0 < GCf_CASSplaf < 3.
Currency Get_FSBrut(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// Get_FSBrut under the minimum-wage ceiling of the insured (GCf_BzPSPlaf, after 2006-10).
Currency Get_FSBrutPlafonat(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The base of the employer's health contribution: aCeiling = -1 applies the ceiling of
// Get_FSBrut; aSkipMinimum = 0 applies the minimum base of 2017-08 to 2019-12.
Currency Get_FSBrutAsS(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere,
                       int16_t aCeiling, int16_t aSkipMinimum);
// Get_FSBrutAsS without either, under the minimum-wage ceiling of the insured.
Currency Get_AjutorFP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// Pension bases; aGroup 1 to 3 restricts them to that work group.
Currency Get_BC_CAS(const MonthParams& p, const QString& Prefix, int16_t aGroup, const QString& ExtraWhere);
Currency Get_BC_CASGrupa(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                         const QString& ExtraWhere);
Currency Get_BzCiCASU(const MonthParams& p, const QString& Prefix, int16_t aGroup, const QString& ExtraWhere);
// The accident-insurance contribution, and the one on a quarter of Get_BC_CAS;
// Get_BzCAMBP is the base of the first.
Currency Get_BzCAMBP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CAMBP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
Currency Get_CAMBPRedus(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// kBC_SomDinCastig of the persons with (aFlag <> 0) or without guarantee-fund cover;
// the condition is appended to the caller's ExtraWhere.
Currency Get_BC_SomUFGarS(const MonthParams& p, const QString& Prefix, int16_t aFlag, QString& ExtraWhere);
// The unemployment base from earnings, each employee's amount rounded to whole units,
// with each counted employee's DifBCCiSom; aFlag is not read.
Currency kBC_SomDinCastig(const MonthParams& p, const QString& Prefix, int16_t aFlag,
                          const QString& ExtraWhere);
// The guarantee-fund base from earnings, summed the same way.
Currency Get_BC_FGarDinCastig(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);

// ---- Sick-leave sums ----
// The sick-leave pension base, or (aGroup 1 to 3) its share by the group's sick-leave
// days, the rounding remainder in the last group that has days.
Currency Get_BcCASFBGrupa(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                          const QString& ExtraWhere);
// Before 2018-01 as Get_BcCASFBGrupa over other types; from 2018-01 the sick-leave pay of
// the employees of group aGroup (3: 0). Traced.
Currency Get_BC_CASFB(const MonthParams& p, const QString& Prefix, int16_t aGroup, const QString& ExtraWhere);
// The sick-leave pension base at the minimum wage, or a group's share.
Currency Get_BC_CASFBMin(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                         const QString& ExtraWhere);
// The fund-paid sick-leave pay of work accidents and occupational diseases.
Currency Get_FAAMBP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// Whether a month (year x 12 + month) owes the health amount on work-accident sick
// leave: from 2006-01 to 2017-12; no fund bears it later.
constexpr bool HealthOnAccidentLeaveDue(int32_t period) {
    return period >= 2006 * 12 + 1 && period < 2018 * 12 + 1;
}
// The health amount on work-accident sick leave (2006-01 to 2017-12).
Currency Get_BC_CASS145A(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);
// The sick-leave-fund amount on work-accident sick leave (from 2006-11).
Currency Get_BC_Contr_CM(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere);

}  // namespace modBzClcUnit

}  // namespace corvalt::pay
