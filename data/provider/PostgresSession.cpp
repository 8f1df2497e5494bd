// The PostgreSQL engine: the connection, the session's set-up and its end.
#include "data/provider/PostgresEngineImpl.h"

#include <libpq-fe.h>

#include <cstring>
#include <vector>

namespace stravon::engine::postgres {

using detail::postgresErrorNumber;

// Opens and ends a PostgreSQL session. openPostgresEngine checks the connection text, merges it
// with the separate user, password and timeout, connects, and hands the connection to an engine
// that it sets up before returning. Failures to connect are raised through stateError, while close
// drops what hangs on the session before finishing the connection. The advisory lock calls run as
// ordinary statements on that session.
const QString& source() {
    static const QString s = QStringLiteral("PostgreSQL");
    return s;
}

EngineError stateError(const char* sqlState, const QString& message) {
    return EngineError(postgresErrorNumber(sqlState), source(), message, QString::fromLatin1(sqlState));
}

// Matches libpq's notice processor, whose default prints notices to stderr.
void ignoreNotice(void*, const char*) {}

void PostgresEngine::close() {
    sent_.clear();  // unanswered: the session goes with them
    deferred_.reset();
    for (PgPrepared* p : prepared_) p->release();
    prepared_.clear();
    released_.clear();
    releaseForwards();
    if (conn_) PQfinish(conn_);
    // With the pointer null, a second close does not finish the connection twice.
    conn_ = nullptr;
    tables_.clear();
}

// The two-number form of the advisory locks: a space of its own beside the one-number
// locks of the schema's upgrade.
bool PostgresEngine::tryHoldLock(int32_t space, int32_t key) {
    // pg_try_advisory_lock answers at once instead of waiting. The lock belongs to the session, so
    // it lasts until it is released or the connection ends.
    auto answer = execute(
        QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(%1, %2) THEN 1 ELSE 0 END").arg(space).arg(key),
        nullptr);
    std::vector<corvalt::Value> row;
    if (answer) answer->fetch(1, row);
    return !row.empty() && row.front().toInt32() == 1;
}

void PostgresEngine::letGoLock(int32_t space, int32_t key) {
    // Holds add up on the server: a lock taken twice needs two releases.
    execute(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(space).arg(key), nullptr);
}

}  // namespace stravon::engine::postgres

namespace stravon::engine {

std::unique_ptr<Engine> openPostgresEngine(const QString& conninfo, const QString& user,
                                           const QString& password, int connectTimeoutSeconds) {
    const QByteArray info = conninfo.trimmed().toUtf8();
    bool conninfoHasTimeout = false;
    // A text without an equals sign, such as a bare database name, is not parsed here.
    if (info.contains('=')) {
        char* parseError = nullptr;
        PQconninfoOption* options = PQconninfoParse(info.constData(), &parseError);
        // libpq's parse message may quote a fragment of the text, which may hold a password.
        if (parseError) PQfreemem(parseError);
        if (!options)
            throw postgres::stateError("08001",
                                       QStringLiteral("Invalid PostgreSQL Data Source: it must be a libpq "
                                                      "connection string of keyword=value pairs."));
        // The array lists every keyword libpq knows, ending with a null one; val is set only for
        // those with a value.
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val && *o->val)
                conninfoHasTimeout = true;
        PQconninfoFree(options);
    }
    QByteArray userBytes = user.toUtf8();
    QByteArray passwordBytes = password.toUtf8();
    const QByteArray timeout = QByteArray::number(connectTimeoutSeconds > 0 ? connectTimeoutSeconds : 30);
    std::vector<const char*> keywords{"dbname"};
    std::vector<const char*> values{info.constData()};
    if (!userBytes.isEmpty()) keywords.push_back("user"), values.push_back(userBytes.constData());
    if (!passwordBytes.isEmpty()) keywords.push_back("password"), values.push_back(passwordBytes.constData());
    // A positive argument wins over the text's own timeout. With 0, a connect_timeout=5 in the
    // text stands, and without one 30 applies.
    if (connectTimeoutSeconds > 0 || !conninfoHasTimeout)
        keywords.push_back("connect_timeout"), values.push_back(timeout.constData());
    keywords.push_back("client_encoding"), values.push_back("UTF8");
    keywords.push_back(nullptr), values.push_back(nullptr);
    // The final 1 has libpq expand dbname as a connection string; keywords listed after it
    // override the same ones inside it, so dbname must stay first.
    PGconn* conn = PQconnectdbParams(keywords.data(), values.data(), 1);
    // Must follow the connection attempt, because values points into these bytes.
    passwordBytes.fill('\0');  // not kept by this engine
    if (!conn)
        throw postgres::stateError("08001", QStringLiteral("Out of memory while connecting to PostgreSQL."));
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message belongs to conn, so it is copied before PQfinish.
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw postgres::stateError("08001", message);
    }
    auto engine = std::make_unique<postgres::PostgresEngine>(conn);
    engine->setUp();
    return engine;
}

}  // namespace stravon::engine
