// One employee's computation: the run's steps around CalcBrut (ComputeEmployee), and
// the run's way of sending his statements bare and doing him again guarded when one
// of them failed (PayRun::compute).
#include "payrun/PayRun.h"

#include <functional>
#include <optional>

#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/provider/Engine.h"
#include "pay/EmployeeRows.h"
#include "pay/Fields.h"
#include "payrun/run/RunGroup.h"
#include "payrun/run/RunHostHold.h"
#include "payrun/run/RunUnit.h"
#include "platform/value/Error.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

using corvalt::Value;
using hold::hearDirect;
using hold::HeldLine;
using hold::HostFilter;
using hold::NoticeHold;
using hold::replayFirst;

namespace {

// CalcBrut's stop signal: the run ends with the current employee unstored.
constexpr int kStopNumber = 999;

}  // namespace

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
        // computed on, or with a later statement of his.
        answered(true);
        if (!bare->Failed()) hearHeld();
        if (!bare->Failed() && (!journal || journal->end())) return c;
    }
    // Whose statement failed: his, or that of a member of his group waiting for its answer.
    const size_t failedBefore = group_ ? group_->failedAwaiting() : std::string::npos;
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

}  // namespace corvalt::payrun
