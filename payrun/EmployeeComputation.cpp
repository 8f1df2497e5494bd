// One employee's computation as the run computes it (ComputeEmployee): the run's steps
// around CalcBrut, the deductions and the rest to pay.
#include "payrun/EmployeeComputation.h"

#include <functional>
#include <optional>

#include "pay/Fields.h"
#include "platform/value/Error.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

namespace myModSF {

RunDeductionSteps& DeductionSteps() {
    static RunDeductionSteps steps;
    return steps;
}

}  // namespace myModSF

using corvalt::Value;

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
        if (e.number() == myModSF::kStopNumber) {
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

}  // namespace corvalt::payrun
