// Clicks in window tests as the window system delivers them: to the window the
// widget lies in, so that whatever takes the mouse there (an open list) gets the
// press and the release, as from the clerk's mouse.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace corvalt::widgets::testing {

// A left click at `at` in `w`; the pointer moves by `moved` between the press and
// the release, as a hand does.
inline void windowClick(QWidget* w, QPoint at, QPoint moved = QPoint()) {
    QWidget* top = w->window();
    const QPoint p = w->mapTo(top, at);
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    if (!moved.isNull()) QTest::mouseMove(top->windowHandle(), p + moved);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, p + moved);
    QCoreApplication::processEvents();
}

}  // namespace corvalt::widgets::testing
