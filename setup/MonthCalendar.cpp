#include "setup/MonthCalendar.h"

#include <QDate>

#include "schema/PublicHolidays.h"
#include "shell/DBUtils.h"

namespace corvalt::setup {

QString CalendarDayValues(const QDate& day) {
    static const char* const names[] = {"Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sambata", "Duminica"};
    const int weekday = day.isValid() ? day.dayOfWeek() : 1;
    const QString name = QLatin1String(names[weekday - 1]);
    const QString holiday = corvalt::schema::PublicHoliday(day);
    if (!holiday.isEmpty())
        return QStringLiteral(", 0, 1, '") + name + QStringLiteral(" - ") + DBUtils::QuoteSql(holiday) +
               QLatin1Char('\'');
    if (weekday == 6) return QStringLiteral(", 0, 0, '") + name + QLatin1Char('\'');
    if (weekday == 7) return QStringLiteral(", 0, 1, '") + name + QLatin1Char('\'');
    return QStringLiteral(", 1, 0, '") + name + QLatin1Char('\'');
}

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

}  // namespace corvalt::setup
