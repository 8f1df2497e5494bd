/*
 * Typed text and outside setText calls reach taken, which parses them into the value, while
 * setValue goes from value to text. Both display through showAs, whose flag keeps the shown form
 * from being parsed back. Focus switches a writable, formatted box to the full number; losing
 * focus or turning read-only restores the format.
 */
#include "paysums/RealSFNumberBox.h"

#include <QEvent>

#include "platform/value/Value.h"
#include "shell/modGenerals.h"

namespace corvalt::paysums::realsf {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { taken(t); });
}

void NumberBox::setDisplay(const BoxFormat& display) {
    format_ = display.format;
    setMaxLength(display.maxLength > 0 ? display.maxLength : 32767);
    if (!full_ && !format_.isEmpty()) showAs(empty_ ? QString() : ShownText(value_, format_));
}

void NumberBox::setValue(const corvalt::Value& v) {
    const bool none = v.isNull() || v.isEmpty();
    const double d = none ? 0.0 : v.toDouble();
    value_ = d;
    empty_ = none;
    if (full_) showAs(none ? QString() : SqlNumber(d));
    else showAs(none ? QString() : ShownText(d, format_));
}

void NumberBox::taken(const QString& text) {
    // Parsing the text showAs sets would overwrite the full value: 1234.56 shown whole would lose
    // its .56.
    if (showing_) return;
    value_ = modGenerals::ValRegional(text);
    empty_ = text.isEmpty();
    // A text given while the clerk is not in the box is shown by the format at once.
    if (!full_ && !format_.isEmpty()) showAs(empty_ ? QString() : ShownText(value_, format_));
}

void NumberBox::showAs(const QString& text) {
    const bool was = showing_;
    showing_ = true;
    QLineEdit::setText(text);
    showing_ = was;
}

void NumberBox::focusInEvent(QFocusEvent* e) {
    if (!isReadOnly() && !format_.isEmpty()) {
        full_ = true;
        showAs(empty_ ? QString() : SqlNumber(value_));
    }
    // Runs after the text swap because it selects all on tab focus, and a later setText would drop
    // that selection.
    QLineEdit::focusInEvent(e);
}

void NumberBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    leaveFull();
}

// A box made read-only while the clerk is in it (a save, a cancel) shows its format again.
void NumberBox::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange && isReadOnly()) leaveFull();
}

void NumberBox::leaveFull() {
    // Focus loss after a read-only change finds the format already restored.
    if (!full_) return;
    full_ = false;
    if (!format_.isEmpty()) showAs(empty_ ? QString() : ShownText(value_, format_));
}

double BoxNumber(const QWidget* w) {
    // Tested before its base class QLineEdit, so the held value is read, not the formatted text.
    if (auto* n = qobject_cast<const NumberBox*>(w)) return n->Value();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return modGenerals::ValRegional(e->text());
    return 0.0;
}

}  // namespace corvalt::paysums::realsf
