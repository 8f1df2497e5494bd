// A save over an employee's month rows that the payroll run also writes.
#include "staff/SavedRows.h"

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "shell/Globals.h"

namespace corvalt::staff {

namespace {

bool same(const corvalt::Value& a, const corvalt::Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.toInvariantString() == b.toInvariantString();
}

}  // namespace

RowImage ImageOf(stravon::DBRecordset& rs) {
    RowImage row;
    if (rs.Eof()) return row;
    stravon::DBFields& f = *rs.Fields();
    for (int i = 0; i < f.Count(); ++i) row[f.Item(i)->Name().toLower()] = f.Item(i)->Value();
    return row;
}

RowImage ReadRow(const QString& table, const QString& where) {
    const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + where);
    return rs ? ImageOf(*rs) : RowImage();
}

RowImage LockRow(const QString& table, const QString& where) {
    // The row's lock on the server, read with it; on SQLite the save's transaction holds
    // the database's write lock already. A lock, not an update: nothing of the row is
    // written, so nothing that watches the table's updates sees one.
    if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL) {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + where + QStringLiteral(" FOR UPDATE"));
        return rs ? ImageOf(*rs) : RowImage();
    }
    return ReadRow(table, where);
}

QStringList ChangedColumns(const RowImage& read, const RowImage& now) {
    QStringList changed;
    for (const auto& [column, value] : now) {
        const auto it = read.find(column);
        if (it != read.end() && !same(it->second, value)) changed << column;
    }
    return changed;
}

QStringList KeepOthers(const QString& table, const QString& where, const RowImage& read, const RowImage& before,
                       const QStringList& computed) {
    const RowImage written = ReadRow(table, where);
    QStringList back;
    std::vector<corvalt::Value> values;
    for (const QString& column : ChangedColumns(before, written)) {
        const auto wasRead = read.find(column);
        const bool edited = wasRead == read.end() || !same(wasRead->second, written.at(column));
        if (edited && !computed.contains(column, Qt::CaseInsensitive)) continue;
        back << column;
        values.push_back(before.at(column));
    }
    if (back.isEmpty()) return back;
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
    for (qsizetype i = 0; i < back.size(); ++i)
        sql += (i ? QStringLiteral(",") : QString()) + back[i] + QStringLiteral("=?");
    stravon::DBStatement(DBConn, sql + where).Execute(values);
    return back;
}

}  // namespace corvalt::staff
