// What the tests of the daily timekeeping share: the fixture's working month (May
// 2024) with its calendar (Saturdays and Sundays free), daily timesheet rows built
// from a few cells, and a counter of the updates a table receives.
#pragma once

#include <QDate>
#include <QString>

#include <map>

#include "data/testing/TestDatabase.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::time::timetest {

using Cells = std::map<int, QString>;

class TimeTest : public FixtureTest {
protected:
    // The unit's calendar of the month: weekends free, `paidFree` days ZiLbP 1.
    static void calendar(int year, int month, const QString& table = QStringLiteral("pCaLun"),
                         std::initializer_list<int> paidFree = {}) {
        const QDate first(year, month, 1);
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const int dow = QDate(year, month, d).dayOfWeek();
            int lbp = 0;
            for (int p : paidFree)
                if (p == d) lbp = 1;
            exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Ziua, TipZ, ZiLbP) VALUES (1, %2, %3, %4, %5, %6)")
                     .arg(table)
                     .arg(year)
                     .arg(month)
                     .arg(d)
                     .arg(dow >= 6 ? 0 : 1)
                     .arg(lbp));
        }
    }
    static void workingCalendar() { calendar(corvalt::fixture::kYear, corvalt::fixture::kMonth); }

    static void dailyRow(int marca, const Cells& cells, const QString& table = QStringLiteral("pPontZi"),
                         int year = corvalt::fixture::kYear, int month = corvalt::fixture::kMonth) {
        QString cols = QStringLiteral("Cod_Unit, Anul, Luna, Marca");
        QString vals = QStringLiteral("1, %1, %2, %3").arg(year).arg(month).arg(marca);
        for (const auto& [d, v] : cells) {
            cols += QStringLiteral(", p%1").arg(d);
            vals += QStringLiteral(", '%1'").arg(v);
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols, vals));
    }
    static QString cell(int marca, int day, const QString& table = QStringLiteral("pPontZi")) {
        return scalar(QStringLiteral("SELECT p%1 FROM %2 WHERE Cod_Unit=1 AND Anul=%3 AND Luna=%4 AND Marca=%5")
                          .arg(day)
                          .arg(table)
                          .arg(corvalt::fixture::kYear)
                          .arg(corvalt::fixture::kMonth)
                          .arg(marca))
            .toText();
    }

    // From now on every updated row of `table` adds a row to tUpdates.
    static void countUpdates(const QString& table) {
        exec(QStringLiteral("CREATE TABLE tUpdates (n INTEGER)"));
        if (stravon::testing::onPostgres()) {
            exec(QStringLiteral("CREATE FUNCTION tupdates_f() RETURNS trigger AS $$ BEGIN INSERT INTO tUpdates "
                                "VALUES (1); RETURN NEW; END $$ LANGUAGE plpgsql"));
            exec(QStringLiteral("CREATE TRIGGER tupdates_t AFTER UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                "tupdates_f()")
                     .arg(table));
        } else {
            exec(QStringLiteral("CREATE TRIGGER tupdates_t AFTER UPDATE ON %1 BEGIN INSERT INTO tUpdates VALUES "
                                "(1); END")
                     .arg(table));
        }
    }
    static int updates() { return count(QStringLiteral("tUpdates")); }
};

}  // namespace corvalt::time::timetest
