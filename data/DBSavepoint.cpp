/*
 * Opens, keeps or undoes a unit of work on a connection, either as a transaction of its own or as
 * a named savepoint in one already open. The constructor makes that choice once, and each way of
 * ending the unit follows it. Ending clears the open flag first, so the destructor acts only on a
 * unit nobody ended. Engine errors are turned into the connection's own errors on the way out. A
 * second scope type switches the session's per-statement guards off and back on.
 */
#include "data/DBSavepoint.h"

#include <atomic>
#include <exception>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/provider/Engine.h"

namespace stravon {

namespace {

engine::Engine& sessionOf(DBConnection& conn, const char* source) {
    engine::Engine* e = conn.engine();
    if (!e) RaiseDBError(4002, QString::fromLatin1(source));
    return *e;
}

// The counter is shared by the whole process and atomic, so nested units and units on different
// threads get distinct names: corvalt_sp_1, then corvalt_sp_2.
QString nextSavepointName() {
    static std::atomic<unsigned long long> counter{0};
    return QStringLiteral("corvalt_sp_") + QString::number(++counter);
}

}  // namespace

DBSavepoint::DBSavepoint(DBConnection& conn)
    : conn_(conn.shared_from_this()), exceptionsAtStart_(std::uncaught_exceptions()) {
    static const char* source = "DBSavepoint::DBSavepoint";
    if (conn.ProviderType() == WXProvider) RaiseDBError(4100, QString::fromLatin1(source));
    if (!conn.InTransaction()) {
        conn.BeginTrans();
        ownsTransaction_ = true;
    } else {
        engine::Engine& session = sessionOf(conn, source);
        const QString name = nextSavepointName();
        try {
            session.savepoint(name);
        } catch (const engine::EngineError& e) {
            RaiseProviderError(conn, e);
        }
        // Set only once the savepoint exists; if the constructor raises, no destructor runs, so
        // nothing tries to end a unit that never began.
        name_ = name;
    }
    open_ = true;
}

DBSavepoint::~DBSavepoint() noexcept(false) {
    if (!open_) return;
    // Compared with the count at the start, not with zero: a unit opened during another
    // exception's clean-up starts at 1 and still ends normally at 1, while 2 means an exception is
    // leaving its own scope.
    if (std::uncaught_exceptions() > exceptionsAtStart_) {
        try {
            Rollback();
        } catch (...) {
            // The exception on its way is the one the caller hears of.
        }
        return;
    }
    if (std::uncaught_exceptions() > 0) {
        // Ended normally, but inside the clean-up of another exception: never raise here.
        try {
            Release();
        } catch (...) {
        }
        return;
    }
    Release();
}

void DBSavepoint::Release() {
    static const char* source = "DBSavepoint::Release";
    if (!open_) RaiseDBError(4002, QString::fromLatin1(source));
    // Cleared before the work, so that a release that raises is not tried again by the destructor.
    open_ = false;
    if (ownsTransaction_) {
        try {
            conn_->CommitTrans();
        } catch (...) {
            // Nothing half written stays behind a commit that failed.
            try {
                // The failed commit may already have ended the transaction, hence the check.
                if (conn_->InTransaction()) conn_->RollbackTrans();
            } catch (...) {
            }
            throw;
        }
        return;
    }
    engine::Engine& session = sessionOf(*conn_, source);
    try {
        session.releaseSavepoint(name_);
    } catch (const engine::EngineError& e) {
        // The transaction cannot take the release (on PostgreSQL, a failed transaction
        // command left it failed): the unit is undone, so that the transaction can go on.
        try {
            session.rollbackToSavepoint(name_);
        } catch (const engine::EngineError&) {
        }
        RaiseProviderError(*conn_, e);
    }
}

void DBSavepoint::ReleaseDeferred(std::function<void(const corvalt::Error&)> onFailure) {
    static const char* source = "DBSavepoint::ReleaseDeferred";
    if (!open_) RaiseDBError(4002, QString::fromLatin1(source));
    if (ownsTransaction_) {
        // Must come before open_ is cleared, since Release raises 4002 on an ended unit.
        Release();
        return;
    }
    open_ = false;
    engine::Engine& session = sessionOf(*conn_, source);
    // Held weakly because the session keeps the callback, which must not prolong the connection's
    // life.
    std::weak_ptr<DBConnection> weak = conn_;
    auto heard = [weak, onFailure = std::move(onFailure)](const engine::EngineError& e) {
        if (!onFailure) return;
        // The failure as the connection raises it, its Error set as Release sets it.
        try {
            // With the connection still alive this raises, and the handler below passes the error
            // on; the plain engine error is handed over only when the connection is gone.
            if (const std::shared_ptr<DBConnection> conn = weak.lock()) RaiseProviderError(*conn, e);
            onFailure(e);
        } catch (const corvalt::Error& raised) {
            onFailure(raised);
        }
    };
    try {
        session.releaseSavepointDeferred(name_, std::move(heard));
    } catch (const engine::EngineError& e) {
        try {
            session.rollbackToSavepoint(name_);
        } catch (const engine::EngineError&) {
        }
        RaiseProviderError(*conn_, e);
    }
}

void DBSavepoint::Rollback() {
    static const char* source = "DBSavepoint::Rollback";
    if (!open_) RaiseDBError(4002, QString::fromLatin1(source));
    open_ = false;
    if (ownsTransaction_) {
        conn_->RollbackTrans();
        return;
    }
    engine::Engine& session = sessionOf(*conn_, source);
    try {
        session.rollbackToSavepoint(name_);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

DBBareStatements::DBBareStatements(DBConnection& conn) : conn_(conn.shared_from_this()) {
    if (conn.ProviderType() == WXProvider || !conn.InTransaction()) return;
    engine::Engine* e = conn.engine();
    if (!e || e->statementsBare()) return;
    e->setStatementGuards(false);
    // Read back from the engine, which may have nothing to skip; the destructor restores the
    // guards only if this scope removed them.
    active_ = e->statementsBare();
}

DBBareStatements::~DBBareStatements() {
    if (!active_) return;
    if (engine::Engine* e = conn_->engine()) e->setStatementGuards(true);
}

bool DBBareStatements::Failed() const {
    if (!active_) return false;
    const engine::Engine* e = conn_->engine();
    // A session that ended took the failed transaction with it.
    return !e || e->bareStatementFailed();
}

}  // namespace stravon
