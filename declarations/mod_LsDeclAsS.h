// The print dispatcher of the health declarations' lists window and what their
// printouts share: the page header of a declaration printout, the employer's name of
// the month's sick-leave record and the legal representative of the month's total row.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

namespace corvalt::print {
class TabulorGrid;
}
namespace declarations {
class frmC_LsDeclAsS;
}

namespace modDeclAsS {

// The lists window while SelLsDeclAsS runs, else null; the printouts read its controls.
extern declarations::frmC_LsDeclAsS* LsDeclForm;

// Runs the printout of the entry selected in the window's list; an entry whose
// printout this program does not have answers "Neimplementat ...".
void SelLsDeclAsS(declarations::frmC_LsDeclAsS* window, int16_t aCod_CAsS);

// Header lines 1 to 7 of a declaration printout, in the list font's size, not bold:
// the employer, the fiscal code, the trade register, the date and time, the page.
void SetDeclPageHeader(corvalt::print::TabulorGrid* grid, const QFont& font);
// Den_Unit of the month's p[Arh]XAsCMA1 row; raises when the query fails or finds none.
QString GetDenUnitCMA1();
// Trim(NRep) + " " + Trim(PRep) of the month's total row 255 of p[Arh]XAs3c; raises.
QString GetNumeRepLegal();

}  // namespace modDeclAsS
