// The statistics the engine plans its statements on, gathered again for tables whose
// rows a bulk operation has just replaced or added (a month's import, the closing,
// the archive copy, the payroll run's first store of a month), so that the next
// statements over them are planned on the rows they hold, not on counts taken
// before (a server that never saw a month plans a scan of the whole month for each
// employee). One call for both engines:
// - PostgreSQL: one ANALYZE of the tables (with `keysOnly`, of their unit, year,
//   month and employee columns alone: the ones the month's joins and filters are
//   planned on; the count of rows is gathered either way). Inside a transaction it
//   counts the transaction's own rows.
// - SQLite: ANALYZE of each table (its indexes' statistics, which are what its
//   planner reads; `keysOnly` changes nothing there).
// Tables the database does not have are passed over, each table is named once.
// Nothing is raised: the statistics are an aid to the planner, never a reason for
// the operation to fail. The answer is empty, or the failure's description for the
// caller's log (on PostgreSQL a failed ANALYZE inside a transaction fails that
// transaction as any statement does; the callers run it where the rest is done).
// With `skipLocked`, on PostgreSQL a table another session holds (the server's own
// vacuuming gathering its statistics, a long report) is passed over rather than
// waited for: for callers whose statistics are a help that may come later.
#pragma once

#include <QString>
#include <QStringList>

namespace stravon {

class DBConnection;

QString RefreshStatistics(DBConnection& conn, const QStringList& tables, bool keysOnly, bool skipLocked = false);

}  // namespace stravon
