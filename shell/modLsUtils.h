// What every list builder shares to lay a list out page by page in a grid: the
// font and spacing choices of the list configuration window, the rows that fit on
// a printed page (measured on a 200-row probe), the standard page set-up, header
// and footer, clearing the grid, page breaks, and LsPageRows, the pages that
// carry the signature footer.
//
// A list configuration window is read by control name (WindowControls): DBcb_Font,
// DBcb_DimFont, DBcb_Spat (optional) are fernholt::DBComboBox; opt_Pag is an option
// array whose elements are the buttons "opt_Pag(0)" (portrait) and "opt_Pag(1)";
// img is the widget text is measured on.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/ShellNames.h"

class QWidget;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::shell {

// Entry 0 is the list's first row; each further entry the first row of a page
// that ends a group and carries the signature footer. No list (nullopt) while no
// list is being printed.
extern std::optional<std::vector<int32_t>> LsPageRows;

namespace modLsUtils {

using Grid = corvalt::print::TabulorGrid;

void InitFontCombos(QWidget* form);
void InitSpacingCombo(QWidget* form);
// The font chosen on the window; raises when a combo is missing or the size is
// not a number.
QFont GetListFont(QWidget* form);
// True unless element 0 of opt_Pag is chosen (true without a window); a window
// without opt_Pag(0) raises.
bool IsLandscape(QWidget* form);
void SetPageMargins(Grid* grid);

// Rows that fit on one page of the grid's current orientation (50 when the
// control cannot say). The grid is used as a scratch page and cleared afterwards.
int16_t GetRowsPerPageNoHF(QWidget* form, Grid* grid, int32_t rowHeight);
int16_t GetRowsPerPage(QWidget* form, Grid* grid, int32_t n);
int16_t GetRowsPerPageRH(QWidget* form, Grid* grid, int32_t rowHeight);

// Width or height in pixels of the first character of `text` in the list font,
// measured on the window's img; 0 when the window has none. a and b are unused.
double GetTextWidth(QWidget* form, double a, double b, const QString& text);
double GetTextHeight(QWidget* form, double a, double b, const QString& text);
// spacing × (textHeight + textHeight / 3), each step rounded half to even.
int16_t CalcRowHeight(double textHeight, double spacing);

void SetListHeader(Grid* grid, const QFont& font);
void SetListFooter(Grid* grid, const QFont& font);
void ClearListFooter(Grid* grid, const QFont& font);
void ClearListGrid(Grid* grid);
void EnableGridCommands(Grid* grid, bool flag);

// Page counters: rowsPerPage and reserved (the page's header rows) in, pageStart
// and rowsLeft updated, row the current row. A break makes row + 1 start a page.
void PageBreakIfNeeded(Grid* grid, int16_t rowsPerPage, int16_t reserved, int16_t needed, int32_t& pageStart,
                       int16_t& rowsLeft, int32_t row);
void PageBreakIfFull(Grid* grid, int16_t rowsPerPage, int16_t reserved, int32_t& pageStart, int16_t& rowsLeft,
                     int32_t row);
// End of a group: records pageStart in `pages` (what becomes LsPageRows) and
// starts a new page after row (no break when the page has run over, rowsLeft < 0).
void PageBreakAndRecord(Grid* grid, std::vector<int32_t>& pages, int16_t rowsPerPage, int16_t reserved,
                        int32_t& pageStart, int16_t& rowsLeft, int32_t row);

QString GetTipDato_Den(int32_t kind, bool longName);
QString GetAITip_Den(int32_t kind, bool longName);

}  // namespace modLsUtils

}  // namespace corvalt::shell
