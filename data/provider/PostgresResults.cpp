// The PostgreSQL engine: the types of a result's columns and the reading of their
// values, the cursors over a result and the forward reading (its rows held here, or a
// result too large for that through a server cursor).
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

// What the forward readings share: their columns and the reading of their values, the
// row count known from the start and the rows delivered so far.
class PgReading : public ResultCursor {
public:
    PgReading(std::vector<ColumnInfo> columns, std::vector<Kind> kinds, long rows)
        : columns_(std::move(columns)), kinds_(std::move(kinds)), rows_(rows) {}
    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return delivered_ >= rows_; }
    int fetch(int n, std::vector<Value>& out) override {
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    long knownRows() const override { return rows_; }

protected:
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    long rows_;
    long delivered_ = 0;
};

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

// Delivers one value given as the server's text, converted as its column's kind says.
void deliverValue(const char* p, size_t length, Kind kind, RowSink& sink) {
    if (kind == Kind::Text)
        sink.addText(QString::fromUtf8(p, qsizetype(length)));
    else
        sink.add(convert(p, length, kind));
}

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
            deliverValue(PQgetvalue(result, row, c), size_t(PQgetlength(result, row, c)), kinds[size_t(c)], sink);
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

// The rows of a forward reading kept in this process as the server sent them, converted
// as they are delivered, as a result's rows are. Each value is its text behind a mark:
// its length (below 253, else a mark and four bytes), NULL, or the same text as the
// column's value in the row before (most of a month's amounts repeat row after row:
// zeros), which takes that one byte alone.
class HeldTexts {
public:
    // Appends the rows of `result`.
    void append(const PGresult* result) {
        const int rows = PQntuples(result);
        const int width = PQnfields(result);
        if (last_.size() != size_t(width)) last_.assign(size_t(width), Text{});
        for (int row = 0; row < rows; ++row)
            for (int c = 0; c < width; ++c) {
                Text& last = last_[size_t(c)];
                if (PQgetisnull(result, row, c)) {
                    bytes_.push_back(char(kNull));
                    last = Text{};
                    continue;
                }
                const char* p = PQgetvalue(result, row, c);
                const auto length = size_t(PQgetlength(result, row, c));
                if (last.at != kNone && last.length == length && std::memcmp(bytes_.data() + last.at, p, length) == 0) {
                    bytes_.push_back(char(kSame));
                    continue;
                }
                if (length < kSame) {
                    bytes_.push_back(char(length));
                } else {
                    bytes_.push_back(char(kLong));
                    const auto n = uint32_t(length);
                    bytes_.insert(bytes_.end(), reinterpret_cast<const char*>(&n),
                                  reinterpret_cast<const char*>(&n) + sizeof n);
                }
                last = Text{bytes_.size(), length};
                bytes_.insert(bytes_.end(), p, p + length);
            }
    }
    // Hands the next row over to the sink.
    void deliver(const std::vector<Kind>& kinds, RowSink& sink) {
        if (at_.size() != kinds.size()) at_.assign(kinds.size(), Text{});
        sink.beginRow();
        for (size_t c = 0; c < kinds.size(); ++c) {
            const auto mark = uchar(bytes_[pos_++]);
            if (mark == kNull) {
                sink.add(Value::null());
                continue;
            }
            Text& text = at_[c];
            if (mark != kSame) {
                size_t length = mark;
                if (mark == kLong) {
                    uint32_t n;
                    std::memcpy(&n, &bytes_[pos_], sizeof n);
                    pos_ += sizeof n;
                    length = n;
                }
                text = Text{pos_, length};
                pos_ += length;
            }
            const char* p = bytes_.data() + text.at;
            if (kinds[c] == Kind::Bytea) {
                // Unescaped from a text that ends, as a result's values do, with a NUL.
                const QByteArray escaped(p, qsizetype(text.length));
                deliverValue(escaped.constData(), text.length, kinds[c], sink);
                continue;
            }
            deliverValue(p, text.length, kinds[c], sink);
        }
    }
    // What the rows take in memory.
    int64_t size() const { return int64_t(bytes_.capacity()); }
    void clear() {
        std::vector<char>().swap(bytes_);
        last_.clear();
        at_.clear();
        pos_ = 0;
    }

private:
    static constexpr uchar kSame = 0xFD;
    static constexpr uchar kLong = 0xFE;
    static constexpr uchar kNull = 0xFF;
    static constexpr size_t kNone = size_t(-1);
    // Where a column's last text is held.
    struct Text {
        size_t at = kNone;
        size_t length = 0;
    };
    std::vector<char> bytes_;
    std::vector<Text> last_;  // of the rows appended
    std::vector<Text> at_;    // of the rows delivered
    size_t pos_ = 0;
};

// A forward reading whose rows this process holds (HeldTexts): nothing of it stays on
// the server, so the session works, commits and rolls back between fetches as it would
// without it, and the rows stay those of the moment the reading began.
class PgHeldCursor final : public PgReading {
public:
    PgHeldCursor(std::vector<ColumnInfo> columns, std::vector<Kind> kinds, HeldTexts held, long rows)
        : PgReading(std::move(columns), std::move(kinds), rows), held_(std::move(held)) {
        if (atEnd()) close();
    }

    int fetchRows(int n, RowSink& sink) override {
        int count = 0;
        while ((n < 0 || count < n) && !atEnd()) {
            held_.deliver(kinds_, sink);
            ++delivered_;
            ++count;
        }
        if (atEnd()) close();
        return count;
    }
    void close() override {
        held_.clear();
        delivered_ = rows_;
    }

private:
    HeldTexts held_;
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
// was opened in, read a chunk at a time; this process holds one chunk's result. For a
// result too large to be held here (PgHeldCursor).
class PgForwardCursor final : public PgReading {
public:
    PgForwardCursor(PostgresEngine* engine, QByteArray name, std::vector<ColumnInfo> columns,
                    std::vector<Kind> kinds, PGresult* first, long rows, int chunkRows)
        : PgReading(std::move(columns), std::move(kinds), rows),
          engine_(engine),
          name_(std::move(name)),
          chunk_(first),
          held_(first ? PQntuples(first) : 0),
          chunkRows_(std::max(chunkRows, 1)) {
        if (atEnd()) close();
    }
    ~PgForwardCursor() override { close(); }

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
    // The session closes: the server cursor goes with it.
    void release() {
        engine_ = nullptr;
        close();
    }

private:
    PostgresEngine* engine_;
    QByteArray name_;
    PGresult* chunk_;
    int held_;
    int row_ = 0;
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

// The values of a forward reading, each as its literal would be read in the statement's
// text.
struct ForwardValues {
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers;
    std::vector<Oid> types;
    int count() const { return int(pointers.size()); }
};

namespace {

ForwardValues forwardValues(const PgPrepared& statement, const std::vector<Value>& values) {
    const int count = statement.parameters_;
    if (int(values.size()) != count)
        throw stateError("07001", QStringLiteral("The statement takes %1 values, %2 were given.")
                                      .arg(count)
                                      .arg(values.size()));
    ForwardValues v;
    v.texts.resize(static_cast<size_t>(count));
    v.pointers.assign(static_cast<size_t>(count), nullptr);
    v.types.assign(static_cast<size_t>(count), 0);
    for (size_t i = 0; i < size_t(count); ++i) {
        const BoundValue b = describeBound(values[i]);
        if (b.kind == BoundValue::Kind::Null) continue;
        v.texts[i] = b.text.toUtf8();
        v.pointers[i] = v.texts[i].constData();
        v.types[i] = literalType(b);
    }
    return v;
}

QByteArray forwardName() {
    static std::atomic<uint64_t> counter{0};
    return "corvalt_forward_" + QByteArray::number(qulonglong(++counter));
}

// The values a fetch of a forward reading brings at most, whatever the width of its rows:
// a few megabytes of the server's texts at a time.
constexpr int kValuesPerFetch = 1 << 18;
// The rows of the first fetch, before the width is known.
constexpr int kFirstFetchRows = 64;

}  // namespace

std::unique_ptr<ResultCursor> PostgresEngine::runForward(PgPrepared& statement, const std::vector<Value>& values,
                                                         int chunkRows) {
    enter();
    if (!cursorQuery(statement.text_)) return runPrepared(statement, values, nullptr);
    closeServerCursors();
    const ForwardValues bound = forwardValues(statement, values);
    // The statement runs once, through a cursor of the transaction (its own when there is
    // none) read to its end at once, and its rows are held here while they fit in the
    // memory of a forward reading: the server keeps nothing once the reading has begun.
    const QByteArray name = forwardName();
    const QByteArray declare = "DECLARE " + name + " NO SCROLL CURSOR FOR " + statement.text_;
    auto fetch = [&name](int rows) {
        return "FETCH FORWARD " + QByteArray::number(rows) + " FROM " + name;
    };
    const int64_t limit = seam::ForwardMemoryLimit();
    HeldTexts held;
    long rows = 0;
    bool fits = true;
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    const bool own = !guardsStatements();
    if (own) run("BEGIN");
    try {
        QByteArray next = fetch(kFirstFetchRows);
        auto results = runGuarded({[&](PGconn* c) {
                                       return PQsendQueryParams(c, declare.constData(), bound.count(),
                                                                bound.types.data(), bound.pointers.data(), nullptr,
                                                                nullptr, 0);
                                   },
                                   [&](PGconn* c) { return sendPlain(c, next.constData()); }});
        std::unique_ptr<Result> chunk = std::move(results.back());
        describeResult(chunk->get(), statement.sql_, columns, kinds);
        const int perFetch = std::max(kFirstFetchRows, kValuesPerFetch / std::max(int(kinds.size()), 1));
        int got = PQntuples(chunk->get());
        held.append(chunk->get());
        rows += got;
        fits = held.size() <= limit;
        if (fits && got == kFirstFetchRows) {
            // Each fetch is sent before the rows of the one before are taken in: the
            // server makes the next rows while this process keeps these.
            next = fetch(perFetch);
            int sent = 0;
            try {
                sendAhead(next);
                ++sent;
                for (;;) {
                    sendAhead(next);
                    ++sent;
                    chunk = readAhead(--sent);
                    got = PQntuples(chunk->get());
                    held.append(chunk->get());
                    rows += got;
                    if (held.size() > limit) {
                        fits = false;
                        break;
                    }
                    if (got < perFetch) break;
                }
                // The fetch sent past the end brings nothing; past the memory, rows read again
                // on the server.
                while (sent > 0) readAhead(--sent);
                endAhead();
            } catch (...) {
                if (PQpipelineStatus(conn_) != PQ_PIPELINE_OFF) {
                    for (; sent > 0 && PQstatus(conn_) == CONNECTION_OK; --sent) readToSync(3);
                    endAhead();
                }
                throw;
            }
        }
        // The transaction's end closes the cursor of its own.
        if (!own) {
            const QByteArray close = "CLOSE " + name;
            runGuarded({[&](PGconn* c) { return sendPlain(c, close.constData()); }});
        }
        if (own) run("COMMIT");
    } catch (...) {
        if (own) {
            if (PQtransactionStatus(conn_) != PQTRANS_IDLE) Result r(PQexec(conn_, "ROLLBACK"));
        } else {
            closing_.push_back(name);  // when it was opened, at the session's next chance
        }
        throw;
    }
    if (fits) return std::make_unique<PgHeldCursor>(std::move(columns), std::move(kinds), std::move(held), rows);
    held.clear();
    return runForwardOnServer(statement, bound, chunkRows);
}

// A result too large for memory: the statement runs again for a server cursor that
// outlives the transaction it is opened in, read a chunk at a time.
std::unique_ptr<ResultCursor> PostgresEngine::runForwardOnServer(PgPrepared& statement,
                                                                 const ForwardValues& bound, int chunkRows) {
    const QByteArray name = forwardName();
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
                                  return PQsendQueryParams(c, declare.constData(), bound.count(), bound.types.data(),
                                                           bound.pointers.data(), nullptr, nullptr, 0);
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
