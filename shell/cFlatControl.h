// The flat control painter: gives a date picker, a combo box or a text box a
// flat, light border instead of the sunken frame (with a flat drop-down button
// on combo-like controls), and repaints it as the focus and the mouse come and
// go. It watches the control through an event filter; while the mouse is over a
// control that has neither the focus nor an open list, a 10 ms timer notices
// when the cursor has left it.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "platform/host/Subclasser.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class cFlatControl : public QObject, public corvalt::host::ISubclass {
    Q_OBJECT
public:
    // The window messages the painter handles.
    enum Message : int {
        WM_SETFOCUS = 7,
        WM_KILLFOCUS = 8,
        WM_PAINT = 15,
        WM_MOUSEACTIVATE = 33,
        WM_COMMAND = 273,
        WM_TIMER = 275,
        WM_MOUSEMOVE = 512,
    };
    // The combo notification that its list closed.
    static constexpr int CBN_CLOSEUP = 8;
    // The painting states: list closed, list open.
    static constexpr int StateClosed = 2;
    static constexpr int StateOpen = 4;
    static constexpr int TimerPeriodMs = 10;
    static constexpr int32_t ErrNoWindow = int32_t(0x80040419u);

    explicit cFlatControl(QObject* parent = nullptr);
    ~cFlatControl() override;

    // Detaches from the control attached before, then paints this one. A control
    // without a window of its own (a label, a line) raises &H80040419.
    void Attach(QObject* control);
    // Removes every hook and forgets the control.
    void Detach();
    // For a combo-like control, whether its list is open.
    bool DroppedDown() const;

    // 2 for WM_PAINT (the border is drawn after the control painted itself), 1 otherwise.
    int32_t MsgResponse() override;
    void setMsgResponse(int32_t) override {}
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

    // The name by which the painter chooses how to paint a control ("ComboBox",
    // "DTPicker", "TextBox", "DBComboBox", "DBTextBox", ...); empty for a control
    // without a window of its own.
    static QString TypeName(const QObject* control);

    QWidget* PaintedWindow() const { return painted_; }
    bool PaintsAsCombo() const { return combo_; }
    bool PaintsAsTextBox() const { return textBox_; }
    bool MouseOver() const { return mouseOver_; }
    bool HotTracking() const { return timer_.isActive(); }

    // The shades of the drop-down button: channel by channel
    // round(alpha * a / 255 + (255 - alpha) * b / 255).
    static QColor Blend(int alpha, const QColor& a, const QColor& b);
    static QColor HotShade(const QColor& windowBackground);
    static QColor PressedShade(const QColor& windowBackground);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaint();
    void stopHotTracking();
    bool hasFocusOrList() const;
    int state() const { return DroppedDown() ? StateOpen : StateClosed; }
    void paintCombo(QWidget* w, int state);
    void paintTextBox(QWidget* surface);
    QWidget* popupOf() const;

    QPointer<QWidget> control_;  // the attached control
    QPointer<QWidget> painted_;  // the window whose look changes
    QPointer<QWidget> edit_;     // the edit field of an editable combo
    QPointer<QWidget> notify_;   // the window told that the list closed
    QPointer<QWidget> popup_;    // the list of a combo-like control
    QPointer<QWidget> surface_;  // where a text box's border is drawn (its parent)
    bool combo_ = false;
    bool textBox_ = false;
    bool otherLook_ = false;
    bool mouseOver_ = false;
    bool hooked_ = false;
    bool inPaint_ = false;
    int current_ = 0;
    QTimer timer_;
};

}  // namespace corvalt::shell
