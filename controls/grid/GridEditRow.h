// The grid's edit row: a new record's row and a changed record's, followed from the
// recordset's edit state, cancelled, checked before the update and closed; the
// current row written again from its record.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <cstdint>

namespace lattora {

class DBGrid;

class GridEditRow {
public:
    explicit GridEditRow(DBGrid& grid) : g_(grid) {}
    GridEditRow(const GridEditRow&) = delete;
    GridEditRow& operator=(const GridEditRow&) = delete;

    void newRow();
    void editRow();
    void cancelRow();
    void updateCheck();
    void closeEditRow(int32_t entryCol);
    void RefreshCurrentRow();
    void releaseCancelHold();

private:
    DBGrid& g_;
};

}  // namespace lattora
