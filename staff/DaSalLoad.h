// The salary data window's load of the chosen employee: his pay row of the month
// made when he has none yet, his record sets opened (the companion rows his month
// lacks made through the month's door), the dependants recounted, and his month
// rows remembered as shown for the save to compare. Internal to staff/.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::staff {

class DaSalBoxes;
struct DaSalRecords;

class DaSalLoad {
public:
    DaSalLoad(DaSalBoxes& boxes, DaSalRecords& records) : b_(boxes), r_(records) {}

    enum class MonthRows { Ready, Refused, NotInPerson };
    MonthRows ensureMonthRows(int32_t marca, bool askFirst);
    // Steps 6 to 12 of the selection: the employee's record sets, the missing
    // companion rows and the dependants recount. False when nothing is to be shown.
    bool open(int32_t marca);
    // The employee's month rows as the window shows them, for its save to tell
    // whether someone (another clerk, the payroll run) stored them meanwhile.
    void remember(int32_t marca);
    void recountDependants();
    // The columns of the extension row the window reads.
    static QString extFields();

private:
    DaSalBoxes& b_;
    DaSalRecords& r_;
};

}  // namespace corvalt::staff
