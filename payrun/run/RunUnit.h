// The unit of work of one employee of the run, and the journal of his writes in a
// grouped run.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/DBSavepoint.h"
#include "platform/value/Error.h"

namespace stravon {
class DBConnection;
}
namespace stravon::engine {
class EngineJournal;
}

namespace corvalt::payrun {

class RunGroup;

// The journal of an employee's writes in a grouped run (DBConnection::BeginJournal),
// from his computation's first statement to its end; ended whatever way he leaves.
class WriteJournal {
public:
    WriteJournal();
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;
    // Once: what it holds, null when it could not hold everything that ran.
    std::shared_ptr<const stravon::engine::EngineJournal> end();
    // Ended and dropped: the computation is done again.
    void discard();

private:
    bool on_;
    std::shared_ptr<const stravon::engine::EngineJournal> kept_;
};

// An employee's unit of work. Alone, a savepoint of his own. Held by his group (a
// grouped run) nothing of it goes to the server: it is the group's savepoint and the
// journals of the members staged before him, and undoing it undoes his writes alone
// (RunGroup::undoHeld). A held unit is only ever kept by staging his store: what
// he wrote is then in his own journal.
class RunUnit {
public:
    // `within`: the group whose savepoint his own is under, told when it is rolled back.
    explicit RunUnit(stravon::DBConnection& conn, RunGroup* within = nullptr);
    explicit RunUnit(RunGroup& group);
    // Left by an exception, a unit held by the group is undone as a savepoint of his
    // own is rolled back.
    ~RunUnit() noexcept(false);
    RunUnit(const RunUnit&) = delete;
    RunUnit& operator=(const RunUnit&) = delete;

    bool Held() const { return group_ != nullptr; }
    bool OwnsTransaction() const { return own_ && own_->OwnsTransaction(); }
    void Release();
    void Rollback();
    // Held by the group, his writes went with its savepoint rolled back to already
    // (RunGroup::redoFrom): the unit ends; alone, it is rolled back.
    void Abandon();
    void ReleaseDeferred(std::function<void(const corvalt::Error&)> onFailure);

private:
    void end();
    std::optional<stravon::DBSavepoint> own_;
    RunGroup* within_ = nullptr;
    RunGroup* group_ = nullptr;
    bool open_ = true;
    int exceptionsAtStart_ = 0;
};

}  // namespace corvalt::payrun
