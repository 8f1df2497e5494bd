// The salary data window's save of the edited employee, in one transaction through
// the month's door (with the plug-in's own columns), the copy of the saved values
// into the window's record sets, and the removal of the employee from the month.
// Internal to staff/.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "staff/SavedRows.h"

namespace corvalt::staff {

class DaSalBoxes;
class DaSalPluginHost;
class DaSalRules;
struct DaSalRecords;

class DaSalSave {
public:
    // The boxes and rules of the window, its record sets, its plug-in, and its flag
    // that keeps the boxes' events off while the save writes into them.
    DaSalSave(DaSalBoxes& boxes, DaSalRules& rules, DaSalRecords& records, const DaSalPluginHost& plugin, bool& busy)
        : b_(boxes), rules_(rules), r_(records), plugin_(plugin), busy_(busy) {}

    // Failed: nothing stored, the window stays editing. SavedKept: committed over
    // rows stored since the window read them, whose other values stayed as stored.
    enum class Result { Failed, Saved, SavedKept };
    Result save();
    void copyToRecords();
    // True when the employee left the month.
    bool remove();

    // What the hourly rates lack to divide by (the hours a day, the month's working
    // days or its mean working days), as the clerk is told; empty when nothing.
    static QString missingRateHours(double oreZi);
    // The question of a save over rows stored since the window read them.
    static QString changedSinceRead(int32_t marca, const QString& name);
    // The employee's month rows the save watches, not read yet.
    static std::vector<WatchedRow> watchedRowsOf(int32_t marca);

private:
    // The rows locked in a new transaction, or false, with nothing open, when the
    // employee left the month or the clerk keeps off rows changed since he read them.
    bool begin(int32_t marca, SaveStart& start);

    DaSalBoxes& b_;
    DaSalRules& rules_;
    DaSalRecords& r_;
    const DaSalPluginHost& plugin_;
    bool& busy_;
};

}  // namespace corvalt::staff
