// The statements that store the month's calculation switches (p[Arh]CfgExt), its
// sick-leave parameters (p[Arh]CfgFB) and the bonus part of its pay components
// (p[Arh]CfgSBzSp). Each builder composes one UPDATE from the program-wide
// configuration values GCf_* and the month context; it runs nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::staff {

namespace ModSQLs {

// Each returns the statement text, or an empty text after a failure that it has
// already logged and shown; the caller must then write nothing.
QString UpdCfgParamCalcul();
QString UpdCfgFB();
QString UpdCfgSp();

// One column that UpdCfgParamCalcul (p[Arh]CfgExt) or UpdCfgFB (p[Arh]CfgFB) writes, and
// the program-wide value it is written from.
struct CfgPGColumn {
    QString table;   // "CfgExt", "CfgFB"
    QString column;  // as the statement names it
    QString key;     // "CfgExt.SBzRot"
    std::function<QString()> text;  // its value in the statement; raises on a value that does not convert
    std::function<corvalt::Value()> get;
    std::function<void(const corvalt::Value&)> set;
};
// Every such column, p[Arh]CfgExt's first, in the order of the statements.
const std::vector<CfgPGColumn>& CfgPGColumns();

// The UPDATE of `table` ("CfgExt", "CfgFB") of the month context with the columns of
// `keys` only, from the program-wide values; empty when `keys` names none of its
// columns. Raises as the values' texts do.
QString UpdCfgPGColumns(const QString& table, const QStringList& keys);

// The program-wide values of those columns from the stored rows `ext` and `fb` (as the
// loaders of the month take them: an empty column 0, a list's code left empty, the
// sick-leave months and the guard percentage at their defaults), with the flags worked
// out from them (the 75% days, telework, care days, reduced hours, the delegation's
// second mode, the payers of the sick-leave rows by length). A row that is empty
// leaves the values of its table as they are.
void LoadCfgPG(const shell::RowImage& ext, const shell::RowImage& fb);

// Runs the statements in order as one unit of work on `conn`: all are kept, or
// none (an empty statement counts as a failure). Without an open transaction the
// unit is a transaction of its own, committed at the end; inside the caller's
// transaction it is a savepoint of it, kept or undone with that transaction. On a
// failure the unit is rolled back (the caller's transaction stays usable) and
// `error` receives "<number> - <description>".
bool ExecuteInTransaction(stravon::DBConnection& conn, const QStringList& statements,
                          QString* error = nullptr);

}  // namespace ModSQLs

}  // namespace corvalt::staff
