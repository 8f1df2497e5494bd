// Registers the code-table windows and their openers with the dispatcher.
#pragma once

namespace corvalt::codes {

void RegisterCodesWindows();

}  // namespace corvalt::codes
