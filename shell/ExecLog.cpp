#include "shell/ExecLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include <time.h>

#include "data/DBStatement.h"
#include "platform/host/HostSettings.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::shell::modApp {

using namespace corvalt::host;

namespace {

// A diagnostic text in the code page; `warn` is set for the first substitution in
// `file` this session (the caller logs the warning).
QByteArray diagnosticBytes(const QString& text, const QString& file, bool& warn);

// The second of a record (since the epoch) and its stamp "/*y-m-d h:m:s */\n", in
// local time, formatted again on each thread only when the second changes.
// The coarse clock is read without asking the system for the time (a few
// nanoseconds, where the exact clock costs a hundred on some virtual machines) and
// lags it by at most one tick of the kernel (a few milliseconds): the stamp's second
// is that of the call, or the one before in the call's first milliseconds.
qint64 secondNow() {
#ifdef CLOCK_REALTIME_COARSE
    timespec now;
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0) return qint64(now.tv_sec);
#endif
    return QDateTime::currentMSecsSinceEpoch() / 1000;
}

const QString& stampOf(qint64 second) {
    thread_local qint64 formatted = -1;
    thread_local QString stamp;
    if (second != formatted) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(second);
        const QDate d = at.date();
        const QTime t = at.time();
        stamp = QStringLiteral("/*%1-%2-%3 %4:%5:%6 */\n")
                    .arg(d.year())
                    .arg(d.month())
                    .arg(d.day())
                    .arg(t.hour())
                    .arg(t.minute())
                    .arg(t.second());
        formatted = second;
    }
    return stamp;
}

// A trace file open for appending within its bound (kTraceFileLimit): the bytes given
// are cut at the starts of their records, and the file is rotated before a record
// that would take it past the bound.
class TraceFileWriter {
public:
    // Opens `file` unless it is open already; false when it cannot be.
    bool openFor(const QString& file) {
        if (f_.isOpen() && f_.fileName() == file) return true;
        f_.close();
        f_.setFileName(file);
        return open();
    }

    void write(const QByteArray& bytes) {
        const qint64 limit = TraceFileLimit();
        if (limit <= 0) {
            if (f_.isOpen()) f_.write(bytes);
            return;
        }
        qsizetype from = 0;
        while (from < bytes.size() && f_.isOpen()) {
            const qint64 room = limit - f_.size();
            qsizetype end = bytes.size();
            if (end - from > room) {
                end = lastRecordStart(bytes, from, from + qsizetype(std::max<qint64>(room, 0)));
                if (end <= from) {
                    if (f_.size() > 0) {
                        rotate();
                        continue;
                    }
                    // A record longer than the bound, whole in a file of its own.
                    end = bytes.indexOf("\n/*", from + 1);
                    end = end < 0 ? bytes.size() : end + 1;
                }
            }
            f_.write(bytes.constData() + from, end - from);
            from = end;
        }
    }

private:
    bool open() {
        // Unbuffered: each slice of records goes in one write, whole beside the records
        // another writer (a plug-in's) appends to the same file.
        if (!f_.open(QIODevice::Append | QIODevice::Unbuffered)) return false;
        // A file or folder an earlier version left open to others is closed to them.
        const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (OpenToOthers(f_.fileName())) f_.setPermissions(own);
        const QString folder = QFileInfo(f_.fileName()).absolutePath();
        if (OpenToOthers(folder)) QFile::setPermissions(folder, own | QFileDevice::ExeOwner);
        return true;
    }

    // The start of the last record of bytes[from, to) that begins after `from` (a "/*"
    // at the start of a line), or -1.
    static qsizetype lastRecordStart(const QByteArray& bytes, qsizetype from, qsizetype to) {
        if (to <= from) return -1;
        const qsizetype at = bytes.lastIndexOf("\n/*", to - 1);
        return at < from ? -1 : at + 1;
    }

    // "<file>.1" .. "<file>.<kTraceOldFiles>" shifted by one, the full file made
    // "<file>.1", and a new file begun.
    void rotate() {
        const QString name = f_.fileName();
        f_.close();
        auto old = [&name](int i) { return name + QLatin1Char('.') + QString::number(i); };
        QFile::remove(old(kTraceOldFiles));
        for (int i = kTraceOldFiles - 1; i >= 1; --i) QFile::rename(old(i), old(i + 1));
        QFile::rename(name, old(1));
        f_.setFileName(name);
        open();
    }

    QFile f_;
};

// The trace's background writer: records are queued with their file and written
// in queue order, one open of a file for each run of records bound for it. A
// record queued to be composed later keeps its place in its run and is composed
// here, on the writer's thread. The writer thread starts with the first record and
// drains the queue before the program ends.
class TraceWriter {
public:
    static TraceWriter& instance() {
        static TraceWriter writer;
        return writer;
    }

    ~TraceWriter() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void push(const QString& file, const QByteArray& bytes) {
        append(file, bytes.size(), [&bytes](char* to) { memcpy(to, bytes.constData(), size_t(bytes.size())); });
    }

    // The record "<stamp><text>\n" of ASCII texts, written straight into the queue.
    void pushAscii(const QString& file, const QString& stamp, const QString& text) {
        append(file, stamp.size() + text.size() + 1, [&stamp, &text](char* to) {
            to = narrowed(stamp, to);
            to = narrowed(text, to);
            *to = '\n';
        });
    }

    // The record "<stamp of second><what compose gives>\n", composed when it is written.
    template <class Compose>
    void pushLater(const QString& file, qint64 second, Compose&& compose) {
        Spent spent;  // let go after the queue is
        std::unique_lock<std::mutex> lock(mutex_);
        Record& run = runFor(file, lock, spent);
        run.later.push_back({run.bytes.size(), second, std::forward<Compose>(compose)});
        queued(kLaterSize, 0, lock);
    }

    // Records held back (HeldExecLog), queued in their order under one taking of the
    // queue: `text` for one composed already, `compose` for one composed when written.
    template <class Held>
    void pushHeld(const QString& file, std::vector<Held>& records) {
        Spent spent;  // let go after the queue is
        std::unique_lock<std::mutex> lock(mutex_);
        Record& run = runFor(file, lock, spent);
        qsizetype size = 0, later = 0;
        for (Held& h : records) appendHeld(file, run, h.second, h.what, size, later);
        queued(size + later, size, lock);
    }

    // The record given at `second` as `what` joins `run` (bound for `file`): a text
    // composed already as its bytes (`what` left as it is), one to compose later
    // moved into its place; `size` counts the bytes, `later` the others' share.
    template <class Run, class What>
    void appendHeld(const QString& file, Run& run, qint64 second, What& what, qsizetype& size,
                    qsizetype& later) {
        if (auto* compose = std::get_if<std::function<QString()>>(&what)) {
            run.later.push_back({run.bytes.size(), second, std::move(*compose)});
            later += kLaterSize;
            return;
        }
        if (auto* statement = std::get_if<stravon::StatementText>(&what)) {
            run.later.push_back({run.bytes.size(), second, std::move(*statement)});
            later += kLaterSize;
            return;
        }
        const QString& text = std::get<QString>(what);
        const QString& stamp = stampOf(second);
        if (isAscii(stamp) && isAscii(text)) {
            size += put(run.bytes, stamp.size() + text.size() + 1, [&stamp, &text](char* to) {
                to = narrowed(stamp, to);
                to = narrowed(text, to);
                *to = '\n';
            });
            return;
        }
        // Rare: a text outside ASCII, in the code page (its warning, if any, logged
        // by the next caller that looks for one).
        bool warn = false;
        const QByteArray bytes = diagnosticBytes(stamp + text + QLatin1Char('\n'), file, warn);
        size += put(run.bytes, bytes.size(), [&bytes](char* to) { memcpy(to, bytes.constData(), size_t(bytes.size())); });
        if (warn) {
            pendingWarnings_ << file;
            warningsDue_.store(true, std::memory_order_release);
        }
    }

    static bool isAscii(QStringView text) {
        char16_t any = 0;
        const char16_t* p = text.utf16();
        for (qsizetype i = 0, n = text.size(); i < n; ++i) any |= p[i];
        return any < 0x80;
    }

    void flush() {
        Spent spent;  // let go after the queue is
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (queue_.empty() && !writing_) return;
            ++flushes_;
            wake_.notify_one();
            drained_.wait(lock, [this] { return queue_.empty() && !writing_; });
            --flushes_;
            spent.take(spent_);
        }
        warnPending();
    }

    // The warnings of substitutions the writer met in records it composed, logged on
    // the caller's thread.
    void warnPending() {
        if (!warningsDue_.load(std::memory_order_acquire)) return;
        QStringList files;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            files.swap(pendingWarnings_);
            warningsDue_.store(false, std::memory_order_relaxed);
        }
        for (const QString& file : files) warnSubstituted(file);
    }

    static void warnSubstituted(const QString& file) {
        Host().logWarn(QStringLiteral("Fisierul ") + file + QStringLiteral(" este scris in codul de pagina ") +
                           corvalt::CodePage::current() +
                           QStringLiteral(": caracterele pe care nu le are sunt scrise \"?\""),
                       QStringLiteral("modApp::DiagnosticBytes"));
    }

private:
    // A record composed when its run is written, before the run's byte `at`: by a
    // closure, or a statement's text held as it is (no closure made around it).
    struct Later {
        qsizetype at;
        qint64 second;  // of the call
        std::variant<std::function<QString()>, stravon::StatementText> compose;
    };
    struct Record {
        QString file;
        QByteArray bytes;
        std::vector<Later> later;  // in their order, between the bytes
    };
    // What a record composed later counts for in the queue's size, until it is.
    static constexpr qsizetype kLaterSize = 512;
    // The records composed later a new run makes room for at once, or for as many as
    // the writer's last round took in a run, and a quarter more.
    static constexpr size_t kLaterReserved = 1024;
    // The written runs a producer takes from the writer, to let go of on its own thread
    // once it has let go of the queue: none mostly, and then nothing is made.
    struct Spent {
        std::unique_ptr<std::deque<Record>> records;
        void take(std::unique_ptr<std::deque<Record>>& from) {
            if (!from) return;
            if (records)
                for (Record& r : *from) records->push_back(std::move(r));
            else
                records = std::move(from);
            from.reset();
        }
    };

    static bool sameText(const QString& a, const QString& b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }

    static char* narrowed(QStringView text, char* to) {
        const char16_t* p = text.utf16();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) to[i] = char(p[i]);
        return to + n;
    }

    // The run that a record bound for `file` joins, once a producer faster than the
    // disk has waited for the writer. The records the writer has written since the
    // producer last came go to `spent`, for the producer to let go of once it has let
    // go of the queue: what they hold (the texts' values, the closures that composed
    // them) was made on the producer's thread and goes back to its memory there, not
    // freed on the writer's thread against the producer's allocations.
    Record& runFor(const QString& file, std::unique_lock<std::mutex>& lock, Spent& spent) {
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        // A producer faster than the disk waits for the writer rather than
        // holding the whole trace in memory.
        if (queued_ > kMaxQueued) {
            wake_.notify_one();
            drained_.wait(lock, [this] { return queued_ <= kMaxQueued / 2; });
        }
        spent.take(spent_);
        // Records bound for the same file as the last one join its run.
        // (The trace file's name is mostly the one text shared by every call.)
        if (queue_.empty() || !sameText(queue_.back().file, file)) {
            // A written run's buffer is used again.
            QByteArray bytes;
            if (spent.records)
                for (Record& r : *spent.records)
                    if (r.bytes.capacity() >= kWakeAt && r.bytes.isDetached()) {
                        bytes = std::move(r.bytes);
                        bytes.resize(0);
                        break;
                    }
            queue_.push_back({file, std::move(bytes), {}});
            // One run of records fills its buffers without growing them.
            Record& run = queue_.back();
            if (run.bytes.capacity() < kWakeAt + kWakeAt / 4) run.bytes.reserve(kWakeAt + kWakeAt / 4);
            const size_t later = std::max(kLaterReserved, laterSeen_ + laterSeen_ / 4);
            if (run.later.capacity() < later) run.later.reserve(later);
        }
        return queue_.back();
    }

    // Counts `size` bytes more in the queue, `composed` of them records composed
    // already; the writer is woken for a good run of those, once until it takes them;
    // the rest, and the records it composes itself, it takes at its next round, or at
    // a flush. Woken for records it has to compose, it would take them a few hundred
    // at a time, each taking contending with the producer for the queue.
    void queued(qsizetype size, qsizetype composed, std::unique_lock<std::mutex>& lock) {
        queued_ += size;
        composed_ += composed;
        // The first record since the queue was empty wakes the writer, which then takes
        // it and those after it at the end of its round.
        const bool first = idle_;
        idle_ = false;
        const bool full = composed_ >= kWakeAt && !woken_;
        if (full) woken_ = true;
        const bool wake = first || full;
        lock.unlock();
        if (wake) wake_.notify_one();
    }

    // Appends `size` bytes that `write` puts in place to `bytes`; returns `size`.
    template <class Write>
    static qsizetype put(QByteArray& bytes, qsizetype size, const Write& write) {
        const qsizetype at = bytes.size();
        if (at + size > bytes.capacity()) bytes.reserve(std::max(at + size, 2 * bytes.capacity()));
        bytes.resize(at + size);
        write(bytes.data() + at);
        return size;
    }

    // Queues `size` bytes that `write` puts in place.
    template <class Write>
    void append(const QString& file, qsizetype size, const Write& write) {
        Spent spent;  // let go after the queue is
        std::unique_lock<std::mutex> lock(mutex_);
        const qsizetype bytes = put(runFor(file, lock, spent).bytes, size, write);
        queued(bytes, bytes, lock);
    }

    TraceWriter() = default;

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            woken_ = false;
            if (queue_.empty() && !stopping_) {
                // Nothing queued: the writer sleeps until a record comes (queued).
                idle_ = true;
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                idle_ = false;
            }
            wake_.wait_for(lock, std::chrono::milliseconds(kRoundMs),
                           [this] {
                               return stopping_ || (!queue_.empty() && (flushes_ > 0 || composed_ >= kWakeAt ||
                                                                        queued_ > kMaxQueued));
                           });
            if (queue_.empty()) {
                if (stopping_) {
                    // Nothing left: the program ends.
                    Spent spent;
                    spent.take(spent_);
                    lock.unlock();
                    return;
                }
                continue;
            }
            std::deque<Record> batch;
            batch.swap(queue_);
            laterSeen_ = 0;
            for (const Record& r : batch) laterSeen_ = std::max(laterSeen_, r.later.size());
            composed_ = 0;
            const qsizetype taken = queued_;
            writing_ = true;
            lock.unlock();
            write(batch);
            lock.lock();
            // Written: for the producer to let go of (runFor). Those it has not come
            // for since the last round go here, without holding the queue.
            std::unique_ptr<std::deque<Record>> older = std::move(spent_);
            spent_ = std::make_unique<std::deque<Record>>(std::move(batch));
            writing_ = false;
            queued_ -= taken;
            drained_.notify_all();
            lock.unlock();
            older.reset();
            lock.lock();
        }
    }

    // The record `l` composed and appended to `out`, as WriteExecLog writes it at once;
    // nothing for a text that could not be composed (a failure is ignored, as the
    // file's are).
    void appendComposed(const Later& l, const QString& file, QByteArray& out) {
        // A statement's text is composed into one text used again for every record
        // (no text made and let go of for each).
        thread_local QString composing;
        QString made;
        try {
            if (const auto* statement = std::get_if<stravon::StatementText>(&l.compose)) {
                composing.resize(0);
                statement->AppendTo(composing);
            } else {
                made = std::get<std::function<QString()>>(l.compose)();
            }
        } catch (...) {
            return;
        }
        const QString& text = std::holds_alternative<stravon::StatementText>(l.compose) ? composing : made;
        const QString& stamp = stampOf(l.second);
        if (isAscii(stamp) && isAscii(text)) {
            const qsizetype at = out.size();
            out.resize(at + stamp.size() + text.size() + 1);
            char* to = narrowed(stamp, out.data() + at);
            to = narrowed(text, to);
            *to = '\n';
            return;
        }
        bool warn = false;
        out.append(diagnosticBytes(stamp + text + QLatin1Char('\n'), file, warn));
        if (warn) {
            std::lock_guard<std::mutex> lock(mutex_);
            pendingWarnings_ << file;
            warningsDue_.store(true, std::memory_order_release);
        }
    }

    void write(const std::deque<Record>& batch) {
        TraceFileWriter f;
        // One buffer for the writer's rounds, its room kept (a new one each round would
        // be mapped and unmapped again, every thread of the program waiting for it).
        QByteArray& out = composedRuns_;
        for (const Record& r : batch) {
            if (!f.openFor(r.file)) continue;
            if (r.later.empty()) {
                f.write(r.bytes);
                continue;
            }
            // The run's bytes with its later records composed in their places.
            out.resize(0);
            out.reserve(r.bytes.size() + qsizetype(r.later.size()) * kLaterSize);
            qsizetype from = 0;
            for (const Later& l : r.later) {
                out.append(r.bytes.constData() + from, l.at - from);
                appendComposed(l, r.file, out);
                from = l.at;
            }
            out.append(r.bytes.constData() + from, r.bytes.size() - from);
            f.write(out);
        }
        // A round far longer than most lets its room go.
        if (out.capacity() > kMaxQueued) out = QByteArray();
    }

    QByteArray composedRuns_;  // the writer's

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    static constexpr qsizetype kMaxQueued = 16 * 1024 * 1024;
    static constexpr qsizetype kWakeAt = 256 * 1024;
    // A round: what a producer gives waits at most this long for the writer. A short one
    // keeps few records waiting (their texts' values, the closures), less of the
    // producer's memory held and out of its caches.
    static constexpr int kRoundMs = 10;
    std::deque<Record> queue_;
    std::unique_ptr<std::deque<Record>> spent_;  // written, for a producer to let go of (runFor)
    qsizetype queued_ = 0;  // bytes in the queue
    size_t laterSeen_ = 0;  // the most records composed later in a run of the last round
    qsizetype composed_ = 0;  // of those, records composed already, not yet taken by the writer
    int flushes_ = 0;       // callers waiting for the queue to drain
    bool writing_ = false;
    bool woken_ = false;  // since the writer last went to wait
    bool idle_ = false;   // the writer sleeps until a record comes
    bool stopping_ = false;
    QStringList pendingWarnings_;  // files whose first substitution the writer met
    std::atomic<bool> warningsDue_{false};
    std::thread thread_;
};

QByteArray diagnosticBytes(const QString& text, const QString& file, bool& warn) {
    static std::mutex mutex;
    static QSet<QString> warned;
    warn = false;
    // Most records are plain ASCII, the same bytes in every code page.
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return text.toLatin1();
    qsizetype substituted = 0;
    QByteArray bytes;
    try {
        bytes = corvalt::CodePage::encodeLenient(text, &substituted);
    } catch (const corvalt::Error&) {
        // Only a code page iconv does not know gets here; the file stays readable.
        bytes = text.toUtf8();
    }
    if (substituted > 0) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!warned.contains(file)) {
            warned.insert(file);
            warn = true;
        }
    }
    return bytes;
}

}  // namespace

QByteArray DiagnosticBytes(const QString& text, const QString& file) {
    bool warn = false;
    QByteArray bytes = diagnosticBytes(text, file, warn);
    if (warn) TraceWriter::warnSubstituted(file);
    return bytes;
}

namespace {

std::atomic<qint64> traceFileLimit{kTraceFileLimit};

}  // namespace

qint64 TraceFileLimit() {
    return traceFileLimit.load(std::memory_order_relaxed);
}

void SetTraceFileLimit(qint64 bytes) {
    traceFileLimit.store(bytes, std::memory_order_relaxed);
}

QStringList TraceFiles(const QString& file) {
    QStringList files;
    for (int i = kTraceOldFiles; i >= 1; --i) {
        const QString old = file + QLatin1Char('.') + QString::number(i);
        if (QFileInfo::exists(old)) files << old;
    }
    if (QFileInfo::exists(file)) files << file;
    return files;
}

bool AppendTraceRecords(const QString& file, const QByteArray& records) {
    TraceFileWriter f;
    if (!f.openFor(file)) return false;
    f.write(records);
    return true;
}

bool IsTraceOn() {
    return !TraceFile.isEmpty();
}

namespace {

std::atomic<int64_t> composedRecords{0};
std::atomic<bool> synchronousTrace{false};

}  // namespace

namespace {

// A composed record for the file.
void pushText(const QString& stamp, const QString& text) {
    // Most records are plain ASCII, the same bytes in every code page.
    if (TraceWriter::isAscii(stamp) && TraceWriter::isAscii(text))
        TraceWriter::instance().pushAscii(TraceFile, stamp, text);
    else
        TraceWriter::instance().push(TraceFile, DiagnosticBytes(stamp + text + QLatin1Char('\n'), TraceFile));
}

ExecLogHold*& innermostHold() {
    static ExecLogHold* hold = nullptr;
    return hold;
}

}  // namespace

namespace {

// A record composed on the caller's thread, given at `second`.
void writeComposed(qint64 second, const QString& text) {
    composedRecords.fetch_add(1, std::memory_order_relaxed);
    if (HeldExecLog* held = ExecLogHold::Current()) {
        held->add(second, text);
        return;
    }
    pushText(stampOf(second), text);
    if (synchronousTrace.load(std::memory_order_relaxed)) TraceWriter::instance().flush();
}

}  // namespace

void WriteExecLog(const QString& text) {
    if (IsTraceOn()) writeComposed(secondNow(), text);
}

void WriteExecLog(const std::function<QString()>& compose) {
    if (!IsTraceOn()) return;
    const qint64 second = secondNow();
    writeComposed(second, compose());
}

namespace {

template <class Compose>
void writeLater(Compose&& compose) {
    if (!IsTraceOn()) return;
    composedRecords.fetch_add(1, std::memory_order_relaxed);
    if (HeldExecLog* held = ExecLogHold::Current()) {
        held->add(secondNow(), std::forward<Compose>(compose));
        return;
    }
    TraceWriter& writer = TraceWriter::instance();
    writer.pushLater(TraceFile, secondNow(), std::forward<Compose>(compose));
    if (synchronousTrace.load(std::memory_order_relaxed))
        writer.flush();
    else
        writer.warnPending();
}

}  // namespace

void WriteExecLogLater(std::function<QString()> compose) {
    writeLater(std::move(compose));
}

void WriteExecLogLater(stravon::StatementText text) {
    writeLater(std::move(text));
}

void HeldExecLog::add(qint64 second, QString text) {
    Record& r = records_.emplace_back();
    r.second = second;
    r.what.emplace<QString>(std::move(text));
}

void HeldExecLog::add(qint64 second, std::function<QString()> compose) {
    Record& r = records_.emplace_back();
    r.second = second;
    r.what.emplace<std::function<QString()>>(std::move(compose));
}

void HeldExecLog::add(qint64 second, stravon::StatementText text) {
    Record& r = records_.emplace_back();
    r.second = second;
    r.what.emplace<stravon::StatementText>(std::move(text));
}

void HeldExecLog::write() {
    std::vector<Record> records = std::move(records_);
    records_.clear();
    if (records.empty() || !IsTraceOn()) return;
    TraceWriter& writer = TraceWriter::instance();
    writer.pushHeld(TraceFile, records);
    if (synchronousTrace.load(std::memory_order_relaxed))
        writer.flush();
    else
        writer.warnPending();
}

void HeldExecLog::drop(size_t keep) {
    if (records_.size() <= keep) return;
    composedRecords.fetch_sub(int64_t(records_.size() - keep), std::memory_order_relaxed);
    records_.resize(keep);
}

ExecLogHold::ExecLogHold(HeldExecLog& into) : outer_(innermostHold()), into_(into) {
    innermostHold() = this;
}

ExecLogHold::~ExecLogHold() {
    innermostHold() = outer_;
}

HeldExecLog* ExecLogHold::Current() {
    ExecLogHold* hold = innermostHold();
    return hold ? &hold->into_ : nullptr;
}

void WriteExecLog(const stravon::DBStatement& statement) {
    if (!IsTraceOn()) return;
    writeLater(statement.TextLater());
}

int64_t ExecLogComposed() {
    return composedRecords.load(std::memory_order_relaxed);
}

void SetSynchronousExecLog(bool on) {
    synchronousTrace.store(on, std::memory_order_relaxed);
}

void FlushExecLog() {
    TraceWriter::instance().flush();
}

ExecLogScope::~ExecLogScope() {
    FlushExecLog();
}

}  // namespace corvalt::shell::modApp
