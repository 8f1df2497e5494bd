// Where the rows and the columns of the grid fall in its view, in twips from the
// inside of the border: the fixed ones first, then those from the view's first
// data row and column. How far the view may scroll, how many rows a page holds,
// the cell under a point, a cell's rectangle, the next shown row or column.
//
// It reads the grid's axes as they stand: the shown height of every row, the
// shown width of a column, the counts, and the view's inner size.
#pragma once

#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/flexgrid/HeightIndex.h"

namespace corvalt::flexgrid {

class ViewGeometry {
public:
    struct Span {
        int32_t index;
        int64_t start;  // twips from the view's edge
        int64_t size;
    };
    using ColWidth = std::function<int32_t(int32_t c)>;
    using Extent = std::function<int32_t()>;

    ViewGeometry(const HeightIndex& heights, const int32_t& cols, const int32_t& fixedRows, const int32_t& fixedCols,
                 const int32_t& topRow, const int32_t& leftCol, ColWidth colWidth, Extent viewWidth,
                 Extent viewHeight);

    // Pixels of a length in twips, rounded.
    static int pixels(int64_t twips);

    int64_t fixedRowsHeight() const { return heights_.prefix(fixedRows_); }
    int64_t fixedColsWidth() const;
    // Left edge of a column and top edge of a row, as the view shows them now.
    int32_t colPos(int32_t c) const;
    int32_t rowPos(int32_t r) const;
    // The last first-data-row and first-data-column the view may scroll to.
    int32_t maxTopRow() const;
    int32_t maxLeftCol() const;
    // The shown data rows that fit whole in the view from its first data row (at least 1).
    int32_t visibleDataRows() const;
    std::vector<Span> visibleColumns() const;
    std::vector<Span> visibleRows() const;
    // The cell under a point given in twips; -1 parts outside the cells.
    void cellAt(double x, double y, int32_t& r, int32_t& c) const;
    // The drawn rectangle of a cell, in pixels of the view (empty when out of view).
    QRect cellRect(int32_t r, int32_t c) const;
    // The next shown data row or column from `from` in the direction of `step`;
    // `from` when there is none.
    int32_t nextShownRow(int32_t from, int step) const;
    int32_t nextShownCol(int32_t from, int step) const;
    // Moves the view's first data row and column (`top`, `left`) as little as
    // needed for the cell to show whole.
    void bringIntoView(int32_t r, int32_t c, int32_t& top, int32_t& left) const;

private:
    int32_t rows() const { return heights_.size(); }

    const HeightIndex& heights_;
    const int32_t& cols_;
    const int32_t& fixedRows_;
    const int32_t& fixedCols_;
    const int32_t& topRow_;
    const int32_t& leftCol_;
    ColWidth colWidth_;
    Extent viewWidth_;
    Extent viewHeight_;
};

}  // namespace corvalt::flexgrid
