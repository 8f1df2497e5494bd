// The payroll list dispatcher: the one entry of every payroll list, called by the
// print actions of the list window with the window itself.
#pragma once

class QWidget;

namespace modLsStPl {

// Draws the list that the window's type and sub-type choose into its grid, or
// shows why there is none. Until the builders are in, every type answers that
// its list is not built.
void SelLsStPl(QWidget* frm);

}  // namespace modLsStPl
