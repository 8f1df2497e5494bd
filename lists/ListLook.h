// How wide a list window makes its inputs: the controls of its table (ListFormBase)
// and those of its filter frame (FilterFrame) alike.
#pragma once

#include "shell/ControlRows.h"

namespace corvalt::lists {

// The minimum widths of a window's inputs, in digits of its font: the widths the
// shell's line rows take.
using ListLook = shell::LineWidths;

}  // namespace corvalt::lists
