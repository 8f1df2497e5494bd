// The rules of a day cell of the external daily timesheet (hours and minutes, or an
// external code), as the two timesheet windows edit them, and the time rules of a
// permit (an exit during working hours): the timesheet day it belongs to, the
// checks of its dates and times, its length.
//
// A stored cell is the empty text, "<hours>:<two-digit minutes>" (7:30, 0:45, 24:00,
// the hours as typed, so 08 stays 08) or a code alone. The timesheet day changes at
// 06:00: a movement before it belongs to the day before.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace corvalt::time::time252::cells {

// The window the checks run in: the single-employee window tells the user before
// it drops minutes, the browser drops them silently.
enum class Window { Single, Browser };

// The two boxes of a day.
struct Day {
    QString hours;
    QString minutes;
};
using Month = std::array<Day, 31>;

struct Message {
    QString text;
    int flags = 0;  // 48 warning, 16 critical
};

// What leaving a box asks of the window.
struct Outcome {
    bool keepFocus = false;
    std::vector<Message> messages;
    // The code picker to open for the day: 0 one box after an unknown code, 1 a range.
    int picker = -1;
};

// Looks a code up in the unit's external code table; the code comes back padded.
using CodeLookup = std::function<bool(QString& code)>;

// A number as the hours box holds it (blanks around it allowed).
bool IsNumber(const QString& text);
// The value of a box: its number, 0 for a text that is not one.
int ValueOf(const QString& text);
// Minutes filled on the left to two digits ("" -> "00", "5" -> "05").
QString TwoDigits(const QString& minutes);

// The hours box of day `day` is left.
Outcome LeaveHours(Window w, int day, Day& box, const CodeLookup& lookup);
// The minutes box of day `day` is left.
Outcome LeaveMinutes(Window w, int day, Day& box);

// The checks before saving, days 1 to 31 in order; the boxes of the good days are
// normalised as they will be stored. Returns the first bad day, 0 when all pass.
int CheckMonth(Month& month, const CodeLookup& lookup);
// The stored text of a day that passed the checks.
QString CellText(const Day& day);
// The minutes of the days whose hours box holds a number.
int TotalMinutes(const Month& month);

// ---- permits ----

// "hh:mm" -> minutes of the day; -1 when it is not a time.
int TimeOfDay(const QString& hhmm);
// "hh:mm" of a minute count taken as a time of day.
QString HhMm(int minutes);
// The length of a permit from its exit and return times; a return not later than the
// exit is on the next day; at most 23:59 (a whole day counts as 0).
int PermitLength(const QString& exitTime, const QString& returnTime);
// The day of the month y-m a permit leaving at `exit` / `exitTime` belongs to, -1 when
// it belongs to the month before.
int PermitDay(const QDate& exit, const QString& exitTime, int year, int month);

// The checks of a permit's dates ("yyyy/mm/dd") and times ("hh:mm") for the month
// y-m, in their order; 0 when all pass (the reason is checked by the window).
int CheckPermit(const QString& exitDate, const QString& exitTime, const QString& returnDate,
                const QString& returnTime, int year, int month);
// The text of a refused check (1 to 19).
QString PermitCheckText(int check);

}  // namespace corvalt::time::time252::cells
