// The recomputation of the employer row (A12) of the pension (CAS) declaration from
// the month's insured rows, sick-leave certificates, pay rows and configuration, and
// the benefit detail of each period of the statutory form. The insured-annex window,
// the working-days dialog and the employer window run it; the database functions it
// calls are those of modDecCASFunctions.h.
//
// Every table is the month context's: p<Name>, or pArh<Name> while an archived month
// is consulted, and every UPDATE ends with the month condition " WHERE Cod_Unit=<unit>
// AND AN=<year> AND LN=<month>". The SQL trace records each statement as the form
// writes it, a function's call ("dbo.FN_GetNrM(1,21,2008,9,0)") in place of the
// value it gave.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/value/Value.h"
#include "shell/modDeclaratii.h"

namespace corvalt::declarations {

namespace modDeclaratii {

// The module's shared half lives in the shell (shell/modDeclaratii.h); its names are
// called here as the module's own.
using namespace shell::modDeclaratii;

// The declared month: the unit, year, month and archive flag of the month context.
struct DeclMonth {
    int32_t unit = 0;
    int16_t year = 0;
    int16_t month = 0;
    bool archived = false;

    static DeclMonth Current();
    // "p" + ("Arh" while archived) + name.
    QString Table(const char* name) const;
    // " WHERE Cod_Unit=1 AND AN=2008 AND LN=9".
    QString Condition() const;
    int32_t Period() const { return int32_t(year) * 12 + month; }
};

// Recomputes the month's employer row in one transaction and answers whether it
// succeeded. A failure (a failed statement or function, no employer row for the
// month) rolls every column back, is logged with the statement composed last, and
// answers false; the caller shows its own message. The row is never created here.
bool Refresh_DeclCASAngajator();

// The CAS the employer pays over for the month (CASVIR): its own CAS due
// (FN_GetCASSAN) and the CAS due on the sick-leave bases (`sickLeaveDue`, CASAN_CM),
// less the death grants (FN_GetAjutDeces), the benefits the state budget bears
// (FN_GetBASS) and the health contribution on them (FN_GetCASS145, 0 from 2006), and
// from 2018 plus the insured's contribution it withheld (FN_GetCASS): the parts of the
// declaration's rows put together by pay::CASPaidOver, the rule the payroll summary's
// "Total CAS angajator de virat" follows too. The recomputation writes it into the
// employer row, which the employer window shows ("Total CAS angajator de virat") and
// the A12 file exports. `traced`, when
// given, takes the calls as the form writes them. Raises on a failed function.
corvalt::Currency CASToPayOver(const DeclMonth& m, const corvalt::Currency& sickLeaveDue, QString* traced = nullptr);

// ---- The benefit detail of the period, one member per form; each raises on a failure
// and runs in the caller's transaction.

// 2004-03 to 2005-12: the benefit lines L1 to L8 from FN_GetRepart_FB_CAS, L2 0.
void DetFB_2004_03(const DeclMonth& m);
// From 2006-01: the lines L1, L3 to L6 and L8 0, the death grants of the pay rows,
// CASS145.
void DetFB_200601(const DeclMonth& m);
// 2005-01 to 2006-05: the rate, the benefit days, CASS145 and FAMBPV.
void DetFBAMBP_2005_01(const DeclMonth& m);
// 2006-06 to 2008-07 and from 2008-08: the rate, the benefit days, CASS145, the four
// kinds of work-accident benefit, and CASS145A on the total (TSUMAIT) or, from
// 2008-08, on the fund's part (SUMAIT) of the temporary incapacity; 0 from 2018-01,
// when no fund bears it (modBzClcUnit::HealthOnAccidentLeaveDue).
void DetFBAMBP_2006_06(const DeclMonth& m);
void DetFBAMBP_2008_08(const DeclMonth& m);

// A sum over the month's certificates of one work-accident kind, by the name asked
// (capitals or not): NRCAZ<kind> the certificates with a day or an amount, NRPP<kind>
// the days ZBU + ZBA, SUMA<kind> the fund's amounts LBA, TSUMA<kind> LBU + LBA. IT are
// the codes 6, 7, 8, 11, 15, 16; TT code 18, RT code 17 and CC code 99 with an
// approval (Aviz > 0). Another name shows "Eroare nume camp ... GetA12_<kind> - <NAME>"
// and raises 5.
corvalt::Currency GetA12_IT(const QString& column, const DeclMonth& m);
corvalt::Currency GetA12_TT(const QString& column, const DeclMonth& m);
corvalt::Currency GetA12_RT(const QString& column, const DeclMonth& m);
corvalt::Currency GetA12_CC(const QString& column, const DeclMonth& m);

}  // namespace modDeclaratii

}  // namespace corvalt::declarations
