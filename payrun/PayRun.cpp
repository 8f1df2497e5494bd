#include "payrun/PayRun.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <optional>

#include "data/Catalogue.h"
#include "data/DBBatchDurability.h"
#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordCopy.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/DBStatistics.h"
#include "data/ExecutionSeam.h"
#include "data/provider/Engine.h"
#include "pay/EmployeeRows.h"
#include "pay/Fields.h"
#include "pay/RunOnce.h"
#include "platform/value/Error.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "time/daily/mod_PontZi.h"
#include "pay/Notices.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

namespace mod_PontZi = corvalt::time::mod_PontZi;

namespace myModSF {

RunDeductionSteps& DeductionSteps() {
    static RunDeductionSteps steps;
    return steps;
}

}  // namespace myModSF


using corvalt::Currency;
using corvalt::Value;
namespace zi = wfZorvexInterface;

namespace {

const QString kTitle = QStringLiteral("Corvalt");
constexpr int kStopNumber = 999;
constexpr qint64 kRepaintMs = 100;
constexpr int kMonthChunkRows = 256;

// The month's parameters of a run, built when it starts and dropped when it ends.
class MonthScope {
public:
    explicit MonthScope(std::optional<MonthParams>& month) : month_(month) {
        month_.emplace(MonthParams::Current());
    }
    ~MonthScope() { month_.reset(); }
    MonthScope(const MonthScope&) = delete;
    MonthScope& operator=(const MonthScope&) = delete;

private:
    std::optional<MonthParams>& month_;
};

// "p" or "pArh" before a month table's name.
QString p() {
    return InArh ? QStringLiteral("pArh") : QStringLiteral("p");
}

int32_t monthKey() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

double elapsedMs(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

PayRun::RepaintClock& repaintClock() {
    static PayRun::RepaintClock clock;
    return clock;
}

// Milliseconds of the repaints' clock.
int64_t repaintNow() {
    if (const PayRun::RepaintClock& clock = repaintClock()) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The run with its shortcuts: not the literal mode, not the test mode.
bool quickRun() {
    return !stravon::seam::Literal() && !TestMode;
}

// The store's answer is read at the next command, except where every statement is
// answered, and traced, as it runs.
bool deferStore() {
    return quickRun() && !modApp::IsTraceOn();
}

// What a computation tells the host (its log and its message boxes) goes through
// `pass`, which says whether the host hears it; a message box the host does not hear
// answers with `answer`. `through`: the call goes on as it came (a store heard meanwhile).
// `hold` (may be empty) may keep a log line back, to be heard later or never: true
// when it did.
class HostFilter {
public:
    using Hold = std::function<bool(int, const QString&, const QString&)>;
    HostFilter(std::function<bool()> pass, std::function<int()> answer, std::function<void(int)> heard,
               const bool& through, Hold hold = {})
        : log_(Host().onLog), box_(Host().onMessageBox) {
        Host().onLog = [this, pass, hold, &through](int level, const QString& message, const QString& context) {
            if (!through && hold && hold(level, message, context)) return;
            if ((through || pass()) && log_) log_(level, message, context);
        };
        Host().onMessageBox = [this, pass, answer, heard, &through](const QString& text, const QString& title,
                                                                   int flags) {
            if (through) return box_ ? box_(text, title, flags) : 1;
            if (!pass()) return answer();
            const int button = box_ ? box_(text, title, flags) : 1;
            heard(button);
            return button;
        };
    }
    ~HostFilter() {
        Host().onLog = std::move(log_);
        Host().onMessageBox = std::move(box_);
    }
    HostFilter(const HostFilter&) = delete;
    HostFilter& operator=(const HostFilter&) = delete;
    // A log line as the host hears it past this filter.
    void hear(int level, const QString& message, const QString& context) const {
        if (log_) log_(level, message, context);
    }

private:
    std::function<void(int, const QString&, const QString&)> log_;
    std::function<int(const QString&, const QString&, int)> box_;
};

// A log line of a computation sent bare, held until what it sent is answered.
struct HeldLine {
    int level;
    QString message, context;
};

// A held line heard by the host, no filter on.
void hearDirect(const HeldLine& h) {
    if (Host().onLog) Host().onLog(h.level, h.message, h.context);
}

// A computation done again, the first one's host calls in mind: the first `heard` calls
// of it the host heard already are not told again, and a message box the first one
// showed is answered as the host answered it then (`answers`, in order).
void replayFirst(std::optional<HostFilter>& filter, int& heard, const std::vector<int>& answers, size_t& answered,
                 const bool& through) {
    filter.emplace(
        [&heard] {
            if (heard > 0) {
                --heard;
                return false;
            }
            return true;
        },
        [&answers, &answered] {
            const int button = answered < answers.size() ? answers[answered] : 1;
            ++answered;
            return button;
        },
        [](int) {}, through);
}

// What the host is told while it lives, kept instead (a message box answers 1): told
// later in order (Tell), or dropped.
class HeldHost {
public:
    struct Said {
        bool box;
        int level;  // a log line's
        QString text, context;  // a box's title in `context`
        int flags;
    };
    HeldHost() : log_(Host().onLog), box_(Host().onMessageBox) {
        Host().onLog = [this](int level, const QString& message, const QString& context) {
            said_.push_back(Said{false, level, message, context, 0});
        };
        Host().onMessageBox = [this](const QString& text, const QString& title, int flags) {
            said_.push_back(Said{true, 0, text, title, flags});
            return 1;
        };
    }
    ~HeldHost() { end(); }
    HeldHost(const HeldHost&) = delete;
    HeldHost& operator=(const HeldHost&) = delete;
    // The host as it was; what it was told meanwhile.
    std::vector<Said> end() {
        if (!ended_) {
            ended_ = true;
            Host().onLog = std::move(log_);
            Host().onMessageBox = std::move(box_);
        }
        return std::move(said_);
    }
    static void Tell(const std::vector<Said>& said) {
        for (const Said& s : said) {
            if (s.box) {
                if (Host().onMessageBox) Host().onMessageBox(s.text, s.context, s.flags);
            } else if (Host().onLog) {
                Host().onLog(s.level, s.text, s.context);
            }
        }
    }

private:
    std::function<void(int, const QString&, const QString&)> log_;
    std::function<int(const QString&, const QString&, int)> box_;
    std::vector<Said> said_;
    bool ended_ = false;
};

// The notices of an employee's computation, kept in order instead of shown: those said
// through myModSF::Tell and the host's own boxes alike. A question is asked at once (its
// answer changes what is computed next), and what a store's failure tells while it is
// heard (`through`) goes on as it came. The notices kept go to `into` when it ends.
class NoticeHold {
public:
    NoticeHold(std::vector<myModSF::Notice>& into, const bool& through)
        : log_(myModSF::NoticeLog::Questions::Asked), into_(into), box_(Host().onMessageBox) {
        Host().onMessageBox = [this, &through](const QString& text, const QString& title, int flags) {
            if (through || myModSF::AsksAnswer(flags)) return box_ ? box_(text, title, flags) : 1;
            log_.keep(myModSF::Notice{text, QString(), title, flags});
            return 1;
        };
    }
    ~NoticeHold() {
        Host().onMessageBox = std::move(box_);
        for (myModSF::Notice& n : log_.take()) into_.push_back(std::move(n));
    }
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;

private:
    myModSF::NoticeLog log_;
    std::vector<myModSF::Notice>& into_;
    std::function<int(const QString&, const QString&, int)> box_;
};

int& rowsStretch() {
    static int employees = 0;
    return employees;
}

}  // namespace

// The current record's cells as the month read them: the store writes only what the
// computation changed, and a computation done again starts from the same record.
class PayRun::RecordCopy {
public:
    explicit RecordCopy(stravon::DBRecordset& rs) : rs_(rs), cells_(rs) {}
    const stravon::DBRecordCopy& cells() const { return cells_; }
    void restore() const { cells_.restore(rs_); }

private:
    stravon::DBRecordset& rs_;
    stravon::DBRecordCopy cells_;
};

// The journal of an employee's writes in a grouped run (DBConnection::BeginJournal),
// from his computation's first statement to its end; ended whatever way he leaves.
class PayRun::Journal {
public:
    Journal() : on_(DBConn->BeginJournal()) {}
    ~Journal() { end(); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    // Once: what it holds, null when it could not hold everything that ran.
    std::shared_ptr<const stravon::engine::EngineJournal> end() {
        if (on_) {
            on_ = false;
            kept_ = DBConn ? DBConn->EndJournal() : nullptr;
        }
        return kept_;
    }
    // Ended and dropped: the computation is done again.
    void discard() {
        end();
        kept_.reset();
    }

private:
    bool on_;
    std::shared_ptr<const stravon::engine::EngineJournal> kept_;
};

// What a member's computation left to his group's answers (PayRun::compute).
struct PayRun::Unanswered {
    bool deferred = false;       // his answers are read with the group's
    int64_t mark = 0;            // of his statements (Engine::setSendMark)
    std::vector<HeldLine> held;  // his log lines, heard once he is answered
    int heard = 0;               // of his host calls, those the host heard already
    std::vector<int> answers;    // of the message boxes the host heard
};

void PayRun::SetEmployeeRowsStretch(int employees) {
    rowsStretch() = std::max(employees, 0);
}

void PayRun::SetRepaintClock(RepaintClock clock) {
    repaintClock() = std::move(clock);
}

PayRun::PayRun() = default;
PayRun::~PayRun() = default;

QString PayRun::QueryText() {
    return QStringLiteral("SELECT Ex.*,Ps.*,Pn.CodBanca, Pc.CoNrTransa FROM ") + p() + QStringLiteral("Extensii Ex, ") +
           p() + QStringLiteral("Corvalt Ps, pPerson Pn, ") + p() +
           QStringLiteral("ConcStat Pc WHERE Ps.Cod_Unit=? AND Ps.Anul=? AND Ps.Luna=?"
                          " AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
                          " AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca"
                          " AND Ex.Cod_Unit = Pc.Cod_Unit AND Ex.Anul = Pc.Anul and Ex.Luna = Pc.Luna AND Ex.Marca = "
                          "Pc.Marca ORDER BY Ps.Marca");
}

void PayRun::SetLiteralMode(bool on) {
    stravon::seam::SetLiteral(on);
    modApp::SetSynchronousExecLog(on);
}

bool PayRun::LiteralMode() {
    return stravon::seam::Literal();
}

void PayRun::expl(int line, const QString& text) const {
    if (onExpl) onExpl(line, text);
}

void PayRun::list(int32_t marca, const myModSF::StepFailure& f, bool stored) {
    failures_.push_back(RunFailure{marca, f.stage, f.step, f.number, f.text, stored});
}

QString FailureLine(const RunFailure& f) {
    return QStringLiteral("Marca %1: etapa %2, %3 [%4] %5%6")
        .arg(f.marca)
        .arg(f.stage)
        .arg(f.step)
        .arg(f.number)
        .arg(f.text, f.stored ? QString() : QStringLiteral(" - nesalvat"));
}

void PayRun::LogFailures() const {
    for (const RunFailure& f : failures_)
        Host().logWarn(QStringLiteral("Recalcul - ") + FailureLine(f), QStringLiteral("PayRun::Run"));
}

void PayRun::PreSteps() {
    failures_.clear();
    keepList_ = true;
    if (InArh) return;
    if (GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252) {
        expl(0, QStringLiteral("Se centralizeaza pontajul..."));
        mod_PontZi::GenPontZiAll();
    }
    stravon::DBStatement working(DBConn, QStringLiteral("SELECT (AnDeLucru*12+LunaDeLucru) AS AnXLn FROM "
                                                        "CFGCorvalt WHERE CodNod=?"));
    working.Bind(0, Value(CCod_Unit));
    modApp::WriteExecLog([&working] { return working.Text(); });
    auto rs = working.Query();
    if (!rs || rs->Eof()) return;
    const Value anXLn = rs->Fields()->Item(0)->Value();
    if (!anXLn.isNumeric() || anXLn.toInt32() != monthKey()) return;

    // A row of another month goes only when the archive holds its copy: the rest
    // would be lost, so it stays and is listed.
    const QString others = QStringLiteral(
        " FROM pCorvalt WHERE Cod_Unit=? AND (Anul*12+Luna)<>? AND %1 EXISTS (SELECT 1 FROM pArhCorvalt A WHERE "
        "A.Cod_Unit=pCorvalt.Cod_Unit AND A.Anul=pCorvalt.Anul AND A.Luna=pCorvalt.Luna AND A.Marca=pCorvalt.Marca)");
    const std::vector<Value> keys = {Value(CCod_Unit), Value(monthKey())};
    stravon::DBSavepoint unit(*DBConn);
    stravon::DBStatement kept(DBConn, QStringLiteral("SELECT Marca, Anul, Luna") + others.arg(QStringLiteral("NOT")) +
                                          QStringLiteral(" ORDER BY Marca, Anul, Luna"));
    for (auto k = kept.Query(keys); k && !k->Eof(); k->MoveNext()) {
        const int32_t marca = k->Fields()->Item(0)->Value().toInt32();
        const QString month = QStringLiteral("%1.%2")
                                  .arg(k->Fields()->Item(2)->Value().toInt32(), 2, 10, QLatin1Char('0'))
                                  .arg(k->Fields()->Item(1)->Value().toInt32());
        failures_.push_back(RunFailure{marca, 0, QStringLiteral("DELETE FROM pCorvalt"), 0,
                                       QStringLiteral("Randul lunii ") + month +
                                           QStringLiteral(" nu are copie in arhiva si a fost pastrat"),
                                       true});
    }
    stravon::DBStatement removal(DBConn, QStringLiteral("DELETE") + others.arg(QString()));
    removal.BindAll(keys);
    modApp::WriteExecLog([&removal] { return removal.Text(); });
    const int32_t deleted = removal.Execute();
    unit.Release();
    Host().logDebug(QStringLiteral("Randuri sterse din pCorvalt din alte luni: %1").arg(deleted),
                   QStringLiteral("PayRun::PreSteps"));
}

// The employees stored one after the other share a transaction, committed every
// kGroupEmployees employees or kRepaintMs milliseconds of the run's clock: each employee stays whole
// or goes whole in a savepoint of his own within it, and a commit per employee
// would cost more than his computation. A commit that fails lists every employee
// of its group as not stored.
//
// A store the server has not answered yet (DBSavepoint::ReleaseDeferred) refers to
// the run and to its group: the group is the run's for as long as it lives, and
// every such answer is heard before it ends (finish, at the loop's end), or goes
// with the group's rollback, its employees listed as not stored.
//
// In a grouped run (PostgreSQL, nothing traced) an employee's store waits for his
// group's: his unit is held by the group (PayRun::Unit), his computation's writes in
// the group's own savepoint after those of the members staged before him and in a
// journal of their own, and the group's stores run as one statement per table before
// it commits. Should that statement fail, the group's savepoint
// is rolled back to and each employee is done again alone, in a unit of his own: his
// computation's writes (their journal) and his store. A refused employee thus keeps
// every row as it was, is listed and reported as a refused store is, and the others
// are stored.
//
// A member's computation sends its statements bare and does not wait for their answers
// (the leave profile's update, the dependants' count): they are read with his group's,
// at the latest by its stores' statement, so that a group costs one wait for the
// server, not one per member. Until then he waits among the group's unanswered members
// with his record as read, his log lines and his notices. Should one of his statements
// have failed (the engine tells whose by its mark), the members before him are answered
// and stored, and he and those after him are computed again from their records, each in
// a unit of his own, as if their computations had failed at once (redoFrom).
class PayRun::CommitGroup {
public:
    explicit CommitGroup(PayRun& run) : run_(run) { run_.group_ = this; }
    ~CommitGroup() {
        // Left by an exception: finish did not run.
        if (!finished_) abandon();
        run_.group_ = nullptr;
    }
    CommitGroup(const CommitGroup&) = delete;
    CommitGroup& operator=(const CommitGroup&) = delete;

    void open() {
        // Inside a transaction of the caller, the employees' savepoints are its own.
        if (open_ || DBConn->InTransaction()) return;
        DBConn->BeginTrans();
        open_ = true;
        openedAt_ = repaintNow();
    }
    void add(int32_t marca) { members_.push_back(marca); }

    // A member whose statements' answers are read with the group's.
    struct Pending {
        int32_t marca;
        int32_t row;  // his record among those the month read holds
        RecordCopy record;
        Unanswered first;
        std::vector<myModSF::Notice> notices;
        size_t failuresFrom;  // his entries of the run's list, from here to its end
        bool staged = false;  // his store is the last staged, he is counted stored
    };
    void await(Pending&& p) { pending_.push_back(std::move(p)); }
    Pending& lastAwaiting() { return pending_.back(); }
    bool awaits() const { return !pending_.empty(); }
    // The member with the statements' mark `mark`, npos when none waits with it.
    size_t awaiting(int64_t mark) const {
        for (size_t k = 0; k < pending_.size(); ++k)
            if (mark != 0 && pending_[k].first.mark == mark) return k;
        return std::string::npos;
    }
    // The members waiting were answered: their log lines heard through `hear`, their
    // notices held in order.
    void answered(const std::function<void(const HeldLine&)>& hear) {
        std::vector<Pending> answered = std::move(pending_);
        pending_.clear();
        for (Pending& m : answered) {
            for (const HeldLine& h : m.first.held) hear(h);
            hold(std::move(m.notices));
        }
    }
    // A statement of the member `at` among those waiting failed: the members before him
    // were answered (heard now, their stores kept and run first); from him on each is
    // computed again from his record as read, in a unit of his own, and stored alone.
    // What they wrote goes with the group's savepoint, rolled back to. A failure of
    // that rollback is the one being answered.
    void redoFrom(size_t at) {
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
            if (waiting[k].staged) {
                ++stagedAgain;
                --run_.timing_.stored;
                remove(waiting[k].marca);
            }
            again.push_back(std::move(waiting[k]));
        }
        if (again.empty()) return;
        staged_.erase(staged_.end() - qsizetype(std::min(stagedAgain, staged_.size())), staged_.end());
        run_.failures_.erase(run_.failures_.begin() + qsizetype(std::min(again.front().failuresFrom,
                                                                          run_.failures_.size())),
                             run_.failures_.end());
        try {
            undoHeld();
        } catch (const corvalt::Error&) {
        }
        flush();
        const int32_t here = run_.rcsCalcSal->RecNo();
        for (Pending& m : again) {
            if (run_.stopAfterRedo_) break;
            run_.rcsCalcSal->setRecNo(m.row);
            m.record.restore();
            if (!run_.computeAgain(m.marca, m.first)) run_.stopAfterRedo_ = true;
        }
        run_.rcsCalcSal->setRecNo(here);
    }
    // An employee's notices, shown when the group's stores run (before any of their
    // failures is told), after those of the members before him.
    void hold(std::vector<myModSF::Notice>&& notices) {
        for (myModSF::Notice& n : notices) notices_.push_back(std::move(n));
    }
    // The notices held, shown in order.
    void showNotices() {
        const std::vector<myModSF::Notice> notices = std::move(notices_);
        notices_.clear();
        myModSF::NoticeLog::Show(notices);
    }
    void remove(int32_t marca) { members_.erase(std::remove(members_.begin(), members_.end(), marca), members_.end()); }
    void commitWhenDue() {
        if (staging_ && (int(staged_.size()) >= groupEmployees() || repaintNow() - stagedAt_ >= kRepaintMs)) flush();
        if (int(members_.size()) >= groupEmployees() || repaintNow() - openedAt_ >= kRepaintMs) commit();
    }
    // Before an employee's unit in a grouped run: the group's savepoint, if not open.
    void beginStaging() {
        if (staging_) return;
        staging_.emplace(*DBConn);
        stagedAt_ = repaintNow();
        // Where employees are undone often, running the staged journals again would
        // cost more than the savepoints: after a savepoint under which one was undone,
        // the next one begins with savepoints of their own too.
        holds_ = !undone_;
        undone_ = false;
    }
    // Whether the group holds its next employee's unit (PayRun::Unit): not once one
    // was undone under this savepoint, so that the members staged before him run again
    // once at most; the employees after him have savepoints of their own until it ends.
    bool holds() const { return holds_ && staging_; }
    // An employee's own savepoint rolled back under the group's.
    void noteUndone() { undone_ = true; }
    // `traceAt`: where his trace's records will be among the group's (traceAt), npos
    // untraced.
    void stage(ModSQLs::StagedStore store, std::shared_ptr<const stravon::engine::EngineJournal> journal,
               size_t listAt, size_t traceAt = std::string::npos) {
        staged_.push_back(Staged{std::move(store), std::move(journal), listAt, traceAt});
    }
    // Traced, an employee's records (his computation's, then what his store traces once
    // it stands), kept until the group's stores ran, in employee order: written then,
    // his store's up to the statement that failed should it be refused.
    size_t traceEntries() const { return traces_.size(); }
    void trace(modApp::HeldExecLog&& computation, std::vector<std::function<QString()>>&& store) {
        traces_.push_back(TraceEntry{std::move(computation), std::move(store), std::string::npos});
    }
    // The stores waiting for the group's statement, run, and the answers of the members
    // waiting read with them; the group's savepoint ends.
    void flush() {
        if (!staging_) {
            showNotices();
            writeTrace();
            return;
        }
        std::vector<Staged> staged = std::move(staged_);
        staged_.clear();
        try {
            std::vector<const ModSQLs::StagedStore*> stores;
            stores.reserve(staged.size());
            for (const Staged& s : staged) stores.push_back(&s.store);
            // The stores' statements are the group's own, no member's.
            if (stravon::engine::Engine* e = DBConn->engine()) e->setSendMark(0);
            ModSQLs::StoreStaged(stores);
            staging_->Release();
            staging_.reset();
            answered(&hearDirect);
            showNotices();
            writeTrace();
            return;
        } catch (const corvalt::Error&) {
        }
        const stravon::engine::Engine* e = DBConn->engine();
        const size_t at = e ? awaiting(e->failedSendMark()) : std::string::npos;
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
    // An employee's unit held by the group undone (PayRun::Unit): what he wrote since
    // the members staged before him goes with the group's savepoint, rolled back to
    // and begun again, and their journals run again in order. The failure of the
    // rollback (what was sent, answered first) is raised once they did. Should one of
    // them not run again, the group is stored one employee at a time, as when its
    // statement fails.
    void undoHeld() {
        holds_ = false;
        undone_ = true;
        std::exception_ptr failure;
        try {
            if (staging_ && staging_->IsOpen()) staging_->Rollback();
        } catch (...) {
            failure = std::current_exception();
        }
        staging_.reset();
        staging_.emplace(*DBConn);
        try {
            for (const Staged& s : staged_) DBConn->ReplayJournal(*s.journal);
        } catch (const corvalt::Error&) {
            const std::vector<Staged> staged = std::move(staged_);
            staged_.clear();
            storeAlone(staged);
        }
        if (failure) std::rethrow_exception(failure);
    }
    void commit() {
        flush();
        if (!open_) return;
        open_ = false;
        try {
            DBConn->CommitTrans();
        } catch (const corvalt::Error& e) {
            for (const int32_t marca : members_)
                run_.list(marca,
                          myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()},
                          false);
            run_.timing_.stored -= int(members_.size());
        }
        members_.clear();
    }
    // The loop's end: the group is committed when it is the run's own (the commit
    // reads the last store's answer first); in the caller's transaction the last
    // store's answer is read here, while the run can still hear it. A failure of that
    // reading is listed with `lastMarca`.
    void finish(int32_t lastMarca) {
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

    static int& groupEmployees() {
        static int employees = kGroupEmployees;
        return employees;
    }
    static void setGroupEmployees(int employees) { groupEmployees() = employees > 0 ? employees : kGroupEmployees; }

private:
    // Nothing of the run's own group is kept: its rollback drops a store not yet
    // answered unheard, so each of its employees is listed as not stored. In the
    // caller's transaction, what the run sent is answered now (the caller decides
    // what becomes of his transaction).
    void abandon() {
        try {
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

    static constexpr int kGroupEmployees = 200;
    static inline const QString kGroupUndone =
        QStringLiteral("Recalculul s-a oprit cu o eroare; grupul salariatului nu a fost salvat");
    struct Staged {
        ModSQLs::StagedStore store;
        std::shared_ptr<const stravon::engine::EngineJournal> journal;
        size_t listAt;   // where his failure is listed
        size_t traceAt;  // his records among traces_, npos untraced
    };
    struct TraceEntry {
        modApp::HeldExecLog computation;
        std::vector<std::function<QString()>> store;
        size_t storeUpTo;  // of `store`, written; npos: all
    };
    // The records traced meanwhile, in employee order.
    void writeTrace() {
        std::vector<TraceEntry> traces = std::move(traces_);
        traces_.clear();
        for (TraceEntry& e : traces) {
            {
                const modApp::ExecLogHold into(e.computation);
                const size_t n = std::min(e.storeUpTo, e.store.size());
                for (size_t k = 0; k < n; ++k) modApp::WriteExecLogLater(std::move(e.store[k]));
            }
            e.computation.write();
        }
    }
    // The group's stores when its statement failed (or a journal did not run again),
    // each employee alone in a unit of his own: his journal and his store. A refused
    // one is listed where his failure belongs.
    void storeAlone(const std::vector<Staged>& staged) {
        ++run_.timing_.groupsRedone;
        if (staging_ && staging_->IsOpen()) staging_->Rollback();
        staging_.reset();
        size_t listed = 0;  // refused so far: each moves the later places by one
        for (const Staged& s : staged) {
            int failedTable = -1;  // his journal
            try {
                stravon::DBSavepoint unit(*DBConn);
                if (s.journal) DBConn->ReplayJournal(*s.journal);
                ModSQLs::StoreStagedOne(s.store, &failedTable);
                unit.Release();
            } catch (const corvalt::Error& e) {
                // His trace holds his store up to the first statement of the table refused.
                if (s.traceAt < traces_.size())
                    traces_[s.traceAt].storeUpTo = failedTable < 0 ? 0 : size_t(2 * failedTable + 1);
                run_.storeFailed(s.store.marca, e, s.listAt + listed);
                ++listed;
            }
        }
    }

    PayRun& run_;
    bool open_ = false;
    bool finished_ = false;
    int64_t openedAt_ = 0;  // on the run's clock (repaintNow)
    std::vector<int32_t> members_;
    std::optional<stravon::DBSavepoint> staging_;  // the group's savepoint, while stores wait
    int64_t stagedAt_ = 0;
    bool holds_ = false;
    bool undone_ = false;  // a unit was undone under the group's savepoint
    std::vector<Staged> staged_;
    std::vector<myModSF::Notice> notices_;  // of the members computed, until the stores run
    std::vector<TraceEntry> traces_;        // traced, the members' records, until the stores run
    std::vector<Pending> pending_;          // the members not answered yet, in order
};

// An employee's unit of work. Alone, a savepoint of his own. Held by his group (a
// grouped run) nothing of it goes to the server: it is the group's savepoint and the
// journals of the members staged before him, and undoing it undoes his writes alone
// (CommitGroup::undoHeld). A held unit is only ever kept by staging his store: what
// he wrote is then in his own journal.
class PayRun::Unit {
public:
    // `within`: the group whose savepoint his own is under, told when it is rolled back.
    explicit Unit(stravon::DBConnection& conn, CommitGroup* within = nullptr) : within_(within) { own_.emplace(conn); }
    explicit Unit(CommitGroup& group) : group_(&group), exceptionsAtStart_(std::uncaught_exceptions()) {}
    ~Unit() noexcept(false) {
        // Left by an exception, as a savepoint of his own is rolled back.
        if (!group_ || !open_ || std::uncaught_exceptions() <= exceptionsAtStart_) return;
        open_ = false;
        try {
            group_->undoHeld();
        } catch (...) {
            // The exception on its way is the one the caller hears of.
        }
    }
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    bool Held() const { return group_ != nullptr; }
    bool OwnsTransaction() const { return own_ && own_->OwnsTransaction(); }
    void Release() {
        if (own_) {
            own_->Release();
            return;
        }
        end();
    }
    void Rollback() {
        if (own_) {
            own_->Rollback();
            if (within_) within_->noteUndone();
            return;
        }
        end();
        group_->undoHeld();
    }
    // Held by the group, his writes went with its savepoint rolled back to already
    // (CommitGroup::redoFrom): the unit ends; alone, it is rolled back.
    void Abandon() {
        if (own_) {
            own_->Rollback();
            return;
        }
        end();
    }
    void ReleaseDeferred(std::function<void(const corvalt::Error&)> onFailure) {
        own_.value().ReleaseDeferred(std::move(onFailure));
    }

private:
    void end() {
        if (!open_) stravon::RaiseDBError(4002, QStringLiteral("PayRun::Unit"));
        open_ = false;
    }
    std::optional<stravon::DBSavepoint> own_;
    CommitGroup* within_ = nullptr;
    CommitGroup* group_ = nullptr;
    bool open_ = true;
    int exceptionsAtStart_ = 0;
};

void PayRun::SetGroupEmployees(int employees) {
    CommitGroup::setGroupEmployees(employees);
}

RunEnd PayRun::Run() {
    // The list of a run starts with what its pre-steps listed.
    if (!keepList_) failures_.clear();
    keepList_ = false;
    deductionWarnings_.clear();
    timing_ = Timing();
    // The trace is in its file when the run ends, stops or fails.
    const modApp::ExecLogScope flushTrace;
    zi::SetBusy(true);
    zi::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    // The run's statements are prepared once and its month's server values read once;
    // the month's parameters are built once, for every employee's computation.
    const myModSF::RunOnce once(DBConn);
    const MonthScope month(month_);
    // Which employees have debts or certificates, read for many at a time.
    std::optional<myModSF::EmployeeRowsScope> rows;
    if (!plugin_) {
        if (rowsStretch() > 0)
            rows.emplace(DBConn, rowsStretch());
        else
            rows.emplace(DBConn);
    }

    // Where the engine keeps a journal of the writes, the stores wait for their group's,
    // traced too: the trace's records then wait with them, by employee.
    grouped_ = quickRun() && !plugin_ && DBConn->BeginJournal();
    if (grouped_) DBConn->EndJournal();

    QElapsedTimer clock;
    clock.start();
    stravon::DBStatement query(DBConn, QueryText());
    query.BindAll({Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s)});
    modApp::WriteExecLog([&query] { return query.Text(); });
    // The month is read once, in order: the engine keeps it and the recordset holds a
    // chunk of it at a time; its RecCount is the month's.
    rcsCalcSal = query.QueryForward(kMonthChunkRows);
    timing_.fetchMs = elapsedMs(clock);
    zi::SetTextLCD(QStringLiteral("Recalcul in desfasurare"));

    RunEnd end = RunEnd::Finished;
    if (!rcsCalcSal) {
        myModSF::Tell(QStringLiteral("Nu s-a returnat nici un recordset..."), kTitle, 16);
        end = RunEnd::NoRecordset;
    } else if (rcsCalcSal->IsEmpty()) {
        zi::SetTextLCD(QString());
        myModSF::Tell(QStringLiteral("Nu sunt persoane in salarizare..."), kTitle, 64);
        end = RunEnd::NoRows;
    } else {
        expl(0, QStringLiteral("Se recalculeaza salariile..."));
        expl(1, QStringLiteral("Va rugam sa asteptati..."));
        zi::SetBusy(true);
        const int n = rcsCalcSal->RecCount();
        rcsCalcSal->MoveFirst();
        const myModSF::PayRecord rec(rcsCalcSal);
        record_ = &rec;
        struct RecordGone {
            const myModSF::PayRecord*& record;
            ~RecordGone() { record = nullptr; }
        } recordGone{record_};
        stopAfterRedo_ = false;
        bool stopped = false;
        {
            // The groups' commits need not wait for the disk one by one; the scope
            // makes the whole run durable when it ends.
            stravon::DBBatchDurability batch(*DBConn);
            // The status text and the bar are repainted at most every 100 ms; what
            // was skipped is shown when the loop ends, so the last texts are the same.
            int64_t lastShown = repaintNow() - kRepaintMs;
            int32_t pendingMarca = 0;
            bool lcdPending = false;
            float pendingPercent = -1;
            auto due = [&] {
                const int64_t now = repaintNow();
                if (now - lastShown < kRepaintMs) return false;
                lastShown = now;
                return true;
            };
            auto showPending = [&] {
                if (lcdPending)
                    zi::SetTextLCD(QStringLiteral("Marca - ") + QString::number(pendingMarca) +
                                   QStringLiteral(" - "));
                if (pendingPercent >= 0 && onProgress) onProgress(pendingPercent);
                lcdPending = false;
                pendingPercent = -1;
            };
            // Every store the server answers later is heard before the group ends.
            CommitGroup group(*this);
            for (int pos = 0; !rcsCalcSal->Eof(); ++pos) {
                const int32_t marca = rec.get(myModSF::fields::kMarca).toInt32();
                pendingMarca = marca;
                lcdPending = true;
                if (due()) showPending();
                ++timing_.employees;
                group.open();
                const int storedBefore = timing_.stored;
                const Value brutAsRead = rec.get(myModSF::fields::kBrut);
                const bool goOn = employee(rec, marca);
                if (timing_.stored > storedBefore &&
                    (brutAsRead.isNull() || brutAsRead.isEmpty() || brutAsRead.toDouble() == 0))
                    ++timing_.firstStores;
                if (!goOn || stopAfterRedo_) {
                    stopped = true;
                    break;
                }
                group.commitWhenDue();
                if (stopAfterRedo_) {
                    stopped = true;
                    break;
                }
                pendingPercent = float(double(pos) / double(n) * 100.0);
                if (due()) showPending();
                // The members waiting for their answers are answered before the month read
                // lets go of their records (its next rows come in the session's transaction).
                if (group.awaits() && rcsCalcSal->RecNo() + 1 >= rcsCalcSal->HeldRecCount()) {
                    group.flush();
                    if (stopAfterRedo_) {
                        stopped = true;
                        break;
                    }
                }
                rcsCalcSal->MoveNext();
            }
            group.finish(pendingMarca);
            showPending();
        }
        if (timing_.stored > 0 && 2 * timing_.firstStores > timing_.stored) {
            QElapsedTimer analysing;
            analysing.start();
            const QString failed = stravon::RefreshStatistics(
                *DBConn, {p() + QStringLiteral("Corvalt"), p() + QStringLiteral("Extensii"), p() + QStringLiteral("ConcStat")},
                true);
            if (!failed.isEmpty()) Host().logDebug(QStringLiteral("ANALYZE - ") + failed, QStringLiteral("PayRun::Run"));
            timing_.storeMs += elapsedMs(analysing);
        }
        zi::SetBusy(false);
        LogFailures();
        if (stopped) {
            expl(0, QString());
            expl(1, QStringLiteral("Calcul oprit"));
            rcsCalcSal->CloseRecordset();
            if (onProgress) onProgress(0);
            return RunEnd::Stopped;
        }
        expl(1, QStringLiteral("Calcul finalizat"));
        rcsCalcSal->CloseRecordset();
        rcsCalcSal.reset();
        deductionWarnings_ = EmployeesWithoutDeduction(*month_);
        for (const DeductionWarning& w : deductionWarnings_)
            Host().logWarn(QStringLiteral("Recalcul - ") + w.text, QStringLiteral("PayRun::Run"));
    }
    zi::SetTextLCD(QStringLiteral("Calcul finalizat"));
    zi::SetBusy(false);
    return end;
}

EmployeeComputation ComputeEmployee(const myModSF::PayRecord& rec, int32_t marca,
                                    corvalt::plugins::IParticCalcBrut* plugin, const MonthParams* month) {
    EmployeeComputation c;
    std::optional<MonthParams> current;
    const MonthParams& p = month ? *month : current.emplace(MonthParams::Current());
    auto list = [&](const myModSF::StepFailure& f, bool stored) {
        c.failures.push_back(RunFailure{marca, f.stage, f.step, f.number, f.text, stored});
    };
    // A step of the run around CalcBrut; a failing deduction step leaves the month
    // incomplete, a failing plug-in call is listed and the employee stored.
    auto other = [&](const char* step, bool needed, const std::function<void()>& body) {
        try {
            body();
        } catch (const corvalt::Error& e) {
            if (needed) c.complete = false;
            list(myModSF::StepFailure{0, QLatin1String(step), e.number(), e.description()}, !needed);
        }
    };
    if (plugin) other("xReCalc", false, [&] { plugin->xReCalc(); });

    myModSF::CalcBrutOutcome out;
    try {
        myModSF::CalcBrut(rec, rec, rec, &out, &p);
    } catch (const corvalt::Error& e) {
        for (const myModSF::StepFailure& f : out.failures) list(f, false);
        if (e.number() == kStopNumber) {
            c.complete = false;
            c.stopped = true;
            return c;
        }
        list(myModSF::StepFailure{0, QStringLiteral("CalcBrut"), e.number(), e.description()}, false);
        out.complete = false;
        out.failures.clear();
    }
    for (const myModSF::StepFailure& f : out.failures) list(f, out.complete);
    c.complete = c.complete && out.complete;

    if (plugin) other("xReCalc", false, [&] { plugin->xReCalc(); });
    const myModSF::RunDeductionSteps& net = myModSF::DeductionSteps();
    if (net.CalcDeRetinut)
        other("CalcDeRetinut", true,
              [&] { rec.set(myModSF::fields::kDeRetinut, Value(net.CalcDeRetinut(p, marca))); });
    const Value disponibil = rec.get(myModSF::fields::kDisponibil);
    const Value premspec = rec.get(myModSF::fields::kPremSpec);
    modApp::WriteExecLog(QStringLiteral("rcsCalcSal.Fields(Disponibil).Value = "));
    if (modApp::IsTraceOn()) modApp::WriteExecLog(disponibil.toInvariantString());
    modApp::WriteExecLog(QStringLiteral("rcsCalcSal.Fields(premspec).Value = "));
    if (modApp::IsTraceOn()) modApp::WriteExecLog(premspec.toInvariantString());
    if (net.CalcRetineri)
        other("CalcRetineri", true, [&] {
            rec.set(myModSF::fields::kRetineri,
                    Value(net.CalcRetineri(p, marca, disponibil.toCurrency() + premspec.toCurrency())));
        });
    if (net.CalcRestPl) other("CalcRestPl", true, [&] { net.CalcRestPl(p, rec); });
    // A deduction step's failure leaves the whole month unstored, the failures of
    // CalcBrut's later stages listed before it with it.
    if (!c.complete)
        for (RunFailure& f : c.failures) f.stored = false;
    return c;
}

// On PostgreSQL a statement that undoes itself alone costs a savepoint of its own: the
// employee is first computed with his statements bare, and only when one of them
// failed (the transaction then failed with it) is his unit undone and he is computed
// again from the same record, guarded, his failures and what the host heard those of
// that second computation. Up to the failed statement both computations ran the same
// statements on the same rows: what the host heard of the first up to there is not
// told again, what came after it (the failed transaction's) not at all. A plug-in's
// calls, the trace, the literal mode and the test mode keep the guarded computation.
EmployeeComputation PayRun::compute(const myModSF::PayRecord& rec, int32_t marca, const RecordCopy* record,
                                    std::optional<Unit>& unit,
                                    std::optional<stravon::DBBareStatements>& bare, Journal* journal,
                                    Unanswered* unanswered) {
    if (record && !plugin_ && !unit->OwnsTransaction()) bare.emplace(*DBConn);
    if (!bare || !bare->Active()) {
        // Guarded, a failed statement undoes itself alone: his unit is a savepoint of his own.
        if (unit->Held()) unit.emplace(*DBConn);
        // Done again (computeAgain), the host hears what it did not hear of the first.
        std::optional<HostFilter> replay;
        int skip = replay_ ? replay_->heard : 0;
        size_t replayed = 0;
        if (replay_) replayFirst(replay, skip, replay_->answers, replayed, hearingStore_);
        myModSF::NextEmployee();
        const NoticeHold notices(notices_, hearingStore_);
        EmployeeComputation c = ComputeEmployee(rec, marca, plugin_, month_ ? &*month_ : nullptr);
        if (journal) journal->end();
        return c;
    }
    std::vector<int> answers;  // of the message boxes the host heard
    int heard = 0;             // calls the host heard
    EmployeeComputation c;
    // His statements carry a mark of their own: a failure read later tells whose it was.
    const int64_t mark = ++lastMark_;
    stravon::engine::Engine* const engine = DBConn->engine();
    if (engine) engine->setSendMark(mark);
    {
        // A statement may go without waiting for its answer (the leave profile's
        // update): the server runs it while he is computed on, and its failure is
        // heard later. His log lines are held meanwhile, and heard once what he sent
        // is answered: before a message box (which waits for the answers), else at his
        // computation's end, or in a grouped run with his group's answers. What was
        // answered with his, the group's members before him, is heard first.
        std::vector<HeldLine> held;
        // A failure of what he sent fails his bare statements; `raise`: any other
        // failure goes on.
        auto answered = [&](bool raise) {
            if (bare->Failed()) return;
            try {
                DBConn->WaitForSent();
            } catch (const corvalt::Error&) {
                if (raise && !bare->Failed()) throw;
            }
        };
        std::optional<HostFilter> filter;
        auto hearHeld = [&] {
            if (group_)
                group_->answered([&](const HeldLine& h) { filter->hear(h.level, h.message, h.context); });
            for (const HeldLine& h : held) filter->hear(h.level, h.message, h.context);
            heard += int(held.size());
            held.clear();
        };
        filter.emplace(
            [&] {
                answered(false);
                if (bare->Failed()) return false;
                hearHeld();
                ++heard;
                return true;
            },
            [] { return 1; }, [&](int button) { answers.push_back(button); }, hearingStore_,
            [&](int level, const QString& message, const QString& context) {
                if (bare->Failed()) return false;
                held.push_back(HeldLine{level, message, context});
                return true;
            });
        try {
            myModSF::NextEmployee();
            const NoticeHold notices(notices_, hearingStore_);
            c = ComputeEmployee(rec, marca, plugin_, month_ ? &*month_ : nullptr);
        } catch (const corvalt::Error&) {
            answered(false);
            if (!bare->Failed()) {
                hearHeld();
                throw;
            }
        } catch (...) {
            answered(false);
            if (!bare->Failed()) hearHeld();
            throw;
        }
        // A member whose month is to be stored with his group's, his writes held whole,
        // is answered with the group: he waits among its members (CommitGroup::Pending).
        if (unanswered && group_ && unit->Held() && !modApp::IsTraceOn() && c.complete && !c.stopped &&
            !bare->Failed() && journal && journal->end()) {
            unanswered->deferred = true;
            unanswered->mark = mark;
            unanswered->held = std::move(held);
            unanswered->heard = heard;
            unanswered->answers = std::move(answers);
            return c;
        }
        // Answered before he is kept or done again: the answer came while he was
        // computed on, or with a later statement of his.
        answered(true);
        if (!bare->Failed()) hearHeld();
        if (!bare->Failed() && (!journal || journal->end())) return c;
    }
    // Whose statement failed: his, or that of a member of his group waiting for its answer.
    const size_t failedBefore = group_ && engine ? group_->awaiting(engine->failedSendMark()) : std::string::npos;
    if (journal) journal->discard();
    bare.reset();
    if (failedBefore != std::string::npos) {
        // That member and those after him are computed again first; his own writes went
        // with the group's savepoint.
        group_->redoFrom(failedBefore);
        unit->Abandon();
        if (stopAfterRedo_) {
            // One of them stopped the run: he is not computed again; his unit is an empty one.
            unit.emplace(*DBConn);
            EmployeeComputation stop;
            stop.complete = false;
            stop.stopped = true;
            return stop;
        }
    } else {
        // His own: the members before him were answered with him.
        if (group_) group_->answered(&hearDirect);
        unit->Rollback();
    }
    // Done again, he is stored alone, outside the group's savepoint, in a unit of his own.
    if (journal && group_) group_->flush();
    record->restore();
    unit.emplace(*DBConn);
    size_t answered = 0;
    std::optional<HostFilter> filter;
    replayFirst(filter, heard, answers, answered, hearingStore_);
    // His notices and his trace are those of the computation done again.
    notices_.clear();
    if (traced_) traced_->drop();
    const NoticeHold notices(notices_, hearingStore_);
    myModSF::NextEmployee();
    return ComputeEmployee(rec, marca, plugin_, month_ ? &*month_ : nullptr);
}

bool PayRun::employee(const myModSF::PayRecord& rec, int32_t marca) {
    QElapsedTimer clock;
    clock.start();
    // Every statement of the employee, from the leave state to the store, commits
    // together or not at all.
    const bool grouped = grouped_ && group_ && quickRun() && !redoing_;
    // Grouped, his unit is held by the group: no savepoint of his own goes to the
    // server, and only the rare employee whose unit is undone costs the group's savepoint
    // begun again and its staged members' writes run again.
    if (grouped) group_->beginStaging();
    std::optional<Unit> unit;
    if (grouped && group_->holds())
        unit.emplace(*group_);
    else
        unit.emplace(*DBConn, grouped ? group_ : nullptr);
    // The store goes bare too when the computation did: a failure of it undoes the
    // employee whole, as it does guarded.
    std::optional<stravon::DBBareStatements> bare;
    // The record as read, for the store (which writes only what changed) and for a
    // computation done again; the literal and the test modes store every column.
    std::optional<RecordCopy> asRead;
    if (!stravon::seam::Literal() && !TestMode) asRead.emplace(*rcsCalcSal);
    std::optional<Journal> journal;
    if (grouped && asRead) journal.emplace();
    // Traced in a grouped run, his trace's records wait with his store for his group's
    // (CommitGroup::trace), and a computation done again traces itself alone.
    struct TraceLeft {
        PayRun& run;
        std::optional<modApp::HeldExecLog> records;
        std::optional<modApp::ExecLogHold> hold;
        std::vector<std::function<QString()>> store;
        ~TraceLeft() {
            run.traced_ = nullptr;
            if (!records) return;
            hold.reset();
            run.group_->trace(std::move(*records), std::move(store));
        }
    } traced{*this, {}, {}, {}};
    if (grouped && modApp::IsTraceOn()) {
        traced.records.emplace();
        traced.hold.emplace(*traced.records);
        traced_ = &*traced.records;
    }
    // His computation's notices (PayRun::compute): an error passing out of it leaves
    // them to be shown, after his group's, as the run ends.
    notices_.clear();
    struct NoticesLeft {
        PayRun& run;
        const int exceptions = std::uncaught_exceptions();
        ~NoticesLeft() {
            if (std::uncaught_exceptions() <= exceptions) return;
            try {
                if (run.group_)
                    run.group_->hold(std::move(run.notices_));
                else
                    myModSF::NoticeLog::Show(run.notices_);
            } catch (...) {
            }
            run.notices_.clear();
        }
    } left{*this};
    Unanswered first;
    EmployeeComputation c =
        compute(rec, marca, (deferStore() || grouped) && asRead && !redoing_ ? &*asRead : nullptr, unit, bare,
                journal ? &*journal : nullptr, grouped ? &first : nullptr);
    // Held whole, the computation's writes let his store wait for the group's.
    const std::shared_ptr<const stravon::engine::EngineJournal> written = journal ? journal->end() : nullptr;
    journal.reset();
    // His notices wait for his group's stores where his store does; else they are
    // shown now, his computation answered, after those his group holds and before
    // anything his store tells. Not answered yet, he waits among the group's members
    // with them, his record and his log lines.
    if (first.deferred) {
        group_->await(CommitGroup::Pending{marca, rcsCalcSal->RecNo(), *asRead, std::move(first),
                                           std::move(notices_), failures_.size()});
    } else if (written) {
        group_->hold(std::move(notices_));
    } else {
        if (group_) group_->showNotices();
        myModSF::NoticeLog::Show(notices_);
    }
    notices_.clear();
    failures_.insert(failures_.end(), c.failures.begin(), c.failures.end());
    // His unit undone. Held by the group, a computation that wrote nothing (one that
    // ended before the leave profile's update, as an incomplete month mostly does)
    // leaves nothing to undo: the group goes on holding its employees' units.
    auto undo = [&] {
        if (unit->Held() && written && written->empty())
            unit->Release();
        else
            unit->Rollback();
    };
    if (c.stopped) {
        undo();
        timing_.computeMs += elapsedMs(clock);
        return false;
    }
    const bool complete = c.complete;
    timing_.computeMs += elapsedMs(clock);

    clock.restart();
    if (!complete) {
        undo();
        timing_.storeMs += elapsedMs(clock);
        return true;
    }
    corvalt::Error failure(0, QString(), QString());
    if (written) {
        ModSQLs::StagedStore staged;
        // Not answered yet, what the store tells waits for his answers, which are read first.
        std::optional<HeldHost> told;
        if (group_->awaits()) told.emplace();
        const bool stageable = ModSQLs::StageCalcBrut(*rcsCalcSal, asRead->cells(), staged, &failure);
        const std::vector<HeldHost::Said> said = told ? told->end() : std::vector<HeldHost::Said>();
        told.reset();
        if (!stageable) {
            if (group_->awaits()) {
                // Refused, he was computed again and stored alone meanwhile.
                if (!answerGroup()) {
                    timing_.storeMs += elapsedMs(clock);
                    return !stopAfterRedo_;
                }
                HeldHost::Tell(said);
            }
            undo();
            list(marca,
                 myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), failure.number(), failure.description()},
                 false);
        } else {
            // The release answers for what the computation sent without waiting: a failure
            // there undid the unit, as a refused store does.
            ++timing_.stored;
            group_->add(marca);
            if (group_->awaits() && group_->lastAwaiting().marca == marca) group_->lastAwaiting().staged = true;
            try {
                unit->Release();
                traced.store = std::move(staged.traced);
                group_->stage(std::move(staged), written, failures_.size(),
                              traced.records ? group_->traceEntries() : std::string::npos);
            } catch (const corvalt::Error& e) {
                storeFailed(marca, e, failures_.size());
            }
        }
    } else if (deferStore() && !redoing_) {
        // The store goes to the server with the unit's release and the next employee is
        // computed while the server runs it: its answer is read at the next command.
        if (!ModSQLs::SendCalcBrut(*rcsCalcSal, &failure, &asRead->cells())) {
            unit->Rollback();
            list(marca,
                 myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), failure.number(), failure.description()},
                 false);
        } else {
            try {
                deferredListAt_ = failures_.size();
                unit->ReleaseDeferred([this, marca](const corvalt::Error& e) { storeFailed(marca, e); });
                ++timing_.stored;
                if (group_) group_->add(marca);
            } catch (const corvalt::Error& e) {
                list(marca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()}, false);
            }
        }
    } else if (!ModSQLs::UpdCalcBrut(*rcsCalcSal, &failure, asRead ? &asRead->cells() : nullptr)) {
        unit->Rollback();
        list(marca, myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), failure.number(), failure.description()},
             false);
    } else {
        try {
            unit->Release();
            ++timing_.stored;
            if (group_) group_->add(marca);
        } catch (const corvalt::Error& e) {
            list(marca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()}, false);
        }
    }
    timing_.storeMs += elapsedMs(clock);
    return true;
}

bool PayRun::answerGroup() {
    if (!group_ || !group_->awaits()) return true;
    size_t at = std::string::npos;
    {
        // Bare for the wait, so that the engine tells whose statement failed.
        const stravon::DBBareStatements bare(*DBConn);
        try {
            DBConn->WaitForSent();
        } catch (const corvalt::Error&) {
            const stravon::engine::Engine* e = DBConn->engine();
            at = e ? group_->awaiting(e->failedSendMark()) : std::string::npos;
            if (at == std::string::npos) throw;
        }
    }
    if (at == std::string::npos) {
        group_->answered(&hearDirect);
        return true;
    }
    group_->redoFrom(at);
    return false;
}

bool PayRun::computeAgain(int32_t marca, const Unanswered& first) {
    struct Again {
        PayRun& run;
        Again(PayRun& r, const Unanswered& f) : run(r) {
            run.redoing_ = true;
            run.replay_ = &f;
        }
        ~Again() {
            run.redoing_ = false;
            run.replay_ = nullptr;
        }
    } again(*this, first);
    return employee(*record_, marca);
}

void PayRun::storeFailed(int32_t marca, const corvalt::Error& e) {
    storeFailed(marca, e, deferredListAt_);
}

void PayRun::storeFailed(int32_t marca, const corvalt::Error& e, size_t listAt) {
    hearingStore_ = true;
    ModSQLs::ReportCalcBrutFailure(QString::number(marca), e);
    hearingStore_ = false;
    const size_t at = std::min(listAt, failures_.size());
    failures_.insert(failures_.begin() + qsizetype(at),
                     RunFailure{marca, 0, QStringLiteral("UpdCalcBrut"), e.number(), e.description(), false});
    --timing_.stored;
    if (group_) group_->remove(marca);
}

}  // namespace corvalt::payrun
