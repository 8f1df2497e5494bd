// The PostgreSQL engine's forward readings: a statement's rows held here, or a result
// too large for that read through a server cursor.
#include "data/provider/PostgresEngineImpl.h"

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace stravon::engine::postgres {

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
                // A NULL reads as an empty text: only an empty one is asked whether it is one.
                const char* p = PQgetvalue(result, row, c);
                const auto length = size_t(PQgetlength(result, row, c));
                if (length == 0 && PQgetisnull(result, row, c)) {
                    bytes_.push_back(char(kNull));
                    last = Text{};
                    continue;
                }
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
        if (at_.size() != kinds.size()) {
            at_.assign(kinds.size(), Text{});
            delivery_.reset(kinds.size());
        }
        sink.beginRow();
        for (size_t c = 0; c < kinds.size(); ++c) {
            const auto mark = uchar(bytes_[pos_++]);
            if (mark == kNull) {
                delivery_.deliverNull(c, sink);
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
                delivery_.deliver(c, escaped.constData(), text.length, kinds[c], false, sink);
                continue;
            }
            delivery_.deliver(c, p, text.length, kinds[c], mark == kSame, sink);
        }
    }
    // What the rows take in memory.
    int64_t size() const { return int64_t(bytes_.capacity()); }
    void clear() {
        std::vector<char>().swap(bytes_);
        last_.clear();
        at_.clear();
        delivery_.reset(0);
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
    ValueDelivery delivery_;  // of the rows delivered, its texts in bytes_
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

// The rows of one statement held by a server cursor that outlives the transaction it
// was opened in, read a chunk at a time; this process holds one chunk's result. For a
// result too large to be held here (PgHeldCursor).
class PgForwardCursor final : public PgReading {
public:
    PgForwardCursor(PostgresForwardReader* reader, QByteArray name, std::vector<ColumnInfo> columns,
                    std::vector<Kind> kinds, PGresult* first, long rows, int chunkRows)
        : PgReading(std::move(columns), std::move(kinds), rows),
          reader_(reader),
          name_(std::move(name)),
          chunk_(first),
          held_(first ? PQntuples(first) : 0),
          chunkRows_(std::max(chunkRows, 1)) {
        delivery_.reset(kinds_.size());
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
                if (!reader_)
                    throw stateError("08003", QStringLiteral("The PostgreSQL session of the cursor is closed."));
                chunk_ = reader_->fetchForward(name_, n < 0 ? -1 : std::max(chunkRows_, n - count));
                held_ = PQntuples(chunk_);
                delivery_.reset(kinds_.size());
                if (held_ == 0) {
                    delivered_ = rows_;  // the server has no more: nothing more will come
                    break;
                }
            }
            const int take = n < 0 ? held_ - row_ : std::min(held_ - row_, n - count);
            deliverRows(chunk_, row_, row_ + take, kinds_, delivery_, sink);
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
        if (PostgresForwardReader* reader = std::exchange(reader_, nullptr)) reader->closeForward(this, name_);
    }
    // The session closes: the server cursor goes with it.
    void release() {
        reader_ = nullptr;
        close();
    }

private:
    PostgresForwardReader* reader_;
    QByteArray name_;
    PGresult* chunk_;
    ValueDelivery delivery_;  // of chunk_'s rows
    int held_;
    int row_ = 0;
    int chunkRows_;
};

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

std::unique_ptr<ResultCursor> PostgresForwardReader::runForward(PgPrepared& statement,
                                                                const std::vector<Value>& values,
                                                                int chunkRows) {
    engine_.enter();
    if (!cursorQuery(statement.text_)) return engine_.runPrepared(statement, values, nullptr);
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
    const bool own = !engine_.guardsStatements();
    if (own) engine_.run("BEGIN");
    try {
        QByteArray next = fetch(kFirstFetchRows);
        auto results = engine_.pipeline_.runGuarded({[&](PGconn* c) {
                                       return PQsendQueryParams(c, declare.constData(), bound.count(),
                                                                bound.types.data(), bound.pointers.data(), nullptr,
                                                                nullptr, 0);
                                   },
                                   [&](PGconn* c) { return sendPlain(c, next.constData()); }});
        std::unique_ptr<Result> chunk = std::move(results.back());
        engine_.results_.describeResult(chunk->get(), statement.sql_, columns, kinds);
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
                engine_.pipeline_.sendAhead(next);
                ++sent;
                for (;;) {
                    engine_.pipeline_.sendAhead(next);
                    ++sent;
                    chunk = engine_.pipeline_.readAhead(--sent);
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
                while (sent > 0) engine_.pipeline_.readAhead(--sent);
                engine_.pipeline_.endAhead();
            } catch (...) {
                if (PQpipelineStatus(engine_.conn_) != PQ_PIPELINE_OFF) {
                    for (; sent > 0 && PQstatus(engine_.conn_) == CONNECTION_OK; --sent)
                        engine_.pipeline_.readToSync(3);
                    engine_.pipeline_.endAhead();
                }
                throw;
            }
        }
        // The transaction's end closes the cursor of its own.
        if (!own) {
            const QByteArray close = "CLOSE " + name;
            engine_.pipeline_.runGuarded({[&](PGconn* c) { return sendPlain(c, close.constData()); }});
        }
        if (own) engine_.run("COMMIT");
    } catch (...) {
        if (own) {
            if (PQtransactionStatus(engine_.conn_) != PQTRANS_IDLE) Result r(PQexec(engine_.conn_, "ROLLBACK"));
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
std::unique_ptr<ResultCursor> PostgresForwardReader::runForwardOnServer(PgPrepared& statement,
                                                                        const ForwardValues& bound,
                                                                        int chunkRows) {
    const QByteArray name = forwardName();
    const QByteArray declare = "DECLARE " + name + " SCROLL CURSOR WITH HOLD FOR " + statement.text_;
    const QByteArray moveAll = "MOVE FORWARD ALL IN " + name;
    const QByteArray rewind = "MOVE ABSOLUTE 0 IN " + name;
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(std::max(chunkRows, 1)) + " FROM " + name;
    // Opened, counted and read once in one round trip, inside a transaction (its own when
    // there is none), which the server cursor then outlives.
    const bool own = !engine_.guardsStatements();
    if (own) engine_.run("BEGIN");
    std::vector<std::unique_ptr<Result>> results;
    try {
        results = engine_.pipeline_.runGuarded({[&](PGconn* c) {
                                  return PQsendQueryParams(c, declare.constData(), bound.count(), bound.types.data(),
                                                           bound.pointers.data(), nullptr, nullptr, 0);
                              },
                              [&](PGconn* c) { return sendPlain(c, moveAll.constData()); },
                              [&](PGconn* c) { return sendPlain(c, rewind.constData()); },
                              [&](PGconn* c) { return sendPlain(c, fetch.constData()); }});
        if (own) engine_.run("COMMIT");
    } catch (...) {
        if (own && PQtransactionStatus(engine_.conn_) != PQTRANS_IDLE) {
            Result r(PQexec(engine_.conn_, "ROLLBACK"));
        }
        throw;
    }
    Result& first = *results.back();
    if (PQresultStatus(first.get()) != PGRES_TUPLES_OK) throw engine_.error(first.get());
    const long rows = std::atol(PQcmdTuples(results[1]->get()));
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    engine_.results_.describeResult(first.get(), statement.sql_, columns, kinds);
    auto cursor = std::make_unique<PgForwardCursor>(this, name, std::move(columns), std::move(kinds),
                                                    first.release(), rows, chunkRows);
    if (!cursor->atEnd()) forwards_.push_back(cursor.get());
    return cursor;
}

PGresult* PostgresForwardReader::fetchForward(const QByteArray& cursor, int n) {
    engine_.enter();
    const QByteArray sql = "FETCH FORWARD " + (n < 0 ? QByteArray("ALL") : QByteArray::number(n)) + " FROM " + cursor;
    if (engine_.guardsStatements()) {
        auto results = engine_.pipeline_.runGuarded({[&](PGconn* c) { return sendPlain(c, sql.constData()); }});
        if (PQresultStatus(results.front()->get()) != PGRES_TUPLES_OK) throw engine_.error(results.front()->get());
        return results.front()->release();
    }
    seam::CountWait();
    Result r(PQexec(engine_.conn_, sql.constData()));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) throw engine_.error(r.get());
    return r.release();
}

void PostgresForwardReader::closeForward(PgForwardCursor* reader, const QByteArray& cursor) noexcept {
    forwards_.erase(std::remove(forwards_.begin(), forwards_.end(), reader), forwards_.end());
    closing_.push_back(cursor);
    closeServerCursors();
}

void PostgresForwardReader::closeServerCursors() noexcept {
    // Not while answers are awaited or a failure holds the transaction: later.
    if (closing_.empty() || !engine_.conn_ || engine_.pipeline_.piping() ||
        PQstatus(engine_.conn_) != CONNECTION_OK)
        return;
    const PGTransactionStatusType status = PQtransactionStatus(engine_.conn_);
    if (status != PQTRANS_IDLE && status != PQTRANS_INTRANS) return;
    const std::vector<QByteArray> names = std::move(closing_);
    closing_.clear();
    for (const QByteArray& name : names) {
        const QByteArray sql = "CLOSE " + name;
        try {
            if (status == PQTRANS_INTRANS) {
                engine_.pipeline_.runGuarded({[&](PGconn* c) { return sendPlain(c, sql.constData()); }});
            } else {
                Result r(PQexec(engine_.conn_, sql.constData()));
            }
        } catch (const EngineError&) {
            // Gone already (a rollback took it): nothing to close.
        }
    }
}

void PostgresForwardReader::releaseForwards() {
    const std::vector<PgForwardCursor*> open = std::move(forwards_);
    forwards_.clear();
    closing_.clear();
    for (PgForwardCursor* c : open) c->release();
}

}  // namespace stravon::engine::postgres
