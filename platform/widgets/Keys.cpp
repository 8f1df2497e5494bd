/*
 * Translates Qt key events into virtual-key codes, a shift mask and character codes, and offers an
 * event filter step that turns Enter into Tab. The translators keep no state and read just the
 * event or modifiers they are given.
 */
#include "platform/widgets/Keys.h"

#include <QApplication>
#include <QWidget>

namespace corvalt::widgets {

int16_t keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    // Qt gives keypad and top-row digits the same key value, so the keypad test must come first:
    // keypad 7 gives 103, top-row 7 gives 55. Other keypad keys fall through to the tables below.
    if (e->modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return int16_t(96 + (k - Qt::Key_0));
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return int16_t(48 + (k - Qt::Key_0));
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return int16_t(65 + (k - Qt::Key_A));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return int16_t(112 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; both give 9, and the direction is left to shiftOf.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Comma:
            return 188;
        default:
            return 0;
    }
}

int16_t shiftOf(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftMask;
    if (m & Qt::ControlModifier) s |= CtrlMask;
    if (m & Qt::AltModifier) s |= AltMask;
    return s;
}

int16_t keyAsciiOf(const QKeyEvent* e) {
    // Decided by the key before the text is looked at, so keypad Enter gives 13 whatever text its
    // event carries.
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
            return 9;
        default:
            break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t c = t.at(0).unicode();
    if (c == 127) return 0;  // Delete types nothing
    return int16_t(c);
}

bool enterMovesOn(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QWidget* target = QApplication::focusWidget();
    if (!target) target = qobject_cast<QWidget*>(watched);
    if (target) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Sent synchronously, so the event may live on the stack. If it passes this filter again
        // it is a Tab, which the test above lets through.
        QApplication::sendEvent(target, &tab);
    }
    // Spent even when no widget was found to take the Tab.
    return true;
}

}  // namespace corvalt::widgets
