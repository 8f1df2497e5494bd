// A new unit made as the clerk makes it (CreateUnit, for its start month, with the
// law of that month), on an empty database that becomes the program's connection.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "setup/UnitData.h"
#include "shell/tests/ShellTestSupport.h"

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

}  // namespace payruntest
