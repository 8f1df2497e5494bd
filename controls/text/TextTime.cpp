/*
 * Holds a time of day in boxes for hours, minutes and optional seconds, and converts it to and
 * from text and to a fraction of a day. Typing two digits, or an arrow key at the edge of a part,
 * moves the focus to the neighbouring part, and leaving a part pads it. Numbers out of range may
 * stand in the boxes; validTime judges them when GetTime or GetCTimeHMS asks. The setters store
 * withSeconds_, style_ and borderStyle_ before they call doLayout, which reads them.
 */
#include "controls/text/TextTime.h"

#include <QKeyEvent>

#include "platform/value/Error.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/UiServices.h"

namespace zenthor {

using namespace corvalt::widgets;
using corvalt::Value;

namespace {
// OLE colours run blue, green, red from the high byte down, so only the blue is reduced here,
// which gives yellow.
constexpr OleColor LightYellow = 0xC0FFFF;
}

TextTime::TextTime(QWidget* parent)
    : TextFrame(QStringLiteral("tx_time"), 3, 2, QStringLiteral(":"), parent) {
    const int lengths[] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        setTypingLimit(box(i), lengths[i]);
        box(i)->setAlignment(Qt::AlignCenter);
        box(i)->setText(QStringLiteral("00"));
    }
    setWithSeconds(false);
}

// A hidden seconds box is also disabled and taken out of the focus order, so that Tab cannot reach
// it.
void TextTime::setWithSeconds(bool v) {
    withSeconds_ = v;
    markLabel(1)->setVisible(v);
    box(2)->setVisible(v);
    box(2)->setEnabled(v);
    box(2)->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
    doLayout();
}

// The parts are cut at fixed positions, so 08:05:30 gives 08, 05 and 30 whatever single character
// separates them. Without seconds the third box is set to 00.
void TextTime::setCTimeHMS(const QString& text) {
    const QString s = withSeconds_ ? padded(text, 8) : text;
    setBoxText(0, padded(writtenOut(numericValue(s.mid(0, 2))), 2));
    setBoxText(1, padded(writtenOut(numericValue(s.mid(3, 2))), 2));
    setBoxText(2, withSeconds_ ? padded(writtenOut(numericValue(s.right(2))), 2) : QStringLiteral("00"));
}

QString TextTime::CTimeHMS() const {
    QString out = padded(writtenOut(numericValue(box(0)->text())), 2) + mark_ +
                  padded(writtenOut(numericValue(box(1)->text())), 2);
    if (withSeconds_) out += mark_ + padded(writtenOut(numericValue(box(2)->text())), 2);
    return out;
}

// All three numbers are filled in even when the answer is false, and the seconds box is read also
// while hidden.
bool TextTime::validTime(int& h, int& m, int& s) const {
    h = integerOf(box(0)->text());
    m = integerOf(box(1)->text());
    s = integerOf(box(2)->text());
    return h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59;
}

// A valid time is joined with hyphens, not with mark_, from the box texts as they stand; an
// invalid one gives blanks around mark_.
QString TextTime::GetCTimeHMS() const {
    int h, m, s;
    if (!validTime(h, m, s))
        return QStringLiteral("  ") + mark_ + QStringLiteral("  ") + mark_ + QStringLiteral("  ");
    return box(0)->text() + QLatin1Char('-') + box(1)->text() + QLatin1Char('-') + box(2)->text();
}

Value TextTime::GetTime(bool aWithMsg, const QString& aMsg, const QString& aDescr) {
    int h, m, s;
    // The value is a fraction of a day: 18:30:00 is 66600 seconds, and 66600 / 86400 is about
    // 0.771. An invalid time ends in the exception below, whether or not a message is shown first.
    if (validTime(h, m, s)) return Value(corvalt::Date((h * 3600.0 + m * 60.0 + s) / 86400.0));
    if (aWithMsg)
        showMessage(this, aMsg, style_ == BoxStyleConst::Quorvface ? aDescr : QStringLiteral("Atentie"),
                    MessageIcon::Exclamation);
    throw corvalt::Error(13, QStringLiteral("TextTime::GetTime"), aMsg);
}

void TextTime::applyBoxColours() {
    const bool second = style_ == BoxStyleConst::Quorvface;
    const OleColor back = second ? LightYellow : backColor_;
    for (int i = 0; i < 3; ++i) setWidgetBackColor(box(i), back);
    frameBackColor_ = back;
    frameForeColor_ = second ? ole::Blue : foreColor_;
    update();
}

// The look also chooses the border, and setBorderStyle stores that choice in borderStyle_, so a
// border set earlier is replaced.
void TextTime::setAppearance(BoxAppearanceConst v) {
    setFrameLook(v == BoxAppearanceConst::Flat || style_ == BoxStyleConst::Quorvface
                     ? BoxAppearanceConst::Flat
                     : BoxAppearanceConst::Embossed);
    setBorderStyle(frameLook_ == BoxAppearanceConst::Embossed ? BoxBorderStyleConst::FixedSingle
                                                              : BoxBorderStyleConst::None);
    for (int i = 0; i < 3; ++i) setWidgetBackColor(box(i), backColor_);
    frameBackColor_ = backColor_;
    update();
    doLayout();
}

void TextTime::setBorderStyle(BoxBorderStyleConst v) {
    // Kept as asked even when Quorvface draws no border, so that setStyle can bring it back for
    // another style.
    borderStyle_ = v;
    setFrameLook(v != BoxBorderStyleConst::None ? BoxAppearanceConst::Embossed : BoxAppearanceConst::Flat);
    setFrameBorder(v == BoxBorderStyleConst::None || style_ == BoxStyleConst::Quorvface
                       ? BoxBorderStyleConst::None
                       : BoxBorderStyleConst::FixedSingle);
    doLayout();
}

void TextTime::setStyle(BoxStyleConst v) {
    style_ = v;
    setLinesVisible(v != BoxStyleConst::Normal);
    if (v == BoxStyleConst::Quorvface) setFrameLook(BoxAppearanceConst::Flat);
    setFrameBorder(v == BoxStyleConst::Quorvface ? BoxBorderStyleConst::None : borderStyle_);
    applyBoxColours();
    doLayout();
}

// Works from left to right. With hw at 270 and a mark of 60, the minutes start at 25 + 270 + 60 =
// 355. A negative minutesWidth_ stands for no earlier layout.
void TextTime::doLayout() {
    const double hw = textWidth(QStringLiteral("00")) + 30;
    const double h = textHeight(QStringLiteral("00"));
    if (minutesWidth_ < 0) minutesWidth_ = hw;
    placeChild(box(0), 25, 0, hw, h);
    const double m0 = 25 + hw;
    const double mw = textWidth(mark_);
    placeChild(markLabel(0), m0, 0, mw, h);
    const double minutes = m0 + mw;
    double r;
    if (withSeconds_) {
        // The second separator follows the minutes box as it was before this layout.
        const double m1 = minutes + minutesWidth_;
        // Just after the seconds are switched on, minutesWidth_ still holds 285 from the branch
        // below, which puts this mark at 355 + 285 = 640; the next layout uses 270 and puts it at
        // 625.
        placeChild(markLabel(1), m1, 0, mw, h);
        const double seconds = m1 + mw;
        placeChild(box(2), seconds, 0, hw, h);
        minutesWidth_ = hw;
        r = seconds + hw + 30;
    } else {
        minutesWidth_ = hw + 15;
        r = minutes + minutesWidth_ + 15;
    }
    // Placed last because both branches set the width of the minutes box.
    placeChild(box(1), minutes, 0, minutesWidth_, h);
    placeBracket(h, r, false);
    const double height = h + (style_ == BoxStyleConst::Normal ? 15 : 30) -
                          (borderStyle_ == BoxBorderStyleConst::None ? 15 : 0) +
                          (frameLook_ == BoxAppearanceConst::Flat ? 0 : 30);
    setSizeTwips(int(r + 15), int(height));
}

bool TextTime::boxKeyPress(int i, QKeyEvent* e) {
    if (partJumpKey(e, withSeconds_ ? 2 : 1)) return true;
    QLineEdit* b = box(i);
    // isHidden asks about the box itself, while isVisible would also be false as long as the
    // window is not shown.
    const bool nextShown = i < 2 && !box(i + 1)->isHidden();
    switch (keyCodeOf(e)) {
        case vk::Left:
            if (i > 0 && selStart(b) == 0)
                focusBox(i - 1);
            else if (i == 0 && selStart(b) == 0 && selLength(b) == 2)
                b->deselect();
            break;
        case vk::Right:
            // Right moves on from behind the second digit or from a fully selected part; otherwise
            // the box handles its own caret.
            if (nextShown &&
                ((selStart(b) == 2 && selLength(b) == 0) || (selStart(b) == 0 && selLength(b) == 2)))
                focusBox(i + 1);
            break;
        default:
            break;
    }
    const int16_t ascii = keyAsciiOf(e);
    if (ascii == vk::Return) {
        sendKeyToFocus(Qt::Key_Tab);
        return false;
    }
    // Other characters, a typed separator included, are swallowed here.
    if (ascii == 0 || ascii == vk::Back || (ascii >= '0' && ascii <= '9')) return false;
    return true;
}

void TextTime::boxFocusIn(int i, Qt::FocusReason) {
    box(i)->setSelection(0, 2);
}

void TextTime::boxFocusOut(int i) {
    double v = numericValue(box(i)->text());
    // A negative value (only a paste can bring one) empties the box; an hour above 24
    // or a minute or second above 59 stays as typed, so that the time reads as
    // invalid instead of vanishing from the box.
    if (v < 0) v = 0;
    // A minute value of 75 is written back as 75 and then fails validTime.
    setBoxText(i, padded(writtenOut(v), 2));
}

void TextTime::boxTextChanged(int i) {
    // As in the date box: the padding on leaving moves no focus.
    if (i > 1 || leavingBox_) return;
    // The test above leaves i at 0 or 1, so box(i + 1) exists.
    QLineEdit* next = box(i + 1);
    if (isEnabled() && visibleFlag_ && !locked_ && box(i)->text().trimmed().size() == 2 &&
        !next->isHidden() && next->isEnabled())
        focusBox(i + 1);
}

void TextTime::frameClicked() {
    if (isEnabled()) focusBox(0);
}

void TextTime::InitProperties(const QString&) {
    setAppearance(BoxAppearanceConst::Flat);
    backColor_ = ole::White;
    setBorderStyle(BoxBorderStyleConst::None);
    setEnabled(true);
    if (parentWidget()) setFont(parentWidget()->font());
    foreColor_ = ole::Blue;
    locked_ = false;
    mark_ = QStringLiteral(":");
    pasare_ = BirdConstants::Vrabie;
    style_ = BoxStyleConst::Normal;
    visibleFlag_ = true;
    storedTimeText_ = QStringLiteral("00:00:00");
    withSeconds_ = true;
}

void TextTime::ReadProperties(const PropertyBag& bag) {
    // Appearance is read before BorderStyle because setAppearance replaces the border, and Style
    // after both, since Quorvface removes the frame and recolours the boxes.
    setAppearance(BoxAppearanceConst(bag.ReadProperty("Appearance", Value(int32_t(frameLook_))).toInt32()));
    setBorderStyle(BoxBorderStyleConst(bag.ReadProperty("BorderStyle", Value(int32_t(0))).toInt32()));
    setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    setCTimeHMS(bag.ReadProperty("CTimeHMS", Value("00:00:00")).toText());
    setForeColor(OleColor(bag.ReadProperty("ForeColor", Value(int32_t(0))).toInt32()));
    setLocked(bag.ReadProperty("Locked", Value(false)).toBool());
    if (auto f = fontOf(bag.ReadProperty("Font", fontValue(font())))) setFont(*f);
    setMark(bag.ReadProperty("Mark", Value(":")).toText());
    pasare_ = BirdConstants(bag.ReadProperty("Pasare", Value(int32_t(1))).toInt32());
    setStyle(BoxStyleConst(bag.ReadProperty("Style", Value(int32_t(0))).toInt32()));
    visibleFlag_ = bag.ReadProperty("Visible", Value(false)).toBool();
    setWithSeconds(bag.ReadProperty("WithSeconds", Value(false)).toBool());
    setBackColor(OleColor(bag.ReadProperty("BackColor", Value(int32_t(0))).toInt32()));
}

void TextTime::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("Appearance", Value(int32_t(frameLook_)));
    bag.WriteProperty("BackColor", Value(int32_t(backColor_)));
    // Saves the border as asked, not as drawn, so a control saved in Quorvface keeps it for
    // another style.
    bag.WriteProperty("BorderStyle", Value(int32_t(borderStyle_)));
    bag.WriteProperty("CTimeHMS", Value(storedTimeText_));
    bag.WriteProperty("Enabled", Value(isEnabled()));
    bag.WriteProperty("Font", fontValue(font()));
    bag.WriteProperty("ForeColor", Value(int32_t(foreColor_)));
    bag.WriteProperty("Locked", Value(locked_));
    bag.WriteProperty("Mark", Value(mark_));
    bag.WriteProperty("Pasare", Value(int32_t(pasare_)));
    bag.WriteProperty("Style", Value(int32_t(style_)));
    bag.WriteProperty("Visible", Value(visibleFlag_));
    bag.WriteProperty("WithSeconds", Value(withSeconds_));
}

}  // namespace zenthor
