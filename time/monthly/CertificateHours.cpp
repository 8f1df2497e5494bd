#include "time/monthly/CertificateHours.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time::timemonthly {

namespace {

QString monthRow(int32_t marca) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(marca);
}

double numberOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    const auto fields = rs->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
        auto f = fields->Item(i);
        if (f->Name().compare(QLatin1String(column), Qt::CaseInsensitive) != 0) continue;
        const corvalt::Value v = f->Value();
        return v.isNull() || v.isEmpty() ? 0 : v.toDouble();
    }
    return 0;
}

// The certificate days of the month row: unpaid, paid by the employer and by the fund.
double certificateDays(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return numberOf(rs, "ZB_LNp") + numberOf(rs, "ZB_Uni") + numberOf(rs, "ZB_CAS");
}

std::shared_ptr<stravon::DBRecordset> readRow(int32_t marca) {
    // The month row with its extension row, as the timesheet reads them.
    return DBConn->Execute(QStringLiteral("SELECT * FROM pCorvalt p INNER JOIN pExtensii pe ON p.Cod_Unit=pe.Cod_Unit"
                                          " AND p.Marca=pe.Marca AND p.Anul=pe.Anul AND p.Luna=pe.Luna"
                                          " WHERE p.Cod_Unit=%1 AND p.Anul=%2 AND p.Luna=%3 AND p.Marca=%4")
                               .arg(CCod_Unit)
                               .arg(GCf_A_s)
                               .arg(GCf_L_s)
                               .arg(marca));
}

template <class T>
double number(const T& v) {
    if constexpr (std::is_same_v<T, corvalt::Value>)
        return v.isNull() || v.isEmpty() ? 0 : v.toDouble();
    else
        return double(v);
}

bool present(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return rs && !rs->Eof();
}

// The worked hours after a change of `certificateDays` days (a certificate saved:
// more; shortened or deleted: fewer), with `timed` the hours the timesheet then holds
// in normal time and `due` the hours of his working days in the unit.
double adjusted(double worked, double certificateDays, double hoursADay, double timed, double due) {
    const double hours = certificateDays * hoursADay;
    if (hours > 0) {
        // Only what the timesheet holds beyond his days: hours the clerk took out
        // already are not taken out twice.
        const double over = std::max(0.0, timed - due);
        return std::max(0.0, worked - std::min(hours, over));
    }
    if (hours < 0) {
        const double under = std::max(0.0, due - timed);
        return worked + std::min(-hours, under);
    }
    return worked;
}

}  // namespace

CertificateHours::CertificateHours(int32_t marca) : marca_(marca) {
    const auto rs = readRow(marca);
    if (present(rs)) before_ = certificateDays(rs);
}

void CertificateHours::Apply() const {
    const auto rs = readRow(marca_);
    if (!present(rs)) return;
    const double change = certificateDays(rs) - before_;
    if (change == 0) return;
    const double hoursADay = numberOf(rs, "Ore_Zi");
    if (hoursADay <= 0) return;
    // The timesheet's hours in normal time: the hours worked on working days and the
    // absences counted in hours, and every day of absence it holds as hours (the days
    // the hour total of the timesheet counts, each where the unit uses it).
    double timed = numberOf(rs, "OreEfLuc") - numberOf(rs, "OreZLib") + numberOf(rs, "OreInvo") + numberOf(rs, "OreNemot");
    double days = 0;
    for (const char* always : {"ZConc", "ZCFS_CV", "ZCFS_FV", "ZStudii", "ZB_LNp", "ZB_Uni", "ZB_CAS", "ZB_ICop"})
        days += numberOf(rs, always);
    const std::pair<const char*, bool> used[] = {
        {"ZEvFam", number(GCf_CuEvFam) > 0},
        {"ZOblig", number(GCf_CuOblig) > 0},
        {"ZSoTeh", number(GCf_CuSoTeh) > 0},
        {"ZDeleg", number(GCf_CuDeleg) > 0 && number(GCf_CuDeleg) < 2},
        {"Zile75", number(GCf_CuZile75) > 0},
        {"ZileTM", number(GCf_CuTM) > 0},
        {"ZileIB", number(GCf_CuIB) > 0},
    };
    for (const auto& [column, on] : used)
        if (on) days += numberOf(rs, column);
    timed += days * hoursADay;
    const double due = std::max(0.0, GCf_ZiNorm - numberOf(rs, "ZLipsa")) * hoursADay;
    const double worked = numberOf(rs, "OreEfLuc");
    const double now = adjusted(worked, change, hoursADay, timed, due);
    if (now == worked) return;
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=") + QString::number(now, 'f', 2) + monthRow(marca_));
    wfZorvexInterface::SetTextLCD(QStringLiteral("Orele lucrate ale marcii %1: %2 in loc de %3 (zilele foii de boala)")
                                      .arg(marca_)
                                      .arg(now)
                                      .arg(worked));
}

}  // namespace corvalt::time::timemonthly
