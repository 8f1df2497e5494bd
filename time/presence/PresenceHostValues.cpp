/*
 * Compares a name, case included, with five fixed ones and wraps the matching global in a Value.
 */
#include "time/presence/PresenceHostValues.h"

#include <memory>

#include "shell/Globals.h"

using corvalt::Value;

namespace timepresence {

corvalt::Value PresenceHostValue(const QString& VarName) {
    // The tables are the program's own: handed over without passing ownership.
    auto shared = [](corvalt::ValueObject& table) {
        // The aliasing constructor with an empty owner neither counts nor deletes, so the Value
        // must not be used after the table is gone.
        return Value(std::shared_ptr<corvalt::ValueObject>(std::shared_ptr<corvalt::ValueObject>(), &table));
    };
    if (VarName == QLatin1String("GCfgSBzMat")) return shared(GCf_SBz);
    if (VarName == QLatin1String("GCfgSpMat")) return shared(GCf_Sp);
    if (VarName == QLatin1String("GCf_ZiNorm")) return Value(GCf_ZiNorm);
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

}  // namespace timepresence
