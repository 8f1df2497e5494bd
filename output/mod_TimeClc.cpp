/*
 * Time is held here in two forms: a span as a Currency whose raw value counts 10000 for an hour
 * and 100 for a minute, and a clock time as minutes since midnight. The span functions work on the
 * raw integer, and OreMinToOre is where hh.mm becomes decimal hours. GetTimpNorm takes the values
 * of a recordset row to TimpNorm, whose text NormFromText can read back. Nothing is kept between
 * calls, but GetTimpNorm reads the global GCf_MkTEch for the resolution.
 */
#include "output/mod_TimeClc.h"

#include <QDate>

#include <cmath>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::output::mod_TimeClc {

using modGenerals::RoundHalfUp;
using modGenerals::Val;

namespace {

constexpr int kMorningEnd = 360;     // 06:00
constexpr int kEveningStart = 1320;  // 22:00

QString twoDigits(int64_t n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Half up to a whole number, as the pay rounding does it.
int64_t roundWhole(double v) {
    return int64_t(RoundHalfUp(corvalt::Value(v), 0));
}

}  // namespace

// Counting from one first of the month to the next leaves leap years to QDate.
int16_t GetNrZileLuna(int16_t year, int16_t month) {
    const QDate first(year, month, 1);
    const QDate next = month == 12 ? QDate(year + 1, 1, 1) : QDate(year, month + 1, 1);
    return int16_t(first.daysTo(next));
}

corvalt::Currency OreMinToOre(corvalt::Currency span) {
    const int64_t raw = span.raw();
    const int64_t scale = corvalt::Currency::Scale;
    int64_t h = raw / scale;
    if (raw < 0 && raw % scale != 0) --h;
    // For 7.30 the raw remainder is 3000, which is 30 minutes or 0.5 hours.
    const double minutes = double(raw - h * scale) / 100.0;
    return corvalt::Currency::fromDouble(double(h) + minutes / 60.0);
}

corvalt::Currency GetInterval(int16_t h1, int16_t m1, int16_t h2, int16_t m2) {
    int64_t raw = int64_t(h2 - h1) * 10000 + int64_t(m2 - m1) * 100;
    // A borrowed hour is worth 60 minutes, not 100: 08:50 to 10:10 first gives 16000, and less
    // 4000 it is 1.20.
    if (m2 < m1) raw -= 4000;
    if (raw <= 0) raw += 240000;
    return corvalt::Currency::fromRaw(raw);
}

int16_t GetMinNoapte(int16_t h1, int16_t m1, int16_t h2, int16_t m2) {
    const int a = h1 * 60 + m1;
    const int b = h2 * 60 + m2;
    const bool aMorning = a < kMorningEnd, aEvening = a >= kEveningStart;
    if (a < b) {
        // A start at 22:00 is already night while an end at 22:00 is not; at 06:00 it is the
        // reverse.
        const bool bMorning = b <= kMorningEnd, bEvening = b > kEveningStart;
        if (aMorning && bMorning) return int16_t(b - a);
        // 960 is the day from 06:00 to 22:00, so 05:00 to 23:00 leaves 120.
        if (aMorning && bEvening) return int16_t(b - a - 960);
        if (aMorning) return int16_t(kMorningEnd - a);
        if (aEvening) return int16_t(b - a);
        if (bEvening) return int16_t(b - kEveningStart);
        return 0;
    }
    // The span runs past midnight: from a to the end of the day, then up to b.
    const bool bMorning = b <= kMorningEnd, bEvening = b > kEveningStart;
    if (aMorning) return int16_t(b - a + 480);  // b <= a, so b lies in the morning too
    if (aEvening && bMorning) return int16_t(b - a + 1440);
    if (aEvening && bEvening) return int16_t(b - a + 480);
    // 1800 is 06:00 of the next day, counted from the first midnight.
    if (aEvening) return int16_t(1800 - a);
    if (bMorning) return int16_t(b + 120);
    return 480;
}

int64_t SpanMinutes(corvalt::Currency span) {
    const int64_t raw = span.raw();
    return raw / 10000 * 60 + (raw % 10000) / 100;
}

QString TimpNorm(const QString& timpNorm, const corvalt::Value& bucNorm, int16_t pieces, bool seconds) {
    const double hh = Val(timpNorm.left(2));
    const double mm = Val(timpNorm.right(2));
    const double perPieces = bucNorm.toDouble();
    if (seconds) {
        const double norm = hh * 3600 + mm * 60;
        const int64_t total = roundWhole(norm / perPieces * pieces);
        if (total > 86400) return QStringLiteral(" 0:00:00");
        return twoDigits(total / 3600) + QLatin1Char(':') + twoDigits(total % 3600 / 60) + QLatin1Char(':') +
               twoDigits(total % 60);
    }
    const double norm = hh * 60 + mm;
    // Rounding comes after the scaling: 00:10 for 1 piece makes 120 minutes for 12 pieces, shown
    // as 02:00.
    const int64_t total = roundWhole(norm / perPieces * pieces);
    // Exactly 24 hours still passes and reads 24:00.
    if (total > 1440) return QStringLiteral(" 0:00");
    return twoDigits(total / 60) + QLatin1Char(':') + twoDigits(total % 60);
}

QString GetTimpNorm(stravon::DBRecordset& row, int16_t pieces) {
    if (row.IsEmpty()) return QStringLiteral(" 0");
    return TimpNorm(row.Fields()->Item(QStringLiteral("Timp_Norm"))->Value().toText(),
                    row.Fields()->Item(QStringLiteral("Buc_Norm"))->Value(), pieces, GCf_MkTEch != 0);
}

int64_t NormFromText(const QString& text, bool seconds) {
    const int64_t hh = int64_t(Val(text.left(2)));
    if (seconds) return hh * 3600 + int64_t(Val(text.mid(3, 2))) * 60 + int64_t(Val(text.right(2)));
    return hh * 60 + int64_t(Val(text.right(2)));
}

}  // namespace corvalt::output::mod_TimeClc
