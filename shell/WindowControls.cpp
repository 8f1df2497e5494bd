/*
 * Reads and writes one property of a window's control, found by object name, whatever the
 * control's class. Get and Set look the control up through controlFor and hand it to the helpers
 * read and write, which try the known classes in turn. A helper answers false for a property the
 * control lacks, while BadValue marks a value it refuses. Get and Set turn these, and conversion
 * errors, into an Error whose text names window, control and property. The object keeps just a
 * bare window pointer, so the control is looked up anew at each Get or Set.
 */
#include "shell/WindowControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBLabel.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "controls/text/TextTime.h"
#include "platform/value/Error.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

using corvalt::Value;
using P = WindowControls::Property;

namespace {

// The source given with the errors raised here.
const QString kSource = QStringLiteral("WindowControls");

// A value the control cannot take.
struct BadValue {};

// Accepts 0, 1 and 2; a 3 or a -1 throws BadValue, which Set reports as 380. The range is checked
// before narrowing, so a large number cannot wrap into a valid state.
int16_t checkState(const Value& v) {
    const int n = v.toInt32();
    if (n < 0 || n > 2) throw BadValue{};
    return int16_t(n);
}

// A plain cast would not do: Qt numbers the partial state 1 and the checked state 2, the reverse
// of the numbers used here. stateOf is the inverse and must change together with this.
Qt::CheckState qtState(int16_t n) {
    return n == 1 ? Qt::Checked : (n == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

int16_t stateOf(Qt::CheckState s) {
    return s == Qt::Checked ? 1 : (s == Qt::PartiallyChecked ? 2 : 0);
}

// Null and empty give an empty text, which the date box receives in place of a date.
QString dateText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    return v.toDate().toIso();
}

QString timeText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    int h = 0, m = 0, s = 0;
    // Only the time of day is used; a value at five past seven and nine seconds gives "07:05:09",
    // whatever its date.
    v.toDate().hms(h, m, s);
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

// Brings an item's data, stored in whatever form, to a Value: none becomes Null, a stored Value
// comes back as it is, and a number becomes an int32.
Value fromItemData(const QVariant& d) {
    if (!d.isValid() || d.isNull()) return Value::null();
    if (d.metaType() == QMetaType::fromType<Value>()) return d.value<Value>();
    bool ok = false;
    const int n = d.toInt(&ok);
    // Text made of digits stays text, so that "007" is not turned into 7.
    if (ok && d.typeId() != QMetaType::QString) return Value(int32_t(n));
    return Value(d.toString());
}

// Returns the first item whose data has the same text as the code, so a numeric 7 finds an item
// storing "7". Null and empty match nothing, and items without data are passed over.
int findItemData(const QComboBox* c, const Value& v) {
    if (v.isNull() || v.isEmpty()) return -1;
    for (int i = 0; i < c->count(); ++i) {
        const Value item = fromItemData(c->itemData(i));
        if (!item.isNull() && item.toText() == v.toText()) return i;
    }
    return -1;
}

// The property of the control as a value; false when the control has no such property.
bool read(QWidget* w, P p, Value& out) {
    if (p == P::Visible) {
        out = Value(!w->isHidden());
        return true;
    }
    if (p == P::Enabled) {
        // Qt sets this attribute when the widget itself is disabled; isEnabled() would also be
        // false because of a disabled parent.
        out = Value(!w->testAttribute(Qt::WA_ForceDisabled));
        return true;
    }
    if (auto* c = qobject_cast<fernholt::DBTextBox*>(w)) {
        if (p != P::Text) return false;
        out = Value(c->Text());
    } else if (auto* c = qobject_cast<fernholt::DBComboBox*>(w)) {
        if (p == P::ID)
            out = c->ID();
        else if (p == P::Value)
            out = Value(c->Value());
        else
            return false;
    } else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) {
        if (p != P::Value) return false;
        out = Value(c->Value());
    } else if (auto* c = qobject_cast<fernholt::DBLabel*>(w)) {
        if (p != P::Text) return false;
        out = Value(c->Caption());
    } else if (auto* c = qobject_cast<zenthor::TextNrFormat*>(w)) {
        if (p != P::Text) return false;
        out = Value(c->Text());
    } else if (auto* c = qobject_cast<zenthor::TextDate*>(w)) {
        if (p == P::Text)
            out = Value(c->CDateYMD());
        else if (p == P::Value)
            out = Value(c->GetDate(false));
        else
            return false;
    } else if (auto* c = qobject_cast<zenthor::TextTime*>(w)) {
        if (p == P::Text)
            out = Value(c->CTimeHMS());
        else if (p == P::Value)
            out = c->GetTime(false);
        else
            return false;
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        if (p != P::Value) return false;
        out = Value(stateOf(c->checkState()));
    } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {
        // QCheckBox is a QAbstractButton too, so its branch has to stand before this one or it
        // would read as a Boolean. A button that is not checkable has no Value.
        if (p != P::Value || !c->isCheckable()) return false;
        out = Value(c->isChecked());
    } else if (auto* c = qobject_cast<QLabel*>(w)) {
        if (p != P::Text) return false;
        out = Value(c->text());
    } else if (auto* c = qobject_cast<QLineEdit*>(w)) {
        if (p != P::Text) return false;
        out = Value(c->text());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (p == P::Text)
            out = Value(c->currentText());
        else if (p == P::ID)
            out = c->currentIndex() < 0 ? Value::null() : fromItemData(c->currentData());
        else
            return false;
    } else {
        // A widget of no listed class still has Visible and Enabled, handled above; its other
        // properties end as error 438.
        return false;
    }
    return true;
}

// QWidget::setEnabled is not virtual, so the call must go through the control's own type to reach
// a setEnabled that type declares. The result tells whether the widget was of type T.
template <class T>
bool setEnabledAs(QWidget* w, bool on) {
    auto* c = qobject_cast<T*>(w);
    if (!c) return false;
    c->setEnabled(on);
    return true;
}

// Writes the property; false when the control has no such property. A value the
// control cannot take throws BadValue (or the conversion's own error).
bool write(QWidget* w, P p, const Value& v) {
    if (p == P::Visible) {
        w->setVisible(v.toBool());
        return true;
    }
    if (p == P::Enabled) {
        // The chain stops at the first type that matches; the plain QWidget switch is used when
        // none does.
        const bool on = v.toBool();
        // The controls' own switches keep their parts and look in step.
        if (!setEnabledAs<fernholt::DBTextBox>(w, on) && !setEnabledAs<fernholt::DBComboBox>(w, on) &&
            !setEnabledAs<fernholt::DBCheckBox>(w, on) && !setEnabledAs<fernholt::DBLabel>(w, on) &&
            !setEnabledAs<zenthor::TextFrame>(w, on))
            w->setEnabled(on);
        return true;
    }
    // Null and empty are written as an empty text, so either one clears a control's text.
    const auto text = [&v] { return v.isNull() || v.isEmpty() ? QString() : v.toText(); };
    if (auto* c = qobject_cast<fernholt::DBTextBox*>(w)) {
        if (p != P::Text) return false;
        c->setText(text());
    } else if (auto* c = qobject_cast<fernholt::DBComboBox*>(w)) {
        if (p == P::ID)
            c->setID(v);
        else if (p == P::Value)
            c->setValue(text());
        else
            return false;
    } else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) {
        if (p != P::Value) return false;
        // The check runs before the setter is called, so a refused value leaves the box as it was.
        c->setValue(checkState(v));
    } else if (auto* c = qobject_cast<fernholt::DBLabel*>(w)) {
        if (p != P::Text) return false;
        c->setCaption(text());
    } else if (auto* c = qobject_cast<zenthor::TextNrFormat*>(w)) {
        if (p != P::Text) return false;
        c->setText(text());
    } else if (auto* c = qobject_cast<zenthor::TextDate*>(w)) {
        // Both properties end in the same setter: Text passes the caller's text on unchanged,
        // while Value is first converted to a date and written out in ISO form.
        if (p == P::Text)
            c->setCDateYMD(text());
        else if (p == P::Value)
            c->setCDateYMD(dateText(v));
        else
            return false;
    } else if (auto* c = qobject_cast<zenthor::TextTime*>(w)) {
        if (p == P::Text)
            c->setCTimeHMS(text());
        else if (p == P::Value)
            c->setCTimeHMS(timeText(v));
        else
            return false;
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        if (p != P::Value) return false;
        const int16_t state = checkState(v);
        // Grey needs a three-state box. A later 0 or 1 does not switch this off again, so the user
        // can still click through to grey afterwards.
        if (state == 2) c->setTristate(true);
        c->setCheckState(qtState(state));
    } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {
        if (p != P::Value || !c->isCheckable()) return false;
        c->setChecked(v.toBool());
    } else if (auto* c = qobject_cast<QLabel*>(w)) {
        if (p != P::Text) return false;
        c->setText(text());
    } else if (auto* c = qobject_cast<QLineEdit*>(w)) {
        if (p != P::Text) return false;
        c->setText(text());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (p == P::Text) {
            if (c->isEditable()) {
                c->setEditText(text());
            } else {
                // Without an edit field the text must match an item exactly, case included. An
                // empty text clears the selection; an unknown one throws before the current item
                // is changed.
                const int i = text().isEmpty() ? -1 : c->findText(text());
                if (i < 0 && !text().isEmpty()) throw BadValue{};
                c->setCurrentIndex(i);
            }
        } else if (p == P::ID) {
            // An unknown code gives -1, which clears the selection without an error, unlike an
            // unknown text above.
            c->setCurrentIndex(findItemData(c, v));
        } else {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

WindowControls::WindowControls(QWidget* window) : window_(window) {
    // The other methods use window_ without testing it, relying on this check. The window is not
    // owned and must outlive this object.
    if (!window_)
        throw corvalt::Error(kNoWindow, kSource, QStringLiteral("Object variable not set: no window"));
}

WindowControls WindowControls::Of(const QString& windowName) {
    QWidget* w = modApp::WindowInstance(windowName);
    if (!w)
        throw corvalt::Error(
            kNoWindow, kSource,
            QStringLiteral("Object variable not set: window ") + windowName + QStringLiteral(" is not open"));
    return WindowControls(w);
}

QString WindowControls::ElementName(const QString& array, int index) {
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString WindowControls::PropertyName(Property p) {
    // These names appear in the error texts; a new Property needs its case here, or its errors end
    // in an empty name.
    switch (p) {
        case P::Text:
            return QStringLiteral("Text");
        case P::Value:
            return QStringLiteral("Value");
        case P::ID:
            return QStringLiteral("ID");
        case P::Visible:
            return QStringLiteral("Visible");
        case P::Enabled:
            return QStringLiteral("Enabled");
    }
    return QString();
}

QString WindowControls::windowName() const {
    const QString name = window_->objectName();
    return name.isEmpty() ? QString::fromLatin1(window_->metaObject()->className()) : name;
}

QWidget* WindowControls::Control(const QString& name) const {
    // The window's own controls only: a constituent of a control shares no name with them.
    QWidget* w = name.isEmpty() ? nullptr : window_->findChild<QWidget*>(name);
    if (!w)
        throw corvalt::Error(
            kNoControl, kSource,
            QStringLiteral("Control '") + name + QStringLiteral("' not found in ") + windowName());
    return w;
}

bool WindowControls::Has(const QString& name) const {
    // The empty name is stopped here because findChild treats a null name as matching any child.
    return !name.isEmpty() && window_->findChild<QWidget*>(name) != nullptr;
}

void WindowControls::raise(int number, const QString& control, Property p, const QString& text) const {
    // Builds texts of the form "Control not found: window.control.Text", with the property's name
    // last.
    throw corvalt::Error(number, kSource,
                         text + QStringLiteral(": ") + windowName() + QLatin1Char('.') + control +
                             QLatin1Char('.') + PropertyName(p));
}

QWidget* WindowControls::controlFor(const QString& control, Property p) const {
    // Has applies the same search as the next line, so the pointer returned is not null. Control()
    // does the lookup for outside callers, whose error has no property to name.
    if (!Has(control)) raise(kNoControl, control, p, QStringLiteral("Control not found"));
    return window_->findChild<QWidget*>(control);
}

corvalt::Value WindowControls::Get(const QString& control, Property p) const {
    QWidget* w = controlFor(control, p);
    corvalt::Value out;
    bool supported = false;
    try {
        supported = read(w, p, out);
    } catch (const corvalt::Error& e) {
        // The original number is kept, so a conversion error such as 13 reaches the caller as 13,
        // with the place added to its description.
        raise(e.number(), control, p, e.description());
    }
    // Raised outside the try block; inside it, the handler above would catch this error and add
    // the place a second time.
    if (!supported) raise(kNoProperty, control, p, QStringLiteral("Object doesn't support this property"));
    return out;
}

void WindowControls::Set(const QString& control, Property p, const corvalt::Value& v) const {
    QWidget* w = controlFor(control, p);
    bool supported = false;
    try {
        supported = write(w, p, v);
    } catch (const BadValue&) {
        // BadValue is private to these helpers and is not an Error, so it has to be translated
        // here, where the control's name and the value are known.
        raise(kBadValue, control, p,
              QStringLiteral("Invalid property value '") + v.toString() + QLatin1Char('\''));
    } catch (const corvalt::Error& e) {
        raise(e.number(), control, p, e.description());
    }
    if (!supported) raise(kNoProperty, control, p, QStringLiteral("Object doesn't support this property"));
}

}  // namespace corvalt::shell
