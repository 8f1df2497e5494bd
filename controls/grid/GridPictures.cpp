/*
 * Each picture is painted afresh on its own transparent pixmap when its number is asked for, and
 * nothing is kept between calls. Pixels a helper does not paint stay transparent, so the cell's
 * own colour shows through them.
 */
#include "controls/grid/GridPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace lattora {

namespace {

QPixmap blank(int w, int h) {
    QPixmap pm(w, h);
    // A new QPixmap holds undefined pixels until it is filled, so the fill has to come before any
    // painter.
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap triangle() {
    QPixmap pm = blank(9, 11);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(2, 1.5), QPointF(7.5, 5.5), QPointF(2, 9.5)}));
    return pm;
}

QPixmap checkBox(bool ticked) {
    QPixmap pm = blank(13, 13);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    // A one-pixel pen makes this frame cover pixels 1 to 11 of 13, a margin of one on each side.
    // Smoothing is turned on only later, for the tick, so the frame stays sharp.
    p.drawRect(1, 1, 10, 10);
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 1.8);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(3.2, 6.2), QPointF(5.3, 8.6), QPointF(9.4, 3.6)}));
    }
    return pm;
}

QPixmap asterisk() {
    QPixmap pm = blank(11, 11);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(5.5, 5.5);
    for (int k = 0; k < 3; ++k) {
        QTransform t;
        t.translate(c.x(), c.y());
        // The stroke is turned about its own middle, then moved to the centre; 0, 60 and 120
        // degrees give six arms.
        t.rotate(60.0 * k);
        p.drawLine(t.map(QPointF(0, -4)), t.map(QPointF(0, 4)));
    }
    return pm;
}

QPixmap pencil() {
    QPixmap pm = blank(12, 12);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(2, 10);
    body.lineTo(3, 7);
    body.lineTo(8.5, 1.5);
    body.lineTo(10.5, 3.5);
    body.lineTo(5, 9);
    body.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 220, 120));
    p.drawPath(body);
    p.drawLine(QPointF(7.3, 2.7), QPointF(9.3, 4.7));
    return pm;
}

}  // namespace

QPixmap GetResPicture(int number) {
    // 1105 becomes 105, while 1000 itself is left as it is and ends in the null picture.
    if (number > 1000) number -= 1000;
    switch (number) {
        case 101:
            return triangle();
        case 102:
            return checkBox(false);
        case 103:
            return checkBox(true);
        case 104:
            return asterisk();
        case 105:
            return pencil();
        default:
            return QPixmap();
    }
}

}  // namespace lattora
