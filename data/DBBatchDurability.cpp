#include "data/DBBatchDurability.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

void run(DBConnection& conn, const QString& sql) {
    if (auto rs = conn.Execute(sql)) rs->CloseRecordset();
}

QString read(DBConnection& conn, const QString& sql) {
    QString value;
    if (auto rs = conn.Execute(sql)) {
        if (!rs->Eof()) value = rs->Fields()->Item(0)->Value().toText();
        rs->CloseRecordset();
    }
    return value;
}

// The value in force is put back at the end, checked against what the engine accepts.
bool acceptable(const QString& v) {
    static const QStringList known = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("on"), QStringLiteral("off"),
                                      QStringLiteral("local"), QStringLiteral("remote_write"),
                                      QStringLiteral("remote_apply")};
    return known.contains(v.trimmed().toLower());
}

}  // namespace

DBBatchDurability::DBBatchDurability(DBConnection& conn) : conn_(conn) {
    if (!(conn_.State() == 1) || conn_.InTransaction()) return;
    switch (Dialect::Kind(conn_)) {
        case Dialect::EngineKind::SQLite:
            previous_ = read(conn_, QStringLiteral("PRAGMA synchronous"));
            if (!acceptable(previous_)) return;
            run(conn_, QStringLiteral("PRAGMA synchronous=NORMAL"));
            break;
        case Dialect::EngineKind::PostgreSQL:
            previous_ = read(conn_, QStringLiteral("SHOW synchronous_commit"));
            if (!acceptable(previous_)) return;
            run(conn_, QStringLiteral("SET synchronous_commit TO off"));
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
                run(conn_, QStringLiteral("PRAGMA synchronous=") + previous_.trimmed());
                if (!conn_.InTransaction()) run(conn_, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
                break;
            case Dialect::EngineKind::PostgreSQL:
                run(conn_, QStringLiteral("SET synchronous_commit TO ") + previous_.trimmed().toLower());
                // A synchronous commit waits for the log up to it, the scope's commits with it.
                if (!conn_.InTransaction()) {
                    conn_.BeginTrans();
                    run(conn_, QStringLiteral("SELECT txid_current()"));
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
