// F2 on a declaration grid: on a grid that browses it edits the current row (the
// window's own "Modific"), whose cell entry opens the editor of the current cell with
// its text selected, so that what is typed replaces it; on the row being edited it
// opens that cell's editor again. A click on a cell of the row being edited opens its
// editor through the grid's own cell entry; typing on a grid that browses stays the
// grid's speed search.
#pragma once

#include <functional>

namespace lattora {
class DBGrid;
}

namespace declarations {

void EditOnKeys(lattora::DBGrid* grid, std::function<void()> editRow);

}  // namespace declarations
