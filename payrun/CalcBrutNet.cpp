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

void netPay(CalcBrutWork& w) {
    w.step("kDatorii", [&] { kDatorii(w.p, w.rec, w.recExt); });
    w.step("CalcDisp", [&] { CalcDisp(w.p, w.rec, w.rec2, w.recExt); });
    w.step("kDatorii", [&] { kDatorii(w.p, w.rec, w.recExt); });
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
