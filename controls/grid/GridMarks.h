// The grid's marking of rows (MultiSelect): one row's mark set or cleared, every
// row's set, cleared or inverted, counted in MarkedCount; Insert marks and moves on.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <cstdint>

namespace lattora {

class DBGrid;

class GridMarks {
public:
    explicit GridMarks(DBGrid& grid) : g_(grid) {}
    GridMarks(const GridMarks&) = delete;
    GridMarks& operator=(const GridMarks&) = delete;

    void markWithInsert(int16_t Shift);
    void SetRowMark(bool aMark, bool aCount);
    void SetAllMarks(bool aMark, bool aInvert);

private:
    DBGrid& g_;
};

}  // namespace lattora
