// The number box of the per-activity window's detail panels.
#pragma once

#include <QLineEdit>

#include "paysums/frmC_RealSFViews.h"

class QEvent;
class QFocusEvent;
class QWidget;

namespace corvalt {
class Value;
}

namespace corvalt::paysums::realsf {

// A number box of the detail panels. It keeps the value apart from the text it shows:
// the text follows the box's format (an amount whole, a rate with its decimals), the
// value stays as it was given or typed, in full, and is what the rules and the saves
// read. While the clerk edits the box it shows the full value.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);
    // The format and the maximum number of characters.
    void setDisplay(const BoxFormat& display);
    const QString& Format() const { return format_; }
    // The value held; 0 for an empty box.
    double Value() const { return value_; }
    // Null empties the box.
    void setValue(const corvalt::Value& v);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void leaveFull();
    void taken(const QString& text);
    void showAs(const QString& text);

    QString format_;
    double value_ = 0;
    bool empty_ = true;
    bool full_ = false;     // the full value is shown while the clerk edits
    bool showing_ = false;  // the box itself is changing its text
};

// The number a box holds: a number box's value, the leading number of another text
// box's text, 0 for anything else.
double BoxNumber(const QWidget* w);

}  // namespace corvalt::paysums::realsf
