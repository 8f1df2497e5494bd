// What the run and its group of employees share: the run's list of failures, its
// figures (RunResults.h), the month's rows and the member's record as read, and what the group asks of
// the run (a member computed again, a refused store).
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/DBRecordCopy.h"
#include "data/DBRecordset.h"
#include "payrun/CalcBrut.h"
#include "payrun/RunResults.h"
#include "payrun/run/RunHostHold.h"
#include "platform/value/Error.h"

namespace corvalt::payrun {

class RunGroup;

// The current record's cells as the month read them: the store writes only what the
// computation changed, and a computation done again starts from the same record.
class RecordCopy {
public:
    explicit RecordCopy(stravon::DBRecordset& rs) : rs_(rs), cells_(rs) {}
    const stravon::DBRecordCopy& cells() const { return cells_; }
    void restore() const { cells_.restore(rs_); }

private:
    stravon::DBRecordset& rs_;
    stravon::DBRecordCopy cells_;
};

// In a grouped run, what a member's computation left to his group's answers: his
// statements' answers are then read with the group's, his log lines held until they are.
struct Unanswered {
    bool deferred = false;             // his answers are read with the group's
    int64_t mark = 0;                  // of his statements (Engine::setSendMark)
    std::vector<hold::HeldLine> held;  // his log lines, heard once he is answered
    int heard = 0;                     // of his host calls, those the host heard already
    std::vector<int> answers;          // of the message boxes the host heard
};

// The run as its group of employees sees it (PayRun is it).
class RunState {
public:
    RunState() = default;
    virtual ~RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // The run's rows; the plug-in reads and rewrites the current one.
    std::shared_ptr<stravon::DBRecordset> rcsCalcSal;

protected:
    friend class RunGroup;
    void list(int32_t marca, const myModSF::StepFailure& f, bool stored);
    // A member computed again from his record as read, in a unit of his own, and stored
    // alone. False when the run must stop.
    virtual bool computeAgain(int32_t marca, const Unanswered& first) = 0;
    // An employee's store refused, listed at `at` of the run's list.
    virtual void storeFailed(int32_t marca, const corvalt::Error& e, size_t at) = 0;

    std::vector<RunFailure> failures_;
    RunTiming timing_;
    bool stopAfterRedo_ = false;  // a computation done again stopped the run
    RunGroup* group_ = nullptr;   // the group the employees join, while the loop runs
};

}  // namespace corvalt::payrun
