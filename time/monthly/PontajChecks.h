// The leaving checks of the monthly timesheet's boxes, worked on values: the window
// hands a check the texts of the boxes it reads and the employee's month rows, and
// applies what the check gives back (the boxes written, the month row's fields, the
// window's recounts to run, the warning to show) before it asks the next step. Nothing
// here reads or calls the window.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::timemonthly {

// The window's recounts of the amounts and totals on the screen.
enum class Recount {
    SalEfLuc,
    LeiReal,
    LeiCon,
    LeiEvFam,
    LeiOblig,
    LeiIntre,
    LeiStudii,
    OreNoapte,
    OrePont,
    ZConTot,
    ZSuspClc,
    TichMasa,
    SpPon,
};

// A box written by a check: a number (shown as the boxes show numbers), a text, or
// the text another box shows by then (`copyOf`).
struct BoxWrite {
    QString box;
    corvalt::Value value;
    bool number = true;
    QString copyOf;

    static BoxWrite Number(const QString& box, const corvalt::Value& v) { return {box, v, true, {}}; }
    static BoxWrite Text(const QString& box, const QString& t) { return {box, corvalt::Value(t), false, {}}; }
    static BoxWrite Copy(const QString& box, const QString& from) { return {box, {}, false, from}; }
};

// What a step gives back, applied by the window in this order: the boxes, the month
// row's fields, then the recounts.
struct CheckChanges {
    std::vector<BoxWrite> boxes;
    std::vector<std::pair<QString, corvalt::Value>> fields;
    std::vector<Recount> recounts;
};

// The texts of the boxes a step reads, by name ("Name(i)" for an array element).
using BoxTexts = std::map<QString, QString>;

// The leaving check of one box (an array element by "Name(i)"). Its steps, in order:
// the box's own text (Text), the amounts and recounts that depend on it (Amount),
// then the one warning (Warning) and what follows it (After). No check refuses a
// value or keeps the focus.
class PontajLeave {
public:
    // The check of `box`; none for a box without one. An increment box (DBtx_OreSp,
    // DBtx_PrSp) has its own step (Increment).
    static std::optional<PontajLeave> Of(const QString& box);

    const QString& box() const { return box_; }
    bool isIncrement() const { return increment_; }
    bool incrementOfHours() const;
    int index() const { return index_; }

    // 1. The text: the box it reads (the box itself, or the quantity box a base box
    // cleans), and, given that box's text, the box written (cleaned or formatted) and
    // the value the check goes on with: `value`, or, when `valueAsShown`, the value of
    // the text the box shows once written (ValueOf).
    QString textBox() const;
    struct Text {
        double value = 0;
        bool valueAsShown = false;
        std::vector<BoxWrite> boxes;
    };
    Text TextOf(const QString& text) const;
    static double ValueOf(const QString& shown);

    // 2. The amounts: the month row's fields, the window's recounts and the boxes the
    // worked-hours box and the copy of the training days need, then the amount itself:
    // one of the window's recounts, or computed here from the month rows and the boxes
    // it reads (AmountReads), then the recounts that follow it.
    CheckChanges BeforeAmount(double value) const;
    std::vector<QString> AmountReads() const;
    CheckChanges Amount(const std::shared_ptr<stravon::DBRecordset>& rcsPontaj,
                        const std::shared_ptr<stravon::DBRecordset>& rcsExtPontaj, const BoxTexts& reads) const;

    // 3. The warning, from the value, the employee's hours a day (Ore_Zi) and the boxes
    // it reads (WarningReads) as they are after the recounts; empty for none. The
    // window shows it; then it runs the recounts of After.
    std::vector<QString> WarningReads() const;
    QString Warning(double value, double oreZi, const BoxTexts& reads) const;
    std::vector<Recount> After() const;

private:
    QString box_;
    QString array_;
    int index_ = -1;
    bool increment_ = false;
    int check_ = -1;  // the row of the checks' table
};

// The increment box `index` of the hours (or the percentage) row left, `shownSlots` the
// month row's increments shown in that row: its value written into the row's slot
// (ore_sp or pr_sp), the increments computed again on the row, and its amount box
// written. A box past the shown increments changes nothing.
CheckChanges IncrementLeft(bool hours, int index, const std::vector<int>& shownSlots, double value,
                           const std::shared_ptr<stravon::DBRecordset>& rcsPontaj);

// The change of DBtx_ZBICop typed by the clerk, given its text: cleaned, then the
// totals and the suspension days counted again.
CheckChanges ZBICopChanged(const QString& text);

// The warning's text with its advice ('A', 'B', 'C', or 0 for none).
QString WarningText(const QString& warning, char advice);

}  // namespace corvalt::time::timemonthly
