// The footer texts of a declaration printout, which every declaration list window
// empties on each page and the printouts empty before they write their own.
#pragma once

class QFont;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::declarations {

namespace modDeclAsS {

// The nine footer texts (lines 1 to 3, positions 1 to 3) empty, at the font's size
// rounded to a whole number, not bold.
void ClearPageTexts(corvalt::print::TabulorGrid* grid, const QFont& font);

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
