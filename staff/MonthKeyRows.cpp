#include "staff/MonthKeyRows.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "staff/ModSQLs.h"
#include "staff/SavedRows.h"

namespace corvalt::staff {

namespace {

using corvalt::Value;

bool lacks(const QString& name, int32_t marca) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM ") + DBUtils::MonthTable(name) + MonthRowWhere(marca));
    return !rs || rs->Eof();
}

// A catalogue default as a new row takes it: none for an empty one, and an empty text
// only in a text column (writeNewRecord's rule).
bool hasDefault(const stravon::DBField& f) {
    const Value& d = f.DefaultValue();
    return !(d.isEmpty() || d.isNull() || (d.isString() && d.toText().isEmpty() && !stravon::IsTextDataType(f.DataType())));
}

}  // namespace

bool MakeMissingKeyRows(int32_t marca, const QStringList& names, QStringList* made) {
    QStringList missing;
    for (const QString& name : names)
        if (lacks(name, marca)) missing << name;
    if (missing.isEmpty()) return true;
    const bool own = !DBConn->InTransaction();
    if (own) {
        const QString refusal = shell::BeginThroughMonthDoor();
        if (!refusal.isEmpty()) {
            Host().logDebug(QStringLiteral("Marca:%1 fara randul din ").arg(marca) + missing.join(QLatin1Char(',')) +
                                QStringLiteral(", nefacut - ") + refusal,
                            QStringLiteral("MakeMissingKeyRows"));
            return false;
        }
    }
    QStringList inserted;
    try {
        // Read again through the door: another program may have made one meanwhile.
        for (const QString& name : missing)
            if (lacks(name, marca)) {
                ModSQLs::InsKeyRowGol(name, GCf_A_s, GCf_L_s, marca);
                inserted << name;
            }
        if (own) DBConn->CommitTrans();
    } catch (...) {
        if (own) {
            try {
                DBConn->RollbackTrans();
            } catch (const std::exception&) {
            }
        }
        throw;
    }
    if (made) *made = inserted;
    return true;
}

std::shared_ptr<stravon::DBRecordset> ReadRowOrDefaults(const QString& select, int32_t marca) {
    auto rs = DBConn->Execute(select);
    if (!rs || !rs->IsEmpty()) return rs;
    // The same columns, one row of literals: the key, each column's default, Null where
    // it has none. The database gives them the columns' types.
    const std::pair<const char*, int32_t> key[] = {
        {"cod_unit", CCod_Unit}, {"anul", GCf_A_s}, {"luna", GCf_L_s}, {"marca", marca}};
    QStringList values;
    for (const auto& f : *rs->Fields()) {
        QString v = QStringLiteral("NULL");
        for (const auto& [column, value] : key)
            if (f->Name().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) v = QString::number(value);
        if (v == QLatin1String("NULL") && hasDefault(*f)) {
            const Value& d = f->DefaultValue();
            v = d.isNumeric() ? d.toInvariantString()
                              : QLatin1Char('\'') + DBUtils::QuoteSql(d.toInvariantString()) + QLatin1Char('\'');
        }
        values << v;
    }
    try {
        return DBConn->Execute(select + QStringLiteral(" UNION ALL SELECT ") + values.join(QLatin1Char(',')));
    } catch (const corvalt::Error& e) {
        // Shown without the row, as before: every box then reads empty.
        Host().logError(QStringLiteral("ReadRowOrDefaults"), e.numberAndDescription());
        return rs;
    }
}

void ShowMissingJoined(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& table) {
    if (!rs || rs->Eof()) return;
    for (const auto& f : *rs->Fields())
        if (f->TableName().compare(table, Qt::CaseInsensitive) == 0 && hasDefault(*f)) f->setValue(f->DefaultValue());
}

}  // namespace corvalt::staff
