// The page frame the list plug-ins draw every list in: the page set-up, the page
// header with the unit's four lines, the date and the page number, the signature
// footer, the rows that fit on a page measured on 200 sample rows, the clearing of
// the grid, and the small helpers the lists share (period text, code names, cell
// writers). The texts come from the library's context (ListContext).
#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::plugins::listcore {

using Grid = corvalt::print::TabulorGrid;

// Margins of the measurement and of the printed list (left, top, right, bottom).
using PageMargins = std::array<int, 4>;
inline constexpr PageMargins kPageMargins{75, 71, 40, 71};
void SetBaseMargins(Grid* grid);
void SetPageMargins(Grid* grid, const PageMargins& margins = kPageMargins);
// The page header: the unit's lines 1 to 4 in column 1, "Data: dd/mm/yyyy hh:MM"
// and "Pagina: $P/$N" in column 3, in the font's size, not bold.
void SetListHeader(Grid* grid, const QFont& font);
// The signature footer: roles and names 1 to 3, then 4 and 5 with "LS" and the dots.
void SetListFooter(Grid* grid, const QFont& font);
// The font's size as the header and footer calls take it.
int FontSize(const QFont& font);

// Rows of `rowHeight` in `font` that fit on a printed page with the list's header
// and footer and the given page margins (50 when the grid cannot say); the grid is
// cleared afterwards.
int16_t GetRowsPerPage(Grid* grid, const QFont& font, int rowHeight, const PageMargins& margins = kPageMargins);

// The end of a finished list: centred across the page, shown in the preview with
// the signature footer on the pages named (none without), then the pages
// forgotten and the grid cleared.
void PreviewAndClear(Grid* grid, std::optional<std::vector<int32_t>> signaturePages);

// Rows first .. first + count - 1 get the height.
void SetRowHeights(Grid* grid, int32_t first, int count, int height);
// Column col gets charWidth × (chars + 1) pixels, as a whole number.
void SetColWidth(Grid* grid, int col, double charWidth, double chars);

// Month as two digits + separator + year as four digits. With the month-name flag
// only a message box and an empty text.
QString LunAn(int month, int year, const QString& separator, bool withName = false);
// The name beside `code` in a host code table (row 0 codes, row 1 names);
// "?????" when the code is not there.
QString GetCodeName(const corvalt::Value& table, const corvalt::Value& code);
// The name at the position equal to the code in a host type table; raises 9 when
// the table has no such position.
QString GetTypeName(const corvalt::Value& table, const corvalt::Value& code);

// The numeric value of a filter box: its leading digits (0 when none).
qint64 LeadingNumber(const QString& text);

}  // namespace corvalt::plugins::listcore
