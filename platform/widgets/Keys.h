// Key codes as the controls' key events carry them: virtual-key codes (Enter
// 13, Esc 27, End 35, Home 36, Left 37, Up 38, Right 39, Down 40, Delete 46,
// digits 48 to 57, letters 65 to 90), the shift mask (1 Shift, 2 Ctrl, 4 Alt)
// and the character code of a typed key (Backspace 8, Enter 13, Esc 27).
#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace corvalt::widgets {

namespace vk {
constexpr int16_t Back = 8;
constexpr int16_t Tab = 9;
constexpr int16_t Return = 13;
constexpr int16_t Escape = 27;
constexpr int16_t End = 35;
constexpr int16_t Home = 36;
constexpr int16_t Left = 37;
constexpr int16_t Up = 38;
constexpr int16_t Right = 39;
constexpr int16_t Down = 40;
constexpr int16_t Delete = 46;
}  // namespace vk

constexpr int16_t ShiftMask = 1;
constexpr int16_t CtrlMask = 2;
constexpr int16_t AltMask = 4;

// The virtual-key code of a Qt key event; 0 for keys without one.
int16_t keyCodeOf(const QKeyEvent* event);
int16_t shiftOf(Qt::KeyboardModifiers modifiers);
// The character a key press types: its text's first character, or the control
// character of Backspace, Enter, Esc and Tab; 0 when it types none.
int16_t keyAsciiOf(const QKeyEvent* event);

// Enter as Tab, for an event filter: a press of Enter or keypad Enter without
// modifiers is passed on as Tab to the focused widget (or to `watched` when none
// has the focus). True when the event was such a press and is spent.
bool enterMovesOn(QObject* watched, QEvent* event);

}  // namespace corvalt::widgets
