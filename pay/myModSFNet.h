// The end of an employee's month: the net pay CalcDisp (the net income, the personal,
// supplementary, dues and other deductions within what the net allows, the taxable
// base, the income tax, the rounded advances and Disponibil), the planned instalments
// of the debts (kDatorii), the dues and pension amounts read from the debts, and the
// deductions and rest to pay that the run and the pay sheet compute after CalcBrut.
//
// The record is the run's joined row of the employee (the three records of CalcDisp
// are one record in both callers); field names are matched without regard to case.
//
// Failures. CalcDisp handles none: a failure ends it where it happens and reaches the
// caller (CalcBrut lists it and goes on). kDatorii and the four dues functions report
// their own failures (log line, box) and leave a failure record (LastFailure()).
// CalcDeRetinut, CalcRetineri and CalcRestPl log their failure as the Part says and
// then raise it, so that the caller does not store the employee (his writes of this
// computation go back with his transaction) and the run's failure list names him.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "pay/Failure.h"
#include "pay/ModSF.h"
#include "pay/PayRecord.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace myModSF {

// ---- The four clamp helpers of the net pay ----

// 0 when a < b, else the smaller of a - b and cap.
corvalt::Currency kCheltProfEf(const corvalt::Currency& cap, const corvalt::Currency& a, const corvalt::Currency& b);
// 0 when a < 0, else the smaller of a and cap.
corvalt::Currency kDedBzEf(const corvalt::Currency& cap, const corvalt::Currency& a);
// 0 when a - p < 0, else the smaller of a - p and cap (the two are one rule).
corvalt::Currency kDedSupliEf(const corvalt::Currency& p, const corvalt::Currency& cap, const corvalt::Currency& a);
corvalt::Currency kDedPersSupliEf(const corvalt::Currency& p, const corvalt::Currency& cap,
                                  const corvalt::Currency& a);

// The first day of the month after (year, month) as an SQL date literal, zero-padded:
// "'2025-03-01'"; December gives January 1st of the next year.
QString NextMonthLiteral(int year, int month);

// The net pay of the employee of the record: writes the
// deductions, VenitNet, the tax fields (with curecalculimpozit >= 1), the rounded
// advances, AltePlati, AvantajeInAvans and Disponibil; stores NrPrsIntr itself when
// the dependants' count changed it. Failures reach the caller.
void CalcDisp(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt);

// The planned instalment Rata_Plan of each of the employee's debts of the month (mode
// >= 0), stored row by row. A failure stops the remaining rows (those updated keep
// their plan), is logged and boxed, and leaves a failure record.
void kDatorii(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);

// The month's total of one deduction kind of the employee's debts: union dues
// (Se_Ded 1), professional-association dues (2) and health premiums (4) at their
// instalments (each capped by its Rata_Max, as the distribution caps it), inside
// WithDuesWithheld's pass again at what the distribution withholds of them; the
// private pension at its plans Rata_Plan (3; 0 with CuAlteDed = 0). No debt of the
// kind: 0. A failure is logged and boxed and gives 0.
corvalt::Currency CalcSind(const MonthParams& p, const PayRecord& rec);
corvalt::Currency CalcAsPr(const MonthParams& p, const PayRecord& rec);
corvalt::Currency CalcPenP(const MonthParams& p, const PayRecord& rec);
corvalt::Currency CalcPenS(const MonthParams& p, const PayRecord& rec);

// The net pay of the employee of the record with the union dues, the association dues
// and the health premiums at what is withheld of them: `pass` (the net pay between
// its plannings of the instalments; false when one of its steps failed) runs with
// each kind at its instalments, and again from the record as it was before, with a
// kind at the amount the distribution of Disponibil + PremSpec withholds of it, while
// that is less than the pass deducted (the tax of a lower deduction lowers the amount
// available). An employee without debts: one pass. False when a pass failed (no
// further pass).
bool WithDuesWithheld(const MonthParams& p, const PayRecord& rec, const std::function<bool()>& pass);

// The planned deductions: every debt row of the employee at its plan, capped by
// Rata_Max when that is positive.
corvalt::Currency CalcDeRetinut(const MonthParams& p, int32_t marca);
// Distributes `available` over the employee's debts in the order Secv, Cod_Dato,
// Cod_Bene, writing Rata_Plat of every row; the total deducted.
corvalt::Currency CalcRetineri(const MonthParams& p, int32_t marca, corvalt::Currency available);
// RestPlata and RestPlCard of the record.
void CalcRestPl(const MonthParams& p, const PayRecord& rec);

namespace detail {

// The working amounts the first half of CalcDisp hands to the second.
struct NetWork {
    corvalt::Currency tVenFaraCi;  // gross less the employee's contributions
    corvalt::Currency tVenNet;     // net income
    corvalt::Currency tVenBC;      // taxable base
};

// The second half of CalcDisp: tax, advances, Disponibil.
void CalcDispTax(const MonthParams& p, const PayRecord& rec, const NetWork& w);

// A field as money; Null raises 94, as in the arithmetic of the original.
template <class T>
inline corvalt::Currency cur(const PayRecord& r, const Column<T>& f) {
    return r[f].money();
}
// A field as money, Null counting 0.
template <class T>
inline corvalt::Currency nz(const PayRecord& r, const Column<T>& f) {
    const corvalt::Value v = r[f].value();
    return v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
}
template <class T>
inline double n0(const PayRecord& r, const Column<T>& f) {
    return Num0(r[f].value());
}
// An amount written through the column's typed cell.
inline void put(const PayRecord& r, const MoneyColumn& f, const corvalt::Currency& c) {
    r[f].set(c);
}

}  // namespace detail

}  // namespace myModSF

}  // namespace corvalt::pay
