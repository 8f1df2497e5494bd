// Hourly rates of the employee and the hourly bases of night work and of hours
// worked on free days.
#include <cstdlib>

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
// Row numbers in the slot settings read through SBzCfg: the slot is active, and the slot enters
// the reference salary.
constexpr int kActivSBz = 0, kInSporSBz = 5;
// The ModCReal value that makes kTarifeOrare use its negotiated-salary branch.
constexpr int kNegotiated = 99;

void setDouble(const PayRecord& rec, const NumberColumn& f, double v) {
    rec[f].set(v);
}

}  // namespace

// Fills the rate fields of the record, which hourlyBase and the overtime, paid-by-the-hour and
// interruption bases read later. It has to run before them, and after the salary, daily hours and
// kRetea fields have their values.
void kTarifeOrare(const MonthParams& p, const PayRecord& rec) {
    CallScope scope("kTarifeOrare");
    double reference = 0;
    // Outside mode 4 the reference salary stays 0, and the reference rates computed from it are 0
    // too.
    if (Num0(p.ModKSpor) == 4) {
        reference = rec[kSalar].number();
        for (int i = 0; i < kSlots; ++i)
            if (SBzCfg(p, kActivSBz, i) > 0 && SBzCfg(p, kInSporSBz, i) > 0)
                reference += rec[kSalBz[i]].number();
    }
    const double oreZi = rec[kOreZi].number();
    // The hours are narrowed to float, the type kTarifPeOra takes, so every rate below divides by
    // the narrowed figure.
    const float averageHours = float(oreZi * double(p.NMZL));
    const float monthHours = float(oreZi * p.ZiNorm);
    const int retea = rec[kRetea].int32();
    // Parity of kRetea selects the divisor: odd uses average hours, even the month's own hours.
    // Taking abs first makes -3 count as odd, since its remainder would otherwise be -1.
    const bool odd = std::abs(retea) % 2 == 1;
    if (Num0(p.ModCReal) == kNegotiated) {
        const int mkSal = rec[kMkSal].int32();
        // The negotiated salary is used only with a positive kMkSal; otherwise the base is
        // kSalBaza, as in the other branch.
        const double base = mkSal > 0 ? rec[kSalNeg].number() : rec[kSalBaza].number();
        // Passing -1 lets kTarifPeOra show its box. With zero daily hours both divisors are 0, so
        // a box appears for each call and the stored rates become 0.
        const double med = kTarifPeOra(base, averageHours, -1);
        const double lun = kTarifPeOra(base, monthHours, -1);
        setDouble(rec, kTOMed, med);
        setDouble(rec, kTOLun, lun);
        // For kRetea from 0 to 2, kMkSal chooses the rate instead of parity. If it is neither 1
        // nor 2, kTarifOrar keeps the value it already had.
        if (retea >= 0 && retea <= 2) {
            if (mkSal == 1) setDouble(rec, kTarifOrar, med);
            if (mkSal == 2) setDouble(rec, kTarifOrar, lun);
            // This branch does not compute the two reference rates; it copies one that is already
            // in the record.
            rec[kTarifOrarRef].put(rec[retea == 1 ? kTOMedRef : kTOLunRef].value());
        } else {
            setDouble(rec, kTarifOrar, odd ? med : lun);
            rec[kTarifOrarRef].put(rec[odd ? kTOMedRef : kTOLunRef].value());
        }
    } else {
        const double base = rec[kSalBaza].number();
        const double med = kTarifPeOra(base, averageHours, -1);
        const double lun = kTarifPeOra(base, monthHours, -1);
        const double medRef = kTarifPeOra(reference, averageHours, -1);
        const double lunRef = kTarifPeOra(reference, monthHours, -1);
        setDouble(rec, kTOMed, med);
        setDouble(rec, kTOLun, lun);
        setDouble(rec, kTOMedRef, medRef);
        setDouble(rec, kTOLunRef, lunRef);
        setDouble(rec, kTarifOrar, odd ? med : lun);
        setDouble(rec, kTarifOrarRef, odd ? medRef : lunRef);
    }
    // Needs kTarifOrar to be stored first. A rate of 20 with 8 hours and 20 days gives 3200, even
    // if the rate came from 3360 over an average of 21 days.
    rec[kSalLuna].set(corvalt::Currency::fromDouble(Rot(oreZi * p.ZiNorm * rec[kTarifOrar].number(), 0, 1)));

    // Starts at 0 and is stored in every case, so a month without CuL285 clears an earlier rate.
    double l285 = 0;
    if (p.CuL285 != 0) {
        const double salar = rec[kSalar].number();
        if (p.CuL285_OUG19 != 0 && p.CuL285_OUG19_74 != 0) {
            l285 = kTarifPeOra(salar, averageHours, -1);
        } else {
            // The reduction is rounded at each step: 4000 becomes 3000, then 3450. The result s is
            // the starting point for the adjustments that follow.
            const double s = Rot(115 * Rot(75 * salar / 100, 3, 1) / 100, 3, 1);
            l285 = kTarifPeOra(s, averageHours, -1);
            if (p.CuL285_OUG19 != 0) l285 = kTarifPeOra(Rot(108 * s / 100, 3, 1), averageHours, -1);
            if (p.CuL285_OUG19_74 != 0)
                l285 = kTarifPeOra(Rot(107.4 * Rot(108 * s / 100, 3, 1) / 100, 3, 1), averageHours, -1);
        }
    }
    setDouble(rec, kTOrarL285, l285);
}

namespace {

// The hourly base chosen by mode m; `read` gives a field's value as the selector
// returns it.
template <class Read, class T>
Value hourlyBase(const MonthParams& p, const char* function, const PayRecord& rec, int m, int16_t showMsg,
                 const Column<T>& zeroWhen, Read read, const CallScope& scope) {
    // Mode 4 of ModKSpor is also the one in which kTarifeOrare builds the reference salary, so the
    // reference fields are read under the same condition.
    const bool reference = Num0(p.ModKSpor) == 4;
    auto perHour = [&](double days) {
        // A zero in the caller's chosen field gives 0 before any division. Night work passes
        // kOreNoapte and free days pass kOreZi, so for the latter error 11 can only come from a
        // zero number of days.
        if (Num0(read(zeroWhen)) == 0) return Value(0.0);
        const double hours = Num0(read(kOreZi)) * days;
        if (hours == 0) throw corvalt::Error(11, QLatin1String(function), QStringLiteral("Division by zero"));
        return Value(Num0(read(kSalar)) / hours);
    };
    switch (m) {
        case 0:
            return read(reference ? kTarifOrarRef : kTarifOrar);
        case 1:
            return read(reference ? kTOMedRef : kTOMed);
        case 2:
            return read(reference ? kTOLunRef : kTOLun);
        case 3:
            // kTOrarL285 is offered in reference mode alone; otherwise the break leads to the
            // message for modes that are not implemented.
            if (reference) return read(kTOrarL285);
            break;
        case 4:
            return perHour(p.ZiNorm);
        case 5:
            return perHour(double(p.NMZL));
        default:
            break;
    }
    const QString sentence =
        QStringLiteral("Neimplementat in ") + QLatin1String(function) + QStringLiteral(" ...");
    if (showMsg == -1) Tell(sentence + kLf2 + QStringLiteral("Eroare"), kTitle, kWarningIcon);
    // Recorded whatever showMsg says; the 0 returned makes the night or free-day amount 0.
    scope.fail(kDataErrorNumber, sentence);
    return Value(int16_t(0));
}

}  // namespace

// Supplies kLeiNoapte with its hourly base. No exception from the calculation gets out: it is
// logged, boxed regardless of showMsg, recorded, and answered with 0.
Value kBzNoapte(const MonthParams& p, const PayRecord& rec, const PayRecord&, int16_t showMsg) {
    CallScope scope("kBzNoapte");
    // Declared outside the try so that the catch can write it to the log; it is still the default
    // Value if hourlyBase threw.
    Value result;
    try {
        auto read = [&](const auto& f) {
            Value v = rec[f].value();
            // A Null field is read as zero here, which is the difference from the reader in
            // kBzZLib.
            return modGenerals::NzZero(v);
        };
        result = hourlyBase(p, "kBzNoapte", rec, int(Num0(p.BzSpNoapte)), showMsg, kOreNoapte, read, scope);
        return result;
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("[Eroare - kBzNoapte %1]").arg(e.number()) + e.description(),
                        QStringLiteral(" - kBzNoapte=") + result.toText());
        Tell(
            QStringLiteral("Eroare la calculul bazei sporului de noapte sau eroare netratata ...") + kLf2 +
                QStringLiteral("Eroare tarif orar"),
            kTitle, kStopIcon);
        scope.fail(e);
        return Value(int16_t(0));
    }
}

// Supplies kLeiZlib with its base, handling failures as kBzNoapte does.
Value kBzZLib(const MonthParams& p, const PayRecord& rec, const PayRecord&, int16_t showMsg) {
    CallScope scope("kBzZLib");
    Value result;
    try {
        // Fields are passed on unchanged, so in modes 0 to 3 a Null rate is returned as Null; the
        // divisions in hourlyBase still count Null as 0.
        auto read = [&](const auto& f) { return rec[f].value(); };
        result = hourlyBase(p, "kBzZLib", rec, int(Num0(p.BzSpZLib)), showMsg, kOreZi, read, scope);
        return result;
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("[Eroare kBzZlib - %1]").arg(e.number()) + e.description(),
                        QStringLiteral(" - kBzZLib=") + result.toText());
        Tell(
            QStringLiteral("Eroare la calculul baze pentru ore lucrate in zile libere sau eroare "
                           "netratata ...") +
                kLf2 + QStringLiteral("Eroare tarif orar"),
            kTitle, kStopIcon);
        scope.fail(e);
        return Value(int16_t(0));
    }
}

}  // namespace myModSF

}  // namespace corvalt::pay
