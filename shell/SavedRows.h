// A save over an employee's month rows that the payroll run also writes: the rows
// as the window read them, locked and read again inside the save's transaction, and
// the columns the window is to leave as the rows now hold them.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {

// One row's values by column name (lower case).
using RowImage = std::map<QString, corvalt::Value>;

// The row of `table` under `where` (" WHERE ..."), all its columns; empty when none.
RowImage ReadRow(const QString& table, const QString& where);
// The values of a record set's current row; empty at its end.
RowImage ImageOf(stravon::DBRecordset& rs);
// Inside the open transaction: the row's write lock taken (a run storing it waits for
// the save's end, and the save for the run's commit), then the row as it now is.
RowImage LockRow(const QString& table, const QString& where);
// Whether two values of a column are the same value: NULL, '' and a text of blanks
// are one empty value (a column read NULL and written '' is no change).
bool SameValue(const corvalt::Value& a, const corvalt::Value& b);

// The number of the error of a save whose statement met no row.
inline constexpr int kNothingSaved = 3021;
// "Randul lunii 05.2024 al marcii 12 lipseste din pCorvalt, nu s-a salvat nimic": `what`
// the row, `table` where it is missing.
QString NothingSavedText(const QString& what, const QString& table);
// A save's statement that met no row (`affected` 0) raises kNothingSaved with
// NothingSavedText: the save is rolled back, never told saved.
void ExpectWritten(int32_t affected, const QString& what, const QString& table);

// The columns of `now` whose values differ from `read` (a column `read` lacks is
// passed over).
QStringList ChangedColumns(const RowImage& read, const RowImage& now);

// A save that found its row changed since the window read it: what the window wrote
// stays only in the columns where it differs from what the window read (the clerk's
// edits and what they work out; every column `read` lacks), except `computed`, the
// columns the window works out from its boxes, which stay as the row held them
// before the save. `before` is the
// row locked before the window's statements; runs one statement when something goes
// back. Returns the columns put back.
QStringList KeepOthers(const QString& table, const QString& where, const RowImage& read, const RowImage& before,
                       const QStringList& computed);

// One month row a window saves: as the window read it, and the columns it works out
// from its boxes that the payroll run computes too.
struct WatchedRow {
    QString table;  // as DBUtils::MonthTable gives it
    QString where;  // " WHERE ..." of the employee's row
    QStringList computed;
    QString what;     // the row as a save that finds it no more names it ("Randul lunii ...")
    RowImage read;    // as the window read it or last saved it; empty: never read
    RowImage before;  // as locked at the save's start
    RowImage saved;   // as the save leaves it, till its commit
};

// " WHERE Cod_Unit=<unit> AND Anul=<year> AND Luna=<month> AND Marca=<marca>": the
// employee's row of the month in context, in any of its month tables.
QString MonthRowWhere(int32_t marca);

// The working month's row of `marca` in the month table `name` ("Corvalt",
// "Extensii"), not read yet.
WatchedRow MonthRow(const QString& name, int32_t marca, const QStringList& computed = {});

// The row of `marca` in a table of the unit's employees that has no month (pPerson):
// " WHERE Cod_Unit=<unit> AND Marca=<marca>", not read yet.
WatchedRow EmployeeRow(const QString& table, int32_t marca);

// The rows read now, as the window shows them (at its load).
void ReadWatched(std::vector<WatchedRow>& rows);

// How a save over watched rows begins.
enum class SaveStart {
    AsRead,    // the rows are as the window read them
    Changed,   // changed since, and the clerk saves anyway
    Declined,  // changed since, and the clerk keeps off; or refused by the month's door,
               // the clerk told: nothing open
};

// Opens the save's transaction through the month's door (shell/MonthDoor.h: a month
// held by a closing, an opening or an import, or closed meanwhile, is refused at once
// with the message that says so) with the rows locked (`before`). When one of them
// changed since the window read it (`changed` of what it read and what it holds now;
// by default any column), the lock is let go while `ask` asks the clerk (true: save
// anyway), then taken again. On an error nothing is left open and the error goes on.
SaveStart BeginWatchedSave(std::vector<WatchedRow>& rows, const std::function<bool()>& ask,
                           const std::function<bool(const WatchedRow&)>& changed = {});

// After the window's statements: a save begun Changed leaves the rows as KeepOthers
// does; each row's `saved` is the row as the save leaves it. A row the save no longer
// finds (the statements met none) raises kNothingSaved, the transaction left open for
// the caller's rollback.
void EndWatchedSave(std::vector<WatchedRow>& rows, SaveStart start);
// The save's commit; then what the window read is what it saved.
void CommitWatchedSave(std::vector<WatchedRow>& rows);

// The rows a window shows and saves over: as it showed them (read when shown; after a
// save, as the save left them), the question of a save that finds them changed since
// (true: save anyway; none: saved anyway without asking) and how its last save began.
struct ShownRows {
    std::vector<WatchedRow> rows;
    std::function<bool()> ask;
    // Whether a row changed since it was shown, when not by any column (a window that
    // shows a NULL as the value it writes back compares the row as it would show it).
    std::function<bool(const WatchedRow&)> changed;
    SaveStart start = SaveStart::AsRead;
};

// A save over shown rows in one transaction through the month's door: begun as
// BeginWatchedSave begins (declined or refused: false, nothing written, the refusal
// told), `write` runs the window's statements, then EndWatchedSave, `kept` (when given:
// what follows from the rows as the save leaves them, `shown.start` Changed included)
// and the commit: true. An error rolls everything back and goes on.
bool SaveShownRows(ShownRows& shown, const std::function<void()>& write, const std::function<void()>& kept = {});

// The question of a save over rows changed since the window read them: `what`
// ("Sumele") of the employee.
QString ChangedSinceRead(const QString& what, int32_t marca, const QString& name);
// The question of a save over a row of the unit's month (an employer's row of a
// declaration) changed since the window showed it: `what` names its data ("Datele
// angajatorului din declaratia de somaj a lunii 05.2024").
QString ChangedSinceShown(const QString& what);
// The box's buttons: Yes and No, No the default, the question's icon.
inline constexpr int kSaveAnywayButtons = 4 + 256 + 32;

// The clerk's save of the current record of a watched record set
// (stravon::DBRecordset::setWatched): the row read as its table holds it now; when
// another program changed it since the window showed it the clerk is asked
// (ChangedSinceShown("Datele " + whose)): Da saves only what he changed, the others'
// values staying as stored; Nu saves nothing. `post` (the record set's Update when
// empty) is then run with no transaction open while the clerk decides. A row no more in
// its table is told (NothingSavedText("Randul " + whose, table)), a refusal of the
// month's door too (TellIfDoorRefused); nothing saved, the record left in its edit.
// True when saved; any other error goes on.
// "<person> <name> din <declaration> a lunii 05.2024" ("asiguratului POPESCU ION din
// declaratia CAS a lunii 05.2024"): whose row the current record of a declaration's
// record set is, `nameField` as the window showed it.
QString DeclarationRowOf(stravon::DBRecordset& rs, const QString& person, const QString& nameField,
                         const QString& declaration);

bool SaveWatchedRecord(stravon::DBRecordset& rs, const QString& whose, const QString& title,
                       const std::function<void()>& post = {});

}  // namespace corvalt::shell
