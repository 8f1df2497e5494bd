// The annual leave of an employee, without its window: the day-cell texts of the
// planned and taken days, the day totals, the leave-base modes and the columns each
// keeps in p[Arh]ConcStat, the leave base of the three previous months, the
// correction of the days due (the database function GetNrZileCorectieConcediu), the
// save of the days and of the bases, and the take-overs of the bases from the
// archived months. The window frmC_Conced reads its boxes into these values.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "staff/SavedRows.h"

namespace corvalt::time::mod_Conced {

// ---- Day-cell texts (CoPl, CoEf): twelve cells of two characters, January first ----

// The numeric value of cell `month` (1 to 12); blank, short or not a number = 0.
int DayCell(const QString& text, int month);
// The 24-character text of twelve boxes, each trimmed and right-aligned in two
// characters (an empty box gives two blanks). Empty when a box holds more than two
// characters or is not a whole number of days.
std::optional<QString> DayCellsText(const QStringList& boxes);

// ---- Days ----

struct LeaveDays {
    double normal = 0, correction = 0, supplementary = 0, carried = 0, supplementary2 = 0;
    double taken = 0;            // the taken total up to the current month
    double compensatedPrev = 0;  // zCompCoAnt
    double compensated = 0;      // zCompConc
};
double TotalDue(const LeaveDays& d);
// Total - taken - compensated of previous years - (this year's when counted).
double Remaining(const LeaveDays& d, bool countCurrentCompensation);
// The whole-number sum of the taken months January .. `month`.
int TakenTotal(const std::array<double, 12>& taken, int month);
// The taken cell of month i shown in `month`: CoEf before it, zConc in it, 0 after.
double TakenShown(const QString& coEf, double zConc, int i, int month);

// ---- Leave-base modes ----

// The list of DBcb_ModKCO: the unit's list of leave-base modes, GCf_ListaParticConc.
QString ModeList();
bool IsThreeMonthMode(int mode);
// GCf_ParticConc unless per-employee modes are on and the employee's is not -1.
int EffectiveMode(int kConcIndiv, int unitMode, int modKConc);
// ModKConc as stored: -1 when modes are the unit's or the chosen one is the unit's.
int StoredMode(int kConcIndiv, int unitMode, int chosen);

// The pConcStat columns of a mode's three months (stems, suffixed 1..3). `unitMode`:
// the mode is the unit's (82 counts as 81 only then). Empty amount: no columns.
struct ModeColumns {
    QString amount;
    QString days;  // empty for mode 99
    bool hours = false;
};
ModeColumns ColumnsOf(int mode, bool unitMode);

// ---- The leave base of the three months ----

struct BaseResult {
    enum Kind { Computed, Zero, Mode99Unit, Mode99Employee, Untouched } kind = Untouched;
    QString base;     // text of DBtx_BzConc (Computed, Zero)
    QString average;  // text of DBtx_MedZCo (Computed)
    // The six boxes rewritten as their numeric values.
    std::array<QString, 3> amounts, days;
};
// The message of mode 99 (empty for other kinds).
QString BaseMessage(BaseResult::Kind kind);
BaseResult CalcBzConc(const std::array<QString, 3>& amounts, const std::array<QString, 3>& days, int mode,
                      bool unitMode, int16_t inRon, int ziNorm, double oreZi);

// The month `n` months before year/month (January steps back to December).
QDate MonthBack(int year, int month, int n);

// ---- Correction of the days due ----

// round half up(days x M / 12) - days, M the months of `year` holding a day from
// hired (none: January) to left (none or later: December). An employee who left
// before the year or was hired after it has M = 0.
int CorrectionDays(const QDate& hired, const QDate& left, int year, int days);
// Registers GetNrZileCorectieConcediu with the routine registry (once per process).
void RegisterLeaveRoutines();
// The statement the clerk's request sends, as the trace shows it.
QString CorrectionStatement(bool personal, int unit, int year, int month, int marca, int days);
// Probes the override, traces the statement, calls the function: `zile`. Raises on
// failure.
int RecalcCorrection(int unit, int year, int month, int marca, int days);

// ---- Saving ----

// The boxes of the main face, as texts.
struct DaysFace {
    int marca = 0;
    int chosenMode = 0;
    QString normal, correction, supplementary, carried, taken, supplementary2;
    QString compensatedPrev, compensated;
    QStringList planned, takenMonths;  // twelve boxes each
    QString oper;
    // CoEf as the window read it and as the row holds it at the save, and the month's
    // zConc as its row holds it then (empty: the working month's box).
    QString takenRead, takenNow, zConcNow;
};

// The CoEf the main face writes (TakenCells): the cell of a month before the working
// one from its box where the clerk changed it from `read`, else as the row holds it now
// (`now`; the box where `now` has no such cell); the working month's cell the month's
// leave days now (`zConcNow`, else its box) and the later ones " 0", as the leave
// profile of the timesheet's save and of the payroll run has them. So a save never
// puts back a cell another program wrote since the window read the row. Empty when a
// box holds more than two characters or is not a whole number of days.
std::optional<QString> TakenCells(const QStringList& boxes, const QString& read, const QString& now,
                                  const QString& zConcNow, int month);

// The employee's month rows the window saves, watched (staff/SavedRows): his pay row
// (the days taken in the year worked out, zCon_ETot), his extension row (the leave base
// and its daily average worked out, BzConc, MedZCo1) and his leave row. The payroll run
// writes all three.
std::vector<staff::WatchedRow> WatchedRows(int32_t marca);
// The question of a save over those rows changed since the window read them.
QString ChangedSinceRead(int32_t marca, const QString& name);
// The refusal of a save whose employee is no longer in the month (closed meanwhile).
QString NotInTheMonth(int32_t marca);
// The boxes of the bases panel.
struct BasesFace {
    int marca = 0;
    int chosenMode = 0;
    std::array<QString, 3> amounts, days;
    QString base, average;
};
// One failure text for the clerk ("<number> - <description>" for a database error).
struct SaveError {
    QString text;
};
// Both write in one unit of work (inside the watched save's transaction), after every
// box was read as a number; nothing is written when a box is refused or a statement
// fails (the error is returned).
std::optional<SaveError> SaveDays(const DaysFace& face);
std::optional<SaveError> SaveBases(const BasesFace& face);

// ---- Take-overs from the archive ----

// The take-over expression of a month's amount by mode; empty when none.
QString TakeOverExpression(int mode);

// A mode without take-over: the message that says why; empty for a mode taken over.
QString TakeOverStop(int mode);

struct TakeOverResult {
    bool stopped = false;      // a mode without take-over: the message says why
    bool refused = false;      // the month held by another work, or closed: the message names it
    QString message;           // the stop message, or the failure box's text
    QString failure;           // "<number> - <description>" of a failure, for the log
    bool failed = false;
    QStringList missingMonths; // "MM.YYYY" of months without archive rows
};
// The employee's three months by the effective mode, in one unit of work inside the
// watched save's transaction (the window's: the rows as shown, the question when
// they changed since).
TakeOverResult PrelBzConc(int marca, int mode);

// The month's hold (payrun::MonthHold, lent from above by the payroll run's library):
// the working month held for `work` while the token lives, or null and `refusal` the
// message that names its holder, or says that the month was closed meanwhile.
using MonthHolding = std::function<std::shared_ptr<void>(const QString& work, QString* refusal)>;
void LendMonthHolding(MonthHolding holding);
// The work the general take-over holds the month for, as the refusals name it.
inline const QString kWorkTakeOver = QStringLiteral("Preluare baze concediu");
// SbSP and ZL of every employee of the unit, in one transaction, the month held from
// before it begins to after it ends: refused (nothing written) while a payroll run, a
// closing or another work holds the month, or once it was closed; `employees`
// receives how many were read.
TakeOverResult PrelGenBzConc(int* employees = nullptr);

}  // namespace corvalt::time::mod_Conced
