#include "declarations/GridEditKeys.h"

#include "controls/grid/DBGrid.h"

namespace declarations {

namespace {

constexpr int16_t kF2 = 113;

}  // namespace

void EditOnKeys(lattora::DBGrid* grid, std::function<void()> editRow) {
    QObject::connect(
        grid, &lattora::DBGrid::KeyDown, grid,
        [grid, editRow](int16_t& key, int16_t& shift) {
            if (key != kF2 || shift != 0 || !grid->DBDataSource()) return;
            key = 0;
            if (grid->State() == lattora::gridStateReady)
                editRow();
            else
                grid->enterActiveCell();
        },
        Qt::DirectConnection);
}

}  // namespace declarations
