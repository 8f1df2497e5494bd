#include "payrun/MonthWriters.h"

#include <utility>

#include "pay/Notices.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/MonthWork.h"

namespace corvalt::payrun {

namespace {

// The shell's hold, for the windows below this area.
class ShellHold : public shell::HeldMonth {
public:
    explicit ShellHold(std::unique_ptr<MonthHold> hold) : hold_(std::move(hold)) {}

private:
    std::unique_ptr<MonthHold> hold_;
};

void refuse(const QString& work, const QString& why) {
    Host().logWarn(work + QStringLiteral(" refuzat - ") + why, QStringLiteral("MonthWriters"));
    myModSF::Tell(why, QStringLiteral("Corvalt"), 48);
}

const bool kWindowsHoldTheMonth = [] {
    shell::MonthHoldingHook() = [](const QString& work) -> std::unique_ptr<shell::HeldMonth> {
        std::unique_ptr<MonthHold> hold = HoldMonthFor(work);
        if (!hold) return nullptr;
        return std::make_unique<ShellHold>(std::move(hold));
    };
    return true;
}();

}  // namespace

std::unique_ptr<MonthHold> TakeMonthFor(const QString& work, QString* refusal) {
    std::unique_ptr<MonthHold> hold = MonthHold::Take(work, GCf_A_s, GCf_L_s, refusal);
    if (!hold) return nullptr;
    // A window opened before another program closed the month still shows it.
    if (!InArh && MonthClosed(GCf_A_s, GCf_L_s)) {
        if (refusal) *refusal = MonthHold::MonthMoved(GCf_A_s, GCf_L_s);
        return nullptr;
    }
    // The work computes with the month's parameters as stored now.
    if (!shell::ReloadStoredConfiguration(refusal)) return nullptr;
    return hold;
}

std::unique_ptr<MonthHold> HoldMonthFor(const QString& work) {
    QString refusal;
    std::unique_ptr<MonthHold> hold = TakeMonthFor(work, &refusal);
    if (!hold) refuse(work, refusal);
    return hold;
}

}  // namespace corvalt::payrun
