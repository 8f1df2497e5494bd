/*
 * Carries window messages through Qt's event system to the receivers attached for them. A message
 * is wrapped in an event and sent or posted to a widget; the event filter that AttachMessage
 * installed there unwraps it, and dispatch calls WindowProc on each receiver still attached.
 * Receivers see handles rather than pointers, taken from one table shared by the process.
 */
#include "platform/host/Subclasser.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

namespace corvalt::host {

namespace {

// Handles live as long as their widget; a handle is never given out twice.
struct HandleTable {
    std::unordered_map<WindowHandle, QPointer<QWidget>> byHandle;
    std::unordered_map<QWidget*, WindowHandle> byWidget;
    // Numbering starts above 0, which stays free to mean no window: the first widget gets 256, the
    // next 257.
    WindowHandle next = 0x100;
};

HandleTable& handles() {
    static HandleTable table;
    return table;
}

}  // namespace

WindowHandle HandleOf(QWidget* window) {
    if (!window) return 0;
    auto& t = handles();
    auto it = t.byWidget.find(window);
    if (it != t.byWidget.end()) {
        // The address may belong to a new widget after the old one died.
        auto live = t.byHandle.find(it->second);
        if (live != t.byHandle.end() && live->second == window) return it->second;
        t.byHandle.erase(it->second);
        t.byWidget.erase(it);
    }
    const WindowHandle h = t.next++;
    t.byHandle.emplace(h, QPointer<QWidget>(window));
    t.byWidget.emplace(window, h);
    // The captured pointer serves only as a key, since the widget part is already gone when
    // destroyed is emitted. The handle is compared first so that an entry made for a newer widget
    // at the same address survives.
    QObject::connect(window, &QObject::destroyed, [h, window] {
        auto& tt = handles();
        tt.byHandle.erase(h);
        auto w = tt.byWidget.find(window);
        if (w != tt.byWidget.end() && w->second == h) tt.byWidget.erase(w);
    });
    return h;
}

QWidget* WindowFromHandle(WindowHandle handle) {
    if (handle == 0) return nullptr;
    auto& t = handles();
    auto it = t.byHandle.find(handle);
    return it == t.byHandle.end() ? nullptr : it->second.data();
}

WindowMessageEvent::WindowMessageEvent(int message, std::intptr_t wParam, std::intptr_t lParam)
    : QEvent(eventType()), message_(message), wParam_(wParam), lParam_(lParam) {}

QEvent::Type WindowMessageEvent::eventType() {
    // Registered once on first use; the filter recognises message events by this number, so it
    // must not change during the run.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool PostWindowMessage(QWidget* window, int message, std::intptr_t wParam, std::intptr_t lParam) {
    if (!window) return false;
    // The queue takes ownership of a posted event, hence the heap; sendEvent below does not, so a
    // stack event does. True means queued, not handled.
    QCoreApplication::postEvent(window, new WindowMessageEvent(message, wParam, lParam));
    return true;
}

bool SendWindowMessage(QWidget* window, int message, std::intptr_t wParam, std::intptr_t lParam) {
    if (!window) return false;
    WindowMessageEvent event(message, wParam, lParam);
    QCoreApplication::sendEvent(window, &event);
    return true;
}

Subclasser::Subclasser() = default;
Subclasser::~Subclasser() = default;

// Receivers are kept as plain pointers and not owned, so one must detach before it is destroyed.
void Subclasser::AttachMessage(ISubclass* receiver, QWidget* window, int message) {
    if (!receiver || !window) return;
    auto found = hooks_.find(window);
    // One filter per window serves all its messages; it is installed with the first attachment and
    // removed with the last.
    if (found == hooks_.end()) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, &Subclasser::forget);
        found = hooks_.emplace(window, std::map<int, std::vector<ISubclass*>>{}).first;
    }
    auto& receivers = found->second[message];
    if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end())
        receivers.push_back(receiver);
}

void Subclasser::DetachMessage(ISubclass* receiver, QWidget* window, int message) {
    auto found = hooks_.find(window);
    if (found == hooks_.end()) return;
    auto msg = found->second.find(message);
    if (msg == found->second.end()) return;
    auto& receivers = msg->second;
    receivers.erase(std::remove(receivers.begin(), receivers.end(), receiver), receivers.end());
    // This frees the vector that `receivers` refers to, so the reference must not be used
    // afterwards.
    if (receivers.empty()) found->second.erase(msg);
    if (found->second.empty()) {
        window->removeEventFilter(this);
        disconnect(window, &QObject::destroyed, this, &Subclasser::forget);
        hooks_.erase(found);
    }
}

void Subclasser::DetachAll(ISubclass* receiver) {
    // Collected first because DetachMessage erases from the very maps this loop walks.
    std::vector<std::pair<QWidget*, int>> drops;
    for (auto& [window, messages] : hooks_)
        for (auto& [message, receivers] : messages)
            if (std::find(receivers.begin(), receivers.end(), receiver) != receivers.end())
                drops.emplace_back(static_cast<QWidget*>(window), message);
    for (auto& [window, message] : drops) DetachMessage(receiver, window, message);
}

bool Subclasser::IsAttached(ISubclass* receiver, QWidget* window, int message) const {
    auto found = hooks_.find(window);
    if (found == hooks_.end()) return false;
    auto msg = found->second.find(message);
    if (msg == found->second.end()) return false;
    return std::find(msg->second.begin(), msg->second.end(), receiver) != msg->second.end();
}

// Runs while the window is being destroyed, so the pointer is used as a key and never
// dereferenced.
void Subclasser::forget(QObject* window) {
    hooks_.erase(window);
}

// True means the message had receivers attached, not that one of them accepted it: WindowProc's
// result is not used.
bool Subclasser::dispatch(QWidget* window, int message, std::intptr_t wParam, std::intptr_t lParam) {
    auto found = hooks_.find(window);
    if (found == hooks_.end()) return false;
    auto msg = found->second.find(message);
    if (msg == found->second.end()) return false;
    // A handler may detach (or destroy the window): call a copy, and skip receivers
    // that were detached by an earlier one.
    const auto receivers = msg->second;
    QPointer<QWidget> guard(window);
    const WindowHandle h = HandleOf(window);
    for (ISubclass* receiver : receivers) {
        // The guard comes first because `window` dangles once a handler has destroyed it.
        // IsAttached compares pointers without following them, so a receiver that detached and
        // died is skipped untouched.
        if (!guard || !IsAttached(receiver, window, message)) continue;
        // Handlers can nest: if one handling 16 sends 6, CurrentMessage gives 6 inside, 16 again
        // on return, and 0 at the end.
        const int outer = current_;
        current_ = message;
        receiver->WindowProc(h, message, wParam, lParam);
        current_ = outer;
    }
    return true;
}

bool Subclasser::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window) return false;
    if (event->type() == WindowMessageEvent::eventType()) {
        auto* m = static_cast<WindowMessageEvent*>(event);
        return dispatch(window, m->message(), m->wParam(), m->lParam());
    }
    // The results are dropped here, so Qt's own event goes on to the window. A WM_CLOSE sent as a
    // message reaches the same receivers but closes nothing by itself.
    switch (event->type()) {
        case QEvent::WindowActivate:
            dispatch(window, WM_ACTIVATE, 1, 0);
            break;
        case QEvent::WindowDeactivate:
            dispatch(window, WM_ACTIVATE, 0, 0);
            break;
        case QEvent::Close:
            dispatch(window, WM_CLOSE, 0, 0);
            break;
        default:
            break;
    }
    return false;
}

Subclasser& GlobalSubclasser() {
    // Never deleted, so objects torn down late at exit can still detach from it.
    static Subclasser* subclasser = new Subclasser;  // lives until the process ends
    return *subclasser;
}

}  // namespace corvalt::host
