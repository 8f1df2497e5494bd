// The sick-leave window's colour of its mode (0 browsing, 1 adding, 2 changing, any
// other none), as every data-entry window shows its mode: a part's background and the
// back colour of its text boxes.
#pragma once

#include "platform/widgets/OleColor.h"

class QWidget;

namespace corvalt::time::timesick::ModeColors {

// The colour of `mode`.
corvalt::widgets::OleColor Of(int mode);
// `w` painted in the colour of `mode` (a text box its back colour too).
void Paint(QWidget* w, int mode);
// `w` painted, then each of its text boxes.
void PaintWithBoxes(QWidget* w, int mode);

}  // namespace corvalt::time::timesick::ModeColors
