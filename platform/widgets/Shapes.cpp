/*
 * Converts twips into widget geometry and paints each shape in its own colour. The twips are kept
 * as given, so the getters return them without pixel rounding. System colours are resolved at each
 * paint, not when they are set.
 */
#include "platform/widgets/Shapes.h"

#include <QPainter>

#include <algorithm>

#include "platform/widgets/Twips.h"

namespace corvalt::widgets {

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the widget beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineShape::setLine(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int px1 = pixels(std::min(x1, x2));
    const int px2 = pixels(std::max(x1, x2));
    const int py1 = pixels(std::min(y1, y2));
    const int py2 = pixels(std::max(y1, y2));
    // A vertical line from (150, 0) to (150, 300) gets x 10, width 1 and height 20; the minimum of
    // 1 keeps very short lines visible.
    setGeometry(px1, py1, std::max(1, px2 - px1 + (x1 == x2 ? 1 : 0)),
                std::max(1, py2 - py1 + (y1 == y2 ? 1 : 0)));
}

void LineShape::setBorderColor(OleColor c) {
    color_ = c;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(color_));
}

RectShape::RectShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RectShape::setRectTwips(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    setGeometry(pixelRect(left, top, width, height));
}

void RectShape::setBorderColor(OleColor c) {
    color_ = c;
    update();
}

void RectShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(toQColor(color_));
    // The pen draws one pixel past the rectangle's width and height, so without the adjustment the
    // right and bottom edges would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace corvalt::widgets
