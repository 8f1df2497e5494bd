/*
 * Matches a setting's name, case-sensitively, to the global that holds it and returns that global
 * wrapped as a Value.
 */
#include "shell/UnitSettingValues.h"

#include <memory>

#include "shell/Globals.h"

namespace corvalt {

Value UnitSettingValue(const QString& name, NormDaysAs normDays) {
    auto shared = [](ValueObject& table) {
        // The empty owner makes this a non-owning pointer: dropping the Value does not delete the
        // global table.
        return Value(std::shared_ptr<ValueObject>(std::shared_ptr<ValueObject>(), &table));
    };
    if (name == QLatin1String("GCfgSBzMat")) return shared(GCf_SBz);
    if (name == QLatin1String("GCfgSpMat")) return shared(GCf_Sp);
    if (name == QLatin1String("GCf_ZiNorm"))
        return normDays == NormDaysAs::Long ? Value(int32_t(GCf_ZiNorm)) : Value(GCf_ZiNorm);
    if (name == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (name == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

}  // namespace corvalt
