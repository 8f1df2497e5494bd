/*
 * Counts the loaded month's health-insured persons with one query over the row clause shared with
 * the unit totals, so both select rows alike.
 */
#include "pay/modDeclAsS.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/modBzClcUnitRows.h"
#include "shell/Globals.h"

namespace corvalt::pay {

namespace modDeclAsS {

int32_t GetNrAsigAsS(const QString& Prefix, const QString& ExtraWhere) {
    const QString sql = QStringLiteral("SELECT COUNT(*) AS NrAsigAsS") +
                        modBzClcUnit::MonthRows(MonthParams::Current(), Prefix,
                                                QStringLiteral(" AND ScutAsSA = 0"), ExtraWhere);
    const auto rs = DBConn->Execute(sql);
    // An ungrouped COUNT(*) yields one row even when nothing matches, so an ordinary zero comes
    // from NrAsigAsS, not this exit.
    if (!rs || rs->Eof()) return 0;
    return rs->Fields()->Item(QStringLiteral("NrAsigAsS"))->Value().toInt32();
}

}  // namespace modDeclAsS

}  // namespace corvalt::pay
