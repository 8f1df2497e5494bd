// The grouping procedure the voucher lists share: the list's record set, its column
// header, then one walk over the rows with the headers and totals of the payment
// commissions and work places that the detail levels ask for, the closing totals,
// the thick closing line and the preview. What differs between the lists is given
// in a VoucherListPlan.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

#include "lists/bank/VoucherLists.h"
#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsDive {

// The amounts a list totals (the lists by hours worked keep two).
using VoucherSums = std::array<corvalt::Currency, 2>;

struct VoucherListPlan {
    int lastLabelColumn = 9;  // M: the last column a total row's label covers
    int commissionColumn = 2;
    int workPlaceColumn = 2;
    int grandColumn = 1;
    QString workPlaceHeader;                 // "    LOC DE MUNCA : "
    QString workPlaceTotal;                  // "    TOTAL LOC DE MUNCA : "
    QString closingWorkPlaceTotal;           // the text of the work-place total after the last row
    int closingWorkPlaceColumn = 2;          // its label column (merged to M)
    QString commissionOnlyTotal;             // the commission total when only that level is on
    // The last column of a new work-place header: after a commission change (from E),
    // within the same commission, with only the work-place level on; 0 means E.
    int headerEndAfterCommission = 0;
    int headerEndSameCommission = 0;
    int headerEndWorkPlaceOnly = 0;
    int commissionOnlyHeaderEnd = 0;  // a new commission header with only that level on
    // The generic list's line above a work-place total that follows a commission change
    // starts at column 3; the gift list draws none there and none above the closing
    // work-place total, whose own line starts at column 3.
    int lineAboveAfterCommissionFrom = 0;  // 0: the total's own line
    bool giftLines = false;

    // Steps of the list (the column header, page set-up and titles before the walk).
    std::function<VoucherRows()> records;
    std::function<void(corvalt::print::TabulorGrid*)> layout;
    // The amounts of the record at the cursor; writes the person row when `row` > 0.
    std::function<VoucherSums(stravon::DBRecordset&, corvalt::print::TabulorGrid*, int row, int number)> person;
    // The amount cells of a total row.
    std::function<void(corvalt::print::TabulorGrid*, int row, const VoucherSums&, const QString& picture)> totals;
};

// The month's statement of the voucher lists: the person table (always the current
// one) with the month's pay, extension, work-place and function rows of the context's
// month (the archive twins for an archived month), active non-vacant employees, then
// `condition`, the window's WHERE tail and its ORDER BY.
QString VoucherMonthSql(const QString& columns, const QString& condition, const QString& extraFrom,
                        const QString& extraJoin);

// The gift-voucher list's plan (its record set, layout, person row and totals).
VoucherListPlan GiftVoucherPlan();

// The frame of every voucher list: the record set fetched (none: it has reported the
// failure; empty: the status says so), `draw` under the busy flag, the preview with
// no signature footer on any page, the grid cleared and the list output window
// unloaded whichever way it ends.
void DrawVoucherList(const std::function<VoucherRows()>& records,
                     const std::function<void(corvalt::print::TabulorGrid*, stravon::DBRecordset&)>& draw);
// Draws the list as the plan says, previews it and unloads the list output window.
void RunVoucherList(const VoucherListPlan& plan);

// The list output window's grid; the shared column-header set-up of the voucher
// lists (the list font, the grid's headings hidden, `columns` columns and the two
// title rows repeated on every page, thick lines over title row 1); gives the width
// of "X" in the list font.
double BeginVoucherHeader(corvalt::print::TabulorGrid* grid, int columns);
// A caption over both title rows (to `lastCol` when it spans more columns).
void VoucherCaption(corvalt::print::TabulorGrid* grid, int col, const QString& text, int lastCol = 0);
// A column of a list's header: its caption (null: under the caption before), its
// width in characters (< 0: not set) and its alignment (-1: the grid's own).
struct VoucherColumn {
    const char* caption;
    double width;
    int align;
};
// The captions, widths and alignments of the columns from 1; the first caption spans
// to `firstCaptionSpan` when given.
void VoucherColumns(corvalt::print::TabulorGrid* grid, double charWidth, std::initializer_list<VoucherColumn> cols,
                    int firstCaptionSpan = 0);
// A field as a number (0 for Null) and as shown in a person cell (empty for Null).
double VoucherNumber(stravon::DBRecordset& rs, const char* field);
QString VoucherShown(stravon::DBRecordset& rs, const char* field);
// The title and month lines, centred and bold in the list font size.
void VoucherTitles(corvalt::print::TabulorGrid* grid, int line, const QString& title, const QString& month);

}  // namespace corvalt::lists::modLsDive
