// Stages 21 and 24 of CalcBrut and the deduction steps of the run.
#include "pay/Fields.h"
#include "pay/myModSFNet.h"
#include "payrun/CalcBrut.h"
#include "payrun/EmployeeComputation.h"
#include "payrun/NetStages.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

namespace myModSF {

using corvalt::Value;

namespace {

// ---- Stage 21: the planned instalments before the contributions ----

void plannedInstalments(CalcBrutWork& w) {
    w.step("Realiz", [&] {
        const Value realiz = w.rec[fields::kRealiz].value();
        modApp::WriteExecLog([&] { return QStringLiteral("3 Realiz = ") + realiz.toInvariantString(); });
    });
    w.step("kDatorii", [&] { kDatorii(w.p, w.rec, w.recExt); });
}

// ---- Stage 24: the net pay between two runs of the instalments ----

// Done again where the dues the tax base was lowered by are not withheld in full.
void netPay(CalcBrutWork& w) {
    WithDuesWithheld(w.p, w.rec, [&] {
        const size_t failures = w.out.failures.size();
        w.step("kDatorii", [&] { kDatorii(w.p, w.rec, w.recExt); });
        w.step("CalcDisp", [&] { CalcDisp(w.p, w.rec, w.rec2, w.recExt); });
        w.step("kDatorii", [&] { kDatorii(w.p, w.rec, w.recExt); });
        return w.out.failures.size() == failures;
    });
}

const bool registered = (RegisterNetStages(), true);

}  // namespace

void RegisterNetStages() {
    (void)registered;
    SetCalcBrutStage(21, plannedInstalments);
    SetCalcBrutStage(24, netPay);
    RunDeductionSteps& steps = DeductionSteps();
    steps.CalcDeRetinut = CalcDeRetinut;
    steps.CalcRetineri = CalcRetineri;
    steps.CalcRestPl = CalcRestPl;
}

}  // namespace myModSF

}  // namespace corvalt::payrun
