#include "data/DBBatchDurability.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

void run(DBConnection& conn, const char* sql) {
    if (auto rs = conn.Execute(QString::fromLatin1(sql))) rs->CloseRecordset();
}

}  // namespace

DBBatchDurability::DBBatchDurability(DBConnection& conn) : conn_(conn) {
    if (!(conn_.State() == 1) || conn_.InTransaction()) return;
    switch (Dialect::Kind(conn_)) {
        case Dialect::EngineKind::SQLite:
            run(conn_, "PRAGMA synchronous=NORMAL");
            break;
        case Dialect::EngineKind::PostgreSQL:
            run(conn_, "SET synchronous_commit TO off");
            break;
        default:
            return;
    }
    relaxed_ = true;
}

DBBatchDurability::~DBBatchDurability() {
    if (!relaxed_ || !(conn_.State() == 1)) return;
    try {
        switch (Dialect::Kind(conn_)) {
            case Dialect::EngineKind::SQLite:
                // Back to waiting for the disk; the checkpoint writes the scope's commits
                // through to the database file, synced.
                run(conn_, "PRAGMA synchronous=FULL");
                if (!conn_.InTransaction()) run(conn_, "PRAGMA wal_checkpoint(PASSIVE)");
                break;
            case Dialect::EngineKind::PostgreSQL:
                run(conn_, "SET synchronous_commit TO on");
                // A synchronous commit waits for the log up to it, the scope's commits with it.
                if (!conn_.InTransaction()) {
                    conn_.BeginTrans();
                    run(conn_, "SELECT txid_current()");
                    conn_.CommitTrans();
                }
                break;
            default:
                break;
        }
    } catch (const corvalt::Error&) {
        // The connection is going or broken: its next user meets the error.
    }
}

}  // namespace stravon
