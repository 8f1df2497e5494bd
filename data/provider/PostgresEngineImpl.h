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
#include "data/provider/PostgresCatalogue.h"
#include "data/provider/PostgresEngine.h"
#include "data/provider/PostgresForwardReader.h"
#include "data/provider/PostgresPipeline.h"
#include "data/provider/PostgresResults.h"
#include "data/provider/PostgresTypes.h"

namespace stravon::engine::postgres {

using corvalt::Value;

// The notice processor of the session: the server's notices are not shown.
void ignoreNotice(void*, const char*);

// The type of the literal a number is written as (integer, bigint, numeric); 0 for
// texts and dates, which go as quoted literals go, typed by the server.
Oid literalType(const BoundValue& b);

class PostgresEngine;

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
