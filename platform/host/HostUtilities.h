// Small host routines the program calls: window activation, the running-instance
// test, the text of a COM result code, the window skin, and the live state of a
// modifier key.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <cstdint>

class QWidget;

namespace corvalt::host {

// Brings the window to the front: shown, restored when minimised, raised and made
// the active window. False for a null window.
bool bxActivateWindow(QWidget* window);

// The title a window puts on its title bar. The platform puts the program's name
// (the application's display name) after every title that does not end with it; a
// title that begins with the name ("Corvalt - Atentionari") gives the rest only, so
// that the bar names the program once ("Atentionari \u2014 Corvalt"). Any other title
// is given as it is.
QString BarTitle(const QString& title);

// What of a window's client area (on the screen) lies under a strip along the top or
// the bottom of the screen (the function-key bar), as margins at that edge: none when
// the two do not meet.
QMargins MarginsUnderStrip(const QRect& client, const QRect& strip);

// True when another live process already runs under this instance name. The first
// call of a process with a name takes the name for the rest of the process (later
// calls of the same process answer false). The name is reduced to letters, digits,
// "-" and "_" before it names a lock file in the temporary folder.
bool bxIsInstanceRunning(const QString& instanceName);

// "0x80004005 - Eroare nespecificata" for the well-known codes; otherwise the code,
// its severity, facility and number: "0x8007000E - Eroare (facilitate 7, cod 14)".
QString DecodeHResult(int32_t hr);

// The window skin: the workspace draws every window in the system palette, so this
// changes nothing and answers true for a window, false for null.
bool SetSkin(QWidget* window);

// The live state of a key as the program reads it: 16 Shift, 17 Ctrl, 18 Alt.
// Other key codes answer false. A platform without a keyboard of its own (offscreen)
// answers from the key events the application has delivered since TrackKeyState.
bool IsKeyDown(int virtualKey);
// Starts following the modifier keys through the application's key events; the
// host calls it when it starts. Calling it again changes nothing.
void TrackKeyState();

}  // namespace corvalt::host
