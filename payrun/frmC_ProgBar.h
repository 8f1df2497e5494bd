// The recalculation window: the unit, the month and the warning list: what the month
// lacks for its computation, and the sick-leave certificates whose paid percent
// changes between an initial certificate and its continuation; F9 asks whether to
// compute a month that lacks something, then runs the payroll run with its progress
// bar, F10 leaves. When the
// run listed failures, the grid shows them and the window stays open until F10; so
// it does with the employees the run names for their personal deduction
// (payrun/DeductionWarnings.h) after a run without failures.
#pragma once

#include <memory>

#include "pay/MonthChecks.h"
#include "payrun/PayRun.h"
#include "platform/host/IWrkSpace.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/wfForm.h"

namespace corvalt::shell {
class PluginLoader;
}
class QLabel;
class QProgressBar;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}
namespace corvalt::plugins {
class IParticCalcBrut;
}

namespace corvalt::payrun {

class frmC_ProgBar : public wfForm, public corvalt::host::IHostVars, public corvalt::plugins::IProgBarHost {
    Q_OBJECT
public:
    explicit frmC_ProgBar(QWidget* parent = nullptr);
    ~frmC_ProgBar() override;

    bool Init() override;

    // The run's rows (the plug-in reads them by this name).
    std::shared_ptr<stravon::DBRecordset> rcsCalcSal() override;

    // IHostVars: the four values the plug-in reads.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    // The warning list's statement.
    static QString WarningSql();

    // The check of the daily against the cumulative timesheet before a
    // recalculation (corvalt::time::timedaily::CheckDiffPontaje over this window). No step of
    // the run calls it.
    bool CheckDiffPontaje();

    const payrun::PayRun& run() const { return run_; }
    // The loader the window takes the plug-in from: the program's, unless set (tests).
    static PluginLoader*& Loader();
    corvalt::plugins::IParticCalcBrut* plugin() const { return xParticCalcBrut_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;

private:
    void build();
    bool FormInit();
    void fillWarnings();
    void widenForWarnings();
    void showFailures();
    void showDeductionWarnings();
    // Runs the pre-steps and the run; true when the window may close.
    bool confirm();

    lattora::DBGrid* DBGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLabel* lb_expl[2] = {nullptr, nullptr};
    QProgressBar* ProgressBarRkSal = nullptr;
    QString pluginId_;
    corvalt::plugins::IParticCalcBrut* xParticCalcBrut_ = nullptr;
    std::shared_ptr<stravon::DBRecordset> warnings_;
    std::shared_ptr<stravon::DBRecordset> failures_;
    std::vector<myModSF::MonthGap> gaps_;
    payrun::PayRun run_;
    bool unloadLogged_ = false;
};

}  // namespace corvalt::payrun
