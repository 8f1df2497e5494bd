// The PostgreSQL engine: the connection, the session's set-up and its end, statements
// run from their text or sent without waiting, prepared statements with their values,
// the journal of a unit of work. Its pipeline, catalogue reads, results and forward
// readings are parts of their own (PostgresPipeline, PostgresCatalogue, PostgresResults,
// PostgresForwardReader).
#include "data/provider/PostgresEngineImpl.h"

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include <QRegularExpression>

namespace stravon::engine::postgres {

using detail::postgresErrorNumber;

const QString& source() {
    static const QString s = QStringLiteral("PostgreSQL");
    return s;
}

// Takes the five-character SQLSTATE and stores it twice in the error: as the number
// postgresErrorNumber makes of it and as the text itself. Errors raised here without asking the
// server, such as 08003 for a closed session, take the same form as the server's own.
EngineError stateError(const char* sqlState, const QString& message) {
    return EngineError(postgresErrorNumber(sqlState), source(), message, QString::fromLatin1(sqlState));
}

void ignoreNotice(void*, const char*) {}

// Also runs from the destructor, so a second call must find nothing left to do: the lists are
// empty by then and the null conn_ skips PQfinish. Prepared statements may outlive the engine.
// release() clears their engine_, without which their destructors would call releasePrepared on an
// engine that is gone.
void PostgresEngine::close() {
    pipeline_.clear();  // unanswered: the session goes with them
    for (PgPrepared* p : prepared_) p->release();
    prepared_.clear();
    released_.clear();
    forwards_.releaseForwards();
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
    catalogue_.clear();
}

// The two-number form of the advisory locks: a space of its own beside the one-number
// locks of the schema's upgrade.
bool PostgresEngine::tryHoldLock(int32_t space, int32_t key) {
    // The CASE turns the server's boolean into a number for toInt32 to compare.
    // pg_try_advisory_lock answers at once instead of queueing, so false means another session
    // holds the lock. The lock belongs to the session, not the transaction: neither commit nor
    // rollback lets it go.
    auto answer = execute(
        QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(%1, %2) THEN 1 ELSE 0 END").arg(space).arg(key),
        nullptr);
    std::vector<corvalt::Value> row;
    if (answer) answer->fetch(1, row);
    return !row.empty() && row.front().toInt32() == 1;
}

// The answer is not read. For a lock this session does not hold the server answers false with a
// warning, which ignoreNotice swallows; a failure of the statement itself still raises.
void PostgresEngine::letGoLock(int32_t space, int32_t key) {
    execute(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(space).arg(key), nullptr);
}


// Gives the text whose column spelling applies to the result of `sql`. After "DECLARE c CURSOR FOR
// SELECT Id FROM t" the key "c" holds "SELECT Id FROM t", and "FETCH 10 FROM c" gives that back.
// The reference returned is either `sql` itself or an entry of declared_, so it must not be kept
// across another insert.
const QString& PostgresEngine::spelling(const QString& sql) {
    // The lazy match stops at the first FOR, so a later FOR UPDATE stays part of the captured
    // statement.
    static const QRegularExpression declare(QStringLiteral(R"(^\s*DECLARE\s+(\w+)\s.*?\bFOR\s+(.*)$)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fetch(QStringLiteral(R"(^\s*FETCH\b.*\b(?:FROM|IN)\s+(\w+)\s*;?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QStringView text = QStringView(sql).trimmed();
    // Other statements leave here, before either pattern is run over what may be a long text.
    if (!text.startsWith(QLatin1String("DECLARE"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("FETCH"), Qt::CaseInsensitive))
        return sql;
    if (const QRegularExpressionMatch m = declare.match(sql); m.hasMatch()) {
        declared_.insert(m.captured(1).toLower(), m.captured(2));
    } else if (const QRegularExpressionMatch f = fetch.match(sql); f.hasMatch()) {
        // Names are folded to lower case on both sides, as the server folds unquoted ones. A
        // cursor that was not declared through here leaves the FETCH with its own text.
        if (const auto it = declared_.constFind(f.captured(1).toLower()); it != declared_.cend()) return *it;
    }
    return sql;
}

// Waits for the answer by one of three routes: a text of several statements inside a transaction
// goes to runGuardedText, a single one to runGuarded, and the rest, outside a transaction or
// controlling one, to PQexec. On each route the result ends in cursorFromResult, which raises the
// error of a failed statement.
std::unique_ptr<ResultCursor> PostgresEngine::execute(const QString& sql, long* rowsAffected) {
    enter();
    dropReleasedStatements();
    // The columns of a FETCH are spelt as the statement of its cursor spells them.
    const QString& spelt = spelling(sql);
    const QByteArray text = sql.toUtf8();
    const bool schemaChange = detail::changesSchema(sql);
    if (guardsStatements()) {
        const detail::StatementsInfo statements = detail::describeStatements(sql);
        // A text that begins, ends or marks a transaction cannot be wrapped in a savepoint, which
        // it could itself undo or outlive; it takes the plain route below.
        if (!statements.statements.empty() && !statements.controlsTransaction) {
            // Cleared before the result is described, so that its columns are not matched with
            // tables as they stood before the change.
            if (schemaChange) catalogue_.clear();
            // The extended protocol behind PQsendQueryParams takes one statement per command, so
            // several need a simple query. Pipeline mode does not allow that, hence the settle
            // first.
            if (statements.statements.size() > 1) {
                pipeline_.settle();
                // A failure there undoes its statement alone, the others of the text stay:
                // the journal cannot say which.
                std::unique_ptr<Result> last;
                try {
                    last = pipeline_.runGuardedText(sql, statements);
                } catch (...) {
                    journalBreak();
                    throw;
                }
                // The text is recorded whole, reads included, because the last result alone does
                // not tell whether an earlier statement wrote.
                journalText(text);
                return results_.cursorFromResult(*last, spelt, rowsAffected);
            }
            auto results = pipeline_.runGuarded({[&](PGconn* c) {
                                          return PQsendQueryParams(c, text.constData(), 0, nullptr, nullptr,
                                                                   nullptr, nullptr, 0);
                                      }},
                                      !bare_);
            // The empty lists mark a command without values, which replayJournal runs as a simple
            // query.
            journalAnswer(results.front()->get(), text, {}, {}, {});
            return results_.cursorFromResult(*results.front(), spelt, rowsAffected);
        }
    }
    // PQexec cannot be used while a pipeline is open, so what was sent before is answered first,
    // and its failure raises here before this statement runs.
    pipeline_.settle();
    Result r(PQexec(conn_, text.constData()));
    if (schemaChange) catalogue_.clear();
    journalAnswer(r.get(), text, {}, {}, {});
    return results_.cursorFromResult(r, spelt, rowsAffected);
}

// Only a single statement inside a transaction, and not one controlling it, is really left
// waiting. In the other cases the call falls back to execute and a failure raises from here, not
// from a later command.
void PostgresEngine::send(const QString& sql, const std::function<void()>& beforeAnswer) {
    enter();
    if (guardsStatements()) {
        const detail::StatementsInfo statements = detail::describeStatements(sql);
        if (statements.statements.size() == 1 && !statements.controlsTransaction) {
            if (detail::changesSchema(sql)) catalogue_.clear();
            const QByteArray text = sql.toUtf8();
            // Recorded before the outcome is known, since the answer is read later by the
            // pipeline, which has no values to record.
            journalSent(text, {}, {}, {});
            // The lambda refers to `text`, a local of this call, so it must run before
            // queueStatement returns.
            pipeline_.queueStatement([&](PGconn* c) { return sendPlain(c, text.constData()); }, beforeAnswer);
            return;
        }
    }
    if (beforeAnswer) beforeAnswer();
    execute(sql, nullptr);
}

// Names wait in released_ until the session is idle, which may be several calls later. The results
// are dropped unread: a DEALLOCATE that fails leaves a statement on the server until the session
// ends, and harms nothing else.
void PostgresEngine::dropReleasedStatements() {
    if (released_.empty() || !conn_ || PQtransactionStatus(conn_) != PQTRANS_IDLE) return;
    const std::vector<QByteArray> names = std::move(released_);
    released_.clear();
    for (const QByteArray& name : names) {
        Result r(PQexec(conn_, ("DEALLOCATE " + name).constData()));
    }
}

std::unique_ptr<PreparedStatement> PostgresEngine::prepare(const QString& sql) {
    enter();
    dropReleasedStatements();
    spelling(sql);  // a cursor's statement, for its FETCHes' columns
    // Shared by all engines of the process, so no two prepared statements get the same name, even
    // on different sessions.
    static std::atomic<uint64_t> counter{0};
    const std::vector<qsizetype> markers = placeholderPositions(sql);
    QString text;
    qsizetype from = 0;
    // Replaces each one-character marker by its number. For "a = ? AND b = ?" the markers are at 4
    // and 14: "a = " and "$1" are written, `from` becomes 5, then " AND b = " and "$2", and
    // nothing is left for the tail.
    for (size_t i = 0; i < markers.size(); ++i) {
        text += QStringView(sql).mid(from, markers[i] - from);
        text += QLatin1Char('$') + QString::number(i + 1);
        from = markers[i] + 1;
    }
    text += QStringView(sql).mid(from);
    auto p = std::make_unique<PgPrepared>(this, "corvalt_stmt_" + QByteArray::number(qulonglong(++counter)),
                                          text.toUtf8(), int(markers.size()), detail::changesSchema(sql));
    p->sql_ = sql;
    // Zero for each type asks the server to choose them. If this raises, the statement is not yet
    // in prepared_; its destructor still calls releasePrepared, which then finds nothing to erase
    // there.
    makeOnServer(*p, std::vector<Oid>(markers.size(), 0));
    prepared_.push_back(p.get());
    return p;
}

// Used for the first making and for each remake under other types. The name stays the same, and
// the server refuses a second statement of a name in use, so the old one is deallocated first.
void PostgresEngine::makeOnServer(PgPrepared& statement, const std::vector<Oid>& types) {
    pipeline_.settle();
    if (statement.onServer_) {
        Result d(PQexec(conn_, ("DEALLOCATE " + statement.name_).constData()));
        if (PQresultStatus(d.get()) != PGRES_COMMAND_OK) throw error(d.get());
        // Cleared at once: should the new making fail, bindRun sees the statement missing and
        // makes it again on the next run.
        statement.onServer_ = false;
    }
    const char* name = statement.name_.constData();
    std::unique_ptr<Result> described;
    if (guardsStatements()) {
        // Inside a transaction a statement the server refuses must not abort it.
        auto results = pipeline_.runGuarded({[&](PGconn* c) {
                                       return PQsendPrepare(c, name, statement.text_.constData(),
                                                            int(types.size()), types.data());
                                   },
                                   [&](PGconn* c) { return PQsendDescribePrepared(c, name); }});
        // runGuarded gives one result per command, so the last is the description and the first,
        // of the prepare, is not needed.
        described = std::move(results.back());
    } else {
        Result p(PQprepare(conn_, name, statement.text_.constData(), int(types.size()), types.data()));
        if (PQresultStatus(p.get()) != PGRES_COMMAND_OK) throw error(p.get());
        // Set before the description is asked for, so that if that raises, releasePrepared still
        // puts the name on the list to be dropped.
        statement.onServer_ = true;
        described = std::make_unique<Result>(PQdescribePrepared(conn_, name));
        if (PQresultStatus(described->get()) != PGRES_COMMAND_OK) throw error(described->get());
    }
    const Result& d = *described;
    statement.onServer_ = true;
    statement.passed_ = types;
    // A parameter the description does not cover keeps 0, which takesNumber refuses, so a number
    // given for it forces a remake.
    statement.inferred_.assign(types.size(), 0);
    for (int i = 0; i < int(types.size()) && i < PQnparams(d.get()); ++i)
        statement.inferred_[size_t(i)] = PQparamtype(d.get(), i);
}

// Called from the destructor of PgPrepared. It only notes the server name, which goes at once when
// the session is idle and otherwise with a later command.
void PostgresEngine::releasePrepared(PgPrepared* statement) {
    prepared_.erase(std::remove(prepared_.begin(), prepared_.end(), statement), prepared_.end());
    if (statement->onServer_) released_.push_back(statement->name_);
    dropReleasedStatements();
}

// 42 gives INT4OID, 3000000000 gives INT8OID, and an integer too long for 64 bits fails toLongLong
// and gives NUMERICOID, as the server types such literals.
Oid literalType(const BoundValue& b) {
    switch (b.kind) {
        case BoundValue::Kind::Integer: {
            bool ok = false;
            const qlonglong v = b.text.toLongLong(&ok);
            if (!ok) return NUMERICOID;
            return v >= INT32_MIN && v <= INT32_MAX ? INT4OID : INT8OID;
        }
        case BoundValue::Kind::Number:
            return NUMERICOID;
        default:
            return 0;
    }
}

namespace {

// True when a value of `b`'s kind reads as its literal would under the type the server
// chose for the parameter.
bool takesNumber(Oid inferred, const BoundValue& b) {
    // An integer column takes 5 but not 1.5, which would be refused as integer text; numeric and
    // floating types take both. A type chosen as text or date takes neither.
    switch (inferred) {
        case INT2OID:
        case INT4OID:
        case INT8OID:
            return b.kind == BoundValue::Kind::Integer;
        case NUMERICOID:
        case FLOAT4OID:
        case FLOAT8OID:
            return true;
        default:
            return false;
    }
}

// The values of one run of a prepared statement as the server takes them.
struct BoundRun {
    std::vector<QByteArray> texts;
    // These point into `texts`, which must stay unchanged until the command is sent. SQL NULL is a
    // null pointer; an empty text has a pointer to an empty string, so the two stay apart.
    std::vector<const char*> pointers;
    int count() const { return int(pointers.size()); }
};

// Writes the values for the statement, making it again on the server first when a
// value's literal would read otherwise under the types it was made with.
BoundRun bindRun(PgPrepared& statement, const std::vector<Value>& values,
                 const std::function<void(const std::vector<Oid>&)>& remake) {
    const int count = statement.parameters_;
    if (int(values.size()) != count)
        throw stateError("07001", QStringLiteral("The statement takes %1 values, %2 were given.")
                                      .arg(count)
                                      .arg(values.size()));
    BoundRun run;
    run.texts.resize(static_cast<size_t>(count));
    run.pointers.assign(static_cast<size_t>(count), nullptr);
    // Starts from the present types, so a remake changes only the parameters whose values do not
    // fit.
    std::vector<Oid> types = statement.passed_;
    bool again = !statement.onServer_;
    for (size_t i = 0; i < size_t(count); ++i) {
        const BoundValue b = describeBound(values[i]);
        // NULL reads the same under any type and never causes a remake.
        if (b.kind == BoundValue::Kind::Null) continue;
        run.texts[i] = b.text.toUtf8();
        run.pointers[i] = run.texts[i].constData();
        // A value is sent as its literal would be read: a text or date to a parameter
        // the server types, a number to one of its literal's type or one that takes it.
        const Oid wanted = literalType(b);
        const Oid passed = statement.passed_[i];
        // Say the server chose INT4 (passed 0). The value 1.5 wants NUMERIC, which INT4 does not
        // take, so the parameter is remade as NUMERIC. A following 7 wants INT4, differs from the
        // passed NUMERIC and causes another remake. A text after that wants 0 and hands the choice
        // back to the server.
        const bool fits = wanted == 0 ? passed == 0
                                      : passed == wanted || (passed == 0 && takesNumber(statement.inferred_[i], b));
        if (!fits) {
            types[i] = wanted;
            again = true;
        }
    }
    // At most one remake per run, after all values are seen. It also renews passed_, which the
    // callers then write to the journal.
    if (again) remake(types);
    return run;
}

}  // namespace

std::unique_ptr<ResultCursor> PostgresEngine::runPrepared(PgPrepared& statement, const std::vector<Value>& values,
                                                          long* rowsAffected) {
    // Not enter(), which would always wait for the unit released earlier: when only savepoints
    // followed it, its answers can come in the same round trip as this statement's.
    requireOpen();
    // A unit released without waiting is answered with the statement (runGuarded).
    if (!pipeline_.answerBehind()) pipeline_.answerDeferred();
    dropReleasedStatements();
    const BoundRun run = bindRun(statement, values, [&](const std::vector<Oid>& types) {
        pipeline_.answerDeferred();
        makeOnServer(statement, types);
    });
    if (statement.changesSchema_) catalogue_.clear();
    if (guardsStatements()) {
        auto results = pipeline_.runGuarded({[&](PGconn* c) {
                                      return PQsendQueryPrepared(c, statement.name_.constData(), run.count(),
                                                                 run.pointers.data(), nullptr, nullptr, 0);
                                  }},
                                  !bare_);
        // The journal gets the text with its parameter types, not the server name, so a replay
        // does not depend on the prepared statement still existing.
        journalAnswer(results.front()->get(), statement.text_, statement.passed_, run.texts, run.pointers);
        // Column names are spelt from sql_, the text as given, while described_ lets a repeated
        // run reuse the description of the last result.
        return results_.cursorFromResult(*results.front(), statement.sql_, rowsAffected, &statement.described_);
    }
    seam::CountWait();
    Result r(PQexecPrepared(conn_, statement.name_.constData(), run.count(), run.pointers.data(), nullptr, nullptr,
                            0));
    journalAnswer(r.get(), statement.text_, statement.passed_, run.texts, run.pointers);
    return results_.cursorFromResult(r, statement.sql_, rowsAffected, &statement.described_);
}

void PostgresEngine::sendPrepared(PgPrepared& statement, const std::vector<Value>& values,
                                  const std::function<void()>& beforeAnswer) {
    enter();
    if (!guardsStatements()) {
        // Outside a transaction it commits on its own, at once.
        if (beforeAnswer) beforeAnswer();
        runPrepared(statement, values, nullptr);
        return;
    }
    // A remake settles the pipeline, so a value of another type makes this call wait for what was
    // sent before, and may raise its failure.
    const BoundRun run =
        bindRun(statement, values, [&](const std::vector<Oid>& types) { makeOnServer(statement, types); });
    if (statement.changesSchema_) catalogue_.clear();
    // Should it fail, the unit it runs in fails with it: it is kept as sent.
    journalSent(statement.text_, statement.passed_, run.texts, run.pointers);
    pipeline_.queueStatement(
        [&](PGconn* c) {
            return PQsendQueryPrepared(c, statement.name_.constData(), run.count(), run.pointers.data(), nullptr,
                                       nullptr, 0);
        },
        beforeAnswer);
}

// Keeps what may have written. INSERT ... RETURNING gives rows under the tag INSERT and is kept;
// CREATE TABLE AS has the tag SELECT but returns no rows, so the test of both status and tag keeps
// it too. Failed statements are left out.
void PostgresEngine::journalAnswer(PGresult* r, const QByteArray& sql, const std::vector<Oid>& types,
                                   const std::vector<QByteArray>& values, const std::vector<const char*>& pointers) {
    if (!journal_ || !r) return;
    const ExecStatusType status = PQresultStatus(r);
    // A read changes nothing: it is not run again.
    if (status == PGRES_TUPLES_OK && std::strncmp(PQcmdStatus(r), "SELECT", 6) == 0) return;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) return;
    journalSent(sql, types, values, pointers);
}

// Ends the recording in any case. Null means that there was none or that it cannot be replayed; a
// journal that recorded nothing is still returned.
std::shared_ptr<const EngineJournal> PostgresEngine::endJournal() {
    if (!journal_) return nullptr;
    std::optional<Journal> j = std::move(journal_);
    // Moving from an optional leaves it engaged, so without the reset later statements would still
    // be recorded.
    journal_.reset();
    if (!j->whole) return nullptr;
    return std::make_shared<const Journal>(std::move(*j));
}

// Runs the commands in order straight on the connection, so they are not recorded again and get no
// savepoint of their own. The first failure raises and the rest do not run. A journal of another
// engine's type is passed over without an error.
void PostgresEngine::replayJournal(const EngineJournal& journal) {
    enter();
    pipeline_.settle();
    const auto* j = dynamic_cast<const Journal*>(&journal);
    if (!j) return;
    for (const Journaled& c : j->commands) {
        // The journal does not tell which commands changed the schema, so the catalogue is
        // forgotten for each.
        catalogue_.clear();
        // No null flags means no values. The simple query is needed here because such a text may
        // hold several statements, as the one rollbackToSavepoint records does.
        if (c.nulls.empty()) {
            Result r(PQexec(conn_, c.sql.constData()));
            const ExecStatusType status = PQresultStatus(r.get());
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw error(r.get());
            continue;
        }
        // Pointers are rebuilt from the journal's own copies, the flags telling NULL from an empty
        // text.
        std::vector<const char*> pointers(c.values.size(), nullptr);
        for (size_t i = 0; i < c.values.size(); ++i)
            if (!c.nulls[i]) pointers[i] = c.values[i].constData();
        Result r(PQexecParams(conn_, c.sql.constData(), int(pointers.size()),
                              c.types.size() == pointers.size() ? c.types.data() : nullptr, pointers.data(), nullptr,
                              nullptr, 0));
        const ExecStatusType status = PQresultStatus(r.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw error(r.get());
    }
}

// engine_ is null once the engine has closed; the server statement went with the session then.
PgPrepared::~PgPrepared() {
    if (engine_) engine_->releasePrepared(this);
}

std::unique_ptr<ResultCursor> PgPrepared::execute(const std::vector<Value>& values, long* rowsAffected) {
    if (!engine_)
        throw stateError("08003", QStringLiteral("The PostgreSQL session of the prepared statement is closed."));
    return engine_->runPrepared(*this, values, rowsAffected);
}

void PgPrepared::send(const std::vector<Value>& values, const std::function<void()>& beforeAnswer) {
    if (!engine_)
        throw stateError("08003", QStringLiteral("The PostgreSQL session of the prepared statement is closed."));
    engine_->sendPrepared(*this, values, beforeAnswer);
}

std::unique_ptr<ResultCursor> PgPrepared::executeForward(const std::vector<Value>& values, int chunkRows) {
    if (!engine_)
        throw stateError("08003", QStringLiteral("The PostgreSQL session of the prepared statement is closed."));
    return engine_->runForward(*this, values, chunkRows);
}

}  // namespace stravon::engine::postgres

namespace stravon::engine {

// Takes a libpq connection string or a plain database name. The text is checked here first, so
// that a malformed one raises a fixed message instead of libpq's.
std::unique_ptr<Engine> openPostgresEngine(const QString& conninfo, const QString& user,
                                           const QString& password, int connectTimeoutSeconds) {
    const QByteArray info = conninfo.trimmed().toUtf8();
    bool conninfoHasTimeout = false;
    if (info.contains('=')) {
        char* parseError = nullptr;
        PQconninfoOption* options = PQconninfoParse(info.constData(), &parseError);
        // libpq's parse message may quote a fragment of the text, which may hold a password.
        if (parseError) PQfreemem(parseError);
        if (!options)
            throw postgres::stateError("08001",
                                       QStringLiteral("Invalid PostgreSQL Data Source: it must be a libpq "
                                                      "connection string of keyword=value pairs."));
        // The parsed list holds every option libpq knows, with a null value for those not given,
        // so finding the keyword alone proves nothing.
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val && *o->val)
                conninfoHasTimeout = true;
        PQconninfoFree(options);
    }
    // Named locals, because `values` keeps only pointers into them until the connection is made.
    QByteArray userBytes = user.toUtf8();
    QByteArray passwordBytes = password.toUtf8();
    // A positive argument wins over the text: 15 gives 15 seconds. With 0, connect_timeout=5 in
    // the text stays, and without one the wait is 30 seconds.
    const QByteArray timeout = QByteArray::number(connectTimeoutSeconds > 0 ? connectTimeoutSeconds : 30);
    std::vector<const char*> keywords{"dbname"};
    std::vector<const char*> values{info.constData()};
    if (!userBytes.isEmpty()) keywords.push_back("user"), values.push_back(userBytes.constData());
    if (!passwordBytes.isEmpty()) keywords.push_back("password"), values.push_back(passwordBytes.constData());
    if (connectTimeoutSeconds > 0 || !conninfoHasTimeout)
        keywords.push_back("connect_timeout"), values.push_back(timeout.constData());
    // Texts are converted with toUtf8 and fromUtf8 throughout, so the session must use the same
    // encoding.
    keywords.push_back("client_encoding"), values.push_back("UTF8");
    keywords.push_back(nullptr), values.push_back(nullptr);
    // The final 1 lets libpq expand `dbname` as a connection string. Keywords after it override
    // what the string says, so user, password and encoding given here prevail.
    PGconn* conn = PQconnectdbParams(keywords.data(), values.data(), 1);
    passwordBytes.fill('\0');  // not kept by this engine
    if (!conn)
        throw postgres::stateError("08001", QStringLiteral("Out of memory while connecting to PostgreSQL."));
    // A failed attempt still returns an object to be freed. Its message is copied first, since
    // that memory goes with PQfinish.
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw postgres::stateError("08001", message);
    }
    // The engine owns the connection from here on: if setUp raises, its destructor closes the
    // session.
    auto engine = std::make_unique<postgres::PostgresEngine>(conn);
    engine->setUp();
    return engine;
}

}  // namespace stravon::engine
