/*
 * Connects a grid's key signal to a handler that turns a plain F2 into cell entry or into the
 * window's F6 action. The connection ends with the grid, and the window must outlive it because
 * its pointer is captured.
 */
#include "declarations/GridEditKeys.h"

#include "controls/grid/DBGrid.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"

namespace corvalt::declarations {

namespace {

constexpr int16_t kF2 = 113;
constexpr int32_t kF6 = 117;

}  // namespace

void EditOnKeys(lattora::DBGrid* grid, wfForm* window) {
    QObject::connect(
        grid, &lattora::DBGrid::KeyDown, grid,
        [grid, window](int16_t& key, int16_t& shift) {
            if (key != kF2 || shift != 0 || !grid->DBDataSource()) return;
            key = 0;
            if (grid->State() != lattora::gridStateReady) {
                grid->enterActiveCell();
                return;
            }
            int32_t f6 = kF6;
            wfCommon::On_KeyDown(window->Actions(), f6, 0);
        },
        Qt::DirectConnection);
}

}  // namespace corvalt::declarations
