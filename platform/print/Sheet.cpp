/*
 * Keeps the grid as parallel arrays: rows_ and cells_ have one entry for each row, cols_ and each
 * row of cells_ one for each column, and entry 0 is the heading, so methods that insert or delete
 * must change them together. Cells carry the index of a style in StylePool, and a style edit
 * replaces that index. Merged spans live apart in spans_, with two caches, a cell index and the
 * last spanned row, that are rebuilt on demand once marked invalid. Inserting and deleting change
 * the arrays first, then shift the spans.
 */
#include "platform/print/Sheet.h"

#include <QHash>

#include <algorithm>

namespace corvalt::print {

namespace {

// Row in the upper 32 bits, column in the lower: (2, 3) gives 2 * 4294967296 + 3 = 8589934595.
// Going through uint32 keeps a negative column from spilling into the row half.
std::uint64_t cellKey(int r, int c) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r)) << 32) | static_cast<std::uint32_t>(c);
}

}  // namespace

// ---------------------------------------------------------------- StylePool

StylePool::StylePool() {
    // Puts the default style at index 0, which Sheet() relies on when it sets defaultStyle_ to 0.
    intern(CellStyle{});
}

std::size_t StylePool::Hash::operator()(const CellStyle& s) const {
    std::size_t h = qHash(s.family);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(qHash(s.size));
    mix((s.bold ? 1u : 0u) | (s.italic ? 2u : 0u) | (s.underline ? 4u : 0u) | (s.wrap ? 8u : 0u) |
        (s.hasBack ? 16u : 0u) | (s.locked ? 32u : 0u));
    mix(static_cast<std::size_t>(s.h) * 7 + static_cast<std::size_t>(s.v));
    mix(s.back);
    mix(s.fore);
    for (const auto& b : s.border) mix(static_cast<std::size_t>(b.width + 2) * 0x1000193u ^ b.colour);
    mix(static_cast<std::size_t>(s.kind));
    return h;
}

// Equal styles share one index, and an index already given out keeps its meaning because new
// styles are appended.
std::uint32_t StylePool::intern(const CellStyle& s) {
    auto it = index_.find(s);
    if (it != index_.end()) return it->second;
    const auto i = static_cast<std::uint32_t>(styles_.size());
    styles_.push_back(s);
    index_.emplace(s, i);
    return i;
}

// ---------------------------------------------------------------- Sheet

Sheet::Sheet() {
    defaultStyle_ = 0;
    rows_.resize(1);
    cols_.resize(1);
    cols_[0].style = defaultStyle_;
    cells_.push_back(newRow(0));
}

std::vector<Cell> Sheet::newRow(int cols) const {
    std::vector<Cell> row(static_cast<std::size_t>(cols) + 1);
    // New cells start with their column's style, so cols_ must be filled before a row is made.
    for (int c = 0; c <= cols && c < static_cast<int>(cols_.size()); ++c) row[c].style = cols_[c].style;
    return row;
}

bool Sheet::insertRows(int row, int count) {
    // rowCount() + 1 appends; row 0 is refused, so the heading stays first.
    if (count <= 0 || row < 1 || row > rowCount() + 1) return false;
    std::vector<std::vector<Cell>> fresh;
    fresh.reserve(count);
    for (int i = 0; i < count; ++i) fresh.push_back(newRow(colCount()));
    cells_.insert(cells_.begin() + row, std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
    rows_.insert(rows_.begin() + row, static_cast<std::size_t>(count), RowInfo{});
    shiftSpansRows(row, count);
    // Breaks set earlier for rows that did not exist yet are applied once the sheet reaches them,
    // smallest row first. With 5 rows and a break waiting for row 8, adding 3 rows moves it into
    // rows_[8].
    while (!futureBreaks_.empty() && *futureBreaks_.begin() <= rowCount()) {
        rows_[*futureBreaks_.begin()].pageBreak = true;
        futureBreaks_.erase(futureBreaks_.begin());
    }
    touch();
    return true;
}

bool Sheet::insertCols(int col, int count) {
    if (count <= 0 || col < 1 || col > colCount() + 1) return false;
    ColInfo fresh;
    // Inserted columns start from the sheet's default style, not from a neighbour's, in the
    // heading row too.
    fresh.style = defaultStyle_;
    cols_.insert(cols_.begin() + col, static_cast<std::size_t>(count), fresh);
    for (int r = 0; r <= rowCount(); ++r) {
        Cell c;
        c.style = defaultStyle_;
        cells_[r].insert(cells_[r].begin() + col, static_cast<std::size_t>(count), c);
    }
    shiftSpansCols(col, count);
    touch();
    return true;
}

void Sheet::deleteRows(int first, int last) {
    if (first > last) std::swap(first, last);
    first = std::max(first, 1);
    last = std::min(last, rowCount());
    if (first > last) return;
    const int n = last - first + 1;
    cells_.erase(cells_.begin() + first, cells_.begin() + last + 1);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    shiftSpansRows(first, -n);
    touch();
}

void Sheet::removeCols(int first, int last) {
    if (first > last) std::swap(first, last);
    first = std::max(first, 1);
    last = std::min(last, colCount());
    if (first > last) return;
    const int n = last - first + 1;
    for (auto& r : cells_) r.erase(r.begin() + first, r.begin() + last + 1);
    cols_.erase(cols_.begin() + first, cols_.begin() + last + 1);
    shiftSpansCols(first, -n);
    touch();
}

void Sheet::setColCount(int n) {
    if (n < 0) n = 0;
    if (n > colCount())
        insertCols(colCount() + 1, n - colCount());
    else if (n < colCount())
        removeCols(n + 1, colCount());
}

void Sheet::clearAll() {
    // The heading row's settings survive, except its page break; its cell texts do not, since
    // newRow(0) makes fresh cells. The default style also stays, so an earlier applyDefault()
    // still holds.
    RowInfo heading = rows_[0];
    heading.pageBreak = false;
    ColInfo headingCol = cols_[0];
    headingCol.field.clear();
    headingCol.type = TypeNone;
    headingCol.list.reset();
    headingCol.style = defaultStyle_;
    rows_.assign(1, heading);
    cols_.assign(1, headingCol);
    cells_.clear();
    cells_.push_back(newRow(0));
    spans_.clear();
    spanIndex_.clear();
    spanIndexValid_ = true;
    lastSpanRow_ = 0;
    lastSpanRowValid_ = true;
    frozenRows_ = frozenCols_ = 0;
    futureBreaks_.clear();
    touch();
}

void Sheet::clearRows() {
    // On an empty sheet this asks for rows 1 to 0, which are swapped to 0 to 1, clipped back to 1
    // to 0 and so delete nothing.
    deleteRows(1, rowCount());
}

void Sheet::setPlainText(int r, int c, const QString& text) {
    Cell& cell = cells_[r][c];
    cell.text = text;
    cell.value = {};
    cell.runs.reset();
    touch();
}

void Sheet::setValue(int r, int c, const CellValue& value, const QString& text) {
    Cell& cell = cells_[r][c];
    cell.text = text;
    cell.value = value;
    cell.runs.reset();
    touch();
}

// The joined text is stored beside the runs so that code reading cell.text sees a rich cell like a
// plain one. It has to be built before the runs are moved away.
void Sheet::setRuns(int r, int c, TextRuns runs) {
    Cell& cell = cells_[r][c];
    QString plain;
    for (const auto& run : runs) plain += run.text;
    cell.text = plain;
    cell.value = {};
    cell.runs = std::make_shared<const TextRuns>(std::move(runs));
    touch();
}

// Takes the corners in either order. A range wholly outside the sheet comes back empty, so callers
// test empty() before using it.
CellRange Sheet::clip(int r1, int c1, int r2, int c2) const {
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    return {std::max(r1, 0), std::max(c1, 0), std::min(r2, rowCount()), std::min(c2, colCount())};
}

void Sheet::applyStyle(CellRange range, const StyleEdit& edit) {
    range = clip(range.r1, range.c1, range.r2, range.c2);
    if (range.empty()) return;
    // Maps old style index to new, so the edit runs once for each distinct style: a thousand cells
    // sharing two styles call it twice. The edit must therefore depend on the style alone, not on
    // the cell.
    std::unordered_map<std::uint32_t, std::uint32_t> memo;
    for (int r = range.r1; r <= range.r2; ++r) {
        auto& row = cells_[r];
        for (int c = range.c1; c <= range.c2; ++c) {
            Cell& cell = row[c];
            auto it = memo.find(cell.style);
            if (it == memo.end()) {
                CellStyle s = pool_.at(cell.style);
                edit(s);
                it = memo.emplace(cell.style, pool_.intern(s)).first;
            }
            cell.style = it->second;
        }
    }
    touch();
}

// Edits the default and each column's own template, so differences between columns outside the
// edit remain. Existing cells keep their style; rows made later take the new one.
void Sheet::applyDefault(const StyleEdit& edit) {
    CellStyle s = pool_.at(defaultStyle_);
    edit(s);
    defaultStyle_ = pool_.intern(s);
    for (auto& c : cols_) {
        CellStyle cs = pool_.at(c.style);
        edit(cs);
        c.style = pool_.intern(cs);
    }
    touch();
}

void Sheet::applyColumnTemplate(int col, const StyleEdit& edit) {
    if (col < 0 || col > colCount()) return;
    CellStyle cs = pool_.at(cols_[col].style);
    edit(cs);
    cols_[col].style = pool_.intern(cs);
}

void Sheet::merge(int r1, int c1, int r2, int c2) {
    const CellRange rg = clip(r1, c1, r2, c2);
    if (rg.empty()) return;
    if (rg.r1 == rg.r2 && rg.c1 == rg.c2) return;
    const Span s{rg.r1, rg.c1, rg.r2, rg.c2};
    // A span that meets the new one covers one of its cells, so the index tells
    // whether any must go without a walk over every span (a long list merges
    // cells row after row).
    if (!spanIndexValid_) rebuildSpanIndex();
    bool meets = false;
    for (int r = s.r1; r <= s.r2 && !meets; ++r)
        for (int c = s.c1; c <= s.c2 && !meets; ++c) meets = spanIndex_.count(cellKey(r, c)) != 0;
    // Erasing spans moves the later ones to new positions in spans_, which makes the stored
    // positions stale, so the caches are dropped. Without an overlap the new span goes at the end,
    // the old positions hold, and its cells are simply added to the index.
    if (meets) {
        std::erase_if(spans_, [&s](const Span& o) { return o.intersects(s); });
        spans_.push_back(s);
        spanIndexValid_ = false;
        lastSpanRowValid_ = false;
    } else {
        spans_.push_back(s);
        if (lastSpanRowValid_) lastSpanRow_ = std::max(lastSpanRow_, s.r2);
        const int i = static_cast<int>(spans_.size()) - 1;
        for (int r = s.r1; r <= s.r2; ++r)
            for (int c = s.c1; c <= s.c2; ++c) spanIndex_[cellKey(r, c)] = i;
    }
    touch();
}

void Sheet::unmerge(const CellRange& range) {
    const Span s{range.r1, range.c1, range.r2, range.c2};
    const auto before = spans_.size();
    std::erase_if(spans_, [&s](const Span& o) { return o.intersects(s); });
    if (spans_.size() != before) {
        spanIndexValid_ = false;
        lastSpanRowValid_ = false;
        touch();
    }
}

void Sheet::setSpans(std::vector<Span> spans) {
    spans_.clear();
    for (const auto& s : spans) merge(s.r1, s.c1, s.r2, s.c2);
    // clear() left the old spans' cells in the index, so both caches are dropped after the loop. A
    // leftover hit inside merge() only leads to its erase path, which tests the real spans.
    spanIndexValid_ = false;
    lastSpanRowValid_ = false;
}

int Sheet::lastSpanRow() const {
    if (!lastSpanRowValid_) {
        lastSpanRow_ = 0;
        for (const Span& s : spans_) lastSpanRow_ = std::max(lastSpanRow_, s.r2);
        lastSpanRowValid_ = true;
    }
    return lastSpanRow_;
}

void Sheet::rebuildSpanIndex() const {
    spanIndex_.clear();
    for (int i = 0; i < static_cast<int>(spans_.size()); ++i) {
        const Span& s = spans_[i];
        for (int r = s.r1; r <= s.r2; ++r)
            for (int c = s.c1; c <= s.c2; ++c) spanIndex_[cellKey(r, c)] = i;
    }
    spanIndexValid_ = true;
}

// Any cell of a span finds it, not just the top left one. The pointer leads into spans_ and holds
// only until the spans next change.
const Span* Sheet::spanAt(int r, int c) const {
    if (spans_.empty()) return nullptr;
    if (!spanIndexValid_) rebuildSpanIndex();
    auto it = spanIndex_.find(cellKey(r, c));
    return it == spanIndex_.end() ? nullptr : &spans_[it->second];
}

// A positive delta inserts that many rows before `at`; a negative one removes -delta rows starting
// at `at`.
void Sheet::shiftSpansRows(int at, int delta) {
    if (spans_.empty()) return;
    // Rows added or taken below every span move none (a list grows at its end).
    if (lastSpanRow() < at) return;
    std::vector<Span> out;
    for (Span s : spans_) {
        if (delta > 0) {
            if (s.r1 >= at) {
                s.r1 += delta;
                s.r2 += delta;
            } else if (s.r2 >= at) {
                s.r2 += delta;  // rows inserted inside the span widen it
            }
        } else {
            // Deleting rows 3 to 5 gives first 3, last 5, delta -3. A span over rows 2 to 4
            // shrinks to row 2, one over 4 to 8 becomes 3 to 5, and one over 3 to 5 becomes 3 to 2
            // and is dropped.
            const int first = at, last = at - delta - 1;
            auto map = [&](int r) { return r < first ? r : (r > last ? r + delta : -1); };
            int nr1 = map(s.r1), nr2 = map(s.r2);
            if (nr1 < 0) nr1 = first;  // the span's first rows went: it starts where they were
            if (nr2 < 0) nr2 = first - 1;
            s.r1 = nr1;
            s.r2 = nr2;
            if (s.r2 < s.r1) continue;
        }
        // A span shrunk to one cell is dropped, in line with merge(), which makes none that small.
        if (s.r1 == s.r2 && s.c1 == s.c2) continue;
        out.push_back(s);
    }
    spans_ = std::move(out);
    spanIndexValid_ = false;
    lastSpanRowValid_ = false;
}

void Sheet::shiftSpansCols(int at, int delta) {
    if (spans_.empty()) return;
    std::vector<Span> out;
    for (Span s : spans_) {
        if (delta > 0) {
            if (s.c1 >= at) {
                s.c1 += delta;
                s.c2 += delta;
            } else if (s.c2 >= at) {
                s.c2 += delta;
            }
        } else {
            // Works as for rows: removing columns 2 to 3 from a span over 1 to 4 leaves 1 to 2.
            // The -1 can mark a removed column because real ones start at 0.
            const int first = at, last = at - delta - 1;
            auto map = [&](int c) { return c < first ? c : (c > last ? c + delta : -1); };
            int nc1 = map(s.c1), nc2 = map(s.c2);
            if (nc1 < 0) nc1 = first;
            if (nc2 < 0) nc2 = first - 1;
            s.c1 = nc1;
            s.c2 = nc2;
            if (s.c2 < s.c1) continue;
        }
        if (s.r1 == s.r2 && s.c1 == s.c2) continue;
        out.push_back(s);
    }
    spans_ = std::move(out);
    spanIndexValid_ = false;
    lastSpanRowValid_ = false;
}

void Sheet::setPageBreak(int row, bool on) {
    if (row < 0) return;
    // A row past the end is remembered until insertRows() reaches it; switching the break off
    // there forgets it again.
    if (row <= rowCount())
        rows_[row].pageBreak = on;
    else if (on)
        futureBreaks_.insert(row);
    else
        futureBreaks_.erase(row);
    touch();
}

// 0 means not found, which is unambiguous because the search starts at column 1. Case is ignored,
// and the first of several columns with the same field wins.
int Sheet::colByField(const QString& field) const {
    const QString f = field.trimmed();
    if (f.isEmpty()) return 0;
    for (int c = 1; c <= colCount(); ++c)
        if (cols_[c].field.compare(f, Qt::CaseInsensitive) == 0) return c;
    return 0;
}

bool Sheet::isTickBox(int r, int c) const {
    // The column's type does not count in the heading row, so the title of a boolean column stays
    // a text.
    return style(r, c).kind == KindTickBox || (r > 0 && cols_[c].type == TypeBoolean);
}

QString Sheet::valueText(int r, int c) const {
    const Cell& cell = cells_[r][c];
    if (r > 0 && isTickBox(r, c)) {
        // Brings the spellings of a tick to "0" or "1": empty, "0" and " False " give "0", while
        // "-1" or other text gives "1".
        const QString t = cell.text.trimmed();
        return (t.isEmpty() || t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0)
                   ? QStringLiteral("0")
                   : QStringLiteral("1");
    }
    return cell.text;
}

QString Sheet::displayText(int r, int c) const {
    const Cell& cell = cells_[r][c];
    // A code missing from the list falls through and is shown as it stands: with "1" listed as
    // "Da", a cell holding "1" shows "Da" and one holding "3" shows "3".
    if (r > 0 && style(r, c).kind == KindList && cols_[c].list) {
        for (const auto& [code, text] : *cols_[c].list)
            if (code == cell.text) return text;
    }
    if (r > 0 && isTickBox(r, c)) return valueText(r, c);
    return cell.text;
}

}  // namespace corvalt::print
