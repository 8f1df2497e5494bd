// Annex 2 of the unemployment declaration, printed as the authority's form into the
// list window's grid: the employer page (rows 1 to 16: the totals, the rectification
// mark, the counts taken from the insured rows, the employer's identity, address,
// bases and bank account, and the head of the subsidies table) and, below it, the
// subsidies, exemptions and reductions with the statement, the authorised person, the
// signature and the authority's box; then the preview and an emptied grid.
//
// Formats by period number (year x 12 + month):
//   employer page: 2010-09 from 24129 while the database has FN_DeclSom092010, 2010-07
//                  from 24127, 2009-03 from 24111, 2007-01 from 24085 (17 columns);
//   subsidies:     2010-07 from 24127, 2009-03 from 24111, 2007-01 before (nine lines
//                  before June 2007, 24090, ten from it).
// LsDecSom_2 itself is declared with the other print entries (modDecSomPrint.h).
#pragma once

#include "declarations/modDecSomExport.h"

namespace corvalt::declarations {

namespace modDecSom {

// The employer page of the period, drawn from a freshly read employer row of the
// period's chapter-2 format. A failing probe of FN_DeclSom092010 raises to the caller.
void CapLsDecSom_2();

// The employer page of one format, from the employer row `rs` (standing on its row).
// Each reports its own failure ("Eroare la generarea capului de tabel - ...") and
// returns, leaving what it drew.
void CapLsDecSom_2_2007L01(const RecordSet& rs);
void CapLsDecSom_2_2009L03(const RecordSet& rs);
void CapLsDecSom_2_2010L07(const RecordSet& rs);
void CapLsDecSom_2_2010L09(const RecordSet& rs);

// The whole annex of one format: its employer row, the page set-up, the employer page,
// the subsidy lines and the closing block, the preview, an emptied grid. A month
// without its employer row only says so in the status line.
void LsDecSom_2_2007L01();
void LsDecSom_2_2009L03();
void LsDecSom_2_2010L07();

}  // namespace modDecSom

}  // namespace corvalt::declarations
