// The printed annexes of the unemployment declaration, drawn into the list window's
// grid by the period's format: annex 1, the nominal list of the insured persons with
// the employer block and the table head (formats 2007-01, 2009-03 and 2010-07).
#pragma once

#include <functional>

class QWidget;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::declarations {

namespace modDecSom {

// The list window being printed; kept until the next printout.
extern QWidget* DecSomListForm;

// The print entry of the list window: the chosen annex of the period.
void SelLsDecSom(QWidget* form);

// Annex 1 by period (nothing before January 2007), and its head rows.
void LsDecSom_1();
void CapLsDecSom_1();
// Annex 2 by period (modDecSomAnnex2.h holds its formats).
void LsDecSom_2();

void LsDecSom_1_2007L01();
void LsDecSom_1_2009L03();
void LsDecSom_1_2010L07();
void CapLsDecSom_1_2007L01();
void CapLsDecSom_1_2009L03();
void CapLsDecSom_1_2010L07();

// What opens the preview; tests put their own. An empty function puts the preview back.
using SomPreview = std::function<void(corvalt::print::TabulorGrid* grid)>;
void SetSomPreview(SomPreview preview);

// The grid of the list window being printed; raises 730 when there is none.
corvalt::print::TabulorGrid* SomListGrid();
// Opens the preview of the grid (the tests' function when one is set).
void OpenSomPreview(corvalt::print::TabulorGrid* grid);

}  // namespace modDecSom

}  // namespace corvalt::declarations
