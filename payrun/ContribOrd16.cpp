// The minimum-base rule of Ordinance 16/2022: the base missing up to
// the minimum wage prorated by the days of active contract, and the additional
// pension and health contributions on it.
#include <optional>

#include "data/RoutineRegistry.h"
#include "pay/myModSF.h"
#include "payrun/ContribStages.h"
#include "payrun/ContribSupport.h"
#include "payrun/run/RunContractDays.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::payrun {

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using namespace contrib;

namespace {

bool debugLevel() {
    return corvalt::host::GlobalLogger().LogLevel() == corvalt::host::Logger::Debug;
}

void debugTrace(const std::function<QString()>& compose) {
    if (debugLevel()) Trace(compose);
}

QString text(const Value& v) {
    return v.isNull() ? QStringLiteral("Null") : v.toInvariantString();
}

// The days of active contract, traced.
int32_t counted(int32_t days) {
    debugTrace([&] { return QStringLiteral("kCalcOrd16Din2022: iZile ") + QString::number(days); });
    return days;
}

// The days of active contract of the employee, `kind` 1 for the pension rule and 2 for
// the health rule, through the routine (or its override when the database has it).
int32_t activeContractDays(int32_t marca, int kind, const MonthParams& p) {
    const QString name = QLatin1String(kZileContractActiv) +
                         (p.ZileContractActivPersonal == 1 ? QStringLiteral("_personal") : QString());
    debugTrace([&] {
        return QStringLiteral("select dbo.%1(%2, %3, %4,%5, %6) as zile ")
            .arg(name)
            .arg(CCod_Unit)
            .arg(p.A_s)
            .arg(p.L_s)
            .arg(marca)
            .arg(kind);
    });
    const Value zile = stravon::CallFunction(
        DBConn, name, {Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(marca), Value(int16_t(kind))});
    if (zile.isNull())
        throw corvalt::Error(94, QStringLiteral("kCalcOrd16Din2022"), QStringLiteral("Invalid use of Null"));
    return counted(zile.toInt32());
}

// The minimum of the rule for `days` of active contract, to compare with a base that
// has the employee's untaxed amount `untaxed` taken off. The law leaves that amount out
// of every base, the minimum's comparison included, so the minimum loses it too: a
// minimum-wage employee with his untaxed part owes no top-up on it. With the unit's
// "OUG 168 - ORD 16 exclusive" the minimum is lowered by the month's amount instead.
Currency minimum(int32_t days, const Currency& untaxed, const MonthParams& p) {
    double m = p.SalMin.toDouble();
    const bool exclusive = Cfg0(p.OUG168ORD16_exclusive) != 0;
    if (exclusive) m -= p.SumaDedCAS.toDouble();
    if (p.ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Division by zero"));
    const Currency prorated = Cur(Rhu(days * m / p.ZiNorm));
    return exclusive ? prorated : prorated - untaxed;
}

}  // namespace

void kCalcOrd16Din2022(const PayRecord& rec, const PayRecord&, const PayRecord&, const MonthParams& p) {
    for (const MoneyColumn* f : {&fields::kBzCASORD162022, &fields::kBzCASSORD162022, &fields::kCASORD162022,
                                 &fields::kCASSORD162022})
        rec[*f].set(Currency());
    const int k = MonthKey(p);
    debugTrace(
        [&] { return QStringLiteral("kCalcOrd16Din2022: GCf_A_s * 12 + GCf_L_s ") + QString::number(k); });
    debugTrace([&] {
        return QStringLiteral("kCalcOrd16Din2022: Ordonanta16din2022 ") + QString::number(p.Ord16Din2022);
    });
    debugTrace([&] {
        return QStringLiteral("kCalcOrd16Din2022: ExceptieOrd162022  ") +
               text(rec[fields::kExceptieOrd162022].value());
    });
    if (k <= kJuly2022 || p.Ord16Din2022 != 1 || Num(rec, fields::kExceptieOrd162022) != 0) return;

    const Currency ten = DeductibleBenefits(rec, false);
    const int32_t marca = rec[fields::kMarca].int32();
    // Both rules count the same days: the run counts them once, from the rows it reads
    // for a stretch of its employees. The database's override is called for each rule,
    // its own rule unknown.
    const std::optional<int32_t> runDays =
        p.ZileContractActivPersonal == 1 ? std::nullopt : RunContractDays(p, marca);
    const bool byRun = runDays.has_value();
    const int32_t runCount = runDays.value_or(0);

    // Pension.
    const int32_t pensionDays = byRun ? counted(runCount) : activeContractDays(marca, 1, p);
    const Currency pensionBase = Money(rec, fields::kBazaCiCAS) - (Money(rec, fields::kSumaDedCAS) + ten);
    debugTrace([&] { return QStringLiteral("kCalcOrd16Din2022: bazaCAS ") + text(Value(pensionBase)); });
    const Currency pensionMinimum = minimum(pensionDays, Money(rec, fields::kSumaDedCAS), p);
    if (pensionBase < pensionMinimum && pensionDays > 0 && Num(rec, fields::kGrupa) == 3 &&
        Num(rec, fields::kScutCASA) == 0 && Num(rec, fields::kBenefFC) == 0) {
        const Currency missing = pensionMinimum - pensionBase;
        rec[fields::kBzCASORD162022].set(missing);
        rec[fields::kCASORD162022].set(kCiCAS(p, pensionBase + missing, 0) - kCiCAS(p, pensionBase, 0));
    }
    debugTrace([&] {
        return QStringLiteral("kCalcOrd16Din2022: BzCAS_ORD162022 ") +
               text(rec[fields::kBzCASORD162022].value());
    });
    debugTrace([&] {
        return QStringLiteral("kCalcOrd16Din2022: CAS_ORD162022 ") + text(rec[fields::kCASORD162022].value());
    });

    // Health.
    const Currency healthBase = Money(rec, fields::kBazaCiAsSField) - Money(rec, fields::kLBBCCiAsS) -
                                (Money(rec, fields::kSumaDedCAS) + ten);
    debugTrace([&] { return QStringLiteral("kCalcOrd16Din2022: bazaCAS ") + text(Value(healthBase)); });
    const int32_t healthDays = byRun ? counted(runCount) : activeContractDays(marca, 2, p);
    const Currency healthMinimum = minimum(healthDays, Money(rec, fields::kSumaDedCAS), p);
    if (healthBase < healthMinimum && healthDays > 0 && Num(rec, fields::kScutAsSA) == 0 &&
        Num(rec, fields::kBenefFC) == 0) {
        const Currency missing = healthMinimum - healthBase;
        rec[fields::kBzCASSORD162022].set(missing);
        rec[fields::kCASSORD162022].set(kCiAsS(p, healthBase + missing) - kCiAsS(p, healthBase));
    }
    debugTrace([&] {
        return QStringLiteral("kCalcOrd16Din2022: BzCASs_ORD162022 ") +
               text(rec[fields::kBzCASSORD162022].value());
    });
    debugTrace([&] {
        return QStringLiteral("kCalcOrd16Din2022: CASs_ORD162022 ") +
               text(rec[fields::kCASSORD162022].value());
    });
}

}  // namespace myModSF

}  // namespace corvalt::payrun
