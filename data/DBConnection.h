// The one object through which the system reaches its database: parses the
// connection string, opens an engine session on the provider path, executes SQL
// text (row-returning results come back as DBRecordset), runs transactions and
// reports progress lines to its log consumer.
#pragma once

#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "data/DBCommon.h"
#include "data/DBError.h"
#include "data/DBProperties.h"
#include "data/ILogConsumer.h"
#include "platform/value/Value.h"

namespace stravon {

namespace engine {
class Engine;
class EngineJournal;
class ResultCursor;
}
namespace socket {
class SocketDatabase;
}

class DBRecordset;

class DBConnection : public std::enable_shared_from_this<DBConnection> {
public:
    // Indexes of the connection-string keys read by GetConnectionParameter.
    enum ConnectionKey : int {
        KeyProvider = 0,
        KeyDataSource = 1,
        KeyUserID = 2,
        KeyPassword = 3,
        KeyServerAddress = 4,
        KeyServerPort = 5,
        KeyIdLocale = 6,
    };

    static std::shared_ptr<DBConnection> create();
    ~DBConnection();
    DBConnection(const DBConnection&) = delete;
    DBConnection& operator=(const DBConnection&) = delete;

    int32_t DefaultBulkSize() const { return defaultBulkSize_; }
    void setDefaultBulkSize(int32_t v) { defaultBulkSize_ = v; }

    // The connection's last engine error; LastError is the same object.
    std::shared_ptr<DBError> Error() const { return error_; }
    std::shared_ptr<DBError> LastError() const { return error_; }

    void BeginTrans();
    void RollbackTrans();
    void CommitTrans();

    // The month's door (data/WriteDoor.h). PassDoor: the test of a write of the door's
    // table `table` inside the open transaction: nothing when the transaction passed
    // already; else the door asked (raising door::kRefused with its text, or in the
    // tests door::kNoDoor when none asks) and the pass kept for the transaction.
    void PassDoor(const QString& table);
    // The open transaction passed the door (a save that asked it itself).
    void NoteDoorPassed();
    // The absolute path of the SQLite database file of the session; empty on another
    // engine, for a database in memory, or while none is open. Beside it stand the
    // marks of the saves in flight (door::SavesInFlight).
    QString SqliteFile();
    // Runs `write`, a write of the door's table `table` (empty: of none), through the
    // door: inside the open transaction after PassDoor, else in a transaction of its own
    // that PassDoor opens, committed after it, rolled back when it fails.
    void ThroughDoor(const QString& table, const std::function<void()>& write);
    // A transaction that only reads, as of one moment, without keeping other sessions
    // from writing (engine::Engine::beginReadTransaction); ended by CommitTrans or
    // RollbackTrans.
    void BeginReadTrans();
    // True while a transaction is open on the session (begun here or by a connection
    // sharing it). A unit of work that must nest uses DBSavepoint.
    bool InTransaction() const;

    void CloseConnection();

    // Runs one statement. Returns a recordset when the statement returns columns
    // (possibly without rows), else null. With Options 0 RecordsAffected is left as
    // passed; with any other value it receives the engine's count.
    std::shared_ptr<DBRecordset> Execute(const QString& CommandText);
    std::shared_ptr<DBRecordset> Execute(const QString& CommandText, int32_t& RecordsAffected,
                                         int32_t Options = 0);
    // Runs one statement that returns no rows without waiting for its answer where the
    // engine can, as DBStatement::Send does: a failure raises at the next command that
    // waits, at the latest when the unit (DBSavepoint) it runs in is released or rolled
    // back. Elsewhere, and for a text of several statements, it runs at once.
    // `beforeAnswer` as DBStatement::Send calls it.
    void Send(const QString& CommandText, const std::function<void()>& beforeAnswer = {});
    // Waits for the answers of the statements sent and not yet answered; raises the
    // first failure among them (the statements before it stay, those after it never ran).
    void WaitForSent();
    // The session's named locks and the hand-over of SQLite's write lock
    // (engine::Engine::tryHoldLock, letGoLock, yieldToWaitingWriters); on the socket
    // path every lock is held at once and nothing is handed over.
    bool TryHoldLock(int32_t space, int32_t key);
    void LetGoLock(int32_t space, int32_t key);
    void YieldToWaitingWriters();
    // True while statements run bare on the session (DBBareStatements active).
    bool StatementsBare() const;
    // The journal of what the session writes from here on (engine::Engine::beginJournal):
    // false where the engine keeps none. EndJournal ends it and gives it back, null when
    // something ran that it cannot hold; ReplayJournal runs its commands again in order.
    bool BeginJournal();
    std::shared_ptr<const engine::EngineJournal> EndJournal();
    void ReplayJournal(const engine::EngineJournal& journal);

    // Opens with aConnectionString, or the ConnectionString property when it is empty.
    void OpenConnection(const QString& aConnectionString = QString(), const QString& UserID = QString(),
                        const QString& Password = QString(), int32_t Options = -1);
    // Opens this closed connection on `first`'s database as `first` was opened: its
    // connection string with the account and password it was opened with (on a server,
    // the ones typed at sign-in, held in memory only), so that a window's connection of
    // its own opens without asking again. A connection that took over another's session
    // opens as that one was opened.
    void OpenLike(const DBConnection& first);

    int32_t CommandTimeout() const { return commandTimeout_; }
    void setCommandTimeout(int32_t v);  // applied at once to an open engine
    const QString& ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& v);  // 4002 unless closed
    int32_t ConnectionTimeout() const { return connectionTimeout_; }
    void setConnectionTimeout(int32_t v);  // 4002 unless closed
    int32_t IsolationLevel() const { return isolationLevel_; }
    void setIsolationLevel(int32_t v) { isolationLevel_ = v; }
    int32_t Mode() const { return mode_; }
    void setMode(int32_t v);  // 4002 unless closed

    // Created on first read.
    std::shared_ptr<DBProperties> Properties();
    void setProperties(std::shared_ptr<DBProperties> v) { properties_ = std::move(v); }

    // 0 closed, 1 open.
    int32_t State() const;
    QString Version() const { return LibraryVersion(); }
    const QString& Name() const { return name_; }
    void setName(const QString& v) { name_ = v; }
    int32_t CursorTypeDefault() const { return cursorTypeDefault_; }
    void setCursorTypeDefault(int32_t v) { cursorTypeDefault_ = v; }

    // Takes over an open session instead of opening one. The handle is a
    // std::shared_ptr<DBConnection> (its session is shared), a
    // std::shared_ptr<engine::Engine> or a std::shared_ptr<socket::SocketDatabase>;
    // anything else raises -1 "Unknown provider type.".
    // A handle taken over is never closed when this object is destroyed.
    void AttachDBHandle(const std::any& aDBHandle);
    // Drops the session without closing it.
    void DetachDBHandle();
    bool IsAttchDBHandle() const { return isAttached_; }
    // The session as a std::shared_ptr<engine::Engine> on the provider path, the
    // std::shared_ptr<socket::SocketDatabase> on the socket path; empty otherwise.
    std::any GetDBHandle() const;

    int32_t ProviderType() const { return providerType_; }
    std::shared_ptr<ILogConsumer> LogConsumer() const { return logConsumer_; }
    void setLogConsumer(std::shared_ptr<ILogConsumer> v) { logConsumer_ = std::move(v); }

    // Empty on the provider path; the server's "yyyy-mm-dd hh:mm:ss.ffffff" on the socket path.
    QString GetCurrentTimeStamp();

    // Assigns the value to the property of that name, or adds a new one (attributes 0).
    std::shared_ptr<DBProperty> AddProperty(const QString& aNAme, const corvalt::Value& aValue);

    // Library-internal members.

    // The value of key `index` (ConnectionKey) in `text`: first occurrence of the key
    // name anywhere, without regard to case, then the next "=", up to ";" or the end,
    // trimmed. Another index logs a warning and gives "".
    QString GetConnectionParameter(const QString& text, int index);
    // The special registers of the socket path; empty on the provider path.
    const QString& SpecialRegisters() const { return specialRegisters_; }
    // The open engine session, or null when there is none or it is closed.
    engine::Engine* engine() const;
    // Opens another session of this connection's database, as OpenConnection opened
    // this one, for a reading done beside this session's work (DBAsideRead.h); a
    // connection that took over another's session opens as that one does. Empty where
    // there is none to open: the socket path, an engine session taken over by itself, a
    // database in memory.
    std::function<std::unique_ptr<engine::Engine>()> SiblingOpener();
    // A recordset on this connection over the rows of `cursor` (null when the
    // statement returned no columns), with `sql` as its statement.
    std::shared_ptr<DBRecordset> OpenRecordset(std::unique_ptr<engine::ResultCursor> cursor, const QString& sql);

private:
    DBConnection();

    void checkOpen(const char* source) const;
    // Begins the transaction by `begin`; on SQLite, while it waits for the write lock
    // another program holds, the door's wait watch is asked, and its refusal ends the
    // wait, raised as door::kRefused.
    void beginWatched(const std::function<void()>& begin);
    // On SQLite, a transaction that passed the door leaves the mark of a save in flight
    // (door::BeginSaveMark) while it lasts, when the door's marker names an account;
    // the mark of the session goes as its transaction ends.
    void markSave();
    void unmarkSave();
    // Execute's run of the statement, past the month's door (data/WriteDoor.h).
    std::shared_ptr<DBRecordset> executeNow(const QString& CommandText, int32_t& RecordsAffected, int32_t Options);
    void openProviderPath(const QString& connectionString, const QString& UserID, const QString& Password);
    void log(const QString& text, int level, const QString& context) const;

    // The socket path, on the socket client's database object.
    void openSocketPath(const QString& connectionString, const QString& UserID, const QString& Password);
    std::shared_ptr<DBRecordset> executeSocket(const QString& CommandText);
    void socketTransaction(const char* source);
    QString socketTimeStamp();

    int32_t defaultBulkSize_ = 5;
    int32_t commandTimeout_ = 0;
    QString connectionString_;
    int32_t connectionTimeout_ = 0;
    int32_t isolationLevel_ = dbUncommitted_read;
    int32_t mode_ = 0;
    std::shared_ptr<DBProperties> properties_;
    int32_t state_ = 0;  // stored state of the socket path
    bool socketInTransaction_ = false;
    std::shared_ptr<DBError> error_;
    int32_t cursorTypeDefault_ = dbCursorTypeReadOnly;
    int32_t providerType_ = UnknownProvider;
    std::shared_ptr<engine::Engine> engine_;
    bool ownsEngine_ = false;  // opened here, not taken over
    // The account the connection opened with, for another session of it (SiblingOpener,
    // OpenLike): held in memory for the connection's life, never written or logged.
    QString account_, password_;
    // The connection whose session this one took over (AttachDBHandle), for its
    // SiblingOpener.
    std::weak_ptr<DBConnection> lender_;
    std::shared_ptr<socket::SocketDatabase> socketDatabase_;
    QString specialRegisters_;
    QString name_;
    bool isAttached_ = false;
    std::shared_ptr<ILogConsumer> logConsumer_;
};

}  // namespace stravon
