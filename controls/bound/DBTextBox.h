// DBTextBox ("Fernholt.DBTextBox"): the text editor of the system. Bound to a
// DBRecordset it shows one field of the current record, follows the recordset
// as one of its listeners and writes the edited text back into the field when
// its editor loses the focus.
//
// Constituents (object names): txtValueS (single-line editor), txtValueM
// (multi-line editor, hidden at start), lblCaption, lblAtention (the "!" error
// mark), imgBut (the button), spBorder (the multi-line frame), lTop, lBottom,
// lRight (the single-line underline and its ticks), cmdStorage (holds the
// button's pictures, never visible).
//
// Events are Qt signals with their arguments by reference, raised before the
// control acts on the input: a handler that sets KeyCode or KeyAscii to 0
// switches the control's own reaction off (connect them directly, not queued).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

#include "controls/bound/BoundControl.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Shapes.h"

namespace fernholt {

using corvalt::widgets::OleColor;

class DBTextBox : public BoundControl {
    Q_OBJECT
public:
    explicit DBTextBox(QWidget* parent = nullptr);
    ~DBTextBox() override;

    static constexpr const char* Identifier = "Fernholt.DBTextBox";

    // Value flow.
    QString Text() const;
    // Formatted with FormatString first when one is set; shown as it results, also
    // when it does not fit the shape of FormatString.
    void setText(const QString& v);
    const QString& FormatString() const { return formatString_; }
    void setFormatString(const QString& v);
    bool NeedSave() const { return edited_; }
    bool HandleEvents() const { return handleEvents_; }
    void setHandleEvents(bool v) { handleEvents_ = v; }
    bool HandleButtonClick() const { return handleButtonClick_; }
    void setHandleButtonClick(bool v) { handleButtonClick_ = v; }

    // Input rules and validation.
    bool NumberOnly() const { return numberOnly_; }
    void setNumberOnly(bool v);
    bool UpperCase() const;
    void setUpperCase(bool v);
    int16_t MaxLength() const;
    void setMaxLength(int16_t v);
    QString PasswordChar() const;
    void setPasswordChar(const QString& v);
    bool Locked() const;
    void setLocked(bool v);
    bool SelectOnEntry() const { return selectOnEntry_; }
    void setSelectOnEntry(bool v) { selectOnEntry_ = v; }
    int32_t SelStart() const;
    void setSelStart(int32_t v);
    int32_t SelLength() const;
    void setSelLength(int32_t v);
    QString SelText() const;
    void setSelText(const QString& v);
    const corvalt::Value& UsrMaxValue() const { return usrMaxValue_; }
    void setUsrMaxValue(const corvalt::Value& v);
    QString UsrErrMsg() const;
    void setUsrErrMsg(const QString& v);
    OleColor UsrErrColor() const { return usrErrColor_; }
    void setUsrErrColor(OleColor v);
    void ForceUsrError(bool aIsError, const QString& aUsrErrMsg = QString());
    // The text read as a day-month-year date, or Null.
    corvalt::Value GetValueAsDate() const;
    bool IsDate() const;
    QString GetFormatDate(const QString& aFormat = QStringLiteral("dd/mm/yyyy")) const;

    // Layout and look.
    bool ShowButton() const { return showButton_; }
    void setShowButton(bool v);
    bool Border() const { return border_; }
    void setBorder(bool v);
    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor v);
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor v);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool v);
    QString Caption() const;
    void setCaption(const QString& v);
    OleColor ForeColor() const;
    void setForeColor(OleColor v);
    OleColor ForeColorCaption() const;
    void setForeColorCaption(OleColor v);
    int16_t Alignment() const;
    void setAlignment(int16_t v);
    QFont Font() const;
    // Nothing gives the control the container's font.
    void setFont(const std::optional<QFont>& f);
    float WidthEditor() const { return widthEditor_; }
    void setWidthEditor(float v);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    const QString& UserMsg() const { return userMsg_; }
    void setUserMsg(const QString& v);
    QString Tag() const;
    void setTag(const QString& v);
    // The active editor.
    QWidget* getTextBox() const;

    // Whether the error mark is shown.
    bool ErrorShown() const { return errorShown_; }

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

signals:
    void Change();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void ButtonClick();

protected:
    void ShowFieldValue() override;
    void showNoSource() override;
    void bindingChanged() override;
    bool hasPendingEdit() const override { return edited_; }
    void prepareCommit() override;
    corvalt::Value pendingValue() const override { return corvalt::Value(Text()); }
    void pendingWritten() override { edited_ = false; }

    void layoutControl() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    bool activeIsMulti() const { return multiLine_; }
    void setActiveText(const QString& text);
    void setEditorText(QLineEdit* e, const QString& text);
    // The change processing of txtValueS; `asIfChanged` when the text did not change.
    void processChange(bool asIfChanged);
    void onSingleChanged();
    void onMultiChanged();
    bool singleKeyPress(QKeyEvent* e);
    bool multiKeyPress(QKeyEvent* e);
    void editorFocusIn(QWidget* editor);
    void singleFocusOut();
    void multiFocusOut();
    // The write back; False when the field refused the text.
    bool SaveFieldValue();
    QString formatted(const QString& text) const;
    void SetErrorMark(bool state);
    void applyEnabledLook();
    void applyBorderVisibility();
    int fieldWidth() const;
    void applyTypingLimit();
    void setLinesColor(OleColor c);
    // The position, from 1, of the text's decimal point: the first "." or regional
    // decimal separator; 0 when it has none.
    static int dotPosition(const QString& t);
    static bool isDecimalPoint(QChar c);
    // A click in the single-line editor, after it has placed its caret.
    void singleClicked(bool entered);

    QLineEdit* txtValueS_;
    QPlainTextEdit* txtValueM_;
    QLabel* lblCaption_;
    QLabel* lblAtention_;
    QLabel* imgBut_;
    corvalt::widgets::RectShape* spBorder_;
    corvalt::widgets::LineShape* lTop_;
    corvalt::widgets::LineShape* lBottom_;
    corvalt::widgets::LineShape* lRight_;
    QPushButton* cmdStorage_;

    QString formatString_;
    int16_t formatDotPos_ = 0;
    bool edited_ = false;
    bool handleEvents_ = false;
    bool handleButtonClick_ = false;
    bool multiLine_ = false;
    bool numberOnly_ = false;
    bool selectOnEntry_ = true;
    QString lastText_;
    QString tagS_;
    QString tagM_;
    int caretMemory_ = 0;
    corvalt::Value usrMaxValue_;
    bool errorShown_ = false;
    QString widenedMark_;
    OleColor textForeColor_ = 0;
    OleColor usrErrColor_ = corvalt::widgets::ole::Red;
    bool showButton_ = false;
    bool border_ = false;
    int16_t ownMaxLength_ = 0;  // the maximum length the box was given (0: none)
    OleColor borderColor_ = corvalt::widgets::ole::Blue;
    OleColor backColor_ = corvalt::widgets::ole::InfoBackground;
    float widthEditor_ = 0;
    std::optional<QFont> userFont_;
    QString userMsg_;
    QString passwordChar_;
    int16_t maxLengthM_ = 0;
    bool upperCase_ = false;
    bool programSet_ = false;
    bool shownFromStart_ = false;  // a value set while unfocused shows its beginning
    bool saving_ = false;
    // A click is giving the single-line editor the focus, until the press reaches it.
    bool clickEntering_ = false;
};

}  // namespace fernholt
