// What a window hands the element functions in window mode, and what it takes back.
//
// A window that computes an element while its user types (the salary-data window,
// the per-activity window, the monthly timesheet) reads its own boxes into one of the
// entries below, calls the element with it, and shows again every figure the element
// changed. The element never sees a window: it works on the figures as typed, read
// the way a box shows them, and gives its results back through the same figures (or
// its return value).
#pragma once

#include <QString>

#include <vector>

#include "platform/value/Value.h"

namespace corvalt::pay {

namespace myModSF {

// One figure of a window: the text typed in its box, read as the number at its start
// ("12abc" is 12, "" is 0) with the point or the regional decimal separator the box
// shows an amount with ("123,45"). An element that gives the figure a new value
// replaces its text, and the window shows the new text.
class Figure {
public:
    Figure() = default;
    explicit Figure(QString text) : text_(std::move(text)) {}

    double number() const;
    const QString& text() const { return text_; }
    // The number as the program prints it in logs and boxes.
    void set(double value);
    void setText(const QString& text);
    // Whether an element gave the figure a new text.
    bool changed() const { return changed_; }

private:
    QString text_;
    bool changed_ = false;
};

// The i-th figure of a list; one beyond the list raises 9, as a window's missing
// element box did.
Figure& FigureAt(std::vector<Figure>& list, int i);
// Whether the i-th tick of a list is ticked (its value a number other than 0); one
// beyond the list raises 9.
bool TickAt(const std::vector<corvalt::Value>& list, int i);
bool Ticked(const corvalt::Value& tick);

// The salary-data window's figures (and the per-activity window's, which has the
// base, the seniority and the increments only). The lists hold the shown elements:
// component j and increment k count the active ones, in slot order (the per-activity
// window's base components count every slot).
struct SalaryEntry {
    // The salary, the base salary, the base before the salary law's cut, the work norm.
    Figure salar, salBaza, salBazaS, norma;
    // The employee, the seniority, the daily and the norm hours.
    Figure marca, vec, oreZi, oreNormZi;
    std::vector<Figure> prSbz, sbz;         // the components' percents and amounts
    std::vector<Figure> prSp, sumSp, sfSp;  // the increments' percents, full-month amounts, reference sums
    std::vector<corvalt::Value> neacSp;     // the not-granted ticks' values
};

// The seniority and the leave tranche table chosen on the salary-data window, as
// kZileConc takes them in window mode.
struct LeaveTableEntry {
    Figure vec;              // the seniority, years
    corvalt::Value nrTbCon;  // the chosen table's number (its list's item id)
};

// The monthly timesheet's typed figures: hours, days and typed bases, each the number
// at the start of its box (read, never written, by the elements that take it).
struct TimesheetEntry {
    // Hours.
    Figure oreEfLuc, oreCuOra, oreGarda0, oreGarda1, oreSup0, oreSup1, oreSup2, oreIntre, oDeleg, oreReduse,
        oreGreva, oreInvo, oreNemot, oreNoapte, oreZLib;
    // Days; zStud is the study element's, zStudii the one the hour total counts.
    Figure zCon, zCfsCv, zCfsFv, zStud, zStudii, zBICop, zEvFam, zOblig, zSoTeh, zDeleg, zile75, zile75Plus,
        zileTM, zileIB;
    // Typed bases and rates: the daily bases, the hourly ones, the interruption percent,
    // the leave's daily averages.
    Figure lzStudii, lzEvFam, lzOblig, lz75, lz75Plus, lzDeleg, loDeleg, lzTM, lzIB, leiOra, bzOreReduse,
        prIntre, medZCo1, medZCo2;
};

// Where a timesheet element reads its typed figures: the row (onScreen 0: the
// payroll run, the lists, the timesheet's recount from its rows) or the figures the
// timesheet window hands. Any other onScreen raises 5: a window hands its figures.
class TypedFrom {
public:
    // Implicit both: the callers hand their onScreen or the entry in the same place.
    TypedFrom(int onScreen);
    TypedFrom(const TimesheetEntry& entry) : entry_(&entry) {}
    // The window's figures; nullptr: the row.
    const TimesheetEntry* entry() const { return entry_; }

private:
    const TimesheetEntry* entry_ = nullptr;
};

// The timesheet's meal tickets: the ticks' values and the figures as typed; kTichMasa
// gives back the ticks (1 or 0), the number and (tickets in use) their value.
struct MealTicketEntry {
    corvalt::Value cuTichMasa, excTichMasa;
    Figure oreEfLuc, zDeleg, nrTichMasa, valTichMasa;
};

}  // namespace myModSF

}  // namespace corvalt::pay
