/*
 * Holds two locks on one database session while a unit and its first month are created, and writes
 * a BlocareLuna row saying who holds the month. The constructor tries the unit's lock and then the
 * month's, stopping at the first refusal with a message to show; the destructor undoes what was
 * obtained, in reverse. The row is written, read and cleared under a MonthNaming for the same
 * month. The free functions build two of the messages and check whether the unit already has its
 * row.
 */
#include "shell/UnitCreation.h"

#include <QDateTime>
#include <QSysInfo>

#include <exception>
#include <limits>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"

namespace corvalt::shell {

namespace {

// The unit's creation lock, in the place of the unit's months beside their keys
// (a month's key is year * 12 + month - 1; its naming lock's is negative).
constexpr int32_t kCreationKey = std::numeric_limits<int32_t>::max();

// Begins with a space because it is appended straight to a table name; the three marks are filled,
// in this order, by keys().
const QString kWhere = QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=?");

std::vector<corvalt::Value> keys(int32_t unit, int16_t year, int16_t month) {
    return {corvalt::Value(unit), corvalt::Value(int32_t(year)), corvalt::Value(int32_t(month))};
}

// The month's holder row, in a transaction of its own: written with the creation's
// name, or cleared.
void nameHolder(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month, bool write) {
    try {
        conn.BeginTrans();
        // Deleting first serves both uses: it clears the row, and it keeps a leftover one from
        // standing beside the new row.
        stravon::DBStatement remove(conn.shared_from_this(), QStringLiteral("DELETE FROM BlocareLuna") + kWhere);
        remove.Execute(keys(unit, year, month));
        if (write) {
            QString account = CurrentUser.Account.trimmed();
            // USERNAME is consulted when USER is not set at all; a USER that is set but empty
            // stays empty.
            if (account.isEmpty()) account = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
            stravon::DBStatement add(conn.shared_from_this(),
                                     QStringLiteral("INSERT INTO BlocareLuna (Cod_Unit, Anul, Luna, Lucrare, Statie, "
                                                    "Cont, DeLa) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            // The three keys come first and the four texts follow in the column order of the
            // INSERT, so a change to one list needs the same change in the other.
            std::vector<corvalt::Value> values = keys(unit, year, month);
            for (const QString& t :
                 {kUnitCreationWork, QSysInfo::machineHostName(), account,
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))})
                values.emplace_back(t);
            add.Execute(values);
        }
        conn.CommitTrans();
    } catch (const std::exception&) {
        // Unnamed, the refused ones name no holder; the lock holds all the same.
        try {
            // A failure ends here because the row is informative only. Thrown on into the
            // constructor, it would leave the object unbuilt, and its destructor would not run to
            // let the locks go.
            if (conn.InTransaction()) conn.RollbackTrans();
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

UnitCreationHold::UnitCreationHold(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month)
    : conn_(conn), unit_(unit), year_(year), month_number_(month) {
    const int32_t space = MonthLockSpace(unit);
    unitLock_ = conn_.TryHoldLock(space, kCreationKey);
    if (!unitLock_) {
        refusal_ = UnitBeingCreatedText(unit);
        return;
    }
    // Taken before the month's lock is tried, so that the lock's outcome and the reading or
    // writing of the row fall under one naming.
    const MonthNaming naming(conn_, unit, year, month);
    if (!conn_.TryHoldLock(space, MonthLockKey(year, month))) {
        // The unit's lock stays held after this refusal, though held() is false, until the
        // destructor releases it. Without the naming an empty row is passed, so the message is
        // built without a holder.
        refusal_ = MonthHeldText(unit, year, month,
                                 naming.held() ? ReadMonthHolder(conn_, unit, year, month) : MonthHolderRow{});
        return;
    }
    month_ = true;
    if (naming.held()) nameHolder(conn_, unit, year, month, true);
}

UnitCreationHold::~UnitCreationHold() {
    const int32_t space = MonthLockSpace(unit_);
    try {
        if (month_) {
            // The row is cleared while the month's lock is still held; done after letting go, the
            // delete could remove the name of the next holder.
            const MonthNaming naming(conn_, unit_, year_, month_number_);
            if (naming.held()) nameHolder(conn_, unit_, year_, month_number_, false);
            conn_.LetGoLock(space, MonthLockKey(year_, month_number_));
        }
        if (unitLock_) conn_.LetGoLock(space, kCreationKey);
    } catch (const std::exception&) {
        // A session that failed has let go of its locks with it.
    }
}

QString UnitBeingCreatedText(int32_t unit) {
    return QStringLiteral("Unitatea %1 este creata acum de alt program. Reluati operatia dupa ce aceasta se incheie.")
        .arg(unit);
}

QString UnitCreatedMeanwhileText(int32_t unit) {
    return QStringLiteral("Unitatea %1 a fost creata intre timp de alt program: nu s-a scris nimic.").arg(unit);
}

bool UnitExists(stravon::DBConnection& conn, int32_t unit) {
    auto rs = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM CFGCorvalt WHERE CodNod=%1").arg(unit));
    // A missing or empty recordset counts as no such unit, the same answer as a count of zero.
    return rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
}

}  // namespace corvalt::shell
