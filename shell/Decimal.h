// The exact decimal of the value layer under the shell's name, with the exact forms
// of the shell's rounding routines.
#pragma once

#include <cstdint>

#include "platform/value/Decimal.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

namespace modGenerals {

using Dec = corvalt::Dec;

// The exact forms of the rounding routines of modGenerals (same modes and rules,
// on the decimal digits of the arguments, with no binary step in between).
// Rot writes "t_SumRot = <step>" to the SQL trace when the trace is on; a zero step
// raises 11, a mode outside 0-3 gives -1 after the logged error and the box.
Dec Rot(const Dec& value, int16_t mode, const Dec& step);
Dec RoundHalfUp(const Dec& value, int16_t decimals);
Dec RoundInt(const Dec& value, bool minOne);

}  // namespace modGenerals

}  // namespace corvalt::shell
