// The PostgreSQL engine's forward readings (PostgresForwardReader.cpp)
// (PreparedStatement::executeForward): the statement's rows held in this process while
// they fit in the memory of a forward reading, else a server cursor that outlives
// commits, read a chunk at a time, and the server cursors still to close. Owned by its
// engine, read on its session.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QByteArray>

#include <libpq-fe.h>

#include <memory>
#include <vector>

#include "data/provider/Engine.h"

namespace stravon::engine::postgres {

class PostgresEngine;
class PgPrepared;
class PgForwardCursor;
struct ForwardValues;

class PostgresForwardReader {
public:
    explicit PostgresForwardReader(PostgresEngine& engine) : engine_(engine) {}
    PostgresForwardReader(const PostgresForwardReader&) = delete;
    PostgresForwardReader& operator=(const PostgresForwardReader&) = delete;

    // A forward reading of a prepared statement (PreparedStatement::executeForward), its
    // next rows (all that are left when n < 0) and its end.
    std::unique_ptr<ResultCursor> runForward(PgPrepared& statement, const std::vector<corvalt::Value>& values,
                                             int chunkRows);
    PGresult* fetchForward(const QByteArray& cursor, int n);
    void closeForward(PgForwardCursor* reader, const QByteArray& cursor) noexcept;
    // The session closes: the open readings let go of it.
    void releaseForwards();

private:
    // The same through a server cursor that outlives commits, for a result too large to
    // be held here.
    std::unique_ptr<ResultCursor> runForwardOnServer(PgPrepared& statement, const ForwardValues& values,
                                                     int chunkRows);
    void closeServerCursors() noexcept;

    PostgresEngine& engine_;
    std::vector<PgForwardCursor*> forwards_;
    std::vector<QByteArray> closing_;  // server cursors to close when the session allows it
};

}  // namespace stravon::engine::postgres
