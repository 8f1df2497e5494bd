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

void ShowMissingRow(const std::shared_ptr<stravon::DBRecordset>& rs, int32_t marca) {
    if (!rs || !rs->IsEmpty()) return;
    try {
        // A new record of the read, held in the record set's cache and never posted.
        rs->setCacheUpdate(true);
        rs->AddNew();
        const std::pair<const char*, Value> key[] = {{"Cod_Unit", Value(int32_t(CCod_Unit))},
                                                     {"Anul", Value(int32_t(GCf_A_s))},
                                                     {"Luna", Value(int32_t(GCf_L_s))},
                                                     {"Marca", Value(marca)}};
        for (const auto& f : *rs->Fields())
            for (const auto& [column, value] : key)
                if (f->Name().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) f->setValue(value);
        rs->Update();
    } catch (const corvalt::Error& e) {
        // Shown without the row, as before: every box then reads empty.
        Host().logError(QStringLiteral("ShowMissingRow"), e.numberAndDescription());
    }
}

void ShowMissingJoined(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& table) {
    if (!rs || rs->Eof()) return;
    for (const auto& f : *rs->Fields())
        if (f->TableName().compare(table, Qt::CaseInsensitive) == 0 && hasDefault(*f)) f->setValue(f->DefaultValue());
}

}  // namespace corvalt::staff
