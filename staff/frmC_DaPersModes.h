// The background colour of a mode, shared by the personal-data window and the windows
// it opens over the same employee (supplementary data, co-insured persons), so that
// they look alike in each mode.
#pragma once

#include <QColor>

namespace corvalt::staff {

// 0 shown, 1 adding, 2 modifying; any other mode (removing, none) the pale yellow.
QColor ModeColor(int mode);

}  // namespace corvalt::staff
