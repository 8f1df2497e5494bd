// Test support: a fresh, empty database on the engine the test run chooses.
//   CORVALT_TEST_ENGINE  "sqlite" (default) or "postgres"
//   CORVALT_TEST_PG      the libpq conninfo of the PostgreSQL server (postgres runs)
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/provider/Engine.h"

namespace stravon {
class DBConnection;
}

namespace stravon::testing {

// True when the run uses PostgreSQL.
bool onPostgres();

// A new empty database on each call, as a full connection string
// ("Provider=SQLite;Data Source=<file>" or "Provider=PostgreSQL;Data Source=<conninfo>").
// SQLite: a new file in a temporary folder of the process; PostgreSQL: a new database
// named after the process and a counter, dropped when the test that asked for it has
// ended, or, asked for outside a test (a suite's set-up), after the last test (GoogleTest
// environment); in a program that runs no tests, when it exits.
QString testConnectionString();

// A new database that starts as a copy of the template named `key`, built once by
// `build` on a fresh database (see testConnectionString), or on a copy of the template
// `baseKey` (made before), whose connections it must have closed when it returns.
// Copies are much cheaper than building a schema anew for every test (SQLite: a file
// copy; PostgreSQL: CREATE DATABASE ... TEMPLATE).
// A template is built once per process, or, when CORVALT_TEST_TEMPLATES names a folder
// (the test runner makes one for each pass), once for all the processes of the pass:
// the first to need it builds it under a lock of the folder, the others copy it. Its
// key must then tell apart every template that could differ between the processes.
QString testConnectionStringFromTemplate(const QString& key,
                                         const std::function<void(const QString&)>& build,
                                         const QString& baseKey = QString());

// Makes the template `key` (as above) without a copy of it.
void ensureTestTemplate(const QString& key, const std::function<void(const QString&)>& build,
                        const QString& baseKey = QString());

// The password the test server takes for the test account: the one libpq used to
// connect (from CORVALT_TEST_PG, PGPASSWORD or the password file), or `madeUp` on
// SQLite and where the server asked for none. A test that types or writes a password
// then connects whatever the server's authentication method.
QString serverPasswordOr(const QString& madeUp);

// The name of the group of accounts that the test server asks for a password on
// loopback whatever it does for the others (tools/test-server.sh writes the rule).
inline constexpr const char* kPasswordGroup = "corvalt_password";

// An account of the test server that signs in only with its password, as an office's
// server has them: a new login role (a superuser, so that it works on every test
// database), a member of kPasswordGroup, with a new random password. Dropped, as far as
// the server lets it, when the object goes. `account` is empty, and `why` says why, on
// SQLite and where the server lets the account in without its password (a server that
// trusts every account, or one started without the group's rule).
class PasswordAccount {
public:
    PasswordAccount();
    ~PasswordAccount();
    PasswordAccount(const PasswordAccount&) = delete;
    PasswordAccount& operator=(const PasswordAccount&) = delete;

    QString account, password, why;
};

// The server's connection string `connectionString` with `user` for its account and
// no password, as an office's settings hold it: the password is typed at sign-in.
QString withAccount(QString connectionString, const QString& user);

// A connection to the database of `connectionString` opened as the program's sign-in
// opens it with `account`: the account named in the connection string, its password
// passed beside it.
std::shared_ptr<stravon::DBConnection> openSignedIn(const QString& connectionString, const PasswordAccount& account);

// An engine session on a new empty database (see testConnectionString).
std::unique_ptr<stravon::engine::Engine> openTestEngine();

}  // namespace stravon::testing
