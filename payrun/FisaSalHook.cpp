// The pay sheet's one-employee recalculation, done with the run's own computation of
// one employee (the preparation, CalcBrut, the planned and the taken deductions and
// the rest to pay, without the rule plug-in). The sheet stores the record itself,
// only when the month is complete, as the run would store it. The failures on the
// way are logged as the run logs them and shown in the program's box, so that the
// clerk never takes a half-computed month for a computed one. The run's area sets
// the sheet's hook at start-up (RegisterPayRunWindows).
#include "pay/myModSF.h"
#include "payrun/EmployeeComputation.h"
#include "payrun/PayRun.h"
#include "payrun/PayRunWindows.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "staff/frmC_FisaSal.h"
#include "pay/Notices.h"

namespace corvalt::payrun {

namespace {

constexpr int kExclamation = 48, kStop = 16;

void report(const std::vector<payrun::RunFailure>& failures, bool complete) {
    if (failures.empty()) return;
    QStringList lines;
    for (const payrun::RunFailure& f : failures) {
        lines << payrun::FailureLine(f);
        Host().logWarn(QStringLiteral("Recalcul - ") + lines.back(), QStringLiteral("frmC_FisaSal::Recalcul"));
    }
    myModSF::Tell(QStringLiteral("Erori la recalcul ...") + QStringLiteral("\r\r") +
                          lines.join(QLatin1Char('\r')),
                      QStringLiteral("Corvalt"), complete ? kExclamation : kStop);
}

}  // namespace

void RegisterFisaSalRecalculation() {
    staff::FisaSalComputeAvailable() = [] {
        const myModSF::RunDeductionSteps& net = myModSF::DeductionSteps();
        return bool(net.CalcDeRetinut) && bool(net.CalcRetineri) && bool(net.CalcRestPl);
    };
    staff::FisaSalComputeHook() = [](const std::shared_ptr<stravon::DBRecordset>& rcs, int32_t marca) {
        const myModSF::PayRecord rec(rcs);
        myModSF::PreCalcBrut(marca);
        const payrun::EmployeeComputation c = payrun::ComputeEmployee(rec, marca, nullptr);
        // The stop signal ends the recalculation with nothing stored; CalcBrut has said so.
        if (c.stopped)
            throw corvalt::Error(myModSF::kStopNumber, QStringLiteral("CalcBrut"), QStringLiteral("Recalculul se va opri."));
        report(c.failures, c.complete);
        return c.complete;
    };
}

}  // namespace corvalt::payrun
