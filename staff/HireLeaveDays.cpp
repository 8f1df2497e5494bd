/*
 * Works out a new employee's first-year leave and stores it: StartLeaveDays takes the unit's
 * yearly days, prorates them by the hire date and writes the result to zCon_NTot of his
 * working-month row.
 */
#include "staff/HireLeaveDays.h"

#include <algorithm>

#include "data/DBConnection.h"
#include "pay/myModSF.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::staff {

int UnitLeaveDays() {
    // The empty() test comes last but still guards the read of GCf_TranseC[0] below.
    if (GCf_NrTConc.isNull() || GCf_NrTConc.isEmpty() || GCf_NrTConc.toDouble() != 1 || GCf_TranseC.empty())
        return kLawLeaveDays;
    try {
        const corvalt::Value days = pay::myModSF::kTransa(GCf_TranseC[0], corvalt::Value(int32_t(0)));
        return std::max(kLawLeaveDays, days.isNull() || days.isEmpty() ? 0 : int(days.toDouble()));
    } catch (const corvalt::Error&) {
        // A table not loaded as a table: the law's days.
        return kLawLeaveDays;
    }
}

int ProratedLeaveDays(int yearDays, const QDate& hire, int year) {
    if (!hire.isValid() || hire.year() != year) return yearDays;
    const QDate first(year, 1, 1);
    const qint64 inYear = first.daysTo(QDate(year + 1, 1, 1));
    // Counting to the next 1 January includes the hire day itself. For 20 days and a hire on 1
    // July 2023, left is 184 and inYear 365: (3680 + 364) / 365 gives 11.
    const qint64 left = hire.daysTo(QDate(year + 1, 1, 1));
    // Rounded up: a started day of leave is the employee's.
    return int((qint64(yearDays) * left + inYear - 1) / inYear);
}

void StartLeaveDays(int32_t marca, const QDate& hire) {
    const int days = ProratedLeaveDays(UnitLeaveDays(), hire, GCf_A_s);
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=%1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4 AND Marca=%5")
                        .arg(days)
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s)
                        .arg(marca));
}

}  // namespace corvalt::staff
