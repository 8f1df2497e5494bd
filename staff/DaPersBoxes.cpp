#include "staff/DaPersBoxes.h"

#include <QSignalBlocker>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/ControlRows.h"
#include "shell/WindowControls.h"
#include "staff/DaPersLayout.h"
#include "staff/PersonValues.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace person;

namespace {

Value rowField(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

}  // namespace

QWidget* DaPersBoxes::Ctl(const QString& name) const {
    return WindowControls(window_).Control(name);
}

QWidget* DaPersBoxes::EditorOf(const QString& name) const {
    return shell::EditorOf(controls_.value(name));
}

void DaPersBoxes::Focus(const QString& name) const {
    if (QWidget* e = EditorOf(name)) e->setFocus(Qt::OtherFocusReason);
}

QString DaPersBoxes::Text(const QString& name) const {
    return WindowControls(window_).Text(name);
}

void DaPersBoxes::SetText(const QString& name, const QString& value) const {
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(Ctl(name))) t->setText(value);
}

bool DaPersBoxes::Checked(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBCheckBox*>(Ctl(name));
    return c && c->Value() == 1;
}

void DaPersBoxes::SetChecked(const QString& name, bool on) const {
    if (auto* c = qobject_cast<fernholt::DBCheckBox*>(Ctl(name))) c->setValue(on ? 1 : 0);
}

int DaPersBoxes::Code(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBComboBox*>(Ctl(name));
    if (!c) return 0;
    return asInt(c->ID());
}

void DaPersBoxes::SetCode(const QString& name, int id) const {
    if (auto* c = qobject_cast<fernholt::DBComboBox*>(Ctl(name))) c->setID(Value(QString::number(id)));
}

QString DaPersBoxes::DateYmd(const QString& name) const {
    auto* d = qobject_cast<zenthor::TextDate*>(Ctl(name));
    return d ? d->CDateYMD() : QString();
}

void DaPersBoxes::SetDate(const QString& name, const QString& iso) const {
    auto* d = qobject_cast<zenthor::TextDate*>(Ctl(name));
    if (!d) return;
    if (iso.isEmpty()) {
        // Cleared quietly: the box's own moves between its parts do not take the focus.
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker quiet(d->box(i));
            d->box(i)->clear();
        }
        return;
    }
    d->setCDateYMD(iso);
}

void DaPersBoxes::Clear() const {
    for (const ControlRow& d : kDaPersControls) {
        const QString name = QLatin1String(d.name);
        if (name == QLatin1String("DBtx_Marca")) continue;
        switch (d.kind) {
            case ControlKind::Text:
                SetText(name, QString());
                break;
            case ControlKind::Date:
                SetDate(name, QString());
                break;
            case ControlKind::Combo:
                SetCode(name, 0);
                break;
            case ControlKind::Check:
                SetChecked(name, false);
                break;
            case ControlKind::Number:
            case ControlKind::Plain:
            case ControlKind::Label:
            case ControlKind::Option:
            case ControlKind::Button:
            case ControlKind::Line:
            case ControlKind::Month:
                break;  // the window has none
        }
    }
}

void DaPersBoxes::Fill(const std::shared_ptr<stravon::DBRecordset>& row) const {
    for (const ControlRow& d : kDaPersControls) {
        const QString name = QLatin1String(d.name);
        const QString column = QLatin1String(d.column);
        if (column.isEmpty() || name == QLatin1String("DBtx_Marca")) continue;
        const Value v = rowField(row, column);
        switch (d.kind) {
            case ControlKind::Text:
                if (column == QLatin1String("Adr_Sec"))
                    SetText(name, asInt(v) > 0 ? QString::number(asInt(v)) : QString());
                else if (column == QLatin1String("LuniIntrer"))
                    SetText(name, QString::number(asInt(v)));
                else if (column == QLatin1String("CPA") && trimmedText(v).isEmpty())
                    SetText(name, trimmedText(rowField(row, QStringLiteral("CNP"))));
                else if (column == QLatin1String("Ind") || d.edit == EditRule::Never)
                    SetText(name, trimmedText(v));
                else
                    SetText(name, v.isNull() || v.isEmpty() ? QString() : v.toText());
                break;
            case ControlKind::Date: {
                QString iso;
                if (!v.isNull() && !v.isEmpty()) {
                    try {
                        iso = v.toDate().toIso();
                    } catch (const corvalt::Error&) {
                    }
                }
                if (iso.isEmpty() && column == QLatin1String("DataNast")) iso = QStringLiteral("1900-01-01");
                SetDate(name, iso);
                break;
            }
            case ControlKind::Combo:
                SetCode(name, asInt(v));
                break;
            case ControlKind::Check:
                SetChecked(name, asInt(v) != 0);
                break;
            case ControlKind::Number:
            case ControlKind::Plain:
            case ControlKind::Label:
            case ControlKind::Option:
            case ControlKind::Button:
            case ControlKind::Line:
            case ControlKind::Month:
                break;  // the window has none
        }
    }
}

}  // namespace corvalt::staff
