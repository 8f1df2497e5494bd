#include "payrun/PayRun.h"

#include <QElapsedTimer>

#include <algorithm>
#include <exception>
#include <optional>

#include "data/Catalogue.h"
#include "data/DBAsideRead.h"
#include "data/DBBatchDurability.h"
#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/DBStatistics.h"
#include "data/ExecutionSeam.h"
#include "data/provider/Engine.h"
#include "pay/EmployeeRows.h"
#include "pay/Fields.h"
#include "pay/HeldWrites.h"
#include "pay/Notices.h"
#include "pay/RunOnce.h"
#include "payrun/MonthHold.h"
#include "payrun/run/RunColumns.h"
#include "payrun/run/RunContractDays.h"
#include "payrun/run/RunGroup.h"
#include "payrun/run/RunHostHold.h"
#include "payrun/run/RunState.h"
#include "payrun/run/RunSupport.h"
#include "payrun/run/RunUnit.h"
#include "platform/value/Error.h"
#include "pluginsdk/IRuleControls.h"
#include "schema/LawRedo.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/RunCheckpoint.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

namespace mod_PontZi = corvalt::time::mod_PontZi;

using corvalt::Currency;
using corvalt::Value;
using hold::hearDirect;
using hold::HeldHost;
using hold::HeldLine;
using hold::HostFilter;
using hold::NoticeHold;
using hold::replayFirst;
using runsupport::deferStore;
using runsupport::elapsedMs;
using runsupport::kRepaintMs;
using runsupport::monthPrefix;
using runsupport::quickRun;
using runsupport::repaintClock;
using runsupport::repaintNow;
namespace zi = wfZorvexInterface;

namespace {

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

// A computation of an employee begins (or begins again): what the one before kept of his
// rows and held of his updates goes.
void beginComputation() {
    myModSF::NextEmployee();
    myModSF::DropHeldWrites();
}

int32_t monthKey() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

int& rowsStretch() {
    static int employees = 0;
    return employees;
}

}  // namespace

void PayRun::SetEmployeeRowsStretch(int employees) {
    rowsStretch() = std::max(employees, 0);
}

void PayRun::SetRepaintClock(RepaintClock clock) {
    repaintClock() = std::move(clock);
}

// The run as its group sees it: its list, its figures and its rows, and the group's
// calls back (a member computed again, a refused store) handed to the run.
class PayRun::State : public RunState {
public:
    explicit State(PayRun& run) : run_(run) {}
    using RunState::failures_;
    using RunState::group_;
    using RunState::list;
    using RunState::stopAfterRedo_;
    using RunState::timing_;

private:
    bool computeAgain(int32_t marca, const Unanswered& first) override { return run_.computeAgain(marca, first); }
    void storeFailed(int32_t marca, const corvalt::Error& e, size_t at) override { run_.storeFailed(marca, e, at); }
    PayRun& run_;
};

PayRun::PayRun()
    : state_(std::make_unique<State>(*this)),
      rcsCalcSal(state_->rcsCalcSal),
      failures_(state_->failures_),
      timing_(state_->timing_),
      stopAfterRedo_(state_->stopAfterRedo_),
      group_(state_->group_) {}
PayRun::~PayRun() = default;

void PayRun::list(int32_t marca, const myModSF::StepFailure& f, bool stored) {
    state_->list(marca, f, stored);
}

QString PayRun::QueryText(const corvalt::plugins::IParticCalcBrut* plugin) {
    const QStringList rule = plugin ? plugin->RecordColumns() : QStringList();
    const QString prefix = monthPrefix();
    return runcolumns::Query(prefix,
                             runcolumns::Selected(*stravon::CatalogueSnapshot::Of(*DBConn), prefix, rule));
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

bool PayRun::holdMonth() {
    if (hold_) return true;
    QString refusal;
    hold_ = MonthHold::Take(kWorkRun, GCf_A_s, GCf_L_s, &refusal);
    if (!hold_) {
        Host().logWarn(QStringLiteral("Recalcul refuzat - ") + refusal, QStringLiteral("PayRun::Run"));
        myModSF::Tell(refusal, kTitle, 48);
        return false;
    }
    QString why;
    if (!InArh && MonthClosed(GCf_A_s, GCf_L_s))
        why = MonthHold::MonthMoved(GCf_A_s, GCf_L_s);
    else if (ReloadStoredConfiguration(&why))
        // The run computes with the month's parameters as stored now, with those another
        // program saved since this one loaded them.
        return true;
    hold_.reset();
    Host().logWarn(QStringLiteral("Recalcul refuzat - ") + why, QStringLiteral("PayRun::Run"));
    myModSF::Tell(why, kTitle, 48);
    return false;
}

bool PayRun::MonthFree() {
    if (hold_) return true;
    if (!holdMonth()) return false;
    hold_.reset();
    return true;
}

void PayRun::PreSteps() {
    failures_.clear();
    keepList_ = true;
    refused_ = !holdMonth();
    if (refused_ || InArh) return;
    // A step that fails ends the run before it begins: the month is let go of at once
    // (once the removal's unit below is undone), not when the run's window closes.
    struct LetGoOnFailure {
        std::unique_ptr<MonthHold>& hold;
        const int failing = std::uncaught_exceptions();
        ~LetGoOnFailure() {
            if (std::uncaught_exceptions() > failing) hold.reset();
        }
    } letGo{hold_};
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
        " FROM pCorvalt WHERE Cod_Unit=? AND (Anul*12+Luna)<>? AND %1 EXISTS (SELECT 1 FROM pArhCorvalt A "
        "WHERE "
        "A.Cod_Unit=pCorvalt.Cod_Unit AND A.Anul=pCorvalt.Anul AND A.Luna=pCorvalt.Luna AND "
        "A.Marca=pCorvalt.Marca)");
    const std::vector<Value> keys = {Value(CCod_Unit), Value(monthKey())};
    stravon::DBSavepoint unit(*DBConn);
    stravon::DBStatement kept(DBConn, QStringLiteral("SELECT Marca, Anul, Luna") +
                                          others.arg(QStringLiteral("NOT")) +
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

void PayRun::SetGroupEmployees(int employees) {
    RunGroup::setGroupEmployees(employees);
}

void PayRun::SetSliceEmployees(int employees) {
    RunGroup::setSliceEmployees(employees);
}

RunEnd PayRun::Run() {
    // The list of a run starts with what its pre-steps listed.
    if (!keepList_) failures_.clear();
    keepList_ = false;
    deductionWarnings_.clear();
    timing_ = Timing();
    // The month is let go of however the run ends.
    struct Held {
        std::unique_ptr<MonthHold>& hold;
        ~Held() { hold.reset(); }
    } held{hold_};
    const bool refused = refused_;
    refused_ = false;
    if (refused || !holdMonth()) return RunEnd::Refused;
    // The trace is in its file when the run ends, stops or fails.
    const modApp::ExecLogScope flushTrace;
    zi::SetBusy(true);
    zi::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    // The session the month is read on beside the run's own opens meanwhile: its rows
    // are read (on the server, by another of its processes) while the run computes.
    std::optional<stravon::AsideReader> aside;
    if (quickRun() && !DBConn->InTransaction())
        if (stravon::SessionOpener open = DBConn->SiblingOpener()) aside.emplace(open);
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    // The run's statements are prepared once and its month's server values read once;
    // the month's parameters are built once, for every employee's computation.
    const myModSF::RunOnce once(DBConn);
    const MonthScope month(month_);
    // Which employees have debts or certificates, read for many at a time.
    std::optional<myModSF::EmployeeRowsScope> rows;
    // The days of active contract of Ordinance 16/2022, counted from the rows of a
    // stretch of employees at a time.
    std::optional<RunContractDaysScope> contractDays;
    if (!plugin_) {
        if (rowsStretch() > 0) {
            rows.emplace(DBConn, rowsStretch());
            contractDays.emplace(DBConn, rowsStretch());
        } else {
            rows.emplace(DBConn);
            contractDays.emplace(DBConn);
        }
    }

    // Where the engine keeps a journal of the writes, the stores wait for their group's,
    // traced too: the trace's records then wait with them, by employee.
    grouped_ = quickRun() && !plugin_ && DBConn->BeginJournal();
    if (grouped_) DBConn->EndJournal();
    // Grouped, the leave profiles, the debts' instalments and the dependants' counts of a
    // group's members are written by its statements after its stores. A refusal among
    // them has the members from the first who held one computed again, each alone and
    // holding nothing, as a refusal among their answers has (RunGroup::flush).
    std::optional<myModSF::HeldWritesScope> heldWrites;
    if (grouped_ && !DBConn->InTransaction()) heldWrites.emplace();
    // Ungrouped (SQLite), untraced and in the run's own transaction, the group holds them
    // all the same: refused, it is rolled back and computed again (RunGroup). Traced, the
    // store is deferred too, but each member writes his own as the trace lists them.
    std::optional<myModSF::GuardedHoldScope> guardedHold;
    if (!grouped_ && deferStore() && !modApp::IsTraceOn() && !plugin_ && !DBConn->InTransaction()) {
        heldWrites.emplace();
        guardedHold.emplace();
    }

    QElapsedTimer clock;
    clock.start();
    stravon::DBStatement query(DBConn, QueryText(plugin_));
    query.BindAll({Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s)});
    modApp::WriteExecLog([&query] { return query.Text(); });
    // The month is read once, in order, on a session of its own while the employees
    // read so far are computed: the recordset holds a chunk of it at a time; its
    // RecCount is the month's.
    rcsCalcSal = aside ? query.QueryForwardAside(kMonthChunkRows, *aside, runcolumns::CountQuery(monthPrefix()))
                       : query.QueryForward(kMonthChunkRows);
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
            // The employees before the one at hand, for the bar: the month's count is
            // asked once the bar moves (read aside, the server counts while the first
            // employees are computed).
            int pendingPos = -1;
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
                if (pendingPos >= 0 && onProgress) {
                    const int n = pendingPos > 0 ? rcsCalcSal->RecCount() : 0;
                    onProgress(n > 0 ? float(double(pendingPos) / double(n) * 100.0) : 0.0f);
                }
                lcdPending = false;
                pendingPos = -1;
            };
            // Every store the server answers later is heard before the group ends.
            RunGroup group(*state_);
            if (guardedHold) group.holdGuarded();
            // Grouped, each member is computed bare and answered with his group: its
            // stores go in slices while the members after them are computed.
            group.sliceStores(grouped_ && !stravon::seam::Literal() && !TestMode);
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
                pendingPos = pos;
                if (due()) showPending();
                // The members waiting for their answers are answered before the month read
                // lets go of their records (its next rows come in the session's transaction).
                if ((group.awaits() || group.holdsMembers()) &&
                    rcsCalcSal->RecNo() + 1 >= rcsCalcSal->HeldRecCount()) {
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
            // A table the server's own vacuuming holds (it gathers the statistics itself
            // after a run's many updates) is passed over rather than waited for.
            const QString failed = stravon::RefreshStatistics(
                *DBConn,
                {monthPrefix() + QStringLiteral("Corvalt"), monthPrefix() + QStringLiteral("Extensii"),
                 monthPrefix() + QStringLiteral("ConcStat")},
                true, true);
            if (!failed.isEmpty())
                Host().logDebug(QStringLiteral("ANALYZE - ") + failed, QStringLiteral("PayRun::Run"));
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
        clearLawRedo();
        for (const DeductionWarning& w : deductionWarnings_)
            Host().logWarn(QStringLiteral("Recalcul - ") + w.text, QStringLiteral("PayRun::Run"));
    }
    zi::SetTextLCD(QStringLiteral("Calcul finalizat"));
    zi::SetBusy(false);
    return end;
}

// A run to the end that stored every employee leaves no figure of the month from before
// a law step: the month's mark goes (a mark left is only said again by the next check).
void PayRun::clearLawRedo() {
    if (std::any_of(failures_.begin(), failures_.end(), [](const RunFailure& f) { return !f.stored; })) return;
    try {
        corvalt::schema::ClearLawRedo(*DBConn, CCod_Unit, GCf_A_s, GCf_L_s);
    } catch (const corvalt::Error& e) {
        Host().logWarn(QStringLiteral("Marcajul lunii calculate inainte de actualizarea legii a ramas: ") +
                           e.numberAndDescription(),
                       QStringLiteral("PayRun::Run"));
    }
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
    std::optional<RunUnit> unit;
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
    std::optional<WriteJournal> journal;
    if (grouped && asRead) journal.emplace();
    // Held by his group (guarded hold), what he tells the host waits for its statements,
    // and he is computed again should they fail.
    const bool heldByGroup = group_ && asRead && !redoing_ && group_->holdsGuarded();
    struct SaidLeft {
        RunGroup* group;
        std::optional<RecordCopy>& record;  // taken as he leaves
        int32_t marca = 0, row = 0;
        size_t failuresFrom = 0;
        int storedFrom = 0;
        std::optional<HeldHost> said;
        ~SaidLeft() {
            if (!said) return;
            group->heldMember(
                RunGroup::HeldMember{marca, row, std::move(*record), said->end(), failuresFrom, storedFrom});
        }
    } heldBy{group_, asRead, 0, 0, 0, 0, {}};
    if (heldByGroup) {
        heldBy.marca = marca;
        heldBy.row = rcsCalcSal->RecNo();
        heldBy.failuresFrom = failures_.size();
        heldBy.storedFrom = timing_.stored;
        heldBy.said.emplace([this] { group_->tellHeldMembers(); });
    }
    // Traced in a grouped run, his trace's records wait with his store for his group's
    // (RunGroup::trace), and a computation done again traces itself alone. A member
    // computed again meanwhile (RunGroup::redoFrom) leaves them as they were.
    struct TraceLeft {
        PayRun& run;
        std::shared_ptr<RunGroup::Traced> records;
        std::optional<modApp::ExecLogHold> hold;
        modApp::HeldExecLog* const outer = run.traced_;
        ~TraceLeft() {
            run.traced_ = outer;
            if (!records) return;
            hold.reset();
            run.group_->trace(std::move(records));
        }
    } traced{*this, {}, {}};
    traced_ = nullptr;
    if (grouped && modApp::IsTraceOn()) {
        traced.records = std::make_shared<RunGroup::Traced>();
        traced.hold.emplace(traced.records->computation);
        traced_ = &traced.records->computation;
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
    // His leave profile as the month's read has it: his first computation needs no
    // statement of its own to read it.
    if (!redoing_)
        myModSF::SeedLeaveProfile({Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s)}, marca,
                                  rec.get(myModSF::fields::kZConc), rec.get(myModSF::fields::kCoEf));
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
        group_->await(RunGroup::Pending{marca, rcsCalcSal->RecNo(), *asRead, std::move(first),
                                        std::move(notices_), failures_.size(), false, traced.records});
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
    staff::RunCheckpoint(redoing_ ? "redo:computed" : "computed");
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
                // His computation is over: those computed again run guarded.
                bare.reset();
                // Refused, he was computed again and stored alone meanwhile.
                if (!answerGroup()) {
                    timing_.storeMs += elapsedMs(clock);
                    return !stopAfterRedo_;
                }
                HeldHost::Tell(said);
            }
            undo();
            list(marca,
                 myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), failure.number(),
                                      failure.description()},
                 false);
        } else {
            // The release answers for what the computation sent without waiting: a failure
            // there undid the unit, as a refused store does.
            ++timing_.stored;
            group_->add(marca);
            if (group_->awaits() && group_->lastAwaiting().marca == marca)
                group_->lastAwaiting().staged = true;
            myModSF::HeldWrites held = myModSF::TakeHeldWrites();
            try {
                unit->Release();
                if (traced.records) traced.records->store = std::move(staged.traced);
                group_->stage(std::move(staged), written, failures_.size(),
                              traced.records ? group_->traceEntries() : std::string::npos, std::move(held));
            } catch (const corvalt::Error& e) {
                storeFailed(marca, e, failures_.size());
            }
        }
    } else if (deferStore() && !redoing_) {
        // The store goes to the server with the unit's release and the next employee is
        // computed while the server runs it: its answer is read at the next command. What
        // his computation held goes first, in his unit: his group cannot tell whether his
        // store stands when it commits. Held by his group (SQLite), it waits for the
        // group's statements, his store answered at once.
        try {
            if (!heldByGroup) myModSF::WriteHeldNow();
        } catch (const corvalt::Error& e) {
            myModSF::DropHeldWrites();
            unit->Rollback();
            list(marca, myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), e.number(), e.description()},
                 false);
            timing_.storeMs += elapsedMs(clock);
            return true;
        }
        if (!ModSQLs::SendCalcBrut(*rcsCalcSal, &failure, &asRead->cells())) {
            myModSF::DropHeldWrites();
            unit->Rollback();
            list(marca,
                 myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), failure.number(),
                                      failure.description()},
                 false);
        } else {
            try {
                deferredListAt_ = failures_.size();
                unit->ReleaseDeferred([this, marca](const corvalt::Error& e) { storeFailed(marca, e); });
                ++timing_.stored;
                if (heldByGroup)
                    group_->keep(marca, myModSF::TakeHeldWrites());
                else if (group_)
                    group_->add(marca);
            } catch (const corvalt::Error& e) {
                list(marca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()},
                     false);
            }
        }
    } else if (!ModSQLs::UpdCalcBrut(*rcsCalcSal, &failure, asRead ? &asRead->cells() : nullptr)) {
        unit->Rollback();
        list(marca,
             myModSF::StepFailure{0, QStringLiteral("UpdCalcBrut"), failure.number(), failure.description()},
             false);
    } else {
        myModSF::HeldWrites held = myModSF::TakeHeldWrites();
        try {
            unit->Release();
            ++timing_.stored;
            if (group_) group_->keep(marca, std::move(held));
        } catch (const corvalt::Error& e) {
            list(marca, myModSF::StepFailure{0, QStringLiteral("COMMIT"), e.number(), e.description()},
                 false);
        }
    }
    timing_.storeMs += elapsedMs(clock);
    return true;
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
                                    std::optional<RunUnit>& unit,
                                    std::optional<stravon::DBBareStatements>& bare, WriteJournal* journal,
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
        beginComputation();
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
                if (group_) group_->sendHeld(mark);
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
            beginComputation();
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
        // is answered with the group: he waits among its members (RunGroup::Pending).
        if (unanswered && group_ && unit->Held() && c.complete && !c.stopped &&
            !bare->Failed() && journal && journal->end()) {
            unanswered->deferred = true;
            unanswered->mark = mark;
            unanswered->held = std::move(held);
            unanswered->heard = heard;
            unanswered->answers = std::move(answers);
            return c;
        }
        // Answered before he is kept or done again: the answer came while he was
        // computed on, or with a later statement of his. What he held goes with his
        // answers, so that a refusal of it is his, met as any statement of his.
        try {
            myModSF::SendHeldNow();
        } catch (const corvalt::Error&) {
            // Read with his answers below.
        }
        answered(true);
        if (!bare->Failed()) hearHeld();
        if (!bare->Failed() && (!journal || journal->end())) return c;
    }
    // Whose statement failed: his, that of a member of his group waiting for its answer,
    // or a slice of his group's stores sent before he was computed.
    const bool sliceFailed = group_ && group_->sliceFailed();
    const size_t failedBefore = group_ && !sliceFailed ? group_->failedAwaiting() : std::string::npos;
    if (journal) journal->discard();
    bare.reset();
    if (sliceFailed || failedBefore != std::string::npos) {
        // That member and those after him are computed again first (the members staged
        // before him stored), or the group's stores told refused as at its end; his own
        // writes went with the group's savepoint.
        if (sliceFailed)
            group_->sliceRefused();
        else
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
    beginComputation();
    return ComputeEmployee(rec, marca, plugin_, month_ ? &*month_ : nullptr);
}

bool PayRun::answerGroup() {
    if (!group_ || !group_->awaits()) return true;
    // A failure read on the way (by a statement prepared meanwhile, which waits for
    // what was sent before it) has failed the bare statements already: whose it was
    // is known.
    size_t at = group_->failedAwaiting();
    if (at == std::string::npos && !group_->sliceFailed()) {
        // Bare for the wait, so that the engine tells whose statement failed.
        const stravon::DBBareStatements bare(*DBConn);
        try {
            group_->sendHeld(lastMark_);
            DBConn->WaitForSent();
        } catch (const corvalt::Error&) {
            at = group_->failedAwaiting();
            if (at == std::string::npos && !group_->sliceFailed()) throw;
        }
    }
    if (group_->sliceFailed()) {
        // A slice of the group's stores refused: told as at the group's end; he is no
        // member of it yet.
        group_->sliceRefused();
        return true;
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
    const corvalt::Error told = ModSQLs::ReportCalcBrutFailure(QString::number(marca), e);
    hearingStore_ = false;
    const size_t at = std::min(listAt, failures_.size());
    failures_.insert(failures_.begin() + qsizetype(at),
                     RunFailure{marca, 0, QStringLiteral("UpdCalcBrut"), told.number(), told.description(), false});
    --timing_.stored;
    if (group_) group_->remove(marca);
}

}  // namespace corvalt::payrun
