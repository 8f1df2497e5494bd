/*
 * Hands out the working month's hold through one hook shared by the whole program, or a plain
 * HeldMonth while that hook is empty.
 */
#include "shell/MonthWork.h"

namespace corvalt::shell {

HeldMonth::~HeldMonth() = default;

MonthHolding& MonthHoldingHook() {
    static MonthHolding hook;
    return hook;
}

QString SheetWork(int32_t marca) {
    return QStringLiteral("Recalcul pentru marca %1").arg(marca);
}

std::unique_ptr<HeldMonth> HoldWorkingMonth(const QString& work) {
    if (const MonthHolding& hook = MonthHoldingHook()) return hook(work);
    return std::make_unique<HeldMonth>();
}

}  // namespace corvalt::shell
