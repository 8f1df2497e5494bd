/*
 * Makes, fills and reads the bound controls of the configuration windows through free functions
 * that take a plain QWidget and find its kind by casting. Given a null pointer or a widget of an
 * unsuitable kind, the readers give a neutral answer (false, -1 or an empty text) and the setters
 * of items, state, code and text do nothing, so a caller can run over mixed controls. KindOf
 * decides what counts as one of the controls for Owner and ControlTable. Nothing is kept here
 * between calls; the state lives in the widgets and the regional settings.
 */
#include "setup/CfgControls.h"

#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "platform/value/Error.h"
#include "platform/value/Regional.h"
#include "platform/widgets/OleColor.h"

namespace corvalt::setup {

using corvalt::Value;

}  // namespace corvalt::setup

namespace corvalt::setup::controls {

namespace {

// qobject_cast gives null both for a null pointer and for an object of another class, so callers
// test the result and need no check before it. Subclasses of T match too.
template <class T>
T* as(QWidget* w) {
    return qobject_cast<T*>(w);
}
template <class T>
const T* as(const QWidget* w) {
    return qobject_cast<const T*>(w);
}

}  // namespace

fernholt::DBCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new fernholt::DBCheckBox(parent);
    box->setObjectName(name);
    box->setCaption(caption);
    return box;
}

fernholt::DBComboBox* NewCombo(QWidget* parent, const QString& name, const QString& items) {
    auto* box = new fernholt::DBComboBox(parent);
    box->setObjectName(name);
    SetItems(box, items);
    return box;
}

fernholt::DBTextBox* NewText(QWidget* parent, const QString& name, bool numberOnly, int maxLength) {
    auto* box = new fernholt::DBTextBox(parent);
    box->setObjectName(name);
    box->setNumberOnly(numberOnly);
    // A maxLength of 0 or less leaves the box's own limit alone, whereas NewNumber sets its length
    // whatever the value.
    if (maxLength > 0) box->setMaxLength(int16_t(maxLength));
    return box;
}

zenthor::TextNrFormat* NewNumber(QWidget* parent, const QString& name, int decimals, int maxLength) {
    auto* box = new zenthor::TextNrFormat(parent);
    box->setObjectName(name);
    box->setDecimalPlaces(int16_t(decimals));
    box->setMaxLength(int16_t(maxLength));
    box->setMark(QStringLiteral("."));
    box->setAllowNegative(false);
    box->setSelectOnEntry(true);
    box->setNumberOnly(true);
    return box;
}

void SetItems(QWidget* combo, const QString& items) {
    auto* box = as<fernholt::DBComboBox>(combo);
    if (!box) return;
    try {
        box->setListItems(items);
    } catch (const corvalt::Error&) {
        // A list without items leaves the combo empty.
    }
}

bool Checked(const QWidget* w) {
    if (auto* ck = as<fernholt::DBCheckBox>(w)) return ck->Value() == 1;
    // Code gives -1 when nothing is chosen, hence the test for above 0: no choice and code 0 both
    // read as off, code 2 as on.
    if (as<fernholt::DBComboBox>(w)) return Code(w) > 0;
    return false;
}

void SetChecked(QWidget* w, bool on) {
    if (auto* ck = as<fernholt::DBCheckBox>(w)) ck->setValue(on ? 1 : 0);
}

int Code(const QWidget* combo, bool position) {
    auto* box = as<fernholt::DBComboBox>(combo);
    if (!box || box->ListIndex() < 0) return -1;
    if (position) return box->ListIndex();
    const Value id = box->ID();
    if (id.isNull() || id.isEmpty()) return -1;
    bool ok = false;
    // The whole trimmed text must be a number: " 2 " gives 2, while "A1" gives -1, the same answer
    // as no choice.
    const int code = id.toText().trimmed().toInt(&ok);
    return ok ? code : -1;
}

void SetCode(QWidget* combo, int code, bool position) {
    auto* box = as<fernholt::DBComboBox>(combo);
    if (!box) return;
    if (position) {
        try {
            // The position is held against the count before it is cut to 16 bits: with three
            // items, 2 is chosen, while 3 or -1 clears the choice.
            box->setListIndex(int16_t(code >= 0 && code < box->ListCount() ? code : -1));
        } catch (const corvalt::Error&) {
        }
        return;
    }
    box->setID(Value(QString::number(code)));
}

QString Text(const QWidget* w) {
    if (auto* t = as<fernholt::DBTextBox>(w)) return t->Text();
    if (auto* n = as<zenthor::TextNrFormat>(w)) return n->Text();
    return QString();
}

void SetText(QWidget* w, const QString& text) {
    if (auto* t = as<fernholt::DBTextBox>(w))
        t->setText(text);
    else if (auto* n = as<zenthor::TextNrFormat>(w))
        n->setText(text);
}

// QWidget::setEnabled is not virtual, so a call through the plain pointer would run Qt's version
// and pass by the control's own property. The plain branch must therefore stay last.
void SetEnabled(QWidget* w, bool enabled) {
    if (auto* t = as<fernholt::DBTextBox>(w))
        t->setEnabled(enabled);
    else if (auto* c = as<fernholt::DBComboBox>(w))
        c->setEnabled(enabled);
    else if (auto* k = as<fernholt::DBCheckBox>(w))
        k->setEnabled(enabled);
    else if (auto* f = as<zenthor::TextFrame>(w))
        f->setEnabled(enabled);
    else if (w)
        w->setEnabled(enabled);
}

void SetBackColor(QWidget* w, const QColor& c) {
    const auto ole = corvalt::widgets::fromQColor(c);
    if (auto* t = as<fernholt::DBTextBox>(w))
        t->setBackColor(ole);
    else if (auto* b = as<fernholt::DBComboBox>(w))
        b->setBackColor(ole);
    else if (auto* k = as<fernholt::DBCheckBox>(w))
        k->setBackColor(ole);
    else if (auto* f = as<zenthor::TextFrame>(w))
        f->setBackColor(ole);
    else if (w) {
        // Widgets paint from different palette roles, an edit field from Base, a panel from
        // Window, a button from Button, so all three are set. A plain panel also needs
        // autoFillBackground to paint its colour.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Button, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

QWidget* Editor(QWidget* w) {
    if (auto* t = as<fernholt::DBTextBox>(w)) return t->getTextBox();
    if (auto* k = as<fernholt::DBCheckBox>(w)) return k->innerBox();
    if (auto* f = as<zenthor::TextFrame>(w)) return f->box(0);
    return w;
}

void Focus(QWidget* w) {
    if (QWidget* e = Editor(w)) e->setFocus(Qt::OtherFocusReason);
}

void RefuseChars(fernholt::DBTextBox* box, const QString& refused) {
    // The handler changes the key through a reference, so it must run as a direct call while the
    // signal is being emitted. With the box as context the connection ends with it. A second call
    // adds a second handler, so the refused sets add up.
    QObject::connect(
        box, &fernholt::DBTextBox::KeyPress, box,
        [refused](int16_t& ascii) {
            if (ascii > 0 && refused.contains(QChar(char16_t(ascii)))) ascii = 0;
        },
        Qt::DirectConnection);
}

QString WholeNumberRefused() {
    return QStringLiteral("-.") + corvalt::Regional::current().decimalSeparator;
}

QString ShownDecimals(const QString& number) {
    return QString(number).replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

QString PointDecimals(const QString& shown) {
    // With a comma as the separator "12,5" becomes "12.5". Grouping marks are not taken out:
    // "1.234,5" becomes "1.234.5".
    return QString(shown).replace(corvalt::Regional::current().decimalSeparator, QLatin1Char('.'));
}

QString KindOf(const QWidget* w) {
    if (as<fernholt::DBCheckBox>(w)) return QStringLiteral("DBCheckBox");
    if (as<fernholt::DBComboBox>(w)) return QStringLiteral("DBComboBox");
    if (as<fernholt::DBTextBox>(w)) return QStringLiteral("DBTextBox");
    if (as<zenthor::TextNrFormat>(w)) return QStringLiteral("TextNrFormat");
    if (as<zenthor::TextDate>(w)) return QStringLiteral("TextDate");
    return QString();
}

QWidget* Owner(QWidget* w) {
    // A window is tested itself before the climb stops there, so a widget in a dialog is never
    // given to a control of the dialog's parent.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (!KindOf(p).isEmpty()) return p;
        if (p->isWindow()) break;
    }
    return nullptr;
}

QVector<QPair<QString, QString>> ControlTable(const QWidget* window) {
    QVector<QPair<QString, QString>> out;
    // The search goes through all levels, so inner parts of the controls come up too; the kind
    // test drops those of other classes. The window must not be null.
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        const QString kind = KindOf(w);
        if (!kind.isEmpty() && !w->objectName().isEmpty()) out.append({w->objectName(), kind});
    }
    return out;
}

}  // namespace corvalt::setup::controls
