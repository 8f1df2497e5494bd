// The program's controls as the configuration windows use them, unbound: the
// check box, combo box and text box of the bound-control library and the
// formatted number box, made with the window's settings, filled and read through
// one set of calls whatever the kind, and listed (object name and kind) for a
// window's own checks and its tests.
#pragma once

#include <QColor>
#include <QPair>
#include <QString>
#include <QVector>

class QWidget;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace zenthor {
class TextNrFormat;
}

namespace corvalt::setup::controls {

// A check box with its caption beside it.
fernholt::DBCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption = QString());
// A combo box with its items ("code-text;code-text"; an empty list leaves it empty).
fernholt::DBComboBox* NewCombo(QWidget* parent, const QString& name, const QString& items = QString());
// A text box; a number box takes digits, one decimal sign and a leading minus only.
fernholt::DBTextBox* NewText(QWidget* parent, const QString& name, bool numberOnly, int maxLength = 0);
// A formatted number box: "." as the mark, no negatives, the whole text selected on entry.
zenthor::TextNrFormat* NewNumber(QWidget* parent, const QString& name, int decimals, int maxLength);

// The items of a combo; a list without items empties it.
void SetItems(QWidget* combo, const QString& items);
// A check box's state (a combo: its code is not 0).
bool Checked(const QWidget* w);
void SetChecked(QWidget* w, bool on);
// A combo's chosen code (its position with `position`); -1 when nothing is chosen.
int Code(const QWidget* combo, bool position = false);
// Chooses the item of that code (position); nothing when no item has it.
void SetCode(QWidget* combo, int code, bool position = false);
// A text or number box's text.
QString Text(const QWidget* w);
void SetText(QWidget* w, const QString& text);
// Enabled through the control's own property, so that it shows its enabled look.
void SetEnabled(QWidget* w, bool enabled);
void SetBackColor(QWidget* w, const QColor& c);
// Puts the focus in the control's editor (a number box: its integer part).
void Focus(QWidget* w);
// The editor that takes the typed keys (a number box: its integer part).
QWidget* Editor(QWidget* w);
// Makes a text box drop the typed characters of `refused`.
void RefuseChars(fernholt::DBTextBox* box, const QString& refused);
// What a whole-number box refuses: the minus and either decimal sign ("." and the
// regional separator).
QString WholeNumberRefused();

// The decimal sign of the text boxes: they take "." or the regional separator typed and
// write the regional separator; the values, the statements and the formatted number
// boxes keep ".". A number text with "." made into the text a box shows...
QString ShownDecimals(const QString& number);
// ... and the text a box holds made into one with ".".
QString PointDecimals(const QString& shown);

// The control of ours that holds `w` (one of its inner editors), or `w` itself
// when it is one, or null.
QWidget* Owner(QWidget* w);
// "DBCheckBox", "DBComboBox", "DBTextBox", "TextNrFormat", "TextDate"; empty for any other widget.
QString KindOf(const QWidget* w);
// The controls of ours in the window, in creation order: object name and kind.
QVector<QPair<QString, QString>> ControlTable(const QWidget* window);

}  // namespace corvalt::setup::controls
