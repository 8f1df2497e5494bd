/*
 * Runs a write callback inside the transaction already open, whose owner then ends it, or in one
 * begun through the month's door and committed or rolled back here.
 */
#include "shell/OwnMonthWrite.h"

#include <exception>

#include "data/DBConnection.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"

namespace corvalt::shell {

bool WriteOwnOrLeave(const QString& what, const std::function<void()>& write) {
    if (!DBConn) return false;
    if (DBConn->InTransaction()) {
        write();
        return true;
    }
    const QString refusal = BeginThroughMonthDoor();
    if (!refusal.isEmpty()) {
        Host().logInfo(what + QStringLiteral(" - nu s-a scris acum: ") + refusal, QStringLiteral("WriteOwnOrLeave"));
        return false;
    }
    try {
        write();
        DBConn->CommitTrans();
    } catch (const std::exception&) {
        // The transaction may already have ended; a failing rollback is swallowed so the first
        // error reaches the caller.
        if (DBConn->InTransaction()) {
            try {
                DBConn->RollbackTrans();
            } catch (const std::exception&) {
            }
        }
        throw;
    }
    return true;
}

}  // namespace corvalt::shell
