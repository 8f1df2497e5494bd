// A new unit made as the clerk makes it (CreateUnit, for its start month, with the
// law of that month), on an empty database that becomes the program's connection;
// and such a unit with one employee at the minimum wage for the whole month, whose
// pay may be raised and given a bonus and incentives.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "setup/UnitData.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "staff/ModSQLs.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

namespace payruntest {

inline void MakeNewUnit(int unit, int year, int month, const QString& name) {
    ResetUnitConfiguration();
    DBConn = corvalt::fixture::CreateEmptyDatabase();
    CCod_Unit = unit;
    InArh = false;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    corvalt::setup::UnitInput in;
    in.startYear = QString::number(year);
    in.startMonth = QString::number(month);
    in.cf = QStringLiteral("14186770");
    in.den = name;
    QString error;
    ASSERT_TRUE(corvalt::setup::CreateUnit(*DBConn, unit, in, QStringLiteral("operator"), QStringLiteral("2026-12-01 09:00:00"),
                                  &error))
        << error.toStdString();
}

// The number a statement of the program's connection reads, 0 for none.
inline double NumberOf(const QString& sql) {
    auto rs = DBConn->Execute(sql);
    const corvalt::Value v = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value() : corvalt::Value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// The unit made for the month and loaded as the program loads it, its employee `marca`
// at the minimum wage (4325) for the whole month: the month's working days are those
// the unit starts with (its calendar's), only the employee and his hours are typed.
inline void MakeNewUnitWithMinimumWage(int unit, int year, int month, int marca) {
    MakeNewUnit(unit, year, month, QStringLiteral("Salar Minim SRL"));
    if (::testing::Test::HasFatalFailure()) return;
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(year).arg(month);
    const int days = int(NumberOf(QStringLiteral("SELECT ZiNorm FROM pCfgLuna") + where));
    ASSERT_EQ(days, int(NumberOf(QStringLiteral("SELECT COUNT(*) FROM pCaLun") + where + QStringLiteral(" AND TipZ=1"))))
        << "the month's working days are not its calendar's";
    ASSERT_GT(days, 15);
    DBConn->Execute(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, %2, %3, "
                                   "1, 'Atelier')")
                        .arg(unit)
                        .arg(year)
                        .arg(month));
    DBConn->Execute(QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (%1, %2, %3, "
                                   "1, 'LACATUS')")
                        .arg(unit)
                        .arg(year)
                        .arg(month));
    auto row = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=%1 AND Curent>0").arg(unit));
    ASSERT_TRUE(modInit::InitCfgUnit(row) && modInit::InitCodeZeroRows() && modInit::InitConfig());
    DBConn->Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataNast) VALUES "
                                   "(%1, %2, 'POPA', 'ANA', %3, %4)")
                        .arg(unit)
                        .arg(marca)
                        .arg(stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2026, 1, 5)),
                             stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(1985, 3, 12))));
    ASSERT_TRUE(ModSQLs::InsCorvaltGol(int16_t(year), int16_t(month), marca, QStringLiteral("POPA ANA")));
    ASSERT_TRUE(ModSQLs::InsExtensiiGol(int16_t(year), int16_t(month), marca));
    ASSERT_TRUE(ModSQLs::InsBazeCASGol(int16_t(year), int16_t(month), marca));
    ASSERT_TRUE(ModSQLs::InsConcStatGol(int16_t(year), int16_t(month), marca));
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=1, Salar=4325, OreEfLuc=%1").arg(days * 8) +
                    where + QStringLiteral(" AND Marca=%1").arg(marca));
}

// The employee of MakeNewUnitWithMinimumWage paid `salary` for the month, with a
// gross bonus (the first) and incentives typed on his month row.
inline void PayBonusAndIncentives(int unit, int year, int month, int marca, int salary, int bonus, int incentives) {
    const QString where =
        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4").arg(unit).arg(year).arg(month).arg(marca);
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=%1").arg(salary) + where);
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET PremBrut1=%1, Stimulente=%2").arg(bonus).arg(incentives) +
                    where);
}

}  // namespace payruntest

}  // namespace corvalt::payrun
