// The guard-hours calculation base: a one-line formula such as
// "[Salar*(1+ProcInd2/100)+Indemn5+Spor3]/OMed", edited as a working text by the
// base, divisor and row choices of the general parameters window and rebuilt
// into its stored form at the save.
#pragma once

#include <QString>

#include <array>

namespace corvalt::setup::cfgpg {

// True when the text holds the term (letter case ignored); a term ending in a
// number counts only where no further digit follows it.
bool HasTerm(const QString& text, const QString& term);
// The text without any occurrence of the term, matched as HasTerm does.
QString RemoveTerm(const QString& text, const QString& term);

// The pay slots of the unit that may enter the formula (30 each).
struct GuardSlots {
    std::array<bool, 30> componentActive{};
    std::array<bool, 30> componentPercent{};
    std::array<bool, 30> bonusActive{};
};

// The stored form of the working text; empty when guard duty is off.
QString BuildGuardBase(const QString& text, bool guardOn, const GuardSlots& usable);

// The base (index 0: 1 SalBaza, 2 Salar, else 0) or divisor (index 1: 1 OLun,
// 2 OMed, else 0) that a stored formula shows.
int GuardBaseChoice(const QString& formula, int index);

// The working text after the base combo chose `choice` (0 blank, 1 SalBaza,
// 2 Salar, 3 Salar L285).
QString ApplyBaseChoice(const QString& text, int choice);
// The working text after the divisor combo chose `choice` (0 none, 1 OLun, 2 OMed).
QString ApplyDivisorChoice(const QString& text, int choice);

// The row editor: rows 0 to 9 are the base-salary components 1 to 10, rows 10 to
// 19 the bonuses 1 to 10.
bool RowIsBonus(int row);
// The slot of the row in its table.
int RowSlot(int row);
// The amount term of a row ("+Indemn" n or "+Spor" n) and the percentage term
// of a component row ("+ProcInd" n).
QString AmountTerm(int row);
QString PercentTerm(int row);

// Ticking or clearing a row's amount box or percentage box.
QString TickAmount(const QString& text, int row, bool ticked);
QString TickPercent(const QString& text, int row, bool ticked);

}  // namespace corvalt::setup::cfgpg
