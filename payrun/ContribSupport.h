// What the files of the contribution stage share (stages 22 and 23 of CalcBrut): the month key and the 2023
// rules from the month's parameters, the trace, the step runner that also writes a failing step to the trace,
// and the small number helpers; the record's columns are those of pay/Fields.h. Internal to payrun/.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "pay/Fields.h"
#include "pay/PayRecord.h"
#include "payrun/CalcBrut.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"

namespace corvalt::payrun {

namespace myModSF::contrib {

// ---- Month keys ----

inline int MonthKey(const MonthParams& p) {
    return p.monthKey();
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
inline bool Rules2023(const MonthParams& p) {
    return MonthKey(p) > kDecember2022 && p.Rules2023 != 0;
}

// The employer's facility (1 construction, 2 agriculture and food industry).
bool EmployerFacility(const MonthParams& p);

// ---- The bonuses' table ----

// The columns of the bonuses' table (MonthParams::Sp) holding the per-slot flags.
inline constexpr int kSpRetineCAS = 15;
inline constexpr int kSpPragOUG168 = 21;

// ---- Numbers ----

// A field as a number or as money; Null fails (94), as arithmetic on Null does.
template <class T>
inline double Num(const PayRecord& r, const Column<T>& f) {
    return r[f].number();
}
template <class T>
inline corvalt::Currency Money(const PayRecord& r, const Column<T>& f) {
    return r[f].money();
}
// The same with Null (or an empty value) as 0.
template <class T>
inline double NumNz(const PayRecord& r, const Column<T>& f) {
    const corvalt::Value v = r[f].value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
template <class T>
inline corvalt::Currency MoneyNz(const PayRecord& r, const Column<T>& f) {
    const corvalt::Value v = r[f].value();
    return v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
}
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
corvalt::Currency InKindNullBenefAsZero(const PayRecord& rec, const PayRecord& recExt, const MonthParams& p);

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

}  // namespace corvalt::payrun
