/*
 * Keeps the builders by name and the single one-amount builder in function-local statics, created
 * with their default entries on first use, so a module can register during program start whatever
 * the initialisation order.
 */
#include "lists/statements/modLsStPl.h"

#include <map>

#include "lists/statements/AmountLists.h"

namespace corvalt::lists::modLsStPl {

QWidget* frmLs = nullptr;
bool SuntBrenlow = false;

namespace {

using corvalt::Value;
using Args = std::vector<Value>;

std::map<QString, Builder>& builders() {
    static std::map<QString, Builder> map = {
        {QStringLiteral("LsGenAvantaje"), [](const Args&) { LsGenAvantaje(); }},
        {QStringLiteral("LsGenVoucherVacanta"), [](const Args&) { LsGenVoucherVacanta(); }},
    };
    return map;
}

OneAmountBuilder& oneAmountBuilder() {
    static OneAmountBuilder b = [](const OneAmountList& list) { LsGen_xE(list); };
    return b;
}

}  // namespace

void RegisterBuilder(const QString& name, Builder builder) {
    if (builder)
        builders()[name] = std::move(builder);
    else
        builders().erase(name);
}

void RegisterOneAmountBuilder(OneAmountBuilder builder) {
    oneAmountBuilder() = std::move(builder);
}

// Looks the name up with find, because operator[] would add an empty entry for an unknown name;
// the caller gets a copy of the function.
Builder RegisteredBuilder(const QString& name) {
    const auto it = builders().find(name);
    return it != builders().end() ? it->second : Builder();
}

OneAmountBuilder RegisteredOneAmountBuilder() {
    return oneAmountBuilder();
}

}  // namespace corvalt::lists::modLsStPl
