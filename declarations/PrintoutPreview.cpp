/*
 * Finishes a filled print grid and then shows it. The layout is recomputed after the alignment is
 * set, and an empty hook leads to the preview window.
 */
#include "declarations/PrintoutPreview.h"

#include "platform/print/TabulorGrid.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

void ReadyPrintout(corvalt::print::TabulorGrid* grid) {
    wfZorvexInterface::SetBusy(false);
    grid->SetCellAlignment(3, 1, 0, 0, 4);
    grid->RecalcLayout();
    grid->SetPCenter(false, true);
}

void ShowPrintout(corvalt::print::TabulorGrid* grid, const PrintoutPreview& hook) {
    if (hook)
        hook(grid);
    else
        grid->PrintPreview(1);
}

}  // namespace corvalt::declarations
