/*
 * Opens a database session, runs statements on it and closes it, over an engine or over the socket
 * client, with providerType_ deciding the path in nearly every method. A statement found to write
 * a guarded table goes through ThroughDoor, which has the door asked inside a transaction before
 * the write runs. A session is either opened here or lent by another connection, and several
 * connections may then share one engine, its transaction and its door flag. Engine failures are
 * stored in the connection's Error and thrown again.
 */
#include "data/DBConnection.h"

#include "data/ExecutionSeam.h"
#include "data/WriteDoor.h"

#include <QFileInfo>
#include <QStringList>

#include <exception>
#include <map>
#include <mutex>
#include <iterator>

#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "data/socket/SocketAdapters.h"
#include "data/socket/SocketClient.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

// GetConnectionParameter picks a name by its position here, so the order must agree with the Key
// constants passed as its index.
constexpr const char* kKeyNames[] = {"Provider",      "Data Source", "User ID", "Password",
                                     "ServerAddress", "ServerPort",  "IdLocale"};

// Strips the space character alone; tabs and line breaks stay, unlike with QString::trimmed.
QString trimBlanks(const QString& s) {
    int first = 0, last = int(s.size());
    while (first < last && s[first] == QLatin1Char(' ')) ++first;
    while (last > first && s[last - 1] == QLatin1Char(' ')) --last;
    return s.mid(first, last - first);
}

// The value of a key as a connection-string parser reads it: the "key=value" pair
// between semicolons whose key equals `key` (any case). The account and password of
// the provider path are read this way, so that a "password=" keyword inside a
// PostgreSQL conninfo is not mistaken for the connection string's own key.
QString pairValue(const QString& text, const QString& key) {
    const auto pairs = text.split(QLatin1Char(';'));
    for (const QString& pair : pairs) {
        // The pair is cut at its first "=", so a value may hold more of them. In "Data
        // Source=host=h password=a;Password=b" the first pair has the key "Data Source", and
        // Password gives "b".
        const int eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        if (pair.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return trimBlanks(pair.mid(eq + 1));
    }
    return QString();
}

// The bit is added to ADOProvider: SQLite gives 1 | 4 = 5. An engine with another name adds 0 and
// leaves plain ADOProvider, so the SQLite steps below are skipped for it.
int32_t engineBit(const engine::Engine& e) {
    const QString name = e.engineName();
    if (name.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) return ProviderSQLite;
    if (name.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0) return ProviderPostgreSQL;
    return 0;
}

// An engine failure that did not come as an EngineError still reaches the caller
// through the provider-error path, with its own number, source and text.
engine::EngineError asEngineError(const corvalt::Error& e) {
    return engine::EngineError(e.number(), e.source(), e.description());
}

// Runs an engine call; an engine failure takes the provider-error path of the connection.
template <class F>
auto guarded(DBConnection& connection, F&& call) {
    // Other exceptions pass through untouched. RaiseProviderError does not return, so the handler
    // needs no return value.
    try {
        return call();
    } catch (const engine::EngineError& e) {
        RaiseProviderError(connection, e);
    }
}

}  // namespace

std::shared_ptr<DBConnection> DBConnection::create() {
    return std::shared_ptr<DBConnection>(new DBConnection());
}

DBConnection::DBConnection() : error_(DBError::create()) {}

DBConnection::~DBConnection() {
    // A session opened here is closed when nobody else shares it; a session taken
    // over is only released.
    if (engine_ && ownsEngine_ && !isAttached_ && engine_.use_count() == 1) {
        // The mark is kept under the engine's address, so it has to go before the engine does; a
        // later engine at the same address would otherwise be taken as already marked.
        unmarkSave();
        // An exception leaving a destructor would end the program, so a failure to close is
        // dropped here.
        try {
            engine_->close();
        } catch (...) {
        }
    }
    if (providerType_ == WXProvider && state_ == 1 && !isAttached_ && socketDatabase_ &&
        socketDatabase_.use_count() == 1) {
        socketDatabase_->close();
    }
}

void DBConnection::log(const QString& text, int level, const QString& context) const {
    WriteLogLine(logConsumer_, name_, text, level, context);
}

// On the provider path the engine itself is asked and state_ is not read, so a shared session
// closed through another connection shows as closed here too. state_ counts for the socket path.
int32_t DBConnection::State() const {
    if (providerType_ & ADOProvider) return engine_ && engine_->isOpen() ? 1 : 0;
    return state_;
}

// Null unless the session is open. The pointer is borrowed and must not be kept beyond engine_.
engine::Engine* DBConnection::engine() const {
    return engine_ && engine_->isOpen() ? engine_.get() : nullptr;
}

// Raised without a text, so the description comes from the message table of the current locale.
void DBConnection::checkOpen(const char* source) const {
    if (State() != 1) RaiseDBError(4002, QString::fromLatin1(source));
}

QString DBConnection::GetConnectionParameter(const QString& text, int index) {
    if (index < 0 || index >= int(std::size(kKeyNames))) {
        log(QStringLiteral("]Invadid IdxParam."), LogWarn,
            QStringLiteral("DBConnection::GetConnectionParameter"));
        return QString();
    }
    const int pos = text.indexOf(QLatin1String(kKeyNames[index]), 0, Qt::CaseInsensitive);
    if (pos < 0) return QString();
    const int eq = text.indexOf(QLatin1Char('='), pos);
    if (eq < 0) return QString();
    const int end = text.indexOf(QLatin1Char(';'), eq + 1);
    return trimBlanks(text.mid(eq + 1, end < 0 ? -1 : end - eq - 1));
}

void DBConnection::OpenConnection(const QString& aConnectionString, const QString& UserID,
                                  const QString& Password, int32_t Options) {
    // An open connection has to be closed first; it is not closed silently here.
    if (State() != 0) RaiseDBError(4002, QStringLiteral("DBConnection::OpenConnection"));
    const QString connectionString = aConnectionString.isEmpty() ? connectionString_ : aConnectionString;

    // Just a provider naming WXProvider takes the socket path; any other value, even an empty one,
    // goes to the engines.
    const QString provider = GetConnectionParameter(connectionString, KeyProvider);
    if (provider.contains(QLatin1String("WXProvider"), Qt::CaseInsensitive))
        openSocketPath(connectionString, UserID, Password);
    else
        openProviderPath(connectionString, UserID, Password);

    // Reached only after a successful open, as both paths throw on failure. A failed open
    // therefore leaves the message locale and the stored connection string as they were.
    const QString locale = GetConnectionParameter(connectionString, KeyIdLocale);
    if (!locale.isEmpty()) {
        try {
            setMessageLocale(corvalt::Value(locale).toInt16());
        } catch (const corvalt::Error&) {
            // not a number: the locale stays as it was
        }
    }

    connectionString_ = connectionString;
    log(QStringLiteral("]Open succesful") + StripPassword(connectionString), LogDebug,
        QStringLiteral("DBConnection::OpenConnection"));
}

void DBConnection::OpenLike(const DBConnection& first) {
    // The connection that opened the session: a borrowed one was lent it by another.
    const DBConnection* origin = &first;
    std::shared_ptr<DBConnection> lender;
    while (origin->isAttached_ && (lender = origin->lender_.lock())) origin = lender.get();
    // Attaching does not fill connectionString_, so a borrowed connection may have none of its own
    // and then takes the one of the connection it was lent by.
    const QString connectionString =
        first.connectionString_.isEmpty() ? origin->connectionString_ : first.connectionString_;
    // The timeout can change only while closed. If this connection is open, it is left alone and
    // OpenConnection below raises 4002.
    if (State() == 0) connectionTimeout_ = origin->connectionTimeout_;
    // The account and password are passed separately because they may have been arguments of the
    // first open and so be absent from the connection string.
    OpenConnection(connectionString, origin->account_, origin->password_);
}

// Gives a function that opens one more session with the same settings, or an empty function when
// that cannot be done, so the caller must test it before calling.
std::function<std::unique_ptr<engine::Engine>()> DBConnection::SiblingOpener() {
    if (isAttached_) {
        const std::shared_ptr<DBConnection> lender = lender_.lock();
        // If the lender is gone or has since moved to another session, its settings no longer
        // describe the engine borrowed here.
        if (!lender || !engine_ || lender->engine_ != engine_) return {};
        return lender->SiblingOpener();
    }
    if (!engine_ || !engine_->isOpen() || !ownsEngine_ || (providerType_ & ADOProvider) == 0) return {};
    const QString provider = GetConnectionParameter(connectionString_, KeyProvider);
    const QString dataSource = GetConnectionParameter(connectionString_, KeyDataSource);
    // An in-memory or unnamed SQLite database belongs to the session that opened it; a second open
    // would give another, empty database instead of a view of the same data.
    if (engine_->engineName() == QLatin1String("SQLite") &&
        (dataSource.trimmed().isEmpty() || dataSource.contains(QLatin1String(":memory:")) ||
         dataSource.contains(QLatin1String("mode=memory"), Qt::CaseInsensitive)))
        return {};
    const QString user = account_;
    const QString password = password_;
    const int timeout = connectionTimeout_;
    // Captures copies and not this, so the function still works after the connection has been
    // closed or destroyed.
    return [provider, dataSource, user, password, timeout] {
        return engine::openEngine(provider, dataSource, user, password, timeout);
    };
}

void DBConnection::openProviderPath(const QString& connectionString, const QString& UserID,
                                    const QString& Password) {
    // Set before the open, because RaiseProviderError chooses its branch by the provider type; a
    // value left from an earlier socket connection would send an engine failure the wrong way.
    providerType_ = ADOProvider;
    engine_.reset();
    ownsEngine_ = false;
    isAttached_ = false;

    const QString provider = GetConnectionParameter(connectionString, KeyProvider);
    const QString dataSource = GetConnectionParameter(connectionString, KeyDataSource);
    const QString user = UserID.isEmpty() ? pairValue(connectionString, QStringLiteral("User ID")) : UserID;
    const QString password =
        Password.isEmpty() ? pairValue(connectionString, QStringLiteral("Password")) : Password;
    // Kept for OpenLike and SiblingOpener until the connection is closed.
    account_ = user;
    password_ = password;
    try {
        engine_ = std::shared_ptr<engine::Engine>(
            engine::openEngine(provider, dataSource, user, password, connectionTimeout_));
        ownsEngine_ = true;
        providerType_ |= engineBit(*engine_);
    } catch (const engine::EngineError& e) {
        engine_.reset();
        RaiseProviderError(*this, e);
    } catch (const corvalt::Error& e) {
        // EngineError is itself a corvalt::Error, so its handler must stand first; the other way
        // round its SQL state would be lost.
        engine_.reset();
        RaiseProviderError(*this, asEngineError(e));
    }
}

std::shared_ptr<DBRecordset> DBConnection::Execute(const QString& CommandText) {
    int32_t recordsAffected = 0;
    // Options 0 means that the number of affected rows is not asked for.
    return Execute(CommandText, recordsAffected, 0);
}

std::shared_ptr<DBRecordset> DBConnection::Execute(const QString& CommandText, int32_t& RecordsAffected,
                                                   int32_t Options) {
    checkOpen("DBConnection::Execute");
    // An empty table name means there is nothing for the door to guard, and the statement runs
    // without a transaction being opened for it.
    if (const QString table = door::WrittenTable(CommandText); !table.isEmpty()) {
        std::shared_ptr<DBRecordset> rs;
        ThroughDoor( table, [&] { rs = executeNow(CommandText, RecordsAffected, Options); });
        return rs;
    }
    return executeNow(CommandText, RecordsAffected, Options);
}

std::shared_ptr<DBRecordset> DBConnection::executeNow(const QString& CommandText, int32_t& RecordsAffected,
                                                      int32_t Options) {
    seam::CountTextStatement();
    if (providerType_ == WXProvider) return executeSocket(CommandText);
    try {
        std::unique_ptr<engine::ResultCursor> cursor;
        // The caller's RecordsAffected is written just when Options is not 0. It becomes -1 if the
        // engine leaves rows untouched, and the socket path above does not set it at all.
        if (Options != 0) {
            long rows = -1;
            cursor = engine_->execute(CommandText, &rows);
            RecordsAffected = int32_t(rows);
        } else {
            cursor = engine_->execute(CommandText);
        }
        // Stays inside the try, so that an engine failure while the rows are being read is stored
        // and raised like a failure of the statement.
        return OpenRecordset(std::move(cursor), CommandText);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*this, e);
    }
}

void DBConnection::Send(const QString& CommandText, const std::function<void()>& beforeAnswer) {
    checkOpen("DBConnection::Send");
    if (providerType_ == WXProvider) {
        // The socket path has no separate send: the callback runs first, and then the statement is
        // executed to its end. On an engine the callback is handed to send.
        if (beforeAnswer) beforeAnswer();
        Execute(CommandText);
        return;
    }
    ThroughDoor( door::WrittenTable(CommandText), [&] {
        seam::CountTextStatement();
        try {
            engine_->send(CommandText, beforeAnswer);
        } catch (const engine::EngineError& e) {
            RaiseProviderError(*this, e);
        }
    });
}

bool DBConnection::StatementsBare() const {
    return providerType_ != WXProvider && engine_ && engine_->statementsBare();
}

void DBConnection::WaitForSent() {
    checkOpen("DBConnection::WaitForSent");
    if (providerType_ == WXProvider) return;
    try {
        engine_->waitForSent();
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*this, e);
    }
}

bool DBConnection::TryHoldLock(int32_t space, int32_t key) {
    checkOpen("DBConnection::TryHoldLock");
    // No lock is taken on the socket path, so true does not mean there that others are kept out.
    if (providerType_ == WXProvider) return true;
    try {
        return engine_->tryHoldLock(space, key);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*this, e);
    }
}

void DBConnection::LetGoLock(int32_t space, int32_t key) {
    // A closed connection is accepted quietly, unlike in TryHoldLock, so this can be called during
    // clean-up without first testing the state.
    if (providerType_ == WXProvider || !engine()) return;
    try {
        engine_->letGoLock(space, key);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*this, e);
    }
}

void DBConnection::YieldToWaitingWriters() {
    if (providerType_ == WXProvider || !engine()) return;
    engine_->yieldToWaitingWriters();
}

// False means that no journal was begun; EndJournal answers null in the same cases, without an
// engine or on the socket path.
bool DBConnection::BeginJournal() {
    if (providerType_ == WXProvider || !engine_) return false;
    return engine_->beginJournal();
}

std::shared_ptr<const engine::EngineJournal> DBConnection::EndJournal() {
    if (providerType_ == WXProvider || !engine_) return nullptr;
    return engine_->endJournal();
}

// Without any door table the name passed on is empty, and the journal is replayed directly.
// Otherwise it runs in the caller's transaction or in one opened for it, and is rolled back whole
// if it fails.
void DBConnection::ReplayJournal(const engine::EngineJournal& journal) {
    checkOpen("DBConnection::ReplayJournal");
    if (providerType_ == WXProvider) return;
    // What the journal writes is not known here: the door is asked as for a door's table.
    ThroughDoor( door::HasTables() ? QStringLiteral("(journal)") : QString(), [&] {
        try {
            engine_->replayJournal(journal);
        } catch (const engine::EngineError& e) {
            RaiseProviderError(*this, e);
        }
    });
}

std::shared_ptr<DBRecordset> DBConnection::OpenRecordset(std::unique_ptr<engine::ResultCursor> cursor,
                                                         const QString& sql) {
    // A statement that yields no columns, such as an INSERT, has no recordset: the answer is null,
    // which callers must expect.
    if (!cursor || cursor->columns().empty()) {
        if (cursor) cursor->close();
        return nullptr;
    }
    auto rs = DBRecordset::create();
    rs->setBulkSize(DefaultBulkSize());
    // shared_from_this needs a connection owned by a shared_ptr, as create() makes it.
    rs->setActiveConnection(shared_from_this());
    rs->PrepareOpen();
    rs->LoadFromCursor(std::move(cursor));
    rs->setSQLStatementInternal(sql);
    return rs;
}

// An engine is asked directly, so a transaction begun through another connection on the same
// session counts as well. On the socket path just the flag set by this object's own calls is
// known.
bool DBConnection::InTransaction() const {
    if (providerType_ == WXProvider) return state_ == 1 && socketInTransaction_;
    const engine::Engine* e = engine();
    return e && e->inTransaction();
}

namespace {

// The marks of the saves in flight, by the session whose transaction left them.
struct SaveMarkOf {
    QString database;
    int fd = -1;
};
// Guards the map below, which all connections of the process share. It is keyed by engine and not
// by connection, since several connections can work in one transaction.
std::mutex saveMarksMutex;
std::map<const engine::Engine*, SaveMarkOf>& saveMarks() {
    static std::map<const engine::Engine*, SaveMarkOf> marks;
    return marks;
}

}  // namespace

// The absolute path of the database file, or empty when no plain file name is known: another
// engine, a closed session, an in-memory database or a "file:" address. A borrowed session asks
// its lender, whose connection string names the file.
QString DBConnection::SqliteFile() {
    if (!(providerType_ & ProviderSQLite) || !engine_ || !engine_->isOpen()) return QString();
    if (isAttached_)
        if (const std::shared_ptr<DBConnection> lender = lender_.lock(); lender && lender->engine_ == engine_)
            return lender->SqliteFile();
    const QString dataSource = GetConnectionParameter(connectionString_, KeyDataSource).trimmed();
    if (dataSource.isEmpty() || dataSource.contains(QLatin1String(":memory:")) ||
        dataSource.contains(QLatin1String("mode=memory"), Qt::CaseInsensitive) ||
        dataSource.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QString();
    return QFileInfo(dataSource).absoluteFilePath();
}

// Leaves at most one mark for a session's transaction. Each condition that is not met ends
// quietly, since a missing mark does not stop the save.
void DBConnection::markSave() {
    const door::SaveMarker& marker = door::CurrentSaveMarker();
    if (!marker || !(providerType_ & ProviderSQLite) || !engine_ || !engine_->inTransaction()) return;
    {
        // The lock is held for the look-up alone; the marker callback and the file work below run
        // without it, so a slow one does not hold up other sessions.
        const std::lock_guard<std::mutex> lock(saveMarksMutex);
        if (saveMarks().count(engine_.get())) return;
    }
    const QString user = marker();
    if (user.isEmpty()) return;
    const QString database = SqliteFile();
    if (database.isEmpty()) return;
    const int fd = door::BeginSaveMark(database, user);
    if (fd < 0) return;
    const std::lock_guard<std::mutex> lock(saveMarksMutex);
    saveMarks()[engine_.get()] = SaveMarkOf{database, fd};
}

// Does nothing when the session has no mark, so it can be called at the beginning and at the end
// of a transaction without a test. The entry is taken out under the lock, and the mark itself is
// ended after the lock is released.
void DBConnection::unmarkSave() {
    if (!engine_) return;
    SaveMarkOf mark;
    {
        const std::lock_guard<std::mutex> lock(saveMarksMutex);
        const auto found = saveMarks().find(engine_.get());
        if (found == saveMarks().end()) return;
        mark = found->second;
        saveMarks().erase(found);
    }
    door::EndSaveMark(mark.database, mark.fd);
}

// Lets a write go on by returning and stops it by throwing. With a question set, its text is the
// refusal and an empty text is consent. Without one, a strict door throws kNoDoor and any other
// lets the write through.
void DBConnection::PassDoor(const QString& table) {
    engine::Engine* e = engine();
    // One consent holds for the whole transaction, so a hundred writes in it ask once. The flag
    // lives on the engine and is therefore shared by the connections that use the same session.
    if (e && e->inTransaction() && e->doorPassed()) return;
    if (door::FixtureWriting()) return;
    if (const door::Question& ask = door::CurrentQuestion()) {
        const QString refusal = ask(*this);
        if (!refusal.isEmpty()) throw corvalt::Error(door::kRefused, QStringLiteral("stravon::door"), refusal);
        markSave();
    } else if (door::Strict()) {
        throw corvalt::Error(door::kNoDoor, QStringLiteral("stravon::door"),
                             QStringLiteral("Scriere in %1 fara usa lunii: nicio usa nu a fost pusa.").arg(table));
    }
    // Outside a transaction nothing is remembered, and the next write is asked about again.
    if (e && e->inTransaction()) e->setDoorPassed(true);
}

// Records the consent without putting the question, for the current transaction; outside one it
// does nothing.
void DBConnection::NoteDoorPassed() {
    if (engine::Engine* e = engine(); e && e->inTransaction()) {
        e->setDoorPassed(true);
        markSave();
    }
}

void DBConnection::ThroughDoor(const QString& table, const std::function<void()>& write) {
    if (table.isEmpty() || door::FixtureWriting()) return write();
    // The transaction belongs to the caller, so a refusal or a failed write is thrown on and the
    // caller decides about the rollback.
    if (InTransaction()) {
        PassDoor(table);
        return write();
    }
    // Begun before the try, since a failed begin leaves nothing to roll back. The door is then
    // asked inside the same transaction as the write.
    BeginTrans();
    try {
        PassDoor(table);
        write();
    } catch (...) {
        try {
            // The failure may already have ended the transaction, so this is tested first. An
            // error from the rollback is dropped, so that the caller sees the one that caused it.
            if (InTransaction()) RollbackTrans();
        } catch (const std::exception&) {
        }
        throw;
    }
    CommitTrans();
}

// Runs a begin that may wait for another writer, asking the watch from time to time whether to go
// on waiting. If a give-up function is already set, it stays in force, as setting a second one
// would replace it and then clear it.
void DBConnection::beginWatched(const std::function<void()>& begin) {
    const std::function<door::WaitWatch()>& watch = door::CurrentWaitWatch();
    if (!watch || !(providerType_ & ProviderSQLite) || engine::hasWaitGiveUp()) return begin();
    door::WaitWatch asking;
    QString refusal;
    engine::setWaitGiveUp([&](int waitedMs) {
        // The watch is made at the first wait, so a begin that gets its turn at once costs
        // nothing. The same watch is then asked on every later call with the time waited so far; a
        // text that is not empty ends the wait.
        if (!asking) asking = watch();
        refusal = asking ? asking(waitedMs) : QString();
        return !refusal.isEmpty();
    });
    // The give-up function refers to local variables, so it must be removed on every way out of
    // here, also when begin throws.
    struct Unwatched {
        ~Unwatched() { engine::setWaitGiveUp({}); }
    } unwatched;
    try {
        begin();
    } catch (const std::exception&) {
        // The caller gets the watch's refusal in place of the engine's failure, which guarded has
        // by then stored in the connection's Error.
        if (!refusal.isEmpty()) throw corvalt::Error(door::kRefused, QStringLiteral("stravon::door"), refusal);
        throw;
    }
}

void DBConnection::BeginTrans() {
    checkOpen("DBConnection::BeginTrans");
    if (providerType_ == WXProvider) return socketTransaction("DBConnection::BeginTrans");
    // A new transaction starts without the door's consent, so its first guarded write asks again.
    // A mark left by an earlier transaction is dropped as well.
    engine_->setDoorPassed(false);
    unmarkSave();
    beginWatched([&] { guarded(*this, [&] { engine_->beginTransaction(); }); });
}

// A read transaction is begun without the wait watch, and it leaves an existing save mark alone.
void DBConnection::BeginReadTrans() {
    checkOpen("DBConnection::BeginReadTrans");
    // The socket's transaction is the only kind it has.
    if (providerType_ == WXProvider) return socketTransaction("DBConnection::BeginTrans");
    engine_->setDoorPassed(false);
    guarded(*this, [&] { engine_->beginReadTransaction(); });
}

void DBConnection::RollbackTrans() {
    checkOpen("DBConnection::RollbackTrans");
    if (providerType_ == WXProvider) return socketTransaction("DBConnection::RollbackTrans");
    engine_->setDoorPassed(false);
    guarded(*this, [&] { engine_->rollback(); });
    // Reached only when the rollback succeeded. After a failure the mark stays until the next
    // BeginTrans, commit, rollback or close removes it.
    unmarkSave();
}

void DBConnection::CommitTrans() {
    checkOpen("DBConnection::CommitTrans");
    if (providerType_ == WXProvider) return socketTransaction("DBConnection::CommitTrans");
    // Cleared before the commit, so that if it fails and the transaction stays open, the next
    // guarded write asks again.
    engine_->setDoorPassed(false);
    guarded(*this, [&] { engine_->commit(); });
    // The mark has to outlast the commit, because the save is still in flight until the engine has
    // finished it.
    unmarkSave();
}

void DBConnection::CloseConnection() {
    // Closing what is not open does nothing.
    if (State() == 0) return;
    // After this, OpenLike on this connection passes an empty account and password, and the open
    // then takes them from the connection string, if it holds them.
    account_.clear();
    password_.clear();
    if (providerType_ == WXProvider) {
        if (socketDatabase_) socketDatabase_->close();
        state_ = 0;
        socketInTransaction_ = false;
    } else {
        unmarkSave();
        // Closes the session itself, even a borrowed one, for all who share it; DetachDBHandle is
        // the way to let go of a borrowed one.
        guarded(*this, [&] { engine_->close(); });
    }
    log(QStringLiteral("]Close succesful."), LogDebug, QStringLiteral("DBConnection::CloseConnection"));
}

void DBConnection::setCommandTimeout(int32_t v) {
    commandTimeout_ = v;
    // The value is kept even without an engine; with one, it is passed on at once.
    if (engine_) guarded(*this, [&] { engine_->setCommandTimeout(v); });
}

void DBConnection::setConnectionString(const QString& v) {
    if (State() != 0) RaiseDBError(4002, QStringLiteral("DBConnection::set_ConnectionString"));
    connectionString_ = v;
}

void DBConnection::setConnectionTimeout(int32_t v) {
    if (State() != 0) RaiseDBError(4002, QStringLiteral("DBConnection::set_ConnectionString"));
    connectionTimeout_ = v;
}

void DBConnection::setMode(int32_t v) {
    if (State() != 0) RaiseDBError(4002, QStringLiteral("DBConnection::set_Mode"));
    mode_ = v;
}

std::shared_ptr<DBProperties> DBConnection::Properties() {
    if (!properties_) properties_ = DBProperties::create();
    return properties_;
}

// Takes over a session opened elsewhere. The handle must hold a shared_ptr to exactly a
// DBConnection, an Engine or a SocketDatabase, since any_cast converts nothing; a null pointer is
// refused like an unknown type. What was open here before is let go or closed first, even if the
// new handle is then refused.
void DBConnection::AttachDBHandle(const std::any& aDBHandle) {
    static const QString source = QStringLiteral("DBConnection::AttachDBHandle");
    if (State() != 0) {
        // A session lent to this object is let go, never closed.
        if (isAttached_)
            DetachDBHandle();
        else
            CloseConnection();
    }
    try {
        QString kind;
        std::shared_ptr<engine::Engine> session;
        std::shared_ptr<socket::SocketDatabase> database;
        std::weak_ptr<DBConnection> lender;
        if (auto* other = std::any_cast<std::shared_ptr<DBConnection>>(&aDBHandle); other && *other) {
            // Held weakly: borrowing does not keep the lending connection alive, while the session
            // itself is shared and lives on with its holders.
            lender = *other;
            providerType_ = (*other)->ProviderType();
            if (providerType_ == WXProvider) {
                const std::any inner = (*other)->GetDBHandle();
                if (auto* db = std::any_cast<std::shared_ptr<socket::SocketDatabase>>(&inner)) database = *db;
                if (!database) {
                    // A socket connection that never opened lends nothing to work on.
                    providerType_ = UnknownProvider;
                    RaiseDBError(-1, source, QStringLiteral("Unknown provider type."));
                }
                kind = QStringLiteral("DBConnection[WXProvider]");
            } else if (providerType_ & ADOProvider) {
                const std::any inner = (*other)->GetDBHandle();
                if (auto* e = std::any_cast<std::shared_ptr<engine::Engine>>(&inner)) session = *e;
                kind = QStringLiteral("DBConnection[ADOProvider]");
            } else {
                providerType_ = UnknownProvider;
                RaiseDBError(-1, source, QStringLiteral("Unknown provider type."));
            }
        } else if (auto* e = std::any_cast<std::shared_ptr<engine::Engine>>(&aDBHandle); e && *e) {
            // A bare engine comes without a lender, so SiblingOpener has no settings to use and
            // gives an empty function.
            session = *e;
            providerType_ = ADOProvider | engineBit(*session);
            kind = QStringLiteral("Engine[") + session->engineName() + QLatin1Char(']');
        } else if (auto* db = std::any_cast<std::shared_ptr<socket::SocketDatabase>>(&aDBHandle); db && *db) {
            database = *db;
            providerType_ = WXProvider;
            kind = socket::SocketDatabase::ClassName();
        } else {
            providerType_ = UnknownProvider;
            RaiseDBError(-1, source, QStringLiteral("Unknown provider type."));
        }
        engine_ = std::move(session);
        socketDatabase_ = std::move(database);
        // Together with isAttached_ this keeps the destructor from closing a session that others
        // opened.
        ownsEngine_ = false;
        lender_ = std::move(lender);
        state_ = 1;
        isAttached_ = true;
        log(QStringLiteral("]ok. Type=") + kind, LogDebug, source);
    } catch (const corvalt::Error& e) {
        // Raised again with this method as the source, whichever inner call failed; number and
        // description stay.
        throw corvalt::Error(e.number(), source, e.description());
    }
}

// Releases the session without closing it or ending its transaction. providerType_ stays, but
// State reads 0 because the engine pointer is gone.
void DBConnection::DetachDBHandle() {
    engine_.reset();
    socketDatabase_.reset();
    ownsEngine_ = false;
    lender_.reset();
    state_ = 0;
    socketInTransaction_ = false;
    isAttached_ = false;
    log(QStringLiteral("]ok."), LogDebug, QStringLiteral("DBConnection::DetachDBHandle"));
}

// The shared_ptr inside shares ownership of the session. An any without a value means that there
// is none, and AttachDBHandle checks for that on the socket path.
std::any DBConnection::GetDBHandle() const {
    if ((providerType_ & ADOProvider) && engine_) return engine_;
    if (providerType_ == WXProvider && socketDatabase_) return socketDatabase_;
    return std::any();
}

QString DBConnection::GetCurrentTimeStamp() {
    if (providerType_ == WXProvider) return socketTimeStamp();
    return QString();
}

std::shared_ptr<DBProperty> DBConnection::AddProperty(const QString& aNAme, const corvalt::Value& aValue) {
    auto properties = Properties();
    // A name already present gets the new value in place and the same object is returned, so
    // references held elsewhere see the change.
    if (auto existing = properties->Find(aNAme)) {
        existing->setValue(aValue);
        return existing;
    }
    return properties->Add(aNAme, aValue);
}

// The socket path, on the socket client's database object. The client reports its
// failures through its error status (flag, number, message), asked after each call.

namespace {

// Leaves the connection's Error alone; a caller that wants it filled has to do so first, as
// executeSocket does.
[[noreturn]] void raiseStatus(const socket::ErrorStatus& status, const QString& source) {
    throw corvalt::Error(status.number, source, status.message);
}

}  // namespace

void DBConnection::openSocketPath(const QString& connectionString, const QString& UserID,
                                  const QString& Password) {
    static const QString source = QStringLiteral("DBConnection::OpenConnection");
    providerType_ = WXProvider;
    engine_.reset();
    socketDatabase_.reset();
    ownsEngine_ = false;
    isAttached_ = false;
    state_ = 0;
    const QString dataSource = GetConnectionParameter(connectionString, KeyDataSource);
    // The data source is the one required key. The connection string goes into the error text with
    // its secrets blanked.
    if (dataSource.isEmpty()) {
        RaiseDBError(
            4021, source,
            QStringLiteral("Invalid connection string [datasource].\r\n") + StripPassword(connectionString));
    }
    const QString account = UserID.isEmpty() ? GetConnectionParameter(connectionString, KeyUserID) : UserID;
    const QString password =
        Password.isEmpty() ? GetConnectionParameter(connectionString, KeyPassword) : Password;
    account_ = account;
    password_ = password;
    const QString address = GetConnectionParameter(connectionString, KeyServerAddress);
    const QString port = GetConnectionParameter(connectionString, KeyServerPort);

    std::shared_ptr<socket::SocketDatabase> database;
    try {
        database = socket::SocketDatabase::create();
        // With neither key given the client keeps its own defaults. An address without a port is
        // passed with port 0, and a port that is not a number raises an error handled below.
        if (!address.isEmpty() || !port.isEmpty())
            database->setServerAddressAndPort(address, port.isEmpty() ? 0 : corvalt::Value(port).toInt32());
        database->open(dataSource, account, password);
    } catch (const corvalt::Error& e) {
        // The socket branch of the provider-error path raises the connection's Error.
        error_->setNumber(e.number());
        error_->setSource(source);
        error_->setDescription(e.description());
        error_->setSQLState(QString());
        // On this path the Error filled above is what gets raised; the engine error passed here
        // just satisfies the call. A table text of the current locale may replace the description.
        RaiseProviderError(*this, engine::EngineError(e.number(), source, e.description()));
    }
    // The client can fail without throwing, so its status has to be asked even when open returned
    // normally.
    const socket::ErrorStatus status = database->errorStatus();
    if (status.flag) {
        database->close();
        raiseStatus(status, source);
    }
    // Stored only after the status was good, so a failed open leaves state_ at 0 and no database
    // behind.
    socketDatabase_ = std::move(database);
    state_ = 1;
    specialRegisters_ = QLatin1String(SocketSpecialRegisters);
}

std::shared_ptr<DBRecordset> DBConnection::executeSocket(const QString& CommandText) {
    static const QString source = QStringLiteral("DBConnection::Execute");
    const QString text = CommandText.trimmed();
    // Judged by the first letters after trimming, in any case: "  select 1" opens a cursor. Text
    // beginning otherwise, even with a comment or a bracket before the SELECT, is executed and
    // gives no recordset.
    const bool query = text.left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
                       text.left(4).compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0 ||
                       text.left(4).compare(QLatin1String("CALL"), Qt::CaseInsensitive) == 0;
    // Fills the connection's Error and then throws, so the code after a call to it runs only on
    // success.
    auto fail = [&](const socket::ErrorStatus& status) {
        error_->setNumber(status.number);
        error_->setDescription(status.message);
        error_->setSource(source);
        error_->setSQLState(QString());
        raiseStatus(status, source);
    };

    if (!query) {
        socketDatabase_->execute(CommandText, isolationLevel_);
        if (const auto status = socketDatabase_->errorStatus(); status.flag) fail(status);
        return nullptr;
    }

    auto statement = socketDatabase_->createStatement();
    statement->openCursor(2, isolationLevel_, 0, CommandText);
    if (const auto status = statement->errorStatus(); status.flag) fail(status);
    // The cursor goes through the same routine as an engine's, so both paths fill recordsets alike
    // and give null when there are no columns.
    return OpenRecordset(std::make_unique<socket::SocketCursor>(statement), CommandText);
}

// The name passed in chooses the action as well as the error source: any name but BeginTrans and
// RollbackTrans commits. That is why BeginReadTrans passes the name of BeginTrans.
void DBConnection::socketTransaction(const char* source) {
    const QString routine = QString::fromLatin1(source);
    if (routine == QLatin1String("DBConnection::BeginTrans")) {
        socketDatabase_->begin();
        // Set after begin returns, so that an exception from it does not leave the connection
        // marked as in a transaction.
        socketInTransaction_ = true;
    } else if (routine == QLatin1String("DBConnection::RollbackTrans")) {
        socketInTransaction_ = false;
        socketDatabase_->rollback();
    } else {
        // Cleared before the call, so InTransaction reads false afterwards even when the commit
        // fails; ThroughDoor and other callers then find nothing to roll back.
        socketInTransaction_ = false;
        socketDatabase_->commit();
        if (const auto status = socketDatabase_->errorStatus(); status.flag) raiseStatus(status, routine);
    }
}

QString DBConnection::socketTimeStamp() {
    static const QString source = QStringLiteral("DBConnection::GetCurrentTimeStamp");
    // Without a database object there is nobody to ask for the time, for example after a detach.
    if (!socketDatabase_)
        throw corvalt::Error(91, source, QStringLiteral("Object variable or With block variable not set"));
    try {
        int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
        socketDatabase_->GetCurrentTimeStamp(year, month, day, hour, minute, second, fraction);
        return socket::FormatSocketTimeStamp(year, month, day, hour, minute, second, fraction);
    } catch (const corvalt::Error& e) {
        // Number and description are kept, and the source becomes this method, as in
        // AttachDBHandle.
        throw corvalt::Error(e.number(), source, e.description());
    }
}

}  // namespace stravon
