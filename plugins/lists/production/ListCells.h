// The texts the production lists write into their cells: a field of the current
// row, its text as stored, a whole number, a phase number in four digits, a day
// as dd/mm/yyyy, a clock time "h:mm", and the day a date box's year-month-day
// text names.
#pragma once

#include <QDate>
#include <QString>

#include <cmath>
#include <memory>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"

namespace corvalt::plugins::quillar929::cells {

inline corvalt::Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(corvalt::Value(QLatin1String(name)))->Value();
}

inline QString stored(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

inline double number(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

inline qint64 whole(const corvalt::Value& v) {
    return qint64(std::llround(number(v)));
}

inline QString fourDigits(qint64 v) {
    return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
}

inline QString dayText(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    const corvalt::Date d = v.toDate();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// The hour as stored, ":", the minute in two digits (7 and 5 give 7:05).
inline QString clock(const corvalt::Value& hour, const corvalt::Value& minute) {
    return QString::number(whole(hour)) + QLatin1Char(':') + QStringLiteral("%1").arg(whole(minute), 2, 10, QLatin1Char('0'));
}

// The date a box's year-month-day text names: characters 1-4, 6-7 and the last two.
inline QDate boxDate(const QString& ymd) {
    bool y = false, m = false, d = false;
    const int year = ymd.mid(0, 4).toInt(&y);
    const int month = ymd.mid(5, 2).toInt(&m);
    const int day = ymd.right(2).toInt(&d);
    return y && m && d ? QDate(year, month, day) : QDate();
}

// The box's text as dd/mm/yyyy.
inline QString boxDay(const QString& ymd) {
    return ymd.right(2) + QLatin1Char('/') + ymd.mid(5, 2) + QLatin1Char('/') + ymd.mid(0, 4);
}

}  // namespace corvalt::plugins::quillar929::cells
