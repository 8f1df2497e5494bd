// The PostgreSQL engine: the types of a result's columns and the reading of their
// values, the cursors over a result and the forward reading through a server cursor.
#include "data/provider/PostgresEngineImpl.h"

#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace stravon::engine::postgres {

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

namespace {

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

}  // namespace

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
    seam::CountWait();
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

}  // namespace stravon::engine::postgres
