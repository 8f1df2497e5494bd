// The filter frame of the list windows (" &Conditii de filtrare "): one row a filter,
// a label, the switch and the input the switch opens (a code box with its operator
// combo, a combo, two dates). The window declares its rows as data (FilterRowDef);
// one FilterFrame makes their controls where the window's table places them and
// runs them:
// - ticking a switch opens its input, clearing it closes the input and empties it
//   (a code box's operator back to "=", a combo to no choice, the dates to none);
// - leaving an input checks what it holds, and a value the row refuses clears its
//   switch (which empties the input);
// - a code box with a picker offers it on F7 while the box has the focus, and the
//   code picked is written into the box and checked as if typed;
// - a focused switch shows the highlight colour behind it.
// The lists read the controls by name as before; the rows only say which they are.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

#include "lists/ListLook.h"

class QEvent;
class QGridLayout;
class QWidget;

namespace corvalt::lists {

struct ListTable;

// The input a switch opens.
enum class FilterInput {
    Text,    // a text box, as wide as the window's text boxes
    Code,    // a text box for one short code, narrower
    Combo,   // a combo, back to no choice (-1) when its switch is cleared
    Status,  // a combo that takes its first item (0) when its switch is ticked
    Dates,   // the date boxes Box(0) and Box(1) with the separator label between them
};

// What leaving the input checks; a refused value clears the switch.
enum class FilterCheck {
    None,
    Code,      // a code: a leading number other than 0, or the text "0" itself
    Positive,  // a leading number above 0 ("0" is no employee)
    OneCode,   // a code, and one whole number only
    CodeList,  // a code, and whole numbers separated by ","
    Numbers,   // a positive leading number, and whole numbers separated by ","
    Filled,    // any text
    Chosen,    // a combo with an item chosen
};

// One filter row. The label stands in column 0, the switch in column 1, the input in
// `boxCol` and the operator combo (or, for dates, the separator) in `secondCol`; the
// row's grid row is its index among the window's rows.
struct FilterRowDef {
    const char* label;
    const char* caption;
    const char* tick;
    FilterInput input;
    const char* box;  // the input; for Dates the array of the two date boxes
    FilterCheck check = FilterCheck::None;
    const char* picker = nullptr;         // the F7 action's caption while the box has the focus
    const char* second = nullptr;         // the operator combo ("0-=;1-<>"), or the dates' separator
    const char* secondCaption = nullptr;  // the separator's text
    const char* refused = nullptr;        // characters the text box refuses
    int maxLength = 0;                    // characters a text box takes (0: no limit)
    bool digitsOnly = false;
    bool highlighted = true;  // a focused switch shows the highlight colour
    int boxCol = 2;
    int secondCol = 3;
};

// The minimum widths of a window's inputs, as its table's.
using FilterLook = ListLook;

class FilterFrame : public QObject {
public:
    // The frame of `window`, over rows the window keeps for its lifetime.
    FilterFrame(QWidget* window, std::span<const FilterRowDef> rows, FilterLook look = {});

    // Makes the controls of the rows [first, first + count) in `grid` on `frame`, in
    // the order of their rows (so that the tab order follows them), and wires their
    // switches. count -1: to the last row.
    void build(QWidget* frame, QGridLayout* grid, int first = 0, int count = -1);
    // The same in the frame `name` of a window's table.
    void build(ListTable& table, const char* name, int first = 0, int count = -1);
    // A code box outside the rows that offers a picker on F7 (a range's boxes).
    void addPickerBox(const char* box, const char* caption);
    // Called with the caption of the picker a box offers and true when it takes the
    // focus, with an empty caption and false when it is left.
    void onPickerOffer(std::function<void(const QString&, bool)> offer) { offer_ = std::move(offer); }

    std::span<const FilterRowDef> rows() const { return rows_; }
    // The row of a switch or of an input by name; -1 for none.
    int rowOf(const QString& name) const;

    // The switch of the row was ticked or cleared: its input opens, or closes and
    // empties.
    void clicked(int row);
    // Every row as its switch stands (the window's start: all cleared and closed).
    void resetAll();
    // Every input closed, leaving what it holds.
    void closeAll();
    // The rows whose switch is hidden: cleared, their input closed and empty.
    void resetHidden();
    // The check of the row's input; a refused value clears the switch. True when refused.
    bool check(int row);
    // The input that holds the focus checked, as leaving it would (before a print).
    void checkFocused();
    // A focus event of the window: the picker offered or withdrawn, the input left
    // checked, the switch's highlight. Every other event is passed over.
    void focusEvent(QObject* watched, QEvent* event);
    // F7 with the action's caption: the picker of the box that offered it, its code
    // written into the box and checked. False when no box offers that picker.
    bool pick(const QString& caption);
    // The box that last offered a picker.
    const QString& pickerBox() const { return pickerBox_; }

private:
    template <class T>
    T* control(const QString& name) const;
    bool refused(const FilterRowDef& row) const;

    QWidget* window_;
    std::span<const FilterRowDef> rows_;
    FilterLook look_;
    struct PickerBox {
        QString box;
        QString caption;
    };
    std::vector<PickerBox> pickerBoxes_;
    std::function<void(const QString&, bool)> offer_;
    QString pickerBox_;
};

}  // namespace corvalt::lists
