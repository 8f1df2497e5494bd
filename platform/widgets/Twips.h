// Positions and sizes of the controls are twips (1/1440 inch); Qt places
// widgets in device-independent pixels of 1/96 inch, 15 twips each.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace corvalt::widgets {

constexpr int TwipsPerPixel = 15;

inline int pixels(double twips) {
    return int(std::lround(twips / TwipsPerPixel));
}
inline int twips(int pixels) {
    return pixels * TwipsPerPixel;
}

// A rectangle given in twips, placed in pixels.
inline QRect pixelRect(double left, double top, double width, double height) {
    const int l = pixels(left);
    const int t = pixels(top);
    return QRect(l, t, std::max(0, pixels(left + width) - l), std::max(0, pixels(top + height) - t));
}

}  // namespace corvalt::widgets

#include <QRectF>
#include <QVariant>
#include <QWidget>

namespace corvalt::widgets {

// Places a child widget at a rectangle given in its parent's twips, shifted by
// `offset` pixels (a frame border). The twips rectangle is kept with the widget.
inline void placeTwips(QWidget* w, double left, double top, double width, double height,
                       QPoint offset = QPoint()) {
    w->setProperty("twipsRect", QRectF(left, top, width, height));
    w->setGeometry(pixelRect(left, top, width, height).translated(offset));
}

// The twips rectangle given to placeTwips, or the widget's geometry in twips.
inline QRectF twipsRect(const QWidget* w) {
    const QVariant v = w->property("twipsRect");
    if (v.isValid()) return v.toRectF();
    const QRect g = w->geometry();
    return QRectF(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height()));
}

}  // namespace corvalt::widgets
