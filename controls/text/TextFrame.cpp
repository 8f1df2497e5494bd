/*
 * Builds the row of boxes, marks and bracket lines and turns raw Qt events into the calls a
 * subclass overrides. eventFilter sees a box's events before the box does and passes them on by
 * index, while the application's focusChanged signal yields controlEntered and controlLeft when
 * the focus crosses the control's edge. Children are placed in twips and shifted by the width of
 * the painted border. The free functions at the top convert between box texts and numbers and read
 * a box's selection.
 */
#include "controls/text/TextFrame.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/value/Value.h"
#include "platform/widgets/Twips.h"

namespace zenthor {

using namespace corvalt::widgets;

// Copies the accepted characters to num and converts them at the end. "1 234.5kg" gives 1234.5,
// "1,5" gives 1 because the comma stops the reading, and "1e999", too large for a double, gives 0.
double numericValue(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s.append(c);
    int i = 0;
    const int n = int(s.size());
    QString num;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) num.append(s[i++]);
    bool digits = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        num.append(s[i++]);
        digits = true;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        num.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') ||
                  s[i] == QLatin1Char('D'))) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+'))) exp.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            exp.append(s[j++]);
            expDigits = true;
        }
        if (expDigits) num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString writtenOut(double v) {
    if (v == 0) v = 0;  // no "-0"
    return corvalt::Value(v).toString();
}

// padded("5", 2) gives "05"; a longer text is returned whole, never cut.
QString padded(const QString& text, int n) {
    if (text.size() >= n) return text;
    return QString(n - text.size(), QLatin1Char('0')) + text;
}

int16_t integerOf(const QString& text) {
    return corvalt::Value(text).toInt16();
}

// After a selection dragged to the right the caret stands at its end, so the start has to be asked
// for: with "234" selected in "12345" the result is 1 and selLength is 3.
int selStart(const QLineEdit* b) {
    return b->hasSelectedText() ? b->selectionStart() : b->cursorPosition();
}

int selLength(const QLineEdit* b) {
    return b->hasSelectedText() ? int(b->selectedText().size()) : 0;
}

// Runs before the subclass part exists, so it only creates, connects and colours the children.
// doLayout is pure virtual at this level and must not be called from here; the lines stay hidden
// until setLinesVisible.
TextFrame::TextFrame(const QString& boxName, int boxCount, int markCount, const QString& defaultMark,
                     QWidget* parent)
    : Control(parent), mark_(defaultMark), defaultMark_(defaultMark) {
    setFocusPolicy(Qt::ClickFocus);
    for (int i = 0; i < boxCount; ++i) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("%1(%2)").arg(boxName).arg(i));
        b->setFrame(false);
        // The box widths leave no room for the edit's own side margins.
        b->setTextMargins(-2, 0, -2, 0);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this, i] { boxTextChanged(i); });
        boxes_.push_back(b);
    }
    for (int i = 0; i < markCount; ++i) {
        auto* m = new QLabel(defaultMark, this);
        m->setObjectName(QStringLiteral("lb_mark(%1)").arg(i));
        m->setAlignment(Qt::AlignCenter);
        m->installEventFilter(this);
        marks_.push_back(m);
    }
    for (int i = 0; i < 3; ++i) {
        auto* l = new LineShape(this);
        l->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        l->setBorderColor(0xC00000);
        l->hide();
        lines_.push_back(l);
    }
    for (QLineEdit* b : boxes_) {
        setWidgetBackColor(b, backColor_);
        setWidgetForeColor(b, foreColor_);
    }
    for (QLabel* m : marks_) {
        setWidgetBackColor(m, backColor_);
        setWidgetForeColor(m, foreColor_);
    }
    connect(qApp, &QApplication::focusChanged, this, &TextFrame::onFocusChanged);
}

TextFrame::~TextFrame() {
    // The application outlives the box: no focus change may reach it half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &TextFrame::onFocusChanged);
}

void TextFrame::setBackColor(OleColor c) {
    backColor_ = c;
    for (QLineEdit* b : boxes_) setWidgetBackColor(b, c);
    for (QLabel* m : marks_) setWidgetBackColor(m, c);
    frameBackColor_ = c;
    update();
}

void TextFrame::setForeColor(OleColor c) {
    foreColor_ = c;
    for (QLineEdit* b : boxes_) setWidgetForeColor(b, c);
    for (QLabel* m : marks_) setWidgetForeColor(m, c);
    frameForeColor_ = c;
    update();
}

void TextFrame::setEnabled(bool v) {
    QWidget::setEnabled(v);
    colourLines();
}

void TextFrame::setFont(const QFont& f) {
    QWidget::setFont(f);
    for (QLineEdit* b : boxes_) b->setFont(f);
    for (QLabel* m : marks_) m->setFont(f);
    doLayout();
}

// A read-only edit can still have the focus, and eventFilter passes its keys to boxKeyPress as
// before, so an override that writes text itself has to consult locked_.
void TextFrame::setLocked(bool v) {
    for (QLineEdit* b : boxes_) b->setReadOnly(v);
    locked_ = v;
}

void TextFrame::setMark(const QString& v) {
    // Only the first character counts: "--" becomes "-". An empty text brings back the
    // constructor's default.
    mark_ = v.isEmpty() ? defaultMark_ : v.left(1);
    for (QLabel* m : marks_) m->setText(mark_);
    doLayout();
}

void TextFrame::setFrameLook(BoxAppearanceConst v) {
    frameLook_ = v;
    update();
}

void TextFrame::setFrameBorder(BoxBorderStyleConst v) {
    frameBorder_ = v;
    update();
}

// Matches what paintEvent draws: two nested rings when Embossed, one line otherwise. Changing one
// without the other would let children cover the border or leave a gap beside it.
int TextFrame::borderPixels() const {
    if (frameBorder_ == BoxBorderStyleConst::None) return 0;
    return frameLook_ == BoxAppearanceConst::Embossed ? 2 : 1;
}

void TextFrame::placeChild(QWidget* w, double left, double top, double width, double height) {
    placeTwips(w, left, top, width, height, childOffset());
}

// With b = 300 and r = 900 the left tick runs from 260 to 300 at 0. The right one stands at 885
// from 260 to 300 for the number bracket, else at 900 from 260 to 315. The border offset is in
// pixels, so it is added by the move and not to the twips.
void TextFrame::placeBracket(double b, double r, bool numberBracket) {
    const QPoint off = childOffset();
    auto place = [&](LineShape* l, double x1, double y1, double x2, double y2) {
        l->setLine(x1, y1, x2, y2);
        l->move(l->pos() + off);
    };
    place(lines_[0], 0, b - 40, 0, b);
    place(lines_[1], 0, b, r, b);
    if (numberBracket)
        place(lines_[2], r - 15, b - 40, r - 15, b);
    else
        place(lines_[2], r, b - 40, r, b + 15);
}

void TextFrame::colourLines() {
    const OleColor c = isEnabled() ? ole::Blue : OleColor(0x808080);
    for (LineShape* l : lines_) l->setBorderColor(c);
}

void TextFrame::setLinesVisible(bool v) {
    for (LineShape* l : lines_) l->setVisible(v);
}

double TextFrame::textWidth(const QString& s) const {
    return twips(QFontMetrics(font()).horizontalAdvance(s));
}

double TextFrame::textHeight(const QString& s) const {
    return twips(QFontMetrics(font()).height());
}

void TextFrame::focusBox(int i) {
    QLineEdit* b = box(i);
    if (!b->isEnabled()) return;
    b->setFocus(Qt::OtherFocusReason);
}

// The selection comes after the focus because setFocus can run boxFocusIn before it returns, and
// an override may place its own caret there.
void TextFrame::selectBox(int i) {
    QLineEdit* b = box(i);
    if (!b->isEnabled()) return;
    if (!b->hasFocus()) b->setFocus(Qt::OtherFocusReason);
    b->selectAll();
}

bool TextFrame::isSelectAll(const QKeyEvent* e) {
    return e->matches(QKeySequence::SelectAll);
}

bool TextFrame::partJumpKey(QKeyEvent* e, int last) {
    int target;
    // Tested before the modifiers, since Ctrl+A carries Ctrl and the next branch would turn it
    // away. Ctrl+Home is turned away there, while Shift+Home still jumps.
    if (isSelectAll(e))
        target = 0;
    else if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    else if (e->key() == Qt::Key_Home)
        target = 0;
    else if (e->key() == Qt::Key_End)
        target = last;
    else
        return false;
    selectBox(target);
    return true;
}

void TextFrame::boxClicked(int i, bool) {
    box(i)->selectAll();
}

bool TextFrame::contains(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

// Qt emits focusChanged after both widgets have had their focus events, so controlEntered runs
// after boxFocusIn and controlLeft after boxFocusOut. A move between two boxes is inside on both
// sides and calls neither; losing the focus to another program gives a null `now` and counts as
// leaving.
void TextFrame::onFocusChanged(QWidget* old, QWidget* now) {
    const bool wasIn = contains(old);
    const bool isIn = contains(now);
    if (wasIn && !isIn) controlLeft();
    if (!wasIn && isIn) controlEntered();
}

// False lets the edit handle the event, true ends it here. The branches that call event() on the
// edit themselves must return true, or the edit would get the same event twice.
bool TextFrame::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < boxCount(); ++i) {
        if (watched != boxes_[size_t(i)]) continue;
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* ke = static_cast<QKeyEvent*>(event);
                // Tab moves between tab stops as the window orders them.
                if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
                return boxKeyPress(i, ke);
            }
            case QEvent::KeyRelease:
                return boxKeyRelease(i, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn: {
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                // A click gives the focus before the press reaches the box.
                clickEntered_ = reason == Qt::MouseFocusReason ? i : -1;
                // Let the edit take the focus first, then set the caret and the selection.
                static_cast<QObject*>(boxes_[size_t(i)])->event(event);
                boxFocusIn(i, reason);
                return true;
            }
            case QEvent::FocusOut: {
                static_cast<QObject*>(boxes_[size_t(i)])->event(event);
                leavingBox_ = true;
                boxFocusOut(i);
                leavingBox_ = false;
                return true;
            }
            case QEvent::MouseButtonPress: {
                // The edit takes the focus and places its caret; once the button is up
                // (the hand that clicks moves a little meanwhile, and the edit would
                // select what it passed over), the control gives the box what a click
                // gives it.
                const bool entered = clickEntered_ == i;
                // Used up by this press: a second click in a box that already has the focus gives
                // `entered` as false.
                clickEntered_ = -1;
                static_cast<QObject*>(boxes_[size_t(i)])->event(event);
                pressedBox_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? i : -1;
                pressEntered_ = entered;
                return true;
            }
            case QEvent::MouseButtonRelease: {
                static_cast<QObject*>(boxes_[size_t(i)])->event(event);
                // A double click sends MouseButtonDblClick in place of the second press, and that
                // goes straight to the edit. pressedBox_ is then still -1, so the release that
                // follows does not run boxClicked.
                const bool clicked = pressedBox_ == i && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
                pressedBox_ = -1;
                if (clicked && boxes_[size_t(i)]->hasFocus()) boxClicked(i, pressEntered_);
                return true;
            }
            default:
                return false;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLabel* m : marks_)
            if (watched == m) frameClicked();
    }
    return false;
}

void TextFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(frameBackColor_));
    if (frameBorder_ == BoxBorderStyleConst::None) return;
    if (frameLook_ == BoxAppearanceConst::Embossed) {
        const QRect r = rect();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(212, 208, 200));
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    } else {
        p.setPen(QColor(0, 0, 0));
        // With a one-pixel pen drawRect covers one pixel more than the given width and height;
        // without the -1 the right and bottom edges would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TextFrame::mousePressEvent(QMouseEvent* e) {
    Control::mousePressEvent(e);
    frameClicked();
}

// Disabling a parent reaches this control as EnabledChange without a call to its own setEnabled,
// so the lines are recoloured here too.
void TextFrame::changeEvent(QEvent* e) {
    Control::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) colourLines();
}

}  // namespace zenthor
