// The income tax from the month's brackets, the personal deductions, the dependants
// count and the private-pension and health-premium deductions.
#include <cmath>

#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using corvalt::Currency;
using corvalt::Value;

namespace {

// Keys as built by monthKey: 2017 * 12 + 12 = 24216 and 2022 * 12 + 12 = 24276. They are compared
// with a strict greater-than, so the newer rules begin in the following January.
constexpr int kDecember2017 = 24216, kDecember2022 = 24276;
// Rows of the tax table, whose columns are the brackets.
constexpr int kLimInf = 0, kLimSup = 1, kParteFixa = 2, kProcent = 3, kPlafon = 4;
// Rows of the deductions table: the number of dependants and the maximum deduction for it.
constexpr int kNrPers = 0, kDedMax = 1;

int monthKey(const MonthParams& p) {
    // Consecutive months get consecutive numbers, also across a year's end, so periods can be
    // compared with a single integer.
    return p.A_s * 12 + p.L_s;
}

bool rulesOf2023(const MonthParams& p) {
    // A late enough month is not sufficient: Rules2023 must be set as well.
    return monthKey(p) > kDecember2022 && p.Rules2023 != 0;
}

Currency money(double v) {
    return Currency::fromDouble(v);
}

QString num(const Currency& c) {
    return Num(c.toDouble());
}

double halfUp(double v, int decimals) {
    return modGenerals::RoundHalfUp(Value(v), int16_t(decimals));
}

// Rounded to `decimals` places, halves to the even neighbour, on the value's decimal digits.
double halfEven(double v, int decimals) {
    // The scaling is done in decimal because a binary product can miss a tie. As decimals, 2.675 *
    // 100 is exactly 267.5 and goes to the even 268, giving 2.68, while 2.665 gives 2.66.
    const Dec scale = Dec::fromDouble(std::pow(10.0, decimals));
    const Dec x = Dec::fromDouble(v) * scale;
    Dec r = x.floor();
    const Dec rest = x - r;
    const Dec half = Dec::fromDouble(0.5);
    // fabs keeps the odd test valid for negative floors, whose fmod remainder would be -1.
    if (rest > half || (rest == half && std::fmod(std::fabs(r.toDouble()), 2.0) == 1.0)) r = r + Dec::integer(1);
    return r.toDouble() / scale.toDouble();
}

// The started steps of 50 above the lower limit of the degressive deduction.
double startedSteps(const MonthParams& p, double t) {
    // With a lower limit of 2000 and an income of 2120, 120 / 50 = 2.4 counts as 3 steps.
    return Rot((t - Num0(p.LimInfDeg)) / 50, 3, 1);
}

void traceIncome(const MonthParams& p, const QString& first, const Currency& vbls, const Currency& valTichete,
                 const Currency& dedMax) {
    if (!modApp::IsTraceOn()) return;
    // Everything is captured by value because the text is built later, on the trace's thread, when
    // the caller's amounts may have changed. The limits are taken as plain numbers, so the lambda
    // holds no reference to p.
    modApp::WriteExecLogLater([first, vbls, valTichete, dedMax, inf = Num0(p.LimInfDeg),
                               sup = Num0(p.LimSupDeg)] {
        return first + num(vbls) + QStringLiteral("aValTichete=") + num(valTichete) +
               QStringLiteral("GCf_LimInfDeg=") + Num(inf) + QStringLiteral("GCf_LimSupDeg=") + Num(sup) +
               QStringLiteral("aDedMax=") + num(dedMax);
    });
}

void lowerByTechnicalUnemployment(const MonthParams& p, Currency& vbls, const Currency& valSoTeh) {
    // Changes the caller's own amount. kDedPersBazaCuv and kDedSupli_202301 both do this, so
    // passing the same variable to both subtracts valSoTeh twice.
    if (Num0(p.SoTehCalcDedPers) == 0) vbls -= valSoTeh;
}

// Finds the column with exactly n dependants. Without one it takes the last column, so that column
// must hold the highest count: with columns for 0 to 4, n = 6 gets the deduction for 4. A negative
// n gives 0.
Currency dedMaxLookup(const MonthParams& p, int16_t n) {
    try {
        if (n < 0) return Currency();
        const ValueMatrix& table = p.Deduceri;
        // Thrown for the catch below, which logs it, shows a box and returns 0.
        if (table.cols() == 0)
            throw corvalt::Error(9, QStringLiteral("myModSF"), QStringLiteral("Subscript out of range"));
        for (int c = 0; c < table.cols(); ++c)
            if (Num0(table(kNrPers, c)) == n) return table(kDedMax, c).toCurrency();
        return table(kDedMax, table.cols() - 1).toCurrency();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("Eroare la obtinerea deducerii maxime. Se pune pe 0"),
                        e.numberAndDescription());
        Tell(
            QStringLiteral("Eroare la calculul deducerii maxime. Se pune pe 0") + kLf2 + e.numberAndDescription(),
            kTitle, kStopIcon);
        return Currency();
    }
}

}  // namespace

// Rounds the taxable amount, finds its bracket and computes the tax. The amount is a reference, so
// the caller afterwards holds the rounded base; an amount of zero or less is left untouched and
// gives no tax.
Currency kImpozit(const MonthParams& p, Currency& amount, int16_t tab) {
    try {
        if (amount <= Currency()) return Currency();
        if (Num0(p.ImpRot) <= 0) {
            amount = money(Rot(amount.toDouble(), 0, 1));
        } else {
            // A missing or non-positive step falls back to 1000; ModRotImp then chooses how the
            // amount is rounded to that step.
            const double step = Num0(p.SumImpRot) > 0 ? Num0(p.SumImpRot) : 1000;
            amount = money(Rot(amount.toDouble(), int(Num0(p.ModRotImp)), step));
        }
        const ValueMatrix& table = tab == 0 ? p.Impo0 : p.Impo1;
        const double v = amount.toDouble();
        for (int c = 0; c < table.cols(); ++c) {
            // Both limits are inclusive and are compared with the rounded amount, so consecutive
            // brackets may leave a gap only where no rounded amount can fall.
            if (Num0(table(kLimInf, c)) <= v && v <= Num0(table(kLimSup, c))) {
                // A fixed part plus a percentage of what exceeds kPlafon. With 100 fixed, a
                // threshold of 1000 and 16 percent, 1500 gives 100 + 500 * 0.16 = 180.
                const double tax = Num0(table(kParteFixa, c)) +
                                   (v - Num0(table(kPlafon, c))) * Num0(table(kProcent, c)) / 100;
                return money(modGenerals::RoundInt(Value(tax), Num0(p.MajImpoLa1) != 0));
            }
        }
        // No bracket matched: the user is warned and the tax is 0, although the amount was
        // positive.
        Tell(QStringLiteral("Venitul BC :") + num(amount) +
                              QStringLiteral(" nu s-a putut integra in impozitar !") + kLf2 +
                              QStringLiteral("Va rugam sa verificati transele de impozitare..."),
                          kTitle, kWarningIcon);
        return Currency();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("Eroare la calculul impozitului. Se pune pe 0"), e.numberAndDescription());
        Tell(
            QStringLiteral("Eroare la calculul impozitului. Se pune pe 0") + kLf2 + e.numberAndDescription(), kTitle,
            kStopIcon);
        return Currency();
    }
}

// Both branches end in the same table lookup. What changes is how the result is used: under the
// 2023 rules kDedPersBazaCuv_202301 treats it as a percentage of SalMin, not as an amount.
Currency GetDedMax(const MonthParams& p, int16_t n) {
    if (rulesOf2023(p)) return GetDedMax_202301(p, n);
    return dedMaxLookup(p, n);
}

Currency GetDedMax_202301(const MonthParams& p, int16_t n) {
    return dedMaxLookup(p, n);
}

// Keeps the coefficient at 1 or more and under the month's ceiling, if one is set: 0.8 becomes 1,
// and 3 with a ceiling of 2 becomes 2. A ceiling that is Null, empty or below 1 is ignored.
double kCoefDeducere(const MonthParams& p, double coefficient) {
    const double c = coefficient < 1 ? 1.0 : coefficient;
    const double ceiling = p.PlfCDC.isNull() || p.PlfCDC.isEmpty() ? 0.0 : p.PlfCDC.toDouble();
    return ceiling >= 1 && c > ceiling ? ceiling : c;
}

// Gives the personal deduction for the income: whole up to the lower limit, none above the upper,
// decreasing in between. The caller's vbls may come back lowered by valSoTeh.
Currency kDedPersBazaCuv(const MonthParams& p, int16_t n, const Currency& dedMax, Currency& vbls,
                         const Currency& valTichete, const Currency& valSoTeh, int16_t zSoTeh) {
    if (rulesOf2023(p)) return kDedPersBazaCuv_202301(p, n, dedMax, vbls, valTichete, valSoTeh, zSoTeh);
    // Must precede the sum below, as the limits are compared with the lowered income.
    lowerByTechnicalUnemployment(p, vbls, valSoTeh);
    traceIncome(p, QStringLiteral("aVBLS="), vbls, valTichete, dedMax);
    const double t = (vbls + valTichete).toDouble();
    const double lower = Num0(p.LimInfDeg), upper = Num0(p.LimSupDeg);
    if (t <= lower) return dedMax;
    if (t > upper) return Currency();
    traceIncome(p, QStringLiteral("222 aVBLS="), vbls, valTichete, dedMax);
    const double step = Num0(p.RotDed);
    // From January 2018, with OUG79 set, the deduction falls by RotDed per started step: 510 with
    // a RotDed of 15 and 4 steps gives 450.
    if (monthKey(p) > kDecember2017 && p.OUG79 != 0)
        return money(dedMax.toDouble() - step * startedSteps(p, t));
    // Straight-line decrease: a maximum of 300 between 1000 and 3000 leaves 225 at 1500. The
    // divisor cannot be 0, since the two returns above leave only incomes over the lower limit and
    // not over the upper.
    double v = dedMax.toDouble() * (1 - (t - lower) / (upper - lower));
    // The lines' numbers written out on the trace's thread.
    modApp::WriteExecLogLater([v] { return QStringLiteral("tDedCuv=") + Num(v); });
    if (step != 0)
        modApp::WriteExecLogLater(
            [f = std::floor(v / step)] { return QStringLiteral("Int(tDedCuv / GCf_RotDed)=") + Num(f); });
    // Clears the binary noise of the line above. Without it, a value a hair above a multiple of
    // the step would be raised by a whole step below.
    v = halfEven(v, 10);
    modApp::WriteExecLogLater([v] { return QStringLiteral("tDedCuv=") + Num(v); });
    // With no usable step the deduction is rounded to a whole unit, which also keeps the division
    // below away from zero.
    if (step <= 0) return money(halfUp(v, 0));
    // Rounds up to a multiple of the step: 225 with a step of 10 has 22 whole steps, and 220
    // differs from 225, so the result is 230. An exact multiple stays as it is.
    const double steps = std::floor(v / step);
    if (steps * step != v) v = step * (1 + steps);
    return money(v);
}

// The 2023 form, in which dedMax is a percentage: 20 with a SalMin of 3000 gives 600. The unnamed
// parameters keep the signature equal to that of kDedPersBazaCuv.
Currency kDedPersBazaCuv_202301(const MonthParams& p, int16_t, const Currency& dedMax, Currency& vbls,
                                const Currency& valTichete, const Currency& valSoTeh, int16_t) {
    lowerByTechnicalUnemployment(p, vbls, valSoTeh);
    traceIncome(p, QStringLiteral("kDedPersBazaCuv_202301 1: aVBLS="), vbls, valTichete, dedMax);
    const double t = (vbls + valTichete).toDouble();
    const double salMin = p.SalMin.toDouble();
    if (t <= Num0(p.LimInfDeg)) return money(halfUp(salMin * dedMax.toDouble() / 100, 0));
    if (t > Num0(p.LimSupDeg)) return Currency();
    traceIncome(p, QStringLiteral("kDedCuv_202301 2: aVBLS="), vbls, valTichete, dedMax);
    // RotDed is taken off in percentage points per started step: 20 less 3 steps of 0.5 is 18.5,
    // which is 555 of a SalMin of 3000.
    const double percent = dedMax.toDouble() - Num0(p.RotDed) * startedSteps(p, t);
    return money(halfUp(salMin * percent / 100, 0));
}

// Adds two independent parts: one for age, tied to an income limit, and one per child, which needs
// neither condition. With 450 for age and two children at 100, the deduction is 650.
Currency kDedSupli_202301(const MonthParams& p, int16_t children, int16_t ageMonths, Currency& vbls,
                          const Currency& valTichete, const Currency& valSoTeh) {
    const double salMin = p.SalMin.toDouble();
    if (modApp::IsTraceOn()) {
        // Written out on the trace's thread: each line's number as it is now. A count
        // is written as Num writes a whole number.
        const std::pair<const char*, double> traces[] = {
            {"GCf_SumaDedSupli = ", p.SumaDedSupli.toDouble()},
            {"GCf_VarstaDedSupli = ", p.VarstaDedSupli.toDouble()},
            {"GCf_PrDedSupli = ", p.PrDedSupli.toDouble()},
            {"GCf_SalMin = ", salMin},
            {"iNrCopii = ", double(children)},
            {"iVarsta = ", double(ageMonths)},
            {"aVBLS = ", vbls.toDouble()},
            {"aValTichete = ", valTichete.toDouble()},
            {"aValSoTeh = ", valSoTeh.toDouble()},
            {"GCf_LimSupDeg = ", Num0(p.LimSupDeg)}};
        for (const auto& [text, value] : traces)
            modApp::WriteExecLogLater([text, value] { return QLatin1String(text) + Num(value); });
    }
    // Runs after the traces, which therefore show the income as it was passed in.
    lowerByTechnicalUnemployment(p, vbls, valSoTeh);
    double d = 0;
    // The age arrives in months and the limit is in years: 26 years allow up to 312 months, that
    // one included.
    if ((vbls + valTichete).toDouble() <= Num0(p.LimSupDeg) &&
        ageMonths <= 12 * p.VarstaDedSupli.toDouble()) {
        modApp::WriteExecLog(QStringLiteral("kDedSupli_202301 dupa varsta"));
        d = halfUp(salMin * p.PrDedSupli.toDouble() / 100, 0);
        modApp::WriteExecLogLater([d] { return QStringLiteral("tDedSupli = ") + Num(d); });
    }
    return money(halfEven(d + children * p.SumaDedSupli.toDouble(), 0));
}

// Counts the employee's dependants that have InFisFis above 0. A failure is logged and thrown
// again, so the caller can tell a failed count from a count of 0.
int16_t GetPersIn(const MonthParams& p, int32_t marca) {
    try {
        // Within the run, an employee known to have no dependant in the month counts 0
        // without asking: the working table holds its own month alone, the archive's
        // rows are those of the month asked. Traced, the statement is written all the same.
        const bool none = HasNoRows(p, EmployeeTable::Dependants, marca);
        if (none && !modApp::IsTraceOn()) return 0;
        QString sql = QStringLiteral("SELECT COUNT(*) AS NrPersIn FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                      QStringLiteral("PersIn WHERE Cod_Unit=? AND Marca=?");
        // The values must stay in the order of the placeholders, so the year and month are
        // appended together with their condition.
        std::vector<Value> values{Value(CCod_Unit), Value(marca)};
        if (InArh) {
            // The archive holds every month; the working month's table only its own.
            sql += QStringLiteral(" AND Anul=? AND Luna=?");
            values.emplace_back(p.A_s);
            values.emplace_back(p.L_s);
        }
        sql += QStringLiteral(" AND InFisFis > 0");
        const auto statement = stravon::Kept(DBConn, sql);
        // The answer is known to be 0 here; the values are bound only so that the trace can write
        // the complete statement, and no query runs.
        if (none) {
            statement->BindAll(values);
            modApp::WriteExecLog(*statement);
            return 0;
        }
        auto rs = statement->Query(values);
        modApp::WriteExecLog(*statement);
        return rs->Fields()->Item(QStringLiteral("NrPersIn"))->Value().toInt16();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        const QString who = QStringLiteral("myModSF::GetPersIn(") + QString::number(marca) + QLatin1Char(')');
        Host().logError(QStringLiteral("Eroare la obtinerea nr. persoane in intretinere - ") + who +
                            QStringLiteral("..."),
                        QString::number(e.number()));
        throw corvalt::Error(e.number(), who, e.description());
    }
}

// Limits the pension contribution first, then the health premium, and finally holds their sum to
// the income that remains.
Currency kAlteDedEf(const MonthParams& p, const Currency& dedPersBz, const Currency& dedSupli,
                    const Currency& pension, const Currency& venNet, const Currency& pensionCum,
                    const Currency& premium, const Currency& premiumCum) {
    // What is left of the net income after the two personal deductions; it caps the result and can
    // be negative.
    const double room = (venNet - dedPersBz - dedSupli).toDouble();
    const bool inEuro = Num0(p.PlafonarePensSanInEuro) != 0;
    const double rateRef = p.CursRef.toDouble();
    const double limPension = Num0(p.LimDedPPriv), limPremium = Num0(p.LimDedPS);
    double v = pension.toDouble();
    // Before 2008 the pension is limited by the remaining income alone, without the ceiling in
    // LimDedPPriv.
    if (p.A_s < 2008) {
        v = room < 0 ? 0 : std::min(v, room);
    } else if (room < 0 || pensionCum.toDouble() >= limPension) {
        v = 0;
    } else {
        const double left = limPension - pensionCum.toDouble();
        if (!inEuro) {
            if (v >= left) v = left;
        } else if (halfEven(v / rateRef, 2) >= left) {
            v = halfEven(rateRef * left, 0);
        }
        if (room < v) v = room;
    }
    double u = premium.toDouble();
    const double cum = premiumCum.toDouble();
    if (!inEuro) {
        // A running total already over the limit would leave a negative remainder, hence the max
        // with 0. With a limit of 200 and 150 used, a premium of 80 is cut to 50.
        if (cum + u >= limPremium) u = std::max(0.0, limPremium - cum);
    } else if (cum + halfEven(u / rateRef, 2) >= limPremium) {
        u = std::max(0.0, halfEven(rateRef * (limPremium - cum), 0));
    }
    // Returning v alone needs no further check, because it was already limited to the remaining
    // income above.
    if (u <= 0) return money(v);
    if (v + u <= room) return money(v + u);
    // The sum did not fit, so the remaining income itself is the deduction, or 0 if that is
    // negative.
    return money(room < 0 ? 0 : room);
}

}  // namespace myModSF

}  // namespace corvalt::pay
