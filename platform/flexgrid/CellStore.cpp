/*
 * Stores cells sparsely and decides whether a cell's text or picture comes from storage or from
 * the source callback. A row starts without cells; at() fills it up to the column count when one
 * is first needed, while find() reads without making any. In a sourced row the callback supplies a
 * part until takeOwnership copies it into the cell and marks it as the cell's own. markSourced
 * hands the row back and drops such copies.
 */
#include "platform/flexgrid/CellStore.h"

#include "platform/value/Error.h"

namespace corvalt::flexgrid {

void CellStore::checkCell(int32_t r, int32_t c) const {
    if (r < 0 || r >= rowCount() || c < 0 || c >= cols)
        throw corvalt::Error(381, QStringLiteral("FlexGrid"), QStringLiteral("Subscript out of range"));
}

// Null covers two cases: a position outside the grid, and a cell not made yet.
const CellStore::Cell* CellStore::find(int32_t r, int32_t c) const {
    if (r < 0 || r >= rowCount() || c < 0 || c >= cols) return nullptr;
    const auto& cells = rows[size_t(r)].cells;
    return size_t(c) < cells.size() ? &cells[size_t(c)] : nullptr;
}

CellStore::Cell& CellStore::at(int32_t r, int32_t c) {
    checkCell(r, c);
    auto& cells = rows[size_t(r)].cells;
    // Growing may move the row's cells, so references taken from it before are no longer valid.
    if (size_t(c) >= cells.size()) cells.resize(size_t(cols));
    return cells[size_t(c)];
}

CellStore::CellFormat& CellStore::formatAt(int32_t r, int32_t c) {
    Cell& cell = at(r, c);
    if (!cell.format) cell.format = std::make_unique<CellFormat>();
    return *cell.format;
}

void CellStore::setCols(int32_t n) {
    if (n < cols) {
        for (auto& row : rows) {
            if (row.cells.size() > size_t(n)) row.cells.resize(size_t(n));
        }
    }
    // Rows are not lengthened when columns are added; at() does that when needed. New columns get
    // the default width and alignment.
    cols = n;
    columns.resize(size_t(n));
}

bool CellStore::markSourced(int32_t r) {
    RowStore& row = rows[size_t(r)];
    row.sourced = true;
    if (row.cells.empty()) return false;
    bool empty = true;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        Cell& cell = row.cells[c];
        // Without a content to fill, the source is asked just which part it gives.
        const SourcedPart part = source ? source(r, int32_t(c), nullptr) : sourceNone;
        if (part == sourceText) {
            cell.text = QString();
            cell.ownText = false;
        } else if (part == sourcePicture) {
            if (cell.format) {
                cell.format->picture = QPixmap();
                cell.format->pictureAlignment = flexAlignLeftCenter;
            }
            cell.ownPicture = false;
        }
        // A format keeps its cell alive even when its values are all defaults.
        if (!cell.text.isEmpty() || cell.format) empty = false;
    }
    // A row whose cells hold nothing of their own keeps no cells at all.
    if (empty) row.cells.clear();
    return true;
}

CellStore::SourcedPart CellStore::sourcedPart(int32_t r, int32_t c, SourcedContent* content) const {
    if (!source || r < 0 || r >= rowCount() || c < 0 || c >= cols || !rows[size_t(r)].sourced)
        return sourceNone;
    // Asked for the kind first and for the content further down, so nothing is fetched for a cell
    // that keeps its own.
    const SourcedPart part = source(r, c, nullptr);
    if (part == sourceNone) return sourceNone;
    if (const Cell* cell = find(r, c); cell && (part == sourceText ? cell->ownText : cell->ownPicture))
        return sourceNone;
    if (content) source(r, c, content);
    return part;
}

void CellStore::takeOwnership(int32_t r, int32_t c, SourcedPart part) {
    SourcedContent content;
    // Nothing is copied when the source gives the other part, or when the cell owns this one
    // already.
    if (sourcedPart(r, c, &content) != part) return;
    Cell& cell = at(r, c);
    if (part == sourceText) {
        cell.text = content.text;
        cell.ownText = true;
    } else {
        if (!cell.format) cell.format = std::make_unique<CellFormat>();
        cell.format->picture = content.picture;
        cell.format->pictureAlignment = content.pictureAlignment;
        cell.ownPicture = true;
    }
}

}  // namespace corvalt::flexgrid
