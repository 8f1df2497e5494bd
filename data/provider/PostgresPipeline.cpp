// The PostgreSQL engine: the statements' savepoints and the pipeline of commands sent
// before their answers are read.
#include "data/provider/PostgresEngineImpl.h"

#include <libpq-fe.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace stravon::engine::postgres {

int sendPlain(PGconn* c, const char* sql) {
    return PQsendQueryParams(c, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

namespace {

const char* const kStatementSavepoint = "SAVEPOINT corvalt_statement";
const char* const kStatementRelease = "RELEASE SAVEPOINT corvalt_statement";
// Commands sent before the pipeline is read (three per statement).
constexpr size_t kMostSent = 192;

bool succeeded(const PGresult* r) {
    switch (PQresultStatus(r)) {
        case PGRES_COMMAND_OK:
        case PGRES_TUPLES_OK:
        case PGRES_EMPTY_QUERY:
            return true;
        default:
            return false;
    }
}

}  // namespace

void PostgresPipeline::queueStatement(const Sender& send, const std::function<void()>& beforeAnswer) {
    using Kind = SentCommand::Kind;
    // A unit released without waiting is answered first: should it have failed, what
    // went behind it would meet the failed transaction, and only new savepoints are
    // begun again after it is undone.
    answerDeferred();
    if (engine_.bare_) {
        queue(send, Kind::Statement, beforeAnswer);
        sent_.back().bare = true;
        sent_.back().mark = engine_.sendMark_;
        // It goes with the next sync (a unit's release, the next wait) or once the
        // session's buffer fills: the server runs a unit's statements in one go, not
        // woken for each. After a failure the server passes over what follows up to
        // that sync: nothing of it would have run in the failed transaction anyway. The
        // transaction a failure leaves is the caller's to undo, as ever.
    } else {
        queue([](PGconn* c) { return sendPlain(c, kStatementSavepoint); }, Kind::Guard);
        queue(send, Kind::Statement, beforeAnswer);
        queue([](PGconn* c) { return sendPlain(c, kStatementRelease); }, Kind::GuardRelease);
    }
    // The answers wait in the socket's buffers: a long series is read on the way.
    if (sent_.size() >= kMostSent) settle();
}

void PostgresPipeline::undoStatement() noexcept {
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return;
    Result r(PQexec(conn_, "ROLLBACK TO SAVEPOINT corvalt_statement; RELEASE SAVEPOINT corvalt_statement"));
}

std::vector<std::unique_ptr<Result>> PostgresPipeline::runGuarded(const std::vector<Sender>& commands, bool guard) {
    bool sent = false;
    QString sendFailure;
    auto sendAll = [&]() -> size_t {
        if (!piping() && PQenterPipelineMode(conn_) != 1) throw engine_.error(nullptr);
        size_t queued = 0;
        sent = !guard || sendPlain(conn_, kStatementSavepoint) == 1;
        if (sent && guard) ++queued;
        for (const Sender& send : commands) {
            if (!sent) break;
            sent = send(conn_) == 1;
            if (sent) ++queued;
        }
        if (sent && guard) {
            sent = sendPlain(conn_, kStatementRelease) == 1;
            if (sent) ++queued;
        }
        sendFailure = sent ? QString() : QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        if (queued > 0) syncedAtEnd_ = false;
        return queued;
    };
    const size_t queued = sendAll();
    // A failure of what was sent before raises here: these commands did not run.
    std::vector<std::unique_ptr<Result>> results =
        answerBehind() ? syncPipe(queued, sendAll) : syncPipe(queued);

    for (size_t i = 0; i < results.size(); ++i) {
        PGresult* r = results[i]->get();
        if (r && succeeded(r)) continue;
        if (r && PQresultStatus(r) == PGRES_PIPELINE_ABORTED) continue;  // after the failure
        const EngineError failure = engine_.error(r);
        if (!guard)
            engine_.bareFailure(engine_.sendMark_);
        else if (i > 0)
            undoStatement();
        throw failure;
    }
    if (!sent || results.size() != commands.size() + (guard ? 2 : 0)) {
        // Bare, whatever of it ran may have failed the transaction: the caller goes back.
        if (!guard)
            engine_.bareFailure(engine_.sendMark_);
        else if (results.size() > 1)
            undoStatement();
        throw stateError(PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006",
                         sendFailure.isEmpty() ? QStringLiteral("The server's answer was incomplete.") : sendFailure);
    }
    if (guard) {
        results.pop_back();
        results.erase(results.begin());
    }
    return results;
}

void PostgresPipeline::sendAhead(const QByteArray& sql) {
    if (PQpipelineStatus(conn_) == PQ_PIPELINE_OFF && PQenterPipelineMode(conn_) != 1) throw engine_.error(nullptr);
    if (sendPlain(conn_, kStatementSavepoint) == 1 && sendPlain(conn_, sql.constData()) == 1 &&
        sendPlain(conn_, kStatementRelease) == 1 && PQpipelineSync(conn_) == 1)
        return;
    // Whatever of it went is read with the answers before it, as a failed reading.
    throw stateError(PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006",
                     QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
}

std::unique_ptr<Result> PostgresPipeline::readAhead(int behind) {
    std::vector<std::unique_ptr<Result>> results = readToSync(3);
    std::optional<EngineError> failure;
    for (size_t i = 0; i < results.size() && !failure; ++i) {
        PGresult* r = results[i]->get();
        if (!r || !succeeded(r)) failure = engine_.error(r);
    }
    if (!failure && results.size() == 3) return std::move(results[1]);
    if (!failure)
        failure = stateError(PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006",
                             QStringLiteral("The server's answer was incomplete."));
    // Those behind met the failed transaction: nothing of them ran.
    for (int i = 0; i < behind && PQstatus(conn_) == CONNECTION_OK; ++i) readToSync(3);
    endAhead();
    if (!results.empty() && results.front()->get() && succeeded(results.front()->get())) undoStatement();
    throw *failure;
}

void PostgresPipeline::queue(const std::function<int(PGconn*)>& send, SentCommand::Kind kind,
                             std::function<void()> beforeAnswer, QByteArray text) {
    if (!piping() && PQpipelineStatus(conn_) == PQ_PIPELINE_OFF && PQenterPipelineMode(conn_) != 1)
        throw engine_.error(nullptr);
    if (send(conn_) == 1) {
        sent_.push_back(SentCommand{kind, std::move(beforeAnswer), std::move(text)});
        syncedAtEnd_ = false;
        return;
    }
    const EngineError failure = stateError(PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006",
                                           QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
    const bool guardOpen = !sent_.empty() && sent_.back().kind == SentCommand::Kind::Guard;
    if (piping()) {
        syncPipe(0);
    } else {
        PQexitPipelineMode(conn_);
    }
    // A statement's savepoint sent without its statement is taken back.
    if (guardOpen) undoStatement();
    throw failure;
}

bool PostgresPipeline::answerBehind() const {
    return deferred_ && engine_.released_.empty() &&
           std::all_of(sent_.begin(), sent_.end(), [](const SentCommand& c) {
               return c.kind == SentCommand::Kind::Savepoint && !c.text.isEmpty();
           });
}

void PostgresPipeline::pushSent() {
    // A failure to send shows at the next reading, as any of the pipeline's.
    if (conn_ && PQpipelineStatus(conn_) == PQ_PIPELINE_ON) (void)PQflush(conn_);
}

bool PostgresPipeline::pipelineSync() {
    // The last command sent has its sync already.
    if (syncedAtEnd_) {
        syncedAtEnd_ = false;
        return true;
    }
    return PQpipelineSync(conn_) == 1;
}

std::vector<std::unique_ptr<Result>> PostgresPipeline::readResults(size_t expected) {
    seam::CountWait();
    std::vector<std::unique_ptr<Result>> results;
    for (size_t i = 0; i < expected; ++i) {
        PGresult* r = PQgetResult(conn_);
        // A sync sent among the commands, should there be one.
        while (r && PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            r = PQgetResult(conn_);
        }
        results.push_back(std::make_unique<Result>(r));
        if (!r) break;
        while (PGresult* extra = PQgetResult(conn_)) PQclear(extra);
    }
    return results;
}

std::vector<std::unique_ptr<Result>> PostgresPipeline::readToSync(size_t expected) {
    std::vector<std::unique_ptr<Result>> results = readResults(expected);
    for (int nulls = 0; nulls < 4;) {
        PGresult* r = PQgetResult(conn_);
        if (!r) {
            if (PQstatus(conn_) != CONNECTION_OK) break;
            ++nulls;
            continue;
        }
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync) break;
    }
    return results;
}

size_t PostgresPipeline::firstFailure(const std::vector<SentCommand>& sent,
                                      const std::vector<std::unique_ptr<Result>>& results,
                                      std::vector<const SentCommand*>& answered) const {
    for (size_t i = 0; i < sent.size(); ++i) {
        PGresult* r = i < results.size() ? results[i]->get() : nullptr;
        const SentCommand& c = sent[i];
        if (c.kind == SentCommand::Kind::Statement && r) answered.push_back(&c);
        if (!r || !succeeded(r)) return i;
    }
    return sent.size();
}

void PostgresPipeline::releaseSavepointDeferred(const QString& name,
                                                std::function<void(const EngineError&)> onFailure) {
    answerDeferred();
    engine_.requireInTransaction();
    // Nothing sent, or a transaction a failure holds: the plain release answers for itself.
    if (sent_.empty() || PQpipelineStatus(conn_) != PQ_PIPELINE_ON) {
        engine_.releaseSavepoint(name);
        return;
    }
    const QByteArray sql = "RELEASE SAVEPOINT " + engine_.quoteName(name);
    queue([&](PGconn* c) { return sendPlain(c, sql.constData()); }, SentCommand::Kind::Savepoint);
    // The sync sends the unit on its way: the server runs it while the caller goes on.
    if (!pipelineSync()) {
        syncPipe(0);
        return;
    }
    DeferredUnit unit{std::move(sent_), engine_.quoteName(name), std::move(onFailure)};
    sent_.clear();
    deferred_ = std::move(unit);
}

bool PostgresPipeline::answerDeferred(size_t behind) {
    if (!deferred_ || !conn_) return true;
    DeferredUnit unit = std::move(*deferred_);
    deferred_.reset();
    const std::vector<std::unique_ptr<Result>> results = readToSync(unit.sent.size());
    std::vector<const SentCommand*> answered;
    const size_t failed = firstFailure(unit.sent, results, answered);
    if (failed == unit.sent.size()) {
        if (sent_.empty() && behind == 0) PQexitPipelineMode(conn_);
        for (const SentCommand* c : answered)
            if (c->beforeAnswer) c->beforeAnswer();
        return true;
    }
    // The savepoints begun after the unit met the failed transaction: they are read,
    // the unit is undone and they are begun again.
    const std::vector<SentCommand> later = std::move(sent_);
    sent_.clear();
    const EngineError failure = engine_.error(failed < results.size() ? results[failed]->get() : nullptr);
    std::vector<std::unique_ptr<Result>> laterResults;
    if (behind > 0)
        laterResults = readToSync(behind);
    else if (!later.empty() && pipelineSync())
        laterResults = readToSync(later.size());
    PQexitPipelineMode(conn_);
    // Anything else sent behind it did not run either, and cannot be sent again: its
    // failure is told at the next wait, never passed over.
    const SentCommand* lost = nullptr;
    for (size_t i = 0; i < later.size() && !lost; ++i) {
        if (later[i].kind == SentCommand::Kind::Savepoint && !later[i].text.isEmpty()) continue;
        lost = &later[i];
        PGresult* r = i < laterResults.size() ? laterResults[i]->get() : nullptr;
        if (!lost_)
            lost_ = r && !succeeded(r) ? engine_.error(r)
                                       : stateError("25P02", QStringLiteral("A statement sent after a unit of work "
                                                                            "that failed did not run."));
    }
    for (const SentCommand& c : later)
        if (c.bare) engine_.bareFailure(c.mark);
    if (PQstatus(conn_) == CONNECTION_OK) {
        const QByteArray undo = "ROLLBACK TO SAVEPOINT " + unit.savepoint + "; RELEASE SAVEPOINT " + unit.savepoint;
        Result r(PQexec(conn_, undo.constData()));
        if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) {
            for (const SentCommand& c : later) {
                if (c.text.isEmpty()) continue;
                queue([&](PGconn* conn) { return sendPlain(conn, c.text.constData()); }, SentCommand::Kind::Savepoint,
                      {}, c.text);
            }
        }
    }
    for (const SentCommand* c : answered)
        if (c->beforeAnswer) c->beforeAnswer();
    if (lost && lost->beforeAnswer) lost->beforeAnswer();
    if (unit.onFailure) unit.onFailure(failure);
    return false;
}

void PostgresPipeline::dropDeferred() {
    if (!deferred_ || !conn_) return;
    const DeferredUnit unit = std::move(*deferred_);
    deferred_.reset();
    readToSync(unit.sent.size());
    if (sent_.empty()) PQexitPipelineMode(conn_);
}

std::vector<std::unique_ptr<Result>> PostgresPipeline::syncPipe(size_t own, const std::function<size_t()>& sendAgain) {
    // What a command sends after a unit released without waiting is read after it: with
    // a sync of its own sent before the unit's answers are read, in the same wait.
    bool synced = false;
    if (deferred_ && sendAgain && pipelineSync()) {
        if (answerDeferred(sent_.size() + own))
            synced = true;
        else
            own = sendAgain();
    }
    answerDeferred();
    const std::vector<SentCommand> sent = std::move(sent_);
    sent_.clear();
    if (!synced) synced = pipelineSync();
    std::vector<std::unique_ptr<Result>> results =
        synced ? readToSync(sent.size() + own) : readResults(sent.size() + own);
    PQexitPipelineMode(conn_);

    // What was sent, answered in order up to its first failure.
    std::vector<const SentCommand*> answered;
    const size_t failed = firstFailure(sent, results, answered);
    std::optional<EngineError> failure;
    if (failed < sent.size()) {
        failure = engine_.error(failed < results.size() ? results[failed]->get() : nullptr);
        // The statement's own savepoint stands: going back to it undoes the statement alone.
        // A bare one has none: the transaction stays failed.
        const SentCommand::Kind kind = sent[failed].kind;
        if (sent[failed].bare)
            engine_.bareFailure(sent[failed].mark);
        else if (kind == SentCommand::Kind::Statement || kind == SentCommand::Kind::GuardRelease)
            undoStatement();
    }
    for (const SentCommand* c : answered)
        if (c->beforeAnswer) c->beforeAnswer();
    if (failure) throw *failure;
    results.erase(results.begin(), results.begin() + qsizetype(std::min(sent.size(), results.size())));
    return results;
}

std::unique_ptr<Result> PostgresPipeline::runGuardedText(const QString& sql,
                                                         const detail::StatementsInfo& statements) {
    // The server parses the text whole before its first statement runs: a syntax error
    // there leaves no savepoint to go back to, and the transaction takes the failure as
    // it would without one.
    QByteArray wrapped;
    for (const auto& range : statements.statements) {
        wrapped += kStatementSavepoint;
        wrapped += ";\n";
        wrapped += QStringView(sql).mid(range.from, range.to - range.from).toUtf8();
        wrapped += "\n;";
        wrapped += kStatementRelease;
        wrapped += ";\n";
    }
    if (PQsendQuery(conn_, wrapped.constData()) != 1) throw engine_.error(nullptr);
    std::vector<std::unique_ptr<Result>> results;
    while (PGresult* r = PQgetResult(conn_)) {
        const ExecStatusType status = PQresultStatus(r);
        results.push_back(std::make_unique<Result>(r));
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
            engine_.abandonCopy(status);
            undoStatement();
            throw stateError("0A000", QStringLiteral("COPY through the provider path is not supported"));
        }
    }
    for (size_t i = 0; i < results.size(); ++i) {
        if (succeeded(results[i]->get())) continue;
        const EngineError failure = engine_.error(results[i]->get());
        if (i > 0 && succeeded(results.front()->get())) undoStatement();
        throw failure;
    }
    if (results.size() < 3) throw stateError("XX000", QStringLiteral("The server's answer was incomplete."));
    return std::move(results[results.size() - 2]);
}

}  // namespace stravon::engine::postgres
