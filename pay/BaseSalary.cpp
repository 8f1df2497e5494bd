// Base salary and the included indemnities (the base-salary components of SBz).
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Value;

namespace {

constexpr int kSlots = 30;
// Columns of SBz.
constexpr int kActiv = 0, kPr = 3, kRapAnt = 4, kTran = 6;

bool active(const MonthParams& p, int i) {
    return SBzCfg(p, kActiv, i) > 0;
}
bool percent(const MonthParams& p, int i) {
    return SBzCfg(p, kPr, i) > 0;
}
bool addsToBase(const MonthParams& p, int i) {
    return SBzCfg(p, kRapAnt, i) > 0;
}

// The rounding step of the base salary: 1 when none is configured.
Dec baseSalaryStep(const MonthParams& p) {
    // An unset step and rounding that is switched off both come down to 1, so roundBaseSalary has
    // a usable step whenever it calls this.
    const double step = Num0(p.SumRotSBz);
    if (step == 0 || Num0(p.SBzRot) == 0) return Dec::integer(1);
    return Dec::fromValue(p.SumRotSBz, "myModSF");
}

Dec roundBaseSalary(const MonthParams& p, const Dec& total) {
    if (Num0(p.SBzRot) <= 0) return total;
    return modGenerals::Rot(total, int16_t(Num0(p.ModRotSBz)), baseSalaryStep(p));
}

// The base salary of the row, or (typed set) of the salary-data window's figures.
Dec salarBaza(const MonthParams& p, const PayRecord& rec, SalaryEntry* typed) {
    CallScope scope("kSalarBaza");
    const bool window = typed != nullptr;
    try {
        double v = 0;
        // Three quarters of the earlier salary, raised to 600 x norma, then increased by 15
        // percent. With a norma of 1, 1200 gives 900 and then 1035, while 700 gives 525, is raised
        // to 600 and ends at 690. A salary of 0 is not raised.
        if (p.CuL285 != 0) {
            const double before = window ? typed->salBazaS.number() : rec[kSalBazaS].number();
            const double norma = window ? typed->norma.number() : rec[kNorma].number();
            v = Rot(before * 75 / 100, 3, 1);
            if (v > 0 && v < 600 * norma) v = 600 * norma;
            v = Rot(v * 115 / 100, 3, 1);
        } else {
            v = window ? typed->salar.number() : rec[kSalar].number();
        }
        // v gathers the total, while base is what the following percentages apply to. From 3000, a
        // 10 percent slot gives 300; if it adds to the base, a later 5 percent slot gives 165 on
        // 3300, otherwise 150 on 3000. The order of the slots therefore changes the result.
        double base = v;
        // The window's figures are packed, one position for each active slot, while the row's
        // columns follow the slot number. With slots 0 and 3 active, the window uses positions 0
        // and 1. So j must advance for every active slot, a fixed amount included.
        int j = 0;
        for (int i = 0; i < kSlots; ++i) {
            if (!active(p, i)) continue;
            double amount = 0;
            if (percent(p, i)) {
                if (window) {
                    amount = Rot(base * FigureAt(typed->prSbz, j).number() / 100, 0, 1);
                    FigureAt(typed->sbz, j).set(amount);
                } else {
                    // A slot with kTran set takes its percentage from its brackets and the row's
                    // kAVec. It is stored first because the next line reads the percentage back
                    // from the row. The window path uses the percentage as typed.
                    if (SBzCfg(p, kTran, i) > 0)
                        rec[kPrSalBz[i]].put(kTransa(p.TranseS[size_t(i)], rec[kAVec].value()));
                    amount = Rot(base * rec[kPrSalBz[i]].number() / 100, 0, 1);
                    rec[kSalBz[i]].set(corvalt::Currency::fromDouble(amount));
                }
            } else {
                amount = window ? FigureAt(typed->sbz, j).number() : rec[kSalBz[i]].number();
            }
            v += amount;
            if (addsToBase(p, i)) base += amount;
            ++j;
        }
        return roundBaseSalary(p, Dec::fromDouble(v));
    } catch (...) {
        // Both paths log the failure and hand it to the scope; the message box is kept for the
        // window, so a run over rows does not stop at a dialog here.
        const corvalt::Error e = CurrentError();
        const QString detail = QStringLiteral("[%1] - ").arg(e.number()) + e.description();
        Host().logError(QStringLiteral("myModSF::kSalarBaza-Eroare - "), detail);
        if (window)
            Tell(QStringLiteral("Eroare la calculul salarului de baza...") + kLf2 +
                                  QStringLiteral("myModSF::kSalarBaza-Eroare - ") + detail,
                              kTitle, kStopIcon);
        scope.fail(e);
        return Dec();
    }
}

// The components and their total of the row, or (typed set) of the salary-data
// window's figures.
void indemnSBz(const MonthParams& p, const PayRecord& rec, SalaryEntry* typed) {
    // Differs from kSalarBaza in that fixed amounts are rounded to whole as well, and the total is
    // written to the salary field instead of being returned.
    CallScope scope("kIndemnSBz");
    double total = 0;
    if (typed) {
        total = typed->salar.number();
        double base = total;
        int j = 0;
        for (int i = 0; i < kSlots; ++i) {
            if (!active(p, i)) continue;
            Figure& amountBox = FigureAt(typed->sbz, j);
            if (percent(p, i)) {
                Figure& percentBox = FigureAt(typed->prSbz, j);
                // This p hides the month's parameters until the block closes; addsToBase further
                // down needs the outer p.
                const double p = percentBox.number();
                if (p == 0) percentBox.setText(QStringLiteral("0"));
                amountBox.set(Rot(p * base / 100, 0, 1));
            } else {
                const double entered = amountBox.number();
                if (entered != 0)
                    amountBox.set(Rot(entered, 0, 1));
                else
                    amountBox.setText(QStringLiteral("0"));
            }
            // The amount is read back from the box, so the total adds up exactly what the window
            // holds.
            const double amount = amountBox.number();
            total += amount;
            if (addsToBase(p, i)) base += amount;
            ++j;
        }
    } else {
        // The row's salary is made whole before both sums start from it: 3000.60 enters as 3001.
        total = Rot(rec[kSalar].number(), 0, 1);
        double base = total;
        for (int i = 0; i < kSlots; ++i) {
            if (!active(p, i)) continue;
            const double amount = percent(p, i) ? Rot(rec[kPrSalBz[i]].number() * base / 100, 0, 1)
                                                : Rot(rec[kSalBz[i]].number(), 0, 1);
            rec[kSalBz[i]].set(corvalt::Currency::fromDouble(amount));
            total += amount;
            if (addsToBase(p, i)) base += amount;
        }
    }
    // Both settings must be positive. A missing step leaves the total as it is, unlike
    // roundBaseSalary, which then uses a step of 1.
    if (Num0(p.SumRotSBz) > 0 && Num0(p.SBzRot) > 0)
        total = Rot(total, int(Num0(p.ModRotSBz)), Num0(p.SumRotSBz));
    const Dec salBaza = Dec::fromDouble(total);
    if (typed)
        typed->salBaza.setText(salBaza.text());
    else
        rec[kSalBaza].set(corvalt::Currency::parse(salBaza.text()));
}

// Salar plus the components of the row, or (typed set) of the window's figures.
Dec salarBazaSF(const MonthParams& p, const PayRecord& rcs, SalaryEntry* typed) {
    // The same walk over the slots as in kSalarBaza, but carried in Dec, so the sums do not pick
    // up binary fractions.
    CallScope scope("kSalarBazaSF");
    const bool window = typed != nullptr;
    auto decimal = [](double d) { return Dec::fromDouble(d); };
    Dec total = window ? decimal(typed->salar.number())
                       : Dec::fromValue(rcs[kSalar].value(), "myModSF::kSalarBazaSF");
    Dec base;
    bool first = true;
    for (int j = 0; j < kSlots; ++j) {
        if (!active(p, j)) continue;
        // Inactive slots add nothing, so at the first active slot the total is still the plain
        // salary, and the base starts from it.
        if (first) base = total;
        first = false;
        Dec amount;
        if (percent(p, j)) {
            const Dec p = window ? decimal(FigureAt(typed->prSbz, j).number())
                                 : Dec::fromValue(rcs[kPrSalBz[j]].value(), "myModSF::kSalarBazaSF");
            // Each percentage amount is made whole before it is added, so the total agrees with
            // the component written back: 7.5 percent of 3010 is 225.75 and counts as 226. Fixed
            // amounts are only read, neither rounded nor written.
            amount = modGenerals::Rot((p * base).shifted(2), 0, Dec::integer(1));
            if (window)
                FigureAt(typed->sbz, j).setText(amount.text());
            else
                rcs[kSalBz[j]].set(corvalt::Currency::parse(amount.text()));
        } else {
            amount = window ? decimal(FigureAt(typed->sbz, j).number())
                            : Dec::fromValue(rcs[kSalBz[j]].value(), "myModSF::kSalarBazaSF");
        }
        total = total + amount;
        if (addsToBase(p, j)) base = base + amount;
    }
    return roundBaseSalary(p, total);
}

}  // namespace

Dec kSalarBaza(const MonthParams& p, const PayRecord& rec, int16_t) {
    return salarBaza(p, rec, nullptr);
}
// The null record only fills the parameter. With typed set, each access to the row in the shared
// routine lies on the branch not taken, and a new access must keep to that. The other two window
// overloads rest on the same rule.
Dec kSalarBaza(const MonthParams& p, SalaryEntry& typed) {
    return salarBaza(p, PayRecord(nullptr), &typed);
}

void kIndemnSBz(const MonthParams& p, const PayRecord& rec, const PayRecord&, int16_t, int16_t) {
    indemnSBz(p, rec, nullptr);
}
void kIndemnSBz(const MonthParams& p, SalaryEntry& typed) {
    indemnSBz(p, PayRecord(nullptr), &typed);
}

Dec kSalarBazaSF(const MonthParams& p, const PayRecord& rcs, int16_t) {
    return salarBazaSF(p, rcs, nullptr);
}
Dec kSalarBazaSF(const MonthParams& p, SalaryEntry& typed) {
    return salarBazaSF(p, PayRecord(nullptr), &typed);
}

}  // namespace myModSF

}  // namespace corvalt::pay
