// The computation of one employee's month, CalcBrut, on the employee's record in
// memory: a fixed table of stages 1 to 24, each a named step, run in order. Stages 1
// to 15 are here (the opening stages and the switched gross elements); a stage
// without a body is passed over, so the later stages plug in with SetCalcBrutStage.
//
// Failures. Stages 1 to 9: a failure ends the call (the record is then incomplete
// and must not be stored). Stage 10 (leave entitlement): a failure shows "Recalculul
// se va opri." and raises 999 (source "kCalcBrut", no description), the run's stop
// signal. From stage 11 on a failing step is skipped and the next one runs. Every
// failure, and every failure an element function reported and absorbed itself (it
// returned 0), is listed in the outcome with its stage, step, number and text.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "pay/PayRecord.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace corvalt::payrun {

namespace myModSF {

// The pay elements' part of the module (pay/) is called here as the module's own.
using namespace pay::myModSF;

// One failure inside an employee's computation.
struct StepFailure {
    int stage = 0;     // 1 to 24, 0 outside CalcBrut
    QString step;      // the step or routine ("kTarifeOrare", "UpdCalcBrut")
    int number = 0;
    QString text;
};

struct CalcBrutOutcome {
    // False when a stage from 1 to 9 failed, the stop signal came, or a later stage
    // marked the month as not to be stored (the call then ends after that stage): the
    // record holds a half-computed month.
    bool complete = true;
    bool stop = false;
    std::vector<StepFailure> failures;
    // The working values of the call.
    corvalt::Currency T;  // the running gross total
    corvalt::Currency C;  // the gross earnings total
    double normRatio = 0;  // Ore_Zi / Ore_Normat, unrounded
    corvalt::Value tipAnga;
};

// The state of one call, handed to every stage: the employee's records, the month's
// parameters (built once for the month: the stages read them here, not from the
// globals) and the outcome.
class CalcBrutWork {
public:
    CalcBrutWork(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt, const MonthParams& p,
                 CalcBrutOutcome& out)
        : rec(rec), rec2(rec2), recExt(recExt), p(p), out(out) {}

    const PayRecord& rec;
    const PayRecord& rec2;
    const PayRecord& recExt;
    const MonthParams& p;
    CalcBrutOutcome& out;
    int stage = 0;
    int32_t marca = 0;

    // Runs one step of the current stage by the failure rules above; false when the
    // step failed (from stage 11 on, after it was listed).
    bool step(const char* name, const std::function<void()>& body);
    void fail(const QString& step, int number, const QString& text);
};

using CalcBrutStageFn = void (*)(CalcBrutWork&);

struct CalcBrutStage {
    int number;
    const char* name;
    CalcBrutStageFn run;  // null: the stage is not built yet
};

// The 24 stages in their order.
const std::vector<CalcBrutStage>& CalcBrutStages();
// Gives stage `number` (16 to 24) its body.
void SetCalcBrutStage(int number, CalcBrutStageFn run);

// Computes the employee of the record (the three are one record in both callers) with
// the month's parameters; without them, with the parameters as the initialisation left
// them, read for the call. Raises 999 when the run must stop; the outcome, when given,
// is filled in either way.
void CalcBrut(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
              CalcBrutOutcome* outcome = nullptr, const MonthParams* month = nullptr);
// The run's stop signal, the number CalcBrut raises: the run (ComputeEmployee) and the
// pay sheet's recalculation end with the current employee unstored.
inline constexpr int kStopNumber = 999;

// The month key (year x 12 + month) above which April 2026 rules apply, and the one
// for January 2023.
inline constexpr int kKeyMarch2026 = 24315;
inline constexpr int kKeyDecember2022 = 24276;

// x rounded half up to a whole amount.
corvalt::Currency Whole(const corvalt::Value& x);
// A configuration switch: on when above 0.
bool SwitchOn(const corvalt::Value& v);

}  // namespace myModSF

}  // namespace corvalt::payrun
