// The PostgreSQL engine's own declarations, shared by its parts: the session
// (PostgresSession.cpp), the statement guards and the pipeline (PostgresPipeline.cpp),
// the statements (PostgresStatements.cpp), the results and their cursors
// (PostgresResults.cpp) and the catalogue reads (PostgresCatalogue.cpp).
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

namespace stravon::engine::postgres {

using corvalt::Value;

// The engine's name, the source of its errors.
const QString& source();
// A failure with the SQL state `sqlState`.
EngineError stateError(const char* sqlState, const QString& message);

// Type OIDs of the built-in types (pg_type.h).
enum : Oid {
    BOOLOID = 16,
    BYTEAOID = 17,
    CHAROID = 18,
    NAMEOID = 19,
    INT8OID = 20,
    INT2OID = 21,
    INT4OID = 23,
    TEXTOID = 25,
    OIDOID = 26,
    FLOAT4OID = 700,
    FLOAT8OID = 701,
    MONEYOID = 790,
    BPCHAROID = 1042,
    VARCHAROID = 1043,
    DATEOID = 1082,
    TIMEOID = 1083,
    TIMESTAMPOID = 1114,
    TIMESTAMPTZOID = 1184,
    TIMETZOID = 1266,
    NUMERICOID = 1700,
};

enum class Kind {
    Bool,
    Int16,
    Int32,
    Int64,
    Float4,
    Float8,
    Currency,
    NumericDouble,
    Money,
    DateTime,
    Time,
    Text,
    Bytea
};

struct TypeInfo {
    int adoType = adVarChar;
    Kind kind = Kind::Text;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

// The ADO type, the width and the reading of a column of type `type` with modifier `typmod`.
TypeInfo mapType(Oid type, int typmod);

struct ColumnMeta {
    QString name;
    bool notNull = false;
    QString defaultText;
    bool autoIncrement = false;
};

struct TableMeta {
    QString name;
    QHash<int, ColumnMeta> columns;  // by attnum
};

class Result {
public:
    explicit Result(PGresult* r = nullptr) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* get() const { return r_; }
    PGresult* release() {
        PGresult* r = r_;
        r_ = nullptr;
        return r;
    }

private:
    PGresult* r_;
};

// The notice processor of the session: the server's notices are not shown.
void ignoreNotice(void*, const char*);
// Sends a statement text without parameters; returns what PQsendQueryParams returns.
int sendPlain(PGconn* c, const char* sql);

// The type of the literal a number is written as (integer, bigint, numeric); 0 for
// texts and dates, which go as quoted literals go, typed by the server.
Oid literalType(const BoundValue& b);

class PostgresEngine;
class PgForwardCursor;
struct ForwardValues;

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
    // Advisory locks of the session (PostgresSession.cpp).
    bool tryHoldLock(int32_t space, int32_t key) override;
    void letGoLock(int32_t space, int32_t key) override;

    std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected) override;
    void send(const QString& sql, const std::function<void()>& beforeAnswer) override;
    void waitForSent() override {
        enter();
        settle();
    }
    void pushSent() override;

    void savepoint(const QString& name) override {
        requireInTransaction();
        const QByteArray sql = "SAVEPOINT " + quoteName(name);
        journalText(sql);
        // Nothing waits for its answer: it goes with the next command that does (behind
        // a unit released without waiting, too).
        if (guardsStatements()) {
            queue([&](PGconn* c) { return sendPlain(c, sql.constData()); }, SentCommand::Kind::Savepoint, {}, sql);
            return;
        }
        run(sql.constData());
    }
    void releaseSavepoint(const QString& name) override {
        answerDeferred();
        requireInTransaction();
        const QByteArray sql = "RELEASE SAVEPOINT " + quoteName(name);
        journalText(sql);
        // With nothing sent before it in a sound transaction there is nothing for it to
        // answer for, so nothing waits for its answer: it goes with the next command
        // that does (a unit of work released and the next one begun cost no round trip
        // of their own), which raises the refusal should the server refuse it.
        if (!piping() && PQtransactionStatus(conn_) == PQTRANS_INTRANS) {
            queue([&](PGconn* c) { return sendPlain(c, sql.constData()); }, SentCommand::Kind::Savepoint);
            return;
        }
        run(sql.constData());
    }
    void releaseSavepointDeferred(const QString& name, std::function<void(const EngineError&)> onFailure) override;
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
        answerDeferred();
        requireInTransaction();
        tables_.clear();  // what the savepoint undid may have been a schema change
        // What was sent is answered first; its failure is raised once the rollback is done.
        std::exception_ptr sentFailure = settleKeepingFailure();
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
    // A forward reading of a prepared statement (PreparedStatement::executeForward), its
    // next rows (all that are left when n < 0) and its end.
    std::unique_ptr<ResultCursor> runForward(PgPrepared& statement, const std::vector<Value>& values, int chunkRows);
    // The same through a server cursor that outlives commits, for a result too large to
    // be held here.
    std::unique_ptr<ResultCursor> runForwardOnServer(PgPrepared& statement, const ForwardValues& values,
                                                     int chunkRows);
    PGresult* fetchForward(const QByteArray& cursor, int n);
    void closeForward(PgForwardCursor* reader, const QByteArray& cursor) noexcept;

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
        if (std::exception_ptr sentFailure = settleKeepingFailure()) {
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
        dropDeferred();
        settleKeepingFailure();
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
        settle();
        // A SET inside a transaction is undone by its rollback: apply it again afterwards.
        const PGTransactionStatusType s = PQtransactionStatus(conn_);
        if (s != PQTRANS_IDLE) reapplyTimeout_ = true;
        if (s != PQTRANS_INERROR) applyTimeout();
    }

    std::vector<TableColumn> tableColumns(const QString& table) override;
    bool objectExists(const QString& name) override;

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
    }

private:
    void requireOpen() const {
        if (!conn_) throw stateError("08003", QStringLiteral("The PostgreSQL session is closed."));
    }
    // Every command but a new savepoint starts here: the unit released without waiting
    // is answered first.
    void enter() {
        requireOpen();
        answerDeferred();
    }
    void requireInTransaction() const {
        requireOpen();
        if (!piping() && PQtransactionStatus(conn_) == PQTRANS_IDLE)
            throw stateError("25P01", QStringLiteral("there is no transaction in progress"));
    }
    static QByteArray quoteName(const QString& name) {
        QByteArray q = name.toUtf8();
        q.replace('"', "\"\"");
        return '"' + q + '"';
    }
    std::unique_ptr<ResultCursor> cursorFromResult(Result& r, const QString& sql, long* rowsAffected);
    // The columns of a result that returns rows, and how their values are read.
    void describeResult(PGresult* result, const QString& sql, std::vector<ColumnInfo>& columns,
                        std::vector<Kind>& kinds);

    // A statement inside an explicit transaction runs under a savepoint of its own, sent
    // with it in one round trip and rolled back to only when the statement fails, so
    // that a failure undoes that statement alone and the transaction stays usable.
    // While commands wait in the pipeline the session is in such a transaction.
    bool guardsStatements() const { return piping() || PQtransactionStatus(conn_) == PQTRANS_INTRANS; }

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
    bool answerBehind() const {
        return deferred_ && released_.empty() &&
               std::all_of(sent_.begin(), sent_.end(), [](const SentCommand& c) {
                   return c.kind == SentCommand::Kind::Savepoint && !c.text.isEmpty();
               });
    }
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
        if (piping()) {
            // Answered in the same round trip as what was sent before it.
            const bool sent = sendPlain(conn_, sql) == 1;
            if (sent) syncedAtEnd_ = false;
            const QString sendFailure = sent ? QString() : QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
            auto results = syncPipe(sent ? 1 : 0);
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
        settle();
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
    void loadTables(const std::vector<Oid>& oids);

    PGconn* conn_;
    std::vector<SentCommand> sent_;
    std::optional<DeferredUnit> deferred_;
    std::vector<PgPrepared*> prepared_;
    std::vector<QByteArray> released_;  // names of server statements to drop
    // The statements the session's own cursors (a DECLARE run as a text) read, by the
    // cursor's folded name: a FETCH's columns are spelt as its cursor's statement has them.
    QHash<QString, QString> declared_;
    const QString& spelling(const QString& sql);
    std::vector<PgForwardCursor*> forwards_;
    std::vector<QByteArray> closing_;  // server cursors to close when the session allows it
    void closeServerCursors() noexcept;
    void releaseForwards();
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
    bool syncedAtEnd_ = false;  // a sync follows the last command sent
    QHash<Oid, std::shared_ptr<const TableMeta>> tables_;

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
