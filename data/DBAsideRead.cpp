#include "data/DBAsideRead.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "data/ExecutionSeam.h"
#include "data/provider/RowCell.h"

namespace stravon {

namespace {

using corvalt::Value;
using engine::RowCell;
using engine::RowCells;
using Type = corvalt::Value::Type;

// Rows read by the session's thread, in the form a row is handed over (RowCells): the
// cells of every row one after the other, and each row's texts and other values.
struct Chunk {
    struct Row {
        size_t cells, named, texts, others;  // where the row's own begin
    };
    std::vector<RowCell> cells;
    std::vector<uint32_t> named;  // per row, its columns that name a text or another value
    std::vector<QString> texts;
    std::vector<Value> others;
    std::vector<Row> rows;
};

class ChunkSink final : public engine::RowSink {
public:
    explicit ChunkSink(Chunk& chunk) : c_(chunk) {}
    void beginRow() override { c_.rows.push_back({c_.cells.size(), c_.named.size(), c_.texts.size(), c_.others.size()}); }
    void add(Value&& v) override {
        switch (v.type()) {
            case Type::Null: addNull(); return;
            case Type::Long: addLong(v.toInt32()); return;
            case Type::Double: addDouble(v.toDouble()); return;
            case Type::Currency: addCurrencyRaw(v.toCurrency().raw()); return;
            case Type::Date: addDate(v.toDate()); return;
            case Type::String: addText(v.toText()); return;
            default: break;
        }
        push(RowCell::OtherValue).u.slot = uint32_t(c_.others.size() - c_.rows.back().others);
        c_.others.push_back(std::move(v));
    }
    void addText(QString&& text) override {
        push(uint8_t(Type::String)).u.slot = uint32_t(c_.texts.size() - c_.rows.back().texts);
        c_.texts.push_back(std::move(text));
    }
    void addNull() override { push(uint8_t(Type::Null)); }
    void addLong(int32_t v) override { push(uint8_t(Type::Long)).u.i32 = v; }
    void addCurrencyRaw(int64_t raw) override { push(uint8_t(Type::Currency)).u.raw = raw; }
    void addDate(corvalt::Date d) override { push(uint8_t(Type::Date)).u.d = d.serial(); }
    void addDouble(double v) override { push(uint8_t(Type::Double)).u.d = v; }

private:
    RowCell& push(uint8_t type) {
        RowCell cell{};
        cell.u.raw = 0;
        cell.type = type;
        if (type == uint8_t(Type::String) || type == RowCell::OtherValue)
            c_.named.push_back(uint32_t(c_.cells.size() - c_.rows.back().cells));
        c_.cells.push_back(cell);
        return c_.cells.back();
    }
    Chunk& c_;
};

}  // namespace

// What the reading's thread, the reader and the cursor share, under `mutex`.
struct AsideShared {
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;    // the session is open and waits for its statement
    bool asked = false;     // the statement is given
    bool started = false;   // the columns and the first rows are known (and the count, on SQLite)
    bool finished = false;  // nothing more comes: every row read, a failure, or stopped
    bool stop = false;      // the thread is asked to end
    std::exception_ptr failure;
    QString sql, countSql;
    std::vector<Value> values;
    int chunkRows = 0;
    std::vector<engine::ColumnInfo> columns;
    long count = -1;
    std::deque<Chunk> chunks;
};

namespace {

constexpr int kFetchRows = 512;
// The chunks read ahead of the caller at most: the reading waits for the caller beyond
// them, so that a month of many rows is never held whole.
constexpr size_t kChunksAhead = 4;

// The thread's work: the session opened, its transaction begun (one snapshot for the
// count and the rows), the rows read and handed over, the session closed.
void readAside(const std::shared_ptr<AsideShared>& s, const SessionOpener& open) {
    std::unique_ptr<engine::Engine> session;
    QString sql, countSql;
    std::vector<Value> values;
    int chunkRows = 0;
    auto handOver = [&](Chunk&& chunk, bool last) {
        std::unique_lock lock(s->mutex);
        if (s->chunks.size() >= kChunksAhead && !s->stop) {
            seam::CountReadAheadFull();
            s->changed.wait(lock, [&] { return s->chunks.size() < kChunksAhead || s->stop; });
        }
        if (!chunk.rows.empty()) s->chunks.push_back(std::move(chunk));
        s->started = true;
        if (last) s->finished = true;
        s->changed.notify_all();
        return !s->stop;
    };
    try {
        session = open();
        if (!session) throw engine::EngineError(-1, QStringLiteral("Stravon"), QStringLiteral("No session to read on."),
                                                QStringLiteral("08001"));
        {
            std::unique_lock lock(s->mutex);
            s->opened = true;
            s->changed.notify_all();
            s->changed.wait(lock, [&] { return s->asked || s->stop; });
            if (s->stop) throw engine::EngineError(-1, QStringLiteral("Stravon"), QStringLiteral("Nothing to read."),
                                                   QStringLiteral("57014"));
            sql = s->sql;
            countSql = s->countSql;
            values = s->values;
            chunkRows = s->chunkRows;
        }
        // A transaction that only reads: one snapshot for the count and the rows, and no
        // lock the caller's writes would wait for.
        const bool server = session->engineName() == QLatin1String("PostgreSQL");
        if (!server) {
            // Beside a file kept without its write-ahead log, a reading holds the lock the
            // caller's commits wait for, while it waits for the caller to take its rows:
            // the caller reads on its own session there.
            std::vector<Value> mode;
            if (auto c = session->execute(QStringLiteral("PRAGMA journal_mode"))) {
                c->fetch(1, mode);
                c->close();
            }
            if (mode.empty() || mode.front().toText().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
                throw engine::EngineError(-1, QStringLiteral("Stravon"),
                                          QStringLiteral("The file keeps no write-ahead log."),
                                          QStringLiteral("55000"));
            // A file's reading goes through its pages once: the session keeps few of them.
            session->execute(QStringLiteral("PRAGMA cache_size=-2048"));
        }
        session->execute(server ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY")
                                : QStringLiteral("BEGIN DEFERRED"));
        // The cursor is read a chunk at a time while the caller works on the rows before,
        // so its plan is made for its first rows (the server's own share for a cursor),
        // not for the whole result as the session's other cursors are: the caller waits
        // for the first chunk alone. Planned for the whole, a join of the month's tables
        // turns to hashes and a sort of every row, on disk, once their pages hold room.
        if (server) session->execute(QStringLiteral("SET LOCAL cursor_tuple_fraction TO 0.1"));
        // The rows counted in the same snapshot: on the server once the first rows are
        // handed over, so that the caller works on them while the server counts.
        auto countRows = [&] {
            std::vector<Value> first;
            const std::unique_ptr<engine::PreparedStatement> counting = session->prepare(countSql);
            if (auto c = counting->execute(values)) {
                c->fetch(1, first);
                c->close();
            }
            std::lock_guard lock(s->mutex);
            s->count = first.empty() ? 0 : long(first.front().toDouble());
            s->changed.notify_all();
        };
        if (!server) countRows();
        const int step = std::max(chunkRows, kFetchRows);
        bool more = true;
        auto readFrom = [&](engine::ResultCursor& cursor, int rows) {
            {
                std::lock_guard lock(s->mutex);
                if (s->columns.empty()) s->columns = cursor.columns();
            }
            Chunk chunk;
            chunk.cells.reserve(size_t(step) * cursor.columns().size());
            chunk.rows.reserve(size_t(step));
            ChunkSink sink(chunk);
            return cursor.fetchRows(rows, sink) > 0 ? std::optional<Chunk>(std::move(chunk)) : std::nullopt;
        };
        if (server) {
            // A cursor of the transaction, read a chunk at a time: the first rows come
            // as soon as the server has them.
            const std::unique_ptr<engine::PreparedStatement> declare =
                session->prepare(QStringLiteral("DECLARE corvalt_aside NO SCROLL CURSOR FOR ") + sql);
            if (auto c = declare->execute(values)) c->close();
            const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM corvalt_aside").arg(step);
            bool counted = false;
            while (more) {
                auto cursor = session->execute(fetch);
                std::optional<Chunk> chunk = cursor ? readFrom(*cursor, -1) : std::nullopt;
                if (cursor) cursor->close();
                more = chunk && int(chunk->rows.size()) == step;
                // Counted before the reading is told finished.
                if (!counted && !more) {
                    countRows();
                    counted = true;
                }
                more = handOver(chunk ? std::move(*chunk) : Chunk(), !more) && more;
                if (!counted && more) {
                    countRows();
                    counted = true;
                }
            }
        } else {
            const std::unique_ptr<engine::PreparedStatement> reading = session->prepare(sql);
            auto cursor = reading->execute(values);
            while (more && cursor) {
                std::optional<Chunk> chunk = readFrom(*cursor, step);
                more = chunk && !cursor->atEnd();
                more = handOver(chunk ? std::move(*chunk) : Chunk(), !more) && more;
            }
            if (cursor) cursor->close();
            if (!cursor) handOver(Chunk(), true);
        }
    } catch (...) {
        std::lock_guard lock(s->mutex);
        s->failure = std::current_exception();
        s->finished = true;
        s->changed.notify_all();
    }
    // The reading changed nothing: its transaction ends undone, its session closed here.
    try {
        if (session) {
            if (session->inTransaction()) session->rollback();
            session->close();
        }
    } catch (...) {
    }
    session.reset();
    std::lock_guard lock(s->mutex);
    s->finished = true;
    s->changed.notify_all();
}

class AsideCursor final : public engine::ResultCursor {
public:
    AsideCursor(std::shared_ptr<AsideShared> shared, std::thread thread)
        : s_(std::move(shared)), thread_(std::move(thread)) {
        std::lock_guard lock(s_->mutex);
        columns_ = s_->columns;
        count_ = s_->count;
    }
    ~AsideCursor() override { close(); }
    const std::vector<engine::ColumnInfo>& columns() const override { return columns_; }
    // Counted after the first rows on the server: waited for here, once. -1 should the
    // reading fail before (its next fetch raises the failure).
    long knownRows() const override {
        if (count_ < 0 && !closed_) {
            std::unique_lock lock(s_->mutex);
            s_->changed.wait(lock, [&] { return s_->count >= 0 || s_->finished; });
            count_ = s_->count;
        }
        return count_;
    }

    bool atEnd() override {
        if (current_ && at_ < current_->rows.size()) return false;
        if (closed_) return true;
        std::unique_lock lock(s_->mutex);
        s_->changed.wait(lock, [&] { return !s_->chunks.empty() || s_->finished; });
        return s_->chunks.empty() && !s_->failure;
    }

    int fetch(int n, std::vector<Value>& out) override {
        engine::VectorSink sink(out);
        return fetchRows(n, sink);
    }

    int fetchRows(int n, engine::RowSink& sink) override {
        const size_t width = columns_.size();
        int delivered = 0;
        while (n < 0 || delivered < n) {
            if (!current_ || at_ >= current_->rows.size()) {
                current_.reset();
                at_ = 0;
                if (closed_) break;
                std::unique_lock lock(s_->mutex);
                s_->changed.wait(lock, [&] { return !s_->chunks.empty() || s_->finished; });
                if (s_->chunks.empty()) {
                    if (std::exception_ptr failure = std::exchange(s_->failure, nullptr)) {
                        lock.unlock();
                        close();
                        std::rethrow_exception(failure);
                    }
                    break;
                }
                current_ = std::move(s_->chunks.front());
                s_->chunks.pop_front();
                s_->changed.notify_all();
                continue;
            }
            Chunk& c = *current_;
            const Chunk::Row& r = c.rows[at_];
            const size_t namedEnd = at_ + 1 < c.rows.size() ? c.rows[at_ + 1].named : c.named.size();
            RowCells row{c.cells.data() + r.cells, width, c.named.data() + r.named, namedEnd - r.named,
                         c.texts.data() + r.texts, c.others.data() + r.others};
            if (RowCell* room = sink.rowRoom(width)) {
                std::memcpy(static_cast<void*>(room), row.cells, width * sizeof(RowCell));
                row.cells = room;
                sink.rowFilled(row);
            } else {
                sink.addRow(row);
            }
            ++at_;
            ++delivered;
        }
        return delivered;
    }

    void close() override {
        if (closed_) return;
        closed_ = true;
        {
            std::lock_guard lock(s_->mutex);
            s_->stop = true;
            s_->chunks.clear();
            s_->changed.notify_all();
        }
        if (thread_.joinable()) thread_.join();
        current_.reset();
    }

private:
    std::shared_ptr<AsideShared> s_;
    std::thread thread_;
    std::vector<engine::ColumnInfo> columns_;
    mutable long count_ = -1;
    std::optional<Chunk> current_;
    size_t at_ = 0;
    bool closed_ = false;
};

}  // namespace

AsideReader::AsideReader(const SessionOpener& open) : shared_(std::make_shared<AsideShared>()) {
    thread_ = std::thread(readAside, shared_, open);
}

AsideReader::~AsideReader() {
    if (!shared_) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
        shared_->changed.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<engine::ResultCursor> AsideReader::read(const QString& sql, const QString& countSql,
                                                       const std::vector<Value>& values, int chunkRows) {
    if (!shared_) return nullptr;
    bool started = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return shared_->opened || shared_->finished; });
        if (shared_->opened && !shared_->finished) {
            shared_->sql = sql;
            shared_->countSql = countSql;
            shared_->values = values;
            shared_->chunkRows = chunkRows;
            shared_->asked = true;
            shared_->changed.notify_all();
            shared_->changed.wait(lock, [&] { return shared_->started || shared_->finished; });
        }
        started = shared_->started;
    }
    if (!started) {
        if (thread_.joinable()) thread_.join();
        shared_.reset();
        return nullptr;
    }
    auto cursor = std::make_unique<AsideCursor>(std::move(shared_), std::move(thread_));
    shared_.reset();
    return cursor;
}

}  // namespace stravon
