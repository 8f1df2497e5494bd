#include "data/provider/SqliteEngine.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "data/SqlFunctions.h"
#include "platform/value/Decimal.h"
#include "data/provider/EngineSupport.h"

namespace stravon::engine {

namespace {

using corvalt::Value;
using detail::sqliteErrorNumber;

const QString& source() {
    static const QString s = QStringLiteral("SQLite");
    return s;
}

// How the values of a column are turned into corvalt::Value.
enum class Kind {
    Int16,
    Int32,
    Int64,
    Single,
    Double,
    Currency,
    NumericDouble,
    Boolean,
    DateTime,
    Time,
    Text,
    Blob,
    Dynamic
};

struct TypeInfo {
    int adoType = adVariant;
    Kind kind = Kind::Dynamic;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

// Maps a declared column type ("VARCHAR(30)", "NUMERIC(18,4)", "INTEGER" ...) to the ADO
// type and the way its values are read. Names outside the list follow SQLite's own
// affinity rules; an empty declaration gives Kind::Dynamic.
TypeInfo mapDeclaredType(const QString& declared) {
    QString decl = declared.simplified().toUpper();
    if (decl.isEmpty()) return {};
    int args[2] = {-1, -1};
    const qsizetype open = decl.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const qsizetype close = decl.indexOf(QLatin1Char(')'), open);
        const QStringList parts =
            decl.mid(open + 1, close < 0 ? -1 : close - open - 1).split(QLatin1Char(','));
        for (int i = 0; i < 2 && i < parts.size(); ++i) {
            bool ok = false;
            const int v = parts[i].trimmed().toInt(&ok);
            if (ok) args[i] = v;
        }
        decl = (decl.left(open) + (close < 0 ? QString() : decl.mid(close + 1))).simplified();
    }
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (decl == QLatin1String(n)) return true;
        return false;
    };
    auto text = [&](int ado) {
        const int n = std::max(args[0], 0);
        return TypeInfo{ado, Kind::Text, n, n, 0};
    };
    if (is({"SMALLINT", "INT2"})) return {adSmallInt, Kind::Int16, 2, 5, 0};
    if (is({"TINYINT"})) return {adTinyInt, Kind::Int16, 1, 3, 0};
    if (is({"INT", "INTEGER", "MEDIUMINT", "INT4"})) return {adInteger, Kind::Int32, 4, 10, 0};
    if (is({"BIGINT", "INT8", "UNSIGNED BIG INT"})) return {adBigInt, Kind::Int64, 8, 19, 0};
    if (is({"REAL", "FLOAT", "DOUBLE", "DOUBLE PRECISION", "FLOAT8"}))
        return {adDouble, Kind::Double, 8, 15, 0};
    if (is({"FLOAT4"})) return {adSingle, Kind::Single, 4, 7, 0};
    if (is({"NUMERIC", "DECIMAL", "DEC"})) {
        const int precision = std::max(args[0], 0);
        const int scale = std::max(args[1], 0);
        return {adNumeric, scale > 4 ? Kind::NumericDouble : Kind::Currency, 19, precision, scale};
    }
    if (is({"MONEY"})) return {adCurrency, Kind::Currency, 8, 19, 4};
    if (is({"CHAR", "CHARACTER", "NCHAR", "NATIVE CHARACTER"})) {
        TypeInfo t = text(adChar);
        if (args[0] < 0) t.size = t.precision = 1;
        return t;
    }
    if (is({"VARCHAR", "CHARACTER VARYING", "VARYING CHARACTER", "NVARCHAR", "VARCHAR2", "TEXT", "CLOB"}))
        return text(adVarChar);
    if (is({"DATE"})) return {adDBDate, Kind::DateTime, 10, 10, 0};
    if (is({"TIME"})) return {adDBTime, Kind::Time, 8, 8, 0};
    if (is({"TIMESTAMP", "DATETIME", "TIMESTAMPTZ", "TIMESTAMP WITH TIME ZONE",
            "TIMESTAMP WITHOUT TIME ZONE"}))
        return {adDBTimeStamp, Kind::DateTime, 19, 19, 0};
    if (is({"BOOLEAN", "BOOL", "BIT"})) return {adBoolean, Kind::Boolean, 2, 2, 0};
    if (is({"BLOB", "BYTEA", "VARBINARY", "BINARY"})) {
        const int n = std::max(args[0], 0);
        return {adLongVarBinary, Kind::Blob, n, n, 0};
    }
    // SQLite's affinity rules, in their order.
    if (decl.contains(QLatin1String("INT"))) return {adInteger, Kind::Int32, 4, 10, 0};
    if (decl.contains(QLatin1String("CHAR")) || decl.contains(QLatin1String("CLOB")) ||
        decl.contains(QLatin1String("TEXT")))
        return text(adVarChar);
    if (decl.contains(QLatin1String("BLOB"))) return {adLongVarBinary, Kind::Blob, 0, 0, 0};
    if (decl.contains(QLatin1String("REAL")) || decl.contains(QLatin1String("FLOA")) ||
        decl.contains(QLatin1String("DOUB")))
        return {adDouble, Kind::Double, 8, 15, 0};
    return {adNumeric, Kind::Currency, 19, std::max(args[0], 0), std::max(args[1], 0)};
}

// The type of an expression column, from the storage class of its first value.
TypeInfo typeFromStorage(sqlite3_stmt* stmt, int col, bool haveRow) {
    TypeInfo t;  // adVariant, dynamic
    if (!haveRow) return t;
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
            if (v >= INT32_MIN && v <= INT32_MAX)
                t.adoType = adInteger, t.size = 4, t.precision = 10;
            else
                t.adoType = adBigInt, t.size = 8, t.precision = 19;
            break;
        }
        case SQLITE_FLOAT:
            t.adoType = adDouble, t.size = 8, t.precision = 15;
            break;
        case SQLITE_TEXT:
            t.adoType = adVarChar;
            break;
        case SQLITE_BLOB:
            t.adoType = adLongVarBinary;
            break;
        default:
            break;
    }
    return t;
}

Value textValue(sqlite3_stmt* stmt, int col) {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return Value(QString::fromUtf8(p, sqlite3_column_bytes(stmt, col)));
}

Value dynamicValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER:
            return Value(int64_t(sqlite3_column_int64(stmt, col)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(stmt, col));
        case SQLITE_TEXT:
            return textValue(stmt, col);
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
            return Value(std::static_pointer_cast<corvalt::ValueObject>(
                std::make_shared<Blob>(QByteArray(p, sqlite3_column_bytes(stmt, col)))));
        }
        default:
            return Value::null();
    }
}

Value currencyOrDouble(double v) {
    if (std::abs(v) < 9.2e14) return Value(corvalt::Currency::fromDouble(v));
    return Value(v);
}

Value convert(sqlite3_stmt* stmt, int col, Kind kind) {
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL) return Value::null();
    switch (kind) {
        case Kind::Int16:
        case Kind::Int32:
        case Kind::Int64:
            if (storage == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
                if (kind == Kind::Int16 && v >= INT16_MIN && v <= INT16_MAX) return Value(int16_t(v));
                return Value(int64_t(v));
            }
            break;
        case Kind::Single:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return Value(float(sqlite3_column_double(stmt, col)));
            break;
        case Kind::Double:
        case Kind::NumericDouble:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return Value(sqlite3_column_double(stmt, col));
            break;
        case Kind::Currency:
            if (storage == SQLITE_INTEGER) {
                int64_t raw;
                if (!__builtin_mul_overflow(int64_t(sqlite3_column_int64(stmt, col)),
                                            corvalt::Currency::Scale, &raw))
                    return Value(corvalt::Currency::fromRaw(raw));
                return Value(sqlite3_column_double(stmt, col));
            }
            if (storage == SQLITE_FLOAT) return currencyOrDouble(sqlite3_column_double(stmt, col));
            if (storage == SQLITE_TEXT) {
                int64_t raw;
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
                if (detail::parseCurrency(p, size_t(sqlite3_column_bytes(stmt, col)), raw))
                    return Value(corvalt::Currency::fromRaw(raw));
            }
            break;
        case Kind::Boolean:
            if (storage == SQLITE_INTEGER) return Value(sqlite3_column_int64(stmt, col) != 0);
            if (storage == SQLITE_FLOAT) return Value(sqlite3_column_double(stmt, col) != 0.0);
            if (storage == SQLITE_TEXT) {
                const QByteArray t = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                                                sqlite3_column_bytes(stmt, col))
                                         .trimmed()
                                         .toLower();
                if (t == "true" || t == "t" || t == "1") return Value(true);
                if (t == "false" || t == "f" || t == "0") return Value(false);
            }
            break;
        case Kind::DateTime:
        case Kind::Time:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
                const size_t n = size_t(sqlite3_column_bytes(stmt, col));
                corvalt::Date d;
                if (detail::parseIsoDateTime(p, n, d) ||
                    (kind == Kind::Time && detail::parseIsoTime(p, n, d)))
                    return Value(d);
            }
            break;
        case Kind::Text:
            if (storage != SQLITE_BLOB) return textValue(stmt, col);
            break;
        case Kind::Blob:
        case Kind::Dynamic:
            break;
    }
    return dynamicValue(stmt, col);
}

// The PostgreSQL SQL state of the same condition, where there is one.
QString sqlStateFor(int extendedCode, const char* message) {
    const QByteArray m(message ? message : "");
    switch (extendedCode) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return QStringLiteral("23505");
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return QStringLiteral("23503");
        case SQLITE_CONSTRAINT_NOTNULL:
            return QStringLiteral("23502");
        case SQLITE_CONSTRAINT_CHECK:
            // The schema's checks standing for PostgreSQL's type limits (schema/SchemaModel.h).
            if (m.contains("CHECK constraint failed: corvalt_len_")) return QStringLiteral("22001");
            if (m.contains("CHECK constraint failed: corvalt_num_")) return QStringLiteral("22003");
            return QStringLiteral("23514");
        default:
            break;
    }
    switch (extendedCode & 0xff) {
        case SQLITE_CONSTRAINT:
            return QStringLiteral("23000");
        case SQLITE_INTERRUPT:
            return QStringLiteral("57014");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral("55P03");
        case SQLITE_READONLY:
            return QStringLiteral("25006");
        case SQLITE_CANTOPEN:
            return QStringLiteral("08001");
        case SQLITE_FULL:
            return QStringLiteral("53100");
        case SQLITE_TOOBIG:
            return QStringLiteral("54000");
        case SQLITE_MISMATCH:
            return QStringLiteral("42804");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return QStringLiteral("XX001");
        case SQLITE_ERROR:
            if (m.contains("syntax error") || m.contains("incomplete input")) return QStringLiteral("42601");
            if (m.startsWith("no such table")) return QStringLiteral("42P01");
            if (m.startsWith("no such column")) return QStringLiteral("42703");
            if (m.contains("already exists")) return QStringLiteral("42P07");
            break;
        default:
            break;
    }
    return QStringLiteral("HY000");
}

EngineError makeError(int extendedCode, const QString& message) {
    return EngineError(sqliteErrorNumber(extendedCode), source(), message,
                       sqlStateFor(extendedCode, message.toUtf8().constData()));
}

// Statements prepared for the engine's own catalogue reads, finalized on every exit.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt** out() { return &stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

QString columnText(sqlite3_stmt* stmt, int col) {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt, col)) : QString();
}

QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// One table or view as its catalogue describes it.
struct TableInfo {
    std::vector<TableColumn> columns;
    QHash<QString, int> byFoldedName;
};

// A table or view read before, with what it was read under.
struct KnownTable {
    std::shared_ptr<const TableInfo> info;
    QByteArray definition;  // the CREATE TABLE text; empty for a view
    uint64_t ddlGeneration = 0;
    int schemaVersion = 0;
};

// True when the one statement `sql` (as SQLite prepared it) begins with CREATE, ALTER or
// DROP, after blanks and comments: what tells the tables read before to be read again.
// Only its first word is read; a CREATE TABLE of the schema runs to tens of thousands
// of characters.
bool startsSchemaChange(const char* sql) {
    if (!sql) return false;
    const char* p = sql;
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p && !(p[0] == '*' && p[1] == '/')) ++p;
            if (*p) p += 2;
        } else {
            break;
        }
    }
    const char* word = p;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' ||
           *p == '$' || static_cast<unsigned char>(*p) >= 0x80)
        ++p;
    const int length = int(p - word);
    for (const char* keyword : {"CREATE", "ALTER", "DROP"})
        if (int(std::strlen(keyword)) == length && sqlite3_strnicmp(word, keyword, length) == 0) return true;
    return false;
}

// ---- Unicode-aware NOCASE collation and upper()/lower() ----------------------------

bool isAscii(const unsigned char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] & 0x80) return false;
    return true;
}

int noCaseCompare(void*, int n1, const void* v1, int n2, const void* v2) {
    const auto* a = static_cast<const unsigned char*>(v1);
    const auto* b = static_cast<const unsigned char*>(v2);
    if (isAscii(a, n1) && isAscii(b, n2)) {
        // The same order the Unicode comparison gives for plain ASCII, without converting.
        const int n = std::min(n1, n2);
        for (int i = 0; i < n; ++i) {
            const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
            const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
            if (ca != cb) return ca - cb;
        }
        return n1 - n2;
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a), n1);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b), n2);
    return sa.compare(sb, Qt::CaseInsensitive);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv, bool upper) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* p = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    if (!p) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    QByteArray out;
    if (isAscii(p, n)) {
        out = QByteArray(reinterpret_cast<const char*>(p), n);
        out = upper ? out.toUpper() : out.toLower();
    } else {
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(p), n);
        out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    }
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    caseFunction(ctx, argc, argv, true);
}
void lowerFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    caseFunction(ctx, argc, argv, false);
}

class SqliteEngine;

// A prepared statement of the engine; the engine finalizes it when it closes first.
class SqlitePrepared final : public PreparedStatement {
public:
    SqlitePrepared(SqliteEngine* engine, sqlite3_stmt* stmt, bool schemaChanging)
        : engine_(engine), stmt_(stmt), schemaChanging_(schemaChanging) {}
    ~SqlitePrepared() override;
    int parameterCount() const override { return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0; }
    std::unique_ptr<ResultCursor> execute(const std::vector<Value>& values, long* rowsAffected) override;
    std::unique_ptr<ResultCursor> executeForward(const std::vector<Value>& values, int chunkRows) override;
    // Finalizes the statement and lets go of the engine.
    void release();
    sqlite3_stmt* statement() const { return stmt_; }

private:
    SqliteEngine* engine_;
    sqlite3_stmt* stmt_;
    bool schemaChanging_;
};

// Reads one statement's rows. The statement steps lazily, one row ahead, so that atEnd
// is known after every fetch and the statement is finalized as soon as its last row is
// read. When the session needs to run something else, detach() reads the remaining rows
// into memory and finalizes the statement.
class SqliteCursor final : public ResultCursor {
public:
    // A cursor on a prepared statement (`ownsStatement` false) resets it when done
    // instead of finalizing it.
    SqliteCursor(SqliteEngine* engine, sqlite3_stmt* stmt, std::vector<ColumnInfo> columns,
                 std::vector<Kind> kinds, bool haveRow, bool ownsStatement = true);
    ~SqliteCursor() override;

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return !haveRow_ && bufferPos_ >= buffer_.size() && !pendingError_; }
    int fetch(int n, std::vector<Value>& out) override {
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override;
    void close() override;

    // Reads every remaining row into memory and lets go of the statement and the engine.
    void detach();
    sqlite3_stmt* statement() const { return stmt_; }

private:
    void appendRow(RowSink& sink);
    void step();
    void finalize();

    SqliteEngine* engine_;
    sqlite3_stmt* stmt_;
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    bool haveRow_;                             // the statement stands on a row not yet delivered
    bool ownsStatement_;
    std::vector<Value> buffer_;                // rows read ahead by detach(), row-major
    size_t bufferPos_ = 0;                     // next value of buffer_ to deliver
    std::optional<EngineError> pendingError_;  // a failure met while reading ahead
};

class SqliteForwardCursor;

class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(sqlite3* db) : db_(db) {}
    ~SqliteEngine() override { close(); }

    QString engineName() const override { return source(); }
    bool isOpen() const override { return db_ != nullptr; }

    void close() override {
        if (!db_) return;
        detachCursors();
        const std::vector<SqlitePrepared*> prepared = prepared_;
        for (SqlitePrepared* p : prepared) p->release();
        prepared_.clear();
        described_.clear();
        releaseForwards();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        tables_.clear();
    }

    std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected) override;

    void beginTransaction() override {
        prepareForWork();
        if (inTransaction())
            throw EngineError(sqliteErrorNumber(SQLITE_ERROR), source(),
                              QStringLiteral("cannot start a transaction within a transaction"),
                              QStringLiteral("25001"));
        // IMMEDIATE takes the write lock at once (waiting for it under the busy timeout),
        // so that a transaction never fails later on upgrading a read lock.
        runSimple("BEGIN IMMEDIATE");
    }
    void commit() override {
        prepareForWork();
        requireTransaction("cannot commit - no transaction is active");
        runSimple("COMMIT");
    }
    void rollback() override {
        prepareForWork();
        requireTransaction("cannot rollback - no transaction is active");
        runSimple("ROLLBACK");
    }
    bool inTransaction() const override { return db_ && !sqlite3_get_autocommit(db_); }

    void savepoint(const QString& name) override {
        prepareForWork();
        requireTransaction("cannot open a savepoint - no transaction is active");
        runSimple((QStringLiteral("SAVEPOINT ") + quoteIdentifier(name)).toUtf8().constData());
    }
    void releaseSavepoint(const QString& name) override {
        prepareForWork();
        requireTransaction("cannot release a savepoint - no transaction is active");
        runSimple((QStringLiteral("RELEASE SAVEPOINT ") + quoteIdentifier(name)).toUtf8().constData());
    }
    void rollbackToSavepoint(const QString& name) override {
        prepareForWork();
        requireTransaction("cannot roll back to a savepoint - no transaction is active");
        ++ddlGeneration_;  // what the savepoint undid may have been a schema change
        const QString q = quoteIdentifier(name);
        runSimple((QStringLiteral("ROLLBACK TO SAVEPOINT ") + q + QStringLiteral("; RELEASE SAVEPOINT ") + q)
                      .toUtf8()
                      .constData());
    }

    std::unique_ptr<PreparedStatement> prepare(const QString& sql) override;
    // Runs a prepared statement with its values (SqlitePrepared::execute).
    std::unique_ptr<ResultCursor> runPrepared(sqlite3_stmt* stmt, bool schemaChanging,
                                              const std::vector<Value>& values, long* rowsAffected);
    // Binds one value per parameter, as a text statement would carry them.
    void bindValues(sqlite3_stmt* stmt, const std::vector<Value>& values);
    // Runs a prepared statement for a forward reading (PreparedStatement::executeForward).
    std::unique_ptr<ResultCursor> runForward(sqlite3_stmt* stmt, const std::vector<Value>& values, int chunkRows);
    // For the forward cursors: what runs before their reads, and their end.
    void readyForWork() { prepareForWork(); }
    sqlite3* handle() const { return db_; }
    void unregisterForward(SqliteForwardCursor* c) {
        forwards_.erase(std::remove(forwards_.begin(), forwards_.end(), c), forwards_.end());
    }
    // For the prepared statements: their cursors read ahead before they let go.
    void unregisterPrepared(SqlitePrepared* p) {
        prepared_.erase(std::remove(prepared_.begin(), prepared_.end(), p), prepared_.end());
        described_.remove(p->statement());
    }
    void detachCursorsOn(sqlite3_stmt* stmt) {
        const std::vector<SqliteCursor*> open = cursors_;
        for (SqliteCursor* c : open)
            if (c->statement() == stmt) c->detach();
    }

    void setCommandTimeout(int seconds) override {
        timeoutSeconds_ = std::max(seconds, 0);
        if (!db_) return;
        if (timeoutSeconds_ > 0)
            sqlite3_progress_handler(db_, 1000, &SqliteEngine::progress, this);
        else
            sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    }

    std::vector<TableColumn> tableColumns(const QString& table) override;
    bool objectExists(const QString& name) override;

    void runSimple(const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        sqlite3_free(message);
        if (rc != SQLITE_OK) throw error(rc);
    }

    // For the cursors.
    void unregisterCursor(SqliteCursor* c) {
        cursors_.erase(std::remove(cursors_.begin(), cursors_.end(), c), cursors_.end());
    }
    void armDeadline() {
        armed_ = timeoutSeconds_ > 0;
        if (armed_) deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds_);
    }
    EngineError error(int rc) const {
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        if ((code & 0xff) == SQLITE_INTERRUPT && timeoutSeconds_ > 0)
            message = QStringLiteral("interrupted: the statement ran longer than the command timeout of %1 s")
                          .arg(timeoutSeconds_);
        return makeError(code, message);
    }

private:
    static int progress(void* self) {
        auto* e = static_cast<SqliteEngine*>(self);
        return e->armed_ && std::chrono::steady_clock::now() > e->deadline_ ? 1 : 0;
    }

    void requireOpen() const {
        if (!db_)
            throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                              QStringLiteral("The SQLite session is closed."), QStringLiteral("08003"));
    }
    void requireTransaction(const char* message) const {
        if (!inTransaction())
            throw EngineError(sqliteErrorNumber(SQLITE_ERROR), source(), QString::fromUtf8(message),
                              QStringLiteral("25P01"));
    }
    // Before anything runs on the session, open cursors read their remaining rows.
    void prepareForWork() {
        requireOpen();
        detachCursors();
        armDeadline();
    }
    // The forward cursors let go of the session that closes.
    void releaseForwards();
    void detachCursors() {
        // detach() unregisters, so work on a copy.
        const std::vector<SqliteCursor*> open = cursors_;
        for (SqliteCursor* c : open) c->detach();
        cursors_.clear();
    }

    std::vector<QString> schemaSearchOrder();
    QString findSchema(const QString& requested, const QString& object, bool tablesOnly);
    // The catalogue of a table or view of a known schema, from the cache while the schema
    // has not changed; null when there is no such object.
    std::shared_ptr<const TableInfo> tableInfo(const QString& schema, const QString& table,
                                               int schemaVersion);
    int schemaVersion();
    // The columns of a statement that returns them, and how their values are read. Those
    // of a prepared statement (`kept`) are worked out at its first run and kept while it
    // is not prepared again and the session's schema stays as it was.
    void describeColumns(sqlite3_stmt* stmt, bool haveRow, bool kept, std::vector<ColumnInfo>& columns,
                         std::vector<Kind>& kinds);
    // The same worked out from the statement and the catalogue; `fromStorage` gets the
    // columns whose kind comes from the first row's values.
    void describeAnew(sqlite3_stmt* stmt, bool haveRow, std::vector<ColumnInfo>& columns,
                      std::vector<Kind>& kinds, std::vector<int>& fromStorage);
    // A cursor on a stepped statement whose first step gave `haveRow`.
    std::unique_ptr<ResultCursor> openCursor(sqlite3_stmt* stmt, bool haveRow, bool ownsStatement);

    sqlite3* db_;
    std::vector<SqliteCursor*> cursors_;
    std::vector<SqlitePrepared*> prepared_;
    std::vector<SqliteForwardCursor*> forwards_;
    uint64_t forwardCounter_ = 0;
    int timeoutSeconds_ = 0;
    bool armed_ = false;
    std::chrono::steady_clock::time_point deadline_;
    uint64_t ddlGeneration_ = 0;
    QHash<QString, KnownTable> tables_;
    struct Described {
        uint64_t ddlGeneration;
        int reprepares;  // SQLite prepares a statement again after a change of the schema
        std::vector<ColumnInfo> columns;
        std::vector<Kind> kinds;
        std::vector<int> fromStorage;
    };
    QHash<sqlite3_stmt*, Described> described_;
};

// ---- SqliteCursor ---------------------------------------------------------------

SqliteCursor::SqliteCursor(SqliteEngine* engine, sqlite3_stmt* stmt, std::vector<ColumnInfo> columns,
                           std::vector<Kind> kinds, bool haveRow, bool ownsStatement)
    : engine_(engine),
      stmt_(stmt),
      columns_(std::move(columns)),
      kinds_(std::move(kinds)),
      haveRow_(haveRow),
      ownsStatement_(ownsStatement) {
    if (!haveRow_) finalize();
}

SqliteCursor::~SqliteCursor() {
    close();
}

namespace {

// Delivers the value of column `col` as convert() reads it, the common kinds without a
// Value around them. The column's value is read through its sqlite3_value, one call
// into the statement for each column (the session is used by one thread at a time).
void deliverValue(sqlite3_stmt* stmt, int col, Kind kind, RowSink& sink) {
    sqlite3_value* v = sqlite3_column_value(stmt, col);
    const int storage = sqlite3_value_type(v);
    if (storage == SQLITE_NULL) return sink.addNull();
    switch (kind) {
        case Kind::Text:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                return sink.addText(QString::fromUtf8(p, sqlite3_value_bytes(v)));
            }
            break;
        case Kind::Int32:
        case Kind::Int64:
            if (storage == SQLITE_INTEGER) {
                const sqlite3_int64 i = sqlite3_value_int64(v);
                if (i >= INT32_MIN && i <= INT32_MAX) return sink.addLong(int32_t(i));
            }
            break;
        case Kind::Double:
        case Kind::NumericDouble:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return sink.addDouble(sqlite3_value_double(v));
            break;
        case Kind::Currency:
            if (storage == SQLITE_INTEGER) {
                int64_t raw;
                if (!__builtin_mul_overflow(int64_t(sqlite3_value_int64(v)), corvalt::Currency::Scale, &raw))
                    return sink.addCurrencyRaw(raw);
            } else if (storage == SQLITE_FLOAT) {
                const double d = sqlite3_value_double(v);
                if (std::abs(d) < 9.2e14) return sink.addCurrencyRaw(corvalt::Currency::fromDouble(d).raw());
            }
            break;
        case Kind::DateTime:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                corvalt::Date d;
                if (detail::parseIsoDateTime(p, size_t(sqlite3_value_bytes(v)), d)) return sink.addDate(d);
            }
            break;
        default:
            break;
    }
    sink.add(convert(stmt, col, kind));
}

// Delivers the row a statement stands on, each value read as its column's kind says.
void deliverRow(sqlite3_stmt* stmt, const std::vector<Kind>& kinds, RowSink& sink) {
    const int n = int(kinds.size());
    sink.beginRow();
    for (int i = 0; i < n; ++i) deliverValue(stmt, i, kinds[size_t(i)], sink);
}

}  // namespace

void SqliteCursor::appendRow(RowSink& sink) {
    deliverRow(stmt_, kinds_, sink);
}

void SqliteCursor::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return;
    haveRow_ = false;
    if (rc != SQLITE_DONE) pendingError_ = engine_->error(rc);
    finalize();
}

void SqliteCursor::finalize() {
    if (stmt_) {
        if (ownsStatement_)
            sqlite3_finalize(stmt_);
        else
            sqlite3_reset(stmt_);
        stmt_ = nullptr;
    }
    if (engine_) {
        engine_->unregisterCursor(this);
        engine_ = nullptr;
    }
}

int SqliteCursor::fetchRows(int n, RowSink& sink) {
    const size_t width = columns_.size();
    int count = 0;
    while ((n < 0 || count < n) && bufferPos_ < buffer_.size()) {
        sink.beginRow();
        for (size_t i = 0; i < width; ++i) sink.add(std::move(buffer_[bufferPos_ + i]));
        bufferPos_ += width;
        ++count;
    }
    if (bufferPos_ >= buffer_.size() && !buffer_.empty()) {
        buffer_.clear();
        buffer_.shrink_to_fit();
        bufferPos_ = 0;
    }
    if ((n < 0 || count < n) && haveRow_) {
        engine_->armDeadline();
        while (haveRow_ && (n < 0 || count < n)) {
            appendRow(sink);
            ++count;
            step();
        }
    }
    if (count == 0 && n != 0 && pendingError_) {
        EngineError e = *pendingError_;
        pendingError_.reset();
        throw e;
    }
    return count;
}

void SqliteCursor::close() {
    haveRow_ = false;
    buffer_.clear();
    bufferPos_ = 0;
    pendingError_.reset();
    finalize();
}

void SqliteCursor::detach() {
    if (haveRow_) {
        engine_->armDeadline();
        VectorSink sink(buffer_);
        while (haveRow_) {
            appendRow(sink);
            step();
        }
    }
    finalize();
}

// ---- SqliteEngine ----------------------------------------------------------------

namespace {

void applyType(const TypeInfo& t, ColumnInfo& c, Kind& kind) {
    c.adoType = t.adoType;
    c.definedSize = t.size;
    c.precision = t.precision;
    c.scale = t.scale;
    kind = t.kind;
}

}  // namespace

void SqliteEngine::describeColumns(sqlite3_stmt* stmt, bool haveRow, bool kept, std::vector<ColumnInfo>& columns,
                                   std::vector<Kind>& kinds) {
    std::vector<int> fromStorage;
    if (!kept) {
        describeAnew(stmt, haveRow, columns, kinds, fromStorage);
        return;
    }
    const int reprepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    const auto known = described_.constFind(stmt);
    if (known != described_.cend() && known->ddlGeneration == ddlGeneration_ && known->reprepares == reprepares) {
        columns = known->columns;
        kinds = known->kinds;
        for (const int i : known->fromStorage)
            applyType(typeFromStorage(stmt, i, haveRow), columns[size_t(i)], kinds[size_t(i)]);
        return;
    }
    describeAnew(stmt, haveRow, columns, kinds, fromStorage);
    described_.insert(stmt, Described{ddlGeneration_, reprepares, columns, kinds, std::move(fromStorage)});
}

void SqliteEngine::describeAnew(sqlite3_stmt* stmt, bool haveRow, std::vector<ColumnInfo>& columns,
                                std::vector<Kind>& kinds, std::vector<int>& fromStorage) {
    const int width = sqlite3_column_count(stmt);
    columns.assign(static_cast<size_t>(width), ColumnInfo{});
    kinds.assign(static_cast<size_t>(width), Kind::Dynamic);
    QHash<QString, std::shared_ptr<const TableInfo>> tablesOfStatement;
    int version = INT_MIN;
    for (int i = 0; i < width; ++i) {
        ColumnInfo& c = columns[size_t(i)];
        c.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* decl = sqlite3_column_decltype(stmt, i);
        TypeInfo t = decl && *decl ? mapDeclaredType(QString::fromUtf8(decl)) : TypeInfo{};
        if (t.kind == Kind::Dynamic) {
            t = typeFromStorage(stmt, i, haveRow);
            fromStorage.push_back(i);
        }
        applyType(t, c, kinds[size_t(i)]);
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (table && origin) {
            c.baseTable = QString::fromUtf8(table);
            c.baseColumn = QString::fromUtf8(origin);
            const QString schema = QString::fromUtf8(sqlite3_column_database_name(stmt, i));
            const QString key = schema + QLatin1Char('\x1f') + c.baseTable;
            auto known = tablesOfStatement.constFind(key);
            if (known == tablesOfStatement.cend()) {
                if (version == INT_MIN) version = schemaVersion();
                known = tablesOfStatement.insert(key, tableInfo(schema, c.baseTable, version));
            }
            if (const auto& info = *known) {
                const auto it = info->byFoldedName.constFind(c.baseColumn.toLower());
                if (it != info->byFoldedName.cend()) {
                    const TableColumn& tc = info->columns[size_t(*it)];
                    c.nullable = tc.nullable;
                    c.defaultText = tc.defaultText;
                    c.autoIncrement = tc.autoIncrement;
                }
            }
        }
    }
}

std::unique_ptr<ResultCursor> SqliteEngine::openCursor(sqlite3_stmt* stmt, bool haveRow, bool ownsStatement) {
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    describeColumns(stmt, haveRow, !ownsStatement, columns, kinds);
    auto cursor = std::make_unique<SqliteCursor>(this, stmt, std::move(columns), std::move(kinds), haveRow,
                                                 ownsStatement);
    if (haveRow) {
        cursors_.push_back(cursor.get());
        // A statement that writes (INSERT ... RETURNING) runs to its end at once.
        if (!sqlite3_stmt_readonly(stmt)) cursor->detach();
    }
    return cursor;
}

// ---- Forward reading ----------------------------------------------------------------

// The rows of one statement, copied as they were into a temporary table of the session
// (its columns have no type, so that every value keeps its storage class) and read a
// chunk at a time by row number. Between fetches no statement of it stays open, so the
// session writes, commits and rolls back as it would without it. The table goes with
// the cursor.
class SqliteForwardCursor final : public ResultCursor {
public:
    SqliteForwardCursor(SqliteEngine* engine, QByteArray table, std::vector<ColumnInfo> columns,
                        std::vector<Kind> kinds, long rows)
        : engine_(engine),
          table_(std::move(table)),
          columns_(std::move(columns)),
          kinds_(std::move(kinds)),
          rows_(rows) {}
    ~SqliteForwardCursor() override { close(); }

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return delivered_ >= rows_; }
    int fetch(int n, std::vector<Value>& out) override {
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override;
    void close() override;
    long knownRows() const override { return rows_; }
    // The session closes: nothing is left to read or to drop.
    void release() {
        if (read_) sqlite3_finalize(read_);
        read_ = nullptr;
        engine_ = nullptr;
        delivered_ = rows_;
    }

private:
    SqliteEngine* engine_;
    QByteArray table_;  // quoted
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    long rows_;
    long delivered_ = 0;
    sqlite3_stmt* read_ = nullptr;  // the next rows after a row number
};

int SqliteForwardCursor::fetchRows(int n, RowSink& sink) {
    if (n == 0 || atEnd() || !engine_) return 0;
    engine_->readyForWork();
    if (!read_) {
        const QByteArray sql = "SELECT * FROM temp." + table_ + " WHERE rowid > ?1 ORDER BY rowid LIMIT ?2";
        const int rc = sqlite3_prepare_v3(engine_->handle(), sql.constData(), int(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &read_, nullptr);
        if (rc != SQLITE_OK) {
            read_ = nullptr;
            throw engine_->error(rc);
        }
    }
    sqlite3_bind_int64(read_, 1, delivered_);
    sqlite3_bind_int64(read_, 2, n < 0 ? -1 : n);
    int count = 0;
    int rc = SQLITE_OK;
    try {
        while ((rc = sqlite3_step(read_)) == SQLITE_ROW) {
            deliverRow(read_, kinds_, sink);
            ++count;
        }
    } catch (...) {
        sqlite3_reset(read_);
        throw;
    }
    if (rc != SQLITE_DONE) {
        const EngineError e = engine_->error(rc);
        sqlite3_reset(read_);
        throw e;
    }
    sqlite3_reset(read_);
    delivered_ += count;
    if (count == 0) delivered_ = rows_;  // the table lost rows: nothing more will come
    return count;
}

void SqliteForwardCursor::close() {
    if (read_) sqlite3_finalize(read_);
    read_ = nullptr;
    delivered_ = rows_;
    SqliteEngine* engine = engine_;
    if (!engine) return;
    engine_ = nullptr;
    engine->unregisterForward(this);
    try {
        engine->readyForWork();
        engine->runSimple(("DROP TABLE IF EXISTS temp." + table_).constData());
    } catch (const EngineError&) {
        // The table goes with the session at the latest.
    }
}

void SqliteEngine::releaseForwards() {
    const std::vector<SqliteForwardCursor*> open = forwards_;
    for (SqliteForwardCursor* c : open) c->release();
    forwards_.clear();
}

std::unique_ptr<ResultCursor> SqliteEngine::runForward(sqlite3_stmt* stmt, const std::vector<Value>& values,
                                                       int) {
    prepareForWork();
    sqlite3_reset(stmt);
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    describeColumns(stmt, false, false, columns, kinds);
    const QByteArray table = "\"corvalt_forward_" + QByteArray::number(qulonglong(++forwardCounter_)) + '"';
    QByteArray create = "CREATE TEMP TABLE " + table + " (";
    for (size_t i = 0; i < columns.size(); ++i) create += (i ? ", c" : "c") + QByteArray::number(qulonglong(i));
    create += ')';
    runSimple(create.constData());
    auto dropTable = [&] {
        try {
            runSimple(("DROP TABLE IF EXISTS temp." + table).constData());
        } catch (const EngineError&) {
        }
    };
    // The statement fills the table in its own order: row numbers 1, 2, ...
    const QByteArray insert = "INSERT INTO temp." + table + ' ' + QByteArray(sqlite3_sql(stmt));
    sqlite3_stmt* fill = nullptr;
    int rc = sqlite3_prepare_v2(db_, insert.constData(), int(insert.size()), &fill, nullptr);
    if (rc != SQLITE_OK) {
        const EngineError e = error(rc);
        dropTable();
        throw e;
    }
    try {
        bindValues(fill, values);
    } catch (...) {
        sqlite3_finalize(fill);
        dropTable();
        throw;
    }
    rc = sqlite3_step(fill);
    if (rc != SQLITE_DONE) {
        const EngineError e = error(rc);
        sqlite3_finalize(fill);
        dropTable();
        throw e;
    }
    const long rows = long(sqlite3_changes64(db_));
    sqlite3_finalize(fill);
    // An expression without a declared type is typed from its first value, as a cursor
    // on the statement itself types it.
    if (rows > 0 && std::find(kinds.begin(), kinds.end(), Kind::Dynamic) != kinds.end()) {
        const QByteArray sql = "SELECT * FROM temp." + table + " WHERE rowid = 1";
        sqlite3_stmt* first = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &first, nullptr) == SQLITE_OK &&
            sqlite3_step(first) == SQLITE_ROW) {
            for (size_t i = 0; i < columns.size(); ++i) {
                if (kinds[i] != Kind::Dynamic) continue;
                const TypeInfo t = typeFromStorage(first, int(i), true);
                columns[i].adoType = t.adoType;
                columns[i].definedSize = t.size;
                columns[i].precision = t.precision;
                columns[i].scale = t.scale;
            }
        }
        sqlite3_finalize(first);
    }
    auto cursor = std::make_unique<SqliteForwardCursor>(this, table, std::move(columns), std::move(kinds), rows);
    forwards_.push_back(cursor.get());
    return cursor;
}

// ---- Prepared statements ----------------------------------------------------------

SqlitePrepared::~SqlitePrepared() {
    release();
}

void SqlitePrepared::release() {
    if (engine_) {
        engine_->detachCursorsOn(stmt_);
        engine_->unregisterPrepared(this);
        engine_ = nullptr;
    }
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

std::unique_ptr<ResultCursor> SqlitePrepared::execute(const std::vector<Value>& values, long* rowsAffected) {
    if (!engine_)
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                          QStringLiteral("The SQLite session of the prepared statement is closed."),
                          QStringLiteral("08003"));
    return engine_->runPrepared(stmt_, schemaChanging_, values, rowsAffected);
}

std::unique_ptr<ResultCursor> SqlitePrepared::executeForward(const std::vector<Value>& values, int chunkRows) {
    if (!engine_ || sqlite3_column_count(stmt_) == 0 || !sqlite3_stmt_readonly(stmt_)) return execute(values, nullptr);
    return engine_->runForward(stmt_, values, chunkRows);
}

std::unique_ptr<PreparedStatement> SqliteEngine::prepare(const QString& sql) {
    prepareForWork();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) throw error(rc);
    if (!stmt)
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                          QStringLiteral("There is no statement to prepare."), QStringLiteral("42601"));
    auto finalizeAndThrow = [&](const QString& message) {
        sqlite3_finalize(stmt);
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(), message, QStringLiteral("42601"));
    };
    const QString rest = QString::fromUtf8(tail, int(utf8.constData() + utf8.size() - tail)).trimmed();
    if (!rest.isEmpty() && rest != QLatin1String(";"))
        finalizeAndThrow(QStringLiteral("A prepared statement holds one statement only."));
    const int markers = int(placeholderPositions(sql).size());
    if (markers != sqlite3_bind_parameter_count(stmt))
        finalizeAndThrow(QStringLiteral("A prepared statement marks its values with \"?\" only."));
    const bool schemaChanging = !sqlite3_stmt_readonly(stmt) && detail::changesSchema(sql);
    auto prepared = std::make_unique<SqlitePrepared>(this, stmt, schemaChanging);
    prepared_.push_back(prepared.get());
    return prepared;
}

namespace {

// A double (a single) binds as the number of its literal text without writing the text:
// its first 15 (7) digits as the text rounds them, a whole number where the text has
// neither a point nor an exponent, else the double nearest to the digits, which is what
// reading the text gives. False where the digits are not found so (the text decides).
bool bindLiteralNumber(sqlite3_stmt* stmt, int position, const Value& value, int& rc) {
    const bool single = value.type() == Value::Type::Single;
    const double d = single ? double(value.toSingle()) : value.toDouble();
    if (!std::isfinite(d)) return false;
    if (d == 0) {
        rc = sqlite3_bind_int64(stmt, position, 0);
        return true;
    }
    const int significant = single ? 7 : 15;
    corvalt::Dec digits;
    if (!corvalt::Dec::shortDouble(d, significant, digits) &&
        !corvalt::Dec::roundedDouble(d, significant, corvalt::Dec::Ties::ToEven, digits))
        return false;
    int count = 0;
    for (corvalt::Dec::int128 m = digits.mantissa(); m != 0; m /= 10) ++count;
    // The place of the first digit: the text has an exponent from `significant` on and below -4.
    const int exponent = count - 1 - digits.scale();
    if (exponent >= significant || exponent < -4 || digits.scale() > 0)
        rc = sqlite3_bind_double(stmt, position, digits.toDouble());
    else
        rc = sqlite3_bind_int64(stmt, position, int64_t(digits.mantissa()));
    return true;
}

}  // namespace

void SqliteEngine::bindValues(sqlite3_stmt* stmt, const std::vector<Value>& values) {
    const int count = sqlite3_bind_parameter_count(stmt);
    if (int(values.size()) != count)
        throw EngineError(sqliteErrorNumber(SQLITE_RANGE), source(),
                          QStringLiteral("The statement takes %1 values, %2 were given.").arg(count).arg(values.size()),
                          QStringLiteral("07001"));
    for (int i = 0; i < count; ++i) {
        const Value& value = values[size_t(i)];
        // Whole numbers and amounts bind as the number their literal text stands for,
        // without writing the text: an amount with a fraction is the double nearest
        // to its decimal value, which is what reading its text back gives.
        if (value.type() == Value::Type::Integer || value.type() == Value::Type::Long) {
            const int rc = sqlite3_bind_int64(stmt, i + 1, value.toInt32());
            if (rc != SQLITE_OK) throw error(rc);
            continue;
        }
        if (value.type() == Value::Type::Currency) {
            constexpr int64_t kExact = int64_t(1) << 53;
            const int64_t raw = value.toCurrency().raw();
            if (raw % corvalt::Currency::Scale == 0 || (raw > -kExact && raw < kExact)) {
                const int rc =
                    raw % corvalt::Currency::Scale == 0
                        ? sqlite3_bind_int64(stmt, i + 1, raw / corvalt::Currency::Scale)
                        : sqlite3_bind_double(stmt, i + 1, double(raw) / double(corvalt::Currency::Scale));
                if (rc != SQLITE_OK) throw error(rc);
                continue;
            }
        }
        if (value.type() == Value::Type::Double || value.type() == Value::Type::Single) {
            int rc = SQLITE_OK;
            if (bindLiteralNumber(stmt, i + 1, value, rc)) {
                if (rc != SQLITE_OK) throw error(rc);
                continue;
            }
        }
        const BoundValue b = describeBound(value);
        int rc = SQLITE_OK;
        switch (b.kind) {
            case BoundValue::Kind::Null:
                rc = sqlite3_bind_null(stmt, i + 1);
                break;
            case BoundValue::Kind::Integer: {
                bool ok = false;
                const qlonglong v = b.text.toLongLong(&ok);
                rc = ok ? sqlite3_bind_int64(stmt, i + 1, v) : sqlite3_bind_double(stmt, i + 1, b.text.toDouble());
                break;
            }
            case BoundValue::Kind::Number:
                // The value the literal text stands for, as the text statement would store it.
                rc = sqlite3_bind_double(stmt, i + 1, b.text.toDouble());
                break;
            case BoundValue::Kind::Text: {
                const QByteArray utf8 = b.text.toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK) throw error(rc);
    }
}

std::unique_ptr<ResultCursor> SqliteEngine::runPrepared(sqlite3_stmt* stmt, bool schemaChanging,
                                                        const std::vector<Value>& values, long* rowsAffected) {
    prepareForWork();  // a cursor still reading this statement reads ahead and resets it
    sqlite3_reset(stmt);
    bindValues(stmt, values);
    struct DdlMark {
        bool changed;
        uint64_t& generation;
        ~DdlMark() {
            if (changed) ++generation;
        }
    } ddlMark{schemaChanging, ddlGeneration_};
    int rc = sqlite3_step(stmt);
    if (sqlite3_column_count(stmt) == 0) {
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            const EngineError e = error(rc);
            sqlite3_reset(stmt);
            throw e;
        }
        if (rowsAffected) *rowsAffected = sqlite3_changes(db_);
        sqlite3_reset(stmt);
        return std::make_unique<SqliteCursor>(this, nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{},
                                              false);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const EngineError e = error(rc);
        sqlite3_reset(stmt);
        throw e;
    }
    if (rowsAffected) *rowsAffected = -1;
    return openCursor(stmt, rc == SQLITE_ROW, false);
}


std::unique_ptr<ResultCursor> SqliteEngine::execute(const QString& sql, long* rowsAffected) {
    prepareForWork();
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* const end = tail + utf8.size();
    std::unique_ptr<ResultCursor> result;
    long changes = 0;
    bool schemaChanged = false;
    struct DdlMark {  // counts a schema change also when a later statement fails
        bool& changed;
        uint64_t& generation;
        ~DdlMark() {
            if (changed) ++generation;
        }
    } ddlMark{schemaChanged, ddlGeneration_};

    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &stmt, &next);
        if (rc != SQLITE_OK) throw error(rc);
        tail = next;
        if (!stmt) continue;  // blanks or a comment
        result.reset();       // only the last statement answers
        if (!schemaChanged && !sqlite3_stmt_readonly(stmt) && startsSchemaChange(sqlite3_sql(stmt)))
            schemaChanged = true;
        const int width = sqlite3_column_count(stmt);
        if (width == 0) {
            do rc = sqlite3_step(stmt);
            while (rc == SQLITE_ROW);
            if (rc != SQLITE_DONE) {
                const EngineError e = error(rc);
                sqlite3_finalize(stmt);
                throw e;
            }
            changes = sqlite3_changes(db_);
            sqlite3_finalize(stmt);
            continue;
        }
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            const EngineError e = error(rc);
            sqlite3_finalize(stmt);
            throw e;
        }
        auto cursor = openCursor(stmt, rc == SQLITE_ROW, true);
        changes = -1;
        result = std::move(cursor);
    }
    if (!result)
        result = std::make_unique<SqliteCursor>(this, nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{},
                                                false);
    if (rowsAffected) *rowsAffected = changes;
    return result;
}

int SqliteEngine::schemaVersion() {
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, s.out(), nullptr) != SQLITE_OK) return -1;
    return sqlite3_step(s.get()) == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : -1;
}

std::vector<QString> SqliteEngine::schemaSearchOrder() {
    // Unqualified names resolve in temp, then main, then the attached databases.
    std::vector<QString> order{QStringLiteral("temp"), QStringLiteral("main")};
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA database_list", -1, s.out(), nullptr) == SQLITE_OK) {
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            const QString name = columnText(s.get(), 1);
            if (name.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0 &&
                name.compare(QLatin1String("temp"), Qt::CaseInsensitive) != 0)
                order.push_back(name);
        }
    }
    return order;
}

// The schema holding `object` (a table or view, or only a table), searched in `requested`
// when given; empty when there is none.
QString SqliteEngine::findSchema(const QString& requested, const QString& object, bool tablesOnly) {
    std::vector<QString> candidates;
    for (const QString& s : schemaSearchOrder())
        if (requested.isEmpty() || s.compare(requested, Qt::CaseInsensitive) == 0) candidates.push_back(s);
    const QByteArray name = object.toUtf8();
    for (const QString& schema : candidates) {
        const QByteArray sql =
            QStringLiteral(
                "SELECT 1 FROM %1.sqlite_schema WHERE type IN ('table'%2) AND name = ?1 "
                "COLLATE NOCASE")
                .arg(quoteIdentifier(schema), tablesOnly ? QString() : QStringLiteral(",'view'"))
                .toUtf8();
        Statement s;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, s.out(), nullptr) != SQLITE_OK) continue;
        sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
        if (sqlite3_step(s.get()) == SQLITE_ROW) return schema;
    }
    return {};
}

std::shared_ptr<const TableInfo> SqliteEngine::tableInfo(const QString& schema, const QString& table,
                                                         int version) {
    const QString key = schema.toLower() + QLatin1Char('\x1f') + table.toLower();
    const auto known = tables_.find(key);
    if (known != tables_.end() && known->ddlGeneration == ddlGeneration_ && known->schemaVersion == version)
        return known->info;
    const QByteArray name = table.toUtf8();
    const QByteArray schemaName = schema.toUtf8();

    QByteArray definition;
    {
        const QByteArray sql =
            QStringLiteral(
                "SELECT sql FROM %1.sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE")
                .arg(quoteIdentifier(schema))
                .toUtf8();
        Statement s;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, s.out(), nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
            if (sqlite3_step(s.get()) == SQLITE_ROW)
                definition = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                                        sqlite3_column_bytes(s.get(), 0));
        }
    }
    // Every schema change moves the version, and a schema is built by thousands of them.
    // A table's columns follow from its CREATE TABLE text alone (a view's and a virtual
    // table's do not): while the text is the one read before, so are they. Not while the
    // schema table is writable: a text written there is not yet the one the session
    // knows.
    int writableSchema = 0;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_WRITABLE_SCHEMA, -1, &writableSchema);
    const bool byText = writableSchema == 0 && !definition.isEmpty() && !definition.startsWith("CREATE VIRTUAL");
    if (byText && known != tables_.end() && known->definition == definition) {
        known->ddlGeneration = ddlGeneration_;
        known->schemaVersion = version;
        return known->info;
    }

    auto info = std::make_shared<TableInfo>();
    // AUTOINCREMENT is a word of the CREATE TABLE text only.
    bool declaresAutoincrement = false;
    if (definition.toUpper().contains("AUTOINCREMENT"))  // then read whether it is a word of the text
        detail::scanIdentifiers(QString::fromUtf8(definition), [&](QStringView w, bool quoted) {
            if (!quoted && w.compare(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive) == 0)
                declaresAutoincrement = true;
        });
    Statement s;
    if (sqlite3_prepare_v2(
            db_,
            "SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(?1, ?2) "
            "ORDER BY cid",
            -1, s.out(), nullptr) != SQLITE_OK)
        throw error(sqlite3_errcode(db_));
    sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
    sqlite3_bind_text(s.get(), 2, schemaName.constData(), int(schemaName.size()), SQLITE_STATIC);
    int keyColumns = 0;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const int hidden = sqlite3_column_int(s.get(), 5);
        if (hidden == 1) continue;  // hidden column of a virtual table
        TableColumn c;
        c.name = columnText(s.get(), 0);
        const QString declared = columnText(s.get(), 1);
        c.adoType = mapDeclaredType(declared).adoType;
        c.pkOrdinal = sqlite3_column_int(s.get(), 4);
        c.nullable = sqlite3_column_int(s.get(), 2) == 0 && c.pkOrdinal == 0;
        c.defaultText = columnText(s.get(), 3);
        c.generated = hidden == 2 || hidden == 3;
        // Only the rowid alias (the table's sole INTEGER PRIMARY KEY) can carry AUTOINCREMENT.
        c.autoIncrement = declaresAutoincrement && c.pkOrdinal == 1 &&
                          declared.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        if (c.pkOrdinal > 0) ++keyColumns;
        info->byFoldedName.insert(c.name.toLower(), int(info->columns.size()));
        info->columns.push_back(std::move(c));
    }
    if (rc != SQLITE_DONE) throw error(rc);
    if (info->columns.empty()) return nullptr;
    if (keyColumns != 1)
        for (TableColumn& c : info->columns) c.autoIncrement = false;
    tables_.insert(key, KnownTable{info, byText ? definition : QByteArray(), ddlGeneration_, version});
    return info;
}

std::vector<TableColumn> SqliteEngine::tableColumns(const QString& table) {
    requireOpen();
    QString schema, name;
    detail::splitQualifiedName(table, schema, name);
    if (name.isEmpty()) return {};
    const QString found = findSchema(schema, name, false);
    if (found.isEmpty()) return {};
    const auto info = tableInfo(found, name, schemaVersion());
    return info ? info->columns : std::vector<TableColumn>{};
}

bool SqliteEngine::objectExists(const QString& qualified) {
    requireOpen();
    QString schema, name;
    detail::splitQualifiedName(qualified, schema, name);
    return !name.isEmpty() && !findSchema(schema, name, false).isEmpty();
}

}  // namespace

// The shortest wait for a lock another connection holds.
constexpr int kMinBusyWaitSeconds = 60;

std::unique_ptr<Engine> openSqliteEngine(const QString& file, int busyTimeoutSeconds) {
    if (file.trimmed().isEmpty())
        throw EngineError(sqliteErrorNumber(SQLITE_CANTOPEN), source(),
                          QStringLiteral("No database file given (the Data Source is empty)."),
                          QStringLiteral("08001"));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw makeError(code, message + QStringLiteral(": ") + file);
    }
    auto engine = std::make_unique<SqliteEngine>(db);
    sqlite3_extended_result_codes(db, 1);
    // A lock held by another program of the installation is waited for: the clerks of one
    // installation share the file, and the schema of a new database takes a while to create.
    sqlite3_busy_timeout(db, std::max(busyTimeoutSeconds, kMinBusyWaitSeconds) * 1000);
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, &noCaseCompare, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &upperFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &lowerFunction, nullptr, nullptr, nullptr);
    RegisterSqlFunctions(db);
    // The first read of the file: a file that is not a database fails here. Two programs
    // opening one new file switch it to WAL together; the engine answers one of them
    // "busy" at once rather than wait (each holds the lock the other needs), so that one
    // tries again until the other has switched it or the busy wait is over.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::seconds(std::max(busyTimeoutSeconds, kMinBusyWaitSeconds));
    for (;;) {
        try {
            engine->runSimple("PRAGMA journal_mode=WAL");
            break;
        } catch (const EngineError&) {
            if ((sqlite3_extended_errcode(db) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > giveUp)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    engine->runSimple("PRAGMA foreign_keys=ON");
    return engine;
}

}  // namespace stravon::engine
