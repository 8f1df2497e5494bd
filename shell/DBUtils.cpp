#include "shell/DBUtils.h"

#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace DBUtils {

QString QuoteSql(const QString& text) {
    if (!text.contains(QLatin1Char('\''))) return text;
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

corvalt::Value GetPropValue(const std::shared_ptr<stravon::DBProperties>& properties, const QString& name,
                            const corvalt::Value& defaultValue) {
    if (!properties)
        throw corvalt::Error(91, QStringLiteral("DBUtils::GetPropValue"),
                             QStringLiteral("Object variable or With block variable not set"));
    for (const auto& property : *properties)
        if (property && property->Name() == name) return property->Value();
    return defaultValue;
}

std::shared_ptr<stravon::IRecordsetSupport> GetRstSupport(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!rs)
        throw corvalt::Error(13, QStringLiteral("DBUtils::GetRstSupport"), QStringLiteral("Type mismatch"));
    return rs->Support();
}

QString MonthTable(const QString& name) {
    return (InArh ? QStringLiteral("pArh") : QStringLiteral("p")) + name;
}

QString UnitTable() {
    return InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt");
}

QString MonthWhere() {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s);
}

}  // namespace DBUtils
