/*
 * Routes messages and beeps through replaceable handlers and delivers synthetic keys to the
 * focused widget. A message goes to the handler if one is set, then to AnswerOf, and only then to
 * a modal box on screen. Immediate and queued keys share deliverKey, which looks up the focus at
 * the moment of delivery and does nothing when no widget has it.
 */
#include "platform/widgets/UiServices.h"

#include "platform/widgets/Answering.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace corvalt::widgets {

namespace {

MessageHandler& messageHandler() {
    static MessageHandler h;
    return h;
}

BeepHandler& beepHandler() {
    static BeepHandler h;
    return h;
}

void deliverKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    // Handling the press may delete the widget; the guarded pointer then turns null and the
    // release is skipped.
    QPointer<QWidget> target(w);
    const QString text = key == Qt::Key_Tab ? QStringLiteral("\t") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

void showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
    if (messageHandler()) {
        messageHandler()(parent, text, title, icon);
        return;
    }
    Question q;
    q.boxName = QStringLiteral("showMessage");
    // Only the question and the real box get the application's name; a handler receives the empty
    // title as passed.
    q.title = title.isEmpty() ? QCoreApplication::applicationName() : title;
    q.text = text;
    q.buttons = QStringList{QStringLiteral("OK")};
    // With a single button, any answer just means the box is dismissed.
    if (AnswerOf(q)) return;
    QMessageBox box(parent);
    box.setWindowTitle(q.title);
    box.setText(text);
    switch (icon) {
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::None:
            break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

MessageHandler setMessageHandler(MessageHandler handler) {
    // The old handler is moved out first, because the next assignment overwrites it.
    MessageHandler old = std::move(messageHandler());
    messageHandler() = std::move(handler);
    return old;
}

void beep() {
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

BeepHandler setBeepHandler(BeepHandler handler) {
    BeepHandler old = std::move(beepHandler());
    beepHandler() = std::move(handler);
    return old;
}

void sendKeyToFocus(int key, Qt::KeyboardModifiers modifiers) {
    deliverKey(key, modifiers);
}

void postKeyToFocus(int key, int count, Qt::KeyboardModifiers modifiers) {
    // Each press has its own timer, so with a count of 3 the second Tab starts from wherever the
    // first moved the focus. A count of 0 or less queues nothing.
    for (int i = 0; i < count; ++i)
        QTimer::singleShot(0, qApp, [key, modifiers] { deliverKey(key, modifiers); });
}

void processPendingEvents() {
    // Handlers run inside this call, so widgets and state the caller relies on may have changed
    // when it returns.
    QCoreApplication::processEvents();
}

}  // namespace corvalt::widgets
