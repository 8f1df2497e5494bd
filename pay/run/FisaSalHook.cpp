// The pay sheet's one-employee recalculation, done with the run's own routines in
// the run's order: the preparation, CalcBrut, the planned and the taken deductions
// and the rest to pay. The sheet stores the record itself.
#include "pay/myModSF.h"
#include "pay/run/PayRun.h"
#include "shell/modApp.h"
#include "staff/frmC_FisaSal.h"

namespace {

const myModSF::FieldName fDeRetinut("DeRetinut");
const myModSF::FieldName fDisponibil("Disponibil");
const myModSF::FieldName fPremSpec("premspec");
const myModSF::FieldName fRetineri("Retineri");

const bool kRegistered = [] {
    staff::FisaSalComputeAvailable() = [] {
        const myModSF::RunDeductionSteps& net = myModSF::DeductionSteps();
        return bool(net.CalcDeRetinut) && bool(net.CalcRetineri) && bool(net.CalcRestPl);
    };
    staff::FisaSalComputeHook() = [](const std::shared_ptr<stravon::DBRecordset>& rcs, int32_t marca) {
        const myModSF::PayRecord rec(rcs);
        myModSF::PreCalcBrut(marca);
        myModSF::CalcBrutOutcome out;
        myModSF::CalcBrut(rec, rec, rec, &out);
        if (!out.complete) return false;
        modApp::WriteExecLog(QStringLiteral("rcsFisaSal.Fields(Disponibil).Value = "));
        if (modApp::IsTraceOn()) modApp::WriteExecLog(rec.get(fDisponibil).toInvariantString());
        modApp::WriteExecLog(QStringLiteral("rcsFisaSal.Fields(premspec).Value = "));
        if (modApp::IsTraceOn()) modApp::WriteExecLog(rec.get(fPremSpec).toInvariantString());
        const myModSF::RunDeductionSteps& net = myModSF::DeductionSteps();
        rec.set(fDeRetinut, corvalt::Value(net.CalcDeRetinut(marca)));
        const corvalt::Currency available = rec.get(fDisponibil).toCurrency() + rec.get(fPremSpec).toCurrency();
        rec.set(fRetineri, corvalt::Value(net.CalcRetineri(marca, available)));
        net.CalcRestPl(rec);
        return true;
    };
    return true;
}();

}  // namespace
