// The days the declarations count for an employee of the month, as SQL over his pay
// row, whichever way his timesheet is kept.
//
// A timesheet kept in days fills the pay row's day box (ZileEfLuc); one kept in hours
// leaves it 0 and holds the hours worked (OreEfLuc), which the hours a day of the
// contract (Ore_Zi, 8 when not given) turn into days. The paid leave of the month (the
// days of rest leave ZConc, of family events ZEvFam and of the employee's duties
// ZOblig, on the month's extension row) is paid and carries the contributions like
// the days worked, so the declarations count it with them; the sick-leave days come
// from the certificates, apart.
#pragma once

#include <QString>

#include "schema/Schema.h"
#include "schema/SchemaModel.h"

namespace corvalt::schema {

// The days worked of the pay row `pay` (its alias), unrounded: the day box when kept,
// else the hours worked over the hours a day.
inline QString DaysWorkedSql(const QString& pay) {
    return QStringLiteral(
               "(CASE WHEN COALESCE(%1.ZileEfLuc, 0) > 0 THEN %1.ZileEfLuc * 1.0 "
               "ELSE COALESCE(%1.OreEfLuc, 0) * 1.0 / (CASE WHEN COALESCE(%1.Ore_Zi, 0) > 0 THEN %1.Ore_Zi ELSE 8 END) END)")
        .arg(pay);
}

// The hours worked of the pay row `pay`, unrounded: the hours box when kept, else the
// days of the day box times the hours a day.
inline QString HoursWorkedSql(const QString& pay) {
    return QStringLiteral(
               "(CASE WHEN COALESCE(%1.OreEfLuc, 0) > 0 THEN %1.OreEfLuc * 1.0 "
               "ELSE COALESCE(%1.ZileEfLuc, 0) * (CASE WHEN COALESCE(%1.Ore_Zi, 0) > 0 THEN %1.Ore_Zi ELSE 8 END) END)")
        .arg(pay);
}

// The paid leave days of the pay row `pay`, from the extension rows of `extensions` (a
// table name, or a parenthesised SELECT of Cod_Unit, Anul, Luna, Marca, ZConc, ZEvFam,
// ZOblig) of the same month and employee; 0 without one.
inline QString PaidLeaveDaysSql(const QString& pay, const QString& extensions) {
    return QStringLiteral(
               "(SELECT COALESCE(SUM(COALESCE(Ex.ZConc, 0) + COALESCE(Ex.ZEvFam, 0) + COALESCE(Ex.ZOblig, 0)), 0) "
               "FROM %2 Ex WHERE Ex.Cod_Unit = %1.Cod_Unit AND Ex.Anul = %1.Anul AND Ex.Luna = %1.Luna "
               "AND Ex.Marca = %1.Marca)")
        .arg(pay, extensions);
}

// The days of the month the declarations count as worked: the days worked and the
// paid leave, rounded half up to whole days.
inline QString DeclaredDaysSql(const QString& pay, const QString& extensions) {
    return QStringLiteral("CAST(ROUND(%1 + %2) AS INTEGER)").arg(DaysWorkedSql(pay), PaidLeaveDaysSql(pay, extensions));
}

// The extension rows of the working month or of the archive, for the templates whose
// text says which by @InArh.
inline QString ExtensionsOfTemplateMonth() {
    return QStringLiteral(
        "(SELECT Cod_Unit, Anul, Luna, Marca, ZConc, ZEvFam, ZOblig FROM pExtensii WHERE @InArh = 0 UNION ALL "
        "SELECT Cod_Unit, Anul, Luna, Marca, ZConc, ZEvFam, ZOblig FROM pArhExtensii WHERE @InArh = 1)");
}

// The columns the rules above read, ensured by a step of a declaration that uses them
// (their owners create them; a database made by an earlier build may lack one).
inline void EnsureDeclaredDaysColumns(StepContext& step) {
    const auto table = [](const char* name) {
        Table t;
        t.name = QLatin1String(name);
        t.archiveName = ArchiveNameOf(t.name);
        return t;
    };
    const QString zero = QStringLiteral("0");
    const Table pay = table("pCorvalt");
    for (const char* c : {"OreEfLuc", "ZileEfLuc", "Ore_Zi"}) step.ensureColumn(pay, Money(QLatin1String(c)).byDefault(zero));
    const Table extensions = table("pExtensii");
    for (const char* c : {"ZConc", "ZEvFam", "ZOblig"}) step.ensureColumn(extensions, Money(QLatin1String(c)).byDefault(zero));
}

}  // namespace corvalt::schema
