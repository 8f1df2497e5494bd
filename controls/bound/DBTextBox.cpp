/*
 * Edits one field through either a single-line or a multi-line editor, with multiLine_ choosing
 * the active one. Text from the record or the program enters through setActiveText, which raises
 * programSet_ so that the FormatString shape check leaves it alone. Typed keys are filtered in
 * singleKeyPress, and processChange then checks the resulting text, undoes what does not fit, and
 * sets edited_. Leaving the editor with edited_ set formats the single-line text and saves it,
 * while Escape reads the field again. Positions are computed in twips by layoutControl, which has
 * to run after a change of caption, font, button, border or editor width.
 */
#include "controls/bound/DBTextBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

#include <cmath>

#include "controls/bound/ButtonPictures.h"
#include "controls/bound/IgnoredError.h"
#include "controls/bound/RstUtils.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "platform/value/Format.h"
#include "platform/value/Regional.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/UiServices.h"

namespace fernholt {

using corvalt::Value;
using namespace corvalt::widgets;

namespace {

// The way back from qtAlignment; the vertical part is ignored.
int16_t alignmentOf(Qt::Alignment a) {
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

Qt::Alignment qtAlignment(int16_t a) {
    switch (a) {
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Without a selection QLineEdit gives -1 as the selection start, so the caret position stands in
// for it.
int lineSelStart(const QLineEdit* e) {
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
int lineSelLength(const QLineEdit* e) {
    return e->hasSelectedText() ? int(e->selectedText().size()) : 0;
}

// On a failed conversion out keeps its old value, so it may be used only after true.
bool readsAsNumber(const QString& t, double& out) {
    try {
        out = Value(t).toDouble();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Both signs count: where the regional separator is a comma, "1.5" and "1,5" each have their point
// at position 2.
bool DBTextBox::isDecimalPoint(QChar c) {
    return c == QLatin1Char('.') || c == corvalt::Regional::current().decimalSeparator;
}

// Counts from 1, with 0 for no point: "12.5" gives 3. formatDotPos_ counts the same way, so the
// two can be compared directly.
int DBTextBox::dotPosition(const QString& t) {
    for (int i = 0; i < t.size(); ++i)
        if (isDecimalPoint(t[i])) return i + 1;
    return 0;
}

DBTextBox::DBTextBox(QWidget* parent) : BoundControl(parent) {
    txtValueS_ = new QLineEdit(this);
    txtValueS_->setObjectName(QStringLiteral("txtValueS"));
    txtValueS_->setFrame(false);
    txtValueM_ = new QPlainTextEdit(this);
    txtValueM_->setObjectName(QStringLiteral("txtValueM"));
    txtValueM_->setFrameShape(QFrame::NoFrame);
    // Tab leaves the multi-line editor instead of putting a tab character into the text.
    txtValueM_->setTabChangesFocus(true);
    txtValueM_->hide();
    // The hidden editor takes no focus; setMultiLine swaps the focus policies together with the
    // visibility.
    txtValueM_->setFocusPolicy(Qt::NoFocus);
    lblCaption_ = new QLabel(this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->lower();  // the multi-line editor covers it
    lblAtention_ = new QLabel(QStringLiteral("!"), this);
    lblAtention_->setObjectName(QStringLiteral("lblAtention"));
    QFont markFont(QStringLiteral("Terminal"), 12);
    markFont.setBold(true);
    lblAtention_->setFont(markFont);
    setWidgetForeColor(lblAtention_, usrErrColor_);
    lblAtention_->adjustSize();
    lblAtention_->hide();
    // This button stays hidden and only holds the icon from which applyEnabledLook makes the
    // normal and the greyed picture of imgBut_.
    cmdStorage_ = new QPushButton(this);
    cmdStorage_->setObjectName(QStringLiteral("cmdStorage"));
    cmdStorage_->setIcon(buttonPictures(ButtonPicture::Dots));
    cmdStorage_->hide();
    imgBut_ = new QLabel(this);
    imgBut_->setObjectName(QStringLiteral("imgBut"));
    imgBut_->resize(15, 15);
    imgBut_->hide();
    spBorder_ = new RectShape(this);
    spBorder_->setObjectName(QStringLiteral("spBorder"));
    spBorder_->hide();
    lTop_ = new LineShape(this);
    lTop_->setObjectName(QStringLiteral("lTop"));
    lBottom_ = new LineShape(this);
    lBottom_->setObjectName(QStringLiteral("lBottom"));
    lRight_ = new LineShape(this);
    lRight_->setObjectName(QStringLiteral("lRight"));
    for (LineShape* l : {lTop_, lBottom_, lRight_}) l->hide();

    setWidgetBackColor(this, backColor_);
    setWidgetBackColor(txtValueS_, backColor_);
    setWidgetBackColor(txtValueM_, backColor_);
    // QPlainTextEdit draws its text on the viewport, which therefore needs the colour as well.
    setWidgetBackColor(txtValueM_->viewport(), backColor_);
    // In view mode the boxes are disabled: their values stay as readable as in editing.
    keepTextColourWhenDisabled(txtValueS_);
    keepTextColourWhenDisabled(txtValueM_);
    // Focus given to the control goes to the active editor; setMultiLine moves the proxy when the
    // mode changes.
    setFocusProxy(txtValueS_);

    connect(txtValueS_, &QLineEdit::textChanged, this, [this] { onSingleChanged(); });
    connect(txtValueM_, &QPlainTextEdit::textChanged, this, [this] { onMultiChanged(); });
    for (QObject* o : std::initializer_list<QObject*>{txtValueS_, txtValueM_, imgBut_})
        o->installEventFilter(this);
    // Needs the icon, the lines and the frame to exist already, so it comes after all constituents
    // are made.
    applyEnabledLook();
    layoutControl();
}

DBTextBox::~DBTextBox() = default;

// ---------------------------------------------------------------- value flow

QString DBTextBox::Text() const {
    return multiLine_ ? txtValueM_->toPlainText() : txtValueS_->text();
}

void DBTextBox::setActiveText(const QString& text) {
    // The old state is put back at the end instead of false, so a call made while the flag is
    // already up does not lower it for the outer one.
    const bool was = programSet_;
    programSet_ = true;
    if (multiLine_) {
        // setPlainText would reset caret and undo history and raise a change even for the same
        // text, so an equal text is left alone.
        if (txtValueM_->toPlainText() != text) txtValueM_->setPlainText(text);
    } else {
        txtValueS_->setText(text);
        // A value too long for the box shows its beginning until the clerk goes into it.
        shownFromStart_ = !txtValueS_->hasFocus();
        if (shownFromStart_) txtValueS_->setCursorPosition(0);
    }
    programSet_ = was;
}

// Unlike setActiveText, this applies FormatString and announces the property. The text goes
// through textChanged like any other, so a differing text can raise Change.
void DBTextBox::setText(const QString& v) {
    setActiveText(formatString_.isEmpty() ? v : formatted(v));
    notifyChanged(QStringLiteral("Text"));
}

// Text that is empty or does not read as a number comes back unchanged, so "abc" stays "abc" under
// a numeric format.
QString DBTextBox::formatted(const QString& text) const {
    if (formatString_.isEmpty() || text.isEmpty()) return text;
    double d;
    if (!readsAsNumber(text, d)) return text;
    return corvalt::Format(Value(d), formatString_);
}

void DBTextBox::setFormatString(const QString& v) {
    if (v == formatString_) return;
    formatString_ = v;
    // Formatting may run before the new point position is known, because the shape check that uses
    // it is skipped for text set by the program.
    setActiveText(formatted(Text()));
    // Position of the point counted from 1, or 0 without one: "###.##" gives 4 and "####" gives 0.
    // Only "." is looked for, whatever the regional separator is.
    formatDotPos_ = int16_t(v.indexOf(QLatin1Char('.')) + 1);
}

void DBTextBox::ShowFieldValue() {
    try {
        const Value v = readField();
        // A Null field is shown as an empty box; the box then holds what the field holds.
        setActiveText(v.isNull() ? QString() : v.toString());
        // Has to follow setActiveText, whose text change sets edited_; otherwise merely showing a
        // record would count as an edit and be saved on leaving.
        edited_ = false;
        rememberShownRecord();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBTextBox::ShowFieldValue"));
        // After a failed read the box no longer stands for a record, and it is emptied so that the
        // previous value does not stay on show.
        forgetShownRecord();
        try {
            setActiveText(QString());
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBTextBox::ShowFieldValue"));
        }
    }
}

void DBTextBox::showNoSource() {
    try {
        setActiveText(QString());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBTextBox::showNoSource"));
    }
}

// The same formatting step that singleFocusOut does, for a save that comes without the focus
// leaving the box.
void DBTextBox::prepareCommit() {
    if (!multiLine_ && !formatString_.isEmpty()) setActiveText(formatted(txtValueS_->text()));
}

bool DBTextBox::SaveFieldValue() {
    // With no source or no field there is nothing to write, which counts as success.
    if (!DBDataSource() || DBDataField().isEmpty()) return true;
    // Setting the focus or reporting an error can make the editor lose focus again and lead back
    // here; the inner call is turned away with false.
    if (saving_) return false;
    saving_ = true;
    const bool ok = tryWrite([&] { writeField(Value(Text())); },
                             [&](int number, const QString& description) {
                                 // Only with HandleEvents on does the focus go back to the editor,
                                 // and it does so before the error is reported.
                                 if (handleEvents_) {
                                     try {
                                         getTextBox()->setFocus(Qt::OtherFocusReason);
                                     } catch (const corvalt::Error& e) {
                                         fernholt::LogIgnored(e, QStringLiteral("DBTextBox::SaveFieldValue"));
                                     }
                                 }
                                 reportSaveError(this, number, description);
                             });
    saving_ = false;
    // After a failed save edited_ stays set, so the next loss of focus tries again and Escape
    // still restores the field's value.
    if (ok) edited_ = false;
    return ok;
}

// ---------------------------------------------------------------- change processing

void DBTextBox::onSingleChanged() {
    processChange(false);
}

// Neither FormatString nor UsrMaxValue is applied to multi-line text. A change in the editor while
// it is not the active one is ignored.
void DBTextBox::onMultiChanged() {
    // The multi-line editor takes part in the value flow like the single-line one.
    if (!multiLine_) return;
    edited_ = true;
    emit Change();
}

// Runs on each text change of the single-line editor. With asIfChanged the callers have the
// current text checked again without a typed change: the shape check is skipped, the rest runs as
// usual.
void DBTextBox::processChange(bool asIfChanged) {
    // The marker set by the rejection below: putting lastText_ back raises textChanged at once,
    // and that nested call ends here, so the undo does not count as an edit.
    if (tagS_.size() == 1) {
        tagS_.clear();
        return;
    }
    const QString t = txtValueS_->text();
    const int L = int(t.size());
    // A leading minus takes no place in the format; each limit below allows one more character for
    // it.
    const int sign = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    // What the program or the control itself puts in is shown as set; only what the
    // user types must fit the shape of FormatString.
    if (!formatString_.isEmpty() && !programSet_ && !asIfChanged) {
        const int P = dotPosition(t);
        const int F = int(formatString_.size());
        const int D = formatDotPos_;
        // With "###.##" F is 6 and D is 4. "1234" has no point and 4 > 3, so it is rejected, while
        // "-123" passes as 4 - 1 = 3. "123.456" has P = 4 and 7 - 4 = 3 decimals where 6 - 4 = 2
        // are allowed, so it is rejected; "123.45" passes.
        bool reject;
        if (D == 0)
            reject = L > F + sign;
        else if (P == 0)
            reject = L - sign > D - 1;
        else
            reject = P - sign > D || L - P > F - D;
        if (reject) {
            tagS_ = QStringLiteral("1");
            // Read before setText, which moves the caret to the end. After one typed character the
            // caret stands one too far: typing behind "12" leaves it at 3, and 2 is where it
            // belongs.
            caretMemory_ = txtValueS_->cursorPosition() - 1;
            txtValueS_->setText(lastText_);
            tagS_.clear();  // also when putting LastText back changed nothing
            beep();
            txtValueS_->setCursorPosition(caretMemory_ > 0 ? caretMemory_ : 0);
            return;
        }
    }
    // Only accepted text gets this far, including text set by the program, so a later rejection
    // has a fitting text to return to.
    lastText_ = t;
    if (L > 0 && numberOnly_ && !usrMaxValue_.isEmpty() && !usrMaxValue_.isNull()) {
        double limit = 0, value = 0;
        // A maximum of 0 means no maximum. The maximum itself is allowed: with 100, "100" clears
        // the mark and "101" sets it. Empty text, or text that does not read as a number, leaves
        // the mark as it was.
        if (readsAsNumber(usrMaxValue_.toText(), limit) && limit != 0 && readsAsNumber(t, value))
            SetErrorMark(value > limit);
    }
    edited_ = true;
    emit Change();
}

// ---------------------------------------------------------------- keys and focus

bool DBTextBox::singleKeyPress(QKeyEvent* e) {
    // Returning true uses the key up; false lets the line edit act on it. KeyDown and KeyPress
    // pass their arguments by reference, so a listener can change the key or cancel it with 0
    // before the rules below see it.
    int16_t code = keyCodeOf(e);
    int16_t shift = shiftOf(e->modifiers());
    const int16_t origCode = code;
    emit KeyDown(code, shift);
    // Ctrl+A selects the whole text, also in a box that takes digits only.
    if (e->matches(QKeySequence::SelectAll)) return code == 0;
    // Alt+Down is the keyboard's way to the button, and works only while the button is shown.
    if (code == vk::Down && (shift & AltMask) && showButton_) emit ButtonClick();
    const QString t = txtValueS_->text();
    const int L = int(t.size());
    const int sign = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int P = dotPosition(t);
    const int D = formatDotPos_;
    const int F = int(formatString_.size());
    // Deleting the point would join the whole digits with the decimals. Under "###.##", "123.45"
    // with the caret before the point has L = 6 > 5, so the caret only steps over the point. "1.5"
    // may lose its point and becomes "15".
    if (code == vk::Delete && !formatString_.isEmpty() && D > 0) {
        const int caret = lineSelStart(txtValueS_);
        if (P > 0 && caret == P - 1 && L > D + 1 + sign) {
            txtValueS_->setCursorPosition(caret + 1);
            code = 0;
        }
    }

    int16_t ascii = keyAsciiOf(e);
    const int16_t origAscii = ascii;
    if (ascii != 0) {
        emit KeyPress(ascii);
        // Escape takes back the edit by showing the field's value again. It comes after KeyPress,
        // so a listener that clears the key prevents it.
        if (ascii == vk::Escape && edited_) {
            ShowFieldValue();
            ascii = 0;
        }
    }
    // A typed character replaces a selection, so the counts below would not hold then; with a
    // FormatString, processChange still checks the resulting text.
    if (ascii != 0 && numberOnly_ && lineSelLength(txtValueS_) == 0) {
        const int caret = txtValueS_->cursorPosition();
        if (isDecimalPoint(QChar(char16_t(ascii)))) {
            // The point, or the regional decimal separator as the clerk types it.
            if (P > 0 || (!formatString_.isEmpty() && D == 0)) ascii = 0;
        } else if (ascii == '-') {
            // A minus is taken only at the very start and only once.
            if (caret != 0 || sign) ascii = 0;
        } else if (ascii == vk::Back) {
            // Backspace right behind the point gets the same treatment as Delete before it: when
            // the joined digits would be too many, the caret just moves to the left of the point.
            if (!formatString_.isEmpty() && P > 0 && caret == P) {
                const int n = (D ? D : F) + sign;
                if (L > n + 1) {
                    txtValueS_->setCursorPosition(caret - 1);
                    ascii = 0;
                }
            }
        } else if (ascii >= '0' && ascii <= '9') {
            if (!formatString_.isEmpty()) {
                // The same limits as in processChange, but tested on the text before the key goes
                // in. Under "###.##" a fourth whole digit is dropped, both in "123" and before the
                // point of "123.4", where P = 4 reaches D = 4. A third decimal in "1.25" is
                // dropped too, since 4 - 2 + 1 = 3 reaches 6 - 4 + 1 = 3.
                bool drop;
                if (D == 0)
                    drop = L >= F + sign;
                else if (P == 0)
                    drop = L >= D - 1 + sign;
                else if (caret < P)
                    drop = P - sign >= D;
                else
                    drop = L - P + 1 >= F - D + 1;
                if (drop) ascii = 0;
            }
        } else {
            ascii = 0;
        }
    }

    if (origAscii != 0) {
        if (ascii == 0) return true;
        // A listener chose another character: it is inserted here and the original key is used up,
        // otherwise both would appear.
        if (ascii != origAscii) {
            txtValueS_->insert(QString(QChar(char16_t(ascii))));
            return true;
        }
        return false;
    }
    // For keys without a character, the code decides: set to 0 by a listener or by the Delete step
    // above, it uses the key up.
    return code == 0 && origCode != 0;
}

// Raises neither KeyDown nor KeyPress; it handles only Escape, the length limit and upper case.
bool DBTextBox::multiKeyPress(QKeyEvent* e) {
    const int16_t ascii = keyAsciiOf(e);
    if (ascii == vk::Escape && edited_) {
        ShowFieldValue();
        return true;
    }
    // Control characters pass untouched, so Backspace still works in a full box.
    if (ascii >= 32) {
        QTextCursor c = txtValueM_->textCursor();
        // A selection would be replaced by the typed character, so the limit stops only plain
        // insertion.
        if (maxLengthM_ > 0 && !c.hasSelection() && txtValueM_->toPlainText().size() >= maxLengthM_)
            return true;
        if (upperCase_ && QChar(char16_t(ascii)).isLower()) {
            c.insertText(QString(QChar(char16_t(ascii))).toUpper());
            return true;
        }
    }
    return false;
}

void DBTextBox::editorFocusIn(QWidget* editor) {
    if (editor == txtValueS_) {
        // Going into the box puts the caret after the text, as it stood before it was
        // scrolled to its beginning for showing.
        if (shownFromStart_) txtValueS_->setCursorPosition(int(txtValueS_->text().size()));
        shownFromStart_ = false;
        if (selectOnEntry_) {
            txtValueS_->setCursorPosition(0);
            txtValueS_->selectAll();
        } else {
            // QLineEdit selects its text by itself when entered with Tab; this drops that
            // selection when SelectOnEntry is off.
            txtValueS_->deselect();
        }
    } else if (selectOnEntry_) {
        txtValueM_->selectAll();
    }
}

void DBTextBox::singleClicked(bool entered) {
    // A click that enters the box gives it what its entry gives (the whole text
    // selected); a 0 shown is typed over, wherever the click lands.
    double value = 1;
    // "0.00" counts as zero too; an empty box does not.
    const QString t = txtValueS_->text().trimmed();
    const bool zero = !t.isEmpty() && readsAsNumber(t, value) && value == 0;
    if ((entered && selectOnEntry_) || zero) {
        txtValueS_->setCursorPosition(0);
        txtValueS_->selectAll();
    }
}

// Nothing is written for a text that was not edited. Formatting comes before saving, so the field
// receives the text as the box then shows it.
void DBTextBox::singleFocusOut() {
    if (!edited_ || multiLine_) return;
    if (!formatString_.isEmpty()) setActiveText(formatted(txtValueS_->text()));
    SaveFieldValue();
}

void DBTextBox::multiFocusOut() {
    if (edited_ && multiLine_) SaveFieldValue();
}

bool DBTextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgBut_) {
        // The button click counts on release of the left button, and is held back while
        // HandleButtonClick is on or the control is disabled.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !handleButtonClick_ &&
            isEnabled())
            emit ButtonClick();
        return false;
    }
    const bool single = watched == txtValueS_;
    if (!single && watched != txtValueM_) return false;
    auto* editor = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            // Tab and Backtab are left to Qt's focus handling and raise no key signals.
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
            return single ? singleKeyPress(ke) : multiKeyPress(ke);
        }
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
            int16_t code = keyCodeOf(ke);
            int16_t shift = shiftOf(ke->modifiers());
            emit KeyUp(code, shift);  // the control's preview of its constituents' keys
            // For the single-line editor KeyUp is raised twice, and changes a listener made the
            // first time are carried into the second.
            if (single) emit KeyUp(code, shift);
            return false;
        }
        case QEvent::FocusIn:
            // A click gives the focus before the press reaches the editor.
            if (single) clickEntering_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            // The editor handles the event first, so that its own caret and selection do not
            // overwrite those set afterwards. Calling event directly goes round the filter, and
            // returning true keeps Qt from delivering it a second time. The cast to QObject is
            // needed because event is protected in QWidget.
            static_cast<QObject*>(editor)->event(event);
            editorFocusIn(editor);
            return true;
        case QEvent::MouseButtonPress: {
            if (!single) return false;
            // Used once and cleared, so only the press that brought the focus counts as an entry;
            // later clicks place the caret as usual.
            const bool entered = clickEntering_;
            clickEntering_ = false;
            // The press itself sets the caret and drops the selection, so selecting the text has
            // to come after it.
            static_cast<QObject*>(editor)->event(event);
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && txtValueS_->hasFocus())
                singleClicked(entered);
            return true;
        }
        case QEvent::FocusOut:
            // The editor finishes losing the focus before the save, because a failed save may give
            // the focus back. The reason is not looked at, so switching to another window saves as
            // well.
            static_cast<QObject*>(editor)->event(event);
            if (single)
                singleFocusOut();
            else
                multiFocusOut();
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- input rules

void DBTextBox::setNumberOnly(bool v) {
    numberOnly_ = v;
    // This also sets the alignment, right when on and left when off, and replaces one set before.
    // ReadProperties applies the stored alignment again for that reason.
    const Qt::Alignment a = qtAlignment(v ? 1 : 0);
    txtValueS_->setAlignment(a);
    txtValueM_->document()->setDefaultTextOption(QTextOption(a));
    notifyChanged(QStringLiteral("NumberOnly"));
}

bool DBTextBox::UpperCase() const {
    return multiLine_ ? upperCase_ : upperCaseInput(txtValueS_);
}

// Both places are set, whatever the mode, so the setting survives a switch between the editors.
void DBTextBox::setUpperCase(bool v) {
    upperCase_ = v;
    setUpperCaseInput(txtValueS_, v);
}

// Returns the length that was asked for; the limit in force may be smaller when the bound column
// is narrower.
int16_t DBTextBox::MaxLength() const {
    return multiLine_ ? maxLengthM_ : ownMaxLength_;
}

void DBTextBox::setMaxLength(int16_t v) {
    if (multiLine_) {
        maxLengthM_ = v;
    } else {
        ownMaxLength_ = v;
        applyTypingLimit();
    }
}

int DBTextBox::fieldWidth() const {
    // The characters a bound text column holds; 0 where that is not known (no field,
    // not a text, a long text, or the width a long text reads as).
    if (!DBDataSource() || DBDataField().isEmpty() || !DBDataSource()->Fields()) return 0;
    const stravon::DBField* f = DBDataSource()->Fields()->find(DBDataField());
    if (!f || !stravon::IsTextDataType(f->DataType())) return 0;
    const int32_t type = f->DataType();
    if (type == stravon::adLongVarChar || type == stravon::adLongVarWChar) return 0;
    const int size = f->Size();
    // A size of 50 gives 50, while 0 and anything from 255 up count as not known.
    return size > 0 && size < 255 ? size : 0;
}

void DBTextBox::applyTypingLimit() {
    // A box takes no more characters than its column holds, whatever it was given.
    const int width = fieldWidth();
    int limit = ownMaxLength_;
    // For a column of 30 characters, a MaxLength of 50 or of 0 becomes 30 and one of 10 stays 10.
    // With the width not known, the own limit applies alone.
    if (width > 0 && (limit <= 0 || limit > width)) limit = width;
    setTypingLimit(txtValueS_, limit);
}

// Another source or field can mean another column width, so the limit is worked out again.
void DBTextBox::bindingChanged() {
    if (!multiLine_) applyTypingLimit();
}

QString DBTextBox::PasswordChar() const {
    return passwordChar_;
}

// Only the first character is kept, and it merely switches masking on: the masking sign on screen
// is the one of the widget style. The multi-line editor is not masked.
void DBTextBox::setPasswordChar(const QString& v) {
    passwordChar_ = v.left(1);
    txtValueS_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

bool DBTextBox::Locked() const {
    return multiLine_ ? txtValueM_->isReadOnly() : txtValueS_->isReadOnly();
}

// Both editors are locked, so a change of mode does not open the text for typing.
void DBTextBox::setLocked(bool v) {
    txtValueS_->setReadOnly(v);
    txtValueM_->setReadOnly(v);
    notifyChanged(QStringLiteral("Locked"));
}

int32_t DBTextBox::SelStart() const {
    if (multiLine_) return txtValueM_->textCursor().selectionStart();
    return lineSelStart(txtValueS_);
}

void DBTextBox::setSelStart(int32_t v) {
    if (multiLine_) {
        QTextCursor c = txtValueM_->textCursor();
        c.setPosition(v);
        txtValueM_->setTextCursor(c);
    } else {
        txtValueS_->setCursorPosition(v);
    }
    notifyChanged(QStringLiteral("SelStart"));
}

int32_t DBTextBox::SelLength() const {
    if (multiLine_) {
        const QTextCursor c = txtValueM_->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    return lineSelLength(txtValueS_);
}

void DBTextBox::setSelLength(int32_t v) {
    // The start is read first, because moving the cursor gives up the old selection.
    const int32_t start = SelStart();
    if (multiLine_) {
        QTextCursor c = txtValueM_->textCursor();
        c.setPosition(start);
        // The anchor stays at the start and the caret moves on: start 2 and length 3 select the
        // positions from 2 to 5.
        c.setPosition(start + v, QTextCursor::KeepAnchor);
        txtValueM_->setTextCursor(c);
    } else {
        txtValueS_->setSelection(start, v);
    }
    notifyChanged(QStringLiteral("SelLength"));
}

// In the multi-line case Qt separates lines with U+2029 instead of a newline.
QString DBTextBox::SelText() const {
    return multiLine_ ? txtValueM_->textCursor().selectedText() : txtValueS_->selectedText();
}

void DBTextBox::setSelText(const QString& v) {
    if (multiLine_)
        txtValueM_->textCursor().insertText(v);
    else
        txtValueS_->insert(v);
    notifyChanged(QStringLiteral("SelText"));
}

void DBTextBox::setUsrMaxValue(const Value& v) {
    usrMaxValue_ = v;
    // Tests the text already shown against the new maximum, at run time and in the single-line
    // editor only.
    if (AmbientUserMode() && !multiLine_) processChange(true);
}

QString DBTextBox::UsrErrMsg() const {
    return lblAtention_->toolTip();
}

void DBTextBox::setUsrErrMsg(const QString& v) {
    lblAtention_->setToolTip(v);
}

void DBTextBox::setUsrErrColor(OleColor v) {
    usrErrColor_ = v;
    setWidgetForeColor(lblAtention_, v);
    if (errorShown_) setLinesColor(v);
}

void DBTextBox::setLinesColor(OleColor c) {
    for (LineShape* l : {lTop_, lBottom_, lRight_}) l->setBorderColor(c);
}

void DBTextBox::SetErrorMark(bool state) {
    // An unchanged state ends here, so typing on with a value that is still too high does not
    // repeat the work.
    if (state == errorShown_) return;
    errorShown_ = state;
    // With a border the lines take the error colour, without one the text does; the stored normal
    // colours are put back when the mark goes.
    if (border_)
        setLinesColor(state ? usrErrColor_ : borderColor_);
    else
        setWidgetForeColor(getTextBox(), state ? usrErrColor_ : textForeColor_);
    lblAtention_->setVisible(state);
    // The extra 90 twips make room for the mark and are added once. Clearing the mark here leaves
    // the width, so the control does not jump while the clerk types; ForceUsrError takes it back.
    if (state && widenedMark_.isEmpty()) {
        widenedMark_ = QStringLiteral("1");
        setWidthTwips(widthTwips() + 90);
        layoutControl();
    }
}

void DBTextBox::ForceUsrError(bool aIsError, const QString& aUsrErrMsg) {
    lblAtention_->setToolTip(aUsrErrMsg);
    SetErrorMark(aIsError);
    // Runs after SetErrorMark, which has just shown or hidden the mark. isHidden asks only for the
    // label's own state, so this also works while the form itself is not on screen.
    if (widenedMark_ == QLatin1String("1") && lblAtention_->isHidden()) {
        widenedMark_.clear();
        setWidthTwips(widthTwips() - 90);
        layoutControl();
    }
}

Value DBTextBox::GetValueAsDate() const {
    return ParseDate(Text());
}

bool DBTextBox::IsDate() const {
    return !GetValueAsDate().isNull();
}

QString DBTextBox::GetFormatDate(const QString& aFormat) const {
    const Value d = GetValueAsDate();
    if (d.isNull()) return QString();
    QString out = corvalt::Format(d, aFormat);
    // Replaces each "/" in the formatted text, so with "." as the regional date separator a
    // remaining "/" becomes ".".
    out.replace(QLatin1Char('/'), corvalt::Regional::current().dateSeparator);
    return out;
}

// ---------------------------------------------------------------- look and layout

void DBTextBox::setShowButton(bool v) {
    showButton_ = v;
    imgBut_->setVisible(v);
    layoutControl();
    notifyChanged(QStringLiteral("ShowButton"));
}

// The multi-line editor has a full rectangle as its frame, the single-line one the three lines.
void DBTextBox::applyBorderVisibility() {
    if (multiLine_) {
        spBorder_->setVisible(border_);
    } else {
        for (LineShape* l : {lTop_, lBottom_, lRight_}) l->setVisible(border_);
    }
}

void DBTextBox::setBorder(bool v) {
    border_ = v;
    applyBorderVisibility();
    layoutControl();
    notifyChanged(QStringLiteral("Border"));
}

void DBTextBox::setBorderColor(OleColor v) {
    borderColor_ = v;
    // While disabled the new colour is only remembered; applyEnabledLook draws with it once the
    // control is enabled again.
    if (isEnabled()) {
        setLinesColor(v);
        spBorder_->setBorderColor(v);
    }
}

void DBTextBox::setBackColor(OleColor v) {
    backColor_ = v;
    setWidgetBackColor(this, v);
    setWidgetBackColor(txtValueS_, v);
    setWidgetBackColor(txtValueM_, v);
    setWidgetBackColor(txtValueM_->viewport(), v);
}

void DBTextBox::applyEnabledLook() {
    const bool on = isEnabled();
    imgBut_->setPixmap(cmdStorage_->icon().pixmap(15, 15, on ? QIcon::Normal : QIcon::Disabled));
    const OleColor c = on ? borderColor_ : OleColor(0x808080);
    setLinesColor(c);
    spBorder_->setBorderColor(c);
}

void DBTextBox::setEnabled(bool v) {
    QWidget::setEnabled(v);
    applyEnabledLook();
    notifyChanged(QStringLiteral("Enabled"));
}

void DBTextBox::changeEvent(QEvent* e) {
    BoundControl::changeEvent(e);
    // The state can also change through a parent, without setEnabled being called here.
    if (e->type() == QEvent::EnabledChange) applyEnabledLook();
    // The single-line height follows the font, so a new font needs a new layout.
    if (e->type() == QEvent::FontChange) layoutControl();
}

QString DBTextBox::Caption() const {
    return lblCaption_->text();
}

void DBTextBox::setCaption(const QString& v) {
    lblCaption_->setText(v);
    layoutControl();
    notifyChanged(QStringLiteral("Caption"));
}

OleColor DBTextBox::ForeColor() const {
    return widgetForeColor(getTextBox());
}

void DBTextBox::setForeColor(OleColor v) {
    // Kept apart from the widget's colour, so that SetErrorMark can restore it after the error
    // colour.
    textForeColor_ = v;
    setWidgetForeColor(getTextBox(), v);
}

OleColor DBTextBox::ForeColorCaption() const {
    return widgetForeColor(lblCaption_);
}

void DBTextBox::setForeColorCaption(OleColor v) {
    setWidgetForeColor(lblCaption_, v);
}

int16_t DBTextBox::Alignment() const {
    if (multiLine_) return alignmentOf(txtValueM_->document()->defaultTextOption().alignment());
    return alignmentOf(txtValueS_->alignment());
}

void DBTextBox::setAlignment(int16_t v) {
    txtValueS_->setAlignment(qtAlignment(v));
    txtValueM_->document()->setDefaultTextOption(QTextOption(qtAlignment(v)));
}

QFont DBTextBox::Font() const {
    return lblCaption_->font();
}

void DBTextBox::setFont(const std::optional<QFont>& f) {
    userFont_ = f;
    // The editors and the caption inherit this font; the "!" mark keeps the one given to it in the
    // constructor. Without a font the control follows its container again.
    QWidget::setFont(f ? *f : QFont());
    layoutControl();
}

void DBTextBox::setWidthEditor(float v) {
    // The multi-line editor fills the control, so a fixed width has no meaning there.
    if (multiLine_) {
        widthEditor_ = 0;
        return;
    }
    widthEditor_ = v;
    layoutControl();
}

void DBTextBox::setMultiLine(bool v) {
    // Set before the text is copied, so that onMultiChanged accepts the change and getTextBox
    // answers for the new mode.
    multiLine_ = v;
    if (v) {
        const bool was = programSet_;
        // The copied text counts as set by the program, so the shape check does not turn it back;
        // the old flag returns afterwards.
        programSet_ = true;
        txtValueM_->setPlainText(txtValueS_->text());
        programSet_ = was;
        txtValueS_->hide();
        txtValueS_->setFocusPolicy(Qt::NoFocus);
        txtValueM_->setFocusPolicy(Qt::StrongFocus);
        txtValueM_->show();
        setFocusProxy(txtValueM_);
    } else {
        const bool was = programSet_;
        programSet_ = true;
        txtValueS_->setText(txtValueM_->toPlainText());
        programSet_ = was;
        txtValueM_->hide();
        txtValueM_->setFocusPolicy(Qt::NoFocus);
        txtValueS_->setFocusPolicy(Qt::StrongFocus);
        txtValueS_->show();
        setFocusProxy(txtValueS_);
        // If the line edit already held the same text, no textChanged came, so the check against
        // the maximum is run explicitly.
        processChange(true);
    }
    spBorder_->setVisible(v);
    for (LineShape* l : {lTop_, lBottom_, lRight_}) l->setVisible(!v);
    layoutControl();
}

void DBTextBox::setUserMsg(const QString& v) {
    userMsg_ = v;
    notifyChanged(QStringLiteral("UserMsg"));
}

QString DBTextBox::Tag() const {
    return multiLine_ ? tagM_ : tagS_;
}

void DBTextBox::setTag(const QString& v) {
    if (multiLine_)
        tagM_ = v;
    else
        tagS_ = v;
}

QWidget* DBTextBox::getTextBox() const {
    return multiLine_ ? static_cast<QWidget*>(txtValueM_) : static_cast<QWidget*>(txtValueS_);
}

void DBTextBox::layoutControl() {
    double W = std::max(widthTwips(), 100);
    double H = heightTwips();
    const QFontMetrics fm(font());
    const double textH = twips(fm.height());
    const double butH = 225;
    if (multiLine_) {
        setSizeTwips(int(W), int(H));
        lblCaption_->adjustSize();
        lblCaption_->move(0, 0);
        spBorder_->setRectTwips(0, 0, W, H);
        // A button that is not shown is placed beyond the right edge.
        placeTwips(imgBut_, showButton_ ? W - 225 : W + 45, H - butH, 225, 225);
        placeTwips(txtValueM_, 15, 15, W - 30, H - 30);
        return;
    }
    lblCaption_->adjustSize();
    const double capW = lblCaption_->text().isEmpty()
                            ? 0
                            : twips(QFontMetrics(lblCaption_->font()).horizontalAdvance(lblCaption_->text()));
    const double capH = twips(lblCaption_->height());
    // The control grows when its caption does not fit: a caption of 900 twips in a width of 600
    // makes it 1000 wide.
    if (capW + 100 > W) W = capW + 100;
    // The height follows from the font, whatever height was given: a text height of 240 makes 255
    // with a border.
    H = border_ ? textH + 15 : textH;
    setSizeTwips(int(W), int(H));
    // The right edge still free, moved left by each part placed there. With a width of 3000, mark
    // and button together leave 3000 - 90 - 30 - 225 = 2655, the button alone 2775.
    double room = W;
    if (widenedMark_ == QLatin1String("1")) {
        lblAtention_->adjustSize();
        placeTwips(lblAtention_, room - 130, H - 15 - twips(lblAtention_->height()),
                   twips(lblAtention_->width()), twips(lblAtention_->height()));
        room -= 90;
        if (showButton_) room -= 30;
    }
    if (showButton_) {
        room -= 225;
        placeTwips(imgBut_, room, H - butH, 225, 225);
    } else {
        placeTwips(imgBut_, W + 45, H - butH, 225, 225);
    }
    double capEnd = 0;
    if (!lblCaption_->text().isEmpty()) capEnd = std::round(capW + 45);
    placeTwips(lblCaption_, 0, H - capH, capW, capH);
    double editorLeft, editorWidth;
    // A fixed editor width is counted from the right: room 3000 and width 1200 put the editor at
    // 1785 and the lines at 1770. Otherwise the editor fills what the caption leaves: for a
    // caption of 500, capEnd is 545, the editor starts at 560 and is 2425 wide.
    if (widthEditor_ != 0) {
        editorLeft = room - widthEditor_ - 15;
        editorWidth = widthEditor_;
        capEnd = std::round(editorLeft - 15);
    } else {
        editorLeft = capEnd + 15;
        editorWidth = room - 15 - (capEnd + 15);
    }
    placeTwips(txtValueS_, editorLeft, 0, editorWidth, textH);
    if (border_) {
        lTop_->setLine(capEnd, H - 45, capEnd, H);
        // In both cases this comes to room - 15: 1770 + 1200 + 15 and 545 + 2425 + 15 are both
        // 2985.
        const double x = capEnd + editorWidth + 15;
        lBottom_->setLine(capEnd, H - 15, x, H - 15);
        lRight_->setLine(x, H - 45, x, H);
    }
}

// ---------------------------------------------------------------- stored properties

void DBTextBox::InitProperties(const QString& containerName) {
    setBorder(true);
    borderColor_ = ole::Blue;
    // The border colour was set without its setter, so the lines are coloured here.
    applyEnabledLook();
    setCaption(containerName);
    handleButtonClick_ = false;
    setFont(std::nullopt);
    selectOnEntry_ = true;
}

void DBTextBox::ReadProperties(const PropertyBag& bag) {
    // Has to come first: the length limit, the text and the text colour go to the editor that is
    // active when they are read.
    setMultiLine(bag.ReadProperty("MultiLine", Value(false)).toBool());
    formatString_ = bag.ReadProperty("FormatString", Value("")).toText();
    // FormatString is stored without its setter, which would format the text shown now, so the
    // point position is derived here by the same rule.
    formatDotPos_ = int16_t(formatString_.indexOf(QLatin1Char('.')) + 1);
    selectOnEntry_ = bag.ReadProperty("SelectOnEntry", Value(true)).toBool();
    usrMaxValue_ = bag.ReadProperty("UsrMaxValue", Value(int32_t(0)));
    usrErrColor_ = OleColor(bag.ReadProperty("UsrErrColor", Value(int32_t(255))).toInt32());
    setWidgetForeColor(lblAtention_, usrErrColor_);
    lblAtention_->setToolTip(bag.ReadProperty("UsrErrMsg", Value("")).toText());
    widthEditor_ = bag.ReadProperty("WidthEditor", Value(0.0f)).toSingle();
    setLocked(bag.ReadProperty("Locked", Value(false)).toBool());
    showButton_ = bag.ReadProperty("ShowButton", Value(false)).toBool();
    imgBut_->setVisible(showButton_);
    setDBDataField(bag.ReadProperty("DBDataField", Value("")).toText());
    setBackColor(OleColor(bag.ReadProperty("BackColor", Value(int32_t(ole::InfoBackground))).toInt32()));
    QWidget::setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    lblCaption_->setText(bag.ReadProperty("Caption", Value("Caption")).toText());
    handleEvents_ = bag.ReadProperty("HandleEvents", Value(false)).toBool();
    setAlignment(bag.ReadProperty("Alignment", Value(int16_t(0))).toInt16());
    borderColor_ = OleColor(bag.ReadProperty("BorderColor", Value(int32_t(ole::Blue))).toInt32());
    setEnabled(bag.ReadProperty("Enabled", Value(true)).toBool());
    // setMultiLine shows the frame of its mode whatever Border says, so the stored border is
    // applied after it.
    setBorder(bag.ReadProperty("Border", Value(true)).toBool());
    handleButtonClick_ = bag.ReadProperty("HandleButtonClick", Value(false)).toBool();
    setMaxLength(bag.ReadProperty("MaxLength", Value(int16_t(0))).toInt16());
    setNumberOnly(bag.ReadProperty("NumberOnly", Value(false)).toBool());
    setUserMsg(bag.ReadProperty("UserMsg", Value("")).toText());
    setFont(fontOf(bag.ReadProperty("Font")));
    setForeColorCaption(
        OleColor(bag.ReadProperty("ForeColorCaption", Value(int32_t(ForeColorCaption()))).toInt32()));
    // The stored text goes in as it is, without formatting. NumberOnly and UsrMaxValue are already
    // read, so the change can be checked against the maximum.
    setActiveText(bag.ReadProperty("Text", Value("")).toText());
    const OleColor fore = OleColor(bag.ReadProperty("ForeColor", Value(int32_t(ForeColor()))).toInt32());
    textForeColor_ = fore;
    setWidgetForeColor(getTextBox(), fore);
    // setNumberOnly above has replaced the alignment, so the stored one is applied again.
    const Qt::Alignment a = qtAlignment(bag.ReadProperty("Alignment", Value(int16_t(0))).toInt16());
    if (multiLine_)
        txtValueM_->document()->setDefaultTextOption(QTextOption(a));
    else
        txtValueS_->setAlignment(a);
    txtValueS_->setFocusPolicy(multiLine_ ? Qt::NoFocus : Qt::StrongFocus);
    txtValueM_->setFocusPolicy(multiLine_ ? Qt::StrongFocus : Qt::NoFocus);
    if (bag.ReadProperty("UpperCase", Value(false)).toBool()) setUpperCase(true);
    // Editor width, button and caption were partly set without their setters, so one layout at the
    // end takes them all in.
    layoutControl();
}

// Where a default is given it equals the one in ReadProperties; the two have to change together.
// The two text colours have none, since reading falls back to the colour the widget has at that
// moment.
void DBTextBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("DBDataField", Value(DBDataField()), Value(""));
    bag.WriteProperty("BackColor", Value(int32_t(backColor_)), Value(int32_t(ole::InfoBackground)));
    bag.WriteProperty("Enabled", Value(isEnabled()), Value(true));
    bag.WriteProperty("ShowButton", Value(showButton_), Value(false));
    bag.WriteProperty("Caption", Value(Caption()), Value("Caption"));
    bag.WriteProperty("Locked", Value(Locked()), Value(false));
    bag.WriteProperty("Text", Value(Text()), Value(""));
    bag.WriteProperty("HandleEvents", Value(handleEvents_), Value(false));
    bag.WriteProperty("Alignment", Value(Alignment()), Value(int16_t(0)));
    bag.WriteProperty("Border", Value(border_), Value(true));
    bag.WriteProperty("HandleButtonClick", Value(handleButtonClick_), Value(false));
    bag.WriteProperty("MaxLength", Value(MaxLength()), Value(int16_t(0)));
    bag.WriteProperty("NumberOnly", Value(numberOnly_), Value(false));
    bag.WriteProperty("UpperCase", Value(UpperCase()), Value(false));
    bag.WriteProperty("UserMsg", Value(userMsg_), Value(""));
    bag.WriteProperty("IsUserFont", Value(userFont_.has_value()));
    // Written only for a font of the control's own, so that one without it goes on following its
    // container after loading.
    if (userFont_) bag.WriteProperty("Font", fontValue(Font()));
    bag.WriteProperty("ForeColorCaption", Value(int32_t(ForeColorCaption())));
    bag.WriteProperty("ForeColor", Value(int32_t(ForeColor())));
    bag.WriteProperty("MultiLine", Value(multiLine_), Value(false));
    bag.WriteProperty("BorderColor", Value(int32_t(borderColor_)), Value(int32_t(ole::Blue)));
    bag.WriteProperty("WidthEditor", Value(widthEditor_), Value(0.0f));
    bag.WriteProperty("FormatString", Value(formatString_), Value(""));
    bag.WriteProperty("SelectOnEntry", Value(selectOnEntry_), Value(true));
    bag.WriteProperty("UsrErrMsg", Value(UsrErrMsg()), Value(""));
    bag.WriteProperty("UsrMaxValue", usrMaxValue_, Value(int32_t(0)));
    bag.WriteProperty("UsrErrColor", Value(int32_t(usrErrColor_)), Value(int32_t(255)));
}

}  // namespace fernholt
