// Window messages on Qt: a posted window message is a WindowMessageEvent that
// carries the message number, wParam and lParam; a window handle is a small
// integer that names a live widget (0 names none); subclassing is an event filter
// that hands the attached messages of a window to its ISubclass::WindowProc.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

class QWidget;

namespace corvalt::host {

using WindowHandle = std::intptr_t;

// The Windows messages that the subclasser makes from Qt's own events.
enum NativeMessage : int {
    WM_ACTIVATE = 6,  // window activated (wParam 1) or deactivated (wParam 0)
    WM_CLOSE = 16,    // the window is asked to close
};

// The handle of a widget, made on first use and kept for the widget's life.
// Null gives 0.
WindowHandle HandleOf(QWidget* window);
// The live widget of a handle, or null (0, unknown, or destroyed).
QWidget* WindowFromHandle(WindowHandle handle);

class WindowMessageEvent : public QEvent {
public:
    WindowMessageEvent(int message, std::intptr_t wParam, std::intptr_t lParam);
    static QEvent::Type eventType();

    int message() const { return message_; }
    std::intptr_t wParam() const { return wParam_; }
    std::intptr_t lParam() const { return lParam_; }

private:
    int message_;
    std::intptr_t wParam_;
    std::intptr_t lParam_;
};

// Posts the message to the window's event queue; false when the window is null.
bool PostWindowMessage(QWidget* window, int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
// Delivers the message at once; false when the window is null.
bool SendWindowMessage(QWidget* window, int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

// Receiver of a window's attached messages.
class ISubclass {
public:
    virtual ~ISubclass() = default;
    virtual int32_t MsgResponse() = 0;
    virtual void setMsgResponse(int32_t value) = 0;
    virtual int32_t WindowProc(WindowHandle hWnd, int iMsg, std::intptr_t wParam, std::intptr_t lParam) = 0;
};

// Hands each message attached for a window to its receiver's WindowProc. A posted
// WindowMessageEvent that is attached is consumed; one that is not attached goes
// on to the window. WM_ACTIVATE and WM_CLOSE, when attached, are reported from Qt's
// activation and close events, which then take their normal course. A destroyed
// window loses its attachments.
class Subclasser : public QObject {
    Q_OBJECT
public:
    Subclasser();
    ~Subclasser() override;

    // The same receiver, window and message attached twice is one attachment.
    void AttachMessage(ISubclass* receiver, QWidget* window, int message);
    void DetachMessage(ISubclass* receiver, QWidget* window, int message);
    // Drops every attachment of the receiver (a receiver that goes away calls it).
    void DetachAll(ISubclass* receiver);

    // The message being handed to a WindowProc now; 0 outside one.
    int CurrentMessage() const { return current_; }
    bool IsAttached(ISubclass* receiver, QWidget* window, int message) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dispatch(QWidget* window, int message, std::intptr_t wParam, std::intptr_t lParam);
    void forget(QObject* window);

    // window -> (message -> receivers in attachment order)
    std::map<QObject*, std::map<int, std::vector<ISubclass*>>> hooks_;
    int current_ = 0;
};

// The process-wide subclasser.
Subclasser& GlobalSubclasser();

}  // namespace corvalt::host
