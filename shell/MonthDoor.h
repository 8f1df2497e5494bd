// The door of a unit's month: what a save of the month's rows asks before it writes.
// The works that rewrite the month as a whole (the payroll run, the closing, the
// opening, the import of a work place's month) hold the month's lock from start to
// end (payrun::MonthHold); a save of a clerk's window gets in while the payroll run
// holds it (between two of its groups), and is refused at once, with the holder named,
// while any other work holds it: a closing copies the month to its archive and carries
// its rows to the next month, and a save then would land in a month already archived.
// The export of a work place's month lets a save in as the run does: it reads the month
// as of one moment.
// A month closed elsewhere meanwhile (its unit row archived) is refused too, saying so.
// A work that rewrites the whole month's rows holds the month instead
// (shell::HoldWorkingMonth). The month's lock is the database session's
// (DBConnection::TryHoldLock) at the unit's place and the month's key; who holds it is
// the row of BlocareLuna its holder wrote.
#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>

namespace stravon {
class DBConnection;
}

namespace corvalt::shell {

// The work that lets a save in while it holds the month, as it names itself.
inline const QString kDoorOpenTo = QStringLiteral("Recalcul salarii");
// The work that reads the month while it holds it and lets a save in too: the export of
// a work place's month, which reads one snapshot in a transaction that only reads, so
// that its file is of one moment whatever is saved meanwhile.
inline const QString kDoorOpenToReader = QStringLiteral("Export");

// The month's lock: the place of the unit's months and the month's key there.
int32_t MonthLockSpace(int32_t unit);
int32_t MonthLockKey(int16_t year, int16_t month);

// The month's naming lock on `conn`, for the scope, beside the month's own in the same
// place: held while a holder takes the month and writes its row, or lets go of it and
// clears the row, and while a refused one reads the row, so that the row read is always
// the live holder's, never that of a program gone before the holder named itself.
// `held` false when it could not be had in time (a program stuck inside the few
// statements of one row): the holder then goes unnamed.
class MonthNaming {
public:
    MonthNaming(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month);
    ~MonthNaming();
    MonthNaming(const MonthNaming&) = delete;
    MonthNaming& operator=(const MonthNaming&) = delete;
    bool held() const { return held_; }

private:
    stravon::DBConnection& conn_;
    int32_t space_, key_;
    bool held_ = false;
};

struct MonthHolderRow {
    QString work;
    QString workstation;
    QString account;
    QString since;  // "yyyy-MM-dd hh:mm:ss", the holder's clock
};

// The holder BlocareLuna names for the month, read on `conn` under the month's naming
// lock; empty when none, or when the naming lock could not be had in time.
MonthHolderRow ReadMonthHolder(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month);

// "Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia PC-2, utilizatorul
// maria, din 31.12.2026 22:51:03.\r\nReluati operatia dupa ce aceasta se incheie."
QString MonthHeldText(int32_t unit, int16_t year, int16_t month, const MonthHolderRow& holder);
// "Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre timp."
QString MonthMovedText(int16_t year, int16_t month);

// Whether the open unit's month `year`/`month` was closed: its unit row archived, read
// on `conn`.
bool MonthArchived(stravon::DBConnection& conn, int16_t year, int16_t month);

// Whether a save of the month in context (GCf_A_s, GCf_L_s) may write now, asked on
// DBConn: empty when it may, else the message that says why not (the month moved on,
// or held by a work that lets no save in). An archived month consulted is not asked
// about.
QString MonthDoorRefusal();

// Whether a work that rewrites the whole month (payrun::MonthHold, shell::HoldWorkingMonth)
// would get it now, asked on DBConn without taking it: empty when it would, else the
// message that says why not (the month moved on, or the work that holds it named, the
// run and the export among them). For a window that tells the refusal before it asks
// the clerk its questions; the work still takes the month when it begins.
QString MonthWorkRefusal();

// The refusal the door gives now, asked on a session of its own (the program's own
// being inside a statement): for the wait of an SQLite session that the month's
// holder keeps from the write lock. Empty while the door is open.
class DoorWatch {
public:
    DoorWatch();
    ~DoorWatch();
    DoorWatch(const DoorWatch&) = delete;
    DoorWatch& operator=(const DoorWatch&) = delete;
    // For the session's busy wait (stravon::engine::setWaitGiveUp): true, and the
    // refusal kept, once a work that lets no save in holds the month.
    bool shut(int waitedMs);
    const QString& refusal() const { return refusal_; }

private:
    struct Other;
    Other* other_ = nullptr;
    QString refusal_;
};

// Opens a save's transaction on DBConn through the door: empty with the transaction
// open, else the refusal with nothing open (an error of the session goes on, nothing
// open either). The door is asked before the transaction begins and again once it is
// open; on SQLite the wait for the write lock ends at once when a work that lets no
// save in holds the month (DoorWatch), rather than at the end of the busy timeout; on
// the server the transaction holds the door's mark (pCorvalt shared against a
// closing's copy, which waits for the saves that passed the door before it held the
// month, modArhivare::ArhivareLuna).
QString BeginThroughMonthDoor();

// For the tests of two programs at once: `hook` is called each time the door lets a
// save in (BeginThroughMonthDoor with its transaction open, PassMonthDoor), before the
// save's statements; empty: none.
void SetDoorPassedHook(std::function<void()> hook);

// Tells the clerk `refusal` in a box titled `title` (the window's).
void TellDoorRefusal(const QString& refusal, const QString& title);
// The door's refusal `e` carries when it is a write the month's door refused at the
// data layer (stravon::door::kRefused), else empty.
QString DoorRefusalOf(const std::exception& e);
// A writer's failure `e`: when the door refused the write, the clerk told its text
// once, in a box titled `title`, and true; else false (the writer tells its failure).
bool TellIfDoorRefused(const std::exception& e, const QString& title);

// This program holds a month for a work that rewrites it (payrun::MonthHold): its
// writes pass the door at the data layer as the holder's. Counted: each hold taken
// notes +1, each let go -1.
void NoteMonthHeldHere(int delta);
bool MonthHeldHere();

// A save of a window that writes the month's rows without the rows' watch: true when
// the door is open; refused, the clerk is told (in a box titled `title`) and false.
// Asked outside the save's transaction.
bool PassMonthDoor(const QString& title);
// The same for a save in a transaction of its own: true with the transaction open
// (BeginThroughMonthDoor); refused, the clerk told and nothing open.
bool BeginMonthSave(const QString& title);

// A save of the month's rows for a scope, in a transaction of its own through the
// door: Begin as BeginMonthSave (refused: the clerk told, false, nothing open); Commit
// ends it kept; a scope left without Commit (an error on its way) rolls it back.
class MonthSave {
public:
    MonthSave() = default;
    ~MonthSave();
    MonthSave(const MonthSave&) = delete;
    MonthSave& operator=(const MonthSave&) = delete;
    bool Begin(const QString& title);
    void Commit();

private:
    bool open_ = false;
};

// The month's text a window says of an employee it does not find in the month: when
// the month was closed meanwhile that (MonthMovedText), else `notFound` as it is.
QString NotInMonthText(const QString& notFound);

}  // namespace corvalt::shell
