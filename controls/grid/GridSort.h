// The sort of a data grid by the column whose header was double-clicked: the grid's
// statement is read again with an ORDER BY on that column's field (a second double
// click on the same column sorts the other way) and the new recordset, with the
// captions, visibility and widths of the old one, becomes the grid's data source.
#pragma once

#include <cstdint>

namespace lattora {

class DBGrid;

// Beeps and changes nothing while the grid's recordset has an edit pending.
void SortGridByColumn(DBGrid* grid, int16_t idxColumn);

}  // namespace lattora
