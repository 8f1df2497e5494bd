/*
 * Draws a flat border over or around one attached widget by watching its Qt events. Attach sorts
 * the widget into combo-like, text box or other, picks the surface to draw on and installs this
 * object as event filter. eventFilter translates focus, mouse, popup and paint events into
 * window-message numbers for WindowProc, which asks for repaints, draws the border and starts or
 * stops the timer that polls the cursor. Combo-like controls are painted on themselves, the others
 * on their parent just outside their edges. Detach undoes the hooks and must run before another
 * control is taken, which Attach sees to.
 */
#include "shell/cFlatControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

#include <cmath>

#include "controls/bound/DBComboBox.h"
#include "platform/value/Error.h"

namespace corvalt::shell {

using corvalt::host::HandleOf;
using corvalt::host::WindowHandle;

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
// &HDFF2F5: the light inner border of disabled text boxes and of other controls.
const QColor kLightInner(245, 242, 223);

// Draws the one-pixel outline of a rectangle given by its pixels.
void outline(QPainter& p, const QRect& r, const QColor& c) {
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the width and height it is given. A
    // 10-pixel rectangle is therefore passed as 9, or the line would fall outside it on the right
    // and at the bottom.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

cFlatControl::cFlatControl(QObject* parent) : QObject(parent) {
    timer_.setInterval(TimerPeriodMs);
    // The tick calls WindowProc directly, not through eventFilter, so current_ stays as it is.
    connect(&timer_, &QTimer::timeout, this, [this] { WindowProc(HandleOf(painted_), WM_TIMER, 1, 0); });
}

cFlatControl::~cFlatControl() {
    Detach();
}

// Tests run from the specific to the general, and inherits also accepts subclasses: a bound
// control that derives from a Qt class must be met before that class is tested. An empty result
// makes Attach refuse the control.
QString cFlatControl::TypeName(const QObject* control) {
    if (!control || !control->isWidgetType()) return QString();
    // Controls the original drew on their container, without a window of their own.
    for (const char* windowless :
         {"QLabel", "fernholt::DBLabel", "corvalt::widgets::LineShape", "corvalt::widgets::RectShape"})
        if (control->inherits(windowless)) return QString();
    if (control->inherits("fernholt::DBComboBox")) return QStringLiteral("DBComboBox");
    if (control->inherits("fernholt::DBTextBox")) return QStringLiteral("DBTextBox");
    if (control->inherits("QDateTimeEdit")) return QStringLiteral("DTPicker");
    if (control->inherits("QComboBox")) return QStringLiteral("ComboBox");
    if (control->inherits("QLineEdit") || control->inherits("QTextEdit") ||
        control->inherits("QPlainTextEdit"))
        return QStringLiteral("TextBox");
    QString name = QString::fromLatin1(control->metaObject()->className());
    // Cuts the namespace off: "a::b::Grid" gives "Grid". Without a colon lastIndexOf is -1 and the
    // whole name stays.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void cFlatControl::Attach(QObject* control) {
    // Comes before the type check, so a refused control still leaves the earlier one detached.
    Detach();
    const QString type = TypeName(control);
    if (type.isEmpty())
        throw corvalt::Error(ErrNoWindow, QStringLiteral("Corvalt.cFlatControl"),
                             QStringLiteral("Incorrect control type passed to 'Attach' parameter - must be a "
                                            "control with a hWnd property."));
    // The cast holds because TypeName gives a name to widgets only.
    auto* w = static_cast<QWidget*>(control);
    control_ = w;
    painted_ = w;
    if (type == QLatin1String("ComboBox")) {
        combo_ = true;
        // eventFilter reports a closed list only while notify_ is set, so a plain combo box
        // without a parent sends no CBN_CLOSEUP.
        notify_ = w->parentWidget();
    } else if (type == QLatin1String("DTPicker") || type == QLatin1String("DBComboBox")) {
        combo_ = true;
        notify_ = w;
    } else if (type == QLatin1String("TextBox") || type == QLatin1String("DBTextBox")) {
        // A box at (10,10) of 100 by 20 pixels shrinks to (12,12) and 96 by 16, and the border
        // then fills the freed pixels.
        textBox_ = true;
        // Room for the border around the control.
        w->setGeometry(w->geometry().adjusted(2, 2, -2, -2));
    } else {
        // These controls keep their size, so their border covers the two pixels of the parent
        // around them.
        otherLook_ = true;
    }
    // A widget cannot paint outside its own rectangle, so a border around the control has to go on
    // the parent. Without a parent surface_ is null and no such border is drawn.
    surface_ = combo_ ? w : w->parentWidget();

    painted_->installEventFilter(this);
    if (surface_ && surface_ != painted_) surface_->installEventFilter(this);
    if (combo_) {
        // In an editable combo the inner line edit receives the focus and mouse events, so it is
        // watched as well.
        if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->isEditable()) edit_ = cb->lineEdit();
        if (edit_) {
            edit_->installEventFilter(this);
            edit_->update();
        }
        popup_ = popupOf();
        if (popup_) popup_->installEventFilter(this);
    }
    // Set last: until then eventFilter lets every event pass.
    hooked_ = true;
    repaint();
}

void cFlatControl::Detach() {
    timer_.stop();
    if (hooked_) {
        for (QWidget* w : {painted_.data(), surface_.data(), edit_.data(), popup_.data()})
            if (w) w->removeEventFilter(this);
        // Must come before the fields below are cleared, since repaint reads them. update() only
        // queues the paint, which arrives once the filters are gone and so shows no border.
        repaint();
    }
    hooked_ = false;
    combo_ = textBox_ = otherLook_ = mouseOver_ = false;
    control_ = painted_ = edit_ = notify_ = popup_ = surface_ = nullptr;
}

// Finds the top-level window that holds the list, because its Hide event is how eventFilter learns
// that the list closed. A date picker has one only with its calendar popup switched on.
QWidget* cFlatControl::popupOf() const {
    if (auto* dbc = qobject_cast<fernholt::DBComboBox*>(control_)) {
        if (QComboBox* inner = dbc->GetComboBox()) return inner->view()->window();
        return nullptr;
    }
    if (auto* cb = qobject_cast<QComboBox*>(control_)) return cb->view()->window();
    if (auto* dt = qobject_cast<QDateTimeEdit*>(control_); dt && dt->calendarPopup())
        if (QCalendarWidget* cal = dt->calendarWidget()) return cal->window();
    return nullptr;
}

bool cFlatControl::DroppedDown() const {
    if (!combo_ || !control_) return false;
    if (auto* dbc = qobject_cast<fernholt::DBComboBox*>(control_)) return dbc->IsDropDown();
    if (auto* cb = qobject_cast<QComboBox*>(control_)) return cb->view() && cb->view()->isVisible();
    // Relies on the popup window that Attach stored; without one the picker counts as closed.
    if (auto* dt = qobject_cast<QDateTimeEdit*>(control_); dt && dt->calendarPopup())
        return popup_ && popup_->isVisible();
    return false;
}

int32_t cFlatControl::MsgResponse() {
    // eventFilter sets current_ for the length of one dispatch and then restores it, so outside a
    // dispatch the answer is 1.
    return current_ == WM_PAINT ? 2 : 1;
}

bool cFlatControl::hasFocusOrList() const {
    if (!painted_) return false;
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on a child, such as the line edit inside a combo, and still counts as the
    // control's.
    const bool focused = focus && (focus == painted_ || painted_->isAncestorOf(focus));
    return focused || DroppedDown();
}

void cFlatControl::repaint() {
    if (!painted_) return;
    if (combo_) {
        painted_->update();
        if (edit_) edit_->update();
    } else if (surface_) {
        // The border lies on the parent, so the parent has to redraw an area two pixels larger
        // than the control on each side.
        surface_->update(painted_->geometry().adjusted(-2, -2, 2, 2));
    }
}

// Keeps the flag and the timer in step: the timer runs just while mouseOver_ is set.
void cFlatControl::stopHotTracking() {
    timer_.stop();
    mouseOver_ = false;
}

int32_t cFlatControl::WindowProc(WindowHandle, int iMsg, std::intptr_t wParam, std::intptr_t lParam) {
    if (!painted_) return 0;
    switch (iMsg) {
        case WM_SETFOCUS:
            repaint();
            stopHotTracking();
            break;
        case WM_PAINT:
            if (combo_)
                paintCombo(painted_, state());
            else if (surface_)
                paintTextBox(surface_);
            if (hasFocusOrList()) stopHotTracking();
            break;
        case WM_COMMAND:
            // The high word of wParam carries the notification: 8 << 16 is 0x80000, and shifting
            // back gives 8. lParam must name this control.
            if (combo_ && ((wParam >> 16) & 0xFFFF) == CBN_CLOSEUP && lParam == HandleOf(painted_)) {
                repaint();
                stopHotTracking();
            }
            break;
        case WM_MOUSEMOVE:
            // The first move starts the tracking; later ones do nothing until mouseOver_ is
            // cleared again.
            if (!hasFocusOrList() && !mouseOver_) {
                repaint();
                mouseOver_ = true;
                timer_.start();
            }
            break;
        case WM_TIMER: {
            // No leave event is handled here, so this comparison in screen coordinates is what
            // notices that the cursor has gone.
            const QRect area(painted_->mapToGlobal(QPoint(0, 0)), painted_->size());
            if (!area.contains(QCursor::pos())) {
                stopHotTracking();
                repaint();
            }
            break;
        }
        case WM_KILLFOCUS:
            repaint();
            break;
        default:
            break;
    }
    return 0;
}

bool cFlatControl::eventFilter(QObject* watched, QEvent* event) {
    if (!hooked_ || !painted_) return false;
    const WindowHandle h = HandleOf(painted_);
    // Saves and restores current_, so a message sent while another is being handled does not lose
    // the outer one.
    const auto send = [&](int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0) {
        const int outer = current_;
        current_ = message;
        WindowProc(h, message, wParam, lParam);
        current_ = outer;
    };
    if (watched == popup_) {
        // The list closed: the combo tells its notification window.
        if (event->type() == QEvent::Hide && notify_) send(WM_COMMAND, std::intptr_t(CBN_CLOSEUP) << 16, h);
        return false;
    }
    if (watched == surface_ && event->type() == QEvent::Paint) {
        // The surface paints itself first (and every other painter of it draws its
        // border): the event goes round once more without this filter; then this
        // border goes on top.
        if (inPaint_) return false;
        // The event sent below passes through this filter again; inPaint_ lets that second pass
        // reach the widget instead of recursing without end.
        inPaint_ = true;
        const int outer = current_;
        QCoreApplication::sendEvent(surface_, event);
        current_ = WM_PAINT;
        // The nested paint may have run code that detached or destroyed the control, hence the new
        // test.
        if (painted_) WindowProc(h, WM_PAINT, 0, 0);
        current_ = outer;
        inPaint_ = false;
        // Stops the first delivery, which would otherwise paint the surface again over the border.
        return true;
    }
    // A parent used as surface matters only for painting; its other events end here. For a combo
    // the surface is the control itself, so they go on.
    if (watched != painted_ && watched != edit_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            send(WM_SETFOCUS);
            break;
        case QEvent::FocusOut:
            send(WM_KILLFOCUS);
            break;
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
            send(WM_MOUSEMOVE);
            break;
        case QEvent::MouseButtonPress:
            send(WM_MOUSEACTIVATE);
            break;
        default:
            break;
    }
    return false;
}

// alpha is the share of a out of 255 and has to lie within 0 to 255, or a channel could leave the
// valid range.
QColor cFlatControl::Blend(int alpha, const QColor& a, const QColor& b) {
    const auto mix = [alpha](int x, int y) {
        return int(std::lround(alpha * double(x) / 255.0 + (255 - alpha) * double(y) / 255.0));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor cFlatControl::HotShade(const QColor& windowBackground) {
    // On a white window each channel is 70 * 192 / 255 + 185 * 255 / 255 = 237.7, rounded to 238.
    return Blend(70, kSilver, windowBackground);
}

QColor cFlatControl::PressedShade(const QColor& windowBackground) {
    // Blends silver over the hot shade a second time: on white, 70 * 192 / 255 + 185 * 238 / 255 =
    // 225.4 gives 225, a step darker.
    return Blend(70, kSilver, HotShade(windowBackground));
}

void cFlatControl::paintCombo(QWidget* w, int paintState) {
    QPainter p(w);
    const QPalette& pal = w->palette();
    const bool enabled = w->isEnabled();
    // Colours come from the Active group, so the look does not change when the window loses
    // activation.
    const QColor windowBg = pal.color(QPalette::Active, QPalette::Base);
    const QColor face = pal.color(QPalette::Active, QPalette::Button);
    const QColor shadow = pal.color(QPalette::Active, QPalette::Dark);
    const QRect r = w->rect();
    outline(p, r, enabled ? kSilver : shadow);
    outline(p, r.adjusted(1, 1, -1, -1), enabled ? windowBg : face);

    const QRect inner = r.adjusted(2, 2, -2, -2);
    const int thumb =
        std::min(inner.width(), w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w));
    const bool atLeft = w->layoutDirection() == Qt::RightToLeft;
    // QRect::right() is the last pixel inside, hence the + 1. For a control 100 wide, inner spans
    // 2 to 97, and a 16-pixel strip starts at 82. The silver edge is then drawn at 82 and the
    // window-coloured line at 81.
    const QRect strip = atLeft ? QRect(inner.left(), inner.top(), thumb, inner.height())
                               : QRect(inner.right() - thumb + 1, inner.top(), thumb, inner.height());
    if (enabled) {
        p.fillRect(strip, paintState == StateOpen ? PressedShade(windowBg) : HotShade(windowBg));
        // The strip's edge toward the text: a silver line, then one in the window colour.
        const int edge = atLeft ? strip.right() : strip.left();
        const int beside = atLeft ? edge + 1 : edge - 1;
        p.setPen(kSilver);
        p.drawLine(edge, strip.top(), edge, strip.bottom());
        p.setPen(windowBg);
        p.drawLine(beside, strip.top(), beside, strip.bottom());
    } else {
        p.fillRect(strip.adjusted(1, 1, -1, -1), face);
    }

    // A small downward triangle: rows of 5 and 3 pixels and a 3-pixel vertical through them.
    const QPoint c = strip.center();
    p.setPen(enabled ? pal.color(QPalette::Active, QPalette::Text) : shadow);
    p.drawLine(c.x() - 2, c.y() - 1, c.x() + 2, c.y() - 1);
    p.drawLine(c.x() - 1, c.y(), c.x() + 1, c.y());
    // Adds just the tip below the two rows, so the triangle ends up 5, 3 and 1 pixels wide.
    p.drawLine(c.x(), c.y() - 1, c.x(), c.y() + 1);
}

void cFlatControl::paintTextBox(QWidget* surface) {
    // geometry() is relative to the parent, so after a move to another parent it would place the
    // border wrongly on this surface.
    if (!painted_ || painted_->parentWidget() != surface) return;
    QPainter p(surface);
    const QPalette& pal = painted_->palette();
    const bool enabled = painted_->isEnabled();
    const QColor windowBg = pal.color(QPalette::Active, QPalette::Base);
    const QColor face = pal.color(QPalette::Active, QPalette::Button);
    const QColor shadow = pal.color(QPalette::Active, QPalette::Dark);
    const QRect g = painted_->geometry();
    QColor outer;
    QColor innerColor;
    if (textBox_) {
        outer = enabled ? kSilver : shadow;
        innerColor = enabled ? windowBg : kLightInner;
    } else {
        outer = enabled ? face : shadow;
        innerColor = kLightInner;
    }
    // For a text box now at (12,12) and 96 by 16, the outer line runs around (10,10) and 100 by
    // 20, its area before Attach, and the inner line one pixel further in.
    outline(p, g.adjusted(-2, -2, 2, 2), outer);
    outline(p, g.adjusted(-1, -1, 1, 1), innerColor);
}

}  // namespace corvalt::shell
