/*
 * Decides whether a save may write into the open unit's month, and opens the save's transaction on
 * that decision. The core is refusalOn: an empty string lets the write go on, any other is the
 * message for the clerk. It is asked on DBConn for the windows, on the writing connection for the
 * data layer, and on a separate session while a write lock is waited for. Unit, month and archive
 * flag come from globals read at each call, so the context must be set before a save asks. The
 * static initializer registers the data layer's questions, which reach writes whose window never
 * asked.
 */
#include "shell/MonthDoor.h"

#include <QDateTime>

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/WriteDoor.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::shell {

namespace {

using corvalt::Value;

// Null and blank columns both come back empty, which MonthHeldText takes as a part to leave out.
QString text(const std::shared_ptr<stravon::DBRecordset>& rs, int i) {
    const Value v = rs->Fields()->Item(i)->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

// How long the naming lock is waited for: it is held for the few statements of one
// row, so a longer wait means a program stuck in them.
constexpr int kNamingWaitMs = 2000;

// "2024-05-03 08:15:00" is shown as "03.05.2024 08:15:00"; text that does not parse in the stored
// form is shown as it stands.
QString shown(const QString& since) {
    const QDateTime t = QDateTime::fromString(since, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : since;
}

std::function<void()>& doorPassed() {
    static std::function<void()> hook;
    return hook;
}

void passed() {
    if (doorPassed()) doorPassed()();
}

// Asked on `conn` of the month in context: the month moved on, or its holder lets no
// save in (`saves`; else any holder).
QString refusalOn(stravon::DBConnection& conn, bool saves = true) {
    // Copied once, so that the archive check, the lock key and the message all speak of the same
    // month.
    const int16_t year = GCf_A_s, month = GCf_L_s;
    // Asked before the lock: once a closing has ended, the lock may be free again, and the lock
    // alone would then let a save into an archived month.
    if (MonthArchived(conn, year, month)) return MonthMovedText(year, month);
    const int32_t space = MonthLockSpace(CCod_Unit), key = MonthLockKey(year, month);
    // A probe only: getting the lock shows that no other session holds the month, and it is let go
    // at once so that the asking itself shuts nobody out.
    if (conn.TryHoldLock(space, key)) {
        conn.LetGoLock(space, key);
        return QString();
    }
    const MonthHolderRow holder = ReadMonthHolder(conn, CCod_Unit, year, month);
    // A holder that could not be named has an empty work, matches neither name and so refuses.
    // With `saves` false even the payroll run and the export refuse.
    if (saves && (holder.work == kDoorOpenTo || holder.work == kDoorOpenToReader)) return QString();
    return MonthHeldText(CCod_Unit, year, month, holder);
}

// A count rather than a flag, so holds may nest: after two taken and one let go it is 1, and the
// month still counts as held here.
int& heldHere() {
    static int held = 0;
    return held;
}

// The door's question at the data layer, inside the write's transaction on `conn`
// (stravon::door): the holder's writes pass; a clerk's when the door is open. On the
// server the transaction then holds the door's mark, as BeginThroughMonthDoor's does,
// so that a closing's copy waits for it.
QString askedAtWrite(stravon::DBConnection& conn) {
    if (MonthHeldHere() || InArh || CCod_Unit <= 0 || GCf_A_s <= 0 || GCf_L_s <= 0) return QString();
    QString refusal;
    try {
        refusal = refusalOn(conn);
        if (!refusal.isEmpty() || stravon::Dialect::Kind(conn) != stravon::Dialect::EngineKind::PostgreSQL)
            return refusal;
        // ROW SHARE does not conflict with itself, so saves do not wait for each other; it
        // conflicts with EXCLUSIVE and stronger table locks. PostgreSQL keeps it until the
        // transaction ends.
        conn.Execute(QStringLiteral("LOCK TABLE pCorvalt IN ROW SHARE MODE"));
        // Asked again because a work may have taken the month between the first answer and the
        // table lock, which may itself have waited.
        refusal = refusalOn(conn);
    } catch (const corvalt::Error& e) {
        // A database without the door's tables (not upgraded yet) has no month to shut.
        Host().logDebug(QStringLiteral("Usa lunii neintrebata: ") + e.description(), QStringLiteral("MonthDoor"));
        return QString();
    }
    return refusal;
}

// The value is of no interest: its initializer runs during static initialization and registers the
// three callbacks.
const bool kDoorSet = [] {
    stravon::door::SetQuestion(&askedAtWrite);
    // A clerk's save names its account in its mark on SQLite; the holder's writes
    // leave none.
    stravon::door::SetSaveMarker([]() -> QString {
        if (MonthHeldHere()) return QString();
        const QString account = CurrentUser.Account.trimmed();
        return account.isEmpty() ? qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME")) : account;
    });
    stravon::door::SetWaitWatch([]() -> stravon::door::WaitWatch {
        // Shared because the returned callable has to be copyable and DoorWatch is not. One watch
        // serves one wait, so its second session is opened at most once for that wait and closed
        // with it.
        auto watch = std::make_shared<DoorWatch>();
        return [watch](int waitedMs) {
            if (MonthHeldHere()) return QString();
            return watch->shut(waitedMs) ? watch->refusal() : QString();
        };
    });
    return true;
}();

}  // namespace

void NoteMonthHeldHere(int delta) {
    heldHere() += delta;
}

bool MonthHeldHere() {
    return heldHere() > 0;
}

QString DoorRefusalOf(const std::exception& e) {
    const auto* error = dynamic_cast<const corvalt::Error*>(&e);
    return error && error->number() == stravon::door::kRefused ? error->description() : QString();
}

bool TellIfDoorRefused(const std::exception& e, const QString& title) {
    const QString refusal = DoorRefusalOf(e);
    if (refusal.isEmpty()) return false;
    TellDoorRefusal(refusal, title);
    return true;
}

// Unit 0 gets place 1, so place 0 is not used by any unit numbered from 0 up.
int32_t MonthLockSpace(int32_t unit) {
    return unit + 1;
}

// Consecutive months get consecutive keys: May 2024 is 2024*12+5-1 = 24292, December 2024 is 24299
// and January 2025 is 24300.
int32_t MonthLockKey(int16_t year, int16_t month) {
    return int32_t(year) * 12 + month - 1;
}

// The naming key mirrors the month's key below zero: 24292 gives -24293, and even key 0 would give
// -1, so the two locks cannot meet in the same place.
MonthNaming::MonthNaming(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month)
    : conn_(conn), space_(MonthLockSpace(unit)), key_(-1 - MonthLockKey(year, month)) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNamingWaitMs);
    try {
        // The lock is tried at least once, then about every 2 ms until the deadline; the steady
        // clock keeps a change of the system time from altering the wait.
        while (!(held_ = conn_.TryHoldLock(space_, key_)) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } catch (const std::exception&) {
        // An error counts as not held, so the constructor does not throw for it and callers must
        // ask held().
        held_ = false;
    }
}

MonthNaming::~MonthNaming() {
    if (!held_) return;
    try {
        conn_.LetGoLock(space_, key_);
    } catch (const std::exception&) {
    }
}

MonthHolderRow ReadMonthHolder(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month) {
    MonthHolderRow h;
    // Lives until the return, so the row is read entirely under the naming lock.
    const MonthNaming naming(conn, unit, year, month);
    if (!naming.held()) return h;
    try {
        stravon::DBStatement read(conn.shared_from_this(), QStringLiteral("SELECT Lucrare, Statie, Cont, DeLa FROM "
                                                                          "BlocareLuna WHERE Cod_Unit=? AND Anul=? "
                                                                          "AND Luna=?"));
        read.BindAll({Value(unit), Value(int32_t(year)), Value(int32_t(month))});
        auto rs = read.Query();
        if (rs && !rs->Eof()) h = MonthHolderRow{text(rs, 0), text(rs, 1), text(rs, 2), text(rs, 3)};
    } catch (const std::exception&) {
        // A database without the table (not upgraded yet) names no holder.
    }
    return h;
}

QString MonthHeldText(int32_t unit, int16_t year, int16_t month, const MonthHolderRow& h) {
    QString who = h.work.isEmpty() ? QStringLiteral("o alta lucrare") : h.work;
    if (!h.workstation.isEmpty()) who += QStringLiteral(", statia ") + h.workstation;
    if (!h.account.isEmpty()) who += QStringLiteral(", utilizatorul ") + h.account;
    if (!h.since.isEmpty()) who += QStringLiteral(", din ") + shown(h.since);
    // `who` goes in last: a "%1" inside a workstation or account name is then not taken for a
    // placeholder.
    return QStringLiteral("Luna %1 a unitatii %2 este ocupata: %3.")
               .arg(modGenerals::LunAn(month, year, QStringLiteral(".")))
               .arg(unit)
               .arg(who) +
           QStringLiteral("\r\nReluati operatia dupa ce aceasta se incheie.");
}

QString MonthMovedText(int16_t year, int16_t month) {
    return QStringLiteral("Luna %1 nu mai este luna de lucru a unitatii %2: a fost inchisa intre timp.")
        .arg(modGenerals::LunAn(month, year, QStringLiteral(".")))
        .arg(CCod_Unit);
}

bool MonthArchived(stravon::DBConnection& conn, int16_t year, int16_t month) {
    stravon::DBStatement read(conn.shared_from_this(), QStringLiteral("SELECT COUNT(*) FROM ArhCFGCorvalt WHERE "
                                                                      "CodNod=? AND AnDeLucru=? AND LunaDeLucru=?"));
    read.BindAll({Value(CCod_Unit), Value(int32_t(year)), Value(int32_t(month))});
    auto rs = read.Query();
    return rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
}

QString MonthDoorRefusal() {
    if (InArh || !DBConn) return QString();
    return refusalOn(*DBConn);
}

QString MonthWorkRefusal() {
    if (InArh || !DBConn) return QString();
    return refusalOn(*DBConn, false);
}

struct DoorWatch::Other {
    std::shared_ptr<stravon::DBConnection> conn;
    bool failed = false;
};

DoorWatch::DoorWatch() = default;

DoorWatch::~DoorWatch() {
    if (!other_) return;
    try {
        if (other_->conn) other_->conn->CloseConnection();
    } catch (const std::exception&) {
    }
    // Freed here, where Other is a complete type; the header only declares it.
    delete other_;
}

bool DoorWatch::shut(int) {
    if (InArh || !DBConn) return false;
    if (!other_) other_ = new Other;
    // One failure ends the watch for good: later calls answer false without trying to connect
    // again.
    if (other_->failed) return false;
    try {
        if (!other_->conn) {
            other_->conn = stravon::DBConnection::create();
            other_->conn->OpenLike(*DBConn);
        }
        // Replaced at each call, so a refusal from an earlier call disappears if the door has
        // opened since.
        refusal_ = refusalOn(*other_->conn);
    } catch (const std::exception&) {
        // Not known: the wait goes on as it would without the door's watch.
        other_->failed = true;
        refusal_.clear();
    }
    return !refusal_.isEmpty();
}

QString BeginThroughMonthDoor() {
    QString refusal = MonthDoorRefusal();
    if (!refusal.isEmpty()) return refusal;
    DoorWatch watch;
    stravon::engine::setWaitGiveUp([&watch](int waitedMs) { return watch.shut(waitedMs); });
    // Declared after `watch`, hence destroyed before it: the callback that refers to `watch` is
    // removed while the watch still exists, on every way out.
    struct Unwatched {
        ~Unwatched() { stravon::engine::setWaitGiveUp({}); }
    } unwatched;
    try {
        DBConn->BeginTrans();
    } catch (const std::exception&) {
        // A kept refusal means the wait was given up because of the month's holder, so the error
        // becomes that message; any other failure goes on to the caller.
        if (!watch.refusal().isEmpty()) return watch.refusal();
        throw;
    }
    try {
        if (!InArh && stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL)
            DBConn->Execute(QStringLiteral("LOCK TABLE pCorvalt IN ROW SHARE MODE"));
        // The first answer may be out of date by the time the transaction is open; this one is
        // given inside it, after the table lock on the server.
        refusal = MonthDoorRefusal();
    } catch (const std::exception&) {
        // Both failing ways out roll back first, which keeps the promise that nothing is left
        // open.
        DBConn->RollbackTrans();
        throw;
    }
    if (!refusal.isEmpty()) {
        DBConn->RollbackTrans();
        return refusal;
    }
    DBConn->NoteDoorPassed();
    passed();
    return refusal;
}

void SetDoorPassedHook(std::function<void()> hook) {
    doorPassed() = std::move(hook);
}

void TellDoorRefusal(const QString& refusal, const QString& title) {
    Host().logWarn(QStringLiteral("Salvare refuzata - ") + refusal, title);
    Host().messageBox(refusal, title, 48);
}

// No transaction is opened, so the answer is only that of the moment it was asked.
bool PassMonthDoor(const QString& title) {
    const QString refusal = MonthDoorRefusal();
    if (refusal.isEmpty()) {
        passed();
        return true;
    }
    TellDoorRefusal(refusal, title);
    return false;
}

bool BeginMonthSave(const QString& title) {
    const QString refusal = BeginThroughMonthDoor();
    if (refusal.isEmpty()) return true;
    TellDoorRefusal(refusal, title);
    return false;
}

MonthSave::~MonthSave() {
    if (!open_) return;
    try {
        // The transaction may have been ended elsewhere in the scope, so it is asked about first.
        // Errors are swallowed because a destructor may run while another exception is on its way.
        if (DBConn->InTransaction()) DBConn->RollbackTrans();
    } catch (const std::exception&) {
    }
}

bool MonthSave::Begin(const QString& title) {
    open_ = BeginMonthSave(title);
    return open_;
}

void MonthSave::Commit() {
    DBConn->CommitTrans();
    // Cleared only after the commit returned: if CommitTrans throws, the destructor still rolls
    // back.
    open_ = false;
}

QString NotInMonthText(const QString& notFound) {
    if (InArh || !DBConn) return notFound;
    try {
        // If the archive cannot be asked, the window's own `notFound` text is kept.
        if (MonthArchived(*DBConn, GCf_A_s, GCf_L_s)) return MonthMovedText(GCf_A_s, GCf_L_s);
    } catch (const std::exception&) {
    }
    return notFound;
}

}  // namespace corvalt::shell
