/*
 * Draws and runs a collapsible section: a header with a glyph, caption and summary, above child
 * controls that are cut off when the height shrinks to the header's. A click on the header, Enter,
 * Space and the caption's access key all go through setDropDown, which updates the tab stops, lets
 * a handler cancel, then changes the state and the height. Two heights in twips carry the layout:
 * the header's, worked out from the fonts, and the open one, which follows a resize while the
 * section is open. Loading properties sets the open state directly, so it emits neither drop-down
 * signal.
 */
#include "shell/Spacer.h"

#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QShortcutEvent>

#include <algorithm>

#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/Twips.h"

namespace corvalt::shell {

using corvalt::Value;
using corvalt::widgets::fontOf;
using corvalt::widgets::fontValue;
using corvalt::widgets::pixels;
using corvalt::widgets::toQColor;
using corvalt::widgets::twips;
namespace ole = corvalt::widgets::ole;

namespace {

// Shapes such as lines have neither a tab index nor an enabled state of their own.
bool isShape(const QWidget* w) {
    // Matched by class name, derived classes included, so renaming either class means changing
    // these strings too.
    return w->inherits("corvalt::widgets::LineShape") || w->inherits("corvalt::widgets::RectShape");
}

const char* const kOwnPolicy = "spacerFocusPolicy";

// Sets whether Tab reaches the control, keeping the policy it had for reopening.
void setTabStop(QWidget* w, bool on) {
    // The policy is stored on the first call only, since later ones could find it already stripped
    // of Tab. A StrongFocus control (11) becomes 10 on closing and gets 11 back on opening. A
    // policy set by other code after that first call is overwritten by the stored one.
    QVariant own = w->property(kOwnPolicy);
    if (!own.isValid()) {
        own = int(w->focusPolicy());
        w->setProperty(kOwnPolicy, own);
    }
    const auto policy = Qt::FocusPolicy(own.toInt());
    w->setFocusPolicy(on ? policy : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

// Draws the glyph of the section: a check box (ticked while open) or an arrow
// (down while open) in a 15 x 15 pixel cell at `origin`.
void drawGlyph(QPainter& p, QPoint origin, bool checkBox, bool open, const QPalette& pal) {
    // Saved and restored so that the pen, brush and hint set here do not leak into the rest of
    // paintEvent.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (checkBox) {
        const QRect box(origin.x() + 1, origin.y() + 1, 12, 12);
        p.fillRect(box, pal.color(QPalette::Base));
        p.setPen(pal.color(QPalette::Dark));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so it is shrunk
        // by one to keep the frame on the 12 x 12 fill.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (open) {
            p.setPen(QPen(pal.color(QPalette::Text), 2));
            p.drawPolyline(
                QPolygon({QPoint(box.left() + 3, box.top() + 6), QPoint(box.left() + 5, box.top() + 8),
                          QPoint(box.left() + 9, box.top() + 3)}));
        }
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::WindowText));
        const int x = origin.x();
        const int y = origin.y();
        if (open)
            p.drawPolygon(QPolygon({QPoint(x, y + 1), QPoint(x + 8, y + 1), QPoint(x + 4, y + 6)}));
        else
            p.drawPolygon(QPolygon({QPoint(x, y + 6), QPoint(x + 8, y + 6), QPoint(x + 4, y + 1)}));
    }
    p.restore();
}

}  // namespace

Spacer::Spacer(QWidget* parent)
    : Control(parent), backColor_(ole::ButtonFace), backColorBox_(ole::ButtonFace), fontSummary_(font()) {
    setFocusPolicy(Qt::StrongFocus);
    computeHeaderHeight();
    applyHeight();
}

Spacer::~Spacer() = default;

Spacer::OleColor Spacer::containerBackColor() const {
    return parentWidget() ? corvalt::widgets::widgetBackColor(parentWidget()) : OleColor(ole::ButtonFace);
}

QFont Spacer::containerFont() const {
    return parentWidget() ? parentWidget()->font() : font();
}

void Spacer::setBackColor(OleColor v) {
    backColor_ = v;
    update();
}

void Spacer::setBackColorBox(OleColor v) {
    backColorBox_ = v;
    update();
}

void Spacer::setCaption(const QString& v) {
    caption_ = v;
    // The access key is the letter after '&' in the caption, so a new caption needs a new grab.
    grabAccessKey();
    update();
}

void Spacer::setSummary(const QString& v) {
    summary_ = v;
    update();
}

void Spacer::setFontSummary(const QFont& v) {
    fontSummary_ = v;
    // The header must fit the taller of the two fonts, so a larger summary font can make the whole
    // section higher.
    computeHeaderHeight();
    applyHeight();
    update();
}

void Spacer::setForeColorSummary(OleColor v) {
    foreColorSummary_ = v;
    update();
}

void Spacer::setCheckBox(bool v) {
    checkBox_ = v;
    update();
}

void Spacer::setDropBox(bool v) {
    dropBox_ = v;
    update();
}

QList<QWidget*> Spacer::Controls() const {
    return findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void Spacer::computeHeaderHeight() {
    // The height of a line of text ("AW") in either font.
    headerHeight_ = twips(std::max(QFontMetrics(font()).height(), QFontMetrics(fontSummary_).height()));
}

void Spacer::applyHeight() {
    // headerHeight_ has to be up to date before this call, or a closed section keeps the height of
    // its former font.
    setHeightTwips(dropDown_ ? dropDownHeight_ : headerHeight_);
}

void Spacer::layoutControl() {
    if (!dropDown_) {
        // A closed section stays at the header's height.
        if (heightTwips() != headerHeight_) setHeightTwips(headerHeight_);
        return;
    }
    // While open, a new height becomes the one to return to: a section stretched from 3000 to 4000
    // twips, closed and opened again, comes back at 4000.
    if (heightTwips() != dropDownHeight_) {
        dropDownHeight_ = heightTwips();
        notifyChanged(QStringLiteral("DropDownHeight"));
    }
}

void Spacer::setDropDown(bool v) {
    // The tab stops follow the new state even when it does not change.
    const auto controls = Controls();
    // A control's tab index is its rank among the section's controls in the window's tab order.
    QHash<QWidget*, int> tabIndex;
    QWidget* start = window();
    QWidget* w = start;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to its
    // start. With a chain of window, outside button, A, line, B, where the last three are in the
    // section, A gets 0 and B gets 1.
    do {
        if (w->parentWidget() == this && !isShape(w) && !tabIndex.contains(w))
            tabIndex.insert(w, int(tabIndex.size()));
        w = w->nextInFocusChain();
    } while (w && w != start);
    QWidget* candidate = nullptr;
    // Only ranks below 100 can be chosen for the focus.
    int limit = 100;
    for (QWidget* c : controls) {
        setTabStop(c, v);
        if (isShape(c) || !tabIndex.contains(c)) {
            candidate = c;
            continue;
        }
        // The lowest-ranked enabled control wins: among ranks 2, 0 and 1 the candidate ends as 0,
        // or as 1 when the control ranked 0 is disabled.
        if (!c->testAttribute(Qt::WA_Disabled) && tabIndex.value(c) < limit) {
            candidate = c;
            limit = tabIndex.value(c);
        }
    }
    if (v == dropDown_) return;
    bool cancel = false;
    // Emitted while dropDown_ still holds the old state; the handler answers through `cancel`, so
    // it has to run before emit returns.
    emit OnDropDown(v, cancel);
    if (cancel) return;
    // Set before the height, because applyHeight and layoutControl both choose the height by this
    // flag.
    dropDown_ = v;
    applyHeight();
    update();
    // Outside user mode the section just changes size: no focus moves and AfterDropDown is not
    // emitted.
    if (!AmbientUserMode()) return;
    if (v && candidate && !isShape(candidate) && candidate->focusPolicy() != Qt::NoFocus)
        candidate->setFocus();
    emit AfterDropDown(v);
}

void Spacer::InitProperties(const QString& containerName) {
    backColor_ = containerBackColor();
    backColorBox_ = containerBackColor();
    setFont(containerFont());
    fontSummary_ = containerFont();
    caption_ = containerName;
    dropDown_ = true;
    dropDownHeight_ = DefaultDropDownHeight;
    // setFont above may already have run these two through changeEvent, before the open state and
    // height were set, so they run again now that the fields are complete.
    computeHeaderHeight();
    applyHeight();
    grabAccessKey();
    update();
}

void Spacer::ReadProperties(const corvalt::widgets::PropertyBag& bag) {
    const Value back{int32_t(containerBackColor())};
    backColor_ = OleColor(bag.ReadProperty(QStringLiteral("BackColor"), back).toInt32());
    backColorBox_ = OleColor(bag.ReadProperty(QStringLiteral("BackColorBox"), back).toInt32());
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), Value(true)).toBool());
    caption_ = bag.ReadProperty(QStringLiteral("Caption"), Value(objectName())).toText();
    summary_ = bag.ReadProperty(QStringLiteral("Summary"), Value(QString())).toText();
    setFont(containerFont());
    // A stored value that gives no font falls back to the container's.
    fontSummary_ = fontOf(bag.ReadProperty(QStringLiteral("FontSummary"), fontValue(containerFont())))
                       .value_or(containerFont());
    foreColorSummary_ =
        OleColor(bag.ReadProperty(QStringLiteral("ForeColorSummary"), Value(int32_t(0))).toInt32());
    checkBox_ = bag.ReadProperty(QStringLiteral("CheckBox"), Value(false)).toBool();
    // A bag without this entry gives a closed section, whereas InitProperties starts a new one
    // open.
    dropDown_ = bag.ReadProperty(QStringLiteral("DropDown"), Value(false)).toBool();
    dropDownHeight_ =
        bag.ReadProperty(QStringLiteral("DropDownHeight"), Value(DefaultDropDownHeight)).toInt32();
    dropBox_ = bag.ReadProperty(QStringLiteral("DropBox"), Value(false)).toBool();
    // Follows the reading of both fonts and both drop-down entries, since the header's height
    // depends on the former and the applied height on the latter.
    computeHeaderHeight();
    applyHeight();
    grabAccessKey();
    // A section stored open starts with its controls disabled; the window enables them.
    if (dropDown_ && AmbientUserMode())
        for (QWidget* c : Controls()) c->setEnabled(false);
    update();
}

void Spacer::WriteProperties(corvalt::widgets::PropertyBag& bag) const {
    const Value face(int32_t(ole::ButtonFace));
    bag.WriteProperty(QStringLiteral("BackColor"), Value(int32_t(backColor_)), face);
    bag.WriteProperty(QStringLiteral("BackColorBox"), Value(int32_t(backColorBox_)), face);
    bag.WriteProperty(QStringLiteral("Enabled"), Value(isEnabled()), Value(true));
    bag.WriteProperty(QStringLiteral("Caption"), Value(caption_), Value(objectName()));
    bag.WriteProperty(QStringLiteral("Summary"), Value(summary_), Value(QString()));
    bag.WriteProperty(QStringLiteral("FontSummary"), fontValue(fontSummary_), fontValue(containerFont()));
    bag.WriteProperty(QStringLiteral("ForeColorSummary"), Value(int32_t(foreColorSummary_)),
                      Value(int32_t(0)));
    bag.WriteProperty(QStringLiteral("CheckBox"), Value(checkBox_), Value(false));
    bag.WriteProperty(QStringLiteral("DropDown"), Value(dropDown_), Value(false));
    bag.WriteProperty(QStringLiteral("DropDownHeight"), Value(dropDownHeight_), Value(DefaultDropDownHeight));
    bag.WriteProperty(QStringLiteral("DropBox"), Value(dropBox_), Value(false));
}

void Spacer::grabAccessKey() {
    // The old key is released first, or it would go on toggling the section beside the new one. A
    // caption such as "&Date" grabs Alt+D; one without a mnemonic leaves the id at 0, meaning no
    // key.
    if (accessKeyId_) releaseShortcut(accessKeyId_);
    accessKeyId_ = 0;
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (!key.isEmpty()) accessKeyId_ = grabShortcut(key);
}

bool Spacer::event(QEvent* e) {
    // The id is also tested for being nonzero, so a section without an access key does not match
    // on 0.
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == accessKeyId_ &&
        accessKeyId_) {
        setDropDown(!dropDown_);
        return true;
    }
    return Control::event(e);
}

void Spacer::mouseReleaseEvent(QMouseEvent* e) {
    // The mouse position is in pixels and the header's height in twips, hence the conversion.
    // Clicks below the header are left to the base class.
    if (e->button() == Qt::LeftButton && e->position().y() < pixels(headerHeight_)) {
        setDropDown(!dropDown_);
        return;
    }
    Control::mouseReleaseEvent(e);
}

void Spacer::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            setDropDown(!dropDown_);
            return;
        default:
            Control::keyPressEvent(e);
    }
}

void Spacer::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        // The section's own font counts towards the header's height, so a font change from any
        // source has to resize it.
        computeHeaderHeight();
        applyHeight();
    }
    Control::changeEvent(e);
}

void Spacer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor back = toQColor(backColor_);
    const QColor lineColor = palette().color(QPalette::Inactive, QPalette::WindowText);
    p.fillRect(rect(), back);

    const int header = pixels(headerHeight_);
    const int mid = pixels(headerHeight_ / 2.0);
    if (dropDown_ && dropBox_) {
        // The box starts at the middle of the header, so the caption sits across its top edge as
        // in a group box.
        const QRect box(0, mid, width(), height() - mid);
        p.fillRect(box, toQColor(backColorBox_));
        p.setPen(lineColor);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        p.setPen(lineColor);
        p.drawLine(0, mid, width(), mid);
    }

    // The line is cleared behind the glyph.
    const int glyphEnd = checkBox_ ? 390 : 300;
    // Three pixels high, to cover the line at `mid` and one pixel on either side of it.
    p.fillRect(QRect(pixels(100), mid - 1, pixels(glyphEnd) - pixels(100), 3), back);
    // With a header of 240 twips the check box starts at 120 - 115 = 5 and the arrow at 60; the
    // arrow is the shorter glyph and is set lower to sit near the line.
    const double glyphTop = headerHeight_ / 2.0 - 115 + (checkBox_ ? 0 : 55);
    drawGlyph(p, QPoint(pixels(120), pixels(glyphTop)), checkBox_, dropDown_, palette());

    // The caption, on a box of the back colour that starts 60 twips before it.
    const int textX = pixels(checkBox_ ? 450 : 390) - 4;
    const QFontMetrics fm(font());
    // The caption is drawn with its mnemonic underlined, not with the '&' itself, so measuring it
    // with the '&' would make the box too wide and push the summary to the right.
    const QString shown = QString(caption_).remove(QLatin1Char('&'));
    const int captionWidth = fm.horizontalAdvance(shown);
    const QRect captionBox(textX - pixels(60), 0, captionWidth + pixels(60) + 2, header);
    p.fillRect(captionBox.adjusted(0, 1, 0, -1), back);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(textX, 0, captionWidth + 2, header),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption_);

    // Shown only while closed, when the controls it stands for are out of sight.
    if (!summary_.isEmpty() && !dropDown_) {
        const int sx = textX + captionWidth + 20;
        const int room = width() - sx;
        // In a narrow section the caption may leave nothing for the summary, which is then left
        // out altogether.
        if (room > 0) {
            const QFontMetrics sfm(fontSummary_);
            const QString text = sfm.elidedText(summary_, Qt::ElideRight, room);
            // The two spare pixels must not run past the control's edge: with room 100 and a text
            // 99 wide, the box is 100, not 101.
            const QRect sbox(sx, 0, std::min(room, sfm.horizontalAdvance(text) + 2), header);
            p.fillRect(sbox, back);
            p.setFont(fontSummary_);
            p.setPen(toQColor(foreColorSummary_));
            p.drawText(sbox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
    }
}

}  // namespace corvalt::shell
