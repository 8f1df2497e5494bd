/*
 * Turns the configuration globals and the month's rates into what the timesheet shows and counts:
 * slot kinds, column list, captions, formats, base texts, days and tickets. One cell of GCf_Sp is
 * read at a time, a slot's kind is decided from such cells, and both the slot lists and the column
 * list build on that decision. Nothing is kept between calls, so a changed configuration takes
 * effect at the next call.
 */
#include "time/monthly/PontajRules.h"

#include <cmath>

#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

namespace {

// The columns of GCf_Sp.
enum SpCol { kActiv = 0, kPeOre = 4, kPr = 6, kTran = 7, kSFL = 8, kSFZ = 9, kInPon = 13 };

// The first index of GCf_Sp is the column from SpCol, the second the slot. A cell outside the
// table reads as 0, so slots beyond a short or empty table count as inactive.
double sp(int col, int slot) {
    if (GCf_Sp.rows() <= col || GCf_Sp.cols() <= slot) return 0;
    return Num(GCf_Sp(col, slot));
}

QString fmt(double v, const QString& pattern) {
    return corvalt::Format(Value(v), pattern);
}

bool containsNoCase(const QString& text, const QString& part) {
    return text.contains(part, Qt::CaseInsensitive);
}

}  // namespace

double Num(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

// The first matching test wins, so their order matters. With kActiv 1, kPeOre 0, kPr 10, kSFL 50
// and kInPon 1, the percentage test fails on the sum of 50 and the slot is NotGranted; with the 50
// in kSFZ and kSFL 0 it is None.
SporKind KindOfSlot(int slot) {
    if (sp(kActiv, slot) <= 0) return SporKind::None;
    if (sp(kPeOre, slot) > 0) return SporKind::Hours;
    if (sp(kPr, slot) > 0 && sp(kTran, slot) == 0 && sp(kSFL, slot) + sp(kSFZ, slot) == 0 && sp(kInPon, slot) > 0)
        return SporKind::Percent;
    if (sp(kSFL, slot) > 0 && sp(kInPon, slot) > 0) return SporKind::NotGranted;
    return SporKind::None;
}

// Asked for None, this returns the inactive slots too, since KindOfSlot gives both the same kind.
std::vector<int> SlotsOfKind(SporKind kind) {
    std::vector<int> out;
    for (int i = 0; i < 30; ++i)
        if (KindOfSlot(i) == kind) out.push_back(i);
    return out;
}

// Every piece brings its own leading comma, so the result can only follow a column already named
// in the statement. Each call also writes the list to the execution log.
QString ExtColumnList() {
    QString l = QStringLiteral(",Lei_75,Zile75,LZ75,ZileTM,LZTM,LeiTM") + QStringLiteral(",CuReal");
    if (Num(GCf_CuAcoReg) > 0)
        l += QStringLiteral(",OreAcord,LeiAcord,OreRegie,LeiRegie,RealBN,Realiz,LeiReal, OreRegieAcordate, OreRealizari");
    if (Num(GCf_CuPrReal) > 0) l += QStringLiteral(",ProcReal");
    l += QStringLiteral(",LeiReal");
    for (int i = 0; i < 30; ++i) {
        // Activity is tested apart from the kind because an active slot of kind None still needs
        // its Lei_Sp and Sum_Sp columns.
        if (sp(kActiv, i) <= 0) continue;
        switch (KindOfSlot(i)) {
            case SporKind::Hours: l += QStringLiteral(",Ore_Sp%1").arg(i); break;
            case SporKind::Percent: l += QStringLiteral(",Pr_Sp%1").arg(i); break;
            case SporKind::NotGranted: l += QStringLiteral(",neac_sp%1").arg(i); break;
            case SporKind::None: break;
        }
        l += QStringLiteral(",Lei_Sp%1,Sum_Sp%1").arg(i);
    }
    l += QStringLiteral(",Penal");
    if (Num(GCf_CuOreZLib) > 0) l += QStringLiteral(",OreZLib,LeiZLib");
    if (Num(GCf_CuPlCuOra) > 0) l += QStringLiteral(",OreCuOra,LeiOra,LeiCuOra");
    if (Num(GCf_CuOreGarda) > 0) {
        if (Num(GCf_CuExcGarda) > 0) l += QStringLiteral(",ExcGarda,BazaGarda");
        l += QStringLiteral(",OreGarda,OreGarda2,OreGarda3,OreGarda4,LeiGarda");
        // GCf_BzGarda is searched as text for the names of the bases that guard pay builds on;
        // without it no base columns are added.
        const QString bz = GCf_BzGarda.isNull() || GCf_BzGarda.isEmpty() ? QString() : GCf_BzGarda.toText();
        if (!bz.isEmpty()) {
            for (int k = 0; k < GCf_SBz.cols(); ++k) {
                if (GCf_SBz.rows() == 0 || Num(GCf_SBz(0, k)) <= 0) continue;
                // The names in the text count from 1 and the columns from 0: "ProcInd1" brings
                // Pr_SalBz0. The increments below follow the same shift.
                if (containsNoCase(bz, QStringLiteral("ProcInd%1").arg(k + 1))) l += QStringLiteral(",Pr_SalBz%1").arg(k);
                if (containsNoCase(bz, QStringLiteral("Indemn%1").arg(k + 1))) l += QStringLiteral(",SalBz%1").arg(k);
            }
            for (int i = 0; i < 30; ++i)
                if (sp(kActiv, i) > 0 && containsNoCase(bz, QStringLiteral("ProcSpor%1").arg(i + 1)))
                    l += QStringLiteral(",Pr_Sp%1").arg(i);
        }
    }
    if (Num(GCf_CuOreNoapte) > 0) l += QStringLiteral(",OreNoapte,LeiNoapte");
    if (Num(GCf_CuOreSupli) > 0) l += QStringLiteral(",OreSup0,OreSup1,OreSup2,LeiSupli");
    l += QStringLiteral(",zConc,MedZCo1,LeiConc");
    if (Num(GCf_CuMedZCo2) > 0) l += QStringLiteral(",MedZCo2");
    l += QStringLiteral(",ZCompCoAnt");
    if (Num(GCf_CuCompConc) > 0) l += QStringLiteral(",ZCompConc,LeiCompConc");
    if (Num(GCf_CuEvFam) > 0) l += QStringLiteral(",ZEvFam,LZEvFam,LeiEvFam");
    if (Num(GCf_CuOblig) > 0) l += QStringLiteral(",ZOblig,LZOblig,LeiOblig");
    if (Num(GCf_CuIntre) > 0) l += QStringLiteral(",OreIntre,PrIntre,LeiIntre");
    if (Num(GCf_CuDeleg) > 0) l += QStringLiteral(",zDeleg,LZDeleg,LeiDeleg,ODeleg,LODeleg");
    if (Num(GCf_CuSoTeh) > 0) l += QStringLiteral(",ZSoTeh,LeiSoTeh");
    if (GCf_CuOreReduse > 0) l += QStringLiteral(",orereduse,bzorereduse,leiorereduse");
    if (Num(GCf_CuOreGreva) > 0) l += QStringLiteral(",oregreva");
    modApp::WriteExecLog(l);
    return l;
}

// The first row of GCf_FmtOreGarda holds the whole length, the second the decimals. k indexes the
// table directly and must be 0 to 3.
GuardFormat GuardBoxFormat(int k) {
    GuardFormat g;
    g.length = GCf_FmtOreGarda[0][size_t(k)];
    const int s = GCf_FmtOreGarda[1][size_t(k)];
    const QString hashes = QStringLiteral("###################0");
    const QString zeros = QStringLiteral("00000000000");
    if (s == 0) {
        g.format = hashes.right(g.length);
    } else {
        // The point takes one character of the length: length 5 with 2 decimals gives "#0" + "." +
        // "00". The lower bound of 0 matters because QString::right returns the whole string for a
        // negative count.
        g.format = hashes.right(std::max(0, g.length - s - 1)) + QLatin1Char('.') + zeros.right(s);
    }
    return g;
}

// Only the first box carries the words, the others just their percentage. Any n other than 2, 3 or
// 4 gives an empty caption.
QString GuardCaption(int k, int n) {
    const Value pr[4] = {GCf_PrGarda, GCf_PrGarda2, GCf_PrGarda3, GCf_PrGarda4};
    const QString p = pr[k].isNull() || pr[k].isEmpty() ? QString() : pr[k].toText().trimmed();
    if (n == 4) return k == 0 ? QStringLiteral("Ore garda(") + p + QStringLiteral("%)") : QStringLiteral("(") + p + QStringLiteral("%)");
    if (n == 2 || n == 3)
        return k == 0 ? QStringLiteral("Ore garda : (") + p + QStringLiteral("%)") : QStringLiteral("(") + p + QStringLiteral("%)");
    return QString();
}

QString RateFormat() {
    return GCf_InRon == 0 ? QStringLiteral("#######0.00") : QStringLiteral("#####0.0000");
}
QString DayBaseFormat() {
    return GCf_InRon == 0 ? QStringLiteral("######0.00") : QStringLiteral("####0.0000");
}
// Hour bases keep four decimals under either currency flag; only the number of optional leading
// digits differs.
QString HourBaseFormat() {
    return GCf_InRon == 0 ? QStringLiteral("######0.0000") : QStringLiteral("####0.0000");
}

// Modes 1 to 3 compute hourly rate * hours per day * factor: a rate of 10 with 8 hours and factor
// 0.75 gives 60. Modes 0 and 4 show the stored base, to which the factor is not applied.
std::optional<QString> DayBaseText(int mode, const Value& stored, const Rates& r, double factor, bool obligations) {
    const QString nullText = obligations ? QStringLiteral("0.00") : QStringLiteral("0");
    auto computed = [&](const Value& rate, bool lun) -> QString {
        // A missing monthly rate (mode 3) shows "0.00" even outside obligations, where the other
        // missing rates show "0".
        if (rate.isNull() || rate.isEmpty()) return lun || obligations ? QStringLiteral("0.00") : nullText;
        return fmt(Num(rate) * r.oreZi * factor, DayBaseFormat());
    };
    switch (mode) {
        case 0:
        case 4:
            return stored.isNull() || stored.isEmpty() ? nullText : fmt(Num(stored), DayBaseFormat());
        case 5:
            if (!obligations) return std::nullopt;
            return stored.isNull() || stored.isEmpty() ? nullText : fmt(Num(stored), DayBaseFormat());
        case 1: return computed(r.tarifOrar, false);
        case 2: return computed(r.toMed, false);
        case 3: return computed(r.toLun, true);
        default: return std::nullopt;
    }
}

// Unlike the day base, the rate is shown per hour, without hours per day or a factor. Mode 5 has
// no case here and leaves the box as it is.
std::optional<QString> HourBaseText(int mode, const Value& stored, const Rates& r) {
    auto computed = [&](const Value& rate, bool lun) -> QString {
        if (rate.isNull() || rate.isEmpty()) return lun ? QStringLiteral("0.00") : QStringLiteral("0");
        return fmt(Num(rate), HourBaseFormat());
    };
    switch (mode) {
        case 0:
        case 4:
            return stored.isNull() || stored.isEmpty() ? QStringLiteral("0") : fmt(Num(stored), HourBaseFormat());
        case 1: return computed(r.tarifOrar, false);
        case 2: return computed(r.toMed, false);
        case 3: return computed(r.toLun, true);
        default: return std::nullopt;
    }
}

double DaysOfHours(double hours, double oreZi) {
    if (oreZi <= 0) return 0;
    return modGenerals::Rot(Value(hours / oreZi), 0, Value(1.0));
}

// The month's stored days are already inside the year's total, so they come out before the typed
// ones go in: 3 typed, 10 in the year and 2 in the month give 3 + (10 - 2) = 11, plus both
// compensated figures.
double LeaveUsed(double typed, double storedYear, double storedMonth, double compensatedBefore,
                 double compensatedNow) {
    return typed + (storedYear - storedMonth) + compensatedBefore + compensatedNow;
}

// Each mode turns hours into days and caps them for a full month; modes 2 and 3 work from
// GCf_NrTicMasa and give 0 when it is not positive.
double TicketCount(double h, double oreZi, double oreNormat) {
    const double zi = GCf_ZiNorm;
    const double nr = GCf_NrTicMasa;
    double q = 0;
    switch (GCf_LimTicMasa) {
        case 0:
            q = oreZi == 0 ? 0 : std::min(h / oreZi, zi);
            break;
        case 1:
            q = oreNormat == 0 ? 0 : std::min(h / oreNormat, oreZi * zi / oreNormat);
            // The cap shrinks with a shorter day: with oreZi 4, oreNormat 8 and zi 21 it is 4 * 21
            // / 8 = 10.5, so 160 hours give 10.5 and not 20.
            break;
        case 2:
            q = nr <= 0 || oreZi == 0 ? 0 : std::min(h / oreZi, nr);
            break;
        case 3:
            // The ticket number is prorated by days worked: nr 20, 84 hours, oreNormat 8 and zi 21
            // give 20 * 10.5 / 21 = 10.
            q = nr <= 0 || oreNormat == 0 || zi == 0 ? 0 : std::min(nr * (h / oreNormat) / zi, oreZi * nr / oreNormat);
            break;
        default:
            q = 0;
    }
    // Four decimals are kept, so fractions of a ticket reach the caller; negative hours end as 0.
    q = std::round(q * 10000.0) / 10000.0;
    return q < 0 ? 0 : q;
}

}  // namespace corvalt::time::timemonthly
