/*
 * Turns the unit's limits and the user's rights, both read from globals at each call, into SQL
 * conditions a caller appends to its own WHERE clause.
 */
#include "codes/EmployeeAccess.h"

#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::codes::EmployeeAccess {

namespace {

int32_t vacantThreshold() {
    // A setting that is not a number counts as 0, which switches the vacant-post test off.
    if (!GCf_Vacant.isNumeric()) return 0;
    return GCf_Vacant.toInt32();
}

}  // namespace

bool HidesVip() {
    return GCf_AccLimVIP > 0 && !AccesVIP;
}

bool ShowsVipColumn() {
    return GCf_AccLimVIP > 0 && AccesVIP;
}

bool LimitsWorkPlaces() {
    return GCf_AccLimLM > 0 && !AccesLM;
}

QString Restriction(const QString& alias, const Options& options) {
    // The dot belongs to the prefix, so an empty alias leaves bare column names.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QString sql;
    const int32_t vacant = vacantThreshold();
    if (options.vacant && vacant > 0)
        sql += QStringLiteral(" AND ") + a + QStringLiteral("Marca<=%1").arg(vacant);
    // Used only inside parentheses: AND binds tighter than OR, so without them " AND e.Marca IS
    // NULL OR e.VIP=0" would let rows through regardless of the caller's other conditions.
    const QString missing = options.monthRowOptional ? a + QStringLiteral("Marca IS NULL OR ") : QString();
    if (options.vip && HidesVip()) {
        sql += options.monthRowOptional ? QStringLiteral(" AND (") + missing + a + QStringLiteral("VIP=0)")
                                        : QStringLiteral(" AND ") + a + QStringLiteral("VIP=0");
    }
    if (options.workPlaces && LimitsWorkPlaces()) {
        const QString granted = a + QStringLiteral("Cod_LocM IN (SELECT Cod_LocM FROM ") +
                                DBUtils::MonthTable(QStringLiteral("LMAcces")) + DBUtils::MonthWhere() +
                                QStringLiteral(" AND CUser='") + DBUtils::QuoteSql(CurrentUser.Account) +
                                QStringLiteral("')");
        sql += options.monthRowOptional ? QStringLiteral(" AND (") + missing + granted + QLatin1Char(')')
                                        : QStringLiteral(" AND ") + granted;
    }
    return sql;
}

}  // namespace corvalt::codes::EmployeeAccess
