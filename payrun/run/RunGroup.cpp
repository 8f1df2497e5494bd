#include "payrun/run/RunGroup.h"

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "payrun/MonthHold.h"
#include "payrun/run/RunSupport.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;
using hold::hearDirect;
using hold::HeldLine;
using runsupport::elapsedMs;
using runsupport::repaintNow;

RunGroup::RunGroup(RunState& run) : run_(run) {
    run_.group_ = this;
    if (!InArh) workingMonth_ = working_.Key();
}

RunGroup::~RunGroup() {
    // Left by an exception: finish did not run.
    if (!finished_) abandon();
    run_.group_ = nullptr;
}

void RunGroup::open() {
    // Inside a transaction of the caller, the employees' savepoints are its own.
    if (open_ || DBConn->InTransaction()) return;
    // Another program waiting to write gets in between two groups (SQLite).
    DBConn->YieldToWaitingWriters();
    DBConn->BeginTrans();
    open_ = true;
    openedAt_ = repaintNow();
    took_.start();
    storesMs_ = 0;
    computeMsAtOpen_ = run_.timing_.computeMs;
    storeMsAtOpen_ = run_.timing_.storeMs;
}

void RunGroup::await(Pending&& p) {
    pending_.push_back(std::move(p));
    if (stravon::engine::Engine* e = DBConn->engine()) e->pushSent();
}

size_t RunGroup::failedAwaiting() const {
    const stravon::engine::Engine* e = DBConn->engine();
    const int64_t mark = e ? e->failedSendMark() : 0;
    for (size_t k = 0; k < pending_.size(); ++k)
        if (mark != 0 && pending_[k].first.mark == mark) return k;
    return std::string::npos;
}

bool RunGroup::sliceFailed() const {
    const stravon::engine::Engine* e = DBConn->engine();
    const int64_t mark = e ? e->failedSendMark() : 0;
    return mark == kSliceMark || mark == kSliceHeldMark;
}

void RunGroup::sliceRefused() {
    std::vector<Staged> staged = std::move(staged_);
    staged_.clear();
    storesFailed(std::move(staged), false);
}

void RunGroup::sendHeld(int64_t mark) {
    stravon::engine::Engine* const e = DBConn->engine();
    bool sent = false;
    for (const Pending& m : pending_) {
        if (!m.staged) continue;
        // Those of a slice went with it.
        for (size_t k = sentUpTo_; k < staged_.size(); ++k) {
            Staged& s = staged_[k];
            if (s.store.marca != m.marca || s.held.empty() || s.heldSent) continue;
            if (e) e->setSendMark(m.first.mark);
            // Kept: undone with the group's savepoint (undoHeld), they are sent again.
            s.heldSent = true;
            myModSF::WriteHeldWrites({&s.held}, false);
            sent = true;
        }
    }
    if (sent && e) e->setSendMark(mark);
}

void RunGroup::answered(const std::function<void(const HeldLine&)>& hear) {
    std::vector<Pending> answered = std::move(pending_);
    pending_.clear();
    for (Pending& m : answered) {
        for (const HeldLine& h : m.first.held) hear(h);
        hold(std::move(m.notices));
    }
}

void RunGroup::redoFrom(size_t at) {
    std::vector<Pending> waiting = std::move(pending_);
    pending_.clear();
    std::vector<Pending> again;
    size_t stagedAgain = 0;
    for (size_t k = 0; k < waiting.size(); ++k) {
        if (k < at) {
            for (const HeldLine& h : waiting[k].first.held) hearDirect(h);
            hold(std::move(waiting[k].notices));
            continue;
        }
        // Computed again, he traces himself again: his first computation's records go.
        if (waiting[k].trace) {
            waiting[k].trace->computation.drop();
            waiting[k].trace->store.clear();
        }
        if (waiting[k].staged) {
            ++stagedAgain;
            --run_.timing_.stored;
            remove(waiting[k].marca);
        }
        again.push_back(std::move(waiting[k]));
    }
    if (again.empty()) return;
    staged_.erase(staged_.end() - qsizetype(std::min(stagedAgain, staged_.size())), staged_.end());
    run_.failures_.erase(
        run_.failures_.begin() + qsizetype(std::min(again.front().failuresFrom, run_.failures_.size())),
        run_.failures_.end());
    try {
        undoHeld();
    } catch (const corvalt::Error&) {
    }
    flush();
    const int32_t here = run_.rcsCalcSal->RecNo();
    {
        // Their traces follow those of the members before them, written by the stores'
        // run above, and come before the employee computed when one of them was found
        // refused, whose records are held meanwhile.
        struct Redone {
            modApp::HeldExecLog records;
            std::optional<modApp::ExecLogHold> hold;
            ~Redone() {
                hold.reset();
                records.write();
            }
        } redone;
        redone.hold.emplace(redone.records);
        for (Pending& m : again) {
            if (run_.stopAfterRedo_) break;
            run_.rcsCalcSal->setRecNo(m.row);
            m.record.restore();
            if (!run_.computeAgain(m.marca, m.first)) run_.stopAfterRedo_ = true;
        }
    }
    run_.rcsCalcSal->setRecNo(here);
}

void RunGroup::hold(std::vector<myModSF::Notice>&& notices) {
    for (myModSF::Notice& n : notices) notices_.push_back(std::move(n));
}

void RunGroup::showNotices() {
    const std::vector<myModSF::Notice> notices = std::move(notices_);
    notices_.clear();
    myModSF::NoticeLog::Show(notices);
}

void RunGroup::remove(int32_t marca) {
    members_.erase(std::remove(members_.begin(), members_.end(), marca), members_.end());
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [marca](const auto& k) { return k.first == marca; }),
                kept_.end());
}

void RunGroup::keep(int32_t marca, myModSF::HeldWrites&& held) {
    add(marca);
    if (!held.empty()) kept_.emplace_back(marca, std::move(held));
}

size_t RunGroup::firstHolding(const std::vector<Staged>& staged) const {
    for (size_t k = 0; k < pending_.size(); ++k) {
        if (!pending_[k].staged) continue;
        for (const Staged& s : staged)
            if (s.store.marca == pending_[k].marca && !s.held.empty() && !s.heldSent) return k;
    }
    return std::string::npos;
}

void RunGroup::writeKept() {
    if (kept_.empty()) return;
    std::vector<const myModSF::HeldWrites*> held;
    held.reserve(kept_.size());
    for (const auto& k : kept_) held.push_back(&k.second);
    myModSF::WriteHeldWrites(held);
    kept_.clear();
}

void RunGroup::commitWhenDue() {
    if (staging_ && (int(staged_.size()) >= groupEmployees() || repaintNow() - stagedAt_ >= kGroupMostMs))
        flush();
    else if (staging_ && slicing_ && holds() && int(staged_.size() - sentUpTo_) >= sliceEmployees())
        sendSlice();
    if (int(members_.size()) >= groupEmployees() || repaintNow() - openedAt_ >= kGroupMostMs) commit();
}

void RunGroup::beginStaging() {
    if (staging_) return;
    slicesUndone();
    staging_.emplace(*DBConn);
    stagedAt_ = repaintNow();
    // Where employees are undone often, running the staged journals again would
    // cost more than the savepoints: after a savepoint under which one was undone,
    // the next one begins with savepoints of their own too.
    holds_ = !undone_;
    undone_ = false;
}

void RunGroup::stage(ModSQLs::StagedStore store,
                     std::shared_ptr<const stravon::engine::EngineJournal> journal, size_t listAt,
                     size_t traceAt, myModSF::HeldWrites held) {
    staged_.push_back(Staged{std::move(store), std::move(journal), listAt, traceAt, std::move(held)});
}

void RunGroup::trace(std::shared_ptr<Traced> records) {
    traces_.push_back(std::move(records));
}

void RunGroup::writeHeldMembers() {
    if (held_.empty()) return;
    QElapsedTimer storing;
    storing.start();
    try {
        writeKept();
    } catch (const corvalt::Error&) {
        redoHeldMembers();
        return;
    }
    storesTook(storing);
    const std::vector<HeldMember> told = std::move(held_);
    held_.clear();
    for (const HeldMember& m : told) hold::HeldHost::Tell(m.said);
}

void RunGroup::tellHeldMembers() {
    for (HeldMember& m : held_) {
        hold::HeldHost::Tell(m.said);
        m.said.clear();
    }
}

void RunGroup::redoHeldMembers() {
    std::vector<HeldMember> members = std::move(held_);
    held_.clear();
    kept_.clear();
    try {
        DBConn->RollbackTrans();
    } catch (const corvalt::Error&) {
    }
    open_ = false;
    members_.clear();
    run_.failures_.erase(
        run_.failures_.begin() + qsizetype(std::min(members.front().failuresFrom, run_.failures_.size())),
        run_.failures_.end());
    run_.timing_.stored = members.front().storedFrom;
    open();
    {
        const myModSF::HoldNothing nothing;
        const int32_t here = run_.rcsCalcSal->RecNo();
        for (HeldMember& m : members) {
            if (run_.stopAfterRedo_) break;
            run_.rcsCalcSal->setRecNo(m.row);
            m.record.restore();
            if (!run_.computeAgain(m.marca, Unanswered{})) run_.stopAfterRedo_ = true;
        }
        run_.rcsCalcSal->setRecNo(here);
    }
    commit();
}

void RunGroup::flush() {
    if (!staging_) {
        writeHeldMembers();
        showNotices();
        writeTrace();
        return;
    }
    std::vector<Staged> staged = std::move(staged_);
    staged_.clear();
    stravon::engine::Engine* const engine = DBConn->engine();
    bool sendingHeld = false;
    try {
        // Those sent in slices wait for their answers only.
        std::vector<const ModSQLs::StagedStore*> stores;
        std::vector<const myModSF::HeldWrites*> held;
        unsent(staged, stores, held);
        QElapsedTimer storing;
        storing.start();
        {
            // The stores and then the held updates go bare, one after the other, and are
            // answered with the members' by one wait: a failure fails the group's
            // savepoint, rolled back to, and the first that failed is told by its mark.
            std::optional<stravon::DBBareStatements> bare;
            if (!DBConn->StatementsBare()) bare.emplace(*DBConn);
            // The stores' statements are the group's own, no member's.
            if (engine) engine->setSendMark(0);
            if (!stores.empty()) ModSQLs::StoreStaged(stores, false);
            if (!held.empty()) {
                if (engine) engine->setSendMark(kHeldMark);
                sendingHeld = true;
                myModSF::WriteHeldWrites(held, false);
                sendingHeld = false;
                if (engine) engine->setSendMark(0);
            }
            DBConn->WaitForSent();
        }
        storesTook(storing);
        staging_->Release();
        staging_.reset();
        slicesUndone();
        answered(&hearDirect);
        showNotices();
        writeTrace();
        return;
    } catch (const corvalt::Error&) {
    }
    storesFailed(std::move(staged), sendingHeld);
}

void RunGroup::unsent(const std::vector<Staged>& staged, std::vector<const ModSQLs::StagedStore*>& stores,
                      std::vector<const myModSF::HeldWrites*>& held) const {
    const size_t from = std::min(sentUpTo_, staged.size());
    stores.reserve(staged.size() - from);
    for (size_t k = from; k < staged.size(); ++k) {
        stores.push_back(&staged[k].store);
        if (!staged[k].held.empty() && !staged[k].heldSent) held.push_back(&staged[k].held);
    }
}

void RunGroup::storesTook(const QElapsedTimer& storing) {
    const double ms = elapsedMs(storing);
    storesMs_ += ms;
    run_.timing_.groupStoresMs += ms;
}

void RunGroup::sendSlice() {
    stravon::engine::Engine* const engine = DBConn->engine();
    QElapsedTimer storing;
    storing.start();
    try {
        std::vector<const ModSQLs::StagedStore*> stores;
        std::vector<const myModSF::HeldWrites*> held;
        unsent(staged_, stores, held);
        std::optional<stravon::DBBareStatements> bare;
        if (!DBConn->StatementsBare()) bare.emplace(*DBConn);
        if (engine) engine->setSendMark(kSliceMark);
        sentUpTo_ = staged_.size();
        ModSQLs::StoreStaged(stores, false);
        // What they held after their stores, as the group's end writes it.
        if (engine) engine->setSendMark(kSliceHeldMark);
        if (!held.empty()) myModSF::WriteHeldWrites(held, false);
        if (engine) {
            engine->setSendMark(0);
            engine->pushSent();
        }
        storesTook(storing);
        return;
    } catch (const corvalt::Error&) {
    }
    // Sending it read a failure (of a statement sent before, or of a slice): told as the
    // group's wait would have told it.
    if (engine) engine->setSendMark(0);
    std::vector<Staged> staged = std::move(staged_);
    staged_.clear();
    storesFailed(std::move(staged), false);
}

void RunGroup::storesFailed(std::vector<Staged> staged, bool sendingHeld) {
    stravon::engine::Engine* const engine = DBConn->engine();
    // The stores stood and the held updates' statements failed: the first bare failure
    // is one of theirs, or one of them raised where no bare statement had failed (an
    // engine that answers each at once).
    const bool bareFailed = engine && engine->bareStatementFailed();
    const bool heldRefused =
        bareFailed ? engine->failedSendMark() == kHeldMark || engine->failedSendMark() == kSliceHeldMark : sendingHeld;
    if (engine) engine->setSendMark(0);
    size_t at = failedAwaiting();
    if (at == std::string::npos && heldRefused && firstHolding(staged) != std::string::npos) {
        // A held update refused: whose is told by sending each member's alone, with his
        // mark, over the group's savepoint begun again. He and the members after him are
        // then computed again, guarded, and he meets his statement's failure as he would
        // have alone; the members before him are stored.
        staged_ = std::move(staged);
        staged.clear();
        try {
            undoHeld();
        } catch (const corvalt::Error&) {
        }
        if (staged_.empty()) {
            // Stored one by one already (a journal did not run again).
            answered(&hearDirect);
            showNotices();
            writeTrace();
            return;
        }
        try {
            std::optional<stravon::DBBareStatements> bare;
            if (!DBConn->StatementsBare()) bare.emplace(*DBConn);
            sendHeld(0);
            DBConn->WaitForSent();
        } catch (const corvalt::Error&) {
        }
        at = failedAwaiting();
        if (stravon::engine::Engine* e = DBConn->engine()) e->setSendMark(0);
        if (at == std::string::npos) {
            // None refused alone: the group's stores run again over what was sent.
            flush();
            return;
        }
        redoFrom(at);
        return;
    }
    if (at != std::string::npos) {
        staged_ = std::move(staged);
        redoFrom(at);
        return;
    }
    answered(&hearDirect);
    showNotices();
    storeAlone(staged);
    writeTrace();
}

void RunGroup::undoHeld() {
    holds_ = false;
    undone_ = true;
    std::exception_ptr failure;
    try {
        if (staging_ && staging_->IsOpen()) staging_->Rollback();
    } catch (...) {
        failure = std::current_exception();
    }
    staging_.reset();
    slicesUndone();
    staging_.emplace(*DBConn);
    try {
        for (const Staged& s : staged_) DBConn->ReplayJournal(*s.journal);
        // What they held and sent ahead went with the savepoint too.
        std::vector<const myModSF::HeldWrites*> sent;
        for (const Staged& s : staged_)
            if (s.heldSent) sent.push_back(&s.held);
        if (!sent.empty()) myModSF::WriteHeldWrites(sent);
    } catch (const corvalt::Error&) {
        const std::vector<Staged> staged = std::move(staged_);
        staged_.clear();
        storeAlone(staged);
    }
    if (failure) std::rethrow_exception(failure);
}

void RunGroup::commit() {
    flush();
    if (!open_) return;
    open_ = false;
    const int employees = int(members_.size());
    bool stored = true;
    QString failure;  // why the group was not stored
    if (monthMoved()) {
        failure = MonthHold::MonthMoved(GCf_A_s, GCf_L_s);
        kept_.clear();
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        for (const int32_t marca : members_)
            run_.list(marca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), 0, failure}, false);
        run_.timing_.stored -= employees;
        stored = false;
        run_.stopAfterRedo_ = true;
        Host().logWarn(failure, QStringLiteral("PayRun::RunGroup"));
    } else {
        bool committing = false;
        try {
            writeKept();
            staff::RunCheckpoint("group:stored");
            committing = true;
            DBConn->CommitTrans();
            staff::RunCheckpoint("group:committed");
        } catch (const corvalt::Error& e) {
            // Refused before the commit, what the group wrote goes whole: nothing of it
            // is half stored.
            kept_.clear();
            if (!committing) {
                try {
                    DBConn->RollbackTrans();
                } catch (const corvalt::Error&) {
                }
            }
            for (const int32_t marca : members_)
                run_.list(marca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()},
                          false);
            run_.timing_.stored -= employees;
            stored = false;
            failure = e.numberAndDescription();
        }
    }
    members_.clear();
    const RunTiming::Group figures{employees, elapsedMs(took_), run_.timing_.computeMs - computeMsAtOpen_,
                                   run_.timing_.storeMs - storeMsAtOpen_ + storesMs_, stored};
    run_.timing_.groups.push_back(figures);
    // The failure's text after the figures, none of its characters taken for a place
    // of the figures.
    const QString line = QStringLiteral("Grupul %1: %2 salariati%3 in %4 ms (calcul %5 ms, salvare %6 ms)")
                             .arg(run_.timing_.groups.size())
                             .arg(figures.employees)
                             .arg(figures.stored ? QString() : QStringLiteral(" nesalvati"))
                             .arg(figures.ms, 0, 'f', 1)
                             .arg(figures.computeMs, 0, 'f', 1)
                             .arg(figures.storeMs, 0, 'f', 1);
    Host().logDebug(figures.stored ? line : line + QStringLiteral(": ") + failure,
                    QStringLiteral("PayRun::RunGroup"));
}

bool RunGroup::monthMoved() {
    if (InArh) return false;
    try {
        return working_.Key() != workingMonth_;
    } catch (const corvalt::Error&) {
        // The commit that follows tells what failed.
        return false;
    }
}

void RunGroup::finish(int32_t lastMarca) {
    finished_ = true;
    flush();
    commit();
    try {
        if (DBConn && DBConn->InTransaction()) DBConn->WaitForSent();
    } catch (const corvalt::Error& e) {
        run_.list(lastMarca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()},
                  false);
    }
    members_.clear();
}

int& RunGroup::groupEmployees() {
    static int employees = kGroupEmployees;
    return employees;
}

void RunGroup::setGroupEmployees(int employees) {
    groupEmployees() = employees > 0 ? employees : kGroupEmployees;
}

namespace {
int sliceSet = 0;
}

int RunGroup::sliceEmployees() {
    return sliceSet > 0 ? sliceSet : std::max(kSliceLeast, (groupEmployees() + kGroupSlices - 1) / kGroupSlices);
}

void RunGroup::setSliceEmployees(int employees) {
    sliceSet = std::max(employees, 0);
}

void RunGroup::abandon() {
    try {
        // What the held members told is told: the group goes whole, listed below.
        const std::vector<HeldMember> told = std::move(held_);
        held_.clear();
        for (const HeldMember& m : told) hold::HeldHost::Tell(m.said);
        showNotices();
        writeTrace();
    } catch (...) {
    }
    try {
        if (!open_) {
            // The caller decides what becomes of the employees computed: their stores run.
            flush();
            if (DBConn && DBConn->InTransaction()) DBConn->WaitForSent();
            return;
        }
        staged_.clear();
        kept_.clear();
        slicesUndone();
        try {
            staging_.reset();
        } catch (...) {
        }
        open_ = false;
        DBConn->RollbackTrans();
    } catch (...) {
    }
    for (const int32_t marca : members_)
        run_.list(marca, myModSF::StepFailure{0, QStringLiteral("ROLLBACK"), 0, kGroupUndone}, false);
    run_.timing_.stored -= int(members_.size());
    members_.clear();
}

void RunGroup::writeTrace() {
    std::vector<std::shared_ptr<Traced>> traces = std::move(traces_);
    traces_.clear();
    for (const std::shared_ptr<Traced>& t : traces) {
        Traced& e = *t;
        {
            const modApp::ExecLogHold into(e.computation);
            const size_t n = std::min(e.storeUpTo, e.store.size());
            for (size_t k = 0; k < n; ++k) modApp::WriteExecLogLater(std::move(e.store[k]));
        }
        e.computation.write();
    }
}

void RunGroup::storeAlone(const std::vector<Staged>& staged) {
    ++run_.timing_.groupsRedone;
    if (staging_ && staging_->IsOpen()) staging_->Rollback();
    staging_.reset();
    slicesUndone();
    size_t listed = 0;  // refused so far: each moves the later places by one
    for (const Staged& s : staged) {
        int failedTable = -1;  // his journal
        try {
            stravon::DBSavepoint unit(*DBConn);
            if (s.journal) DBConn->ReplayJournal(*s.journal);
            ModSQLs::StoreStagedOne(s.store, &failedTable);
            if (!s.held.empty()) myModSF::WriteHeldWrites({&s.held});
            unit.Release();
        } catch (const corvalt::Error& e) {
            // His trace holds his store up to the first statement of the table refused.
            if (s.traceAt < traces_.size())
                traces_[s.traceAt]->storeUpTo = failedTable < 0 ? 0 : size_t(2 * failedTable + 1);
            run_.storeFailed(s.store.marca, e, s.listAt + listed);
            ++listed;
        }
    }
}

}  // namespace corvalt::payrun
