// The electronic timekeeping without its window: the card-reader file (its name,
// its lines and their check), the store of its movements, the duplicate removal,
// the pairing of each card's entries and exits into day times, the transformation
// of the day times into whole hours, the day-cell rewrite and the card changes.
// Every routine works on the unit and month it is given, on the program's
// connection, and raises corvalt::Error on a database error after rolling back the
// transaction it opened.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace corvalt::time::timecards {

// The unit and month worked on, and whether the archive twins are read.
struct PontElMonth {
    int32_t unit = 0;
    int32_t year = 0;
    int32_t month = 0;
    bool archive = false;

    QDate first() const { return QDate(year, month, 1); }
    QDate last() const { return first().addMonths(1).addDays(-1); }
    int days() const { return first().daysInMonth(); }
    QString movements() const;  // p[Arh]PontEl
    QString summary() const;    // p[Arh]PontElCent
    // The working month of the program's globals.
    static PontElMonth Current();
};

// A day cell split on "/" into its trimmed values; an empty cell gives one empty value.
QStringList PontElStrToMatrix(const QString& aString);

// Minutes as " h:mm" (hours in 2 characters) and as "  h:mm" (hours in 3).
QString DayTime(int minutes);
QString MonthTime(int minutes);

// ---- the card-reader file ----

// Its lines: a line ends at CR with an optional LF after it; an LF alone is part of
// the line. Nothing follows a last line break.
QStringList SplitCardLines(const QString& text);

// The file's base name (title without its extension), checked: empty detail when
// valid, else the detail of "Nume fisier de pontaj invalid ...".
QString CheckFileName(const QString& baseName, QDate* date = nullptr);

struct CardRecord {
    QString gate;  // positions 1-3
    QString card;  // 5-18
    int move = 0;
    QDate date;
    QString time;  // 33-40
    QDateTime moment;  // date, hour and minute
};

// What a line check found.
struct LineFault {
    enum Kind { None, Message, Conversion } kind = None;
    QString message;  // the box's text, or the conversion error's description
    QString detail;
    bool ok() const { return kind == None; }
};

// Checks line n (from 1) against the movement window [windowFirst, windowLast].
LineFault VerifLiniePontEl(int n, const QString& line, const QDate& windowFirst, const QDate& windowLast,
                           CardRecord& record);

// Stores the records as movements of the month in one transaction, each by the one
// bound INSERT; a date outside [first of the month, last of the next] gets state 254.
void StorePontEl(const PontElMonth& m, const std::vector<CardRecord>& records);

// ---- the summary ----

// Every movement of the unit not in state 254 back to state 0, in every month.
void ResetStates(const PontElMonth& m);

// The day times and total of one summary row after its card's movements are paired.
struct ProcessedRow {
    QString o[31];  // blank where the day has no counted time
    QString totOrig;
};
// Pairs the movements of `card` for employee `marca` and writes the row's day times
// and TotOrig; one transaction per counted or refused pair.
ProcessedRow ProcPontElMarca(const PontElMonth& m, int32_t marca, const QString& card);

// Deletes the repeated movements of the card: of two neighbours alike in card, date,
// movement, time and gate the earlier one. Returns the rows deleted.
int DelDupliOne(const PontElMonth& m, const QString& card);

// Whole hours that a day cell counts: the values that are a number alone or followed
// by "*" or "S".
int CountedHours(const QString& cell);
// A cell holding a code, "*", "/", I, N or S is kept by the transformation.
bool LockedCell(const QString& cell);

// The transformation of one row with the minus tolerance a: the new value of each
// unlocked day (empty for a locked one) and the totals.
struct TransformedRow {
    QStringList z;  // one per day of the month; empty when locked
    int total = 0;
    int minutes = 0;
};
TransformedRow TransformRow(const QStringList& z, const QStringList& o, int a);
// Transforms the summary rows of the employees, one UPDATE a row.
void TransfoPontEl(const PontElMonth& m, const std::vector<int32_t>& marcas, int a);

// The day-cell rewrite of a typed value: ok with the value to store, or the
// refusal's message and detail.
struct CellResult {
    bool ok = false;
    QString value;
    QString message;
    QString detail;
};
CellResult RewriteCell(const QString& typed);

// ---- cards ----

// The typed card completed to 14 characters, or empty when it is not a positive
// number of digits.
QString NormaliseCard(const QString& typed);
// The employee holding the card in the month other than `marca`, 0 when none.
int32_t CardHolder(const PontElMonth& m, const QString& card, int32_t marca);
// Assigns `card` to the employee (replacing `oldCard`), in one transaction.
void AssignCard(const PontElMonth& m, int32_t marca, const QString& oldCard, const QString& card);
// Withdraws the employee's card, in one transaction.
void WithdrawCard(const PontElMonth& m, int32_t marca, const QString& card);

// ---- new employees ----

// The statement of the month's employees without a summary row.
QString NewEmployeesSql(const PontElMonth& m);
// Inserts their summary rows in one transaction; returns how many.
int TakeOverNewEmployees(const PontElMonth& m);

}  // namespace corvalt::time::timecards
