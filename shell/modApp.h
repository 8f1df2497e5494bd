// The module's session: the initialisation OnInitApp, the host menu switches,
// the action dispatcher RunAction with its openers, the end of the session, the
// SQL trace file and the host message diagnostic.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class wfForm;

}  // namespace corvalt::shell

namespace stravon {
class DBStatement;
}  // namespace stravon

namespace corvalt::shell {

namespace modApp {

bool OnInitApp();
void ReleaseApp();
void EnableMenus(bool enabled);
void EnableWriteMenus(bool enabled);
// The unit's name was created or changed: the globals and the host's unit list
// take it at once, so the workspace and the captions of the windows opened from now
// on show it without a restart.
void UnitNamed(const QString& name);
bool HasAccessVIP(const QString& id, int32_t rights);
bool HasAccessLM(const QString& id, int32_t rights);
// The SQL trace: TraceFile ("Log/exec_corv.log" in the host folder), off while empty.
bool IsTraceOn();
// Queues "/*y-m-d h:m:s */" with the time of the call and the text for TraceFile; a
// background writer appends the records in the order they were queued. The file is
// written in the installation's code page, "?" for a character it lacks (one
// warning logged). Failures are ignored. Nothing is queued while the trace is off.
void WriteExecLog(const QString& text);
// The same, the text composed only when the trace is on.
void WriteExecLog(const std::function<QString()>& compose);
// The same, the text composed after the call, on the writer's thread, by `compose`:
// it must hold what it needs as its own (texts and values copied, never a pointer or
// a reference to anything the caller goes on using). The record keeps its place
// among the others and the time of the call; FlushExecLog and the synchronous mode
// wait for it as for any other.
void WriteExecLogLater(std::function<QString()> compose);
// The same, `compose` (a DBStatement's TextLater, a lambda holding copies) made into a
// record only when the trace is on.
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
    // A record given while a hold was on (WriteExecLog and its like).
    void add(const QString& stamp, QString text, std::function<QString()> compose);

private:
    struct Record {
        QString stamp;
        QString text;                      // composed already
        std::function<QString()> compose;  // or composed when written
    };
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
// Appends `records` (whole trace records, each starting with its "/*" stamp line) to
// the trace file `file` within that bound. False when the file cannot be written.
bool AppendTraceRecords(const QString& file, const QByteArray& records);
// A diagnostic text (trace record, test-mode dump) in the installation's code page:
// "?" for a character it lacks, and one warning per file and session naming `file`.
QByteArray DiagnosticBytes(const QString& text, const QString& file);
void OnZorvexMessage(int source, int32_t message, std::intptr_t wParam, std::intptr_t lParam);

void RunAction(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
               int32_t aDefaAccess);
// The action whose window the dispatcher is creating, for a window that serves several.
QString OpeningAction();

// The right mask the dispatcher tests for an identifier (0 for identifiers it
// does not test, -1 for identifiers it does not know).
int32_t RightMaskOf(const QString& aId);
// Every identifier the dispatcher knows, in its order of comparison.
QStringList ActionIdentifiers();
// The window the dispatcher opens for an identifier (its first, where the
// configuration chooses among several); empty for the operations that open none
// and for identifiers it does not know.
QString ActionWindow(const QString& aId);
// The caption of the menu item the clerk chose for the identifier: the workspace's
// item as shown, else the last caption of the host's path, else the menu's own
// caption, else the identifier.
QString MenuCaptionOf(const QString& aId, const QString& aPath);
// The status line's answer to an action whose window or routine is not in the
// program: "Optiunea " + the item's caption + " nu este inca disponibila ...".
void NotAvailable(const QString& aId, const QString& aPath);

// Windows register their class under the window name the dispatcher opens
// ("frmC_Pontaj"); an identifier whose window has not registered answers in the
// status line that it is not available.
using WindowFactory = std::function<wfForm*()>;
void RegisterWindow(const QString& windowName, WindowFactory factory);
// The open instance of a window, or null.
wfForm* WindowInstance(const QString& windowName);
// The factory registered for a window name, or an empty one.
WindowFactory WindowFactoryOf(const QString& windowName);
// The subsystems that open their own windows (the code tables, the time codes,
// the declarations) register an opener for their action identifier; the
// dispatcher hands it the menu record and opens nothing itself.
using ActionOpener = std::function<void(const corvalt::Value& aCod, const QString& aId, const QString& aPath,
                                        int32_t aTipAccess, int32_t aDefaAccess)>;
void RegisterOpener(const QString& aId, ActionOpener opener);
// Records an open instance made by an opener, so that WindowInstance finds it.
void RegisterInstance(const QString& windowName, wfForm* window);
// The same for the one instance of a window opened from the menu: it is reused while
// it is open and goes when it closes. A window that stays after its closing for an
// opener that reads it afterwards (WA_DeleteOnClose off) has the menu as that opener
// here: nothing reads it once it has closed, and a closed window is never shown again.
void RegisterMenuWindow(const QString& windowName, wfForm* window);

// The program's folder where the marker files are looked up (default: the
// executable's folder).
void SetProgramFolder(const QString& folder);
QString ProgramFolder();

// The embedded database file that the CORVALT_DB setting names, made absolute.
// A value that is not a file path (a URI such as "postgresql://..." or
// "file:...", a connection string with "key=value" pairs) gives an empty path and
// the message that explains it in `error`: the server is chosen in the settings file.
QString EmbeddedDatabasePath(const QString& value, QString* error);

// The built-in connection-string template used when DBconn.str exists.
extern const char* const kBuiltInTemplate;

}  // namespace modApp

}  // namespace corvalt::shell
