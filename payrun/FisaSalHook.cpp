// The pay sheet's one-employee recalculation, done with the run's own computation of
// one employee (the preparation, CalcBrut, the planned and the taken deductions and
// the rest to pay, without the rule plug-in). The sheet stores the record itself,
// only when the month is complete, as the run would store it. The failures on the
// way are logged as the run logs them and shown in the program's box, so that the
// clerk never takes a half-computed month for a computed one. The employee is
// computed with the month held, as the run holds it: while another clerk's run,
// closing, opening or import holds the month, the clerk is told what holds it and
// nothing is computed. The run's area sets the sheet's hook at start-up
// (RegisterPayRunWindows).
#include "pay/Notices.h"
#include "pay/myModSF.h"
#include "payrun/EmployeeComputation.h"
#include "payrun/MonthWriters.h"
#include "payrun/PayRun.h"
#include "payrun/PayRunWindows.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "staff/frmC_FisaSal.h"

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
        // Let go of when the computation ends, however it ends; refused, the clerk has
        // been told, and the stop signal ends the recalculation with nothing stored.
        const std::unique_ptr<MonthHold> held = HoldMonthFor(SheetWork(marca));
        if (!held)
            throw corvalt::Error(myModSF::kStopNumber, QStringLiteral("Recalcul"),
                                 QStringLiteral("Luna este ocupata."));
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
