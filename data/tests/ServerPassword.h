// The password the test server takes for the test account: the one libpq used to
// connect (from the conninfo, PGPASSWORD or the password file), or `madeUp` when
// the server asked for none. A test that puts a password into a connection string
// then connects whatever the server's authentication method.
#pragma once

#include <QString>

#include <libpq-fe.h>

#include "data/testing/TestDatabase.h"

namespace stravon::testing {

inline QString serverPasswordOr(const QString& madeUp) {
    if (!onPostgres()) return madeUp;
    const QByteArray info = qgetenv("CORVALT_TEST_PG");
    PGconn* conn = PQconnectdb(info.constData());
    QString password;
    if (PQstatus(conn) == CONNECTION_OK && PQconnectionUsedPassword(conn)) {
        const char* used = PQpass(conn);
        if (used) password = QString::fromUtf8(used);
    }
    PQfinish(conn);
    return password.isEmpty() ? madeUp : password;
}

}  // namespace stravon::testing
