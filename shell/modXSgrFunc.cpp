/*
 * Converts each builder's loosely typed arguments to the integers and text a grid member expects,
 * then passes them as one variant list through a single dispatch helper.
 */
#include "shell/modXSgrFunc.h"

#include <QVariant>

#include "platform/print/TabulorGrid.h"

namespace corvalt::shell {

namespace modXSgrFunc {

namespace {

using corvalt::print::Member;

void call(Grid* grid, Member m, QVariantList args) {
    grid->invoke(static_cast<int>(m), args);
}

}  // namespace

// Arguments are converted before the grid is invoked, so a failing conversion leaves the cell as
// it was.
void SetCellText(Grid* grid, const corvalt::Value& row, const corvalt::Value& column,
                 const corvalt::Value& text) {
    call(grid, Member::SetCellValue, {row.toInt32(), column.toInt32(), text.toString()});
}

void SetCellFormat(Grid* grid, const corvalt::Value& a, const corvalt::Value& b, const corvalt::Value& c,
                   const corvalt::Value& d, const corvalt::Value& value) {
    // toInt16 enforces the 16-bit range; the int cast only makes the variant hold a plain int.
    call(grid, Member::SetCellAlignment,
         {int(a.toInt16()), int(b.toInt16()), c.toInt32(), d.toInt32(), value.toInt32()});
}

void MergeCells(Grid* grid, const corvalt::Value& row1, const corvalt::Value& column1,
                const corvalt::Value& row2, const corvalt::Value& column2) {
    call(grid, Member::SetCoveredCellsRowCol,
         {row1.toInt32(), column1.toInt32(), row2.toInt32(), column2.toInt32()});
}

void SetColWidth(Grid* grid, const corvalt::Value& column, double charWidth, double characters) {
    // Going through Value gives the half-to-even rounding: 6.5 × (4 + 1) = 32.5 becomes 32, where
    // a plain cast would truncate.
    const int16_t width = corvalt::Value(charWidth * (characters + 1)).toInt16();
    call(grid, Member::SetColWidth, {column.toInt32(), int(width)});
}

}  // namespace modXSgrFunc

}  // namespace corvalt::shell
