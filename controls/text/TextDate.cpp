/*
 * Edits a date in three boxes inside one frame: box 0 is the day, box 1 the month and box 2 the
 * year, with a mark between them. Text passed in or out is year first, so the setter and getters
 * reverse the order of the boxes. A typed key is filtered by boxKeyPress, a completed day or month
 * moves the focus on in boxTextChanged, and boxFocusOut pads the part that was left. The boxes may
 * hold an impossible date; validDate judges it when a caller asks. The look, border and style
 * setters finish with doLayout, which computes the control's size from its texts.
 */
#include "controls/text/TextDate.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/value/Error.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/UiServices.h"

namespace zenthor {

using namespace corvalt::widgets;
using corvalt::Value;

TextDate::TextDate(QWidget* parent)
    : TextFrame(QStringLiteral("tx_date"), 3, 2, QStringLiteral("/"), parent) {
    const int lengths[] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        setTypingLimit(box(i), lengths[i]);
        box(i)->setAlignment(Qt::AlignCenter);
        box(i)->setText(i == 2 ? QStringLiteral("0000") : QStringLiteral("00"));
    }
    doLayout();
}

// Cuts the text by position, so any separator will do: "2024-03-15" gives day 15 from position 8,
// month 03 from 5 and year 2024 from 0. Padding to 10 first gives short text all three parts.
// Going through a number drops leading zeros, which is why each part is padded again.
void TextDate::setCDateYMD(const QString& text) {
    const QString s = padded(text, 10);
    setBoxText(0, padded(writtenOut(numericValue(s.mid(8, 2))), 2));
    setBoxText(1, padded(writtenOut(numericValue(s.mid(5, 2))), 2));
    setBoxText(2, padded(writtenOut(numericValue(s.mid(0, 4))), 4));
}

// Joins the parts with the current mark and does not check the date: 15, 03, 2024 with the mark
// "/" gives "2024/03/15". GetCDateYMD is the one that checks and uses "-".
QString TextDate::CDateYMD() const {
    const QString year = padded(writtenOut(numericValue(box(2)->text())), 4);
    const QString month = padded(writtenOut(numericValue(box(1)->text())), 2);
    const QString day = padded(writtenOut(numericValue(box(0)->text())), 2);
    return year + mark_ + month + mark_ + day;
}

bool TextDate::validDate(corvalt::Date& out) const {
    const int year = integerOf(box(2)->text());
    const int month = integerOf(box(1)->text());
    const int day = integerOf(box(0)->text());
    try {
        // fromYmd decides what a date is, and its ValueError becomes false; out is then left as
        // the caller passed it.
        out = corvalt::Date::fromYmd(year, month, day);
        return true;
    } catch (const corvalt::ValueError&) {
        return false;
    }
}

QString TextDate::GetCDateYMD() const {
    corvalt::Date d;
    // The blank keeps the 10 positions of a real date, with only the separators filled in.
    if (!validDate(d)) return QStringLiteral("    -  -  ");
    return box(2)->text() + QLatin1Char('-') + box(1)->text() + QLatin1Char('-') + box(0)->text();
}

corvalt::Date TextDate::GetDate(bool aWithMsg, const QString& aMsg, const QString& aDescr) {
    corvalt::Date d;
    if (validDate(d)) return d;
    if (aWithMsg)
        showMessage(this, aMsg, style_ == BoxStyleConst::Quorvface ? aDescr : QStringLiteral("Atentie"),
                    MessageIcon::Exclamation);
    // An invalid date throws whether or not the message was shown, so callers need a handler even
    // with aWithMsg set.
    throw corvalt::Error(13, QStringLiteral("TextDate::GetDate"), aMsg);
}

void TextDate::setAppearance(BoxAppearanceConst v) {
    setFrameLook(v == BoxAppearanceConst::Flat || style_ == BoxStyleConst::Quorvface
                     ? BoxAppearanceConst::Flat
                     : BoxAppearanceConst::Embossed);
    doLayout();
}

void TextDate::setBorderStyle(BoxBorderStyleConst v) {
    borderStyle_ = v == BoxBorderStyleConst::None || style_ == BoxStyleConst::Quorvface
                       ? BoxBorderStyleConst::None
                       : BoxBorderStyleConst::FixedSingle;
    doLayout();
}

void TextDate::setStyle(BoxStyleConst v) {
    style_ = v;
    setLinesVisible(v != BoxStyleConst::Normal);
    if (v == BoxStyleConst::Quorvface) setFrameLook(BoxAppearanceConst::Flat);
    setFrameBorder(v == BoxStyleConst::Quorvface ? BoxBorderStyleConst::None : borderStyle_);
    doLayout();
}

// Places the parts from left to right, in twips, each starting where the one before ends. With
// "00" 200 wide and the mark 60, the day takes 25 to 255, the month starts at 315 and the year at
// 605.
void TextDate::doLayout() {
    const double w2 = textWidth(QStringLiteral("00")) + 30;
    const double h = textHeight(QStringLiteral("00"));
    placeChild(box(0), 25, 0, w2, h);
    const double m0 = 25 + w2;
    const double mw = textWidth(mark_);
    placeChild(markLabel(0), m0, 0, mw, h);
    const double month = m0 + mw;
    placeChild(box(1), month, 0, w2, h);
    const double m1 = month + w2;
    placeChild(markLabel(1), m1, 0, mw, h);
    const double year = m1 + mw;
    const double w4 = textWidth(QStringLiteral("0000")) + 30;
    placeChild(box(2), year, 0, w4, h);
    const double b = h;
    const double r = year + w4 + 30;
    placeBracket(b, r, false);
    // Normal style, no border and a flat look add 15 - 15 + 0, leaving the text height; another
    // style with a border and an embossed look adds 30 + 30.
    const double height = b + (style_ == BoxStyleConst::Normal ? 15 : 30) -
                          (borderStyle_ == BoxBorderStyleConst::None ? 15 : 0) +
                          (frameLook_ == BoxAppearanceConst::Flat ? 0 : 30);
    const double width = r + (borderStyle_ == BoxBorderStyleConst::None ? 15 : 45);
    setSizeTwips(int(width), int(height));
}

// Returning true swallows the key, and false lets it go on to the box.
bool TextDate::boxKeyPress(int i, QKeyEvent* e) {
    if (partJumpKey(e, 2)) return true;
    QLineEdit* b = box(i);
    switch (keyCodeOf(e)) {
        case vk::Left:
            // A fully selected part also has its selection start at 0, so Left on a month just
            // entered goes straight to the day. The day has no box before it, so there Left only
            // drops the selection.
            if (i > 0 && selStart(b) == 0)
                focusBox(i - 1);
            else if (i == 0 && selStart(b) == 0 && selLength(b) == 2)
                b->deselect();
            break;
        case vk::Right:
            // Right leaves the part when the caret is behind its second digit or when both digits
            // are selected; elsewhere it is an ordinary caret move.
            if (i < 2 && ((selStart(b) == 2 && selLength(b) == 0) || (selStart(b) == 0 && selLength(b) == 2)))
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
    // Keys without a character, such as the arrows, and Backspace must pass, or the part could not
    // be corrected.
    if (ascii == 0 || ascii == vk::Back || (ascii >= '0' && ascii <= '9')) return false;
    return true;  // every other character is dropped
}

void TextDate::boxFocusIn(int i, Qt::FocusReason) {
    // Selects the whole part, so that the first digit typed replaces it instead of meeting the
    // length limit of a full box.
    box(i)->setSelection(0, i == 2 ? 4 : 2);
}

void TextDate::boxFocusOut(int i) {
    double v = numericValue(box(i)->text());
    // A negative value (only a paste can bring one) empties the box. A day above 31
    // or a month above 12 stays as typed, so that the date reads as invalid instead
    // of turning silently into 00.
    if (v < 0) v = 0;
    // A part left short is filled up: day "5" becomes "05", and year "24" becomes "0024", with no
    // century guessed.
    setBoxText(i, padded(writtenOut(v), i == 2 ? 4 : 2));
}

void TextDate::boxTextChanged(int i) {
    // The padding of a part the focus leaves must not call the focus back from where
    // the user went.
    if (i > 1 || leavingBox_) return;
    // Two characters complete a day or a month: after 1 and 5 in the day, the focus is in the
    // month. Text set while the control is disabled, hidden or locked moves no focus.
    if (isEnabled() && visibleFlag_ && !locked_ && box(i)->text().trimmed().size() == 2) focusBox(i + 1);
}

void TextDate::boxClicked(int i, bool entered) {
    // A date that is still to be typed is typed from its day, wherever the click
    // falls: "01122026" typed after a click on the month gives 01/12/2026, as after
    // Home. A date already there is corrected part by part: the clicked part is
    // selected, to be typed over alone.
    bool blank = true;
    // blank starts as true and stays so if validDate throws, so an unreadable part is handled like
    // an invalid date.
    try {
        corvalt::Date d;
        blank = !validDate(d);
    } catch (const corvalt::Error&) {
        // A part that is no number yet: nothing of a date to correct.
    }
    if (entered && blank && i != 0) {
        selectBox(0);
        return;
    }
    TextFrame::boxClicked(i, entered);
}

void TextDate::frameClicked() {
    if (isEnabled()) focusBox(0);
}

void TextDate::InitProperties(const QString&) {
    backColor_ = ole::White;
    borderStyle_ = BoxBorderStyleConst::None;
    setEnabled(true);
    if (parentWidget()) setFont(parentWidget()->font());
    foreColor_ = ole::Blue;
    locked_ = false;
    mark_ = QStringLiteral("/");
    pasare_ = BirdConstants::Vrabie;
    style_ = BoxStyleConst::Normal;
    visibleFlag_ = true;
    storedDateText_ = QStringLiteral("0000-00-00");
}

// The defaults stand in for names the bag lacks and are not those of InitProperties: without a
// "Visible" entry the flag is false, while a new control starts with true.
void TextDate::ReadProperties(const PropertyBag& bag) {
    setAppearance(BoxAppearanceConst(bag.ReadProperty("Appearance", Value(int32_t(frameLook_))).toInt32()));
    setBorderStyle(BoxBorderStyleConst(bag.ReadProperty("BorderStyle", Value(int32_t(0))).toInt32()));
    setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    setCDateYMD(bag.ReadProperty("CDateYMD", Value("0000-00-00")).toText());
    setForeColor(OleColor(bag.ReadProperty("ForeColor", Value(int32_t(0))).toInt32()));
    setLocked(bag.ReadProperty("Locked", Value(false)).toBool());
    if (auto f = fontOf(bag.ReadProperty("Font", fontValue(font())))) setFont(*f);
    setMark(bag.ReadProperty("Mark", Value("/")).toText());
    pasare_ = BirdConstants(bag.ReadProperty("Pasare", Value(int32_t(1))).toInt32());
    // Applied after Appearance and BorderStyle, so that a Quorvface style has the last word and
    // makes the frame flat and borderless.
    setStyle(BoxStyleConst(bag.ReadProperty("Style", Value(int32_t(0))).toInt32()));
    visibleFlag_ = bag.ReadProperty("Visible", Value(false)).toBool();
    setBackColor(OleColor(bag.ReadProperty("BackColor", Value(int32_t(0))).toInt32()));
}

// The names must match those in ReadProperties letter for letter; a name changed on one side only
// makes the reader fall back to its default.
void TextDate::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("Appearance", Value(int32_t(frameLook_)));
    bag.WriteProperty("BackColor", Value(int32_t(backColor_)));
    bag.WriteProperty("BorderStyle", Value(int32_t(borderStyle_)));
    bag.WriteProperty("CDateYMD", Value(storedDateText_));
    bag.WriteProperty("Enabled", Value(isEnabled()));
    bag.WriteProperty("Font", fontValue(font()));
    bag.WriteProperty("ForeColor", Value(int32_t(foreColor_)));
    bag.WriteProperty("Locked", Value(locked_));
    bag.WriteProperty("Mark", Value(mark_));
    bag.WriteProperty("Pasare", Value(int32_t(pasare_)));
    bag.WriteProperty("Style", Value(int32_t(style_)));
    bag.WriteProperty("Visible", Value(visibleFlag_));
}

}  // namespace zenthor
