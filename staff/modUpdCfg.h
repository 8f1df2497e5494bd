// The statements that store the month's calculation switches (p[Arh]CfgExt), its
// sick-leave parameters (p[Arh]CfgFB) and the bonus part of its pay components
// (p[Arh]CfgSBzSp). Each builder composes one UPDATE from the program-wide
// configuration values GCf_* and the month context; it runs nothing.
#pragma once

#include <QString>
#include <QStringList>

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
