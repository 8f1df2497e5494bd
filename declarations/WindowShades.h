// The shades of the declarations' export and list windows: their frames in the
// program's background colour, and the file tick box with the focus painted in the
// selection's colour as the keyboard moves among them.
#pragma once

#include <initializer_list>

class QEvent;
class QWidget;

namespace corvalt::declarations {

// Each of `widgets` filled with the program's background colour (RowQColor(-1)).
void PaintBackground(std::initializer_list<QWidget*> widgets);

// When `event` is a focus change of `box`, paints the box's background in the
// highlight colour of `window` while the box has the focus, in the window's own colour
// after; any other event leaves it as it is.
void ShadeFocus(const QWidget& window, QWidget& box, const QEvent& event);

}  // namespace corvalt::declarations
