// The clerk's keys in the first-month tests: where a key goes, and the key itself.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace corvalt::app::firstmonth {

// The window the clerk works in.
inline QPointer<QWidget> gWindow;

// Where the keys go: the control with the focus, else the active window, else the
// window the clerk works in (a box that closed leaves no window active offscreen).
inline QWidget* keyTarget() {
    if (QWidget* f = QApplication::focusWidget(); f && f->isVisible()) return f;
    if (QWidget* a = QApplication::activeWindow(); a && a->isVisible()) return a;
    if (gWindow && gWindow->isVisible()) {
        QApplication::setActiveWindow(gWindow);
        return QApplication::focusWidget() ? QApplication::focusWidget() : gWindow.data();
    }
    return nullptr;
}

inline void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* t = keyTarget();
    ASSERT_TRUE(t) << "no window to take the key";
    QTest::keyClick(t, k, m);
}

}  // namespace corvalt::app::firstmonth
