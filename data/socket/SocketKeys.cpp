#include "data/socket/SocketKeys.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"

namespace stravon::socket {

using corvalt::Value;

namespace {

// The table name inside the apostrophes of the catalogue queries.
QString quotedName(const QString& table) {
    QString name = table;
    name.replace(QLatin1Char('\''), QLatin1String("''"));
    return name;
}

QString text(const std::shared_ptr<DBRecordset>& rs, const char* field) {
    return rs->Fields()->Item(field)->Value().toText();
}

}  // namespace

bool DiscoverKeysSocket(DBRecordset& rs, const QString& table) {
    const auto& connection = rs.ActiveConnection();
    if (!connection || table.isEmpty()) return false;
    const QString name = quotedName(table);

    const auto keyResult = connection->Execute(
        QStringLiteral(
            "SELECT colnames as PK_definition  FROM syscat.tables as a LEFT JOIN syscat.indexes as b "
            "on a.tabname = b.tabname WHERE  a.tabschema=current schema  and a.tabName='") +
        name + QStringLiteral("' AND Type='T' AND UNIQUERULE='P' "));
    if (!keyResult) return false;
    if (keyResult->IsEmpty()) {
        keyResult->CloseRecordset();
        return false;
    }
    const QStringList keys = text(keyResult, "PK_definition").mid(1).split(QLatin1Char('+'));
    keyResult->CloseRecordset();

    const auto columns = connection->Execute(
        QStringLiteral("SELECT ColName, Default as DefValue, Generated, Identity  FROM SYSCAT.Columns WHERE "
                       "tabschema=current schema  and TabName='") +
        name + QLatin1Char('\''));
    if (!columns) return false;

    int matches = 0;
    for (const auto& field : *rs.Fields()) {
        const int32_t row = columns->Search(Value(QStringLiteral("ColName")), Value(field->Name()), 0);
        if (row < 0) continue;
        columns->Move(row);
        field->setTableName(table);
        const Value defaultValue = columns->Fields()->Item("DefValue")->Value();
        if (!defaultValue.isNull() && defaultValue.toText() != QLatin1String("NULL")) {
            field->setDefaultValue(defaultValue);
        }
        if (text(columns, "Generated") == QLatin1String("A")) field->setGenerated(1);
        if (text(columns, "Identity") == QLatin1String("Y")) field->setAutoincrement(true);
        for (const QString& key : keys) {
            if (key == field->Name()) {
                field->setisPk(true);
                ++matches;
            }
        }
    }
    columns->CloseRecordset();
    return matches == keys.size();
}

}  // namespace stravon::socket
