// The payroll run: recomputes and stores every employee of the open month (the
// working month, or an archived one while it is consulted), one after the other in
// employee-number order, each whole or not at all (a unit of work of his own in the
// transaction of a group of employees), and keeps the list of what failed on the way. The recalculation
// window drives it; so do the tests and the benchmark, headless.
//
// Per employee: the rule plug-in's xReCalc, CalcBrut, xReCalc again, the planned
// deductions, the deductions made from Disponibil + premspec, the rest to pay, and
// the store (UpdCalcBrut). An employee whose month cannot be complete (CalcBrut ended
// in stages 1 to 9, a store statement failed) is not stored: his rows keep the
// previous computation's results and the list names him. CalcBrut's stop signal
// (999) ends the run with the current employee unstored.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/DBSavepoint.h"
#include "pay/Notices.h"
#include "pay/PayRecord.h"
#include "payrun/CalcBrut.h"
#include "payrun/DeductionWarnings.h"
#include "payrun/EmployeeComputation.h"
#include "payrun/RunResults.h"
#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::plugins {
class IParticCalcBrut;
}
namespace corvalt::shell::modApp {
class HeldExecLog;
}

namespace corvalt::payrun {

class MonthHold;
class RecordCopy;
class RunGroup;
class RunUnit;
class WriteJournal;
struct Unanswered;

// Refused: another session holds the month (MonthHold), or it is no longer the unit's
// working month; the clerk was told which.
enum class RunEnd { Finished, Stopped, NoRecordset, NoRows, Refused };

// A failure as the run's log and the pay sheet's box give it: "Marca <m>: etapa <s>,
// <step> [<number>] <text>", with " - nesalvat" when the employee was not stored.
QString FailureLine(const RunFailure& f);

class PayRun {
    // What the run's group of employees sees of it (a RunState, payrun/run/): one of the
    // run's internals, made and held by the run alone, so that no caller reaches it.
    // First of the members: those below are its parts.
    class State;
    std::unique_ptr<State> state_;

public:
    PayRun();
    ~PayRun();
    PayRun(const PayRun&) = delete;
    PayRun& operator=(const PayRun&) = delete;

    // The run's rows; the plug-in reads and rewrites the current one.
    std::shared_ptr<stravon::DBRecordset>& rcsCalcSal;

    // The rule plug-in of the unit, or none.
    void setPlugin(corvalt::plugins::IParticCalcBrut* plugin) { plugin_ = plugin; }

    // The window's two message lines and progress bar; unset, nothing is shown.
    std::function<void(int line, const QString& text)> onExpl;
    std::function<void(float percent)> onProgress;

    // Before the run, in the working month only: the centralisation of the daily
    // timesheets (edition 252), then the removal of the unit's salary rows of other
    // months that the archive already holds, in one transaction. Rows without their
    // archive copy are kept and listed. The month is held from here to the run's end
    // (MonthHold); refused, nothing is done and the run that follows is refused too.
    void PreSteps();
    // Whether the month can be held now, asked before anything is asked of the clerk:
    // false when another session holds it or it was closed meanwhile, the clerk told so
    // as a run is refused. Holds nothing afterwards: the run takes the month itself.
    bool MonthFree();
    // The run itself; the catalogue snapshot is read again first. Its failure list
    // starts with the one of the pre-steps that ran just before. It holds the month
    // while it runs (MonthHold): another session holding the month, or the month
    // closed meanwhile (its unit row archived), the clerk is told so and the run is
    // refused. Each group's commit reads the unit's working month first: moved on since
    // the run began, the group is undone and the run stops.
    RunEnd Run();

    const std::vector<RunFailure>& Failures() const { return failures_; }
    // Writes the list to the log at warning level.
    void LogFailures() const;
    // The employees a run that went to its end names for their personal deduction
    // (EmployeesWithoutDeduction, over the rows it stored), also written to the log at
    // warning level; empty after a run that stopped.
    const std::vector<DeductionWarning>& DeductionWarnings() const { return deductionWarnings_; }

    // The run's own figures.
    using Timing = RunTiming;
    const Timing& timing() const { return timing_; }

    // The run's query of the month in force (the working month or the archive), with "?"
    // for the unit, the year and the month: the columns the run computes with and those
    // `plugin` names (runcolumns::Selected), as the session's catalogue snapshot last
    // read the tables.
    static QString QueryText(const corvalt::plugins::IParticCalcBrut* plugin = nullptr);

    // For the tests: on, the run does everything without its shortcuts (every
    // catalogue answer a probe of the server, every statement composed as text and
    // run so, no value kept from one employee to the next, the trace written before
    // each call returns), so that its results can be compared with the usual run's.
    static void SetLiteralMode(bool on);
    static bool LiteralMode();

    // The clock the status text and the bar are paced by (at most one repaint each
    // 100 of its milliseconds): the machine's steady clock, unless a test sets its
    // own; an empty function puts the steady clock back.
    using RepaintClock = std::function<int64_t()>;
    static void SetRepaintClock(RepaintClock clock);

    // The employees with debts or sick-leave certificates the run reads at a time, to
    // know whose statements over them it need not send (myModSF::EmployeeRowsScope);
    // 0 puts the usual number back. Without a rule plug-in only: a plug-in may add
    // such rows while the run goes on.
    static void SetEmployeeRowsStretch(int employees);

    // The employees whose stores one transaction commits together (besides the commit
    // every second of the repaints' clock); 0 puts the usual 256 back. For the tests,
    // to put a group's first and last employee where they want them.
    static void SetGroupEmployees(int employees);
    // The employees of a group whose stores go to the server together while the members
    // after them are computed (RunGroup::sendSlice); 0 puts the usual size back. For the
    // tests, to have a failure met while later members are computed.
    static void SetSliceEmployees(int employees);

private:
    // The state's parts the run reads and writes.
    std::vector<RunFailure>& failures_;
    RunTiming& timing_;
    bool& stopAfterRedo_;  // a computation done again stopped the run
    RunGroup*& group_;     // the group the employees join, while the loop runs
    // A failure of `marca` added to the list.
    void list(int32_t marca, const myModSF::StepFailure& f, bool stored);
    // After a run to the end: the month's mark of a law step after its computation goes
    // (schema/LawRedo.h) when every employee was stored.
    void clearLawRedo();

    void expl(int line, const QString& text) const;
    // One employee; false when the run must stop.
    bool employee(const myModSF::PayRecord& rec, int32_t marca);
    // An employee's store that the engine answered after his unit was released (the
    // next employee's first command, the group's commit, or the end of the loop in the
    // caller's transaction): his unit is undone; he is listed where his own failures
    // would have been, and reported as a failed store. Only ever heard while the
    // loop's group lives (RunGroup).
    void storeFailed(int32_t marca, const corvalt::Error& e);
    // The same, listed at `at` of the list.
    void storeFailed(int32_t marca, const corvalt::Error& e, size_t at);
    // The employee's computation (ComputeEmployee), its statements run bare where the
    // engine can (DBBareStatements) and done again guarded, in a new `unit` and from
    // `record` (the current record as read), when one of them failed. Without
    // `record` it runs guarded. `unit`: the employee's unit of work (RunUnit). In a
    // grouped run, `journal` is the journal of the computation's writes (null when it
    // could not hold them all): such a computation is done again guarded as well, the
    // group's stores run first so that he is stored alone; and `unanswered`, given, is
    // what a member's computation left to his group's answers: his statements' answers
    // are then read with the group's, his log lines held until they are, and should one
    // of them have failed he is computed again (RunGroup::redoFrom).
    EmployeeComputation compute(const myModSF::PayRecord& rec, int32_t marca, const RecordCopy* record,
                                std::optional<RunUnit>& unit, std::optional<stravon::DBBareStatements>& bare,
                                WriteJournal* journal, Unanswered* unanswered = nullptr);
    // The answers of the group's members not yet answered, read: their log lines heard in
    // order, or the refused one and those after him computed again. False when the last
    // of them (the employee being stored) was computed again.
    bool answerGroup();
    // A member computed again from his record as read (RunGroup::redoFrom), guarded, in
    // a unit of his own, and stored alone; `first` tells what the host heard of his first
    // computation. False when the run must stop.
    bool computeAgain(int32_t marca, const Unanswered& first);
    bool redoing_ = false;                        // computeAgain runs
    const Unanswered* replay_ = nullptr;          // its first computation, while it runs
    int64_t lastMark_ = 0;                        // the statements' mark of the last computation sent bare
    const myModSF::PayRecord* record_ = nullptr;  // the run's record, while the loop runs
    bool hearingStore_ = false;                   // storeFailed runs: what it tells the host is its own
    // The notices of the employee being computed (myModSF::Notice), kept instead of shown
    // while he is computed on: shown when his computation is answered, or held by his
    // group until its stores run.
    std::vector<myModSF::Notice> notices_;
    // Traced in a grouped run, the records of the employee being computed (PayRun::employee).
    modApp::HeldExecLog* traced_ = nullptr;

    bool grouped_ = false;       // the stores wait for their group's statement
    size_t deferredListAt_ = 0;  // where a failure of the store not yet answered is listed

    corvalt::plugins::IParticCalcBrut* plugin_ = nullptr;
    std::vector<DeductionWarning> deductionWarnings_;
    bool keepList_ = false;             // PreSteps ran: Run adds to its list
    // Holds the month from PreSteps or Run to the run's end; told, a refusal.
    bool holdMonth();
    std::unique_ptr<MonthHold> hold_;
    bool refused_ = false;  // PreSteps was refused: so is the run after it
    std::optional<MonthParams> month_;  // the month's parameters, built once at the start of Run
};

}  // namespace corvalt::payrun
