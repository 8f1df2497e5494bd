// The save of one employee's row of the card month's summary (the electronic
// timesheet's grid, p[Arh]PontElCent) over the row as the window showed it, through the
// month's door and the rows' watch (shell/SavedRows.h): over another program's save
// only the cells the clerk changed are written, and the month's total is worked out
// from the days as the row keeps them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/SavedRows.h"
#include "time/cards/PontElCore.h"

namespace stravon {
class DBFields;
}

namespace corvalt::time::timecards {

// What the window hands over: the row as the grid showed it (its values before the
// clerk's edit) and what he typed, "Tracked" and the day cells "z1".."zN".
struct CardRowEdit {
    int32_t marca = 0;
    QString name;
    shell::RowImage shown;
    std::vector<std::pair<QString, corvalt::Value>> typed;
};

enum class CardRowSaved {
    Saved,     // stored and committed
    Declined,  // the clerk kept off, or the month's door refused (he was told): nothing written
    Failed,    // an error, in `failure`: nothing written
};

// The row of the grid's current record `row` as shown (its original values) and as
// typed (`typed` gives a column's text as the grid shows it now), for a month of
// `days` days.
CardRowEdit CardRowOf(stravon::DBFields& row, int days, const std::function<QString(const QString&)>& typed);

// The question of a save over a row another program changed since it was shown.
QString CardRowChangedText(int32_t marca, const QString& name);

// Saves the row; `ask` asks the clerk whether to save over another program's change
// (true: save his cells); a refusal of the door is told in a box titled `title`.
CardRowSaved SaveCardRow(const PontElMonth& m, const CardRowEdit& edit, const std::function<bool()>& ask,
                         const QString& title, std::optional<corvalt::Error>& failure);

}  // namespace corvalt::time::timecards
