/*
 * Turns the row and column spans in view into pixel rectangles and draws one cell in each.
 * Contents are not held here: paintCells asks the look callback for them just before it draws a
 * cell, so they may be computed on demand. paintCell lays down background, picture, text and grid
 * lines in that order. paintFocus has to come after the cells, or their backgrounds would cover
 * it. The QPainter is held by reference and must outlive this object.
 */
#include "platform/flexgrid/CellPainter.h"

#include <QApplication>
#include <QPalette>

namespace corvalt::flexgrid {

using widgets::toQColor;

namespace {

// A text the general alignment puts on the right: a number, possibly signed, with
// separators.
bool looksNumeric(const QString& text) {
    // At least one digit is required: "-" and an empty text are no numbers, while "-1.250,00" and
    // "12 %" are.
    bool digit = false;
    for (QChar ch : text) {
        if (ch.isDigit()) {
            digit = true;
        } else if (ch != u'.' && ch != u',' && ch != u'-' && ch != u'+' && ch != u' ' && ch != u'%') {
            return false;
        }
    }
    return digit;
}

Qt::Alignment qtAlignment(int16_t a, const QString& text) {
    // Values outside 0 to 8, flexAlignGeneral among them, are settled by the text itself.
    if (a < 0 || a > 8) a = looksNumeric(text) ? flexAlignRightCenter : flexAlignLeftCenter;
    // The values form a 3 by 3 table: a / 3 gives the horizontal place and a % 3 the vertical one.
    // So 5 gives 1 and 2, centered at the bottom.
    Qt::Alignment h = a / 3 == 0 ? Qt::AlignLeft : a / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

}  // namespace

CellPainter::CellPainter(QPainter& painter, const QFont& font, Lines lines, Lines fixedLines)
    : p_(painter), baseFont_(font), underlined_(font), lines_(lines), fixedLines_(fixedLines) {
    underlined_.setUnderline(true);
}

void CellPainter::paintCells(const std::vector<ViewGeometry::Span>& rows,
                             const std::vector<ViewGeometry::Span>& cols, int32_t fixedRows, int32_t fixedCols,
                             const Look& look) {
    const auto px = &ViewGeometry::pixels;
    for (const ViewGeometry::Span& rs : rows) {
        const int y0 = px(rs.start);
        // The end is converted as a position, not the size as a length: adjoining spans then round
        // to the same pixel and leave no gap or overlap.
        const int y1 = px(rs.start + rs.size);
        for (const ViewGeometry::Span& cs : cols) {
            const int x0 = px(cs.start);
            const int x1 = px(cs.start + cs.size);
            const QRect rect(x0, y0, x1 - x0, y1 - y0);
            // A hidden row or column has no pixels; skipping it here also spares the call of look.
            if (rect.isEmpty()) continue;
            const bool fixed = rs.index < fixedRows || cs.index < fixedCols;
            paintCell(rect, look(rs.index, cs.index, fixed), fixed);
        }
    }
}

void CellPainter::paintCell(const QRect& rect, const Shown& cell, bool fixed) {
    QPainter& p = p_;
    // x1 and y1 lie one past the cell, so its last pixels are x1 - 1 and y1 - 1.
    const int x0 = rect.left(), y0 = rect.top();
    const int x1 = x0 + rect.width(), y1 = y0 + rect.height();
    const int pad = TextPad;
    p.fillRect(rect, toQColor(cell.back));
    // The clip cuts a picture or text larger than the cell; restore() lifts it again for the cells
    // that follow.
    p.save();
    p.setClipRect(rect);
    if (!cell.picture.isNull()) {
        // The size in logical pixels: a pixmap 32 wide with device ratio 2 takes 16.
        const QSize size = cell.picture.deviceIndependentSize().toSize();
        const int16_t a = (cell.pictureAlignment >= 0 && cell.pictureAlignment <= 8) ? cell.pictureAlignment
                                                                                     : int16_t(flexAlignLeftCenter);
        // Centered, a picture 16 wide in a cell 60 wide starts at x0 + 22. A picture wider than
        // the cell starts left of it and is clipped on both sides.
        int x = a / 3 == 0   ? x0 + 1
                : a / 3 == 1 ? x0 + (rect.width() - size.width()) / 2
                             : x1 - size.width() - 1;
        int y = a % 3 == 0   ? y0 + 1
                : a % 3 == 1 ? y0 + (rect.height() - size.height()) / 2
                             : y1 - size.height() - 1;
        p.drawPixmap(x, y, cell.picture);
    }
    if (!cell.text.isEmpty()) {
        p.setFont(cell.underline ? underlined_ : baseFont_);
        p.setPen(toQColor(cell.fore));
        p.drawText(rect.adjusted(pad, 0, -pad, 0), int(qtAlignment(cell.alignment, cell.text)) | Qt::TextSingleLine,
                   cell.text);
    }
    p.restore();
    // Grid lines: the right and bottom edge of every cell.
    const Lines& lines = fixed ? fixedLines_ : lines_;
    if (lines.style == flexGridFlat) {
        p.setPen(toQColor(lines.color));
        p.drawLine(x1 - 1, y0, x1 - 1, y1 - 1);
        p.drawLine(x0, y1 - 1, x1 - 1, y1 - 1);
    } else if (lines.style == flexGridInset || lines.style == flexGridRaised) {
        const QColor light = QApplication::palette().color(QPalette::Light);
        const QColor dark = QApplication::palette().color(QPalette::Dark);
        const bool inset = lines.style == flexGridInset;
        p.setPen(inset ? dark : light);
        p.drawLine(x0, y0, x1 - 1, y0);
        p.drawLine(x0, y0, x0, y1 - 1);
        // Drawn second, so the right and bottom lines own the two corners they share with the
        // other pair.
        p.setPen(inset ? light : dark);
        p.drawLine(x1 - 1, y0, x1 - 1, y1 - 1);
        p.drawLine(x0, y1 - 1, x1 - 1, y1 - 1);
    }
}

void CellPainter::paintFocus(const QRect& cell, OleColor color, int16_t focusRect) {
    if (cell.isEmpty()) return;
    QPen pen(toQColor(color));
    pen.setStyle(focusRect == 1 ? Qt::DotLine : Qt::SolidLine);
    pen.setWidth(focusRect == 1 ? 1 : 2);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    // drawRect with a thin pen reaches one pixel past the rectangle's width. In a cell 60 wide the
    // dotted outline runs from pixel 1 to 58, clear of the grid line at 59.
    p_.drawRect(cell.adjusted(1, 1, -2, -2));
}

}  // namespace corvalt::flexgrid
