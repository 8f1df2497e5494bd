// Registers the pickers, the time-code opener and the work-place access window.
#pragma once

namespace corvalt::codes {

void RegisterPickerWindows();

}  // namespace corvalt::codes
