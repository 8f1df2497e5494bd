// The SQL trace of the session: its records queued for a background writer, the
// records a computation holds back until it knows they stand, and the trace file kept
// within its bound; the diagnostic text in the installation's code page.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "data/DBStatement.h"

namespace corvalt::shell::modApp {

// The SQL trace: TraceFile ("Log/exec_corv.log" in the host folder), off while empty.
bool IsTraceOn();
// Queues "/*y-m-d h:m:s */" with the time of the call and the text for TraceFile; a
// background writer appends the records in the order they were queued. The file is
// written in the installation's code page, "?" for a character it lacks (one
// warning logged). Failures are ignored. Nothing is queued while the trace is off.
// The writer takes what is queued every 10 ms, once 256 KiB of composed records
// are queued (those it composes itself wait for its round) and at every flush (the
// end of each operation, ExecLogScope), and writes it straight to the file (no
// buffer of its own between it and the system): a program that crashes leaves
// every record the writer took before, and loses at most those of its last 10 ms. A
// producer faster than the disk waits for the writer past 16 MiB queued: no record
// is ever dropped.
void WriteExecLog(const QString& text);
// The same, the text composed only when the trace is on.
void WriteExecLog(const std::function<QString()>& compose);
// The same, the text composed after the call, on the writer's thread, by `compose`:
// it must hold what it needs as its own (texts and values copied, never a pointer or
// a reference to anything the caller goes on using). The record keeps its place
// among the others and the time of the call; FlushExecLog and the synchronous mode
// wait for it as for any other.
void WriteExecLogLater(std::function<QString()> compose);
// The same for a statement's text (DBStatement::TextLater), held as it is until
// composed: no closure is made around it.
void WriteExecLogLater(stravon::StatementText text);
// The same, `compose` (a lambda holding copies) made into a record only when the
// trace is on.
template <class Compose>
void WriteExecLogLater(Compose&& compose) {
    if (IsTraceOn()) WriteExecLogLater(std::function<QString()>(std::forward<Compose>(compose)));
}
// A statement's text with its values as bound now (DBStatement::Text), composed later.
void WriteExecLog(const stravon::DBStatement& statement);
// Returns once every record queued so far is in its file.
void FlushExecLog();
// The records composed since the program started (a count for the tests).
int64_t ExecLogComposed();
// On: every record is in its file before WriteExecLog returns (the literal mode of
// the tests).
void SetSynchronousExecLog(bool on);
// Trace records held back from the file (ExecLogHold), in the order they were given,
// each with the time of its call: written later as they would have been then, or
// dropped (a computation done again traces itself again).
class HeldExecLog {
public:
    bool empty() const { return records_.empty(); }
    size_t size() const { return records_.size(); }
    // Queued for the trace file now, in their order; the log is empty after.
    void write();
    // Forgotten, as if never traced; `keep`: the first ones stay.
    void drop(size_t keep = 0);
    // A record given while a hold was on (WriteExecLog and its like), at `second`
    // since the epoch: its text, composed already, or what composes it when it is
    // written (a closure, or a statement's text held as it is).
    void add(qint64 second, QString text);
    void add(qint64 second, std::function<QString()> compose);
    void add(qint64 second, stravon::StatementText text);

    struct Record {
        qint64 second = 0;
        std::variant<QString, std::function<QString()>, stravon::StatementText> what;
    };

private:
    std::vector<Record> records_;
};
// While it lives (the innermost of nested ones), what the trace is given goes into
// `into` instead of its file.
class ExecLogHold {
public:
    explicit ExecLogHold(HeldExecLog& into);
    ~ExecLogHold();
    ExecLogHold(const ExecLogHold&) = delete;
    ExecLogHold& operator=(const ExecLogHold&) = delete;
    // The log of the innermost hold; null while none is on.
    static HeldExecLog* Current();

private:
    ExecLogHold* outer_;
    HeldExecLog& into_;
};
// Flushes the trace when it goes: at the end of an operation, at a stop (an early
// return) and at a failure (an exception passing through).
class ExecLogScope {
public:
    ExecLogScope() = default;
    ~ExecLogScope();
    ExecLogScope(const ExecLogScope&) = delete;
    ExecLogScope& operator=(const ExecLogScope&) = delete;
};
// The trace file is kept to kTraceFileLimit bytes: a record that would take it past
// that starts a new file, the full one renamed "<file>.1" and the older ones shifted
// to ".2" and ".3" (kTraceOldFiles kept, the oldest dropped), so that at most 20 MiB of
// statements stay on disk. A single record longer than the bound is written whole into
// a file of its own. The file is its user's only (0600), its folder too (0700).
inline constexpr qint64 kTraceFileLimit = 5 * 1024 * 1024;
inline constexpr int kTraceOldFiles = 3;
// The bound in force: kTraceFileLimit unless a benchmark or a test that reads the
// whole trace of a long work back sets another; 0, no bound (the file holds every
// record, never rotated).
qint64 TraceFileLimit();
void SetTraceFileLimit(qint64 bytes);
// The files of the trace `file` that exist, the oldest first: its rotated ones
// ("<file>.3" to "<file>.1"), then itself.
QStringList TraceFiles(const QString& file);
// Appends `records` (whole trace records, each starting with its "/*" stamp line) to
// the trace file `file` within that bound. False when the file cannot be written.
bool AppendTraceRecords(const QString& file, const QByteArray& records);
// A diagnostic text (trace record, test-mode dump) in the installation's code page:
// "?" for a character it lacks, and one warning per file and session naming `file`.
QByteArray DiagnosticBytes(const QString& text, const QString& file);

}  // namespace corvalt::shell::modApp
