/*
 * Ends an employee's writes in one of two ways. With a savepoint of his own, the calls pass to it;
 * held by his group, a unit only marks itself ended and leaves the undoing to RunGroup::undoHeld.
 * The journal stops once, and later calls of end return what was kept.
 */
#include "payrun/run/RunUnit.h"

#include <exception>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "payrun/run/RunGroup.h"
#include "shell/Globals.h"

namespace corvalt::payrun {

WriteJournal::WriteJournal() : on_(DBConn->BeginJournal()) {}

WriteJournal::~WriteJournal() {
    end();
}

std::shared_ptr<const stravon::engine::EngineJournal> WriteJournal::end() {
    if (on_) {
        on_ = false;
        kept_ = DBConn ? DBConn->EndJournal() : nullptr;
    }
    return kept_;
}

void WriteJournal::discard() {
    end();
    kept_.reset();
}

RunUnit::RunUnit(stravon::DBConnection& conn, RunGroup* within) : within_(within) {
    own_.emplace(conn);
}

// The exceptions in flight are counted now, so that the destructor undoes only for one thrown
// later, not for one already unwinding.
RunUnit::RunUnit(RunGroup& group) : group_(&group), exceptionsAtStart_(std::uncaught_exceptions()) {}

RunUnit::~RunUnit() noexcept(false) {
    if (!group_ || !open_ || std::uncaught_exceptions() <= exceptionsAtStart_) return;
    open_ = false;
    try {
        group_->undoHeld();
    } catch (...) {
        // The exception on its way is the one the caller hears of.
    }
}

void RunUnit::Release() {
    if (own_) {
        own_->Release();
        return;
    }
    end();
}

void RunUnit::Rollback() {
    if (own_) {
        own_->Rollback();
        if (within_) within_->noteUndone();
        return;
    }
    end();
    group_->undoHeld();
}

void RunUnit::Abandon() {
    if (own_) {
        own_->Rollback();
        return;
    }
    end();
}

// For a unit alone: on a held one value() throws std::bad_optional_access.
void RunUnit::ReleaseDeferred(std::function<void(const corvalt::Error&)> onFailure) {
    own_.value().ReleaseDeferred(std::move(onFailure));
}

// A held unit ends once; a second end raises error 4002.
void RunUnit::end() {
    if (!open_) stravon::RaiseDBError(4002, QStringLiteral("PayRun::RunUnit"));
    open_ = false;
}

}  // namespace corvalt::payrun
