// The values both presence windows (the daily presence and its lists) answer
// plug-ins through IHostVars.
#pragma once

#include <QString>

#include "platform/value/Value.h"

namespace timepresence {

// The base-salary components and bonus tables ("GCfgSBzMat", "GCfgSpMat", shared, not
// copied), the working days "GCf_ZiNorm" and the two exchange rates "GCf_CursSch",
// "GCf_CursRef"; Empty for any other name.
corvalt::Value PresenceHostValue(const QString& VarName);

}  // namespace timepresence
