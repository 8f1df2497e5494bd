// The four cell routines every list builder writes into a grid with. Arguments
// arrive as the builders hold them and are converted as the grid's members take
// them (integer conversions round halves to even; a value out of range raises 6).
#pragma once

#include <QString>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::shell {

namespace modXSgrFunc {

using Grid = corvalt::print::TabulorGrid;

void SetCellText(Grid* grid, const corvalt::Value& row, const corvalt::Value& column,
                 const corvalt::Value& text);
// Member 20: a and b as 16-bit, c, d and value as 32-bit integers.
void SetCellFormat(Grid* grid, const corvalt::Value& a, const corvalt::Value& b, const corvalt::Value& c,
                   const corvalt::Value& d, const corvalt::Value& value);
// One cell over the rectangle.
void MergeCells(Grid* grid, const corvalt::Value& row1, const corvalt::Value& column1,
                const corvalt::Value& row2, const corvalt::Value& column2);
// Width = charWidth × (characters + 1), as a 16-bit integer.
void SetColWidth(Grid* grid, const corvalt::Value& column, double charWidth, double characters);

}  // namespace modXSgrFunc

}  // namespace corvalt::shell
