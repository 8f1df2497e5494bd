/*
 * Keeps running totals in properties of the record set's own fields, and turns hour values into
 * minutes or seconds and back into text. The totals live with the record set, so InitLevelTotals
 * has to add the properties before the other calls look them up. Level 1 takes in rows; when a
 * group closes, AddLevelTotals for the next level passes its sums up, and only then may
 * ResetLevelTotals clear it. Init, add and reset need the same tariff value for one record set.
 */
#include "plugins/lists/production/LevelTotals.h"

#include <cmath>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/production/ProductionContext.h"

namespace corvalt::plugins::quillar929 {

namespace {

using corvalt::Value;

// The order matters: fieldCount takes a prefix of this array, so the three fields kept in both
// modes come first.
const char* const kFields[] = {"Ore", "Real_Faza", "LeiRz_Faza", "Buc_Faza", "Ore_Ech"};

int fieldCount(bool tariff) {
    return tariff ? 3 : 5;
}

QString levelName(int level) {
    return QStringLiteral("Level") + QString::number(level);
}

std::shared_ptr<stravon::DBProperty> levelOf(const Recordset& rs, const char* field, int level) {
    return rs->Fields()->Item(Value(QLatin1String(field)))->Properties()->Item(Value(levelName(level)));
}

// A null or empty cell counts as 0, so such a row leaves the total as it was.
double plain(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

QString text(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Whole hours and the hundredths of an Ore value, exactly (the column keeps four
// decimals): Int() takes the floor, as for a negative correction.
void split(const Value& ore, qint64& hours, double& hundredths) {
    // raw() is the amount times 10000: 7.30 gives 73000, so 7 hours and 30 hundredths. Adding 9999
    // before dividing rounds a negative amount down: -7.30 gives -8 and 70, which keeps the
    // hundredths from going below 0.
    const qint64 raw = ore.isNull() || ore.isEmpty() ? 0 : ore.toCurrency().raw();
    hours = raw >= 0 ? raw / 10000 : -((-raw + 9999) / 10000);
    hundredths = double(raw - hours * 10000) / 100.0;
}

qint64 whole(double v) {
    return qint64(std::nearbyint(v));
}

QString twoDigits(qint64 v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

void InitLevelTotals(const Recordset& rs, int levelCount, bool tariff) {
    for (int k = 1; k <= levelCount; ++k)
        for (int i = 0; i < fieldCount(tariff); ++i)
            rs->Fields()->Item(Value(QLatin1String(kFields[i])))->AddProperty(levelName(k), Value(0.0));
}

void AddLevelTotals(const Recordset& rs, int level, bool tariff) {
    // Reads the sums of the level below, so that level has to be complete and not yet reset.
    if (level > 1) {
        for (int i = 0; i < fieldCount(tariff); ++i) {
            const auto into = levelOf(rs, kFields[i], level);
            into->setValue(Value(into->Value().toDouble() + levelOf(rs, kFields[i], level - 1)->Value().toDouble()));
        }
        return;
    }
    auto add = [&](const char* field, double v) {
        const auto p = levelOf(rs, field, 1);
        p->setValue(Value(p->Value().toDouble() + v));
    };
    const auto& fields = rs->Fields();
    add("Ore", OreMinutes(fields->Item(Value(QStringLiteral("Ore")))->Value()));
    add("Real_Faza", plain(fields->Item(Value(QStringLiteral("Real_Faza")))->Value()));
    add("LeiRz_Faza", plain(fields->Item(Value(QStringLiteral("LeiRz_Faza")))->Value()));
    // In tariff mode the two remaining fields were given no level properties to add to.
    if (tariff) return;
    add("Buc_Faza", plain(fields->Item(Value(QStringLiteral("Buc_Faza")))->Value()));
    // The switch sets the unit of the sum, so it has to stay the same from the first row to the
    // last.
    add("Ore_Ech", OreEchUnits(text(fields->Item(Value(QStringLiteral("Ore_Ech")))->Value()), Month().MkTEch != 0));
}

void ResetLevelTotals(const Recordset& rs, int level, bool tariff) {
    for (int i = 0; i < fieldCount(tariff); ++i) levelOf(rs, kFields[i], level)->setValue(Value(0.0));
}

double LevelTotal(const Recordset& rs, const QString& field, int level) {
    return rs->Fields()->Item(Value(field))->Properties()->Item(Value(levelName(level)))->Value().toDouble();
}

double OreMinutes(const Value& ore) {
    qint64 hours = 0;
    double hundredths = 0;
    split(ore, hours, hundredths);
    return 60.0 * double(hours) + hundredths;
}

double OreEchUnits(const QString& text, bool seconds) {
    auto val = [](const QString& part) { return double(corvalt::plugins::listcore::LeadingNumber(part)); };
    // "01:02:03" gives 3600 + 120 + 3 = 3723; without seconds, "07:45" gives 420 + 45 = 465.
    if (seconds) return 3600.0 * val(text.mid(0, 2)) + 60.0 * val(text.mid(3, 2)) + val(text.right(2));
    return 60.0 * val(text.mid(0, 2)) + val(text.right(2));
}

QString HoursMinutes(double minutes) {
    // Rounding comes before the split, so 119.6 becomes 120 and prints as 2:00 rather than 1:60.
    const qint64 m = whole(minutes);
    return QString::number(m / 60) + QLatin1Char(':') + twoDigits(m % 60);
}

QString HoursMinutesSeconds(double seconds) {
    const qint64 s = whole(seconds);
    return QString::number(s / 3600) + QLatin1Char(':') + twoDigits((s % 3600) / 60) + QLatin1Char(':') +
           twoDigits((s % 3600) % 60);
}

QString RowHours(const Value& ore) {
    qint64 hours = 0;
    double hundredths = 0;
    split(ore, hours, hundredths);
    return QString::number(hours) + QLatin1Char(':') + twoDigits(whole(hundredths));
}

}  // namespace corvalt::plugins::quillar929
