#include "platform/print/PageLayout.h"

#include "platform/print/Fonts.h"
#include "platform/print/PageSetup.h"
#include "platform/print/Sheet.h"

#include <algorithm>

namespace corvalt::print {

QPageSize pageSizeByName(const QString& name) {
    static const struct {
        const char* name;
        QPageSize::PageSizeId id;
    } known[] = {
        {"A3", QPageSize::A3},       {"A4", QPageSize::A4}, {"A5", QPageSize::A5},
        {"B4", QPageSize::B4},       {"B5", QPageSize::B5}, {"LETTER", QPageSize::Letter},
        {"LEGAL", QPageSize::Legal},
    };
    const QString n = name.trimmed().toUpper();
    for (const auto& k : known)
        if (n == QLatin1String(k.name)) return QPageSize(k.id);
    return QPageSize(QPageSize::A4);
}

QPageSize PageSetup::pageSize() const {
    return pageSizeByName(paper);
}

QSizeF PageSetup::paperSize() const {
    const QSizeF in = pageSize().size(QPageSize::Inch);
    QSizeF px(in.width() * kUnitDpi, in.height() * kUnitDpi);
    return landscape ? px.transposed() : px;
}

int PageLayout::firstRow(int page) const {
    if (rowPages.empty()) return firstBodyRow;
    const auto& rows = rowPages[rowPageOf(page)];
    return rows.empty() ? firstBodyRow : rows.front();
}

int PageLayout::firstCol(int page) const {
    if (colPages.empty()) return 1;
    const auto& cols = colPages[colPageOf(page)];
    return cols.empty() ? 1 : cols.front();
}

std::vector<int> PageLayout::rowStarts() const {
    std::vector<int> out;
    for (const auto& p : rowPages) out.push_back(p.empty() ? firstBodyRow : p.front());
    return out;
}

std::vector<int> PageLayout::colStarts() const {
    std::vector<int> out;
    for (const auto& p : colPages) out.push_back(p.empty() ? 1 : p.front());
    return out;
}

namespace {

constexpr double kEps = 1e-6;

// Packs items of the given sizes into pages of `room`; a page also starts
// before an item that carries a break. An item larger than the room gets a
// page of its own.
template <class Size, class Break>
std::vector<std::vector<int>> pack(const std::vector<int>& items, double room, Size size, Break breakBefore) {
    std::vector<std::vector<int>> pages(1);
    double used = 0;
    for (int item : items) {
        const double s = size(item);
        auto& page = pages.back();
        if (!page.empty() && (breakBefore(item) || used + s > room + kEps)) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(item);
        used += s;
    }
    return pages;
}

// A row that prints nothing: no text, picture, background or rule in any shown
// column, and no span from a row above running through it.
bool blankRow(const Sheet& sheet, int r) {
    for (int c = 0; c <= sheet.colCount(); ++c) {
        if (!sheet.colShown(c)) continue;
        const Cell& cell = sheet.cell(r, c);
        if (cell.runs || cell.picture || !sheet.displayText(r, c).trimmed().isEmpty()) return false;
        const CellStyle& st = sheet.style(r, c);
        if (st.hasBack) return false;
        for (const BorderLine& b : st.border)
            if (b.width >= 0) return false;
        if (const Span* span = sheet.spanAt(r, c); span && span->r1 < r && !blankRow(sheet, span->r1)) return false;
    }
    return true;
}

}  // namespace

PageLayout paginate(const Sheet& sheet, const PageSetup& setup) {
    PageLayout L;
    L.paper = setup.paperSize();

    std::vector<int> cols;
    double colsWidth = sheet.colShown(0) ? sheet.colWidth(0) : 0;
    for (int c = 1; c <= sheet.colCount(); ++c)
        if (sheet.colShown(c)) {
            cols.push_back(c);
            colsWidth += sheet.colWidth(c);
        }
    const double margins = setup.marginLeft + setup.marginRight;
    if (setup.fitToPageWidth && colsWidth > L.paper.width() - margins + kEps) {
        L.scale = L.paper.width() / (colsWidth + margins);
        L.paper /= L.scale;
    }
    L.body = QRectF(setup.marginLeft, setup.marginTop, L.paper.width() - margins,
                    L.paper.height() - setup.marginTop - setup.marginBottom);

    const int n = sheet.rowCount();
    const int frozen = std::min(sheet.frozenRows(), n);
    if (sheet.rowShown(0)) L.headRows.push_back(0);
    for (int r = 1; r <= frozen; ++r)
        if (sheet.rowShown(r)) L.headRows.push_back(r);
    for (int r : L.headRows) L.headRowsHeight += sheet.rowHeight(r);
    if (sheet.colShown(0)) {
        L.headCols.push_back(0);
        L.headColsWidth = sheet.colWidth(0);
    }
    L.firstBodyRow = frozen + 1;

    const double roomH = L.body.height() - L.headRowsHeight;
    const double roomW = L.body.width() - L.headColsWidth;
    L.ok = L.body.width() > 0 && L.body.height() > 0 && roomH > 0 && roomW > 0;

    // A manual break on a hidden row starts the page at the next shown row.
    std::vector<int> rows;
    std::vector<char> breakAt(static_cast<std::size_t>(n) + 2, 0);
    bool pending = false;
    for (int r = frozen + 1; r <= n; ++r) {
        pending = pending || sheet.row(r).pageBreak;
        if (!sheet.rowShown(r)) continue;
        rows.push_back(r);
        breakAt[r] = pending ? 1 : 0;
        pending = false;
    }
    // Blank rows after the last one that prints (room a list builder left, a break
    // before a row nothing filled) start no page of their own.
    // A sheet with nothing printed at all keeps its rows (and its pages).
    std::size_t printed = rows.size();
    while (printed > 0 && blankRow(sheet, rows[printed - 1])) --printed;
    if (printed > 0) rows.resize(printed);
    L.rowPages = pack(
        rows, roomH, [&](int r) { return static_cast<double>(sheet.rowHeight(r)); },
        [&](int r) { return breakAt[r] != 0; });

    L.colPages = pack(
        cols, roomW, [&](int c) { return static_cast<double>(sheet.colWidth(c)); },
        [](int) { return false; });
    return L;
}

}  // namespace corvalt::print
