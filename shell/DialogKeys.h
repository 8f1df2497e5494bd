// The keys of the host's key bar for a window that is not one of the program's forms
// (the host's own message box, a print preview): while the window is active the bar
// shows its keys, a key of the bar (or the function key typed in the window, when
// asked for) runs the key's function, and the host takes the window for the active
// one, so that a box opened over it gives the bar back to it when it closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "platform/host/Subclasser.h"

namespace corvalt::shell {

class wfActions;

class DialogKeys : public QObject, public corvalt::host::ISubclass {
public:
    struct Key {
        int fx;           // 10 for F10
        QString caption;  // as the bar shows it after "F10 -"
        std::function<void()> run;
    };
    // Owned by `window`; `typed`: the function keys typed in the window run too.
    DialogKeys(QWidget* window, const std::vector<Key>& keys, bool typed = false);
    ~DialogKeys() override;

    // The keys on the bar now, the window the host's active one.
    void show();
    // The bar back to the window that was the host's active one when these keys were
    // made (as its activation shows them), or, when it has gone, to the keys of the
    // active window.
    void giveBack();

    int32_t MsgResponse() override { return 0; }
    void setMsgResponse(int32_t) override {}
    int32_t WindowProc(corvalt::host::WindowHandle, int iMsg, std::intptr_t wParam, std::intptr_t) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(int fx);

    QPointer<QWidget> window_;
    QPointer<QWidget> before_;
    wfActions* actions_;
    std::vector<Key> keys_;
};

}  // namespace corvalt::shell
