// The monthly timesheet's save of one employee: the month rows as the window showed
// them, and the save through the month's door (staff::BeginWatchedSave) that asks
// before it writes over rows another clerk or the payroll run stored meanwhile.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "staff/SavedRows.h"

class QWidget;
namespace corvalt::plugins {
class IParticPont;
}

namespace corvalt::time::timemonthly {

class PontajView;

class PontajSave {
public:
    // `form` is the window the statements read their boxes from; `what` names the
    // rows in the question; `plugin` gives the loaded rule plug-in or none.
    PontajSave(QWidget& form, PontajView& view, QString what, std::function<corvalt::plugins::IParticPont*()> plugin)
        : form_(form), v_(view), what_(std::move(what)), plugin_(std::move(plugin)) {}

    // The employee's month rows read as the window shows them.
    void WatchRows(int32_t n);
    // No employee shown: nothing read.
    void Forget() { watched_.clear(); }
    // The month's rows, the plug-in's own columns and the leave-days string in one
    // transaction; false after a rollback (its message shown) or a declined question.
    bool PutValuesInDB();
    // Whether the last save was over rows changed since they were read (the clerk
    // saved anyway): the window then shows the rows as saved.
    bool SavedOverOthers() const { return overOthers_; }

private:
    std::vector<staff::WatchedRow> rowsOf(int32_t n) const;

    QWidget& form_;
    PontajView& v_;
    QString what_;
    std::function<corvalt::plugins::IParticPont*()> plugin_;
    // The month rows as the employee was shown, or as the window last saved them.
    std::vector<staff::WatchedRow> watched_;
    bool overOthers_ = false;
};

}  // namespace corvalt::time::timemonthly
