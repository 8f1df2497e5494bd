// F2 on a declaration grid: on a grid that browses it is the window's own F6
// "Modific" (run as the toolbar would, only while that action is shown and enabled),
// whose edit of the current row opens the editor of the current cell with its text
// selected, so that what is typed replaces it; on the row being edited it opens that
// cell's editor again. A click on a cell of the row being edited opens its editor
// through the grid's own cell entry; typing on a grid that browses stays the grid's
// speed search.
#pragma once

namespace corvalt::shell {
class wfForm;
}

namespace lattora {
class DBGrid;
}

namespace corvalt::declarations {

void EditOnKeys(lattora::DBGrid* grid, shell::wfForm* window);

}  // namespace corvalt::declarations
