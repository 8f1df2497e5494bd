// Waiting in window tests. A test acts on a window (a modal dialog, a message box)
// once it is on screen, and waits for what it needs (a window shown, a box up, a
// file written) by polling in small steps, with a bound far beyond what a loaded
// machine takes; never for a fixed time, which is slow where the machine is quick
// and too short where it is loaded.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace corvalt::widgets::testing {

// How long a test waits for a condition before it gives up: only a fault takes that long.
inline constexpr int kWaitMs = 30000;
// The step of the polls.
inline constexpr int kPollMs = 5;

// The modal widget on top when it is a T and, when `name` is given, has that object
// name; or null.
template <class T = QWidget>
T* activeModal(const QString& name = QString()) {
    T* t = qobject_cast<T*>(QApplication::activeModalWidget());
    return t && (name.isEmpty() || t->objectName() == name) ? t : nullptr;
}

// The first visible top-level widget that is a T and, when `name` is given, has that
// object name; or null. A single look, for what is or is not on screen once the call
// that opens or closes it has returned: a test waits for a modal window to be the
// active modal one (activeModal), never for this.
template <class T = QWidget>
T* shownWindow(const QString& name = QString()) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* t = qobject_cast<T*>(w);
        if (t && t->isVisible() && (name.isEmpty() || w->objectName() == name)) return t;
    }
    return nullptr;
}

// While it lives, looks every few milliseconds, from whatever event loop runs (a
// modal window's own included), for the widget `find` returns, and runs `act` on it:
// once (Once), or once for each showing of a widget (Each) until `stop` is called.
// It has no time limit of its own: it ends with its scope (or its parent), and a
// test that needs it to have acted waits for that with `waitActed`. The program may
// spend long stretches without running an event loop, so that a time limit here
// would expire before the watch has had a chance to look.
class WindowWatch : public QObject {
public:
    enum Mode { Once, Each };
    using Find = std::function<QWidget*()>;
    using Act = std::function<void(QWidget*)>;

    WindowWatch(Find find, Act act, Mode mode = Once)
        : find_(std::move(find)), act_(std::move(act)), mode_(mode) {
        timer_.setInterval(kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    ~WindowWatch() override {
        if (last_) last_->removeEventFilter(this);
    }

    // How many times `act` ran.
    int acted() const { return acted_; }
    // Spins the event loop until `act` has run `times` times in all; false when it
    // has not after `timeoutMs`.
    [[nodiscard]] bool waitActed(int times = 1, int timeoutMs = kWaitMs) {
        return QTest::qWaitFor([this, times] { return acted_ >= times; }, timeoutMs);
    }
    // No more polls; `act` may call it.
    void stop() { timer_.stop(); }

protected:
    // The widget acted on is hidden: its next showing is a new one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == last_ && event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            last_ = nullptr;
        }
        return false;
    }

private:
    void poll() {
        QWidget* w = find_();
        if (!w || w == last_) return;
        // What the window posted to itself as it came up (the message that puts the
        // focus on its first control) is delivered before the test acts, so that a
        // key goes where the clerk's would.
        const QPointer<QWidget> found(w);
        QCoreApplication::sendPostedEvents(w);
        if (!found || !found->isVisible() || found != find_()) return;
        if (mode_ == Once) {
            timer_.stop();
        } else {
            if (last_) last_->removeEventFilter(this);
            last_ = w;
            w->installEventFilter(this);
        }
        ++acted_;
        act_(w);
    }

    Find find_;
    Act act_;
    Mode mode_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int acted_ = 0;
};

// Runs `open`, which brings up a window, and `act` on the first window that `is`
// takes: a modal one once it is the active modal window (from inside its loop), one
// that is not modal once `open` has returned, when it is shown. False when none came
// up within the wait.
inline bool actOnOpened(const std::function<bool(QWidget*)>& is, const std::function<void()>& open,
                        const std::function<void(QWidget*)>& act) {
    bool returned = false;
    WindowWatch watch(
        [&]() -> QWidget* {
            if (QWidget* m = activeModal(); m && is(m)) return m;
            if (!returned) return nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && is(w)) return w;
            return nullptr;
        },
        act);
    open();
    returned = true;
    if (watch.acted() == 0) (void)watch.waitActed();
    return watch.acted() > 0;
}

// Runs `open`, which shows a window modally and returns once it has closed; `drive`
// works the window (the one `find` returns) from inside its loop once it is on
// screen, and a window `drive` leaves open is then closed, so that the test never
// hangs on it. False when no such window came up.
inline bool driveModal(
    const std::function<void()>& open, const std::function<void(QWidget*)>& drive,
    WindowWatch::Find find = [] { return activeModal(); }) {
    WindowWatch watch(std::move(find), [&drive](QWidget* w) {
        const QPointer<QWidget> window(w);
        QApplication::setActiveWindow(w);
        drive(w);
        if (!window) return;
        // With the window as its context: nothing runs once the window is gone.
        QTimer::singleShot(0, window.data(), [window] {
            if (window->isVisible()) window->close();
        });
    });
    open();
    return watch.acted() > 0;
}

}  // namespace corvalt::widgets::testing
