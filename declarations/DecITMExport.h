// The labour-inspectorate declaration's way out: the authority's text file of the
// month's row, written to the folder the clerk chooses under the month's name (a
// file already there replaced only on his yes), and the printed form's window.
#pragma once

class QWidget;

namespace corvalt::declarations::DecITMExport {

// The export; `codeBox` is the window's employer's code, checked first (a code
// saved before it was checked too).
void Export(QWidget* codeBox);

// The printed form's window, modal over `window`.
void List(QWidget* window);

}  // namespace corvalt::declarations::DecITMExport
