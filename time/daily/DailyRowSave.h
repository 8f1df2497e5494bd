// The save of an employee's daily timesheet row (p[Arh]PontZi) by a window that shows
// it: the row as the window read it is watched, the days the clerk left go back as the
// row held them, and a row another clerk or program changed since it was shown is
// asked about first (shell::BeginWatchedSave); saving anyway writes only what this
// clerk changed. The daily timesheet, its detail and edition 252's two windows save
// through it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"

namespace corvalt {
class Error;
}

namespace corvalt::time::mod_PontZi {

// The employee's daily row of month `year`/`month` (the table of the month in
// context, working or archived), not read yet.
shell::WatchedRow DailyRow(int16_t year, int16_t month, int32_t marca);

// The stored text of day `day` (1..31) in a row read (empty when the row lacks it).
QString StoredCell(const shell::RowImage& row, int day);

// The text to write for day `day`: the box's `typed`, unless the box still shows what
// the window showed of the stored cell (`shown` of it): then the clerk left the day and
// the stored text goes back as it was ("8:30", which a box of whole hours shows "8",
// stays "8:30").
QString CellToWrite(const shell::RowImage& read, int day, const QString& box, const QString& typed,
                    const std::function<QString(const QString&)>& shown);

// After the save of employee `aMarca`'s row of the working month, `rows` the rows its
// statement met: none (the row no longer the month's) raises, nothing having been saved.
void RowWritten(int32_t rows, int32_t aMarca, const QString& source);

// "Datele pontajului zilnic ale marcii 12 - POPESCU ION au fost modificate de la
// afisare ...": the question of a save over a row changed since it was shown.
QString DailyChangedSinceRead(int32_t marca, const QString& name);

// How a save of the row ended.
enum class DailySave {
    Saved,            // written over the row as shown
    SavedOverOthers,  // changed since it was shown, the clerk saved anyway: the window
                      // shows the row again as saved (row.read)
    NotSaved,         // declined, refused by the month's door, or failed (the clerk told)
};

// What a window's save does beside the row, inside its transaction.
struct DailySaveSteps {
    std::function<void()> before;  // ahead of the row's statement
    std::function<void()> after;   // after it, once the row is as it stays (the centralisation)
};

// Writes `columns` into `row` through the month's door in one transaction: the
// question (a box titled "Corvalt", Yes saves anyway) when the row changed since the
// window read it, the statement, a row no longer met raising (nothing saved), the
// steps, the commit. An error rolls everything back and goes to `failed` (the window's
// own box). `marca` and `name` name the employee in the question.
DailySave SaveDailyRow(shell::WatchedRow& row, int32_t marca, const QString& name,
                       const std::vector<std::pair<QString, corvalt::Value>>& columns, const DailySaveSteps& steps,
                       const std::function<void(const corvalt::Error&)>& failed);

}  // namespace corvalt::time::mod_PontZi
