// The controls of a window read and written by name: the one way in which the
// statement builders, the element functions and every routine that reads "the
// controls of the calling window" reach them. The window is one passed in or the
// open instance of a named window (modApp::WindowInstance); a control is found by
// its objectName, a control-array element by "Name(i)" ("DBtx_SBz(3)").
//
// Properties, by control kind:
// - Text: bound text box (DBTextBox), number box (TextNrFormat), bound label
//   (DBLabel, its caption), date box (TextDate, year-month-day by its Mark), time
//   box (TextTime, hours first), plain label, line edit and combo box (the item's
//   text; writing a text the list lacks raises 380 unless the combo is editable);
// - Value: bound check box (DBCheckBox, 0/1/2) and plain check box (0 clear, 1
//   ticked, 2 grey), option button (a Boolean), bound combo box (its shown text),
//   date box (a Date; an invalid date raises 13) and time box (a time on day 0);
// - ID: bound combo box (the chosen item's code, Null when none) and plain combo
//   box (the chosen item's data; a code the list lacks selects nothing);
// - Visible: the window's own setting for the control (not hidden), whether or not
//   the window or the control's group is on screen;
// - Enabled: the control's own setting, whatever its group's; written through the
//   control's own switch, so that its parts and look follow.
// A control the window lacks raises 730, a property the control lacks 438, a window
// that is not open 91; each description names the window, the control and the
// property. Nothing reads as 0 or empty in their place.
#pragma once

#include <QString>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

class QWidget;

namespace corvalt::shell {

class WindowControls {
public:
    enum class Property { Text, Value, ID, Visible, Enabled };

    static constexpr int kNoWindow = 91;
    static constexpr int kNoControl = 730;
    static constexpr int kNoProperty = 438;
    static constexpr int kBadValue = 380;

    // A window passed in; null raises 91.
    explicit WindowControls(QWidget* window);
    // The open instance of `windowName`; none raises 91.
    static WindowControls Of(const QString& windowName);

    // "Name(i)", the name of element i of a control array.
    static QString ElementName(const QString& array, int index);
    static QString PropertyName(Property p);

    QWidget* window() const { return window_; }
    // The window's name as errors give it: its objectName, else its class.
    QString windowName() const;

    // The control of that name; raises 730 when the window has none.
    QWidget* Control(const QString& name) const;
    bool Has(const QString& name) const;

    corvalt::Value Get(const QString& control, Property p) const;
    void Set(const QString& control, Property p, const corvalt::Value& v) const;

    QString Text(const QString& control) const { return Get(control, Property::Text).toText(); }
    void SetText(const QString& control, const QString& text) const {
        Set(control, Property::Text, corvalt::Value(text));
    }
    corvalt::Value Value(const QString& control) const { return Get(control, Property::Value); }
    void SetValue(const QString& control, const corvalt::Value& v) const { Set(control, Property::Value, v); }
    corvalt::Value ID(const QString& control) const { return Get(control, Property::ID); }
    void SetID(const QString& control, const corvalt::Value& v) const { Set(control, Property::ID, v); }
    bool Visible(const QString& control) const { return Get(control, Property::Visible).toBool(); }
    void SetVisible(const QString& control, bool on) const {
        Set(control, Property::Visible, corvalt::Value(on));
    }
    bool Enabled(const QString& control) const { return Get(control, Property::Enabled).toBool(); }
    void SetEnabled(const QString& control, bool on) const {
        Set(control, Property::Enabled, corvalt::Value(on));
    }

private:
    // The control, or 730 naming the property asked for.
    QWidget* controlFor(const QString& control, Property p) const;
    [[noreturn]] void raise(int number, const QString& control, Property p, const QString& text) const;

    QWidget* window_;
};

}  // namespace corvalt::shell
