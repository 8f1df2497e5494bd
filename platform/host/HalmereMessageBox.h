// The host's message box: modal, with the standard Windows message-box flags and
// the Windows button codes as its answer.
//
// flags & 7, the buttons: 0 OK; 1 OK, Cancel; 2 Abort, Retry, Ignore; 3 Yes, No,
// Cancel; 4 Yes, No; 5 Retry, Cancel (6 and 7 read as 0).
// flags & 0x70, the icon: 16 stop, 32 question, 48 exclamation, 64 information.
// flags & 0x300, the default button: 0x100 the second, 0x200 the third (a default
// beyond the last button falls back to the first).
// Answers: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
//
// Keys: Enter presses the default button; each button has its letter ("Da" D, "Nu"
// N, "Renunt" R, "Abandonez" A, "Reincerc" C, "Ignora" I); Esc, and closing the box,
// answer Cancel where there is one, else No, else Abort, else OK.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace corvalt::host {

enum MessageBoxAnswer : int32_t {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// Lines of the text may be separated by CR, LF or CR LF. An empty title shows the
// application's name. The box is owned by the active window, or by none.
int32_t HalmereMessageBox(const QString& text, const QString& title, int32_t flags);

// A function key of the box (9 for F9) and the caption of the button it presses.
struct MessageBoxKey {
    int fx;
    QString caption;
};
// Told, with the box and its keys, when a box is about to be shown; the function it
// gives back is called once the box has gone (the box may be deleted by then). The
// program puts the keys on the host's key bar so, as it does for its own box.
using MessageBoxKeysHook =
    std::function<std::function<void()>(QWidget* box, const std::vector<MessageBoxKey>& keys)>;
void SetMessageBoxKeysHook(MessageBoxKeysHook hook);

// The object name the box carries while it is open ("HalmereMessageBox"), so that a
// test or a host handler can find it among the top-level widgets.
extern const char* const kHalmereMessageBoxName;

}  // namespace corvalt::host
