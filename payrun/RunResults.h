// What a payroll run leaves for its callers: the list of what failed on the way
// (PayRun::Failures) and its own figures (PayRun::timing).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace corvalt::payrun {

// One entry of the run's failure list.
struct RunFailure {
    int32_t marca = 0;
    int stage = 0;  // the stage of CalcBrut, 0 outside it
    QString step;   // the step or routine
    int number = 0;
    QString text;
    bool stored = true;  // false: the employee's rows keep their previous results
};

// The run's own figures (PayRun::Timing).
struct RunTiming {
    double fetchMs = 0;
    double computeMs = 0;
    double storeMs = 0;
    int employees = 0;
    int stored = 0;
    // Of those stored, the employees whose month held no results before (its
    // gross pay as read empty or 0). When they are most of those stored, the
    // run was the month's first store: its tables' statistics are gathered again
    // at its end (stravon::RefreshStatistics), so that what runs next over the
    // month is planned on its rows.
    int firstStores = 0;
    // Of a run that stores its employees a group at a time (on PostgreSQL): the
    // groups whose statement failed, their employees then stored one by one.
    int groupsRedone = 0;
    // Of a run that stores its groups at once (on PostgreSQL): the milliseconds of the
    // groups' own statements, with the wait for their answers.
    double groupStoresMs = 0;
    // Each group the run closed, in order (also logged at debug level as it closes):
    // its employees, the milliseconds from its first employee to its commit, and of
    // them its employees' computations and its stores (theirs, and the group's own
    // statements on PostgreSQL); and whether it was stored: a group whose commit
    // failed, or that the run gave up because the working month moved meanwhile, is
    // timed too, its employees not stored.
    struct Group {
        int employees = 0;
        double ms = 0;
        double computeMs = 0;
        double storeMs = 0;
        bool stored = true;
    };
    std::vector<Group> groups;
};

}  // namespace corvalt::payrun
