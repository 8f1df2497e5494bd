/*
 * Turns table rows into widgets in two steps: ControlRowBuilder makes a row's control under its
 * parent and files it by name and group, then FitToLine, for line rows, sizes that same widget
 * from the font around it. The widgets belong to their Qt parents and the builder's maps only
 * point at them, so the maps are good no longer than the widgets. EditorOf and Editable serve a
 * window afterwards, to find where typing goes and whether it is allowed.
 */
#include "shell/ControlRows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextFrame.h"
#include "controls/text/TextNrFormat.h"

namespace corvalt::shell {

// Only the first '_' cuts: DBtx_Cod_Unit gives lb_Cod_Unit. A name without '_' would give a bare
// "lb_", so Suffix naming needs prefixed names.
QString CaptionNameOf(const QString& control, CaptionName naming) {
    return QStringLiteral("lb_") + (naming == CaptionName::Suffix ? control.section(QLatin1Char('_'), 1) : control);
}

QWidget* EditorOf(QWidget* w) {
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) return t->getTextBox();
    if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) return k->innerBox();
    if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) return f->box(0);
    return w;
}

bool Editable(const ControlRow& row, bool editing, const std::function<bool(const QString&)>& ticked) {
    switch (row.edit) {
        case EditRule::Never:
            return false;
        case EditRule::Always:
            return editing;
        case EditRule::UnlessTicked:
            // `ticked` is called only here, and only while editing, so a window without
            // UnlessTicked rows may pass an empty function.
            return editing && !ticked(QLatin1String(row.master));
    }
    return false;
}

QWidget* ControlRowBuilder::control(const ControlRow& row, QWidget* parent) {
    const QString name = QLatin1String(row.name);
    QWidget* w = nullptr;
    // A new kind needs its case here: without one `w` stays null and is used right after the
    // switch.
    switch (row.kind) {
        // Length, digits, capitals, alignment and refused characters are applied to Text rows
        // alone; a Number row gets its length in FitToLine.
        case ControlKind::Text: {
            auto* box = new fernholt::DBTextBox(parent);
            if (row.length) box->setMaxLength(int16_t(row.length));
            if (row.number) box->setNumberOnly(true);
            if (row.upper) box->setUpperCase(true);
            if (row.right) box->setAlignment(1);
            // Looks at the first character, so `refused` may be empty but not null.
            if (*row.refused) {
                const QString refused = QLatin1String(row.refused);
                // The handler keeps its own copy of the characters, and window_ as context ends
                // the connection when the window goes.
                QObject::connect(box, &fernholt::DBTextBox::KeyPress, window_, [refused](int16_t& key) {
                    // The range is tested before the cast to char, which drops the high bits: a
                    // key of 302 would turn into 46, a '.'.
                    if (key > 0 && key < 128 && refused.contains(QLatin1Char(char(key)))) key = 0;
                });
            }
            w = box;
            break;
        }
        case ControlKind::Number:
            w = new zenthor::TextNrFormat(parent);
            break;
        case ControlKind::Date:
            w = new zenthor::TextDate(parent);
            break;
        case ControlKind::Check:
            w = new fernholt::DBCheckBox(parent);
            break;
        case ControlKind::Plain:
            w = new QCheckBox(parent);
            break;
        case ControlKind::Combo:
            w = new fernholt::DBComboBox(parent);
            break;
        case ControlKind::Label:
            w = new QLabel(QString::fromUtf8(row.caption), parent);
            break;
        case ControlKind::Option:
            w = new QRadioButton(QString::fromUtf8(row.caption), parent);
            break;
        case ControlKind::Button:
            w = new QPushButton(QString::fromUtf8(row.caption), parent);
            break;
        case ControlKind::Line:
            w = new QLineEdit(parent);
            break;
        case ControlKind::Month: {
            auto* month = new QDateEdit(parent);
            month->setDisplayFormat(QStringLiteral("MM.yyyy"));
            w = month;
            break;
        }
    }
    w->setObjectName(name);
    // A name used twice replaces the earlier pointer here but is listed twice in its group, so
    // names must be unique within a builder.
    controls_.insert(name, w);
    groups_[QLatin1String(row.group)] << name;
    return w;
}

QLabel* ControlRowBuilder::caption(const ControlRow& row, QWidget* parent) {
    const QString name = QLatin1String(row.name);
    auto* label = new QLabel(QString::fromUtf8(row.caption), parent);
    label->setObjectName(CaptionNameOf(name, naming_));
    captions_.insert(name, label);
    return label;
}

// ---- Rows placed on a grid

void PlaceOnGrid(QGridLayout* grid, const GridRow& row, QWidget* control, int columns) {
    grid->addWidget(control, row.row, row.column, 1, columns);
}

// ---- Rows sized for one line of the window's font

void FitToLine(const LineRow& row, QWidget* w, const LineWidths& widths) {
    const QFontMetrics fm(w->parentWidget() ? w->parentWidget()->font() : w->font());
    // A font 12 high gives 20 and is raised to 22; one 16 high gives 24.
    const int line = std::max(22, fm.height() + 8);
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    const QString caption = QString::fromUtf8(row.caption);
    // The room of a caption that stands beside its box.
    const int beside = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption) + 8;
    switch (row.kind) {
        case ControlKind::Check: {
            // The casts in this switch are unchecked: `w` must be the widget that control() made
            // for a row of this kind.
            auto* box = static_cast<fernholt::DBCheckBox*>(w);
            box->setCaption(caption);
            box->setMinimumSize(caption.isEmpty() ? 22 : fm.horizontalAdvance(caption) + 30, line);
            if (caption.isEmpty()) box->setFixedWidth(22);
            break;
        }
        case ControlKind::Combo: {
            auto* combo = static_cast<fernholt::DBComboBox*>(w);
            if (!caption.isEmpty()) combo->setCaption(caption);
            // With digits 7 wide, 22 of them and a caption 40 wide, the width is 154 + 48 = 202.
            combo->setMinimumSize(digit * widths.comboDigits + beside, line);
            break;
        }
        case ControlKind::Text: {
            auto* box = static_cast<fernholt::DBTextBox*>(w);
            if (!caption.isEmpty()) box->setCaption(caption);
            const int digits = row.width == TextWidth::Code ? widths.codeDigits : widths.textDigits;
            box->setMinimumSize(digit * digits + beside, line);
            break;
        }
        // The number box is given no caption and no room for one, so a row's caption shows only if
        // the window asks caption() for a label.
        case ControlKind::Number: {
            auto* box = static_cast<zenthor::TextNrFormat*>(w);
            box->setDecimalPlaces(int16_t(row.decimals));
            box->setMaxLength(int16_t(row.length));
            box->setMark(QStringLiteral("."));
            box->setAllowNegative(false);
            box->setSelectOnEntry(true);
            box->setNumberOnly(true);
            box->setMinimumSize(digit * widths.codeDigits, line);
            break;
        }
        case ControlKind::Date:
            // The 12 digits are fixed here; `widths` has no say for a date.
            w->setMinimumSize(digit * 12, line);
            break;
        case ControlKind::Plain:
        case ControlKind::Label:
        case ControlKind::Option:
        case ControlKind::Button:
        case ControlKind::Line:
        case ControlKind::Month:
            break;
    }
}

}  // namespace corvalt::shell
