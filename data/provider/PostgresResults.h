// The PostgreSQL engine's results (PostgresResults.cpp): the columns of a result that
// returns rows, spelt as the statement spells them and described with the tables behind
// them, and the cursor over a result read whole; the reading of the server's texts as
// their column's kind says, which the forward readings share. Owned by its engine.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QString>

#include <libpq-fe.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "data/provider/Engine.h"
#include "data/provider/PostgresTypes.h"

namespace stravon::engine::postgres {

class PostgresEngine;

// Delivers one value given as the server's text, converted as its column's kind says.
void deliverValue(const char* p, size_t length, Kind kind, RowSink& sink);
// Delivers rows [first, last) of a result, each value converted as its column's kind says.
void deliverRows(PGresult* result, int first, int last, const std::vector<Kind>& kinds, RowSink& sink);

class PostgresResults {
public:
    explicit PostgresResults(PostgresEngine& engine) : engine_(engine) {}
    PostgresResults(const PostgresResults&) = delete;
    PostgresResults& operator=(const PostgresResults&) = delete;

    // The cursor over the result of the statement `sql`: its rows, or none with the
    // count of rows it changed in `rowsAffected`; a failed statement's error raises.
    std::unique_ptr<ResultCursor> cursorFromResult(Result& r, const QString& sql, long* rowsAffected);
    // The columns of a result that returns rows, and how their values are read.
    void describeResult(PGresult* result, const QString& sql, std::vector<ColumnInfo>& columns,
                        std::vector<Kind>& kinds);

private:
    PostgresEngine& engine_;
};

}  // namespace stravon::engine::postgres
