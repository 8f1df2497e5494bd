/*
 * Turns row heights, column widths and the scroll position into places in the view, in twips until
 * cellRect rounds to pixels. Sizes and counts are read again on each call, so no answer is cached.
 * Row sums come from the height index, while column sums are loops over the width callback.
 * visibleRows and visibleColumns lay out the shown spans, and cellAt and cellRect both search
 * those lists, so they agree on where a cell lies.
 */
#include "platform/flexgrid/ViewGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Twips.h"

namespace corvalt::flexgrid {

// The heights, counts and scroll positions are bound by reference and must outlive this object;
// only the three callbacks are owned.
ViewGeometry::ViewGeometry(const HeightIndex& heights, const int32_t& cols, const int32_t& fixedRows,
                           const int32_t& fixedCols, const int32_t& topRow, const int32_t& leftCol, ColWidth colWidth,
                           Extent viewWidth, Extent viewHeight)
    : heights_(heights),
      cols_(cols),
      fixedRows_(fixedRows),
      fixedCols_(fixedCols),
      topRow_(topRow),
      leftCol_(leftCol),
      colWidth_(std::move(colWidth)),
      viewWidth_(std::move(viewWidth)),
      viewHeight_(std::move(viewHeight)) {}

int ViewGeometry::pixels(int64_t twips) {
    return int(std::lround(double(twips) / widgets::TwipsPerPixel));
}

int64_t ViewGeometry::fixedColsWidth() const {
    int64_t w = 0;
    for (int32_t c = 0; c < fixedCols_; ++c) w += colWidth_(c);
    return w;
}

// A column scrolled off gets a place left of the first data column: with fixed columns 200 wide,
// leftCol_ 3 and columns of 100, column 1 is at 200 - 100 - 100 = 0.
int32_t ViewGeometry::colPos(int32_t c) const {
    int64_t pos = 0;
    if (c < fixedCols_) {
        for (int32_t k = 0; k < c; ++k) pos += colWidth_(k);
    } else if (c >= leftCol_) {
        pos = fixedColsWidth();
        for (int32_t k = leftCol_; k < c; ++k) pos += colWidth_(k);
    } else {
        pos = fixedColsWidth();
        for (int32_t k = c; k < leftCol_; ++k) pos -= colWidth_(k);
    }
    return int32_t(pos);
}

int32_t ViewGeometry::rowPos(int32_t r) const {
    if (r < fixedRows_) return int32_t(heights_.prefix(r));
    if (r >= topRow_) return int32_t(fixedRowsHeight() + heights_.range(topRow_, r));
    return int32_t(fixedRowsHeight() - heights_.range(r, topRow_));
}

int32_t ViewGeometry::maxTopRow() const {
    const int64_t avail = int64_t(viewHeight_()) - fixedRowsHeight();
    // Never below fixedRows_, even with no data rows, because std::clamp needs its low bound not
    // to exceed its high one.
    const int32_t last = std::max(fixedRows_, rows() - 1);
    if (avail <= 0) return last;
    // The smallest t whose rows t to the end fit in avail. With 31 rows of 240, one of them fixed,
    // and a view of 2640, the target is 7440 - 2400 = 5040, so t is 21 and the last ten rows fill
    // the view.
    const int32_t t = heights_.lowerBound(heights_.total() - avail);
    return std::clamp(t, fixedRows_, last);
}

int32_t ViewGeometry::maxLeftCol() const {
    const int64_t avail = int64_t(viewWidth_()) - fixedColsWidth();
    const int32_t last = std::max(fixedCols_, cols_ - 1);
    if (avail <= 0) return last;
    int64_t sum = 0;
    int32_t c = cols_;
    while (c > fixedCols_ && sum + colWidth_(c - 1) <= avail) {
        sum += colWidth_(c - 1);
        --c;
    }
    // When even the last column is wider than avail, c is still cols_ and is pulled back to the
    // last column.
    return std::clamp(c, fixedCols_, last);
}

int32_t ViewGeometry::visibleDataRows() const {
    const int64_t avail = int64_t(viewHeight_()) - fixedRowsHeight();
    int32_t n = 0;
    int64_t used = 0;
    for (int32_t r = topRow_; r < rows() && used < avail; ++r) {
        const int64_t h = heights_.value(r);
        // Hidden rows neither count nor end the page.
        if (h <= 0) continue;
        if (used + h > avail) break;
        used += h;
        ++n;
    }
    return std::max(1, n);
}

void ViewGeometry::bringIntoView(int32_t r, int32_t c, int32_t& top, int32_t& left) const {
    if (r >= fixedRows_ && r < rows()) {
        const int64_t avail = int64_t(viewHeight_()) - fixedRowsHeight();
        if (r < top) {
            top = r;
        } else if (avail > 0 && heights_.range(top, r + 1) > avail) {
            // The smallest top that still shows row r whole. A row taller than avail yields r + 1,
            // which the clamp brings back to r.
            const int32_t t = heights_.lowerBound(heights_.prefix(r + 1) - avail);
            top = std::clamp(t, fixedRows_, r);
        }
    }
    if (c >= fixedCols_ && c < cols_) {
        const int64_t avail = int64_t(viewWidth_()) - fixedColsWidth();
        if (c < left) {
            left = c;
        } else {
            int64_t used = 0;
            for (int32_t k = left; k <= c; ++k) used += colWidth_(k);
            // Drops columns from the left until c fits, stopping at c itself when it is too wide.
            while (left < c && used > avail) {
                used -= colWidth_(left);
                ++left;
            }
        }
    }
}

std::vector<ViewGeometry::Span> ViewGeometry::visibleColumns() const {
    std::vector<Span> out;
    const int64_t limit = viewWidth_();
    int64_t x = 0;
    for (int32_t c = 0; c < fixedCols_ && x < limit; ++c) {
        const int64_t w = colWidth_(c);
        if (w > 0) out.push_back({c, x, w});
        x += w;
    }
    // Starting no earlier than fixedCols_ keeps a fixed column from being listed twice. The last
    // span may run past the view's edge.
    for (int32_t c = std::max(leftCol_, fixedCols_); c < cols_ && x < limit; ++c) {
        const int64_t w = colWidth_(c);
        if (w > 0) out.push_back({c, x, w});
        x += w;
    }
    return out;
}

std::vector<ViewGeometry::Span> ViewGeometry::visibleRows() const {
    std::vector<Span> out;
    const int64_t limit = viewHeight_();
    int64_t y = 0;
    for (int32_t r = 0; r < fixedRows_ && y < limit; ++r) {
        const int64_t h = heights_.value(r);
        if (h > 0) out.push_back({r, y, h});
        y += h;
    }
    for (int32_t r = std::max(topRow_, fixedRows_); r < rows() && y < limit; ++r) {
        const int64_t h = heights_.value(r);
        if (h > 0) out.push_back({r, y, h});
        y += h;
    }
    return out;
}

void ViewGeometry::cellAt(double x, double y, int32_t& r, int32_t& c) const {
    r = -1;
    c = -1;
    for (const Span& s : visibleRows()) {
        // The end is exclusive, so a point on a shared edge belongs to the later row.
        if (y >= s.start && y < s.start + s.size) {
            r = s.index;
            break;
        }
    }
    for (const Span& s : visibleColumns()) {
        if (x >= s.start && x < s.start + s.size) {
            c = s.index;
            break;
        }
    }
}

QRect ViewGeometry::cellRect(int32_t r, int32_t c) const {
    int64_t top = -1, height = 0, left = -1, width = 0;
    for (const Span& s : visibleRows()) {
        if (s.index == r) {
            top = s.start;
            height = s.size;
            break;
        }
    }
    for (const Span& s : visibleColumns()) {
        if (s.index == c) {
            left = s.start;
            width = s.size;
            break;
        }
    }
    if (top < 0 || left < 0) return QRect();
    // Edges are rounded, not sizes, so that neighbours meet without gaps. At 15 twips per pixel,
    // two columns of 100 get edges 0, 7 and 13, hence widths 7 and 6.
    return QRect(pixels(left), pixels(top), pixels(left + width) - pixels(left), pixels(top + height) - pixels(top));
}

// The sign of step gives the direction; it must not be 0, or a hidden starting row would never be
// left.
int32_t ViewGeometry::nextShownRow(int32_t from, int step) const {
    int32_t r = from + step;
    while (r >= fixedRows_ && r < rows() && heights_.value(r) <= 0) r += step;
    if (r < fixedRows_ || r >= rows()) return from;
    return r;
}

int32_t ViewGeometry::nextShownCol(int32_t from, int step) const {
    int32_t c = from + step;
    while (c >= fixedCols_ && c < cols_ && colWidth_(c) <= 0) c += step;
    if (c < fixedCols_ || c >= cols_) return from;
    return c;
}

}  // namespace corvalt::flexgrid
