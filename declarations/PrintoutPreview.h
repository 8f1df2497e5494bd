// The end every declaration printout shares: the finished sheet made ready and
// shown, through the printout's own hook when a test has set one in place of the
// preview window.
#pragma once

#include <functional>

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::declarations {

using PrintoutPreview = std::function<void(corvalt::print::TabulorGrid* grid)>;

// Busy off, every cell centred vertically, the layout recomputed and the sheet
// centred across the page.
void ReadyPrintout(corvalt::print::TabulorGrid* grid);
// Through `hook` when one is set, else in the grid's own preview window.
void ShowPrintout(corvalt::print::TabulorGrid* grid, const PrintoutPreview& hook);

}  // namespace corvalt::declarations
