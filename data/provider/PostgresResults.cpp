#include "data/provider/PostgresEngine.h"

#include <QHash>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "data/provider/EngineSupport.h"

namespace stravon::engine {

namespace {

using corvalt::Value;
using detail::postgresErrorNumber;

const QString& source() {
    static const QString s = QStringLiteral("PostgreSQL");
    return s;
}

EngineError stateError(const char* sqlState, const QString& message) {
    return EngineError(postgresErrorNumber(sqlState), source(), message, QString::fromLatin1(sqlState));
}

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

TypeInfo mapType(Oid type, int typmod) {
    auto text = [&](int ado) {
        const int n = typmod >= 4 ? typmod - 4 : 0;
        return TypeInfo{ado, Kind::Text, n, n, 0};
    };
    switch (type) {
        case BOOLOID:
            return {adBoolean, Kind::Bool, 2, 2, 0};
        case BYTEAOID:
            return {adLongVarBinary, Kind::Bytea, 0, 0, 0};
        case CHAROID:
            return {adChar, Kind::Text, 1, 1, 0};
        case NAMEOID:
            return {adVarChar, Kind::Text, 63, 63, 0};
        case INT2OID:
            return {adSmallInt, Kind::Int16, 2, 5, 0};
        case INT4OID:
            return {adInteger, Kind::Int32, 4, 10, 0};
        case INT8OID:
        case OIDOID:
            return {adBigInt, Kind::Int64, 8, 19, 0};
        case FLOAT4OID:
            return {adSingle, Kind::Float4, 4, 7, 0};
        case FLOAT8OID:
            return {adDouble, Kind::Float8, 8, 15, 0};
        case MONEYOID:
            return {adCurrency, Kind::Money, 8, 19, 4};
        case NUMERICOID: {
            int precision = 0, scale = 0;
            if (typmod >= 4) {
                precision = ((typmod - 4) >> 16) & 0xffff;
                scale = (typmod - 4) & 0xffff;
            }
            return {adNumeric, scale > 4 ? Kind::NumericDouble : Kind::Currency, 19, precision, scale};
        }
        case BPCHAROID:
            return text(adChar);
        case VARCHAROID:
        case TEXTOID:
            return text(adVarChar);
        case DATEOID:
            return {adDBDate, Kind::DateTime, 10, 10, 0};
        case TIMEOID:
        case TIMETZOID:
            return {adDBTime, Kind::Time, 8, 8, 0};
        case TIMESTAMPOID:
        case TIMESTAMPTZOID:
            return {adDBTimeStamp, Kind::DateTime, 19, 19, 0};
        default:
            return {adVarChar, Kind::Text, 0, 0, 0};  // served as their text
    }
}

Value doubleValue(const char* p, size_t n) {
    double d = 0;
    std::from_chars(p, p + n, d);
    return Value(d);
}

Value convert(const char* p, size_t n, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return Value(n > 0 && p[0] == 't');
        case Kind::Int16: {
            int16_t v = 0;
            std::from_chars(p, p + n, v);
            return Value(v);
        }
        case Kind::Int32: {
            int32_t v = 0;
            std::from_chars(p, p + n, v);
            return Value(v);
        }
        case Kind::Int64: {
            int64_t v = 0;
            std::from_chars(p, p + n, v);
            return Value(v);
        }
        case Kind::Float4: {
            float f = 0;
            std::from_chars(p, p + n, f);
            return Value(f);
        }
        case Kind::Float8:
        case Kind::NumericDouble:
            return doubleValue(p, n);
        case Kind::Currency: {
            int64_t raw;
            if (detail::parseCurrency(p, n, raw)) return Value(corvalt::Currency::fromRaw(raw));
            return doubleValue(p, n);  // NaN, or beyond Currency's range
        }
        case Kind::Money: {
            // "$1,234.56", "-$1,234.56" with lc_monetary C: keep sign, digits and the point.
            char buffer[64];
            size_t k = 0;
            for (size_t i = 0; i < n && k < sizeof buffer; ++i)
                if ((p[i] >= '0' && p[i] <= '9') || p[i] == '.' || p[i] == '-') buffer[k++] = p[i];
            int64_t raw;
            if (detail::parseCurrency(buffer, k, raw)) return Value(corvalt::Currency::fromRaw(raw));
            return Value(QString::fromUtf8(p, qsizetype(n)));
        }
        case Kind::DateTime: {
            corvalt::Date d;
            if (detail::parseIsoDateTime(p, n, d)) return Value(d);
            return Value(QString::fromUtf8(p, qsizetype(n)));  // infinity, BC dates
        }
        case Kind::Time: {
            corvalt::Date d;
            if (detail::parseIsoTime(p, n, d)) return Value(d);
            return Value(QString::fromUtf8(p, qsizetype(n)));
        }
        case Kind::Bytea: {
            size_t length = 0;
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(p), &length);
            QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(length));
            PQfreemem(bytes);
            return Value(
                std::static_pointer_cast<corvalt::ValueObject>(std::make_shared<Blob>(std::move(data))));
        }
        case Kind::Text:
            break;
    }
    return Value(QString::fromUtf8(p, qsizetype(n)));
}

// A default as the catalogue prints it, with the cast PostgreSQL adds to a literal taken
// off ("'x'::character varying" gives 'x', "'-1'::integer" gives -1), so that both engines
// report the same text for the same declaration.
QString normalizeDefault(const QString& expression) {
    static const QRegularExpression literalCast(
        QStringLiteral("^'((?:[^']|'')*)'::([a-z][a-z0-9_ ]*)(\\(\\d+(,\\d+)?\\))?$"));
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    const QRegularExpressionMatch m = literalCast.match(expression);
    if (!m.hasMatch()) return expression;
    const QString inner = m.captured(1);
    const QString type = m.captured(2);
    const bool numericType = type == QLatin1String("integer") || type == QLatin1String("bigint") ||
                             type == QLatin1String("smallint") || type == QLatin1String("numeric") ||
                             type == QLatin1String("real") || type == QLatin1String("double precision");
    if (numericType && number.match(inner).hasMatch()) return inner;
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

bool isAutoIncrement(char identity, const QString& defaultText) {
    return identity == 'a' || identity == 'd' || defaultText.startsWith(QLatin1String("nextval("));
}

// Gives names back in the statement's own spelling: PostgreSQL folds unquoted names to
// lower case, so a lower-case name is matched against the statement's identifiers, then
// against the registered spellings.
class Speller {
public:
    explicit Speller(QStringView sql) : sql_(sql) {}
    QString spell(const QString& serverName) {
        const QString folded = serverName.toLower();
        if (folded != serverName) return serverName;  // quoted in the statement: kept as it is
        if (!scanned_) {
            scanned_ = true;
            detail::scanIdentifiers(sql_, [&](QStringView word, bool quoted) {
                if (quoted) return;
                const QString key = word.toString().toLower();
                if (!words_.contains(key)) words_.insert(key, word.toString());
            });
        }
        if (const auto it = words_.constFind(folded); it != words_.cend()) return *it;
        const QString registered = registeredSpelling(serverName);
        return registered.isEmpty() ? serverName : registered;
    }

private:
    QStringView sql_;
    bool scanned_ = false;
    QHash<QString, QString> words_;
};

QString spellFromRegistry(const QString& serverName) {
    if (serverName.toLower() != serverName) return serverName;
    const QString registered = registeredSpelling(serverName);
    return registered.isEmpty() ? serverName : registered;
}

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

// Delivers rows [first, last) of a result, each value converted as its column's kind says.
void deliverRows(PGresult* result, int first, int last, const std::vector<Kind>& kinds, RowSink& sink) {
    const int width = int(kinds.size());
    for (int row = first; row < last; ++row) {
        sink.beginRow();
        for (int c = 0; c < width; ++c) {
            if (PQgetisnull(result, row, c)) {
                sink.add(Value::null());
                continue;
            }
            const char* p = PQgetvalue(result, row, c);
            const int length = PQgetlength(result, row, c);
            if (kinds[size_t(c)] == Kind::Text)
                sink.addText(QString::fromUtf8(p, qsizetype(length)));
            else
                sink.add(convert(p, size_t(length), kinds[size_t(c)]));
        }
    }
}

// Serves a result that libpq has read whole, converting rows as they are fetched.
class PgCursor final : public ResultCursor {
public:
    PgCursor(PGresult* result, std::vector<ColumnInfo> columns, std::vector<Kind> kinds)
        : result_(result), columns_(std::move(columns)), kinds_(std::move(kinds)) {
        rows_ = result_ ? PQntuples(result_) : 0;
        if (rows_ == 0) close();
    }
    ~PgCursor() override { close(); }

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return row_ >= rows_; }
    int fetch(int n, std::vector<Value>& out) override {
        if (n < 0) out.reserve(out.size() + size_t(rows_ - row_) * kinds_.size());
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override {
        const int last = n < 0 ? rows_ : std::min(rows_, row_ + n);
        const int first = row_;
        deliverRows(result_, first, last, kinds_, sink);
        row_ = last;
        if (row_ >= rows_) close();
        return last - first;
    }
    void close() override {
        PQclear(result_);
        result_ = nullptr;
        row_ = rows_ = 0;
    }

private:
    PGresult* result_;
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    int rows_ = 0;
    int row_ = 0;
};

void ignoreNotice(void*, const char*) {}

int sendPlain(PGconn* c, const char* sql) {
    return PQsendQueryParams(c, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

class PostgresEngine;
class PgForwardCursor;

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

    std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected) override;
    void send(const QString& sql, const std::function<void()>& beforeAnswer) override;
    void waitForSent() override {
        enter();
        settle();
    }

    void savepoint(const QString& name) override {
        requireInTransaction();
        const QByteArray sql = "SAVEPOINT " + quoteName(name);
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
        if (bare_) bareFailed_ = false;
    }
    bool statementsBare() const override { return bare_; }
    bool bareStatementFailed() const override { return bareFailed_; }
    void rollbackToSavepoint(const QString& name) override {
        answerDeferred();
        requireInTransaction();
        tables_.clear();  // what the savepoint undid may have been a schema change
        // What was sent is answered first; its failure is raised once the rollback is done.
        std::exception_ptr sentFailure = settleKeepingFailure();
        const QByteArray q = quoteName(name);
        run(("ROLLBACK TO SAVEPOINT " + q).constData());
        run(("RELEASE SAVEPOINT " + q).constData());
        if (reapplyTimeout_) applyTimeout();  // a timeout set inside the savepoint was undone too
        if (sentFailure) std::rethrow_exception(sentFailure);
    }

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
    PGresult* fetchForward(const QByteArray& cursor, int n);
    void closeForward(PgForwardCursor* reader, const QByteArray& cursor) noexcept;

    void beginTransaction() override {
        enter();
        if (inTransaction())
            throw stateError("25001", QStringLiteral("there is already a transaction in progress"));
        run("BEGIN");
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
    // One result per command (each followed by the null that ends it); readToSync then
    // reads on to the sync.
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
            const QString sendFailure = sent ? QString() : QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
            auto results = syncPipe(sent ? 1 : 0);
            if (results.empty() || !results.front()->get())
                throw stateError(PQstatus(conn_) == CONNECTION_OK ? "XX000" : "08006",
                                 sendFailure.isEmpty() ? QStringLiteral("The server's answer was incomplete.")
                                                       : sendFailure);
            if (PQresultStatus(results.front()->get()) != PGRES_COMMAND_OK) throw error(results.front()->get());
            return;
        }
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
    std::vector<PgForwardCursor*> forwards_;
    std::vector<QByteArray> closing_;  // server cursors to close when the session allows it
    void closeServerCursors() noexcept;
    void releaseForwards();
    int timeoutSeconds_ = 0;
    bool reapplyTimeout_ = false;
    bool bare_ = false;        // statements run without their savepoints
    bool bareFailed_ = false;  // one of them failed since
    QHash<Oid, std::shared_ptr<const TableMeta>> tables_;
};

std::unique_ptr<ResultCursor> PostgresEngine::execute(const QString& sql, long* rowsAffected) {
    enter();
    dropReleasedStatements();
    const QByteArray text = sql.toUtf8();
    const bool schemaChange = detail::changesSchema(sql);
    if (guardsStatements()) {
        const detail::StatementsInfo statements = detail::describeStatements(sql);
        if (!statements.statements.empty() && !statements.controlsTransaction) {
            if (schemaChange) tables_.clear();
            if (statements.statements.size() > 1) {
                settle();
                std::unique_ptr<Result> last = runGuardedText(sql, statements);
                return cursorFromResult(*last, sql, rowsAffected);
            }
            auto results = runGuarded({[&](PGconn* c) {
                                          return PQsendQueryParams(c, text.constData(), 0, nullptr, nullptr,
                                                                   nullptr, nullptr, 0);
                                      }},
                                      !bare_);
            return cursorFromResult(*results.front(), sql, rowsAffected);
        }
    }
    settle();
    Result r(PQexec(conn_, text.constData()));
    if (schemaChange) tables_.clear();
    return cursorFromResult(r, sql, rowsAffected);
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

void PostgresEngine::send(const QString& sql, const std::function<void()>& beforeAnswer) {
    enter();
    if (guardsStatements()) {
        const detail::StatementsInfo statements = detail::describeStatements(sql);
        if (statements.statements.size() == 1 && !statements.controlsTransaction) {
            if (detail::changesSchema(sql)) tables_.clear();
            const QByteArray text = sql.toUtf8();
            queueStatement([&](PGconn* c) { return sendPlain(c, text.constData()); }, beforeAnswer);
            return;
        }
    }
    if (beforeAnswer) beforeAnswer();
    execute(sql, nullptr);
}

void PostgresEngine::queueStatement(const Sender& send, const std::function<void()>& beforeAnswer) {
    using Kind = SentCommand::Kind;
    if (bare_) {
        queue(send, Kind::Statement, beforeAnswer);
        sent_.back().bare = true;
    } else {
        queue([](PGconn* c) { return sendPlain(c, kStatementSavepoint); }, Kind::Guard);
        queue(send, Kind::Statement, beforeAnswer);
        queue([](PGconn* c) { return sendPlain(c, kStatementRelease); }, Kind::GuardRelease);
    }
    // The answers wait in the socket's buffers: a long series is read on the way.
    if (sent_.size() >= kMostSent) settle();
}

void PostgresEngine::undoStatement() noexcept {
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return;
    Result r(PQexec(conn_, "ROLLBACK TO SAVEPOINT corvalt_statement; RELEASE SAVEPOINT corvalt_statement"));
}

std::vector<std::unique_ptr<Result>> PostgresEngine::runGuarded(const std::vector<Sender>& commands, bool guard) {
    bool sent = false;
    QString sendFailure;
    auto sendAll = [&]() -> size_t {
        if (!piping() && PQenterPipelineMode(conn_) != 1) throw error(nullptr);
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
        const EngineError failure = error(r);
        if (!guard)
            bareFailed_ = true;
        else if (i > 0)
            undoStatement();
        throw failure;
    }
    if (!sent || results.size() != commands.size() + (guard ? 2 : 0)) {
        // Bare, whatever of it ran may have failed the transaction: the caller goes back.
        if (!guard)
            bareFailed_ = true;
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

void PostgresEngine::queue(const std::function<int(PGconn*)>& send, SentCommand::Kind kind,
                           std::function<void()> beforeAnswer, QByteArray text) {
    if (!piping() && PQpipelineStatus(conn_) == PQ_PIPELINE_OFF && PQenterPipelineMode(conn_) != 1)
        throw error(nullptr);
    if (send(conn_) == 1) {
        sent_.push_back(SentCommand{kind, std::move(beforeAnswer), std::move(text)});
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

std::vector<std::unique_ptr<Result>> PostgresEngine::readResults(size_t expected) {
    std::vector<std::unique_ptr<Result>> results;
    for (size_t i = 0; i < expected; ++i) {
        PGresult* r = PQgetResult(conn_);
        results.push_back(std::make_unique<Result>(r));
        if (!r) break;
        while (PGresult* extra = PQgetResult(conn_)) PQclear(extra);
    }
    return results;
}

std::vector<std::unique_ptr<Result>> PostgresEngine::readToSync(size_t expected) {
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

size_t PostgresEngine::firstFailure(const std::vector<SentCommand>& sent,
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

void PostgresEngine::releaseSavepointDeferred(const QString& name, std::function<void(const EngineError&)> onFailure) {
    answerDeferred();
    requireInTransaction();
    // Nothing sent, or a transaction a failure holds: the plain release answers for itself.
    if (sent_.empty() || PQpipelineStatus(conn_) != PQ_PIPELINE_ON) {
        releaseSavepoint(name);
        return;
    }
    const QByteArray sql = "RELEASE SAVEPOINT " + quoteName(name);
    queue([&](PGconn* c) { return sendPlain(c, sql.constData()); }, SentCommand::Kind::Savepoint);
    // The sync sends the unit on its way: the server runs it while the caller goes on.
    if (PQpipelineSync(conn_) != 1) {
        syncPipe(0);
        return;
    }
    DeferredUnit unit{std::move(sent_), quoteName(name), std::move(onFailure)};
    sent_.clear();
    deferred_ = std::move(unit);
}

bool PostgresEngine::answerDeferred(size_t behind) {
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
    const EngineError failure = error(failed < results.size() ? results[failed]->get() : nullptr);
    if (behind > 0)
        readToSync(behind);
    else if (!later.empty() && PQpipelineSync(conn_) == 1)
        readToSync(later.size());
    PQexitPipelineMode(conn_);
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
    if (unit.onFailure) unit.onFailure(failure);
    return false;
}

void PostgresEngine::dropDeferred() {
    if (!deferred_ || !conn_) return;
    const DeferredUnit unit = std::move(*deferred_);
    deferred_.reset();
    readToSync(unit.sent.size());
    if (sent_.empty()) PQexitPipelineMode(conn_);
}

std::vector<std::unique_ptr<Result>> PostgresEngine::syncPipe(size_t own, const std::function<size_t()>& sendAgain) {
    // What a command sends after a unit released without waiting is read after it: with
    // a sync of its own sent before the unit's answers are read, in the same wait.
    bool synced = false;
    if (deferred_ && sendAgain && PQpipelineSync(conn_) == 1) {
        if (answerDeferred(sent_.size() + own))
            synced = true;
        else
            own = sendAgain();
    }
    answerDeferred();
    const std::vector<SentCommand> sent = std::move(sent_);
    sent_.clear();
    if (!synced) synced = PQpipelineSync(conn_) == 1;
    std::vector<std::unique_ptr<Result>> results =
        synced ? readToSync(sent.size() + own) : readResults(sent.size() + own);
    PQexitPipelineMode(conn_);

    // What was sent, answered in order up to its first failure.
    std::vector<const SentCommand*> answered;
    const size_t failed = firstFailure(sent, results, answered);
    std::optional<EngineError> failure;
    if (failed < sent.size()) {
        failure = error(failed < results.size() ? results[failed]->get() : nullptr);
        // The statement's own savepoint stands: going back to it undoes the statement alone.
        // A bare one has none: the transaction stays failed.
        const SentCommand::Kind kind = sent[failed].kind;
        if (sent[failed].bare)
            bareFailed_ = true;
        else if (kind == SentCommand::Kind::Statement || kind == SentCommand::Kind::GuardRelease)
            undoStatement();
    }
    for (const SentCommand* c : answered)
        if (c->beforeAnswer) c->beforeAnswer();
    if (failure) throw *failure;
    results.erase(results.begin(), results.begin() + qsizetype(std::min(sent.size(), results.size())));
    return results;
}

std::unique_ptr<Result> PostgresEngine::runGuardedText(const QString& sql,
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
    if (PQsendQuery(conn_, wrapped.constData()) != 1) throw error(nullptr);
    std::vector<std::unique_ptr<Result>> results;
    while (PGresult* r = PQgetResult(conn_)) {
        const ExecStatusType status = PQresultStatus(r);
        results.push_back(std::make_unique<Result>(r));
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
            abandonCopy(status);
            undoStatement();
            throw stateError("0A000", QStringLiteral("COPY through the provider path is not supported"));
        }
    }
    for (size_t i = 0; i < results.size(); ++i) {
        if (succeeded(results[i]->get())) continue;
        const EngineError failure = error(results[i]->get());
        if (i > 0 && succeeded(results.front()->get())) undoStatement();
        throw failure;
    }
    if (results.size() < 3) throw stateError("XX000", QStringLiteral("The server's answer was incomplete."));
    return std::move(results[results.size() - 2]);
}

std::unique_ptr<ResultCursor> PostgresEngine::cursorFromResult(Result& r, const QString& sql,
                                                               long* rowsAffected) {
    const ExecStatusType status = PQresultStatus(r.get());
    switch (status) {
        case PGRES_COMMAND_OK:
        case PGRES_EMPTY_QUERY:
            if (rowsAffected) *rowsAffected = std::atol(PQcmdTuples(r.get()));
            return std::make_unique<PgCursor>(nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{});
        case PGRES_TUPLES_OK:
            break;
        case PGRES_COPY_IN:
        case PGRES_COPY_OUT:
        case PGRES_COPY_BOTH:
            abandonCopy(status);
            throw stateError("0A000", QStringLiteral("COPY through the provider path is not supported"));
        default:
            throw error(r.get());
    }

    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    describeResult(r.get(), sql, columns, kinds);
    if (rowsAffected) *rowsAffected = -1;
    return std::make_unique<PgCursor>(r.release(), std::move(columns), std::move(kinds));
}

void PostgresEngine::describeResult(PGresult* result, const QString& sql, std::vector<ColumnInfo>& columns,
                                    std::vector<Kind>& kinds) {
    const int width = PQnfields(result);
    std::vector<Oid> missing;
    for (int i = 0; i < width; ++i) {
        const Oid table = PQftable(result, i);
        if (table != InvalidOid && !tables_.contains(table) &&
            std::find(missing.begin(), missing.end(), table) == missing.end())
            missing.push_back(table);
    }
    if (!missing.empty()) loadTables(missing);

    Speller speller(sql);
    columns.assign(static_cast<size_t>(width), ColumnInfo{});
    kinds.assign(static_cast<size_t>(width), Kind{});
    for (int i = 0; i < width; ++i) {
        ColumnInfo& c = columns[size_t(i)];
        c.name = speller.spell(QString::fromUtf8(PQfname(result, i)));
        const TypeInfo t = mapType(PQftype(result, i), PQfmod(result, i));
        c.adoType = t.adoType;
        c.definedSize = t.size;
        c.precision = t.precision;
        c.scale = t.scale;
        kinds[size_t(i)] = t.kind;
        const Oid table = PQftable(result, i);
        if (table == InvalidOid) continue;
        const auto meta = tables_.value(table);
        if (!meta) continue;
        const auto col = meta->columns.constFind(PQftablecol(result, i));
        if (col == meta->columns.cend()) continue;
        c.baseTable = speller.spell(meta->name);
        c.baseColumn = speller.spell(col->name);
        c.nullable = !col->notNull;
        c.defaultText = col->defaultText;
        c.autoIncrement = col->autoIncrement;
    }
}

void PostgresEngine::close() {
    sent_.clear();  // unanswered: the session goes with them
    deferred_.reset();
    for (PgPrepared* p : prepared_) p->release();
    prepared_.clear();
    released_.clear();
    releaseForwards();
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
    tables_.clear();
}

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
    static std::atomic<uint64_t> counter{0};
    const std::vector<qsizetype> markers = placeholderPositions(sql);
    QString text;
    qsizetype from = 0;
    for (size_t i = 0; i < markers.size(); ++i) {
        text += QStringView(sql).mid(from, markers[i] - from);
        text += QLatin1Char('$') + QString::number(i + 1);
        from = markers[i] + 1;
    }
    text += QStringView(sql).mid(from);
    auto p = std::make_unique<PgPrepared>(this, "corvalt_stmt_" + QByteArray::number(qulonglong(++counter)),
                                          text.toUtf8(), int(markers.size()), detail::changesSchema(sql));
    p->sql_ = sql;
    makeOnServer(*p, std::vector<Oid>(markers.size(), 0));
    prepared_.push_back(p.get());
    return p;
}

void PostgresEngine::makeOnServer(PgPrepared& statement, const std::vector<Oid>& types) {
    settle();
    if (statement.onServer_) {
        Result d(PQexec(conn_, ("DEALLOCATE " + statement.name_).constData()));
        if (PQresultStatus(d.get()) != PGRES_COMMAND_OK) throw error(d.get());
        statement.onServer_ = false;
    }
    const char* name = statement.name_.constData();
    std::unique_ptr<Result> described;
    if (guardsStatements()) {
        // Inside a transaction a statement the server refuses must not abort it.
        auto results = runGuarded({[&](PGconn* c) {
                                       return PQsendPrepare(c, name, statement.text_.constData(),
                                                            int(types.size()), types.data());
                                   },
                                   [&](PGconn* c) { return PQsendDescribePrepared(c, name); }});
        described = std::move(results.back());
    } else {
        Result p(PQprepare(conn_, name, statement.text_.constData(), int(types.size()), types.data()));
        if (PQresultStatus(p.get()) != PGRES_COMMAND_OK) throw error(p.get());
        statement.onServer_ = true;
        described = std::make_unique<Result>(PQdescribePrepared(conn_, name));
        if (PQresultStatus(described->get()) != PGRES_COMMAND_OK) throw error(described->get());
    }
    const Result& d = *described;
    statement.onServer_ = true;
    statement.passed_ = types;
    statement.inferred_.assign(types.size(), 0);
    for (int i = 0; i < int(types.size()) && i < PQnparams(d.get()); ++i)
        statement.inferred_[size_t(i)] = PQparamtype(d.get(), i);
}

void PostgresEngine::releasePrepared(PgPrepared* statement) {
    prepared_.erase(std::remove(prepared_.begin(), prepared_.end(), statement), prepared_.end());
    if (statement->onServer_) released_.push_back(statement->name_);
    dropReleasedStatements();
}

namespace {

// The type of the literal a number is written as (integer, bigint, numeric); 0 for
// texts and dates, which go as quoted literals go, typed by the server.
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

// True when a value of `b`'s kind reads as its literal would under the type the server
// chose for the parameter.
bool takesNumber(Oid inferred, const BoundValue& b) {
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

}  // namespace

// The values of one run of a prepared statement as the server takes them.
struct BoundRun {
    std::vector<QByteArray> texts;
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
    std::vector<Oid> types = statement.passed_;
    bool again = !statement.onServer_;
    for (size_t i = 0; i < size_t(count); ++i) {
        const BoundValue b = describeBound(values[i]);
        if (b.kind == BoundValue::Kind::Null) continue;
        run.texts[i] = b.text.toUtf8();
        run.pointers[i] = run.texts[i].constData();
        // A value is sent as its literal would be read: a text or date to a parameter
        // the server types, a number to one of its literal's type or one that takes it.
        const Oid wanted = literalType(b);
        const Oid passed = statement.passed_[i];
        const bool fits = wanted == 0 ? passed == 0
                                      : passed == wanted || (passed == 0 && takesNumber(statement.inferred_[i], b));
        if (!fits) {
            types[i] = wanted;
            again = true;
        }
    }
    if (again) remake(types);
    return run;
}

std::unique_ptr<ResultCursor> PostgresEngine::runPrepared(PgPrepared& statement, const std::vector<Value>& values,
                                                          long* rowsAffected) {
    requireOpen();
    // A unit released without waiting is answered with the statement (runGuarded).
    if (!answerBehind()) answerDeferred();
    dropReleasedStatements();
    const BoundRun run = bindRun(statement, values, [&](const std::vector<Oid>& types) {
        answerDeferred();
        makeOnServer(statement, types);
    });
    if (statement.changesSchema_) tables_.clear();
    if (guardsStatements()) {
        auto results = runGuarded({[&](PGconn* c) {
                                      return PQsendQueryPrepared(c, statement.name_.constData(), run.count(),
                                                                 run.pointers.data(), nullptr, nullptr, 0);
                                  }},
                                  !bare_);
        return cursorFromResult(*results.front(), statement.sql_, rowsAffected);
    }
    Result r(PQexecPrepared(conn_, statement.name_.constData(), run.count(), run.pointers.data(), nullptr, nullptr,
                            0));
    return cursorFromResult(r, statement.sql_, rowsAffected);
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
    const BoundRun run =
        bindRun(statement, values, [&](const std::vector<Oid>& types) { makeOnServer(statement, types); });
    if (statement.changesSchema_) tables_.clear();
    queueStatement(
        [&](PGconn* c) {
            return PQsendQueryPrepared(c, statement.name_.constData(), run.count(), run.pointers.data(), nullptr,
                                       nullptr, 0);
        },
        beforeAnswer);
}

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

// ---- Forward reading ----------------------------------------------------------------

// The rows of one statement held by a server cursor that outlives the transaction it
// was opened in, read a chunk at a time; this process holds one chunk's result.
class PgForwardCursor final : public ResultCursor {
public:
    PgForwardCursor(PostgresEngine* engine, QByteArray name, std::vector<ColumnInfo> columns,
                    std::vector<Kind> kinds, PGresult* first, long rows, int chunkRows)
        : engine_(engine),
          name_(std::move(name)),
          columns_(std::move(columns)),
          kinds_(std::move(kinds)),
          chunk_(first),
          held_(first ? PQntuples(first) : 0),
          rows_(rows),
          chunkRows_(std::max(chunkRows, 1)) {
        if (atEnd()) close();
    }
    ~PgForwardCursor() override { close(); }

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return delivered_ >= rows_; }
    int fetch(int n, std::vector<Value>& out) override {
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override {
        int count = 0;
        while ((n < 0 || count < n) && !atEnd()) {
            if (row_ >= held_) {
                PQclear(chunk_);
                chunk_ = nullptr;
                row_ = held_ = 0;
                if (!engine_)
                    throw stateError("08003", QStringLiteral("The PostgreSQL session of the cursor is closed."));
                chunk_ = engine_->fetchForward(name_, n < 0 ? -1 : std::max(chunkRows_, n - count));
                held_ = PQntuples(chunk_);
                if (held_ == 0) {
                    delivered_ = rows_;  // the server has no more: nothing more will come
                    break;
                }
            }
            const int take = n < 0 ? held_ - row_ : std::min(held_ - row_, n - count);
            deliverRows(chunk_, row_, row_ + take, kinds_, sink);
            row_ += take;
            count += take;
            delivered_ += take;
        }
        if (atEnd()) close();
        return count;
    }
    void close() override {
        PQclear(chunk_);
        chunk_ = nullptr;
        row_ = held_ = 0;
        delivered_ = rows_;
        if (PostgresEngine* engine = std::exchange(engine_, nullptr)) engine->closeForward(this, name_);
    }
    long knownRows() const override { return rows_; }
    // The session closes: the server cursor goes with it.
    void release() {
        engine_ = nullptr;
        close();
    }

private:
    PostgresEngine* engine_;
    QByteArray name_;
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    PGresult* chunk_;
    int held_;
    int row_ = 0;
    long rows_;
    long delivered_ = 0;
    int chunkRows_;
};

std::unique_ptr<ResultCursor> PgPrepared::executeForward(const std::vector<Value>& values, int chunkRows) {
    if (!engine_)
        throw stateError("08003", QStringLiteral("The PostgreSQL session of the prepared statement is closed."));
    return engine_->runForward(*this, values, chunkRows);
}

namespace {

// True for a query a server cursor can hold: a SELECT or VALUES, perhaps in parentheses.
bool cursorQuery(const QByteArray& text) {
    qsizetype i = 0;
    while (i < text.size() && (std::isspace(uchar(text[i])) || text[i] == '(')) ++i;
    const QByteArray word = text.mid(i, 6).toUpper();
    return word == "SELECT" || word.startsWith("VALUES");
}

}  // namespace

std::unique_ptr<ResultCursor> PostgresEngine::runForward(PgPrepared& statement, const std::vector<Value>& values,
                                                         int chunkRows) {
    enter();
    if (!cursorQuery(statement.text_)) return runPrepared(statement, values, nullptr);
    closeServerCursors();
    const int count = statement.parameters_;
    if (int(values.size()) != count)
        throw stateError("07001", QStringLiteral("The statement takes %1 values, %2 were given.")
                                      .arg(count)
                                      .arg(values.size()));
    // Each value goes as its literal would be read in the statement's text.
    std::vector<QByteArray> texts(static_cast<size_t>(count));
    std::vector<const char*> pointers(static_cast<size_t>(count), nullptr);
    std::vector<Oid> types(static_cast<size_t>(count), 0);
    for (size_t i = 0; i < size_t(count); ++i) {
        const BoundValue b = describeBound(values[i]);
        if (b.kind == BoundValue::Kind::Null) continue;
        texts[i] = b.text.toUtf8();
        pointers[i] = texts[i].constData();
        types[i] = literalType(b);
    }
    static std::atomic<uint64_t> counter{0};
    const QByteArray name = "corvalt_forward_" + QByteArray::number(qulonglong(++counter));
    const QByteArray declare = "DECLARE " + name + " SCROLL CURSOR WITH HOLD FOR " + statement.text_;
    const QByteArray moveAll = "MOVE FORWARD ALL IN " + name;
    const QByteArray rewind = "MOVE ABSOLUTE 0 IN " + name;
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(std::max(chunkRows, 1)) + " FROM " + name;
    // Opened, counted and read once in one round trip, inside a transaction (its own when
    // there is none), which the server cursor then outlives.
    const bool own = !guardsStatements();
    if (own) run("BEGIN");
    std::vector<std::unique_ptr<Result>> results;
    try {
        results = runGuarded({[&](PGconn* c) {
                                  return PQsendQueryParams(c, declare.constData(), count, types.data(),
                                                           pointers.data(), nullptr, nullptr, 0);
                              },
                              [&](PGconn* c) { return sendPlain(c, moveAll.constData()); },
                              [&](PGconn* c) { return sendPlain(c, rewind.constData()); },
                              [&](PGconn* c) { return sendPlain(c, fetch.constData()); }});
        if (own) run("COMMIT");
    } catch (...) {
        if (own && PQtransactionStatus(conn_) != PQTRANS_IDLE) {
            Result r(PQexec(conn_, "ROLLBACK"));
        }
        throw;
    }
    Result& first = *results.back();
    if (PQresultStatus(first.get()) != PGRES_TUPLES_OK) throw error(first.get());
    const long rows = std::atol(PQcmdTuples(results[1]->get()));
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    describeResult(first.get(), statement.sql_, columns, kinds);
    auto cursor = std::make_unique<PgForwardCursor>(this, name, std::move(columns), std::move(kinds),
                                                    first.release(), rows, chunkRows);
    if (!cursor->atEnd()) forwards_.push_back(cursor.get());
    return cursor;
}

PGresult* PostgresEngine::fetchForward(const QByteArray& cursor, int n) {
    enter();
    const QByteArray sql = "FETCH FORWARD " + (n < 0 ? QByteArray("ALL") : QByteArray::number(n)) + " FROM " + cursor;
    if (guardsStatements()) {
        auto results = runGuarded({[&](PGconn* c) { return sendPlain(c, sql.constData()); }});
        if (PQresultStatus(results.front()->get()) != PGRES_TUPLES_OK) throw error(results.front()->get());
        return results.front()->release();
    }
    Result r(PQexec(conn_, sql.constData()));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) throw error(r.get());
    return r.release();
}

void PostgresEngine::closeForward(PgForwardCursor* reader, const QByteArray& cursor) noexcept {
    forwards_.erase(std::remove(forwards_.begin(), forwards_.end(), reader), forwards_.end());
    closing_.push_back(cursor);
    closeServerCursors();
}

void PostgresEngine::closeServerCursors() noexcept {
    // Not while answers are awaited or a failure holds the transaction: later.
    if (closing_.empty() || !conn_ || piping() || PQstatus(conn_) != CONNECTION_OK) return;
    const PGTransactionStatusType status = PQtransactionStatus(conn_);
    if (status != PQTRANS_IDLE && status != PQTRANS_INTRANS) return;
    const std::vector<QByteArray> names = std::move(closing_);
    closing_.clear();
    for (const QByteArray& name : names) {
        const QByteArray sql = "CLOSE " + name;
        try {
            if (status == PQTRANS_INTRANS) {
                runGuarded({[&](PGconn* c) { return sendPlain(c, sql.constData()); }});
            } else {
                Result r(PQexec(conn_, sql.constData()));
            }
        } catch (const EngineError&) {
            // Gone already (a rollback took it): nothing to close.
        }
    }
}

void PostgresEngine::releaseForwards() {
    const std::vector<PgForwardCursor*> open = std::move(forwards_);
    forwards_.clear();
    closing_.clear();
    for (PgForwardCursor* c : open) c->release();
}

void PostgresEngine::loadTables(const std::vector<Oid>& oids) {
    QByteArray list = "{";
    for (size_t i = 0; i < oids.size(); ++i) {
        if (i) list += ',';
        list += QByteArray::number(oids[i]);
    }
    list += '}';
    static const QByteArray sql =
        QByteArray("SELECT a.attrelid, c.relname, a.attnum, a.attname, a.attnotnull, ") + kPgColumnDefaultSql +
        ", a.attidentity "
        "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE a.attrelid = ANY($1::oid[]) AND a.attnum > 0 AND NOT a.attisdropped";
    const Result r = runParams(sql.constData(), {list});
    QHash<Oid, std::shared_ptr<TableMeta>> loaded;
    for (Oid oid : oids) loaded.insert(oid, std::make_shared<TableMeta>());
    const int rows = PQntuples(r.get());
    for (int row = 0; row < rows; ++row) {
        const Oid oid = Oid(std::strtoul(PQgetvalue(r.get(), row, 0), nullptr, 10));
        const auto meta = loaded.value(oid);
        if (!meta) continue;
        meta->name = QString::fromUtf8(PQgetvalue(r.get(), row, 1));
        ColumnMeta c;
        c.name = QString::fromUtf8(PQgetvalue(r.get(), row, 3));
        c.notNull = PQgetvalue(r.get(), row, 4)[0] == 't';
        const QString rawDefault = QString::fromUtf8(PQgetvalue(r.get(), row, 5));
        c.autoIncrement = isAutoIncrement(PQgetvalue(r.get(), row, 6)[0], rawDefault);
        c.defaultText = normalizeDefault(rawDefault);
        meta->columns.insert(std::atoi(PQgetvalue(r.get(), row, 2)), std::move(c));
    }
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) tables_.insert(it.key(), it.value());
}

std::vector<TableColumn> PostgresEngine::tableColumns(const QString& table) {
    enter();
    QString schema, name;
    detail::splitQualifiedName(table, schema, name);
    if (name.isEmpty()) return {};
    static const QByteArray sql =
        QByteArray("WITH rel AS ("
        "  SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        "  WHERE lower(c.relname) = lower($1) AND c.relkind IN ('r', 'v', 'm', 'f', 'p')"
        "    AND CASE WHEN $2 = '' THEN pg_table_is_visible(c.oid) ELSE lower(n.nspname) = lower($2) END"
        "  ORDER BY c.relname = $1 DESC, c.relname = lower($1) DESC LIMIT 1) "
        "SELECT a.attname, a.atttypid, a.atttypmod, a.attnotnull, ") + kPgColumnDefaultSql +
        ", a.attidentity, a.attgenerated,"
        "  COALESCE((SELECT k.ord FROM pg_index i, unnest(i.indkey::int2[]) WITH ORDINALITY k(attnum, ord)"
        "            WHERE i.indrelid = a.attrelid AND i.indisprimary AND k.attnum = a.attnum), 0) "
        "FROM rel JOIN pg_attribute a ON a.attrelid = rel.oid AND a.attnum > 0 AND NOT a.attisdropped "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "ORDER BY a.attnum";
    const Result r = runParams(sql.constData(), {name.toUtf8(), schema.toUtf8()});
    std::vector<TableColumn> columns;
    const int rows = PQntuples(r.get());
    columns.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        TableColumn c;
        c.name = spellFromRegistry(QString::fromUtf8(PQgetvalue(r.get(), row, 0)));
        c.adoType = mapType(Oid(std::strtoul(PQgetvalue(r.get(), row, 1), nullptr, 10)),
                            std::atoi(PQgetvalue(r.get(), row, 2)))
                        .adoType;
        c.nullable = PQgetvalue(r.get(), row, 3)[0] != 't';
        const QString rawDefault = QString::fromUtf8(PQgetvalue(r.get(), row, 4));
        c.autoIncrement = isAutoIncrement(PQgetvalue(r.get(), row, 5)[0], rawDefault);
        c.defaultText = normalizeDefault(rawDefault);
        c.generated = PQgetvalue(r.get(), row, 6)[0] == 's';
        c.pkOrdinal = std::atoi(PQgetvalue(r.get(), row, 7));
        columns.push_back(std::move(c));
    }
    return columns;
}

bool PostgresEngine::objectExists(const QString& qualified) {
    enter();
    QString schema, name;
    detail::splitQualifiedName(qualified, schema, name);
    if (name.isEmpty()) return false;
    const Result r = runParams(
        "SELECT EXISTS ("
        "  SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        "  WHERE lower(c.relname) = lower($1) AND c.relkind IN ('r', 'v', 'm', 'f', 'p')"
        "    AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
        "    AND CASE WHEN $2 = '' THEN pg_table_is_visible(c.oid) ELSE lower(n.nspname) = lower($2) END"
        ") OR EXISTS ("
        "  SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
        "  WHERE lower(p.proname) = lower($1) AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
        "    AND CASE WHEN $2 = '' THEN pg_function_is_visible(p.oid) ELSE lower(n.nspname) = lower($2) END)",
        {name.toUtf8(), schema.toUtf8()});
    return PQntuples(r.get()) == 1 && PQgetvalue(r.get(), 0, 0)[0] == 't';
}

}  // namespace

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
            throw stateError("08001", QStringLiteral("Invalid PostgreSQL Data Source: it must be a libpq "
                                                     "connection string of keyword=value pairs."));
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
    if (connectTimeoutSeconds > 0 || !conninfoHasTimeout)
        keywords.push_back("connect_timeout"), values.push_back(timeout.constData());
    keywords.push_back("client_encoding"), values.push_back("UTF8");
    keywords.push_back(nullptr), values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keywords.data(), values.data(), 1);
    passwordBytes.fill('\0');  // not kept by this engine
    if (!conn) throw stateError("08001", QStringLiteral("Out of memory while connecting to PostgreSQL."));
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw stateError("08001", message);
    }
    auto engine = std::make_unique<PostgresEngine>(conn);
    engine->setUp();
    return engine;
}

}  // namespace stravon::engine
