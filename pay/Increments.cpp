// Increments: the full-month amounts, the amounts due for the month, the variant of
// the per-activity window and the permanent / non-permanent totals.
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Currency;
using corvalt::Value;

namespace {

// Every loop below walks slots 0 to 29, and the same i indexes the configuration and the row's
// columns, so both need 30 entries.
constexpr int kSlots = 30;
// Columns of Sp.
constexpr int kActiv = 0, kPerm = 1, kPeOre = 4, kPr = 6, kTran = 7, kSFL = 8, kSFZ = 9, kNeacN = 10,
              kNeacP = 11, kAcInt = 12, kInPon = 13, kAcordatTM = 14;
// Columns of SBz.
constexpr int kActivSBz = 0, kInSporSBz = 5;
// November 2023 as year * 12 + month: from then on a not-granted increment leaves the totals.
constexpr int kNotGrantedFrom = 2023 * 12 + 11;

double sp(const MonthParams& p, int column, int i) {
    return SpCfg(p, column, i);
}

// The amount is stored as Currency. Rounding belongs to the callers, because the rule differs:
// full-month amounts use fixed Rot arguments, the amounts due use the configured rounding.
void setMoney(const PayRecord& rec, const MoneyColumn& field, double v) {
    rec[field].set(Currency::fromDouble(v));
}

// Zero in the slot's columns; one that holds a zero amount already is left as it is.
template <class T>
void clearSlot(const PayRecord& rec, const SlotColumns<T>& kinds, int i) {
    const Cell<T> cell = rec[kinds[i]];
    if (cell.holdsZeroAmount()) return;
    cell.put(Value(Currency()));
}
// The fold clears the named columns one after another for the same slot i. The columns may hold
// different cell types, hence the pack.
template <class... Slots>
void clear(const PayRecord& rec, int i, const Slots&... kinds) {
    (clearSlot(rec, kinds, i), ...);
}

// The base of the percent increments; `salar`, `salBaza` and `component(j)` come
// from the row or from the window.
template <class Read>
double incrementBase(const MonthParams& p, double salar, double salBaza, Read component) {
    double v = salar;
    // The reduction applies when CuL285 is set, unless both OUG19 flags are set too. Inside the
    // block at most one of the two last raises can therefore run.
    const bool cut = p.CuL285 != 0 && !(p.CuL285_OUG19 != 0 && p.CuL285_OUG19_74 != 0);
    if (cut) {
        // Each step is rounded before the next, so merging the factors could change the result. A
        // salary of 4000 gives 3000, then 3450. With CuL285_OUG19 it ends at 3726, with
        // CuL285_OUG19_74 at 3705.3 before the last Rot.
        v = Rot(salar * 75 / 100, 0, 1);
        v = Rot(115 * v / 100, 0, 1);
        if (p.CuL285_OUG19 != 0) v = Rot(108 * v / 100, 0, 1);
        if (p.CuL285_OUG19_74 != 0) v = Rot(v * 107.4 / 100, 0, 1);
    }
    // Only mode 4 uses the amount built in v. In the other modes the base salary is returned and
    // the reduction above has no effect.
    if (Num0(p.ModKSpor) != 4) return salBaza;
    int j = 0;
    // j advances for each active component, including one that is not added, because the window
    // lists its figures by active component. With 0, 2 and 5 active and 2 not added, the calls are
    // component(0, 0) and component(5, 2).
    for (int i = 0; i < kSlots; ++i) {
        if (SBzCfg(p, kActivSBz, i) <= 0) continue;
        if (SBzCfg(p, kInSporSBz, i) > 0) v += component(i, j);
        ++j;
    }
    return v;
}

// The message is shown only when showMsg is -1, while the failure is recorded on the caller's
// scope either way.
void notImplemented(const char* window, int16_t showMsg, const CallScope& scope) {
    const QString text = QLatin1String(window);
    if (showMsg == -1) Tell(text, kTitle, kWarningIcon);
    scope.fail(kDataErrorNumber, text);
}

// Calls fn(i, k, percent k, full-month amount k) of the window's figures for each
// active percent increment i, k counting every active increment.
template <class Fn>
void forEachPercentFigure(const MonthParams& p, SalaryEntry& typed, Fn fn) {
    // Starting at -1 makes the first active increment figure 0. With slots 0, 3 and 4 active and 3
    // not a percent, fn gets (0, 0) and (4, 2): i addresses the configuration, k the window.
    // Mixing them up would write into another increment's boxes.
    int k = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (sp(p, kActiv, i) <= 0) continue;
        ++k;
        if (sp(p, kPr, i) > 0) fn(i, k, FigureAt(typed.prSp, k), FigureAt(typed.sumSp, k));
    }
}

void trace(int mark, double percent) {
    // The line goes nowhere without a log consumer: not composed then.
    if (!Host().onLog) return;
    Host().logDebug(QStringLiteral("ksumspor  %1").arg(mark), Num(percent));
}

}  // namespace

// Works on the typed figures alone: the base is computed once, then the percent and full-month
// boxes are rewritten in place. Increments without a percent are not visited.
void kSumSpor(const MonthParams& p, SalaryEntry& typed, int16_t showMsg) {
    CallScope scope("kSumSpor");
    double v = incrementBase(p, typed.salar.number(), typed.salBaza.number(),
                             [&](int, int j) { return FigureAt(typed.sbz, j).number(); });
    forEachPercentFigure(p, typed, [&](int i, int k, Figure& prBox, Figure& sumBox) {
        // kTran above 0 means the percent comes from a tranche table instead of being typed. This
        // is tested first, so the fixed-sum branch further down sees only increments without a
        // tranche.
        const int kind = int(sp(p, kTran, i));
        if (kind > 0) {
            if (kind > 4) {
                if (showMsg == -1)
                    Tell(QStringLiteral("Neimplementat in calcul sporuri !") + kLf2 +
                             QStringLiteral("Va rugam verificati configuratia sporurilor ..."),
                         kTitle, kStopIcon);
                scope.fail(kDataErrorNumber, QStringLiteral("Neimplementat in calcul sporuri !"));
                return;
            }
            // A not-granted increment gets zeros before any lookup. The return leaves only this
            // call of the lambda, and the walk goes on with the next increment.
            if (TickAt(typed.neacSp, k)) {
                prBox.setText(QStringLiteral("0"));
                sumBox.setText(QStringLiteral("0"));
                return;
            }
            const int32_t marca = int32_t(typed.marca.number());
            // x is the figure looked up in the slot's tranche table: the typed vec for kind 1, the
            // result of GetAniStab for kind 2, hours for kinds 3 and 4. For hours, kPeOre chooses
            // between GetOreEfLuc and the slot's own GetOreSp.
            Value x;
            if (kind == 1)
                x = Value(typed.vec.number());
            else if (kind == 2)
                x = Value(OthersUtils::GetAniStab(marca, false, true));
            else
                x = Value(sp(p, kPeOre, i) == 0 ? OthersUtils::GetOreEfLuc(marca, false, true)
                                                : OthersUtils::GetOreSp(marca, int16_t(i), false, true));
            const double pct = Num0(kTransa(p.TranseS[size_t(i)], x));
            prBox.set(pct);
            if (kind == 2) v = typed.salBaza.number();
            sumBox.set(Rot(pct * v / 100, 0, 1));
            if (kind == 3) Tell(QStringLiteral("Fa transe pt. ore !"), kTitle, 64);
        } else if (sp(p, kSFL, i) > 0) {
            Figure& sfBox = FigureAt(typed.sfSp, k);
            // With kSFL equal to 1 the sum already in the box is used as it stands. Otherwise it
            // is VRSp scaled by the daily hours: 400 with 4 of 8 hours gives 200, and 10 percent
            // of that is 20.
            if (sp(p, kSFL, i) != 1)
                sfBox.set(Rot(Num0(p.VRSp) * typed.oreZi.number() / typed.oreNormZi.number(), 0, 1));
            sumBox.set(Rot(prBox.number() * sfBox.number() / 100, 0, 1));
        } else {
            sumBox.set(Rot(prBox.number() * v / 100, 0, 1));
        }
    });
}

// The row counterpart of the window overload: it reads and stores in the same record. It has to
// run before kLeiSpor and kTotSumSpor, since both read the kSumSp amounts stored here.
void kSumSpor(const MonthParams& p, const PayRecord& recExt, int16_t, int16_t showMsg) {
    CallScope scope("kSumSpor");
    const PayRecord& rec = recExt;
    // The row has one column per component slot, so the reader takes i here and not the running
    // count j.
    double v = incrementBase(p, rec[kSalar].number(), rec[kSalBaza].number(),
                             [&](int i, int) { return rec[kSalBz[i]].number(); });
    for (int i = 0; i < kSlots; ++i) {
        // A slot that is switched off is zeroed in all five columns, so figures left from when it
        // was active do not stay in the row.
        if (sp(p, kActiv, i) <= 0) {
            clear(rec, i, kOreSp, kPrSp, kSumSp, kSflSp, kSfzSp);
            continue;
        }
        const bool notGranted = rec[kNeacSp[i]].number() != 0;
        if (sp(p, kPr, i) > 0) {
            const int kind = int(sp(p, kTran, i));
            const double sfl = sp(p, kSFL, i);
            if (kind > 0 && sfl == 0) {
                // Testing this before the switch avoids the lookup and stores zero for both the
                // percent and the amount.
                if (notGranted) {
                    clear(rec, i, kPrSp, kSumSp);
                    continue;
                }
                const bool byHours = sp(p, kPeOre, i) != 0;
                Value x;
                // mark only tells the log which source gave x and has no part in the amount. Kind
                // 4 shares mark 1 with kind 1, but its line is preceded by one with mark 7.
                int mark = 0;
                switch (kind) {
                    case 1:
                        x = byHours ? rec[kOreSp[i]].value() : rec[kAVec].value();
                        mark = byHours ? 2 : 1;
                        break;
                    case 2:
                        x = Value(OthersUtils::GetAniStab(rec[kMarca].int32(), false, true));
                        mark = 3;
                        break;
                    case 3:
                    case 4: {
                        const int32_t marca = rec[kMarca].int32();
                        // The percent still in the row is logged here because the lookup below
                        // overwrites it.
                        if (kind == 4) trace(7, Num0(rec[kPrSp[i]].value()));
                        x = Value(byHours ? OthersUtils::GetOreSp(marca, int16_t(i), false, true)
                                          : OthersUtils::GetOreEfLuc(marca, false, true));
                        mark = kind == 4 ? 1 : (byHours ? 6 : 5);
                        break;
                    }
                    default:
                        notImplemented("Neimplementat in Calcul sporuri !", showMsg, scope);
                        continue;
                }
                const Value pct = kTransa(p.TranseS[size_t(i)], x);
                rec[kPrSp[i]].put(pct);
                trace(mark, Num0(pct));
                if (kind == 2) v = rec[kSalBaza].number();
                setMoney(rec, kSumSp[i], Rot(Num0(pct) * v / 100, 0, 1));
            } else if (kind == 0 && sfl == 0) {
                if (notGranted)
                    clear(rec, i, kPrSp, kSumSp);
                else
                    setMoney(rec, kSumSp[i], Rot(rec[kPrSp[i]].number() * v / 100, 0, 1));
            } else if (kind == 0) {
                if (notGranted) {
                    clear(rec, i, kPrSp, kSflSp, kSumSp);
                } else {
                    // The fixed sum must be stored before the next statement, which reads it back
                    // from the row. When kSFL is 1, the sum already in the row is kept.
                    if (sfl != 1)
                        setMoney(rec, kSflSp[i],
                                 Rot(Num0(p.VRSp) * rec[kOreZi].number() / rec[kOreNormat].number(), 0, 1));
                    setMoney(rec, kSumSp[i],
                             Rot(rec[kSflSp[i]].number() * rec[kPrSp[i]].number() / 100, 0, 1));
                }
            }
        } else if (sp(p, kSFZ, i) > 0) {
            // A daily sum becomes a monthly one through the norm of working days: 15 a day with
            // ZiNorm 21 gives 315.
            if (notGranted)
                clear(rec, i, kPrSp, kSfzSp, kSumSp);
            else
                setMoney(rec, kSumSp[i], Rot(rec[kSfzSp[i]].number() * p.ZiNorm, 0, 1));
        }
    }
}

// Turns the full-month amounts in kSumSp into the amounts due in kLeiSp, so kSumSp must be up to
// date in the row. With onScreen at -1 nothing is read or written.
void kLeiSpor(const MonthParams& p, const PayRecord& recExt, int16_t onScreen, int16_t) {
    CallScope scope("kLeiSpor");
    if (onScreen == -1) return;
    const PayRecord& rec = recExt;
    const int mode = int(Num0(p.ModKSpor));
    const int rounding = int(Num0(p.ModRotSpor));
    // The amounts due follow the rounding configured in ModRotSpor, unlike the full-month amounts,
    // which pass 0.
    auto R = [rounding](double x) { return Rot(x, rounding, 1); };
    const double bzInvo = Num0(p.BzInvo);
    for (int i = 0; i < kSlots; ++i) {
        if (sp(p, kActiv, i) <= 0 || rec[kNeacSp[i]].number() != 0) {
            setMoney(rec, kLeiSp[i], 0);
            continue;
        }
        const double sum = rec[kSumSp[i]].number();
        // True for a percent of the salary, false for a percent of a fixed sum or for a daily sum.
        // It decides which formulas below may use the percent directly.
        const bool ofSalary = sp(p, kPr, i) > 0 && sp(p, kSFL, i) == 0 && sp(p, kSFZ, i) == 0;
        const bool permanent = sp(p, kPerm, i) > 0;
        // BzInvo 0 leaves the kOreInvo hours out, 1 counts them for permanent increments only, and
        // other values count them for both sorts.
        const bool invo = !(bzInvo == 0 || (bzInvo == 1 && !permanent));
        const double hours = rec[kOreEfLuc].number() + (invo ? rec[kOreInvo].number() : 0);
        const bool tm = sp(p, kAcordatTM, i) > 0;
        const double oreZi = rec[kOreZi].number();
        const double tran = sp(p, kTran, i);
        // Stays empty when no rule below matches the mode. The amount already in the row is then
        // left alone, which is different from storing 0.
        std::optional<double> lei;
        // The share of the month's norm hours. With ZiNorm 21 and 8 hours a day the norm is 168,
        // so 84 hours of a full amount of 300 give 150. With kAcordatTM set, the kZileTM days
        // count as hours too.
        auto byTime = [&] {
            return R((hours + (tm ? rec[kZileTM].number() * oreZi : 0)) / (p.ZiNorm * oreZi) * sum);
        };
        // The share of the base salary earned. It divides by kSalBaza, so it may be called only
        // after the check for a positive base salary, as both uses below do.
        auto byPay = [&] {
            return R((rec[kSalEfLuc].number() + (tm ? rec[kLeiTMField].number() : 0)) /
                     rec[kSalBaza].number() * sum);
        };
        if (sp(p, kPeOre, i) == 0) {
            if (rec[kSalBaza].number() <= 0) {
                lei = 0;
            } else if (ofSalary) {
                const double worked = hours + (tm ? rec[kZileTM].number() * oreZi : 0);
                switch (mode) {
                    case 0:
                        lei = byPay();
                        break;
                    case 1:
                        lei = byTime();
                        break;
                    // Mode 3 does not use the full-month amount: the percent is applied to the
                    // salary earned, so 10 percent of 2000 gives 200.
                    case 3:
                        lei = R(rec[kPrSp[i]].number() *
                                (rec[kSalEfLuc].number() + (tm ? rec[kLeiTMField].number() : 0)) / 100);
                        break;
                    case 4:
                        // Under CuL285 the full amount is shared out by hours, except for tranche
                        // kind 2. Otherwise the percent is applied to an hourly rate: 10 percent
                        // of 20 for 84 hours gives 168. Kind 2 takes kTarifOrar, the others
                        // kTarifOrarRef.
                        if (tran != 2 && p.CuL285 != 0)
                            lei = R(sum * worked / (p.ZiNorm * oreZi));
                        else
                            lei = R(rec[kPrSp[i]].number() *
                                    rec[tran != 2 ? kTarifOrarRef : kTarifOrar].number() * worked / 100);
                        break;
                    default:
                        break;
                }
            } else if (mode == 0) {
                lei = byPay();
            } else if (mode == 1 || mode == 3 || mode == 4) {
                lei = byTime();
            }
        } else {
            // With kPeOre at 2 the hours are measured against ZiNormAnt instead of this month's
            // norm of days.
            const double days = sp(p, kPeOre, i) == 2 ? Num0(p.ZiNormAnt) : double(p.ZiNorm);
            const double oreSp = rec[kOreSp[i]].number();
            const double salBaza = rec[kSalBaza].number();
            // A share of the salary for the hours; none when there is no salary to share.
            auto share = [&](double h, double d) {
                if (salBaza <= 0) return 0.0;
                // The pay for the hours is rounded first, then taken as a share of the base
                // salary. For 16 hours of a 168-hour norm and a salary of 4200 the pay is 400.
                // With the base also 4200 and a full amount of 420, that gives 40.
                return R(R(h * rec[kSalLuna].number() / (d * oreZi)) / salBaza * sum);
            };
            // Tranche kind 4 is paid on the month's hours computed above, not on the slot's own
            // kOreSp hours, and against this month's norm.
            if (ofSalary && tran == 4) {
                switch (mode) {
                    case 0:
                        lei = share(hours, p.ZiNorm);
                        break;
                    case 1:
                        lei = R(hours / (p.ZiNorm * oreZi) * sum);
                        break;
                    case 3:
                        lei = R(hours * rec[kPrSp[i]].number() * rec[kTarifOrar].number() / 100);
                        break;
                    default:
                        break;
                }
            } else {
                // Mode 3 multiplies the percent by the hourly rate, which fits only a percent of
                // the salary. For the other increments it is replaced by mode 4, which shares out
                // the full amount.
                const int m = ofSalary ? mode : (mode == 3 ? 4 : mode);
                switch (m) {
                    case 0:
                        lei = share(oreSp, days);
                        break;
                    case 1:
                        lei = R(oreSp / (days * oreZi) * sum);
                        break;
                    case 3:
                        if (ofSalary)
                            lei = R(oreSp * rec[kPrSp[i]].number() * rec[kTarifOrar].number() / 100);
                        break;
                    case 4:
                        lei = R(oreSp * sum / (days * oreZi));
                        break;
                    default:
                        break;
                }
            }
        }
        // An increment with kAcInt is due in full whatever the time worked, so this replaces the
        // result above. If kInPon and kPeOre are also set, it is due only when the row has some
        // hours for the slot.
        if (sp(p, kAcInt, i) > 0) {
            lei = sum;
            if (sp(p, kInPon, i) > 0 && sp(p, kPeOre, i) > 0) lei = rec[kOreSp[i]].number() != 0 ? sum : 0;
        }
        const double nemot = rec[kOreNemot].number();
        const int neacN = int(sp(p, kNeacN, i));
        // This comes last so that it also cancels an amount granted in full. With 8 hours a day
        // and 8 hours in kOreNemot, kNeacN 1 gives 0 while kNeacN 2 keeps the amount until the
        // hours exceed 8.
        if ((neacN == 1 && nemot > 0) || (neacN == 2 && nemot > oreZi) ||
            (sp(p, kNeacP, i) > 0 && rec[kPenal].number() > 0))
            lei = 0;
        if (lei) setMoney(rec, kLeiSp[i], *lei);
    }
}

// A simpler window variant: the base is the base salary without reductions or components, and each
// tranche kind is looked up by the typed vec. Only increments with a tranche have their boxes
// rewritten.
void kSumSporAct(const MonthParams& p, SalaryEntry& typed) {
    CallScope scope("kSumSporAct");
    const double b = typed.salBaza.number();
    forEachPercentFigure(p, typed, [&](int i, int, Figure& prBox, Figure& sumBox) {
        if (sp(p, kTran, i) > 0) {
            const double pct = Num0(kTransa(p.TranseS[size_t(i)], Value(typed.vec.number())));
            prBox.set(pct);
            sumBox.set(Rot(pct * b / 100, 0, 1));
        }
        // A percentage of a fixed monthly sum keeps its amount on the window.
    });
}

// The row form of the same variant. It does not test kNeacSp, so a not-granted increment also gets
// its full amount here; kLeiSpor and kTotSumSpor apply that flag when they read the row.
void kSumSporAct(const MonthParams& p, const PayRecord& rec, int16_t, int16_t) {
    CallScope scope("kSumSporAct");
    const double b = rec[kSalBaza].number();
    for (int i = 0; i < kSlots; ++i) {
        if (sp(p, kActiv, i) <= 0) {
            clear(rec, i, kOreSp, kPrSp, kSumSp, kSflSp, kSfzSp);
            continue;
        }
        const bool tranche = sp(p, kTran, i) > 0;
        const bool fixedBase = sp(p, kSFL, i) > 0;
        if (sp(p, kPr, i) > 0) {
            if (tranche && !fixedBase) {
                const Value pct = kTransa(p.TranseS[size_t(i)], rec[kAVec].value());
                rec[kPrSp[i]].put(pct);
                trace(11, Num0(pct));
                setMoney(rec, kSumSp[i], Rot(Num0(pct) * b / 100, 0, 1));
            } else if (!tranche && !fixedBase) {
                setMoney(rec, kSumSp[i], Rot(rec[kPrSp[i]].number() * b / 100, 0, 1));
            } else if (!tranche) {
                // The fixed sum is taken as the row holds it, while kSumSpor may first recompute
                // it from VRSp.
                setMoney(rec, kSumSp[i], Rot(rec[kSflSp[i]].number() * rec[kPrSp[i]].number() / 100, 0, 1));
            }
        } else if (sp(p, kSFZ, i) > 0) {
            setMoney(rec, kSumSp[i], Rot(rec[kSfzSp[i]].number() * p.ZiNorm, 0, 1));
        }
    }
}

namespace {

SporTotals totals(const MonthParams& p, const PayRecord& rec, const MoneySlots& amounts,
                  bool skipNotGranted) {
    SporTotals t;
    // Year * 12 + month puts months in one sequence, so a plain comparison works across years.
    // October 2023 is 24286 and still counts; November 2023 is 24287 and January 2024 is 24289,
    // and neither does.
    const bool notGrantedCounts = !skipNotGranted || p.A_s * 12 + p.L_s < kNotGrantedFrom;
    for (int i = 0; i < kSlots; ++i) {
        if (sp(p, kActiv, i) <= 0) continue;
        if (!notGrantedCounts && rec[kNeacSp[i]].number() != 0) continue;
        // Adding as Currency keeps the totals in the same exact type as the stored amounts.
        const Currency amount = rec[amounts[i]].money();
        if (sp(p, kPerm, i) > 0)
            t.permanent += amount;
        else
            t.nonPermanent += amount;
    }
    return t;
}

}  // namespace

SporTotals kTotSumSpor(const MonthParams& p, const PayRecord& rcsExt, int16_t onScreen, int16_t) {
    CallScope scope("kTotSumSpor");
    if (onScreen == -1) return {};
    return totals(p, rcsExt, kSumSp, true);
}

// Not-granted slots need no skipping here, because kLeiSpor has already stored 0 for them. It must
// therefore run on the row first.
SporTotals kTotLeiSpor(const MonthParams& p, const PayRecord& rcsExt, int16_t onScreen, int16_t) {
    CallScope scope("kTotLeiSpor");
    if (onScreen == -1) return {};
    return totals(p, rcsExt, kLeiSp, false);
}

}  // namespace myModSF

}  // namespace corvalt::pay
