// The grid's answers to its recordset's notices: a move, a cell changed, a delete
// asked and done, a post that failed (its row painted, the user told), the edit state
// followed.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <QString>

#include <cstdint>

namespace lattora {

class DBGrid;

class GridNotices {
public:
    explicit GridNotices(DBGrid& grid) : g_(grid) {}
    GridNotices(const GridNotices&) = delete;
    GridNotices& operator=(const GridNotices&) = delete;

    void onMove(int32_t RecNo);
    void onStateChanged();
    void onBeforeDelete(bool& Cancel);
    void onAfterDelete(int32_t aRecNo);
    void onCellChange(int32_t row, int32_t col);
    void onPostError(int32_t aRecNo, int16_t ActionType, int32_t ErrNumber, const QString& ErrDescription,
                     bool& RaiseError);
    void PaintErrorRow(bool on);
    void SetState(int32_t aState);

private:
    DBGrid& g_;
};

}  // namespace lattora
