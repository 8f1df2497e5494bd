/*
 * Maps a window mode number to its background colour, with one default colour for every number not
 * listed.
 */
#include "staff/frmC_DaPersModes.h"

namespace corvalt::staff {

QColor ModeColor(int mode) {
    switch (mode) {
        case 0:
            return QColor(235, 235, 235);
        case 1:
            return QColor(252, 252, 245);
        case 2:
            return QColor(255, 225, 205);
        default:
            return QColor(255, 255, 204);
    }
}

}  // namespace corvalt::staff
