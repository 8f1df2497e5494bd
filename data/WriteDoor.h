// The month's door at the one place every write goes through. The program names the
// tables whose writes must pass it (the tables its month closing archives and carries)
// and how the door is asked; every INSERT, UPDATE and DELETE of one of them, whatever
// its shape (a text run, a statement prepared, a record set's post), asks it inside the
// write's transaction before it runs: once a transaction, the pass kept for the
// transaction's later writes. A write outside a transaction runs in one of its own,
// with the door asked inside it. A refused write raises kRefused with the door's text
// and writes nothing.
//
// The statements' paths ask it through their connection (DBConnection::ThroughDoor).
// The data layer knows neither the month nor its holders: the tables come from the
// schema and the question from the shell, each set when its library loads. In the
// tests (CORVALT_DOOR_STRICT set in the environment) a write of such a table with no
// door to ask fails (kNoDoor), so that every suite keeps to the rule; the code that
// builds a test's database writes under a FixtureWriter.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace stravon {

class DBConnection;

namespace door {

// A write the door refused: its description is the door's text.
inline constexpr int kRefused = 4200;
// In the tests: a write of a door's table with no door to ask it.
inline constexpr int kNoDoor = 4201;

// The tables whose writes pass the door, any letter case; empty: none.
void SetTables(const std::vector<QString>& tables);
bool HasTables();

// Asked on `conn` inside the write's transaction: empty when it may write, else the
// refusal. Empty function: no door.
using Question = std::function<QString(DBConnection& conn)>;
void SetQuestion(Question ask);

// Asked now and then while an SQLite session waits for the write lock another program
// holds, to begin a transaction: the refusal that ends the wait at once, else empty.
// `watch` makes the asking of one wait (its state for that wait).
using WaitWatch = std::function<QString(int waitedMs)>;
void SetWaitWatch(std::function<WaitWatch()> watch);

// The door's table `sql` writes first (INSERT INTO, UPDATE, DELETE FROM, REPLACE INTO,
// MERGE INTO, TRUNCATE; in any statement of a text of several, a data-modifying WITH
// too; quoted or qualified names by their own), as the tables were named; empty when
// it writes none.
QString WrittenTable(QStringView sql);

// The question and the wait watch set, empty when none (DBConnection asks them:
// DBConnection::PassDoor, ThroughDoor).
const Question& CurrentQuestion();
const std::function<WaitWatch()>& CurrentWaitWatch();

// ---- The mark of a clerk's save in flight on an SQLite database ----
//
// A save whose transaction passed the door leaves a mark beside the database while its
// transaction lasts, so that a program waiting for the write lock it holds (the month's
// closing) can name it as the server names a session: the file
// "<database>-save-<process id>", its lines "station=", "user=", "process=", "since="
// ("dd.MM.yyyy hh:mm:ss"), locked by the save's program for as long as the mark stands
// (the system lets go of the lock when the program ends, however it ends: a mark left
// by a program that is gone is unlocked, and ignored).

// The account a mark names, asked as a transaction passes the door; empty: no mark
// (the writes of the month's holder, the run's, need none). Empty function: none.
using SaveMarker = std::function<QString()>;
void SetSaveMarker(SaveMarker user);
const SaveMarker& CurrentSaveMarker();

// A save in flight, as its mark names it.
struct SaveInFlight {
    QString station;
    QString user;
    qint64 process = 0;
    QString since;
};

// The mark of this program's save on the database `databaseFile` (an absolute path),
// written and locked; its descriptor, -1 when it cannot be written (the save goes on
// without it). EndSaveMark removes it.
int BeginSaveMark(const QString& databaseFile, const QString& user);
void EndSaveMark(const QString& databaseFile, int fd);
// The saves in flight of the other programs on the database, the oldest first.
std::vector<SaveInFlight> SavesInFlight(const QString& databaseFile);

// While one lives on the thread, writes of the door's tables pass without asking: the
// code that builds a test's database, the database's own preparation.
class FixtureWriter {
public:
    FixtureWriter();
    ~FixtureWriter();
    FixtureWriter(const FixtureWriter&) = delete;
    FixtureWriter& operator=(const FixtureWriter&) = delete;
};
// True while one lives on the thread.
bool FixtureWriting();

// Whether the tests' rule holds: set from CORVALT_DOOR_STRICT at the first write, or by
// a test.
bool Strict();
void SetStrict(bool on);

}  // namespace door
}  // namespace stravon
