#include "payrun/MonthHold.h"

#include <QApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <exception>
#include <map>
#include <utility>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/WriteDoor.h"
#include "data/provider/Engine.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;

const QString kStamp = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kWhere = QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=?");

int32_t spaceOf(int32_t unit) {
    return shell::MonthLockSpace(unit);
}
int32_t keyOf(int16_t year, int16_t month) {
    return shell::MonthLockKey(year, month);
}

// How many times this program holds each month (unit, month key): the row is written
// when the hold is first taken and cleared when the last one lets go.
std::map<std::pair<int32_t, int32_t>, int>& heldHere() {
    static std::map<std::pair<int32_t, int32_t>, int> held;
    return held;
}

std::vector<Value> keys(int32_t unit, int16_t year, int16_t month) {
    return {Value(unit), Value(int32_t(year)), Value(int32_t(month))};
}

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, int i) {
    const Value v = rs->Fields()->Item(i)->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

// The holder written for the others' messages, in a transaction of its own unless the
// session is in one (whose end then decides).
void writeHolder(int32_t unit, int16_t year, int16_t month, const MonthHolder& h) {
    const bool own = !DBConn->InTransaction();
    try {
        if (own) DBConn->BeginTrans();
        stravon::DBStatement remove(DBConn, QStringLiteral("DELETE FROM BlocareLuna") + kWhere);
        remove.Execute(keys(unit, year, month));
        stravon::DBStatement add(DBConn, QStringLiteral("INSERT INTO BlocareLuna (Cod_Unit, Anul, Luna, Lucrare, "
                                                        "Statie, Cont, DeLa) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        std::vector<Value> values = keys(unit, year, month);
        for (const QString& t : {h.work, h.workstation, h.account, h.since}) values.emplace_back(t);
        add.Execute(values);
        if (own) DBConn->CommitTrans();
    } catch (const std::exception& e) {
        if (own && DBConn->InTransaction()) {
            try {
                DBConn->RollbackTrans();
            } catch (const std::exception&) {
            }
        }
        Host().logWarn(QStringLiteral("Titularul lunii nu a fost scris: ") + QString::fromUtf8(e.what()),
                       QStringLiteral("MonthHold"));
    }
}

// The month's row gone with its holder, in a transaction of its own; inside one of the
// session's it stays (its end would decide, and a rollback would bring it back), to be
// written over by the next holder.
void clearHolder(int32_t unit, int16_t year, int16_t month) {
    if (!DBConn || DBConn->InTransaction()) return;
    try {
        DBConn->BeginTrans();
        stravon::DBStatement remove(DBConn, QStringLiteral("DELETE FROM BlocareLuna") + kWhere);
        remove.Execute(keys(unit, year, month));
        DBConn->CommitTrans();
    } catch (const std::exception& e) {
        try {
            if (DBConn->InTransaction()) DBConn->RollbackTrans();
        } catch (const std::exception&) {
        }
        Host().logWarn(QStringLiteral("Titularul lunii nu a fost sters: ") + QString::fromUtf8(e.what()),
                       QStringLiteral("MonthHold"));
    }
}


// What an SQLite session that waits long for the write lock tells the clerk on the
// status line: the months held on the database, read on a session of its own (the
// waiting one is inside its wait), or that another program writes.
void tellLongWait(int waitedMs) {
    thread_local bool telling = false;
    if (telling) return;
    telling = true;
    struct Done {
        ~Done() { telling = false; }
    } done;
    if (waitedMs == 0) {
        Host().statusText(QString());
        return;
    }
    QStringList held;
    try {
        if (DBConn) {
            auto other = stravon::DBConnection::create();
            other->OpenConnection(DBConn->ConnectionString());
            for (auto rs = other->Execute(QStringLiteral(
                     "SELECT Cod_Unit, Anul, Luna, Lucrare, Statie, Cont, DeLa FROM BlocareLuna"));
                 rs && !rs->Eof(); rs->MoveNext()) {
                const int32_t unit = rs->Fields()->Item(0)->Value().toInt32();
                const auto year = int16_t(rs->Fields()->Item(1)->Value().toInt32());
                const auto month = int16_t(rs->Fields()->Item(2)->Value().toInt32());
                // This program's own hold is not whom it waits for (a closing waits for
                // another program's save).
                if (heldHere().count({unit, keyOf(year, month)})) continue;
                // A holder that is gone holds no lock: the month's lock is free.
                if (other->TryHoldLock(spaceOf(unit), keyOf(year, month))) {
                    other->LetGoLock(spaceOf(unit), keyOf(year, month));
                    continue;
                }
                held << QStringLiteral("%1 pentru luna %2 a unitatii %3 (statia %4, utilizatorul %5)")
                            .arg(text(rs, 3), modGenerals::LunAn(month, year, QStringLiteral(".")))
                            .arg(unit)
                            .arg(text(rs, 4), text(rs, 5));
            }
            other->CloseConnection();
        }
    } catch (const std::exception&) {
    }
    // No other program's hold of a month: the clerks' saves under way hold the write
    // lock, named as their marks beside the database name them.
    if (held.isEmpty() && DBConn) {
        try {
            held = MarkedSaves(DBConn->SqliteFile());
        } catch (const std::exception&) {
        }
    }
    Host().statusText(QStringLiteral("Se asteapta baza de date, ocupata de ") +
                      (held.isEmpty() ? QStringLiteral("alt program") : held.join(QStringLiteral("; "))) +
                      QStringLiteral(" (de %1 s)...").arg(waitedMs / 1000));
    // The wait holds the program's thread: the windows are painted now, not when it ends.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
}

const bool kLongWaitTold = [] {
    stravon::engine::setLongWaitNotice(&tellLongWait);
    return true;
}();

}  // namespace

QStringList MarkedSaves(const QString& file) {
    QStringList who;
    if (file.isEmpty()) return who;
    for (const stravon::door::SaveInFlight& s : stravon::door::SavesInFlight(file))
        who << QStringLiteral("utilizatorul %1 (adresa %2, sesiunea %3, din %4)")
                   .arg(s.user, s.station, QString::number(s.process), s.since);
    return who;
}

MonthHolder MonthHold::Me(const QString& work) {
    QString account = CurrentUser.Account.trimmed();
    if (account.isEmpty()) account = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return MonthHolder{work, QSysInfo::machineHostName(), account,
                       QDateTime::currentDateTime().toString(kStamp)};
}

QString MonthHold::Refusal(int32_t unit, int16_t year, int16_t month, const MonthHolder& h) {
    return shell::MonthHeldText(unit, year, month, h);
}

QString MonthHold::MonthMoved(int16_t year, int16_t month) {
    return shell::MonthMovedText(year, month);
}

MonthHold::MonthHold(int32_t unit, int16_t year, int16_t month) : unit_(unit), year_(year), month_(month) {
    shell::NoteMonthHeldHere(1);
}

std::unique_ptr<MonthHold> MonthHold::Take(const QString& work, int16_t year, int16_t month, QString* refusal) {
    const int32_t unit = CCod_Unit;
    const shell::MonthNaming naming(*DBConn, unit, year, month);
    if (!DBConn->TryHoldLock(spaceOf(unit), keyOf(year, month))) {
        // Without the naming lock the row may be of a holder gone before this one named
        // itself: no holder is named then.
        if (refusal)
            *refusal = Refusal(unit, year, month,
                               naming.held() ? shell::ReadMonthHolder(*DBConn, unit, year, month) : MonthHolder{});
        return nullptr;
    }
    std::unique_ptr<MonthHold> hold(new MonthHold(unit, year, month));
    staff::RunCheckpoint("hold:taken");
    if (heldHere()[{unit, keyOf(year, month)}]++ == 0) writeHolder(unit, year, month, Me(work));
    return hold;
}

MonthHold::~MonthHold() {
    shell::NoteMonthHeldHere(-1);
    const std::pair<int32_t, int32_t> name{unit_, keyOf(year_, month_)};
    const bool last = --heldHere()[name] <= 0;
    if (last) heldHere().erase(name);
    try {
        if (!DBConn) return;
        if (!last) {
            DBConn->LetGoLock(spaceOf(unit_), keyOf(year_, month_));
            return;
        }
        // Cleared and let go under the naming lock: the next holder names itself after.
        const shell::MonthNaming naming(*DBConn, unit_, year_, month_);
        if (naming.held()) clearHolder(unit_, year_, month_);
        DBConn->LetGoLock(spaceOf(unit_), keyOf(year_, month_));
    } catch (const std::exception&) {
        // A session that failed has let go of its locks with it.
    }
}

WorkingMonth::WorkingMonth() = default;
WorkingMonth::~WorkingMonth() = default;

int32_t WorkingMonth::Key() {
    if (!statement_)
        statement_ = std::make_unique<stravon::DBStatement>(
            DBConn, QStringLiteral("SELECT (AnDeLucru*12+LunaDeLucru) FROM CFGCorvalt WHERE CodNod=? ORDER BY "
                                   "Curent DESC"));
    statement_->Bind(0, Value(CCod_Unit));
    auto rs = statement_->Query();
    if (!rs || rs->Eof()) return 0;
    const Value at = rs->Fields()->Item(0)->Value();
    return at.isNumeric() ? at.toInt32() : 0;
}

bool MonthClosed(int16_t year, int16_t month) {
    return shell::MonthArchived(*DBConn, year, month);
}

}  // namespace corvalt::payrun
