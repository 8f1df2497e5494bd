#include "controls/bound/ButtonPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace fernholt {

namespace {

QPixmap draw(ButtonPicture kind, bool enabled) {
    QPixmap pm(15, 15);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor face = enabled ? QColor(0xE8, 0xE8, 0xE8) : QColor(0xF0, 0xF0, 0xF0);
    const QColor ink = enabled ? QColor(0, 0, 0x80) : QColor(0xA0, 0xA0, 0xA0);
    p.fillRect(0, 0, 15, 15, face);
    p.setPen(enabled ? QColor(0x80, 0x80, 0x80) : QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(0, 0, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    if (kind == ButtonPicture::DropArrow) {
        p.drawPolygon(QPolygon({QPoint(3, 5), QPoint(11, 5), QPoint(7, 10)}));
    } else {
        for (int x : {3, 7, 11}) p.drawRect(x - 1, 9, 2, 2);
    }
    return pm;
}

// One icon of each kind for the program's life: every box shares it, so that the
// pixmaps Qt caches for it (the sizes and modes asked) are made once, not once for
// each box that was ever opened. The icons go with the application object.
QIcon& cachedPicture(ButtonPicture kind) {
    static QIcon icons[2];
    static bool routineAdded = false;
    if (!routineAdded) {
        routineAdded = true;
        qAddPostRoutine([] {
            for (QIcon& icon : icons) icon = QIcon();
            routineAdded = false;
        });
    }
    return icons[kind == ButtonPicture::DropArrow ? 0 : 1];
}

}  // namespace

QIcon buttonPictures(ButtonPicture kind) {
    QIcon& icon = cachedPicture(kind);
    if (icon.isNull()) {
        icon.addPixmap(draw(kind, true), QIcon::Normal);
        icon.addPixmap(draw(kind, false), QIcon::Disabled);
    }
    return icon;
}

}  // namespace fernholt
