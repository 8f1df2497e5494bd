/*
 * Builds the SQL text for a month's calendar rows and working-day parameters, and counts working
 * days. Nothing is executed here: callers get the statements and run them. Rows and counts both
 * ask LegalWorkingDay about each day, so the stored calendar and the stored totals agree.
 */
#include "setup/MonthCalendar.h"

#include <QDate>

#include <cmath>

#include "schema/PublicHolidays.h"
#include "shell/DBUtils.h"

namespace corvalt::setup {

QString CalendarDayValues(const QDate& day) {
    static const char* const names[] = {"Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sambata", "Duminica"};
    // An invalid date has weekday 0, which would index before the names; it is treated as Monday
    // instead.
    const int weekday = day.isValid() ? day.dayOfWeek() : 1;
    const QString holiday = corvalt::schema::PublicHoliday(day);
    QString obs = QLatin1String(names[weekday - 1]);
    if (!holiday.isEmpty()) obs += QStringLiteral(" - ") + holiday;
    const bool working = corvalt::schema::LegalWorkingDay(day);
    // Saturday is not marked as a rest day unless a public holiday falls on it; Sunday always is.
    const bool rest = !holiday.isEmpty() || weekday == 7;
    return QStringLiteral(", %1, %2, '").arg(working ? 1 : 0).arg(rest ? 1 : 0) + DBUtils::QuoteSql(obs) +
           QLatin1Char('\'');
}

// Each statement is head, day number, day values and tail. CalendarDayValues brings its own
// leading comma and closing quote, so the pieces must keep this order. An invalid year or month
// gives an empty list.
QStringList MonthCalendarSql(int32_t unit, int year, int month, const QString& oper, bool archive) {
    const QString head = QStringLiteral("INSERT INTO p") + (archive ? QStringLiteral("Arh") : QString()) +
                         QStringLiteral("CaLun (Cod_Unit, Anul, Luna, Ziua, TipZ, ZiSrb, Obs, Oper) VALUES(") +
                         QString::number(unit) + QLatin1Char(',') + QString::number(year) + QLatin1Char(',') +
                         QString::number(month) + QLatin1Char(',');
    const QString tail = QStringLiteral(",'") + DBUtils::QuoteSql(oper) + QStringLiteral("')");
    QStringList statements;
    const QDate first(year, month, 1);
    if (!first.isValid()) return statements;
    for (int d = 1; d <= first.daysInMonth(); ++d)
        statements << head + QString::number(d) + CalendarDayValues(QDate(year, month, d)) + tail;
    return statements;
}

int CalendarWorkingDays(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return 0;
    int days = 0;
    for (int d = 1; d <= first.daysInMonth(); ++d)
        if (corvalt::schema::LegalWorkingDay(QDate(year, month, d))) ++days;
    return days;
}

int YearWorkingDays(int year) {
    int days = 0;
    for (int month = 1; month <= 12; ++month) days += CalendarWorkingDays(year, month);
    return days;
}

double YearMeanWorkingDays(int year) {
    // Scaling by 100 before rounding keeps two decimals: 251 days give 2091.67, rounded to 2092,
    // so 20.92.
    return std::round(YearWorkingDays(year) * 100.0 / 12.0) / 100.0;
}

QString MeanWorkingDaysSql(int32_t unit, int year, int month, double mean) {
    return QStringLiteral("UPDATE pCfgLuna SET nmzl=") + QString::number(mean, 'g', 10) +
           QStringLiteral(" WHERE Cod_Unit=") + QString::number(unit) + QStringLiteral(" AND Anul=") +
           QString::number(year) + QStringLiteral(" AND Luna=") + QString::number(month);
}

QStringList WorkingDaysSql(int32_t unit, int year, int month, double days, bool mean) {
    const QString where = QStringLiteral(" WHERE Cod_Unit=") + QString::number(unit) + QStringLiteral(" AND Anul=") +
                          QString::number(year) + QStringLiteral(" AND Luna=") + QString::number(month);
    // Ten significant digits without trailing zeros, with a point whatever the locale: 21 is
    // written "21" and 20.92 stays "20.92".
    const QString n = QString::number(days, 'g', 10);
    QStringList statements = {QStringLiteral("UPDATE pCfgLuna SET ZiNorm=") + n + where};
    if (mean) statements << QStringLiteral("UPDATE pCfgLuna SET nmzl=") + n + where;
    return statements;
}

}  // namespace corvalt::setup
