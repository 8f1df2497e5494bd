// The control table of the "Alte sume" window: every box with the month row and
// column it shows, how it filters keys and rounds on leaving and when it may be
// typed in; the cells of the two-column flow and of the differences frame with the
// switches that show them; the rows of the per diems and benefits below the flow.
// The elements of "Alte sume"'s table (schema/OtherSums.h) take their boxes and
// cells from it.
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "paysums/SumsCommon.h"
#include "shell/ControlRows.h"

namespace corvalt::paysums::altesum {

using Rule = bool (*)();

// How a box filters keys and rounds on leaving, and the month row it shows.
enum class Keys { NoDotMinus, NoDot, NoMinus, Free };
enum class Round { None, Whole, WholeUnlessEuro };
enum class Src { None, Corvalt, Extensii };

// A box of the window, a text row of the shell's control table: its object name and
// the column it shows; the month row of that column, its keys, its rounding and
// when it may be typed in.
struct BoxSpec : shell::ControlRow {
    BoxSpec(const char* name_, Src src_, const char* column_, Keys keys_, Round round_, Rule editable_)
        : ControlRow{.name = name_, .kind = shell::ControlKind::Text, .column = column_},
          src(src_),
          keys(keys_),
          round(round_),
          editable(editable_) {}

    Src src;
    Keys keys;
    Round round;
    Rule editable;  // whether the box may be typed in while editing
};

// One cell of the two-column flow: a label and its boxes, or a box with its own caption.
struct Cell {
    const char* label;  // null: the box carries its own caption
    const char* caption;
    const char* percent;  // the percentage box of a percentage row
    const char* amount;
    Rule shown;
    Rule percentShown;
};

// The boxes of the window, and one box's row (null for a name not among them).
extern const std::vector<BoxSpec> kBoxes;
const BoxSpec* SpecOf(const QString& name);

// The flow's cells in their order; the table's elements added after the others,
// below every other row; the cells of the differences frame.
extern const std::vector<Cell> kFlow;
extern const std::vector<Cell> kFlowEnd;
extern const std::vector<Cell> kDif;
// The rows of the per diems and of the benefits that stand below the flow, each on
// its own row, and the other boxes of the benefits group, at places of their own.
extern const std::vector<std::vector<std::pair<const char*, const char*>>> kBelow;
extern const std::vector<std::pair<const char*, const char*>> kBenefits;

// The boxes shown with the amounts' display format (whole lei), and those of the
// benefits group.
bool Formatted(const QString& name);
bool IsBenefit(const QString& name);

// The benefits granted from January 2023 in the month in context; the ceilings of
// pension and health in euro.
bool BenefitsPeriod();
bool Euro();

}  // namespace corvalt::paysums::altesum
