// The personal-data window's save and removal of an employee: the checks of the
// boxes before a save (the personal code, the names, the birth date and the dates of
// the employment in their order), the check of the hire and leaving dates against
// the employee's daily timekeeping, the statements of an addition or a modification
// in one month save, the missing working days of the month, and the questions, the
// refusals and the statements of a removal. It reads and sets the window's boxes by
// name; every refusal is told in a box.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace corvalt {
class Value;
}

namespace corvalt::staff {

class DaPersBoxes;

class DaPersSave {
public:
    // `openTimesheet` opens the detailed timesheet on the employee when a leaving
    // date is refused for the days timed after it.
    DaPersSave(const DaPersBoxes& boxes, std::function<void()> openTimesheet)
        : boxes_(boxes), openTimesheet_(std::move(openTimesheet)) {}

    // The boxes' checks; a vacant post is not asked for a personal code or names.
    bool Validate(int32_t marca, bool vacant) const;
    bool CheckPresenceDates(int32_t marca) const;
    // The statements of the addition or modification in one month save, committed;
    // `saved` gives a column of the row as it was loaded: a modification over a row
    // another clerk saved since is asked about, and saved anyway writes only what this
    // clerk changed (`overOthers` then true: the window shows the row again). False
    // (after the boxes, undone) when a statement failed, met no row, or the clerk kept
    // off.
    bool Write(int32_t marca, bool adding, const std::function<corvalt::Value(const QString&)>& saved,
               bool* overOthers = nullptr) const;
    // The working days the employment leaves out of the working month, into pCorvalt.
    static void UpdZLipsa(int32_t marca, const corvalt::Value& dataUnit, const corvalt::Value& dataPlec);
    // The questions and refusals, then the removal: soft, for good, or a vacant post's
    // rows everywhere. True when the employee was removed.
    bool Remove(int32_t marca, bool definitive, bool vacant) const;

private:
    const DaPersBoxes& boxes_;
    std::function<void()> openTimesheet_;
};

}  // namespace corvalt::staff
