// The salary data window's controls by name.
#include "staff/DaSalBoxes.h"

#include <QCheckBox>
#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

QWidget* DaSalBoxes::ctl(const QString& name) const {
    return WindowControls(window_).Control(name);
}

QString DaSalBoxes::text(const QString& name) const {
    return WindowControls(window_).Text(name);
}

// Each cast fails on a null pointer as on another kind of control, so a name not in the map, or a
// combo or check, is left alone without an error.
void DaSalBoxes::setText(const QString& name, const QString& value) {
    QWidget* w = controls_.value(name);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w))
        t->setText(value);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w))
        n->setText(value);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(value);
}

double DaSalBoxes::num(const QString& name) const {
    return modGenerals::ValRegional(text(name).trimmed());  // "7,5" as the format "0.0" shows 7.5
}

void DaSalBoxes::setNum(const QString& name, double value) {
    setText(name, plain(value));
}

// 0 stands for a missing combo, for nothing chosen and for a chosen code 0 alike; codeChosen tells
// the last one apart from the others.
int32_t DaSalBoxes::code(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBComboBox*>(controls_.value(name));
    return c ? int32_t(leadingNumber(c->ID().isNull() ? QString() : c->ID().toText())) : 0;
}

bool DaSalBoxes::codeChosen(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBComboBox*>(controls_.value(name));
    if (!c) return false;
    const Value id = c->ID();
    return !id.isNull() && !id.isEmpty() && !id.toText().trimmed().isEmpty();
}

// The code is brought to the plain form of its leading number before it is looked up, so that the
// way it was stored does not decide whether the list's item is found. A null or empty code clears
// the choice.
void DaSalBoxes::setCode(const QString& name, const Value& id) {
    auto* c = qobject_cast<fernholt::DBComboBox*>(controls_.value(name));
    if (!c) return;
    try {
        if (id.isNull() || id.isEmpty()) {
            c->setListIndex(-1);
            return;
        }
        const Value wanted(plain(leadingNumber(id.toText())));
        c->setID(wanted);
        // A stored code the list lacks is kept as it is, so that a save writes it back.
        if (c->ID().isNull()) {
            // The added item has the bare code as its caption too, and the code must be set again,
            // since the first attempt found no item to choose.
            c->AddItem(wanted, wanted.toText());
            c->setID(wanted);
        }
    } catch (const corvalt::Error&) {
        // A code the list lacks chooses nothing.
        c->setListIndex(-1);
    }
}

bool DaSalBoxes::ticked(const QString& name) const {
    QWidget* w = controls_.value(name);
    // Only the value 1 counts as ticked; another state of the bound box reads as not ticked.
    if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) return k->Value() == 1;
    if (auto* k = qobject_cast<QCheckBox*>(w)) return k->isChecked();
    return false;
}

void DaSalBoxes::tick(const QString& name, bool on) {
    QWidget* w = controls_.value(name);
    if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w))
        k->setValue(on ? 1 : 0);
    else if (auto* k = qobject_cast<QCheckBox*>(w))
        k->setChecked(on);
}

void DaSalBoxes::enable(const QString& name, bool on) {
    try {
        WindowControls(window_).SetEnabled(name, on);
    } catch (const corvalt::Error&) {
        // A switch that fails is passed over.
    }
}

// The frame is taken off bound text boxes alone; a number box such as TxFm_vecB is just disabled.
void DaSalBoxes::workedOut(const QString& name) {
    enable(name, false);
    // Without the frame of the boxes typed in: a value shown, not asked for.
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(controls_.value(name))) t->setBorder(false);
}

// isHidden tells the control's own state, not its parents': a box in a closed-up row or in a
// window not yet on screen still counts as shown when it was not hidden itself.
bool DaSalBoxes::isShown(const QString& name) const {
    QWidget* w = controls_.value(name);
    return w && !w->isHidden();
}

void DaSalBoxes::focusTo(const QString& name) {
    QWidget* w = controls_.value(name);
    if (!w) return;
    // The bound boxes wrap an inner editor, and the focus has to go to that editor for the keys to
    // reach it.
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) {
        if (QWidget* e = t->getTextBox()) e->setFocus(Qt::OtherFocusReason);
    } else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) {
        k->innerBox()->setFocus(Qt::OtherFocusReason);
    } else {
        w->setFocus(Qt::OtherFocusReason);
    }
}

int32_t DaSalBoxes::marcaNumber() const {
    return int32_t(leadingNumber(text(QStringLiteral("DBtx_Marca"))));
}

// The limit itself is still an employee: with GCf_Vacant at 9000, 9000 is not vacant and 9001 is.
bool DaSalBoxes::vacant() const {
    return double(marcaNumber()) > num0(GCf_Vacant);
}

// A control and its label shown or hidden; a row with nothing shown closes up.

}  // namespace corvalt::staff
