/*
 * A scrolling grid widget with fixed heading rows and columns, one active cell, and cells that may
 * be computed as they are drawn. Cells and columns live in store_, the drawn row heights in
 * heights_, and view_ works out positions from these and from topRow_ and leftCol_. Changes of
 * shape or size take one path: change the data, pull the indexes back into range, then clampView
 * and layoutChanged, which sets the bars and asks for a repaint. Keys and mouse move the active
 * cell through MoveActiveCell. While redraw_ is off, bars and painting wait for setRedraw(true).
 */
#include "platform/flexgrid/FlexGrid.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/value/Error.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"

namespace corvalt::flexgrid {

using widgets::toQColor;
using widgets::TwipsPerPixel;

namespace {

const QString kSource = QStringLiteral("FlexGrid");

// One bit for each button; those not listed report 0.
int16_t buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// view_ gets column widths and viewport sizes as callbacks, because they follow from settings,
// frame and scroll bars that change after construction.
FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      view_(heights_, store_.cols, fixedRows_, fixedCols_, topRow_, leftCol_,
            [this](int32_t c) { return colWidthShown(c); }, [this] { return viewportWidthTwips(); },
            [this] { return viewportHeightTwips(); }) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Without tracking, moves arrive just while a button is held, and the split cursor over a
    // column border would not show.
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    // Qt is not left to decide about the bars; updateScrollBars switches them by the result of
    // barsNeeded.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::onVerticalBar);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::onHorizontalBar);
    applyFrame();
    // A new grid: two rows and two columns, one of each fixed.
    setRows(2);
    setCols(2);
    // Assigned directly, as two rows and two columns are known to exist by now; the single
    // layoutChanged below covers all six values.
    fixedRows_ = 1;
    fixedCols_ = 1;
    row_ = 1;
    col_ = 1;
    topRow_ = 1;
    leftCol_ = 1;
    layoutChanged();
}

FlexGrid::~FlexGrid() = default;

// ---------------------------------------------------------------------------
// Checks and cell access

void FlexGrid::checkRow(int32_t r) const {
    if (r < 0 || r >= Rows()) throw corvalt::Error(30009, kSource, QStringLiteral("Invalid Row value"));
}

void FlexGrid::checkCol(int32_t c) const {
    if (c < 0 || c >= store_.cols) throw corvalt::Error(30010, kSource, QStringLiteral("Invalid Col value"));
}

// Makes no format, so the getters that use it leave the store as it is. Null means the cell has
// none, and the getter falls back to the column's or the grid's value.
const FlexGrid::CellFormat* FlexGrid::activeFormatIfAny() const {
    checkCell(row_, col_);
    const Cell* cell = store_.find(row_, col_);
    return cell ? cell->format.get() : nullptr;
}

// ---------------------------------------------------------------------------
// Sourced cells

void FlexGrid::setCellSource(CellSource source) {
    // The source serves just the rows marked by setRowSourced; other rows keep showing what is
    // stored.
    store_.source = std::move(source);
    if (redraw_) viewport()->update();
}

void FlexGrid::setRowSourced(int32_t r) {
    checkRow(r);
    // A row that held no cells looks as it did.
    if (!store_.markSourced(r)) return;
    if (redraw_) viewport()->update();
}

// ---------------------------------------------------------------------------
// Shape

void FlexGrid::setRows(int32_t n) {
    if (n < 0) throw corvalt::Error(30009, kSource, QStringLiteral("Invalid Row value"));
    const int32_t old = Rows();
    if (n == old) return;
    // Rows that remain keep their cells, height and data. New rows have height -1, the default,
    // which is why heights_ is extended with DefaultRowHeight below. The two must keep the same
    // number of rows.
    store_.rows.resize(size_t(n));
    if (n < old)
        heights_.truncate(n);
    else
        heights_.append(n - old, DefaultRowHeight);
    // fixedRows_ is cut first because the limit for topRow_ uses it. With one fixed row, row_ 7
    // and topRow_ 6, setRows(3) sets both to 2. The active cell moves here without LeaveCell or
    // EnterCell.
    if (fixedRows_ > n) fixedRows_ = n;
    if (row_ >= n) row_ = std::max(0, n - 1);
    if (topRow_ >= n) topRow_ = std::max(fixedRows_, n - 1);
    clampView(true);
    // Needed even when clampView has not moved the view, since the bar's range depends on the row
    // count.
    layoutChanged();
}

void FlexGrid::setCols(int32_t n) {
    if (n < 0) throw corvalt::Error(30010, kSource, QStringLiteral("Invalid Col value"));
    if (n == store_.cols) return;
    store_.setCols(n);
    // The same order as in setRows: the fixed count first, then the indexes that depend on it.
    // With no columns left, col_ rests at 0, which checkCol would refuse.
    if (fixedCols_ > n) fixedCols_ = n;
    if (col_ >= n) col_ = std::max(0, n - 1);
    if (leftCol_ >= n) leftCol_ = std::max(fixedCols_, n - 1);
    clampView(true);
    layoutChanged();
}

void FlexGrid::setFixedRows(int32_t n) {
    // n may equal the row count; the grid then has no data rows, and PerformKey leaves the keys
    // alone.
    if (n < 0 || n > Rows()) throw corvalt::Error(30009, kSource, QStringLiteral("Invalid Row value"));
    fixedRows_ = n;
    // Scrolling starts at the first data row, so topRow_ may not lie among the fixed rows. The
    // active cell stays where it is, even if its row has just become fixed.
    if (topRow_ < n) topRow_ = n;
    clampView(true);
    layoutChanged();
}

void FlexGrid::setFixedCols(int32_t n) {
    if (n < 0 || n > store_.cols) throw corvalt::Error(30010, kSource, QStringLiteral("Invalid Col value"));
    fixedCols_ = n;
    if (leftCol_ < n) leftCol_ = n;
    clampView(true);
    layoutChanged();
}

void FlexGrid::Clear() {
    // Drops texts, formats and the sourced mark. Row heights, row data, columns and the source
    // itself stay, so no position changes and a repaint is enough.
    for (auto& row : store_.rows) {
        row.cells.clear();
        row.sourced = false;
    }
    if (redraw_) viewport()->update();
}

void FlexGrid::ClearStructure() {
    // Resets widths and alignments of the columns; cells and row heights stay. The new widths may
    // move the view, hence the clamp.
    for (auto& c : store_.columns) c = CellStore::ColStore();
    clampView(true);
    layoutChanged();
}

// ---------------------------------------------------------------------------
// Active cell and view

void FlexGrid::setRow(int32_t r) {
    // Moves the active cell with no LeaveCell or EnterCell and without scrolling to it. A fixed
    // row is allowed, so code can format headings through the Cell properties.
    checkRow(r);
    if (r == row_) return;
    row_ = r;
    if (redraw_) viewport()->update();
}

void FlexGrid::setCol(int32_t c) {
    checkCol(c);
    if (c == col_) return;
    col_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setTopRow(int32_t r) {
    const int32_t oldTop = topRow_;
    // A row out of range is pulled to the nearest limit, not refused. The inner max keeps the
    // upper limit from falling below the lower one, which std::clamp does not allow.
    topRow_ = std::clamp(r, fixedRows_, std::max(fixedRows_, view_.maxTopRow()));
    if (topRow_ == oldTop) return;
    // Before the signal, so that with redraw_ on a Scroll handler finds the bars in step with
    // topRow_.
    layoutChanged();
    emit Scroll();
}

void FlexGrid::setLeftCol(int32_t c) {
    const int32_t oldLeft = leftCol_;
    leftCol_ = std::clamp(c, fixedCols_, std::max(fixedCols_, view_.maxLeftCol()));
    if (leftCol_ == oldLeft) return;
    layoutChanged();
    emit Scroll();
}

bool FlexGrid::RowIsVisible(int32_t r) const {
    if (r < 0 || r >= Rows()) return false;
    // Fixed rows count as visible whatever their height and wherever the view stands.
    if (r < fixedRows_) return true;
    if (r < topRow_ || heights_.value(r) <= 0) return false;
    // A row counts as soon as its top edge is in view; ColIsVisible asks for the whole column.
    return RowPos(r) < viewportHeightTwips();
}

bool FlexGrid::ColIsVisible(int32_t c) const {
    if (c < 0 || c >= store_.cols) return false;
    if (c < fixedCols_) return true;
    if (c < leftCol_) return false;
    // Summed in 64 bits, so a very large width cannot overflow.
    return int64_t(ColPos(c)) + colWidthShown(c) <= viewportWidthTwips();
}

int32_t FlexGrid::ColPos(int32_t c) const {
    checkCol(c);
    return view_.colPos(c);
}

int32_t FlexGrid::RowPos(int32_t r) const {
    checkRow(r);
    return view_.rowPos(r);
}

// ---------------------------------------------------------------------------
// Sizes

int32_t FlexGrid::RowHeight(int32_t r) const {
    checkRow(r);
    // The height as set, where -1 stands for the default; rowHeightShown gives the height as
    // drawn.
    return store_.rows[size_t(r)].height;
}

void FlexGrid::setRowHeight(int32_t r, int32_t twips) {
    checkRow(r);
    // Below -1 there is no meaning of its own, so such a value becomes 0 and hides the row.
    if (twips < -1) twips = 0;
    store_.rows[size_t(r)].height = twips;
    const int64_t shown = twips < 0 ? DefaultRowHeight : twips;
    // A row drawn as high as before moves nothing.
    if (heights_.value(r) == shown) return;
    heights_.set(r, shown);
    clampView(true);
    layoutChanged();
}

int32_t FlexGrid::ColWidth(int32_t c) const {
    checkCol(c);
    return store_.columns[size_t(c)].width;
}

void FlexGrid::setColWidth(int32_t c, int32_t twips) {
    checkCol(c);
    if (twips < -1) twips = 0;
    // No second list to keep in step, unlike heights_ for rows: view_ gets widths from
    // colWidthShown.
    store_.columns[size_t(c)].width = twips;
    clampView(true);
    layoutChanged();
}

int32_t FlexGrid::rowHeightShown(int32_t r) const {
    checkRow(r);
    return int32_t(heights_.value(r));
}

int32_t FlexGrid::colWidthShown(int32_t c) const {
    // Not checked here; callers pass a column that exists.
    const int32_t w = store_.columns[size_t(c)].width;
    return w < 0 ? DefaultColWidth : w;
}

int32_t FlexGrid::Left() const {
    return int32_t(std::lround(widgets::twipsRect(this).left()));
}
int32_t FlexGrid::Top() const {
    return int32_t(std::lround(widgets::twipsRect(this).top()));
}

int32_t FlexGrid::Width() const {
    const QRectF t = widgets::twipsRect(this);
    // The twips rectangle counts while it still converts to the actual pixel width, so a width set
    // in twips reads back without a rounding loss. Once the widget has been resized otherwise, the
    // pixels are converted instead.
    if (widgets::pixels(t.width()) == width()) return int32_t(std::lround(t.width()));
    return widgets::twips(width());
}

int32_t FlexGrid::Height() const {
    const QRectF t = widgets::twipsRect(this);
    if (widgets::pixels(t.height()) == height()) return int32_t(std::lround(t.height()));
    return widgets::twips(height());
}

void FlexGrid::Move(double left, double top, double width, double height) {
    widgets::placeTwips(this, left, top, width, height);
    // A hidden widget gets its resize event when it is shown, so the view is brought up to date
    // here as well.
    clampView(true);
    layoutChanged();
}

// ---------------------------------------------------------------------------
// Cells

QString FlexGrid::TextMatrix(int32_t r, int32_t c) const {
    checkCell(r, c);
    SourcedContent content;
    // The source goes first, but sourcedPart answers sourceNone for a text the cell owns, and the
    // stored one is then returned.
    if (store_.sourcedPart(r, c, &content) == sourceText) return content.text;
    const Cell* cell = store_.find(r, c);
    return cell ? cell->text : QString();
}

void FlexGrid::setTextMatrix(int32_t r, int32_t c, const QString& text) {
    checkCell(r, c);
    // Done before the comparison below: a text equal to the source's then needs no repaint, yet
    // becomes the cell's own and stays when the source later gives another.
    store_.takeOwnership(r, c, sourceText);
    Cell& cell = store_.at(r, c);
    if (cell.text == text) return;
    cell.text = text;
    repaintCell(r, c);
}

int32_t FlexGrid::RowData(int32_t r) const {
    checkRow(r);
    return store_.rows[size_t(r)].data;
}

void FlexGrid::setRowData(int32_t r, int32_t v) {
    checkRow(r);
    // Not drawn, so nothing is repainted.
    store_.rows[size_t(r)].data = v;
}

int16_t FlexGrid::ColAlignment(int32_t c) const {
    checkCol(c);
    return store_.columns[size_t(c)].alignment;
}

void FlexGrid::setColAlignment(int32_t c, int16_t a) {
    checkCol(c);
    store_.columns[size_t(c)].alignment = a;
    if (redraw_) viewport()->update();
}

QPixmap FlexGrid::CellPicture() const {
    // Called first for its check as well: an active cell outside the grid raises an error before
    // the source is asked.
    const CellFormat* f = activeFormatIfAny();
    SourcedContent content;
    if (store_.sourcedPart(row_, col_, &content) == sourcePicture) return content.picture;
    return f ? f->picture : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& picture) {
    checkCell(row_, col_);
    // This copies the source's alignment along with its picture, so the new picture keeps the
    // alignment shown until now.
    store_.takeOwnership(row_, col_, sourcePicture);
    activeFormat().picture = picture;
    repaintCell(row_, col_);
}

int16_t FlexGrid::CellPictureAlignment() const {
    const CellFormat* f = activeFormatIfAny();
    SourcedContent content;
    if (store_.sourcedPart(row_, col_, &content) == sourcePicture) return content.pictureAlignment;
    return f ? f->pictureAlignment : int16_t(flexAlignLeftCenter);
}

void FlexGrid::setCellPictureAlignment(int16_t a) {
    checkCell(row_, col_);
    // The source's picture is copied too; without this, changing the alignment would leave the
    // cell with no picture.
    store_.takeOwnership(row_, col_, sourcePicture);
    activeFormat().pictureAlignment = a;
    repaintCell(row_, col_);
}

OleColor FlexGrid::CellForeColor() const {
    const CellFormat* f = activeFormatIfAny();
    // A cell without its own colour takes the grid's at each read, so a later setForeColor or
    // setForeColorFixed reaches it.
    if (f && f->fore) return *f->fore;
    return CellType() ? foreColorFixed_ : foreColor_;
}

void FlexGrid::setCellForeColor(OleColor c) {
    activeFormat().fore = c;
    repaintCell(row_, col_);
}

OleColor FlexGrid::CellBackColor() const {
    const CellFormat* f = activeFormatIfAny();
    if (f && f->back) return *f->back;
    return CellType() ? backColorFixed_ : backColor_;
}

void FlexGrid::setCellBackColor(OleColor c) {
    activeFormat().back = c;
    repaintCell(row_, col_);
}

bool FlexGrid::CellFontUnderline() const {
    const CellFormat* f = activeFormatIfAny();
    return f && f->underline;
}

void FlexGrid::setCellFontUnderline(bool v) {
    activeFormat().underline = v;
    repaintCell(row_, col_);
}

int16_t FlexGrid::CellAlignment() const {
    const CellFormat* f = activeFormatIfAny();
    if (f && f->alignment >= 0) return f->alignment;
    return store_.columns[size_t(col_)].alignment;
}

void FlexGrid::setCellAlignment(int16_t a) {
    // A negative value hands the cell back to the alignment of its column.
    activeFormat().alignment = a;
    repaintCell(row_, col_);
}

// ---------------------------------------------------------------------------
// Look

void FlexGrid::setBackColor(OleColor c) {
    // This and the setters after it store and mark the view. The values are read while painting,
    // and a change made with redraw_ off shows when setRedraw(true) repaints everything.
    backColor_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setBackColorBkg(OleColor c) {
    backColorBkg_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setForeColor(OleColor c) {
    foreColor_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setBackColorFixed(OleColor c) {
    backColorFixed_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setForeColorFixed(OleColor c) {
    foreColorFixed_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setGridColor(OleColor c) {
    gridColor_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setGridColorFixed(OleColor c) {
    gridColorFixed_ = c;
    if (redraw_) viewport()->update();
}

void FlexGrid::setGridLines(int16_t v) {
    gridLines_ = v;
    if (redraw_) viewport()->update();
}

void FlexGrid::setGridLinesFixed(int16_t v) {
    gridLinesFixed_ = v;
    if (redraw_) viewport()->update();
}

void FlexGrid::setAppearance(int16_t v) {
    appearance_ = v;
    applyFrame();
}

void FlexGrid::setBorderStyle(int16_t v) {
    borderStyle_ = v;
    applyFrame();
}

void FlexGrid::applyFrame() {
    // Styles other than 1 have no frame. The line widths set below must agree with
    // frameWidthPixels, which barsNeeded subtracts on both sides.
    if (borderStyle_ != 1) {
        setFrameStyle(QFrame::NoFrame);
    } else if (appearance_ == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    // A thicker frame leaves less room, which can change the bars and the last allowed top row.
    clampView(true);
    layoutChanged();
}

int FlexGrid::frameWidthPixels() const {
    if (borderStyle_ != 1) return 0;
    return appearance_ == 1 ? 2 : 1;
}

void FlexGrid::setFocusRect(int16_t v) {
    if (focusRect_ == v) return;
    focusRect_ = v;
    repaintCell(row_, col_);
}

void FlexGrid::setRedraw(bool v) {
    if (redraw_ == v) return;
    redraw_ = v;
    // Also holds back repaints that Qt itself asks for.
    viewport()->setUpdatesEnabled(v);
    if (v) {
        // Catches up without looking at layoutPending_, because colour and text changes made
        // meanwhile do not set it.
        layoutPending_ = false;
        updateScrollBars();
        viewport()->update();
    }
}

void FlexGrid::setMousePointer(int16_t v) {
    mousePointer_ = v;
    switch (v) {
        case 0:
            viewport()->unsetCursor();
            break;
        case 1:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
        case 2:
            viewport()->setCursor(Qt::CrossCursor);
            break;
        case 3:
            viewport()->setCursor(Qt::IBeamCursor);
            break;
        case 11:
            viewport()->setCursor(Qt::WaitCursor);
            break;
        case 99:
            if (!mouseIcon_.isNull()) viewport()->setCursor(QCursor(mouseIcon_));
            break;
        default:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
    }
}

void FlexGrid::setMouseIcon(const QPixmap& icon) {
    mouseIcon_ = icon;
    // Pointer 99 may be chosen before its icon is given; it takes effect here.
    if (mousePointer_ == 99) setMousePointer(99);
}

void FlexGrid::setFont(const QFont& f) {
    QWidget::setFont(f);
    if (redraw_) viewport()->update();
}

double FlexGrid::TextWidth(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text) * TwipsPerPixel;
}

double FlexGrid::TextHeight(const QString& text) const {
    // A text with one line break counts as two lines, and an empty text is still one line high.
    const int lines = int(text.count(u'\n')) + 1;
    return QFontMetricsF(font()).height() * lines * TwipsPerPixel;
}

void FlexGrid::Refresh() {
    // Paints at once, before returning, where update() would wait for the event loop.
    if (redraw_) viewport()->repaint();
}

void FlexGrid::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Geometry of the view

void FlexGrid::barsNeeded(bool& v, bool& h, int& innerWidth, int& innerHeight) const {
    const int frame = frameWidthPixels();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Measured from the whole widget, not from the viewport, whose size depends on the bars now
    // shown; the result is thus the same whichever are visible.
    const int hAll = height() - 2 * frame;
    const int wAll = width() - 2 * frame;
    const int64_t totalH = heights_.total();
    int64_t totalW = 0;
    for (int32_t c = 0; c < store_.cols; ++c) totalW += colWidthShown(c);
    v = false;
    h = false;
    // Each bar takes room from the other direction, hence two passes. With 300 by 200 pixels
    // inside, an extent of 16 and content of 310 by 190, the first pass finds h alone. The second
    // sees 190 against 184 and adds v. A bar found needed stays so, as the second pass has no more
    // room than the first.
    for (int pass = 0; pass < 2; ++pass) {
        v = totalH > int64_t(hAll - (h ? extent : 0)) * TwipsPerPixel;
        h = totalW > int64_t(wAll - (v ? extent : 0)) * TwipsPerPixel;
    }
    // A widget smaller than its frame and bars gives 0, not a negative size.
    innerWidth = std::max(0, wAll - (v ? extent : 0));
    innerHeight = std::max(0, hAll - (h ? extent : 0));
}

int32_t FlexGrid::viewportHeightTwips() const {
    bool v, h;
    int w, ht;
    // Calculated rather than read from viewport(), which keeps its old size until the new bar
    // policies are applied.
    barsNeeded(v, h, w, ht);
    return ht * TwipsPerPixel;
}

int32_t FlexGrid::viewportWidthTwips() const {
    bool v, h;
    int w, ht;
    barsNeeded(v, h, w, ht);
    return w * TwipsPerPixel;
}

bool FlexGrid::IsVScroll() const {
    bool v, h;
    int w, ht;
    barsNeeded(v, h, w, ht);
    return v;
}

bool FlexGrid::IsHScroll() const {
    bool v, h;
    int w, ht;
    barsNeeded(v, h, w, ht);
    return h;
}

void FlexGrid::clampView(bool notify) {
    const int32_t oldTop = topRow_;
    const int32_t oldLeft = leftCol_;
    // The inner max covers a limit below the fixed rows, so the two bounds handed to std::clamp
    // stay in order.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, view_.maxTopRow()));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, view_.maxLeftCol()));
    // ensureCellVisible passes false, because it compares with the position it noted before its
    // own change.
    if (notify) emitScrollIfMoved(oldTop, oldLeft);
}

void FlexGrid::emitScrollIfMoved(int32_t oldTop, int32_t oldLeft) {
    if (topRow_ != oldTop || leftCol_ != oldLeft) {
        // Bars and repaint come first, then Scroll, which is raised once even when both directions
        // moved.
        layoutChanged();
        emit Scroll();
    }
}

void FlexGrid::layoutChanged() {
    if (!redraw_) {
        // Calls made while redraw_ is off cost nothing more; setRedraw(true) does the work once
        // for all of them.
        layoutPending_ = true;
        return;
    }
    updateScrollBars();
    viewport()->update();
}

void FlexGrid::updateScrollBars() {
    // Changing a policy can resize the viewport and changing a range can move a bar's value, and
    // both lead back into this class. The flag stops the recursion and keeps such interim values
    // out of topRow_ and leftCol_.
    if (updatingBars_) return;
    updatingBars_ = true;
    bool v, h;
    int w, ht;
    barsNeeded(v, h, w, ht);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QScrollBar* vb = verticalScrollBar();
    // The bar counts rows, not pixels: its value is the top row itself, from the first data row to
    // the last allowed one.
    vb->setRange(fixedRows_, std::max(fixedRows_, view_.maxTopRow()));
    vb->setPageStep(view_.visibleDataRows());
    vb->setSingleStep(1);
    // Set after the range, since a scroll bar cuts its value to the range it has at that moment.
    vb->setValue(topRow_);
    QScrollBar* hb = horizontalScrollBar();
    hb->setRange(fixedCols_, std::max(fixedCols_, view_.maxLeftCol()));
    hb->setPageStep(1);
    hb->setValue(leftCol_);
    updatingBars_ = false;
}

void FlexGrid::onVerticalBar(int value) {
    // Changes made by updateScrollBars end here; what passes is scrolling on the bar itself.
    if (updatingBars_) return;
    setTopRow(value);
}

void FlexGrid::onHorizontalBar(int value) {
    if (updatingBars_) return;
    setLeftCol(value);
}

void FlexGrid::ensureCellVisible(int32_t r, int32_t c) {
    const int32_t oldTop = topRow_;
    const int32_t oldLeft = leftCol_;
    view_.bringIntoView(r, c, topRow_, leftCol_);
    // Silent, so that the move above and this correction give one Scroll together.
    clampView(false);
    emitScrollIfMoved(oldTop, oldLeft);
}

void FlexGrid::cellAt(double x, double y, int32_t& r, int32_t& c) const {
    view_.cellAt(x, y, r, c);
}

QRect FlexGrid::cellRect(int32_t r, int32_t c) const {
    return view_.cellRect(r, c);
}

void FlexGrid::repaintCell(int32_t r, int32_t c) {
    if (!redraw_) return;
    // Cells are small and updates are merged by Qt; the whole view is cheap to mark.
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Moving the active cell

void FlexGrid::MoveActiveCell(int32_t r, int32_t c) {
    // Both checks come before LeaveCell, so a bad position raises its error without any event and
    // with the active cell unchanged.
    checkRow(r);
    checkCol(c);
    if (r == row_ && c == col_) return;
    // Raised while row_ and col_ still name the old cell. EnterCell follows once they name the new
    // one and the view has scrolled to it; a Scroll may come between the two.
    emit LeaveCell();
    row_ = r;
    col_ = c;
    ensureCellVisible(r, c);
    if (redraw_) viewport()->update();
    emit EnterCell();
}

// True means that the key belongs to the grid, even when the active cell cannot move any further.
// Without data rows or columns no key does.
bool FlexGrid::PerformKey(int16_t KeyCode, int16_t Shift) {
    if (Rows() <= fixedRows_ || store_.cols <= fixedCols_) return false;
    const bool ctrl = (Shift & widgets::CtrlMask) != 0;
    // From a fixed cell the keys start at the first data row and column.
    const int32_t r0 = std::max(row_, fixedRows_ - 1);
    const int32_t c0 = std::max(col_, fixedCols_ - 1);
    int32_t r = std::max(row_, fixedRows_);
    int32_t c = std::max(col_, fixedCols_);
    // Searched from just outside the data cells, so that the first and last ones are candidates
    // too.
    const int32_t firstRow = view_.nextShownRow(fixedRows_ - 1, 1);
    const int32_t lastRow = view_.nextShownRow(Rows(), -1);
    const int32_t firstCol = view_.nextShownCol(fixedCols_ - 1, 1);
    const int32_t lastCol = view_.nextShownCol(store_.cols, -1);
    switch (KeyCode) {
        case widgets::vk::Up:
            r = ctrl ? firstRow : view_.nextShownRow(r0, -1);
            break;
        case widgets::vk::Down:
            r = ctrl ? lastRow : view_.nextShownRow(r0, 1);
            break;
        case widgets::vk::Left:
            c = view_.nextShownCol(c0, -1);
            break;
        case widgets::vk::Right:
            c = view_.nextShownCol(c0, 1);
            break;
        case widgets::vk::Home:
            c = firstCol;
            if (ctrl) r = firstRow;
            break;
        case widgets::vk::End:
            c = lastCol;
            if (ctrl) r = lastRow;
            break;
        case 33:    // Page Up
        case 34: {  // Page Down
            const int step = KeyCode == 34 ? 1 : -1;
            const int32_t page = view_.visibleDataRows();
            // Steps over shown rows one by one, so hidden rows do not count. With a page of 10 and
            // rows 8 and 9 hidden, Page Down from row 5 ends at 17. A step that returns its own
            // start has reached the end.
            for (int32_t k = 0; k < page; ++k) {
                const int32_t next = view_.nextShownRow(r, step);
                if (next == r) break;
                r = next;
            }
            // Page Down moves the top row by as many shown rows as the active cell, which so keeps
            // its place on the screen until the end is near. Page Up leaves the scrolling to
            // MoveActiveCell.
            if (step > 0 && r != row_) {
                // The view follows by a page, as far as it goes.
                const int32_t oldTop = topRow_;
                int32_t top = topRow_;
                for (int32_t k = 0; k < page; ++k) {
                    const int32_t next = view_.nextShownRow(top, 1);
                    if (next == top) break;
                    top = next;
                }
                topRow_ = std::clamp(top, fixedRows_, std::max(fixedRows_, view_.maxTopRow()));
                emitScrollIfMoved(oldTop, leftCol_);
            }
            break;
        }
        default:
            return false;
    }
    // The searches can end outside the data cells, for instance when no data row is shown. The key
    // then moves nothing but still counts as handled.
    if (r < fixedRows_ || r >= Rows() || c < fixedCols_ || c >= store_.cols) return true;
    MoveActiveCell(r, c);
    return true;
}

// ---------------------------------------------------------------------------
// Input

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    int16_t KeyCode = widgets::keyCodeOf(event);
    int16_t Shift = widgets::shiftOf(event->modifiers());
    if (KeyCode != 0) {
        emit KeyDown(KeyCode, Shift);
        // Tested again after the signal: the grid acts on the key just when KeyCode is still
        // non-zero once KeyDown returns.
        if (KeyCode != 0) PerformKey(KeyCode, Shift);
    }
    int16_t KeyAscii = widgets::keyAsciiOf(event);
    // With Ctrl a letter types its control character (Ctrl+C is 3) and other keys type
    // nothing, whatever text the platform attached to the event.
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl together with Alt is left alone, because AltGr arrives that way on Windows and types
    // real characters. Codes below 32 are control characters already.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && KeyAscii >= 32) {
        const int k = event->key();
        KeyAscii = (k >= Qt::Key_A && k <= Qt::Key_Z) ? int16_t(k - Qt::Key_A + 1) : int16_t(0);
    }
    if (KeyAscii != 0) emit KeyPress(KeyAscii);
    event->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event) {
    // A held key produces repeated releases; skipping them gives one KeyUp at the end, while
    // KeyDown repeats.
    if (event->isAutoRepeat()) return;
    int16_t KeyCode = widgets::keyCodeOf(event);
    int16_t Shift = widgets::shiftOf(event->modifiers());
    if (KeyCode != 0) emit KeyUp(KeyCode, Shift);
    event->accept();
}

int32_t FlexGrid::columnBorderAt(double xTwips, double yTwips) const {
    // Borders can be caught in the fixed rows alone, so a press among the data cells selects a
    // cell even close to a border.
    if (yTwips >= view_.fixedRowsHeight()) return -1;
    const double tolerance = 3.0 * TwipsPerPixel;
    for (const Span& s : view_.visibleColumns()) {
        // The border is the column's right edge, and three pixels on either side of it count.
        if (std::abs(xTwips - double(s.start + s.size)) <= tolerance) return s.index;
    }
    return -1;
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    float X = float(p.x() * TwipsPerPixel);
    float Y = float(p.y() * TwipsPerPixel);
    int16_t Button = buttonOf(event->button());
    int16_t Shift = widgets::shiftOf(event->modifiers());
    lastMouseTwips_ = QPoint(int(std::lround(X)), int(std::lround(Y)));
    lastMouseShift_ = Shift;
    suppressClick_ = false;
    // Raised before anything else happens, so a handler still sees the old active cell.
    emit MouseDown(Button, Shift, X, Y);
    if (event->button() != Qt::LeftButton) return;
    if ((allowUserResizing_ & 1) != 0) {
        const int32_t border = columnBorderAt(p.x() * TwipsPerPixel, p.y() * TwipsPerPixel);
        // Catching a border starts a resize and leaves the active cell where it is.
        if (border >= 0) {
            resizingCol_ = border;
            resizeStartX_ = int(p.x());
            // The width as drawn: a column at its default stores -1, which would be no base for
            // the drag.
            resizeStartWidth_ = colWidthShown(border);
            return;
        }
    }
    int32_t r = -1, c = -1;
    cellAt(p.x() * TwipsPerPixel, p.y() * TwipsPerPixel, r, c);
    // Presses on fixed cells do not move the active cell. Outside the cells r or c stays negative
    // and fails the same test.
    if (r >= fixedRows_ && c >= fixedCols_) MoveActiveCell(r, c);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    float X = float(p.x() * TwipsPerPixel);
    float Y = float(p.y() * TwipsPerPixel);
    int16_t Button = buttonOf(event->button());
    int16_t Shift = widgets::shiftOf(event->modifiers());
    lastMouseTwips_ = QPoint(int(std::lround(X)), int(std::lround(Y)));
    lastMouseShift_ = Shift;
    const int32_t resized = resizingCol_;
    const bool wasResizing = resized >= 0;
    // Cleared before the signals, so handlers find the resize finished.
    resizingCol_ = -1;
    if (wasResizing) emit ColumnResized(resized);
    emit MouseUp(Button, Shift, X, Y);
    // No Click ends a resize, nor the second half of a double click, whose release finds
    // suppressClick_ set.
    if (event->button() == Qt::LeftButton && !suppressClick_ && !wasResizing) emit Click();
    suppressClick_ = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    lastMouseTwips_ =
        QPoint(int(std::lround(p.x() * TwipsPerPixel)), int(std::lround(p.y() * TwipsPerPixel)));
    lastMouseShift_ = widgets::shiftOf(event->modifiers());
    // Qt sends this event in place of the second press, so the release that follows must not count
    // as another click.
    suppressClick_ = true;
    if (event->button() != Qt::LeftButton) return;
    // The first press has moved the active cell already; a double click delivered
    // alone moves it here.
    int32_t r = -1, c = -1;
    cellAt(p.x() * TwipsPerPixel, p.y() * TwipsPerPixel, r, c);
    if (r >= fixedRows_ && c >= fixedCols_) MoveActiveCell(r, c);
    emit DblClick();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    if (resizingCol_ >= 0) {
        const int32_t w =
            std::max(0, resizeStartWidth_ + int32_t(std::lround((p.x() - resizeStartX_) * TwipsPerPixel)));
        setColWidth(resizingCol_, w);
        return;
    }
    if ((allowUserResizing_ & 1) != 0 && columnBorderAt(p.x() * TwipsPerPixel, p.y() * TwipsPerPixel) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        setMousePointer(mousePointer_);
}

void FlexGrid::wheelEvent(QWheelEvent* event) {
    // Whole notches of 120: 240 gives 2 steps, 60 gives none.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) return;
    int32_t top = topRow_;
    const int step = steps > 0 ? -1 : 1;
    // Three shown rows for each notch. setTopRow pulls the result into range, so the loop need not
    // mind the limits.
    for (int k = 0; k < 3 * std::abs(steps); ++k) {
        const int32_t next = view_.nextShownRow(top, step);
        if (next == top) break;
        top = next;
    }
    setTopRow(top);
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    emit LostFocus();
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QRect cell;
        // A tip appears just for a text that does not fit in its cell.
        const QString text = cutText(help->pos(), cell);
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The cell's rectangle makes Qt hide the tip once the mouse leaves the cell.
            QToolTip::showText(help->globalPos(), text, viewport(), cell);
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QString FlexGrid::cutText(const QPoint& pos, QRect& cell) const {
    int32_t r = -1, c = -1;
    cellAt(pos.x() * TwipsPerPixel, pos.y() * TwipsPerPixel, r, c);
    if (r < 0 || c < 0) return QString();
    // Read through TextMatrix, so texts given by the source are covered too.
    const QString text = TextMatrix(r, c);
    if (text.isEmpty()) return QString();
    cell = cellRect(r, c);
    // The room the painting gives the text: the cell's part in view, less its margins.
    const int room = cell.intersected(viewport()->rect()).width() - 2 * CellPainter::TextPad;
    if (QFontMetricsF(font()).horizontalAdvance(text) <= room) return QString();
    return text;
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A larger view holds more rows and columns, so the last allowed top row gets smaller and the
    // view may have to move back.
    clampView(true);
    layoutChanged();
}

// ---------------------------------------------------------------------------
// Painting

void FlexGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    // Fills everything first; what the cells do not cover, right of and below them, keeps this
    // colour.
    p.fillRect(viewport()->rect(), toQColor(backColorBkg_));
    CellPainter painter(p, font(), {gridLines_, gridColor_}, {gridLinesFixed_, gridColorFixed_});
    painter.paintCells(view_.visibleRows(), view_.visibleColumns(), fixedRows_, fixedCols_,
                       [this](int32_t r, int32_t c, bool fixed) { return shownCell(r, c, fixed); });
    // Drawn last, over the cell, and left out when the active cell is a fixed one.
    if (focusRect_ > 0 && row_ >= fixedRows_ && col_ >= fixedCols_)
        painter.paintFocus(cellRect(row_, col_), foreColor_, focusRect_);
}

CellPainter::Shown FlexGrid::shownCell(int32_t r, int32_t c, bool fixed) const {
    const Cell* cell = store_.find(r, c);
    const CellFormat* f = cell ? cell->format.get() : nullptr;
    SourcedContent sourced;
    // The source replaces one part of the cell. The other part and the format still come from the
    // store, so a sourced text can stand beside a stored picture.
    const SourcedPart part = store_.sourcedPart(r, c, &sourced);
    CellPainter::Shown shown;
    if (part == sourcePicture) {
        shown.picture = sourced.picture;
        shown.pictureAlignment = sourced.pictureAlignment;
    } else if (f) {
        shown.picture = f->picture;
        shown.pictureAlignment = f->pictureAlignment;
    }
    if (part == sourceText)
        shown.text = sourced.text;
    else if (cell)
        shown.text = cell->text;
    // The cell's own colour wins, then the one for fixed or for data cells.
    shown.back = f && f->back ? *f->back : fixed ? backColorFixed_ : backColor_;
    shown.fore = f && f->fore ? *f->fore : fixed ? foreColorFixed_ : foreColor_;
    shown.underline = f && f->underline;
    int16_t a = int16_t(flexAlignGeneral);
    if (f && f->alignment >= 0)
        a = f->alignment;
    else if (!fixed)
        a = store_.columns[size_t(c)].alignment;
    // Fixed cells ignore their column's alignment, and general becomes left for them, so a heading
    // such as "2024" is not pushed to the right as a number.
    if (fixed && a == flexAlignGeneral) a = flexAlignLeftCenter;
    shown.alignment = a;
    return shown;
}

}  // namespace corvalt::flexgrid
