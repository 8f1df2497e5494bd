// FlexGrid: the cell grid the data grid and the lists draw on. A table of
// cells with fixed (header) rows and columns, texts, per-cell colours,
// underline, pictures and alignment, column widths and row heights in twips
// (a height of 0 hides a row, -1 is the default height), a per-row 32-bit
// value, an active cell and a scrolled view.
//
// Painting walks only the rows and columns in view, and the row positions
// come from running sums, so a grid of a hundred thousand rows scrolls as
// fast as one of ten.
//
// Behaviour of its own: the arrow, page, Home and End keys and a click on a
// data cell move the active cell (LeaveCell, then EnterCell) and scroll it
// into view; Ctrl+Down goes to the last row and Ctrl+Up to the first; the
// wheel and the scroll bars move the view. Setting Row or Col from code
// raises neither event and does not scroll. Scroll is raised whenever TopRow
// or LeftCol changes, whoever changes it. With AllowUserResizing 1 a drag
// of a header's right border sets the column's width (ColumnResized follows
// the drop). Resting the mouse on a cell whose text does not show whole (cut
// by its column or by the grid's edge) shows the whole text as a tooltip.
//
// Events are Qt signals whose arguments are references: connect them
// directly. A KeyDown handler that sets KeyCode to 0 switches the grid's own
// reaction to that key off.
#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/flexgrid/CellPainter.h"
#include "platform/flexgrid/CellStore.h"
#include "platform/flexgrid/HeightIndex.h"
#include "platform/flexgrid/ViewGeometry.h"
#include "platform/widgets/OleColor.h"

namespace corvalt::flexgrid {

using widgets::OleColor;

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int32_t DefaultRowHeight = 240;  // twips
    static constexpr int32_t DefaultColWidth = 970;   // twips

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Shape. Changing Rows or Cols adds or drops rows or columns at the end.
    int32_t Rows() const { return store_.rowCount(); }
    void setRows(int32_t n);
    int32_t Cols() const { return store_.cols; }
    void setCols(int32_t n);
    int32_t FixedRows() const { return fixedRows_; }
    void setFixedRows(int32_t n);  // 30009 outside 0 .. Rows
    int32_t FixedCols() const { return fixedCols_; }
    void setFixedCols(int32_t n);  // 30010 outside 0 .. Cols
    // Empties every cell: texts, pictures and cell formats.
    void Clear();
    // Drops every column width and alignment set so far (the columns stay).
    void ClearStructure();

    // The active cell. Errors 30009 (row) and 30010 (column) outside the grid.
    int32_t Row() const { return row_; }
    void setRow(int32_t r);
    int32_t Col() const { return col_; }
    void setCol(int32_t c);
    // The view: first data row and column shown.
    int32_t TopRow() const { return topRow_; }
    void setTopRow(int32_t r);
    int32_t LeftCol() const { return leftCol_; }
    void setLeftCol(int32_t c);
    // True for a fixed row and for a shown row whose top lies in view.
    bool RowIsVisible(int32_t r) const;
    // True for a fixed column and for a column entirely in view.
    bool ColIsVisible(int32_t c) const;
    // Left edge of a column and top edge of a row, twips from the inside of the border,
    // as the view shows them now.
    int32_t ColPos(int32_t c) const;
    int32_t RowPos(int32_t r) const;
    // 1 when the active cell is a fixed cell, else 0.
    int16_t CellType() const { return (row_ < fixedRows_ || col_ < fixedCols_) ? 1 : 0; }

    // Sizes in twips.
    int32_t RowHeight(int32_t r) const;           // as set: -1 for the default height
    void setRowHeight(int32_t r, int32_t twips);  // -1 the default height, 0 hides the row
    int32_t ColWidth(int32_t c) const;            // as set: -1 for the default width
    void setColWidth(int32_t c, int32_t twips);   // -1 the default width, 0 hides the column
    int32_t rowHeightShown(int32_t r) const;      // the height the row is drawn with
    int32_t colWidthShown(int32_t c) const;
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    // Places the grid in its parent, in twips.
    void Move(double left, double top, double width, double height);

    // Cells.
    QString TextMatrix(int32_t r, int32_t c) const;  // 381 outside the grid
    void setTextMatrix(int32_t r, int32_t c, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    int32_t RowData(int32_t r) const;
    void setRowData(int32_t r, int32_t v);
    int16_t ColAlignment(int32_t c) const;
    void setColAlignment(int32_t c, int16_t a);

    // Cells computed when they are drawn or read. A grid showing many records keeps
    // neither their texts nor their pictures: for a row marked with setRowSourced, each
    // column the source provides takes its text or its picture from the source until
    // code sets that part of the cell, which then keeps what was set. The source is
    // asked with a null content to learn what it provides for a column, and with a
    // content to fill; it is never asked for rows that are not marked.
    using SourcedPart = CellStore::SourcedPart;
    using enum CellStore::SourcedPart;
    using SourcedContent = CellStore::SourcedContent;
    using CellSource = CellStore::CellSource;
    void setCellSource(CellSource source);
    // Marks a row as computed by the source; what was set in its provided parts is dropped.
    void setRowSourced(int32_t r);

    // Formats of the active cell.
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture);  // a null picture removes it
    int16_t CellPictureAlignment() const;
    void setCellPictureAlignment(int16_t a);
    OleColor CellForeColor() const;
    void setCellForeColor(OleColor c);
    OleColor CellBackColor() const;
    void setCellBackColor(OleColor c);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool v);
    int16_t CellAlignment() const;  // the column's alignment unless the cell has its own
    void setCellAlignment(int16_t a);

    // Look.
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor c);
    OleColor BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(OleColor c);
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor c);
    OleColor BackColorSel() const { return backColorSel_; }
    void setBackColorSel(OleColor c) { backColorSel_ = c; }
    OleColor ForeColorSel() const { return foreColorSel_; }
    void setForeColorSel(OleColor c) { foreColorSel_ = c; }
    OleColor BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(OleColor c);
    OleColor ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(OleColor c);
    OleColor GridColor() const { return gridColor_; }
    void setGridColor(OleColor c);
    OleColor GridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(OleColor c);
    int16_t GridLines() const { return gridLines_; }
    void setGridLines(int16_t v);
    int16_t GridLinesFixed() const { return gridLinesFixed_; }
    void setGridLinesFixed(int16_t v);
    // 0 flat, 1 3-D; BorderStyle 0 none, 1 single. Together they give the border width.
    int16_t Appearance() const { return appearance_; }
    void setAppearance(int16_t v);
    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t v);
    // 0 none, 1 light (dotted), 2 heavy.
    int16_t FocusRect() const { return focusRect_; }
    void setFocusRect(int16_t v);
    // 0 none, 1 column widths, 2 row heights, 3 both.
    int16_t AllowUserResizing() const { return allowUserResizing_; }
    void setAllowUserResizing(int16_t v) { allowUserResizing_ = v; }
    bool Redraw() const { return redraw_; }
    void setRedraw(bool v);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool v) { QWidget::setEnabled(v); }
    int16_t MousePointer() const { return mousePointer_; }
    void setMousePointer(int16_t v);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QPixmap& icon);
    QFont Font() const { return font(); }
    void setFont(const QFont& f);

    // The width and height of a text in the grid's font, in twips.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Paints the grid now.
    void Refresh();
    void SetFocus();
    // Whether the scroll bars are shown.
    bool IsVScroll() const;
    bool IsHScroll() const;

    // Moves the active cell as a click or a key does: LeaveCell, the move, the view
    // scrolled to the cell, EnterCell. Nothing when the cell does not change.
    void MoveActiveCell(int32_t r, int32_t c);
    // The grid's own reaction to a key (virtual-key code and shift bits), without the
    // KeyDown event; True when the key is one the grid moves on.
    bool PerformKey(int16_t KeyCode, int16_t Shift);
    // The place of the last mouse event (twips in the grid) and its shift bits.
    QPoint lastMousePos() const { return lastMouseTwips_; }
    int16_t lastMouseShift() const { return lastMouseShift_; }
    // The cell under a point given in twips; -1 parts outside the cells.
    void cellAt(double x, double y, int32_t& r, int32_t& c) const;
    // The drawn rectangle of a cell, in pixels of the view (empty when out of view).
    QRect cellRect(int32_t r, int32_t c) const;

signals:
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    // Button 1 left, 2 right, 4 middle; X and Y in twips.
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void EnterCell();
    void LeaveCell();
    void Scroll();
    void GotFocus();
    void LostFocus();
    // The user has dropped the border of column `col` at its new width.
    void ColumnResized(int32_t col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override {}
    bool viewportEvent(QEvent* event) override;

private:
    using Cell = CellStore::Cell;
    using CellFormat = CellStore::CellFormat;
    using Span = ViewGeometry::Span;

    void checkRow(int32_t r) const;
    void checkCol(int32_t c) const;
    void checkCell(int32_t r, int32_t c) const { store_.checkCell(r, c); }
    CellFormat& activeFormat() { return store_.formatAt(row_, col_); }
    const CellFormat* activeFormatIfAny() const;
    // What a cell in view shows, for the painting.
    CellPainter::Shown shownCell(int32_t r, int32_t c, bool fixed) const;

    void barsNeeded(bool& v, bool& h, int& innerWidth, int& innerHeight) const;
    int32_t viewportHeightTwips() const;
    int32_t viewportWidthTwips() const;
    void clampView(bool notify);
    void layoutChanged();
    void updateScrollBars();
    void ensureCellVisible(int32_t r, int32_t c);
    void emitScrollIfMoved(int32_t oldTop, int32_t oldLeft);
    void onVerticalBar(int value);
    void onHorizontalBar(int value);
    void repaintCell(int32_t r, int32_t c);
    int frameWidthPixels() const;
    void applyFrame();

    // The tooltip of the cell at `pos` (viewport pixels): its text when it does not
    // show whole, else empty.
    QString cutText(const QPoint& pos, QRect& cell) const;
    int32_t columnBorderAt(double xTwips, double yTwips) const;

    CellStore store_;
    HeightIndex heights_;  // shown height of every row, twips
    int32_t fixedRows_ = 0;
    int32_t fixedCols_ = 0;
    int32_t row_ = 0;
    int32_t col_ = 0;
    int32_t topRow_ = 0;
    int32_t leftCol_ = 0;

    OleColor backColor_ = 0x80000005;
    OleColor backColorBkg_ = 0x8000000C;
    OleColor foreColor_ = 0x80000008;
    OleColor backColorSel_ = 0x8000000D;
    OleColor foreColorSel_ = 0x8000000E;
    OleColor backColorFixed_ = 0x8000000F;
    OleColor foreColorFixed_ = 0x80000012;
    OleColor gridColor_ = 0xC0C0C0;
    OleColor gridColorFixed_ = 0x808080;
    int16_t gridLines_ = flexGridFlat;
    int16_t gridLinesFixed_ = flexGridInset;
    int16_t appearance_ = 1;
    int16_t borderStyle_ = 1;
    int16_t focusRect_ = 1;
    int16_t allowUserResizing_ = 0;
    int16_t mousePointer_ = 0;
    QPixmap mouseIcon_;
    bool redraw_ = true;
    bool layoutPending_ = false;
    bool updatingBars_ = false;

    QPoint lastMouseTwips_;
    int16_t lastMouseShift_ = 0;
    bool suppressClick_ = false;
    int32_t resizingCol_ = -1;
    int resizeStartX_ = 0;
    int32_t resizeStartWidth_ = 0;

    ViewGeometry view_;
};

}  // namespace corvalt::flexgrid
