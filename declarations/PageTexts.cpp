/*
 * Blanks the nine footer texts of a print grid in one pass, so that no text of an earlier printout
 * remains.
 */
#include "declarations/PageTexts.h"

#include <QFont>

#include "platform/print/TabulorGrid.h"
#include "platform/value/Value.h"
#include "shell/modGenerals.h"

namespace corvalt::declarations {

namespace modDeclAsS {

void ClearPageTexts(corvalt::print::TabulorGrid* grid, const QFont& font) {
    // The footer size is an integer: 8.25 points gives 8.
    const int size = int(modGenerals::RoundHalfUp(corvalt::Value(font.pointSizeF()), 0));
    for (int line = 1; line <= 3; ++line)
        for (int position = 1; position <= 3; ++position) grid->SetFooterText(line, position, QString(), size, false);
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
