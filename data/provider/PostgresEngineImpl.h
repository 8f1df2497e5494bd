// The PostgreSQL engine's own declarations (PostgresEngineImpl.cpp: its session,
// transactions and savepoints, statements and prepared statements, the journal of a unit
// of work) and the parts it owns, each a class of its own defined in its own source:
// the pipeline (PostgresPipeline.cpp), the catalogue reads (PostgresCatalogue.cpp), the
// results (PostgresResults.cpp) and the forward readings (PostgresForwardReader.cpp);
// the words they share are in PostgresTypes.h.
// Library-internal: nothing outside data/provider includes this header.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <libpq-fe.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/ExecutionSeam.h"
#include "data/provider/EngineSupport.h"
#include "data/provider/PostgresEngine.h"
#include "data/provider/PostgresTypes.h"
#include "data/provider/RowCell.h"

namespace stravon::engine::postgres {

using corvalt::Value;

// The notice processor of the session: the server's notices are not shown.
void ignoreNotice(void*, const char*);

// The type of the literal a number is written as (integer, bigint, numeric); 0 for
// texts and dates, which go as quoted literals go, typed by the server.
Oid literalType(const BoundValue& b);

class PostgresEngine;
class PgForwardCursor;
struct ForwardValues;
struct DescribedResult;

// A statement prepared on the server under a name of its own, at first with every
// parameter typed by the server; it is made again with a literal's type for a value
// that the server's type would read otherwise than the literal (a decimal number
// where the server chose an integer, a number where it chose a text).
class PgPrepared final : public PreparedStatement {
public:
    PgPrepared(PostgresEngine* engine, QByteArray name, QByteArray text, int parameters, bool changesSchema)
        : engine_(engine),
          name_(std::move(name)),
          text_(std::move(text)),
          parameters_(parameters),
          changesSchema_(changesSchema) {}
    ~PgPrepared() override;
    int parameterCount() const override { return parameters_; }
    std::unique_ptr<ResultCursor> execute(const std::vector<Value>& values, long* rowsAffected) override;
    void send(const std::vector<Value>& values, const std::function<void()>& beforeAnswer) override;
    std::unique_ptr<ResultCursor> executeForward(const std::vector<Value>& values, int chunkRows) override;
    void release() { engine_ = nullptr; }

    PostgresEngine* engine_;
    QByteArray name_;
    QByteArray text_;  // with $1, $2 ...
    int parameters_;
    bool changesSchema_;
    bool onServer_ = false;
    std::vector<Oid> passed_;    // the types it was made with, 0 where the server chose
    std::vector<Oid> inferred_;  // the types the server gave its parameters
    QString sql_;             // as given, for the spelling of result names
    std::shared_ptr<const DescribedResult> described_;  // the columns of its last result
};

// Sends a statement text without parameters; returns what PQsendQueryParams returns.
int sendPlain(PGconn* c, const char* sql);

// The PostgreSQL engine's pipeline (PostgresPipeline.cpp): the commands sent in pipeline
// mode before their answers are read, each statement of a transaction under a savepoint
// of its own (or bare, while the engine's statement guards are off), the unit of work
// released without waiting and answered before the next command, and the commands sent
// ahead of a reading. The order commands go in and are answered in is the session's:
// nothing here waits unless a caller asks for an answer. Owned by its engine, on its
// session `conn` (null once it is closed).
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
    // transaction when it failed, and are read and dropped. Of the commands sent behind
    // the unit only new savepoints are begun again (no statement is sent there: it
    // waits for the unit first); anything else raises at the next settle. dropDeferred
    // reads the unit's answers and forgets them.
    bool answerDeferred(size_t behind = 0);
    void dropDeferred();
    // One result per command (each followed by the null that ends it, the syncs between
    // them passed over); readToSync then reads on to the sync.
    std::vector<std::unique_ptr<Result>> readResults(size_t expected);
    std::vector<std::unique_ptr<Result>> readToSync(size_t expected);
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
    // Reads the answers of what was sent, if anything; raises its failure, or that of
    // a command sent behind a unit that failed (which did not run).
    void settle() {
        answerDeferred();
        if (piping()) syncPipe(0);
        if (lost_) {
            const EngineError failure = std::move(*lost_);
            lost_.reset();
            throw failure;
        }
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
        lost_.reset();
    }

private:
    // Ends what was sent with a sync, unless the last command sent has one already
    // (a bare statement's); false when it cannot be sent.
    bool pipelineSync();
    // Goes through what was sent, answered in order up to its first failure: `answered`
    // gets the statements whose answers came (the failed one too), and the index of the
    // failed command is given back (sent.size() when none failed).
    size_t firstFailure(const std::vector<SentCommand>& sent, const std::vector<std::unique_ptr<Result>>& results,
                        std::vector<const SentCommand*>& answered) const;

    PostgresEngine& engine_;
    PGconn* const& conn_;
    std::vector<SentCommand> sent_;
    std::optional<DeferredUnit> deferred_;
    // The failure of a command sent behind a unit released without waiting that failed,
    // raised at the next settle; a rollback of the transaction drops it with the rest.
    std::optional<EngineError> lost_;
    bool syncedAtEnd_ = false;  // a sync follows the last command sent
};

// The PostgreSQL engine's catalogue reads (PostgresCatalogue.cpp): the tables behind a
// result's columns, kept until the schema may have changed, a table's columns, whether
// an object exists. Owned by its engine, read on its session.
class PostgresCatalogue {
public:
    explicit PostgresCatalogue(PostgresEngine& engine) : engine_(engine) {}
    PostgresCatalogue(const PostgresCatalogue&) = delete;
    PostgresCatalogue& operator=(const PostgresCatalogue&) = delete;

    // Engine::tableColumns and Engine::objectExists.
    std::vector<TableColumn> tableColumns(const QString& table);
    bool objectExists(const QString& qualified);
    // Reads the tables of these OIDs in one statement.
    void loadTables(const std::vector<Oid>& oids);
    // A table read before (null when it was not, or when it was forgotten since).
    bool knows(Oid table) const { return tables_.contains(table); }
    std::shared_ptr<const TableMeta> table(Oid table) const { return tables_.value(table); }
    // The schema may have changed (or the session closes): nothing read is kept.
    void clear() {
        tables_.clear();
        ++generation_;
    }
    // A number that changes whenever what was read is forgotten.
    uint64_t generation() const { return generation_; }

private:
    PostgresEngine& engine_;
    QHash<Oid, std::shared_ptr<const TableMeta>> tables_;
    uint64_t generation_ = 0;
};

// The PostgreSQL engine's results (PostgresResults.cpp): the columns of a result that
// returns rows, spelt as the statement spells them and described with the tables behind
// them, and the cursor over a result read whole; the reading of the server's texts as
// their column's kind says, which the forward readings share. Owned by its engine.
// The delivery of a reading's values, given as the server's texts, to a sink, each
// converted as its column's kind says: a number, an amount or a date handed over as it
// is, without a Value around it. A value of the same text as the value before it in its
// column (most of a result's texts, names and codes, and its amounts, zeros, repeat row
// after row) is not read again: a text is made once and shared by the rows that repeat
// it, a number is the one read before. It remembers where the last value of each column
// lay: reset it before that memory goes.
class ValueDelivery {
public:
    // Nothing delivered before, in a reading of `width` columns.
    void reset(size_t width);
    // Column c's value, the server's text at p of `length` bytes. `same` tells that it is
    // the text of the value delivered last in column c, when the caller knows it; else a
    // text of the same bytes as that one is found so.
    void deliver(size_t c, const char* p, size_t length, Kind kind, bool same, RowSink& sink);
    void deliverNull(size_t c, RowSink& sink) {
        last_[c].bytes = nullptr;
        sink.addNull();
    }

private:
    // A column's last value: its bytes (null: none that can be given again), and the
    // text or the figure it was read as.
    struct Last {
        const char* bytes = nullptr;
        size_t length = 0;
        QString text;
        RowCell figure{};
    };
    std::vector<Last> last_;
};
// Delivers rows [first, last) of a result, each value converted as its column's kind
// says; `delivery` delivered the rows of this result before `first`, or was reset.
void deliverRows(PGresult* result, int first, int last, const std::vector<Kind>& kinds, ValueDelivery& delivery,
                 RowSink& sink);

// The columns of a result as PostgresResults described them, with what the description
// was made of: the server's name, type and table column of each, the catalogue read
// and the registered spellings of the moment. A prepared statement keeps its results'
// description, made again only when one of these differs.
struct DescribedResult {
    struct Source {
        QByteArray name;
        Oid type = 0;
        int modifier = -1;
        Oid table = 0;
        int tableColumn = 0;
    };
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    std::vector<Source> sources;
    uint64_t catalogue = 0;
    uint64_t spellings = 0;
};

class PostgresResults {
public:
    explicit PostgresResults(PostgresEngine& engine) : engine_(engine) {}
    PostgresResults(const PostgresResults&) = delete;
    PostgresResults& operator=(const PostgresResults&) = delete;

    // The cursor over the result of the statement `sql`: its rows, or none with the
    // count of rows it changed in `rowsAffected`; a failed statement's error raises.
    // With `kept` (a prepared statement's), a result of the same columns as the one
    // described there takes that description, and another is described and kept there.
    std::unique_ptr<ResultCursor> cursorFromResult(Result& r, const QString& sql, long* rowsAffected,
                                                   std::shared_ptr<const DescribedResult>* kept = nullptr);
    // The columns of a result that returns rows, and how their values are read.
    void describeResult(PGresult* result, const QString& sql, std::vector<ColumnInfo>& columns,
                        std::vector<Kind>& kinds);
    // The same, as `kept` has it when it describes a result of these columns still.
    std::shared_ptr<const DescribedResult> described(PGresult* result, const QString& sql,
                                                     const std::shared_ptr<const DescribedResult>& kept);

private:
    PostgresEngine& engine_;
};

// The PostgreSQL engine's forward readings (PostgresForwardReader.cpp)
// (PreparedStatement::executeForward): the statement's rows held in this process while
// they fit in the memory of a forward reading, else a server cursor that outlives
// commits, read a chunk at a time, and the server cursors still to close. Owned by its
// engine, read on its session.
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

class PostgresEngine final : public Engine {
public:
    explicit PostgresEngine(PGconn* conn) : conn_(conn) {
        PQsetNoticeProcessor(conn_, &ignoreNotice, nullptr);
    }
    ~PostgresEngine() override { close(); }

    QString engineName() const override { return source(); }
    bool isOpen() const override { return conn_ && PQstatus(conn_) == CONNECTION_OK; }
    void close() override;
    // Advisory locks of the session.
    bool tryHoldLock(int32_t space, int32_t key) override;
    void letGoLock(int32_t space, int32_t key) override;

    std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected) override;
    void send(const QString& sql, const std::function<void()>& beforeAnswer) override;
    void waitForSent() override {
        enter();
        pipeline_.settle();
    }
    void pushSent() override { pipeline_.pushSent(); }

    void savepoint(const QString& name) override {
        requireInTransaction();
        const QByteArray sql = "SAVEPOINT " + quoteName(name);
        journalText(sql);
        // Nothing waits for its answer: it goes with the next command that does (behind
        // a unit released without waiting, too).
        if (guardsStatements()) {
            pipeline_.queue([&](PGconn* c) { return sendPlain(c, sql.constData()); },
                            PostgresPipeline::SentCommand::Kind::Savepoint, {}, sql);
            return;
        }
        run(sql.constData());
    }
    void releaseSavepoint(const QString& name) override {
        pipeline_.answerDeferred();
        requireInTransaction();
        const QByteArray sql = "RELEASE SAVEPOINT " + quoteName(name);
        journalText(sql);
        // With nothing sent before it in a sound transaction there is nothing for it to
        // answer for, so nothing waits for its answer: it goes with the next command
        // that does (a unit of work released and the next one begun cost no round trip
        // of their own), which raises the refusal should the server refuse it.
        if (!pipeline_.piping() && PQtransactionStatus(conn_) == PQTRANS_INTRANS) {
            pipeline_.queue([&](PGconn* c) { return sendPlain(c, sql.constData()); },
                            PostgresPipeline::SentCommand::Kind::Savepoint);
            return;
        }
        run(sql.constData());
    }
    void releaseSavepointDeferred(const QString& name, std::function<void(const EngineError&)> onFailure) override {
        pipeline_.releaseSavepointDeferred(name, std::move(onFailure));
    }
    void setStatementGuards(bool on) override {
        bare_ = !on;
        if (bare_) {
            bareFailed_ = false;
            failedMark_ = 0;
        }
    }
    bool statementsBare() const override { return bare_; }
    bool bareStatementFailed() const override { return bareFailed_; }
    void setSendMark(int64_t mark) override { sendMark_ = mark; }
    int64_t failedSendMark() const override { return bareFailed_ ? failedMark_ : 0; }
    void rollbackToSavepoint(const QString& name) override {
        pipeline_.answerDeferred();
        requireInTransaction();
        catalogue_.clear();  // what the savepoint undid may have been a schema change
        // What was sent is answered first; its failure is raised once the rollback is done.
        std::exception_ptr sentFailure = pipeline_.settleKeepingFailure();
        const QByteArray q = quoteName(name);
        journalText("ROLLBACK TO SAVEPOINT " + q + "; RELEASE SAVEPOINT " + q);
        run(("ROLLBACK TO SAVEPOINT " + q).constData());
        run(("RELEASE SAVEPOINT " + q).constData());
        if (reapplyTimeout_) applyTimeout();  // a timeout set inside the savepoint was undone too
        if (sentFailure) std::rethrow_exception(sentFailure);
    }

    bool beginJournal() override {
        journal_.emplace();
        return true;
    }
    std::shared_ptr<const EngineJournal> endJournal() override;
    void replayJournal(const EngineJournal& journal) override;

    std::unique_ptr<PreparedStatement> prepare(const QString& sql) override;
    // For the prepared statements.
    std::unique_ptr<ResultCursor> runPrepared(PgPrepared& statement, const std::vector<Value>& values,
                                              long* rowsAffected);
    void sendPrepared(PgPrepared& statement, const std::vector<Value>& values,
                      const std::function<void()>& beforeAnswer);
    void releasePrepared(PgPrepared* statement);
    // Makes (or makes again) the server statement with these parameter types.
    void makeOnServer(PgPrepared& statement, const std::vector<Oid>& types);
    // A forward reading of a prepared statement (PreparedStatement::executeForward).
    std::unique_ptr<ResultCursor> runForward(PgPrepared& statement, const std::vector<Value>& values, int chunkRows) {
        return forwards_.runForward(statement, values, chunkRows);
    }

    void beginTransaction() override {
        enter();
        if (inTransaction())
            throw stateError("25001", QStringLiteral("there is already a transaction in progress"));
        run("BEGIN");
    }
    void beginReadTransaction() override {
        enter();
        if (inTransaction())
            throw stateError("25001", QStringLiteral("there is already a transaction in progress"));
        run("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    }
    void commit() override {
        enter();
        if (std::exception_ptr sentFailure = pipeline_.settleKeepingFailure()) {
            // A statement sent in the transaction failed: nothing of it is committed.
            run("ROLLBACK");
            afterTransaction();
            std::rethrow_exception(sentFailure);
        }
        const PGTransactionStatusType status = PQtransactionStatus(conn_);
        if (status == PQTRANS_IDLE)
            throw stateError("25P01", QStringLiteral("there is no transaction in progress"));
        if (status == PQTRANS_INERROR) {
            // PostgreSQL would answer COMMIT with a silent rollback.
            run("ROLLBACK");
            afterTransaction();
            throw stateError("25P02",
                             QStringLiteral("the transaction was aborted by an earlier error; it has "
                                            "been rolled back, nothing was committed"));
        }
        seam::CountWait();
        Result r(PQexec(conn_, "COMMIT"));
        const bool failed = PQresultStatus(r.get()) != PGRES_COMMAND_OK;
        const bool rolledBack = !failed && std::strcmp(PQcmdStatus(r.get()), "ROLLBACK") == 0;
        if (failed) {
            const EngineError e = error(r.get());
            afterTransaction();
            throw e;
        }
        afterTransaction();
        if (rolledBack)
            throw stateError("25P02",
                             QStringLiteral("the transaction was rolled back, nothing was committed"));
    }
    void rollback() override {
        requireOpen();
        // The rollback undoes what was sent: a failure among it is not raised, nor heard.
        pipeline_.dropDeferred();
        pipeline_.settleKeepingFailure();
        if (PQtransactionStatus(conn_) == PQTRANS_IDLE)
            throw stateError("25P01", QStringLiteral("there is no transaction in progress"));
        run("ROLLBACK");
        afterTransaction();
    }
    bool inTransaction() const override {
        if (!conn_) return false;
        const PGTransactionStatusType s = PQtransactionStatus(conn_);
        return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
    }

    void setCommandTimeout(int seconds) override {
        timeoutSeconds_ = std::max(seconds, 0);
        if (!conn_) return;
        pipeline_.settle();
        // A SET inside a transaction is undone by its rollback: apply it again afterwards.
        const PGTransactionStatusType s = PQtransactionStatus(conn_);
        if (s != PQTRANS_IDLE) reapplyTimeout_ = true;
        if (s != PQTRANS_INERROR) applyTimeout();
    }

    std::vector<TableColumn> tableColumns(const QString& table) override { return catalogue_.tableColumns(table); }
    bool objectExists(const QString& name) override { return catalogue_.objectExists(name); }

    void setUp() {
        run("SET DateStyle TO 'ISO, YMD'; SET IntervalStyle TO 'postgres'; SET lc_monetary TO 'C'; "
            "SET standard_conforming_strings TO on");
        // A statement the planner costs high (a wide union of slip lines, a correlated
        // sum a column) would be compiled to machine code before its first row: seconds
        // for statements that run in milliseconds. The sessions of the program run
        // without it.
        if (PQserverVersion(conn_) >= 110000) run("SET jit TO off");
        // The cursors of a forward reading are read to their end at once: their plans are
        // made for the whole result (hash joins over the month's rows), not for its first
        // rows.
        run("SET cursor_tuple_fraction TO 1");
        // A prepared statement is planned once, for any values: the server would
        // otherwise plan each of its first runs for the values given, and every run
        // after whenever the plan for any values costs more by its estimate, which for
        // the statements run once an employee (a group's stores, the certificates'
        // sums) took longer than running them. The program's statements pick rows by
        // keys and months, whose plans do not turn on the value.
        if (PQserverVersion(conn_) >= 120000) run("SET plan_cache_mode TO force_generic_plan");
    }

private:
    friend class PostgresCatalogue;
    friend class PostgresForwardReader;
    friend class PostgresPipeline;
    friend class PostgresResults;

    void requireOpen() const {
        if (!conn_) throw stateError("08003", QStringLiteral("The PostgreSQL session is closed."));
    }
    // Every command but a new savepoint starts here: the unit released without waiting
    // is answered first.
    void enter() {
        requireOpen();
        pipeline_.answerDeferred();
    }
    void requireInTransaction() const {
        requireOpen();
        if (!pipeline_.piping() && PQtransactionStatus(conn_) == PQTRANS_IDLE)
            throw stateError("25P01", QStringLiteral("there is no transaction in progress"));
    }
    static QByteArray quoteName(const QString& name) {
        QByteArray q = name.toUtf8();
        q.replace('"', "\"\"");
        return '"' + q + '"';
    }

    // A statement inside an explicit transaction runs under a savepoint of its own, sent
    // with it in one round trip and rolled back to only when the statement fails, so
    // that a failure undoes that statement alone and the transaction stays usable.
    // While commands wait in the pipeline the session is in such a transaction.
    bool guardsStatements() const { return pipeline_.piping() || PQtransactionStatus(conn_) == PQTRANS_INTRANS; }

    // Server statements of released prepared statements are dropped outside a
    // transaction, so that a failure there never touches the caller's transaction.
    void dropReleasedStatements();
    EngineError error(PGresult* r) const {
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const char* detail = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL) : nullptr;
        QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(conn_)).trimmed();
        if (detail) message += QLatin1Char('\n') + QString::fromUtf8(detail).trimmed();
        if (!state) state = PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006";
        return stateError(state, message);
    }
    void run(const char* sql) {
        if (pipeline_.piping()) {
            // Answered in the same round trip as what was sent before it.
            const bool sent = sendPlain(conn_, sql) == 1;
            if (sent) pipeline_.sentWithoutSync();
            const QString sendFailure = sent ? QString() : QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
            auto results = pipeline_.syncPipe(sent ? 1 : 0);
            if (results.empty() || !results.front()->get())
                throw stateError(PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006",
                                 sendFailure.isEmpty() ? QStringLiteral("The server's answer was incomplete.")
                                                       : sendFailure);
            if (PQresultStatus(results.front()->get()) != PGRES_COMMAND_OK) throw error(results.front()->get());
            return;
        }
        seam::CountWait();
        Result r(PQexec(conn_, sql));
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw error(r.get());
    }
    Result runParams(const char* sql, std::initializer_list<QByteArray> params) {
        pipeline_.settle();
        std::vector<const char*> values;
        for (const QByteArray& p : params) values.push_back(p.constData());
        Result r(PQexecParams(conn_, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) throw error(r.get());
        return Result(r.release());
    }
    void applyTimeout() {
        const QByteArray sql =
            "SET statement_timeout TO " + QByteArray::number(qint64(timeoutSeconds_) * 1000);
        run(sql.constData());
    }
    void afterTransaction() {
        if (reapplyTimeout_ && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
            reapplyTimeout_ = false;
            applyTimeout();
        }
    }
    // Leaves the connection ready after a COPY that this engine does not serve.
    void abandonCopy(ExecStatusType status) {
        if (status == PGRES_COPY_IN || status == PGRES_COPY_BOTH)
            PQputCopyEnd(conn_, "COPY through the provider path is not supported");
        if (status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
            char* buffer = nullptr;
            while (PQgetCopyData(conn_, &buffer, 0) > 0) PQfreemem(buffer);
        }
        while (PGresult* r = PQgetResult(conn_)) PQclear(r);
    }

    PGconn* conn_;
    std::vector<PgPrepared*> prepared_;
    std::vector<QByteArray> released_;  // names of server statements to drop
    // The statements the session's own cursors (a DECLARE run as a text) read, by the
    // cursor's folded name: a FETCH's columns are spelt as its cursor's statement has them.
    QHash<QString, QString> declared_;
    const QString& spelling(const QString& sql);
    int timeoutSeconds_ = 0;
    bool reapplyTimeout_ = false;
    bool bare_ = false;        // statements run without their savepoints
    bool bareFailed_ = false;  // one of them failed since
    // The first bare statement that failed since the guards went off: its mark.
    void bareFailure(int64_t mark) {
        if (!bareFailed_) failedMark_ = mark;
        bareFailed_ = true;
    }
    int64_t sendMark_ = 0;    // given to the statements sent (setSendMark)
    int64_t failedMark_ = 0;  // of the first bare statement that failed
    PostgresPipeline pipeline_{*this, conn_};
    PostgresCatalogue catalogue_{*this};
    PostgresResults results_{*this};
    PostgresForwardReader forwards_{*this};

    // The journal (beginJournal): a command without values runs as a simple query.
    struct Journaled {
        QByteArray sql;
        std::vector<Oid> types;
        std::vector<QByteArray> values;
        std::vector<bool> nulls;
    };
    struct Journal final : EngineJournal {
        std::vector<Journaled> commands;
        bool whole = true;  // false once something ran that it cannot hold
        bool empty() const override { return commands.empty(); }
    };
    std::optional<Journal> journal_;
    void journalText(const QByteArray& sql) {
        if (journal_) journal_->commands.push_back(Journaled{sql, {}, {}, {}});
    }
    // A statement's answer: kept when the statement wrote.
    void journalAnswer(PGresult* r, const QByteArray& sql, const std::vector<Oid>& types,
                       const std::vector<QByteArray>& values, const std::vector<const char*>& pointers);
    // A statement as it was sent (without waiting for its answer, or answered and kept
    // by journalAnswer).
    void journalSent(const QByteArray& sql, const std::vector<Oid>& types, const std::vector<QByteArray>& values,
                     const std::vector<const char*>& pointers) {
        if (!journal_) return;
        Journaled c{sql, types, values, {}};
        c.nulls.reserve(pointers.size());
        for (const char* p : pointers) c.nulls.push_back(p == nullptr);
        journal_->commands.push_back(std::move(c));
    }
    void journalBreak() {
        if (journal_) journal_->whole = false;
    }
};

}  // namespace stravon::engine::postgres
