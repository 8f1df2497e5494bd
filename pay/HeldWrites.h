// The few updates of one column by its row's key that an employee's computation makes
// in the payroll run (his leave profile, his debts' planned and paid instalments, his
// dependants' count): while the run holds them, none goes to the engine as the
// computation makes it. Each is held for the current employee; the run hands the
// employee's held updates to his group once his month is kept (TakeHeldWrites), and the
// group writes those of all its members in one statement per column (WriteHeldWrites)
// before it commits. A computation begun again (NextEmployee) drops what the one before
// held, so that an employee undone leaves nothing behind.
//
// The computation reads what it wrote from the run's copies (the leave profile as the
// month's read has it, the debts' copy, the pay record), never from the tables: the run
// holds only where those copies answer (EmployeeRowsKept) and in the working month.
#pragma once

#include <vector>

#include "platform/value/Value.h"

namespace corvalt::pay::myModSF {

enum class HeldColumn {
    LeaveProfile,  // p<ConcStat>.CoEf, by Marca
    DebtPlan,      // p<Datorii>.Rata_Plan, by IdDato
    DebtPaid,      // p<Datorii>.Rata_Plat, by IdDato
    Dependants,    // p<Corvalt>.NrPrsIntr, by Marca
};

struct HeldWrite {
    HeldColumn column;
    corvalt::Value key;
    corvalt::Value value;
};
using HeldWrites = std::vector<HeldWrite>;

// Opened by the payroll run for its loop where its groups write what is held; nested
// scopes are one.
class HeldWritesScope {
public:
    HeldWritesScope();
    ~HeldWritesScope();
    HeldWritesScope(const HeldWritesScope&) = delete;
    HeldWritesScope& operator=(const HeldWritesScope&) = delete;
};

// Opened by the payroll run where its computations run guarded and their group can still
// undo them all (SQLite, in the run's own transaction): the updates are held without bare
// statements. Should the group's statements fail, the group is rolled back and computed
// again under a HoldNothing, each statement run as ever.
class GuardedHoldScope {
public:
    GuardedHoldScope();
    ~GuardedHoldScope();
    GuardedHoldScope(const GuardedHoldScope&) = delete;
    GuardedHoldScope& operator=(const GuardedHoldScope&) = delete;
};

// Nothing is held while it lives: the computations done again after a refusal.
class HoldNothing {
public:
    HoldNothing();
    ~HoldNothing();
    HoldNothing(const HoldNothing&) = delete;
    HoldNothing& operator=(const HoldNothing&) = delete;
};

// True while the run holds the updates: a scope is open, the computation runs bare or a
// guarded hold is open (a guarded one done again after a failure runs each statement as
// ever), the run's copies answer for the current employee's rows, and the month is the
// working one.
bool HoldingWrites();
// True while a guarded hold is open and nothing stops it.
bool HoldingGuarded();
// Holds the update of `column` on the row of `key` to `value` for the current employee;
// false when nothing is held (the caller runs its statement). A later update of the same
// row and column replaces it.
bool HoldWrite(HeldColumn column, const corvalt::Value& key, const corvalt::Value& value);
// The current employee's held updates, taken: his computation is kept.
HeldWrites TakeHeldWrites();
// The current employee's held updates dropped (a computation begun again, an undone one).
void DropHeldWrites();
// The current employee's held updates written now, where the run's copies stop answering
// for him (his debts read by their statements again); held again should that fail.
void WriteHeldNow();
// The current employee's held updates sent now, answered with what the caller waits for next.
void SendHeldNow();
// The updates of `members` in one statement per column (the last update of a row counting;
// a debt's planned and paid instalments in one, on SQLite where their rows fit one),
// sent together and answered at once; raises the first failure. Run inside the caller's
// unit, bare or guarded as the caller chose: a failure leaves it to be rolled back.
// `wait` false: sent only, answered with what the caller waits for next.
void WriteHeldWrites(const std::vector<const HeldWrites*>& members, bool wait = true);

}  // namespace corvalt::pay::myModSF
