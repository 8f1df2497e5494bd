// A month's calendar as it is first written: one row a day in pCaLun (or its archive
// twin), Monday to Friday a working day (TipZ 1), Saturday and Sunday free, Sunday a
// holiday (ZiSrb 1), the weekday's name in Obs. A public holiday is free and a
// holiday whatever its weekday, its name after the weekday's. The unit's creation
// writes its start month's calendar so, and the month's opening every later one; both
// keep the count of its working days in the month's parameters (WorkingDaysSql).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QDate;

namespace corvalt::setup {

// The values of a day's row after its key: ", TipZ, ZiSrb, 'Obs'".
QString CalendarDayValues(const QDate& day);

// The month's INSERT statements, one a day in day order, with `oper` as Oper;
// `archive` writes them into pArhCaLun.
QStringList MonthCalendarSql(int32_t unit, int year, int month, const QString& oper, bool archive = false);

// The working days of the month's calendar as MonthCalendarSql writes it: Monday to
// Friday, less the public holidays among them; 0 for a month that does not exist.
int CalendarWorkingDays(int year, int month);

// The working days of the year's calendars (CalendarWorkingDays of its twelve months).
int YearWorkingDays(int year);
// The mean working days of a month of the year: its working days over 12, to two
// decimals (2027: 252 / 12 = 21). The divisor of an hourly rate over an average month
// ("Numar mediu zile lucratoare") that a new unit and each January propose.
double YearMeanWorkingDays(int year);
// The statement that keeps `mean` as the month's mean working days (nmzl of pCfgLuna).
QString MeanWorkingDaysSql(int32_t unit, int year, int month, double mean);

// The statements that keep `days` as the month's working days in its parameters
// (pCfgLuna): ZiNorm first, then, with `mean`, the mean working days (nmzl) the same
// number. The month's calendar window writes them on confirmation, the opening of a
// month from what it confirmed, the unit's creation from its start month's calendar.
QStringList WorkingDaysSql(int32_t unit, int year, int month, double days, bool mean);

}  // namespace corvalt::setup
