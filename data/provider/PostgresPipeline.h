// The PostgreSQL engine's pipeline (PostgresPipeline.cpp): the commands sent in pipeline
// mode before their answers are read, each statement of a transaction under a savepoint
// of its own (or bare, while the engine's statement guards are off), the unit of work
// released without waiting and answered before the next command, and the commands sent
// ahead of a reading. The order commands go in and are answered in is the session's:
// nothing here waits unless a caller asks for an answer. Owned by its engine, on its
// session `conn` (null once it is closed).
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QByteArray>
#include <QString>

#include <libpq-fe.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/provider/Engine.h"
#include "data/provider/EngineSupport.h"
#include "data/provider/PostgresTypes.h"

namespace stravon::engine::postgres {

class PostgresEngine;

// Sends a statement text without parameters; returns what PQsendQueryParams returns.
int sendPlain(PGconn* c, const char* sql);

class PostgresPipeline {
public:
    PostgresPipeline(PostgresEngine& engine, PGconn* const& conn) : engine_(engine), conn_(conn) {}
    PostgresPipeline(const PostgresPipeline&) = delete;
    PostgresPipeline& operator=(const PostgresPipeline&) = delete;

    // Commands sent in pipeline mode whose answers nobody waited for: the savepoints
    // and the statements sent (each under its savepoint), read at the next sync.
    struct SentCommand {
        enum class Kind { Savepoint, Guard, Statement, GuardRelease };
        Kind kind;
        std::function<void()> beforeAnswer;  // of a Statement
        QByteArray text;                     // of a new savepoint, sent again after an undone unit
        bool bare = false;                   // a Statement sent without its savepoint
        int64_t mark = 0;                    // of a bare Statement: the caller's mark (setSendMark)
    };
    // A unit released without waiting (releaseSavepointDeferred): what it sent, up to its
    // release and the sync after it, answered before the next command.
    struct DeferredUnit {
        std::vector<SentCommand> sent;
        QByteArray savepoint;  // quoted
        std::function<void(const EngineError&)> onFailure;
    };
    bool piping() const { return !sent_.empty() || deferred_.has_value(); }
    // Reads the answers of the unit released without waiting, if any; on a failure the
    // unit is undone and its caller hears of it, and false is given back. `behind`: the
    // commands sent after the unit and a sync of their own; they ran in the failed
    // transaction when it failed, and are read and dropped. dropDeferred reads the
    // unit's answers and forgets them.
    bool answerDeferred(size_t behind = 0);
    void dropDeferred();
    // Ends what was sent with a sync, unless the last command sent has one already
    // (a bare statement's); false when it cannot be sent.
    bool pipelineSync();
    // One result per command (each followed by the null that ends it, the syncs between
    // them passed over); readToSync then reads on to the sync.
    std::vector<std::unique_ptr<Result>> readResults(size_t expected);
    std::vector<std::unique_ptr<Result>> readToSync(size_t expected);
    // Goes through what was sent, answered in order up to its first failure: `answered`
    // gets the statements whose answers came (the failed one too), and the index of the
    // failed command is given back (sent.size() when none failed).
    size_t firstFailure(const std::vector<SentCommand>& sent, const std::vector<std::unique_ptr<Result>>& results,
                        std::vector<const SentCommand*>& answered) const;
    // Sends one more command into the pipeline, entering pipeline mode when none is
    // open; a command that cannot be sent raises once what was sent is answered.
    void queue(const std::function<int(PGconn*)>& send, SentCommand::Kind kind,
               std::function<void()> beforeAnswer = {}, QByteArray text = {});
    // Ends the pipeline: sends the sync and reads the answers of what was sent, then
    // `own` results for the caller, which it returns. The first failure among what was
    // sent raises, after its statement is undone and the answered statements' calls
    // made; the caller's commands then did not run. With `sendAgain`, the caller's
    // commands are read with the answers of a unit released without waiting in one
    // wait; should the unit have failed, `sendAgain` sends them once more (after it is
    // undone) and gives back how many went.
    std::vector<std::unique_ptr<Result>> syncPipe(size_t own, const std::function<size_t()>& sendAgain = {});
    // True when the unit released without waiting, if any, may be answered together
    // with the next statement: only new savepoints were sent after it.
    bool answerBehind() const;
    // Reads the answers of what was sent, if anything; raises its failure.
    void settle() {
        answerDeferred();
        if (piping()) syncPipe(0);
    }
    // The same, giving the failure back instead of raising it.
    std::exception_ptr settleKeepingFailure() {
        try {
            settle();
        } catch (const EngineError&) {
            return std::current_exception();
        }
        return nullptr;
    }
    // Sends one command in pipeline mode; returns what the PQsend call returns.
    using Sender = std::function<int(PGconn*)>;
    // Runs the commands in one pipeline between the statement's savepoint and its
    // release; gives one result per command. On a failure the transaction is rolled
    // back to the savepoint and the failure raised. While statements run bare
    // (setStatementGuards) the commands go without the savepoint, and a failure is
    // raised as it left the transaction.
    std::vector<std::unique_ptr<Result>> runGuarded(const std::vector<Sender>& commands, bool guard = true);
    // Commands sent ahead of their answers, each under the statement's savepoint with a
    // sync of its own, for a reading that goes on while the server works: sendAhead
    // sends one (in pipeline mode, entered when off), readAhead reads the oldest sent
    // and gives its result; `behind` are those sent after it. On a failure those
    // behind are read and dropped, the pipeline ended, the failed command undone and
    // the failure raised. endAhead ends the pipeline once all are read.
    void sendAhead(const QByteArray& sql);
    std::unique_ptr<Result> readAhead(int behind);
    void endAhead() { PQexitPipelineMode(conn_); }
    // Sends one statement into the pipeline: under its savepoint, or bare.
    void queueStatement(const Sender& send, const std::function<void()>& beforeAnswer);
    // The same for a text of several statements, each under a savepoint of its own, sent
    // as one simple query: a failure undoes its statement alone, as on SQLite.
    std::unique_ptr<Result> runGuardedText(const QString& sql, const detail::StatementsInfo& statements);
    // Undoes the failed statement; the failure itself is raised by the caller.
    void undoStatement() noexcept;
    // Engine::releaseSavepointDeferred: the release goes with a sync of its own, and the
    // unit's answers are read before the next command.
    void releaseSavepointDeferred(const QString& name, std::function<void(const EngineError&)> onFailure);
    // Engine::pushSent: what waits in the session's buffer goes to the server.
    void pushSent();
    // A command went into the pipeline outside it (the engine's run): no sync follows it.
    void sentWithoutSync() { syncedAtEnd_ = false; }
    // The session closes: what was sent goes unanswered with it.
    void clear() {
        sent_.clear();
        deferred_.reset();
    }

private:
    PostgresEngine& engine_;
    PGconn* const& conn_;
    std::vector<SentCommand> sent_;
    std::optional<DeferredUnit> deferred_;
    bool syncedAtEnd_ = false;  // a sync follows the last command sent
};

}  // namespace stravon::engine::postgres
