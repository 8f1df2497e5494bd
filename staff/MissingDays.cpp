// The working days an employment leaves out of the working month.
#include "staff/MissingDays.h"

#include <algorithm>
#include <set>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::staff {

namespace {

QString monthKey() {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

// The working days of the month's calendar; empty when the month has none.
std::set<int> calendarWorkingDays() {
    std::set<int> days;
    // A null recordset leaves the set empty, which MissingWorkingDays takes as a month without a
    // calendar.
    auto rs = DBConn->Execute(QStringLiteral("SELECT Ziua FROM pCaLun") + monthKey() + QStringLiteral(" AND TipZ=1"));
    for (; rs && !rs->Eof(); rs->MoveNext()) days.insert(rs->Fields()->Item(0)->Value().toInt32());
    return days;
}

}  // namespace

// A value that cannot be read as a date gives the same invalid date as Null or Empty, so callers
// need only isValid().
QDate DateOf(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return QDate();
    try {
        return QDate::fromString(v.toDate().toIso(), Qt::ISODate);
    } catch (const corvalt::Error&) {
        return QDate();
    }
}

int MissingWorkingDays(const QDate& hire, const QDate& leave) {
    const QDate f(GCf_A_s, GCf_L_s, 1);
    // Adding a month and stepping back a day finds the last day whatever the month's length.
    const QDate l = f.addMonths(1).addDays(-1);
    const auto within = [&](const QDate& d) { return d.isValid() && d >= f && d <= l; };
    if (!within(hire) && !within(leave)) return -1;
    const std::set<int> calendar = calendarWorkingDays();
    // Both ends are counted, and a range that ends before it starts gives 0. For a hire on the
    // 1st, the range up to the day before is empty, so nothing is missing.
    const auto working = [&](const QDate& from, const QDate& to) {
        int n = 0;
        for (QDate d = from; d <= to; d = d.addDays(1))
            if (calendar.empty() ? d.dayOfWeek() <= 5 : calendar.count(d.day()) > 0) ++n;
        return n;
    };
    int days = -1;
    if (!hire.isValid() && within(leave))
        days = working(leave, l);
    else if (!leave.isValid() && within(hire))
        days = working(f, hire.addDays(-1));
    else if (hire.isValid() && hire < f && within(leave))
        days = working(leave, l);
    else if (within(hire) && within(leave))
        days = working(f, hire.addDays(-1)) + working(leave, l);
    // The cap keeps GCf_ZiNorm less the missing days from going below zero in StartMonthHours.
    return days < 0 ? -1 : std::min<int>(days, GCf_ZiNorm);
}

void StartMonthHours(int32_t marca, const QDate& hire, const QDate& leave) {
    // The -1 answer becomes 0 here, so the row gets the full norm. With GCf_ZiNorm 21 and 5
    // missing days the statement sets OreEfLuc=16*Ore_Zi and ZLipsa=5; Ore_Zi is read from the row
    // itself, so it must be filled in before this runs.
    const int missing = std::max(0, MissingWorkingDays(hire, leave));
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=%1*Ore_Zi, ZLipsa=%2").arg(GCf_ZiNorm - missing).arg(missing) +
                    monthKey() + QStringLiteral(" AND Marca=%1").arg(marca));
}

}  // namespace corvalt::staff
