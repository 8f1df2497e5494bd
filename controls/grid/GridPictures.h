// The grid's five pictures, drawn to fit a 240-twip row: 101 the current-row
// triangle, 102 an empty check box, 103 a ticked check box, 104 the new-row
// asterisk, 105 the edit-row pencil.
#pragma once

#include <QPixmap>

namespace lattora {

// The picture of that number (up to 1000 a bitmap, above it the icon of the number
// minus 1000); a null picture for a number the library does not have.
QPixmap GetResPicture(int number);

}  // namespace lattora
