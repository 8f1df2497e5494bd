// TextDate ("Zenthor.TextDate"): a date typed as day, month and year in the
// boxes tx_date(0), tx_date(1) and tx_date(2), with the separator Mark between
// them. A window puts a date in with CDateYMD and reads it back as text
// (CDateYMD, GetCDateYMD) or as a date (GetDate).
#pragma once

#include "controls/text/TextFrame.h"
#include "platform/value/Value.h"

namespace zenthor {

class TextDate : public TextFrame {
    Q_OBJECT
public:
    explicit TextDate(QWidget* parent = nullptr);

    static constexpr const char* Identifier = "Zenthor.TextDate";

    // Fills the boxes from a text of the form YYYY-MM-DD (any separators).
    void setCDateYMD(const QString& s);
    // Year, month and day joined by the Mark ("2005/01/31").
    QString CDateYMD() const;
    // "YYYY-MM-DD" from the box texts, or "    -  -  " when they form no valid date.
    // A box that is not a number raises type mismatch (13).
    QString GetCDateYMD() const;
    // The date of the boxes. A box that is not a number raises type mismatch (13).
    // A date that does not exist shows `aMsg` when `aWithMsg` is True (titled `aDescr`
    // in the look Quorvface, "Atentie" otherwise) and raises error 13 with the text
    // `aMsg`, so that no caller takes a made-up date for the one typed.
    corvalt::Date GetDate(bool aWithMsg, const QString& aMsg = QStringLiteral("Data este incorecta ..."),
                          const QString& aDescr = QString());

    // The flag that gates the automatic moves between boxes; it shows or hides nothing.
    bool VisibleFlag() const { return visibleFlag_; }
    void setVisibleFlag(bool v) { visibleFlag_ = v; }

    void setAppearance(BoxAppearanceConst v) override;
    void setBorderStyle(BoxBorderStyleConst v) override;
    void setStyle(BoxStyleConst v) override;

    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

protected:
    void doLayout() override;
    bool boxKeyPress(int i, QKeyEvent* e) override;
    void boxFocusIn(int i, Qt::FocusReason reason) override;
    void boxFocusOut(int i) override;
    void boxTextChanged(int i) override;
    void boxClicked(int i, bool entered) override;
    void frameClicked() override;

private:
    // True when the boxes hold a date that exists; a box that is not a number raises 13.
    bool validDate(corvalt::Date& out) const;

    bool visibleFlag_ = true;
    QString storedDateText_;
};

}  // namespace zenthor
