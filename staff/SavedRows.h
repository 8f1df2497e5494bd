// A save over an employee's month rows that the payroll run also writes: the rows
// as the window read them, locked and read again inside the save's transaction, and
// the columns the window is to leave as the rows now hold them.
#pragma once

#include <map>

#include <QString>
#include <QStringList>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

// One row's values by column name (lower case).
using RowImage = std::map<QString, corvalt::Value>;

// The row of `table` under `where` (" WHERE ..."), all its columns; empty when none.
RowImage ReadRow(const QString& table, const QString& where);
// The values of a record set's current row; empty at its end.
RowImage ImageOf(stravon::DBRecordset& rs);
// Inside the open transaction: the row's write lock taken (a run storing it waits for
// the save's end, and the save for the run's commit), then the row as it now is.
RowImage LockRow(const QString& table, const QString& where);
// The columns of `now` whose values differ from `read` (a column `read` lacks is
// passed over).
QStringList ChangedColumns(const RowImage& read, const RowImage& now);

// A save that found its row changed since the window read it: what the window wrote
// stays only in the columns where it differs from what the window read (the clerk's
// edits and what they work out; every column `read` lacks), except `computed`, the
// columns the window works out from its boxes, which stay as the row held them
// before the save. `before` is the
// row locked before the window's statements; runs one statement when something goes
// back. Returns the columns put back.
QStringList KeepOthers(const QString& table, const QString& where, const RowImage& read, const RowImage& before,
                       const QStringList& computed);

}  // namespace corvalt::staff
