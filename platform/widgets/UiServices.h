// The few user-interface services the controls call: plain message boxes,
// the system beep, key presses queued to the focused widget and the handling
// of pending events. Tests replace the message box and the beep with hooks.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace corvalt::widgets {

enum class MessageIcon { None, Information, Exclamation, Critical };

// A message box with an OK button. `title` empty gives the application's name.
void showMessage(QWidget* parent, const QString& text, const QString& title = QString(),
                 MessageIcon icon = MessageIcon::None);
using MessageHandler =
    std::function<void(QWidget* parent, const QString& text, const QString& title, MessageIcon)>;
// Replaces the message box (tests); an empty handler restores it. Returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);

// The system's default sound.
void beep();
using BeepHandler = std::function<void()>;
BeepHandler setBeepHandler(BeepHandler handler);

// Sends a key press and release of `key` to the widget that has the focus now,
// and returns after it has been handled.
void sendKeyToFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Queues `count` presses of `key`; each goes to the widget that has the focus when
// it is delivered.
void postKeyToFocus(int key, int count = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Lets the pending events run once.
void processPendingEvents();

}  // namespace corvalt::widgets
