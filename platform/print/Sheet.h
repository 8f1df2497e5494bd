// The cell model of the grid-and-print engine: rows and columns counted from 1,
// with the heading row 0 and the heading column 0; texts (plain or rich runs),
// styles, spans, sizes, hidden rows and columns, page breaks, column field names,
// types and drop-down items, cell pictures.
//
// Styles are shared: every cell holds the index of an interned CellStyle, so a
// list of a thousand pages costs one small integer per cell for its formats.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvalt::print {

// Cell kinds as the callers number them.
enum CellKind : int {
    KindText = 52513,
    KindTickBox = 52516,
    KindList = 52541,
    KindPicker = 52600,
    KindPicture = 52603,
};

// Column types (the variant type numbers the callers pass).
enum ColumnType : int {
    TypeNone = 0,
    TypeDate = 7,
    TypeBoolean = 11,
    TypeDecimal = 14,
    TypeInteger = 22,
};

enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Centre, Bottom };
enum Side : int { SideLeft = 0, SideTop = 1, SideRight = 2, SideBottom = 3 };

// One side of a cell: width -1 none, 0 hairline, 1 thin, 2 thick.
struct BorderLine {
    std::int8_t width = -1;
    QRgb colour = 0xff000000;
    bool operator==(const BorderLine&) const = default;
};

struct CellStyle {
    QString family = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Bottom;
    bool wrap = false;
    bool hasBack = false;
    QRgb back = 0xffffffff;
    QRgb fore = 0xff000000;
    BorderLine border[4];
    bool locked = false;
    int kind = KindText;
    bool operator==(const CellStyle&) const = default;
};

// A run of a rich-text cell, with its own font.
struct TextRun {
    QString text;
    QString family;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextRun&) const = default;
};
using TextRuns = std::vector<TextRun>;

// What a cell was filled with, beside the text it shows: a fill that knows the
// value (SQL, recordsets) keeps it, so that an export writes a number as a
// number and a date as a date whatever the text looks like; a fill from a text
// leaves None and the exports read the text.
enum class ValueKind : std::uint8_t { None, Number, Currency, Date, DateTime, Text };

struct CellValue {
    ValueKind kind = ValueKind::None;
    std::int8_t decimals = 0;  // numbers: the decimals the text shows
    bool grouped = false;      // numbers: the text groups thousands
    double number = 0;         // numbers; dates and times as days from 1899-12-30
    bool operator==(const CellValue&) const = default;
};

struct Cell {
    QString text;  // plain text; for a rich cell the runs' texts joined
    std::uint32_t style = 0;
    CellValue value;
    std::shared_ptr<const TextRuns> runs;       // non-null: a rich-text cell
    std::shared_ptr<const QByteArray> picture;  // bytes of an image (picture cells)
};

// Drop-down items: code and shown text.
using ListItems = std::vector<std::pair<QString, QString>>;

struct RowInfo {
    int height = 0;  // 0: the default height
    bool hidden = false;
    bool pageBreak = false;  // a page starts at this row
};

struct ColInfo {
    int width = -1;  // -1: the default width; 0 hides the column
    bool hidden = false;
    QString field;  // the field name a fill gave the column
    int type = TypeNone;
    std::uint32_t style = 0;  // style given to cells the column gains later
    std::shared_ptr<const ListItems> list;
};

struct Span {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    bool contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
    bool intersects(const Span& o) const { return r1 <= o.r2 && o.r1 <= r2 && c1 <= o.c2 && o.c1 <= c2; }
    bool operator==(const Span&) const = default;
};

// A rectangle of cells, corners normalised.
struct CellRange {
    int r1 = 0, c1 = 0, r2 = -1, c2 = -1;
    bool empty() const { return r2 < r1 || c2 < c1; }
};

class StylePool {
public:
    StylePool();
    std::uint32_t intern(const CellStyle& s);
    const CellStyle& at(std::uint32_t i) const { return styles_[i]; }
    std::size_t size() const { return styles_.size(); }

private:
    struct Hash {
        std::size_t operator()(const CellStyle& s) const;
    };
    std::vector<CellStyle> styles_;
    std::unordered_map<CellStyle, std::uint32_t, Hash> index_;
};

using StyleEdit = std::function<void(CellStyle&)>;

class Sheet {
public:
    Sheet();

    int rowCount() const { return static_cast<int>(rows_.size()) - 1; }
    int colCount() const { return static_cast<int>(cols_.size()) - 1; }

    // Structure. Positions from 1; `row` = rowCount() + 1 appends.
    bool insertRows(int row, int count);
    bool insertCols(int col, int count);
    void deleteRows(int first, int last);
    void removeCols(int first, int last);
    void setColCount(int n);
    // Empties the grid: no rows, no columns, no spans; keeps the defaults and
    // the heading strips' sizes and visibility.
    void clearAll();
    // Removes the data rows, keeping the columns and their captions.
    void clearRows();

    // Cells.
    bool valid(int r, int c) const { return r >= 0 && c >= 0 && r <= rowCount() && c <= colCount(); }
    const Cell& cell(int r, int c) const { return cells_[r][c]; }
    Cell& cellRef(int r, int c) { return cells_[r][c]; }
    const CellStyle& style(int r, int c) const { return pool_.at(cells_[r][c].style); }
    const CellStyle& defaultStyle() const { return pool_.at(defaultStyle_); }
    std::uint32_t defaultStyleIndex() const { return defaultStyle_; }
    const StylePool& pool() const { return pool_; }
    std::uint32_t intern(const CellStyle& s) { return pool_.intern(s); }
    void setDefaultStyle(const CellStyle& s) { defaultStyle_ = pool_.intern(s); }

    // A text without a value (the value is dropped).
    void setPlainText(int r, int c, const QString& text);
    // A text and the value it shows.
    void setValue(int r, int c, const CellValue& value, const QString& text);
    void setRuns(int r, int c, TextRuns runs);

    // Applies `edit` to every cell of the range (clipped to the grid).
    void applyStyle(CellRange range, const StyleEdit& edit);
    // Applies `edit` to the grid-wide default and to every column's style for
    // cells added later.
    void applyDefault(const StyleEdit& edit);
    void applyColumnTemplate(int col, const StyleEdit& edit);

    // The range clipped to rows 0..rowCount and columns 0..colCount.
    CellRange clip(int r1, int c1, int r2, int c2) const;
    CellRange all() const { return {0, 0, rowCount(), colCount()}; }
    CellRange data() const { return {1, 1, rowCount(), colCount()}; }

    // Spans: one cell over the rectangle; clipped, a 1x1 range is a no-op,
    // overlapped earlier spans are replaced.
    void merge(int r1, int c1, int r2, int c2);
    void unmerge(const CellRange& range);
    const std::vector<Span>& spans() const { return spans_; }
    // The span that covers (r, c), or nullptr.
    const Span* spanAt(int r, int c) const;
    void setSpans(std::vector<Span> spans);

    // Rows and columns.
    RowInfo& row(int r) { return rows_[r]; }
    const RowInfo& row(int r) const { return rows_[r]; }
    ColInfo& col(int c) { return cols_[c]; }
    const ColInfo& col(int c) const { return cols_[c]; }
    int rowHeight(int r) const { return rows_[r].height > 0 ? rows_[r].height : defaultRowHeight_; }
    int colWidth(int c) const { return cols_[c].width >= 0 ? cols_[c].width : defaultColWidth_; }
    bool rowShown(int r) const { return !rows_[r].hidden; }
    bool colShown(int c) const { return !cols_[c].hidden && colWidth(c) > 0; }
    int defaultRowHeight() const { return defaultRowHeight_; }
    int defaultColWidth() const { return defaultColWidth_; }
    void setDefaultRowHeight(int h) { defaultRowHeight_ = h > 0 ? h : defaultRowHeight_; }
    void setDefaultColWidth(int w) { defaultColWidth_ = w >= 0 ? w : defaultColWidth_; }

    // A page break before `row`. A break before a row that does not exist yet
    // waits for it: list builders set the break before they append the row.
    void setPageBreak(int row, bool on);

    int frozenRows() const { return frozenRows_; }
    int frozenCols() const { return frozenCols_; }
    void setFrozen(int rows, int cols) {
        frozenRows_ = rows > 0 ? rows : 0;
        frozenCols_ = cols > 0 ? cols : 0;
    }

    // A column by its field name, case-insensitive; 0 when absent.
    int colByField(const QString& field) const;

    // What the cell shows: the item text of a list cell, "1"/"0" of a tick box.
    QString displayText(int r, int c) const;
    // What reading the cell answers: the code of a list cell, "0" for an
    // unticked tick box.
    QString valueText(int r, int c) const;
    bool isTickBox(int r, int c) const;

    // Bumped on every change, so views and layouts know when to recompute.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

private:
    std::vector<Cell> newRow(int cols) const;
    void rebuildSpanIndex() const;
    void shiftSpansRows(int at, int delta);
    void shiftSpansCols(int at, int delta);

    StylePool pool_;
    std::uint32_t defaultStyle_ = 0;
    std::vector<RowInfo> rows_;
    std::vector<ColInfo> cols_;
    std::vector<std::vector<Cell>> cells_;
    std::vector<Span> spans_;
    mutable std::unordered_map<std::uint64_t, int> spanIndex_;
    mutable bool spanIndexValid_ = true;
    // The last row any span reaches (0: none), kept while spans are only added, so
    // that rows added below them all move none without a walk over every span.
    mutable int lastSpanRow_ = 0;
    mutable bool lastSpanRowValid_ = true;
    int lastSpanRow() const;
    int defaultRowHeight_ = 18;
    int defaultColWidth_ = 64;
    int frozenRows_ = 0;
    int frozenCols_ = 0;
    std::set<int> futureBreaks_;
    std::uint64_t revision_ = 0;
};

}  // namespace corvalt::print
