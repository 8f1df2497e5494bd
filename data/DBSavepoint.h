// A unit of work on a connection that stays whole or goes whole. Opened inside
// the caller's transaction it is a savepoint of that transaction; opened where
// none is open it opens the transaction itself. Units nest: each inner unit is a
// savepoint of the one around it.
//
// A unit ends by Release (kept: its savepoint released, or its own transaction
// committed) or by Rollback (undone: back to its savepoint, or its own
// transaction rolled back). A unit still open at the end of its scope is rolled
// back when an exception leaves the scope and released when the scope ends
// normally; a release that fails there raises from the destructor (never while
// another exception is on its way).
//
// A failed statement inside a unit undoes that statement alone, on both engines:
// the unit goes on and can still be released with the rest of its work. Releasing a
// unit whose transaction cannot take it (on PostgreSQL, a failed transaction or
// savepoint command left the transaction failed) rolls the unit back and raises
// the engine's error ("25P02").
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace corvalt {
class Error;
}

namespace stravon {

class DBConnection;

class DBSavepoint {
public:
    // Raises 4002 on a closed connection and 4100 on the socket path.
    explicit DBSavepoint(DBConnection& conn);
    ~DBSavepoint() noexcept(false);
    DBSavepoint(const DBSavepoint&) = delete;
    DBSavepoint& operator=(const DBSavepoint&) = delete;

    // Each raises 4002 when the unit has already ended. An own transaction whose
    // commit fails is rolled back before the failure is raised.
    void Release();
    void Rollback();
    // Ends the unit kept, as Release does, without waiting for the answers of what it
    // sent where the engine can (PostgreSQL): they are read before the next command on
    // the session other than the start of a new unit. Should one of them have failed,
    // the unit is undone whole there (its savepoint rolled back to) and `onFailure`
    // hears the failure, raised as Release would have raised it, instead of that
    // command; a rollback of the transaction drops it unheard. Where the engine answers
    // at once, or the unit owns its transaction, this is Release. `onFailure` must not
    // raise. The session keeps `onFailure` until the answer is read: whatever it
    // refers to must live until then, so a caller ends its own state only after the
    // next command, a WaitForSent or a rollback of the transaction.
    void ReleaseDeferred(std::function<void(const corvalt::Error&)> onFailure);

    // True when the unit opened the transaction (no transaction was open before it).
    bool OwnsTransaction() const { return ownsTransaction_; }
    bool IsOpen() const { return open_; }

private:
    std::shared_ptr<DBConnection> conn_;
    QString name_;  // the savepoint's name, empty for an own transaction
    bool ownsTransaction_ = false;
    bool open_ = false;
    int exceptionsAtStart_ = 0;
};

// Statements run bare while it lives: inside a unit whose failure its caller undoes
// whole, the engine skips what makes a failed statement undo itself alone (on
// PostgreSQL, a savepoint per statement, three commands instead of one). A statement
// that fails bare leaves the transaction failed (on PostgreSQL): every later statement
// fails too, until the unit is rolled back. Failed() tells the caller, which then
// rolls the unit back and runs its work again guarded, where a failure undoes its
// statement alone as ever. Where the engine has nothing to skip (SQLite, the socket
// path, no transaction) Active() is false and nothing changes. Scopes do not nest.
class DBBareStatements {
public:
    explicit DBBareStatements(DBConnection& conn);
    ~DBBareStatements();
    DBBareStatements(const DBBareStatements&) = delete;
    DBBareStatements& operator=(const DBBareStatements&) = delete;

    bool Active() const { return active_; }
    // True when a statement failed bare since the scope began.
    bool Failed() const;

private:
    std::shared_ptr<DBConnection> conn_;
    bool active_ = false;
};

}  // namespace stravon
