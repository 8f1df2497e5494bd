/*
 * Keeps one number spread over an integer box and a decimals box, and mirrors it in valueText_,
 * the text that callers get. The setters and setText split a text at mark_ and write the boxes;
 * typing goes the other way, through boxKeyPress and acceptChar into the boxes, and boxTextChanged
 * joins them again. onEntry_ makes the first digit accepted in the integer part start a new
 * number, while lastNavKey_ and freshPart_ decide what is selected or typed over. doLayout reads
 * integerLimit_, so applyLimits has to run before it when a length changes.
 */
#include "controls/text/TextNrFormat.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

#include "platform/value/Regional.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/UiServices.h"

namespace zenthor {

using namespace corvalt::widgets;
using corvalt::Value;

namespace {
constexpr OleColor Navy = 0x800000;
}  // namespace

// Right alignment on the integer and left alignment on the decimals make the digits meet at the
// mark. setDecimalPlaces(0) empties the decimals box again and hides it, so the control starts as
// a plain integer box.
TextNrFormat::TextNrFormat(QWidget* parent)
    : TextFrame(QStringLiteral("tx_NrFm"), 2, 1, QStringLiteral("."), parent) {
    box(0)->setAlignment(Qt::AlignRight);
    box(1)->setAlignment(Qt::AlignLeft);
    box(0)->setText(QStringLiteral("0"));
    box(1)->setText(QStringLiteral("0"));
    markLabel(0)->setText(ShownMark());
    setDecimalPlaces(0);
    setMaxLength(0);
}

QString TextNrFormat::ShownMark() const {
    return mark_ == QLatin1String(".") ? QString(corvalt::Regional::current().decimalSeparator) : mark_;
}

void TextNrFormat::upkeepValueText() {
    valueText_ = box(0)->text();
    if (decimalPlaces_ > 0) valueText_ += mark_ + box(1)->text();
}

void TextNrFormat::boxTextChanged(int) {
    upkeepValueText();
}

// Text after the mark is padded with zeros on the right, so with two decimal places 12.5 becomes
// 12 and 50. A blank text becomes zero. valueText_ is assigned last, after the boxes are written.
void TextNrFormat::setText(const QString& text) {
    const QString s = text.trimmed();
    const int d = std::max<int>(0, decimalPlaces_);
    const QString zeros(d, QLatin1Char('0'));
    if (s.isEmpty()) {
        setBoxText(0, QStringLiteral("0"));
        setBoxText(1, d ? zeros : QString());
        valueText_ = d ? QStringLiteral("0") + mark_ + zeros : QStringLiteral("0");
        return;
    }
    const int p = int(s.indexOf(mark_, 0, Qt::CaseInsensitive));
    if (p >= 0) {
        // The sign is taken from the text because the number loses it: in -0.75 the integer part
        // has the value 0, and only the copied minus keeps the result negative.
        const QString sign = s.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString();
        setBoxText(0, sign + writtenOut(std::fabs(numericValue(s.left(p)))));
        const QString after = s.mid(p + 1);
        const int k = int(after.size());
        QString decimals;
        if (k == 0)
            decimals = zeros;
        else if (k < d)
            decimals = after + QString(d - k, QLatin1Char('0'));
        else
            decimals = after;
        setBoxText(1, decimals);
        valueText_ = box(0)->text() + mark_ + box(1)->text();
    } else {
        setBoxText(0, writtenOut(numericValue(s)));
        setBoxText(1, d > 0 ? zeros : QString());
        // The value text gets no decimals here: 12 with two decimal places shows zeros in the
        // second box, while Text() returns 12 until upkeepValueText next joins the boxes.
        valueText_ = box(0)->text();
    }
}

// MaxLength counts the whole number with its mark, so 8 with two decimals leaves 8 - 2 - 1 = 5
// characters for the integer part. At least one is left, however small MaxLength is.
void TextNrFormat::applyLimits() {
    if (decimalPlaces_ <= 0)
        integerLimit_ = maxLength_;
    else
        integerLimit_ = std::max(1, maxLength_ - decimalPlaces_ - 1);
    setTypingLimit(box(0), integerLimit_);
}

// Decimals are cut or padded as text, not rounded: 239 becomes 23 for two places and 2390 for
// four.
void TextNrFormat::setDecimalPlaces(int16_t v) {
    if (v <= 0) {
        markLabel(0)->hide();
        box(1)->hide();
        setBoxText(1, QString());
        decimalPlaces_ = 0;
    } else {
        markLabel(0)->show();
        setTypingLimit(box(1), v);
        QString t = box(1)->text().trimmed();
        if (t.size() > v)
            t = t.left(v);
        else
            t += QString(v - t.size(), QLatin1Char('0'));
        setBoxText(1, t);
        box(1)->show();
        decimalPlaces_ = v;
    }
    // decimalPlaces_ must hold the new count by now, since the limit, setText and the layout read
    // it. The joined text goes through setText again to rebuild valueText_.
    applyLimits();
    setText(box(0)->text() + (decimalPlaces_ > 0 ? mark_ + box(1)->text() : QString()));
    doLayout();
}

// With decimals shown, the length cannot fall below one integer digit, the mark and the decimals:
// asking for 0 with two decimals stores 4.
void TextNrFormat::setMaxLength(int16_t v) {
    if (decimalPlaces_ <= 0)
        maxLength_ = v;
    else
        maxLength_ = std::max<int16_t>(v, int16_t(decimalPlaces_ + 2));
    applyLimits();
    doLayout();
}

// One character is kept, as setText skips a single position past the mark. mark_ changes before
// the boxes are joined, because setText looks for the new mark and would find nothing to split at
// in a text joined with the old one.
void TextNrFormat::setMark(const QString& v) {
    mark_ = v.isEmpty() ? defaultMark_ : v.left(1);
    markLabel(0)->setText(ShownMark());
    setText(box(0)->text() + (decimalPlaces_ > 0 ? mark_ + box(1)->text() : QString()));
    doLayout();
}

void TextNrFormat::setAppearance(BoxAppearanceConst v) {
    setFrameLook(v == BoxAppearanceConst::Flat || style_ == BoxStyleConst::Quorvface
                     ? BoxAppearanceConst::Flat
                     : BoxAppearanceConst::Embossed);
    setBorderStyle(frameLook_ == BoxAppearanceConst::Embossed ? BoxBorderStyleConst::FixedSingle
                                                              : BoxBorderStyleConst::None);
    setWidgetBackColor(box(0), backColor_);
    setWidgetBackColor(box(1), backColor_);
    setWidgetBackColor(markLabel(0), backColor_);
    frameBackColor_ = backColor_;
    update();
    doLayout();
}

void TextNrFormat::setBorderStyle(BoxBorderStyleConst v) {
    setFrameLook(frameBorder_ != BoxBorderStyleConst::None ? BoxAppearanceConst::Embossed
                                                           : BoxAppearanceConst::Flat);
    setFrameBorder(v == BoxBorderStyleConst::None || style_ == BoxStyleConst::Quorvface
                       ? BoxBorderStyleConst::None
                       : BoxBorderStyleConst::FixedSingle);
    doLayout();
}

void TextNrFormat::setStyle(BoxStyleConst v) {
    style_ = v;
    setLinesVisible(v != BoxStyleConst::Normal);
    setWidgetBackColor(box(0), backColor_);
    setWidgetBackColor(box(1), backColor_);
    if (v == BoxStyleConst::Quorvface) {
        setFrameLook(BoxAppearanceConst::Flat);
        setFrameBorder(BoxBorderStyleConst::None);
    }
    doLayout();
}

// Works from the right edge leftwards. With digits 100 wide, a mark of 50, five integer digits and
// two decimals, the least width outside Quorvface is 500 + 250 + 60 = 810; the decimals then start
// at 810 - 200 - 30 = 580, the mark at 530 and the integer box at 530 - 500 + 15 = 45.
void TextNrFormat::doLayout() {
    const double h = textHeight(QStringLiteral("0"));
    const bool shown = decimalsShown();
    const double markW = textWidth(ShownMark());
    const double decW = shown ? textWidth(QString(decimalPlaces_, QLatin1Char('0'))) : 0;
    const double intW = integerLimit_ > 0 ? textWidth(QString(integerLimit_, QLatin1Char('0'))) : 0;
    const int border = twips(2 * borderPixels());
    const bool second = style_ == BoxStyleConst::Quorvface;

    const double height = h + (second ? 15 : 0);
    const int16_t minWidth = int16_t(intW + (shown ? markW + decW : 0) + (second ? 120 : 60));
    double frameW = widthTwips() - border;
    if (frameW < minWidth) frameW = minWidth;
    setSizeTwips(int(frameW) + border, int(height) + border);

    markLabel(0)->setVisible(shown);
    box(1)->setVisible(shown);
    const double decLeft = frameW - decW - 30;
    const double markLeft = decLeft - markW;
    if (shown) {
        placeChild(box(1), decLeft, 0, decW, h);
        placeChild(markLabel(0), markLeft, 0, markW, h);
    }
    const double intLeft = shown ? markLeft - intW + 15 : frameW - intW - 45;
    placeChild(box(0), intLeft, 0, intW, h);
    placeBracket(h, frameW, true);
}

// Ends the entry state besides copying the colours of the integer box, so a caller that wants the
// state must set onEntry_ after this call, as controlEntered does.
void TextNrFormat::restoreDecimalColors() {
    setWidgetBackColor(markLabel(0), widgetBackColor(box(0)));
    setWidgetForeColor(markLabel(0), widgetForeColor(box(0)));
    setWidgetBackColor(box(1), widgetBackColor(box(0)));
    setWidgetForeColor(box(1), widgetForeColor(box(0)));
    onEntry_ = false;
}

void TextNrFormat::resetDecimals() {
    setBoxText(1, QString(decimalPlaces_, QLatin1Char('0')));
    restoreDecimalColors();
}

void TextNrFormat::fillDecimals() {
    const QString t = box(1)->text();
    if (t.size() < decimalPlaces_) setBoxText(1, t + QString(decimalPlaces_ - t.size(), QLatin1Char('0')));
}

void TextNrFormat::showDecimalsSelected() {
    setWidgetBackColor(markLabel(0), Navy);
    setWidgetForeColor(markLabel(0), ole::White);
    setWidgetBackColor(box(1), Navy);
    setWidgetForeColor(box(1), ole::White);
}

// Taking the focus from the decimals can run boxFocusOut, which restores the colours and clears
// onEntry_. The selected look and the flag are therefore set after selectBox.
void TextNrFormat::selectNumber() {
    selectBox(0);
    if (decimalsShown()) showDecimalsSelected();
    onEntry_ = true;
}

bool TextNrFormat::isDecimalKey(int16_t ascii) const {
    const QChar c{char16_t(ascii)};
    return c == QLatin1Char('.') || QString(c) == mark_ || c == corvalt::Regional::current().decimalSeparator;
}

// The entry state is set even when nothing is selected on entry. With decimals shown, the first
// digit typed into the integer part then zeroes them, unless something such as a click or the Left
// key ends the state before.
void TextNrFormat::controlEntered() {
    if (!isEnabled()) return;
    if (QApplication::focusWidget() != box(0)) box(0)->setFocus(Qt::OtherFocusReason);
    if (selectOnEntry_ && decimalPlaces_ > 0) {
        showDecimalsSelected();
    } else {
        restoreDecimalColors();
    }
    onEntry_ = true;
}

// A number equal to zero gets a plain 0, which removes a minus that boxFocusOut kept. The value
// text is rebuilt last to include that change.
void TextNrFormat::controlLeft() {
    if (numericValue(box(0)->text()) == 0 && numericValue(box(1)->text()) == 0)
        setBoxText(0, QStringLiteral("0"));
    upkeepValueText();
}

// boxKeyPress stores an arrow, Home or End in lastNavKey_ before it moves the focus. Finding it
// here prevents the selection, so the caret can stay where the key handler puts it.
void TextNrFormat::boxFocusIn(int i, Qt::FocusReason) {
    freshPart_ = i;
    const bool navigated = lastNavKey_ == vk::End || lastNavKey_ == vk::Home || lastNavKey_ == vk::Left ||
                           lastNavKey_ == vk::Right || lastNavKey_ == vk::Delete || lastNavKey_ == vk::Back;
    // A part that holds 0 is selected too, so that typing replaces the 0.
    if (!navigated && isEnabled() && (selectOnEntry_ || numericValue(box(i)->text()) == 0))
        box(i)->selectAll();
    else
        box(i)->deselect();
}

void TextNrFormat::boxFocusOut(int i) {
    if (i == 1) {
        fillDecimals();
    } else {
        const QString t = box(0)->text();
        // A lone minus or -0 stays as -0, so that -0.50 can still be completed in the decimals;
        // written from its numeric value, it would lose the sign.
        if (!t.isEmpty() && numericValue(t) == 0 && t.startsWith(QLatin1Char('-')))
            setBoxText(0, QStringLiteral("-0"));
        else
            setBoxText(0, writtenOut(numericValue(t)));
    }
    if (decimalPlaces_ > 0) restoreDecimalColors();
}

void TextNrFormat::boxClicked(int i, bool) {
    // The click leaves the caret where it landed, nothing selected, whatever the
    // entry selected: the clerk edits the number there, and its decimals stay (a part
    // holding only zeros is still typed over by the first digit, wherever the caret).
    freshPart_ = i;
    // Ending the entry state is what saves the decimals: after a click in 12.50 a digit changes
    // the 12 and leaves the 50.
    if (decimalPlaces_ > 0 && onEntry_) restoreDecimalColors();
}

// Besides answering, this zeroes the decimals when it accepts the first character of an entry, so
// call it only for a character that will really go in. With the 12 of 12.50 selected on entry, a 7
// leaves 7.00.
bool TextNrFormat::acceptChar(int i, int16_t ascii) {
    const bool isDigit = ascii >= '0' && ascii <= '9';
    QLineEdit* b = box(i);
    const bool entryReset = i == 0 && onEntry_ && decimalsShown();
    if (!allowNegative_) {
        if (entryReset) {
            if (!isDigit) return false;
            resetDecimals();
            return true;
        }
        return isDigit;
    }
    if (ascii == '-') {
        if (i != 0) return false;
        if (entryReset) {
            resetDecimals();
            return true;
        }
        if (selStart(b) == 0)
            return !b->selectedText().contains(QLatin1Char('-')) && !b->text().contains(QLatin1Char('-'));
        return false;
    }
    if (i == 0 && selStart(b) == 0) {
        // Nothing goes in front of a minus that the selection leaves standing.
        const int minus = int(b->text().indexOf(QLatin1Char('-')));
        // In -12 a digit is refused while the caret stands before the minus; with -1 selected the
        // minus goes away too, so a 5 is accepted and gives 52.
        if (minus >= 0 &&
            !(b->hasSelectedText() && minus >= selStart(b) && minus < selStart(b) + selLength(b)))
            return false;
    }
    if (entryReset) {
        if (!isDigit) return false;
        resetDecimals();
        return true;
    }
    return isDigit;
}

// Returns true to swallow a key and false to let the box have it. Moves between the parts are
// handled first, by key code, and characters after that. A key that gives no character passes only
// if the switch cleared consumed.
bool TextNrFormat::boxKeyPress(int i, QKeyEvent* e) {
    QLineEdit* b = box(i);
    if (isSelectAll(e)) {
        selectNumber();
        return true;
    }
    const int16_t code = keyCodeOf(e);
    bool consumed = true;
    switch (code) {
        case vk::End:
            lastNavKey_ = vk::End;
            if (decimalsShown()) focusBox(1);
            consumed = false;
            break;
        case vk::Home:
            lastNavKey_ = vk::Home;
            focusBox(0);
            consumed = false;
            break;
        case vk::Left:
            lastNavKey_ = vk::Left;
            // Both branches pad the decimals and end the entry state, so a digit typed afterwards
            // edits the number instead of starting a new one.
            if (i == 1 && selStart(b) == 0) {
                focusBox(0);
                box(0)->setCursorPosition(int(box(0)->text().size()));
                fillDecimals();
                restoreDecimalColors();
            } else if (decimalsShown() && onEntry_) {
                fillDecimals();
                restoreDecimalColors();
            }
            consumed = false;
            break;
        case vk::Right:
            lastNavKey_ = vk::Right;
            if (i == 0 && selStart(b) + selLength(b) >= b->text().size()) {
                if (decimalsShown()) {
                    focusBox(1);
                    box(1)->setCursorPosition(0);
                    box(1)->deselect();
                }
            } else {
                b->deselect();
            }
            consumed = false;
            break;
        case vk::Delete:
            if (i == 0 && decimalsShown() && onEntry_) {
                // Deleting a fully selected integer part during entry clears the whole number, so
                // the decimals return to zeros too. From the end of the integer part the key moves
                // on to the decimals.
                if (selStart(b) == 0 && selLength(b) == b->text().size() && selLength(b) > 0) {
                    resetDecimals();
                } else if (selLength(b) == 0 && b->cursorPosition() == b->text().size()) {
                    focusBox(1);
                    box(1)->setCursorPosition(0);
                }
            }
            lastNavKey_ = vk::Delete;
            consumed = false;
            break;
        default:
            if (code >= '0' && code <= '9') consumed = false;
            break;
    }

    const int16_t ascii = keyAsciiOf(e);
    if (ascii == 0) return consumed;
    if (ascii == vk::Return) {
        // From the integer part two tabs are needed, as the first only reaches the decimals box.
        postKeyToFocus(Qt::Key_Tab, i == 0 && decimalsShown() ? 2 : 1);
        return true;
    }
    if (locked_ || !isEnabled()) return consumed && ascii < 32 && ascii != vk::Back;
    if (ascii == vk::Back) {
        if (decimalPlaces_ > 0 && i == 1 && selStart(b) == 0) {
            lastNavKey_ = vk::Back;
            focusBox(0);
            box(0)->setCursorPosition(int(box(0)->text().size()));
            if (onEntry_) resetDecimals();
        }
        return false;  // the Backspace goes on to the box
    }
    // In 12.50 a typed mark selects the 50, a following 7 replaces it, and boxFocusOut pads that
    // to 70. The key itself is swallowed, even without decimals.
    if (isDecimalKey(ascii)) {
        // The decimals typed next replace those shown.
        if (decimalsShown()) selectBox(1);
        return true;
    }
    if (!acceptChar(i, ascii)) return true;
    // The first accepted character uses up freshPart_; a refused one leaves it. A box of 00 is
    // then selected whole, so a 5 replaces both zeros, while -0 is not all zeros and keeps its
    // minus.
    const bool fresh = freshPart_ == i;
    freshPart_ = -1;
    if (fresh && ascii >= '0' && ascii <= '9' && !b->hasSelectedText() && !b->text().isEmpty() &&
        b->text().count(QLatin1Char('0')) == b->text().size())
        b->selectAll();
    return false;
}

// Home and End set the final caret on release, after the press has moved the focus. Clearing
// lastNavKey_ lets the next change of focus select again.
bool TextNrFormat::boxKeyRelease(int i, QKeyEvent* e) {
    QLineEdit* b = box(i);
    const int16_t code = keyCodeOf(e);
    switch (code) {
        case vk::End:
            lastNavKey_ = 0;
            if (decimalsShown()) {
                focusBox(1);
                box(1)->setCursorPosition(int(box(1)->text().size()));
            }
            return false;
        case vk::Home:
            lastNavKey_ = 0;
            focusBox(0);
            box(0)->setCursorPosition(0);
            box(0)->deselect();
            return false;
        case vk::Left:
            lastNavKey_ = 0;
            if (i == 0 && b->hasSelectedText() && selLength(b) == b->text().size()) {
                b->setCursorPosition(int(b->text().size()));
                b->deselect();
            }
            return false;
        case vk::Right:
            lastNavKey_ = 0;
            if (i == 1 && selStart(b) == 0) b->deselect();
            return false;
        case vk::Delete:
            if (decimalPlaces_ > 0) lastNavKey_ = 0;
            return false;
        default:
            return !(code >= '0' && code <= '9');
    }
}

void TextNrFormat::InitProperties(const QString&) {
    setAppearance(BoxAppearanceConst::Flat);
    backColor_ = ole::White;
    setBorderStyle(BoxBorderStyleConst::None);
    setEnabled(true);
    if (parentWidget()) setFont(parentWidget()->font());
    foreColor_ = ole::Blue;
    locked_ = false;
    mark_ = QStringLiteral(".");
    markLabel(0)->setText(ShownMark());
    pasare_ = BirdConstants::Vrabie;
    style_ = BoxStyleConst::Normal;
    alignment_ = 0;
    formatString_.clear();
    allowNegative_ = false;
    // These defaults fit together: 0.00 takes four characters.
    decimalPlaces_ = 2;
    maxLength_ = 4;
    numberOnly_ = false;
    selectOnEntry_ = false;
    valueText_ = QStringLiteral("0.00");
}

// The order matters. DecimalPlaces comes before MaxLength, whose least value depends on it, and
// DecimalPlaces and Mark come before Text, because setText pads to the one and splits at the
// other.
void TextNrFormat::ReadProperties(const PropertyBag& bag) {
    allowNegative_ = bag.ReadProperty("AllowNegative", Value(false)).toBool();
    alignment_ = bag.ReadProperty("Alignment", Value(int16_t(0))).toInt16();
    setAppearance(BoxAppearanceConst(bag.ReadProperty("Appearance", Value(int32_t(frameLook_))).toInt32()));
    setBorderStyle(BoxBorderStyleConst(bag.ReadProperty("BorderStyle", Value(int32_t(0))).toInt32()));
    setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    setDecimalPlaces(bag.ReadProperty("DecimalPlaces", Value(int16_t(0))).toInt16());
    setForeColor(OleColor(bag.ReadProperty("ForeColor", Value(int32_t(0))).toInt32()));
    formatString_ = bag.ReadProperty("FormatString", Value("")).toText();
    setLocked(bag.ReadProperty("Locked", Value(false)).toBool());
    if (auto f = fontOf(bag.ReadProperty("Font", fontValue(font())))) setFont(*f);
    setMark(bag.ReadProperty("Mark", Value(".")).toText());
    setMaxLength(bag.ReadProperty("MaxLength", Value(int16_t(0))).toInt16());
    numberOnly_ = bag.ReadProperty("NumberOnly", Value(false)).toBool();
    pasare_ = BirdConstants(bag.ReadProperty("Pasare", Value(int32_t(1))).toInt32());
    selectOnEntry_ = bag.ReadProperty("SelectOnEntry", Value(false)).toBool();
    setStyle(BoxStyleConst(bag.ReadProperty("Style", Value(int32_t(0))).toInt32()));
    setText(bag.ReadProperty("Text", Value("")).toText());
    setBackColor(OleColor(bag.ReadProperty("BackColor", Value(int32_t(0))).toInt32()));
    if (maxLength_ > 0 && valueText_.size() > maxLength_) valueText_ = valueText_.left(maxLength_);
}

void TextNrFormat::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("AllowNegative", Value(allowNegative_));
    bag.WriteProperty("Alignment", Value(alignment_));
    bag.WriteProperty("Appearance", Value(int32_t(frameLook_)));
    bag.WriteProperty("BackColor", Value(int32_t(backColor_)));
    bag.WriteProperty("BorderStyle", Value(int32_t(frameBorder_)));
    bag.WriteProperty("DecimalPlaces", Value(decimalPlaces_));
    bag.WriteProperty("Enabled", Value(isEnabled()));
    bag.WriteProperty("Font", fontValue(font()));
    bag.WriteProperty("ForeColor", Value(int32_t(foreColor_)));
    bag.WriteProperty("FormatString", Value(formatString_));
    bag.WriteProperty("Locked", Value(locked_));
    bag.WriteProperty("Mark", Value(mark_));
    bag.WriteProperty("MaxLength", Value(maxLength_));
    bag.WriteProperty("NumberOnly", Value(numberOnly_));
    bag.WriteProperty("Pasare", Value(int32_t(pasare_)));
    bag.WriteProperty("Style", Value(int32_t(style_)));
    bag.WriteProperty("SelectOnEntry", Value(selectOnEntry_));
    // Saved with mark_, not with the regional separator, and Mark is saved too, so the number
    // splits the same way under other regional settings.
    bag.WriteProperty("Text", Value(valueText_));
}

}  // namespace zenthor
