// The run's unit of work: the group of employees whose stores one transaction
// commits together.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DBSavepoint.h"
#include "pay/HeldWrites.h"
#include "pay/Notices.h"
#include "payrun/MonthHold.h"
#include "payrun/run/RunHostHold.h"
#include "payrun/run/RunState.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"

namespace stravon::engine {
class EngineJournal;
}

namespace corvalt::payrun {

// The employees stored one after the other share a transaction, committed every
// kGroupEmployees employees, or after kGroupMostMs milliseconds of the run's clock on a
// machine so slow that a group would hold the other clerks' writes longer: each employee
// stays whole or goes whole in a savepoint of his own within it, and a commit per
// employee would cost more than his computation. The group is not paced by the
// repaints: a busy machine makes as many groups as an idle one, each paying its
// statements and its commit once, and the status, the bar and a cancel (heard between
// two employees) answer as ever. A commit that fails lists every employee of its group
// as not stored.
//
// A store the server has not answered yet (DBSavepoint::ReleaseDeferred) refers to
// the run and to its group: the group is the run's for as long as it lives, and
// every such answer is heard before it ends (finish, at the loop's end), or goes
// with the group's rollback, its employees listed as not stored.
//
// In a grouped run (PostgreSQL, traced or not) an employee's store waits for his
// group's: his unit is held by the group (RunUnit), his computation's writes in
// the group's own savepoint after those of the members staged before him and in a
// journal of their own, and the group's stores run as one statement per table before
// it commits. Should that statement fail, the group's savepoint
// is rolled back to and each employee is done again alone, in a unit of his own: his
// computation's writes (their journal) and his store. A refused employee thus keeps
// every row as it was, is listed and reported as a refused store is, and the others
// are stored.
//
// What a member's bare computation held of its updates (myModSF::HeldWrites: his leave
// profile, his debts' instalments, his dependants' count) goes with his staged store,
// written by the group's statements (one a column) after its stores, answered with
// them and with the members' by one wait. Should one of them fail (their own mark
// tells), the members waiting from the first who held one are computed again from
// their records (redoFrom), guarded: each statement of theirs runs as ever, and the refused
// member meets its failure in his own computation, as he would have alone. A member kept
// outside the group's savepoint has his held updates written before the group commits,
// whose failure is the commit's.
//
// A member's computation sends its statements bare and does not wait for their answers
// (the leave profile's update, the dependants' count): they are read with his group's,
// at the latest by its stores' statement, so that a group costs one wait for the
// server, not one per member. Until then he waits among the group's unanswered members
// with his record as read, his log lines, his notices and, traced, his trace's records
// (those of what he sent among them, in their places). Should one of his statements
// have failed (the engine tells whose by its mark), the members before him are answered
// and stored, and he and those after him are computed again from their records, each in
// a unit of his own, as if their computations had failed at once (redoFrom).
//
// On SQLite the computations run guarded, and in the run's own transaction the members'
// updates are held all the same (myModSF::GuardedHoldScope): each member is stored in a
// unit of his own, what he held is written by the group's statements before it commits,
// and what he told the host is kept until then (a question asked at once, the group's
// statements run first). Should they fail, the group's transaction is rolled back, what
// its members told dropped, and each is computed again from his record, holding
// nothing: the refused member meets his statement's failure as he would have alone,
// and the others are stored. (What was told before a question is told again then.)
class RunGroup {
public:
    explicit RunGroup(RunState& run);
    ~RunGroup();
    RunGroup(const RunGroup&) = delete;
    RunGroup& operator=(const RunGroup&) = delete;

    void open();
    // Whether the group's stores may go to the server a slice at a time while its later
    // members are computed (sendSlice): only where every member is computed with his
    // statements bare and answered with the group's (no plug-in, the record
    // as read kept).
    void sliceStores(bool on) { slicing_ = on; }
    void add(int32_t marca) { members_.push_back(marca); }
    // A member stored outside the group's savepoint (alone, in a unit of his own) and
    // what his computation held (myModSF::HeldWrites), written by the group's statements
    // before it commits.
    void keep(int32_t marca, myModSF::HeldWrites&& held);

    // Traced, an employee's records (his computation's, then what his store traces once
    // it stands), kept until the group's stores ran, in employee order: written then,
    // his store's up to the statement that failed should it be refused. A member
    // waiting for his answers shares his with the group: computed again, he traces
    // himself again and these are dropped.
    struct Traced {
        modApp::HeldExecLog computation;
        std::vector<std::function<QString()>> store;
        size_t storeUpTo = std::string::npos;  // of `store`, written; npos: all
    };
    // A member whose statements' answers are read with the group's.
    struct Pending {
        int32_t marca;
        int32_t row;  // his record among those the month read holds
        RecordCopy record;
        Unanswered first;
        std::vector<myModSF::Notice> notices;
        size_t failuresFrom;  // his entries of the run's list, from here to its end
        bool staged = false;  // his store is the last staged, he is counted stored
        std::shared_ptr<Traced> trace;  // traced, his records
    };
    // His statements go to the server at once, which runs them while the next member
    // is computed.
    void await(Pending&& p);
    Pending& lastAwaiting() { return pending_.back(); }
    bool awaits() const { return !pending_.empty(); }
    // The member waiting whose statement failed first, as the engine tells by its
    // mark (Engine::failedSendMark); npos when none of theirs did.
    size_t failedAwaiting() const;
    // The first failure the engine tells is that of a slice of the group's stores or
    // of what its members held (sendSlice): what the members computed after it sent met
    // the failed transaction, and only their journals tell what they wrote.
    bool sliceFailed() const;
    // Such a failure met by a member's wait, or by a wait for one of his group's
    // statements: told as the group's wait tells its stores' failure (flush), the
    // members staged so far stored each alone or from the refused one on computed
    // again; the member who met it is then computed again alone.
    void sliceRefused();
    // Before the members waiting are answered ahead of the group's stores: what each
    // held goes now, with his mark, so that the answers read tell whose update failed
    // (failedAwaiting). `mark`: the mark the statements sent next carry again.
    void sendHeld(int64_t mark);
    // The members waiting were answered: their log lines heard through `hear`, their
    // notices held in order.
    void answered(const std::function<void(const hold::HeldLine&)>& hear);
    // A statement of the member `at` among those waiting failed: the members before him
    // were answered (heard now, their stores kept and run first); from him on each is
    // computed again from his record as read, in a unit of his own, and stored alone.
    // What they wrote goes with the group's savepoint, rolled back to. A failure of
    // that rollback is the one being answered.
    void redoFrom(size_t at);
    // An employee's notices, shown when the group's stores run (before any of their
    // failures is told), after those of the members before him.
    void hold(std::vector<myModSF::Notice>&& notices);
    // The notices held, shown in order.
    void showNotices();
    void remove(int32_t marca);
    void commitWhenDue();
    // Before an employee's unit in a grouped run: the group's savepoint, if not open.
    void beginStaging();
    // Whether the group holds its next employee's unit (RunUnit): not once one
    // was undone under this savepoint, so that the members staged before him run again
    // once at most; the employees after him have savepoints of their own until it ends.
    bool holds() const { return holds_ && staging_; }
    // An employee's own savepoint rolled back under the group's.
    void noteUndone() { undone_ = true; }
    // `traceAt`: where his trace's records will be among the group's (traceAt), npos
    // untraced.
    // `held`: what his computation held, written with the group's stores.
    void stage(staff::ModSQLs::StagedStore store,
               std::shared_ptr<const stravon::engine::EngineJournal> journal, size_t listAt,
               size_t traceAt = std::string::npos, myModSF::HeldWrites held = {});
    // Traced, an employee's records (Traced), kept in employee order.
    size_t traceEntries() const { return traces_.size(); }
    void trace(std::shared_ptr<Traced> records);
    // The stores waiting for the group's statement, run, and the answers of the members
    // waiting read with them; the group's savepoint ends.
    void flush();
    // An employee's unit held by the group undone (RunUnit): what he wrote since
    // the members staged before him goes with the group's savepoint, rolled back to
    // and begun again, and their journals run again in order. The failure of the
    // rollback (what was sent, answered first) is raised once they did. Should one of
    // them not run again, the group is stored one employee at a time, as when its
    // statement fails.
    void undoHeld();
    // The group's stores run and its transaction committed; its figures go to the
    // run's Timing and to the log at debug level. In the working month the commit
    // first reads the unit's working month again: moved on since the run began
    // (monthMoved), the group is rolled back, its employees listed as not stored, and
    // the run stops.
    void commit();
    // The loop's end: the group is committed when it is the run's own (the commit
    // reads the last store's answer first); in the caller's transaction the last
    // store's answer is read here, while the run can still hear it. A failure of that
    // reading is listed with `lastMarca`.
    void finish(int32_t lastMarca);

    // Guarded hold (SQLite): every employee computed in the group's transaction, his
    // record as read, what he told the host, and where the run's list and stored count
    // stood before him.
    struct HeldMember {
        int32_t marca;
        int32_t row;
        RecordCopy record;
        std::vector<hold::HeldHost::Said> said;
        size_t failuresFrom;
        int storedFrom;
    };
    void holdGuarded() { guarded_ = true; }
    bool holdsGuarded() const { return guarded_ && myModSF::HoldingGuarded(); }
    bool holdsMembers() const { return !held_.empty(); }
    void heldMember(HeldMember&& m) { held_.push_back(std::move(m)); }
    // The members' held updates written and what they told, told; refused, the group is
    // computed again.
    void writeHeldMembers();
    // What the held members told, told now (a question is asked): should the group be
    // computed again, they tell it again.
    void tellHeldMembers();

    static int& groupEmployees();
    static void setGroupEmployees(int employees);
    // A slice's members (sendSlice): kGroupSlices to a group, kSliceLeast at least, or
    // as set (0: so again).
    static int sliceEmployees();
    static void setSliceEmployees(int employees);

private:
    // Nothing of the run's own group is kept: its rollback drops a store not yet
    // answered unheard, so each of its employees is listed as not stored. In the
    // caller's transaction, what the run sent is answered now (the caller decides
    // what becomes of his transaction).
    void abandon();
    // The run is in the working month and the unit's working month is another now than
    // when the run began (WorkingMonth).
    bool monthMoved();
    WorkingMonth working_;
    int32_t workingMonth_ = 0;

    // Two groups fill one chunk of the month's read (its 512 rows, DBAsideRead), whose end
    // answers the members waiting (their records go with it): a group that a chunk's end
    // cut in two would pay its stores' statements twice.
    static constexpr int kGroupEmployees = 256;
    // The mark of the group's held updates' statements (Engine::setSendMark): no
    // member's, whose marks count up from 1, nor the stores' (0).
    static constexpr int64_t kHeldMark = -1;
    // The marks of a slice's stores and of what its members held.
    static constexpr int64_t kSliceMark = -2;
    static constexpr int64_t kSliceHeldMark = -3;
    // A group's stores go in this many slices, of kSliceLeast members at least: the
    // server runs each while the members after it are computed, and the group's wait is
    // for its last slice alone. A smaller slice would cost more statements than the
    // wait it spares.
    static constexpr int kGroupSlices = 8;
    static constexpr int kSliceLeast = 4;
    // A group of kGroupEmployees takes some 30-60 ms here; a machine twenty times slower
    // still commits once a second.
    static constexpr int64_t kGroupMostMs = 1000;
    static inline const QString kGroupUndone =
        QStringLiteral("Recalculul s-a oprit cu o eroare; grupul salariatului nu a fost salvat");
    struct Staged {
        staff::ModSQLs::StagedStore store;
        std::shared_ptr<const stravon::engine::EngineJournal> journal;
        size_t listAt;   // where his failure is listed
        size_t traceAt;  // his records among traces_, npos untraced
        myModSF::HeldWrites held;  // what his computation held
        bool heldSent = false;     // sent ahead of the group's stores (sendHeld)
    };
    // The stores of the members staged since the last slice, and then what they held,
    // sent bare and not waited for: their answers are read with the group's, or by the
    // first wait before it. A failure there fails the transaction until the group's
    // savepoint is rolled back to (sliceFailed).
    void sendSlice();
    // The slices sent went with the group's savepoint: its stores are all to send again.
    void slicesUndone() { sentUpTo_ = 0; }
    // Of `staged`, the stores not sent in a slice yet and what those members held (not
    // sent ahead of a wait).
    void unsent(const std::vector<Staged>& staged, std::vector<const staff::ModSQLs::StagedStore*>& stores,
                std::vector<const myModSF::HeldWrites*>& held) const;
    // The time of the group's stores' statements, since `storing` began, in its figures
    // and the run's.
    void storesTook(const QElapsedTimer& storing);
    // What follows a failure of the group's stores (or of the held updates sent with
    // them), read by the wait of `flush` or met sending a slice.
    void storesFailed(std::vector<Staged> staged, bool sendingHeld);
    // The held updates of the members kept outside the group's savepoint, written in its
    // transaction before it commits; raises their failure.
    void writeKept();
    // Of the members waiting, the first whose staged store holds updates; npos when none.
    size_t firstHolding(const std::vector<Staged>& staged) const;
    // The records traced meanwhile, in employee order.
    void writeTrace();
    // The group's stores when its statement failed (or a journal did not run again),
    // each employee alone in a unit of his own: his journal and his store. A refused
    // one is listed where his failure belongs.
    void storeAlone(const std::vector<Staged>& staged);

    // The group's transaction rolled back and its held members computed again, holding
    // nothing, then committed.
    void redoHeldMembers();

    RunState& run_;
    bool guarded_ = false;
    std::vector<HeldMember> held_;
    bool open_ = false;
    bool finished_ = false;
    int64_t openedAt_ = 0;        // on the run's clock (repaintNow)
    QElapsedTimer took_;          // from the group's first employee to its commit
    double storesMs_ = 0;         // its stores' statements (flush)
    double computeMsAtOpen_ = 0;  // the run's Timing when the group opened
    double storeMsAtOpen_ = 0;
    std::vector<int32_t> members_;
    std::optional<stravon::DBSavepoint> staging_;  // the group's savepoint, while stores wait
    int64_t stagedAt_ = 0;
    bool holds_ = false;
    bool undone_ = false;  // a unit was undone under the group's savepoint
    std::vector<Staged> staged_;
    bool slicing_ = false;
    size_t sentUpTo_ = 0;  // of staged_, those whose stores went in a slice
    std::vector<myModSF::Notice> notices_;  // of the members computed, until the stores run
    std::vector<std::shared_ptr<Traced>> traces_;  // traced, the members' records, until the stores run
    std::vector<Pending> pending_;          // the members not answered yet, in order
    // The members kept outside the group's savepoint, with what they held.
    std::vector<std::pair<int32_t, myModSF::HeldWrites>> kept_;
};

}  // namespace corvalt::payrun
