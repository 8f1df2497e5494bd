// Pagination: which rows and columns go on which page. The same layout serves
// the page query, the preview, the printer and the PDF, so the number of rows a
// list builder measures is the number that prints.
//
// Rows never split across pages. Every page repeats the heading row 0 (when
// shown) and the frozen rows at its top; the rest of the body takes the
// following rows until one does not fit or a manual break starts a new page.
// Visible columns wider than the body are split into column pages; pages run
// through every row page of the first column band, then the next band. Header
// and footer sit inside the margins and never change the body.
//
// With the page set-up's fit to the page width, columns wider than the body are
// not split: the page is laid out on a paper enlarged just enough for them, and
// printed scaled down onto the real sheet, so that it also takes more rows.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace corvalt::print {

class Sheet;
struct PageSetup;

struct PageLayout {
    bool ok = false;  // false when the page has no room for the body
    QSizeF paper;       // the page as laid out and drawn, in engine units
    double scale = 1;   // from the laid-out page to the sheet; below 1 when fitted to its width
    QRectF body;                // between the margins
    std::vector<int> headRows;  // printed atop every page (row 0, frozen rows)
    double headRowsHeight = 0;
    std::vector<int> headCols;  // printed left of every column page (column 0)
    double headColsWidth = 0;
    std::vector<std::vector<int>> rowPages;  // body rows of each row page
    std::vector<std::vector<int>> colPages;  // columns of each column page
    int firstBodyRow = 1;                    // reported for a page without body rows

    // The sheet of paper the page is printed on, in engine units.
    QSizeF sheet() const { return paper * scale; }
    int pageCount() const { return static_cast<int>(rowPages.size() * colPages.size()); }
    int rowPageOf(int page) const { return page % static_cast<int>(rowPages.size()); }
    int colPageOf(int page) const { return page / static_cast<int>(rowPages.size()); }
    // The first body row of a page (the page event's row), from page index 0.
    int firstRow(int page) const;
    int firstCol(int page) const;
    // First rows of the row pages and first columns of the column pages.
    std::vector<int> rowStarts() const;
    std::vector<int> colStarts() const;
};

PageLayout paginate(const Sheet& sheet, const PageSetup& setup);

}  // namespace corvalt::print
