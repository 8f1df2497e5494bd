// The Romanian public holidays of the Labour Code: the fixed dates, each from the
// year the law added it, and the movable feasts of the Orthodox Easter (Good Friday,
// Easter Sunday and Monday, Pentecost Sunday and Monday). The calendar of a new month
// marks them as free days, and the days of active contract leave them out.
#pragma once

#include <QDate>
#include <QString>

namespace corvalt::schema {

// The Orthodox Easter Sunday of `year` in the Gregorian calendar: the Julian date of
// the feast, moved by the days the two calendars are apart in that century.
inline QDate OrthodoxEaster(int year) {
    const int a = year % 4, b = year % 7, c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    const int apart = year / 100 - year / 400 - 2;
    return QDate(year, month, day).addDays(apart);
}

// The name of the public holiday on `date`, empty for any other day.
inline QString PublicHoliday(const QDate& date) {
    if (!date.isValid()) return QString();
    const int y = date.year();
    struct Fixed {
        int month, day, since;
        const char* name;
    };
    static const Fixed fixed[] = {
        {1, 1, 0, "Anul Nou"},
        {1, 2, 0, "Anul Nou"},
        {1, 6, 2024, "Boboteaza"},
        {1, 7, 2024, "Sfantul Ioan"},
        {1, 24, 2017, "Unirea Principatelor"},
        {5, 1, 0, "Ziua Muncii"},
        {6, 1, 2017, "Ziua Copilului"},
        {8, 15, 0, "Adormirea Maicii Domnului"},
        {11, 30, 2012, "Sfantul Andrei"},
        {12, 1, 0, "Ziua Nationala"},
        {12, 25, 0, "Craciunul"},
        {12, 26, 0, "Craciunul"},
    };
    for (const Fixed& f : fixed)
        if (date.month() == f.month && date.day() == f.day && y >= f.since) return QLatin1String(f.name);
    const qint64 fromEaster = OrthodoxEaster(y).daysTo(date);
    if (fromEaster == -2 && y >= 2018) return QStringLiteral("Vinerea Mare");
    if (fromEaster == 0 || fromEaster == 1) return QStringLiteral("Pastele");
    if (fromEaster == 49 || fromEaster == 50) return QStringLiteral("Rusaliile");
    return QString();
}

// A working day of the law: Monday to Friday and no public holiday.
inline bool LegalWorkingDay(const QDate& date) {
    return date.isValid() && date.dayOfWeek() <= 5 && PublicHoliday(date).isEmpty();
}

}  // namespace corvalt::schema
