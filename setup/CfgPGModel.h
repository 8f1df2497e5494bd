// What the general calculation parameters window shows and edits: one entry per
// switch (its frame, control name, caption, item list, conversion, the
// configuration value it edits and the rule that enables it in edit mode), the
// snapshot that restores the configuration values after a failed save, and the
// statements that clear the month's employee data of switched-off features.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::setup {

// The unit row's link code to the accounting database (CFGCorvalt.CodVarnek).
extern corvalt::Value GCf_CodVarnek;

}  // namespace corvalt::setup

namespace corvalt::setup::cfgpg {

// Read and write access to one program-wide configuration value.
struct Slot {
    std::function<corvalt::Value()> get;
    std::function<void(const corvalt::Value&)> set;
    explicit operator bool() const { return bool(get); }
};
Slot slotOf(corvalt::Value& v);
Slot slotOf(int16_t& v);
Slot slotOf(float& v);
Slot slotOf(corvalt::Currency& v);

enum class Kind { Check, Combo, Text, ListItem };

// How the text of a box becomes its value at a save.
enum class Conv {
    Text,       // the text itself
    Number,     // the leading number of the text (0 when none)
    LeadWhole,  // the leading number, as a whole number
    LeadMoney,  // the leading number, as money
    Whole,      // the whole text must be a whole number
    Decimal,    // the whole text must be a number
    Money,      // the whole text must be a number; four decimals kept
};

// The value a control shows differs from the configuration value.
enum class Special {
    None,
    PlusOne,  // the number of tax tables is shown plus one
    Bit,      // one bit of a bit set (`bit`)
    Mirror,   // shows row 0's payer flag and is never stored (sick-leave rows 16, 17)
};

// When a control is enabled in edit mode, beyond its masters.
enum class Rule {
    Always,
    Masters,      // every master on (a box ticked, a combo's code or position not 0)
    GuardLevel2,  // the guard categories are 2 or more
    L19,          // the server object of the 75% days exists
    Year2023,     // the server object of the 2023 rules exists
    Never,        // display only
};

struct Switch {
    int frame = 0;
    QString name;     // object name; array elements carry their index at the end
    QString caption;  // the label beside the control
    Kind kind = Kind::Check;
    QString items;          // combos: "code-text;code-text"
    bool position = false;  // the combo stores the position of the item, not its code
    Conv conv = Conv::Text;
    Slot slot;  // empty: the control edits no value of its own
    Special special = Special::None;
    int bit = 0;  // Special::Bit: the bit; Kind::ListItem: the item index
    Rule rule = Rule::Always;
    QStringList masters;
};

// Every switch of the window, frame by frame in screen order.
const std::vector<Switch>& Switches();
// The entries of the frame list and the frames' captions.
const std::array<const char*, 20>& FrameEntries();
const std::array<const char*, 20>& FrameCaptions();

// The value of a control's text under its conversion; false when the text does
// not read as the number the conversion requires.
bool ConvertText(Conv conv, const QString& text, corvalt::Value& out);
// A number as the boxes show it: no trailing decimal zeros, the regional separator
// before the decimals.
QString NumberText(double v);
// A value as its box shows it: numbers as NumberText, texts as they are.
QString ValueText(const corvalt::Value& v);

// Every configuration value the window writes or loads from the stored rows, with the
// derived flags the save sets, copied out and put back.
class Snapshot {
public:
    static Snapshot Take();
    void Restore() const;

private:
    std::vector<corvalt::Value> values_;
    std::vector<corvalt::Value> columns_;  // of the statements' columns (modUpdCfg)
    std::array<std::array<int16_t, 18>, 3> prFB_{};
};

// The flags before the clerk's change that decide the clearings tied to a change.
struct Before {
    int16_t oreZiCuZec = 0;
    int16_t cuZile75 = 0;
    int16_t cuTM = 0;
    static Before Current();
};

// The statements clearing the month's employee data of switched-off features
// (the table prefix "p" or "pArh" taken from the month context), from the
// configuration values as the save has set them.
QStringList ClearStatements(const Before& before);

// The check boxes that take the highlight colour while they have the focus.
const QSet<QString>& Highlighted();
// The text boxes whose whole text is selected when they get the focus.
const QSet<QString>& SelectedOnFocus();
// The boxes into which neither a decimal point nor a minus sign can be typed.
const QSet<QString>& NoPointNoMinus();
// Dependents enabled while the trigger of a click is ticked.
const QHash<QString, QStringList>& ClickDependents();

}  // namespace corvalt::setup::cfgpg
