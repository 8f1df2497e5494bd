// TextNrFormat ("Zenthor.TextNrFormat"): a number with a fixed count of
// decimals, typed as an integer part in tx_NrFm(0), the decimal mark
// lb_mark(0) and the decimals in tx_NrFm(1), aligned to the right edge.
// A window puts the value in and reads it back as text through Text.
// The value text keeps the Mark ("." by default, as the windows write and read their
// numbers); the mark drawn between the boxes is the regional decimal separator when
// the Mark is the decimal point, so that the box shows its number as the grids and
// the bound text boxes show theirs.
#pragma once

#include "controls/text/TextFrame.h"

namespace zenthor {

class TextNrFormat : public TextFrame {
    Q_OBJECT
public:
    explicit TextNrFormat(QWidget* parent = nullptr);

    static constexpr const char* Identifier = "Zenthor.TextNrFormat";

    // Splits a number text into the boxes.
    void setText(const QString& s);
    // The value text.
    QString Text() const { return valueText_; }

    int16_t DecimalPlaces() const { return decimalPlaces_; }
    void setDecimalPlaces(int16_t v);
    int16_t MaxLength() const { return maxLength_; }
    void setMaxLength(int16_t v);
    void setMark(const QString& v) override;
    // The mark drawn between the boxes.
    QString ShownMark() const;

    bool AllowNegative() const { return allowNegative_; }
    void setAllowNegative(bool v) { allowNegative_ = v; }
    bool SelectOnEntry() const { return selectOnEntry_; }
    void setSelectOnEntry(bool v) { selectOnEntry_ = v; }
    // Stored and returned only.
    bool NumberOnly() const { return numberOnly_; }
    void setNumberOnly(bool v) { numberOnly_ = v; }
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& v) { formatString_ = v; }
    int16_t Alignment() const { return alignment_; }
    void setAlignment(int16_t v) { alignment_ = v; }

    BoxBorderStyleConst BorderStyle() const override { return frameBorder_; }
    void setAppearance(BoxAppearanceConst v) override;
    void setBorderStyle(BoxBorderStyleConst v) override;
    void setStyle(BoxStyleConst v) override;

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

    // Entry state, for the window and tests: set while the first edit of the integer
    // part still resets the decimals.
    bool OnEntry() const { return onEntry_; }

protected:
    void doLayout() override;
    bool boxKeyPress(int i, QKeyEvent* e) override;
    bool boxKeyRelease(int i, QKeyEvent* e) override;
    void boxFocusIn(int i, Qt::FocusReason reason) override;
    void boxFocusOut(int i) override;
    void boxTextChanged(int i) override;
    void boxClicked(int i, bool entered) override;
    void controlEntered() override;
    void controlLeft() override;

private:
    void upkeepValueText();
    void restoreDecimalColors();
    void resetDecimals();
    // The selection look on the mark and the decimals: with the integer text
    // selected, the whole number looks selected.
    void showDecimalsSelected();
    // Ctrl+A: the whole number selected, the next digit starts a new one.
    void selectNumber();
    // The decimal mark typed: ".", the Mark, or the regional decimal separator.
    bool isDecimalKey(int16_t ascii) const;
    void fillDecimals();
    void applyLimits();
    bool decimalsShown() const { return decimalPlaces_ > 0; }
    int integerLimit() const { return integerLimit_; }
    // Whether a typed character goes in (true) or is dropped.
    bool acceptChar(int i, int16_t ascii);

    QString valueText_;
    int16_t decimalPlaces_ = 0;
    int16_t maxLength_ = 0;
    int integerLimit_ = 0;
    bool allowNegative_ = false;
    bool selectOnEntry_ = false;
    bool numberOnly_ = false;
    QString formatString_;
    int16_t alignment_ = 0;
    bool onEntry_ = false;
    int32_t lastNavKey_ = 0;
    // The part whose next character is the first typed since it took the focus or
    // was clicked (-1: none): a part holding only zeros is typed over by it.
    int freshPart_ = -1;
};

}  // namespace zenthor
