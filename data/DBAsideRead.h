// A forward reading done beside the session's own work: the statement runs on a
// session of its own, opened for it, whose thread reads the rows while the caller
// works through those read so far on its session (DBStatement::QueryForwardAside).
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "data/provider/Engine.h"
#include "platform/value/Value.h"

namespace stravon {

// Opens a session of the same database as the caller's.
using SessionOpener = std::function<std::unique_ptr<engine::Engine>()>;

struct AsideShared;

// A session of the same database as the caller's, opened in a thread of its own as
// soon as the reader is made, for one forward reading (read) done while the caller
// works on its own session.
class AsideReader {
public:
    explicit AsideReader(const SessionOpener& open);
    ~AsideReader();
    AsideReader(const AsideReader&) = delete;
    AsideReader& operator=(const AsideReader&) = delete;

    // The rows of `sql` bound to `values`, read on the session in its thread `chunkRows`
    // at a time at least, as a cursor that hands them over in order; `countSql`, bound
    // to the same values, counts them in the same reading, for the cursor's knownRows. The
    // reading sees the database as committed when it began: none of the caller's later
    // work. Returned once the columns and the first rows are known; on SQLite the count
    // too, on the server the count comes after them (knownRows waits for it), so that the
    // caller works on the first rows while the server counts.
    //
    // Null when the session did not open or its first rows (on SQLite its count) were
    // refused (once only: the session is gone after a reading); the caller reads on its
    // own session, which tells a failure of the statement as ever. A failure after that
    // (the session lost while reading, the server's count refused) is raised by the
    // cursor's next fetch. Closed or destroyed early, the
    // cursor stops the reading and waits for its thread.
    std::unique_ptr<engine::ResultCursor> read(const QString& sql, const QString& countSql,
                                               const std::vector<corvalt::Value>& values, int chunkRows);

private:
    std::shared_ptr<AsideShared> shared_;
    std::thread thread_;
};

}  // namespace stravon
